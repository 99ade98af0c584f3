/*
 * Wraps one 64-bit Mersenne Twister shared through ElAzar(). A clock reseed mixes the time with
 * two draws of the current state, and a fixed seed blocks reseeding until it is released.
 */
#include "platform/azar.h"

#include <chrono>

namespace vdr {

void Azar::SiembraDelReloj() {
    if (fija_) return;
    const auto ahora = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    std::seed_seq mezcla{static_cast<uint64_t>(ahora), static_cast<uint64_t>(ahora >> 32),
                         motor_(), motor_()};
    motor_.seed(mezcla);
}

void Azar::FijaSemilla(uint64_t semilla) {
    motor_.seed(semilla);
    fija_ = true;
}

double Azar::Rnd() {
    // 53 random bits scaled into [0, 1): never 1.0.
    return static_cast<double>(motor_() >> 11) * 0x1.0p-53;
}

int Azar::Entero(int desde, int hasta) {
    if (hasta <= desde) return desde;
    // This is a modulo reduction: Entero(1, 6) is 1 plus motor_() % 6.
    return desde + static_cast<int>(motor_() % static_cast<uint64_t>(hasta - desde + 1));
}

Azar& ElAzar() {
    static Azar azar;
    return azar;
}

}  // namespace vdr
