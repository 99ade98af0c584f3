/*
 * Builds and keeps the single table window, created on the first call to Mesa() and held until
 * DescargaMesa resets it. Mesa wires the window's mouse, key and close handlers to the Form_
 * routines. ColocaBotonera sizes the window to the screen, paints the toolbar strip at its right
 * edge and lays out kBotonesBarra buttons, whose pictures are cut from a hidden picture control
 * loaded once from a file. Controls are found by name and index and added only when absent, so
 * running the layout again reuses them.
 */
#include "table/marco/ventana_mesa.h"

#include <memory>

#include <QImage>
#include <QString>

#include "table/marco/disposicion.h"
#include "table/marco/estado_disposicion.h"
#include "platform/ficheros.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/persona/barra.h"
#include "table/persona/continuar.h"
#include "table/persona/raton.h"

namespace vdr {

namespace {

constexpr int kCursorManoIndice = 21;

// A function-local static, so the pointer starts empty and exists before its first use, whatever
// calls it first.
std::unique_ptr<Ventana>& VentanaMesa() {
    static std::unique_ptr<Ventana> ventana;
    return ventana;
}

// Adding the control only when it is absent lets every layout pass run again without duplicates.
// Any call also creates the window through Mesa().
Control& ControlDe(const char* nombre, int indice = 0) {
    Ventana& v = Mesa();
    if (Control* c = v.Busca(nombre, indice)) return *c;
    return v.Agrega(nombre, indice);
}

// The hidden store of the toolbar pictures, loaded once from the program folder.
Control& TiraBotones() {
    Control& tira = ControlDe("Pic_BmpBoton");
    // A width of at most 1 means the strip is not loaded yet. A good load sets the width to the
    // image's, so later calls skip the file; a missing image leaves the control unchanged, so the
    // next call tries again.
    if (tira.Ancho() <= 1) {
        tira.FijaVisible(false);
        const QImage imagen(
            QString::fromStdString(BuscaFichero(CarpetaPrograma(), kFicheroBotonera).string()));
        if (!imagen.isNull()) {
            tira.Mueve(0, 0, imagen.width(), imagen.height());
            tira.Lienzo().Copia(0, 0, imagen.width(), imagen.height(), imagen, 0, 0);
        }
    }
    return tira;
}

// Without its picture a button still shows where it is and can be pressed.
void DibujaBotonSinImagen(Superficie& s) {
    s.ColorFondo = Rgb(224, 200, 160);
    s.Borra();
    // The outline covers the whole button square, from 0 to kLadoBotonBarra - 1 inclusive.
    s.Caja(0, 0, kLadoBotonBarra - 1, kLadoBotonBarra - 1, Rgb(96, 48, 32));
}

// The light lines are drawn after the frame, so they cover it along the top and left edges.
void PintaBotonera(Control& botonera) {
    Superficie& s = botonera.Lienzo();
    const int ancho = botonera.Ancho();
    const int alto = botonera.Alto();
    s.ColorFondo = kColorBotonera;
    s.Borra();
    s.Caja(0, 0, ancho - 1, alto - 1, kColorMarcoBotonera);
    s.Linea(0, 0, ancho, 0, kColorLuzBotonera);
    s.Linea(0, 0, 0, alto, kColorLuzBotonera);
}

}  // namespace

Ventana& Mesa() {
    auto& v = VentanaMesa();
    // The handlers are set once per window; after DescargaMesa the next call builds a new window
    // and sets them again.
    if (!v) {
        v = std::make_unique<Ventana>("mesa", kAnchoMinimoPantalla, kAltoMinimoPantalla);
        v->FijaTitulo("Vendrila");
        v->Fondo().ColorFondo = kVerdeMesa;
        v->Fondo().Borra();
        v->AlPulsar = Form_MouseDown;
        v->AlMover = Form_MouseMove;
        v->AlSoltar = Form_MouseUp;
        v->AlTecla = Form_KeyPress;
        // Closing the window by the window system's means is the toolbar's exit.
        v->AlPedirCierre = [] {
            PulsaBotonBarra(kBotonSalir);
            // Returning false keeps the window open; the exit button's handler decides what
            // happens next.
            return false;
        };
    }
    return *v;
}

bool MesaCargada() { return VentanaMesa() != nullptr; }

void DescargaMesa() { VentanaMesa().reset(); }

void ColocaBotonera() {
    Ventana& mesa = Mesa();
    mesa.Mueve(0, 0, AnchoPantalla, AltoPantalla);
    mesa.Fondo().ColorFondo = kVerdeMesa;
    mesa.Fondo().Borra();

    // The strip is kAnchoBotonera wide and sits flush against the right edge of the screen.
    const int xBotonera = AnchoPantalla - kAnchoBotonera;
    Control& botonera = ControlDe("Pic_Botonera");
    botonera.Mueve(xBotonera, 0, kAnchoBotonera, AltoPantalla);
    PintaBotonera(botonera);
    botonera.AlMover = Pic_Botonera_MouseMove;

    Control& tira = TiraBotones();
    // Buttons are numbered from 1, as PosBoton and kDescripcionBoton are indexed.
    for (int i = 1; i <= kBotonesBarra; ++i) {
        Control& boton = ControlDe("Pic_Boton", i);
        boton.Mueve(xBotonera + kXBotonBarra, PosBoton[i], kLadoBotonBarra, kLadoBotonBarra);
        // Button i takes the tile at (i - 1) * kPasoTeselaBoton, so button 3 starts at 2 *
        // kPasoTeselaBoton.
        const int xTesela = (i - 1) * kPasoTeselaBoton;
        // The tile is copied only if it lies wholly inside the loaded strip; otherwise a plain
        // drawn button stands in its place.
        if (tira.Ancho() >= xTesela + kLadoBotonBarra && tira.Alto() >= kLadoBotonBarra) {
            boton.Lienzo().Copia(0, 0, kLadoBotonBarra, kLadoBotonBarra, tira.Lienzo(), xTesela, 0);
        } else {
            DibujaBotonSinImagen(boton.Lienzo());
        }
        boton.Cursor = kCursorManoIndice;
        boton.AtiendeOcupada = true;
        boton.Descripcion = kDescripcionBoton[i];
        // Capturing i by value gives each button a handler that passes its own index.
        boton.AlPulsar = [i](int b, int shift, int x, int y) {
            Pic_Boton_MouseDown(i, b, shift, x, y);
        };
        boton.AlMover = [i](int b, int shift, int x, int y) {
            Pic_Boton_MouseMove(i, b, shift, x, y);
        };
    }

    Control& continuar = ControlDe("Pic_BotContinuar");
    continuar.Mueve(xBotonera + kXBotContinuar, TopeBotonContinuar(AltoPantalla),
                    kAnchoBotContinuar, kAltoBotContinuar);
    continuar.FijaVisible(false);
    // A double click is one press: its second press would release the next wait too.
    continuar.AlPulsar = [](int b, int shift, int x, int y) {
        if ((shift & kDobleClic) == 0) Pic_BotContinuar_MouseDown(b, shift, x, y);
    };
}

void MuestraMesa() {
    Ventana& mesa = Mesa();
    mesa.Muestra(true);
    mesa.Refresca();
}

// Acts as a left-button press at (0, 0) with no shift, so a close request takes the same route as
// a click on the button.
void PulsaBotonBarra(int indice) { Pic_Boton_MouseDown(indice, kBotonIzquierdo, 0, 0, 0); }

}  // namespace vdr
