#pragma once
// Where the card model, the deck set-up, the shuffle and the waits reach routines that live
// in other subsystems (sounds, the table window, the Mus and Póker tables). Each hook is
// empty until its owner installs it; an empty hook does nothing, so the rules run the same
// without a window. The drawing of piles, flights and seats is built in and installed
// from the start; a test may put its own recorder in its place. The hooks are wiring, not
// state: ReiniciaEstado() leaves them alone.

#include <functional>
#include <string>
#include <utility>

#include "table/jugador.h"

namespace vdr {

struct GanchosMesa {

    // Redraws a seat with its hand.
    std::function<void(int jugador)> DibujaJugador = [](int jugador) {
        vdr::DibujaJugador(jugador);
    };
};

inline GanchosMesa ganchosMesa;

// Calls a hook when one is installed.
template <typename F, typename... Args>
void Llama(const F& gancho, Args&&... args) {
    if (gancho) gancho(std::forward<Args>(args)...);
}

}  // namespace vdr
