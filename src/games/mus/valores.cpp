#include "games/mus/valores.h"

// Own
#include "model/estado_aplicacion.h"
#include "core/puntos.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"

// std
#include <algorithm>

namespace vdr {

namespace {

constexpr int kMusA8Reyes = 2;

// C(4, k): the ways to take k cards of one número from its four suits.
constexpr int32_t kCombinacionesDeCuatro[5] = {1, 4, 6, 4, 1};

bool EsAsiento(int jugador) { return jugador >= 0 && jugador <= 4; }

bool ManoTrabajoTieneNumero(int numero) {
    for (int slot = 1; slot <= 4; ++slot) {
        if (ManoTrabajo[slot][2] == numero) return true;
    }
    return false;
}

int16_t OrdenDelJuego(int puntos) {
    switch (puntos) {
        case 31:
            return 1;
        case 32:
            return 2;
        case 40:
            return 3;
        case 37:
            return 4;
        case 36:
            return 5;
        case 35:
            return 6;
        case 34:
            return 7;
        case 33:
            return 8;
        default:
            return 0;  // 38 and 39 cannot be made with Mus cards
    }
}

bool EsTreintaYUnaReal(int jugador, int puntos, const int (&m)[4]) {
    if (puntos != 31) return false;
    const bool tresSietes = m[0] == 7 && m[1] == 7 && m[2] == 7;
    switch (La31Real) {
        case 2:  // "3 Sietes y una Sota"
            return tresSietes && ManoTrabajoTieneNumero(10);
        case 3:  // "3 Sietes y un Rey": a 3 is a Rey under "Mus a 8 Reyes"
            return tresSietes && (ManoTrabajoTieneNumero(12) ||
                                  (TipoMus == kMusA8Reyes && ManoTrabajoTieneNumero(3)));
        case 4:  // "3 Sietes y un Rey barbado"
            return tresSietes && ManoTrabajoTieneNumero(12);
        case 5:  // "3 Sietes y una Figura"
            return tresSietes && (ManoTrabajoTieneNumero(10) || ManoTrabajoTieneNumero(11) ||
                                  ManoTrabajoTieneNumero(12));
        case 6:  // "Sietes C.E.B. y Sota Oros": named cards, so the seat's real hand decides
            return BuscaCarta(jugador, 2, 7) && BuscaCarta(jugador, 3, 7) &&
                   BuscaCarta(jugador, 4, 7) && BuscaCarta(jugador, 1, 10);
        default:  // 1, "No se considera"
            return false;
    }
}

}  // namespace

int16_t ValorMus(int numero) {
    int v = numero > 7 ? numero - 2 : numero;
    if (TipoMus == kMusA8Reyes) {
        if (v == 3) v = 10;
        if (v == 2) v = 1;
    }
    return static_cast<int16_t>(v);
}

namespace {

// The values of four números under the rules in force, worked out afresh.
TipoValoresMus Valores(int jugador);

// The decisions evaluate the same few hands over and over: the values of each set of four
// números are kept with everything they were worked out from (the números, the card values
// of Juego and Punto, "Tipo de juego" and "La 31 Real"), and given again while all of it is
// the same. "Sietes C.E.B. y Sota Oros" names suits, so its hands are always worked out.
struct ValoresGuardados {
    int16_t numeros[4]{};
    int64_t puntos[4]{};
    int16_t tipoMus = -1;
    int16_t la31Real = -1;
    TipoValoresMus valores;
};

TipoValoresMus ValoresDeLaMano(int jugador) {
    static ValoresGuardados guardados[256];
    if (La31Real == 6) return Valores(jugador);
    int16_t n[4];
    for (int k = 0; k < 4; ++k) {
        n[k] = ManoTrabajo[k + 1][2];
        if (n[k] < 0 || n[k] > 13) return Valores(jugador);
    }
    std::sort(n, n + 4);
    const unsigned clave = static_cast<unsigned>(n[0] | n[1] << 4 | n[2] << 8 | n[3] << 12);
    ValoresGuardados& g = guardados[(clave ^ (clave >> 7) ^ (clave >> 13)) & 255u];
    bool igual = g.tipoMus == TipoMus && g.la31Real == La31Real;
    for (int k = 0; k < 4 && igual; ++k)
        igual = g.numeros[k] == n[k] && g.puntos[k] == ValorCarta[n[k]].Diezmilesimas();
    if (!igual) {
        g.valores = Valores(jugador);
        g.tipoMus = TipoMus;
        g.la31Real = La31Real;
        for (int k = 0; k < 4; ++k) {
            g.numeros[k] = n[k];
            g.puntos[k] = ValorCarta[n[k]].Diezmilesimas();
        }
    }
    return g.valores;
}

}  // namespace

void CalculaValoresMus(int jugador, std::optional<int> manoTrabajo) {
    if (!manoTrabajo && EsAsiento(jugador)) {
        for (int slot = 1; slot <= 4; ++slot) {
            ManoTrabajo[slot][1] = Cartas[jugador][1][slot][AtrPalo];
            ManoTrabajo[slot][2] = Cartas[jugador][1][slot][AtrNumero];
        }
    }
    const TipoValoresMus v = ValoresDeLaMano(jugador);
    ValoresMano = v;

    if (EsAsiento(jugador)) {
        Lances[kGrandes].Tiene[jugador] = true;
        Lances[kChicas].Tiene[jugador] = true;
        Lances[kPares].Tiene[jugador] = v.Pares != 0;
        Lances[kJuego].Tiene[jugador] = v.PuntosJuego >= 31;
        Lances[kPunto].Tiene[jugador] = true;
    }
}

namespace {

TipoValoresMus Valores(int jugador) {
    int m[4];
    for (int k = 0; k < 4; ++k) m[k] = ValorMus(ManoTrabajo[k + 1][2]);
    std::sort(m, m + 4);

    TipoValoresMus v;
    v.Grandes = 1000 * (m[3] - 1) + 100 * (m[2] - 1) + 10 * (m[1] - 1) + (m[0] - 1);
    v.Chicas = 1000 * (10 - m[0]) + 100 * (10 - m[1]) + 10 * (10 - m[2]) + (10 - m[3]);

    int porValor[11]{};
    for (int valor : m) {
        if (valor >= 1 && valor <= 10) ++porValor[valor];
    }
    int par1 = 0;
    int par2 = 0;
    int numPares = 0;
    int trio = 0;
    for (int valor = 10; valor >= 1; --valor) {
        switch (porValor[valor]) {
            case 2:
                (numPares == 0 ? par1 : par2) = valor;
                ++numPares;
                break;
            case 3:
                trio = valor;
                break;
            case 4:
                par1 = par2 = valor;
                numPares = 2;
                break;
            default:
                break;
        }
    }
    if (numPares == 2) {
        v.Pares = 4000 + 100 * (par1 - 1) + 10 * (par2 - 1);
        v.TipoPares = 3;
    } else if (trio != 0) {
        int suelta = 0;
        for (int valor = 1; valor <= 10 && suelta == 0; ++valor) {
            if (porValor[valor] == 1) suelta = valor;
        }
        v.Pares = 3000 + 100 * (trio - 1) + 10 * (suelta - 1);
        v.TipoPares = 2;
    } else if (numPares == 1) {
        v.Pares = 2000 + 100 * (par1 - 1);
        int peso = 10;
        for (int valor = 10; valor >= 1 && peso > 0; --valor) {
            if (porValor[valor] == 1) {
                v.Pares += (valor - 1) * peso;
                peso /= 10;
            }
        }
        v.TipoPares = 1;
    }

    // The weight counts números, not Mus values: a 3 and a Rey are different cards.
    int porNumero[13]{};
    for (int slot = 1; slot <= 4; ++slot) {
        const int numero = ManoTrabajo[slot][2];
        if (numero >= 1 && numero <= 12) ++porNumero[numero];
    }
    v.Peso = 1;
    for (int numero = 1; numero <= 12; ++numero)
        v.Peso *= kCombinacionesDeCuatro[porNumero[numero]];

    Puntos suma;
    for (int slot = 1; slot <= 4; ++slot) {
        const int numero = ManoTrabajo[slot][2];
        if (numero >= 0 && numero <= 13) suma += ValorCarta[numero];
    }
    const int puntos = suma.Entero();
    if (puntos >= 31) {
        v.PuntosJuego = static_cast<int16_t>(puntos);
        v.OrdenJuego = OrdenDelJuego(puntos);
    } else {
        v.Punto = static_cast<int16_t>(puntos);
    }
    if (La31Real >= 2) v.TreintaYUnaReal = EsTreintaYUnaReal(jugador, puntos, m);
    return v;
}

}  // namespace

void PreparaValoresMus() {
    for (int numero = 1; numero <= 13; ++numero) NumeroEnJuego[numero] = true;
    NumeroEnJuego[8] = false;
    NumeroEnJuego[9] = false;
    NumeroEnJuego[13] = false;

    const bool ochoReyes = TipoMus == kMusA8Reyes;
    ValorCarta[1] = 1;
    ValorCarta[2] = ochoReyes ? 1 : 2;
    ValorCarta[3] = ochoReyes ? 10 : 3;
    for (int numero = 4; numero <= 7; ++numero) ValorCarta[numero] = numero;
    ValorCarta[10] = 10;
    ValorCarta[11] = 10;
    ValorCarta[12] = 10;
}

}  // namespace vdr
