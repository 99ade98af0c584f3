#pragma once
// Shared state of a hand of Chinchón: the meld finder's work hand and results, the play log
// of the hand, the close and draw decisions, and the cards a seat may lay off after a close.

#include <cstdint>
#include <vector>

#include "core/reinicio.h"
#include "model/cartas.h"

namespace vdr {

// The meld evaluation holds up to 25 cards.
constexpr int kMaxCartasJugada = 25;
constexpr int kMaxCartasACombinar = 7;
constexpr int kMaxCartasEnlazables = 16;
// The play log begins with 40 records and grows by 20.
constexpr int kJugadasIniciales = 40;
constexpr int kJugadasCrecen = 20;

// One move of the hand: a turn of play (the card taken from the discard pile, 0 for the
// stock, and the card discarded) or a card laid off on a receiver's melds.
struct TipoJugadaChinchon {
    int16_t Jugador = 0;
    int16_t CartaRobada = 0;
    int16_t CartaDescartada = 0;
    int16_t Receptor = 0;

    bool operator==(const TipoJugadaChinchon&) const = default;
};

struct EstadoChinchon {
    // The work hand the meld finder values, entries 1..n.
    TipoCarta ManoTrabajo[kMaxCartasJugada + 1]{};
    // The cards the seat in turn may lay off after a close (card codes).
    int16_t CartasACombinar[kMaxCartasACombinar + 1]{};
    int16_t NumCartasACombinar = 0;
    int16_t CartasEnlazables[kMaxCartasEnlazables + 1]{};
    // The meld evaluation: card codes of the melded cards, meld by meld, then from
    // CartasEnEscaleras + CartasEnGrupos + 1 on the leftovers; the joker's stand-in.
    int16_t CartasEnJugada[kMaxCartasJugada + 1]{};
    int16_t CartasEnEscaleras = 0;
    int16_t CartasEnGrupos = 0;
    int16_t ComodinVale = 0;
    int16_t PosComodin = 0;
    int16_t PuntosSobrantes = 0;
    int16_t CartasEnlace = 0;
    int16_t MaxEscalera = 0;
    bool Chinchon = false;
    float Potencial[5]{};
    int32_t Valoracion = 0;
    // The eight discards tried, best first: the score of the seven cards kept.
    int32_t ValoresDescarte[9]{};
    bool IACierra = false;
    // The slot of the seat's hand the caller tries as the discard (discard phase).
    int16_t PosPrueba = 0;
    // The seat known to hold each card (palo 0..4, número 0..12); 0 for none known.
    int16_t CartaEnJugador[5][13]{};

    // The play log of the hand.
    std::vector<TipoJugadaChinchon> JugadasChinchon = std::vector<TipoJugadaChinchon>(kJugadasIniciales + 1);
    int16_t NumJugada = 0;
    int16_t InicioDescartesSobrantes = 0;

    // The close and the draw.
    int16_t UmbralCierre[5]{};
    int16_t IAOrigenRobo = 1;
    int16_t MazoRebarajado = 0;
    int16_t JugadorReceptor = 0;

    bool operator==(const EstadoChinchon&) const = default;
};

inline EstadoChinchon estadoChinchon;
inline const bool estadoChinchonRegistrado = RegistraEstado(estadoChinchon);

// The work hand has the name of the one the Mus tables use; it is Chinchón's own.
inline auto& ManoChinchon = estadoChinchon.ManoTrabajo;
inline auto& CartasACombinar = estadoChinchon.CartasACombinar;
inline auto& NumCartasACombinar = estadoChinchon.NumCartasACombinar;
inline auto& CartasEnlazables = estadoChinchon.CartasEnlazables;
inline auto& CartasEnJugada = estadoChinchon.CartasEnJugada;
inline auto& CartasEnEscaleras = estadoChinchon.CartasEnEscaleras;
inline auto& CartasEnGrupos = estadoChinchon.CartasEnGrupos;
inline auto& ComodinVale = estadoChinchon.ComodinVale;
inline auto& PosComodin = estadoChinchon.PosComodin;
inline auto& PuntosSobrantes = estadoChinchon.PuntosSobrantes;
inline auto& CartasEnlace = estadoChinchon.CartasEnlace;
inline auto& MaxEscalera = estadoChinchon.MaxEscalera;
inline auto& Chinchon = estadoChinchon.Chinchon;
inline auto& Potencial = estadoChinchon.Potencial;
inline auto& Valoracion = estadoChinchon.Valoracion;
inline auto& ValoresDescarte = estadoChinchon.ValoresDescarte;
inline auto& IACierra = estadoChinchon.IACierra;
inline auto& PosPrueba = estadoChinchon.PosPrueba;
inline auto& CartaEnJugador = estadoChinchon.CartaEnJugador;
inline auto& JugadasChinchon = estadoChinchon.JugadasChinchon;
inline auto& NumJugada = estadoChinchon.NumJugada;
inline auto& InicioDescartesSobrantes = estadoChinchon.InicioDescartesSobrantes;
inline auto& UmbralCierre = estadoChinchon.UmbralCierre;
inline auto& IAOrigenRobo = estadoChinchon.IAOrigenRobo;
inline auto& MazoRebarajado = estadoChinchon.MazoRebarajado;
inline auto& JugadorReceptor = estadoChinchon.JugadorReceptor;

// PuedeCerrar lives with the hand's shared flags (model/estado_mano.h): the table reads it.

}  // namespace vdr
