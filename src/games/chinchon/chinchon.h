#pragma once
// Chinchón: the computer player's decision, the rules the driver, the table and the tests
// share, and the match driver.

#include <string>

#include "model/estado_aplicacion.h"

namespace vdr {

// The phase in which the seat in turn draws from the stock or the discard pile.
constexpr int kFaseRobo = 1;
// The help topics of Chinchón in the information window.
constexpr int kTemaCombinar = 45;
constexpr int kTemaRobar = 46;
constexpr int kTemaDescartar = 47;
constexpr int kTemaCerrar = 48;
constexpr int kTemaCombinarSobrantes = 50;
constexpr int kAyudaChinchon = 3130;

// A chinchón is marked so in the hand's record, and is worth nothing in a total.
constexpr int16_t kAnotacionChinchon = -99;

// The kinds of close.
constexpr int kCierreConPuntos = 0;
constexpr int kCierreTodoLigado = 1;
constexpr int kCierreTodoEscaleras = 2;
constexpr int kCierreChinchon = 3;

// A hand in which nobody has drawn from the stock for this many turns in a row ends as one
// whose stock ran out a second time. Only the stock moves a hand towards its end: two seats
// that each take the pile's top card and throw it straight back leave the table as it was,
// and at a level that always makes the best discard they do so for ever. No hand the
// computer plays to its end has come near this (the longest run seen was 43 turns, between
// seats at the lowest level), and a loop ends in about a minute at the table.
constexpr int kTurnosSinRobarDelMazo = 60;

// Decides, by the phase (FaseJuego), for JugadorActual: the pile to draw from
// (IAOrigenRobo), the card to discard (PosCartaElegida), the close (IACierra) and, after a
// close, the cards it can lay off on JugadorReceptor's melds (CartasACombinar); on every call
// whether it may close (PuedeCerrar). With ModoTutor it plays at the highest level.
void DecideJugadaChinchon();

// The seat may close: its leftover cards are worth 5 points or less and every player has
// had a turn.
bool PuedeCerrarConPuntos(int puntosSobrantes, int jugadasHechas, int jugadores);

// The kind of a close from the valuation of the closer's seven cards.
int TipoDeCierre(int puntosSobrantes, int cartasEnEscaleras, bool chinchon);

// The seat that closed the hand of this record with a chinchón; 0 when none did.
int CerroConChinchon(const TipoManoJugada& mano);

// What the closer scores for a kind of close, instead of his leftover points.
int PuntosDelCierre(int tipo, int puntosSobrantes);

// The line of the points message for a seat's points.
std::string LineaDePuntos(const std::string& nombre, int puntos);

// The top card of the discard pile goes into the seat's first free slot.
void CogeDelPozo(int jugador);

// The tutor's advice for the seat in turn, shown on the table by phase.
void AconsejaChinchon();

// Plays a whole match of Chinchón at the table.
void PartidaChinchon();

}  // namespace vdr
