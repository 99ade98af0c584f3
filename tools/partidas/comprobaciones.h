#pragma once
// The checks every automatic match passes at the end of every hand, shared by the match tool
// and the whole-match tests: every card of the deck exactly once on the table (stock,
// discard pile, hands, the cards laid and the tricks taken), none with a seat switched off;
// in the banking games the money at the table kept and no seat below zero; in Mus the
// stones adding up and no pair past the juego; in Brisca and Tute the hand's points adding
// up to the deck's.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "games/mus/reglas_mus.h"
#include "games/trick/estado_bazas.h"
#include "model/apuestas.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/fichas.h"
#include "model/vista.h"

namespace automatica {

// What the checks found: how many were made and the faults, the first few in words.
struct Recuento {
    long comprobaciones = 0;
    long faltas = 0;
    std::vector<std::string> detalles;

    // `que` gives the fault in words, asked only for a fault.
    template <typename Que>
    void Comprueba(bool bien, Que&& que) {
        ++comprobaciones;
        if (bien) return;
        ++faltas;
        if (detalles.size() < 10)
            detalles.push_back("partida " + std::to_string(partida) + ", mano " +
                               std::to_string(vdr::NumMano) + ": " + que());
    }
    // The match being played, for the words of a fault.
    uint64_t partida = 0;
    // The deals made, and those whose cards were checked.
    long repartos = 0;
    long repartosComprobados = 0;
};

// How many of each card: suits 1..4 with números 1..13, the jokers (suit 5, números 91 and
// 92) at 1 and 2 of suit 5; a card of no deck counts apart.
struct Cartas {
    int16_t n[6][14]{};
    int extranas = 0;

    void Anota(int palo, int numero) {
        if (palo == 0) return;
        if (palo == vdr::kPaloComodin && (numero == 91 || numero == 92)) numero -= 90;
        if (palo >= 1 && palo <= 5 && numero >= 1 && numero <= 13)
            ++n[palo][numero];
        else
            ++extranas;
    }
    void Suma(const Cartas& otras) {
        for (int p = 1; p <= 5; ++p)
            for (int k = 1; k <= 13; ++k) n[p][k] = static_cast<int16_t>(n[p][k] + otras.n[p][k]);
        extranas += otras.extranas;
    }
};

// What the table showed during the hand that its state no longer says.
struct VistoEnLaMano {
    // Póker gathers the stock and the discard pile into one pile after the discards: the
    // pile counts the stock's cards from then on, at the places after `montonDesde`.
    int montonDesde = 0;
    int montonDelMazo = 0;
    // Black Jack shuffles the whole shoe anew when it runs out in the middle of a hand: the
    // cards the seats held then came from the shoe before.
    Cartas delMazoAnterior;
    // Black Jack's shoe lies unchanged from one shuffle to the next, its cards dealt in
    // turn: it is counted whole after a shuffle, and at every hand's end only the cards
    // dealt since the last check (from `dadasDesde`) are held against the hands. Kept from
    // hand to hand.
    bool barajado = true;
    int finDelZapato = 0;
    int dadasDesde = 1;
    // Mus: the stones an empty centre paid since the stones were laid out, and the centre
    // as the last move left it. Kept from hand to hand.
    int piedrasCreadas = 0;
    int centro = 0;

