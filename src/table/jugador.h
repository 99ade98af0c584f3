#pragma once
// Seat drawing: the general refresh of one seat (its hand, bubble, stake and, for the seat
// in turn, its action buttons).

#include <functional>
#include <string>

#include "table/pulsadores.h"

namespace vdr {

// Sounds of the seat drawing: a raised card, and the tutor's blink of a bubble.
constexpr int kSonidoCartaAlzada = 26;
constexpr int kSonidoParpadeo = 12;
// The blink of a bubble: shown after this pause, then erased after the next.
constexpr int kPausaBocadilloApagado = 150;
constexpr int kPausaBocadilloEncendido = 600;

// What the seat drawing takes from the table code that keeps the bubbles, the seat values,
// the stakes, the action buttons and the manual deal. Each is empty until its owner
// installs it: an empty hook reads as no bubble, no stake, no manual deal, and does
// nothing. Wiring, not state: ReiniciaEstado() leaves them alone.
struct GanchosJugador {
    // The text of bubble `serie` of the seat, which the blinking also writes; null: none.
    std::function<std::string*(int jugador, int serie)> TextoBocadillo;
    // The bubble's style: 0 plain, n > 0 blink n times.
    std::function<int(int jugador, int serie)> EstiloBocadillo;
    // The bubble is highlighted (drawn in cyan): it is shown without being spoken.
    std::function<bool(int jugador, int serie)> BocadilloResaltado;
    // Draws the seat's bubble of the serie on view; speaks it when `hablar` is 1.
    std::function<void(int jugador, int hablar)> MuestraBocadillo;
    // Writes a value beside the seat's marker box; "0" leaves the box empty.
    std::function<void(int jugador, const std::string& texto)> EscribeValorZona;
    // The whole stake of a serie of the seat.
    std::function<int(int jugador, int serie)> TotalApostado;
    // Places and paints action button `boton` for the seat and shows it.
    std::function<void(int jugador, bool pulsado, int boton)> SituaPulsador =
        [](int jugador, bool pulsado, int boton) { vdr::SituaPulsador(jugador, pulsado, boton); };
    // A manual deal is under way.
    std::function<bool()> RepartoManualEnCurso;
};

inline GanchosJugador ganchosJugador;

// Redraws the seat: its hand of the serie SerieActual fanned in its card zone, its bubble,
// the stake of the banking games on its bet spot, and, for the seat in turn, the action
// buttons that apply to the game and phase. Refreshes the table window.
void DibujaJugador(int jugador);

}  // namespace vdr
