#pragma once
// Shared state of the card table: the hands, the stock, the discard pile, the turn and the
// flags of the waits.

#include <cstdint>

#include "app/estado.h"

namespace vdr {

// Attributes of a card in `Cartas`.
constexpr int AtrPalo = 1;
constexpr int AtrNumero = 2;
constexpr int AtrVista = 3;
constexpr int AtrMarca = 4;
constexpr int AtrTapada = 5;

constexpr int kMaxPosicionesMazo = 312;

struct EstadoMesa {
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

    // The waits.
    bool EsperandoJugador = false;
    bool TurnoManual = false;
    bool JugadaManual = false;
    bool ModoTutor = false;
};

inline EstadoMesa estadoMesa;
inline const bool estadoMesaRegistrado = RegistraEstado(estadoMesa);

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
inline auto& EsperandoJugador = estadoMesa.EsperandoJugador;
inline auto& TurnoManual = estadoMesa.TurnoManual;
inline auto& JugadaManual = estadoMesa.JugadaManual;
inline auto& ModoTutor = estadoMesa.ModoTutor;

// Seats and teams: partners sit opposite (1 with 3, 2 with 4).
inline int16_t Companero(int asiento) { return static_cast<int16_t>((asiento + 1) % 4 + 1); }
inline int16_t Pareja(int asiento) { return static_cast<int16_t>(asiento % 2 == 1 ? 1 : 2); }

}  // namespace vdr
