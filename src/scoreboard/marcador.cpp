/*
 * Builds and runs the scoreboard: a modal window that shows a paged report of the hands played,
 * with arrows to turn pages and buttons for help, history and exit. Each page is written onto an
 * off-screen paper, and each text is also recorded with its place, colour and boldness. The paper
 * is then layered over a fixed frame inside the Pic_Informe control. Once the window shows, a tick
 * of the window raises the paper; its height comes from the clock, and a click finishes the rise
 * at once. A file-wide pointer chains the live scoreboards, so Abierto() returns the newest one.
 */
#include "scoreboard/marcador.h"

#include <algorithm>
#include <cstdlib>

#include <QDateTime>
#include <QPainter>

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "platform/ficheros.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "scoreboard/ventana_historico.h"
#include "table/marco/esperas.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr QRgb kAzul = Rgb(0, 0, 255);
constexpr QRgb kPurpura = Rgb(128, 0, 128);
constexpr QRgb kVerde = Rgb(0, 128, 0);
constexpr QRgb kRanura = Rgb(224, 224, 224);

// X of the history button's face in Pic_BmpBoton, on row kFilaBotonesTira.
constexpr int kOrigenHistorico = 245;
// The strip: 113 × 26 released at (0, 94) of the control strip, each button's pressed face
// at (x, 121) and released face at (x, 95).
constexpr int kAnchoTira = 113;
constexpr int kAltoTira = 26;
constexpr int kLadoFlecha = 24;
// The report frame and the paper inside it.
constexpr int kXInforme = 17;
constexpr int kYInforme = 5;
constexpr int kAnchoInforme = 744;
constexpr int kAltoInforme = 385;
// The paper sits this many pixels in from the frame's left edge; its top is topePapel_.
constexpr int kIzquierdaPapel = 5;

// Sound id played around each page turn: asynchronously as the arrow is pressed, complete after
// the new page is printed.
constexpr int kSonidoPagina = 6;
// Cursor shown over an arrow that cannot act because the page is already at that end.
constexpr int kCursorNoSoltar = 12;
// How often the rising paper is moved, in real milliseconds: its place comes from the
// platform's clock, this only says how often it is looked at.
constexpr int kMsTic = 10;

// Indexed by month minus one for the header date.
const char* const kMeses[12] = {"ene", "feb", "mar", "abr", "may", "jun",
                                "jul", "ago", "sep", "oct", "nov", "dic"};

int DivisionEntera(int a, int b) {
    // Rounded down, also below zero: before the first hand the last page starts at 1.
    int q = a / b;
    // For example, in DivisionEntera(-1, 5), -1/5 is 0 in C++, but the remainder -1 is non-zero
    // and the signs differ, so q becomes -1.
    if ((a % b != 0) && ((a < 0) != (b < 0))) --q;
    return q;
}

void Suena(int id, int modo) { ReproduceSonido(id, modo); }

// The newest live Marcador. Each constructor saves the previous one in anterior_ and each
// destructor restores it, which holds only while scoreboards end in the reverse order of their
// creation.
Marcador*& Ultimo() {
    static Marcador* ultimo = nullptr;
    return ultimo;
}

}  // namespace

// Pads to a width equal to the number of '@' in the mask: in front by default, or after the text
// when the mask starts with '!'. With "@@@@", a text that LargoTexto measures as 2 gets two
// leading spaces. Texts as long as the width or longer come back unchanged.
std::string Alinea(std::string_view texto, std::string_view mascara) {
    const bool izquierda = !mascara.empty() && mascara.front() == '!';
    const int ancho = static_cast<int>(std::count(mascara.begin(), mascara.end(), '@'));
    const int largo = LargoTexto(texto);
    std::string r(texto);
    if (largo >= ancho) return r;
    const std::string relleno(static_cast<size_t>(ancho - largo), ' ');
    return izquierda ? r + relleno : relleno + r;
}

// Clamping to the int range first means the cast never receives a double that int cannot hold.
int ValorTexto(std::string_view texto) {
    return static_cast<int>(std::clamp(ValorInicial(texto), -2147483648.0, 2147483647.0));
}

