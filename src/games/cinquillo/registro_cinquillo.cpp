/*
 * Builds the registry record for Cinquillo. It sets up ten cards for each of the four fixed seats,
 * dealt five at a time, and wires in the match driver and decision from cinquillo.h. A card is
 * permitted only when the last decision listed it, and DecisionMarcaJugadasLegales is set for that
 * list.
 */
#include "games/cinquillo/registro_cinquillo.h"

#include <algorithm>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "games/cinquillo/cinquillo.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

void PreparaCinquillo() {
    BarajaDeCuarenta();
    CartasPorJugador = 10;
    CartasPorVez = 5;
    // Ten cards per seat is also the hand's maximum, because Cinquillo never draws.
    MaxCartasMano = 10;
}

// The decision lists every card that may be laid; none means the seat passes.
bool EsCartaPermitidaCinquillo(int slot) {
    // This reads the JugadasPosibles left by the most recent DecideJugadaCinquillo, so it answers
    // for that decision's seat and table.
    return EstaEntreJugadasPosibles(slot);
}

}  // namespace

RegistroJuego RegistroCinquillo() {
    RegistroJuego r;
    r.codigo = kCinquillo;
    r.Partida = PartidaCinquillo;
    r.DecideJugada = DecideJugadaCinquillo;
    r.EsCartaPermitida = EsCartaPermitidaCinquillo;
    r.DecisionMarcaJugadasLegales = true;
    r.TutorSenalaCarta = true;
    r.AlPulsarCarta = ClicEnCarta::Juega;
    r.AccionContinuar = AccionJuega;
    r.MazoInicial = SitioDelMazo::Centro;
    r.ManoAcabaSinCartas = true;
    r.RepartoSinPausaEntreManos = true;
    r.Estadisticas = PaginaEstadisticas::Cinquillo;
    r.TemaEstadisticas = kTemaEstadisticasCinquillo;
    r.Asientos = AsientosFijos::CuatroJugadores;
    r.PreparaBaraja = PreparaCinquillo;
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaLimitePartida}}};
    // The scoreboard: the winner collects, every other seat pays.
    r.Marcador.TemaAyuda = 2185;
    r.Marcador.PerdedoresPagan = true;
    return r;
}

}  // namespace vdr
