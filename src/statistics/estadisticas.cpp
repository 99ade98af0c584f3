/*
 * Builds and runs the statistics window. The constructor makes this instance the open one and
 * loads it: Form_Load creates the four controls, prints the current game's page into pagina_, and
 * DibujaFondo sizes and centres the window around the printed height. Scrolling keeps
 * desplazamiento_ between 0 and DesplazamientoMaximo(), copies the visible slice of the page
 * surface into the text control and redraws the bar. Instances chain through anterior_, so
 * destroying the newest puts the previous one back as the open window. VentanaEstadisticas builds
 * a fresh instance on the stack for each showing and restores the pointer code once it is gone.
 */
#include "statistics/estadisticas.h"

#include <algorithm>

#include <QPainter>

#include "model/estado_aplicacion.h"
#include "model/registro_juegos.h"
#include "platform/impresora.h"
#include "platform/servicios.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/caja_mensajes.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// The page surface on the window.
constexpr int kIzquierdaTexto = 10;
constexpr int kArribaTexto = 10;
// The page surface is this much taller than the content, the window 88 pixels more.
constexpr int kMargenTexto = 30;
constexpr int kAnchoBarra = 15;
constexpr int kAltoMinimoAgarre = 20;
constexpr QRgb kFondoBarra = Rgb(224, 224, 224);

// Holds the newest live window: the constructor stores itself here and the destructor puts back
// the one it replaced.
Estadis*& Ultima() {
    static Estadis* ultima = nullptr;
    return ultima;
}

// The screen as the layout knows it, or as the platform reports it before the layout.
int AltoDePantalla() {
    // A zero or negative value means the layout has not measured the screen yet; with no platform
    // screen the fallback is 600 high (800 wide below).
    if (AltoPantalla > 0) return AltoPantalla;
    return Plataforma().pantalla ? Plataforma().pantalla->Alto() : 600;
}
int AnchoDePantalla() {
    if (AnchoPantalla > 0) return AnchoPantalla;
    return Plataforma().pantalla ? Plataforma().pantalla->Ancho() : 800;
}

// A 48 x 48 tile of the toolbar's strip, or its own drawing when the strip is missing.
void CopiaBoton(Superficie& s, int x, int y, int origenX) {
    // The strips are loaded before Pic_BmpBoton is read; origenX picks the tile's column in the
    // strip's button row.
    CargaTirasControles();
    if (!Pic_BmpBoton.isNull()) {
        s.Copia(x, y, kLadoBotonTira, kLadoBotonTira, Pic_BmpBoton, origenX, kFilaBotonesTira);
    } else {
        s.Copia(x, y, kLadoBotonTira, kLadoBotonTira, PinturaBotonMensaje(origenX), 0, 0);
    }
}

// The window's background for a client `alto` pixels high around a page surface
// `altoTexto` high: silver, the raised frame, and the sunken frame of the page.
void DibujaMarcos(Superficie& s, int altoTexto) {
    s.ColorFondo = kPlata;
    s.Borra();
    DibujaMarco3D(s);
    const int l = kIzquierdaTexto;
    const int t = kArribaTexto;
    const int w = kAnchoPagina;
    const int h = altoTexto;
    // Dark grey on the top and left and light grey on the right and bottom, one pixel outside the
    // page, give the sunken look; with altoTexto 200 the frame runs from y 9 to y 211.
    s.Linea(l - 1, t - 1, l + w + 1, t - 1, kGris);
    s.Linea(l - 1, t - 1, l - 1, t + h + 1, kGris);
    s.Linea(l + w + 1, t + h + 1, l + w + 1, t, kGrisClaro);
    s.Linea(l + w + 1, t + h + 1, l, t + h, kGrisClaro);
}

// Does nothing when no table is loaded.
void PunteroDeLaMesa() {
    if (MesaCargada()) Mesa().AplicaCursor(kCursorPorDefecto);
}

}  // namespace

