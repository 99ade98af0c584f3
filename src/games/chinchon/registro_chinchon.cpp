/*
 * Builds the registry record for Chinchón. It plugs the match driver, the decision, the advice and
 * the evaluation functions, plus the local helpers below, into a RegistroJuego, together with
 * flags for how the table behaves, the rules offered and the scoreboard's layout. PreparaBaraja
 * sets up the Spanish deck for the chosen TipoBaraja. LimpiaEstadoMano resets the hand's log, and
 * JugadasVistasDeLaMano turns that same log into the view the statistics page reads. The helpers
 * share nothing but the global table variables they read and write.
 */
#include "games/chinchon/registro_chinchon.h"

#include <algorithm>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/baraja.h"
#include "games/chinchon/chinchon.h"
#include "games/chinchon/estado_chinchon.h"
#include "games/chinchon/evaluacion_chinchon.h"
#include "games/chinchon/jugadas_chinchon.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

// The thirteens always go. With TipoBaraja 2 the eights and nines go as well, leaving 10 números
// per suit and a hand limit of 21. Any other type keeps 12 números and a limit of 25.
void PreparaChinchon() {
    ClaseBaraja = kBarajaEspanola;
    Quita({13});
    if (TipoBaraja == 2) {
        NumerosPorPalo = 10;
        Quita({8, 9});
        MaxCartasMano = 21;
    } else {
        NumerosPorPalo = 12;
        MaxCartasMano = 25;
    }
    CartasPorJugador = 7;
    CartasPorVez = 1;
    ValoresNaturales(1, 9);
    // After ValoresNaturales covers 1 to 9, the figures 10, 11 and 12 are each given the value 10.
    Valores({{10, 10}, {11, 10}, {12, 10}});
}

// Cards can be picked only while discarding or combining. In every other phase a click does not
// select.
bool SeEligenCartasChinchon() { return FaseJuego == kFaseDescarte || FaseJuego == kFaseCombinar; }

bool DescubreSoloLoLigadoChinchon() { return FaseJuego == kFaseCombinar; }

// Maps the phase number to the continue button's text. Phases 2 and 4 share "Descarta", and any
// other number gives an empty string.
std::string AccionChinchon(int fase) {
    if (fase == 1) return "Toma carta";
    if (fase == 2 || fase == 4) return "Descarta";
    if (fase == 3) return "Decide";
    return {};
}

// The hand's log, its close thresholds and what the table has seen start afresh.
void LimpiaManoChinchon() {
    // The log is read from index 1, so one entry more than kJugadasIniciales is allocated and slot
    // 0 stays unused. NumJugada 0 marks the log as empty.
    JugadasChinchon.assign(kJugadasIniciales + 1, TipoJugadaChinchon{});
    NumJugada = 0;
    InicioDescartesSobrantes = 0;
    for (auto& u : UmbralCierre) u = 0;
    for (auto& fila : CartaEnJugador)
        for (auto& c : fila) c = 0;
}

// The hand's log as the statistics window reads it, with the cards located from it.
JugadasVistas JugadasVistasChinchon() {
    JugadasVistas v;
    // NumJugada is capped to the log's last index and never goes below 0. With 11 entries it reads
    // at most indexes 1..10, and a negative count leaves the loop empty.
    const int n = std::clamp<int>(NumJugada, 0, static_cast<int>(JugadasChinchon.size()) - 1);
    for (int h = 1; h <= n; ++h) {
        const TipoJugadaChinchon& j = JugadasChinchon[static_cast<size_t>(h)];
        v.Jugadas.push_back({j.Jugador, j.CartaRobada, j.CartaDescartada, j.Receptor});
    }
    v.InicioDescartesSobrantes = InicioDescartesSobrantes;
    v.MazoRebarajado = MazoRebarajado;
    // The card locations come from LocalizaCartas, not from the CartaEnJugador table cleared in
    // LimpiaManoChinchon.
    LocalizaCartas(v.CartaEnJugador);
    return v;
}

}  // namespace

// Each call builds a fresh record from defaults, so any field not set here keeps RegistroJuego's
// default.
RegistroJuego RegistroChinchon() {
    RegistroJuego r;
    r.codigo = kChinchon;
    r.Partida = PartidaChinchon;
    r.DecideJugada = DecideJugadaChinchon;
    r.Aconseja = AconsejaChinchon;
    r.EvaluaConComodin = EvaluaConComodin;
    r.LimpiaEstadoMano = LimpiaManoChinchon;
    r.EsCartaPermitida = EsCartaPermitidaChinchon;
    r.OrdenaMano = OrdenaManoChinchon;
    r.DescubreSoloLoLigado = DescubreSoloLoLigadoChinchon;
    r.CartasSueltas = CartasSueltasChinchon;
    r.AlPulsarCarta = ClicEnCarta::Juega;
    r.SeEligenCartasAhora = SeEligenCartasChinchon;
    r.RobaDeLosMontones = true;
    r.EnPareja = PulsadoresEnPareja::Todos;
    r.SePuedeCerrar = true;
    r.AccionContinuar = AccionChinchon;
    r.MazoInicial = SitioDelMazo::Lateral;
    r.AvisoBajoLosMontones = true;
    r.AsientoRecibeCartas = RecibeCartas::BajoElLimite;
    r.DescarteBocaArriba = true;
    r.NombraSoloLosQueJuegan = true;
    r.ManoAcabaSinCartas = true;
    r.AnotacionQueNoSuma = kAnotacionChinchon;
    r.PreparaBaraja = PreparaChinchon;
    r.Estadisticas = PaginaEstadisticas::Chinchon;
    r.TemaEstadisticas = kTemaEstadisticasChinchon;
    r.JugadasVistasDeLaMano = JugadasVistasChinchon;
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaTipoBaraja},
                 {kNormaAsOrosComodin}, {kNormaCartasOrdenadas}, {kNormaLimitePartida}},
                50};
    // The scoreboard: the points left in hand, the cards below them, a chinchón named; the
    // history counts points.
    r.Marcador.TemaAyuda = 2184;
    r.Marcador.TextoAnotacionQueNoSuma = "Ha cantado Chinchón";
    r.Marcador.CeldaConDetalle = true;
    r.Marcador.DesplazaDetalle = -6;
    r.Marcador.TotalEnPuntos = true;
    r.Historico = HistoricoDeTantos();
    return r;
}

}  // namespace vdr
