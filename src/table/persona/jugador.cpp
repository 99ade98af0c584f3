/*
 * Redraws one seat of the table window. DibujaJugador works on the serie SerieActual clamped to
 * 0..4: it hides the action buttons the seat no longer gets, repaints the card zone and fans the
 * hand, blinks the seat's bubble, draws the stake on the bet spot, then places the buttons still
 * wanted, each set in its fixed order. BotonesDelTurno chooses those buttons only for the seat in
 * turn, from the game's RegistroJuego flags and hooks and from shared globals such as FaseJuego,
 * EsperandoJugador, SerieEnJuego and the Puede* flags. The bubble blink pauses inside the redraw,
 * so a call with bubble text returns only after it.
 */
#include "table/persona/jugador.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "model/estado_apuestas.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/marco/esperas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/estado_dibujo.h"
#include "table/asientos/bocadillos.h"
#include "table/asientos/estado_senales.h"
#include "table/asientos/nombres.h"
#include "table/persona/reparto_manual.h"
#include "table/persona/senales.h"
#include "table/dibujo/sprites.h"
#include "table/asientos/tantos.h"
#include "table/marco/ventana_mesa.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// Lances are numbered 0..5; Mando is only considered for a LanceActual in that range.
constexpr int kUltimoLance = 5;

// The order in which the buttons not wanted are hidden, and the wanted ones shown.
constexpr std::array kOrdenOcultar{82, 81, 88, 83, 84, 85, 86, 96, 97, 98, 99, 100, 101, 102};
constexpr std::array kOrdenMostrar{82, 81, 88, 83, 84, 86, 85, 96, 97, 98, 99, 100, 101, 102};

void OcultaPulsador(int boton) {
    if (Control* c = Mesa().Busca("Pic_Pulsador", boton)) c->FijaVisible(false);
}

bool RepartoManual() { return RepartoManualEnCurso; }

// The buttons the seat in turn is offered, by caption number.
using Marcas = std::array<bool, kUltimoPulsador + 1>;

// One flag per caption number, all false at first; each rule below sets or clears its own entries,
// so a later rule overrides an earlier one.
Marcas BotonesDelTurno(int jugador, int serie) {
    Marcas m{};
    const RegistroJuego& juego = JuegoEnCurso();
    const bool manual = ControlJuego[jugador] == 2;
    const auto& mano = Cartas[jugador][serie];
    // The card count is clamped to 0..54 before the hand is indexed.
    const int n = std::clamp<int>(NumCartas[jugador][serie], 0, 54);

    if (juego.DescartaMarcandoCartas) {
        int marcadas = 0;
        for (int k = 1; k <= n; ++k) {
            // The card being dragged is not counted as marked.
            if (ArrastrandoCarta && k == PosCartaArrastrada) continue;
            if (mano[k][AtrMarca] == 1) ++marcadas;
        }
        if (manual && EsperandoJugador && FaseJuego == kFaseDescartes && !ModoTutor) {
            // With nothing marked the seat may stand pat if the game allows it; with any mark it
            // gets Descarto instead, so the two are exclusive here.
            if (juego.ServidoSinDescartes && marcadas == 0) m[kPulsadorServido] = true;
            if (marcadas > 0) m[kPulsadorDescarto] = true;
        }
    }

    const int series = NumSeries[jugador];
    if (juego.EsJuegoDeBanca) {
        // The bank left alone in the hand gets neither Servido nor Carta.
        const bool bancaSola = jugador == JugadorBanca && JugadoresEnMano <= 1;
        if (manual && FaseJuego == kFaseJugadas && SerieActual == SerieEnJuego &&
            !SerieLiquidada[jugador][serie] && !bancaSola) {
            m[kPulsadorServido] = true;
            // Split aces take no further card while another serie may still be opened.
            const bool asesAbiertos = series >= 2 && mano[1][AtrNumero] == 1 && PuedeAbrirSerie;
            // A game without a PuedePedirCarta hook lets every seat ask for a card.
            const bool pide = !juego.PuedePedirCarta || juego.PuedePedirCarta(jugador, serie);
            if (!asesAbiertos && pide) m[kPulsadorCarta] = true;
        }
        if (series >= 2 && manual) {
            // Example: serie 2 of 3 shows both arrows; serie 1 of 2 shows only the next one.
            if (SerieActual > 1) m[kPulsadorSerieAnterior] = true;
            if (SerieActual < series) m[kPulsadorSerieSiguiente] = true;
        }
    }

    // Seats whose ControlJuego is not 2 get only the banking buttons above; every rule below
    // applies to a seat with ControlJuego 2.
    if (!manual) return m;
    if (juego.OfreceSeguroYDoblar && SerieActual == SerieEnJuego) {
        if (PuedeAsegurar) m[kPulsadorSeguro] = true;
        if (PuedeDoblar) m[kPulsadorDoblar] = true;
        // Offering insurance or doubling removes the serie arrows, so the seat must answer before
        // moving to another serie.
        if (PuedeAsegurar || PuedeDoblar)
            m[kPulsadorSerieAnterior] = m[kPulsadorSerieSiguiente] = false;
    }
    if (juego.DeclaraLances && ManoEnCurso) {
        if (FaseJuego == kFaseMus) m[kPulsadorMus] = m[kPulsadorNoMus] = true;
        if (LanceActual >= 0 && LanceActual <= kUltimoLance) {
            const bool companeroTiene =
                juego.TieneLance && juego.TieneLance(LanceActual, Companero(jugador));
            // Mando shows in the Mus phase, or in the lances phase when no declaration is running
            // and the game's TieneLance hook says the partner holds the lance; without the hook
            // that second case never applies.
            if (FaseJuego == kFaseMus ||
                (FaseJuego == kFaseLances && !DeclaracionEnCurso && companeroTiene))
                m[kPulsadorMando] = true;
        }
    }
    // Sí hay and No hay show only while a declaration runs in the lances phase and DetallarPasos
    // is set.
    if (juego.DeclaraLances && FaseJuego == kFaseLances && DeclaracionEnCurso && DetallarPasos)
        m[kPulsadorSiHay] = m[kPulsadorNoHay] = true;
    if (juego.SePuedeCerrar && manual && FaseJuego == kFaseCierre && ManoEnCurso && PuedeCerrar)
        m[kPulsadorCerrar] = m[kPulsadorSeguir] = true;
    return m;
}

