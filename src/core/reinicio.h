#pragma once
// The shared state of the program lives in one struct per subsystem, with a reference per
// variable under its own name. ReiniciaEstado() puts every registered struct back to its
// initial values (the tests start each case from there).

#include <functional>
#include <new>

namespace vdr {

void RegistraReinicio(std::function<void()> reinicio);
void ReiniciaEstado();

template <typename T>
bool RegistraEstado(T& estado) {
    RegistraReinicio([&estado] {
        estado.~T();
        new (&estado) T();
    });
    return true;
}

}  // namespace vdr
