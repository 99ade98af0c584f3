#include "games/trick/registro_bazas.h"

#include "core/codigos.h"
#include "games/trick/brisca.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/partida_bazas.h"
#include "games/trick/tute.h"

namespace vdr {

namespace {

// What a hand of Brisca or Tute must not inherit from the one before.
void LimpiaEstadoMano() {
    for (auto& p : CantadoPor) p = 0;
    for (auto& fila : PaloFalla)
        for (auto& f : fila) f = false;
    HayObligacion = false;
    HayTute = false;
}

}  // namespace

RegistroJuego RegistroTute() {
    RegistroJuego r;
    r.codigo = kTute;
    r.Partida = PartidaTute;
    r.DecideJugada = DecideJugadaTute;
    r.CambiaCartaTriunfo = CambiaCartaTriunfo;
    r.LimpiaEstadoMano = LimpiaEstadoMano;
    return r;
}

RegistroJuego RegistroBrisca() {
    RegistroJuego r;
    r.codigo = kBrisca;
    r.Partida = PartidaBrisca;
    r.DecideJugada = DecideJugadaBrisca;
    r.CambiaCartaTriunfo = CambiaCartaTriunfo;
    r.LimpiaEstadoMano = LimpiaEstadoMano;
    return r;
}

}  // namespace vdr
