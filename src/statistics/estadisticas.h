#pragma once
// The statistics window `estadis`: one page about the hand in play of the current game,
// printed once while the window loads on a white surface, the window then sized to what
// was printed. Any character key closes it ("P" or "p" prints it first, through the
// desktop's print dialog); its exit button closes it, and its help button and the help key
// open the help page of the game's statistics. A page taller than the screen leaves the
// window as tall as the screen, with a scroll bar beside the page.
//
// The window reads the game and changes nothing of it: its print cursor and work values
// are its own, and the pointer code the table's handlers read is put back as it closes.

#include <QImage>

#include "platform/ventana.h"
#include "statistics/pagina.h"
#include "table/persona/barra.h"

namespace vdr {

// The window's fixed geometry: its width, how much taller it is than its content, and the
// smallest content height.
constexpr int kAnchoEstadis = 780;
constexpr int kMargenAltoEstadis = 118;
constexpr int kAltoMinimoContenido = 170;

class Estadis {
  public:
    // Loads the window: prints the page of the current game and sizes the window to it.
    Estadis();
    ~Estadis();
    Estadis(const Estadis&) = delete;
    Estadis& operator=(const Estadis&) = delete;

    // Shows the window modally; returns once it has closed.
    void Muestra();

    Ventana& Formulario() { return ventana_; }
    const Pagina& LaPagina() const { return pagina_; }
    // The content height: the bottom of what the page printed, at least 170.
    int AltoContenido() const { return pagina_.PosYTexto; }
    // How far the page is scrolled, in pixels (0 unless the window is capped).
    int Desplazamiento() const { return desplazamiento_; }
    // The whole window with the whole page, as it is printed.
    QImage ImagenCompleta() const;

    // The window open now, or null.
    static Estadis* Abierta();

    // The handlers.
    void Form_KeyPress(int codigo);
    void Pic_BotAyuda_MouseDown();
    void Pic_BotSalir_MouseDown();

  private:
    void Form_Load();
    void DibujaFondo();
    // Moves the page under the window to `y` (kept within the page) and shows it.
    void Desplaza(int y);
    void MuestraTrozoPagina();
    void DibujaBarraDesplazamiento();
    int AltoVisible() const;
    int DesplazamientoMaximo() const;

    Ventana ventana_;
    Pagina pagina_;
    int desplazamiento_ = 0;
    // Where a drag of the scroll bar's thumb took it, from the thumb's top; -1: no drag.
    int agarre_ = -1;
    Estadis* anterior_ = nullptr;
};

// What the toolbar opens: a fresh window for every opening.
class VentanaEstadisticas final : public VentanaDeBarra {
  public:
    void Muestra() override;
};

}  // namespace vdr