// The window starts at its smallest size and DibujaFondo resizes it once the page is printed;
// anterior_ is saved before this instance becomes the open one so the destructor can restore it.
Estadis::Estadis() : ventana_("estadis", kAnchoEstadis, kAltoMinimoContenido + kMargenAltoEstadis) {
    anterior_ = Ultima();
    Ultima() = this;
    Form_Load();
}

// Correct only while windows are destroyed in the reverse order of their creation.
Estadis::~Estadis() { Ultima() = anterior_; }

Estadis* Estadis::Abierta() { return Ultima(); }

void Estadis::Form_Load() {
    PunteroDeLaMesa();
    const RegistroJuego& juego = JuegoEnCurso();
    ventana_.TemaAyuda = juego.TemaEstadisticas;

    Control& texto = ventana_.Agrega("Texto");
    Control& ayuda = ventana_.Agrega("Pic_BotAyuda");
    Control& salir = ventana_.Agrega("Pic_BotSalir");
    Control& barra = ventana_.Agrega("Pic_Desplaza");
    // The text control starts 30 pixels high; DibujaFondo gives it the visible height.
    texto.Mueve(kIzquierdaTexto, kArribaTexto, kAnchoPagina, kMargenTexto);
    ayuda.Descripcion = "Ayuda sobre Estadísticas";
    salir.Descripcion = "Salir de Estadísticas";
    ayuda.AlPulsar = [this](int, int, int, int) { Pic_BotAyuda_MouseDown(); };
    salir.AlPulsar = [this](int, int, int, int) { Pic_BotSalir_MouseDown(); };
    barra.FijaVisible(false);
    // With alto 300 and maximo 600 the thumb is max(20, 90000 / 900) = 100 high; at offset 300 its
    // top is 300 * 200 / 600 = 100. A press above y 100 scrolls up by 287 (one view less a row), a
    // press at y 200 or below scrolls down by the same, and a press on the thumb starts a drag,
    // remembering where on it the press fell.
    barra.AlPulsar = [this](int, int, int, int y) {
        const int alto = AltoVisible();
        const int maximo = DesplazamientoMaximo();
        const int agarre = std::max(kAltoMinimoAgarre, alto * alto / (alto + maximo));
        const int arriba = maximo > 0 ? desplazamiento_ * (alto - agarre) / maximo : 0;
        if (y < arriba) {
            Desplaza(desplazamiento_ - (alto - kAltoFila));
        } else if (y >= arriba + agarre) {
            Desplaza(desplazamiento_ + (alto - kAltoFila));
        } else {
            agarre_ = y - arriba;
        }
    };
    // Ignored with no button held or when no drag started on the thumb. The thumb's top, y -
    // agarre_, maps linearly onto the offset: with alto 300, maximo 600 and a thumb of 100, a top
    // of 100 gives 100 * 600 / 200 = 300.
    barra.AlMover = [this](int boton, int, int, int y) {
        if (boton == 0 || agarre_ < 0) return;
        const int alto = AltoVisible();
        const int maximo = DesplazamientoMaximo();
        const int agarre = std::max(kAltoMinimoAgarre, alto * alto / (alto + maximo));
        // A thumb as tall as the bar has no travel, and the division below would be by zero or a
        // negative number.
        if (alto <= agarre) return;
        Desplaza((y - agarre_) * maximo / (alto - agarre));
    };
    barra.AlSoltar = [this](int, int, int, int) { agarre_ = -1; };
    ventana_.AlTecla = [this](int codigo) { Form_KeyPress(codigo); };
    // Closing is never refused.
    ventana_.AlPedirCierre = [] { return true; };

    // The window first takes the screen's height, then the page's.
    pagina_.PosYTexto = AltoDePantalla() - kMargenAltoEstadis;
    // With PosYTexto at the screen height less the margin, this first pass lays the window out at
    // the full screen height before any page prints.
    DibujaFondo();
    switch (juego.Estadisticas) {
        case PaginaEstadisticas::Bazas:
            EstadisTB(pagina_);
            break;
        case PaginaEstadisticas::Cinquillo:
            EstadisCinco(pagina_);
            break;
        case PaginaEstadisticas::BlackJack:
            EstadisBlj(pagina_);
            break;
        case PaginaEstadisticas::SieteYMedia:
            EstadisSiete(pagina_);
            break;
        case PaginaEstadisticas::Chinchon:
            EstadisChinchon(pagina_);
            break;
        case PaginaEstadisticas::Pumba:
            EstadisPumba(pagina_);
            break;
        case PaginaEstadisticas::Poker:
            EstadisPoker(pagina_);
            break;
        case PaginaEstadisticas::Mus:
            EstadisMus(pagina_);
            break;
        // With no page the window keeps the first pass's layout.
        case PaginaEstadisticas::Ninguna:
            return;
    }
    // Second pass: the window now fits the height the page left in PosYTexto.
    DibujaFondo();
}

