#include "model/fin_partida.h"

#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/historico.h"
#include "model/vista.h"
#include "platform/eventos.h"

namespace vdr {

std::string TextoGanadorPartida() {
    std::string frase;
    if (!EnParejas()) {
        const int ganador = AsientoGanador();
        if (ganador == 4) {
            frase = NombreJugador[4] + ", has ganado la partida. ";
        } else if (ganador != 0) {
            frase = "Ha ganado la partida " + NombreJugador[ganador];
        }
    } else {
        const int pareja = ParejaGanadora();
        if (pareja == 2) {
            frase = NombreJugador[2] + " y " + NombreJugador[4] + ", habéis ganado la partida. ";
        } else if (pareja == 1) {
            frase = "Han ganado la partida " + NombreJugador[1] + " y " + NombreJugador[3];
        }
    }
    // A driver that found no winner (no seat left with chips) must not announce a blank name.
    if (frase.empty()) frase = "La partida ha terminado sin ganador.";
    return SaltoLinea + frase + SaltoLinea;
}

int JugadoresBajoElLimite() {
    int n = 0;
    for (int s = 1; s <= 4; ++s)
        n += EstadoJugador[s] == 1 && TotalPuntosJugador(s) < LimitePartida;
    return n;
}

int AsientoConMenosPuntos() {
    int asiento = 0;
    for (int s = 1; s <= 4; ++s) {
        if (EstadoJugador[s] != 1) continue;
        if (asiento == 0 || TotalPuntosJugador(s) < TotalPuntosJugador(asiento)) asiento = s;
    }
    return asiento;
}

int QuienHaLlegadoA(int meta, const PorAsiento<int16_t>& ganadas) {
    int quien = 0;
    for (int s = 1; s <= 4; ++s) {
        if (ganadas[s] >= meta && (quien == 0 || ganadas[s] > ganadas[quien])) quien = s;
    }
    return quien;
}

int QuienHaLlegadoA(int meta) { return QuienHaLlegadoA(meta, ManosGanadas); }

int QuedaBajoElLimite() { return JugadoresBajoElLimite() <= 1 ? AsientoConMenosPuntos() : 0; }

bool FinalizaSiHayGanador(int ganador) {
    if (ganador == 0) return false;
    GanadorPartida = static_cast<int16_t>(ganador);
    FinalizaPartida();
    return true;
}

bool FinalizaSiQuedanMenosDeDosConFichas() {
    if (NumMano < 1) return false;
    int conFichas = 0;
    GanadorPartida = 0;
    for (int s = 1; s <= 4; ++s) {
        if (EstadoJugador[s] == 1 && SumaFichas(s) > 0) {
            ++conFichas;
            GanadorPartida = static_cast<int16_t>(s);
        }
    }
    if (conFichas >= 2) return false;
    FinalizaPartida();
    return true;
}

void PreguntaPorElHistorico(bool hayGanador) {
    if (hayGanador && LosJugadores().Pregunta("Histórico de partidas jugadas",
                                              "¿Se actualiza el Histórico de partidas?", 1,
                                              kTemaHistorico)) {
        // Its record is added: the match is over, whatever comes now, so that it never has
        // two records.
        ActualizaHistorico();
        return;
    }
    // The end of the program closes these boxes with no answer given: the match unwinds
    // still in progress, so the save keeps it and the next start shows its end and asks
    // again, as when the end comes one wait earlier.
    DesenrollaSiSePidio();
}

void FinalizaPartida() {
    TextoMensaje = TextoGanadorPartida();
    Vista().Mensaje("Final de Partida", TextoMensaje, 3, 0);
    // Without a winner there is no match to list among the finished ones.
    PreguntaPorElHistorico(EnParejas() ? ParejaGanadora() != 0 : AsientoGanador() != 0);
    Vista().PartidaTerminada();
    PartidaEnCurso = false;
}

}  // namespace vdr
