/*
 * Builds and shows the information panel. It is a hidden child control of the table, created on
 * first use, and its canvas receives the link, the close button, a border and the topic's five
 * lines. Clicks and hover are routed by hit-testing the two rectangles. MuestraAyudaFase redraws
 * the whole panel and records the topic's help id in ContextoAyuda. The close button reads that
 * id: a first press shows the closing notice, and only a press while that notice is up sets
 * VentanaInformacion to 2 and hides the panel. The link opens help at the same id.
 */
#include "table/persona/sugerencia.h"

#include <QString>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/textos.h"
#include "platform/servicios.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/marco/estado_entrada.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"

namespace vdr {

namespace {

constexpr QRgb kFondoPanel = Rgb(255, 255, 192);
constexpr QRgb kVerdeEnlace = Rgb(0, 128, 0);
constexpr QRgb kAzulTexto = Rgb(0, 0, 255);
constexpr int kXTexto = 3;

// Declared ahead because PanelRecorrido needs it, while Panel installs PanelRecorrido as its
// handler.
Control& Panel();

// A click outside both rectangles is ignored.
void PanelPulsado(int boton, int shift, int x, int y) {
    if (kRectMasAyuda.Contiene(x, y))
        Pic_MasAyuda_MouseDown(boton, shift, x, y);
    else if (kRectCerrarSuge.Contiene(x, y))
        Bot_CerrarSuge_MouseDown(boton, shift, x, y);
}

// The pointing hand and the tooltip follow the pointer from the link to the button.
void PanelRecorrido(int, int, int x, int y) {
    Control& panel = Panel();
    if (kRectMasAyuda.Contiene(x, y)) {
        panel.Cursor = kCursorManoIndice;
        panel.Descripcion = kDescripcionMasAyuda;
    } else if (kRectCerrarSuge.Contiene(x, y)) {
        panel.Cursor = kCursorManoIndice;
        panel.Descripcion = kDescripcionCerrarSuge;
    } else {
        panel.Cursor = kCursorPorDefecto;
        panel.Descripcion.clear();
    }
}

Control& Panel() {
    Ventana& mesa = Mesa();
    if (Control* c = mesa.Busca("Pic_Sugerencia")) return *c;
    Control& c = mesa.Agrega("Pic_Sugerencia");
    c.FijaVisible(false);
    c.AlPulsar = PanelPulsado;
    c.AlMover = PanelRecorrido;
    return c;
}

void DibujaEnlace(Superficie& s) {
    const auto& r = kRectMasAyuda;
    // The link's rectangle is filled with the panel's colour first, so the transparent text is
    // drawn over a clean background.
    s.CajaLlena(r.x, r.y, r.x + r.ancho - 1, r.y + r.alto - 1, kFondoPanel);
    QFont fuente = FuenteSans(8.25);
    fuente.setUnderline(true);
    s.FijaFuente(fuente);
    s.ColorTinta = kVerdeEnlace;
    s.TextoTransparente = true;
    s.PosX = r.x;
    s.PosY = r.y;
    s.Escribe("más ayuda");
}

// A small raised command button with a bold "X".
void DibujaCierre(Superficie& s) {
    const auto& r = kRectCerrarSuge;
    const int x2 = r.x + r.ancho - 1;
    const int y2 = r.y + r.alto - 1;
    s.CajaLlena(r.x, r.y, x2, y2, kPlata);
    s.Linea(r.x, r.y, x2, r.y, kBlanco);
    s.Linea(r.x, r.y, r.x, y2, kBlanco);
    // The bottom dark line runs one pixel past x2 to close the lower right corner.
    s.Linea(r.x, y2, x2 + 1, y2, kNegro);
    s.Linea(x2, r.y, x2, y2, kNegro);
    s.Linea(r.x + 1, y2 - 1, x2, y2 - 1, kGris);
    s.Linea(x2 - 1, r.y + 1, x2 - 1, y2 - 1, kGris);
    s.FijaFuente(FuenteSans(8.25, true));
    s.ColorTinta = kNegro;
    s.TextoTransparente = true;
    // Centres the X in the button using the bold font's measured text size.
    s.PosX = r.x + (r.ancho - s.AnchoTexto("X")) / 2;
    s.PosY = r.y + (r.alto - s.AltoTexto("X")) / 2;
    s.Escribe("X");
}

}  // namespace

std::array<std::string, kLineasSugerencia> LineasTema(int tema) {
    std::array<std::string, kLineasSugerencia> lineas;
    if (tema < 0 || tema > kUltimoTemaAyuda) return lineas;
    const QString texto = QString::fromStdString(TemaAyuda[tema].Texto);
    for (int i = 0; i < kLineasSugerencia; ++i)
        lineas[i] = texto.mid(i * kLargoLineaTema, kLargoLineaTema).toStdString();
    return lineas;
}

void MuestraAyudaFase(int tema) {
    if (VentanaInformacion != 1) return;
    if (tema < 0 || tema > kUltimoTemaAyuda) return;
    Control& panel = Panel();
    // Placed at the bottom left of the screen and redrawn in full on each call.
    panel.Mueve(0, AltoPantalla - kAltoSugerencia, kAnchoSugerencia, kAltoSugerencia);
    Superficie& s = panel.Lienzo();
    s.ColorFondo = kFondoPanel;
    s.Borra();
    DibujaEnlace(s);
    DibujaCierre(s);
    s.Caja(0, 0, kAnchoSugerencia - 1, kAltoSugerencia - 1, kGrisOscuro);

    s.FijaFuente(FuenteMono(8.25));
    s.ColorTinta = kAzulTexto;
    s.TextoTransparente = true;
    const auto lineas = LineasTema(tema);
    for (int i = 1; i <= kLineasSugerencia; ++i) {
        s.PosX = kXTexto;
        // Lines start at y = 20 and step by 10, just below the link.
        s.PosY = 10 * i + 10;
        s.Escribe(lineas[i - 1]);
    }

    ContextoAyuda = TemaAyuda[tema].IdAyuda;
    panel.FijaVisible(true);
    Mesa().AlFrente(panel);
    Mesa().Refresca();
}

void OcultaSugerencia() {
    // Checks MesaCargada and looks the panel up rather than creating it, so hiding before the
    // table exists does nothing.
    if (!MesaCargada()) return;
    if (Control* panel = Mesa().Busca("Pic_Sugerencia")) {
        panel->FijaVisible(false);
        Mesa().Refresca();
    }
}

void Bot_CerrarSuge_MouseDown(int, int, int, int) {
    // Any topic other than the closing notice means this is a first press, so the notice is shown
    // in its place.
    if (ContextoAyuda != kIdAyudaCierreSugerencia) {
        MuestraAyudaFase(kTemaCierreSugerencia);
        return;
    }
    VentanaInformacion = 2;
    OcultaSugerencia();
}

void Pic_MasAyuda_MouseDown(int, int, int, int) { Plataforma().ayuda->MuestraTema(ContextoAyuda); }

}  // namespace vdr
