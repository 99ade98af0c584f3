/*
 * Applies the seat rules of the players window and the match tool: the game's register decides
 * whether a seat may be switched, and EstadoJugador equal to 1 marks a seat as on, from which the
 * player count and the emptied hands of the seats that are off follow.
 */
#include "model/asientos_activados.h"

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"

namespace vdr {

CambioDeAsiento PuedeCambiarseElAsiento(int juego, int asiento) {
    const RegistroJuego& registro = Juego(juego);
    // The bank is checked first, so a game's bank seat reports EsLaBanca even when the game also
    // has fixed seats.
    if (registro.BancaFija == asiento) return CambioDeAsiento::EsLaBanca;
    if (registro.Asientos == AsientosFijos::CuatroJugadores) return CambioDeAsiento::JueganCuatro;
    if (registro.Asientos == AsientosFijos::SoloParejas) return CambioDeAsiento::SoloParejas;
    return CambioDeAsiento::Permitido;
}

int AsientosActivados() {
    int n = 0;
    for (int s = 1; s <= 4; ++s) n += EstadoJugador[s] == 1;
    return n;
}

void LosAsientosActivadosSonLosJugadores() {
    NumJugadores = static_cast<int16_t>(AsientosActivados());
    for (int s = 1; s <= 4; ++s) {
        if (EstadoJugador[s] == 1) continue;
        for (int serie = 1; serie <= 4; ++serie) NumCartas[s][serie] = 0;
    }
}

void SinParejasConMenosDeCuatro() {
    // Reads NumJugadores, so it relies on LosAsientosActivadosSonLosJugadores having counted the
    // seats first.
    if (NumJugadores != 4) ModoJuego = 1;
}

}  // namespace vdr
