#include "core/reinicio.h"

#include <vector>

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

void ReiniciaTodo() {
    for (auto& r : ReiniciosConexiones()) r();
    ReiniciaEstado();
}

void RegistraGuardado(std::function<Restauracion()> guarda) {
    Guardados().push_back(std::move(guarda));
}

EstadosGuardados::EstadosGuardados() {
    restauraciones_.reserve(Guardados().size());
    for (auto& g : Guardados()) restauraciones_.push_back(g());
}

void EstadosGuardados::Restaura() const {
    for (const auto& r : restauraciones_) r();
}

}  // namespace vdr
