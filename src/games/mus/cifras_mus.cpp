/*
 * Gathers the Mus statistics figures for the seat in turn. The full decision runs for
 * JugadorActual while the registered state and the random generator are saved. The per-lance
 * combination counts, the lance records copied through VistaDeLance, and the totals are taken from
 * it, and then everything is put back. The log and the pairs' stones are read only after the
 * restore, so they show the match as it stands.
 */
#include "games/mus/cifras_mus.h"

#include <algorithm>

#include "core/reinicio.h"
#include "games/mus/decision_mus.h"
#include "games/mus/estado_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/estado_mesa.h"
#include "platform/azar.h"

namespace vdr {

namespace {

// Copies field by field, arrays included, into the statistics type.
LanceMusVisto VistaDeLance(const TipoLance& l) {
    LanceMusVisto v;
    v.Estado = l.Estado;
    v.Envite = l.Envite;
    v.EnviteAnterior = l.EnviteAnterior;
    std::copy(std::begin(l.Tiene), std::end(l.Tiene), v.Tiene);
    std::copy(std::begin(l.Situacion), std::end(l.Situacion), v.Situacion);
    std::copy(std::begin(l.Envido), std::end(l.Envido), v.Envido);
    std::copy(std::begin(l.EnvidoPareja), std::end(l.EnvidoPareja), v.EnvidoPareja);
    std::copy(std::begin(l.PiedrasLance), std::end(l.PiedrasLance), v.PiedrasLance);
    v.UltimoEnvidador = l.UltimoEnvidador;
    return v;
}

}  // namespace

CifrasMus CifrasManoMus() {
    CifrasMus cifras;
    // The decision leaves its answers, its reading of the signs and maybe its draws behind:
    // it runs on the match as it stands and everything is put back after it.
    const EstadosGuardados guardados;
    // The generator is copied before the decision draws, and the copy is assigned back afterwards,
    // so the coming sequence is unchanged.
    const Azar azar = ElAzar();
    DecideJugadaMus(JugadorActual);
    for (int l = 1; l <= 5; ++l) {
        for (int k = kMejores; k <= kPeores; ++k) {
            cifras.CombinacionesLance[l][k] = CombinacionesLance[l][k];
        }
        cifras.Lances[l] = VistaDeLance(Lances[l]);
    }
    cifras.TotalCombinaciones = TotalCombinaciones;
    cifras.TotalJuego = TotalJuego;
    cifras.TotalPunto = TotalPunto;
    ElAzar() = azar;
    guardados.Restaura();

    // The log starts at index 1 and stops at the first entry whose NumJugada is 0, or at the end
    // of the log.
    for (size_t i = 1; i < JugadasMus.size() && JugadasMus[i].NumJugada != 0; ++i) {
        const TipoJugadaMus& j = JugadasMus[i];
        JugadaMusVista v;
        v.Fase = j.Fase;
        v.NumJugada = j.NumJugada;
        std::copy(std::begin(j.Accion), std::end(j.Accion), v.Accion);
        cifras.Jugadas.push_back(v);
    }
    cifras.TantosPareja[1] = JuntaTantosPareja(1);
    cifras.TantosPareja[2] = JuntaTantosPareja(2);
    return cifras;
}

}  // namespace vdr