Marcador::Marcador()
    : ventana_("Marcador", kAncho, kAlto),
      papel_(kAnchoPapel, kAltoPapel),
      informe_(kAnchoInforme, kAltoInforme) {
    // The screen size comes from the globals, falling back to the platform screen when either of
    // them is zero.
    int anchoPantalla = AnchoPantalla;
    int altoPantalla = AltoPantalla;
    if (anchoPantalla == 0 || altoPantalla == 0) {
        anchoPantalla = Plataforma().pantalla->Ancho();
        altoPantalla = Plataforma().pantalla->Alto();
    }
    anterior_ = Ultimo();
    Ultimo() = this;
    ventana_.Mueve((anchoPantalla - kAncho) / 2, (altoPantalla - kAlto) / 2, kAncho, kAlto);
    ventana_.FijaTitulo("");
    Superficie& fondo = ventana_.Fondo();
    fondo.ColorFondo = kPlata;
    fondo.Borra();

    Control& informe = ventana_.Agrega("Pic_Informe");
    informe.Mueve(kXInforme, kYInforme, kAnchoInforme, kAltoInforme);
    informe.FijaVisible(false);
    informe_.ColorFondo = kPlata;
    informe_.Borra();
    papel_.ColorFondo = kBlanco;
    papel_.FijaFuente(FuenteMono(9));
    papel_.ColorTinta = kAzul;
    // A click on the paper or its frame lets the paper up at once.
    informe.AlPulsar = [this](int, int, int, int) {
        if (subiendo_) TerminaSubida();
    };

    // In phase 9 hand NumMano counts as shown; in any other phase the report stops at the hand
    // before it.
    manosMostradas_ = FaseJuego == 9 ? NumMano : NumMano - 1;
    // First hand of the last page. If a page held 10 hands and 25 were shown, this gives
    // (24/10)*10+1 = 21. With none shown, DivisionEntera(-1, 10) is -1, which gives -9, raised to
    // 1.
    inicioUltimaPagina_ =
        std::max(1, DivisionEntera(manosMostradas_ - 1, kManosPorPagina) * kManosPorPagina + 1);
    primeraMano_ = inicioUltimaPagina_;
    ImprimePagina();

    ColocaBotones();
    if (MesaCargada()) Mesa().AplicaCursor(kCursorPorDefecto);
    // The paper starts fully below the frame. Since papelSubido_ is false, the first Muestra
    // starts the rise.
    topePapel_ = kAltoPapel;
    ComponeInforme();
    papelSubido_ = false;

    // The window system's close box closes it as the exit button does, without the sound.
    ventana_.AlPedirCierre = [this] {
        subiendo_ = false;
        ventana_.ParaTic();
        return true;
    };
}

// Stops the tick first, because its lambda captures this and must never run on a destroyed
// scoreboard.
Marcador::~Marcador() {
    ventana_.ParaTic();
    Ultimo() = anterior_;
}

Marcador* Marcador::Abierto() { return Ultimo(); }

void Marcador::ColocaBotones() {
    CargaTirasControles();
    const int w = ventana_.Ancho();
    const int h = ventana_.Alto();
    Control& tira = ventana_.Agrega("Pic_BotAdeAtr");
    tira.Mueve(w / 2 - 53, h - 112, kAnchoTira, kAltoTira);
    DibujaTira(0);
    tira.AlMover = [this](int, int, int x, int y) { MueveTira(x, y); };
    tira.AlPulsar = [this](int, int, int x, int y) {
        // The page has changed since the pointer last moved (a click a moment ago): the
        // button is judged where the press lands, so a second click never turns past the
        // last page.
        MueveTira(x, y);
        PulsaTira();
    };

    struct Boton {
        const char* nombre;
        int x;
        int origen;
        const char* descripcion;
    };
    // Each button copies its face from Pic_BmpBoton at (origen, kFilaBotonesTira), and all of them
    // sit on the same row near the bottom.
    const Boton botones[] = {
        {"Pic_BotAyuda", 14, kOrigenBotonAyuda, "Ayuda sobre el Marcador"},
        {"Pic_BotHistorico", w / 2 - 24, kOrigenHistorico, "Histórico de partidas jugadas"},
        {"Pic_BotSalir", w - 62, kOrigenBotonSalir, "Salir del Marcador"},
    };
    for (const Boton& b : botones) {
        Control& c = ventana_.Agrega(b.nombre);
        c.Mueve(b.x, h - 60, kLadoBotonTira, kLadoBotonTira);
        c.Lienzo().Copia(0, 0, kLadoBotonTira, kLadoBotonTira, Pic_BmpBoton, b.origen, kFilaBotonesTira);
        c.Descripcion = b.descripcion;
        PonCursor(c, kCursorManoIndice);
    }
    // Busca cannot return null here, because the loop above has just added each of these names.
    ventana_.Busca("Pic_BotAyuda")->AlPulsar = [](int, int, int, int) {
        Suena(kSonidoBoton, kSonidoCompleto);
        Plataforma().ayuda->MuestraTema(JuegoEnCurso().Marcador.TemaAyuda);
    };
    ventana_.Busca("Pic_BotHistorico")->AlPulsar = [this](int, int, int, int) { PulsaHistorico(); };
    ventana_.Busca("Pic_BotSalir")->AlPulsar = [this](int, int, int, int) {
        Suena(kSonidoBoton, kSonidoCompleto);
        Cierra();
    };
}