void DibujaMano(Superficie& mesa, int jugador, int serie) {
    const auto& mano = Cartas[jugador][serie];
    const int n = std::clamp<int>(NumCartas[jugador][serie], 0, 54);
    bool alzada = false;
    for (int k = 1; k <= n; ++k) {
        if (ArrastrandoCarta && k == PosCartaArrastrada) continue;
        // HallaPosicionCarta leaves the card's place in PosXCarta and PosYCarta, which DibujaCarta
        // reads next, so the two calls must stay in this order.
        HallaPosicionCarta(jugador, k, n);
        DibujaCarta(mesa, PosXCarta, PosYCarta, OrientacionJugador[jugador], mano[k][AtrPalo],
                    mano[k][AtrNumero], mano[k][AtrVista], mano[k][AtrTapada]);
        if (mano[k][AtrMarca] == 1) alzada = true;
    }
    // The card sound plays once, after the whole hand is drawn, when any card has AtrMarca 1.
    if (alzada) ReproduceSonido(kSonidoCarta, kSonidoAsincrono);
}

void MuestraBocadilloDelJugador(Superficie& mesa, int jugador, int serie, std::string* texto) {
    // The text is copied because the loop clears the shared TextoBocadillo entry to draw the
    // bubble empty and restores it before each showing.
    const std::string t = *texto;
    const int estilo = EstiloBocadillo[jugador][serie];
    // A highlighted bubble is shown without being spoken.
    const bool resaltado = ColorBocadillo[jugador][serie] == kColorBocadilloResaltado;
    // A style of 0 or less shows the bubble once, with no blinking.
    if (estilo <= 0) {
        MuestraBocadillo(jugador, resaltado ? 2 : 1);
        return;
    }
    if (!resaltado && !ModoTutor) MuestraBocadillo(jugador, 1);
    // EstiloBocadillo gives the number of blinks: each waits 150 ms, shows the text, waits 600 ms,
    // then shows the bubble empty. Example: style 2 takes about 1.5 s. The text is left cleared at
    // the end.
    for (int i = 0; i < estilo; ++i) {
        *texto = t;
        Pausa(kPausaBocadilloApagado);
        MuestraBocadillo(jugador, 2);
        mesa.Refresca();
        if (ModoTutor) ReproduceSonido(kSonidoAviso, kSonidoAsincrono);
        Pausa(kPausaBocadilloEncendido);
        texto->clear();
        MuestraBocadillo(jugador, 2);
        mesa.Refresca();
    }
}

}  // namespace

