/*
 * Builds and runs the modal game rules window. The constructor registers the instance as the open
 * one, and Form_Load creates every control hidden before positioning and showing only those
 * ColocaNormas returns for the current game. Each rule control reads and writes its global rule
 * through VariableSelector, VariableInterruptor or VariableSpin, so an edit takes effect at once.
 * The exit button asks about a changed deck or Mus type before Cierra, and a game switch saves and
 * then closes. MuestraModal then keeps any typed spin value and, if the window did not close
 * itself, restores both types to their values at opening.
 */
#include "settings/normas_ventana.h"

#include <optional>

#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include "core/codigos.h"
#include "core/textos.h"
#include "model/baraja.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/mensajes.h"
#include "model/registro_juegos.h"
#include "model/sesion.h"
#include "platform/servicios.h"
#include "settings/normas_disposicion.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/caja_mensajes.h"
#include "ui/controles.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// Help topic numbers, passed to the help service and to MuestraMensaje.
constexpr int kTemaNormas = 2140;
constexpr int kTemaCambioJuego = 2159;
constexpr int kTemaTipoBaraja = 2151;
constexpr int kTemaTipoMus = 2160;

// The standard text pointer, over a spin's value.
constexpr int kCursorTexto = 3;

// The deck badge of a game in the list, 49 x 12, at (93, 6) of its switch.
constexpr int kAnchoInsignia = 49;
constexpr int kAltoInsignia = 12;
constexpr int kXInsignia = 93;
constexpr int kYInsignia = 6;

// The badge of a deck: the four suits of the French deck as their symbols, or the Spanish
// suits as small figures (a gold coin, a cup, a sword and a club).
QImage PintaInsignia(bool francesa) {
    // The one-pixel grey border is drawn to width and height minus one, so it stays inside the 49
    // x 12 image.
    QImage imagen(kAnchoInsignia, kAltoInsignia, QImage::Format_RGB32);
    imagen.fill(QColor(255, 255, 232));
    QPainter p(&imagen);
    p.setPen(QColor(128, 128, 128));
    p.drawRect(0, 0, kAnchoInsignia - 1, kAltoInsignia - 1);
    p.setRenderHint(QPainter::Antialiasing);
    if (francesa) {
        // Each symbol gets an 11-pixel cell starting at x 3, so the cells start at 3, 14, 25 and
        // 36, and the last one ends at 47, inside the badge.
        const char* const simbolos[] = {"♠", "♥", "♦", "♣"};
        const QColor colores[] = {Qt::black, QColor(200, 0, 0), QColor(200, 0, 0), Qt::black};
        p.setFont(FuenteSans(9, true));
        for (int k = 0; k < 4; ++k) {
            p.setPen(colores[k]);
            p.drawText(QRect(3 + 11 * k, 0, 11, kAltoInsignia), Qt::AlignCenter,
                       QString::fromUtf8(simbolos[k]));
        }
        // Returning here means the Spanish figures below are painted only for the Spanish badge.
        return imagen;
    }
    // Oros.
    p.setPen(QColor(150, 110, 0));
    p.setBrush(QColor(235, 190, 30));
    // The coin is a 7 x 7 circle centred near (8, 6), in the first quarter of the badge.
    p.drawEllipse(QRectF(4.5, 2.5, 7, 7));
    // Copas.
    QPainterPath copa;
    // The cup's bowl runs from (16, 3) to (23, 3) and closes through two curves meeting at (19.5,
    // 7); the two lines below it add the stem and the foot.
    copa.moveTo(16, 3);
    copa.lineTo(23, 3);
    copa.quadTo(23, 7, 19.5, 7);
    copa.quadTo(16, 7, 16, 3);
    p.setPen(QColor(150, 0, 0));
    p.setBrush(QColor(210, 30, 30));
    p.drawPath(copa);
    p.drawLine(QPointF(19.5, 7), QPointF(19.5, 9));
    p.drawLine(QPointF(17.5, 9.5), QPointF(21.5, 9.5));
    // Espadas.
    p.setPen(QPen(QColor(30, 60, 200), 1.2));
    p.drawLine(QPointF(28, 10), QPointF(35, 2));
    p.drawLine(QPointF(28, 6), QPointF(32, 10));
    // Bastos.
    p.setPen(QPen(QColor(30, 130, 30), 2.4, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 10), QPointF(45, 2.5));
    return imagen;
}

