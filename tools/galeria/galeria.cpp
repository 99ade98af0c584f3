// A gallery of the drawn buttons and settings controls: every kind in each of its states
// on one window, all of them live. With --png FILE it draws the window offscreen, saves
// it as a picture and ends.

#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include <QApplication>
#include <QPainter>

#include "platform/ficheros.h"
#include "platform/qt/plataforma_qt.h"
#include "platform/ventana.h"
#include "ui/botones.h"
#include "ui/controles.h"
#include "ui/estado_controles.h"

namespace {

using namespace vdr;

// Captions keyed by control index. main copies them into TituloControl before Construye runs, and
// the keys are the indices Construye passes on, such as 81 for the first button, 44 for the sound
// switch and 71 for the first spin.
const std::map<int, std::string> kTitulos = {
    {1, "Sistema de reparto"}, {9, "Ventana de información"}, {44, "Sonido"},
    {45, "Voces de jugadores"}, {61, "Velocidad de juego"},     {62, "Nivel de juego"},
    {63, "Tono de voz"},       {71, "Resto inicial"},          {74, "Límite de la partida"},
    {81, "Pedir carta"},       {82, "Plantarse"},              {85, "Pasar"},
    {86, "Continuar"},         {88, "Doblar"},
};

// Data for the two spins that Construye builds with indices 71 and 74. main copies it into
// SelectorNumerico before any spin is connected or drawn.
const std::map<int, DatosSpin> kSpins = {
    {71, DatosSpin{100, 5000, 50, "@@@@", 0}},
    {74, DatosSpin{1, 99, 1, "@@", 0}},
};

// The values the gallery's controls edit.
struct Valores {
    // One global object holds every edited value. Construye hands its fields to the Conecta*
    // calls, and the pot and spin tables hold pointers into it, so it lives as long as the window.
    bool sonido = true;
    bool voces = false;
    int16_t reparto = 1;
    int16_t informacion = 2;
    // The values 0, 50 and 100 match the caption "Potenciómetros en 0, 50 y 100" over the pots
    // that edit velocidad, nivel and tono.
    int16_t velocidad = 0;
    int16_t nivel = 50;
    int16_t tono = 100;
    float resto = 1000;
    float limite = 3;
} valores;

// Adds a control under a name and index, places it and gives its canvas the plain 8-point sans
// font. The returned reference lets callers connect and draw it; text boxes pass
// TipoControl::Texto instead of the image default.
Control& Pon(Ventana& v, const std::string& nombre, int indice, int x, int y, int ancho, int alto,
             TipoControl tipo = TipoControl::Imagen) {
    Control& c = v.Agrega(nombre, indice, tipo);
    c.Mueve(x, y, ancho, alto);
    c.Lienzo().FijaFuente(FuenteSans(8));
    return c;
}

void Rotulo(Ventana& v, int x, int y, const std::string& texto) {
    // Leaves the bold font set on the background, which is why Construye sets the plain one again
    // before the name box's caption.
    v.Fondo().FijaFuente(FuenteSans(8, true));
    ImprimeRelieve(v.Fondo(), x, y, texto, true);
}

// A push button that shows itself pressed while the mouse holds it.
void Boton(Ventana& v, int indice, int x, int y, int ancho, int alto, bool pulsado) {
    // The shape picks the orientation: 23 × 109 is drawn vertical and 100 × 23 horizontal, and a
    // square counts as horizontal.
    const int orientacion = ancho < alto ? kBotonVertical : kBotonHorizontal;
    Control& b = Pon(v, "Pic_Pulsador", indice, x, y, ancho, alto);
    b.Lienzo().FijaFuente(FuenteSans(8, true));
    DibujaBoton(b, indice, pulsado, false, orientacion);
    b.AlPulsar = [&b, indice, orientacion](int, int, int, int) {
        DibujaBoton(b, indice, true, true, orientacion);
    };
    // Release restores the state the button was built with, so the three buttons built pressed
    // stay pressed after a click.
    b.AlSoltar = [&b, indice, orientacion, pulsado](int, int, int, int) {
        DibujaBoton(b, indice, pulsado, true, orientacion);
    };
}

void Flecha(Ventana& v, int indice, int jugador, int x, int y, bool vertical, bool pulsado) {
    // The seat goes into the shared JugadorBotones before the arrow is drawn. After Construye it
    // is left at 3, the last seat drawn.
    JugadorBotones = static_cast<int16_t>(jugador);
    // Index times ten plus seat keeps the arrows apart: button 83 at seat 4 becomes 834.
    Control& b = Pon(v, "Pic_Pulsador", indice * 10 + jugador, x, y, 23, 23);
    const int orientacion = vertical ? kBotonVertical : kBotonHorizontal;
    DibujaBoton(b, indice, pulsado, false, orientacion);
}

void Construye(Ventana& v) {
    Superficie& f = v.Fondo();
    f.ColorFondo = Rgb(192, 192, 192);
    f.Borra();
    DibujaMarco3D(v);
    f.FijaFuente(FuenteSans(11, true));
    ImprimeRelieve(f, 20, 10, "Galería de controles dibujados", true);

    Rotulo(v, 20, 42, "Botones sueltos y pulsados (100, 131 y 180 de ancho)");
    Boton(v, 81, 20, 60, 100, 23, false);
    Boton(v, 82, 130, 60, 131, 23, false);
    Boton(v, 86, 271, 60, 180, 23, false);
    Boton(v, 81, 20, 90, 100, 23, true);
    Boton(v, 82, 130, 90, 131, 23, true);
    Boton(v, 86, 271, 90, 180, 23, true);

    Rotulo(v, 480, 42, "Verticales");
    Boton(v, 85, 480, 60, 23, 109, false);
    Boton(v, 85, 510, 60, 23, 109, true);
    Boton(v, 88, 545, 60, 23, 180, false);
    Boton(v, 88, 575, 60, 23, 180, true);

    Rotulo(v, 615, 42, "Flechas por asiento");
    // Horizontal arrows for seats 4 and 2. Each button takes a column 30 pixels further on, giving
    // 615, 645, 675 and 705, resting at row 60 and pressed at row 88.
    int x = 615;
    for (int jugador : {4, 2}) {
        for (int boton : {83, 84}) {
            Flecha(v, boton, jugador, x, 60, false, false);
            Flecha(v, boton, jugador, x, 88, false, true);
            x += 30;
        }
    }
    // The same four columns again for seats 1 and 3, vertical, at rows 120 and 150.
    x = 615;
    for (int jugador : {1, 3}) {
        for (int boton : {83, 84}) {
            Flecha(v, boton, jugador, x, 120, true, false);
            Flecha(v, boton, jugador, x, 150, true, true);
            x += 30;
        }
    }

    Rotulo(v, 20, 128, "Interruptores y selectores");
    Control& s1 = Pon(v, "Pic_Buleano", 44, 20, 146, 170, 23);
    ConectaBuleano(s1, 44, valores.sonido);
    DibujaBuleano(s1, 44, valores.sonido);
    Control& s2 = Pon(v, "Pic_Buleano", 45, 20, 174, 170, 23);
    ConectaBuleano(s2, 45, valores.voces);
    DibujaBuleano(s2, 45, valores.voces);

    // The option texts for selectors 1 and 9 are filled before those selectors are connected and
    // drawn.
    ValorSelector[1][1] = "Automático";
    ValorSelector[1][2] = "Manual";
    ValorSelector[9][1] = "Activada";
    ValorSelector[9][2] = "Desactivada";
    Control& sel1 = Pon(v, "Pic_Selector", 1, 205, 146, 130, 40);
    ConectaSelector(sel1, 1, valores.reparto);
    DibujaSelector(sel1, 1, valores.reparto);
    Control& sel2 = Pon(v, "Pic_Selector", 9, 342, 146, 130, 40);
    ConectaSelector(sel2, 9, valores.informacion);
    DibujaSelector(sel2, 9, valores.informacion);
    // The second selector shows the pressed button, as during a press.
    sel2.Lienzo().Copia(4, 14, 29, 20, Pic_BmpContr, 30, 24);

    Rotulo(v, 20, 212, "Potenciómetros en 0, 50 y 100");
    const std::pair<int, int16_t*> pots[] = {
        {61, &valores.velocidad}, {62, &valores.nivel}, {63, &valores.tono}};
    x = 20;
    for (const auto& [indice, valor] : pots) {
        Control& p = Pon(v, "Pic_Potenciometro", indice, x, 230, 131, 42);
        ConectaPotenciometro(p, *valor);
        DibujaPotenciometro(p, indice, *valor);
        x += 145;
    }

    Rotulo(v, 20, 290, "Spins y cuadro de texto");
    const std::pair<int, float*> spins[] = {{71, &valores.resto}, {74, &valores.limite}};
    x = 20;
    for (const auto& [indice, valor] : spins) {
        Control& sp = Pon(v, "Pic_Spin", indice, x, 308, 190, 29);
        // The spin's text box shares the spin's index. It is created at the origin with a width of
        // 1; only its height of 19 is given here.
        Control& cuadro = Pon(v, "Txt_Spin", indice, 0, 0, 1, 19, TipoControl::Texto);
        cuadro.Lienzo().FijaFuente(FuenteMono(9.75));
        ConectaSpin(sp, cuadro, indice, *valor);
        DibujaSpin(sp, cuadro, indice, *valor);
        x += 205;
    }
    Control& nombre = Pon(v, "Txt_Nombre", 1, 0, 0, 120, 19, TipoControl::Texto);
    nombre.Texto = "Jugador4";
    PintaCuadroTexto(nombre);
    f.FijaFuente(FuenteSans(8));
    DibujaMarcoTexto(v, nombre, 440, 310, "Nombre del jugador");

    Rotulo(v, 20, 360, "Tira de botones");
    f.Copia(20, 378, Pic_BmpBoton.width(), Pic_BmpBoton.height(), Pic_BmpBoton, 0, 0);
    Rotulo(v, 480, 360, "Tira de controles");
    f.Copia(480, 378, Pic_BmpContr.width(), Pic_BmpContr.height(), Pic_BmpContr, 0, 0);
}

QImage Captura(Ventana& v) {
    // This is a copy, so painting controls over it leaves the window's background untouched.
    // Visible controls are painted at their own positions in the order Controles lists them, later
    // ones over earlier ones.
    QImage imagen = v.Fondo().Imagen().copy();
    QPainter p(&imagen);
    for (const auto& c : v.Controles())
        if (c->Visible()) p.drawImage(c->X(), c->Y(), c->Lienzo().Imagen());
    return imagen;
}

}  // namespace

