#pragma once
// A run of the match tool: N seeded automatic matches of one game, every hand checked as it
// ends, with the records and the summary it prints. The tool and the tests that replay its
// records run this same code.

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

#include "automatica.h"
#include "comprobaciones.h"
#include "comprueba_poker.h"
#include "model/asientos_activados.h"
#include "model/estado_marcador.h"
#include "model/fichas.h"

namespace automatica {

struct Ronda {
    int16_t juego = 0;
    int partidas = 100;
    uint64_t semilla = 1;
    // Every hand record of every match in `registros`.
    bool detalle = false;
    // Póker: every deck, joker count and opening law in turn.
    bool variadas = false;
    // "Nivel del juego" of seats 1..4; none given: the game's own.
    std::optional<std::array<int, 4>> niveles;
    // Players at the table, 2..4: the others' seats switched off.
    int jugadores = 4;
};

struct ResultadoRonda {
    std::string registros;  // with `detalle`, the records of every match
    std::string resumen;    // what the run comes to, time apart
    // The hands dealt, as the view saw them: the match's own counter starts again with each
    // game of Mus and stops at its 16-bit top.
    long manos = 0;
    Recuento recuento;
};

// Plays the run on the silent view; the view and the players are put back afterwards.
inline ResultadoRonda JuegaRonda(const Ronda& ronda) {
    using namespace vdr;
    ResultadoRonda res;
    const int16_t juego = ronda.juego;
    // Póker's view also checks every chip against its own reckoning.
    VistaComprobadoraPoker poker;
    VistaComprobadora otra;
    VistaComprobadora& vista = juego == kPoker ? poker : otra;
    JugadoresComprobadores jugadores(vista);
    InstalaVista(&vista);
    InstalaJugadores(&jugadores);

    long long banca = 0;  // against a bank: what the bank won over every hand
    int victorias[5] = {};
    long long tantos[5] = {};
    long masLarga = 0;
    int acabadas = 0;
    for (int i = 0; i < ronda.partidas; ++i) {
        const uint64_t semilla = ronda.semilla + static_cast<uint64_t>(i);
        PreparaPartida(juego);
        DesactivaAsientos(ronda.jugadores, semilla);
        if (juego == kPoker && ronda.variadas) VariaPoker(static_cast<uint64_t>(i));
        // The levels given stand over those a varied match would take.
        if (ronda.niveles)
            for (int s = 1; s <= 4; ++s) NivelJuego[s] = static_cast<int16_t>((*ronda.niveles)[s - 1]);
        vista.dinero = AsientosActivados() * RestoInicial;
        vista.recuento.partida = semilla;
        const long repartosAntes = vista.recuento.repartos;
        JuegaPartida(semilla);
        vista.CompruebaRepartoSinEspera();
        const long manos = vista.recuento.repartos - repartosAntes;
        masLarga = std::max(masLarga, manos);
        if (juego == kPoker) {
            int conFichas = 0;
            for (int s = 1; s <= 4; ++s) conFichas += SumaFichas(s) > 0;
            acabadas += conFichas == 1 && SumaFichas(GanadorPartida) == poker.dinero;
        }
        if (ronda.detalle) res.registros += ResumenPartida(semilla);
        res.manos += manos;
        ++victorias[GanadorPartida];
        for (int h = 1; h <= NumMano && h <= kMaxManosJugadas; ++h) {
            banca += ManosJugadas[h].Resultado;
            for (int s = 1; s <= 4; ++s)
                tantos[s] += ManosJugadas[h].Anotacion[s].value_or(Puntos(0)).Entero();
        }
    }
    InstalaJugadores(nullptr);
    InstalaVista(nullptr);
    res.recuento = vista.recuento;

    char linea[256];
    std::snprintf(linea, sizeof linea, "  la partida más larga: %ld manos\n", masLarga);
    res.resumen += linea;
    if (juego == kPoker) {
        std::snprintf(linea, sizeof linea,
                      "  %d partidas acabadas con todas las fichas en un asiento; %ld repartos del "
                      "bote comprobados, %ld faltas, %ld mensajes de límites\n",
                      acabadas, poker.manos, poker.recuento.faltas, poker.mensajesDeComputadora);
        res.resumen += linea;
    }
    if (juego == kBlackJack) {
        std::snprintf(linea, sizeof linea, "  la banca ganó %lld en %ld manos\n", banca, res.manos);
        res.resumen += linea;
        return res;
    }
    for (int s = 1; s <= 4; ++s) {
        std::snprintf(linea, sizeof linea,
                      "  asiento %d: %d partidas ganadas, %lld tantos anotados\n", s, victorias[s],
                      tantos[s]);
        res.resumen += linea;
    }
    return res;
}

}  // namespace automatica
