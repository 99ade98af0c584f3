#pragma once
// Póker's automatic matches checked hand by hand, for the match tool and the tests: the
// settings of a varied run (every deck, joker count and opening law in turn), and a silent
// view that checks every hand as it ends against an independent reckoning: the money at the
// table kept at every chip and every hand, the pot equal to the stakes and wholly paid, and
// each pot paid to the best hand among the seats that staked into it, ranked from the shown
// hands through the Póker tables.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "games/poker/numero_orden.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/vista.h"
#include "platform/reloj.h"

#include "comprobaciones.h"

namespace automatica {

// The opening laws, 1 (twos) .. 13 (aces only) and 14 (none); the decks, 1 (52 cards) ..
// 6 ("Desde el 7"); the jokers, 1 (none) .. 3 (two).
constexpr int kCombinacionesPoker = 14 * 3 * 6;

// The settings of match `i` of a varied run: deck, jokers and law go round all their
// combinations; the money, the discard limit and the players change with `i` too. A law
// below the deck's lowest pair is raised to it, as the rules window does.
inline void VariaPoker(uint64_t i) {
    using namespace vdr;
    const int ley = static_cast<int>(i % 14) + 1;
    const int comodines = static_cast<int>(i / 14 % 3) + 1;
    const int baraja = static_cast<int>(i / 42 % 6) + 1;
    CartasEnBaraja = static_cast<int16_t>(baraja);
    ComodinesEnJuego = static_cast<int16_t>(comodines);
    LeyApertura = static_cast<int16_t>(std::max(ley, baraja));
    RestoInicial = static_cast<int16_t>(i % 3 == 0 ? 200 : 60);
    ApuestaSalida = static_cast<int16_t>(i % 4 == 0 ? 2 : 5);
    ApuestaMaxima = static_cast<int16_t>(i % 5 == 0 ? 100 : 25);
    LimiteDescartes = static_cast<int16_t>(i % 6 == 0 ? 3 : 5);
    for (int s = 1; s <= 4; ++s) {
        CaracterJugador[s] = static_cast<int16_t>((s + i) % 3 + 1);
        NivelJuego[s] = static_cast<int16_t>((i * 37 + static_cast<uint64_t>(s) * 23) % 101);
    }
}

// Each seat's standing at the showdown, worked out apart from the game: 0 without cards,
// otherwise 1 + the order number of its best hand.
inline std::vector<int32_t> RangosIndependientes() {
    using namespace vdr;
    std::vector<int32_t> r(5, 0);
    const auto& ctx = ContextoDeBaraja(CartasEnBaraja);
    const auto& tabla = TablaOrdenDe(CartasEnBaraja, NumComodines);
    for (int s = 1; s <= 4; ++s) {
        if (NumCartas[s][1] == 0) continue;
        ResultadoJugadas res;
        ClasificaMano(ManoDelAsiento(s), ctx, res);
        int16_t campos[9];
        std::copy(std::begin(res.campos[res.mejor]), std::end(res.campos[res.mejor]), campos);
        for (int f = 1; f <= 5; ++f)
            if (campos[f] > 90) campos[f] = campos[8];
        r[s] = tabla.Numero(res.mejor, campos) + 1;
    }
    return r;
}

// What each seat should take: a pot for every level of stake, of what each seat put up to
// it, to the best hand among the seats holding cards that staked that far (the best hands
// of the table when none did); ties share, the odd chips one each from the hand's first
// player round the table.
inline std::vector<int> PagosIndependientes(const std::vector<int32_t>& rango) {
    using namespace vdr;
    std::vector<int> pago(5, 0);
    std::vector<int> niveles;
    for (int s = 1; s <= 4; ++s)
        if (TotalApostado(s, 1) > 0) niveles.push_back(TotalApostado(s, 1));
    std::sort(niveles.begin(), niveles.end());
    niveles.erase(std::unique(niveles.begin(), niveles.end()), niveles.end());
    int antes = 0;
    for (int nivel : niveles) {
        int pozo = 0;
        std::vector<int> optan;
        for (int s = 1; s <= 4; ++s) {
            pozo += std::clamp(TotalApostado(s, 1) - antes, 0, nivel - antes);
            if (rango[s] > 0 && TotalApostado(s, 1) >= nivel) optan.push_back(s);
        }
        if (optan.empty())
            for (int s = 1; s <= 4; ++s)
                if (rango[s] > 0) optan.push_back(s);
        int32_t mejor = 0;
        for (int s : optan) mejor = std::max(mejor, rango[s]);
        std::vector<int> ganan;
        for (int k = 0; k < 4; ++k) {
            const int s = (JugadorMano - 1 + k) % 4 + 1;
            if (std::count(optan.begin(), optan.end(), s) && rango[s] == mejor) ganan.push_back(s);
        }
        const int n = static_cast<int>(ganan.size());
        for (int i = 0; i < n; ++i) pago[ganan[i]] += pozo / n + (i < pozo % n ? 1 : 0);
        antes = nivel;
    }
    return pago;
}

// The view that checks every chip and every hand of Póker besides what every game's view
// checks; the faults go into `recuento`.
class VistaComprobadoraPoker : public VistaComprobadora {
  public:
    long manos = 0;
    // Messages that a computer's turn must never raise: the limits and the refusals.
    long mensajesDeComputadora = 0;
    // Where given, the pauses move this clock, as the table's would.
    vdr::RelojVirtual* reloj = nullptr;

    void Pausa(int ms) override {
        if (reloj) reloj->Avanza(ms > 0 ? ms : 1);
    }
    template <typename Que>
    void Comprueba(bool bien, Que&& que) {
        recuento.Comprueba(bien, que);
    }

    void Mensaje(const std::string& titulo, const std::string&, int, int) override {
        using namespace vdr;
        if (titulo == "Final de la mano") {
            ++manos;
            int apostado = 0;
            for (int s = 1; s <= 4; ++s) apostado += TotalApostado(s, 1);
            Comprueba(SumaFichas(0) == apostado, [&] {
                return std::string("the pot " + std::to_string(SumaFichas(0)) +
                                   " is not the stakes " + std::to_string(apostado));
            });
            const auto pagos = PagosIndependientes(RangosIndependientes());
            int pagado = 0;
            for (int s = 1; s <= 4; ++s) {
                Comprueba(Ganancia[s] == pagos[s], [&] {
                    return std::string("seat " + std::to_string(s) + " takes " +
                                       std::to_string(Ganancia[s]) + ", not " +
                                       std::to_string(pagos[s]));
                });
                pagado += Ganancia[s];
            }
            Comprueba(pagado == SumaFichas(0),
                      [&] { return std::string("the pot is not wholly paid"); });
        } else if (titulo.rfind("Límite", 0) == 0 || titulo.rfind("No puede", 0) == 0 ||
                   titulo == "Apuesta insuficiente" || titulo == "Ley de apertura") {
            ++mensajesDeComputadora;
        }
    }
    void FichaPagada(int, int, int) override { CompruebaDineroEnMesa(recuento, dinero); }
    void FichaApostada(int, int) override { CompruebaDineroEnMesa(recuento, dinero); }
    void ManoTerminada() override {
        Comprueba(vdr::SumaFichas(0) == 0,
                  [&] { return std::string("the pot is not empty after the payout"); });
        CompruebaDinero(recuento, dinero);
    }
};

}  // namespace automatica