int main(int argc, char** argv) {
    const char* png = nullptr;
    // The loop stops one short of the end, so a trailing --png with no file is ignored. With
    // several, the last one wins.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--png") == 0) png = argv[i + 1];
    // This must come before QApplication is built. The final 0 keeps a QT_QPA_PLATFORM already set
    // in the environment.
    if (png) setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    // The program folder is set from the executable's folder before the strips are loaded. The
    // error message below reports that folder.
    FijaCarpetaPrograma(QCoreApplication::applicationDirPath().toStdString());
    if (!CargaTirasControles()) {
        std::fprintf(stderr, "galeria: faltan %s o %s en %s\n", kFicheroTiraControles,
                     kFicheroTiraBotones, CarpetaPrograma().c_str());
        return 1;
    }
    if (!png) InstalaPlataformaQt();
    for (const auto& [indice, titulo] : kTitulos) TituloControl[indice] = titulo;
    for (const auto& [indice, spin] : kSpins) SelectorNumerico[indice] = spin;

    Ventana ventana("galeria", 780, 625);
    ventana.FijaTitulo("Vendrila: galería de controles");
    Construye(ventana);
    // Offscreen mode saves the composed picture and exits with 0 on success or 1 on failure. It
    // never shows the window or runs the event loop.
    if (png) return Captura(ventana).save(QString::fromLocal8Bit(png)) ? 0 : 1;
    ventana.Muestra();
    ventana.AlPedirCierre = [] {
        QApplication::quit();
        return true;
    };
    return app.exec();
}