    // A new hand: what only its own hand showed is forgotten.
    void NuevaMano() {
        montonDesde = montonDelMazo = 0;
        delMazoAnterior = {};
    }
};

// The cards of the seats' hands, every serie.
inline Cartas CartasEnLasManos() {
    using namespace vdr;
    Cartas c;
    for (int s = 0; s <= 4; ++s)
        for (int serie = 1; serie <= 4; ++serie)
            for (int k = 1; k <= std::min<int>(NumCartas[s][serie], 54); ++k)
                c.Anota(vdr::Cartas[s][serie][k][AtrPalo], vdr::Cartas[s][serie][k][AtrNumero]);
    return c;
}

// The cards where the hand left them: hands, stock, discard pile and table. Black Jack's
// cards dealt from the shoe stay in its places before the stock, as the discard tray.
inline Cartas CartasEnLaMesa(const VistoEnLaMano& visto) {
    using namespace vdr;
    const bool zapato = JuegoActual == kBlackJack;
    Cartas c = zapato ? Cartas{} : CartasEnLasManos();
    for (int p = zapato ? 1 : SiguienteCarta;
         p < SiguienteCarta + CartasEnMazo && p <= kMaxPosicionesMazo; ++p)
        c.Anota(Mazo[p][1], Mazo[p][2]);
    for (int i = 1; i <= std::min<int>(NumDescartes, 54); ++i)
        if (i <= visto.montonDesde || i > visto.montonDesde + visto.montonDelMazo)
            c.Anota(Descartes[i][1], Descartes[i][2]);
    if (JuegoActual == kBrisca || JuegoActual == kTute) {
        // The tricks taken. The last one also lies on the table until the next trick clears
        // it, and a Tute shown at the deal leaves the previous hand's there.
        const int tomadas = std::min<int>(NumVuelta, 40);
        for (int t = 1; t <= tomadas; ++t)
            for (int s = 1; s <= 4; ++s) c.Anota(CartasJugadas[t][s][1], CartasJugadas[t][s][2]);
        for (int s = 1; s <= 4 && tomadas >= 1; ++s)
            if (CartasJugadas[tomadas][s][1] != CartaEnMesa[s][1] ||
                CartasJugadas[tomadas][s][2] != CartaEnMesa[s][2])
                c.Anota(CartaEnMesa[s][1], CartaEnMesa[s][2]);
        if (PintaBajoMazo) c.Anota(PaloQuePinta, NumeroQuePinta);
    }
    if (JuegoActual == kCinquillo || JuegoActual == kPumba) {
        // The columns, or the pile at the centre with Pumba's first card under seat 0.
        for (int t = 0; t <= std::min<int>(NumVuelta, 40); ++t)
            for (int s = 0; s <= 4; ++s) c.Anota(CartasJugadas[t][s][1], CartasJugadas[t][s][2]);
    }
    return c;
}

// The cards of `vistas` that are not as many as in `esperadas`, in words.
inline std::string Diferencias(const Cartas& esperadas, const Cartas& vistas) {
    std::string que;
    for (int p = 1; p <= 5; ++p)
        for (int k = 1; k <= 13; ++k)
            if (vistas.n[p][k] != esperadas.n[p][k] && que.size() < 200)
                que += " " + std::to_string(p) + "/" +
                       std::to_string(p == vdr::kPaloComodin ? k + 90 : k) + " x" +
                       std::to_string(vistas.n[p][k]);
    if (vistas.extranas != esperadas.extranas)
        que += " " + std::to_string(vistas.extranas) + " de ninguna baraja";
    return que;
}

// Every card of the deck prepared, as many times as there are decks, and nothing else; in
// Black Jack, the shoe whole after each shuffle, and every card in a hand dealt from it.
inline void CompruebaCartas(Recuento& r, VistoEnLaMano& visto) {
    using namespace vdr;
    const bool zapato = JuegoActual == kBlackJack;
    const int fin = SiguienteCarta + CartasEnMazo - 1;
    if (!zapato || visto.barajado || fin != visto.finDelZapato) {
        Cartas esperadas;
        for (int palo = 1; palo <= 4; ++palo)
            for (int numero = 1; numero <= CartasPorPalo && numero <= 13; ++numero)
                if (NumeroEnJuego[numero]) esperadas.n[palo][numero] = NumBarajas;
        for (int j = 1; j <= std::min<int>(NumComodines, 2); ++j) esperadas.n[kPaloComodin][j] = 1;
        const std::string que = Diferencias(esperadas, CartasEnLaMesa(visto));
        r.Comprueba(que.empty(), [&] { return "cartas fuera de sitio:" + que; });
        visto.barajado = false;
        visto.finDelZapato = fin;
    }
    if (!zapato) return;
    Cartas dadas = visto.delMazoAnterior;
    for (int p = std::max(visto.dadasDesde, 1); p < SiguienteCarta && p <= kMaxPosicionesMazo; ++p)
        dadas.Anota(Mazo[p][1], Mazo[p][2]);
    visto.dadasDesde = SiguienteCarta;
    const Cartas enManos = CartasEnLasManos();
    Cartas sinDar;
    bool todas = enManos.extranas == 0;
    for (int p = 1; p <= 5; ++p)
        for (int k = 1; k <= 13; ++k)
            if (enManos.n[p][k] > dadas.n[p][k]) {
                sinDar.n[p][k] = enManos.n[p][k];
                todas = false;
            }
    r.Comprueba(todas,
                [&] { return "cartas en mano que el mazo no dio:" + Diferencias({}, sinDar); });
}

// The betting games: the money at the table as it began...
inline void CompruebaDineroEnMesa(Recuento& r, int dinero) {
    const int hay = vdr::DineroEnMesa();
    r.Comprueba(hay == dinero, [&] {
        return "dinero en la mesa " + std::to_string(hay) + ", no " + std::to_string(dinero);
    });
}

// ... and no seat below zero.
inline void CompruebaDinero(Recuento& r, int dinero) {
    CompruebaDineroEnMesa(r, dinero);
    for (int s = 1; s <= 4; ++s) {
        const int tiene = vdr::SumaFichas(s);
        r.Comprueba(tiene >= 0, [&] {
            return "asiento " + std::to_string(s) + " con " + std::to_string(tiene);
        });
    }
}

// Mus: the stones of the pairs and the centre are the pile the juego began with and those
// an empty centre paid (`creadas`), none below zero, and no pair holds more than a juego.
inline void CompruebaPiedras(Recuento& r, int creadas) {
    using namespace vdr;
    constexpr int kPiedrasDelMonton = 25;
    int suma = 0;
    bool negativas = false;
    for (int p = 0; p <= 4; ++p) {
        suma += Piedras[p];
        negativas = negativas || Piedras[p] < 0;
    }
    r.Comprueba(!negativas && suma == kPiedrasDelMonton + creadas, [&] {
        return "piedras " + std::to_string(suma) + " en la mesa, " + std::to_string(creadas) +
               " de un centro vacío";
    });
    for (int t = 1; t <= 2; ++t) {
        const int tiene = JuntaTantosPareja(t);
        r.Comprueba(tiene <= PiedrasPorJuego, [&] {
            return "la pareja " + std::to_string(t) + " pasa del juego: " + std::to_string(tiene);
        });
    }
}

// Brisca and Tute, a hand played to its last trick: the cards of the tricks are worth the
// deck's 120, and the seats scored that, with Tute's ten of the last trick, the cantes apart.
inline void CompruebaPuntosDeBazas(Recuento& r) {
    using namespace vdr;
    if (HayTute) return;
    int deCartas = 0;
    for (int t = 1; t <= std::min<int>(NumVuelta, 40); ++t)
        for (int s = 1; s <= 4; ++s)
            if (CartasJugadas[t][s][1] != 0)
                deCartas += ValorCarta[CartasJugadas[t][s][2]].Entero();
    r.Comprueba(deCartas == 120, [&] {
        return std::string("las bazas valen " + std::to_string(deCartas) + ", no 120");
    });
    int anotados = 0;
    for (int s = 1; s <= 4; ++s) anotados += Tantos[s][1].Entero();
    for (int palo = 1; palo <= 4; ++palo)
        if (CantadoPor[palo] != 0) anotados -= palo == PaloQuePinta ? 40 : 20;
    const int esperados = JuegoActual == kTute ? 130 : 120;
    r.Comprueba(anotados == esperados, [&] {
        return std::string("la mano suma " + std::to_string(anotados) + ", no " +
                           std::to_string(esperados));
    });
}

// A seat switched off holds no cards.
inline void CompruebaAsientosDesactivados(Recuento& r) {
    using namespace vdr;
    for (int s = 1; s <= 4; ++s) {
        if (EstadoJugador[s] == 1) continue;
        int tiene = 0;
        for (int serie = 1; serie <= 4; ++serie) tiene += NumCartas[s][serie];
        r.Comprueba(tiene == 0, [&] {
            return "el asiento " + std::to_string(s) + ", desactivado, tiene " +
                   std::to_string(tiene) + " cartas";
        });
    }
}

// All the checks of the game in play, at the end of a hand. `dinero`: the money at the
// table of a betting game.
inline void CompruebaFinDeMano(Recuento& r, VistoEnLaMano& visto, int dinero) {
    using namespace vdr;
    CompruebaCartas(r, visto);
    CompruebaAsientosDesactivados(r);
    if (JuegoActual == kBlackJack || JuegoActual == kSieteYMedia || JuegoActual == kPoker)
        CompruebaDinero(r, dinero);
    if (JuegoActual == kMus) CompruebaPiedras(r, visto.piedrasCreadas);
    if (JuegoActual == kBrisca || JuegoActual == kTute) CompruebaPuntosDeBazas(r);
}

// The silent view that keeps what the checks need to know of the hand, and their tally.
class VistaComprobadora : public vdr::VistaMesa {
  public:
    Recuento recuento;
    // The money at the table, set before each match of a betting game.
    int dinero = 0;
    VistoEnLaMano visto;

