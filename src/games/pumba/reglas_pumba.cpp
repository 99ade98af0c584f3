/*
 * Rule checks and bubble texts for Pumba, all read from the shared table state: whether a card may
 * be laid on the card in force, whether a card is already out, whether anything can still follow a
 * card, and what remains in a hand. The checks only read globals such as JugadorDeCarta,
 * NumeroEnJuego, Cartas, DosesPendientes and SigueAs. LimpiaEstadoPumba is the one writer here; it
 * resets the Pumba state and the seat-lacks tables that the statistics window reads.
 */
#include <algorithm>
#include <cmath>
#include <string>

#include "games/pumba/estado_pumba.h"
#include "games/pumba/pumba.h"
#include "model/cartas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"

namespace vdr {

using namespace pumba;

namespace {

constexpr int kDos = 2;
constexpr int kSota = 10;

// A phrase among `n` variants by a random number in [0, 1).
int Variante(double azar, int n) {
    // The floor picks the variant and the clamp keeps the index inside the table. With azar 0.5
    // and n 3 it gives 1; with an azar of exactly 1.0 it would give 3, which is clamped to 2.
    return std::clamp(static_cast<int>(std::floor(azar * n)), 0, n - 1);
}

}  // namespace

bool SePuedeEcharCarta(int palo, int numero) {
    // While Doses are pending, only a Dos is legal. For example, with DosesPendientes 1, a 7 of
    // the suit in force is refused.
    bool legal = numero == kDos ||
                 (DosesPendientes == 0 &&
                  (numero == kSota || numero == NumeroQuePinta || palo == PaloQuePinta));
    // After an As even a Dos or a Sota must match PaloQuePinta, so this check comes last and
    // overrides the ones above.
    if (SigueAs) legal = legal && palo == PaloQuePinta;
    return legal;
}

bool CartaYaJugada(int palo, int numero) {
    // A card outside the 4x13 grid counts as played, so the lookup below never reads outside
    // JugadorDeCarta.
    if (palo < 1 || palo > 4 || numero < 1 || numero > 13) return true;
    // A nonzero entry is the seat recorded for that card.
    return JugadorDeCarta[palo][numero] != 0;
}

bool NadiePuedeEcharSobre(int palo, int numero) {
    for (int n = 1; n <= 13; ++n) {
        // Only números marked in NumeroEnJuego are checked within the suit, so números missing
        // from the deck cannot keep a card alive.
        if (NumeroEnJuego[n] && !CartaYaJugada(palo, n)) return false;
    }
    for (int k = 1; k <= 4; ++k) {
        // Every suit is checked for the same número, for a Dos and for a Sota; any one of them
        // still out means someone could lay a card.
        if (!CartaYaJugada(k, numero) || !CartaYaJugada(k, kDos) || !CartaYaJugada(k, kSota))
            return false;
    }
    return true;
}

int PuntosQuedanEnMano(int jugador) {
    Puntos suma;
    // This always reads serie 1, whatever SerieActual is; números outside 1..13 add nothing.
    for (int slot = 1; slot <= NumCartas[jugador][1] && slot <= kMaxSlots; ++slot) {
        const int numero = Cartas[jugador][1][slot][AtrNumero];
        if (numero >= 1 && numero <= 13) suma += ValorCarta[numero];
    }
    return suma.Entero();
}

int16_t CuentaCartasValor(int jugador, int numero) {
    int n = 0;
    // Unlike PuntosQuedanEnMano, this counts in SerieActual.
    for (int slot = 1; slot <= NumCartas[jugador][SerieActual] && slot <= kMaxSlots; ++slot) {
        n += Cartas[jugador][SerieActual][slot][AtrNumero] == numero;
    }
    return static_cast<int16_t>(n);
}

std::string TextoDelDos(int dosesPendientes, double azar) {
    static const char* const kFrases[] = {"Chúpate ", "Roba ", "Coge "};
    // Two cards are asked for each pending Dos. With 2 pending and azar 0.4, this gives "Roba " +
    // " " + "4".
    const int cartas = 2 * dosesPendientes;
    // The number keeps the blank where a minus sign would stand.
    return std::string(kFrases[Variante(azar, 3)]) + (cartas < 0 ? "" : " ") +
           std::to_string(cartas);
}

std::string TextoDeLaSota(int palo, int paloAntes, double azar) {
    static const char* const kFrases[] = {"Jugamos a ", "Elijo "};
    // Of three variants, two are fixed; the third depends on whether the suit changed. With azar
    // 0.9 and an unchanged suit, it gives "Sigo con " plus the suit name.
    const int k = Variante(azar, 3);
    const std::string frase = k < 2 ? kFrases[k] : (palo != paloAntes ? "Pasamos a " : "Sigo con ");
    return frase + NombrePalo(palo);
}

std::string TextoDelCazador(double azar) {
    static const char* const kFrases[] = {"Toma ", "Roba ", "Coge "};
    // The catch always asks for 2 cards; only the verb varies.
    return std::string("Pumba. ") + kFrases[Variante(azar, 3)] + " 2";
}

void LimpiaEstadoPumba() {
    DosesPendientes = 0;
    SigueAs = false;
    JugadorPumba = 0;
    PumbaCazado = false;
    PumbaGritado = false;
    // These tables feed FallaPaloPumba and FallaValorPumba, so they must be emptied before each
    // deal.
    for (auto& fila : PaloFalla) std::fill(std::begin(fila), std::end(fila), false);
    for (auto& fila : ValorFalla) std::fill(std::begin(fila), std::end(fila), false);
}

}  // namespace vdr
