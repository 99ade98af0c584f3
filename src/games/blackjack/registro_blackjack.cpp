#include "games/blackjack/registro_blackjack.h"

#include "games/blackjack/blackjack.h"

#include <cstdio>
#include <string>

#include "core/codigos.h"
#include "model/apuestas.h"
#include "model/estado_mesa.h"
#include "model/estado_aplicacion.h"
#include "model/baraja.h"

namespace vdr {

namespace {

void PreparaBlackJack() {
    ClaseBaraja = kBarajaFrancesa;
    NumerosPorPalo = 13;
    CartasPorJugador = 2;
    CartasPorVez = 1;
    MaxCartasMano = 11;
    NumBarajas = 6;
    NumCodigosCarta = 52;
    JuegoDeBanca = true;
    ValoresNaturales(1, 9);
    Valores({{10, 10}, {11, 10}, {12, 10}, {13, 10}});
    CartasEnBaraja = 1;
    LeyApertura = kSinLeyApertura;
    CambioTriunfo = 0;
    PuedeAbrirJuego = false;
}

// By número, then suit: the points of a hand read from left to right.
std::string ClaveOrdenBlackJack(int palo, int numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d%01d", numero, palo);
    return texto;
}

std::string AccionBlackJack(int fase) {
    if (fase == 2) return "Apuesta";
    if (fase == 4) return "Juega";
    return {};
}

}  // namespace

RegistroJuego RegistroBlackJack() {
    RegistroJuego r;
    r.codigo = kBlackJack;
    r.Partida = PartidaBlackJack;
    r.DecideJugada = DecideJugadaBlackJack;
    r.ConsejoTutor = ConsejoTutorBlackJack;
    r.ClaveOrden = ClaveOrdenBlackJack;
    r.EsJuegoDeBanca = true;
    r.JuegaConFichas = true;
    r.CuentaManosGanadas = false;
    r.ApuestaFicha = [](int jugador, int ficha) { ApuestaFicha(jugador, ficha); };
    r.AbrirseEsDecision = true;
    r.SinOpcionesDeOrden = true;
    r.SeparacionPulsadores = 38;
    r.EnPareja = PulsadoresEnPareja::Todos;
    r.OfreceSeguroYDoblar = true;
    r.AccionContinuar = AccionBlackJack;
    r.MazoInicial = SitioDelMazo::BajoElAsiento2;
    r.AsientoRecibeCartas = RecibeCartas::ConFichas;
    r.BancaConCartasNoRecibe = true;
    r.Placa = PlacaDeTantos::PuntosDeMano;
    r.BancaFija = 2;
    r.CartasSiempreVisibles = true;
    r.PreparaBaraja = PreparaBlackJack;
    // The bank deals and no seat leads: only the stakes are rules.
    r.Normas = {{{kNormaRestoInicial}, {kNormaApuestaMaxima}}};
    r.BarajaFrancesa = true;
    r.Estadisticas = PaginaEstadisticas::BlackJack;
    r.TemaEstadisticas = kTemaEstadisticasBlackJack;
    // The scoreboard: each player's series against the bank; the history counts chips, and a
    // loser is out of them.
    r.Marcador.Pagina = PaginaMarcador::SeriesContraBanca;
    r.Marcador.TemaAyuda = 2182;
    r.Historico = HistoricoDeGanancias();
    r.Historico.Perdedores = CantidadPerdedores::Bancarrota;
    return r;
}

}  // namespace vdr
