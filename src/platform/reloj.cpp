#include "platform/reloj.h"

#include <QDateTime>

#include <chrono>
#include <thread>

namespace vdr {

int64_t RelojSistema::Milisegundos() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

void RelojSistema::DuermeHasta(int64_t instante) {
    const int64_t resto = instante - Milisegundos();
    if (resto > 0) std::this_thread::sleep_for(std::chrono::milliseconds(resto));
}

std::string RelojSistema::FechaHora() {
    return QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMddHHmm")).toStdString();
}

}  // namespace vdr