// The page area is the window height less 118, plus 30. Content 400 on a 600-high screen gives a
// window of min(518, 600) = 518 and a visible height of 430, which is all of 400 + 30; content 700
// gives a window of 600 and a visible height of 512.
int Estadis::AltoVisible() const {
    const int alto = std::min(AltoContenido() + kMargenAltoEstadis, AltoDePantalla());
    return alto - kMargenAltoEstadis + kMargenTexto;
}

// For content 700 on a 600 screen: 700 + 30 - 512 = 218 pixels of scroll; 0 whenever the window
// fits.
int Estadis::DesplazamientoMaximo() const {
    return std::max(0, AltoContenido() + kMargenTexto - AltoVisible());
}

void Estadis::DibujaFondo() {
    // Pages shorter than 170 are raised to 170 here, which keeps the window at least at its
    // starting size.
    pagina_.PosYTexto = std::max(pagina_.PosYTexto, kAltoMinimoContenido);
    const int contenido = AltoContenido();
    // A page taller than the screen would put the window's top off the screen: the window
    // stops at the screen's height and the page scrolls under it.
    const int alto = std::min(contenido + kMargenAltoEstadis, AltoDePantalla());
    const int ancho = kAnchoEstadis;
    ventana_.Mueve((AnchoDePantalla() - ancho) / 2, (AltoDePantalla() - alto) / 2, ancho, alto);

    const int visible = AltoVisible();
    Control& texto = *ventana_.Busca("Texto");
    texto.Mueve(kIzquierdaTexto, kArribaTexto, kAnchoPagina, visible);
    DibujaMarcos(ventana_.Fondo(), visible);

    Control& ayuda = *ventana_.Busca("Pic_BotAyuda");
    // Buttons sit 60 pixels above the window's bottom: help 14 from the left, exit 62 from the
    // right edge.
    ayuda.Mueve(14, alto - 60, kLadoBotonTira, kLadoBotonTira);
    CopiaBoton(ayuda.Lienzo(), 0, 0, kOrigenBotonAyuda);
    PonCursor(ayuda, kCursorManoIndice);
    Control& salir = *ventana_.Busca("Pic_BotSalir");
    salir.Mueve(ancho - 62, alto - 60, kLadoBotonTira, kLadoBotonTira);
    CopiaBoton(salir.Lienzo(), 0, 0, kOrigenBotonSalir);
    PonCursor(salir, kCursorManoIndice);

    Control& barra = *ventana_.Busca("Pic_Desplaza");
    barra.Mueve(kIzquierdaTexto + kAnchoPagina - kAnchoBarra, kArribaTexto, kAnchoBarra, visible);
    // The bar is shown only when the page overflows the window.
    barra.FijaVisible(DesplazamientoMaximo() > 0);
    // Re-clamped because a new layout may lower the maximum below the current offset.
    desplazamiento_ = std::clamp(desplazamiento_, 0, DesplazamientoMaximo());
    MuestraTrozoPagina();
}

void Estadis::MuestraTrozoPagina() {
    Control& texto = *ventana_.Busca("Texto");
    // Copies a slice the size of the control, starting desplazamiento_ rows down the page surface.
    texto.Lienzo().Copia(0, 0, texto.Ancho(), texto.Alto(), pagina_.Texto(), 0, desplazamiento_);
    DibujaBarraDesplazamiento();
}

