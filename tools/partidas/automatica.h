#pragma once
// Automatic matches on the silent view: every seat a computer player, pauses that take no
// time, nothing drawn and nobody waited for. Shared by the match tool, the benchmarks and
// the whole-match tests.

#include <bit>
#include <cstdint>
#include <string>
#include <vector>

#include "model/asientos_activados.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_marcador.h"
#include "model/partida.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"

namespace automatica {

inline void Prepara() {
    static vdr::RelojVirtual reloj;
    vdr::Plataforma().reloj = &reloj;
    vdr::InstalaBuclesEventos(nullptr, nullptr);
    vdr::InstalaVista(nullptr);
    vdr::InstalaJugadores(nullptr);
    vdr::RegistraDriversJuegos();
}

// The settings of a match with four computer players; the caller may change them before
// JuegaPartida.
inline void PreparaPartida(int16_t juego) {
    using namespace vdr;
    // A reset of the state in between (a benchmark's set-up) takes the drivers with it.
    RegistraDriversJuegos();
    JuegoActual = juego;
    for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = 1;
        ControlJuego[s] = 1;
    }
    NumJugadores = 4;
    PausaEntreJugadas = false;
    // The games played to a points total go to their usual one.
    LimitePartida = static_cast<int16_t>((juego == kChinchon || juego == kPumba) ? 50 : 3);
}

// The seats of the game that a person may switch off in the players window.
inline std::vector<int> AsientosQueSeDesactivan(int16_t juego) {
    std::vector<int> libres;
    for (int s = 1; s <= 4; ++s)
        if (vdr::PuedeCambiarseElAsiento(juego, s) == vdr::CambioDeAsiento::Permitido) libres.push_back(s);
    return libres;
}

// Why the game is not played by `jugadores` players, in words (empty: it is).
inline std::string PorQueNoJueganTantos(int16_t juego, int jugadores) {
    using vdr::CambioDeAsiento;
    if (static_cast<int>(AsientosQueSeDesactivan(juego).size()) >= 4 - jugadores) return {};
    for (int s = 1; s <= 4; ++s) {
        switch (vdr::PuedeCambiarseElAsiento(juego, s)) {
            case CambioDeAsiento::JueganCuatro: return "se juega entre cuatro";
            case CambioDeAsiento::SoloParejas: return "solo se juega a compañeros";
            default: break;
        }
    }
    return "la banca no se desactiva";
}

// Switches seats of the game prepared off until `jugadores` are left, as a person does in
// the players window. Which seats turns with the seed, among those the game lets go, so
// that each sits out some matches and a match is played again from its seed alone.
inline void DesactivaAsientos(int jugadores, uint64_t semilla) {
    using namespace vdr;
    const std::vector<int> libres = AsientosQueSeDesactivan(JuegoActual);
    const int n = static_cast<int>(libres.size());
    const int fuera = 4 - jugadores;
    if (fuera <= 0 || fuera > n) return;
    // The ways of choosing `fuera` of the free seats, in a fixed order.
    std::vector<unsigned> maneras;
    for (unsigned m = 0; m < (1u << n); ++m)
        if (std::popcount(m) == fuera) maneras.push_back(m);
    const unsigned elegida = maneras[semilla % maneras.size()];
    for (int k = 0; k < n; ++k)
        if (elegida & (1u << k)) EstadoJugador[libres[static_cast<size_t>(k)]] = 2;
    LosAsientosActivadosSonLosJugadores();
    SinParejasConMenosDeCuatro();
}

// One whole match of the game prepared, from a fixed seed.
inline void JuegaPartida(uint64_t semilla) {
    using namespace vdr;
    ElAzar().FijaSemilla(semilla);
    PreparaBaraja();
    ComienzaPartida();
}

inline void JuegaPartida(int16_t juego, uint64_t semilla) {
    PreparaPartida(juego);
    JuegaPartida(semilla);
}

// The records of the match just played, as the match tool prints them: its winner and, per
// hand, who led and each seat's mark, points, count and detail.
inline std::string ResumenPartida(uint64_t semilla) {
    using namespace vdr;
    std::string r = "partida " + std::to_string(semilla) + ": ganador " +
                    std::to_string(GanadorPartida) + ", " + std::to_string(NumMano) + " manos\n";
    for (int h = 1; h <= NumMano && h <= kMaxManosJugadas; ++h) {
        const auto& m = ManosJugadas[h];
        r += "  mano " + std::to_string(h) + " sale " + m.Sale + ":";
        for (int s = 1; s <= 4; ++s) {
            r += " [" + std::to_string(m.Marcas[s][1]) + " " +
                 (m.AnotacionTexto[s].empty() ? TextoAnotacion(m.Anotacion[s]) : m.AnotacionTexto[s]) + " " +
                 std::to_string(m.Contador[s]) + " '" + m.Detalle[s] + "']";
        }
        r += "\n";
    }
    return r;
}

}  // namespace automatica