// Redraws the released strip, then lays the pressed face of arrow 1 to 4 over it at x =
// (pulsado-1)*29+1. Arrow 3 lands at 59, the start of its hit zone in MueveTira. A value of 0
// draws only the released strip.
void Marcador::DibujaTira(int pulsado) {
    Superficie& s = ventana_.Busca("Pic_BotAdeAtr")->Lienzo();
    s.Copia(0, 0, kAnchoTira, kAltoTira, Pic_BmpContr, 0, 94);
    if (pulsado >= 1 && pulsado <= 4) {
        const int x = (pulsado - 1) * 29 + 1;
        s.Copia(x, 1, kLadoFlecha, kLadoFlecha, Pic_BmpContr, x, 121);
    }
}

// Hit-tests the pointer in strip pixels against four 24-pixel zones. Arrows 1 and 2 act only after
// the first page, and arrows 3 and 4 only before inicioUltimaPagina_. The hand cursor is set only
// for an arrow that can act, and PulsaTira reads that to decide whether to act.
void Marcador::MueveTira(int x, int y) {
    Control& tira = *ventana_.Busca("Pic_BotAdeAtr");
    boton_ = 0;
    std::string descripcion;
    if (y >= 1 && y <= 24) {
        if (x >= 1 && x <= 24) boton_ = 1;
        else if (x >= 30 && x <= 53) boton_ = 2;
        else if (x >= 59 && x <= 82) boton_ = 3;
        else if (x >= 88 && x <= 111) boton_ = 4;
    }
    int cursor = boton_ == 0 ? kCursorPorDefecto : kCursorNoSoltar;
    const bool atras = primeraMano_ > 1;
    const bool adelante = primeraMano_ < inicioUltimaPagina_;
    switch (boton_) {
        case 1:
            if (atras) cursor = kCursorManoIndice, descripcion = " Ir al principio ";
            break;
        case 2:
            if (atras) cursor = kCursorManoIndice, descripcion = " Retroceder una página ";
            break;
        case 3:
            if (adelante) cursor = kCursorManoIndice, descripcion = " Avanzar una página ";
            break;
        case 4:
            if (adelante) cursor = kCursorManoIndice, descripcion = " Ir al final ";
            break;
        default:
            break;
    }
    // The cursor is reapplied only when it changes, not on every move.
    if (cursor != cursorTira_) {
        if (cursor == kCursorManoIndice) PonCursor(tira, cursor);
        else tira.Cursor = cursor;
        cursorTira_ = cursor;
    }
    tira.Descripcion = descripcion;
}

void Marcador::PulsaTira() {
    // Nothing happens unless the last hit-test found an arrow that can act.
    if (cursorTira_ != kCursorManoIndice) return;
    const int boton = boton_;
    Control& tira = *ventana_.Busca("Pic_BotAdeAtr");
    Suena(kSonidoPagina, kSonidoAsincrono);
    DibujaTira(boton);
    tira.Refresca();
    // Keeps the pressed face on screen for a pause before the page changes.
    detalle::Pausa(180);
    switch (boton) {
        case 1: primeraMano_ = 1; break;
        // Stays at 1 or above. Pages start at 1 plus a multiple of kManosPorPagina, so if
        // primeraMano_ is above 1 it is at least one page past 1.
        case 2: primeraMano_ -= kManosPorPagina; break;
        case 3: primeraMano_ += kManosPorPagina; break;
        case 4: primeraMano_ = inicioUltimaPagina_; break;
        default: break;
    }
    ImprimePagina();
    DibujaTira(0);
    tira.Refresca();
    Suena(kSonidoPagina, kSonidoCompleto);
}

