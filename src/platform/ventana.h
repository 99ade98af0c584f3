#pragma once
// Windows and their controls as the program sees them: a window has its own drawing
// surface and a list of controls (picture boxes, labels, lists, text boxes), each with its
// own surface and mouse handlers that receive (button, shift, x, y) in its own pixels.
// What shows them on screen is a view that the platform supplies; without one (tests) a
// window is only data, and its modal loop runs on DejaPasarEventos().

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/superficie.h"

namespace vdr {

// Mouse buttons and shift states, as the handlers receive them.
constexpr int kBotonIzquierdo = 1;
constexpr int kBotonDerecho = 2;
constexpr int kBotonCentral = 4;
constexpr int kTeclaMayusculas = 1;
constexpr int kTeclaControl = 2;
constexpr int kTeclaAlt = 4;
// Marks, among the shift states of a press, the second press of a double click.
constexpr int kDobleClic = 8;

// Keys as the windows receive them: a character by its code (8 Backspace, 127 Delete, 1
// Ctrl+A, 3 Ctrl+C, 13 Enter, 27 Escape), and the moving keys of a text field by codes
// above every character's. Only a window that edits text (TomaTeclasDeEdicion) receives
// these: to every other one they were never keys.
constexpr int kTeclaSeleccionaTodo = 1;
constexpr int kTeclaRetroceso = 8;
constexpr int kTeclaSuprimir = 127;
constexpr int kTeclaInicio = 0x110000;
constexpr int kTeclaFin = 0x110001;
constexpr int kTeclaIzquierda = 0x110002;
constexpr int kTeclaDerecha = 0x110003;

using ManejadorRaton = std::function<void(int boton, int shift, int x, int y)>;

class Ventana;

enum class TipoControl { Imagen, Etiqueta, Lista, Texto };

class Control {
public:
    Control(Ventana& ventana, std::string nombre, int indice, TipoControl tipo);

    const std::string& Nombre() const { return nombre_; }
    int Indice() const { return indice_; }
    TipoControl Tipo() const { return tipo_; }
    Ventana& Padre() { return ventana_; }

    int X() const { return x_; }
    int Y() const { return y_; }
    int Ancho() const { return lienzo_.Ancho(); }
    int Alto() const { return lienzo_.Alto(); }
    // Moves and sizes the control; a new size clears its surface.
    void Mueve(int x, int y);
    void Mueve(int x, int y, int ancho, int alto);
    bool Contiene(int xVentana, int yVentana) const;

    bool Visible() const { return visible_; }
    void FijaVisible(bool visible);
    bool Activo = true;
    // Takes a press also while the table is busy: it means the same at every moment.
    bool AtiendeOcupada = false;
    std::string Descripcion;  // tooltip
    int Cursor = 0;
    // Text of labels and text boxes; items of lists (kept sorted when Ordenada).
    std::string Texto;
    std::vector<std::string> Elementos;
    bool Ordenada = false;
    void AgregaElemento(const std::string& elemento);

    Superficie& Lienzo() { return lienzo_; }
    // Shows the control's surface on screen at once.
    void Refresca();

    ManejadorRaton AlPulsar;
    ManejadorRaton AlMover;
    ManejadorRaton AlSoltar;
    std::function<void()> AlHacerClic;

private:
    Ventana& ventana_;
    std::string nombre_;
    int indice_;
    TipoControl tipo_;
    int x_ = 0;
    int y_ = 0;
    bool visible_ = true;
    Superficie lienzo_;
};

// What the platform does to show a window.
class VistaVentana {
public:
    virtual ~VistaVentana() = default;
    virtual void Muestra(bool pantallaCompleta) = 0;
    virtual void Oculta() = 0;
    // Shows the window modal to every other one and runs until TerminaModal(); the caller
    // waits, as with a modal dialog.
    virtual void EjecutaModal() = 0;
    virtual void TerminaModal() = 0;
    // Paints the window at once, handling no input.
    virtual void Repinta() = 0;
    virtual void CambiaCursor(int codigo) = 0;
    virtual void CambiaTitulo(const std::string& titulo) = 0;
    virtual void CambiaGeometria(int x, int y, int ancho, int alto) = 0;
    // The pointer's place in window pixels, or false when it is outside the window.
    virtual bool PosicionRaton(int& x, int& y) = 0;
    // Calls the window's Tic() every `ms` milliseconds from the event loop; 0 stops it.
    virtual void ProgramaTic(int ms) { (void)ms; }
};

using FabricaVistas = std::function<std::unique_ptr<VistaVentana>(Ventana&)>;
void InstalaFabricaVistas(FabricaVistas fabrica);

class Ventana {
public:
    Ventana(std::string nombre, int ancho, int alto);
    ~Ventana();
    Ventana(const Ventana&) = delete;
    Ventana& operator=(const Ventana&) = delete;

