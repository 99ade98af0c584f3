#pragma once
// Shared state of the card table: the hands, the stock, the discard pile, the turn and the
// flags of the waits.

#include <cstdint>
#include <string>

#include "model/estado_aplicacion.h"
#include "core/puntos.h"

namespace vdr {

// Attributes of a card in `Cartas`.
constexpr int AtrPalo = 1;
constexpr int AtrNumero = 2;
constexpr int AtrVista = 3;
constexpr int AtrMarca = 4;
constexpr int AtrTapada = 5;

constexpr int kMaxPosicionesMazo = 312;

struct EstadoMesa {
    // The deck of the current game, set by PreparaBaraja.
    int16_t ClaseBaraja = 1;  // 1 Spanish, 2 French
    int16_t NumerosPorPalo = 10;
    int16_t NumBarajas = 1;
    int16_t CartasNormales = 40;
    int16_t NumComodines = 0;
    int16_t TotalCartas = 40;
    int16_t CartasBarajaCompleta = 48;
    int16_t CartasPorPalo = 12;
    int16_t NumCodigosCarta = 48;
    int16_t AltoFilaRejilla = 46;
    int16_t CartasPorJugador = 0;
    int16_t CartasPorVez = 1;
    int16_t MaxCartasMano = 0;
    bool JuegoDeBanca = false;
    // Set once a game's deck and tables are ready: a match asked for before (while the
    // program still starts) would deal from a deck that is not there.
    bool MesaPreparada = false;
    // The game last prepared (0: none yet, or one whose file is being read): memory holds its
    // settings and match, and only its file may be written from them. After a switch in the
    // rules window the current game is another until its own file has been read.
    int16_t JuegoPreparado = 0;
    // A rule of the deck changed during a match: the deck is set up again at the next deal.
    bool BarajaPorPreparar = false;
    // Per número 1..13.
    bool NumeroEnJuego[14]{};
    Puntos ValorCarta[14]{};
    int16_t OrdenCarta[14]{};
    // Per número 1..14.
    std::string NombreNumero[15];
    std::string NombreNumeroPlural[15];
    // Mus lances 1..5.
    std::string NombreLance[6];

    // [seat 0..4][serie 0..4][slot 0..54][attribute 0..5]
    int16_t Cartas[5][5][55][6]{};
    int16_t NumCartas[5][5]{};
    int16_t SerieActual = 1;
    // [position 0..312][field 0..2]: 1 palo, 2 número.
    int16_t Mazo[kMaxPosicionesMazo + 1][3]{};
    int16_t CartasEnMazo = 0;
    int16_t SiguienteCarta = 1;
    int16_t Descartes[55][3]{};
    int16_t NumDescartes = 0;

    // The turn.
    int16_t JugadorActual = 1;
    int16_t JugadorMano = 1;
    int16_t JugadorBanca = 2;
    int16_t JugadorSalida = 1;
    int16_t Sentido = 1;
    int16_t SentidoPumba = 1;
    bool JugadorEnJuego[5]{};
    int16_t JugadoresEnMano = 0;
    int16_t FaseJuego = 0;

    // Points per seat and serie.
    Puntos Tantos[5][5]{};

    // The decision of the seat in turn.
    double AzarTurno = 0;  // drawn once per turn by the driver; the decisions read it
    int16_t PosCartaElegida = 0;
    // Candidate plays, best last: [k][1] the key, [k][2] the hand slot.
    int16_t JugadasPosibles[56][3]{};
    int16_t NumJugadasPosibles = 0;

    // The waits.
    bool EsperandoJugador = false;
    bool TurnoManual = false;
    bool JugadaManual = false;
    bool ModoTutor = false;
    // Clock reading at which the running pause began; 0 for none. 64-bit like the clock.
    int64_t InicioPausa = 0;
    bool OrdenacionManual = false;
    bool EligiendoPalo = false;
    // The Continue button as the table window is to show it.
    bool BotonContinuarVisible = false;
    bool BotonContinuarPulsado = false;
    std::string LineaContinuar[3];

    // Results of the card procedures.
    int16_t PosCartaBuscada = 0;
    int16_t FilaRejilla = 0;
    int16_t ColumnaRejilla = 0;
    int16_t PaloCarta = 0;
    int16_t NumeroCarta = 0;
    int16_t PosXOrigen = 0;
    int16_t PosYOrigen = 0;
    // Top-left corner of the manual-deal grid.
    int16_t PosXRejilla = 0;
    int16_t PosYRejilla = 0;
    // A card of a hand is being dragged to a new place: the hand may use one slot more.
    bool ArrastrandoCarta = false;
    // Set by PuntosMano for Black Jack.
    bool ManoBlanda = false;
    bool ManoDura = false;
    // The número of the trump-suit card that may be exchanged for the trump; 0 for none.
    int16_t CambioTriunfo = 0;

    // Written by the games, read by the deck set-up and the Continue button's caption.
    bool PuedeAbrirJuego = false;    // Siete y media: the seat in turn may exchange its four
    int16_t NumSeries[5]{};          // banking games: series of each seat
    int16_t LanceOrdago = 0;         // Mus: the lance of an accepted órdago, 0 for none
    bool DecisionPorPareja = false;  // Mus: the decision speaks for the pair

