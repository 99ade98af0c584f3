/*
 * Manages the betting panel and its buttons as controls of the table window; each is created
 * hidden on first request and hidden again rather than destroyed. Each caption maps to a control
 * name: the two pass captions share one name, as do the two bet captions, told apart by an index
 * equal to the caption. BotonApostadora wires the click handlers when it creates a button, and
 * DibujaBotonApostadora runs the same mapping backwards to find the caption whose text it draws.
 * Button texts live in a static map keyed by caption, filled through TextoBotonApuesta.
 * PreparaApostadora paints the background and the current player's name, and
 * DibujaFichasApostadora overlays the manual bet.
 */
#include "table/apostadora.h"

#include <cmath>
#include <map>

#include <QImage>

#include "core/puntos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "platform/ficheros.h"
#include "table/continuar.h"
#include "table/estado_disposicion.h"
#include "table/estado_senales.h"
#include "table/nombres.h"
#include "table/tantos.h"
#include "platform/ventana.h"
#include "table/ventana_mesa.h"
#include "ui/cursores.h"

namespace vdr {

namespace {

constexpr QRgb kSombra = Rgb(80, 69, 80);
constexpr QRgb kAmarillo = Rgb(255, 255, 0);
constexpr int kCursorMano = 21;

std::map<int, std::string>& Textos() {
    static std::map<int, std::string> textos;
    return textos;
}

// Any caption not listed, kCaptionMas included, maps to Pic_APBotMas with index 0.
const char* NombreBoton(int caption, int& indice) {
    indice = 0;
    switch (caption) {
        case kCaptionIgualar: return "Pic_APBotIgualar";
        case kCaptionAnular: return "Pic_APBotAnular";
        case kCaptionOrdago: return "Pic_APBotOrdago";
        case kCaptionPaso:
        case kCaptionPasamos: indice = caption; return "Pic_APBotPasar";
        case kCaptionApuesto:
        case kCaptionApostamos: indice = caption; return "Pic_APBotApostar";
        case kCaptionMenos: return "Pic_APBotMenos";
        default: return "Pic_APBotMas";
    }
}

void Conecta(Control& c, int caption) {
    // Plus and minus also get release handlers; the other wired captions get only a press handler,
    // and any other caption gets none.
    c.Descripcion.clear();
    switch (caption) {
        case kCaptionApuesto:
        case kCaptionApostamos:
            c.AlPulsar = [caption](int, int, int, int) { Pic_APBotApostar_MouseDown(caption); };
            break;
        case kCaptionPaso:
        case kCaptionPasamos:
            c.AlPulsar = [caption](int, int, int, int) { Pic_APBotPasar_MouseDown(caption); };
            break;
        case kCaptionOrdago:
            c.AlPulsar = [](int, int, int, int) { Pic_APBotOrdago_MouseDown(); };
            break;
        case kCaptionMas:
            c.AlPulsar = [](int, int, int, int) { Pic_APBotMas_MouseDown(); };
            c.AlSoltar = [](int, int, int, int) { Pic_APBotMas_MouseUp(); };
            break;
        case kCaptionMenos:
            c.AlPulsar = [](int, int, int, int) { Pic_APBotMenos_MouseDown(); };
            c.AlSoltar = [](int, int, int, int) { Pic_APBotMenos_MouseUp(); };
            break;
        default:
            break;
    }
}

// The background of the panel, read once; a plain framed grey when its picture is missing.
const QImage& Fondo() {
    // Loaded on first use and cached. A missing or unreadable file gives a flat dark grey panel,
    // and because that image is not null, later calls reuse it without trying the file again.
    static QImage fondo;
    if (fondo.isNull()) {
        const auto fichero = BuscaFichero(CarpetaPrograma(), kFicheroApostadora);
        QImage leida;
        if (!fichero.empty()) leida.load(QString::fromStdString(fichero.string()));
        if (leida.isNull()) {
            leida = QImage(kAnchoApostadora, kAltoApostadora, QImage::Format_RGB32);
            leida.fill(QColor(60, 60, 70));
        }
        fondo = leida.convertToFormat(QImage::Format_RGB32);
    }
    return fondo;
}

}  // namespace

// operator[] adds an empty text for a caption that has not been set yet.
std::string& TextoBotonApuesta(int caption) { return Textos()[caption]; }

Control& Apostadora() {
    Ventana& mesa = Mesa();
    // Created hidden on the first call; later calls return the same control.
    if (Control* c = mesa.Busca("Pic_Apostadora")) return *c;
    Control& c = mesa.Agrega("Pic_Apostadora");
    c.FijaVisible(false);
    return c;
}

Control& BotonApostadora(int caption) {
    int indice = 0;
    const char* nombre = NombreBoton(caption, indice);
    Ventana& mesa = Mesa();
    if (Control* c = mesa.Busca(nombre, indice)) return *c;
    Control& c = mesa.Agrega(nombre, indice);
    c.FijaVisible(false);
    c.Lienzo().FijaFuente(FuenteSans(9));
    Conecta(c, caption);
    return c;
}

void PreparaApostadora() {
    Control& panel = Apostadora();
    // Placed 144 pixels in from the table's right edge and 158 above ZonaAbajo[4].
    panel.Mueve(AnchoMesa - 144, ZonaAbajo[4] - 158, kAnchoApostadora, kAltoApostadora);
    Superficie& s = panel.Lienzo();
    s.Copia(0, 0, kAnchoApostadora, kAltoApostadora, Fondo(), 0, 0);
    s.FijaFuente(FuenteSans(10, true));
    // A current player outside 1..4 gives an empty name.
    const std::string nombre = JugadorActual >= 1 && JugadorActual <= 4 ? NombreJugador[JugadorActual] : "";
    const int x = static_cast<int>(std::nearbyint((kAnchoApostadora - s.AnchoTexto(nombre)) / 2.0));
    s.TextoTransparente = true;
    // The name is drawn twice, dark one pixel down and right, then yellow on top, which gives it a
    // shadow.
    s.ColorTinta = kSombra;
    s.PosX = x;
    s.PosY = 4;
    s.Escribe(nombre);
    s.ColorTinta = kAmarillo;
    s.PosX = x - 1;
    s.PosY = 3;
    s.Escribe(nombre);
}

void OcultaApostadora() {
    Ventana& mesa = Mesa();
    for (const int caption : {kCaptionIgualar, kCaptionAnular, kCaptionOrdago, kCaptionPaso,
                              kCaptionPasamos, kCaptionApuesto, kCaptionApostamos, kCaptionMenos,
                              kCaptionMas}) {
        int indice = 0;
        const char* nombre = NombreBoton(caption, indice);
        if (Control* c = mesa.Busca(nombre, indice)) c->FijaVisible(false);
    }
    if (Control* c = mesa.Busca("Pic_Apostadora")) c->FijaVisible(false);
}

void DibujaFichasApostadora() {
    Superficie cifra(kAnchoCifraApostadora, kAltoCifraApostadora);
    DibujaBarra(cifra, 0, 0, kAnchoCifraApostadora, kAltoCifraApostadora);
    DibujaNumeroCristal(cifra, static_cast<int>(ApuestaManual));
    Control& panel = Apostadora();
    // The digits are pasted onto the panel at (44, 36).
    panel.Lienzo().Copia(28 + 16, 36, kAnchoCifraApostadora, kAltoCifraApostadora, cifra, 0, 0);
    panel.Refresca();
    if (EsperandoJugador) MuestraBotonContinuar(false);
}

void DibujaBotonApostadora(Control& boton, bool pulsado) {
    CargaBmpVario();
    const int r = pulsado ? kYBotonApostadoraPulsado : kYBotonApostadora;
    Superficie& s = boton.Lienzo();
    const int ancho = boton.Ancho();
    // The left part of the strip row and its last kFinBotonApostadora pixels are copied, so a
    // button of any width keeps the strip's right end; the pressed state picks the row.
    s.Copia(0, 0, ancho, kAltoBotonApostadora, Pic_BmpVario, 0, r);
    s.Copia(ancho - kFinBotonApostadora, 0, kFinBotonApostadora, kAltoBotonApostadora, Pic_BmpVario,
            kAnchoBotonApostadora - kFinBotonApostadora, r);
    int caption = 0;
    // Recovers the caption by matching the button's name and index against every caption; with no
    // match it stays 0 and the text drawn is the map's entry for 0.
    for (const int k : {kCaptionIgualar, kCaptionAnular, kCaptionOrdago, kCaptionPaso, kCaptionPasamos,
                        kCaptionApuesto, kCaptionApostamos, kCaptionMenos, kCaptionMas}) {
        int indice = 0;
        if (boton.Nombre() == NombreBoton(k, indice) && boton.Indice() == indice) caption = k;
    }
    const std::string texto = TextoBotonApuesta(caption);
    s.FijaFuente(FuenteSans(9));
    s.TextoTransparente = true;
    const int x = static_cast<int>(std::nearbyint((ancho - s.AnchoTexto(texto)) / 2.0));
    s.ColorTinta = kSombra;
    // Same shadow as the panel's name: dark one pixel down and right, then white on top.
    s.PosX = x + 1;
    s.PosY = 5;
    s.Escribe(texto);
    s.ColorTinta = kBlanco;
    s.PosX = x;
    s.PosY = 4;
    s.Escribe(texto);
    boton.FijaVisible(true);
    boton.Cursor = kCursorMano;
    Mesa().AlFrente(boton);
    boton.Refresca();
}

}  // namespace vdr
