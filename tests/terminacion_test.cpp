// The end asked for by a signal, inside the program: every kind of wait gives way to it, a
// match on the stack unwinds without being thrown away, and nothing is written before the
// person's files have been read.

#include <filesystem>

#include <gtest/gtest.h>

#include "app/salida_senal.h"
#include "harness/falsos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/sesion.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/terminacion.h"
#include "platform/ventana.h"

namespace {

using namespace vdr;

class Terminacion : public ::testing::Test {
  protected:
    void TearDown() override {
        OlvidaTerminacion();
        InstalaBuclesEventos(nullptr, nullptr);
    }
    prueba::EntornoPruebas entorno;
};

TEST_F(Terminacion, EveryWaitGivesWayOnceAsked) {
    PideTerminacion();
    // A pause of the real clock ends at once instead of at its deadline: a minute away, so
    // that no busy machine can make the one look like the other.
    RelojSistema reloj;
    const int64_t antes = reloj.Milisegundos();
    reloj.DuermeHasta(antes + 60000);
    EXPECT_LT(reloj.Milisegundos() - antes, 60000);
    // A match on the stack unwinds at its next wait; outside a match the wait goes on.
    EXPECT_NO_THROW(DejaPasarEventos());
    {
        DriverEnCurso driver;
        EXPECT_THROW(DejaPasarEventos(), PartidaAbandonada);
        EXPECT_THROW(EsperaEventos(), PartidaAbandonada);
    }
    // A box asked for now is not shown: nobody is left to answer it.
    Ventana caja("caja", 100, 50);
    caja.MuestraModal();
    EXPECT_FALSE(caja.EnModal());
}

TEST_F(Terminacion, NestedModalWindowsAllClose) {
    Ventana fuera("fuera", 100, 50);
    Ventana dentro("dentro", 50, 20);
    int pasadas = 0;
    InstalaBuclesEventos(
        [&] {
            ++pasadas;
            if (pasadas == 1) dentro.MuestraModal();
            if (pasadas == 2) CierraVentanasModales();
        },
        nullptr);
    fuera.MuestraModal();
    EXPECT_EQ(pasadas, 2);
    EXPECT_FALSE(fuera.EnModal());
    EXPECT_FALSE(dentro.EnModal());
}

// The players window asks for a new match, the rules window for another game: neither may
// throw away the match being kept once the end is asked.
TEST_F(Terminacion, AWindowClosedByTheSignalStartsNoNewMatchNorGame) {
    for (void (*pide)() : {PideComienzaPartida, PideCambioJuego}) {
        MesaPreparada = true;
        PartidaEnCurso = true;
        DriverEnCurso driver;
        PideTerminacion();
        pide();
        EXPECT_TRUE(PartidaEnCurso);
        EXPECT_FALSE(PeticionPendiente());
        EXPECT_FALSE(AbandonoPedido());
    }
}

TEST_F(Terminacion, NothingIsWrittenBeforeTheTableIsUp) {
    PartidaEnCurso = true;
    GuardaAlTerminarPorSenal();
    EXPECT_TRUE(std::filesystem::is_empty(entorno.Carpeta()));
}

}  // namespace
