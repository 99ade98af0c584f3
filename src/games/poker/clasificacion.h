#pragma once
// Póker hand classification: the five cards of a hand into all seventeen categories at
// once (jokers and reduced decks included), with the tie-break fields of each, and the
// combination order that puts a category's cards first.

#include <cstdint>
#include <memory>

#include "model/cartas.h"
#include "games/poker/tablas_poker.h"

namespace vdr {


// Five cards as (palo, número); a joker is palo 5 with número 91 or 92.
struct ManoPoker {
    int16_t palo[5]{};
    int16_t numero[5]{};
};

// What one classification leaves: per category code 1..17 the fields 0..8, the best
// category, and the last combination order it made on the way (if any).
struct ResultadoJugadas {
    int16_t campos[18][9]{};
    int16_t mejor = 0;
    bool ordenada = false;
    int16_t ordenadas[6][3]{};
    int16_t numCartasJugada = 0;
};

// Everything of a deck rule ("Cartas en la baraja" 1..6) that the classification reads,
// with the run tables built once for it.
class ContextoPoker;
const ContextoPoker& ContextoDeBaraja(int cartasEnBaraja);

struct DatosContexto {
    int cartasEnBaraja = 1;
    int minimo = 2;  // the lowest número in play
    bool enJuego[15]{};
    CodigosJugadas cod;
};
const DatosContexto& Datos(const ContextoPoker& contexto);

// Classifies a hand: a pure function of the cards and the deck.
void ClasificaMano(const ManoPoker& mano, const ContextoPoker& contexto, ResultadoJugadas& r);

// Orders the hand for a category from that category's fields: the combination first,
// then the other cards from the strongest down. `num` takes the combination's size; a code
// without an ordering leaves it unchanged and `ordenadas` empty.
void OrdenaMano(const ManoPoker& mano, const int16_t campos[9], int codigo,
                const CodigosJugadas& cod, int16_t ordenadas[6][3], int16_t& num);

// The shared-state services.
bool EsFigura(const int16_t& numero);
bool TieneComodin(const int16_t& jugador);
void ClasificaJugadas(const int16_t& jugador);
void OrdenaCartasJugada(const int16_t& jugador, const int16_t& codigo);

// The seat's five cards (serie 1, slots 1..5).
ManoPoker ManoDelAsiento(int jugador);

}  // namespace vdr
