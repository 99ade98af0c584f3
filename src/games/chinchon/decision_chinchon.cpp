#include <algorithm>
#include <cmath>
#include <vector>

#include "games/chinchon/chinchon.h"
#include "games/chinchon/estado_chinchon.h"
#include "games/chinchon/evaluacion_chinchon.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

constexpr int kCartasMano = 7;

int CartaDe(int jugador, int slot, int atributo) { return Cartas[jugador][1][slot][atributo]; }

// Copies the first n cards of the seat's hand into the work hand.
int CopiaMano(int jugador) {
    const int n = std::clamp<int>(NumCartas[jugador][1], 0, kMaxCartasJugada);
    for (int p = 1; p <= n; ++p) {
        ManoChinchon[p].Palo = static_cast<int16_t>(CartaDe(jugador, p, AtrPalo));
        ManoChinchon[p].Numero = static_cast<int16_t>(CartaDe(jugador, p, AtrNumero));
    }
    return n;
}

// The other seats whose hands a player of this level may look into: the first of seats
// 1..4 that hold cards, one more every ten points of level from 70.
std::vector<int> AsientosInspeccionados(int yo, int nivel) {
    std::vector<int> r;
    const int n = nivel >= 70 ? (nivel - 60) / 10 : 0;
    for (int s = 1; s <= 4 && static_cast<int>(r.size()) < n; ++s) {
        if (s != yo && NumCartas[s][1] > 0) r.push_back(s);
    }
    return r;
}

// The share of the candidates above which a character leaves the discard pile alone.
double CuotaDeCaracter(int caracter) {
    if (caracter == 1) return 0.65;
    if (caracter == 3) return 0.35;
    return 0.5;
}

void FaseRobo(int yo, int32_t valorActual) {
    const int nivel = NivelJuego[yo];
    int slotComodin = 0;
    if (AsOrosComodin && BuscaCarta(yo, 1, 1)) slotComodin = PosCartaBuscada;
    const auto inspeccionados = AsientosInspeccionados(yo, nivel);
    const int n = std::min<int>(NumCartas[yo][1], kCartasMano);

    int topePalo = 0, topeNumero = 0;
    if (NumDescartes >= 1 && NumDescartes <= 54) {
        topePalo = Descartes[NumDescartes][1];
        topeNumero = Descartes[NumDescartes][2];
    }
    std::vector<int32_t> valores;
    int32_t valorDescarte = 0;
    // The draw phase marks no card as being discarded: one reading of the table serves
    // every trial, valued on rows of bits.
    const MesaEnBits mesa = MesaDelJugador(yo);
    Fila filas[5]{};  // the hand's first n cards
    for (int slot = 1; slot <= n; ++slot) {
        const int pl = CartaDe(yo, slot, AtrPalo);
        if (pl >= 1 && pl <= 4) filas[pl] = static_cast<Fila>(filas[pl] | BitDeCarta(pl, CartaDe(yo, slot, AtrNumero)));
    }
    int ultimoPalo = 0, ultimoNumero = 0, ultimoSlot = 0;
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 12; ++numero) {
            if (!NumeroEnJuego[numero]) continue;
            if (BuscaCarta(yo, palo, numero)) continue;
            const bool esTope = palo == topePalo && numero == topeNumero;
            if (!esTope && BuscaCarta(kJugadorDescartes, palo, numero)) continue;
            bool vista = false;
            for (int s : inspeccionados) vista = vista || BuscaCarta(s, palo, numero);
            if (vista) continue;
            int32_t valor = 0;
            const Fila nueva = BitDeCarta(palo, numero);
            for (int slot = 1; slot <= n; ++slot) {
                if (slot == slotComodin) continue;
                PosPrueba = static_cast<int16_t>(slot);
                if (AsOrosComodin) {
                    CopiaMano(yo);
                    ManoChinchon[slot].Palo = static_cast<int16_t>(palo);
                    ManoChinchon[slot].Numero = static_cast<int16_t>(numero);
                    valor = std::max(valor, ValoracionConComodin(yo, n, mesa));
                } else {
                    // The hand's cards are all different: the card in the slot leaves its
                    // cell and the card drawn takes its own.
                    Fila prueba[5];
                    std::copy(std::begin(filas), std::end(filas), std::begin(prueba));
                    const int pl = CartaDe(yo, slot, AtrPalo);
                    if (pl >= 1 && pl <= 4) prueba[pl] = static_cast<Fila>(prueba[pl] & ~BitDeCarta(pl, CartaDe(yo, slot, AtrNumero)));
                    prueba[palo] = static_cast<Fila>(prueba[palo] | nueva);
                    valor = std::max(valor, ValoracionDeFilas(yo, prueba, mesa));
                }
                ultimoPalo = palo;
                ultimoNumero = numero;
                ultimoSlot = slot;
            }
            if (esTope) valorDescarte = valor;
            valores.push_back(valor);
        }
    }
    // The finder's results stay those of the last trial, as the table and the tutor read them.
    if (ultimoSlot != 0) {
        PosPrueba = static_cast<int16_t>(ultimoSlot);
        CopiaMano(yo);
        ManoChinchon[ultimoSlot].Palo = static_cast<int16_t>(ultimoPalo);
        ManoChinchon[ultimoSlot].Numero = static_cast<int16_t>(ultimoNumero);
        EvaluaConComodin(yo, n);
    }
    int lugar = 1;
    for (int32_t v : valores) lugar += v > valorDescarte;
    const double cuota = CuotaDeCaracter(CaracterJugador[yo]) * static_cast<double>(valores.size());
    IAOrigenRobo = (valorDescarte > valorActual && lugar < cuota) ? int16_t{2} : int16_t{1};
}

