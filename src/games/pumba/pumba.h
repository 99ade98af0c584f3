#pragma once
// Pumba: the rules of a card laid on the card in force, the computer player's choice, the
// shout and the catch, and the match driver.

#include <cstdint>
#include <string>

namespace vdr {

// The rules, as sentences. A card (palo, número) may be laid by the seat in turn on the
// card in force (PaloQuePinta, NumeroQuePinta): a Dos always; with no Doses pending a Sota,
// a card of the número or of the suit in force; after an As only a card of its suit.
bool SePuedeEcharCarta(int palo, int numero);
// A card has been played, or was turned up at the deal.
bool CartaYaJugada(int palo, int numero);
// Nobody can ever lay a card again on the card in force (palo, número): every Dos and
// every Sota are played, and every card of that número and of that suit.
bool NadiePuedeEcharSobre(int palo, int numero);
// The points of the cards left in a seat's hand.
int PuntosQuedanEnMano(int jugador);
// Cards of a número in a seat's hand (serie SerieActual).
int16_t CuentaCartasValor(int jugador, int numero);
// The words of the bubble after a card; empty when the card says nothing.
std::string TextoDelDos(int dosesPendientes, double azar);
std::string TextoDeLaSota(int palo, int paloAntes, double azar);
std::string TextoDelCazador(double azar);

// Lists the legal cards of JugadorActual in JugadasPosibles (best first), chooses one into
// PosCartaElegida, the suit a Sota would name into PaloElegido, and who shouts or catches
// into JugadorPumba.
void DecideJugadaPumba();

// The shout of the seat in turn while it holds two cards, or the catch of it once it holds
// one and has not shouted.
void CompruebaPumba();

// Plays a whole match of Pumba at the table.
void PartidaPumba();

// Clears the state of a hand before the deal.
void LimpiaEstadoPumba();

}  // namespace vdr
