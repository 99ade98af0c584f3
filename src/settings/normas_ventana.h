#pragma once
// The game rules window `Normas`: the list "Juego Activado" of the nine games, which
// switches the current game, and the rules of the current game, each control editing its
// rule in place. It is built and drawn at each opening and thrown away at each closing; the
// toolbar acts on what it leaves behind (a switched game, a changed deck or Mus type).

#include <cstdint>
#include <memory>
#include <string>

#include "platform/ventana.h"
#include "table/persona/barra.h"

namespace vdr {

class Normas {
  public:
    // Loads the window for JuegoActual: sizes and centres it, writes the selectors' labels,
    // draws it and notes TipoBaraja and TipoMus.
    Normas();
    ~Normas();
    Normas(const Normas&) = delete;
    Normas& operator=(const Normas&) = delete;

    Ventana& Formulario() { return *ventana_; }
    // The window open now, or nullptr.
    static Normas* Abierta();
    // Shows the window modally and returns once it has closed.
    void MuestraModal();

    // The handlers, in the window's pixels of each control.
    void Pic_Buleano_MouseDown(int indice, int boton, int shift, int x, int y);
    void Pic_Selector_MouseDown(int indice, int boton, int shift, int x, int y);
    void Pic_Selector_MouseMove(int indice, int boton, int shift, int x, int y);
    void Pic_Spin_MouseDown(int indice, int boton, int shift, int x, int y);
    void Pic_Spin_MouseMove(int indice, int boton, int shift, int x, int y);
    void Pic_Spin_MouseUp(int indice, int boton, int shift, int x, int y);
    void Tex_Spin_LostFocus(int indice);
    void Pic_BotAyuda_MouseDown(int boton, int shift, int x, int y);
    void Pic_BotSalir_MouseDown(int boton, int shift, int x, int y);

    // The spin text box that holds the keyboard (0: none).
    int TextoConFoco() const { return foco_; }

    int16_t TipoBarajaAlAbrir = 0;
    int16_t TipoMusAlAbrir = 0;

  private:
    void Form_Load();
    void Form_Activate();
    void CreaControles();
    void DibujaNormas();
    void DibujaListaJuegos();
    void DibujaInterruptorJuego(int juego, bool encendido);
    void DibujaBotones();
    void DibujaNorma(int indice);
    // Every press passes here first: a press anywhere but on the text box that holds the
    // keyboard takes that box's typed value.
    void Conecta(Control& control, ManejadorRaton alPulsar);
    void QuitaFoco(const Control* pulsado);
    void DaFoco(int indice);
    void PintaTexto(int indice);
    void Tecla(int codigo);
    bool CambiaJuego(int juego);
    void Cierra();

    std::unique_ptr<Ventana> ventana_;
    int foco_ = 0;
    // The whole text of the box holding the keyboard is selected: typing replaces it.
    bool seleccionado_ = false;
    // Closed by its exit button or by a switch of game.
    bool cerradaPorSiMisma_ = false;
};

// What the toolbar opens: a new window each time.
class VentanaNormasBarra final : public VentanaDeBarra {
  public:
    void Muestra() override;
};

// The rule a control of the window edits.
int16_t& VariableSelector(int indice);
bool& VariableInterruptor(int indice);
int16_t& VariableSpin(int indice);

}  // namespace vdr
