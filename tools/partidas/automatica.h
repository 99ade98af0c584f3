#pragma once
// Automatic matches headless: every seat a computer player, pauses that take no time, and
// Continue pressed whenever a wait asks for a person. Shared by the match tool and the
// benchmarks.

#include <cstdint>

#include "table/disposicion.h"
#include "model/estado_aplicacion.h"
#include "app/juegos.h"
#include "model/partida.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "model/baraja.h"
#include "table/conexiones.h"
#include "model/estado_mesa.h"
#include "table/imagenes.h"

namespace automatica {

inline void Prepara() {
    static vdr::RelojVirtual reloj;
    vdr::Plataforma().reloj = &reloj;
    vdr::InstalaBuclesEventos([] { vdr::EsperandoJugador = false; }, nullptr);
    vdr::InicializaEntorno();
    vdr::ConectaMesaCompleta();
    vdr::RegistraDriversJuegos();
}

// One whole match of `juego` with four computer players, from a fixed seed.
inline void JuegaPartida(int16_t juego, uint64_t semilla) {
    using namespace vdr;
    ElAzar().FijaSemilla(semilla);
    JuegoActual = juego;
    for (int s = 1; s <= 4; ++s) {
        EstadoJugador[s] = 1;
        ControlJuego[s] = 1;
    }
    NumJugadores = 4;
    PausaEntreJugadas = false;
    PreparaBaraja();
    PreparaImagenesCartas();
    SituaCentroMesa();
    SituaMazoEnHuecoLibre();
    ComienzaPartida();
}

}  // namespace automatica
