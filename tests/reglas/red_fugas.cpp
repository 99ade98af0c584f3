/*
 * Watches process-wide state around each test. A function-local list holds watched items, each a
 * name, a check against the value captured when the list was built, and a restore action.
 * TiendeRedDeFugas fills that list with the platform items plus the binary's extras, throws if
 * anything already differs, then appends a listener. After each test the listener asks
 * FugasPendientes for the differing names, adds a failure listing them and calls ReponTodo. The
 * shared state is not in the list: it is read through EstadosCambiados and reset as a whole by
 * ReiniciaEstado.
 */
#include "reglas/red_fugas.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "core/reinicio.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/servicios.h"

namespace prueba {

namespace {

// Built on the first call, so the list exists whenever TiendeRedDeFugas, FugasPendientes or the
// listener reach it; TiendeRedDeFugas replaces its contents.
std::vector<Vigilado>& Vigilados() {
    static std::vector<Vigilado> vigilados;
    return vigilados;
}

// The shared state is compared struct by struct; ReiniciaEstado() puts back them all.
const char* const kEstado = "the shared state";

using vdr::Plataforma;
using vdr::Servicios;

// The service pointer is read once, here, and the lambda captures that copy, so the check is a
// pointer comparison with the start. The restore is a single RestauraPlataforma call that is given
// no member, so all six services share it.
template <typename T>
Vigilado ServicioDeLaPlataforma(const char* nombre, T* Servicios::*miembro) {
    T* alEmpezar = Plataforma().*miembro;
    return {nombre, [=] { return Plataforma().*miembro == alEmpezar; },
            [] { vdr::RestauraPlataforma(); }};
}

// The view and players are compared by address: the getters' results at this call are the
// snapshot, so a test that installs another one makes the getter return a different address. The
// event loops and the random seed have no snapshot; they pass only while no loop is installed and
// no seed is fixed.
std::vector<Vigilado> LoDeTodoBinario() {
    vdr::VistaMesa* vista = &vdr::Vista();
    vdr::Jugadores* jugadores = &vdr::LosJugadores();
    return {
        ServicioDeLaPlataforma("the platform's clock", &Servicios::reloj),
        ServicioDeLaPlataforma("the platform's sound", &Servicios::sonido),
        ServicioDeLaPlataforma("the platform's voice", &Servicios::voz),
        ServicioDeLaPlataforma("the platform's help", &Servicios::ayuda),
        ServicioDeLaPlataforma("the platform's screen", &Servicios::pantalla),
        ServicioDeLaPlataforma("the platform's message boxes", &Servicios::mensajes),
        {"an installed view", [=] { return &vdr::Vista() == vista; },
         [] { vdr::InstalaVista(nullptr); }},
        {"installed players", [=] { return &vdr::LosJugadores() == jugadores; },
         [] { vdr::InstalaJugadores(nullptr); }},
        {"installed event loops", [] { return !vdr::BuclesEventosInstalados(); },
         [] { vdr::InstalaBuclesEventos(nullptr, nullptr); }},
        {"a fixed random seed", [] { return !vdr::ElAzar().SemillaFijada(); },
         [] { vdr::ElAzar().LiberaSemilla(); }},
    };
}

class RedDeFugas final : public ::testing::EmptyTestEventListener {
  public:
    // Runs before the printer reports the test: a failure added here is the test's own.
    void OnTestEnd(const ::testing::TestInfo&) override {
        // Collected once and used both for the message and to decide whether to restore.
        const std::vector<std::string> fugas = FugasPendientes();
        if (fugas.empty()) return;
        std::string lista;
        for (const std::string& f : fugas) lista += "\n  " + f;
        // The failure is attached to the test that just ended; ReponTodo then puts things back so
        // the next test starts from the captured state.
        ADD_FAILURE() << "the test left behind what the next test would meet:" << lista;
        ReponTodo();
    }
};

}  // namespace

std::vector<std::string> FugasPendientes() {
    std::vector<std::string> fugas;
    for (const Vigilado& v : Vigilados())
        if (!v.comoAlEmpezar()) fugas.push_back(v.nombre);
    for (const std::string& estado : vdr::EstadosCambiados())
        fugas.push_back(std::string(kEstado) + ": " + estado);
    return fugas;
}

void ReponTodo() {
    for (const Vigilado& v : Vigilados())
        if (!v.comoAlEmpezar()) v.repon();
    // One ReiniciaEstado call resets every struct, so it runs once however many structs differ,
    // and not at all when none does.
    if (!vdr::EstadosCambiados().empty()) vdr::ReiniciaEstado();
}

void TiendeRedDeFugas(std::vector<Vigilado> extra) {
    // Assignment rather than append, so a second call does not double the watched items.
    Vigilados() = LoDeTodoBinario();
    for (Vigilado& v : extra) Vigilados().push_back(std::move(v));
    // The start itself must be clean, or every test would be blamed for it.
    const std::vector<std::string> alEmpezar = FugasPendientes();
    // Thrown before the listener is appended, so a dirty start never reaches the tests.
    if (!alEmpezar.empty()) {
        std::string lista;
        for (const std::string& f : alEmpezar) lista += " " + f;
        throw std::logic_error("the binary starts with a changed state:" + lista);
    }
    // Appended last, it hears of a test's end first, before the printer writes its verdict.
    ::testing::UnitTest::GetInstance()->listeners().Append(new RedDeFugas);
}

}  // namespace prueba
