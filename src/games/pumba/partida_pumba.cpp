#include <algorithm>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "games/pumba/estado_pumba.h"
#include "games/pumba/pumba.h"
#include "model/carta_jugada.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fin_partida.h"
#include "model/inicio_mano.h"
#include "model/mazo.h"
#include "model/turno.h"
#include "model/vista.h"
#include "model/partida_entre_manos.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

using namespace pumba;

namespace {

constexpr int kAs = 1;
constexpr int kDos = 2;
constexpr int kSiete = 7;
constexpr int kSota = 10;
constexpr int kCaballo = 11;

// What became of a turn.
enum class Turno {
    Jugada,    // a card was laid and play goes on
    Perdida,   // the turn went by without a card: the penalty of the Doses was served
    Pasada,    // nothing to lay and nothing left to draw
    FinMano,   // the seat laid its last card, or nobody can ever lay one again
    Parada,    // the match stopped
};

constexpr int kTemaPulsaPumba = 40;
constexpr int kTemaComodines = 41;
constexpr int kTemaDoses = 42;
constexpr int kTemaSotas = 43;
constexpr int kTemaAses = 44;

int TemaDelTurno(double azar) {
    if (azar < 0.1) return kTemaTutor;
    if (azar < 0.25) return kTemaPulsaPumba;
    if (azar < 0.4) return kTemaComodines;
    if (azar < 0.55) return kTemaDoses;
    if (azar < 0.7) return kTemaSotas;
    return kTemaAses;
}

// Everything the table knew of what the seat lacks is forgotten: it holds new cards.
void OlvidaFallos(int jugador) {
    std::fill(std::begin(PaloFalla[jugador]), std::end(PaloFalla[jugador]), false);
    std::fill(std::begin(ValorFalla[jugador]), std::end(ValorFalla[jugador]), false);
}

void AnotaFalloValor(int jugador, int numero) {
    if (numero >= 1 && numero <= 13) ValorFalla[jugador][numero] = true;
}

void AnotaFalloPalo(int jugador, int palo) {
    if (palo >= 1 && palo <= 4) PaloFalla[jugador][palo] = true;
}

bool OtroAsientoManual(int yo) {
    for (int s = 1; s <= 4; ++s) {
        if (s != yo && ControlJuego[s] == 2) return true;
    }
    return false;
}

// The suit the Sota names: the person's choice, else the computer's. A Sota must name a
// suit: when no suit has cards enough to be worth naming, its own suit stays in force.
int PaloDeLaSota(int paloSota) {
    int palo = PaloElegido;
    if (JugadaManual) palo = LosJugadores().EligePalo(QuedanPalo, PaloElegido);
    return (palo >= 1 && palo <= 4) ? palo : paloSota;
}

// The penalty of the Doses: the seat draws two cards for each, as many as the stock holds,
// and lays none this turn.
void CumplePenaDoses(int yo) {
    int16_t n = static_cast<int16_t>(std::min<int>(2 * DosesPendientes, CartasEnMazo));
    DaCartas(static_cast<int16_t>(yo), n, 0);
    DosesPendientes = 0;
    ValorFalla[yo][kDos] = true;
    if (n >= 1) OlvidaFallos(yo);
}

// The seat draws one card at a time until it holds one it may lay or the stock is empty.
void RobaHastaPoderEchar(int yo) {
    int robadas = 0;
    while (NumJugadasPosibles == 0 && CartasEnMazo >= 1) {
        int16_t una = 1;
        DaCartas(static_cast<int16_t>(yo), una, 0);
        ++robadas;
        DecideJugadaPumba();
    }
    if (robadas == 0 && NumJugadasPosibles > 0) return;
    if (robadas > 1) OlvidaFallos(yo);
    AnotaFalloPalo(yo, PaloQuePinta);
    AnotaFalloValor(yo, NumeroQuePinta);
    AnotaFalloValor(yo, kDos);
    AnotaFalloValor(yo, kSota);
}

// Lays the card in PosCartaElegida of the seat in turn on the table; returns it.
CartaJugada EchaCarta(int yo) {
    int slot = PosCartaElegida;
    if (slot < 1 || slot > NumCartas[yo][1] || NumJugadasPosibles < 1) slot = JugadasPosibles[1][2];
    const CartaJugada carta = SacaCartaDeMano(yo, slot);
    NumVuelta = static_cast<int16_t>(NumVuelta + 1);
    if (NumVuelta >= 1 && NumVuelta <= kVueltasRegistradas) {
        CartasJugadas[NumVuelta][yo][1] = static_cast<int16_t>(carta.palo);
        CartasJugadas[NumVuelta][yo][2] = static_cast<int16_t>(carta.numero);
    }
    if (carta.palo >= 1 && carta.palo <= 4 && carta.numero >= 1 && carta.numero <= 13)
        JugadorDeCarta[carta.palo][carta.numero] = static_cast<int16_t>(yo);
    Vista().CartaJugada(yo, slot, carta.palo, carta.numero, DestinoCarta::Baza);
    Vista().Pausa(100);
    return carta;
}

// A player left with one card who did not shout: a computer named by the decision catches
// him at once; otherwise a person at the table has a moment to press "Pumba".
void MomentoDeLaCaza(int yo) {
    if (NumCartas[yo][1] != 1) return;
    if (!PumbaGritado && JugadorPumba != 0 && JugadorPumba != yo) {
        PumbaCazado = true;
        CompruebaPumba();
    } else if (OtroAsientoManual(yo)) {
        for (int vez = 0; vez < 5; ++vez) {
            DejaPasarEventos();
            Vista().Pausa(200);
        }
    }
}

// The effect of the card laid; returns the words of the seat's bubble.
std::string EfectoDeLaCarta(int yo, const CartaJugada& carta, int paloAntes, int paloNombrado) {
    switch (carta.numero) {
        case kAs:
            if (PuedeSeguirPalo[carta.palo]) {
                SigueAs = true;
            } else {
                AnotaFalloPalo(yo, carta.palo);
            }
            return {};
        case kDos:
            DosesPendientes = static_cast<int16_t>(DosesPendientes + 1);
            return CartasEnMazo > 0 ? TextoDelDos(DosesPendientes, AzarTurno) : std::string();
        case kSiete:
            if (JugadoresEnMano < 3) return {};
            SentidoPumba = static_cast<int16_t>(-SentidoPumba);
            return "Cambio sentido";
        case kSota:
            AzarFrase = ElAzar().Rnd();
            return TextoDeLaSota(paloNombrado, paloAntes, AzarFrase);
        case kCaballo:
            return "Salta";
        default:
            return {};
    }
}

Turno JuegaTurno() {
    FaseJuego = kFaseTurnoPumba;
    AvanzaJugador(JugadorActual);
    const int yo = JugadorActual;
    // The last turn's shout and catch are cleared before the turn's first pass of events: a
    // press on "Pumba" made while the seat before moved is taken there, and when it makes
    // the person shout, the shout the table shows must stand for the card he lays now.
    PumbaGritado = false;
    PumbaCazado = false;
    DejaPasarEventos();
    if (!PartidaEnCurso) return Turno::Parada;

    Vista().TurnoAvanzado(yo);
    AzarTurno = ElAzar().Rnd();
    DecideJugadaPumba();
    Vista().BocadilloOlvidado(yo);

    if (DosesPendientes >= 1 && NumJugadasPosibles == 0) {
        CumplePenaDoses(yo);
        return Turno::Perdida;
    }
    RobaHastaPoderEchar(yo);
    if (NumJugadasPosibles == 0) {
        Vista().JugadorSinJugada(yo);
        return Turno::Pasada;
    }

    Vista().TurnoDe(yo);
    TurnoManual = ControlJuego[yo] == 2;
    Vista().Pausa(300);
    if (TurnoManual) Vista().AyudaFase(TemaDelTurno(AzarTurno));

    DecideJugadaPumba();
    LosJugadores().EligeJugada(DecideJugadaPumba);
    if (!PartidaEnCurso) return Turno::Parada;
    FaseJuego = kFaseJugadaPumba;
    // A computer, or a person who left the play to it, shouts as the decision said.
    if (!JugadaManual && NumCartas[yo][1] == 2 && JugadorPumba == yo && !PumbaGritado)
        CompruebaPumba();

    const int paloAntes = PaloQuePinta;
    const CartaJugada carta = EchaCarta(yo);
    MomentoDeLaCaza(yo);
    Vista().Pausa(200);
    for (int s = 1; s <= 4; ++s) {
        if (s != yo) Vista().BocadilloBorrado(s);
    }

    SigueAs = false;
    if (NumCartas[yo][1] == 0) return Turno::FinMano;
    // The card in force is the card laid, a Sota with the suit it names.
    const int palo = carta.numero == kSota ? PaloDeLaSota(carta.palo) : carta.palo;
    if (NadiePuedeEcharSobre(palo, carta.numero)) return Turno::FinMano;

    const std::string texto = EfectoDeLaCarta(yo, carta, paloAntes, palo);
    if (!texto.empty()) {
        Vista().JugadorDice(yo, texto, true);
    } else if (PumbaGritado && JugadorPumba == yo) {
        Vista().JugadorDice(yo, "Pumba", false);
    }

    if (carta.numero == kCaballo) AvanzaJugador(JugadorActual);
    // After an As the same player lays again: the next turn's step comes back to him.
    if (SigueAs) RetrocedeJugador(JugadorActual);
    PaloQuePinta = static_cast<int16_t>(palo);
    NumeroQuePinta = static_cast<int16_t>(carta.numero);
    return Turno::Jugada;
}

std::string PuntosEnTexto(int puntos) {
    return std::to_string(puntos) + (puntos == 1 ? " punto." : " puntos.");
}

// The end of the hand: the points, the message and the record. False when the match
// stopped during its wait.
bool FinDeMano(bool cerrada) {
    FaseJuego = kFaseFinal;
    SentidoPumba = Sentido;
    ManoEnCurso = false;
    Vista().CartasDescubiertas();

    const int yo = JugadorActual;
    int puntos[5] = {};
    int bajo = 0;
    int minimo = 999;
    for (int s = 1; s <= 4; ++s) {
        if (!JugadorEnJuego[s]) continue;
        puntos[s] = PuntosQuedanEnMano(s);
        if (puntos[s] < minimo) {
            minimo = puntos[s];
            bajo = s;
        }
    }
    cerrada = cerrada && NumCartas[yo][1] > 0;
    GanadorMano = static_cast<int16_t>(cerrada ? bajo : yo);
    const int ganador = GanadorMano;
    Vista().FinDeMano(ganador);
    puntos[ganador] = -5;

    std::string texto;
    int lineas = 0;
    if (cerrada) {
        texto = "Se ha cerrado la mano." + SaltoLinea + SaltoLinea;
        lineas = 2;
    }
    std::vector<int> perdedores;
    for (int s = 1; s <= 4; ++s) {
        if (JugadorEnJuego[s] && s != ganador) perdedores.push_back(s);
    }
    std::stable_sort(perdedores.begin(), perdedores.end(),
                     [&](int a, int b) { return puntos[a] < puntos[b]; });
    for (int s : perdedores) {
        texto += NombreJugador[s] + " : " + PuntosEnTexto(puntos[s]) + SaltoLinea;
        ++lineas;
    }
    lineas += 2;
    texto += SaltoLinea;
    texto += ganador == 4
                 ? NombreJugador[4] + ", has ganado la mano. Te descuentas 5 puntos."
                 : "Ha ganado la mano " + NombreJugador[ganador] + ". Se descuenta 5 puntos.";
    ++lineas;
    TextoMensaje = texto;

    Vista().Pausa(750);
    Vista().Mensaje("Final de la mano", TextoMensaje, lineas, 0);
    if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
        TipoManoJugada& r = ManosJugadas[NumMano];
        r.Marcas[ganador][1] = 1;
        for (int s = 1; s <= 4; ++s) {
            r.Anotacion[s] = Puntos(puntos[s]);
            std::string detalle;
            for (int k = 1; k <= NumCartas[s][1] && k <= kMaxSlots; ++k) {
                detalle += LetraNumero(Cartas[s][1][k][AtrNumero]) + " ";
            }
            r.Detalle[s] = detalle;
        }
    }
    ManosGanadas[ganador] = static_cast<int16_t>(ManosGanadas[ganador] + 1);
    // The hand's result is written before its wait: once "Final de la mano" is shown, a save
    // keeps the hand as played.
    AnotaPartidaEntreManos();
    if (!LosJugadores().EsperaFinDeMano()) return false;
    Vista().ManoTerminada();
    return true;
}

