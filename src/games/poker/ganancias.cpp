// The pot of a Póker hand shared out: pots layered by the stakes, each paid to the best
// hands among the seats that staked into it.

#include <algorithm>
#include <vector>

#include "games/poker/estado_poker.h"
#include "games/poker/poker.h"
#include "model/apuestas.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/turno.h"
#include "model/vista.h"

namespace vdr {

namespace {

constexpr int kPausaFichaDelPozo = 70;

// The seats in the order that takes the odd chips: from the first after the dealer, the
// hand's first player, round the table.
std::vector<int> OrdenDesdeLaMano() {
    std::vector<int> orden;
    int inicio = JugadorMano >= 1 && JugadorMano <= 4 ? JugadorMano : 1;
    for (int k = 0; k < 4; ++k) orden.push_back((inicio - 1 + k) % 4 + 1);
    return orden;
}

// Shares `importe` among the best-placed of the seats `optan` (Puesto above 0): evenly,
// the odd chips one each to the winners in the order from the hand's first player.
void Reparte(int importe, const bool optan[5]) {
    if (importe <= 0) return;
    int mejor = 0;
    for (int s = 1; s <= 4; ++s)
        if (optan[s] && Puesto[s] > 0 && (mejor == 0 || Puesto[s] < mejor)) mejor = Puesto[s];
    std::vector<int> ganadores;
    for (int s : OrdenDesdeLaMano())
        if (optan[s] && Puesto[s] == mejor && mejor > 0) ganadores.push_back(s);
    if (ganadores.empty()) {
        // Nobody holding cards staked this far: the best hands of the table take it.
        bool conCartas[5]{};
        bool alguno = false;
        for (int s = 1; s <= 4; ++s) {
            conCartas[s] = Puesto[s] > 0;
            alguno = alguno || conCartas[s];
        }
        if (alguno) Reparte(importe, conCartas);
        return;
    }
    const int n = static_cast<int>(ganadores.size());
    const int parte = importe / n;
    int resto = importe - parte * n;
    for (int s : ganadores) {
        int extra = resto > 0 ? 1 : 0;
        resto -= extra;
        Ganancia[s] = static_cast<int16_t>(Ganancia[s] + parte + extra);
    }
}

}  // namespace

void CalculaGanancias() {
    for (auto& g : Ganancia) g = 0;
    int apuesta[5]{};
    std::vector<int> niveles;
    for (int s = 1; s <= 4; ++s) {
        apuesta[s] = std::max<int>(TotalApostado(s, 1), 0);
        if (apuesta[s] > 0) niveles.push_back(apuesta[s]);
    }
    std::sort(niveles.begin(), niveles.end());
    niveles.erase(std::unique(niveles.begin(), niveles.end()), niveles.end());
    int anterior = 0;
    int repartido = 0;
    for (int nivel : niveles) {
        int pozo = 0;
        bool optan[5]{};
        for (int s = 1; s <= 4; ++s) {
            pozo += std::clamp(apuesta[s] - anterior, 0, nivel - anterior);
            optan[s] = apuesta[s] >= nivel && Puesto[s] > 0;
        }
        Reparte(pozo, optan);
        repartido += pozo;
        anterior = nivel;
    }
    // Whatever lies in the pot beyond the stakes goes to the best hands of the table.
    const int resto = SumaFichas(0) - repartido;
    if (resto > 0) {
        bool conCartas[5]{};
        for (int s = 1; s <= 4; ++s) conCartas[s] = Puesto[s] > 0;
        Reparte(resto, conCartas);
    }
    NumGanadores = 0;
    for (int s = 1; s <= 4; ++s) NumGanadores = static_cast<int16_t>(NumGanadores + (Puesto[s] == 1));
}

void FichasTrasElPozo(int16_t (&fichas)[5][7]) {
    std::copy(&Fichas[0][0], &Fichas[0][0] + 5 * 7, &fichas[0][0]);
    bool cobra = false;
    for (int s = 1; s <= 4; ++s) {
        if (Ganancia[s] <= 0) continue;
        cobra = true;
        // The pot's chips are not handed over as they lay.
        DesglosaFichas(Ganancia[s]);
        for (int k = 1; k <= 6; ++k) fichas[s][k] = static_cast<int16_t>(fichas[s][k] + FichasDesglose[k]);
    }
    // With nobody to pay (never in a hand played out) the pot stays whole.
    if (cobra)
        for (int k = 1; k <= 6; ++k) fichas[0][k] = 0;
}

void RepartePozo() {
    int16_t finales[5][7]{};
    FichasTrasElPozo(finales);
    int debe[5]{};
    std::vector<int> cobran;
    for (int s = 1; s <= 4; ++s) {
        if (Ganancia[s] <= 0) continue;
        debe[s] = Ganancia[s];
        cobran.push_back(s);
    }
    // The pot flies to its winners chip by chip: first what pays each exactly, the largest
    // chips first; then any chip left over to the seat still owed the most. The money at
    // the table is the same at every flight.
    auto vuela = [&](int s, int k) {
        --Fichas[0][k];
        ++Fichas[s][k];
        debe[s] -= ValorFicha[k];
        Vista().FichaPagada(0, s, k);
        Vista().Pausa(kPausaFichaDelPozo);
    };
    for (int s : cobran) {
        for (int k = 6; k >= 1; --k)
            while (Fichas[0][k] > 0 && ValorFicha[k] <= debe[s]) vuela(s, k);
    }
    for (int k = 6; k >= 1 && !cobran.empty(); --k) {
        while (Fichas[0][k] > 0) {
            int s = cobran.front();
            for (int t : cobran)
                if (debe[t] > debe[s]) s = t;
            vuela(s, k);
        }
    }
    for (int s = 1; s <= 4; ++s)
        if (Ganancia[s] > 0)
            for (int k = 1; k <= 6; ++k) Fichas[s][k] = finales[s][k];
    Vista().FichasCambiadas(0);
    for (int s = 1; s <= 4; ++s) Vista().FichasCambiadas(s);
    Vista().PozoRepartido();
}

}  // namespace vdr