    void ManoPreparada() override {
        visto.NuevaMano();
        ++recuento.repartos;
        sinComprobar_ = true;
    }
    void Sonido(int id, bool) override {
        if (id == vdr::kSonidoBarajar && vdr::JuegoActual == vdr::kBlackJack) {
            visto.delMazoAnterior.Suma(CartasEnLasManos());
            visto.barajado = true;
            visto.dadasDesde = 1;
        }
    }
    void PiedrasCambiadas() override {
        visto.piedrasCreadas = 0;
        visto.centro = vdr::Piedras[0];
    }
    void PiedraMovida(int desde, int) override {
        if (desde == 0 && visto.centro == 0) ++visto.piedrasCreadas;
        visto.centro = vdr::Piedras[0];
    }
    void MontonesRecogidos() override {
        visto.montonDelMazo = vdr::CartasEnMazo;
        visto.montonDesde = vdr::NumDescartes - vdr::CartasEnMazo;
    }
    void FinDeLaMano() {
        CompruebaFinDeMano(recuento, visto, dinero);
        if (sinComprobar_) ++recuento.repartosComprobados;
        sinComprobar_ = false;
    }
    // A deal may end without the end-of-hand wait (a Póker deal in which nobody bets is
    // dealt again at once): its cards are checked when the next deal clears the table, or
    // when the match is over, as they were left. A new match has prepared its deck before
    // it begins: a deal the match before left unchecked is gone, and stays uncounted.
    void MesaLimpia() override { CompruebaRepartoSinEspera(); }
    void PartidaComenzada() override { sinComprobar_ = false; }
    void CompruebaRepartoSinEspera() {
        if (!sinComprobar_) return;
        CompruebaCartas(recuento, visto);
        CompruebaAsientosDesactivados(recuento);
        ++recuento.repartosComprobados;
        sinComprobar_ = false;
    }

  private:
    // The deal on the table has not had its cards checked yet.
    bool sinComprobar_ = false;
};

// Computer players at every seat that have the view check the table whenever a hand ends.
class JugadoresComprobadores : public vdr::JugadoresAutomaticos {
  public:
    explicit JugadoresComprobadores(VistaComprobadora& vista) : vista_(vista) {}
    bool EsperaFinDeMano() override {
        vista_.FinDeLaMano();
        return JugadoresAutomaticos::EsperaFinDeMano();
    }

  private:
    VistaComprobadora& vista_;
};

}  // namespace automatica
