/*
 * Keeps four registries and runs them on demand: the state resets, the wiring resets, the makers
 * of copies and the checks against initial values. Each registry is a static inside a function, so
 * it is built at its first use, whichever registration reaches it first. Each run follows the
 * order of registration. A saved state calls every copy maker when it is built and replays the
 * copies on Restaura.
 */
#include "core/reinicio.h"

#include <cstdlib>
#include <vector>

#include <cxxabi.h>

namespace vdr {

namespace {
std::vector<std::function<void()>>& Reinicios() {
    static std::vector<std::function<void()>> reinicios;
    return reinicios;
}
std::vector<std::function<void()>>& ReiniciosConexiones() {
    static std::vector<std::function<void()>> reinicios;
    return reinicios;
}
std::vector<std::function<Restauracion()>>& Guardados() {
    static std::vector<std::function<Restauracion()>> guardados;
    return guardados;
}
struct Comprobacion {
    const std::type_info* tipo;
    std::function<bool()> comoAlEmpezar;
};
std::vector<Comprobacion>& Comprobaciones() {
    static std::vector<Comprobacion> comprobaciones;
    return comprobaciones;
}
// Demangles the type's name so the report can be read; when demangling fails, the raw name from
// type_info is kept, and freeing a null result does nothing.
std::string NombreDeTipo(const std::type_info& tipo) {
    int error = 0;
    char* nombre = abi::__cxa_demangle(tipo.name(), nullptr, nullptr, &error);
    std::string resultado = error == 0 && nombre ? nombre : tipo.name();
    std::free(nombre);
    return resultado;
}
}  // namespace

void RegistraReinicio(std::function<void()> reinicio) {
    Reinicios().push_back(std::move(reinicio));
}

void ReiniciaEstado() {
    for (auto& r : Reinicios()) r();
}

void RegistraReinicioConexiones(std::function<void()> reinicio) {
    ReiniciosConexiones().push_back(std::move(reinicio));
}

// The wiring goes back first, then the state, so each state reset runs with the wiring already
// restored.
void ReiniciaTodo() {
    for (auto& r : ReiniciosConexiones()) r();
    ReiniciaEstado();
}

void RegistraGuardado(std::function<Restauracion()> guarda) {
    Guardados().push_back(std::move(guarda));
}

void RegistraComprobacion(const std::type_info& tipo, std::function<bool()> comoAlEmpezar) {
    Comprobaciones().push_back({&tipo, std::move(comoAlEmpezar)});
}

std::vector<std::string> EstadosCambiados() {
    std::vector<std::string> cambiados;
    for (const auto& c : Comprobaciones())
        if (!c.comoAlEmpezar()) cambiados.push_back(NombreDeTipo(*c.tipo));
    return cambiados;
}

EstadosGuardados::EstadosGuardados() {
    // The capacity is reserved once, because each registered struct yields exactly one
    // restoration.
    restauraciones_.reserve(Guardados().size());
    for (auto& g : Guardados()) restauraciones_.push_back(g());
}

void EstadosGuardados::Restaura() const {
    for (const auto& r : restauraciones_) r();
}

}  // namespace vdr
