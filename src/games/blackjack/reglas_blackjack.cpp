// The rules of Black Jack as sentences, shared by the driver, the decision, the tutor and
// the tests.

#include <algorithm>
#include <cmath>
#include <string>

#include "games/blackjack/blackjack.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/mazo.h"

namespace vdr {

namespace {

// Seat and series indices are 1..4; most checks below return false or 0 for an index outside that
// range before reading the tables.
bool EsAsiento(int j) { return j >= 1 && j <= 4; }
bool EsSerie(int s) { return s >= 1 && s <= 4; }
// PuntosMano may not be a whole number, so it is rounded to the nearest whole number before being
// compared with 21 or the 9..11 range used for doubling.
int Total(int jugador, int serie) {
    return static_cast<int>(std::nearbyint(PuntosMano(jugador, serie)));
}
int Numero(int jugador, int serie, int slot) { return Cartas[jugador][serie][slot][AtrNumero]; }
// The stake is read from series 1, so doubling and splitting depend on the first series' bet,
// whatever series is asked about.
int Apuesta(int jugador) { return Apuestas[jugador][1][kFilaApuestaBJ]; }

}  // namespace

// The bank's first card in series 1; número 1 here opens insurance and forbids doubling below.
int CartaDeLaBanca() {
    if (!EsAsiento(JugadorBanca)) return 0;
    return Numero(JugadorBanca, 1, 1);
}

bool TieneBlackJack(int jugador, int serie) {
    if (!EsAsiento(jugador) || !EsSerie(serie)) return false;
    // A 21 counts as Black Jack only on two cards of an unsplit hand: once NumSeries reaches 2,
    // the same 21 is a plain total.
    return NumSeries[jugador] == 1 && NumCartas[jugador][serie] == 2 && Total(jugador, serie) == 21;
}

bool PuedeAsegurarse(int jugador) {
    if (!EsAsiento(jugador) || jugador == JugadorBanca) return false;
    // Half the bet, not rounded: a bet of 5 is insured when 2.5 is within the funds.
    return Apuesta(jugador) / 2.0 <= SumaFichas(jugador) && CartaDeLaBanca() == 1;
}

bool PuedeDoblarse(int jugador, int serie) {
    if (!EsAsiento(jugador) || !EsSerie(serie) || jugador == JugadorBanca) return false;
    if (SumaFichas(jugador) < Apuesta(jugador) || NumCartas[jugador][serie] != 2) return false;
    const int t = Total(jugador, serie);
    return t >= 9 && t <= 11 && CartaDeLaBanca() != 1;
}

bool PuedeAbrirseLaSerie(int jugador, int serie) {
    if (!EsAsiento(jugador) || !EsSerie(serie) || jugador == JugadorBanca) return false;
    if (NumSeries[jugador] >= 4 || SumaFichas(jugador) < Apuesta(jugador)) return false;
    if (NumCartas[jugador][serie] != 2) return false;
    const int a = std::clamp(Numero(jugador, serie, 1), 0, 13);
    const int b = std::clamp(Numero(jugador, serie, 2), 0, 13);
    // By value: a ten and any figure make a pair.
    return a >= 1 && b >= 1 && ValorCarta[a] == ValorCarta[b];
}

bool SerieTerminada(int jugador, int serie) {
    if (!EsAsiento(jugador) || !EsSerie(serie)) return false;
    const int n = NumCartas[jugador][serie];
    if (Apuestas[jugador][serie][kFilaDobleBJ] >= 1 && n == 3) return true;
    // After a split, a series that starts with número 1 ends once it has a second card, unless
    // that card is also número 1.
    return NumSeries[jugador] >= 2 && n >= 2 && Numero(jugador, serie, 1) == 1 &&
           Numero(jugador, serie, 2) != 1;
}

// Only the bank's series 1 is counted.
bool BancaDebeRobar() { return Total(JugadorBanca, 1) < kPlantaLaBanca; }

bool HaySeguroEnMesa() {
    for (int j = 1; j <= 4; ++j) {
        if (j == JugadorBanca) continue;
        for (int s = 1; s <= 4; ++s)
            if (Apuestas[j][s][kFilaSeguroBJ] > 0) return true;
    }
    return false;
}

std::string ResultadoSerie(int jugador, int serie) {
    const int t = Total(jugador, serie);
    // Busting is tested first, and Black Jack needs exactly 21, so a total over 21 never reads as
    // Black Jack.
    if (t > 21) return "Se ha pasado";
    if (TieneBlackJack(jugador, serie)) return "Black Jack";
    return std::to_string(t);
}

int GananciaSerie(int jugador, int serie) {
    if (!EsAsiento(jugador) || !EsSerie(serie)) return 0;
    int gana = Apuestas[jugador][serie][kFilaApuestaBJ] + Apuestas[jugador][serie][kFilaDobleBJ];
    // A Black Jack pays one and a half times, rounded down: a stake of 5 wins 7. Any win is capped
    // by the bank's chips.
    if (TieneBlackJack(jugador, serie)) gana = static_cast<int>(std::floor(1.5 * gana));
    return std::min(gana, static_cast<int>(SumaFichas(JugadorBanca)));
}

}  // namespace vdr
