#include "games/cinquillo/registro_cinquillo.h"

#include "core/codigos.h"
#include "games/cinquillo/cinquillo.h"

namespace vdr {

RegistroJuego RegistroCinquillo() {
    RegistroJuego r;
    r.codigo = kCinquillo;
    r.Partida = PartidaCinquillo;
    r.DecideJugada = DecideJugadaCinquillo;
    return r;
}

}  // namespace vdr
