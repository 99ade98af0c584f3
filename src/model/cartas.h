#pragma once
// The card model: card codes, suit and index names, searching a hand, closing its gaps, and
// the binomial coefficient of the card counts.

#include <cstdint>
#include <string>

namespace vdr {

// A card held apart from the shared arrays (a work hand).
struct TipoCarta {
    int16_t Palo = 0;
    int16_t Numero = 0;

    bool operator==(const TipoCarta&) const = default;
};

// Face codes: 1 shows the back, anything else the face.
constexpr int kVistaReverso = 1;
constexpr int kVistaCara = 2;
// Half-cover flag: 1 covers the card's lower half with its back.
constexpr int kMediaTapada = 1;

constexpr int16_t kPaloComodin = 5;
// Slots of a hand in `Cartas`, 1..54.
constexpr int kMaxSlots = 54;
// `BuscaCarta`'s seat number for the discard pile.
constexpr int kJugadorDescartes = 9;

// (palo − 1) × CartasPorPalo + número, a joker counting número − 90; 0 for an empty card.
int16_t CodigoCarta(int palo, int numero);
// Splits a code into palo and número (a joker comes back as palo 5, número 1 or 2) and
// leaves them in FilaRejilla/ColumnaRejilla and PaloCarta/NumeroCarta, with the card's cell
// of the manual-deal grid in PosXOrigen/PosYOrigen. Needs the deck set up.
void DescomponeCarta(int codigo);

// "Oros", "Copas", "Espadas", "Bastos"; empty for any other palo.
std::string NombrePalo(int palo);
// The index letter of a Spanish-deck número: "A", "2".."9", "J", "Q", "K"; " " otherwise.
std::string LetraNumero(int numero);

// Whether the card is in the hand of jugador 1..4 (serie SerieActual) or, for jugador 9, in
// the discard pile; the first position found, counting from 1, is left in PosCartaBuscada
// (0 when not found).
bool BuscaCarta(int jugador, int palo, int numero);

// Whether the decision of the seat in turn listed the card in `slot` among its plays
// (JugadasPosibles): the legal cards of the games whose decision lists them all.
bool EstaEntreJugadasPosibles(int slot);

// Closes the gaps of jugador's hand (serie SerieActual), keeping the order, and redraws the
// seat unless a card is being dragged. NumCartas is the caller's to keep right.
void CompactaMano(int jugador);

// C(n, k); 1 for k ≤ 0, 0 for k > n. Exact in 64 bits: a 16-bit result would overflow
// for counts such as C(40, 4).
int64_t Combinaciones(int n, int k);

}  // namespace vdr
