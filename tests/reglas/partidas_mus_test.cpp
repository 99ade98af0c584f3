// Whole matches of Mus on the silent view: every payment of every hand checked against a
// computation of its own from the hands shown, looked up in the table of all hands; and the
// lances that decide a hand, worked case by case with scripted answers.

#include <algorithm>
#include <array>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "games/mus/estado_mus.h"
#include "games/mus/frases_mus.h"
#include "games/mus/partida_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/registro_juegos.h"
#include "model/turno.h"
#include "partidas/automatica.h"
#include "reglas/partida_silenciosa.h"
#include "reglas/vista_texto.h"

namespace {

using namespace vdr;

// Seats 1 and 3 make pair 1, seats 2 and 4 pair 2; seat 4, for example, gives 2.
int Pareja(int s) { return s == 1 || s == 3 ? 1 : 2; }

// The index in the table of every multiset of four números, built by the table's own walk
// over (número, copies) entries.
std::map<std::vector<int>, int> IndiceTabla() {
    // Each hand is a vector of four números in descending order, mapped to its 1-based position in
    // the walk; 715 entries in all, one for each multiset of four from the ten números.
    std::map<std::vector<int>, int> indice;
    // Listed high to low so that every vector the walk pushes is already in descending order, the
    // same order ValoresDeTabla sorts a hand into before looking it up.
    const int numeros[] = {12, 11, 10, 7, 6, 5, 4, 3, 2, 1};
    int registro = 0;
    std::vector<int> mano;
    // Chooses an entry at or after `desde` and 1 to `quedan` copies of it, then recurses on the
    // later entries only, so no multiset is reached twice. The first hand completed is 12, 11, 10,
    // 7, which gets index 1.
    auto recorre = [&](auto&& self, int desde, int quedan) -> void {
        if (quedan == 0) {
            indice[mano] = ++registro;
            return;
        }
        for (int e = desde; e < 10; ++e) {
            for (int copias = 1; copias <= quedan; ++copias) {
                for (int k = 0; k < copias; ++k) mano.push_back(numeros[e]);
                self(self, e + 1, quedan - copias);
                for (int k = 0; k < copias; ++k) mano.pop_back();
            }
        }
    };
    recorre(recorre, 0, 4);
    return indice;
}

// Reads the four cards of the seat's hand, sorts them high to low and returns the table's row at
// the matching index. The index is built once, on the first call; `at` throws if the cards form no
// vector in the index.
const TipoCombinacionMus& ValoresDeTabla(int asiento) {
    static const auto indice = IndiceTabla();
    std::vector<int> numeros;
    for (int slot = 1; slot <= 4; ++slot) numeros.push_back(Cartas[asiento][1][slot][AtrNumero]);
    std::sort(numeros.begin(), numeros.end(), [](int a, int b) { return a > b; });
    return CombinacionesMus[indice.at(numeros)];
}

// Turns each lance into a number where higher is better. Juego's order counts 1 as best and 0 as
// no juego, so order 1 gives 99, order 3 gives 97, and no juego gives 0.
int ValorLance(const TipoCombinacionMus& v, int lance) {
    switch (lance) {
        case kGrandes: return v.Grandes;
        case kChicas: return v.Chicas;
        case kPares: return v.Pares;
        case kJuego: return v.OrdenJuego == 0 ? 0 : 100 - v.OrdenJuego;
        default: return v.Punto;
    }
}

// The best hand of the lance, the seat nearer the mano winning a tie.
int Ganador(int lance) {
    // Walks the four seats starting at the mano. The strict comparison keeps the first seat met
    // among equal values, so ties go to the seat nearer the mano.
    int16_t s = JugadorMano;
    int mejor = -1, ganador = 0;
    for (int k = 0; k < 4; ++k) {
        const int valor = ValorLance(ValoresDeTabla(s), lance);
        if (valor > mejor) mejor = valor, ganador = s;
        AvanzaJugador(s);
    }
    return ganador;
}

// The stones a seat's own hand earns, on top of any envite. For Pares a value of 3050 gives
// 3050/1000 - 1 = 2. For Juego, 31 gives 3 and any other juego 2. Every other lance gives 0.
int PiedrasPropias(int lance, int asiento) {
    const TipoCombinacionMus& v = ValoresDeTabla(asiento);
    if (lance == kPares) return v.Pares == 0 ? 0 : v.Pares / 1000 - 1;
    if (lance == kJuego) return v.PuntosJuego == 0 ? 0 : v.PuntosJuego == 31 ? 3 : 2;
    return 0;
}

// Checks one finished hand against its own computation; `tanteo` is each pair's stones in
// the juego before the hand and comes out after it.
void CompruebaMano(std::array<int, 3>& tanteo) {
    SCOPED_TRACE("mano " + std::to_string(NumMano));
    // Punto must be played only when no seat holds juego. The first check runs only when the Juego
    // lance has a state.
    bool nadieTieneJuego = true;
    for (int s = 1; s <= 4; ++s) nadieTieneJuego &= ValoresDeTabla(s).PuntosJuego == 0;
    if (Lances[kJuego].Estado != 0) {
        EXPECT_EQ(Lances[kPunto].Estado != 0, nadieTieneJuego) << "Punto is played exactly without juego";
    }
    if (Lances[kPunto].Estado != 0) {
        EXPECT_TRUE(nadieTieneJuego);
    }

    // Indexed by lance (1..5) and pair (1..2); row and column 0 stay unused.
    std::array<std::array<int, 3>, 6> esperado{};
    int completa = 0;
    // Credits one stone at a time and stops everything once a pair reaches PiedrasPorJuego. With
    // 30 to win, 29 held and 3 to pay, one stone is paid, `completa` becomes that pair and the
    // other two are never paid, to either pair.
    auto paga = [&](int lance, int pareja, int piedras) {
        for (int i = 0; i < piedras && completa == 0; ++i) {
            ++esperado[lance][pareja];
            if (++tanteo[pareja] >= PiedrasPorJuego) completa = pareja;
        }
    };
    // Refused envites are settled first, in lance order, to the last bettor's pair: EnviteAnterior
    // stones if the envite had been raised, else one. Only then come the showdown payments, which
    // is the order the game reaches the juego in.
    for (int l = kGrandes; l <= kPunto; ++l) {
        const TipoLance& lance = Lances[l];
        if (lance.Estado >= kLanceNoQuerido && lance.Estado <= kLanceOrdagoNoQuerido)
            paga(l, Pareja(lance.UltimoEnvidador), lance.Reenvite ? lance.EnviteAnterior : 1);
    }
    int ordago = 0;
    // Showdown payments stop once a juego is complete. An accepted órdago still records its
    // winning pair before the `continue`, but once any lance holds an órdago no showdown stone is
    // paid in any lance.
    for (int l = kGrandes; l <= kPunto && completa == 0; ++l) {
        const TipoLance& lance = Lances[l];
        if (lance.Estado == kLanceOrdagoAceptado) ordago = Pareja(Ganador(l));
        if (LanceOrdago != 0) continue;
        const int g = Pareja(Ganador(l));
        const int envite = lance.Estado == kLanceAceptado ? lance.Envite : 0;
        // Grandes and Chicas pay one stone when passed and the envite when accepted. Punto pays
        // the envite (0 unless accepted) plus one whenever it was played.
        if (l <= kChicas) {
            if (lance.Estado == kLanceEnPaso) paga(l, g, 1);
            if (lance.Estado == kLanceAceptado) paga(l, g, envite);
        } else if (l == kPunto) {
            if (lance.Estado != 0) paga(l, g, envite + 1);
        } else if (lance.Estado != 0 && lance.Estado != kLanceNadieTiene) {
            // Pares and Juego pay any accepted envite plus the own stones of both seats of the
            // winning pair. Pair g is seats g and g + 2, so PiedrasPropias gets seat numbers here.
            paga(l, g, envite + PiedrasPropias(l, g) + PiedrasPropias(l, g + 2));
        }
    }
    // Every lance's recorded stones, for both pairs, must match the computation, including the
    // zeros.
    for (int l = kGrandes; l <= kPunto; ++l)
        for (int t = 1; t <= 2; ++t)
            EXPECT_EQ(Lances[l].PiedrasLance[t], esperado[l][t]) << "lance " << l << " pareja " << t;
    // An accepted órdago decides the juego whatever the stones say; otherwise the winner is the
    // pair that reached the count, or 0 if neither did.
    if (ordago != 0) {
        EXPECT_EQ(ParejaGanaJuego, ordago);
    } else {
        EXPECT_EQ(ParejaGanaJuego, completa);
    }
    for (int t = 1; t <= 2; ++t) {
        // `tanteo` is carried into the next hand, so its total must agree with the game's own
        // count of each pair's stones.
        EXPECT_EQ(JuntaTantosPareja(t), tanteo[t]) << "pair " << t << " holds what it was paid";
        EXPECT_LE(Piedras[t], 5);
    }
    EXPECT_GE(Piedras[0], 0);
}

class PartidasMus : public prueba::PartidaSilenciosa {};

// Varies the match from its index. For i = 8: JuegosPartida = 1 + 8 % 3 = 3, PiedrasPorJuego = 20
// + 5 * (8 % 7) = 25, TipoMus = 1 + (8 / 3) % 2 = 1.
TEST_F(PartidasMus, ThreeHundredSeededMatchesPayEveryLanceAsTheHandsShownSay) {
    int manos = 0, ordagos = 0, noQueridos = 0, puntos = 0;
    for (int i = 0; i < 300; ++i) {
        SCOPED_TRACE("partida " + std::to_string(i + 1));
        automatica::PreparaPartida(kMus);
        JuegosPartida = static_cast<int16_t>(1 + i % 3);
        PiedrasPorJuego = static_cast<int16_t>(20 + 5 * (i % 7));
        TipoMus = static_cast<int16_t>(1 + (i / 3) % 2);
        std::array<int, 3> tanteo{};
        int juegos[3] = {};
        // Runs at each hand's final phase while a player is awaited, after payments and before the
        // next deal. On hand 1 the count of stones held starts again from zero.
        decide = [&] {
            if (FaseJuego != kFaseFinal || !EsperandoJugador) return;
            if (NumMano == 1) tanteo = {};
            ++manos;
            for (int l = 1; l <= 5; ++l) {
                ordagos += Lances[l].Estado == kLanceOrdagoAceptado || Lances[l].Estado == kLanceOrdagoNoQuerido;
                noQueridos += Lances[l].Estado >= kLanceNoQuerido && Lances[l].Estado <= kLanceOrdagoNoQuerido;
            }
            puntos += Lances[kPunto].Estado != 0;
            CompruebaMano(tanteo);
            if (ParejaGanaJuego != 0) ++juegos[ParejaGanaJuego];
        };
        automatica::JuegaPartida(static_cast<uint64_t>(i + 1));
        decide = nullptr;
        // Juegos a pair must win: JuegosPartida 1 needs 1, 2 needs 3, 3 needs 9. The winner must
        // hold exactly that many and the loser fewer.
        const int meta = JuegosPartida == 1 ? 1 : JuegosPartida == 2 ? 3 : 9;
        ASSERT_TRUE(GanadorPartida == 1 || GanadorPartida == 2);
        EXPECT_EQ(juegos[GanadorPartida], meta);
        EXPECT_LT(juegos[3 - GanadorPartida], meta);
        EXPECT_FALSE(PartidaEnCurso);
        // Stops at the first failing match so that one fault is not repeated through the remaining
        // matches.
        if (HasFailure()) break;
    }
    // The matches went through every kind of lance end. The computer takes an órdago only
    // with a top hand, so an accepted one is rare here: LancesMus plays it by script.
    EXPECT_GT(ordagos, 0);
    EXPECT_GT(noQueridos, 0);
    EXPECT_GT(puntos, 0);
    EXPECT_GT(manos, 1000);
}

// Scripted answers: nobody asks for mus; in Grandes the mano throws `apertura` and the seats
// after it answer `respuesta`; every other turn passes.
int16_t gApertura = 0;
int16_t gRespuesta = 0;
// FijaOpcionesEnvite runs first so that the options of the seat in turn are set before the answer
// is chosen. Mus is always refused, and 0 (pass) is the default for every other turn.
void DecisionGuionizada() {
    const int j = JugadorActual;
    FijaOpcionesEnvite(j);
    IANoMus = true;
    IAPorPareja = false;
    ApuestaAutomatica = 0;
    if (FaseJuego != kFaseLances || LanceActual != kGrandes) return;
    // In Grandes the mano bets `gApertura`. Any other seat answers `gRespuesta` only while a bet
    // stands, and passes otherwise.
    ApuestaAutomatica = j == JugadorMano ? gApertura : (ApuestaMayor > 0 ? gRespuesta : 0);
}

class LancesMus : public prueba::PartidaSilenciosa {
protected:
    // Plays a one-juego match with the scripted answers; the log of the first hand is kept.
    void Juega(int16_t apertura, int16_t respuesta) {
        // The scripted decision replaces Mus's own in the game registry, so every seat, the
        // computer's included, follows the script. Seed 3 fixes the deal.
        gApertura = apertura;
        gRespuesta = respuesta;
        automatica::PreparaPartida(kMus);
        RegistroJuego r = Juego(kMus);
        r.DecideJugada = DecisionGuionizada;
        SustituyeJuego(r);
        JuegosPartida = 1;
        DetallarPasos = false;
        InstalaVista(&vista);
        decide = [this] {
            // The snapshot is taken once, at the end of the first hand: `primera` starts with
            // state 0, and the mano's opening bet gives Grandes a state other than 0, so later
            // hands do not overwrite it.
            if (FaseJuego == kFaseFinal && EsperandoJugador && primera.Estado == 0) {
                for (int l = 0; l <= 5; ++l) lances[l] = Lances[l];
                primera = Lances[kGrandes];
                manoPrimera = JugadorMano;
            }
        };
        automatica::JuegaPartida(3);
        decide = nullptr;
        InstalaVista(nullptr);
    }
    prueba::VistaTexto vista;
    TipoLance primera;
    TipoLance lances[6];
    int manoPrimera = 0;
};

TEST_F(LancesMus, ARefusedEnviteIsPaidAtOnceToTheBettorsPair) {
    // The mano bets 2 and nobody answers: a refused envite, one stone to the mano's pair and none
    // to the other.
    Juega(2, 0);
    EXPECT_EQ(primera.Estado, kLanceNoQuerido);
    EXPECT_EQ(primera.PiedrasLance[Pareja(manoPrimera)], 1);
    EXPECT_EQ(primera.PiedrasLance[3 - Pareja(manoPrimera)], 0);
    // Paid before Chicas was played: the payment is told before the second lance begins.
    const auto pagos = vista.Eventos("pago");
    ASSERT_FALSE(pagos.empty());
    EXPECT_EQ(pagos.front(), "pago " + std::to_string(Pareja(manoPrimera)) + " en Grandes: Una porque no");
}

TEST_F(LancesMus, AnAcceptedOrdagoEndsTheJuegoWithOnlyThatLanceDecided) {
    // Both sides play órdago in Grandes, so no later lance is played and no stone is paid.
    Juega(kOrdago, kOrdago);
    EXPECT_EQ(primera.Estado, kLanceOrdagoAceptado);
    for (int l = kChicas; l <= kPunto; ++l) EXPECT_EQ(lances[l].Estado, 0) << "lance " << l;
    EXPECT_EQ(primera.PiedrasLance[1] + primera.PiedrasLance[2], 0);
    // One hand settles the match of one juego.
    EXPECT_EQ(ManosGanadas[GanadorPartida], 1);
    EXPECT_EQ(ManosGanadas[3 - GanadorPartida], 0);
    EXPECT_FALSE(vista.Eventos("mensaje Final de Juego").empty());
}

TEST_F(LancesMus, ARefusedOrdagoPaysOneStone) {
    // The órdago goes unanswered and pays the mano's pair one stone.
    Juega(kOrdago, 0);
    EXPECT_EQ(primera.Estado, kLanceOrdagoNoQuerido);
    EXPECT_EQ(primera.PiedrasLance[Pareja(manoPrimera)], 1);
}

TEST(ReglasMus, TheSeatNearerTheManoWinsATie) {
    struct Caso {
        int lance;
        int mano;
        std::array<int, 5> valores;  // per seat, of the lance's own field
        int ganador;
    };
    const Caso casos[] = {
        {kGrandes, 1, {0, 9876, 9876, 100, 9876}, 1},
        {kGrandes, 2, {0, 9876, 9876, 100, 9876}, 2},
        {kGrandes, 3, {0, 9876, 9876, 100, 9876}, 4},
        {kChicas, 4, {0, 5000, 6000, 6000, 1000}, 2},
        {kPares, 2, {0, 0, 0, 0, 0}, 0},
        {kPares, 3, {0, 2100, 0, 2100, 0}, 3},
        {kPunto, 4, {0, 30, 29, 30, 12}, 1},
        // Juego: the order, 1 the best; ties to the mano's side.
        {kJuego, 2, {0, 1, 1, 0, 2}, 2},
        {kJuego, 4, {0, 2, 1, 0, 1}, 4},
    };
    // Each case puts the same number in every field, so a single value table serves every lance.
    // With Grandes and the mano at 3, the walk meets 3 (100) and then 4 (9876), so seat 4 wins
    // over seats 1 and 2, which tie with it.
    for (const auto& c : casos) {
        TipoValoresMus v[5]{};
        for (int s = 1; s <= 4; ++s) {
            v[s].Grandes = v[s].Chicas = v[s].Pares = c.valores[s];
            v[s].Punto = static_cast<int16_t>(c.valores[s]);
            v[s].OrdenJuego = static_cast<int16_t>(c.valores[s]);
        }
        EXPECT_EQ(GanaLance(c.lance, v, c.mano), c.ganador) << "lance " << c.lance << " mano " << c.mano;
    }
    // A special 31 beats a better order; between two, the mano's side.
    TipoValoresMus v[5]{};
    v[1].OrdenJuego = 1;
    v[2].OrdenJuego = 1;
    v[2].TreintaYUnaReal = true;
    v[3].OrdenJuego = 1;
    v[3].TreintaYUnaReal = true;
    EXPECT_EQ(GanaLance(kJuego, v, 1), 2);
    EXPECT_EQ(GanaLance(kJuego, v, 3), 3);
}

TEST(ReglasMus, TheAnswersASeatMayGive) {
    ReiniciaEstado();
    struct Caso {
        const char* que;
        int lance, ultima, mayor, manual, turnos;
        bool tieneCompanero, envidoCompanero, envidoAnterior;
        bool envidar, aceptar, solo, pareja, pasaSolo, noPasa;
    };
    // Seat 2 answers; its partner is 4, the seat before it 1, the one after it 3.
    const Caso casos[] = {
        {"no envite standing", 1, 0, 0, 2, 1, true, false, false, true, false, false, false, true, false},
        {"juego, partner without", 4, 0, 0, 2, 2, false, false, false, true, false, true, false, true, false},
        {"partner bet, opponent silent", 1, 4, 2, 2, 2, true, true, false, false, true, true, false, false, false},
        {"third answer to the partner", 1, 4, 5, 5, 3, true, true, true, true, true, true, false, false, true},
        {"rival bet, raised on the panel", 1, 3, 5, 6, 2, true, false, true, true, false, false, false, false, false},
        {"rival bet, amount equal", 1, 3, 5, 5, 2, true, false, true, true, true, false, true, false, false},
        {"órdago standing", 1, 3, kOrdago, kOrdago, 2, true, false, true, false, true, false, true, false, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.que);
        // The lances are cleared for each case so that nothing is left over from the one before.
        // Seat 3 has bet exactly when it is the last bettor.
        for (auto& l : Lances) l = TipoLance{};
        LanceActual = static_cast<int16_t>(c.lance);
        TipoLance& l = Lances[c.lance];
        for (int s = 1; s <= 4; ++s) l.Tiene[s] = true;
        l.Tiene[4] = c.tieneCompanero;
        l.Envido[4] = c.envidoCompanero;
        if (c.envidoCompanero) l.Situacion[4] = 1;
        l.Envido[1] = c.envidoAnterior;
        l.Envido[3] = c.ultima == 3;
        JugadorUltimaApuesta = static_cast<int16_t>(c.ultima);
        ApuestaMayor = static_cast<int16_t>(c.mayor);
        ApuestaManual = static_cast<int16_t>(c.manual);
        TurnosSinSubir = static_cast<int16_t>(c.turnos);
        FijaOpcionesEnvite(2);
        EXPECT_EQ(PuedeEnvidar, c.envidar);
        EXPECT_EQ(PuedeAceptar, c.aceptar);
        EXPECT_EQ(HablaSolo, c.solo);
        EXPECT_EQ(HablaPorPareja, c.pareja);
        EXPECT_EQ(PasaSolo, c.pasaSolo);
        EXPECT_EQ(NoPuedePasar, c.noPasa);
    }
    // Reset again so the hand-built state does not reach other tests.
    ReiniciaEstado();
}

TEST(ReglasMus, StonesOfAPairInsideAndOut) {
    ReiniciaEstado();
    PiedrasPorJuego = 30;
    Piedras[2] = 2;
    Piedras[4] = 1;
    // Two loose stones at seat 2 plus one amarraco (five) at seat 4 give 7. With seat 4's pair
    // inside, the same stones count 27, and a pair 3 holds nothing.
    EXPECT_EQ(JuntaTantosPareja(2), 7);
    ParejaDentro[4] = true;
    EXPECT_EQ(JuntaTantosPareja(2), 27);
    EXPECT_EQ(JuntaTantosPareja(3), 0);
    ReiniciaEstado();
}

TEST(ReglasMus, APaymentStopsAtTheJuegoAndAnEmptyCentreStillPays) {
    ReiniciaEstado();
    PiedrasPorJuego = 50;
    Piedras[0] = 1;
    Piedras[1] = 3;
    Piedras[3] = 9;  // 48 stones
    // The pair holds 48 of 50, so the 5-stone payment credits only 2: the juego is reached and the
    // single stone in the centre is taken.
    CobraPiedras(1, 5, "5 de envite a Grandes", 1, kGrandes);
    EXPECT_EQ(ParejaGanaJuego, 1);
    EXPECT_EQ(Lances[kGrandes].PiedrasLance[1], 2);
    EXPECT_EQ(JuntaTantosPareja(1), 50);
    EXPECT_EQ(Piedras[0], 0);
    ReiniciaEstado();
    // The fifth loose stone becomes an amarraco beside the partner.
    PiedrasPorJuego = 30;
    Piedras[0] = 20;
    Piedras[2] = 4;
    // Seat 2's fifth loose stone turns into an amarraco at seat 4. The centre loses one stone and
    // gets the four loose ones back: 20 - 1 + 4 = 23.
    CobraPiedras(2, 1, "Una de Chicas", 1, kChicas);
    EXPECT_EQ(Piedras[2], 0);
    EXPECT_EQ(Piedras[4], 1);
    EXPECT_EQ(Piedras[0], 23);
    EXPECT_EQ(JuntaTantosPareja(2), 5);
    ReiniciaEstado();
}

TEST(ReglasMus, TheSummaryOfAHandWithAnOrdagoInChicas) {
    ReiniciaEstado();
    NombreLance[1] = "Grandes";
    NombreLance[2] = "Chicas";
    Lances[kGrandes].Estado = kLanceNoQuerido;
    Lances[kGrandes].PiedrasLance[1] = 1;
    Lances[kChicas].Estado = kLanceOrdagoAceptado;
    LanceOrdago = kChicas;
    GanadorLance = 4;
    // Rows use "\r\n" and fixed-width columns, so spacing differences make the comparison fail.
    const std::string r = ResumenManoMus();
    EXPECT_EQ(r,
              "          Nosotros    Ellos\r\n"
              "           --------  --------\r\n"
              "Grandes:                1    Envite no querido  \r\n"
              "Chicas :    Juego            Órdago aceptado   \r\n");
    ReiniciaEstado();
}

TEST(FrasesMus, WhatTheSeatsSay) {
    // The second argument picks among the phrasings: the same count gives different words at 0.1,
    // 0.3, 0.6 and 0.9.
    EXPECT_EQ(FraseDescarte(1, 0.1), "Descarto una");
    EXPECT_EQ(FraseDescarte(3, 0.1), "Descarto 3");
    EXPECT_EQ(FraseDescarte(2, 0.3), "Quiero 2");
    EXPECT_EQ(FraseDescarte(1, 0.6), "Dame una carta");
    EXPECT_EQ(FraseDescarte(2, 0.6), "Dame 2 cartas");
    EXPECT_EQ(FraseDescarte(1, 0.9), "Una carta");
    EXPECT_EQ(FraseMus(false, 0.5), "Mus");
    EXPECT_EQ(FraseMus(true, 0.5), "Corto mus");
    EXPECT_EQ(FraseEnvite(kOrdago, 2, false, 0.3, "Pares", 2, ""), "Órdago a Pares");
    EXPECT_EQ(FraseEnvite(2, 0, true, 0.95, "Grandes", 1, ""), "Envidamos 2 a Grandes");
    EXPECT_EQ(FraseEnvite(6, 5, false, 0.05, "Chicas", 2, ""), "Una más");
    EXPECT_EQ(FraseEnvite(5, 5, false, 0.1, "Chicas", 2, "No quiero"), "Yo sí");
    EXPECT_EQ(FraseEnvite(0, 2, true, 0.5, "Chicas", 2, ""), "Nosotros no");
    EXPECT_EQ(FraseEnvite(0, 0, false, 0.1, "Chicas", 2, ""), "Tengo postre");
    EXPECT_EQ(FraseDeclaracion(false, 3, 0.3, "No tengo"), "Yo tampoco");
    EXPECT_EQ(FraseDeclaracion(false, 3, 0.3, "Tampoco yo"), "No hay");
    EXPECT_EQ(FraseDeclaracion(true, 3, 0.0, "Tampoco yo"), "Y yo");
    EXPECT_EQ(FraseDeclaracion(true, 4, 0.3, ""), "Hay juego");
}

}  // namespace
