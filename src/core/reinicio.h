#pragma once
// The shared state of the program lives in one struct per subsystem, with a reference per
// variable under its own name. ReiniciaEstado() puts every registered struct back to its
// initial values (the tests start each case from there); EstadosGuardados keeps a copy of
// every registered struct, to put back whatever a look-ahead changed.

#include <concepts>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <vector>

namespace vdr {

void RegistraReinicio(std::function<void()> reinicio);
void ReiniciaEstado();

// What is installed rather than held (the table window, the window system's views and
// loops, the platform's services, the windows the toolbar opens) is wiring: ReiniciaEstado()
// leaves it alone, so a case can clear the state between rows with its fakes in place.
// ReiniciaTodo() puts back every wiring registered here, then every state: a test that
// starts and ends with it leaves nothing behind for the next one in the same process.
void RegistraReinicioConexiones(std::function<void()> reinicio);
void ReiniciaTodo();

// A copy of a registered struct, kept by a saved state: calling it puts the copy back.
using Restauracion = std::function<void()>;
void RegistraGuardado(std::function<Restauracion()> guarda);

// A copy of every registered struct as it stands when made.
class EstadosGuardados {
  public:
    EstadosGuardados();
    // Puts every struct back as it was when the copy was made.
    void Restaura() const;

  private:
    std::vector<Restauracion> restauraciones_;
};

// Tells whether a registered struct stands at its initial values.
void RegistraComprobacion(const std::type_info& tipo, std::function<bool()> comoAlEmpezar);
// The names of the registered structs that no longer stand at their initial values: what a
// test left behind for the next one in the same process.
std::vector<std::string> EstadosCambiados();

template <typename T>
bool RegistraEstado(T& estado) {
    static_assert(std::is_copy_assignable_v<T>, "a registered state must be copyable");
    static_assert(std::equality_comparable<T>, "a registered state must be comparable");
    RegistraReinicio([&estado] {
        estado.~T();
        new (&estado) T();
    });
    RegistraGuardado([&estado]() -> Restauracion {
        return [&estado, copia = std::make_shared<const T>(estado)] { estado = *copia; };
    });
    RegistraComprobacion(typeid(T), [&estado] {
        // On the heap: some of these structs hold tables too large for the stack.
        const auto inicial = std::make_unique<const T>();
        return estado == *inicial;
    });
    return true;
}

}  // namespace vdr
