/*
 * Puts Póker into the registry of games: RegistroPoker fills a RegistroJuego with the match
 * driver, the tutor, the hand ordering, the chip-betting hooks and the norms, and hands over the
 * deck and table preparers as callbacks. PreparaPoker sets a French deck of five-card hands and
 * the order cards follow in a run, and PreparaTablasPokerDeLaBaraja builds the hand tables on that
 * deck. OrdenaManoPoker classifies a seat's hand and swaps the cards of its best combination to
 * the front, in place, slot by slot.
 */
#include "games/poker/registro_poker.h"

#include <algorithm>
#include <string>
#include <utility>

#include "core/codigos.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/baraja.h"
#include "games/poker/cifras_poker.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "games/poker/jugadas.h"
#include "games/poker/poker.h"
#include "games/poker/tablas_poker.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

void PreparaPoker() {
    ClaseBaraja = kBarajaFrancesa;
    // With CartasEnBaraja at 3, NumerosPorPalo is 11 and the loop takes números 2 and 3 out of
    // play; at 1 the loop is empty and no número is removed.
    NumerosPorPalo = static_cast<int16_t>(14 - CartasEnBaraja);
    for (int n = 2; n <= CartasEnBaraja; ++n) NumeroEnJuego[n] = false;
    CartasPorJugador = 5;
    CartasPorVez = 1;
    MaxCartasMano = 5;
    // NumComodines is one less than ComodinesEnJuego: at 1 there are no jokers and NumCodigosCarta
    // stays at 52.
    NumComodines = static_cast<int16_t>(ComodinesEnJuego - 1);
    NumCodigosCarta = static_cast<int16_t>(52 + NumComodines);
    // In a run each número is followed by the next, and the king by the ace.
    for (int n = 1; n <= 12; ++n) OrdenCarta[n] = static_cast<int16_t>(n + 1);
    OrdenCarta[13] = 1;
}

// The hand counts follow the deck just set up; Póker has no trump to exchange.
void PreparaTablasPokerDeLaBaraja() {
    PreparaTablasPoker();
    CambioTriunfo = 0;
}

using Carta = int16_t[6];

// A reference into the seat's current serie, so the swaps in Reune move the cards themselves.
Carta& Slot(int jugador, int slot) { return Cartas[jugador][SerieActual][slot]; }

int UltimoSlot() { return std::clamp<int>(MaxCartasMano, 0, kMaxSlots); }

// Gathers the cards of número `numero` to the front, from position d on.
void Reune(int jugador, int numero, bool soloUna, int& d) {
    // A zero entry in the classification row names no card, so nothing is gathered.
    if (numero == 0) return;
    for (int s = 1; s <= UltimoSlot(); ++s) {
        // Empty slots (palo 0) and other números stay put; d advances only on a match, so the
        // gathered cards sit side by side after those of earlier calls.
        if (Slot(jugador, s)[AtrPalo] == 0 || Slot(jugador, s)[AtrNumero] != numero) continue;
        if (s != d) std::swap(Slot(jugador, s), Slot(jugador, d));
        ++d;
        if (soloUna) return;
    }
}

// Phases 3 and 5 answer "Apuesta" and phase 4 "Descarta"; any other phase gets an empty string.
std::string AccionPoker(int fase) {
    if (fase == 3 || fase == 5) return "Apuesta";
    if (fase == 4) return "Descarta";
    return {};
}

}  // namespace

void OrdenaManoPoker(int jugador) {
    const int16_t asiento = static_cast<int16_t>(jugador);
    ClasificaJugadas(asiento);
    const int mejor = MejorJugada[jugador];
    // The clamp keeps an out-of-range best code to a row inside 0..17.
    const int16_t* c = ClasificacionJugadas[jugador][std::clamp(mejor, 0, 17)];
    // reunidos is how many entries of the row are gathered, and soloUna whether one card or all of
    // each número: a doble pareja takes its two entries with every card, four cards to slots 1..4
    // and the kicker last, while no combination takes five entries one card each.
    int reunidos = 5;
    bool soloUna = true;
    if (mejor == JugRepoker || mejor == JugPoker) {
        reunidos = 1;
        soloUna = false;
    } else if (mejor == JugFull || mejor == JugTrio || mejor == JugDoblePareja) {
        reunidos = 2;
        soloUna = false;
    } else if (mejor == JugPareja) {
        reunidos = 3;
        soloUna = false;
    }
    int d = 1;
    for (int k = 1; k <= reunidos; ++k) Reune(jugador, c[k], soloUna, d);
}

RegistroJuego RegistroPoker() {
    RegistroJuego r;
    r.codigo = kPoker;
    r.Partida = PartidaPoker;
    r.DecideJugada = DecideJugadaPoker;
    r.Aconseja = AconsejaPoker;
    r.OrdenaMano = OrdenaManoPoker;
    r.JuegaConFichas = true;
    r.CumpleLeyApertura = PuedeAbrir;
    r.ApuestaFicha = [](int jugador, int ficha) { ApuestaFicha(jugador, ficha); };
    r.HanIdoTodosConResto = HanIdoTodosConResto;
    r.AlPulsarCarta = ClicEnCarta::MarcaDescarte;
    r.SeparacionPulsadores = 24;
    r.DescartaMarcandoCartas = true;
    r.ServidoSinDescartes = true;
    r.AccionContinuar = AccionPoker;
    r.MazoInicial = SitioDelMazo::Lateral;
    r.AsientoRecibeCartas = RecibeCartas::ConFichasOApuesta;
    r.PreparaBaraja = PreparaPoker;
    r.PreparaTablas = PreparaTablasPokerDeLaBaraja;
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaCartasEnBaraja},
                 {kNormaComodines}, {kNormaLeyApertura}, {kNormaRestoInicial},
                 {kNormaApuestaSalida}, {kNormaLimiteDescartes}, {kNormaApuestaMaxima}},
                60, true, 37};
    r.BarajaFrancesa = true;
    r.Estadisticas = PaginaEstadisticas::Poker;
    r.TemaEstadisticas = 2175;
    r.CifrasDePoker = CifrasManoPoker;
    // The scoreboard: each seat's play and cards, the pot; the history counts chips.
    r.Marcador.Pagina = PaginaMarcador::CuatroAsientos;
    r.Marcador.TemaAyuda = 2187;
    r.Historico = HistoricoDeGanancias();
    return r;
}

}  // namespace vdr
