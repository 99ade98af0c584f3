#pragma once
// The codes the whole program shares: the games, the phases of a hand, the sounds and the
// help topics, each named once.

#include <cstdint>

namespace vdr {

// Game codes.
constexpr int16_t kPoker = 51;
constexpr int16_t kBlackJack = 52;
constexpr int16_t kTute = 53;
constexpr int16_t kBrisca = 54;
constexpr int16_t kSieteYMedia = 55;
constexpr int16_t kCinquillo = 56;
constexpr int16_t kMus = 57;
constexpr int16_t kChinchon = 58;
constexpr int16_t kPumba = 59;
constexpr int16_t kPrimerJuego = kPoker;
constexpr int16_t kUltimoJuego = kPumba;

// The phases of a hand (FaseJuego): a phase number means one thing in each game.
constexpr int kFaseFinal = 9;       // every game: the hand is over
constexpr int kFaseJugando = 4;     // Tute, Brisca, Cinquillo: the cards are played
constexpr int kFaseMus = 1;         // Mus: mus or no mus
constexpr int kFaseDescartes = 4;   // Mus and Póker: the discards
constexpr int kFaseLances = 5;      // Mus: the lances and their envites
constexpr int kFaseRecuento = 6;    // Mus: the count
constexpr int kFaseJugadas = 4;     // Black Jack and Siete y media: the plays
constexpr int kFaseDescarte = 2;    // Chinchón: the discard after the draw
constexpr int kFaseCierre = 3;      // Chinchón: the close
constexpr int kFaseCombinar = 4;    // Chinchón: laying off after a close
constexpr int kFaseTurnoPumba = 1;  // Pumba: the turn prepared, the card awaited
constexpr int kFaseJugadaPumba = 2; // Pumba: the card laid and its effect

// The wave sounds of the program, SonidoNN.wav in the program folder.
constexpr int kSonidoPaso = 4;         // the pointer passes over a drawn button
constexpr int kSonidoPulsa = 6;        // a drawn button pressed; a card selected in the grid
constexpr int kSonidoSuelta = 7;       // a drawn button released
constexpr int kSonidoBoton = 9;        // Continue and the toolbar's buttons
constexpr int kSonidoMarca = 11;       // a marker blinks at a seat
constexpr int kSonidoAviso = 12;       // a seat chosen to lead; the tutor's blink
constexpr int kSonidoFinMano = 14;
constexpr int kSonidoFicha = 22;       // a chip or a stone lands
constexpr int kSonidoBarajar = 20;
constexpr int kSonidoCartaSale = 24;   // a card takes off, is chosen or is laid face up
constexpr int kSonidoCartaLlega = 25;  // a card lands or is turned over
constexpr int kSonidoCarta = 26;       // a card raised, shown, or a trick collected

// Topics of the help pages.
constexpr int kTemaBienvenida = 1020;
constexpr int kTemaAbandonarPartida = 2105;
constexpr int kTemaRepartoManual = 2143;
constexpr int kTemaLeyApertura = 2147;
constexpr int kTemaHistorico = 2193;
// The statistics pages of the games.
constexpr int kTemaEstadisticasBlackJack = 2170;
constexpr int kTemaEstadisticasBrisca = 2171;
constexpr int kTemaEstadisticasChinchon = 2172;
constexpr int kTemaEstadisticasCinquillo = 2173;
constexpr int kTemaEstadisticasPumba = 2176;
constexpr int kTemaEstadisticasSieteYMedia = 2177;
constexpr int kTemaEstadisticasTute = 2178;
constexpr int kTemaPosponerPartida = 2197;
constexpr int kTemaSintetizador = 7000;

// Topics of the table's information window.
constexpr int kTemaMasAyuda = 15;
constexpr int kTemaTutor = 17;
constexpr int kTemaCambioSiete = 27;
constexpr int kTemaCambioBajo = 28;

}  // namespace vdr
