// The players window's selectors, switches, potentiometers and name boxes: which setting
// each changes, the combinations refused or coupled, and what the table redraws.

#include <algorithm>
#include <cstdlib>

#include <QString>

#include "core/codigos.h"

#include "model/asientos_activados.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "settings/personal.h"
#include "settings/personal_direccion.h"
#include "settings/personal_mensajes.h"
#include "settings/personal_nombre.h"
#include "table/marco/estado_dibujo.h"
#include "table/persona/jugador.h"
#include "ui/botones.h"
#include "ui/controles.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// A selector steps only when pressed on its button.
bool EnCuadroDePulsar(int x, int y) { return 4 <= x && x <= 33 && 14 <= y && y <= 34; }
// Where the coupled selectors are pressed by the program.
constexpr int kXPulsacion = 5;
// The point (5, 18) lies inside the press box of EnCuadroDePulsar (x 4 to 33, y 14 to 34), so a
// press made by the program passes that test like a click on the button.
constexpr int kYPulsacion = 18;
// The marked text of a name box, as a text field of the desktop marks it.
constexpr QRgb kAzulMarca = Rgb(0, 0, 128);

bool EsAsiento(int jugador) { return jugador >= 1 && jugador <= 4; }

}  // namespace

// Maps a selector's index to the setting it edits. For example, 13 gives EstadoJugador[3] and 23
// gives CartasJugador[3]. The voice selector (10) gives null while no seat is chosen, and any
// unknown index gives null; the press handler then does nothing.
int16_t* FormularioPersonal::ValorDeSelector(int indice) {
    if (indice == 8) return &SentidoJuego;
    if (indice == 9) return &VentanaInformacion;
    if (indice == 10) return EsAsiento(jugadorVoz_) ? &SexoVoz[jugadorVoz_] : nullptr;
    if (indice >= 11 && indice <= 14) return &EstadoJugador[indice - 10];
    if (indice >= 21 && indice <= 24) return &CartasJugador[indice - 20];
    if (indice >= 25 && indice <= 28) return &ControlJuego[indice - 24];
    if (indice >= 31 && indice <= 34) return &CaracterJugador[indice - 30];
    return nullptr;
}

// Maps a potentiometer's index to the setting it edits; 62, for example, gives NivelJuego[2]. An
// unknown index, or 66 or 67 with no seat chosen, returns a static dummy that is reset to zero on
// each call. A drag then writes into it and leaves every setting untouched.
int16_t& FormularioPersonal::ValorDePotenciometro(int indice) {
    static int16_t ninguno = 0;
    const int voz = EsAsiento(jugadorVoz_) ? jugadorVoz_ : 0;
    if (indice == 65) return VelocidadJuego;
    if (indice == 66 && voz != 0) return TonoVoz[voz];
    if (indice == 67 && voz != 0) return VelocidadVoz[voz];
    if (indice >= 61 && indice <= 64) return NivelJuego[indice - 60];
    ninguno = 0;
    return ninguno;
}

