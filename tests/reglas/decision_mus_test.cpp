// The Mus computer player step by step: the look at all four hands, the interest in each
// lance, the cut of the mus, the discards, the reading of the signs and the word in a lance,
// each on a small table set by hand.

#include <array>
#include <initializer_list>
#include <string>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/mus/decision_mus.h"
#include "games/mus/decision_mus_interna.h"
#include "games/mus/estado_mus.h"
#include "games/mus/senas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"

namespace {

using namespace vdr;
using vdr::mus::EvaluacionMus;
using vdr::mus::JuicioLance;

class DecisionMus : public ::testing::Test {
protected:
    void SetUp() override {
        ReiniciaEstado();
        JuegoActual = kMus;
        NumJugadores = 4;
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        TipoMus = 1;
        PiedrasPorJuego = 30;
        PreparaValoresMus();
        GeneraTablaMus();
        JugadorMano = 1;
    }
    void TearDown() override { ReiniciaEstado(); }

    // The four números of a seat's hand, suits 1..4.
    static void Mano(int s, std::array<int, 4> numeros) {
        for (int k = 1; k <= 4; ++k) {
            Cartas[s][1][k][AtrPalo] = static_cast<int16_t>(k);
            Cartas[s][1][k][AtrNumero] = static_cast<int16_t>(numeros[k - 1]);
        }
        NumCartas[s][1] = 4;
    }
    // `quien` has seen `de` make these signs.
    static void Ve(int quien, int de, std::initializer_list<int> senas) {
        int k = 1;
        for (int c : senas) Senas[quien].Vistas[de][k++] = static_cast<int16_t>(c);
    }
};

TEST_F(DecisionMus, TheRivalsMeanCharacterRoundsHalvesToEven) {
    struct Caso {
        std::array<int, 4> caracteres;
        int evaluado;
        int esperado;
    };
    const Caso casos[] = {
        {{2, 1, 2, 3}, 1, 2},  // 1 + 3 = 4
        {{1, 2, 1, 3}, 1, 2},  // 2 + 3 = 5: 2.5 goes to 2
        {{3, 1, 3, 1}, 1, 1},
        {{1, 3, 1, 3}, 3, 3},
        {{3, 1, 3, 2}, 2, 3},  // rivals are seats 1 and 3
        // Nobody evaluated yet: no rivals to count, the middle character.
        {{1, 1, 1, 1}, 0, 2},
    };
    for (const auto& c : casos) {
        for (int s = 1; s <= 4; ++s) CaracterJugador[s] = static_cast<int16_t>(c.caracteres[s - 1]);
        JugadorEvaluado = static_cast<int16_t>(c.evaluado);
        EXPECT_EQ(mus::HallaCaracterRivales(), c.esperado) << "evaluado " << c.evaluado;
    }
}

TEST_F(DecisionMus, TheLookAheadGivesEachLanceToItsBestHandAndCountsTheStones) {
    // Seat 1 has 31, its partner 33, nobody has pares; seat 2 the best chicas.
    Mano(1, {12, 11, 7, 4});
    Mano(2, {1, 2, 4, 5});
    Mano(3, {10, 12, 7, 6});
    Mano(4, {1, 3, 5, 6});
    EvaluacionMus e = mus::EvaluaJugadorMus(2, 50);
    EXPECT_EQ(e.parejaGanadoraLance[kGrandes], 1);
    EXPECT_EQ(e.parejaGanadoraLance[kChicas], 2);
    EXPECT_EQ(e.parejaGanadoraLance[kPares], 0);
    EXPECT_EQ(e.parejaGanadoraLance[kJuego], 1);
    EXPECT_EQ(e.parejaGanadoraLance[kPunto], 0);
    // Grandes 1 and juego 3 + 2 for pair 1; Chicas 1 for pair 2.
    EXPECT_EQ(e.tantosPrevistos[1], 6);
    EXPECT_EQ(e.tantosPrevistos[2], 1);
    EXPECT_EQ(e.cuotaPropia, 14);
    EXPECT_EQ(e.diferenciaCuota, 14 - 86);
    // The evaluated seat's values are left in place, every seat's in ValoresJugador.
    EXPECT_EQ(ValoresMano, ValoresJugador[2]);
    EXPECT_EQ(ValoresJugador[1].PuntosJuego, 31);

    // Nobody with juego: Punto is played and pays one stone; Juego is not played.
    Mano(1, {12, 11, 5, 4});
    Mano(3, {10, 12, 1, 6});
    e = mus::EvaluaJugadorMus(1, 50);
    EXPECT_EQ(e.parejaGanadoraLance[kJuego], 0);
    EXPECT_EQ(e.parejaGanadoraLance[kPunto], 1);  // 29 against 27
    EXPECT_EQ(e.tantosPrevistos[1], 1 + 1);
}

TEST_F(DecisionMus, AGrandesTieGoesToTheSeatNearerTheMano) {
    Mano(1, {12, 7, 5, 4});
    Mano(2, {12, 7, 5, 4});
    Mano(3, {1, 2, 3, 4});
    Mano(4, {1, 2, 3, 5});
    for (int mano = 1; mano <= 4; ++mano) {
        JugadorMano = static_cast<int16_t>(mano);
        const EvaluacionMus e = mus::EvaluaJugadorMus(1, 50);
        EXPECT_EQ(e.parejaGanadoraLance[kGrandes], mano == 2 ? 2 : 1) << "mano " << mano;
    }
}

TEST_F(DecisionMus, InterestInEachLanceFromTheHandAndThePartnersSigns) {
    Mano(1, {12, 11, 7, 4});  // 31, no pares
    Mano(2, {1, 2, 4, 5});
    Mano(3, {10, 3, 3, 6});
    Mano(4, {1, 3, 5, 6});
    NivelJuego[1] = 80;
    EvaluacionMus e = mus::EvaluaJugadorMus(1, 80);
    EXPECT_EQ(e.interesLance[kJuego], 3);
    EXPECT_EQ(e.interesLance[kGrandes], 1);
    // The partner's duples with a pair of Ases: three weights to Grandes, not four.
    Ve(1, 3, {kSenaDuples, kSenaParejaAses});
    e = mus::EvaluaJugadorMus(1, 80);
    EXPECT_EQ(e.interesLance[kGrandes], 1 + 3 * 2);
    EXPECT_EQ(e.interesLance[kPares], 0 + 0);  // first of the pair: the level is not taken off
    EXPECT_TRUE(LanceObjetivo[kGrandes]);
    EXPECT_FALSE(LanceObjetivo[kChicas]);
    // Without juego Juego still starts at 2, and the partner's juego lowers it.
    Mano(1, {12, 11, 5, 4});
    Senas[1] = TipoSenas{};
    Ve(1, 3, {kSenaJuego});
    e = mus::EvaluaJugadorMus(1, 80);
    EXPECT_EQ(e.interesLance[kJuego], 2 - 2);
}

TEST_F(DecisionMus, TheMusIsAskedForWhenTheChosenLanceIsBeatenTooOften) {
    struct Caso {
        int caracter, vuelta;
        double probabilidad;
        bool corta;
    };
    // The bar: 35, 25 or 15 by character, 5 more per round of mus already played.
    const Caso casos[] = {
        {1, 0, 30, true}, {3, 0, 30, false}, {1, 4, 54, true}, {1, 4, 56, false}, {3, 4, 34, true}, {3, 4, 36, false},
    };
    Mano(1, {12, 10, 7, 5});
    CalculaValoresMus(1);
    for (const auto& c : casos) {
        EvaluacionMus e;
        e.jugador = 1;
        e.nivel = 50;
        e.caracter = c.caracter;
        e.rivalAnterior = 4;
        e.rivalSiguiente = 2;
        e.interesLance[kGrandes] = 2;
        for (auto& l : LanceObjetivo) l = false;
        LanceObjetivo[kGrandes] = true;
        ProbabilidadLance[kGrandes] = static_cast<float>(c.probabilidad);
        NumVuelta = static_cast<int16_t>(c.vuelta);
        mus::DecideCorteMus(e);
        EXPECT_EQ(e.cortarMus, c.corta) << "caracter " << c.caracter << " vuelta " << c.vuelta;
        EXPECT_EQ(EstrategiaMus[1], kPlanNinguno);
    }
}

TEST_F(DecisionMus, ThePlanOfTheRivalsNearTheJuegoIsTheOnlyOneExamined) {
    // The rivals lack 4 stones and lead by 16.
    PiedrasPorJuego = 30;
    Piedras[2] = 1;
    Piedras[4] = 5;  // 26 stones of pair 2
    Piedras[1] = 0;
    Piedras[3] = 2;  // 10 stones of pair 1
    Mano(1, {12, 12, 11, 1});  // pareja of Reyes, 31, first of its pair
    Mano(2, {1, 2, 4, 5});
    Mano(3, {10, 3, 3, 6});
    Mano(4, {1, 3, 5, 6});
    CaracterJugador[1] = 2;
    // The partner's order to cut would open plan 4, but plan 1 opened first.
    Ve(1, 3, {kSenaCortaMus});
    EvaluacionMus e = mus::EvaluaJugadorMus(1, 100);
    ASSERT_EQ(ValoresMano.PuntosJuego, 31);
    mus::DecideCorteMus(e);
    EXPECT_EQ(EstrategiaMus[1], kPlanNinguno);
    // With 33 and level 100 the seat cuts for an órdago at once.
    Mano(1, {12, 12, 11, 3});
    e = mus::EvaluaJugadorMus(1, 100);
    ASSERT_EQ(ValoresMano.PuntosJuego, 33);
    mus::DecideCorteMus(e);
    EXPECT_EQ(EstrategiaMus[1], kPlanNinguno) << "33 is no hand for the órdago";
    Mano(1, {12, 12, 11, 4});
    e = mus::EvaluaJugadorMus(1, 100);
    mus::DecideCorteMus(e);
    EXPECT_TRUE(e.cortarMus);
    EXPECT_EQ(EstrategiaMus[1], kPlanOrdagoYa);
}

TEST_F(DecisionMus, TheDiscardsFollowTheFirstLanceThePlayerPlaysFor) {
    struct Caso {
        const char* que;
        int tipoMus;
        std::array<int, 4> mano;
        std::array<int, 2> lances;  // best first; 0 none
        std::array<bool, 4> tira;
    };
    const Caso casos[] = {
        {"Grandes, three Reyes", 1, {12, 12, 12, 5}, {kGrandes, 0}, {false, false, false, true}},
        {"Grandes, no Rey", 1, {11, 10, 7, 5}, {kGrandes, 0}, {true, true, true, true}},
        {"Chicas", 1, {1, 1, 6, 11}, {kChicas, 0}, {false, false, true, true}},
        {"Pares of Reyes", 1, {12, 7, 12, 4}, {kPares, 0}, {false, true, false, true}},
        {"Juego aims at 21", 1, {7, 7, 7, 1}, {kJuego, 0}, {false, false, false, true}},
        {"Juego, no target", 1, {1, 2, 3, 4}, {kJuego, 0}, {true, true, true, false}},
        {"nothing to play for", 1, {1, 4, 6, 12}, {0, 0}, {false, false, false, false}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        TipoMus = static_cast<int16_t>(c.tipoMus);
        Mano(1, c.mano);
        CalculaValoresMus(1);
        EvaluacionMus e;
        e.jugador = 1;
        for (auto& l : LanceObjetivo) l = false;
        int interes = 5;
        for (int l : c.lances) {
            if (l == 0) continue;
            LanceObjetivo[l] = true;
            e.interesLance[l] = interes--;
        }
        mus::DecideDescartesMus(e);
        for (int slot = 1; slot <= 4; ++slot) EXPECT_EQ(DescartesElegidos[slot], c.tira[slot - 1]) << "slot " << slot;
    }
}

TEST_F(DecisionMus, OnlyTheFirstLanceSaysHowManyCardsGo) {
    // Chicas asks for three (the cards above the As); Pares, second, makes the As go too.
    Mano(1, {1, 5, 12, 12});
    CalculaValoresMus(1);
    EvaluacionMus e;
    e.jugador = 1;
    for (auto& l : LanceObjetivo) l = false;
    LanceObjetivo[kChicas] = LanceObjetivo[kPares] = true;
    e.interesLance[kChicas] = 3;
    e.interesLance[kPares] = 2;
    mus::DecideDescartesMus(e);
    EXPECT_TRUE(DescartesElegidos[1]);
    EXPECT_TRUE(DescartesElegidos[2]);
    EXPECT_NE(DescartesElegidos[3], DescartesElegidos[4]) << "one Rey stays";
}

TEST_F(DecisionMus, TheSignsSeenGiveAnEstimateOfEachHand) {
    Mano(1, {12, 11, 7, 4});
    Mano(2, {1, 2, 4, 5});
    Mano(3, {10, 3, 3, 6});
    Mano(4, {1, 3, 5, 6});
    LanceActual = kGrandes;
    EvaluacionMus e = mus::EvaluaJugadorMus(1, 50);
    JuicioLance j = mus::JuzgaLance(e);
    // Nothing seen from the rivals: nothing known.
    EXPECT_TRUE(j.desconocido);
    EXPECT_FALSE(j.ganamos);
    EXPECT_FALSE(j.perdemos);

    Ve(1, 2, {kSenaDuples, kSenaParejaAses});
    Ve(1, 4, {kSenaPareja, kSenaParejaReyes, kSenaJuego31});
    j = mus::JuzgaLance(e);
    const std::array<int, 6> duplesDeAses{0, 7700, 9966, 4700, -1, 22};
    const std::array<int, 6> treintaYUna{0, 9981, 9200, 2981, 1, 0};
    for (int l = kGrandes; l <= kPunto; ++l) {
        EXPECT_EQ(j.valorEstimado[2][l], duplesDeAses[l]) << "lance " << l;
        EXPECT_EQ(j.valorEstimado[4][l], treintaYUna[l]) << "lance " << l;
    }
    // Own Grandes (Rey, Caballo, 7, 4) against the rivals' best estimate, 9981.
    EXPECT_TRUE(j.perdemos);
    EXPECT_LT(j.diferenciaEstimada, 0);
}

TEST_F(DecisionMus, InJuegoASeatWithoutJuegoHidesItsPartnersOnlyWhenReadAfterIt) {
    Mano(1, {12, 11, 5, 4});  // no juego
    Mano(2, {1, 2, 4, 5});
    Mano(3, {1, 2, 4, 5});  // no juego
    Mano(4, {1, 3, 5, 6});
    LanceActual = kJuego;
    Ve(1, 3, {kSenaJuego});
    JuicioLance j = mus::JuzgaLance(mus::EvaluaJugadorMus(1, 50));
    EXPECT_EQ(j.mejorEstimado[kJuego][1], 5);
    Ve(3, 1, {kSenaJuego});
    j = mus::JuzgaLance(mus::EvaluaJugadorMus(3, 50));
    EXPECT_EQ(j.mejorEstimado[kJuego][1], 0);
}

TEST_F(DecisionMus, TheGradeOfTheSeatsOwnHand) {
    struct Caso {
        int lance;
        std::array<int, 4> mano;
        int grado;
    };
    const Caso casos[] = {
        {kGrandes, {12, 12, 6, 4}, 3}, {kGrandes, {12, 12, 1, 1}, 4}, {kGrandes, {11, 7, 5, 4}, 5},
        {kGrandes, {10, 7, 5, 4}, 6},  {kPares, {12, 12, 7, 1}, 3},   {kPares, {11, 7, 5, 4}, 6},
        {kPunto, {7, 7, 6, 7}, 4},     {kJuego, {12, 11, 10, 7}, 4},
    };
    Mano(2, {1, 2, 4, 5});
    Mano(3, {1, 2, 4, 5});
    Mano(4, {1, 3, 5, 6});
    for (const auto& c : casos) {
        Mano(1, c.mano);
        LanceActual = static_cast<int16_t>(c.lance);
        const JuicioLance j = mus::JuzgaLance(mus::EvaluaJugadorMus(1, 50));
        EXPECT_EQ(j.gradoMano, c.grado) << "lance " << c.lance << " mano " << c.mano[0] << c.mano[1];
    }
}

// The word in a lance from a judgement set by hand: seat 2, first of its pair, rivals 1
// (before it) and 3 (after it).
class EnviteMus : public DecisionMus {
protected:
    EvaluacionMus e;
    JuicioLance j;
    void SetUp() override {
        DecisionMus::SetUp();
        e.jugador = 2;
        e.nivel = 50;
        e.caracter = 2;
        e.primeroDePareja = true;
        e.rivalAnterior = 1;
        e.rivalSiguiente = 3;
        PuedeEnvidar = true;
        AzarFrase = 0.5;
    }
    int Palabra(int mayor, int ultimo = 1) {
        ApuestaMayor = static_cast<int16_t>(mayor);
        JugadorUltimaApuesta = static_cast<int16_t>(mayor == 0 ? 0 : ultimo);
        mus::DecideEnviteMus(e, j);
        return ApuestaAutomatica;
    }
};

TEST_F(EnviteMus, A31InJuegoGoesAsFarAsTheCharacterLets) {
    // Own 31 with the signs in favour, the look-ahead certain of nothing: a limit of
    // 3 + 8 - 1 = 10, times 0.7, 1 or 1.3.
    LanceActual = kJuego;
    ValoresJugador[2].OrdenJuego = 1;
    ValoresJugador[2].PuntosJuego = 31;
    j.diferenciaEstimada = 4;
    j.ganamos = true;
    j.gradoMano = 1;
    struct Caso {
        int caracter, mayor, palabra;
    };
    const Caso casos[] = {
        {1, 0, 2}, {2, 0, 2}, {3, 0, 2},
        // Facing 2: raise by a part of what is left to the limit.
        {1, 2, 3}, {2, 2, 5}, {3, 2, 8},
        // Facing 8: a limit of 7 still takes it; 10 and 13 are said at once.
        {1, 8, 8}, {2, 8, 10}, {3, 8, 13},
        // Facing 20: too far.
        {2, 20, 0},
    };
    for (const auto& c : casos) {
        e.caracter = c.caracter;
        EXPECT_EQ(Palabra(c.mayor), c.palabra) << "caracter " << c.caracter << " against " << c.mayor;
    }
}

TEST_F(EnviteMus, ThePartnersOrderToBetSetsAFloorAgainstAStandingBet) {
    LanceActual = kGrandes;
    j.desconocido = true;
    j.gradoMano = 4;
    ValoresJugador[2].Grandes = 9500;
    EXPECT_EQ(Palabra(0), 0);
    EXPECT_EQ(Palabra(2), 2) << "a limit of 2 takes a bet of 2";
    EXPECT_EQ(Palabra(4), 0);
    Ve(2, 4, {kSenaEnvida});
    // First of the pair: floor 5, so 5 / 3 <= 3 and it raises to round(1 + 2) = 3.
    EXPECT_EQ(Palabra(2), 3);
    // Second of the pair: floor round(7.5) = 8, raise to round(6 / 3 + 2) = 4.
    e.primeroDePareja = false;
    EXPECT_EQ(Palabra(2), 4);
    EXPECT_EQ(Palabra(0), 2);
}

TEST_F(EnviteMus, OrdagoThrownAndAnsweredByPlanAndCharacter) {
    LanceActual = kGrandes;
    EstrategiaMus[2] = kPlanOrdagoYa;
    EXPECT_EQ(Palabra(0), kOrdago);
    EXPECT_EQ(Palabra(kOrdago), kOrdago);
    EstrategiaMus[2] = kPlanNinguno;
    // A standing órdago with the best grade: the Agresivo takes it whatever the score;
    // the Conservador only when pressed and winning.
    j.gradoMano = 1;
    j.ganamos = true;
    e.caracter = 3;
    EXPECT_EQ(Palabra(kOrdago), kOrdago);
    e.caracter = 1;
    EXPECT_EQ(Palabra(kOrdago), 0) << "the Conservador is not pressed by the score";
    // The Medio with the second grade lets it go too.
    e.caracter = 2;
    j.gradoMano = 2;
    EXPECT_EQ(Palabra(kOrdago), 0);
}

TEST_F(EnviteMus, ThePanelsLimitsTurnARaiseOrAPassIntoAnAcceptance) {
    LanceActual = kJuego;
    ValoresJugador[2].OrdenJuego = 1;
    j.diferenciaEstimada = 4;
    j.ganamos = true;
    j.gradoMano = 1;
    PuedeEnvidar = false;
    EXPECT_EQ(Palabra(2), 2);
    PuedeEnvidar = true;
    NoPuedePasar = true;
    EXPECT_EQ(Palabra(20), 20);
}

TEST_F(DecisionMus, TheTutorPlaysAtTheTopLevelAndLeavesTheSeatsOwn) {
    Mano(1, {12, 11, 7, 4});
    Mano(2, {1, 2, 4, 5});
    Mano(3, {10, 3, 3, 6});
    Mano(4, {1, 3, 5, 6});
    NivelJuego[1] = 10;
    ModoTutor = true;
    for (int fase : {kFaseMus, kFaseDescartes, kFaseLances}) {
        FaseJuego = static_cast<int16_t>(fase);
        LanceActual = kGrandes;
        DecideJugadaMus(1);
        EXPECT_EQ(NivelJuego[1], 10);
    }
    ModoTutor = false;
    // The same state gives the same decision; the person's order to cut is added.
    FaseJuego = kFaseMus;
    MandaCortar[1] = true;
    AzarFrase = 0.3;
    DecideJugadaMus(1);
    const bool noMus = IANoMus;
    const int16_t plan = EstrategiaMus[1];
    EXPECT_TRUE(IAMandaCortar);
    DecideJugadaMus(1);
    EXPECT_EQ(IANoMus, noMus);
    EXPECT_EQ(EstrategiaMus[1], plan);
}

TEST(ConsejoMus, TheTutorsBubbleForTheWordInALance) {
    struct Caso {
        int apuesta, mayor;
        bool pareja, manda;
        const char* texto;
    };
    const Caso casos[] = {
        {0, 0, false, false, "Pasar"},         {0, 2, true, false, "Pasar los dos"},
        {0, kOrdago, false, false, "No aceptar"}, {0, 0, true, true, "Mandar envidar"},
        {2, 0, false, false, "Envidar"},       {5, 0, false, false, "Apostar 5"},
        {4, 2, false, false, "Reenvidar"},     {5, 2, false, false, "Subir a 5"},
        {6, 6, false, false, "Aceptar las 6"}, {kOrdago, 4, false, false, "Lanzar órdago"},
        {kOrdago, kOrdago, false, false, "Aceptar órdago"},
    };
    for (const auto& c : casos) EXPECT_EQ(TextoConsejoEnvite(c.apuesta, c.mayor, c.pareja, c.manda), c.texto);
}

}  // namespace
