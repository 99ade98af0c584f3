#pragma once
// The betting panel: the small drawn window at the right end of the table through which a
// person at a manual seat answers a betting turn, with its amount display and its buttons.
// The Mus bet panel offers the envites of a lance in it; the buttons act on the betting
// turn's state and release the driver's wait.

#include <string>

#include "platform/ventana.h"

namespace vdr {

inline constexpr char kFicheroApostadora[] = "Apostadora.png";
constexpr int kAnchoApostadora = 141;
constexpr int kAltoApostadora = 157;
// The button strip of the sprite sheet Pic_BmpVario: raised and pressed rows, 109 wide,
// the last 12 columns the right end of a button.
constexpr int kYBotonApostadora = 70;
constexpr int kYBotonApostadoraPulsado = 95;
constexpr int kAltoBotonApostadora = 24;
constexpr int kAnchoBotonApostadora = 109;
constexpr int kFinBotonApostadora = 12;
// The panel's amount display.
constexpr int kAnchoCifraApostadora = 53;
constexpr int kAltoCifraApostadora = 21;

// Caption indexes of the panel's buttons (each button keeps its own).
constexpr int kCaptionIgualar = 2;
constexpr int kCaptionAnular = 4;
constexpr int kCaptionOrdago = 10;
constexpr int kCaptionPaso = 11;
constexpr int kCaptionPasamos = 12;
constexpr int kCaptionApuesto = 13;
constexpr int kCaptionApostamos = 14;
constexpr int kCaptionMenos = 15;
constexpr int kCaptionMas = 16;

// The panel and its buttons, made on first use, by caption index.
Control& Apostadora();
Control& BotonApostadora(int caption);
// The caption each button shows, by caption index.
std::string& TextoBotonApuesta(int caption);

// Places the panel at the right end of the table, clears it to its background and writes
// the name of the seat in turn as its title.
void PreparaApostadora();
// Hides the panel and its buttons.
void OcultaApostadora();
bool ApostadoraVisible();
// The panel offers the envites of a lance (Mus) rather than a stake of chips; a stake of
// chips goes into a pot that every seat must match (rather than against a bank).
bool EnvitesEnElPanel();
bool PanelConBote();
// The betting panel of the games played with chips, for the seat in turn: what it has
// staked in this phase (and, in a game with a pot, in the whole hand) and the buttons its
// stake allows (match the highest bet, pass or fold, finish, take back); shown. Every redraw
// rebuilds it whole from the betting-turn state.
void DibujaApostadora();
// Redraws the panel's amount displays: in Mus the envite set on the panel, otherwise the
// stake of the phase (and the hand's in a game with a pot).
void DibujaFichasApostadora();
// Draws a panel button raised or pressed with its caption, and shows it.
void DibujaBotonApostadora(Control& boton, bool pulsado);

// The Mus bet panel for the seat in turn: the answers it may give in the current lance.
void DibujaEnvitesMus();

// The mouse handlers of the panel's buttons. A finishing button ends the person's turn
// (EsperandoJugador cleared, JugadaManual set) with the decision in ApuestaManual.
void Pic_APBotAnular_MouseDown();
void Pic_APBotIgualar_MouseDown();
void Pic_APBotApostar_MouseDown(int indice);
void Pic_APBotPasar_MouseDown(int indice);
void Pic_APBotOrdago_MouseDown();
void Pic_APBotMas_MouseDown();
void Pic_APBotMas_MouseUp();
void Pic_APBotMenos_MouseDown();
void Pic_APBotMenos_MouseUp();

}  // namespace vdr
