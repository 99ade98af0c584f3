#pragma once
// A fixture for whole matches on the rules alone: the silent view, computer players, the
// virtual clock and a fixed seed; no window, no pictures, no Qt beyond its core. A test sets
// `decide` to look at the match at every wait of a driver; a watchdog fails a match that
// stops making progress.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <stdexcept>
#include <string>

#include <unistd.h>

#include <gtest/gtest.h>

#include "core/reinicio.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "partidas/comprobaciones.h"

namespace prueba {

// Thrown by the watchdog; derives from nothing the program catches.
struct Atasco : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The match tool's checks of the table, as a test's assertions: every card of the deck in
// its place, the money at the table, a hand of tricks that adds up.
inline ::testing::AssertionResult SinFaltas(void (*comprueba)(automatica::Recuento&)) {
    automatica::Recuento r;
    comprueba(r);
    if (r.faltas == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << r.detalles.front();
}
inline void CartasEnSuSitio(automatica::Recuento& r) {
    automatica::VistoEnLaMano visto;
    automatica::CompruebaCartas(r, visto);
}
inline void DineroDeLaMesa(automatica::Recuento& r) { automatica::CompruebaDinero(r, 4 * vdr::RestoInicial); }

// The silent view, whose pauses move the virtual clock as the drawn table's do, so that
// the watchdog sees a match that advances.
class VistaSilenciosa final : public vdr::VistaMesa {
public:
    explicit VistaSilenciosa(vdr::RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }

private:
    vdr::RelojVirtual& reloj_;
};

// Computer players at every seat; the end of a hand lets the test look at the table once,
// as the person's press on Continue would.
class JugadoresSilenciosos : public vdr::JugadoresAutomaticos {
public:
    bool EsperaFinDeMano() override {
        vdr::EsperandoJugador = true;
        vdr::DejaPasarEventos();
        vdr::EsperandoJugador = false;
        return vdr::PartidaEnCurso;
    }
};

class PartidaSilenciosa : public ::testing::Test {
protected:
    void SetUp() override {
        vdr::ReiniciaEstado();
        vdr::Plataforma().reloj = &reloj;
        vdr::ElAzar().FijaSemilla(12345);
        vdr::InstalaVista(&vista_);
        vdr::InstalaJugadores(&jugadores_);
        vdr::InstalaBuclesEventos([this] { Espera(); }, nullptr);
        vdr::RegistraDriversJuegos();
    }
    void TearDown() override {
        vdr::InstalaBuclesEventos(nullptr, nullptr);
        vdr::InstalaVista(nullptr);
        vdr::InstalaJugadores(nullptr);
        vdr::RestauraPlataforma();
        vdr::ElAzar().LiberaSemilla();
        vdr::ReiniciaEstado();
    }
    // The deck of the game set in JuegoActual.
    void PreparaJuego() { vdr::PreparaBaraja(); }

    vdr::RelojVirtual reloj;
    // Called at every wait of the driver.
    std::function<void()> decide;
    // Waits in a row without the clock moving before the watchdog stops the match.
    int maxSinProgreso = 2000;

private:
    void Espera() {
        if (decide) decide();
        const int64_t ahora = reloj.Milisegundos();
        if (ahora != ultimaLectura_) {
            ultimaLectura_ = ahora;
            sinProgreso_ = 0;
        } else if (++sinProgreso_ > maxSinProgreso) {
            const std::string motivo =
                "Watchdog: no progress in " + std::to_string(maxSinProgreso) + " waits";
            ADD_FAILURE() << motivo;
            throw Atasco(motivo);
        }
    }

    VistaSilenciosa vista_{reloj};
    JugadoresSilenciosos jugadores_;
    int64_t ultimaLectura_ = 0;
    int sinProgreso_ = 0;
};

// Whole matches whose files go to a folder of their own, the data folder: one per test and
// process, since the tests may run side by side, and removed at the end.
class PartidaConFicheros : public PartidaSilenciosa {
protected:
    void SetUp() override {
        PartidaSilenciosa::SetUp();
        std::filesystem::remove_all(carpeta);
        std::filesystem::create_directories(carpeta);
        vdr::DirDatos = carpeta.string() + "/";
    }
    void TearDown() override {
        std::filesystem::remove_all(carpeta);
        PartidaSilenciosa::TearDown();
    }
    // The bytes of a file of the folder.
    std::string Lee(const std::string& nombre) const {
        std::ifstream f(carpeta / nombre, std::ios::binary);
        return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
    }

    const std::filesystem::path carpeta =
        std::filesystem::path(::testing::TempDir()) /
        ("vendrila-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
         "-" + std::to_string(::getpid()));
};

}  // namespace prueba
