#include "model/mazo.h"

#include <algorithm>
#include <cmath>

#include "model/estado_aplicacion.h"
#include "platform/azar.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/vista.h"

namespace vdr {

namespace {

constexpr int16_t kNumeroComodin = 90;
constexpr int kPausaCartaDada = 60;
constexpr int kPausaBarajar = 400;

int PosicionAlAzar(int desde, int cuantas) {
    return desde + static_cast<int>(std::floor(ElAzar().Rnd() * cuantas));
}

// Puts a card on a random free position among desde..desde + cuantas − 1. The caller
// guarantees that one is free.
void ColocaAlAzar(int desde, int cuantas, int palo, int numero) {
    int p = PosicionAlAzar(desde, cuantas);
    while (Mazo[p][1] != 0) p = PosicionAlAzar(desde, cuantas);
    Mazo[p][1] = static_cast<int16_t>(palo);
    Mazo[p][2] = static_cast<int16_t>(numero);
}

// Moves the cards still in the stock down to position 1 and clears everything after them,
// so that a mix can always append behind the stock without passing its last position.
void CompactaMazo() {
    const int primera = SiguienteCarta;
    for (int i = 0; i < CartasEnMazo; ++i) {
        Mazo[1 + i][1] = Mazo[primera + i][1];
        Mazo[1 + i][2] = Mazo[primera + i][2];
    }
    for (int p = CartasEnMazo + 1; p <= kMaxPosicionesMazo; ++p) Mazo[p][1] = Mazo[p][2] = 0;
    SiguienteCarta = 1;
}

// Mus and Póker: the player has just put his n discards on the pile; the cards below them go
// back into the stock, behind its last card, in random order.
void MezclaDescartes(int n) {
    Vista().Mensaje("Mezclar cartas descartadas",
                   "Como no hay suficientes cartas en el mazo para cubrir  el  descarte de "
                   "este jugador  se  va a proceder a mezclar las cartas de los descartes "
                   "anteriores.",
                   4, 0);
    const int propios = std::clamp(n, 0, static_cast<int>(NumDescartes));
    const int m = NumDescartes - propios;
    if (SiguienteCarta + CartasEnMazo + m - 1 > kMaxPosicionesMazo) CompactaMazo();
    const int b = SiguienteCarta + CartasEnMazo;
    for (int p = b; p < b + m; ++p) Mazo[p][1] = Mazo[p][2] = 0;
    for (int i = 1; i <= m; ++i) ColocaAlAzar(b, m, Descartes[i][1], Descartes[i][2]);
    for (int i = 1; i <= propios; ++i) {
        Descartes[i][1] = Descartes[m + i][1];
        Descartes[i][2] = Descartes[m + i][2];
    }
    for (int i = propios + 1; i <= NumDescartes; ++i) Descartes[i][1] = Descartes[i][2] = 0;
    NumDescartes = static_cast<int16_t>(propios);
    Vista().DescartesCambiados();
    CartasEnMazo = static_cast<int16_t>(CartasEnMazo + m);
    Vista().MazoCambiado();
}

}  // namespace

void BarajaCartas() {
    Vista().Sonido(kSonidoBarajar, true);
    Vista().Pausa(kPausaBarajar);
    const int total = std::clamp<int>(TotalCartas, 0, kMaxPosicionesMazo);
    CartasEnMazo = static_cast<int16_t>(total);
    NumDescartes = 0;
    SiguienteCarta = 1;
    if (JuegoActual != kBlackJack) Vista().MazoCambiado();
    for (auto& posicion : Mazo) posicion[0] = posicion[1] = posicion[2] = 0;
    ElAzar().SiembraDelReloj();

    // A deck constant out of step with the others must not leave the search for a free
    // position without one: cards beyond the stock's size are left out.
    int puestas = 0;
    auto pon = [&](int palo, int numero) {
        if (puestas == total) return;
        ColocaAlAzar(1, total, palo, numero);
        ++puestas;
    };
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= CartasPorPalo && numero <= 13; ++numero) {
            if (!NumeroEnJuego[numero]) continue;
            for (int b = 0; b < NumBarajas; ++b) pon(palo, numero);
        }
    }
    for (int j = 1; j <= NumComodines; ++j) pon(kPaloComodin, kNumeroComodin + j);
}

void DaCartas(int16_t jugador, int16_t& n, int16_t tapada) {
    if (jugador < 0 || jugador > 4) return;
    n = std::max<int16_t>(n, 0);
    if (n > CartasEnMazo) {
        if (JuegoActual == kMus || JuegoActual == kPoker) {
            MezclaDescartes(n);
        } else {
            if (JuegoActual == kBlackJack) {
                BarajaCartas();
            } else {
                n = CartasEnMazo;
            }
            Vista().MazoCambiado();
        }
        // Never hand out positions past the stock's last card, whatever the piles held.
        n = std::min(n, CartasEnMazo);
    }

    const int serie = SerieActual;
    auto& mano = Cartas[jugador][serie];
    int k = 1;
    while (k <= kMaxSlots && mano[k][AtrPalo] != 0) ++k;
    n = static_cast<int16_t>(std::min(static_cast<int>(n), kMaxSlots + 1 - k));

    const int primera = SiguienteCarta;
    for (int i = primera; i < primera + n; ++i, ++k) {
        mano[k][AtrPalo] = Mazo[i][1];
        mano[k][AtrNumero] = Mazo[i][2];
        mano[k][AtrVista] =
            (JuegoActual == kSieteYMedia && tapada == 0) ? int16_t{2} : CartasJugador[jugador];
        mano[k][AtrMarca] = 2;
        mano[k][AtrTapada] = tapada;
        ++NumCartas[jugador][serie];
        --CartasEnMazo;
        Vista().MazoCambiado();
        Vista().CartaRobada(jugador, serie, k);
        Vista().JugadorCambiado(jugador);
        Vista().Pausa(kPausaCartaDada);
    }
    SiguienteCarta = static_cast<int16_t>(SiguienteCarta + n);
}

float PuntosMano(int jugador, int mano) {
    ManoBlanda = false;
    ManoDura = false;
    if (jugador < 0 || jugador > 4 || mano < 0 || mano > 4) return 0.0f;
    Puntos total;
    bool as = false;
    const int n = std::min<int>(NumCartas[jugador][mano], kMaxSlots);
    for (int slot = 1; slot <= n; ++slot) {
        const int numero = Cartas[jugador][mano][slot][AtrNumero];
        if (numero >= 1 && numero <= 13) total += ValorCarta[numero];
        if (numero == 1) as = true;
    }
    const auto valor = static_cast<float>(total.Valor());
    if (JuegoActual != kBlackJack) return valor;
    if (as && total <= Puntos(11)) {
        ManoBlanda = true;
        return valor + 10.0f;
    }
    ManoDura = true;
    return valor;
}

}  // namespace vdr
