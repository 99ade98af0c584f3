/*
 * Sets up Brisca and Tute: the deck, deal sizes, card values and ranks, and a RegistroJuego of
 * shared hooks that RegistroTute and RegistroBrisca extend with each game's driver, decision
 * routine and rules. The hooks read the shared trick state of estado_bazas.
 */
#include "games/trick/registro_bazas.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "games/trick/brisca.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/partida_bazas.h"
#include "games/trick/tute.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

// Both games use the forty-card deck; with three players número 2 is removed and nine remain per
// suit. Tute deals 6, 12 or 10 cards for two, three or four players, in passes of 5 with four
// players and of 3 otherwise; Brisca deals three cards one at a time.
void PreparaTuteOBrisca(bool tute) {
    BarajaDeCuarenta();
    const bool tres = NumJugadores == 3;
    if (tres) {
        NumerosPorPalo = 9;
        Quita({2});
    }
    if (tute) {
        CartasPorJugador = NumJugadores == 2 ? 6 : tres ? 12 : 10;
        CartasPorVez = NumJugadores == 4 ? 5 : 3;
        MaxCartasMano = CartasPorJugador;
    } else {
        CartasPorJugador = 3;
        CartasPorVez = 1;
        MaxCartasMano = 3;
    }
    // Only números 1, 3, 10, 11 and 12 score, worth 11, 10, 2, 3 and 4. OrdenCarta ranks número 1
    // highest at 10 down to número 2 at 1, the rank the search and ClaveOrdenBazas compare.
    Valores({{1, 11}, {2, 0}, {3, 10}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {10, 2}, {11, 3}, {12, 4}});
    const int orden[][2] = {{1, 10}, {3, 9}, {12, 8}, {11, 7}, {10, 6},
                            {7, 5},  {6, 4}, {5, 3},  {4, 2},  {2, 1}};
    for (const auto& [numero, fuerza] : orden) OrdenCarta[numero] = static_cast<int16_t>(fuerza);
}

void PreparaBarajaTute() { PreparaTuteOBrisca(true); }
void PreparaBarajaBrisca() { PreparaTuteOBrisca(false); }

// What a hand of Brisca or Tute must not inherit from the one before.
void LimpiaEstadoMano() {
    for (auto& p : CantadoPor) p = 0;
    for (auto& fila : PaloFalla)
        for (auto& f : fila) f = false;
    HayObligacion = false;
    HayTute = false;
}

// Only the seat that follows a lead is bound by the duties of play.
bool EsCartaPermitidaTute(int slot) {
    // A follower under duty may play only a slot found among the possible plays.
    if (!HayObligacion || JugadorActual == JugadorSalida) return true;
    return EstaEntreJugadasPosibles(slot);
}

// By suit, the strongest card first.
std::string ClaveOrdenBazas(int palo, int numero) {
    // The key is the suit digit then 10 minus the rank, so the strongest card sorts first; e.g.
    // suit 2, número 1 (rank 10) gives "200" and número 2 (rank 1) gives "209". The clamp keeps
    // the index inside OrdenCarta.
    char texto[16];
    std::snprintf(texto, sizeof texto, "%01d%02d", palo,
                  10 - OrdenCarta[std::clamp(numero, 0, 13)]);
    return texto;
}

// Reports the face-up trump through the out-parameters, and whether it still lies under the stock.
bool MuestraTriunfoBajoMazoBazas(int16_t& palo, int16_t& numero) {
    palo = PaloQuePinta;
    numero = NumeroQuePinta;
    return PintaBajoMazo;
}

// A suit outside 1..4 reports no singer.
int CantadoPorTute(int palo) { return palo >= 1 && palo <= 4 ? CantadoPor[palo] : 0; }

bool HaGanadoBazasBazas(int jugador) {
    // The clamp keeps the scan within the first 40 tricks of GanadorBaza.
    const int vueltas = std::clamp<int>(NumVuelta, 0, 40);
    for (int i = 1; i <= vueltas; ++i)
        if (GanadorBaza[i] == jugador) return true;
    return false;
}

// Hooks and settings common to both games; each public builder adds the rest.
RegistroJuego RegistroBazas(int16_t codigo) {
    RegistroJuego r;
    r.codigo = codigo;
    r.CambiaCartaTriunfo = CambiaCartaTriunfo;
    r.LimpiaEstadoMano = LimpiaEstadoMano;
    r.TutorSenalaCarta = true;
    r.ClaveOrden = ClaveOrdenBazas;
    r.AlPulsarCarta = ClicEnCarta::Juega;
    r.AccionContinuar = AccionJuega;
    r.MazoInicial = SitioDelMazo::Centro;
    r.MuestraTriunfoBajoMazo = MuestraTriunfoBajoMazoBazas;
    r.Placa = PlacaDeTantos::TantosDeBazas;
    r.HaGanadoBazas = HaGanadoBazasBazas;
    r.ManoAcabaSinCartas = true;
    r.Estadisticas = PaginaEstadisticas::Bazas;
    r.EstadisticasEntreManos = true;
    return r;
}

}  // namespace

RegistroJuego RegistroTute() {
    RegistroJuego r = RegistroBazas(kTute);
    r.Partida = PartidaTute;
    r.DecideJugada = DecideJugadaTute;
    r.EsCartaPermitida = EsCartaPermitidaTute;
    r.DecisionMarcaJugadasLegales = true;
    r.PreparaBaraja = PreparaBarajaTute;
    r.TemaEstadisticas = kTemaEstadisticasTute;
    r.CantadoPor = CantadoPorTute;
    // Tute lists kNormaObligacionMontar and kNormaContrafallar besides the four rules it shares
    // with Brisca.
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaModoJuego, true},
                 {kNormaObligacionMontar}, {kNormaContrafallar}, {kNormaLimitePartida}},
                50};
    // The scoreboard: the points and cantes of each hand, the Tute sung below, the winner's
    // both lines red.
    r.Marcador.TemaAyuda = 2190;
    r.Marcador.DetalleDelGanadorEnRojo = true;
    return r;
}

RegistroJuego RegistroBrisca() {
    RegistroJuego r = RegistroBazas(kBrisca);
    r.Partida = PartidaBrisca;
    r.DecideJugada = DecideJugadaBrisca;
    r.PreparaBaraja = PreparaBarajaBrisca;
    r.TemaEstadisticas = kTemaEstadisticasBrisca;
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaModoJuego, true},
                 {kNormaLimitePartida}}};
    // The scoreboard: Brisca has no detail line, so its points sit lower in the row.
    r.Marcador.TemaAyuda = 2183;
    r.Marcador.BajaPrimeraLinea = 5;
    r.Marcador.DetalleDelGanadorEnRojo = true;
    return r;
}

}  // namespace vdr