// Each badge is painted once, on the first call, and the same image is then copied onto every game
// switch that uses that deck.
const QImage& Insignia(bool francesa) {
    static const QImage espanola = PintaInsignia(false);
    static const QImage francesaImagen = PintaInsignia(true);
    return francesa ? francesaImagen : espanola;
}

void Suena(int id) { ReproduceSonido(id, kSonidoCompleto); }

// The control must exist, because the pointer from Ventana::Busca is dereferenced directly; name
// and index must match a control that CreaControles added.
Control& Busca(Ventana& v, const char* nombre, int indice = 0) { return *v.Busca(nombre, indice); }

// The screen the windows centre on: the table's layout, else the platform's screen.
void CentraEnPantalla(Ventana& v) {
    // A width or height of zero or less means the table has no layout yet. The platform's screen
    // is used instead, or 800 x 600 when there is no screen service.
    int ancho = AnchoPantalla;
    int alto = AltoPantalla;
    if (ancho <= 0 || alto <= 0) {
        Pantalla* pantalla = Plataforma().pantalla;
        ancho = pantalla ? pantalla->Ancho() : 800;
        alto = pantalla ? pantalla->Alto() : 600;
    }
    v.Centra(ancho, alto);
}

// The table pointer is set only when the table is loaded, since the window can open without it.
void PunteroMesa(int codigo) {
    if (MesaCargada()) Mesa().AplicaCursor(codigo);
}

// The person declines a question about a changed type: the type goes back to the value
// the window opened with.
void PreguntaPorTipo(int16_t& tipo, int16_t alAbrir, const char* titulo, const char* texto,
                     int tema) {
    // An unchanged type asks nothing and keeps its value.
    if (tipo == alAbrir) return;
    // ResultadoMsg is preset to true, so when no question is shown (no match in progress, or
    // NumMano below 1) the change stands. For example, with no match running, a type changed from
    // 1 to 2 stays 2.
    ResultadoMsg = true;
    if (PartidaEnCurso && NumMano >= 1) MuestraMensaje(titulo, texto, 7, 2, tema);
    // Cancelar leaves ResultadoMsg false, and the type goes back to its value at opening.
    if (!ResultadoMsg) tipo = alAbrir;
}

}  // namespace

// Returns a reference, so a selector's press changes the rule itself. An index with no rule gets a
// shared static dummy that absorbs writes.
int16_t& VariableSelector(int indice) {
    switch (indice) {
        case kNormaSistemaReparto:
            return SistemaReparto;
        case kNormaLeyApertura:
            return LeyApertura;
        case kNormaComodines:
            return ComodinesEnJuego;
        case kNormaModoJuego:
            return ModoJuego;
        case kNormaCartasEnBaraja:
            return CartasEnBaraja;
        case kNormaTurnoSalida:
            return TurnoSalida;
        case kNormaObligacionMontar:
            return ObligacionMontar;
        case kNormaTipoBaraja:
            return TipoBaraja;
        case kNormaLa31Real:
            return La31Real;
        case kNormaTipoMus:
            return TipoMus;
        case kNormaJuegosPartida:
            return JuegosPartida;
        case kNormaImagenContrarios:
            return ImagenContrarios;
        default: {
            static int16_t ninguna = 0;
            return ninguna;
        }
    }
}

// Same mapping for the on/off rules; an unknown index gets a dummy static bool.
bool& VariableInterruptor(int indice) {
    switch (indice) {
        case kNormaContrafallar:
            return PermitirContrafallar;
        case kNormaCartasOrdenadas:
            return CartasSiempreOrdenadas;
        case kNormaAsOrosComodin:
            return AsOrosComodin;
        case kNormaDetallarPasos:
            return DetallarPasos;
        default: {
            static bool ninguna = false;
            return ninguna;
        }
    }
}