    bool operator==(const EstadoMesa&) const = default;
};

inline EstadoMesa estadoMesa;
inline const bool estadoMesaRegistrado = RegistraEstado(estadoMesa);

inline auto& ClaseBaraja = estadoMesa.ClaseBaraja;
inline auto& NumerosPorPalo = estadoMesa.NumerosPorPalo;
inline auto& NumBarajas = estadoMesa.NumBarajas;
inline auto& CartasNormales = estadoMesa.CartasNormales;
inline auto& NumComodines = estadoMesa.NumComodines;
inline auto& TotalCartas = estadoMesa.TotalCartas;
inline auto& CartasBarajaCompleta = estadoMesa.CartasBarajaCompleta;
inline auto& CartasPorPalo = estadoMesa.CartasPorPalo;
inline auto& NumCodigosCarta = estadoMesa.NumCodigosCarta;
inline auto& AltoFilaRejilla = estadoMesa.AltoFilaRejilla;
inline auto& CartasPorJugador = estadoMesa.CartasPorJugador;
inline auto& CartasPorVez = estadoMesa.CartasPorVez;
inline auto& MaxCartasMano = estadoMesa.MaxCartasMano;
inline auto& JuegoDeBanca = estadoMesa.JuegoDeBanca;
inline auto& MesaPreparada = estadoMesa.MesaPreparada;
inline auto& JuegoPreparado = estadoMesa.JuegoPreparado;
inline auto& BarajaPorPreparar = estadoMesa.BarajaPorPreparar;
inline auto& NumeroEnJuego = estadoMesa.NumeroEnJuego;
inline auto& ValorCarta = estadoMesa.ValorCarta;
inline auto& OrdenCarta = estadoMesa.OrdenCarta;
inline auto& NombreNumero = estadoMesa.NombreNumero;
inline auto& NombreNumeroPlural = estadoMesa.NombreNumeroPlural;
inline auto& NombreLance = estadoMesa.NombreLance;
inline auto& Cartas = estadoMesa.Cartas;
inline auto& NumCartas = estadoMesa.NumCartas;
inline auto& SerieActual = estadoMesa.SerieActual;
inline auto& Mazo = estadoMesa.Mazo;
inline auto& CartasEnMazo = estadoMesa.CartasEnMazo;
inline auto& SiguienteCarta = estadoMesa.SiguienteCarta;
inline auto& Descartes = estadoMesa.Descartes;
inline auto& NumDescartes = estadoMesa.NumDescartes;
inline auto& JugadorActual = estadoMesa.JugadorActual;
inline auto& JugadorMano = estadoMesa.JugadorMano;
inline auto& JugadorBanca = estadoMesa.JugadorBanca;
inline auto& JugadorSalida = estadoMesa.JugadorSalida;
inline auto& Sentido = estadoMesa.Sentido;
inline auto& SentidoPumba = estadoMesa.SentidoPumba;
inline auto& JugadorEnJuego = estadoMesa.JugadorEnJuego;
inline auto& JugadoresEnMano = estadoMesa.JugadoresEnMano;
inline auto& FaseJuego = estadoMesa.FaseJuego;
inline auto& Tantos = estadoMesa.Tantos;
inline auto& AzarTurno = estadoMesa.AzarTurno;
inline auto& PosCartaElegida = estadoMesa.PosCartaElegida;
inline auto& JugadasPosibles = estadoMesa.JugadasPosibles;
inline auto& NumJugadasPosibles = estadoMesa.NumJugadasPosibles;
inline auto& EsperandoJugador = estadoMesa.EsperandoJugador;
inline auto& TurnoManual = estadoMesa.TurnoManual;
inline auto& JugadaManual = estadoMesa.JugadaManual;
inline auto& ModoTutor = estadoMesa.ModoTutor;
inline auto& InicioPausa = estadoMesa.InicioPausa;
inline auto& OrdenacionManual = estadoMesa.OrdenacionManual;
inline auto& EligiendoPalo = estadoMesa.EligiendoPalo;
inline auto& BotonContinuarVisible = estadoMesa.BotonContinuarVisible;
inline auto& BotonContinuarPulsado = estadoMesa.BotonContinuarPulsado;
inline auto& LineaContinuar = estadoMesa.LineaContinuar;
inline auto& PosCartaBuscada = estadoMesa.PosCartaBuscada;
inline auto& FilaRejilla = estadoMesa.FilaRejilla;
inline auto& ColumnaRejilla = estadoMesa.ColumnaRejilla;
inline auto& PaloCarta = estadoMesa.PaloCarta;
inline auto& NumeroCarta = estadoMesa.NumeroCarta;
inline auto& PosXOrigen = estadoMesa.PosXOrigen;
inline auto& PosYOrigen = estadoMesa.PosYOrigen;
inline auto& PosXRejilla = estadoMesa.PosXRejilla;
inline auto& PosYRejilla = estadoMesa.PosYRejilla;
inline auto& ArrastrandoCarta = estadoMesa.ArrastrandoCarta;
inline auto& ManoBlanda = estadoMesa.ManoBlanda;
inline auto& ManoDura = estadoMesa.ManoDura;
inline auto& CambioTriunfo = estadoMesa.CambioTriunfo;
inline auto& PuedeAbrirJuego = estadoMesa.PuedeAbrirJuego;
inline auto& NumSeries = estadoMesa.NumSeries;
inline auto& LanceOrdago = estadoMesa.LanceOrdago;
inline auto& DecisionPorPareja = estadoMesa.DecisionPorPareja;

// Seats and teams: partners sit opposite (1 with 3, 2 with 4).
inline int16_t Companero(int asiento) { return static_cast<int16_t>((asiento + 1) % 4 + 1); }
inline int16_t Pareja(int asiento) { return static_cast<int16_t>(asiento % 2 == 1 ? 1 : 2); }

}  // namespace vdr
