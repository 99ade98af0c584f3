#include "model/ordena.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include "model/estado_aplicacion.h"
#include "games/mus/valores.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/estado_combinaciones.h"
#include "model/registro_juegos.h"
#include "model/vista.h"
#include "games/poker/tablas_poker.h"

namespace vdr {

namespace {

using Carta = int16_t[6];

Carta& Slot(int jugador, int slot) { return Cartas[jugador][SerieActual][slot]; }

void Intercambia(int jugador, int a, int b) {
    if (a == b) return;
    std::swap(Slot(jugador, a), Slot(jugador, b));
}

int UltimoSlot() { return std::clamp<int>(MaxCartasMano, 0, kMaxSlots); }

std::string Digitos(int valor, int ancho) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%0*d", ancho, valor);
    return texto;
}

// Mus a 8 Reyes: the Treses count as Reyes and the Doses as Ases.
int ValorOrdenMus(int numero) {
    if (TipoMus != 2) return numero;
    switch (numero) {
        case 1:
            return 1;
        case 2:
            return 0;
        case 3:
            return 12;
        case 10:
            return 10;
        case 11:
            return 11;
        case 12:
            return 13;
        default:
            return numero;
    }
}

// Gathers the cards of número `numero` to the front, from position d on.
void Reune(int jugador, int numero, bool soloUna, int& d) {
    if (numero == 0) return;
    for (int s = 1; s <= UltimoSlot(); ++s) {
        if (Slot(jugador, s)[AtrPalo] == 0 || Slot(jugador, s)[AtrNumero] != numero) continue;
        Intercambia(jugador, s, d);
        ++d;
        if (soloUna) return;
    }
}

void OrdenaPoker(int jugador) {
    const int16_t asiento = static_cast<int16_t>(jugador);
    ClasificaJugadas(asiento);
    const int mejor = MejorJugada[jugador];
    const int16_t* c = ClasificacionJugadas[jugador][std::clamp(mejor, 0, 17)];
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

// Places the cards in the order of the list of posiciones, occupied posiciones first.
void Reconstruye(int jugador, std::vector<int> posiciones) {
    for (size_t k = 0; k < posiciones.size(); ++k) {
        const int destino = static_cast<int>(k) + 1;
        const int origen = posiciones[k];
        if (origen == destino) continue;
        Intercambia(jugador, origen, destino);
        for (size_t j = k + 1; j < posiciones.size(); ++j) {
            if (posiciones[j] == destino) posiciones[j] = origen;
        }
    }
}

// The hand's posiciones in the order of the Chinchón meld evaluation: melds first.
std::vector<int> OrdenChinchon(int jugador) {
    const int n = std::clamp<int>(NumCartas[jugador][1], 0, kMaxCartasJugada);
    for (int p = 1; p <= n; ++p) {
        ManoTrabajo[p][1] = Cartas[jugador][1][p][AtrPalo];
        ManoTrabajo[p][2] = Cartas[jugador][1][p][AtrNumero];
    }
    if (const auto evalua = JuegoEnCurso().EvaluaConComodin) evalua(jugador, n);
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
        // A card the evaluation does not name, or names twice, stays behind the others.
        if (!BuscaCarta(jugador, palo, numero)) continue;
        if (std::find(posiciones.begin(), posiciones.end(), PosCartaBuscada) != posiciones.end())
            continue;
        posiciones.push_back(PosCartaBuscada);
    }
    return posiciones;
}

std::vector<int> OrdenPorClave(int jugador) {
    std::vector<std::pair<std::string, int>> claves;
    for (int s = 1; s <= UltimoSlot(); ++s) {
        std::string clave = ClaveOrden(jugador, s);
        if (!clave.empty()) claves.emplace_back(std::move(clave), s);
    }
    std::stable_sort(claves.begin(), claves.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<int> posiciones;
    for (const auto& [clave, slot] : claves) posiciones.push_back(slot);
    return posiciones;
}

}  // namespace

std::string ClaveOrden(int jugador, int slot) {
    const int palo = Slot(jugador, slot)[AtrPalo];
    const int numero = Slot(jugador, slot)[AtrNumero];
    if (palo == 0) return {};
    switch (JuegoActual) {
        case kBlackJack:
        case kSieteYMedia:
            return Digitos(numero, 2) + Digitos(palo, 1);
        case kTute:
        case kBrisca:
            return Digitos(palo, 1) + Digitos(10 - OrdenCarta[std::clamp(numero, 0, 13)], 2);
        case kMus:
            return Digitos(14 - ValorOrdenMus(numero), 2) + Digitos(palo, 1);
        default:
            return Digitos(palo, 1) + Digitos(numero, 2);
    }
}

void OrdenaCartas(int jugador) {
    if (jugador < 1 || jugador > 4 || SerieActual < 0 || SerieActual > 4) return;
    if (JuegoActual == kPoker) {
        OrdenaPoker(jugador);
    } else {
        Reconstruye(jugador,
                    JuegoActual == kChinchon ? OrdenChinchon(jugador) : OrdenPorClave(jugador));
    }
    Vista().JugadorCambiado(jugador);
}

}  // namespace vdr
