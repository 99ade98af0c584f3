/*
 * Maps mouse positions on the table window to a cursor code and turns left clicks into the game
 * actions that code allows. CalculaCursorMesa tests the point against seat fans, card boxes,
 * zones, chip piles and the stock or discard pile, with later states overriding earlier ones, and
 * stores the result in CursorNuevo; AplicaCursorMesa shows it. Form_MouseDown recomputes and
 * applies the cursor, reads CursorActual back, runs each action whose cursor and state match, then
 * applies the cursor again. Double-click presses and their releases are dropped through
 * estadoRaton.PulsacionDescartada, and RecalculaCursor falls back on the last remembered point
 * when the window cannot report one.
 */
#include "table/persona/apostadora.h"
#include "table/persona/raton.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "model/estado_apuestas.h"
#include "model/fichas.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/persona/arrastre.h"
#include "table/persona/barra.h"
#include "table/persona/continuar.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_entrada.h"
#include "model/estado_mano.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/jugador.h"
#include "table/persona/opciones.h"
#include "model/reparto.h"
#include "table/marco/vista_dibujada.h"
#include "model/mazo.h"
#include "table/persona/senales.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"
#include "model/mensajes.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

bool EsAsiento(int j) { return j >= 1 && j <= 4; }

// Clamps SerieActual to 0..4 before it indexes Cartas and NumCartas.
int Serie() { return std::clamp<int>(SerieActual, 0, 4); }

// The fan region of a seat; the ends follow the last fan placed for it.
bool EnAbanico(int s, int x, int y) {
    // Seat 2's fan runs leftward from InicioAbanico and seat 3's upward, so their ranges end at
    // inicio; seats 1 and 4 run forward from it. Example: seat 4 with inicio 200 and largo 300
    // takes x 200..499.
    const int inicio = InicioAbanico[s];
    const int largo = LargoAbanico[s];
    switch (s) {
        case 1:
            return x <= ZonaDerecha[1] && y >= inicio && y <= inicio + largo;
        case 2:
            return x >= inicio - largo && x <= inicio - 1 && y <= ZonaAbajo[2];
        case 3:
            return x >= ZonaIzquierda[3] && y >= inicio - largo && y <= inicio;
        default:
            return x >= inicio && x <= inicio + largo - 1 && y >= ZonaArriba[4];
    }
}

// Seats 1 and 3 hold their cards sideways.
bool EnCarta(int s, int x, int y) {
    // The box is read from PosXCarta and PosYCarta, so the card being tested must be placed first;
    // DetectaJdorYCar calls HallaPosicionCarta for that just before.
    const bool tumbada = s == 1 || s == 3;
    const int ancho = tumbada ? 140 : 100;
    const int alto = tumbada ? 100 : 140;
    return x >= PosXCarta && x <= PosXCarta + ancho && y >= PosYCarta && y <= PosYCarta + alto;
}

// Each seat's test leaves one bound out (seat 1 no left, 2 no top, 3 no right, 4 no bottom), so on
// that side the zone reaches the window edge.
bool EnZona(int s, int x, int y) {
    switch (s) {
        case 1:
            return x <= ZonaDerecha[1] && y >= ZonaArriba[1] && y <= ZonaAbajo[1];
        case 2:
            return x >= ZonaIzquierda[2] && x <= ZonaDerecha[2] && y <= ZonaAbajo[2];
        case 3:
            return x >= ZonaIzquierda[3] && y >= ZonaArriba[3] && y <= ZonaAbajo[3];
        default:
            return x >= ZonaIzquierda[4] && x <= ZonaDerecha[4] && y >= ZonaArriba[4];
    }
}

// A pile of cards with the card that peeps out to its left (the trump under the stock).
bool EnMonton(int xMonton, int yMonton, int x, int y) {
    // Example: a stock at (300, 200) takes x from 282 to 401 and y from 200 to 341.
    return x >= xMonton - kAsomaTriunfo && x <= xMonton + 101 && y >= yMonton && y <= yMonton + 141;
}