    const std::string& Nombre() const { return nombre_; }
    int X() const { return x_; }
    int Y() const { return y_; }
    int Ancho() const { return fondo_.Ancho(); }
    int Alto() const { return fondo_.Alto(); }
    void Mueve(int x, int y, int ancho, int alto);
    void Centra(int anchoPantalla, int altoPantalla);
    void FijaTitulo(const std::string& titulo);
    const std::string& Titulo() const { return titulo_; }

    // The window's own surface, behind every control.
    Superficie& Fondo() { return fondo_; }

    Control& Agrega(const std::string& nombre, int indice = 0,
                    TipoControl tipo = TipoControl::Imagen);
    // The control of that name and index, or nullptr.
    Control* Busca(const std::string& nombre, int indice = 0);
    const std::vector<std::unique_ptr<Control>>& Controles() const { return controles_; }
    // Brings a control to the front.
    void AlFrente(Control& control);

    // Shows the window (full screen when asked). Modal: waits until Cierra(), and every
    // other window takes no input meanwhile.
    void Muestra(bool pantallaCompleta = false);
    void MuestraModal();
    void Oculta();
    // Ends a modal wait and hides the window.
    void Cierra();
    bool Visible() const { return visible_; }
    bool EnModal() const { return modal_; }
    // False while a modal window other than this one is open.
    bool TomaEntrada() const;

    // Shows the window's surface and controls on screen at once.
    void Refresca();
    // The pointer of the window; a control's own pointer wins over it.
    int Cursor = 0;
    void AplicaCursor(int codigo);
    bool PosicionRaton(int& x, int& y);

    // Input entry points: the view and the test harness call these, in window pixels.
    // A press goes to the topmost visible control under the pointer (or the window's own
    // handler); moves and the release go to whatever took the press (a control or the
    // window itself), as long as a button is down.
    void Pulsa(int boton, int shift, int x, int y);
    void MueveRaton(int boton, int shift, int x, int y);
    void Suelta(int boton, int shift, int x, int y);
    void Tecla(int codigo);
    // The tooltip for a place of the window.
    std::string DescripcionEn(int x, int y);
    // The pointer code for a place of the window.
    int CursorEn(int x, int y);

    ManejadorRaton AlPulsar;
    ManejadorRaton AlMover;
    ManejadorRaton AlSoltar;
    // A key as a code (see kTeclaInicio and its neighbours).
    std::function<void(int codigo)> AlTecla;
    bool TomaTeclasDeEdicion = false;
    // The person asks to close the window (its close box); true lets it close.
    std::function<bool()> AlPedirCierre;
    // The window's help topic (0: none): the help key opens it.
    int TemaAyuda = 0;
    void PideAyuda();

    // A tick of the window's own, for an animation that must not block its input: `tic`
    // runs every `ms` milliseconds from the event loop until ParaTic(), Cierra() or the
    // window's end, so it never runs on a window that is gone. Without a view, the modal
    // loop sleeps on the platform's clock to each tick.
    void ArrancaTic(int ms, std::function<void()> tic);
    void ParaTic();
    bool TicEnMarcha() const { return static_cast<bool>(tic_); }
    // Runs the tick now (the view's timer calls it).
    void Tic();

    VistaVentana* Vista() { return vista_.get(); }

private:
    Control* ControlEn(int x, int y);

    std::string nombre_;
    std::string titulo_;
    int x_ = 0;
    int y_ = 0;
    Superficie fondo_;
    std::vector<std::unique_ptr<Control>> controles_;
    std::unique_ptr<VistaVentana> vista_;
    Control* captura_ = nullptr;
    // The last press was let go (EntradaRetenida()): its drag and release go too.
    bool pulsacionSoltada_ = false;
    // The press went to the window itself: its moves and release go there too.
    bool capturaPropia_ = false;
    bool visible_ = false;
    bool modal_ = false;
    std::function<void()> tic_;
    int msTic_ = 0;
    int64_t proximoTic_ = 0;
};

// Closes every modal window open, innermost first, as their own Cierra() would: the waits
// that showed them return with the answer each window holds.
void CierraVentanasModales();

}  // namespace vdr
