/*
 * Drives the table's option list. Its contents come from the globals OpcionVisible, OpcionMarcada
 * and EligiendoPalo, set by Form_Click or by other callers; DibujaSelOpciones draws from them,
 * Pic_SelOpciones_MouseMove keeps OpcionMarcada on the line under the pointer, and
 * Pic_SelOpciones_MouseUp turns that line back into an option number and acts on it. OpcionMarcada
 * counts visible lines from 1, not option numbers, so it has meaning only together with
 * OpcionVisible.
 */
#include "table/persona/opciones.h"

#include <cmath>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/textos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/estado_entrada.h"
#include "model/ordena.h"
#include "table/persona/raton.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/cursores.h"

namespace vdr {

namespace {

constexpr QRgb kFondoLista = Rgb(192, 192, 192);
constexpr QRgb kAzulMarca = Rgb(0, 0, 255);
constexpr int kPrimeraLinea = 4;
constexpr int kXTexto = 14;
constexpr int kXMarca = 5;
// The suit list stands beside the seat in turn, this far along its zone: 250 / 2 - 38.
constexpr int kAvancePalos = 87;

// The control is created on first use, hidden, with its move and release handlers attached; later
// calls find it.
Control& Lista() {
    Ventana& mesa = Mesa();
    if (Control* c = mesa.Busca("Pic_SelOpciones")) return *c;
    Control& c = mesa.Agrega("Pic_SelOpciones");
    c.FijaVisible(false);
    c.AlMover = Pic_SelOpciones_MouseMove;
    c.AlSoltar = Pic_SelOpciones_MouseUp;
    return c;
}

bool SinCartasDelPalo(int opcion) {
    // Options kOpcionOros..kOpcionBastos map to suits 1..4: option 6 is suit 1, option 9 is suit
    // 4. Any other option is never reported empty.
    const int palo = opcion - (kOpcionOros - 1);
    return palo >= 1 && palo <= 4 && QuedanPalo[palo] == 0;
}

int CuentaVisibles() {
    int n = 0;
    for (int k = 1; k <= kUltimaOpcion; ++k) n += OpcionVisible[k] ? 1 : 0;
    return n;
}

void SituaLista(Control& lista, int ancho, int alto) {
    int x = PosXRaton;
    int y = PosYRaton;
    if (EligiendoPalo) {
        // In suit mode the list sits beside the seat in turn: right of seat 1's zone, below seat
        // 2's, left of seat 3's and above seat 4's; the default also takes any other seat.
        switch (JugadorActual) {
            case 1:
                x = ZonaDerecha[1] + 2;
                y = ZonaArriba[1] + kAvancePalos;
                break;
            case 2:
                x = ZonaIzquierda[2] + kAvancePalos;
                y = ZonaAbajo[2] + 2;
                break;
            case 3:
                x = ZonaIzquierda[3] - ancho - 2;
                y = ZonaArriba[3] + kAvancePalos;
                break;
            default:
                x = ZonaIzquierda[4] + kAvancePalos;
                y = ZonaArriba[4] - alto - 2;
                break;
        }
    } else {
        // Otherwise it opens at the pointer, pushed back only past the right and bottom screen
        // edges.
        if (x + ancho > AnchoPantalla) x = AnchoPantalla - ancho;
        if (y + alto > AltoPantalla) y = AltoPantalla - alto;
    }
    lista.Mueve(x, y, ancho, alto);
}

}  // namespace

void DibujaSelOpciones() {
    Control& lista = Lista();

    const int ancho = EligiendoPalo ? kAnchoListaPalos : kAnchoListaOpciones;
    NumOpciones = static_cast<int16_t>(CuentaVisibles());
    // Example: two visible options give a height of 2 * 18 + 4 = 40 pixels.
    const int alto = NumOpciones * kAltoLineaOpcion + kPrimeraLinea;
    SituaLista(lista, ancho, alto);

    Superficie& s = lista.Lienzo();
    s.ColorFondo = kFondoLista;
    s.Borra();
    s.TextoTransparente = true;
    int linea = 0;
    for (int k = 1; k <= kUltimaOpcion; ++k) {
        if (!OpcionVisible[k]) continue;
        const int y = linea * kAltoLineaOpcion + kPrimeraLinea;
        ++linea;
        // Lines count from 1 among visible options; a suit with no cards left is never
        // highlighted.
        const bool marcada = linea == OpcionMarcada && !(EligiendoPalo && SinCartasDelPalo(k));
        if (marcada) s.CajaLlena(2, y - 2, ancho - 3, y + 15, kAzulMarca);
        s.ColorTinta = marcada ? kBlanco : kNegro;
        // Manual ordering, when on, shows a bold X before its line.
        if (k == kOpcionOrdenManual && OrdenacionManual) {
            s.FijaFuente(FuenteSans(8.25, true));
            s.PosX = kXMarca;
            s.PosY = y;
            s.Escribe("X");
        }
        s.FijaFuente(FuenteSans(8.25));
        s.PosX = kXTexto;
        s.PosY = y;
        s.Escribe(TextoOpcion[k]);
    }
    DibujaMarco3D(s);

    // With no visible option the list is hidden, which is how a right click outside a seat closes
    // it.
    lista.FijaVisible(NumOpciones >= 1);
    if (NumOpciones >= 1) Mesa().AlFrente(lista);
    Mesa().Refresca();
}

void OcultaSelOpciones() {
    if (!MesaCargada()) return;
    if (Control* lista = Mesa().Busca("Pic_SelOpciones")) {
        lista->FijaVisible(false);
        Mesa().Refresca();
    }
}

void Form_Click() {
    DetectaZonaCartas(PosXRaton, PosYRaton);
    // While Pumba's suit list is up it is the only list: the driver waits for a suit.
    const bool puedeAbrir = BotonRaton == kBotonDerecho && !JuegoEnCurso().SinOpcionesDeOrden &&
                            (EsperandoJugador || !PartidaEnCurso) && !EligiendoPalo;
    if (puedeAbrir) {
        for (auto& visible : OpcionVisible) visible = false;
        const int zona = ZonaBajoRaton;
        // Only a seat zone 1..4 whose CartasJugador is 2, during a hand, gets the two ordering
        // options; anywhere else every option stays hidden.
        if (zona >= 1 && zona <= 4 && CartasJugador[zona] == 2 && ManoEnCurso) {
            OpcionVisible[kOpcionOrdenManual] = true;
            OpcionVisible[kOpcionOrdenAutomatico] = true;
        }
        // A list that opens has no line under the pointer yet.
        OpcionMarcada = 0;
        DibujaSelOpciones();
    }
    // This runs for any button, whether or not the list opened.
    if (ZonaBajoRaton == 0) OrdenacionManual = false;
}

void Pic_SelOpciones_MouseMove(int, int, int, int y) {
    const int linea =
        static_cast<int>(std::floor((y + 16) / static_cast<double>(kAltoLineaOpcion)));
    PonCursor(Mesa(), kCursorPorDefecto);
    // The list is redrawn only when the line changes.
    if (linea != OpcionMarcada) {
        OpcionMarcada = static_cast<int16_t>(linea);
        DibujaSelOpciones();
    }
}

void Pic_SelOpciones_MouseUp(int, int, int, int) {
    const int linea = OpcionMarcada;
    if (EligiendoPalo) {
        // In suit mode the line is taken as the suit number itself; a release off the four suits,
        // or on a suit with no cards left, is ignored and the list stays open.
        if (linea < 1 || linea > 4 || QuedanPalo[linea] == 0) return;
    } else if (linea < 1) {
        return;
    }
    OcultaSelOpciones();

    OpcionElegida = 0;
    int vistas = 0;
    for (int k = 1; k <= kUltimaOpcion; ++k) {
        // The line is matched by counting visible options in order; a line past the last leaves
        // OpcionElegida at 0, which does nothing.
        if (OpcionVisible[k] && ++vistas == linea) {
            OpcionElegida = static_cast<int16_t>(k);
            break;
        }
    }

    switch (OpcionElegida) {
        case kOpcionOrdenManual:
            OrdenacionManual = !OrdenacionManual;
            break;
        case kOpcionOrdenAutomatico: {
            const int zona = ZonaBajoRaton;
            OrdenaCartas(zona);
            // The legal slots follow the cards to their new places.
            const RegistroJuego& juego = JuegoEnCurso();
            // DecideJugada runs again only for the seat in turn, and only in games that mark legal
            // plays when deciding.
            if (zona == JugadorActual && juego.DecisionMarcaJugadasLegales && juego.DecideJugada)
                juego.DecideJugada();
            break;
        }
        default:
            // A suit choice only clears EligiendoPalo; OpcionElegida keeps the suit for the code
            // waiting on it.
            if (OpcionElegida >= kOpcionOros && OpcionElegida <= kOpcionBastos)
                EligiendoPalo = false;
            break;
    }
}

}  // namespace vdr
