#pragma once
// Automatic matches on the silent view: every seat a computer player, pauses that take no
// time, nothing drawn and nobody waited for. Shared by the match tool, the benchmarks and
// the whole-match tests.

#include <cstdint>
#include <string>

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
            r += " [" + std::to_string(m.Marcas[s][1]) + " " + TextoAnotacion(m.Anotacion[s]) +
                 m.AnotacionTexto[s] + " " +
                 std::to_string(m.Contador[s]) + " '" + m.Detalle[s] + "']";
        }
        r += "\n";
    }
    return r;
}

}  // namespace automatica
