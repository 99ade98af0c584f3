// Pumba on the rules alone: seeded automatic matches for two, three and four players, every
// card checked against an independent reading of the rules and every card accounted for;
// then hands dealt by the test that show each card effect, the closing of a hand, the shout
// and the catch; then the decision's own edge cases.

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/manos.h"
#include "harness/reparto_pumba.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/vista_texto.h"

#include "core/cartas_texto.h"
#include "games/pumba/estado_pumba.h"
#include "games/pumba/pumba.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/historico.h"
#include "model/partida.h"
#include "platform/azar.h"

namespace {

using namespace vdr;

// The seats of a match, switched on in `asientos`, computer players all.
void PreparaMesa(const std::vector<int>& asientos, int limite) {
    JuegoActual = kPumba;
    for (int s = 1; s <= 4; ++s) {
        const bool en = std::find(asientos.begin(), asientos.end(), s) != asientos.end();
        EstadoJugador[s] = static_cast<int16_t>(en ? 1 : 2);
        ControlJuego[s] = 1;
    }
    NumJugadores = static_cast<int16_t>(asientos.size());
    PausaEntreJugadas = false;
    LimitePartida = static_cast<int16_t>(limite);
    TurnoSalida = 1;
    Sentido = 1;
    PreparaBaraja();
}

// An independent reading of the rule of a card laid on the card in force.
bool LegalSegunReglas(int palo, int numero, int paloFuerza, int numeroFuerza, int doses,
                      bool sigueAs) {
    if (sigueAs && palo != paloFuerza) return false;
    if (numero == 2) return true;
    if (doses > 0) return false;
    return numero == 10 || numero == numeroFuerza || palo == paloFuerza;
}

// Every card of the deck once: in a hand, in the stock or on the table.
void CompruebaCartasConservadas() {
    std::map<std::pair<int, int>, int> vistas;
    for (int s = 1; s <= 4; ++s)
        for (int k = 1; k <= NumCartas[s][1]; ++k)
            ++vistas[{Cartas[s][1][k][AtrPalo], Cartas[s][1][k][AtrNumero]}];
    for (int i = 0; i < CartasEnMazo; ++i)
        ++vistas[{Mazo[SiguienteCarta + i][1], Mazo[SiguienteCarta + i][2]}];
    for (int p = 1; p <= 4; ++p)
        for (int n = 1; n <= 13; ++n)
            if (JugadorDeCarta[p][n] != 0) ++vistas[{p, n}];
    ASSERT_EQ(vistas.size(), 40u);
    for (const auto& [carta, veces] : vistas) {
        ASSERT_EQ(veces, 1) << TextoCarta(carta.first, carta.second);
        ASSERT_TRUE(NumeroEnJuego[carta.second]) << TextoCarta(carta.first, carta.second);
    }
}

// The silent view that looks at every card laid and at every end of a hand.
class VistaVigilante final : public VistaMesa {
public:
    explicit VistaVigilante(RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    void ManoPreparada() override {
        turnos = 0;
        ultimo_ = {0, 0, 0};
        seguidosDos_ = 0;
        ++manos;
    }
    void TurnoAvanzado(int) override {
        ++turnos;
        maxTurnos = std::max(maxTurnos, turnos);
    }
    void CartaJugada(int jugador, int, int palo, int numero, DestinoCarta) override {
        ++jugadas;
        // The card in force follows the card laid: its número, and its suit but for a Sota.
        if (ultimo_[0] != 0) {
            EXPECT_EQ(NumeroQuePinta, ultimo_[2]);
            if (ultimo_[2] != 10) {
                EXPECT_EQ(PaloQuePinta, ultimo_[1]);
            }
            EXPECT_TRUE(PaloQuePinta >= 1 && PaloQuePinta <= 4);
        }
        EXPECT_LE(pumba::DosesPendientes, seguidosDos_);
        if (pumba::SigueAs) {
            EXPECT_EQ(ultimo_[2], 1);
        }
        EXPECT_TRUE(LegalSegunReglas(palo, numero, PaloQuePinta, NumeroQuePinta,
                                     pumba::DosesPendientes, pumba::SigueAs))
            << TextoCarta(palo, numero) << " sobre " << TextoCarta(PaloQuePinta, NumeroQuePinta);
        seguidosDos_ = numero == 2 ? seguidosDos_ + 1 : 0;
        ultimo_ = {jugador, palo, numero};
        CompruebaCartasConservadas();
    }
    void FinDeMano(int ganador) override {
        CompruebaCartasConservadas();
        // The winner laid his last card, or nobody could lay one and he holds the fewest
        // points, the lowest seat on a tie.
        if (NumCartas[JugadorActual][1] == 0) {
            EXPECT_EQ(ganador, JugadorActual);
        } else {
            int bajo = 0;
            for (int s = 1; s <= 4; ++s) {
                if (!JugadorEnJuego[s]) continue;
                if (bajo == 0 || PuntosQuedanEnMano(s) < PuntosQuedanEnMano(bajo)) bajo = s;
            }
            EXPECT_EQ(ganador, bajo);
            ++cerradas;
        }
    }

    int manos = 0;
    int turnos = 0;
    int maxTurnos = 0;
    int jugadas = 0;
    int cerradas = 0;

private:
    RelojVirtual& reloj_;
    std::array<int, 3> ultimo_{};
    int seguidosDos_ = 0;
};

class PartidasPumba : public prueba::PartidaSilenciosa {};

TEST_F(PartidasPumba, SeededMatchesForTwoThreeAndFourEndWithLegalPlaysAndEveryCardKept) {
    VistaVigilante vista(reloj);
    InstalaVista(&vista);
    const std::vector<std::vector<int>> mesas = {{1, 3}, {2, 4}, {1, 2, 4}, {1, 2, 3}, {1, 2, 3, 4}};
    for (size_t m = 0; m < mesas.size(); ++m) {
        for (uint64_t semilla = 1; semilla <= 40; ++semilla) {
            SCOPED_TRACE("mesa " + std::to_string(m) + " semilla " + std::to_string(semilla));
            PreparaMesa(mesas[m], 50);
            for (int s = 1; s <= 4; ++s) {
                NivelJuego[s] = static_cast<int16_t>((semilla * 37 + s * 29) % 101);
                CaracterJugador[s] = static_cast<int16_t>((semilla + s) % 3 + 1);
            }
            Sentido = semilla % 2 ? 1 : -1;
            ElAzar().FijaSemilla(semilla);
            ComienzaPartida();
            ASSERT_FALSE(PartidaEnCurso);
            // The match ends once at most one switched-on player is below the limit, and
            // its winner is one of them.
            int bajo = 0;
            for (int s = 1; s <= 4; ++s) bajo += EstadoJugador[s] == 1 && TotalPuntosJugador(s) < 50;
            EXPECT_LE(bajo, 1);
            EXPECT_LT(TotalPuntosJugador(GanadorPartida), 50);
            // Each hand: the winner takes 5 off, every other player in it adds his points.
            for (int h = 1; h <= NumMano; ++h) {
                const auto& r = ManosJugadas[h];
                int ganadores = 0;
                for (int s = 1; s <= 4; ++s) {
                    if (r.Marcas[s][1] != 1) continue;
                    ++ganadores;
                    EXPECT_EQ(r.Anotacion[s].value_or(Puntos(0)).Entero(), -5);
                }
                EXPECT_EQ(ganadores, 1) << "mano " << h;
            }
            if (HasFatalFailure()) return;
        }
    }
    // A hand never spins: 39 cards can be laid at most, with a penalty or a round of passes
    // between two of them.
    EXPECT_LE(vista.maxTurnos, 39 * 5 + 4);
    EXPECT_GT(vista.jugadas, 1000);
    InstalaVista(nullptr);
}

// ---------------------------------------------------------------------------------------
// Hands dealt by the test.

using Reparto = prueba::RepartoPumba;

// Logs what the match tells, with the message texts and every step of the turn, and deals
// the first hand as the test says once the deck has been dealt.
class VistaAmanada final : public prueba::VistaTexto {
public:
    VistaAmanada(RelojVirtual& reloj, Reparto reparto) : reloj_(reloj), reparto_(std::move(reparto)) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    void Mensaje(const std::string& titulo, const std::string& texto, int lineas, int) override {
        Anota("mensaje " + titulo + " (" + std::to_string(lineas) + "): " + texto);
    }
    void TurnoAvanzado(int jugador) override { Anota("avanza " + std::to_string(jugador)); }
    void ManoPreparada() override {
        if (NumMano == 1) prueba::AmanaPumba(reparto_);
        Anota("mano preparada");
    }
    // The log lines after the first line that begins with `desde`.
    std::vector<std::string> Tras(const std::string& desde) const {
        auto it = std::find_if(eventos.begin(), eventos.end(),
                               [&](const std::string& e) { return e.rfind(desde, 0) == 0; });
        if (it == eventos.end()) return {};
        return {it + 1, eventos.end()};
    }

private:
    RelojVirtual& reloj_;
    Reparto reparto_;
};

// Computer players whose decision reads a fixed random number; one seat may be a person who
// plays the decision's card with a click and names the suit `palo` after a Sota.
class JugadoresFijados final : public JugadoresAutomaticos {
public:
    void EligeJugada(void (*decide)()) override {
        AzarTurno = azar;
        JugadoresAutomaticos::EligeJugada(decide);
        if (JugadorActual == persona) JugadaManual = true;
    }
    int EligePalo(const int16_t (&quedan)[5], int sugerido) override {
        ++palosPedidos;
        for (int p = 1; p <= 4; ++p) quedanVistas[p] = quedan[p];
        return palo != 0 ? palo : sugerido;
    }
    double azar = 0.5;
    int persona = 0;
    int palo = 0;
    int palosPedidos = 0;
    int16_t quedanVistas[5]{};
};

class ManosAmanadas : public prueba::PartidaSilenciosa {
protected:
    // Plays one hand of the deal; `asientos` switched on; every seat at `nivel`.
    VistaAmanada& Juega(const std::vector<int>& asientos, const Reparto& reparto, int nivel = 100) {
        PreparaMesa(asientos, 1);
        for (int s = 1; s <= 4; ++s) {
            NivelJuego[s] = static_cast<int16_t>(nivel);
            CaracterJugador[s] = 2;
        }
        for (const auto& [s, n] : niveles) NivelJuego[s] = static_cast<int16_t>(n);
        vistas_.push_back(std::make_unique<VistaAmanada>(reloj, reparto));
        InstalaVista(vistas_.back().get());
        InstalaJugadores(&jugadores);
        ComienzaPartida();
        InstalaVista(nullptr);
        InstalaJugadores(nullptr);
        return *vistas_.back();
    }
    static int Cuenta(const std::vector<std::string>& eventos, const std::string& prefijo,
                      const std::string& hasta = "juega ") {
        int n = 0;
        for (const auto& e : eventos) {
            if (e.rfind(hasta, 0) == 0) break;
            n += e.rfind(prefijo, 0) == 0;
        }
        return n;
    }
    static std::string Primero(const std::vector<std::string>& eventos, const std::string& prefijo) {
        for (const auto& e : eventos)
            if (e.rfind(prefijo, 0) == 0) return e;
        return {};
    }

