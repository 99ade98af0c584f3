/*
 * Builds the betting panel and its buttons as controls of the table window. Each control is found
 * by name and index, or added hidden on first use. Each button is drawn from the Pic_BmpVario
 * strip with the caption stored for its caption index. That same index picks the button's control
 * name and its mouse handlers. DibujaApostadora is the full redraw: PreparaApostadora paints the
 * background and title, then the amounts are drawn, every button is hidden, and the allowed ones
 * are laid out in a column.
 */
#include "table/persona/apostadora.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QImage>

#include "core/puntos.h"
#include "model/apuestas.h"
#include "model/fichas.h"
#include "model/registro_juegos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "platform/ficheros.h"
#include "table/persona/continuar.h"
#include "table/marco/estado_disposicion.h"
#include "table/asientos/estado_senales.h"
#include "table/asientos/nombres.h"
#include "table/asientos/tantos.h"
#include "platform/ventana.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"

namespace vdr {

namespace {

constexpr QRgb kSombra = Rgb(80, 69, 80);
constexpr QRgb kAmarillo = Rgb(255, 255, 0);
constexpr int kCursorMano = 21;

// Captions by caption index. Reading an index never set inserts and returns an empty caption.
std::map<int, std::string>& Textos() {
    static std::map<int, std::string> textos;
    return textos;
}

// Paso and Pasamos share one control name, as do Apuesto and Apostamos; `indice` then carries the
// caption to tell them apart. The other buttons use index 0, and any unknown caption gets the Mas
// name.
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

// The shared-name buttons pass their caption to the handler, so it knows which was pressed. Only
// Mas and Menos also act on release.
void Conecta(Control& c, int caption) {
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
        case kCaptionAnular:
            c.AlPulsar = [](int, int, int, int) { Pic_APBotAnular_MouseDown(); };
            break;
        case kCaptionIgualar:
            c.AlPulsar = [](int, int, int, int) { Pic_APBotIgualar_MouseDown(); };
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
    // Static: once it holds the picture or the grey fill, isNull is false and the file is never
    // read again.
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

constexpr QRgb kVerdeLetra = Rgb(0, 255, 0);
constexpr QRgb kGrisClaro = Rgb(224, 224, 224);
// Buttons stack 30 pixels apart from 65 below the panel's top: 65, 95, 125. Being 24 high, each
// leaves a 6-pixel gap.
constexpr int kPrimeraFila = 65;
constexpr int kPasoFila = 30;

void Escribe(Superficie& s, int x, int y, const std::string& texto, QRgb color) {
    s.ColorTinta = color;
    s.PosX = x;
    s.PosY = y;
    s.Escribe(texto);
}

// An amount display of the panel at (x, y) of it: its bar and the value in glass digits.
void Cifra(Control& panel, int x, int y, int valor) {
    Superficie cifra(kAnchoCifraApostadora, kAltoCifraApostadora);
    DibujaBarra(cifra, 0, 0, kAnchoCifraApostadora, kAltoCifraApostadora);
    DibujaNumeroCristal(cifra, valor);
    panel.Lienzo().Copia(x, y, kAnchoCifraApostadora, kAltoCifraApostadora, cifra, 0, 0);
}

}  // namespace

bool EnvitesEnElPanel() { return JuegoEnCurso().FijaOpcionesEnvite != nullptr; }

// The betting games differ in two ways on the panel: with a pot every seat must reach the
// highest bet of the round and keeps a running total; the banking games stake against the
// bank alone.
bool PanelConBote() { return !JuegoDeBanca && !EnvitesEnElPanel(); }

std::string& TextoBotonApuesta(int caption) { return Textos()[caption]; }

bool ApostadoraVisible() {
    if (!MesaCargada()) return false;
    const Control* panel = Mesa().Busca("Pic_Apostadora");
    return panel && panel->Visible();
}

void DibujaApostadora() {
    const int j = JugadorActual;
    if (j < 1 || j > 4) return;
    PreparaApostadora();
    Control& panel = Apostadora();
    Superficie& s = panel.Lienzo();
    s.FijaFuente(FuenteSans(8));
    // With a pot, two labels head the two amount displays (this phase's stake and the hand's
    // total); otherwise a single label heads the one display.
    if (PanelConBote()) {
        Escribe(s, 20, 21, "A c t u a l", kVerdeLetra);
        Escribe(s, 72, 21, "Acumulado", kGrisClaro);
    } else {
        Escribe(s, 42, 21, "A p u e s t a", kVerdeLetra);
    }
    DibujaFichasApostadora();
    // Hiding every button first leaves only those the current state asks for.
    for (const int c : {kCaptionIgualar, kCaptionAnular, kCaptionOrdago, kCaptionPaso,
                        kCaptionPasamos, kCaptionApuesto, kCaptionApostamos, kCaptionMenos,
                        kCaptionMas}) {
        BotonApostadora(c).FijaVisible(false);
    }
    panel.FijaVisible(true);
    int fila = kPrimeraFila;
    // The buttons are controls of the table, so x is in table coordinates: panel.X() + (141 − 109)
    // / 2 = panel.X() + 16.
    const int x = panel.X() + (kAnchoApostadora - kAnchoBotonApostadora) / 2;
    // The caption is stored before drawing because DibujaBotonApostadora reads it from
    // TextoBotonApuesta.
    auto muestra = [&](int caption, const std::string& texto) {
        Control& boton = BotonApostadora(caption);
        boton.Mueve(x, panel.Y() + fila, kAnchoBotonApostadora, kAltoBotonApostadora);
        TextoBotonApuesta(caption) = texto;
        DibujaBotonApostadora(boton, false);
        fila += kPasoFila;
    };
    if (PanelConBote()) {
        const int apostado = Apuestas[j][1][FaseJuego];
        if (apostado < ApuestaMayor) {
            // The amount shown is the level to reach, not what is missing.
            const bool alcanza = SumaFichas(j) > ApuestaMayor - apostado;
            // Example: a seat with 10 staked against a highest bet of 30 reads "Igualar a 30" only
            // with more than 20 chips; with 20 or fewer it reads "Voy con mi resto".
            muestra(kCaptionIgualar,
                    alcanza ? "Igualar a " + std::to_string(ApuestaMayor) : "Voy con mi resto");
        }
        // Passing is offered only before the person sets a stake; with no bet on the table it
        // reads "Me reservo".
        if (ApuestaManual == 0) muestra(kCaptionPaso, ApuestaMayor == 0 ? "Me reservo" : "No voy");
    }
    if (ApuestaManual > 0) {
        muestra(kCaptionApuesto, "Finalizar apuesta");
        muestra(kCaptionAnular, "Anular apostado");
    }
    panel.Refresca();
}

Control& Apostadora() {
    Ventana& mesa = Mesa();
    if (Control* c = mesa.Busca("Pic_Apostadora")) return *c;
    Control& c = mesa.Agrega("Pic_Apostadora");
    c.FijaVisible(false);
    return c;
}

Control& BotonApostadora(int caption) {
    int indice = 0;
    const char* nombre = NombreBoton(caption, indice);
    Ventana& mesa = Mesa();
    // Each button is created once, hidden, with its font and handlers; later calls find it by name
    // and index.
    if (Control* c = mesa.Busca(nombre, indice)) return *c;
    Control& c = mesa.Agrega(nombre, indice);
    c.FijaVisible(false);
    c.Lienzo().FijaFuente(FuenteSans(9));
    Conecta(c, caption);
    return c;
}

void PreparaApostadora() {
    Control& panel = Apostadora();
    // The panel is anchored 144 pixels from the table's right edge and 158 above ZonaAbajo[4].
    panel.Mueve(AnchoMesa - 144, ZonaAbajo[4] - 158, kAnchoApostadora, kAltoApostadora);
    Superficie& s = panel.Lienzo();
    s.Copia(0, 0, kAnchoApostadora, kAltoApostadora, Fondo(), 0, 0);
    s.FijaFuente(FuenteSans(10, true));
    const std::string nombre = JugadorActual >= 1 && JugadorActual <= 4 ? NombreJugador[JugadorActual] : "";
    // The title is centred by rounding half the spare width. A 100-pixel name gives 20.5, which
    // nearbyint rounds to 20 under the default round-to-even.
    const int x = static_cast<int>(std::nearbyint((kAnchoApostadora - s.AnchoTexto(nombre)) / 2.0));
    s.TextoTransparente = true;
    // The shadow is written one pixel right and down of the yellow name.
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
    Control& panel = Apostadora();
    const int j = JugadorActual;
    if (EnvitesEnElPanel()) {
        Cifra(panel, 28 + 16, 36, ApuestaManual);
    } else if (j >= 1 && j <= 4) {
        const int serie = std::clamp<int>(SerieActual, 0, 4);
        const int fase = std::clamp<int>(FaseJuego, 0, 5);
        // With a pot, the phase's stake sits at x 16 and the total at 72; without one, the single
        // display moves to 44.
        Cifra(panel, (PanelConBote() ? 0 : 28) + 16, 36, Apuestas[j][serie][fase]);
        if (PanelConBote()) Cifra(panel, 72, 36, TotalApostado(j, serie));
    }
    panel.Refresca();
    if (EsperandoJugador) MuestraBotonContinuar(false);
}

void DibujaBotonApostadora(Control& boton, bool pulsado) {
    CargaBmpVario();
    const int r = pulsado ? kYBotonApostadoraPulsado : kYBotonApostadora;
    Superficie& s = boton.Lienzo();
    const int ancho = boton.Ancho();
    // The left part of the strip is copied at the button's width, then the strip's last 12 columns
    // go over its right end. This way a narrower button still ends in the strip's edge.
    s.Copia(0, 0, ancho, kAltoBotonApostadora, Pic_BmpVario, 0, r);
    s.Copia(ancho - kFinBotonApostadora, 0, kFinBotonApostadora, kAltoBotonApostadora, Pic_BmpVario,
            kAnchoBotonApostadora - kFinBotonApostadora, r);
    // The caption is found back from the control's name and index. A button matching none reads
    // the caption stored at index 0.
    int caption = 0;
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