// Pauses the rising paper while the history window is open. It stores the elapsed time in
// subidaDetenida_, and afterwards shifts inicioSubida_ so the rise resumes from the same height.
// The rise resumes only if nothing stopped it and the scoreboard is still in its modal wait. A
// value of -1 marks that no pause is pending.
void Marcador::PulsaHistorico() {
    papelSubido_ = true;
    if (MesaCargada()) Mesa().AplicaCursor(kCursorReloj);
    Suena(kSonidoBoton, kSonidoCompleto);
    // The paper waits, where it is, while the history window is over it.
    const bool subia = subiendo_;
    if (subia) {
        ventana_.ParaTic();
        subidaDetenida_ = Plataforma().reloj->Milisegundos() - inicioSubida_;
    }
    {
        // The scope destroys the history window before the rise resumes.
        VentanaHistorico historico;
        historico.Muestra();
    }
    papelSubido_ = true;
    if (subia && subiendo_ && ventana_.EnModal()) {
        inicioSubida_ = Plataforma().reloj->Milisegundos() - subidaDetenida_;
        ventana_.ArrancaTic(kMsTic, [this] { PasoSubida(); });
    }
    subidaDetenida_ = -1;
}

void Marcador::Cierra() {
    // Clearing subiendo_ first makes any tick still queued stop itself in PasoSubida.
    subiendo_ = false;
    ventana_.Cierra();
}

void Marcador::Muestra() {
    // The activation lets the paper rise the first time; it rises once the window is on
    // screen, from the window's own tick.
    if (!papelSubido_) PapelSubiendo();
    // Blocks until Cierra or the close box ends the wait, then leaves no rise running.
    ventana_.MuestraModal();
    subiendo_ = false;
    ventana_.ParaTic();
}

void Marcador::ImprimePagina() {
    // Cleared so the record holds only this page's texts, and the page style chosen for the game
    // picks the printer.
    impresos_.clear();
    switch (JuegoEnCurso().Marcador.Pagina) {
        case PaginaMarcador::PuntosPorAsiento: ImprimePaginaBHCUT(*this); break;
        case PaginaMarcador::CuatroAsientos: ImprimePaginaPS(*this); break;
        case PaginaMarcador::SeriesContraBanca: ImprimePaginaJ(*this); break;
        case PaginaMarcador::Parejas: ImprimePaginaM(*this); break;
    }
}

// The surface leaves PosX after the text, which lets EscribeSigue continue on the same line.
void Marcador::Escribe(int x, int y, std::string_view texto) {
    papel_.PosX = x;
    papel_.PosY = y;
    papel_.Escribe(texto);
    impresos_.push_back({x, y, papel_.ColorTinta, papel_.Fuente().bold(), std::string(texto)});
}

void Marcador::EscribeSigue(std::string_view texto) { Escribe(papel_.PosX, papel_.PosY, texto); }

int Marcador::Centrado(int x, std::string_view texto) const {
    // Integer halving, so an odd width places the text half a pixel further right.
    return x - papel_.AnchoTexto(texto) / 2;
}

void Marcador::Negrita(bool negrita) { papel_.FijaFuente(FuenteMono(9, negrita)); }

void Marcador::ImprimeCabecera() {
    Superficie& fondo = ventana_.Fondo();
    const int w = ventana_.Ancho();
    const int h = ventana_.Alto();
    // A two-pixel bevel on the window background, white on the top and left edges and grey on the
    // bottom and right.
    fondo.GrosorLinea = 2;
    fondo.Linea(1, 1, w - 1, 1, kBlanco);
    fondo.Linea(1, 1, 1, h - 1, kBlanco);
    fondo.Linea(w - 1, h - 1, w - 1, 1, kGris);
    fondo.Linea(w - 1, h - 1, 1, h - 1, kGris);
    fondo.GrosorLinea = 1;

    Control& informe = *ventana_.Busca("Pic_Informe");
    informe.FijaVisible(true);
    informe.Mueve(kXInforme, kYInforme, kAnchoInforme, kAltoInforme);

    // Redimensiona already clears the paper, and Borra also returns the print position to the
    // corner.
    papel_.Redimensiona(kAnchoPapel, kAltoPapel);
    papel_.Borra();
    papel_.GrosorLinea = 1;
    papel_.LineaPunteada = false;
    Negrita(true);
    papel_.ColorTinta = kPurpura;
    const QDateTime ahora = QDateTime::currentDateTime();
    const QDate dia = ahora.date();
    const std::string fecha = std::to_string(dia.day()) + " " + kMeses[dia.month() - 1] + " " +
                              std::to_string(dia.year()) + "  " +
                              ahora.time().toString("H:mm:ss").toStdString();
    Escribe(24, 5, fecha);

    papel_.ColorTinta = kVerde;
    Escribe(280, 5, "INFORME DE LA PARTIDA ACTUAL");
    papel_.Linea(275, 18, 483, 18, kVerde);

    papel_.ColorTinta = kPurpura;
    // Both values round up. With 10 hands a page, primeraMano_ 21 gives 30/10 = page 3. With no
    // hands the total would be 0, so it is forced to 1.
    const int pagina = DivisionEntera(primeraMano_ + kManosPorPagina - 1, kManosPorPagina);
    int total = DivisionEntera(manosMostradas_ + kManosPorPagina - 1, kManosPorPagina);
    if (total <= 0) total = 1;
    Escribe(598, 5, "Página: " + std::to_string(pagina) + " de " + std::to_string(total));
}