// Same mapping for the numeric spin rules; an unknown index gets a dummy static.
int16_t& VariableSpin(int indice) {
    switch (indice) {
        case kNormaRestoInicial:
            return RestoInicial;
        case kNormaApuestaSalida:
            return ApuestaSalida;
        case kNormaApuestaMaxima:
            return ApuestaMaxima;
        case kNormaLimitePartida:
            return LimitePartida;
        case kNormaLimiteDescartes:
            return LimiteDescartes;
        case kNormaPiedrasPorJuego:
            return PiedrasPorJuego;
        default: {
            static int16_t ninguna = 0;
            return ninguna;
        }
    }
}

namespace {
// The one live instance. The destructor clears it only while it still points to that instance, so
// destroying an older window cannot unregister a newer one.
Normas*& NormasAbierta() {
    static Normas* abierta = nullptr;
    return abierta;
}
}  // namespace

Normas::Normas() {
    // Registration comes before Form_Load, so Abierta() already returns this window while it loads
    // and draws.
    NormasAbierta() = this;
    Form_Load();
}

Normas::~Normas() {
    if (NormasAbierta() == this) NormasAbierta() = nullptr;
}

Normas* Normas::Abierta() { return NormasAbierta(); }

void Normas::Form_Load() {
    const RegistroJuego& juego = JuegoEnCurso();
    // The width depends on the current game, so the window is rebuilt at each load.
    ventana_ = std::make_unique<Ventana>("Normas", AnchoNormas(juego), kAltoNormas);
    ventana_->FijaTitulo("Normas de juego");
    CentraEnPantalla(*ventana_);
    LlenaEtiquetasNormas();
    CreaControles();
    DibujaNormas();
    // The types are noted after drawing. They are compared at exit to decide whether to ask, and
    // restored when the window closes without asking.
    TipoBarajaAlAbrir = TipoBaraja;
    TipoMusAlAbrir = TipoMus;
    PunteroMesa(kCursorPorDefecto);
}

void Normas::Form_Activate() {
    // The help button takes the keyboard, so no text box of a spin holds it at first.
    foco_ = 0;
    seleccionado_ = false;
}

void Normas::MuestraModal() {
    Form_Activate();
    // Blocks until the window has closed.
    ventana_->MuestraModal();
    // Whatever closed the window, a value typed into a spin is kept.
    if (foco_ != 0) Tex_Spin_LostFocus(foco_);
    // Closed by the end of the program rather than by the window itself, the questions about
    // a changed deck or Mus type were never asked; a question the end cuts short is answered
    // Cancelar, which keeps the type the match is played with.
    if (!cerradaPorSiMisma_ && (TipoBaraja != TipoBarajaAlAbrir || TipoMus != TipoMusAlAbrir)) {
        TipoBaraja = TipoBarajaAlAbrir;
        TipoMus = TipoMusAlAbrir;
        // CambiaReglaDeBaraja is called again after the restore so that the deck rules follow the
        // restored types.
        CambiaReglaDeBaraja();
    }
}

void Normas::Conecta(Control& control, ManejadorRaton alPulsar) {
    // The control is captured by reference and is owned by the window, which outlives its
    // handlers. QuitaFoco gets the pressed control so that a press on the focused box itself can
    // keep the focus.
    control.AlPulsar = [this, &control, alPulsar = std::move(alPulsar)](int b, int s, int x,
                                                                        int y) {
        QuitaFoco(&control);
        alPulsar(b, s, x, y);
    };
}

