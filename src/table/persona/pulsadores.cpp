/*
 * Creates, places, paints and handles the table window's action buttons. Pulsador makes each
 * button once on demand and routes its clicks to Pic_Pulsador_MouseDown. SituaPulsador sizes a
 * button with Largo, picks a position helper by button kind from the seat's zone arrays, paints it
 * and brings it to the front. A press paints the button down, sets the matching decision flag
 * through Decide and clears EsperandoJugador, then paints it up again. AnimaPulsador replays
 * presses on the seat in turn without setting any flag, and every layout call reads JuegoEnCurso
 * afresh.
 */
#include "table/persona/apostadora.h"
#include "table/persona/pulsadores.h"

#include <string>
#include <utility>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/puntos.h"
#include "core/textos.h"
#include "model/estado_apuestas.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/marco/esperas.h"
#include "table/persona/fichas_mesa.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/estado_entrada.h"
#include "table/asientos/bocadillos.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/jugador.h"
#include "table/persona/opciones.h"
#include "table/persona/reparto_manual.h"
#include "table/asientos/tantos.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// Thickness of every button; the square arrow buttons use it for both sides.
constexpr int kGrueso = 23;
constexpr int kLargoNormal = 109;
constexpr int kLargoCorto = 90;
constexpr int kLargoMando = 180;
constexpr QRgb kCian = Rgb(0, 255, 255);

// Seats 1 and 3 get buttons whose long side runs vertically; seats 2 and 4 get horizontal ones.
bool EsVertical(int jugador) { return jugador == 1 || jugador == 3; }

// The long side of a button, or 0 for the square arrow buttons.
int Largo(int boton) {
    switch (boton) {
        case kPulsadorSerieAnterior:
        case kPulsadorSerieSiguiente:
            return 0;
        case kPulsadorDoblar:
        case kPulsadorSeguro:
            return kLargoCorto;
        case kPulsadorMando:
            return kLargoMando;
        default:
            return kLargoNormal;
    }
}

// How far the 109-pixel buttons stand off the hand in each game; the bank's stand by it.
int Separacion(int jugador) {
    const RegistroJuego& juego = JuegoEnCurso();
    if (juego.EsJuegoDeBanca && jugador == JugadorBanca) return 0;
    return juego.SeparacionPulsadores;
}

// Whether a button shares the 250 pixels with a partner, by the game's rule: every button, only
// the declaration buttons (the contiguous range from Mus to NoHay), or none.
bool EnPareja(int boton) {
    switch (JuegoEnCurso().EnPareja) {
        case PulsadoresEnPareja::Todos:
            return true;
        case PulsadoresEnPareja::LosDeDeclarar:
            return boton >= kPulsadorMus && boton <= kPulsadorNoHay;
        default:
            return false;
    }
}

// These take the second half of a pair; any other paired button takes the first half.
bool SegundoDePareja(int boton) {
    return boton == kPulsadorServido || boton == kPulsadorSeguir || boton == kPulsadorNoMus ||
           boton == kPulsadorNoHay;
}

// Where along the seat's zone a 109-pixel button starts: centred on the 250 pixels from the
// zone's start, or on either half of them. The centred place has a half, rounded to even.
int Avance(int inicio, int boton) {
    // Example: inicio 100 gives Redondea(170.5), so an unpaired button spans about 170..279; a
    // paired first button starts at 108 and ends at 217, a second starts at 233 and ends at 342,
    // all inside 100..350.
    if (!EnPareja(boton)) return Redondea(inicio + 70.5);
    return inicio + (SegundoDePareja(boton) ? 133 : 8);
}

// Top-left corner of a 109-pixel button: for seats 1 and 3 the zone edge gives x and Avance gives
// y, for 2 and 4 the reverse. d is added for seats 1 and 2 and subtracted for 3 and 4, and any j
// outside 1..3 is placed as seat 4.
std::pair<int, int> PosicionNormal(int j, int boton) {
    const int d = Separacion(j);
    switch (j) {
        case 1:
            return {ZonaDerecha[1] - 13 + d, Avance(ZonaArriba[1], boton)};
        case 2:
            return {Avance(ZonaIzquierda[2], boton), ZonaAbajo[2] - 14 + d};
        case 3:
            return {ZonaIzquierda[3] - 9 - d, Avance(ZonaArriba[3], boton)};
        default:
            return {Avance(ZonaIzquierda[4], boton), ZonaArriba[4] - 9 - d};
    }
}

