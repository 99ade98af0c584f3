// The deal round the table, the start of a hand of the six games that share it, and the
// person's choice of the first player.

#include <cstring>
#include <map>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "table/marco/disposicion.h"
#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "games/trick/estado_bazas.h"
#include "harness/cuenta_cartas.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "platform/ventana.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/estado_mano.h"
#include "table/marco/vista_dibujada.h"
#include "model/registro_juegos.h"
#include "model/inicio_mano.h"
#include "model/reparto.h"
#include "model/mazo.h"
#include "model/turno.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;

using prueba::BarajaCompleta;
using prueba::Cuenta;

// Every card at the table: the stock, the discard pile, the hands and, where it lies apart
// from them, the card in force.
Cuenta EnLaMesa() {
    Cuenta c = prueba::EnLaMesa();
    const bool aparte = JuegoActual == kBrisca || JuegoActual == kPumba ||
                        (JuegoActual == kTute && NumJugadores == 2);
    if (aparte) c[{PaloQuePinta, NumeroQuePinta}]++;
    return c;
}

void VaciaManos() {
    std::memset(Cartas, 0, sizeof Cartas);
    std::memset(NumCartas, 0, sizeof NumCartas);
}

struct Entrega {
    int jugador;
    int slot;
    int abanico;
};

// The drawn table with the deal's cards, the opening card and the trump's blink recorded
// instead of shown, and told of each sound it plays.
class VistaReparto final : public VistaDibujada {
public:
    std::function<void(int jugador, int slot, int n)> entrega;
    std::function<void(int palo, int numero, int v0, int v1)> vuelo;
    std::function<void(int jugador, int slot, int veces)> parpadeo;
    std::function<void(int id)> sonido;
    void Sonido(int id, bool hastaElFinal) override {
        if (sonido) sonido(id);
        VistaDibujada::Sonido(id, hastaElFinal);
    }
    void CartaRepartida(int jugador, int slot, int n) override {
        const auto& c = Cartas[jugador][1][slot];
        entrega(jugador, slot, n);
        vuelo(c[AtrPalo], c[AtrNumero], kVistaReverso, c[AtrVista]);
    }
    void TriunfoBajoMazo() override {
        vuelo(PaloQuePinta, NumeroQuePinta, kVistaCara, kVistaCara);
        VistaDibujada::TriunfoBajoMazo();
    }
    void PrimerDescarte(int palo, int numero) override {
        vuelo(palo, numero, kVistaCara, kVistaCara);
        VistaDibujada::PrimerDescarte(palo, numero);
    }
    void PrimeraCartaCentro() override {
        vuelo(PaloQuePinta, NumeroQuePinta, kVistaCara, kVistaCara);
        VistaDibujada::PrimeraCartaCentro();
    }
    void TriunfoDelRepartidor(int jugador, int slot) override {
        if (!parpadeo) return VistaDibujada::TriunfoDelRepartidor(jugador, slot);
        auto& carta = Cartas[jugador][1][slot];
        carta[AtrVista] = kVistaCara;
        parpadeo(jugador, slot, 3);
        carta[AtrVista] = CartasJugador[jugador];
    }
};

// The person at the table, with what happens when the notice to choose the first player
// shows.
class PersonaReparto final : public Jugadores {
public:
    std::function<void(const std::string& texto)> aviso;
    int borrados = 0;
    void EligeJugada(void (*decide)()) override { mesa_.EligeJugada(decide); }
    bool EsperaFinDeMano() override { return mesa_.EsperaFinDeMano(); }
    int EligeJugadorMano() override {
        if (aviso) aviso(kAvisoEligeMano);
        const int elegido = mesa_.EligeJugadorMano();
        ++borrados;
        return elegido;
    }
    bool ReparteManualmente() override { return false; }
    bool Pregunta(const std::string& t, const std::string& x, int l, int tema) override {
        return mesa_.Pregunta(t, x, l, tema);
    }

private:
    JugadoresMesa mesa_;
};

