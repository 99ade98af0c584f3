#pragma once
// The manual deal: with "Sistema de reparto" set to "Manual" the person deals every hand
// from a grid of all the cards of the deck laid in the middle of the table, one row per
// suit and one column per número. The drags that give the cards to the seats live in
// table/arrastre.*.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

class Control;

// The grid's columns are this far apart; a cell is two pixels narrower.
constexpr int kPasoRejilla = 29;
constexpr int kAnchoCelda = 27;
// The grid's area is always 13 columns wide, whatever the deck.
constexpr int kAnchoAreaRejilla = 13 * kPasoRejilla;

struct EstadoRepartoManual {
    // Per card code: free in the grid, and selected there.
    bool CartaRepartida[55]{};
    bool CartaElegida[55]{};
    int16_t CartasSeleccionadas = 0;
    bool ArrastrandoSeleccion = false;
    // ReparteRestantesAlAzar is running, and the card it is dealing.
    bool RepartiendoAlAzar = false;
    int16_t CartaAzar = 0;
    int16_t FilasRejilla = 4;
    // Where DibujaCartaArrastrada draws next in the floating picture.
    int16_t PosXTexto = 0;

    bool operator==(const EstadoRepartoManual&) const = default;
};

inline EstadoRepartoManual estadoRepartoManual;
inline const bool estadoRepartoManualRegistrado = RegistraEstado(estadoRepartoManual);

inline auto& CartaRepartida = estadoRepartoManual.CartaRepartida;
inline auto& CartaElegida = estadoRepartoManual.CartaElegida;
inline auto& CartasSeleccionadas = estadoRepartoManual.CartasSeleccionadas;
inline auto& ArrastrandoSeleccion = estadoRepartoManual.ArrastrandoSeleccion;
inline auto& RepartiendoAlAzar = estadoRepartoManual.RepartiendoAlAzar;
inline auto& CartaAzar = estadoRepartoManual.CartaAzar;
inline auto& FilasRejilla = estadoRepartoManual.FilasRejilla;
inline auto& PosXTexto = estadoRepartoManual.PosXTexto;

// The manual branch of ReparteCartas: lays the grid, waits until every player in the hand
// holds CartasPorJugador cards, then rebuilds the stock from the cards left. Returns with
// RepartoManualEnCurso still set when the deal was abandoned (automatic deal chosen, deck
// changed); when the match ends or is abandoned meanwhile the grid goes and the flag is
// cleared.
void ReparteManualmente();

// Redraws the whole grid on the table's surface (no refresh).
void DibujaRepartoManual();
// The small picture of a card in the floating picture, at x = PosXTexto.
void DibujaCartaArrastrada(int codigo);
// The grid cell at (x, y) into FilaRejilla and ColumnaRejilla, 0 for none.
void HallaFilyCol(int x, int y);
// Deals the missing cards at random through the same clicks and moves a person makes.
void ReparteRestantesAlAzar();
bool EsComodin(int codigo);

// The cards the four hands hold, and whether that completes the deal.
int CartasRepartidas();
bool ManosCompletas();
// Whether (x, y) lies within the grid's rectangle.
bool EnRejilla(int x, int y);

// The floating picture of the drags, created hidden on first use.
Control& PicMover();

}  // namespace vdr
