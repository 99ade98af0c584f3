// The table of all Mus hands and the comparison of a hand against it, checked against an
// enumeration of every four-card deal of the 40-card deck.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "model/estado_aplicacion.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "harness/falsos.h"
#include "mus_manos.h"
#include "model/estado_mesa.h"

namespace {

using namespace vdr;

// Values of TipoMus as PreparaTabla and the suite's parameters use them; under the second kind the
// 3 ranks and counts like a rey, as the values tests show.
constexpr int k4Reyes = 1;
constexpr int k8Reyes = 2;
// Index i of a Multiconjunto counts the número at place i here, so index order runs from the
// highest número, rey, down to the as.
constexpr int kNumerosMus[10] = {12, 11, 10, 7, 6, 5, 4, 3, 2, 1};

// A hand told apart by its números only: the count of each número of kNumerosMus.
using Multiconjunto = std::array<int, 10>;

// Every multiset of four números, in the order the table lists them: highest número first,
// one copy before two, then the next número, and so on.
std::vector<Multiconjunto> ManosEnOrden() {
    // Each hand travels with its sort key, so sorting the pairs puts the hands in table order;
    // distinct hands have distinct keys, so no two pairs tie on the key.
    std::vector<std::pair<std::vector<int>, Multiconjunto>> manos;
    Multiconjunto m{};
    // Recursive lambda that receives itself as self. It puts a count of 1..min(4, quedan) on each
    // index from desde on and tries only later indices after that, so each multiset is produced
    // once; m[i] goes back to 0 after each branch so the next sibling starts clean.
    auto recorre = [&](auto&& self, int desde, int quedan) -> void {
        if (quedan == 0) {
            std::vector<int> posiciones;
            for (int i = 0; i < 10; ++i) {
                // Sort key: one entry per número present, 4*i + count, so one rey (1) sorts before
                // two reyes (2) and both before hands starting at caballo (5..8). Rey, caballo,
                // sota, 7 gives {1, 5, 9, 13}, the first record; four ases give {40}, the last.
                if (m[i] > 0) posiciones.push_back(4 * i + m[i]);
            }
            manos.emplace_back(posiciones, m);
            return;
        }
        for (int i = desde; i < 10; ++i) {
            for (int c = 1; c <= std::min(4, quedan); ++c) {
                m[i] = c;
                self(self, i + 1, quedan - c);
                m[i] = 0;
            }
        }
    };
    // Starts at index 0 with four cards to place; four números chosen from ten with repetition
    // give C(13,4) = 715 multisets.
    recorre(recorre, 0, 4);
    std::sort(manos.begin(), manos.end());
    std::vector<Multiconjunto> orden;
    for (const auto& [posiciones, mano] : manos) orden.push_back(mano);
    return orden;
}

// Writes the multiset into ManoTrabajo slots 1..4 and gives the k-th copy of a número palo k, so
// no card appears twice; the counts must add up to four to fill exactly those slots.
void PonMulticonjunto(const Multiconjunto& m) {
    int slot = 1;
    for (int i = 0; i < 10; ++i) {
        for (int palo = 1; palo <= m[i]; ++palo, ++slot) {
            ManoTrabajo[slot][1] = static_cast<int16_t>(palo);
            ManoTrabajo[slot][2] = static_cast<int16_t>(kNumerosMus[i]);
        }
    }
}

// Values must be prepared for the kind before GeneraTablaMus builds the table that the tests read
// through CombinacionesMus.
void PreparaTabla(int tipoMus) {
    TipoMus = static_cast<int16_t>(tipoMus);
    PreparaValoresMus();
    GeneraTablaMus();
}

// Every four-card deal of the deck, evaluated: what the table stands for, card by card.
struct Reparto {
    // Counts by número index, the key that groups deals into table records.
    Multiconjunto mano;
    // ValoresMano as CalculaValoresMus left it for this deal, copied before the next deal
    // overwrites it.
    TipoValoresMus valores;
};

// Walks the 40 cards with a < b < c < d, so each set of four cards is met once: C(40,4) = 91390
// deals, each evaluated through the same ManoTrabajo and CalculaValoresMus the table is checked
// against.
std::vector<Reparto> TodosLosRepartos() {
    std::vector<Reparto> repartos;
    // Card k has palo k / 10 + 1 and número index k % 10, so cards 0..9 are palo 1 from rey to as.
    std::vector<std::pair<int, int>> baraja;  // (palo, índice del número)
    for (int palo = 1; palo <= 4; ++palo) {
        for (int i = 0; i < 10; ++i) baraja.emplace_back(palo, i);
    }
    for (int a = 0; a < 40; ++a)
        for (int b = a + 1; b < 40; ++b)
            for (int c = b + 1; c < 40; ++c)
                for (int d = c + 1; d < 40; ++d) {
                    Reparto r{};
                    int slot = 1;
                    for (int carta : {a, b, c, d}) {
                        ManoTrabajo[slot][1] = static_cast<int16_t>(baraja[carta].first);
                        ManoTrabajo[slot][2] =
                            static_cast<int16_t>(kNumerosMus[baraja[carta].second]);
                        ++r.mano[baraja[carta].second];
                        ++slot;
                    }
                    // With 1 as second argument the work hand is evaluated as it stands rather
                    // than the seat's dealt cards.
                    CalculaValoresMus(JugadorActual, 1);
                    r.valores = ValoresMano;
                    repartos.push_back(r);
                }
    return repartos;
}

// Each Mus kind by its name, in the test names and in googletest's listing.
struct ClaseMus {
    const char* nombre;
    int tipo;
};
// googletest prints test parameters through this overload, so failure output shows the kind's
// name.
void PrintTo(const ClaseMus& t, std::ostream* os) { *os << t.nombre; }

class MusTabla : public ::testing::TestWithParam<ClaseMus> {
  protected:
    prueba::EntornoPruebas entorno;
};

// Record i must match the i-th multiset of ManosEnOrden, and its Peso must equal how many deals
// hold that multiset: 4^4 = 256 for four different números, 6*4*4 = 96 for a pair, 6*6 = 36 for
// two pairs, 4*4 = 16 for three and 1 for four.
TEST_P(MusTabla, OneRecordPerDistinctHandInTheStatedOrder) {
    PreparaTabla(GetParam().tipo);
    const auto orden = ManosEnOrden();
    ASSERT_EQ(orden.size(), 715u);

    const auto repartos = TodosLosRepartos();
    // kTotalManosMus must equal the number of four-card deals.
    ASSERT_EQ(repartos.size(), static_cast<size_t>(kTotalManosMus));
    std::map<Multiconjunto, int> repartosPorMano;
    for (const auto& r : repartos) ++repartosPorMano[r.mano];
    ASSERT_EQ(repartosPorMano.size(), 715u);

    // Record 0 lies outside the table and must stay empty.
    EXPECT_EQ(CombinacionesMus[0].Peso, 0);
    EXPECT_EQ(CombinacionesMus[0].Grandes, 0);
    int32_t suma = 0;
    for (int i = 1; i <= kNumCombinacionesMus; ++i) {
        const auto& t = CombinacionesMus[i];
        // Every field checked below comes from evaluating a deal of the same multiset; TipoPares
        // and TreintaYUnaReal are not compared.
        PonMulticonjunto(orden[i - 1]);
        CalculaValoresMus(JugadorActual, 1);
        const auto& v = ValoresMano;
        EXPECT_EQ(t.Peso, repartosPorMano[orden[i - 1]]) << "record " << i;
        EXPECT_EQ(t.Peso, v.Peso) << "record " << i;
        EXPECT_TRUE(t.Grandes == v.Grandes && t.Chicas == v.Chicas && t.Pares == v.Pares &&
                    t.PuntosJuego == v.PuntosJuego && t.OrdenJuego == v.OrdenJuego &&
                    t.Punto == v.Punto)
            << "record " << i;
        suma += t.Peso;
    }
    EXPECT_EQ(suma, kTotalManosMus);
}

// Spot checks of the order: record 2 lowers only the last card, record 8 is the two sotas that
// follow the seven records of rey, caballo and sota with 7 down to as, and 715 is the four ases.
TEST_P(MusTabla, FirstAndLastRecords) {
    PreparaTabla(GetParam().tipo);
    const auto valoresDe = [](const char* mano) {
        prueba::PonManoTrabajo(mano);
        CalculaValoresMus(JugadorActual, 1);
        return ValoresMano;
    };
    const struct {
        int registro;
        const char* mano;
    } casos[] = {{1, "RO CO SO 7O"}, {2, "RO CO SO 6O"}, {8, "RO CO SO SC"}, {715, "1O 1C 1E 1B"}};
    for (const auto& c : casos) {
        const TipoValoresMus v = valoresDe(c.mano);
        const auto& t = CombinacionesMus[c.registro];
        EXPECT_EQ(t.Grandes, v.Grandes) << c.mano;
        EXPECT_EQ(t.Chicas, v.Chicas) << c.mano;
        EXPECT_EQ(t.Peso, v.Peso) << c.mano;
    }
    // The building leaves the last hand's evaluation behind.
    EXPECT_EQ(ValoresMano.Grandes, 0);
}

// For each lance, the weights of the better, equal and worse deals, counted deal by deal.
struct Recuento {
    // Indexed [lance][class]: lances 1..5 are grandes, chicas, pares, juego and punto, classes
    // 1..3 better, equal and worse as Clase returns them; row 0 and column 0 stay zero, matching
    // CombinacionesLance.
    int32_t lance[6][4]{};
    int32_t conJuego = 0;
    int32_t sinJuego = 0;
};

// Better is tested before equal, so the first argument must be the strict comparison.
int Clase(bool mejor, bool igual) { return mejor ? 1 : igual ? 2 : 3; }

Recuento CuentaRepartos(const std::vector<Reparto>& repartos, const TipoValoresMus& v) {
    Recuento r;
    for (const auto& reparto : repartos) {
        const auto& t = reparto.valores;
        // Each deal adds one, so the deals of one multiset add up to its Peso, the sum the
        // weighted table must reach.
        ++r.lance[1][Clase(t.Grandes > v.Grandes, t.Grandes == v.Grandes)];
        ++r.lance[2][Clase(t.Chicas > v.Chicas, t.Chicas == v.Chicas)];
        ++r.lance[3][Clase(t.Pares > v.Pares, t.Pares == v.Pares)];
        if (t.PuntosJuego != 0) {
            ++r.conJuego;
            if (v.PuntosJuego != 0)
                ++r.lance[4][Clase(t.OrdenJuego < v.OrdenJuego, t.OrdenJuego == v.OrdenJuego)];
        } else {
            ++r.sinJuego;
            // Punto is compared only when neither side has juego.
            if (v.PuntosJuego == 0) ++r.lance[5][Clase(t.Punto > v.Punto, t.Punto == v.Punto)];
        }
    }
    return r;
}

// The hands cover 37 and 31 of juego, hands without juego, a pair, medias and duples, checked
// against the count over every deal.
TEST_P(MusTabla, ComparisonCountsEveryDeal) {
    PreparaTabla(GetParam().tipo);
    const auto repartos = TodosLosRepartos();
    for (const char* mano : {"RO CO SO 7O", "RO RC 1E 1B", "7O 7C 7E 3B", "5O 4C 3E 2B",
                             "SO SC 4E 4B", "RO CC 5E 5B", "RO CC SE 1B", "2O 1C 1E 5B"}) {
        prueba::PonManoTrabajo(mano);
        CalculaValoresMus(JugadorActual, 1);
        const TipoValoresMus v = ValoresMano;
        ComparaCombinaciones();
        const Recuento esperado = CuentaRepartos(repartos, v);
        for (int lance = 0; lance <= 5; ++lance) {
            for (int k = 0; k <= 3; ++k) {
                EXPECT_EQ(CombinacionesLance[lance][k], esperado.lance[lance][k])
                    << mano << " lance " << lance << " column " << k;
            }
        }
        const bool conJuego = v.PuntosJuego != 0;
        // When the hand has juego, TotalConPares holds the juego base and TotalConJuego is zero;
        // without juego it is the other way round.
        EXPECT_EQ(TotalConPares, conJuego ? esperado.conJuego : 0) << mano;
        EXPECT_EQ(TotalConJuego, conJuego ? 0 : esperado.sinJuego) << mano;
        for (int lance = 1; lance <= 3; ++lance) {
            // For grandes, chicas and pares the percentage is better plus equal deals over all
            // deals; for juego and punto it is only better deals over that side's base, and 0 for
            // the lance the hand is not in.
            const double p =
                (esperado.lance[lance][1] + esperado.lance[lance][2]) * 100.0 / kTotalManosMus;
            EXPECT_FLOAT_EQ(ProbabilidadLance[lance], static_cast<float>(p)) << mano;
        }
        const double juego = conJuego ? esperado.lance[4][1] * 100.0 / esperado.conJuego : 0;
        const double punto = conJuego ? 0 : esperado.lance[5][1] * 100.0 / esperado.sinJuego;
        EXPECT_FLOAT_EQ(ProbabilidadLance[4], static_cast<float>(juego)) << mano;
        EXPECT_FLOAT_EQ(ProbabilidadLance[5], static_cast<float>(punto)) << mano;
    }
}

TEST_P(MusTabla, WeightsOfEveryComparisonAddUpToTheirBase) {
    PreparaTabla(GetParam().tipo);
    int32_t conJuego = 0;
    for (int i = 1; i <= kNumCombinacionesMus; ++i) {
        if (CombinacionesMus[i].PuntosJuego != 0) conJuego += CombinacionesMus[i].Peso;
    }
    const auto orden = ManosEnOrden();
    for (const auto& mano : orden) {
        PonMulticonjunto(mano);
        CalculaValoresMus(JugadorActual, 1);
        ComparaCombinaciones();
        const auto suma = [](int lance) {
            return CombinacionesLance[lance][1] + CombinacionesLance[lance][2] +
                   CombinacionesLance[lance][3];
        };
        ASSERT_EQ(TotalCombinaciones, kTotalManosMus);
        for (int lance = 1; lance <= 3; ++lance) ASSERT_EQ(suma(lance), kTotalManosMus);
        // Every deal of the hand's own multiset has the same números and ties at grandes, so ties
        // are at least its Peso.
        ASSERT_GE(CombinacionesLance[kGrandes][kIguales], ValoresMano.Peso);
        ASSERT_EQ(CombinacionesLance[0][0] + suma(0), 0);
        if (ValoresMano.PuntosJuego != 0) {
            ASSERT_EQ(TotalConPares, conJuego);
            ASSERT_EQ(suma(kJuego), TotalConPares);
            ASSERT_EQ(TotalConJuego, 0);
            ASSERT_EQ(suma(kPunto), 0);
            ASSERT_EQ(ProbabilidadLance[kPunto], 0.0f);
        } else {
            ASSERT_EQ(TotalConJuego, kTotalManosMus - conJuego);
            ASSERT_EQ(suma(kPunto), TotalConJuego);
            ASSERT_EQ(TotalConPares, 0);
            ASSERT_EQ(suma(kJuego), 0);
            ASSERT_EQ(ProbabilidadLance[kJuego], 0.0f);
        }
        for (int lance = 1; lance <= 5; ++lance) {
            ASSERT_GE(ProbabilidadLance[lance], 0.0f);
            ASSERT_LE(ProbabilidadLance[lance], 100.0f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(MusTipos, MusTabla,
                         ::testing::Values(ClaseMus{"CuatroReyes", k4Reyes},
                                           ClaseMus{"OchoReyes", k8Reyes}),
                         [](const auto& info) { return std::string(info.param.nombre); });

// Weight of all records with juego, the base TotalConPares must hold for a hand with juego.
int32_t PesoConJuego() {
    int32_t peso = 0;
    for (int i = 1; i <= kNumCombinacionesMus; ++i) {
        if (CombinacionesMus[i].PuntosJuego != 0) peso += CombinacionesMus[i].Peso;
    }
    return peso;
}

// Under the second kind the 3 is worth 10 points, so more deals reach 31.
TEST(MusComparacion, HandsWithJuegoWeighMoreWithEightReyes) {
    prueba::EntornoPruebas entorno;
    PreparaTabla(k4Reyes);
    const int32_t con4 = PesoConJuego();
    PreparaTabla(k8Reyes);
    const int32_t con8 = PesoConJuego();
    EXPECT_GT(con8, con4);
    EXPECT_GT(con4, 0);
    EXPECT_LT(con8, kTotalManosMus);
}

TEST(MusComparacion, FourReyes) {
    prueba::EntornoPruebas entorno;
    // Under 4 reyes only the hand itself ties; under 8 reyes any four of the four reyes and four
    // 3s do, C(8,4) = 70.
    for (auto [tipo, iguales] : {std::pair{k4Reyes, 1}, std::pair{k8Reyes, 70}}) {
        PreparaTabla(tipo);
        prueba::PonManoTrabajo("RO RC RE RB");
        CalculaValoresMus(JugadorActual, 1);
        ComparaCombinaciones();
        EXPECT_EQ(CombinacionesLance[kGrandes][kMejores], 0);
        EXPECT_EQ(CombinacionesLance[kGrandes][kIguales], iguales);
        EXPECT_EQ(CombinacionesLance[kPares][kMejores], 0);
        EXPECT_FLOAT_EQ(ProbabilidadLance[kGrandes],
                        static_cast<float>(iguales * 100.0 / kTotalManosMus));
    }
    // The loop ends on 8 reyes, so this is 100 / 91390 per tying deal, about 0.0011 percent.
    EXPECT_NEAR(ProbabilidadLance[kGrandes] / 70, 0.0011, 0.00005);
}

// A hand without pares is beaten by every deal with pares and ties with all the others, so better
// plus equal covers every deal and the percentage is 100.
TEST(MusComparacion, HandWithoutParesIsBeatenByEveryPares) {
    prueba::EntornoPruebas entorno;
    PreparaTabla(k4Reyes);
    int32_t conPares = 0;
    for (int i = 1; i <= kNumCombinacionesMus; ++i) {
        if (CombinacionesMus[i].Pares != 0) conPares += CombinacionesMus[i].Peso;
    }
    prueba::PonManoTrabajo("RO CC 7E 3B");
    CalculaValoresMus(JugadorActual, 1);
    ComparaCombinaciones();
    EXPECT_EQ(CombinacionesLance[kPares][kMejores], conPares);
    EXPECT_EQ(CombinacionesLance[kPares][kIguales], kTotalManosMus - conPares);
    EXPECT_EQ(CombinacionesLance[kPares][kPeores], 0);
    EXPECT_FLOAT_EQ(ProbabilidadLance[kPares], 100.0f);
}

// Rule 5 makes 7 7 7 caballo a special 31, but the comparison still ranks by OrdenJuego, so
// neither 31 has a better deal, the juego percentage is 0 and punto counts nothing.
TEST(MusComparacion, ThirtyOneAndThirty) {
    prueba::EntornoPruebas entorno;
    La31Real = 5;
    PreparaTabla(k4Reyes);
    const int32_t conJuego = PesoConJuego();
    for (const char* mano : {"7O 7C 7E CB", "RO CC SE 1B"}) {
        prueba::PonManoTrabajo(mano);
        CalculaValoresMus(JugadorActual, 1);
        ComparaCombinaciones();
        EXPECT_EQ(CombinacionesLance[kJuego][kMejores], 0) << mano;
        EXPECT_EQ(ProbabilidadLance[kJuego], 0.0f) << mano;
        EXPECT_EQ(TotalConJuego, 0) << mano;
        EXPECT_EQ(TotalConPares, conJuego) << mano;
        for (int k = 0; k <= 3; ++k) EXPECT_EQ(CombinacionesLance[kPunto][k], 0) << mano;
    }

    prueba::PonManoTrabajo("RO CC 7E 3B");
    CalculaValoresMus(JugadorActual, 1);
    ComparaCombinaciones();
    // 30 is the highest punto, so no deal without juego beats it.
    EXPECT_EQ(ValoresMano.Punto, 30);
    for (int k = 0; k <= 3; ++k) EXPECT_EQ(CombinacionesLance[kJuego][k], 0);
    EXPECT_EQ(TotalConPares, 0);
    EXPECT_EQ(TotalConJuego, kTotalManosMus - conJuego);
    EXPECT_EQ(CombinacionesLance[kPunto][kMejores], 0);
    EXPECT_EQ(ProbabilidadLance[kPunto], 0.0f);
    EXPECT_EQ(ProbabilidadLance[kJuego], 0.0f);
}

// After building for 8 reyes and then 4 reyes, only the four reyes themselves may tie, not the 70
// of the earlier table.
TEST(MusComparacion, TableFollowsTheRuleWhenRebuilt) {
    prueba::EntornoPruebas entorno;
    PreparaTabla(k8Reyes);
    PreparaTabla(k4Reyes);
    prueba::PonManoTrabajo("RO RC RE RB");
    CalculaValoresMus(JugadorActual, 1);
    ComparaCombinaciones();
    EXPECT_EQ(CombinacionesLance[kGrandes][kIguales], 1);
}

// GeneraTablaMus is not called here; the total still holds the deal count and no percentage
// divides into NaN.
TEST(MusComparacion, WithoutTableNothingIsCountedAndNoPercentageIsInvalid) {
    prueba::EntornoPruebas entorno;
    TipoMus = k4Reyes;
    PreparaValoresMus();
    for (const char* mano : {"RO CC SE 7B", "5O 4C 3E 2B"}) {
        prueba::PonManoTrabajo(mano);
        CalculaValoresMus(JugadorActual, 1);
        ComparaCombinaciones();
        EXPECT_EQ(TotalCombinaciones, kTotalManosMus);
        for (int lance = 1; lance <= 5; ++lance) {
            EXPECT_FALSE(std::isnan(ProbabilidadLance[lance])) << mano << " lance " << lance;
            EXPECT_EQ(CombinacionesLance[lance][kMejores], 0);
        }
    }
}

}  // namespace
