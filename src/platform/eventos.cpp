#include "platform/eventos.h"

#include <utility>

#include "platform/terminacion.h"

namespace vdr {

namespace {
std::function<void()> gDejaPasar;
std::function<void()> gRepinta;
std::function<void()> gEspera;
bool gAbandono = false;
int gProfundidad = 0;

// A match unwinds for the end of the program as for any abandonment: the session level then
// writes what is to be kept.
bool DebeDesenrollarse() { return (gAbandono || TerminacionPedida()) && gProfundidad > 0; }
}  // namespace

void DejaPasarEventos() {
    if (gDejaPasar) gDejaPasar();
    if (DebeDesenrollarse()) throw PartidaAbandonada{};
}

void EsperaEventos() {
    if (!gEspera) return DejaPasarEventos();
    gEspera();
    if (DebeDesenrollarse()) throw PartidaAbandonada{};
}

void RepintaSinEventos() {
    if (gRepinta) gRepinta();
}

void InstalaBuclesEventos(std::function<void()> dejaPasar, std::function<void()> repinta,
                          std::function<void()> espera) {
    gDejaPasar = std::move(dejaPasar);
    gRepinta = std::move(repinta);
    gEspera = std::move(espera);
}

void PideAbandono() { gAbandono = true; }
bool AbandonoPedido() { return gAbandono; }
void OlvidaAbandono() { gAbandono = false; }

DriverEnCurso::DriverEnCurso() { ++gProfundidad; }
DriverEnCurso::~DriverEnCurso() { --gProfundidad; }
int ProfundidadDrivers() { return gProfundidad; }

bool EjecutaDriver(const std::function<void()>& driver) {
    OlvidaAbandono();
    DriverEnCurso enCurso;
    try {
        driver();
    } catch (const PartidaAbandonada&) {
        OlvidaAbandono();
        return false;
    }
    return true;
}

}  // namespace vdr
