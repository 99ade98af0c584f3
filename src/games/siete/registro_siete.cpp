#include "games/siete/registro_siete.h"

#include <cstdio>
#include <string>

#include "core/codigos.h"
#include "model/apuestas.h"
#include "model/estado_mesa.h"
#include "model/estado_aplicacion.h"
#include "model/baraja.h"
#include "model/estado_mano.h"
#include "games/siete/siete.h"

namespace vdr {

namespace {

void PreparaSieteYMedia() {
    BarajaDeCuarenta();
    CartasPorJugador = 1;
    CartasPorVez = 1;
    MaxCartasMano = 14;
    JuegoDeBanca = true;
    ValoresNaturales(1, 7);
    const Puntos media = Puntos::DeDiezmilesimas(5000);
    Valores({{10, media}, {11, media}, {12, media}});
    CartasEnBaraja = 1;
    LeyApertura = kSinLeyApertura;
    CambioTriunfo = 0;
}

// By número, then suit.
std::string ClaveOrdenSiete(int palo, int numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d%01d", numero, palo);
    return texto;
}

std::string AccionSiete(int fase) {
    if (fase == 2) return "Apuesta";
    if (fase == 4) return "Juega";
    return {};
}

// A person's click opens his two halves at once; the driver goes on with the first serie.
void AbreSerieSiete() {
    AbreSerie();
    PuedeAbrirSerie = false;
}

}  // namespace

RegistroJuego RegistroSieteYMedia() {
    RegistroJuego r;
    r.codigo = kSieteYMedia;
    r.Partida = PartidaSiete;
    r.DecideJugada = DecideJugadaSiete;
    r.Aconseja = AconsejaSiete;
    r.AbreJuego = AbreJuegoSiete;
    r.AbreSerie = AbreSerieSiete;
    // At seven and a half any card is over: the person stands or shows his hidden card.
    r.PuedePedirCarta = [](int jugador, int serie) { return !SumaSieteYMedia(jugador, serie); };
    r.ClaveOrden = ClaveOrdenSiete;
    r.EsJuegoDeBanca = true;
    r.JuegaConFichas = true;
    r.CuentaManosGanadas = false;
    r.ApuestaFicha = [](int jugador, int ficha) { ApuestaFicha(jugador, ficha); };
    r.ApostadoraSigueLaSerie = true;
    r.SeparacionPulsadores = 38;
    r.EnPareja = PulsadoresEnPareja::Todos;
    r.AccionContinuar = AccionSiete;
    r.MazoInicial = SitioDelMazo::AnteLaBanca;
    r.ReparteTapadas = true;
    r.AsientoRecibeCartas = RecibeCartas::ConFichas;
    r.OcultaSoloLaTapada = true;
    r.Estadisticas = PaginaEstadisticas::SieteYMedia;
    r.TemaEstadisticas = kTemaEstadisticasSieteYMedia;
    r.PreparaBaraja = PreparaSieteYMedia;
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaRestoInicial},
                 {kNormaApuestaMaxima, false, -8}}};
    // The scoreboard: each seat's series against the bank of the hand; the history counts
    // chips.
    r.Marcador.Pagina = PaginaMarcador::CuatroAsientos;
    r.Marcador.TemaAyuda = 2189;
    r.Marcador.ConBanca = true;
    r.Historico = HistoricoDeGanancias();
    return r;
}

}  // namespace vdr