void DibujaJugador(int jugador) {
    if (jugador < 1 || jugador > 4) return;
    Superficie& mesa = Mesa().Fondo();
    // The serie is clamped to 0..4 before it indexes the hand, bubble and stake arrays.
    const int serie = std::clamp<int>(SerieActual, 0, 4);
    const bool enTurno = jugador == JugadorActual;
    const auto& mano = Cartas[jugador][serie];

    // Only the seat in turn gets buttons; for other seats the buttons are left as they are.
    const Marcas mostrar = enTurno ? BotonesDelTurno(jugador, serie) : Marcas{};

    // The bet spot belongs to every seat but the bank in a banking game, unless its first card has
    // a mark or a manual deal is running; it is erased now and redrawn after the hand.
    const bool puestoApuesta =
        JuegoDeBanca && jugador != JugadorBanca && mano[1][AtrMarca] != 1 && !RepartoManual();
    if (puestoApuesta) BorraZonaJugador(jugador + kElementoMarcador);

    // Unwanted buttons are hidden before the zone is repainted.
    if (enTurno)
        for (const int b : kOrdenOcultar)
            if (!mostrar[b]) OcultaPulsador(b);

    // A Mus seat that is signalling to its partner keeps its cards as they are.
    const bool redibuja = !(JuegoEnCurso().HaceSenas && PuedeHacerSenas[jugador]);
    if (redibuja)
        mesa.CajaLlena(ZonaIzquierda[jugador], ZonaArriba[jugador], ZonaDerecha[jugador],
                       ZonaAbajo[jugador], kVerdeMesa);
    // During a manual deal the hand is drawn even for a signalling seat, over its zone without
    // clearing it.
    if (redibuja || RepartoManual()) DibujaMano(mesa, jugador, serie);

    std::string* texto = &TextoBocadillo[jugador][serie];
    if (!texto->empty()) {
        // These three stay hidden through the blink; those still wanted are placed again with the
        // others below.
        for (const int b : {kPulsadorDoblar, kPulsadorSeguro, kPulsadorMando}) OcultaPulsador(b);
        MuestraBocadilloDelJugador(mesa, jugador, serie, texto);
    }

    if (puestoApuesta) {
        const int x = PosX[jugador + kElementoMarcador][1];
        const int y = PosY[jugador + kElementoMarcador][1];
        const int fichas =
            std::clamp<int>(NumFichasApostadas[jugador][serie], 0, kMaxFichasApostadas);
        if (fichas > 0) {
            // The top chip of the stake, at the last count in FichasApostadas, stands for the
            // whole stake, with the total written beside it.
            DibujaFicha(x, y, FichasApostadas[jugador][serie][fichas], OrientacionJugador[jugador]);
            std::string total = std::to_string(TotalApostado(jugador, serie));
            EscribeValorZona(jugador, total);
        }
        if (SerieLiquidada[jugador][serie]) {
            // The image is prepared before the copy that marks a settled serie on the spot.
            PreparaImagenesTantos();
            mesa.Copia(x, y, kLadoCaraTriste, kLadoCaraTriste, Pic_CaraTriste, 0, 0);
        }
    }

    if (enTurno) {
        for (const int b : kOrdenMostrar) {
            if (!mostrar[b]) continue;
            // Wanted buttons are placed last, in kOrdenMostrar's order.
            SituaPulsador(jugador, false, b);
        }
    }

    if (JuegoEnCurso().Placa == PlacaDeTantos::PuntosDeMano) {
        const Control* plato = Mesa().Busca("Pic_Tantos", jugador);
        // The hand's points are redrawn only in games that show them on the plate, and only while
        // this seat's plate is visible.
        if (plato && plato->Visible()) DibujaTantosJugador(jugador);
    }
    mesa.Refresca();
}

}  // namespace vdr