class Reparto : public ::testing::Test {
  protected:
    void SetUp() override {
        CalculaDisposicion(1024, 768);
        vista.entrega = [this](int jugador, int slot, int n) {
            entregas.push_back({jugador, slot, n});
        };
        vista.vuelo = [this](int palo, int numero, int v0, int v1) {
            vuelos.push_back({palo, numero});
            vistas.push_back({v0, v1});
        };
        InstalaVista(&vista);
        InstalaJugadores(&persona);
        piloto.VigilaMesa(&Mesa().Fondo(), "reparto-atasco.png");
    }
    void TearDown() override {
        InstalaVista(nullptr);
        InstalaJugadores(nullptr);
        DescargaMesa();
    }

    // The points each seat has scored in the match so far, as the hand records keep them.
    static void Totales(const std::function<int(int)>& puntos) {
        for (int s = 1; s <= 4; ++s) ManosJugadas[1].Anotacion[s] = Puntos(puntos(s));
        if (NumMano < 1) NumMano = 0;
    }

    void Juego(int16_t juego, std::vector<int> encendidos) {
        JuegoActual = juego;
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 2;
        for (int s : encendidos) EstadoJugador[s] = 1;
        NumJugadores = static_cast<int16_t>(encendidos.size());
        PreparaBaraja();
        SituaCentroMesa();
        SituaMazoEnHuecoLibre();
        PartidaEnCurso = true;
        JugadorMano = static_cast<int16_t>(encendidos.front());
    }

    std::vector<int> Orden() const {
        std::vector<int> orden;
        for (const auto& e : entregas) orden.push_back(e.jugador);
        return orden;
    }

    prueba::EntornoPruebas entorno;
    prueba::Piloto piloto{entorno};
    std::vector<Entrega> entregas;
    std::vector<std::pair<int, int>> vuelos;
    std::vector<std::pair<int, int>> vistas;
    VistaReparto vista;
    PersonaReparto persona;
};

struct Patron {
    const char* nombre;
    int16_t juego;
    std::vector<int> encendidos;
    int porJugador;
    int enMazo;  // cards left in the stock after the opening card
    int descartes;
};

// Without a printer googletest lists the parameter as its raw bytes, padding included: an
// unreadable name, and a read of uninitialised memory under valgrind.
void PrintTo(const Patron& p, std::ostream* os) { *os << p.nombre; }

class PatronesDeReparto : public Reparto, public ::testing::WithParamInterface<Patron> {};

