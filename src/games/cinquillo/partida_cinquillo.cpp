#include <algorithm>
#include <string>
#include <vector>

#include "games/cinquillo/cinquillo.h"
#include "core/codigos.h"
#include "model/carta_jugada.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fin_partida.h"
#include "model/inicio_mano.h"
#include "model/turno.h"
#include "model/vista.h"
#include "model/partida_entre_manos.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

namespace {

// One turn; false when the match stopped. `termina` is set when the seat emptied its hand.
bool Turno(bool& termina) {
    AvanzaJugador(JugadorActual);
    const int yo = JugadorActual;
    if (ControlJuego[yo] == 2) Vista().AyudaFase(AzarTurno < 0.25 ? kTemaTutor : kTemaMasAyuda);
    DejaPasarEventos();
    if (!PartidaEnCurso) return false;
    Vista().TurnoAvanzado(yo);
    if (yo == JugadorMano) NumVuelta = static_cast<int16_t>(NumVuelta + 1);
    AzarTurno = ElAzar().Rnd();
    DecideJugadaCinquillo();
    if (NumJugadasPosibles == 0) return true;  // passes: nothing shown, no pause

    Vista().TurnoDe(yo);
    Vista().Pausa(300);
    TurnoManual = ControlJuego[yo] == 2;
    if (TurnoManual && AzarTurno < 0.4) Vista().AyudaFase(kTemaTutor);
    DecideJugadaCinquillo();
    LosJugadores().EligeJugada(DecideJugadaCinquillo);
    if (!PartidaEnCurso) return false;

    const int slot = PosCartaElegida;
    if (slot < 1 || slot > NumCartas[yo][1]) return true;
    const CartaJugada carta = SacaCartaDeMano(yo, slot);
    if (NumVuelta >= 0 && NumVuelta <= kVueltasRegistradas) {
        CartasJugadas[NumVuelta][yo][1] = static_cast<int16_t>(carta.palo);
        CartasJugadas[NumVuelta][yo][2] = static_cast<int16_t>(carta.numero);
    }
    JugadorDeCarta[carta.palo][carta.numero] = static_cast<int16_t>(yo);
    Vista().CartaJugada(yo, slot, carta.palo, carta.numero, DestinoCarta::Columna);
    termina = NumCartas[yo][1] == 0;
    return true;
}

// The end of a hand; false when the match stopped during its wait.
bool FinDeMano() {
    FaseJuego = kFaseFinal;
    ManoEnCurso = false;
    GanadorMano = JugadorActual;
    Vista().CartasDescubiertas();
    Vista().FinDeMano(GanadorMano);

    int puntos[5] = {};
    for (int s = 1; s <= 4; ++s) {
        if (s == GanadorMano) continue;
        for (int k = 1; k <= NumCartas[s][1]; ++k) {
            puntos[s] += PuntosNegativosCinquillo(Cartas[s][1][k][AtrNumero]);
        }
        puntos[GanadorMano] += puntos[s];
    }
    // The losers, fewest points first.
    std::vector<int> perdedores;
    for (int s = 1; s <= 4; ++s) {
        if (s != GanadorMano && EstadoJugador[s] == 1) perdedores.push_back(s);
    }
    std::stable_sort(perdedores.begin(), perdedores.end(),
                     [&](int a, int b) { return puntos[a] < puntos[b]; });
    std::string texto;
    for (int s : perdedores) {
        texto += NombreJugador[s] + " : " + std::to_string(puntos[s]) +
                 (puntos[s] == 1 ? " punto negativo." : " puntos negativos.") + SaltoLinea;
    }
    texto += SaltoLinea;
    texto += GanadorMano == 4 ? NombreJugador[4] + ", has ganado la mano. "
                              : "Ha ganado la mano " + NombreJugador[GanadorMano];
    TextoMensaje = texto;
    Vista().Pausa(750);
    Vista().Mensaje("Final de la mano", TextoMensaje, 5, 0);
    if (NumMano >= 1) {
        TipoManoJugada& r = ManoJugada(NumMano);
        r.Marcas[GanadorMano][1] = 1;
        for (int s = 1; s <= 4; ++s) {
            r.Anotacion[s] = Puntos(puntos[s]);
            r.Detalle[s] = std::string(static_cast<size_t>(NumCartas[s][1]), ' ');
        }
    }
    ManosGanadas[GanadorMano] = static_cast<int16_t>(ManosGanadas[GanadorMano] + 1);
    // The hand's result is written before its wait: once "Final de la mano" is shown, a save
    // keeps the hand as played.
    AnotaPartidaEntreManos();
    if (!LosJugadores().EsperaFinDeMano()) return false;
    Vista().ManoTerminada();
    return true;
}

}  // namespace

void PartidaCinquillo() {
    while (true) {
        // Before every hand, and so right after the one before, the match ends once it has
        // its winner: one rule whether a hand was just won, the match came back so, or the
        // limit was lowered while a hand was played.
        if (FinalizaSiHayGanador(QuienHaLlegadoA(LimitePartida))) return;
        IniciaMano();
        if (!PartidaEnCurso || !ManoEnCurso) return;
        FaseJuego = kFaseJugando;
        if (NumMano >= 1) {
            ManoJugada(NumMano).Sale = NombreJugador[JugadorMano];
        }
        NumVuelta = 0;
        JugadorActual = JugadorMano;
        RetrocedeJugador(JugadorActual);
        // A full round of seats that cannot play ends the hand: the turn never spins.
        bool termina = false;
        int pases = 0;
        while (!termina) {
            if (!Turno(termina)) return;
            pases = NumJugadasPosibles == 0 ? pases + 1 : 0;
            if (pases >= JugadoresEnMano) termina = true;
        }
        if (!FinDeMano()) return;
    }
}

}  // namespace vdr
