#include <cmath>
#include <vector>

#include "core/puntos.h"
#include "games/siete/siete.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/vista.h"
#include "platform/azar.h"

namespace vdr {

namespace {

constexpr int kMinimoParaLaRegla = 4;

// The stock position the Four goes to, whose card it takes: never one of the next two cards
// to draw nor the last one. A stock too short for that gives any card left that is not
// itself a Four (so the exchange always ends); 0 when there is none.
int PosicionDeCambio() {
    const double r = ElAzar().Rnd();
    if (CartasEnMazo >= kMinimoParaLaRegla)
        return Redondea(r * (CartasEnMazo - 4) + SiguienteCarta + 2);
    std::vector<int> posibles;
    for (int i = SiguienteCarta; i < SiguienteCarta + CartasEnMazo; ++i)
        if (i >= 1 && i <= kMaxPosicionesMazo && Mazo[i][2] != 4) posibles.push_back(i);
    if (posibles.empty()) return 0;
    return posibles[static_cast<size_t>(r * static_cast<double>(posibles.size()))];
}

}  // namespace

void AbreJuegoSiete() {
    const int j = JugadorActual;
    const int s = SerieActual;
    if (!PuedeCambiarCuatro(j, s)) {
        PuedeAbrirJuego = false;
        return;
    }
    const int posicion = PosicionDeCambio();
    if (posicion < 1) {
        // Nothing in the stock to exchange it for: the Four stays.
        PuedeAbrirJuego = false;
        return;
    }
    auto& carta = Cartas[j][s][1];
    const int16_t paloCuatro = carta[AtrPalo];
    carta[AtrPalo] = Mazo[posicion][1];
    carta[AtrNumero] = Mazo[posicion][2];
    carta[AtrVista] = CartasJugador[j];
    carta[AtrTapada] = 1;
    if (j == JugadorBanca) {
        carta[AtrVista] = 2;
        carta[AtrTapada] = 0;
    }
    Mazo[posicion][1] = paloCuatro;
    Mazo[posicion][2] = 4;
    Vista().CuatroCambiado(j, s, paloCuatro);
    DecideJugadaSiete();
    if (carta[AtrNumero] != 4) PuedeAbrirJuego = false;
}

}  // namespace vdr
