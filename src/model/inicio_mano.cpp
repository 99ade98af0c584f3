#include "model/inicio_mano.h"

#include <cstddef>

#include "model/estado_piedras.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/partida_entre_manos.h"
#include "model/historico.h"
#include "model/registro_juegos.h"
#include "model/reparto.h"
#include "model/turno.h"
#include "model/vista.h"

namespace vdr {

namespace {


template <typename T>
void Vacia(T& valor) {
    valor = T{};
}
template <typename T, std::size_t N>
void Vacia(T (&lista)[N]) {
    for (auto& elemento : lista) Vacia(elemento);
}

int TotalPuntos(int asiento) { return TotalPuntosJugador(asiento); }

void VaciaEstadoMano() {
    Vacia(GanadorBaza);
    Vacia(CartasJugadas);
    Vacia(TantosBaza);
    Vacia(JugadorDeCarta);
    Vacia(Mazo);
    Vacia(Cartas);
    Vacia(Tantos);
    Vacia(NumCartas);
    if (const auto limpia = JuegoEnCurso().LimpiaEstadoMano) limpia();
    Vacia(JugadorEnJuego);
    Vacia(Fichas);
    Vacia(Apuestas);
}

void CuentaJugadores() {
    const bool porLimite = JuegoActual == kChinchon || JuegoActual == kPumba;
    JugadoresEnMano = 0;
    for (int s = 1; s <= 4; ++s) {
        JugadorEnJuego[s] = EstadoJugador[s] == 1 && (!porLimite || TotalPuntos(s) < LimitePartida);
        if (JugadorEnJuego[s]) ++JugadoresEnMano;
    }
    // The two-player variants of the deck follow the count of switched-on seats.
    if (!porLimite) JugadoresEnMano = NumJugadores;
}

// With the rotating turn the first player moves on to the next player who takes part.
void RotaJugadorMano() {
    for (int paso = 0; paso < 4; ++paso) {
        AvanzaJugador(JugadorMano);
        if (JugadorEnJuego[JugadorMano]) return;
    }
}

// Takes the next card of the stock; false when none is left.
bool SacaDelMazo(int16_t& palo, int16_t& numero) {
    if (CartasEnMazo < 1 || SiguienteCarta < 1 || SiguienteCarta > kMaxPosicionesMazo) return false;
    palo = Mazo[SiguienteCarta][1];
    numero = Mazo[SiguienteCarta][2];
    return true;
}

// Brisca, and Tute for two: the next card of the stock is the trump, face up under the
// stock at its resting place.
void TriunfoBajoMazo() {
    if (!SacaDelMazo(PaloQuePinta, NumeroQuePinta)) return;
    --CartasEnMazo;
    ++SiguienteCarta;
    Vista().TriunfoBajoMazo();
}

void PrimerDescarte() {
    int16_t palo = 0;
    int16_t numero = 0;
    if (!SacaDelMazo(palo, numero)) return;
    Descartes[1][1] = palo;
    Descartes[1][2] = numero;
    NumDescartes = 1;
    --CartasEnMazo;
    ++SiguienteCarta;
    Vista().PrimerDescarte(palo, numero);
}

void PrimeraCartaPumba() {
    if (!SacaDelMazo(PaloQuePinta, NumeroQuePinta)) return;
    CartasJugadas[0][0][1] = PaloQuePinta;
    CartasJugadas[0][0][2] = NumeroQuePinta;
    if (PaloQuePinta >= 1 && PaloQuePinta <= 4 && NumeroQuePinta >= 1 && NumeroQuePinta <= 13)
        JugadorDeCarta[PaloQuePinta][NumeroQuePinta] = 9;
    --CartasEnMazo;
    ++SiguienteCarta;
    Vista().PrimeraCartaCentro();
}

// Tute for three or four: every card is dealt, and the dealer's last card, shown for a
// moment, is the trump.
void TriunfoDelRepartidor(bool repartoManual) {
    int16_t repartidor = ZonaAnterior;
    if (!repartoManual) {
        repartidor = JugadorMano;
        RetrocedeJugador(repartidor);
    }
    const int slot = CartasPorJugador;
    if (repartidor < 1 || repartidor > 4 || slot < 1 || slot > kMaxSlots) return;
    const auto& carta = Cartas[repartidor][1][slot];
    PaloQuePinta = carta[AtrPalo];
    NumeroQuePinta = carta[AtrNumero];
    Vista().TriunfoDelRepartidor(repartidor, slot);
    PintaBajoMazo = false;
}

void CartaDeApertura(bool repartoManual) {
    switch (JuegoActual) {
        case kBrisca:
            TriunfoBajoMazo();
            break;
        case kTute:
            if (NumJugadores == 2) {
                TriunfoBajoMazo();
            } else {
                TriunfoDelRepartidor(repartoManual);
            }
            break;
        case kChinchon:
            PrimerDescarte();
            break;
        case kPumba:
            PrimeraCartaPumba();
            break;
        default:
            break;
    }
}

}  // namespace

void IniciaMano() {
    AnotaPartidaEntreManos();
    AvanzaNumMano(NumMano);
    // The hand just counted has no phase yet: the end phase left by the hand before would
    // make the scoreboard take it for a finished hand, with a row and no record, until the
    // driver sets its first phase.
    FaseJuego = 0;
    bool rotado = false;
    bool repartoManual = false;
    for (;;) {
        PaloQuePinta = 0;
        NumeroQuePinta = 0;
        CambioTriunfo = 0;
        PintaBajoMazo = true;
        NumVuelta = 0;

        Vista().MesaLimpia();

        VaciaEstadoMano();
        SerieActual = 1;
        SerieEnJuego = 1;
        for (int s = 1; s <= 4; ++s) {
            NumSeries[s] = 1;
            if (!JuegoEnCurso().JuegaConPiedras) Vista().TantosCambiados(s);
        }

        CuentaJugadores();
        if (JugadoresEnMano < 2) {
            ManoEnCurso = false;
            PartidaEnCurso = false;
            return;
        }

        // Once per hand: a manual deal begun again must not move the first player twice.
        if (!rotado && NumMano != 1 && TurnoSalida == 1) RotaJugadorMano();
        rotado = true;

        RepartoManualEnCurso = false;
        repartoManual = ReparteCartas();
        if (!RepartoManualEnCurso) break;
        RepartoManualEnCurso = false;
    }

    if (JuegoEnCurso().JuegaConPiedras) Vista().MazoCambiado();
    CartaDeApertura(repartoManual);
    Vista().ManoPreparada();
    if (TurnoSalida == 2) EligeJugadorMano();
    ManoEnCurso = true;
}

}  // namespace vdr