bool EnMazo(int x, int y) { return EnMonton(PosXMazo, PosYMazo, x, y); }
bool EnDescartes(int x, int y) { return EnMonton(PosXDescartes, PosYDescartes, x, y); }

// Some games take the cards of the seat in turn only in some phases (a discard, a lay-off).
bool FaseDeCartas() {
    // A game without this check allows choosing cards in any phase.
    const auto fase = JuegoEnCurso().SeEligenCartasAhora;
    return !fase || fase();
}

// Only a card of the seat in turn counts. In bank games, outside betting a face-down card gives
// the flip cursor and a split overrides it, while an allowed game change overrides both even
// during betting; other games show a green or red hand by CartaPermitida. A trump exchange or a
// pile choice then overrides anything found on the cards.
int CursorDeJuego(int x, int y) {
    int cursor = 0;
    const int j = JugadorActual;
    DetectaJdorYCar(x, y);
    if (PosCartaBajoRaton != 0 && JugadorBajoRaton == j) {
        if (JuegoEnCurso().EsJuegoDeBanca) {
            if (!RondaApuestasEnCurso) {
                if (Cartas[j][Serie()][PosCartaBajoRaton][AtrTapada] == 1) cursor = kCursorVoltear;
                if (PuedeAbrirSerie) cursor = kCursorAbrirse;
            }
            if (PuedeAbrirJuego) cursor = kCursorCambiar;
        } else if (!RondaApuestasEnCurso && FaseDeCartas()) {
            cursor = CartaPermitida() ? kCursorManoVerde : kCursorManoRoja;
        }
    }
    if (CambioTriunfo != 0 && EnMazo(x, y)) cursor = kCursorCambiar;
    if (EligiendoMonton && (EnMazo(x, y) || EnDescartes(x, y))) cursor = kCursorManoAbierta;
    return cursor;
}

// The first pile of the seat in turn whose box holds the point, lower kinds first.
int FichaEn(int x, int y) {
    const int j = JugadorActual;
    for (int k = 1; k <= 6; ++k) {
        const int n = Fichas[j][k];
        if (n < 1) continue;
        const int dx = DesplazaFichaX(j, n);
        const int dy = DesplazaFichaY(j, n);
        const int izquierda = PosX[j][k] + std::min(dx, 0);
        const int arriba = PosY[j][k] + std::min(dy, 0);
        if (x > izquierda && x < izquierda + kLadoPilaFichas + std::abs(dx) && y > arriba &&
            y < arriba + kLadoPilaFichas + std::abs(dy)) {
            return k;
        }
    }
    return 0;
}

// A pointer that has not changed is not set again; the window's own pointer is compared
// too, since a button or the hourglass may have left CursorActual and the window apart.
void AplicaCursorMesa(int cursor) {
    Ventana& mesa = Mesa();
    if (cursor != CursorActual || cursor != mesa.Cursor) PonCursor(mesa, cursor);
}

void MensajeLeyApertura() {
    // LeyApertura + 1 picks the plural name, clamped to 0..14 so any law value still indexes the
    // table.
    const int indice = std::clamp<int>(LeyApertura + 1, 0, 14);
    MuestraMensaje("Ley de apertura",
                   "Para abrir  la  ronda de apuestas es necesario tener una pareja de " +
                       NombreNumeroPlural[indice] + " como mínimo (Ley de apertura).",
                   3, 1, kTemaLeyApertura);
}

void ApuestaUnaFicha() {
    // Only a game with an opening law has one to break.
    const RegistroJuego& juego = JuegoEnCurso();
    if (juego.CumpleLeyApertura && !juego.CumpleLeyApertura()) {
        MensajeLeyApertura();
        return;
    }
    // A game without ApuestaFicha still has the panel redrawn.
    if (juego.ApuestaFicha) juego.ApuestaFicha(JugadorActual, FichaBajoRaton);
    DibujaApostadora();
}

