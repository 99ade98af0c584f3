// The record a finished match adds to its game's history file, byte for byte.

#include <fstream>
#include <functional>
#include <sstream>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "model/fichas.h"
#include "harness/falsos.h"
#include "model/estado_marcador.h"
#include "model/historico.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

std::string Lee(const fs::path& p) { return prueba::LeeFichero(p); }

// The 85 columns nobody reads.
const std::string kRelleno(85, ' ');
// An empty name column and an empty amount column.
const std::string kVacio9(9, ' ');
const std::string kVacio5(5, ' ');

// Index 0 is left blank so that seats 1 to 4 index the names directly.
void Nombres(const char* a, const char* b, const char* c, const char* d) {
    NombreJugador = {"", a, b, c, d};
}

// Hands and seats both count from 1 here.
void Anota(int mano, int asiento, const char* anotacion) {
    ManosJugadas[mano].Anotacion[asiento] = LeeAnotacion(anotacion);
}

// Each case gives a trace name, a routine that sets the global match state, and the whole 182-byte
// record expected from that state.
struct Caso {
    const char* nombre;
    std::function<void()> prepara;
    std::string esperado;
};

class RegistroHistorico : public ::testing::Test {
protected:
    prueba::EntornoPruebas entorno;
};

TEST_F(RegistroHistorico, EveryGameWritesItsAmountsInTheirColumns) {
    const std::vector<Caso> casos = {
        {"individual Póker: chips gained against the starting 200, losers in seat order",
         [] {
             JuegoActual = kPoker;
             Nombres("Ana", "Luis", "Marta", "Pepe");
             // Gains are funds minus 200: Pepe 350 gives 150, Ana -50, Luis -100, and Marta 0, who
             // is still written as a loser.
             RestoInicial = 200;
             for (auto [s, fondos] : {std::pair{1, 150}, {2, 100}, {3, 200}, {4, 350}})
                 RehaceFichas(s, fondos);
             GanadorPartida = 4;
         },
         "202405061530" "Pepe     " + kVacio9 + kVacio9 + "  150" + kVacio5 + kVacio5 +
             "Ana      Luis     Marta    " "  -50" " -100" "    0" "1" + kRelleno},
        {"Mus in pairs: the pair's juegos stand in both partners' columns",
         [] {
             JuegoActual = kMus;
             // Seats 1 and 3 form pair 1 and seats 2 and 4 form pair 2; the final column carries
             // the mode, 2.
             ModoJuego = 2;
             Nombres("Ana", "Luis", "Marta", "Pepe");
             ManosGanadas = {0, 3, 1, 0, 0};
             GanadorPartida = 1;
         },
         "202405061530" "Ana      Marta    " + kVacio9 + "    3" "    3" + kVacio5 +
             "Luis     Pepe     " + kVacio9 + "    1" "    1" + kVacio5 + "2" + kRelleno},
        {"Tute in pairs won by pair 2",
         [] {
             JuegoActual = kTute;
             ModoJuego = 2;
             Nombres("Ana", "Luis", "Marta", "Pepe");
             ManosGanadas = {0, 2, 4, 0, 0};
             // Pair 2 (Luis and Pepe) has 4 hands, so both write 4, and the losers write pair 1's
             // 2.
             GanadorPartida = 2;
         },
         "202405061530" "Luis     Pepe     " + kVacio9 + "    4" "    4" + kVacio5 +
             "Ana      Marta    " + kVacio9 + "    2" "    2" + kVacio5 + "2" + kRelleno},
        {"Black Jack: whoever kept chips won, whoever has none lost",
         [] {
             JuegoActual = kBlackJack;
             Nombres("Ana", "Banca", "Marta", "Pepe");
             RestoInicial = 200;
             for (auto [s, fondos] : {std::pair{1, 320}, {2, 0}, {3, 280}, {4, 0}})
                 RehaceFichas(s, fondos);
             // With no winner seat a record is still written, because the winners are the seats
             // left with chips: 320-200 = 120 and 280-200 = 80, while empty seats lose the whole
             // 200.
             GanadorPartida = 0;
         },
         "202405061530" "Ana      Marta    " + kVacio9 + "  120" "   80" + kVacio5 +
             "Banca    Pepe     " + kVacio9 + " -200" " -200" + kVacio5 + "1" + kRelleno},
        {"accented names are single Latin-1 bytes, cut to nine characters; a seat switched "
         "off is no loser",
         [] {
             JuegoActual = kCinquillo;
             Nombres("Íñigo", "Ramón", "Begoña", "María José");
             // Seat 2 in state 2 is left out of the losers; "María José" is cut to the nine bytes
             // "María Jos".
             EstadoJugador = {0, 1, 2, 1, 1};
             ManosGanadas = {0, 1, 0, 3, 2};
             GanadorPartida = 3;
         },
         "202405061530" "Bego\xF1" "a   " + kVacio9 + kVacio9 + "    3" + kVacio5 + kVacio5 +
             "\xCD\xF1igo    Mar\xED" "a Jos" + kVacio9 + "    1" "    2" + kVacio5 + "1" +
             kRelleno},
        {"Chinchón: the winner's −5 points, a chinchón's −99 counting 0",
         [] {
             JuegoActual = kChinchon;
             Nombres("Ana", "Luis", "Marta", "Pepe");
             // Seat 4 in state 2 is left out; Ana's -99 counts 0 (total 12), Marta's 40+60 = 100,
             // and winner Luis's -10+5 = -5.
             EstadoJugador = {0, 1, 1, 1, 2};
             NumMano = 2;
             Anota(1, 1, "-99"), Anota(2, 1, "12");
             Anota(1, 2, "-10"), Anota(2, 2, "5");
             Anota(1, 3, "40"), Anota(2, 3, "60");
             GanadorPartida = 2;
         },
         "202405061530" "Luis     " + kVacio9 + kVacio9 + "   -5" + kVacio5 + kVacio5 +
             "Ana      Marta    " + kVacio9 + "   12" "  100" + kVacio5 + "1" + kRelleno},
        {"Pumba: a total below what five columns hold is clamped",
         [] {
             JuegoActual = kPumba;
             Nombres("Ana", "Luis", "Marta", "Pepe");
             // 32767 fits five columns, while -12000 does not and is written as -9999.
             EstadoJugador = {0, 1, 2, 1, 2};
             NumMano = 1;
             Anota(1, 1, "32767");
             Anota(1, 3, "-12000");
             GanadorPartida = 1;
         },
         "202405061530" "Ana      " + kVacio9 + kVacio9 + "32767" + kVacio5 + kVacio5 +
             "Marta    " + kVacio9 + kVacio9 + "-9999" + kVacio5 + kVacio5 + "1" + kRelleno},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        ReiniciaEstado();
        // Set after the reset, so each case writes into the test folder.
        DirDatos = entorno.Carpeta().string() + "/";
        caso.prepara();
        // Guards the expected strings themselves, so a wrongly sized expectation fails before the
        // code is judged.
        ASSERT_EQ(caso.esperado.size(), 182u);
        EXPECT_EQ(ComponeRegistroHistorico(), caso.esperado);
        const fs::path fichero = entorno.Carpeta() / NombreFicheroHistorico(JuegoActual);
        // ActualizaHistorico appends, so the file is removed first to leave only this case's
        // record.
        fs::remove(fichero);
        EXPECT_TRUE(ActualizaHistorico());
        EXPECT_EQ(Lee(fichero), caso.esperado);
    }
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
}

