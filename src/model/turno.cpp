#include "model/turno.h"

#include "model/estado_mesa.h"

namespace vdr {

namespace {

int16_t Envuelve(int asiento) {
    if (asiento >= 5) return 1;
    if (asiento <= 0) return 4;
    return static_cast<int16_t>(asiento);
}

bool FueraDeLaMano(int asiento) {
    return (JuegoActual == kChinchon || JuegoActual == kPumba) && !JugadorEnJuego[asiento];
}

int PasoDelJuego() {
    const int paso = JuegoActual == kPumba ? SentidoPumba : Sentido;
    return paso < 0 ? -1 : 1;
}

// Steps at most four times: when no seat qualifies the seat is left where the last step put
// it, rather than searching forever.
template <typename Acepta>
void Busca(int16_t& asiento, int paso, Acepta acepta) {
    int s = asiento;
    for (int intento = 0; intento < 4; ++intento) {
        s = Envuelve(s + paso);
        if (acepta(s)) break;
    }
    asiento = Envuelve(s);
}

}  // namespace

void AvanzaJugador(int16_t& asiento) {
    Busca(asiento, PasoDelJuego(),
          [](int s) { return EstadoJugador[s] == 1 && !FueraDeLaMano(s); });
}

void RetrocedeJugador(int16_t& asiento) {
    Busca(asiento, -PasoDelJuego(),
          [](int s) { return EstadoJugador[s] == 1 && !FueraDeLaMano(s); });
}

void AvanzaAsiento(int16_t& asiento) {
    Busca(asiento, Sentido < 0 ? -1 : 1, [](int s) { return EstadoJugador[s] == 1; });
}

}  // namespace vdr
