#pragma once
// Siete y media: the match against a rotating bank, the computer's decision and the
// exchange of a first Four, and the small rules they share.

#include <string>

namespace vdr {

// Plays whole matches at the table, hand after hand, until at most one seat holds chips;
// returns early when the match is abandoned.
void PartidaSiete();

// The end of the play of a hand on the table: who shows a siete y media (paid double, and
// the first of them from the mano takes the bank), the summary, the payments, the change of
// bank and the hand's record, then the wait for the next hand. False when the match stopped.
bool LiquidaManoSiete();

// The move of JugadorActual on serie SerieActual: in the bet, ApuestaAutomatica, IAFarol
// and NoAbreMas; in the play, IAPlanta, IAEnsena and IAAbre. Always rebuilds JugadorDeCarta.
// Reads AzarTurno and draws nothing.
void DecideJugadaSiete();

// The tutor's advice for the seat in turn: exchange the Four, the bet, or the press of
// "Servido" or "Carta".
void AconsejaSiete();

// The single Four of the seat in turn goes back into the stock for another card; the
// decision runs again, and PuedeAbrirJuego stays set only when the new card is a Four.
void AbreJuegoSiete();

// Rules as sentences.
// The serie totals exactly seven and a half.
bool SumaSieteYMedia(int jugador, int serie);
// One of the serie's cards is still dealt hidden.
bool TieneCartaTapada(int jugador, int serie);
// A serie on the table shows a siete y media with no hidden card (a later seat's hidden one
// hides it again, as the computer players read the table).
bool HaySieteYMediaALaVista();
// The serie's single card is a Four that may be exchanged.
bool PuedeCambiarCuatro(int jugador, int serie);
// The serie holds exactly two figures, which may open two series.
bool DosMediasSeAbren(int jugador, int serie);
// The computer's money reserve for the seat's character.
int ReservaDe(int jugador);
// The total in words of the end-of-hand message, and as the hand record writes it.
std::string TotalEnLetra(float total);
std::string TotalAnotado(float total);

}  // namespace vdr
