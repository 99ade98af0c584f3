/*
 * Hands the match drivers of Tute, Brisca and Cinquillo to the dispatch, each under its game code.
 */
#include "app/juegos.h"

#include "model/estado_aplicacion.h"
#include "model/partida.h"
#include "games/cinquillo/cinquillo.h"
#include "games/trick/partida_bazas.h"

namespace vdr {

void RegistraDriversJuegos() {
    RegistraDriver(kTute, PartidaTute);
    RegistraDriver(kBrisca, PartidaBrisca);
    RegistraDriver(kCinquillo, PartidaCinquillo);
}

}  // namespace vdr
