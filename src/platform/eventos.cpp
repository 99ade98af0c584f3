#include "platform/eventos.h"

#include <utility>

#include "platform/terminacion.h"

namespace vdr {

namespace {
std::function<void()> gDejaPasar;
std::function<void()> gRepinta;
std::function<void()> gEspera;
std::function<void()> gSuelta;
bool gAbandono = false;
// Set by a repaint that handles no input (a pause, a flight): from then on the picture
// changes under input that waits in the queue, until the next pass of events lets it go.
bool gOcupada = false;
bool gSoltando = false;
// The flag of the person's wait in force (nullptr: none), and whether the table has been
// repainted without events during it since the last pass.
const bool* gEsperaPersona = nullptr;
bool gRepintadaEnEspera = false;

bool EsperaViva() { return gEsperaPersona && *gEsperaPersona; }

int gProfundidad = 0;

// A match unwinds for the end of the program as for any abandonment: the session level then
// writes what is to be kept.
bool DebeDesenrollarse() { return (gAbandono || TerminacionPedida()) && gProfundidad > 0; }
}  // namespace

void DesenrollaSiSePidio() {
    if (DebeDesenrollarse()) throw PartidaAbandonada{};
}

void DejaPasarEventos() {
    PasaEntradaRetenida();
    if (gDejaPasar) gDejaPasar();
    DesenrollaSiSePidio();
}

void EsperaEventos() {
    if (!gEspera) return DejaPasarEventos();
    PasaEntradaRetenida();
    gEspera();
    DesenrollaSiSePidio();
}

void RepintaSinEventos() {
    if (EsperaViva()) {
        gRepintadaEnEspera = true;
    } else {
        gOcupada = true;
    }
    if (gRepinta) gRepinta();
}

bool EntradaRetenida() { return gSoltando; }

// Input queued while the table was busy was made on a picture that has changed since: the
// first pass of events after it lets that input go before anything else is handled.
void PasaEntradaRetenida() {
    // A press that ended the wait (Continue, an answer) showed its pressed look while the
    // wait was still on: what was queued behind it would land on what comes after the wait.
    if (gRepintadaEnEspera && !EsperaViva()) gOcupada = true;
    gRepintadaEnEspera = false;
    if (!gOcupada) return;
    gOcupada = false;
    if (!gSuelta) return;
    // A press let go may itself repaint and pass events again: when that inner pass ends,
    // the rest of the outer one is still input made on the old picture.
    struct Soltando {
        Soltando() : antes(gSoltando) { gSoltando = true; }
        ~Soltando() { gSoltando = antes; }
        bool antes;
    } soltando;
    gSuelta();
}

EsperaDeLaPersona::EsperaDeLaPersona(const bool& viva) : anterior_(gEsperaPersona) {
    gEsperaPersona = &viva;
}
// The wait is over and the picture is about to change: what was queued behind its last
// repaints (the second click of a double click on Continue) must not reach the next wait.
EsperaDeLaPersona::~EsperaDeLaPersona() {
    gEsperaPersona = anterior_;
    if (gRepintadaEnEspera) gOcupada = true;
    gRepintadaEnEspera = false;
}

EntradaNueva::EntradaNueva() : soltando_(gSoltando) { gSoltando = false; }
EntradaNueva::~EntradaNueva() { gSoltando = soltando_; }

void InstalaBuclesEventos(std::function<void()> dejaPasar, std::function<void()> repinta,
                          std::function<void()> espera, std::function<void()> suelta) {
    gDejaPasar = std::move(dejaPasar);
    gRepinta = std::move(repinta);
    gEspera = std::move(espera);
    gSuelta = std::move(suelta);
    gOcupada = false;
    gSoltando = false;
    gRepintadaEnEspera = false;
}

bool BuclesEventosInstalados() { return gDejaPasar || gRepinta || gEspera || gSuelta; }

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
        PasaEntradaRetenida();
        return false;
    }
    // Between matches the table is on the application's own loop, which knows nothing of
    // the busy table: what was pressed during the match's last pauses goes now.
    PasaEntradaRetenida();
    return true;
}

}  // namespace vdr
