// The partners' signs at Mus: the list each hand gives, the steps that make and spread them
// by the seats' levels, what a seat has seen, and the same seed giving the same match with
// its signs.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/reinicio.h"
#include "games/mus/senas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/vista.h"
#include "mus_manos.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/vista_texto.h"

namespace {

using namespace vdr;

// Reads slots 1 to 4 and stops at the first zero. A zero therefore ends the list even if later
// slots still hold codes.
std::vector<int> Lista(int jugador) {
    std::vector<int> l;
    for (int k = 1; k <= 4 && Senas[jugador].Mostradas[k] != 0; ++k)
        l.push_back(Senas[jugador].Mostradas[k]);
    return l;
}

// Remembers the gestures the faces were told to make, and the time spent pausing.
class VistaCaras : public VistaMesa {
  public:
    // Kept in call order. The tests below treat a gesture under 60 as a sign and one over 60 as an
    // eye frame.
    void GestoDeCara(int jugador, int gesto) override { gestos.push_back({jugador, gesto}); }
    // Only adds up the requested milliseconds, so animation steps cost no real time.
    void Pausa(int ms) override { pausado += ms; }
    std::vector<std::pair<int, int>> gestos;
    int pausado = 0;
};

class SenasMusTest : public ::testing::Test {
  protected:
    // Seed 77 makes the animation's random draws repeat from run to run. The Mus values and table
    // are prepared before any hand is dealt, and all four seats are set active.
    void SetUp() override {
        ReiniciaEstado();
        ElAzar().FijaSemilla(77);
        JuegoActual = kMus;
        TipoMus = 1;
        PreparaValoresMus();
        GeneraTablaMus();
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        NumJugadores = 4;
        InstalaVista(&vista);
    }
    // Undoes SetUp in reverse: the view and the fixed seed are watched by the leak net, so both
    // must be released.
    void TearDown() override {
        InstalaVista(nullptr);
        ElAzar().LiberaSemilla();
        ReiniciaEstado();
    }
    VistaCaras vista;
};

// Each case deals "1O 2C 4E 6B" to every seat and then replaces seat 3's hand. Seat 1 must then
// show {1}, which checks that EligeSenas fills every seat and not only seat 3. JugadorActual is
// set to 2 first so the test can check it is unchanged.
TEST_F(SenasMusTest, EachHandGivesItsSignsInOrder) {
    struct Caso {
        const char* mano;
        int fase;
        int lance;
        std::vector<int> senas;
    };
    const Caso casos[] = {
        {"RO RC SO SE", kFaseMus, 0, {8, 4, 9}},  // duples of Reyes and Sotas, 40 points
        {"1O 1C 1E 1B", kFaseMus, 0, {8, 3}},     // four Ases, 4 points: no punto sign
        {"RO RC 1E 1B", kFaseMus, 0, {8}},        // Reyes with Ases say neither pair
        {"5O 5C 5E 4B", kFaseMus, 0, {}},         // plain medias wait for the lances
        {"5O 5C 5E 4B", kFaseLances, 1, {}},
        {"5O 5C 5E 4B", kFaseLances, 2, {5}},
        {"1O 1C 1E 7B", kFaseMus, 0, {6}},
        {"RO RC RE 1B", kFaseLances, 3, {7, 10}},  // 31
        {"1O 1C 4E 6B", kFaseMus, 0, {3}},
        {"RO RC 4E 6B", kFaseMus, 0, {4, 12}},  // punto 30
        {"7O 7C 5E RB", kFaseMus, 0, {2, 11}},  // punto 29
        {"1O 2C 4E 6B", kFaseMus, 0, {1}},
        {"RO CC 7E 4B", kFaseMus, 0, {10}},  // 31 without pares is not "nothing"
        {"RO CC SE 7B", kFaseMus, 0, {9}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(std::string(c.mano) + " fase " + std::to_string(c.fase) + " lance " +
                     std::to_string(c.lance));
        FaseJuego = static_cast<int16_t>(c.fase);
        LanceActual = static_cast<int16_t>(c.lance);
        for (int s = 1; s <= 4; ++s) prueba::DaMano(s, "1O 2C 4E 6B");
        prueba::DaMano(3, c.mano);
        JugadorActual = 2;
        // Clears seat 3's record so the list checked comes from this call only.
        Senas[3] = TipoSenas{};
        EligeSenas();
        EXPECT_EQ(Lista(3), c.senas);
        // The sequence starts at slot 1 when there is a list and stays at 0 when it is empty.
        EXPECT_EQ(Senas[3].SenaActual, c.senas.empty() ? 0 : 1);
        EXPECT_EQ(Lista(1), std::vector<int>{1});
        EXPECT_EQ(JugadorActual, 2) << "the seat in turn is left alone";
    }
}

TEST_F(SenasMusTest, TheOrderToThePartnerComesLastAndOnlyInItsPhase) {
    // Per the expectations, 13 follows the three hand signs in the Mus phase and 14 follows in
    // lance 2. With both flags false, or in the discard phase, nothing is appended and a single
    // code is left.
    const ListaSenas corta = SenasDeLaMano(4970, 3, 40, 0, kFaseMus, 0, true, true);
    EXPECT_EQ(std::vector<int16_t>(corta.codigos, corta.codigos + corta.n),
              (std::vector<int16_t>{8, 4, 9, 13}));
    const ListaSenas envida = SenasDeLaMano(0, 0, 0, 30, kFaseLances, 2, true, true);
    EXPECT_EQ(std::vector<int16_t>(envida.codigos, envida.codigos + envida.n),
              (std::vector<int16_t>{1, 12, 14}));
    EXPECT_EQ(SenasDeLaMano(0, 0, 0, 22, kFaseLances, 2, false, false).n, 1);
    EXPECT_EQ(SenasDeLaMano(2986, 0, 0, 27, kFaseDescartes, 0, true, true).n, 1);
}

// Gesture 4 at levels 1 and 3 gives 0 and 2, and gesture 1 at levels 5 and 15 gives 96 and 86.
// These values are where rounding halves to even decides the result.
TEST_F(SenasMusTest, TheLevelsThresholdsRoundHalvesToEven) {
    struct Caso {
        int gesto, nivel, umbral;
    };
    const Caso casos[] = {{1, 0, 100},  {1, 5, 96}, {1, 15, 86}, {1, 100, 10}, {2, 50, 10},
                          {3, 100, 20}, {4, 1, 0},  {4, 3, 2},   {4, 100, 50}, {0, 100, 0}};
    for (const auto& c : casos)
        EXPECT_EQ(UmbralGesto(c.gesto, c.nivel), c.umbral) << c.gesto << " " << c.nivel;
}

// Steps the animation `pasos` times with fixed lists: seat 1 and seat 3 (partners) sign.
void Anima(int pasos) {
    // One HazSenas call is one animation step for every seat.
    for (int i = 0; i < pasos; ++i) HazSenas();
}

// Writes at most four codes, zeroing the unused slots; any code past the fourth is dropped.
// SenaActual is 1 only when the list is non-empty.
void ListaFija(int jugador, std::vector<int16_t> senas) {
    for (int k = 1; k <= 4; ++k)
        Senas[jugador].Mostradas[k] = k <= static_cast<int>(senas.size()) ? senas[k - 1] : 0;
    Senas[jugador].SenaActual = senas.empty() ? 0 : 1;
}

TEST_F(SenasMusTest, ASeatOfLevelZeroNeverSigns) {
    FaseJuego = kFaseMus;
    for (int s = 1; s <= 4; ++s) {
        NivelJuego[s] = 0;
        ListaFija(s, {8, 4, 9});
    }
    // 300 steps are enough to cover several passes of a three-sign list, so a missed sign would
    // show.
    Anima(300);
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(Senas[s].Gesto, 1) << "it never leaves its first frame";
        for (int d = 1; d <= 4; ++d) EXPECT_FALSE(HaVistoSena(s, 8, d));
    }
    for (const auto& [j, g] : vista.gestos) EXPECT_GT(g, 60) << "only eye frames, no sign";
}

TEST_F(SenasMusTest, ThePartnerAlwaysSeesAndOpponentsCatchSignsByTheirLevels) {
    FaseJuego = kFaseLances;
    LanceActual = 1;
    NivelJuego[1] = 100;
    NivelJuego[3] = 100;
    NivelJuego[2] = 0;    // never catches a signaller of level 100
    NivelJuego[4] = 100;  // catches one of an equal level 49 times in 100
    ListaFija(1, {8, 4, 9});
    ListaFija(3, {2});
    int hechas = 0, vistasPor4 = 0;
    // Clearing the views before each step means any sighting found afterwards was made in that
    // step. Seat 3 having seen slot `antes` of seat 1 is how a step that made a sign is told apart
    // from one that did not.
    for (int i = 0; i < 600; ++i) {
        for (auto& v : Senas[2].Vistas[1]) v = 0;
        for (auto& v : Senas[4].Vistas[1]) v = 0;
        for (auto& v : Senas[3].Vistas[1]) v = 0;
        const int antes = Senas[1].SenaActual;
        HazSenas();
        const bool hizo = Senas[3].Vistas[1][antes] != 0;
        if (!hizo) continue;
        ++hechas;
        EXPECT_EQ(Senas[3].Vistas[1][antes], Senas[1].Mostradas[antes]);
        for (int k = 1; k <= 4; ++k) EXPECT_EQ(Senas[2].Vistas[1][k], 0);
        vistasPor4 += Senas[4].Vistas[1][antes] != 0;
    }
    // At least 100 signs are needed before the 0.49 ± 0.12 rate is a meaningful test.
    ASSERT_GT(hechas, 100);
    EXPECT_NEAR(static_cast<double>(vistasPor4) / hechas, 0.49, 0.12);
    // The signs went round the list in order, from the seat's face.
    std::vector<int> hechos;
    // Only seat 1's sign frames are kept; eye frames (60 and over) are dropped before checking the
    // order 8, 4, 9.
    for (const auto& [j, g] : vista.gestos)
        if (j == 1 && g < 60) hechos.push_back(g);
    ASSERT_GE(hechos.size(), 3u);
    EXPECT_EQ(std::vector<int>(hechos.begin(), hechos.begin() + 3), (std::vector<int>{8, 4, 9}));
}

TEST_F(SenasMusTest, TheFacesShowOnlyAtHiddenSeatsBeforeTheResolution) {
    NivelJuego[1] = NivelJuego[2] = NivelJuego[3] = NivelJuego[4] = 100;
    // Seat 2's cards are visible, so it shows no face; seat 4 is the person's seat and never shows
    // one.
    CartasJugador[2] = 2;  // "Visibles"
    for (int s = 1; s <= 4; ++s) ListaFija(s, {1});
    FaseJuego = kFaseMus;
    Anima(50);
    EXPECT_TRUE(PuedeHacerSenas[1]);
    EXPECT_FALSE(PuedeHacerSenas[2]);
    EXPECT_FALSE(PuedeHacerSenas[4]) << "the person's seat never shows a face";
    for (const auto& [j, g] : vista.gestos) EXPECT_TRUE(j == 1 || j == 3) << j;
    // Seat 2 and the person's seat still sign to their partners.
    EXPECT_TRUE(HaVistoSena(4, 1, 2));
    EXPECT_TRUE(HaVistoSena(2, 1, 4));
    vista.gestos.clear();
    // Once the count phase begins, faces stop and nothing more is drawn.
    FaseJuego = kFaseRecuento;
    Anima(20);
    EXPECT_FALSE(PuedeHacerSenas[1]);
    EXPECT_TRUE(vista.gestos.empty());
}

TEST_F(SenasMusTest, AListThatShrankMidSequenceMakesAnEmptySignAndStartsAgain) {
    FaseJuego = kFaseMus;
    for (int s = 1; s <= 4; ++s) NivelJuego[s] = 100;
    ListaFija(1, {8, 4, 9});
    ListaFija(3, {1});
    // Seat 1 is put mid-sequence at slot 3 while its list now has only one code, and seat 3 still
    // holds the code it saw at slot 3.
    Senas[1].SenaActual = 3;
    Senas[1].Mostradas[2] = 0;  // the list is now just {8}
    Senas[1].Mostradas[3] = 0;
    Senas[3].Vistas[1][3] = 9;  // seen from the longer list
    Senas[1].Gesto = Senas[3].Gesto = 4;
    // One step must clear the stale sighting, restart the sequence at slot 1 and draw gesture 0 as
    // its first face.
    HazSenas();
    EXPECT_EQ(Senas[3].Vistas[1][3], 0);
    EXPECT_EQ(Senas[1].SenaActual, 1);
    EXPECT_EQ(vista.gestos.front(), (std::pair<int, int>{1, 0})) << "a face without a gesture";
}

TEST_F(SenasMusTest, HaVistoSenaLooksInEverySlotOfThatSeat) {
    Senas[2].Vistas[1][4] = kSenaJuego31;
    Senas[2].Vistas[3][1] = kSenaDuples;
    EXPECT_TRUE(HaVistoSena(2, kSenaJuego31, 1));
    EXPECT_TRUE(HaVistoSena(2, kSenaDuples, 3));
    EXPECT_FALSE(HaVistoSena(2, kSenaDuples, 1));
    EXPECT_FALSE(HaVistoSena(2, kSenaJuego31, 4)) << "a seat never seen";
    EXPECT_FALSE(HaVistoSena(4, kSenaJuego31, 1));
    // Seats 0 and 5 are outside 1 to 4; they must answer false.
    EXPECT_FALSE(HaVistoSena(0, kSenaJuego31, 1));
    EXPECT_FALSE(HaVistoSena(2, kSenaJuego31, 5));
}

// A text view that also writes down what each seat saw at the end of every hand: two
// matches of one seed must write the same.
class VistaConSenas : public prueba::VistaTexto {
  public:
    // After the text view's own line, appends all 64 entries of Vistas (seat by signer by slot),
    // so any difference in what a seat saw makes the text differ.
    void ManoTerminada() override {
        VistaTexto::ManoTerminada();
        std::string vistas = "vistas";
        for (int s = 1; s <= 4; ++s)
            for (int d = 1; d <= 4; ++d)
                for (int k = 1; k <= 4; ++k) vistas += " " + std::to_string(Senas[s].Vistas[d][k]);
        Anota(vistas);
    }
};

class PartidaConSenas : public prueba::PartidaSilenciosa {
  protected:
    // Resets state and installs a fresh view on each call, so two calls with one seed start alike.
    // The view is uninstalled before the local goes out of scope.
    std::string Juega(uint64_t semilla) {
        ReiniciaEstado();
        VistaConSenas vista;
        InstalaVista(&vista);
        automatica::PreparaPartida(kMus);
        JuegosPartida = 1;
        NivelJuego[1] = 100;
        NivelJuego[2] = 30;
        NivelJuego[3] = 70;
        NivelJuego[4] = 100;
        automatica::JuegaPartida(semilla);
        InstalaVista(nullptr);
        return vista.Texto();
    }
};

TEST_F(PartidaConSenas, TheSameSeedGivesTheSameMatchWithItsSigns) {
    const std::string primera = Juega(21);
    const std::string segunda = Juega(21);
    EXPECT_EQ(primera, segunda);
    // The match did sign: faces made signs and partners saw them.
    size_t pos = 0;
    int senas = 0;
    // Counts the "cara" lines whose gesture is under 60, the same test for a sign as above.
    while ((pos = primera.find("\ncara ", pos + 1)) != std::string::npos) {
        const int gesto = std::stoi(primera.substr(pos + 8, 3));
        senas += gesto < 60;
    }
    EXPECT_GT(senas, 0);
    // A different seed must give different text; this shows the equality above is not trivially
    // true.
    EXPECT_NE(Juega(22), primera);
}

}  // namespace