void Marcador::ImprimePie() {
    {
        QPainter p(&papel_.Imagen());
        p.setRenderHint(QPainter::Antialiasing, false);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(kPlata));
        // Twenty silver punch holes down each margin, 19 pixels apart from y = 10, so the last one
        // is at y = 371.
        for (int i = 1; i <= 20; ++i) {
            const int y = 10 + 19 * (i - 1);
            p.drawEllipse(QPoint(7, y), 3, 3);
            p.drawEllipse(QPoint(725, y), 3, 3);
        }
    }
    papel_.LineaPunteada = true;
    papel_.Linea(15, 0, 15, kAltoPapel, kGris);
    papel_.Linea(717, 0, 717, kAltoPapel, kGris);
    papel_.LineaPunteada = false;

    // The slot at the foot of the frame that the paper appears to come out of.
    informe_.CajaLlena(0, 374, 742, 384, kNegro);
    informe_.CajaLlena(5, 380, 737, 384, kRanura);
    informe_.Linea(742, 374, 742, 385, kBlanco);
    informe_.Linea(0, 384, 742, 384, kBlanco);

    // Starts the rise only if the window is already on screen. Otherwise the paper is only
    // composed, and Muestra starts the rise.
    if (ventana_.Visible()) PapelSubiendo();
    else ComponeInforme();
}

void Marcador::PapelSubiendo() {
    topePapel_ = kAltoPapel;
    ComponeInforme();
    ventana_.Busca("Pic_Informe")->Refresca();
    subiendo_ = true;
    // Each 2-pixel step lasts what a pause of one nominal millisecond lasts.
    msPorPaso_ = FactorPausa().Diezmilesimas() / 10000 + 1;
    inicioSubida_ = Plataforma().reloj->Milisegundos();
    ventana_.ArrancaTic(kMsTic, [this] { PasoSubida(); });
}

void Marcador::PasoSubida() {
    if (!subiendo_) {
        ventana_.ParaTic();
        return;
    }
    const int64_t ahora = Plataforma().reloj->Milisegundos();
    // Steps come from elapsed time rather than from a count of ticks, so late ticks never slow the
    // paper. At 2 ms a step, 100 ms gives 50 steps, and the top moves 100 pixels up.
    const int64_t pasos = (ahora - inicioSubida_) / msPorPaso_;
    if (2 * pasos >= kAltoPapel) {
        TerminaSubida();
        return;
    }
    topePapel_ = kAltoPapel - static_cast<int>(2 * pasos);
    ComponeInforme();
    ventana_.Busca("Pic_Informe")->Refresca();
}

void Marcador::TerminaSubida() {
    subiendo_ = false;
    ventana_.ParaTic();
    topePapel_ = 0;
    ComponeInforme();
    ventana_.Busca("Pic_Informe")->Refresca();
}

void Marcador::ComponeInforme() {
    Superficie& s = ventana_.Busca("Pic_Informe")->Lienzo();
    s.Copia(0, 0, kAnchoInforme, kAltoInforme, informe_, 0, 0);
    // The visible height of the paper is what remains below topePapel_ inside the frame, capped at
    // the paper's own height. At 0 or less, only the frame is drawn.
    const int alto = std::min(kAltoPapel, kAltoInforme - topePapel_);
    if (alto > 0) s.Copia(kIzquierdaPapel, topePapel_, kAnchoPapel, alto, papel_, 0, 0);
}

void VentanaMarcador::Muestra() {
    // The scoreboard lives on the stack, so returning from the modal wait destroys it, which stops
    // its tick and restores the previous Abierto().
    Marcador marcador;
    marcador.Muestra();
}

}  // namespace vdr
