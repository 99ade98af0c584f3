/*
 * Sorts a seat's hand of serie SerieActual. OrdenaCartas uses the game's own sort when it has one,
 * otherwise the order by key. OrdenPorClave lists the occupied slots by their key, and Reconstruye
 * moves the cards into that order by swaps.
 */
#include "model/ordena.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/vista.h"

namespace vdr {

namespace {

using Carta = int16_t[6];

Carta& Slot(int jugador, int slot) { return Cartas[jugador][SerieActual][slot]; }

void Intercambia(int jugador, int a, int b) {
    if (a == b) return;
    std::swap(Slot(jugador, a), Slot(jugador, b));
}

int UltimoSlot() { return std::clamp<int>(MaxCartasMano, 0, kMaxSlots); }

// Zero-padded to a fixed width, so palo 2 and número 7 give "207", and string order follows número
// order.
std::string Digitos(int valor, int ancho) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%0*d", ancho, valor);
    return texto;
}


std::vector<int> OrdenPorClave(int jugador) {
    std::vector<std::pair<std::string, int>> claves;
    for (int s = 1; s <= UltimoSlot(); ++s) {
        std::string clave = ClaveOrden(jugador, s);
        if (!clave.empty()) claves.emplace_back(std::move(clave), s);
    }
    // The stable sort keeps equal keys in their slot order.
    std::stable_sort(claves.begin(), claves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> posiciones;
    for (const auto& [clave, slot] : claves) posiciones.push_back(slot);
    return posiciones;
}

}  // namespace

void Reconstruye(int jugador, std::vector<int> posiciones) {
    for (size_t k = 0; k < posiciones.size(); ++k) {
        const int destino = static_cast<int>(k) + 1;
        const int origen = posiciones[k];
        if (origen == destino) continue;
        Intercambia(jugador, origen, destino);
        for (size_t j = k + 1; j < posiciones.size(); ++j) {
            // The card wanted later now sits where this one came from. Tracing [3,1,2]: after the
            // first swap the list becomes [3,3,2], and the hand ends as cards 3, 1, 2.
            if (posiciones[j] == destino) posiciones[j] = origen;
        }
    }
}

std::string ClaveOrden(int jugador, int slot) {
    const int palo = Slot(jugador, slot)[AtrPalo];
    const int numero = Slot(jugador, slot)[AtrNumero];
    if (palo == 0) return {};
    if (const auto clave = JuegoEnCurso().ClaveOrden) return clave(palo, numero);
    return Digitos(palo, 1) + Digitos(numero, 2);
}

void OrdenaCartas(int jugador) {
    if (jugador < 1 || jugador > 4 || SerieActual < 0 || SerieActual > 4) return;
    if (const auto ordena = JuegoEnCurso().OrdenaMano) {
        ordena(jugador);
    } else {
        Reconstruye(jugador, OrdenPorClave(jugador));
    }
    Vista().JugadorCambiado(jugador);
}

}  // namespace vdr
