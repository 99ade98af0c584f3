/*
 * Copies a seat's hand into ManoChinchon and runs the registered joker-aware evaluation, then
 * reads its results. CartasEnJugada lists the cards melds first, and CartasEnEscaleras and
 * CartasEnGrupos count them. During the lay-off phase, the list CartasACombinar decides which
 * cards may be played.
 */
#include "games/chinchon/jugadas_chinchon.h"

#include <algorithm>
#include <utility>

#include "core/codigos.h"
#include "games/chinchon/estado_chinchon.h"
#include "games/chinchon/evaluacion_chinchon.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/ordena.h"
#include "model/registro_juegos.h"

namespace vdr {

namespace {

bool EnCartasACombinar(int palo, int numero) {
    // Linear scan of CartasACombinar[1..n]; each DescomponeCarta overwrites the shared PaloCarta
    // and NumeroCarta.
    const int n = std::clamp<int>(NumCartasACombinar, 0, kMaxCartasACombinar);
    for (int k = 1; k <= n; ++k) {
        DescomponeCarta(CartasACombinar[k]);
        if (PaloCarta == palo && NumeroCarta == numero) return true;
    }
    return false;
}

// Copies the seat's hand into the work hand and evaluates it; through the registry, so that
// a test may stand in for the evaluation.
int EvaluaMano(int jugador) {
    const int n = std::clamp<int>(NumCartas[jugador][1], 0, kMaxCartasJugada);
    for (int p = 1; p <= n; ++p) {
        ManoChinchon[p].Palo = Cartas[jugador][1][p][AtrPalo];
        ManoChinchon[p].Numero = Cartas[jugador][1][p][AtrNumero];
    }
    // With no evaluation registered, the result globals read by the callers keep whatever they
    // held before.
    if (const auto evalua = Juego(kChinchon).EvaluaConComodin) evalua(jugador, n);
    return n;
}

}  // namespace

bool EsCartaPermitidaChinchon(int slot) {
    if (FaseJuego != kFaseCombinar) return true;
    const int jugador = JugadorActual;
    return EnCartasACombinar(Cartas[jugador][1][slot][AtrPalo],
                             Cartas[jugador][1][slot][AtrNumero]);
}

void OrdenaManoChinchon(int jugador) {
    const int n = EvaluaMano(jugador);
    std::vector<int> posiciones;
    for (int p = 1; p <= n; ++p) {
        const int codigo = CartasEnJugada[p];
        int palo = 1;
        int numero = 1;
        // The joker's stand-in is the As de Oros itself.
        if (codigo != ComodinVale || ComodinVale == 0) {
            DescomponeCarta(codigo);
            palo = PaloCarta;
            numero = NumeroCarta;
        }
        // Skipping unfound and already taken slots gives Reconstruye each position at most once.
        if (!BuscaCarta(jugador, palo, numero)) continue;
        if (std::find(posiciones.begin(), posiciones.end(), PosCartaBuscada) != posiciones.end())
            continue;
        posiciones.push_back(PosCartaBuscada);
    }
    Reconstruye(jugador, std::move(posiciones));
}

std::vector<int> CartasSueltasChinchon(int jugador) {
    const int n = EvaluaMano(jugador);
    std::vector<int> sueltas;
    // Leftovers follow the melded cards; e.g. 3 in runs, 3 in groups and n = 7 gives desde 7, so
    // one card is returned.
    const int desde = CartasEnEscaleras + CartasEnGrupos + 1;
    for (int p = std::max(desde, 1); p <= n; ++p) sueltas.push_back(CartasEnJugada[p]);
    return sueltas;
}

}  // namespace vdr
