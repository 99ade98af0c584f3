#include "app/juegos.h"

#include "app/estado.h"
#include "app/partida.h"
#include "games/meld/cinquillo.h"
#include "games/trick/partida.h"

namespace vdr {

void RegistraDriversJuegos() {
    RegistraDriver(kTute, PartidaTute);
    RegistraDriver(kBrisca, PartidaBrisca);
    RegistraDriver(kCinquillo, PartidaCinquillo);
}

}  // namespace vdr
