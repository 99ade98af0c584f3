#pragma once
// The deck of the current game under its rules: which deck, which números, how many decks
// and jokers, how the cards are dealt, their values, strength order and names.

#include <cstdint>
#include <initializer_list>
#include <utility>

#include "core/puntos.h"

namespace vdr {

// Sets up the deck of JuegoActual: what every game shares, then the game's own set-up and,
// once the kind of deck is settled, the game's tables (Póker's hand counts, Mus's table of
// all hands); the view then loads its picture. Touches not the hands; the stock only when
// the deck it was shuffled from is not this one (it is emptied, for the next deal to shuffle).
void PreparaBaraja();
// A rule that shapes the deck has changed: the deck is set up again now, or, while a match
// is being played, at its next deal, so that no hand ever holds a card that the deck in
// play lacks and no table of the game changes under a hand being played.
void CambiaReglaDeBaraja();

// The kinds of deck.
constexpr int kBarajaEspanola = 1;
constexpr int kBarajaFrancesa = 2;
// The Póker rule "Apertura" value that means no opening law.
constexpr int16_t kSinLeyApertura = 14;

// What the games' deck set-ups share: números taken out of the deck, card values, and the
// Spanish deck of forty cards.
void Quita(std::initializer_list<int> numeros);
void Valores(std::initializer_list<std::pair<int, Puntos>> valores);
// ValorCarta = the número itself, for desde..hasta.
void ValoresNaturales(int desde, int hasta);
// The Spanish deck without its eights and nines (and without 13, which it never has).
void BarajaDeCuarenta();

}  // namespace vdr