void FaseDescarte(int yo) {
    const int n = std::min<int>(NumCartas[yo][1], kCartasMano + 1);
    struct Entrada {
        int32_t valor;
        int slot;
    };
    std::vector<Entrada> lista;
    // The hand without the card in `slot`, into the work hand; its number of cards.
    auto sinLaCarta = [&](int slot) {
        PosPrueba = static_cast<int16_t>(slot);
        int k = 0;
        for (int p = 1; p <= n; ++p) {
            if (p == slot) continue;
            ++k;
            ManoChinchon[k].Palo = static_cast<int16_t>(CartaDe(yo, p, AtrPalo));
            ManoChinchon[k].Numero = static_cast<int16_t>(CartaDe(yo, p, AtrNumero));
        }
        return k;
    };
    // Each discard is valued on rows of bits, the table read once and the card on its way
    // out marked on it.
    PosPrueba = 0;
    const MesaEnBits mesa = MesaDelJugador(yo);
    for (int slot = 1; slot <= n; ++slot) {
        const int k = sinLaCarta(slot);
        MesaEnBits conDescarte = mesa;
        const int palo = CartaDe(yo, slot, AtrPalo);
        if (palo >= 1 && palo <= 4)
            conDescarte.marcadas[palo] = static_cast<Fila>(conDescarte.marcadas[palo] | BitDeCarta(palo, CartaDe(yo, slot, AtrNumero)));
        lista.push_back({ValoracionConComodin(yo, k, conDescarte), slot});
    }
    // The finder's results stay those of the last discard tried.
    if (n >= 1) EvaluaConComodin(yo, sinLaCarta(n));
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Entrada& a, const Entrada& b) { return a.valor > b.valor; });
    for (auto& fila : JugadasPosibles) fila[0] = fila[1] = fila[2] = 0;
    for (size_t k = 0; k < lista.size(); ++k) {
        ValoresDescarte[k + 1] = lista[k].valor;
        // The shared list is 16-bit: it keeps the score in thousands, in the same order.
        JugadasPosibles[k + 1][1] = static_cast<int16_t>(lista[k].valor / 1000);
        JugadasPosibles[k + 1][2] = static_cast<int16_t>(lista[k].slot);
    }
    const int nivel = NivelJuego[yo];
    int entrada = 1;
    if (!(nivel >= 90 || static_cast<int>(std::floor(100 * AzarTurno + 1)) <= nivel)) {
        entrada = 8 - static_cast<int>(std::floor(7 * AzarTurno + 1));
    }
    entrada = std::clamp(entrada, 1, std::max<int>(static_cast<int>(lista.size()), 1));
    PosCartaElegida = JugadasPosibles[entrada][2];
}

void FaseCierre(int yo) {
    DecideCerrar(yo);
    if (PuedeCerrar && !IACierra) UmbralCierre[yo] = static_cast<int16_t>(UmbralCierre[yo] + 1);
}

void FaseCombinar(int yo) {
    std::fill(std::begin(CartasACombinar), std::end(CartasACombinar), int16_t{0});
    NumCartasACombinar = 0;
    std::fill(std::begin(CartasEnlazables), std::end(CartasEnlazables), int16_t{0});
    const int n = CopiaMano(yo);
    EvaluaConComodin(yo, n);
    const int ligadas = CartasEnEscaleras + CartasEnGrupos;
    const int sueltas = std::clamp(n - ligadas, 0, kMaxCartasEnlazables);
    for (int i = 1; i <= sueltas; ++i) CartasEnlazables[i] = CartasEnJugada[ligadas + i];

    const int receptor = JugadorReceptor;
    if (receptor < 1 || receptor > 4) return;
    const int m = CopiaMano(receptor);
    EvaluaConComodin(receptor, m);
    const int melded = CartasEnGrupos + CartasEnEscaleras;
    if (melded + 1 > kMaxCartasJugada || melded == 0) return;
    for (int i = 1; i <= sueltas; ++i) {
        DescomponeCarta(CartasEnlazables[i]);
        ManoChinchon[melded + 1].Palo = PaloCarta;
        ManoChinchon[melded + 1].Numero = NumeroCarta;
        EvaluaConComodin(receptor, melded + 1);
        if (CartasEnGrupos + CartasEnEscaleras == melded + 1 &&
            NumCartasACombinar < kMaxCartasACombinar) {
            CartasACombinar[++NumCartasACombinar] = CartasEnlazables[i];
        }
    }
}

}  // namespace

void DecideJugadaChinchon() {
    const int yo = JugadorActual;
    if (yo < 1 || yo > 4) return;
    const int16_t nivelGuardado = NivelJuego[yo];
    if (ModoTutor) NivelJuego[yo] = 100;

    const int n = CopiaMano(yo);
    EvaluaConComodin(yo, n);
    const int32_t valorActual = Valoracion;
    PuedeCerrar = PuntosSobrantes <= 5 && NumJugada > JugadoresEnMano;

    switch (FaseJuego) {
        case 1:
            FaseRobo(yo, valorActual);
            break;
        case kFaseDescarte:
            FaseDescarte(yo);
            break;
        case kFaseCierre:
            FaseCierre(yo);
            break;
        case kFaseCombinar:
            FaseCombinar(yo);
            break;
        default:
            break;
    }
    if (ModoTutor) NivelJuego[yo] = nivelGuardado;
}

}  // namespace vdr
