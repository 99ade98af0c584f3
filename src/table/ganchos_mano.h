#pragma once
// Where the start of a hand, the deal and the draw for the first player reach routines of
// the table that live in other files (card flights, hand fans, sorting, names, plates,
// notices, the manual deal) and state of the games that is cleared at every hand. Each
// hook is empty until its owner installs it; an empty hook does nothing, so the deal runs
// the same without a window. Like ganchosMesa, the hooks are wiring, not state.

#include <functional>
#include <string>

#include "table/estado_disposicion.h"

namespace vdr {

struct GanchosMano {
    // Flies a card from (x0, y0), drawn in orientation o0 and face v0 during the flight, to
    // (x1, y1), where it lands in orientation o1 with face v1 and half cover `tapada`.
    std::function<void(int palo, int numero, int x0, int y0, int o0, int v0, int x1, int y1, int o1,
                       int v1, int tapada)>
        MueveCarta;
    // The top-left corner of slot `slot` in a fan of `n` cards at seat `jugador`.
    std::function<TipoPunto(int jugador, int slot, int n)> HallaPosicionCarta;
    // Sorts a seat's hand and redraws it.
    std::function<void(int jugador)> OrdenaCartas;
    // Blinks the card in `slot` of the seat's hand `veces` times.
    std::function<void(int jugador, int slot, int veces)> ParpadeaCarta;
    // Writes the players' names along the seat zones.
    std::function<void()> EscribeNombresJugadores;
    // Shows or hides a seat's points plate.
    std::function<void(int jugador)> DibujaTantosJugador;
    // A player's points over the hands of the match; unset, the hand records are summed.
    std::function<int(int jugador)> TotalPuntosJugador;
    // What a seat has staked on a serie; unset, its stakes are summed.
    std::function<int(int jugador, int serie)> TotalApostado;
    // Mus: a team's stones at its seat, and the centre pile.
    std::function<void(int indice)> DibujaPiedras;
    std::function<void()> DibujaPiedrasMesa;
    // The notice on the table ("Elija el jugador que va a ser mano"), and erasing it.
    std::function<void(const std::string& texto)> MuestraAviso;
    std::function<void()> BorraAviso;
    // The manual deal from the grid of all cards. Unset, the cards are dealt automatically.
    std::function<void()> ReparteManual;
    // Clears the per-hand state of the games that the table does not own: the Mus
    // strategies and move log, the Póker bluffs, the Chinchón thresholds, move log and turn
    // counter, the Pumba números known missing, and the speech bubbles' texts.
    std::function<void()> LimpiaEstadoMano;
};

inline GanchosMano ganchosMano;

}  // namespace vdr
