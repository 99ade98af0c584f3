// The Póker categories, frequency tables and the draw-table file.

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <string>

#include "model/estado_aplicacion.h"
#include "games/poker/baraja_poker.h"
#include "harness/falsos.h"
#include "model/estado_mesa.h"
#include "games/poker/tablas_poker.h"

namespace {

using namespace vdr;

TEST(PokerTablas, FrequenciesOfTheDeckInUse) {
    prueba::EntornoPruebas entorno;
    PreparaBarajaPoker(1, 0);
    // With deck 1, 0 the total is the number of five-card hands from 52 cards.
    EXPECT_EQ(FrecuenciasJugadas.Total, 2598960);
    EXPECT_EQ(FrecuenciasJugadas.Cuentas[15], 624);
    // Porcentajes holds percentages, not fractions: 624 / 2598960 × 100 ≈ 0.0240.
    EXPECT_NEAR(FrecuenciasJugadas.Porcentajes[15], 0.024, 0.0005);
    EXPECT_EQ(JugTrio, 10);

    // With deck 4, 1 the category numbers move: Trio goes from 10 to 11, and the names in
    // NombreJugada follow the new numbering.
    PreparaBarajaPoker(4, 1);
    EXPECT_EQ(CartasNormales, 40);
    EXPECT_EQ(JugTrio, 11);
    EXPECT_EQ(JugFiguras, 10);
    EXPECT_EQ(JugFull, 13);
    EXPECT_EQ(JugColor, 14);
    EXPECT_EQ(NombreJugada[11], "Trio        ");
    EXPECT_EQ(NombreJugada[14], "Color       ");
    EXPECT_EQ(FrecuenciasJugadas.Cuentas[11], 57600);
    EXPECT_EQ(FrecuenciasJugadas.Cuentas[10], 3264);

    // Each call rebuilds every global the earlier calls set, so these checks see only deck 6, 2.
    PreparaBarajaPoker(6, 2);
    EXPECT_EQ(NumerosPorPalo, 8);
    EXPECT_EQ(TotalCartas, 34);
    EXPECT_EQ(NumCodigosCarta, 54);
}

// Each text is 87 characters: the total at offset 3, then eleven 7-digit counts for categories 7
// to 17 at offset 10 + 7 × (k − 7). Category 17 ends at 80 + 7 = 87, and the counts must add up to
// the total.
TEST(PokerTablas, EveryTextIsWellFormedAndAddsUp) {
    for (int i = 1; i <= kNumFrecuencias; ++i) {
        const std::string t = kTextosFrecuencias[i];
        ASSERT_EQ(t.size(), 87u) << i;
        const long total = std::stol(t.substr(3, 7));
        long suma = 0;
        for (int k = 7; k <= 17; ++k)
            suma += std::stol(t.substr(static_cast<size_t>(10 + 7 * (k - 7)), 7));
        EXPECT_EQ(suma, total) << i;
    }
}

// Builds one record of the draw-table file, for example "520081" + "0000100" + "0000040". It is
// padded with '0' to 90 characters and ends in CRLF.
std::string Linea(const std::string& cabeza, int total, int cuenta7) {
    char buf[100];
    std::snprintf(buf, sizeof(buf), "%s%07d%07d", cabeza.c_str(), total, cuenta7);
    std::string s = buf;
    s.resize(90, '0');
    return s + "\r\n";
}

TEST(PokerTablas, DrawTableKeepsOnlyTheDeckInUseInFileOrder) {
    prueba::EntornoPruebas entorno;
    const auto fichero = entorno.Carpeta() / "PKFDES.VDR";
    {
        std::ofstream f(fichero, std::ios::binary);
        f << Linea("520081", 100, 40) << Linea("480081", 7, 7) << Linea("520082", 50, 50)
          << Linea("521081", 9, 9);
    }
    // Only rows whose head matches deck 1, 0 are kept, in file order. The rows starting "48" and
    // "521" are dropped.
    PreparaBarajaPoker(1, 0);
    ASSERT_EQ(NumFilasDescartes, 2);
    EXPECT_EQ(TablaDescartes[1].Codigo, 8);
    EXPECT_EQ(TablaDescartes[1].Variante, 1);
    EXPECT_EQ(TablaDescartes[1].Total, 100);
    EXPECT_EQ(TablaDescartes[1].Cuentas[7], 40);
    // 40 of 100 gives 40 percent.
    EXPECT_FLOAT_EQ(TablaDescartes[1].Porcentajes[7], 40.0f);
    EXPECT_EQ(TablaDescartes[2].Variante, 2);

    std::filesystem::remove(fichero);
    // With no file the table is left with zero rows; the call does not fail.
    PreparaBarajaPoker(1, 0);
    EXPECT_EQ(NumFilasDescartes, 0);
}

TEST(PokerTablas, GeneratedDrawTableFile) {
    std::ifstream f(std::filesystem::path(VENDRILA_CARPETA_PROGRAMA) / kFicheroDescartes,
                    std::ios::binary);
    ASSERT_TRUE(f.good());
    const std::string todo((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
    // Each record is 92 bytes: 90 digits plus CRLF. The total is at offset 6 and the counts start
    // at 13, so the last count ends at 13 + 77 = 90.
    ASSERT_EQ(todo.size() % 92, 0u);
    int porBaraja[100][3]{};
    for (size_t i = 0; i < todo.size(); i += 92) {
        const std::string l = todo.substr(i, 90);
        ASSERT_EQ(todo.substr(i + 90, 2), "\r\n");
        ASSERT_EQ(l.find_first_not_of("0123456789"), std::string::npos) << l;
        const long total = std::stol(l.substr(6, 7));
        long suma = 0;
        for (int k = 7; k <= 17; ++k)
            suma += std::stol(l.substr(static_cast<size_t>(13 + 7 * (k - 7)), 7));
        EXPECT_GT(total, 0) << l;
        EXPECT_EQ(suma, total) << l;
        // Rows are tallied by card count (the first two digits) and by the third digit, which is 0
        // to 2.
        ++porBaraja[std::stoi(l.substr(0, 2))][l[2] - '0'];
    }
    for (int cartas : {52, 48, 44, 40, 36, 32}) {
        for (int j = 0; j <= 2; ++j) {
            EXPECT_GT(porBaraja[cartas][j], 20) << cartas << " " << j;
            EXPECT_LE(porBaraja[cartas][j], kMaxFilasDescartes);
        }
    }
}

}  // namespace