void Normas::CreaControles() {
    Ventana& v = *ventana_;
    // Every control is created hidden, at size only. DibujaNormas later positions and shows those
    // that the current game uses.
    auto crea = [&](const char* nombre, int indice, int ancho, int alto) -> Control& {
        Control& c = v.Agrega(nombre, indice);
        c.Mueve(0, 0, ancho, alto);
        c.Lienzo().FijaFuente(FuenteSans(8));
        c.FijaVisible(false);
        return c;
    };
    // One control per rule of the window. A spin gets a picture and a text box that share its
    // index.
    for (const int16_t indice : NormasDeLaVentana()) {
        switch (ClaseDeNorma(indice)) {
            case ClaseNorma::Selector: {
                Control& c = crea("Pic_Selector", indice, kAnchoNorma, kAltoSelector);
                Conecta(c, [this, indice](int b, int s, int x, int y) {
                    Pic_Selector_MouseDown(indice, b, s, x, y);
                });
                c.AlMover = [this, indice](int b, int s, int x, int y) {
                    Pic_Selector_MouseMove(indice, b, s, x, y);
                };
                break;
            }
            case ClaseNorma::Interruptor: {
                Control& c = crea("Pic_Buleano", indice, kAnchoNorma, kAltoInterruptor);
                Conecta(c, [this, indice](int b, int s, int x, int y) {
                    Pic_Buleano_MouseDown(indice, b, s, x, y);
                });
                break;
            }
            case ClaseNorma::Spin: {
                Control& c = crea("Pic_Spin", indice, kAnchoNorma, kAltoSpin);
                Conecta(c, [this, indice](int b, int s, int x, int y) {
                    Pic_Spin_MouseDown(indice, b, s, x, y);
                });
                c.AlMover = [this, indice](int b, int s, int x, int y) {
                    Pic_Spin_MouseMove(indice, b, s, x, y);
                };
                c.AlSoltar = [this, indice](int b, int s, int x, int y) {
                    Pic_Spin_MouseUp(indice, b, s, x, y);
                };
                Control& texto = v.Agrega("Tex_Spin", indice, TipoControl::Texto);
                texto.Mueve(0, 0, 1, kAltoCuadroSpin);
                texto.Lienzo().FijaFuente(FuenteSans(8.25, true));
                texto.FijaVisible(false);
                texto.Cursor = kCursorTexto;
                // Through Conecta, QuitaFoco(&texto) runs first, then DaFoco gives this box the
                // keyboard.
                Conecta(texto, [this, indice](int, int, int, int) { DaFoco(indice); });
                break;
            }
        }
    }
    // Game switches share the name "Pic_Buleano" with the rule switches and are told apart only by
    // index. Pic_Buleano_MouseDown treats indices from kPrimerJuego to kUltimoJuego as games, so
    // rule and game indices must not overlap.
    for (const int16_t juego : OrdenListaJuegos()) {
        Control& c = crea("Pic_Buleano", juego, kAnchoInterruptorJuego, kAltoInterruptor);
        // The longest name, "Siete y media", ends before the deck badge.
        c.Lienzo().FijaFuente(FuenteSans(7.5));
        Conecta(c, [this, juego](int b, int s, int x, int y) {
            Pic_Buleano_MouseDown(juego, b, s, x, y);
        });
    }
    Control& ayuda = crea("Pic_BotAyuda", 0, kLadoBotonTira, kLadoBotonTira);
    ayuda.Descripcion = "Ayuda sobre Normas de juego";
    Conecta(ayuda, [this](int b, int s, int x, int y) { Pic_BotAyuda_MouseDown(b, s, x, y); });
    Control& salir = crea("Pic_BotSalir", 0, kLadoBotonTira, kLadoBotonTira);
    salir.Descripcion = "Salir de Normas de juego";
    Conecta(salir, [this](int b, int s, int x, int y) { Pic_BotSalir_MouseDown(b, s, x, y); });

    // A press on the window itself, away from every control, also takes a typed value.
    v.AlPulsar = [this](int, int, int, int) { QuitaFoco(nullptr); };
    v.AlTecla = [this](int codigo) { Tecla(codigo); };
    // The window system's close box closes as the exit button does, with its questions.
    v.AlPedirCierre = [this] {
        QuitaFoco(nullptr);
        Pic_BotSalir_MouseDown(kBotonIzquierdo, 0, 0, 0);
        return false;
    };
}

