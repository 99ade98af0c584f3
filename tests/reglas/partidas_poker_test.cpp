// Póker on the rules alone: the pot split worked by hand, the discard limit, and whole
// seeded matches over every deck, joker count and opening law, each hand checked as it ends
// (money kept, the pot equal to the stakes and wholly paid, each pot to the best hand among
// the seats that staked into it by an independent ranking through the Póker tables).

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "games/poker/numero_orden.h"
#include "games/poker/poker.h"
#include "games/poker/tablas_poker.h"
#include "model/apuestas.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "partidas/automatica.h"
#include "reglas/partida_silenciosa.h"

namespace {

using namespace vdr;

struct Reparto {
    const char* caso;
    int mano;
    int apuesta[5];
    int puesto[5];
    int esperado[5];
};

// Worked by hand: every level of stake makes a pot of what each seat put up to it, taken by
// the best hand among the seats holding cards that staked that far; ties share, an odd
// chip going to the first winner from the hand's first player round the table.
const Reparto kRepartos[] = {
    {"all-in winner takes the layers it reached", 1, {0, 10, 40, 40, 5}, {0, 1, 2, 3, 0},
     {0, 35, 60, 0, 0}},
    {"three all-ins at three levels", 1, {0, 10, 20, 30, 50}, {0, 1, 2, 3, 4},
     {0, 40, 30, 20, 20}},
    {"a tie shares, the odd chip from the first player on", 2, {0, 25, 25, 10, 25},
     {0, 1, 1, 0, 2}, {0, 42, 43, 0, 0}},
    {"a short winner tied with a covered one", 3, {0, 10, 30, 30, 0}, {0, 1, 1, 2, 0},
     {0, 15, 55, 0, 0}},
    {"a folded seat's stake goes to the pots it reached", 4, {0, 20, 20, 15, 0},
     {0, 2, 1, 0, 0}, {0, 0, 55, 0, 0}},
    {"four-way tie with three odd chips", 4, {0, 26, 26, 26, 25}, {0, 1, 1, 1, 1},
     {0, 26, 26, 26, 25}},
    {"the odd chip of a three-way tie to seat 3 first", 3, {0, 11, 11, 11, 1}, {0, 1, 1, 1, 0},
     {0, 11, 11, 12, 0}},
    {"the odd chip of a two-way tie from seat 4 on", 4, {0, 7, 0, 7, 1}, {0, 1, 0, 1, 0},
     {0, 8, 0, 7, 0}},
};

class PokerReglas : public prueba::PartidaSilenciosa {};

constexpr int kPartidas = 24;

TEST_F(PokerReglas, PotsAreLayeredByStakeAndPaidToTheBestHandThatReachedEach) {
    for (const auto& r : kRepartos) {
        SCOPED_TRACE(r.caso);
        JuegoActual = kPoker;
        JugadorMano = static_cast<int16_t>(r.mano);
        int pozo = 0;
        for (int s = 1; s <= 4; ++s) {
            for (int f = 0; f <= 5; ++f) Apuestas[s][1][f] = 0;
            Apuestas[s][1][2] = static_cast<int16_t>(r.apuesta[s]);
            Puesto[s] = static_cast<int16_t>(r.puesto[s]);
            pozo += r.apuesta[s];
            RehaceFichas(s, 0);
        }
        RehaceFichas(0, pozo);
        CalculaGanancias();
        int pagado = 0;
        for (int s = 1; s <= 4; ++s) {
            EXPECT_EQ(Ganancia[s], r.esperado[s]) << "seat " << s;
            pagado += Ganancia[s];
        }
        EXPECT_EQ(pagado, pozo);
        RepartePozo();
        EXPECT_EQ(SumaFichas(0), 0);
        for (int s = 1; s <= 4; ++s) EXPECT_EQ(SumaFichas(s), r.esperado[s]);
    }
}

// Puts five cards in a seat's hand.
void DaMano(int s, std::vector<std::pair<int, int>> cartas) {
    NumCartas[s][1] = 5;
    for (int k = 1; k <= 5; ++k) {
        Cartas[s][1][k][AtrPalo] = static_cast<int16_t>(cartas[k - 1].first);
        Cartas[s][1][k][AtrNumero] = static_cast<int16_t>(cartas[k - 1].second);
        Cartas[s][1][k][AtrMarca] = 2;
    }
}

int Elegidas() {
    int n = 0;
    for (int k = 1; k <= 5; ++k) n += DescartesElegidos[k];
    return n;
}

TEST_F(PokerReglas, TheDiscardKeepsWithinTheLimitEvenWithJokersAndKeepsTheHighestCards) {
    JuegoActual = kPoker;
    ComodinesEnJuego = 3;
    PreparaJuego();
    JugadorActual = 1;
    CaracterJugador[1] = 3;
    NivelJuego[1] = 50;
    // King high with nothing to draw to: an aggressive seat changes all it may.
    DaMano(1, {{1, 13}, {2, 9}, {3, 7}, {4, 4}, {1, 2}});
    LimiteDescartes = 5;
    DecideDescartePoker();
    EXPECT_EQ(Elegidas(), 5);
    LimiteDescartes = 3;
    DecideDescartePoker();
    EXPECT_EQ(Elegidas(), 3);
    EXPECT_FALSE(DescartesElegidos[1]);  // the king
    EXPECT_FALSE(DescartesElegidos[2]);  // the nine
    // Two jokers with a pair: the first joker stays, the limit holds for the second.
    DaMano(1, {{5, 91}, {1, 5}, {2, 5}, {5, 92}, {3, 9}});
    for (int limite = 1; limite <= 5; ++limite) {
        LimiteDescartes = static_cast<int16_t>(limite);
        DecideDescartePoker();
        EXPECT_LE(Elegidas(), limite);
        EXPECT_FALSE(DescartesElegidos[1]) << limite;
    }
}

// The computer's call adds what is missing, never the level again.
TEST_F(PokerReglas, ACallAgainstSeatsAllInAddsOnlyWhatIsMissing) {
    JuegoActual = kPoker;
    PreparaJuego();
    ApuestaMaxima = 200;
    LeyApertura = 14;
    FaseJuego = 3;
    JugadorActual = 1;
    CaracterJugador[1] = 3;
    NivelJuego[1] = 50;
    DaMano(1, {{1, 1}, {2, 1}, {3, 1}, {4, 1}, {1, 13}});  // four aces
    DaMano(2, {{1, 2}, {2, 3}, {3, 5}, {4, 7}, {1, 9}});
    RehaceFichas(1, 100);
    RehaceFichas(2, 0);
    Apuestas[1][1][3] = 10;
    Apuestas[2][1][3] = 30;
    ApuestaMayor = 30;
    for (double azar : {0.0, 0.5, 0.99}) {
        AzarTurno = azar;
        DecideApuestaPoker();
        EXPECT_EQ(ApuestaAutomatica, 20) << azar;
    }
}

// An independent ranking of the hands held, through the Póker tables.
std::vector<int32_t> Rangos() {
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

// The pots expected from the stakes and the independent ranking.
std::vector<int> PagosEsperados(const std::vector<int32_t>& rango) {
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

class VistaComprobadora : public vdr::VistaMesa {
  public:
    explicit VistaComprobadora(vdr::RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    int dinero = 0;
    int manosVistas = 0;
    int mensajesDeComputadora = 0;
    void Mensaje(const std::string& titulo, const std::string&, int, int) override {
        if (titulo == "Final de la mano") {
            ++manosVistas;
            int apostado = 0;
            for (int s = 1; s <= 4; ++s) apostado += TotalApostado(s, 1);
            EXPECT_EQ(SumaFichas(0), apostado) << "the pot is the stakes";
            const auto pagos = PagosEsperados(Rangos());
            int pagado = 0;
            for (int s = 1; s <= 4; ++s) {
                EXPECT_EQ(Ganancia[s], pagos[s]) << "seat " << s << " hand " << NumMano;
                pagado += Ganancia[s];
            }
            EXPECT_EQ(pagado, SumaFichas(0)) << "the pot is wholly paid";
        } else if (titulo.rfind("Límite", 0) == 0 || titulo.rfind("No puede", 0) == 0 ||
                   titulo == "Apuesta insuficiente") {
            ++mensajesDeComputadora;
        }
    }
    void ManoTerminada() override {
        EXPECT_EQ(SumaFichas(0), 0);
        EXPECT_EQ(DineroEnMesa(), dinero) << "money is kept, hand " << NumMano;
    }

  private:
    vdr::RelojVirtual& reloj_;
};

TEST_F(PokerReglas, SeededMatchesOfEveryDeckJokersAndLawEndWithOneSeatHoldingAllTheChips) {
    VistaComprobadora vista(reloj);
    InstalaVista(&vista);
    int partidas = 0;
    uint64_t semilla = 1;
    const int leyes[] = {1, 10, 13, 14};
    while (partidas < kPartidas) {
        for (int baraja = 1; baraja <= 6 && partidas < kPartidas; ++baraja) {
            for (int comodines = 1; comodines <= 3; ++comodines) {
                for (int ley : leyes) {
                    automatica::PreparaPartida(kPoker);
                    CartasEnBaraja = static_cast<int16_t>(baraja);
                    ComodinesEnJuego = static_cast<int16_t>(comodines);
                    LeyApertura = static_cast<int16_t>(std::max(ley, baraja));
                    RestoInicial = static_cast<int16_t>(semilla % 3 == 0 ? 200 : 60);
                    ApuestaSalida = static_cast<int16_t>(semilla % 4 == 0 ? 2 : 5);
                    ApuestaMaxima = static_cast<int16_t>(semilla % 5 == 0 ? 100 : 25);
                    LimiteDescartes = static_cast<int16_t>(semilla % 6 + 0 == 0 ? 3 : 5);
                    for (int s = 1; s <= 4; ++s) {
                        CaracterJugador[s] = static_cast<int16_t>((s + semilla) % 3 + 1);
                        NivelJuego[s] = static_cast<int16_t>((semilla * 37 + s * 23) % 101);
                    }
                    vista.dinero = 4 * RestoInicial;
                    automatica::JuegaPartida(semilla++);
                    ++partidas;
                    int conFichas = 0;
                    for (int s = 1; s <= 4; ++s) conFichas += SumaFichas(s) > 0;
                    ASSERT_EQ(conFichas, 1) << "seed " << semilla - 1;
                    EXPECT_EQ(SumaFichas(GanadorPartida), vista.dinero);
                    if (HasFailure()) return;
                }
            }
        }
    }
    EXPECT_EQ(vista.mensajesDeComputadora, 0);
    EXPECT_GT(vista.manosVistas, 1000);
    InstalaVista(nullptr);
}

}  // namespace
