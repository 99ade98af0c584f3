#pragma once
// Room table/persona, the person at the table: the seat in turn with its signals and action
// buttons, the betting panel and the chips, Continue, the option list, the information
// window, the pointer and keys, dragging, the manual deal, the toolbar and the tutor.
//
// The table window's pointer: what lies under the mouse (a card of a seat, a seat's zone, a
// chip pile, the stock or the discard pile), the cursor that tells what a click will do
// there, and the click itself. The cursor is the one rule a click obeys; a press works the
// cursor out again for its own point before acting, so it never acts on a state that has
// changed since the mouse last moved (a second click on the stock finds no exchange left).

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_mano.h"  // DecisionAbrirse

namespace vdr {

// The trump card lies this far to the left of the stock, under it.
constexpr int kAsomaTriunfo = 18;
// The side of the box a chip pile is hit in, before its top chip's offset.
constexpr int kLadoPilaFichas = 33;

struct EstadoRaton {
    // The seat whose fan holds the point last tested, and the chip pile under the pointer.
    int16_t JugadorBajoRaton = 0;
    int16_t FichaBajoRaton = 0;
    // The cursor wanted for the pointer's place.
    int16_t CursorNuevo = 0;
    // Chinchón: a person under manual control must draw; the pile clicked (1 the stock,
    // 2 the discard pile, 0 none).
    bool EligiendoMonton = false;
    int16_t OrigenRobo = 0;
    // Where the table last saw the pointer (window pixels), to work the cursor out again
    // when the state changes under a mouse that does not move.
    bool RatonVisto = false;
    int16_t XRatonVisto = 0;
    int16_t YRatonVisto = 0;
    // The second press of a double click was set aside, and so is its release.
    bool PulsacionDescartada = false;

    bool operator==(const EstadoRaton&) const = default;
};

inline EstadoRaton estadoRaton;
inline const bool estadoRatonRegistrado = RegistraEstado(estadoRaton);

inline auto& JugadorBajoRaton = estadoRaton.JugadorBajoRaton;
inline auto& FichaBajoRaton = estadoRaton.FichaBajoRaton;
inline auto& CursorNuevo = estadoRaton.CursorNuevo;
inline auto& EligiendoMonton = estadoRaton.EligiendoMonton;
inline auto& OrigenRobo = estadoRaton.OrigenRobo;

// The seat whose fan holds (x, y) and the slot of the card on top there, into
// JugadorBajoRaton and PosCartaBajoRaton (0 for none).
void DetectaJdorYCar(int x, int y);
// The seat whose zone holds (x, y), into ZonaBajoRaton (0 for none).
void DetectaZonaCartas(int x, int y);

// The cursor for a point of the table from the state as it is now, into CursorNuevo (and
// FichaBajoRaton when a chip pile is hit). Nothing is shown.
int CalculaCursorMesa(int x, int y);

// The table window's mouse handlers, in window pixels.
void Form_MouseMove(int boton, int shift, int x, int y);
void Form_MouseDown(int boton, int shift, int x, int y);
void Form_MouseUp(int boton, int shift, int x, int y);

// Works the pointer out again where the mouse rests, over the table or over a toolbar
// button, after a change of state that no mouse move followed: a wait that begins or ends,
// a message box that closes, a click that acted.
void RecalculaCursor();
// Notes where the pointer rests (window pixels) for RecalculaCursor when the window cannot
// say (no view).
void RecuerdaPuntero(int x, int y);

}  // namespace vdr
