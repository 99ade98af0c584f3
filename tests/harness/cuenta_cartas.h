#pragma once
// Counting the cards of the table, to check that dealing and play lose or double none.

#include <map>
#include <utility>

#include "model/estado_mesa.h"

namespace prueba {

// How many of each (palo, número) there are.
using Cuenta = std::map<std::pair<int, int>, int>;

// Every card of the deck in force, as many times as the stock holds decks.
inline Cuenta BarajaCompleta() {
    Cuenta c;
    for (int palo = 1; palo <= 4; ++palo) {
        for (int n = 1; n <= 13; ++n) {
            if (vdr::NumeroEnJuego[n]) c[{palo, n}] += vdr::NumBarajas;
        }
    }
    for (int j = 1; j <= vdr::NumComodines; ++j) c[{5, 90 + j}] = 1;
    return c;
}

// The cards of the stock, the discard pile and every hand.
inline Cuenta EnLaMesa() {
    using namespace vdr;
    Cuenta c;
    for (int p = SiguienteCarta; p < SiguienteCarta + CartasEnMazo; ++p) c[{Mazo[p][1], Mazo[p][2]}]++;
    for (int i = 1; i <= NumDescartes; ++i) c[{Descartes[i][1], Descartes[i][2]}]++;
    for (int j = 1; j <= 4; ++j) {
        for (int s = 1; s <= NumCartas[j][1]; ++s) c[{Cartas[j][1][s][AtrPalo], Cartas[j][1][s][AtrNumero]}]++;
    }
    return c;
}

}  // namespace prueba