// The order is background, 3D frame, list frame, game list, then each rule ColocaNormas returns
// for the current game and NumJugadores. Rules that are not returned stay hidden.
void Normas::DibujaNormas() {
    Ventana& v = *ventana_;
    Superficie& f = v.Fondo();
    f.ColorFondo = kPlata;
    f.Borra();
    DibujaMarco3D(f);

    // The game list's frame: grey above and to the left, white below and to the right.
    const int derecha = kXMarcoJuegos + kAnchoMarcoJuegos;
    const int abajo = kYMarcoJuegos + kAltoMarcoJuegos;
    f.GrosorLinea = 1;
    // The box draws all four sides in grey; the right and bottom sides are then redrawn white to
    // give a sunken look.
    f.Caja(kXMarcoJuegos, kYMarcoJuegos, derecha, abajo, kGris);
    f.Linea(derecha, kYMarcoJuegos, derecha, abajo, kBlanco);
    f.Linea(kXMarcoJuegos, abajo, derecha, abajo, kBlanco);
    f.FijaFuente(FuenteSans(8, true));
    ImprimeRelieve(f, 73, 23, "  Juego Activado  ", false);

    DibujaListaJuegos();

    for (const NormaColocada& norma : ColocaNormas(JuegoEnCurso(), NumJugadores)) {
        const char* nombre = norma.clase == ClaseNorma::Selector      ? "Pic_Selector"
                             : norma.clase == ClaseNorma::Interruptor ? "Pic_Buleano"
                                                                      : "Pic_Spin";
        Control& c = Busca(v, nombre, norma.indice);
        c.Mueve(norma.x, norma.y);
        c.FijaVisible(true);
        DibujaNorma(norma.indice);
    }
    DibujaBotones();
}

void Normas::DibujaListaJuegos() {
    // Switches are stacked from kYListaJuegos, kPasoListaJuegos apart, in OrdenListaJuegos order;
    // only JuegoActual is drawn switched on.
    int y = kYListaJuegos;
    for (const int16_t juego : OrdenListaJuegos()) {
        Control& c = Busca(*ventana_, "Pic_Buleano", juego);
        c.Mueve(kXListaJuegos, y);
        c.FijaVisible(true);
        DibujaInterruptorJuego(juego, juego == JuegoActual);
        y += kPasoListaJuegos;
    }
}

void Normas::DibujaInterruptorJuego(int juego, bool encendido) {
    Control& c = Busca(*ventana_, "Pic_Buleano", juego);
    DibujaBuleano(c, juego, encendido);
    // The badge is copied after DibujaBuleano has painted the switch, so the switch does not cover
    // it.
    c.Lienzo().Copia(kXInsignia, kYInsignia, kAnchoInsignia, kAltoInsignia,
                     Insignia(Juego(juego).BarajaFrancesa), 0, 0);
    PonCursor(c, kCursorManoIndice);
    c.Refresca();
}

void Normas::DibujaNorma(int indice) {
    Ventana& v = *ventana_;
    switch (ClaseDeNorma(indice)) {
        case ClaseNorma::Selector:
            DibujaSelector(Busca(v, "Pic_Selector", indice), indice, VariableSelector(indice));
            break;
        case ClaseNorma::Interruptor: {
            Control& c = Busca(v, "Pic_Buleano", indice);
            DibujaBuleano(c, indice, VariableInterruptor(indice));
            PonCursor(c, kCursorManoIndice);
            break;
        }
        case ClaseNorma::Spin: {
            Control& texto = Busca(v, "Tex_Spin", indice);
            // The spin's value is passed as a float; the text box is shown only after DibujaSpin
            // has drawn both parts.
            DibujaSpin(Busca(v, "Pic_Spin", indice), texto, indice,
                       static_cast<float>(VariableSpin(indice)));
            texto.FijaVisible(true);
            break;
        }
    }
}