void EligeCarta() {
    // The card is found again at the stored press point instead of trusting the last mouse move.
    DetectaJdorYCar(PosXRaton, PosYRaton);
    const int j = JugadorActual;
    if (PosCartaBajoRaton == 0 || JugadorBajoRaton != j) return;
    const int slot = PosCartaBajoRaton;
    switch (JuegoEnCurso().AlPulsarCarta) {
        case ClicEnCarta::MarcaDescarte: {
            // A mark of 1 becomes 2 and any other value becomes 1; marks live in serie 1 only.
            int16_t& marca = Cartas[j][1][slot][AtrMarca];
            marca = marca == 1 ? 2 : 1;
            JugadaManual = true;
            MuestraBotonContinuar(false);
            break;
        }
        case ClicEnCarta::Juega:
            // A card that is not allowed is ignored and the wait goes on; the redraw and sound
            // below happen anyway.
            if (CartaPermitida()) {
                PosCartaElegida = static_cast<int16_t>(slot);
                JugadaManual = true;
                EsperandoJugador = false;
            }
            break;
        default:
            break;
    }
    DibujaJugador(j);
    ReproduceSonido(kSonidoCartaSale, kSonidoAsincrono);
}

void RobaDeMonton(int x, int y) {
    // 1 for the stock, 2 for the discard pile; a point over both counts as the stock.
    OrigenRobo = EnMazo(x, y) ? 1 : EnDescartes(x, y) ? 2 : 0;
    if (OrigenRobo == 0) return;
    JugadaManual = true;
    EsperandoJugador = false;
    ReproduceSonido(kSonidoCartaSale, kSonidoCompleto);
}

void VolteaCartas() {
    const int j = JugadorActual;
    const int serie = Serie();
    ReproduceSonido(kSonidoCartaLlega, kSonidoCompleto);
    // At most 54 slots are turned, the same bound DetectaJdorYCar uses for a hand.
    for (int k = 1; k <= std::min<int>(NumCartas[j][serie], 54); ++k) {
        if (Cartas[j][serie][k][AtrTapada] == 1) Cartas[j][serie][k][AtrTapada] = 0;
    }
    DibujaJugador(j);
    // A hand worth exactly 7.5 points ends the turn with no further click.
    if (PuntosMano(j, serie) == 7.5f) EsperandoJugador = false;
}

void Cambia() {
    const RegistroJuego& juego = JuegoEnCurso();
    // The trump exchange takes precedence over opening a game when both apply under the same
    // cursor.
    if (juego.CambiaCartaTriunfo && CambioTriunfo != 0) {
        juego.CambiaCartaTriunfo();
    } else if (PuedeAbrirJuego && juego.AbreJuego) {
        juego.AbreJuego();
    }
}

// A serie of one card cannot be split, whatever the flag says.
void Abre() {
    const int j = JugadorActual;
    if (!PuedeAbrirSerie || NumCartas[j][Serie()] < 2) return;
    const RegistroJuego& juego = JuegoEnCurso();
    // Games where splitting is a decision hand it to the waiting driver; others split at once
    // through AbreSerie.
    if (juego.AbrirseEsDecision) {
        DecisionAbrirse = true;
        EsperandoJugador = false;
    } else if (juego.AbreSerie) {
        juego.AbreSerie();
    }
}

}  // namespace

void RecuerdaPuntero(int x, int y) {
    estadoRaton.RatonVisto = true;
    estadoRaton.XRatonVisto = static_cast<int16_t>(x);
    estadoRaton.YRatonVisto = static_cast<int16_t>(y);
}