bool AlguienTieneCartas() {
    for (int s = 1; s <= 4; ++s) {
        if (JugadorEnJuego[s] && NumCartas[s][1] > 0) return true;
    }
    return false;
}

// One whole hand. False when the match stopped.
bool Mano() {
    SentidoPumba = Sentido;
    IniciaMano();
    if (!PartidaEnCurso || !ManoEnCurso) return false;
    // A deal that gave nobody a card (the deck was never set up) cannot be played, and
    // hand after hand of it would never reach the match's end: the match stops.
    if (!AlguienTieneCartas()) {
        ManoEnCurso = false;
        PartidaEnCurso = false;
        return false;
    }
    if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
        ManosJugadas[NumMano].Sale = NombreJugador[JugadorMano];
    }
    NumVuelta = 0;
    DosesPendientes = 0;
    SigueAs = false;
    JugadorActual = JugadorMano;
    RetrocedeJugador(JugadorActual);

    // A full round of players who can neither lay nor draw closes the hand: on an empty
    // stock nobody passes forever.
    int pases = 0;
    while (true) {
        const Turno turno = JuegaTurno();
        switch (turno) {
            case Turno::Parada:
                return false;
            case Turno::FinMano:
                return FinDeMano(true);
            case Turno::Pasada:
                if (++pases >= JugadoresEnMano) return FinDeMano(true);
                break;
            case Turno::Jugada:
                pases = 0;
                break;
            case Turno::Perdida:
                break;
        }
    }
}

}  // namespace

void PartidaPumba() {
    while (true) {
        // Before every hand, and so right after the one before, a match with at most one
        // seat below the limit is won by that seat, or else by the fewest points: one rule
        // whether a hand was just won, the match came back so, or the limit was lowered
        // while a hand was played.
        if (FinalizaSiHayGanador(QuedaBajoElLimite())) return;
        if (!Mano()) return;
    }
}

}  // namespace vdr
