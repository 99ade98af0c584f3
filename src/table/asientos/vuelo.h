#pragma once
// Card flights: a card crosses the table in straight steps, the table restored under it at
// every frame, and lands in its final orientation and face.

#include <cstdint>

namespace vdr {

class Superficie;

// The step of a card flight along its longer axis, in pixels per frame.
constexpr int kPasoVuelo = 26;
// The nominal length of a frame.
constexpr int kPausaFotograma = 12;

// The per-frame increments (PasoX, PasoY) of a straight flight from (x0, y0) to (x1, y1):
// the longer axis moves `paso` pixels a frame and the other its share; an axis whose share
// rounds to nothing moves its whole distance at once. Never divides by zero, and the
// increments always fit 16 bits, however far apart the points lie.
void CalculaPasoMovimiento(int x0, int y0, int x1, int y1, int paso);

// What every flight shares, the cards' and the chips': the hidden picture that keeps the
// table as it was when a flight took off, and the step of one axis of a frame (a coordinate
// nearer its target than its step lands on it, and so does one whose step is spent or points
// away, so no flight circles or stalls short of its target).
Superficie& Espejo();
void AvanzaEje(float& pos, int destino, int16_t& paso);

// Flies a card over the table window from (xInicio, yInicio) to (xDestino, yDestino) in
// the flight's orientation and face, then lays it at the target in its final orientation,
// face and half cover. Plays sound 24 at take-off and waits for sound 25 at landing. The
// caller has already removed the card from its origin.
void MueveCarta(int palo, int numero, float xInicio, float yInicio, int orientacionVuelo,
                int vistaVuelo, int xDestino, int yDestino, int orientacionFinal, int vistaFinal,
                int tapada);

// Flies the card in `slot` of the hand (jugador, serie) from the stock to the last place of
// the seat's fan, face down and upright in the air, landing with its own face and cover.
void VuelaCartaDelMazo(int jugador, int serie, int slot);

}  // namespace vdr