// Both arrows start at the seat's corner spot; on seat 2 the previous arrow and on seat 4 the next
// one move to x = right edge minus 30, and on seat 1 the next and on seat 3 the previous move to y
// = bottom minus 30.
std::pair<int, int> PosicionSerie(int j, int boton) {
    int x = 0;
    int y = 0;
    switch (j) {
        case 1:
            x = ZonaDerecha[1] - 8;
            y = ZonaArriba[1] + 8;
            break;
        case 2:
            x = ZonaIzquierda[2] + 16;
            y = ZonaAbajo[2] - 9;
            break;
        case 3:
            x = ZonaIzquierda[3] - 14;
            y = ZonaArriba[3] + 8;
            break;
        default:
            x = ZonaIzquierda[4] + 8;
            y = ZonaArriba[4] - 16;
            break;
    }
    // The arrow that points along the fan sits at its far end.
    if ((boton == kPulsadorSerieAnterior && j == 2) || (boton == kPulsadorSerieSiguiente && j == 4))
        x = ZonaDerecha[j] - 30;
    if ((boton == kPulsadorSerieSiguiente && j == 1) || (boton == kPulsadorSerieAnterior && j == 3))
        y = ZonaAbajo[j] - 30;
    return {x, y};
}

// Doblar and Seguro share this one spot; it is PosicionSerie's starting spot except that seat 2's
// x is 8 pixels in, not 16.
std::pair<int, int> PosicionApuesta(int j) {
    switch (j) {
        case 1:
            return {ZonaDerecha[1] - 8, ZonaArriba[1] + 8};
        case 2:
            return {ZonaIzquierda[2] + 8, ZonaAbajo[2] - 9};
        case 3:
            return {ZonaIzquierda[3] - 14, ZonaArriba[3] + 8};
        default:
            return {ZonaIzquierda[4] + 8, ZonaArriba[4] - 16};
    }
}

// Mus: "Mando envidar" sits 24 pixels nearer the table's centre than "Mando cortar".
std::pair<int, int> PosicionMando(int j) {
    // Only the lances phase shifts the button; any other phase uses the unshifted spot.
    const bool envite = FaseJuego == kFaseLances;
    const int paso = envite ? 24 : 0;
    switch (j) {
        case 1:
            return {ZonaDerecha[1] - 13 + paso, ZonaArriba[1] + 34};
        case 2:
            return {ZonaIzquierda[2] + 35, ZonaAbajo[2] - 14 + paso};
        case 3:
            return {ZonaIzquierda[3] - 9 - paso, ZonaArriba[3] + 34};
        default:
            return {ZonaIzquierda[4] + 35, ZonaArriba[4] - 9 - paso};
    }
}

// All buttons use the same 8.25-point sans font; the second argument is false only for the
// random-deal button.
void FijaFuentePulsador(Control& c, int boton) {
    c.Lienzo().FijaFuente(FuenteSans(8.25, boton != kPulsadorRestoAlAzar));
}

// The seat in turn holds the combination of the lance being declared.
bool TieneLance() {
    const int lance = LanceActual;
    const int j = JugadorActual;
    // An out-of-range lance or seat, or a game without a TieneLance check, counts as not holding
    // the lance, so SiHay is then ignored and NoHay accepted.
    if (lance < 0 || lance > 5 || j < 1 || j > 4) return false;
    const auto tiene = JuegoEnCurso().TieneLance;
    return tiene && tiene(lance, j);
}

// Steps the seat in turn's shown serie by one; at 1 or at NumSeries[j] the press does nothing, so
// the arrows never wrap around.
void CambiaSerie(int boton) {
    const int j = JugadorActual;
    if (j < 1 || j > 4) return;
    const int n = SerieActual + (boton == kPulsadorSerieAnterior ? -1 : 1);
    if (n < 1 || n > NumSeries[j]) return;
    SerieActual = static_cast<int16_t>(n);
    DibujaTantosJugador(j);
    // The bubble names the serie on view in cyan, blinking once, without a voice.
    TextoBocadillo[j][n] = "Serie " + std::to_string(n);
    ColorBocadillo[j][n] = kCian;
    EstiloBocadillo[j][n] = 1;
    MuestraBocadillo(j, 0);
    DibujaJugador(j);
    const RegistroJuego& juego = JuegoEnCurso();
    // When the betting panel follows the serie during betting, it hides while another serie is on
    // view and is redrawn with the seat's chips when the serie in play returns; a game's own chip
    // painter takes the place of the default one.
    if (juego.ApostadoraSigueLaSerie && RondaApuestasEnCurso) {
        if (n != SerieEnJuego) {
            OcultaApostadora();
        } else {
            if (juego.DibujaFichasJugador) juego.DibujaFichasJugador(j);
            else DibujaFichasJugador(j);
            DibujaApostadora();
        }
    }
}