// Any selector other than the voice one hides the voice panel first, even when the press misses
// the button.
void FormularioPersonal::Pic_Selector_MouseDown(int indice, int x, int y) {
    if (indice != 10) MuestraPanelVoz(false);
    if (!EnCuadroDePulsar(x, y)) return;
    int16_t* valor = ValorDeSelector(indice);
    if (valor == nullptr) return;
    Control& selector = *ventana_.Busca("Pic_Selector", indice);
    const RegistroJuego& juego = JuegoEnCurso();

    if (indice >= 11 && indice <= 14) {
        // The seat is the index minus 10. Only Permitido steps the selector; each other answer
        // shows its message and leaves the value as it was.
        switch (PuedeCambiarseElAsiento(JuegoActual, indice - 10)) {
            case CambioDeAsiento::EsLaBanca: AvisaPersonal(kMsgBancaFija); break;
            case CambioDeAsiento::JueganCuatro: AvisaPersonal(kMsgCuatroJugadores); break;
            case CambioDeAsiento::SoloParejas: AvisaPersonal(kMsgSoloParejas); break;
            case CambioDeAsiento::Permitido:
                // Two active seats at least are asked for only when the window is accepted.
                PulsaSelector(selector, indice, *valor);
                DibujaPersonal();
                break;
        }
        return;
    }

    if (indice >= 21 && indice <= 24) {
        const int i = indice - 20;
        // The game always shows the cards face up, so this selector is refused.
        if (juego.CartasSiempreVisibles) {
            AvisaPersonal(kMsgCartasVisibles);
            return;
        }
        PulsaSelector(selector, indice, *valor);
        if (PartidaEnCurso) DibujaJugador(i);
        // Ocultas (1) together with Manual (2) is refused. Accepting presses the seat's "Control
        // del juego" selector (24 + i). Cancelling presses this selector once more, so it moves
        // off Ocultas. Both presses come back through this handler, which checks the new values
        // again.
        if (CartasJugador[i] == 1 && ControlJuego[i] == 2) {
            if (AvisaPersonal(kMsgOcultasConManual)) {
                Pic_Selector_MouseDown(24 + i, kXPulsacion, kYPulsacion);
            } else {
                Pic_Selector_MouseDown(indice, kXPulsacion, kYPulsacion);
            }
        }
        // This runs after any coupled press, so the cards follow the final value. Every active
        // seat (EstadoJugador 1) is then redrawn, because every seat's cards were touched.
        VuelveCartasJugadores();
        if (PartidaEnCurso) {
            for (int s = 1; s <= 4; ++s) {
                if (EstadoJugador[s] == 1) DibujaJugador(s);
            }
        }
        return;
    }

    if (indice >= 25 && indice <= 28) {
        const int i = indice - 24;
        PulsaSelector(selector, indice, *valor);
        // Here the same clash arises from the other side. On Accept, a game that always shows its
        // cards refuses the cards selector, so the value 2 is written directly. Otherwise the
        // cards selector is pressed while it still reads Ocultas. On Cancel, the control selector
        // is pressed once more.
        if (ControlJuego[i] == 2 && CartasJugador[i] == 1) {
            if (AvisaPersonal(kMsgManualConOcultas)) {
                if (juego.CartasSiempreVisibles) {
                    // The game shows every card anyway: the selector that would say so is
                    // refused, so the value it would give is set here.
                    CartasJugador[i] = 2;
                    Control& cartas = *ventana_.Busca("Pic_Selector", 20 + i);
                    if (cartas.Visible()) DibujaSelector(cartas, 20 + i, CartasJugador[i]);
                } else if (CartasJugador[i] == 1) {
                    Pic_Selector_MouseDown(20 + i, kXPulsacion, kYPulsacion);
                }
            } else {
                Pic_Selector_MouseDown(indice, kXPulsacion, kYPulsacion);
            }
        }
        // A wait for the seat in turn takes or refuses the person's clicks from now on.
        TurnoManual = EsAsiento(JugadorActual) && ControlJuego[JugadorActual] == 2;
        return;
    }

    // Only indices 8, 9 and 10 reach this point.
    PulsaSelector(selector, indice, *valor);
    if (indice == 8) {
        // A match in progress turns the other way from its next step.
        Sentido = static_cast<int16_t>(SentidoJuego == 1 ? 1 : -1);
        DibujaDireccion();
        ventana_.Refresca();
    } else if (indice == 10) {
        // This only warns when no speech engine exists for the chosen sex (1 female, 2 male); the
        // value stays as chosen.
        const bool sinMotor = (SexoVoz[jugadorVoz_] == 1 && VozFemenina == 0) ||
                              (SexoVoz[jugadorVoz_] == 2 && VozMasculina == 0);
        if (sinMotor) AvisaPersonal(kMsgSinVozDelSexo);
    }
}