TEST_F(RegistroHistorico, FileNamesCarryTheGameCode) {
    // Only the fifth character differs between games; it carries the game's code.
    EXPECT_EQ(NombreFicheroHistorico(kPoker), "VDR5132.HIS");
    EXPECT_EQ(NombreFicheroHistorico(kPumba), "VDR5932.HIS");
}

TEST_F(RegistroHistorico, AMatchWithoutWinnerAddsNothing) {
    // No winner seat in a game that keeps no chips: no record, and no file is created.
    JuegoActual = kSieteYMedia;
    GanadorPartida = 0;
    EXPECT_EQ(ComponeRegistroHistorico(), "");
    EXPECT_FALSE(ActualizaHistorico());
    EXPECT_FALSE(fs::exists(entorno.Carpeta() / "VDR5532.HIS"));
}

TEST(TotalPuntosJugador, SumsTheLeadingNumbersOfTheHandsPlayed) {
    prueba::EntornoPruebas entorno;
    JuegoActual = kPumba;
    NumMano = 3;
    // Leading numbers are -99, 7 with blanks around it, and 0 for "x"; hand 4 is past NumMano 3
    // and is ignored, so -99+7+0 = -92.
    Anota(1, 2, "-99"), Anota(2, 2, " 7 "), Anota(3, 2, "x"), Anota(4, 2, "100");
    EXPECT_EQ(TotalPuntosJugador(2), -92);  // only Chinchón forgives the −99
    JuegoActual = kChinchon;
    EXPECT_EQ(TotalPuntosJugador(2), 7);
    NumMano = 2;
    // 32000 + 1000 would go past 32767, so hand 2 is skipped and the total stays 32000.
    Anota(1, 3, "32000"), Anota(2, 3, "1000");
    EXPECT_EQ(TotalPuntosJugador(3), 32000);  // the hand that would overflow is passed over
}

}  // namespace
