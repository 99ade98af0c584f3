#include "model/fin_partida_banca.h"

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/historico.h"
#include "model/vista.h"

namespace vdr {

void FinPartidaBanca() {
    // With the bank and every player out of money, the bank's is the message.
    TextoMensaje = SumaFichas(JugadorBanca) < 1 ? "La banca se ha quedado sin fondos"
                                                : "Todos los jugadores se han quedado sin fondos";
    Vista().Mensaje("Final de Partida", TextoMensaje, 1, 0);
    if (LosJugadores().Pregunta("Histórico de partidas jugadas",
                                "¿Se actualiza el Histórico de partidas?", 1, kTemaHistorico))
        ActualizaHistorico();
    Vista().PartidaTerminada();
    PartidaEnCurso = false;
}

void ParpadeaJugador() { Vista().FichasSenaladas(JugadorActual); }

}  // namespace vdr
