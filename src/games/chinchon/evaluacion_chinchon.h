#pragma once
// The Chinchón meld finder: it splits a work hand into groups, runs and leftover cards,
// counts the leftover points, the outs and the closeness of the cards not yet in runs, and
// folds them into one score; the close decision of a computer player; and the cards the
// table has seen go into each player's hand.

#include <cstdint>

namespace vdr {

// Values ManoChinchon(1..n) for the seat: with the rule "  El As de Oros es comodín" on and
// the As de Oros in the work hand, every card it could stand for is tried and the best
// kept (left in the work hand, its code in ComodinVale). Leaves every result of the finder.
void EvaluaConComodin(int jugador, int n);

// The meld search and the score of ManoChinchon(1..n), without the joker's trials.
void EvaluaJugadaChinchon(int jugador, int n);

// The score EvaluaJugadaChinchon would leave in Valoracion for ManoChinchon(1..n), leaving
// every other result as it was.
int32_t ValoracionDeLaMano(int jugador, int n);

// What the table says of the cards outside a seat's hand, as rows of bits (one per suit,
// bit k for the column of a número): the cards being discarded, discarded or seen going into
// another hand. Read once, it values any number of work hands of the seat at that moment.
using Fila = uint16_t;
struct MesaEnBits {
    int numMax = 12;
    Fila columnas = 0;              // columns 1..numMax
    Fila marcadas[5]{};             // cells the table marks
    int valor[5][15]{};             // the leftover points of each cell
};
MesaEnBits MesaDelJugador(int jugador);

// The score EvaluaConComodin would leave in Valoracion for ManoChinchon(1..n), joker and
// all, on the table read in `mesa`, leaving every result of the finder as it was: the draw
// decision values every card it may draw in every place of the hand with it.
int32_t ValoracionConComodin(int jugador, int n, const MesaEnBits& mesa);

// The cell of a card in its suit's row (0 for a card outside the deck in play), and the
// score of a hand given as rows, without a joker: with the rule of the joker off, the draw
// decision changes one card of the rows for each trial.
Fila BitDeCarta(int palo, int numero);
int32_t ValoracionDeFilas(int jugador, const Fila (&mano)[5], const MesaEnBits& mesa);

// Whether the computer player at the seat closes now (IACierra), from PuedeCerrar, its
// character, UmbralCierre, AzarTurno and the last valuation's runs and outs.
void DecideCerrar(int jugador);

// Rebuilds CartaEnJugador from the play log: the cards taken from the discard pile stay
// with their taker until discarded, and a card laid off belongs to its receiver.
void LocalizaCartasJugadores();
// The same, into a grid of the caller's (palo 0..4, número 0..12), leaving the game as it was.
void LocalizaCartas(int16_t (&enJugador)[5][13]);

// The score's digits, read as a number: the melded cards first, then three two-digit
// fields in the order the seat's character and level give them (each kept within 0..99, so
// a larger score is always the better hand).
int32_t ValoracionDe(int melded, int p, int e, int n, int caracter, int nivel);

}  // namespace vdr