void DetectaJdorYCar(int x, int y) {
    // Every seat is tested against the current serie and the last seat whose fan holds the point
    // wins; within it the last slot whose box holds the point wins.
    JugadorBajoRaton = 0;
    PosCartaBajoRaton = 0;
    const int serie = Serie();
    for (int s = 1; s <= 4; ++s) {
        if (!EnAbanico(s, x, y)) continue;
        // The seat and its slot go together: a later seat whose fan also holds the point
        // never keeps the slot found in an earlier one.
        JugadorBajoRaton = static_cast<int16_t>(s);
        PosCartaBajoRaton = 0;
        const int n = std::clamp<int>(NumCartas[s][serie], 0, 54);
        for (int k = 1; k <= n; ++k) {
            HallaPosicionCarta(s, k, n);
            if (EnCarta(s, x, y)) PosCartaBajoRaton = static_cast<int16_t>(k);
        }
    }
}

void DetectaZonaCartas(int x, int y) {
    ZonaBajoRaton = 0;
    for (int s = 1; s <= 4; ++s) {
        // The last seat whose zone holds the point wins.
        if (EnZona(s, x, y)) ZonaBajoRaton = static_cast<int16_t>(s);
    }
}

// States are tested in order and later ones override: play, then betting (which clears any cursor
// but the change one), then manual sorting, the manual deal, and choosing the mano last.
int CalculaCursorMesa(int x, int y) {
    int cursor = 0;
    const int j = JugadorActual;
    const bool manual = EsAsiento(j) && ControlJuego[j] == 2;

    if (manual && PartidaEnCurso && ManoEnCurso && !OrdenacionManual && !RepartoManualEnCurso) {
        cursor = CursorDeJuego(x, y);
    }
    // During betting only the serie in play reacts, and games played with stones get no chip
    // cursor.
    if (manual && RondaApuestasEnCurso && cursor != kCursorCambiar && !OrdenacionManual &&
        !RepartoManualEnCurso && SerieActual == SerieEnJuego) {
        cursor = 0;
        if (!JuegoEnCurso().JuegaConPiedras) {
            if (const int k = FichaEn(x, y); k != 0) {
                cursor = kCursorManoIndice;
                // FichaBajoRaton keeps its old value when no pile is hit; Form_MouseDown checks
                // the cursor before using it.
                FichaBajoRaton = static_cast<int16_t>(k);
            }
        }
    }
    if (OrdenacionManual) {
        cursor = 0;
        if (ArrastrandoCarta) {
            cursor = kCursorManoCerrada;
        } else {
            DetectaJdorYCar(x, y);
            // Only a seat whose CartasJugador is 2 can have its cards dragged.
            if (PosCartaBajoRaton != 0 && EsAsiento(JugadorBajoRaton) &&
                CartasJugador[JugadorBajoRaton] == 2) {
                cursor = kCursorManoAbierta;
            }
        }
    }
    if (RepartoManualEnCurso) {
        cursor = CursorRepartoManual(x, y);
    }
    if (EligiendoMano) {
        cursor = 0;
        DetectaZonaCartas(x, y);
        // Only seats still in play can be picked as mano.
        if (EsAsiento(ZonaBajoRaton) && JugadorEnJuego[ZonaBajoRaton]) cursor = kCursorManoIndice;
    }
    CursorNuevo = static_cast<int16_t>(cursor);
    return cursor;
}

void Form_MouseMove(int boton, int shift, int x, int y) {
    RecuerdaPuntero(x, y);
    // Back on the table, the option list loses its highlight.
    if (Control* lista = Mesa().Busca("Pic_SelOpciones");
        lista && lista->Visible() && OpcionMarcada >= 1) {
        OpcionMarcada = 0;
        DibujaSelOpciones();
    }
    // The cursor is settled before the drag moves.
    AplicaCursorMesa(CalculaCursorMesa(x, y));
    MueveArrastre(boton, shift, x, y);
}