void Normas::DibujaBotones() {
    Ventana& v = *ventana_;
    CargaTirasControles();
    // Both buttons sit 60 pixels above the bottom edge: help at x 14 and exit at width minus 62.
    const int y = v.Alto() - 60;
    const std::pair<const char*, std::pair<int, int>> botones[] = {
        {"Pic_BotAyuda", {14, kOrigenBotonAyuda}},
        {"Pic_BotSalir", {v.Ancho() - 62, kOrigenBotonSalir}},
    };
    for (const auto& [nombre, datos] : botones) {
        Control& b = Busca(v, nombre);
        b.Mueve(datos.first, y);
        // When the button strip image has not loaded, the button's picture comes from
        // PinturaBotonMensaje for the same origin.
        if (Pic_BmpBoton.isNull()) {
            b.Lienzo().Copia(0, 0, kLadoBotonTira, kLadoBotonTira, PinturaBotonMensaje(datos.second), 0, 0);
        } else {
            b.Lienzo().Copia(0, 0, kLadoBotonTira, kLadoBotonTira, Pic_BmpBoton, datos.second,
                             kFilaBotonesTira);
        }
        b.FijaVisible(true);
        PonCursor(b, kCursorManoIndice);
    }
}

void Normas::Pic_BotAyuda_MouseDown(int, int, int, int) {
    Suena(kSonidoBoton);
    // Help is shown only when the platform offers a help service.
    if (Plataforma().ayuda) Plataforma().ayuda->MuestraTema(kTemaNormas);
}

void Normas::Pic_Buleano_MouseDown(int indice, int, int, int, int) {
    Suena(kSonidoPulsa);
    if (indice >= kPrimerJuego && indice <= kUltimoJuego) {
        // Opened other than from the toolbar, the game in force stands for the one noted.
        const int alAbrir =
            Juego(JuegoAlAbrirNormas).codigo != 0 ? JuegoAlAbrirNormas : JuegoActual;
        // Pressing the game already in force does nothing, not even a question.
        if (indice == alAbrir) return;
        // The list shows the chosen game while the person is asked.
        DibujaInterruptorJuego(alAbrir, false);
        DibujaInterruptorJuego(indice, true);
        MuestraMensaje("Lista 'Juego Activado'",
                       "Cuando modifica el valor de esta lista, finaliza el juego actual y "
                       "comienza la modalidad de juego seleccionada. Si pulsa el botón Aceptar "
                       "iniciará el nuevo juego. Si pulsa el botón Cancelar no se cambiará este "
                       "valor y continuará el juego actual.",
                       5, 2, kTemaCambioJuego);
        ventana_->Refresca();
        // On Cancelar, the two switches are drawn back as they were and the game stays.
        if (!ResultadoMsg) {
            DibujaInterruptorJuego(indice, false);
            DibujaInterruptorJuego(alAbrir, true);
            return;
        }
        CambiaJuego(indice);
        return;
    }
    // A rule switch flips its global in place and redraws.
    bool& valor = VariableInterruptor(indice);
    valor = !valor;
    DibujaBuleano(Busca(*ventana_, "Pic_Buleano", indice), indice, valor);
}

// Hides the old game's hand button on the table, saves the prepared game, switches JuegoActual,
// saves the general configuration and closes. It returns true in every path.
bool Normas::CambiaJuego(int juego) {
    const RegistroJuego& viejo = JuegoEnCurso();
    // A BotonDeMano of 0 means the game has no hand button.
    if (viejo.BotonDeMano != 0 && MesaCargada()) {
        if (Control* boton = Mesa().Busca("Pic_Pulsador", viejo.BotonDeMano))
            boton->FijaVisible(false);
    }
    const int16_t anterior = JuegoActual;
    // Only a save that ran and failed is reported. An empty optional reports nothing.
    if (std::optional<Guardado> g = GuardaJuegoPreparado(); g && !*g) {
        AvisaFalloGuardado({*g}, "Las normas de " + NombreJuego[anterior] +
                                     " cambiadas y su partida sin terminar no se conservarán.");
    }
    // JuegoActual is switched before the general configuration is saved, so the new game is the
    // one written.
    JuegoActual = static_cast<int16_t>(juego);
    if (Guardado g = GuardaConfiguracionGeneral(); !g) {
        AvisaFalloGuardado({g}, "La próxima vez el programa empezará con el juego anterior.");
    }
    // Cierra sets cerradaPorSiMisma_, so MuestraModal does not undo a type change after a game
    // switch.
    Cierra();
    return true;
}

