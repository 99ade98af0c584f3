// A program that waits for the person sleeps: once the last sound has had its rest, no
// thread of the process wakes, at an open message box or at the idle table, with the real
// sound device (the dummy driver plays in real time through a thread of its own).

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <QTest>

#include "core/codigos.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/mensajes.h"
#include "platform/eventos.h"
#include "platform/qt/sonido_sdl.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "table/persona/anfitrion_caja.h"
#include "ui/caja_mensajes.h"
#include "ui/sonidos.h"

namespace {

using namespace vdr;

// The voluntary context switches of each thread of the process, by thread id: a thread
// that sleeps until something happens switches once for each time it wakes.
std::map<std::string, long> CambiosDeContexto() {
    std::map<std::string, long> cambios;
    for (const auto& hilo : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream estado(hilo.path() / "status");
        std::string linea;
        while (std::getline(estado, linea)) {
            if (linea.rfind("voluntary_ctxt_switches:", 0) == 0) {
                cambios[hilo.path().filename().string()] = std::atol(linea.c_str() + 24);
            }
        }
    }
    return cambios;
}

long CambiosDesde(const std::map<std::string, long>& antes) {
    long total = 0;
    for (const auto& [hilo, ahora] : CambiosDeContexto()) {
        const auto it = antes.find(hilo);
        total += ahora - (it == antes.end() ? 0 : it->second);
    }
    return total;
}

constexpr int kMedida = 2000;
// The device's rest after the sound, and a margin for its thread to end.
constexpr int kAntesDeMedir = static_cast<int>(SonidoSdl::kReposo.count()) + 600;

class Reposo : public prueba::MesaReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        ASSERT_TRUE(sonido.HayDispositivo()) << "SDL_AUDIODRIVER=dummy gives a device";
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        JuegoActual = kBrisca;
        PreparaBaraja();
        Plataforma().reloj = &reloj;
        Plataforma().sonido = &sonido;
        Plataforma().mensajes = &caja;
        InstalaAnfitrionCaja(&AnfitrionMesa());
        Sonido = true;
        MuestraLaMesa();
    }
    void TearDown() override {
        while (CajaMensaje* abierta = CajaMensaje::Abierta()) abierta->Formulario().Cierra();
        MesaReal::TearDown();
    }

    // Plays a sound through the program's own path, then, once the device has had its rest
    // and closed, counts the wake-ups of the whole process for two seconds of the wait in
    // force and ends it with `termina`. The count starts when the device has closed, however
    // long a busy machine takes to get there; should it never close, it starts anyway after
    // ten times the rest and the check of the device tells.
    void MideTrasUnSonido(std::function<void()> termina) {
        ReproduceSonido(26, kSonidoAsincrono);
        EXPECT_TRUE(sonido.DispositivoAbierto());
        auto empezada = std::make_shared<bool>(false);
        auto mide = [this, empezada, termina = std::move(termina)] {
            if (*empezada) return;
            *empezada = true;
            abiertoAlMedir = sonido.DispositivoAbierto();
            antes = CambiosDeContexto();
            Luego(kMedida, [this, termina] {
                cambios = CambiosDesde(antes);
                termina();
            });
        };
        // A moment after the close, for the audio library's threads to end.
        Cuando([this] { return !sonido.DispositivoAbierto(); }, [this, mide] { Luego(600, mide); });
        Luego(10 * kAntesDeMedir, mide);
    }

    RelojSistema reloj;
    SonidoSdl sonido;
    CajaMensajesPrograma caja;
    std::map<std::string, long> antes;
    long cambios = -1;
    bool abiertoAlMedir = true;
};

TEST_F(Reposo, AnOpenMessageBoxSleeps) {
    MideTrasUnSonido([] {
        if (CajaMensaje* abierta = CajaMensaje::Abierta()) {
            QTest::keyClick(WidgetDeVentana(abierta->Formulario()), Qt::Key_Return);
        }
    });
    // Whatever happens, the box closes: a failing test must not hang the suite.
    Luego(10 * (kAntesDeMedir + kMedida), [] {
        while (CajaMensaje* abierta = CajaMensaje::Abierta()) abierta->Formulario().Cierra();
    });
    MuestraMensaje("Vendrila", "Una caja abierta que nadie contesta.", 1, 1);
    EXPECT_FALSE(abiertoAlMedir);
    EXPECT_GE(cambios, 0);
    EXPECT_LT(cambios, 10);
}

TEST_F(Reposo, TheIdleTableSleeps) {
    bool fin = false;
    MideTrasUnSonido([&fin] { fin = true; });
    // The wait of the program for the person's click.
    while (!fin) EsperaEventos();
    EXPECT_FALSE(abiertoAlMedir);
    EXPECT_GE(cambios, 0);
    EXPECT_LT(cambios, 10);
}

}  // namespace
