#include "harness/piloto.h"

#include <cstdlib>
#include <string>
#include <system_error>
#include <utility>

#include <unistd.h>

#include <gtest/gtest.h>

#include "platform/eventos.h"
#include "platform/superficie.h"
#include "table/persona/continuar.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"

namespace prueba {

namespace {

// An entry point that the test has not wired is a fault of the test, not of the program.
template <typename F>
const F& Exige(const F& destino, const char* nombre) {
    if (!destino) {
        const std::string motivo = std::string("no entry point set for ") + nombre;
        ADD_FAILURE() << motivo;
        throw Atasco(motivo);
    }
    return destino;
}

}  // namespace

Piloto::Piloto(EntornoPruebas& entorno) : entorno_(entorno) {
    destinos.continuar = vdr::Pic_BotContinuar_MouseDown;
    destinos.tecla = vdr::Form_KeyPress;
    inicio_ = ultimaLectura_ = entorno_.reloj.Milisegundos();
    // Sound on, so that what the program plays reaches the recording output.
    vdr::Sonido = true;
    entorno_.sonido.alReproducir = [this](const SonidoGrabado::Reproduccion& r) {
        if (r.id != 0) sonidos.push_back(r.id);
    };
    vdr::InstalaBuclesEventos([this] { DejaPasar(); }, [this] { Repinta(); });
}

Piloto::~Piloto() {
    vdr::InstalaBuclesEventos(nullptr, nullptr);
    entorno_.sonido.alReproducir = nullptr;
}

void Piloto::PulsaContinuar() {
    cola_.push_back([this] {
        ++continuaciones;
        destinos.continuar(1, 0, 43, 18);
    });
}

void Piloto::PulsaTecla(int keyAscii) {
    cola_.push_back([this, keyAscii] { destinos.tecla(keyAscii); });
}

void Piloto::PulsaRaton(int x, int y, int boton, int shift) {
    cola_.push_back([=, this] { Exige(destinos.ratonPulsa, "ratonPulsa")(boton, shift, x, y); });
}

void Piloto::MueveRaton(int x, int y, int boton, int shift) {
    cola_.push_back([=, this] { Exige(destinos.ratonMueve, "ratonMueve")(boton, shift, x, y); });
}

void Piloto::SueltaRaton(int x, int y, int boton, int shift) {
    cola_.push_back([=, this] { Exige(destinos.ratonSuelta, "ratonSuelta")(boton, shift, x, y); });
}

void Piloto::Clic(int x, int y, int boton) {
    MueveRaton(x, y);
    PulsaRaton(x, y, boton);
    SueltaRaton(x, y, boton);
}

void Piloto::PulsaBotonAccion(int indice) {
    cola_.push_back([=, this] { Exige(destinos.botonAccion, "botonAccion")(indice); });
}

void Piloto::PulsaBotonHerramientas(int indice) {
    cola_.push_back([=, this] { Exige(destinos.botonHerramientas, "botonHerramientas")(indice); });
}

void Piloto::Ejecuta(std::function<void()> manejador) { cola_.push_back(std::move(manejador)); }

void Piloto::VigilaMesa(const vdr::Superficie* mesa, std::filesystem::path png) {
    mesa_ = mesa;
    png_ = std::move(png);
}

// A bare file name goes to the folder VENDRILA_ESCENAS names, or else to the temp folder
// under a name of this process: never into the sources or the build folder, and only when
// the watchdog trips. The test's own folder would not do: it goes with the test, before
// anyone could look at the picture the failure names.
std::filesystem::path Piloto::FicheroAtasco() const {
    if (png_.is_absolute()) return png_;
    if (const char* escenas = std::getenv("VENDRILA_ESCENAS"))
        return std::filesystem::path(escenas) / png_;
    return std::filesystem::path(::testing::TempDir()) /
           ("vendrila-" + std::to_string(::getpid()) + "-" + png_.filename().string());
}

void Piloto::Entrega(const std::function<void()>& evento) {
    ++entregados;
    sinProgreso_ = 0;
    evento();
}

void Piloto::DejaPasar() {
    ++llamadas;
    Vigila();
    if (!cola_.empty()) {
        auto evento = std::move(cola_.front());
        cola_.pop_front();
        Entrega(evento);
        return;
    }
    if (!autopiloto) return;
    if (decide && decide()) {
        sinProgreso_ = 0;
        return;
    }
    if (vdr::EsperandoJugador && vdr::BotonContinuarVisible) {
        Entrega([this] {
            ++continuaciones;
            destinos.continuar(1, 0, 43, 18);
        });
    }
}

void Piloto::Repinta() {
    ++repintados;
    const int64_t ahora = entorno_.reloj.Milisegundos();
    if (ahora - inicio_ > maxTiempoVirtual) Falla("the virtual clock ran past its budget");
}

void Piloto::Vigila() {
    const int64_t ahora = entorno_.reloj.Milisegundos();
    if (ahora - inicio_ > maxTiempoVirtual) Falla("the virtual clock ran past its budget");
    if (ahora != ultimaLectura_) {
        ultimaLectura_ = ahora;
        sinProgreso_ = 0;
    } else if (++sinProgreso_ > maxSinProgreso) {
        Falla("no progress in " + std::to_string(maxSinProgreso) + " waits");
    }
}

void Piloto::Falla(const std::string& motivo) {
    std::string detalle = "Watchdog: " + motivo;
    if (mesa_ != nullptr && !png_.empty()) {
        const std::filesystem::path png = FicheroAtasco();
        if (mesa_->Imagen().save(QString::fromStdString(png.string()), "PNG")) {
            detalle += "; table saved in " + png.string();
        }
    }
    ADD_FAILURE() << detalle;
    throw Atasco(detalle);
}

}  // namespace prueba