void Estadis::DibujaBarraDesplazamiento() {
    Control& barra = *ventana_.Busca("Pic_Desplaza");
    if (!barra.Visible()) return;
    Superficie& s = barra.Lienzo();
    const int alto = s.Alto();
    const int maximo = DesplazamientoMaximo();
    // The thumb is the bar height scaled by visible over total: with alto 512 and maximo 218,
    // 262144 / 730 = 359; at offset 218 its top is 218 * 153 / 218 = 153, so it ends at the bar's
    // bottom.
    const int agarre = std::max(kAltoMinimoAgarre, alto * alto / (alto + maximo));
    const int arriba = maximo > 0 ? desplazamiento_ * (alto - agarre) / maximo : 0;
    s.ColorFondo = kFondoBarra;
    s.Borra();
    s.Linea(0, 0, 0, alto - 1, kGris);
    s.CajaLlena(1, arriba, kAnchoBarra - 1, arriba + agarre - 1, kPlata);
    s.Linea(1, arriba, kAnchoBarra - 2, arriba, kBlanco);
    s.Linea(1, arriba, 1, arriba + agarre - 2, kBlanco);
    s.Linea(kAnchoBarra - 1, arriba, kAnchoBarra - 1, arriba + agarre - 1, kGris);
    s.Linea(1, arriba + agarre - 1, kAnchoBarra - 1, arriba + agarre - 1, kGris);
}

void Estadis::Desplaza(int y) {
    // Requests out of range clamp to the ends; an unchanged offset skips the copy and refresh.
    const int nuevo = std::clamp(y, 0, DesplazamientoMaximo());
    if (nuevo == desplazamiento_) return;
    desplazamiento_ = nuevo;
    MuestraTrozoPagina();
    ventana_.Refresca();
}

// Draws an uncapped window at the full content height, so the image holds the whole page whatever
// the screen size or scroll offset; no scroll bar is drawn.
QImage Estadis::ImagenCompleta() const {
    const int contenido = AltoContenido();
    const int alto = contenido + kMargenAltoEstadis;
    Superficie s(kAnchoEstadis, alto);
    DibujaMarcos(s, contenido + kMargenTexto);
    s.Copia(kIzquierdaTexto, kArribaTexto, kAnchoPagina, contenido + kMargenTexto, pagina_.Texto(),
            0, 0);
    CopiaBoton(s, 14, alto - 60, kOrigenBotonAyuda);
    CopiaBoton(s, kAnchoEstadis - 62, alto - 60, kOrigenBotonSalir);
    return s.Imagen();
}

void Estadis::Muestra() { ventana_.MuestraModal(); }

void Estadis::Form_KeyPress(int codigo) {
    // Every key closes the window; P prints first, and only when a printer is installed.
    if (codigo == 'p' || codigo == 'P') {
        if (Impresora* impresora = ImpresoraInstalada()) {
            impresora->ImprimeImagen(ImagenCompleta(), "Estadísticas");
        }
    }
    ventana_.Cierra();
    PunteroDeLaMesa();
}

void Estadis::Pic_BotAyuda_MouseDown() {
    ReproduceSonido(9, kSonidoCompleto);
    // Help opens only when the game has a topic and the platform offers help.
    if (ventana_.TemaAyuda != 0 && Plataforma().ayuda) {
        Plataforma().ayuda->MuestraTema(ventana_.TemaAyuda);
    }
}

void Estadis::Pic_BotSalir_MouseDown() {
    ReproduceSonido(9, kSonidoCompleto);
    ventana_.Cierra();
}

void VentanaEstadisticas::Muestra() {
    // The buttons' hand is remembered as the pointer in force; the table's handlers read it.
    const int16_t cursor = CursorActual;
    {
        // Scoped so the window is destroyed, and the open-window pointer restored, before the
        // cursor is put back.
        Estadis estadis;
        estadis.Muestra();
    }
    CursorActual = cursor;
}

}  // namespace vdr
