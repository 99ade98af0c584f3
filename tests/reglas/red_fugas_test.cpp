// The net under every test: it names what a test leaves behind and puts it back, so that the
// leak shows in the test that made it.

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "reglas/red_fugas.h"

namespace {

using namespace vdr;

// The clock, view and players live in the fixture, so the pointers the leaks install stay valid
// until TearDown. TearDown's ReponTodo still restores things if a case stops partway through.
class RedDeFugas : public ::testing::Test {
  protected:
    void TearDown() override { prueba::ReponTodo(); }
    RelojVirtual reloj;
    VistaMesa vista;
    JugadoresAutomaticos jugadores;
};

TEST_F(RedDeFugas, NamesWhatATestLeavesBehindAndPutsItBack) {
    struct Caso {
        const char* deja;
        std::function<void()> fuga;
    };
    const Caso casos[] = {
        {"the platform's clock", [this] { Plataforma().reloj = &reloj; }},
        {"an installed view", [this] { InstalaVista(&vista); }},
        {"installed players", [this] { InstalaJugadores(&jugadores); }},
        {"installed event loops", [] { InstalaBuclesEventos([] {}, nullptr); }},
        {"a fixed random seed", [] { ElAzar().FijaSemilla(7); }},
        {"the shared state: vdr::EstadoAplicacion", [] { JuegoActual = kMus; }},
    };
    // The cases need a clean start; otherwise every expectation below would also list whatever was
    // already changed.
    ASSERT_EQ(prueba::FugasPendientes(), std::vector<std::string>{});
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.deja);
        c.fuga();
        // Each leak must produce exactly its own name, so a single change must not trip any other
        // watched item.
        EXPECT_EQ(prueba::FugasPendientes(), std::vector<std::string>{c.deja});
        // Restored before the next case, so each case is checked alone and the last check confirms
        // the restore worked.
        prueba::ReponTodo();
        EXPECT_EQ(prueba::FugasPendientes(), std::vector<std::string>{});
    }
}

}  // namespace
