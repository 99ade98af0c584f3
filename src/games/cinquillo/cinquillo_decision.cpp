/*
 * Chooses the card a computer seat lays in Cinquillo. A card can be laid when it is a five or when
 * its neighbour toward the five is already on the table. For each such card, it averages the
 * distances to the cards further out in that column, split between those the seat holds and those
 * others hold, and folds both averages into one sort key. The ranked cards fill JugadasPosibles,
 * and the chosen slot goes to PosCartaElegida, sometimes drawn at random below level 90. In tutor
 * mode the seat's level is raised to 100 for the call and then restored.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

#include "model/estado_aplicacion.h"
#include "games/cinquillo/cinquillo.h"
#include "games/trick/estado_bazas.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

// The place of a número in its column: 1..10 without the gap of the eights and nines.
int Lugar(int numero) { return numero >= 10 ? numero - 2 : numero; }

// The número next to this one toward the five, crossing the missing eights and nines: 4 gives 5, 6
// gives 5, 10 gives 7 and 11 gives 10. A five gives 4, but the decision never checks this for
// fives.
int Interior(int numero) {
    if (numero == 5) return 4;
    if (numero < 5) return numero + 1;
    return numero == 10 ? 7 : numero - 1;
}

// The número next to this one away from the five: 5 gives 6, 4 gives 3 and 7 jumps to 10. At the
// ends, 1 gives 0 and 12 gives 13.
int Exterior(int numero) {
    if (numero == 5) return 6;
    if (numero < 5) return numero - 1;
    return numero == 7 ? 10 : numero + 1;
}

// Ten times the mean, rounded, or 0 when nothing was counted. For example, a sum of 7 over 2 cards
// gives 35.
int Media10(int suma, int cuenta) {
    return cuenta == 0 ? 0 : static_cast<int>(std::nearbyint(10.0 * suma / cuenta));
}

struct Candidata {
    int clave;
    int slot;
};

}  // namespace

// Uses the distance in Lugar from the five. A 4 or a 6 costs 5, a 1 costs 2, a 10 (Lugar 8) costs
// 3 and a 12 (Lugar 10) costs 1.
int PuntosNegativosCinquillo(int numero) { return 6 - std::abs(Lugar(numero) - 5); }

void DecideJugadaCinquillo() {
    const int yo = JugadorActual;
    const int nivelGuardado = NivelJuego[yo];
    if (ModoTutor) NivelJuego[yo] = 100;
    const int nivel = NivelJuego[yo];

    std::vector<Candidata> candidatas;
    for (int slot = 1; slot <= NumCartas[yo][1]; ++slot) {
        const int palo = Cartas[yo][1][slot][AtrPalo];
        const int numero = Cartas[yo][1][slot][AtrNumero];
        // Suits outside 1..4 are skipped.
        if (palo < 1 || palo > 4) continue;
        const bool cinco = numero == 5;
        // A non-five is playable only if the card on its inner side has been laid, as recorded in
        // JugadorDeCarta.
        if (!cinco && JugadorDeCarta[palo][Interior(numero)] == 0) continue;

        const bool tengoExterior = BuscaCarta(yo, palo, Exterior(numero));
        const bool tengoSeis = BuscaCarta(yo, palo, 6);
        const bool tengoCuatro = BuscaCarta(yo, palo, 4);
        int sumaPropias = 0, cuentaPropias = 0, sumaAjenas = 0, cuentaAjenas = 0;
        for (int otro = 1; otro <= 12; ++otro) {
            if (!NumeroEnJuego[otro] || otro == numero) continue;
            // Only números further out on the same side of the five count. For a five, every other
            // número in play counts.
            const bool mas = cinco || (numero < 5 ? otro < numero : otro > numero);
            if (!mas) continue;
            const int distancia = std::abs(Lugar(numero) - Lugar(otro));
            if (BuscaCarta(yo, palo, otro)) {
                const bool vecino = cinco ? (otro == 4 || otro == 6) : otro == Exterior(numero);
                // From level 60 up, the seat's own immediate neighbour of the card is left out of
                // the seat's own average.
                if (!vecino || nivel < 60) {
                    sumaPropias += distancia;
                    ++cuentaPropias;
                }
            } else {
                bool cuenta = true;
                // From level 75 up, cards held elsewhere that the seat's own neighbour card still
                // blocks are not counted: the six or four for a five, the exterior card for any
                // other.
                if (cinco) {
                    if (otro > 5 && tengoSeis) cuenta = false;
                    if (otro < 5 && tengoCuatro) cuenta = false;
                } else if (tengoExterior) {
                    cuenta = false;
                }
                if (cuenta || nivel < 75) {
                    sumaAjenas += distancia;
                    ++cuentaAjenas;
                }
            }
        }
        const int a = Media10(sumaPropias, cuentaPropias);
        int b = Media10(sumaAjenas, cuentaAjenas);
        if (CaracterJugador[yo] == 3) b = static_cast<int>(std::nearbyint(b * 0.8));
        // A far-reaching own run dominates the key, and others' waiting cards lower it. For
        // example, a=20 and b=30 give 2000+28-30=1998.
        candidatas.push_back({100 * a + 28 - b, slot});
    }
    // The sort is descending, and being stable it keeps hand order between equal keys.
    std::stable_sort(candidatas.begin(), candidatas.end(),
                     [](const Candidata& x, const Candidata& y) { return x.clave > y.clave; });

    for (auto& fila : JugadasPosibles) fila[0] = fila[1] = fila[2] = 0;
    NumJugadasPosibles = 0;
    for (const auto& c : candidatas) {
        ++NumJugadasPosibles;
        JugadasPosibles[NumJugadasPosibles][1] = static_cast<int16_t>(c.clave);
        JugadasPosibles[NumJugadasPosibles][2] = static_cast<int16_t>(c.slot);
    }
    int entrada = 1;
    // Below level 90, a roll above the level picks a uniform entry instead of the best one. For
    // example, at level 50 with AzarTurno 0.7, 71>50, and with 3 candidates the entry is
    // floor(2.1+1)=3.
    if (nivel < 90 && static_cast<int>(std::floor(100 * AzarTurno + 1)) > nivel) {
        entrada = static_cast<int>(std::floor(AzarTurno * NumJugadasPosibles + 1));
    }
    // With no candidates, row 1 was just cleared, so PosCartaElegida becomes 0.
    PosCartaElegida = JugadasPosibles[std::clamp(entrada, 1, 55)][2];
    if (ModoTutor) NivelJuego[yo] = static_cast<int16_t>(nivelGuardado);
}

}  // namespace vdr
