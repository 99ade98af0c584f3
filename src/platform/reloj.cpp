#include "platform/reloj.h"

#include <QDateTime>

#include <algorithm>
#include <chrono>
#include <thread>

#include <poll.h>

#include "platform/terminacion.h"

namespace vdr {

int64_t RelojSistema::Milisegundos() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RelojSistema::DuermeHasta(int64_t instante) {
    // The sleep watches the pipe of the termination signals: a slow pause must not keep the
    // program from ending at once.
    const int descriptor = DescriptorTerminacion();
    for (;;) {
        if (TerminacionPedida()) return;
        const int64_t resto = instante - Milisegundos();
        if (resto <= 0) return;
        if (descriptor < 0) {
            std::this_thread::sleep_for(std::chrono::milliseconds(resto));
            return;
        }
        pollfd vigilado{descriptor, POLLIN, 0};
        ::poll(&vigilado, 1, static_cast<int>(std::min<int64_t>(resto, 1000000)));
    }
}

std::string RelojSistema::FechaHora() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm")).toStdString();
}

}  // namespace vdr
