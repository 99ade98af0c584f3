#pragma once
// A hand of Pumba dealt as a test says, in place of the shuffled deal: put in once the deck
// has been dealt (a view's ManoPreparada), before the first turn.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <string>

#include "core/cartas_texto.h"
#include "harness/manos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"

namespace prueba {

struct RepartoPumba {
    std::string manos[5];
    std::string centro;
    std::string mazo;
    // Cards already laid earlier in the hand.
    std::string jugadas;
    int mano = 1;
};

// The seats' hands (held as each seat shows its cards), the stock, the card in force and the
// cards laid, and the seat that leads.
inline void AmanaPumba(const RepartoPumba& r) {
    using namespace vdr;
    for (int s = 1; s <= 4; ++s) {
        for (auto& c : Cartas[s][1]) std::fill(std::begin(c), std::end(c), int16_t{0});
        NumCartas[s][1] = 0;
        if (r.manos[s].empty()) continue;
        PonMano(s, r.manos[s]);
        for (int k = 1; k <= NumCartas[s][1]; ++k) Cartas[s][1][k][AtrVista] = CartasJugador[s];
    }
    for (auto& p : Mazo) p[0] = p[1] = p[2] = 0;
    const auto mazo = CartasDeTexto(r.mazo);
    for (size_t i = 0; i < mazo.size(); ++i) {
        Mazo[i + 1][1] = static_cast<int16_t>(mazo[i].palo);
        Mazo[i + 1][2] = static_cast<int16_t>(mazo[i].numero);
    }
    SiguienteCarta = 1;
    CartasEnMazo = static_cast<int16_t>(mazo.size());
    for (auto& fila : JugadorDeCarta) std::fill(std::begin(fila), std::end(fila), int16_t{0});
    for (const auto& c : CartasDeTexto(r.jugadas)) JugadorDeCarta[c.palo][c.numero] = 1;
    const auto centro = CartasDeTexto(r.centro).at(0);
    PaloQuePinta = static_cast<int16_t>(centro.palo);
    NumeroQuePinta = static_cast<int16_t>(centro.numero);
    JugadorDeCarta[centro.palo][centro.numero] = 9;
    JugadorMano = static_cast<int16_t>(r.mano);
}

}  // namespace prueba
