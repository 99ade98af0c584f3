#pragma once
// The figures the statistics pages of Póker and Mus print, as the games work them out for
// the seat in turn: plain values, so that the window reads them without knowing the game.

#include <cstdint>
#include <string>
#include <vector>

namespace vdr {

// One category a Póker hand satisfies: its five cards, those that form it first, its order
// number among every hand of the deck, and how the draw ends keeping that combination.
struct JugadaPokerVista {
    int16_t codigo = 0;
    std::string nombre;
    // Palo 5 with número 91 or 92 is a joker.
    int16_t palo[5]{};
    int16_t numero[5]{};
    int16_t numCartasJugada = 0;
    // Counted upward from the weakest hand; 0 for a draw, which has no number.
    int32_t orden = 0;
    // The line of the draw table for the kept combination, when there is one: the draws
    // counted and, for each final category 7..17, how many end there.
    bool conDescarte = false;
    int32_t totalDescarte = 0;
    int32_t cuentasDescarte[18]{};
};

struct CifrasPoker {
    // Every five-card hand of the deck in play.
    int32_t combinaciones = 0;
    // The seat in turn holds five cards: only then is its hand classified.
    bool cincoCartas = false;
    int16_t mejorJugada = 0;
    // The categories in ascending code order, without the three-card straight draws.
    std::vector<JugadaPokerVista> jugadas;
};

// A round of the mus or of the discards of the hand: who cut the mus (Accion 99) or how many
// cards each seat threw.
struct JugadaMusVista {
    int16_t Fase = 0;
    int16_t NumJugada = 0;
    int16_t Accion[5]{};
};

// What the page shows of one lance of the hand.
struct LanceMusVisto {
    int16_t Estado = 0;
    int16_t Envite = 0;
    int16_t EnviteAnterior = 0;
    bool Tiene[5]{};
    int16_t Situacion[5]{};
    bool Envido[5]{};
    bool EnvidoPareja[3]{};
    int16_t PiedrasLance[3]{};
    int16_t UltimoEnvidador = 0;
};

struct CifrasMus {
    // [lance 1..5][1 better, 2 equal, 3 worse]: the weight of the hands of each kind.
    int32_t CombinacionesLance[6][4]{};
    int32_t TotalCombinaciones = 0;
    // The bases of the Juego and Punto shares: only the one the hand plays is not 0.
    int32_t TotalJuego = 0;
    int32_t TotalPunto = 0;
    // The rounds written so far, in order.
    std::vector<JugadaMusVista> Jugadas;
    LanceMusVisto Lances[6];
    // The stones of pairs 1 and 2 in the juego.
    int16_t TantosPareja[3]{};
};

}  // namespace vdr
