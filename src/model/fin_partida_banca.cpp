#include "model/fin_partida_banca.h"

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/fin_partida.h"
#include "model/historico.h"
#include "model/vista.h"

namespace vdr {

void ParpadeaJugador() { Vista().FichasParpadean(JugadorActual); }

void FinPartidaBanca() {
    // The bank's message wins when both have run out.
    TextoMensaje = SumaFichas(JugadorBanca) < 1 ? "La banca se ha quedado sin fondos"
                                                : "Todos los jugadores se han quedado sin fondos";
    Vista().Mensaje("Final de Partida", TextoMensaje, 1, 0);
    // The finished matches list their winners: a match that leaves no seat with chips, the
    // bank's included, has none, so there is nothing to ask about.
    PreguntaPorElHistorico(!ComponeRegistroHistorico().empty());
    for (int s = 1; s <= 4; ++s) Vista().TantosOcultos(s);
    Vista().PartidaTerminada();
    PartidaEnCurso = false;
}

}  // namespace vdr