// Records one decision and ends the wait; each press sets only its own flag.
void Decide(bool& decision) {
    decision = true;
    EsperandoJugador = false;
}

}  // namespace

// Both arrows share one text, and every index without a case, such as 89..94, gets an empty
// string.
std::string DescripcionPulsador(int boton) {
    switch (boton) {
        case kPulsadorCarta:
            return " Quiero otra carta";
        case kPulsadorServido:
            return " Servido";
        case kPulsadorSerieAnterior:
        case kPulsadorSerieSiguiente:
            return " Activar siguiente serie";
        case kPulsadorDoblar:
            return " Doblar apuesta";
        case kPulsadorSeguro:
            return " Asegurar la apuesta";
        case kPulsadorRestoAlAzar:
            return " Repartir al azar el resto de cartas del montón ";
        case kPulsadorDescarto:
            return " Descartar las cartas seleccionadas";
        case kPulsadorPumba:
            return "Gritar ¡Pumba!";
        case kPulsadorCerrar:
            return " Cerrar este juego";
        case kPulsadorSeguir:
            return " Seguir el juego";
        case kPulsadorMus:
            return " Hay descartes";
        case kPulsadorNoMus:
            return " No hay descartes";
        case kPulsadorSiHay:
            return " Tengo cartas del lance";
        case kPulsadorNoHay:
            return " No tengo cartas del lance";
        case kPulsadorMando:
            return " Mandar al compañero";
        default:
            return {};
    }
}

// The lookup by name and index makes repeated calls return the same control, so tooltip, font and
// click handler are set only on creation; the handler captures boton so each control reports its
// own index.
Control& Pulsador(int boton) {
    Ventana& mesa = Mesa();
    if (Control* c = mesa.Busca("Pic_Pulsador", boton)) return *c;
    Control& c = mesa.Agrega("Pic_Pulsador", boton);
    c.FijaVisible(false);
    c.Descripcion = DescripcionPulsador(boton);
    FijaFuentePulsador(c, boton);
    c.AlPulsar = [boton](int b, int shift, int x, int y) {
        Pic_Pulsador_MouseDown(boton, b, shift, x, y);
    };
    return c;
}

// A seat outside 1..4 leaves the button as it was.
void SituaPulsador(int jugador, bool pulsado, int boton) {
    if (jugador < 1 || jugador > 4) return;
    Control& c = Pulsador(boton);
    const bool vertical = EsVertical(jugador);

    // Size starts from the control's current size; every other button gets kGrueso across and
    // Largo along, e.g. Doblar on seat 1 is 23 wide and 90 high, an arrow 23 by 23.
    int ancho = c.Ancho();
    int alto = c.Alto();
    const int largo = Largo(boton);
    // Buttons 87 and 95 keep the size their placers gave them.
    if (boton != kPulsadorRestoAlAzar && boton != kPulsadorPumba) {
        ancho = largo == 0 ? kGrueso : (vertical ? kGrueso : largo);
        alto = largo == 0 ? kGrueso : (vertical ? largo : kGrueso);
    }

    // Buttons without a position case below keep their current place and are only resized.
    std::pair<int, int> sitio{c.X(), c.Y()};
    switch (boton) {
        case kPulsadorCarta:
        case kPulsadorServido:
        case kPulsadorDescarto:
        case kPulsadorCerrar:
        case kPulsadorSeguir:
        case kPulsadorMus:
        case kPulsadorNoMus:
        case kPulsadorSiHay:
        case kPulsadorNoHay:
            sitio = PosicionNormal(jugador, boton);
            break;
        case kPulsadorSerieAnterior:
        case kPulsadorSerieSiguiente:
            sitio = PosicionSerie(jugador, boton);
            // The arrows also note in JugadorBotones which seat shows them.
            JugadorBotones = static_cast<int16_t>(jugador);
            break;
        case kPulsadorDoblar:
        case kPulsadorSeguro:
            sitio = PosicionApuesta(jugador);
            break;
        case kPulsadorMando:
            // The caption follows the phase each time the button is placed.
            TituloControl[kPulsadorMando] = FaseJuego == kFaseLances ? "Mando envidar" : "Mando cortar";
            sitio = PosicionMando(jugador);
            break;
        default:
            break;
    }

    c.Mueve(sitio.first, sitio.second, ancho, alto);
    FijaFuentePulsador(c, boton);
    DibujaBoton(c, boton, pulsado, false, vertical ? kBotonVertical : kBotonHorizontal);
    c.FijaVisible(true);
    Mesa().AlFrente(c);
}

