#pragma once
// Shared state of the table's layout: the screen and table sizes, each seat's card zone,
// the position lists of the chip piles, marker boxes and Mus stones areas, the card places
// in the centre, the piles and the toolbar buttons. Computed once from the screen's size;
// the piles are start values that the games move.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

struct TipoPunto {
    int16_t X = 0;
    int16_t Y = 0;

    bool operator==(const TipoPunto&) const = default;
};

// Elements of PosX / PosY: 0 the pot, 1..4 the seats, seat + 10 a seat's marker box,
// seat + 20 its Mus stones area; sub-positions 1..6 the chip piles.
constexpr int kUltimoElementoPos = 24;
constexpr int kUltimaSubposicion = 6;
constexpr int kElementoMarcador = 10;
constexpr int kElementoPiedras = 20;
constexpr int kPiedrasCentro = 25;

// The narrowest and lowest screen the table is laid out for.
constexpr int kAnchoMinimoPantalla = 800;
constexpr int kAltoMinimoPantalla = 600;
// The toolbar strip at the right edge of the screen, and what it holds.
constexpr int kAnchoBotonera = 90;
constexpr int kLadoBotonBarra = 48;
constexpr int kXBotonBarra = 20;
constexpr int kAnchoBotContinuar = 86;
constexpr int kAltoBotContinuar = 36;
constexpr int kXBotContinuar = 3;

struct EstadoDisposicion {
    int16_t AnchoPantalla = 0;
    int16_t AltoPantalla = 0;
    int16_t CentroPantallaX = 0;
    int16_t CentroPantallaY = 0;
    int16_t AnchoMesa = 0;
    int16_t CentroMesaX = 0;
    int16_t CentroMesaY = 0;

    // Per seat 1..4, the edges (both included) of the zone in which its hand is fanned.
    int16_t ZonaIzquierda[5]{};
    int16_t ZonaArriba[5]{};
    int16_t ZonaDerecha[5]{};
    int16_t ZonaAbajo[5]{};

    // Top-left corner of the card a seat lays in the centre (Brisca, Tute, Pumba).
    int16_t PosXJugador[5]{};
    int16_t PosYJugador[5]{};

    int16_t PosX[kUltimoElementoPos + 1][kUltimaSubposicion + 1]{};
    int16_t PosY[kUltimoElementoPos + 1][kUltimaSubposicion + 1]{};
    // Size of each seat's Mus stones area.
    int16_t AnchoZonaJugador[5]{};
    int16_t AltoZonaJugador[5]{};

    // Top of each toolbar button inside the strip.
    int16_t PosBoton[9]{};
    // The card painter's orientation per seat: 1 upright, 2 a quarter turn clockwise,
    // 3 a half turn, 4 a quarter turn counter-clockwise.
    int16_t OrientacionJugador[5]{};

    // The stock where it is drawn now, its home in the current game, and where it rests
    // after the deal; the discard pile.
    int16_t PosXMazo = 0;
    int16_t PosYMazo = 0;
    int16_t PosXMazoInicial = 0;
    int16_t PosYMazoInicial = 0;
    int16_t PosXHuecoMazo = 0;
    int16_t PosYHuecoMazo = 0;
    int16_t PosXDescartes = 0;
    int16_t PosYDescartes = 0;

    // Places 1..25 of the Mus stones of the centre pile.
    TipoPunto PosicionPiedrasCentro[kPiedrasCentro + 1]{};

    bool operator==(const EstadoDisposicion&) const = default;
};

inline EstadoDisposicion estadoDisposicion;
inline const bool estadoDisposicionRegistrado = RegistraEstado(estadoDisposicion);

inline auto& AnchoPantalla = estadoDisposicion.AnchoPantalla;
inline auto& AltoPantalla = estadoDisposicion.AltoPantalla;
inline auto& CentroPantallaX = estadoDisposicion.CentroPantallaX;
inline auto& CentroPantallaY = estadoDisposicion.CentroPantallaY;
inline auto& AnchoMesa = estadoDisposicion.AnchoMesa;
inline auto& CentroMesaX = estadoDisposicion.CentroMesaX;
inline auto& CentroMesaY = estadoDisposicion.CentroMesaY;
inline auto& ZonaIzquierda = estadoDisposicion.ZonaIzquierda;
inline auto& ZonaArriba = estadoDisposicion.ZonaArriba;
inline auto& ZonaDerecha = estadoDisposicion.ZonaDerecha;
inline auto& ZonaAbajo = estadoDisposicion.ZonaAbajo;
inline auto& PosXJugador = estadoDisposicion.PosXJugador;
inline auto& PosYJugador = estadoDisposicion.PosYJugador;
inline auto& PosX = estadoDisposicion.PosX;
inline auto& PosY = estadoDisposicion.PosY;
inline auto& AnchoZonaJugador = estadoDisposicion.AnchoZonaJugador;
inline auto& AltoZonaJugador = estadoDisposicion.AltoZonaJugador;
inline auto& PosBoton = estadoDisposicion.PosBoton;
inline auto& OrientacionJugador = estadoDisposicion.OrientacionJugador;
inline auto& PosXMazo = estadoDisposicion.PosXMazo;
inline auto& PosYMazo = estadoDisposicion.PosYMazo;
inline auto& PosXMazoInicial = estadoDisposicion.PosXMazoInicial;
inline auto& PosYMazoInicial = estadoDisposicion.PosYMazoInicial;
inline auto& PosXHuecoMazo = estadoDisposicion.PosXHuecoMazo;
inline auto& PosYHuecoMazo = estadoDisposicion.PosYHuecoMazo;
inline auto& PosXDescartes = estadoDisposicion.PosXDescartes;
inline auto& PosYDescartes = estadoDisposicion.PosYDescartes;
inline auto& PosicionPiedrasCentro = estadoDisposicion.PosicionPiedrasCentro;

}  // namespace vdr
