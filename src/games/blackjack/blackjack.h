#pragma once
// Black Jack: the match against the bank of seat 2, the computer's decision and the rules
// both share with the tutor, the table's pointer and the tests.

#include <string>

#include "core/reinicio.h"

namespace vdr {

// The computer's (or the tutor's) choice to insure and to double; the split and the stand
// are the banking games' own (IAAbre, IAPlanta).
struct EstadoBlackJack {
    bool IAAsegura = false;
    bool IADobla = false;

    bool operator==(const EstadoBlackJack&) const = default;
};
inline EstadoBlackJack estadoBlackJack;
inline const bool estadoBlackJackRegistrado = RegistraEstado(estadoBlackJack);
inline auto& IAAsegura = estadoBlackJack.IAAsegura;
inline auto& IADobla = estadoBlackJack.IADobla;

// The stake rows of a serie: the bet, the double and the insurance.
constexpr int kFilaApuestaBJ = 2;
constexpr int kFilaDobleBJ = 3;
constexpr int kFilaSeguroBJ = 5;
// The bank stands on 17 and more.
constexpr int kPlantaLaBanca = 17;

// Plays whole matches until the bank or every player is out of funds, or the match stops.
void PartidaBlackJack();

// In the betting round (FaseJuego 2) the bet, into ApuestaAutomatica; in play (FaseJuego 4)
// the choice of JugadorActual for serie SerieActual, into IAAsegura, IAAbre, IADobla and
// IAPlanta. With ModoTutor set it plays as well as it can.
void DecideJugadaBlackJack();

// The tutor's advice: a bubble "Apostar n" in the betting round, the split as a bubble, or
// the button of the advised action.
bool ConsejoTutorBlackJack(std::string& bocadillo, int& pulsador);

// The rules, as sentences.
// The número of the bank's face-up card.
int CartaDeLaBanca();
// Two cards worth 21 in the seat's only serie (the bank's serie counts alike).
bool TieneBlackJack(int jugador, int serie);
// The seat, not the bank, may insure: the bank shows an ace and half the bet is within its
// funds.
bool PuedeAsegurarse(int jugador);
// The serie may be doubled: two cards worth 9, 10 or 11, the bet within the funds, and no
// ace at the bank.
bool PuedeDoblarse(int jugador, int serie);
// The serie may be split: two cards of one value, fewer than four series, the bet within
// the funds.
bool PuedeAbrirseLaSerie(int jugador, int serie);
// The serie takes no more cards: a double with its card, or a split ace with its one card
// (unless that card is another ace).
bool SerieTerminada(int jugador, int serie);
// The bank still draws: a hand below 17.
bool BancaDebeRobar();
// Some insurance stands on the table: the bank's Black Jack still matters.
bool HaySeguroEnMesa();
// What a serie's result reads: "Se ha pasado", "Black Jack" or its total ("Se pasó" in the
// hand record, cut to 7 columns there).
std::string ResultadoSerie(int jugador, int serie);
// What the bank pays a winning serie: the bet and the double, half as much again for a
// Black Jack, never more than the bank holds.
int GananciaSerie(int jugador, int serie);

}  // namespace vdr