// Each cycle paints released, refreshes, waits kPausaAnimaSuelto, paints pressed with the press
// sound, refreshes, waits kPausaAnimaPulsado and leaves it released; the refresh before each wait
// lets the change show. veces of 0 or less does nothing.
void AnimaPulsador(int boton, int veces) {
    for (int i = 0; i < veces; ++i) {
        SituaPulsador(JugadorActual, false, boton);
        Mesa().Refresca();
        Pausa(kPausaAnimaSuelto);
        SituaPulsador(JugadorActual, true, boton);
        ReproduceSonido(kSonidoPulsa, kSonidoCompleto);
        Mesa().Refresca();
        Pausa(kPausaAnimaPulsado);
        SituaPulsador(JugadorActual, false, boton);
    }
}

// Orientation is worked out again from the seat in turn, not from where the button was placed; 87
// and 95 always paint horizontal.
void Pic_Pulsador_MouseDown(int boton, int, int, int, int) {
    const bool horizontal = boton == kPulsadorRestoAlAzar || boton == kPulsadorPumba ||
                            JugadorActual == 2 || JugadorActual == 4;
    const int orientacion = horizontal ? kBotonHorizontal : kBotonVertical;
    Control& c = Pulsador(boton);
    FijaFuentePulsador(c, boton);
    // Painted pressed before the action runs and released after it, so work such as a random deal
    // happens with the button held down.
    DibujaBoton(c, boton, true, true, orientacion);
    // Pumba's suit list must stay until a suit is chosen: the driver waits on it.
    if (!EligiendoPalo) OcultaSelOpciones();

    switch (boton) {
        case kPulsadorCarta:
            Decide(DecisionCarta);
            break;
        case kPulsadorServido:
            Decide(DecisionServido);
            // Standing pat is the person's own discard: the computer's must not replace it.
            if (JuegoEnCurso().DescartaMarcandoCartas) JugadaManual = true;
            break;
        case kPulsadorDoblar:
            Decide(DecisionDoblar);
            break;
        case kPulsadorSeguro:
            Decide(DecisionSeguro);
            break;
        case kPulsadorCerrar:
            Decide(DecisionCerrar);
            break;
        case kPulsadorSeguir:
            Decide(DecisionSeguir);
            break;
        case kPulsadorMus:
            Decide(DecisionMus);
            break;
        case kPulsadorNoMus:
            Decide(DecisionNoMus);
            break;
        case kPulsadorDescarto:
            // Descarto only ends the wait; no decision flag is set.
            EsperandoJugador = false;
            break;
        case kPulsadorSiHay:
            // A declaration that contradicts the seat's cards is ignored, so the wait goes on
            // until the right button is pressed.
            if (TieneLance()) Decide(DecisionSiHay);
            break;
        case kPulsadorNoHay:
            if (!TieneLance()) Decide(DecisionNoHay);
            break;
        case kPulsadorMando:
            if (JugadorActual >= 1 && JugadorActual <= 4) {
                // Mando records a per-seat request by phase and does not end the wait; in any
                // other phase the press changes nothing.
                if (FaseJuego == kFaseMus) MandaCortar[JugadorActual] = true;
                if (FaseJuego == kFaseLances) MandaEnvidar[JugadorActual] = true;
            }
            break;
        case kPulsadorSerieAnterior:
        case kPulsadorSerieSiguiente:
            CambiaSerie(boton);
            break;
        case kPulsadorRestoAlAzar:
            ReparteRestantesAlAzar();
            break;
        case kPulsadorPumba: {
            // Pumba is checked either in its turn phase for a seat under manual control
            // (ControlJuego 2), or during play for any seat while PumbaGritado is false, and only
            // in games that have a CompruebaPumba.
            const bool manual =
                JugadorActual >= 1 && JugadorActual <= 4 && ControlJuego[JugadorActual] == 2;
            const auto& comprueba = JuegoEnCurso().CompruebaPumba;
            if (comprueba && ((manual && FaseJuego == kFaseTurnoPumba) ||
                              (FaseJuego == kFaseJugadaPumba && !PumbaGritado)))
                comprueba();
            break;
        }
        default:
            break;
    }

    DibujaBoton(c, boton, false, true, orientacion);
}

}  // namespace vdr
