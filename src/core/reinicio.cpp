#include "core/reinicio.h"

#include <vector>

namespace vdr {

namespace {
std::vector<std::function<void()>>& Reinicios() {
    static std::vector<std::function<void()>> reinicios;
    return reinicios;
}
}  // namespace

void RegistraReinicio(std::function<void()> reinicio) {
    Reinicios().push_back(std::move(reinicio));
}

void ReiniciaEstado() {
    for (auto& r : Reinicios()) r();
}

}  // namespace vdr