void Form_MouseDown(int boton, int shift, int x, int y) {
    // A double click is one click: its second press would reach whatever the first one
    // led to (the next turn, a stock without the exchange).
    estadoRaton.PulsacionDescartada = (shift & kDobleClic) != 0;
    if (estadoRaton.PulsacionDescartada) return;

    // The press point is kept for EligeCarta, which finds the card there again.
    PosXRaton = static_cast<int16_t>(x);
    PosYRaton = static_cast<int16_t>(y);
    BotonRaton = static_cast<int16_t>(boton);
    if (!EligiendoPalo) OcultaSelOpciones();

    // The cursor in force is the one for this point and this moment.
    RecuerdaPuntero(x, y);
    AplicaCursorMesa(CalculaCursorMesa(x, y));
    // Actions go by CursorActual, the cursor now shown, not by the value just computed.
    const int cursor = CursorActual;
    const bool izquierdo = boton == kBotonIzquierdo;

    if (izquierdo && RondaApuestasEnCurso && !EligiendoMano && cursor == kCursorManoIndice &&
        FichaBajoRaton >= 1 && FichaBajoRaton <= 6) {
        ApuestaUnaFicha();
    }
    // A press the manual deal takes ends handling here, including the final cursor refresh.
    if (izquierdo && RepartoManualEnCurso &&
        (cursor == kCursorManoAbierta || cursor == kCursorManoVerde) &&
        PulsaRepartoManual(boton, shift, x, y)) {
        return;
    }
    if (izquierdo && OrdenacionManual && cursor == kCursorManoAbierta) {
        EmpiezaArrastre(x, y);
    }
    if (izquierdo && TurnoManual && cursor == kCursorManoVerde && !RondaApuestasEnCurso &&
        !RepartoManualEnCurso) {
        EligeCarta();
    }
    if (izquierdo && JuegoEnCurso().RobaDeLosMontones && EligiendoMonton &&
        cursor == kCursorManoAbierta &&
        !OrdenacionManual) {
        RobaDeMonton(x, y);
    }
    if (izquierdo && TurnoManual && cursor == kCursorVoltear) VolteaCartas();
    if (izquierdo && cursor == kCursorCambiar) Cambia();
    if (izquierdo && cursor == kCursorAbrirse) Abre();
    if (izquierdo && cursor == kCursorManoIndice && EligiendoMano) {
        SeleccionaJugadorMano(ZonaBajoRaton);
    }
    // What the click changed shows at once under the mouse that did not move.
    AplicaCursorMesa(CalculaCursorMesa(x, y));
}

void Form_MouseUp(int boton, int shift, int x, int y) {
    // The release of a set-aside press is dropped as well and clears the flag, so the next press
    // is handled normally.
    if (estadoRaton.PulsacionDescartada) {
        estadoRaton.PulsacionDescartada = false;
        return;
    }
    SueltaArrastre(boton, shift, x, y);
    // Form_Click runs only after the drag has ended.
    Form_Click();
}

void RecalculaCursor() {
    if (!MesaCargada()) return;
    Ventana& mesa = Mesa();
    int x = 0;
    int y = 0;
    if (!mesa.PosicionRaton(x, y)) {
        // Without a view (the tests) the table goes by where it saw the pointer last.
        if (mesa.Vista() || !estadoRaton.RatonVisto) return;
        x = estadoRaton.XRatonVisto;
        y = estadoRaton.YRatonVisto;
    }
    const auto& controles = mesa.Controles();
    // Controls are walked last to first, so the topmost visible control under the point decides; a
    // toolbar button updates its look.
    for (auto it = controles.rbegin(); it != controles.rend(); ++it) {
        Control& c = **it;
        if (!c.Visible() || !c.Contiene(x, y)) continue;
        if (c.Nombre() == "Pic_Boton") ActualizaBotonBarra(c.Indice());
        // Any other control keeps its own pointer.
        return;
    }
    // Only a point on the bare table reaches the table's own cursor.
    AplicaCursorMesa(CalculaCursorMesa(x, y));
}

}  // namespace vdr
