#pragma once
// The message box window `mensajes`, drawn by the program itself: a title line, a text of
// a given number of lines, one close button or Sí and No, and an optional help button.
// Every box is its own window, so a box opened while another waits leaves that one alone.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include <QImage>

#include "platform/servicios.h"
#include "platform/ventana.h"

namespace vdr {

// What a box needs of the window it opens over, the table, which belongs to a layer above
// the controls. The application installs the table's at start-up; until then a box opens
// over no window and centres itself on an 800 x 600 screen.
class AnfitrionCaja {
public:
    virtual ~AnfitrionCaja() = default;
    // The window whose pointer is put back to the default one while a box opens, or null.
    virtual Ventana* Mesa() = 0;
    // The layout's sizes in pixels; a box shown before they are known sets the screen's
    // height to 600.
    virtual int16_t& AnchoMesa() = 0;
    virtual int16_t& AnchoPantalla() = 0;
    virtual int16_t& AltoPantalla() = 0;
    // Works out the pointer for the place the mouse rests on once the last box has closed;
    // false leaves it to the box, which asks the window what lies under the mouse.
    virtual bool RecalculaCursor() = 0;
};
// Installs the host of every box from now on (null: none). Wiring, not state.
void InstalaAnfitrionCaja(AnfitrionCaja* anfitrion);
AnfitrionCaja* AnfitrionInstalado();

// The geometry of a box, as its layout gives it.
constexpr int kAnchoCaja = 430;
constexpr int kAltoLineaMensaje = 16;
inline int AltoCaja(int lineas) { return lineas * kAltoLineaMensaje + 136; }
inline int FilaBotonesCaja(int lineas) { return lineas * kAltoLineaMensaje + 69; }


// One box on the screen.
class CajaMensaje {
  public:
    explicit CajaMensaje(const PeticionMensaje& peticion);
    ~CajaMensaje();
    CajaMensaje(const CajaMensaje&) = delete;
    CajaMensaje& operator=(const CajaMensaje&) = delete;

    // Shows the box modally; returns its answer once it has closed.
    bool Espera();
    Ventana& Formulario() { return ventana_; }
    bool Resultado() const { return resultado_; }
    // The box opened last that is still open, or nullptr.
    static CajaMensaje* Abierta();

  private:
    void Coloca();
    void DibujaEtiqueta(Control& etiqueta, const std::string& texto, bool titulo);
    void ColocaBoton(const char* nombre, int x, int origenX, const char* descripcion,
                     std::function<void()> accion);
    void Responde(bool respuesta, bool conSonido);

    PeticionMensaje peticion_;
    Ventana ventana_;
    bool resultado_ = false;
    CajaMensaje* anterior_ = nullptr;
};

// The message-box service of the program: each request opens a CajaMensaje.
class CajaMensajesPrograma final : public VentanaMensajes {
  public:
    bool Muestra(const PeticionMensaje& peticion) override;
};

// The four pictures of the box when the table's strip is not there: a green tick (source
// left 0), a red cross (49), a question mark on a blue disc (294) and an arrow into an
// open door (343).
QImage PinturaBotonMensaje(int origenX);

}  // namespace vdr