void Normas::Pic_Selector_MouseDown(int indice, int, int, int x, int y) {
    // Only presses inside the button area, x 4 to 33 and y 14 to 34, change a selector.
    if (x < 4 || x > 33 || y < 14 || y > 34) return;
    Ventana& v = *ventana_;
    PulsaSelector(Busca(v, "Pic_Selector", indice), indice, VariableSelector(indice));
    switch (indice) {
        case kNormaCartasEnBaraja:
            // The opening law never asks for a pair below the lowest card of the deck: the
            // program presses its selector itself up to that pair.
            if (LeyApertura < CartasEnBaraja) {
                LeyApertura = static_cast<int16_t>(CartasEnBaraja - 1);
                PulsaSelector(Busca(v, "Pic_Selector", kNormaLeyApertura), kNormaLeyApertura,
                              LeyApertura);
            }
            CambiaReglaDeBaraja();
            break;
        case kNormaComodines:
        case kNormaTipoBaraja:
        case kNormaTipoMus:
            CambiaReglaDeBaraja();
            break;
        default:
            break;
    }
}

void Normas::Pic_Selector_MouseMove(int indice, int, int, int x, int y) {
    Control& c = Busca(*ventana_, "Pic_Selector", indice);
    // Uses the same rectangle as a press. The pointer is changed only when it crosses that
    // rectangle's edge, not on every move.
    const bool enBoton = x >= 4 && x <= 33 && y >= 14 && y <= 34;
    if (enBoton && c.Cursor == kCursorPorDefecto) {
        PonCursor(c, kCursorManoIndice);
    } else if (!enBoton && c.Cursor != kCursorPorDefecto) {
        c.Cursor = kCursorPorDefecto;
    }
}

void Normas::Pic_BotSalir_MouseDown(int, int, int, int) {
    // The table shows the wait pointer while the questions are open and the window closes.
    PunteroMesa(kCursorReloj);
    Suena(kSonidoBoton);
    // The deck question comes first, then the Mus question. Declining one reverts only that type.
    PreguntaPorTipo(TipoBaraja, TipoBarajaAlAbrir, "Tipo de baraja",
                    "Ha modificado el tipo de baraja  que  se  va  a utilizar en  el  juego,  por "
                    "lo que se dará por finalizada  la partida actual  y  comenzará una nueva "
                    "partida con la baraja que ha seleccionado. Pulse Aceptar para comenzar la "
                    "nueva partida. Si pulsa el botón Cancelar no se modificará el tipo de baraja "
                    "y continuará la partida en juego.",
                    kTemaTipoBaraja);
    PreguntaPorTipo(TipoMus, TipoMusAlAbrir, "Tipo de mus",
                    "Ha modificado el tipo de mus al que desea jugar, por  lo  que  se  dará por "
                    "finalizada la partida actual  y  comenzará  una  nueva  partida con la baraja "
                    "actualmente seleccionada.  Pulse el botón Aceptar para comenzar la nueva "
                    "partida. Si pulsa Cancelar no se modificará el  tipo  de  baraja y continuará "
                    "la partida en juego.",
                    kTemaTipoMus);
    // The window closes whatever the answers were.
    Cierra();
    PunteroMesa(kCursorPorDefecto);
}

void Normas::Cierra() {
    cerradaPorSiMisma_ = true;
    ventana_->Cierra();
}

void VentanaNormasBarra::Muestra() {
    // The window is a local object, so its destructor unregisters it as soon as the modal run
    // returns.
    Normas normas;
    normas.MuestraModal();
}

}  // namespace vdr