    JugadoresFijados jugadores;
    std::map<int, int> niveles;
    std::vector<std::unique_ptr<VistaAmanada>> vistas_;
};

TEST_F(ManosAmanadas, ADosAnsweredWithADosMakesTheNextPlayerDrawFourAndLoseHisTurn) {
    Reparto r;
    r.centro = "5O";
    r.manos[1] = "2O 4B 6B";
    r.manos[2] = "2C 4E 6E";
    r.manos[3] = "3E 4C 6C";
    r.mazo = "7B 7E 7C RB RE RC 3B 3C";
    const auto& v = Juega({1, 2, 3}, r);
    const auto tras1 = v.Tras("juega 1 2O");
    ASSERT_FALSE(tras1.empty());
    EXPECT_EQ(Primero(tras1, "dice 1"), "dice 1 Roba  2");
    const auto tras2 = v.Tras("juega 2 2C");
    ASSERT_FALSE(tras2.empty());
    EXPECT_EQ(Primero(tras2, "dice 2"), "dice 2 Roba  4");
    // Seat 3 holds no Dos: four cards and no play; then seat 1 again.
    EXPECT_EQ(Cuenta(tras2, "robada 3"), 4);
    EXPECT_EQ(Cuenta(tras2, "turno 3"), 0);
    EXPECT_EQ(Primero(tras2, "turno"), "turno 1");
}

TEST_F(ManosAmanadas, ADosOnAnEmptyStockSaysNothingAndItsPenaltyIsNoCard) {
    Reparto r;
    r.centro = "5O";
    r.manos[1] = "2O 4B";
    r.manos[3] = "3E 4C 6C";
    const auto& v = Juega({1, 3}, r);
    const auto tras = v.Tras("juega 1 2O");
    ASSERT_FALSE(tras.empty());
    EXPECT_EQ(Primero(tras, "dice 1"), "");
    EXPECT_EQ(Cuenta(tras, "robada 3"), 0);
    EXPECT_TRUE(pumba::ValorFalla[3][2]);
}

TEST_F(ManosAmanadas, ASieteTurnsTheDirectionWithThreePlayersAndNotWithTwo) {
    Reparto r;
    r.centro = "3O";
    r.manos[1] = "7O 4B 4C";
    r.manos[2] = "6O 6B";
    r.manos[3] = "5O 6E";
    auto& tres = Juega({1, 2, 3}, r);
    auto tras = tres.Tras("juega 1 7O");
    EXPECT_EQ(Primero(tras, "dice 1"), "dice 1 Cambio sentido");
    EXPECT_EQ(Primero(tras, "avanza"), "avanza 3");

    r.manos[2].clear();
    auto& dos = Juega({1, 3}, r);
    tras = dos.Tras("juega 1 7O");
    EXPECT_EQ(Cuenta(tras, "dice 1", "avanza"), 0);
    EXPECT_EQ(Primero(tras, "avanza"), "avanza 3");
}

TEST_F(ManosAmanadas, ACaballoSkipsTheNextPlayerSoThatWithTwoTheSamePlayerLaysAgain) {
    Reparto r;
    r.centro = "3O";
    r.manos[1] = "CO 6B 6E";
    r.manos[2] = "4O 5B";
    r.manos[3] = "5O 6C";
    r.mazo = "4E 5E";
    auto& dos = Juega({1, 3}, r);
    auto tras = dos.Tras("juega 1 CO");
    EXPECT_EQ(Primero(tras, "dice 1"), "dice 1 Salta");
    EXPECT_EQ(Primero(tras, "avanza"), "avanza 1");

    auto& tres = Juega({1, 2, 3}, r);
    tras = tres.Tras("juega 1 CO");
    EXPECT_EQ(Primero(tras, "avanza"), "avanza 3");
}

TEST_F(ManosAmanadas, AnAsWithAnotherCardOfItsSuitGivesASecondTurnInThatSuitOnly) {
    Reparto r;
    r.centro = "1C";
    r.manos[1] = "1O 5O 6B";
    r.manos[3] = "6E 6C 4C";
    r.mazo = "4E 5E";
    auto& v = Juega({1, 3}, r);
    auto tras = v.Tras("juega 1 1O");
    ASSERT_FALSE(tras.empty());
    EXPECT_EQ(Primero(tras, "avanza"), "avanza 1");
    EXPECT_EQ(Primero(tras, "juega"), "juega 1 5O");

    r.manos[1] = "1O 5B 6B";
    auto& sola = Juega({1, 3}, r);
    tras = sola.Tras("juega 1 1O");
    EXPECT_EQ(Primero(tras, "avanza"), "avanza 3");
}

TEST_F(ManosAmanadas, ASotaNamesTheSuitOfTheComputersChoiceOrOfThePersons) {
    Reparto r;
    r.centro = "3C";
    r.manos[1] = "SO 5B 6B";
    r.manos[3] = "4E 5E 7O";
    r.mazo = "4B 7B 3O";
    // Seat 1 keeps two Bastos; the words before the suit are drawn at random.
    auto& v = Juega({1, 3}, r);
    const std::string dicho = Primero(v.Tras("juega 1 SO"), "dice 1");
    EXPECT_TRUE(dicho == "dice 1 Jugamos a Bastos" || dicho == "dice 1 Elijo Bastos" ||
                dicho == "dice 1 Pasamos a Bastos")
        << dicho;
    EXPECT_EQ(jugadores.palosPedidos, 0);

    jugadores.persona = 1;
    jugadores.palo = 3;
    auto& persona = Juega({1, 3}, r);
    const auto tras = persona.Tras("juega 1 SO");
    ASSERT_EQ(jugadores.palosPedidos, 1);
    EXPECT_EQ(Primero(tras, "dice 1").substr(0, 6), "dice 1");
    EXPECT_NE(Primero(tras, "dice 1").find("Espadas"), std::string::npos);
    // Espadas is in force: seat 3 lays one.
    EXPECT_EQ(Primero(tras, "juega 3").back(), 'E');
}

TEST_F(ManosAmanadas, AHandClosesWhenNobodyCanLayAgainAndTheFewestPointsWin) {
    // Every Dos, every Sota and every four but 4O are out, and Oros but 4O: once 4O is laid
    // nobody can lay a card, though the stock still holds two.
    Reparto r;
    r.centro = "3O";
    r.jugadas = "1O 2O 5O 6O 7O SO CO RO 2C 2E 2B SC SE SB 4C 4E 4B";
    r.manos[1] = "4O 7B 7E";
    r.manos[3] = "5C";
    r.mazo = "5E 5B";
    auto& v = Juega({1, 3}, r);
    EXPECT_EQ(Primero(v.eventos, "mensaje Final de la mano"),
              "mensaje Final de la mano (6): Se ha cerrado la mano.\r\n\r\nJugador1 : 14 "
              "puntos.\r\n\r\nHa ganado la mano Jugador3. Se descuenta 5 puntos.");
    EXPECT_EQ(ManosJugadas[1].Anotacion[1]->Entero(), 14);
    EXPECT_EQ(ManosJugadas[1].Anotacion[3]->Entero(), -5);
    EXPECT_EQ(ManosJugadas[1].Detalle[1], "7 7 ");
}

TEST_F(ManosAmanadas, TheClosingTestLooksAtTheSuitASotaNames) {
    // The Sota de Oros is the last card of Oros, but the person names Bastos, which seat 3
    // still holds: the hand goes on.
    Reparto r;
    r.centro = "3O";
    r.jugadas = "1O 2O 4O 5O 6O 7O CO RO 2C 2E 2B SC SE SB";
    r.manos[1] = "SO 7C";
    r.manos[3] = "5B 6C";
    jugadores.persona = 1;
    jugadores.palo = 4;
    auto& v = Juega({1, 3}, r);
    EXPECT_EQ(Primero(v.Tras("juega 1 SO"), "juega"), "juega 3 5B");
}

TEST_F(ManosAmanadas, AFullRoundOfPassesOnAnEmptyStockEndsTheHand) {
    Reparto r;
    r.centro = "3O";
    r.manos[1] = "5C 1B";
    r.manos[3] = "6E";
    auto& v = Juega({1, 3}, r);
    EXPECT_EQ(Cuenta(v.eventos, "sin jugada", "mensaje Final"), 2);
    // Six points each: the lower seat wins.
    EXPECT_EQ(Primero(v.eventos, "mensaje Final de la mano"),
              "mensaje Final de la mano (6): Se ha cerrado la mano.\r\n\r\nJugador3 : 6 "
              "puntos.\r\n\r\nHa ganado la mano Jugador1. Se descuenta 5 puntos.");
}

TEST_F(ManosAmanadas, TheEndOfAHandSpeaksToSeatFourAndCountsOnePointAsOne) {
    NombreJugador[4] = "Ana";
    Reparto r;
    r.centro = "3O";
    r.manos[3] = "1C";
    r.manos[4] = "4O";
    r.mano = 4;
    auto& v = Juega({3, 4}, r);
    EXPECT_EQ(Primero(v.eventos, "mensaje Final de la mano"),
              "mensaje Final de la mano (4): Jugador3 : 1 punto.\r\n\r\nAna, has ganado la "
              "mano. Te descuentas 5 puntos.");
    EXPECT_EQ(ManosJugadas[1].Anotacion[1]->Entero(), 0);
    EXPECT_EQ(ManosJugadas[1].Detalle[3], "A ");
}

TEST_F(ManosAmanadas, AShoutSavesThePlayerAndSilenceGetsHimCaught) {
    Reparto r;
    r.centro = "3O";
    r.manos[1] = "5O 6O";
    r.manos[3] = "4E 4C 6B";
    r.mazo = "7B 7E 7C";
    jugadores.azar = 0.0;
    auto& grita = Juega({1, 3}, r);
    auto antes = grita.eventos;
    const auto juega = std::find_if(antes.begin(), antes.end(),
                                    [](const std::string& e) { return e.rfind("juega 1", 0) == 0; });
    ASSERT_NE(juega, antes.end());
    EXPECT_NE(std::find(antes.begin(), juega, "dice 1 Pumba"), juega);
    EXPECT_EQ(Cuenta(grita.Tras("juega 1"), "dice 3"), 0);

    // At level 0 seat 1 never shouts; seat 3 catches him and he draws two.
    niveles = {{1, 0}};
    auto& calla = Juega({1, 3}, r);
    const auto tras = calla.Tras("juega 1");
    EXPECT_EQ(Primero(tras, "dice 3"), "dice 3 Pumba. Toma  2");
    EXPECT_EQ(Cuenta(tras, "robada 1"), 2);
}

// ---------------------------------------------------------------------------------------
// The shout and the catch, and the decision, on a table set by the test.

class ReglasPumba : public prueba::PartidaSilenciosa {
protected:
    void SetUp() override {
        PartidaSilenciosa::SetUp();
        PreparaMesa({1, 2, 3, 4}, 50);
        for (int s = 1; s <= 4; ++s) JugadorEnJuego[s] = true;
        JugadoresEnMano = 4;
        InstalaVista(&vista);
    }
    void TearDown() override {
        InstalaVista(nullptr);
        PartidaSilenciosa::TearDown();
    }
    void Mazo3() {
        const auto mazo = CartasDeTexto("7B 7E 7C");
        for (size_t i = 0; i < mazo.size(); ++i) {
            Mazo[i + 1][1] = static_cast<int16_t>(mazo[i].palo);
            Mazo[i + 1][2] = static_cast<int16_t>(mazo[i].numero);
        }
        SiguienteCarta = 1;
        CartasEnMazo = 3;
    }
    prueba::VistaTexto vista;
};

TEST_F(ReglasPumba, TheShoutAndTheCatchFollowTheCardsHeldAndWhoIsAPerson) {
    JugadorActual = 2;
    prueba::PonMano(2, "5O 6O");
    Mazo3();
    // An automatic seat shouts only when the decision named it, and once.
    pumba::JugadorPumba = 3;
    CompruebaPumba();
    EXPECT_FALSE(PumbaGritado);
    pumba::JugadorPumba = 2;
    CompruebaPumba();
    EXPECT_TRUE(PumbaGritado);
    CompruebaPumba();
    EXPECT_EQ(vista.Eventos("dice").size(), 1u);
    // A person shouts whenever he presses.
    PumbaGritado = false;
    ControlJuego[2] = 2;
    pumba::JugadorPumba = 0;
    CompruebaPumba();
    EXPECT_TRUE(PumbaGritado);

    // One card: the computer named catches; else the person with the highest seat.
    prueba::PonMano(2, "5O");
    pumba::PumbaCazado = true;
    pumba::JugadorPumba = 1;
    AzarTurno = 0.5;
    CompruebaPumba();
    EXPECT_EQ(vista.Eventos("dice 1").back(), "dice 1 Pumba. Roba  2");
    EXPECT_EQ(NumCartas[2][1], 3);

    prueba::PonMano(2, "5O");
    pumba::PumbaCazado = false;
    ControlJuego[3] = ControlJuego[4] = 2;
    AzarTurno = 0.9;
    CompruebaPumba();
    EXPECT_EQ(vista.Eventos("dice 4").back(), "dice 4 Pumba. Coge  2");
    // One card left in the stock: the caught player draws that one; none: nobody catches.
    EXPECT_EQ(NumCartas[2][1], 2);
    prueba::PonMano(2, "5O");
    CompruebaPumba();
    EXPECT_EQ(NumCartas[2][1], 1);
    EXPECT_EQ(vista.Eventos("dice 4").size(), 1u);
    // Nobody manual besides the seat in turn: no catch.
    prueba::PonMano(2, "5O");
    Mazo3();
    ControlJuego[3] = ControlJuego[4] = 1;
    ControlJuego[1] = 1;
    CompruebaPumba();
    EXPECT_EQ(NumCartas[2][1], 1);
}

TEST_F(ReglasPumba, TheRulesOfACardAndOfAClosedHand) {
    PaloQuePinta = 1;
    NumeroQuePinta = 5;
    struct Caso {
        const char* carta;
        int doses;
        bool sigueAs;
        bool legal;
    };
    const Caso casos[] = {
        {"3O", 0, false, true},  {"5B", 0, false, true},  {"SB", 0, false, true},
        {"2B", 0, false, true},  {"3B", 0, false, false}, {"2B", 2, false, true},
        {"SB", 1, false, false}, {"3O", 1, false, false}, {"2B", 0, true, false},
        {"SB", 0, true, false},  {"SO", 0, true, true},   {"5B", 0, true, false},
    };
    for (const auto& c : casos) {
        pumba::DosesPendientes = static_cast<int16_t>(c.doses);
        pumba::SigueAs = c.sigueAs;
        const auto carta = CartasDeTexto(c.carta).at(0);
        EXPECT_EQ(SePuedeEcharCarta(carta.palo, carta.numero), c.legal) << c.carta;
    }

    // All of Oros, every Dos, Sota and Cuatro out: nobody can lay on the 4O.
    for (const auto& c : CartasDeTexto("1O 2O 3O 4O 5O 6O 7O SO CO RO 2C 2E 2B SC SE SB 4C 4E 4B"))
        JugadorDeCarta[c.palo][c.numero] = 1;
    EXPECT_TRUE(NadiePuedeEcharSobre(1, 4));
    // On a Dos the Sotas still count: the Dos's penalty once served, a Sota may follow.
    JugadorDeCarta[3][10] = 0;
    EXPECT_FALSE(NadiePuedeEcharSobre(1, 2));
    EXPECT_FALSE(NadiePuedeEcharSobre(1, 4));
    JugadorDeCarta[3][10] = 1;
    EXPECT_FALSE(NadiePuedeEcharSobre(2, 4));

    prueba::PonMano(1, "1O 2O 3O 7O SO CO RO");
    EXPECT_EQ(PuntosQuedanEnMano(1), 50);
}

TEST_F(ReglasPumba, TheDecisionListsOnlyDosesWhileDosesArePending) {
    JugadorActual = 1;
    PaloQuePinta = 1;
    NumeroQuePinta = 2;
    pumba::DosesPendientes = 1;
    prueba::PonMano(1, "3O 2B SO 2E");
    prueba::PonMano(2, "4O 5O");
    prueba::PonMano(3, "4C 5C");
    prueba::PonMano(4, "4E 5E");
    DecideJugadaPumba();
    ASSERT_EQ(NumJugadasPosibles, 2);
    for (int k = 1; k <= 2; ++k) EXPECT_EQ(Cartas[1][1][JugadasPosibles[k][2]][AtrNumero], 2);

    prueba::PonMano(1, "3O SO");
    DecideJugadaPumba();
    EXPECT_EQ(NumJugadasPosibles, 0);
    EXPECT_EQ(PosCartaElegida, 0);
}

TEST_F(ReglasPumba, TheLevelChoosesTheBestCardOrOneAtRandom) {
    JugadorActual = 1;
    PaloQuePinta = 1;
    NumeroQuePinta = 5;
    prueba::PonMano(1, "3O 4O 6O 7O 5B");
    prueba::PonMano(2, "4C 5C");
    prueba::PonMano(3, "4E 6C");
    prueba::PonMano(4, "4B 6E");
    struct Caso {
        int nivel;
        double azar;
        int fila;
    };
    // Level 90 or more, or r = Int(azar × 100 + 1) not above the level: the first row; else
    // row Int(azar × n + 1).
    const Caso casos[] = {{90, 0.99, 1}, {0, 0.0, 1}, {0, 0.5, 3}, {50, 0.49, 1}, {50, 0.5, 3},
                          {0, 0.99, 5}};
    for (const auto& c : casos) {
        NivelJuego[1] = static_cast<int16_t>(c.nivel);
        AzarTurno = c.azar;
        DecideJugadaPumba();
        ASSERT_EQ(NumJugadasPosibles, 5);
        EXPECT_EQ(PosCartaElegida, JugadasPosibles[c.fila][2]) << c.nivel << " " << c.azar;
        for (int k = 2; k <= 5; ++k) EXPECT_GE(JugadasPosibles[k - 1][1], JugadasPosibles[k][1]);
    }
    // The tutor plays at level 100 and gives the person his level back.
    NivelJuego[1] = 0;
    AzarTurno = 0.5;
    ModoTutor = true;
    DecideJugadaPumba();
    ModoTutor = false;
    EXPECT_EQ(PosCartaElegida, JugadasPosibles[1][2]);
    EXPECT_EQ(NivelJuego[1], 0);
    EXPECT_EQ(pumba::JugadorPumba, 1);
}

TEST_F(ReglasPumba, WhoShoutsAndWhoCatchesByLevel) {
    JugadorActual = 2;
    prueba::PonMano(1, "4C");
    prueba::PonMano(2, "5O 6O");
    prueba::PonMano(3, "4E");
    prueba::PonMano(4, "4B");
    PaloQuePinta = 1;
    NumeroQuePinta = 3;
    struct Caso {
        int nivelTurno;
        int nivelOtros;
        double azar;
        int pumba;
    };
    const Caso casos[] = {
        {100, 0, 0.94, 2}, {100, 0, 0.95, 0}, {5, 0, 0.0, 0},
        // A computer at 25 never catches; at 26 it catches when azar × 100 < 1.
        {0, 25, 0.0, 0},   {0, 26, 0.0, 1},   {0, 26, 0.01, 0},
        // The seat in turn, when it shouts, drops a lower catcher.
        {100, 100, 0.5, 2},
    };
    for (const auto& c : casos) {
        for (int s = 1; s <= 4; ++s) NivelJuego[s] = static_cast<int16_t>(c.nivelOtros);
        NivelJuego[2] = static_cast<int16_t>(c.nivelTurno);
        AzarTurno = c.azar;
        DecideJugadaPumba();
        EXPECT_EQ(pumba::JugadorPumba, c.pumba) << c.nivelTurno << " " << c.nivelOtros << " " << c.azar;
    }
    // The highest threshold catches; a person is never named.
    NivelJuego = {0, 60, 0, 90, 90};
    ControlJuego[3] = 2;
    AzarTurno = 0.3;
    DecideJugadaPumba();
    EXPECT_EQ(pumba::JugadorPumba, 4);
}

TEST_F(ReglasPumba, ASotaWithNoSuitWorthNamingScoresBelowZero) {
    JugadorActual = 1;
    PaloQuePinta = 1;
    NumeroQuePinta = 5;
    // Every suit has fewer than two cards to come.
    for (int p = 1; p <= 4; ++p)
        for (int n : {1, 2, 3, 4, 5, 6, 7, 10, 11, 12}) JugadorDeCarta[p][n] = 1;
    for (const char* c : {"SO", "4B", "6E", "7C"}) {
        const auto carta = CartasDeTexto(c).at(0);
        JugadorDeCarta[carta.palo][carta.numero] = 0;
    }
    prueba::PonMano(1, "SO 4B");
    prueba::PonMano(2, "6E");
    prueba::PonMano(3, "7C");
    NumCartas[4][1] = 0;
    JugadorEnJuego[4] = false;
    JugadoresEnMano = 3;
    for (int caracter : {2, 1}) {
        CaracterJugador[1] = static_cast<int16_t>(caracter);
        DecideJugadaPumba();
        EXPECT_EQ(pumba::PaloElegido, 0);
        EXPECT_EQ(pumba::PonderacionPumba[1][12], caracter == 1 ? -500 : -999);
        ASSERT_EQ(NumJugadasPosibles, 1);
        EXPECT_LT(JugadasPosibles[1][1], 0);
    }
}

TEST_F(ReglasPumba, EveryCardOfABigHandIsScoredAndAnEmptyHandDividesNothing) {
    JugadorActual = 1;
    PaloQuePinta = 1;
    NumeroQuePinta = 5;
    std::string mano;
    for (int k = 0; k < 34; ++k) mano += "3C ";
    mano += "4O";
    prueba::PonMano(1, mano);
    // The next players hold nothing: no share of theirs divides by zero.
    for (int s = 2; s <= 4; ++s) NumCartas[s][1] = 0;
    DecideJugadaPumba();
    ASSERT_EQ(NumJugadasPosibles, 1);
    EXPECT_EQ(JugadasPosibles[1][2], 35);
    EXPECT_EQ(PosCartaElegida, 35);
    EXPECT_EQ(pumba::PonderacionPumba[35][16], 0);
}

}  // namespace
