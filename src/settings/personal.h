#pragma once
// The players window `Personal` ("Personalizar"), opened by the toolbar's second button: for
// each of the four seats its name, "Estado del jugador", "Cartas del jugador", "Control del
// juego", "Carácter del jugador", "Nivel del juego" and its voice; for the whole program the
// direction of play, the information window, the pause between moves, the sound, the
// players' voices, the game speed and the card backs. Every control edits its setting in
// place, at once: there is no copy to cancel. The exit button is the only way out: it
// checks the active seats, asks before a change of them ends a match under way, brings the
// table up to date and leaves NuevaPartidaPorJugadores for the toolbar.

#include <cstdint>
#include <string>

#include <QImage>

#include "platform/ventana.h"
#include "table/persona/barra.h"

namespace vdr {

// The window's drawing area.
constexpr int kAnchoPersonal = 799;
constexpr int kAltoPersonal = 580;
// The voice panel.
constexpr int kAnchoPanelVoz = 147;
constexpr int kAltoPanelVoz = 188;
// Where the preview of the card back stands.
constexpr int kXReversoPersonal = 600;
constexpr int kYReversoPersonal = 359;
// Where the picture of the direction of play stands.
constexpr int kXDireccion = 338;
constexpr int kYDireccion = 208;
// The help topic of the window.
constexpr int kTemaPersonal = 2110;
// The test sentence of the voice panel: the seat's name follows it with no blank.
inline constexpr const char* kPruebaDeVoz = "Esta es una prueba de la voz de";

// One opening of the window: loading it builds and draws every control, Muestra() shows it
// modally until the exit button closes it.
class FormularioPersonal {
public:
    FormularioPersonal();
    ~FormularioPersonal();
    FormularioPersonal(const FormularioPersonal&) = delete;
    FormularioPersonal& operator=(const FormularioPersonal&) = delete;

    // Centres the window on the screen and shows it modally; returns once it is unloaded.
    void Muestra();
    Ventana& Formulario() { return ventana_; }
    // The window open now, or null.
    static FormularioPersonal* Abierto();

    // The top-left corner of a seat's panel.
    static int PosXPanel(int jugador);
    static int PosYPanel(int jugador);
    // The seat whose voice is being edited, and whether its panel shows.
    int JugadorVoz() const { return jugadorVoz_; }
    bool PanelVozVisible();
    // The name box that takes the keys (0: none), and its caret.
    int NombreConFoco() const { return foco_; }
    int CursorNombre() const { return cursor_; }

private:
    // Building and drawing.
    void CreaControles();
    Control& Pon(const std::string& nombre, int indice, int ancho, int alto,
                 TipoControl tipo = TipoControl::Imagen);
    void Form_Load();
    void DibujaPersonal();
    void DibujaPanelSeat(int jugador);
    void DibujaDireccion();
    void DibujaReverso();
    void DibujaPanelModiVoz();
    void MuestraPanelVoz(bool visible);
    void PintaNombre(int jugador);

    // The handlers.
    void Form_MouseDown();
    void Pic_Selector_MouseDown(int indice, int x, int y);
    void Pic_Selector_MouseMove(int indice, int x, int y);
    void Pic_Buleano_MouseDown(int indice);
    void Pic_Potenciometro_MouseDown(int indice, int x);
    void Pic_Potenciometro_MouseMove(int indice, int x, int y);
    void Pic_Potenciometro_MouseUp(int indice);
    void Pic_Pulsador_MouseDown(int indice);
    void Lab_Cerrar_Click();
    void Txt_Nombre_Click(int jugador, int x);
    void Txt_Nombre_Change(int jugador);
    void Tecla(int codigo);
    void QuitaFocoNombre();
    void Pic_BotAyuda_MouseDown();
    void Pic_BotSalir_MouseDown();
    void Form_Unload();

    // What the selectors and potentiometers edit.
    int16_t* ValorDeSelector(int indice);
    int16_t& ValorDePotenciometro(int indice);
    // Turns every card at the table to its seat's "Cartas del jugador".
    void VuelveCartasJugadores();

    Ventana ventana_;
    int16_t estadoAlAbrir_[5]{};
    // Closed by its exit button.
    bool descargado_ = false;
    int16_t reversoAlAbrir_ = 1;
    int jugadorVoz_ = 0;
    int foco_ = 0;
    int cursor_ = 0;
    // Ctrl+A has marked the whole name of the box with the keys.
    bool todoMarcado_ = false;
};

// What the toolbar shows for its button 2: a new window at each opening.
class VentanaPersonal final : public VentanaDeBarra {
public:
    void Muestra() override;
};

}  // namespace vdr
