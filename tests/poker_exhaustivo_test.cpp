// Every five-card hand of each of the eighteen Póker decks: the classification agrees with
// the frequency table, and the order numbers fill each category's band exactly.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <unordered_set>
#include <vector>

#include "games/poker/baraja_poker.h"
#include "games/poker/clasificacion.h"
#include "games/poker/numero_orden.h"
#include "harness/falsos.h"
#include "poker_formula.h"
#include "model/estado_mesa.h"
#include "games/poker/tablas_poker.h"

namespace {

using namespace vdr;

struct Baraja {
    int cartasEnBaraja;
    int comodines;
};

// The name the suite lists each deck by, rather than its raw bytes.
std::string NombreBaraja(const Baraja& b) {
    return "Desde" + std::to_string(b.cartasEnBaraja == 1 ? 2 : b.cartasEnBaraja + 1) +
           "Comodines" + std::to_string(b.comodines);
}
void PrintTo(const Baraja& b, std::ostream* os) { *os << NombreBaraja(b); }

class TodasLasManos : public ::testing::TestWithParam<Baraja> {};

TEST_P(TodasLasManos, CountsAndOrderNumbersTellOneTruth) {
    prueba::EntornoPruebas entorno;
    const Baraja b = GetParam();
    PreparaBarajaPoker(b.cartasEnBaraja, b.comodines);
    const ContextoPoker& contexto = ContextoDeBaraja(b.cartasEnBaraja);
    const TablaOrden& tabla = TablaOrdenDe(b.cartasEnBaraja, b.comodines);

    std::vector<std::pair<int16_t, int16_t>> mazo;
    for (int16_t p = 1; p <= 4; ++p) {
        for (int16_t n = 1; n <= 13; ++n) {
            if (NumeroEnJuego[n]) mazo.push_back({p, n});
        }
    }
    for (int16_t j = 1; j <= NumComodines; ++j) mazo.push_back({kPaloComodin, int16_t(90 + j)});
    ASSERT_EQ(static_cast<int>(mazo.size()), TotalCartas);

    const int T = TotalCartas;
    int64_t cuentas[18]{};
    // How many hands got each order number.
    std::vector<int32_t> conNumero(static_cast<size_t>(FrecuenciasJugadas.Total) + 1);
    int32_t fueraDeBanda = 0;
    int32_t base[18]{};
    for (int k = 8; k <= 17; ++k) base[k] = base[k - 1] + FrecuenciasJugadas.Cuentas[k - 1];
    ManoPoker m;
    ResultadoJugadas r;
    // Without jokers the tables must give what counting the patterns one by one gives, in
    // every category but Figuras (there the long way shares the band equally by pattern).
    const formula::Baraja larga{NumerosPorPalo,
                                CartasNormales,
                                b.cartasEnBaraja,
                                0,
                                FrecuenciasJugadas.Cuentas,
                                FrecuenciasJugadas.Cuentas,
                                Datos(contexto).cod};
    std::unordered_set<uint64_t> comprobadas;
    int32_t distintasDeLaCuenta = 0;
    int id[5];
    for (id[0] = 0; id[0] < T; ++id[0])
        for (id[1] = id[0] + 1; id[1] < T; ++id[1])
            for (id[2] = id[1] + 1; id[2] < T; ++id[2])
                for (id[3] = id[2] + 1; id[3] < T; ++id[3])
                    for (id[4] = id[3] + 1; id[4] < T; ++id[4]) {
                        for (int i = 0; i < 5; ++i) {
                            m.palo[i] = mazo[static_cast<size_t>(id[i])].first;
                            m.numero[i] = mazo[static_cast<size_t>(id[i])].second;
                        }
                        ClasificaMano(m, contexto, r);
                        ++cuentas[r.mejor];
                        const int32_t numero = tabla.Numero(r.mejor, r.campos[r.mejor]);
                        const uint64_t clave =
                            uint64_t(r.mejor) << 32 |
                            ClaveOrden(r.mejor, r.campos[r.mejor], Datos(contexto).cod);
                        if (b.comodines == 0 && r.mejor != JugFiguras &&
                            comprobadas.insert(clave).second &&
                            formula::Numero(larga, r.mejor, r.campos[r.mejor]) != numero) {
                            ++distintasDeLaCuenta;
                        }
                        if (numero <= base[r.mejor] ||
                            numero > base[r.mejor] + FrecuenciasJugadas.Cuentas[r.mejor] ||
                            numero >= static_cast<int32_t>(conNumero.size())) {
                            ++fueraDeBanda;
                        } else {
                            ++conNumero[static_cast<size_t>(numero)];
                        }
                    }

    int64_t total = 0;
    for (int k = 0; k <= 17; ++k) total += cuentas[k];
    EXPECT_EQ(total, FrecuenciasJugadas.Total);
    for (int k = 0; k <= 6; ++k) EXPECT_EQ(cuentas[k], 0) << "code " << k;
    for (int k = 7; k <= 17; ++k)
        EXPECT_EQ(cuentas[k], FrecuenciasJugadas.Cuentas[k]) << "code " << k;
    EXPECT_EQ(fueraDeBanda, 0);
    EXPECT_EQ(distintasDeLaCuenta, 0);
    // A number is the count of all hands up to and including its own: ties share the top
    // of their group, so every number n that occurs was given to n − (the previous) hands.
    int32_t anterior = 0, malos = 0;
    for (size_t n = 1; n < conNumero.size(); ++n) {
        if (conNumero[n] == 0) continue;
        if (conNumero[n] != static_cast<int32_t>(n) - anterior) ++malos;
        anterior = static_cast<int32_t>(n);
    }
    EXPECT_EQ(malos, 0);
    EXPECT_EQ(anterior, FrecuenciasJugadas.Total);
    // The best hand of every category that occurs closes its band.
    for (int k = 7; k <= 17; ++k) {
        if (FrecuenciasJugadas.Cuentas[k] == 0) continue;
        const int32_t tope = base[k] + FrecuenciasJugadas.Cuentas[k];
        EXPECT_EQ(conNumero[static_cast<size_t>(tope)] > 0, true) << "code " << k;
    }
}

std::vector<Baraja> LasDieciocho() {
    std::vector<Baraja> v;
    for (int j = 0; j <= 2; ++j) {
        for (int c = 1; c <= 6; ++c) v.push_back({c, j});
    }
    return v;
}

INSTANTIATE_TEST_SUITE_P(Poker, TodasLasManos, ::testing::ValuesIn(LasDieciocho()),
                         [](const ::testing::TestParamInfo<Baraja>& i) {
                             return NombreBaraja(i.param);
                         });

}  // namespace
