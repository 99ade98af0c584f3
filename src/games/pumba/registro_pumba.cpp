#include "games/pumba/registro_pumba.h"

#include <algorithm>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/baraja.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "games/pumba/estado_pumba.h"
#include "games/pumba/pumba.h"

namespace vdr {

namespace {

void PreparaPumba() {
    BarajaDeCuarenta();
    CartasPorJugador = 5;
    CartasPorVez = 1;
    MaxCartasMano = 31;
    ValoresNaturales(1, 7);
    Valores({{2, 10}, {10, 10}, {11, 9}, {12, 10}});
}

// The decision lists every card that may follow the one on the pile.
bool EsCartaPermitidaPumba(int slot) {
    return EstaEntreJugadasPosibles(slot);
}

// What the table knows each seat lacks, for the statistics window.
bool FallaPaloPumba(int jugador, int palo) {
    return jugador >= 0 && jugador <= 4 && palo >= 0 && palo <= 4 &&
           pumba::PaloFalla[jugador][palo];
}
bool FallaValorPumba(int jugador, int numero) {
    return jugador >= 0 && jugador <= 4 && numero >= 0 && numero <= 13 &&
           pumba::ValorFalla[jugador][numero];
}

// The button with which the person shouts "Pumba", beside the seat for the whole hand.
constexpr int kBotonPumba = 95;

}  // namespace

RegistroJuego RegistroPumba() {
    RegistroJuego r;
    r.codigo = kPumba;
    r.Partida = PartidaPumba;
    r.DecideJugada = DecideJugadaPumba;
    r.CompruebaPumba = CompruebaPumba;
    r.LimpiaEstadoMano = LimpiaEstadoPumba;
    r.TutorSenalaCarta = true;
    r.EsCartaPermitida = EsCartaPermitidaPumba;
    r.DecisionMarcaJugadasLegales = true;
    r.AlPulsarCarta = ClicEnCarta::Juega;
    r.AccionContinuar = AccionJuega;
    r.BotonDeMano = kBotonPumba;
    r.MazoInicial = SitioDelMazo::Centro;
    r.AvisoBajoLosMontones = true;
    r.AsientoRecibeCartas = RecibeCartas::BajoElLimite;
    r.NombraSoloLosQueJuegan = true;
    r.ManoAcabaSinCartas = true;
    r.BorraMarcaTrasParpadeo = true;
    r.RepartoSinPausaEntreManos = true;
    r.PreparaBaraja = PreparaPumba;
    r.Estadisticas = PaginaEstadisticas::Pumba;
    r.TemaEstadisticas = kTemaEstadisticasPumba;
    r.FallaPalo = FallaPaloPumba;
    r.FallaValor = FallaValorPumba;
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaLimitePartida}}};
    // The scoreboard: points of either sign; the history counts points.
    r.Marcador.TemaAyuda = 2188;
    r.Marcador.CeldaConNegativos = true;
    r.Marcador.TotalEnPuntos = true;
    r.Historico = HistoricoDeTantos();
    return r;
}

}  // namespace vdr