// A card keeps AtrVista equal to its seat's CartasJugador value. The exception is a game that
// hides only the face-down card while the seat has Ocultas: then only cards with AtrTapada 1 turn
// to the back, and the rest are left as they are. The clamps keep the loops within 1 to 4 series
// and 0 to 54 cards.
void FormularioPersonal::VuelveCartasJugadores() {
    const bool soloLaTapada = JuegoEnCurso().OcultaSoloLaTapada;
    for (int s = 1; s <= 4; ++s) {
        const int series = std::clamp<int>(NumSeries[s], 1, 4);
        for (int serie = 1; serie <= series; ++serie) {
            const int n = std::clamp<int>(NumCartas[s][serie], 0, 54);
            for (int k = 1; k <= n; ++k) {
                int16_t* carta = Cartas[s][serie][k];
                if (soloLaTapada && CartasJugador[s] == 1) {
                    if (carta[AtrTapada] == 1) carta[AtrVista] = kVistaReverso;
                } else {
                    carta[AtrVista] = CartasJugador[s];
                }
            }
        }
    }
}

// The pointing hand shows only over the press box, and the cursor is set only when it has to
// change.
void FormularioPersonal::Pic_Selector_MouseMove(int indice, int x, int y) {
    Control& selector = *ventana_.Busca("Pic_Selector", indice);
    if (EnCuadroDePulsar(x, y)) {
        if (selector.Cursor == kCursorPorDefecto) PonCursor(selector, kCursorManoIndice);
    } else if (selector.Cursor != kCursorPorDefecto) {
        selector.Cursor = kCursorPorDefecto;
    }
}

// The click sound plays for any switch, even one that then refuses the change. Indices other than
// 44, 45 and 47 do nothing more.
void FormularioPersonal::Pic_Buleano_MouseDown(int indice) {
    MuestraPanelVoz(false);
    ReproduceSonido(kSonidoPulsa, kSonidoAsincrono);
    Control& interruptor = *ventana_.Busca("Pic_Buleano", indice);
    switch (indice) {
        case 44:
            Sonido = !Sonido;
            DibujaBuleano(interruptor, indice, Sonido);
            DibujaPersonal();
            break;
        case 47:
            if (VozFemenina == 0 && VozMasculina == 0) {
                // Nothing can speak: the message says what to install, and nothing changes.
                AvisaPersonal(kMsgSinMotorDeVoz);
                break;
            }
            VocesJugadores = !VocesJugadores;
            DibujaBuleano(interruptor, indice, VocesJugadores);
            DibujaPersonal();
            // After the voices are switched, no name box keeps the keys.
            foco_ = 0;
            break;
        case 45:
            PausaEntreJugadas = !PausaEntreJugadas;
            DibujaBuleano(interruptor, indice, PausaEntreJugadas);
            break;
        default:
            break;
    }
}

// PosXArrastre keeps the x of the press, and MuevePotenciometro works from it during the drag. The
// release sets the default cursor again, so the next press is ignored until the cursor changes
// from the default once more.
void FormularioPersonal::Pic_Potenciometro_MouseDown(int indice, int x) {
    if (indice != 66 && indice != 67) MuestraPanelVoz(false);
    Control& pot = *ventana_.Busca("Pic_Potenciometro", indice);
    // Only a press on the knob, which shows the open hand, takes it.
    if (pot.Cursor == kCursorPorDefecto) return;
    PosXArrastre = static_cast<int16_t>(x);
    PonCursor(pot, kCursorManoCerrada);
}

void FormularioPersonal::Pic_Potenciometro_MouseMove(int indice, int x, int y) {
    MuevePotenciometro(*ventana_.Busca("Pic_Potenciometro", indice), ValorDePotenciometro(indice),
                       x, y);
}

void FormularioPersonal::Pic_Potenciometro_MouseUp(int indice) {
    PonCursor(*ventana_.Busca("Pic_Potenciometro", indice), kCursorPorDefecto);
}