// Fifty hands of each pattern: every card exactly once, every player taking part with a
// full hand, the first player moving on.
TEST_P(PatronesDeReparto, FiftyHandsDealEveryCardOnce) {
    const Patron& p = GetParam();
    Juego(p.juego, p.encendidos);
    if (p.juego == kChinchon) {
        // Seat 3 has reached the limit and is out of the match.
        LimitePartida = 50;
        Totales([](int s) { return s == 3 ? 55 : 10; });
    }
    int16_t manoAnterior = JugadorMano;
    for (int h = 1; h <= 50; ++h) {
        entregas.clear();
        IniciaMano();
        ASSERT_TRUE(ManoEnCurso && PartidaEnCurso) << p.nombre << " hand " << h;
        ASSERT_EQ(NumMano, h);
        EXPECT_EQ(EnLaMesa(), BarajaCompleta()) << p.nombre << " hand " << h;
        EXPECT_EQ(CartasEnMazo, p.enMazo) << p.nombre;
        EXPECT_EQ(NumDescartes, p.descartes) << p.nombre;
        for (int s = 1; s <= 4; ++s) {
            const bool juega = RecibeCartas(s);
            EXPECT_EQ(NumCartas[s][1], juega ? p.porJugador : 0) << p.nombre << " seat " << s;
        }
        // Every round starts with the first player.
        ASSERT_FALSE(entregas.empty());
        EXPECT_EQ(entregas.front().jugador, JugadorMano) << p.nombre;
        if (h > 1) {
            int16_t esperado = manoAnterior;
            AvanzaJugador(esperado);
            EXPECT_EQ(JugadorMano, esperado) << p.nombre << " hand " << h;
        }
        manoAnterior = JugadorMano;
        EXPECT_FALSE(RepartoEnCurso);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Juegos, PatronesDeReparto,
    ::testing::Values(Patron{"Tute2", kTute, {2, 4}, 6, 40 - 12 - 1, 0},
                      Patron{"Tute3", kTute, {1, 2, 4}, 12, 0, 0},
                      Patron{"Tute4", kTute, {1, 2, 3, 4}, 10, 0, 0},
                      Patron{"Brisca3", kBrisca, {1, 2, 3}, 3, 36 - 9 - 1, 0},
                      Patron{"Brisca4", kBrisca, {1, 2, 3, 4}, 3, 40 - 12 - 1, 0},
                      Patron{"Cinquillo", kCinquillo, {1, 2, 3, 4}, 10, 0, 0},
                      Patron{"Mus", kMus, {1, 2, 3, 4}, 4, 40 - 16, 0},
                      Patron{"ChinchonUnoFuera", kChinchon, {1, 2, 3, 4}, 7, 48 - 21 - 1, 1},
                      Patron{"Pumba", kPumba, {1, 2, 3, 4}, 5, 40 - 20 - 1, 0}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST_F(Reparto, BriscaForTwoAlternatesCardsAndTurnsUpTheSeventh) {
    Juego(kBrisca, {2, 4});
    JugadorMano = 4;
    NumMano = 1;  // the next hand rotates the first player to seat 2
    IniciaMano();
    EXPECT_EQ(JugadorMano, 2);
    for (int k = 1; k <= 3; ++k) {
        EXPECT_EQ(Cartas[2][1][k][AtrNumero], Mazo[2 * k - 1][2]);
        EXPECT_EQ(Cartas[4][1][k][AtrPalo], Mazo[2 * k][1]);
        EXPECT_EQ(Cartas[4][1][k][AtrNumero], Mazo[2 * k][2]);
    }
    EXPECT_EQ(PaloQuePinta, Mazo[7][1]);
    EXPECT_EQ(NumeroQuePinta, Mazo[7][2]);
    EXPECT_EQ(SiguienteCarta, 8);
    EXPECT_TRUE(PintaBajoMazo);
    EXPECT_EQ(PosXMazo, PosXHuecoMazo);
    EXPECT_EQ(PosYMazo, PosYHuecoMazo);
    // Cards fly face down and land as the seat shows them; the trump flies face up.
    EXPECT_EQ(vistas.front(), std::make_pair(1, int(CartasJugador[2])));
    EXPECT_EQ(vistas.back(), std::make_pair(2, 2));
    EXPECT_EQ(vuelos.back(), std::make_pair(int(PaloQuePinta), int(NumeroQuePinta)));
    EXPECT_EQ(piloto.sonidos.back(), kSonidoCartaSale);
}

TEST_F(Reparto, TuteForFourTurnsUpTheDealersLastCard) {
    Juego(kTute, {1, 2, 3, 4});
    JugadorMano = 3;
    NumMano = 1;
    std::vector<std::pair<int, int>> parpadeos;
    vista.parpadeo = [&](int jugador, int slot, int veces) {
        parpadeos.push_back({jugador, slot});
        EXPECT_EQ(veces, 3);
        EXPECT_EQ(Cartas[jugador][1][slot][AtrVista], 2);
    };
    IniciaMano();
    // The first player moved on to 4; the dealer is the player before, seat 3.
    EXPECT_EQ(JugadorMano, 4);
    ASSERT_EQ(parpadeos, (std::vector<std::pair<int, int>>{{3, 10}}));
    EXPECT_EQ(PaloQuePinta, Cartas[3][1][10][AtrPalo]);
    EXPECT_EQ(NumeroQuePinta, Cartas[3][1][10][AtrNumero]);
    EXPECT_EQ(Cartas[3][1][10][AtrVista], CartasJugador[3]);
    EXPECT_FALSE(PintaBajoMazo);
    // Two rounds of five, from the first player.
    const std::vector<int> orden = Orden();
    ASSERT_EQ(orden.size(), 40u);
    EXPECT_EQ(std::vector<int>(orden.begin(), orden.begin() + 6),
              (std::vector<int>{4, 4, 4, 4, 4, 1}));
}

TEST_F(Reparto, PumbaLaysItsFirstCardLeftOfTheStocksHome) {
    Juego(kPumba, {1, 2, 3, 4});
    IniciaMano();
    EXPECT_EQ(CartasJugadas[0][0][1], PaloQuePinta);
    EXPECT_EQ(CartasJugadas[0][0][2], NumeroQuePinta);
    EXPECT_EQ(JugadorDeCarta[PaloQuePinta][NumeroQuePinta], 9);
    EXPECT_EQ(PosXMazo, PosXHuecoMazo);
    Control* boton = Mesa().Busca("Pic_Pulsador", vdr::Juego(kPumba).BotonDeMano);
    ASSERT_NE(boton, nullptr);
    EXPECT_TRUE(boton->Visible());
    EXPECT_EQ(boton->Ancho(), 80);
    EXPECT_EQ(boton->Y(), ZonaAbajo[4] - 82);
}

TEST_F(Reparto, ChinchonEndsTheMatchWhenOnePlayerIsLeft) {
    Juego(kChinchon, {1, 3});
    LimitePartida = 50;
    Totales([](int s) { return s == 1 ? 50 : 12; });
    IniciaMano();
    EXPECT_FALSE(PartidaEnCurso);
    EXPECT_FALSE(ManoEnCurso);
    EXPECT_TRUE(entregas.empty());
    EXPECT_EQ(NumCartas[3][1], 0);
}

// Mended: a first player that cannot lead (none yet, or out of the match) still deals,
// from the next player who takes part, and the deal ends.
TEST_F(Reparto, AFirstPlayerWhoCannotLeadGivesWayToTheNext) {
    const std::vector<std::pair<int16_t, int>> casos{{0, 1}, {2, 3}};
    for (const auto& [mano, primero] : casos) {
        entregas.clear();
        Juego(kChinchon, {1, 2, 3});
        LimitePartida = 50;
        Totales([](int s) { return s == 2 ? 60 : 0; });
        TurnoSalida = 2;  // nothing moves the first player before the deal
        JugadorMano = mano;
        NumMano = 3;
        persona.aviso = [this](const std::string&) {
            piloto.Ejecuta([] { SeleccionaJugadorMano(1); });
        };
        IniciaMano();
        EXPECT_EQ(entregas.front().jugador, primero) << "from " << mano;
        EXPECT_EQ(NumCartas[1][1], 7);
        EXPECT_EQ(NumCartas[2][1], 0);
        EXPECT_EQ(NumCartas[3][1], 7);
        EXPECT_EQ(JugadorMano, 1);
    }
}

TEST_F(Reparto, BlackJackDealsThePuntersTwiceAndTheBankOnce) {
    Juego(kBlackJack, {1, 2, 3, 4});
    JugadorBanca = 2;
    JugadorMano = 3;
    for (int s : {3, 4, 1}) Apuestas[s][1][2] = 5;
    ReparteCartas();
    EXPECT_EQ(Orden(), (std::vector<int>{3, 4, 1, 2, 3, 4, 1}));
    EXPECT_EQ(entregas[3].abanico, 1);
    EXPECT_EQ(entregas[0].abanico, 2);
    EXPECT_EQ(NumCartas[2][1], 1);

    // A punter without a stake gets nothing.
    entregas.clear();
    VaciaManos();
    Apuestas[4][1][2] = 0;
    ReparteCartas();
    EXPECT_EQ(Orden(), (std::vector<int>{3, 1, 2, 3, 1}));
}

// Fifty hands from one shoe: each card comes from the stock's next position, and a new
// shoe is shuffled in the middle of a deal when the old one runs out.
TEST_F(Reparto, BlackJackDealsFiftyHandsAcrossNewShoes) {
    Juego(kBlackJack, {1, 2, 3, 4});
    JugadorBanca = 2;
    JugadorMano = 3;
    for (int s : {3, 4, 1}) Apuestas[s][1][2] = 5;
    Cuenta usadas;
    int barajadas = 0;
    int nuevasEnMitad = 0;
    vista.sonido = [&](int id) {
        if (id != kSonidoBarajar) return;
        // The shoe that ends held every card six times.
        if (barajadas > 0) {
            for (const auto& [carta, n] : BarajaCompleta()) EXPECT_EQ(usadas[carta], n);
            if (!entregas.empty()) ++nuevasEnMitad;
        }
        usadas.clear();
        ++barajadas;
    };
    vista.vuelo = [&](int palo, int numero, int, int) {
        EXPECT_EQ(std::make_pair(palo, numero), std::make_pair(int(Mazo[SiguienteCarta - 1][1]),
                                                               int(Mazo[SiguienteCarta - 1][2])));
        usadas[{palo, numero}]++;
    };
    for (int h = 1; h <= 50; ++h) {
        entregas.clear();
        VaciaManos();
        ReparteCartas();
        ASSERT_EQ(Orden(), (std::vector<int>{3, 4, 1, 2, 3, 4, 1})) << "hand " << h;
    }
    // 312 cards give 44 hands of 7 and 4 cards: the 45th hand needs a new shoe mid-deal.
    EXPECT_EQ(barajadas, 2);
    EXPECT_EQ(nuevasEnMitad, 1);
}

TEST_F(Reparto, WhoTakesPartInTheBettingGames) {
    Juego(kPoker, {1, 2, 3, 4});
    Fichas[1][1] = 3;  // seat 1 has chips, seat 2 none, seat 3 staked its last ones
    Apuestas[3][1][2] = 5;
    ApuestaSalida = 5;
    EXPECT_FALSE(RecibeCartas(1));
    EXPECT_TRUE(RecibeCartas(3));
    ApuestaSalida = 0;
    EXPECT_TRUE(RecibeCartas(1));
    EXPECT_FALSE(RecibeCartas(2));
    JuegoActual = kSieteYMedia;
    EXPECT_TRUE(RecibeCartas(1));
    EXPECT_FALSE(RecibeCartas(3));
}

TEST_F(Reparto, SieteYMediaDealsOneHalfCoveredCard) {
    Juego(kSieteYMedia, {1, 2, 3, 4});
    for (int s = 1; s <= 4; ++s) Fichas[s][2] = 10;
    ReparteCartas();
    for (int s = 1; s <= 4; ++s) {
        EXPECT_EQ(NumCartas[s][1], 1);
        EXPECT_EQ(Cartas[s][1][1][AtrTapada], 1);
    }
}

class EleccionMano : public Reparto {
  protected:
    void Prepara(int16_t juego) {
        Juego(juego, {1, 2, 4});
        TurnoSalida = 2;
        persona.aviso = [this](const std::string& texto) {
            aviso = texto;
            // The person first clicks the switched-off seat, then seat 4.
            piloto.Ejecuta([this] { tomados.push_back(SeleccionaJugadorMano(3)); });
            piloto.Ejecuta([this] { tomados.push_back(SeleccionaJugadorMano(4)); });
        };
    }
    std::string aviso;
    std::vector<bool> tomados;
};

TEST_F(EleccionMano, AClickOnASeatThatTakesPartEndsTheChoice) {
    Prepara(kTute);
    IniciaMano();
    EXPECT_EQ(aviso, "Elija el jugador que va a ser mano");
    EXPECT_EQ(tomados, (std::vector<bool>{false, true}));
    EXPECT_EQ(JugadorMano, 4);
    EXPECT_FALSE(EligiendoMano);
    EXPECT_EQ(persona.borrados, 1);
    EXPECT_EQ(piloto.sonidos.back(), kSonidoAviso);
    EXPECT_TRUE(ManoEnCurso);
    // Outside the choice a click on a seat is not taken.
    EXPECT_FALSE(SeleccionaJugadorMano(1));
}

TEST_F(EleccionMano, InTheBankingGamesTheBankSitsBeforeTheChosenSeat) {
    Prepara(kSieteYMedia);
    for (int s : {1, 2, 4}) JugadorEnJuego[s] = true;
    EligeJugadorMano();
    EXPECT_EQ(JugadorMano, 4);
    EXPECT_EQ(JugadorBanca, 2);
}

TEST_F(EleccionMano, AStoppedMatchEndsTheWaitWithoutAChoice) {
    Prepara(kBrisca);
    persona.aviso = [this](const std::string&) {
        piloto.Ejecuta([] { PartidaEnCurso = false; });
    };
    JugadorMano = 2;
    for (int s : {1, 2, 4}) JugadorEnJuego[s] = true;
    EligeJugadorMano();
    EXPECT_EQ(JugadorMano, 2);
    EXPECT_FALSE(EligiendoMano);
}

}  // namespace
