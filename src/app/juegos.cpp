#include "app/juegos.h"

#include "app/estado.h"
#include "app/partida.h"
#include "games/trick/partida.h"

namespace vdr {

void RegistraDriversJuegos() {
    RegistraDriver(kTute, PartidaTute);
    RegistraDriver(kBrisca, PartidaBrisca);
}

}  // namespace vdr