// The text is emptied while PintaCuadroTexto draws the box, then put back and written by hand. It
// is centred vertically: a box 21 high with text 13 high gives PosY 4.
void FormularioPersonal::PintaNombre(int jugador) {
    Control& caja = *ventana_.Busca("Txt_Nombre", jugador);
    // The white field first, then the text: grey in a box that cannot be edited.
    const std::string texto = caja.Texto;
    caja.Texto.clear();
    PintaCuadroTexto(caja);
    caja.Texto = texto;
    Superficie& s = caja.Lienzo();
    s.TextoTransparente = true;
    s.ColorTinta = caja.Activo ? kNegro : kGris;
    s.PosX = 4;
    s.PosY = (s.Alto() - s.AltoTexto()) / 2;
    const bool marcado = foco_ == jugador && todoMarcado_;
    if (marcado) {
        // The marked text, white on the marking blue, as a text field shows a selection.
        s.CajaLlena(3, s.PosY, 4 + s.AnchoTexto(texto), s.PosY + s.AltoTexto() - 1, kAzulMarca);
        s.ColorTinta = kBlanco;
    }
    s.Escribe(texto);
    // The caret's x is the width of the first cursor_ characters, counted in QString units, so an
    // accented letter counts once. No caret shows while the whole name is marked.
    if (foco_ == jugador && !marcado) {
        const QString q = QString::fromStdString(texto);
        const int x = 4 + s.AnchoTexto(q.left(cursor_).toStdString());
        s.Linea(x, 3, x, s.Alto() - 4, kNegro);
    }
    caja.Refresca();
}

// Every boundary from 0 to the length is tried. For "Ana" with prefix widths 0, 8, 15 and 22, a
// click at x 14 gives distances 10, 2, 5 and 12, so the caret goes to 1. On a tie the earlier
// boundary wins, because the comparison is strict. The box that had the keys before is repainted
// so that its caret disappears.
void FormularioPersonal::Txt_Nombre_Click(int jugador, int x) {
    MuestraPanelVoz(false);
    Control& caja = *ventana_.Busca("Txt_Nombre", jugador);
    const int anterior = foco_;
    foco_ = jugador;
    todoMarcado_ = false;
    // The caret goes to the character boundary nearest the click.
    const QString q = QString::fromStdString(caja.Texto);
    const Superficie& s = caja.Lienzo();
    cursor_ = 0;
    int mejor = 1 << 30;
    for (int k = 0; k <= q.size(); ++k) {
        const int d = std::abs(4 + s.AnchoTexto(q.left(k).toStdString()) - x);
        if (d < mejor) {
            mejor = d;
            cursor_ = k;
        }
    }
    if (anterior != 0 && anterior != jugador) PintaNombre(anterior);
    PintaNombre(jugador);
}

// NormalizaNombre may rewrite the text and move the caret. A box without the keys passes a caret
// of 0, and the result is thrown away. The name is stored at once, since nothing can be cancelled.
void FormularioPersonal::Txt_Nombre_Change(int jugador) {
    Control& caja = *ventana_.Busca("Txt_Nombre", jugador);
    int cursor = foco_ == jugador ? cursor_ : 0;
    const std::string nombre = NormalizaNombre(caja.Texto, cursor);
    NombreJugador[jugador] = nombre;
    caja.Texto = nombre;
    if (foco_ == jugador) cursor_ = cursor;
    PintaNombre(jugador);
}

// Keys reach only the focused box, and only while it shows and can be edited. When EditaNombre
// returns false for a key, nothing is changed.
void FormularioPersonal::Tecla(int codigo) {
    if (foco_ == 0) return;
    Control& caja = *ventana_.Busca("Txt_Nombre", foco_);
    if (!caja.Visible() || !caja.Activo) return;
    std::string texto = caja.Texto;
    if (!EditaNombre(texto, cursor_, todoMarcado_, static_cast<char32_t>(codigo))) return;
    caja.Texto = texto;
    Txt_Nombre_Change(foco_);
}

}  // namespace vdr
