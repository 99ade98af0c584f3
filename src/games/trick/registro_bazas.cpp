#include "games/trick/registro_bazas.h"

#include "core/codigos.h"
#include "games/trick/brisca.h"
#include "games/trick/partida_bazas.h"
#include "games/trick/tute.h"

namespace vdr {

RegistroJuego RegistroTute() {
    RegistroJuego r;
    r.codigo = kTute;
    r.Partida = PartidaTute;
    r.DecideJugada = DecideJugadaTute;
    r.CambiaCartaTriunfo = CambiaCartaTriunfo;
    return r;
}

RegistroJuego RegistroBrisca() {
    RegistroJuego r;
    r.codigo = kBrisca;
    r.Partida = PartidaBrisca;
    r.DecideJugada = DecideJugadaBrisca;
    r.CambiaCartaTriunfo = CambiaCartaTriunfo;
    return r;
}

}  // namespace vdr
