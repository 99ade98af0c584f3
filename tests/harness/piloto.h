#pragma once
// Driving the program headless: an input queue, an autopilot and a watchdog.
//
//   prueba::EntornoPruebas entorno;   // fakes, virtual clock, fixed seed, clean state
//   prueba::Piloto piloto(entorno);   // takes over DejaPasarEventos() and RepintaSinEventos()
//   piloto.PulsaContinuar();          // queued now, delivered at the next DejaPasarEventos()
//   piloto.autopiloto = true;         // or: press Continue whenever a driver waits
//   piloto.VigilaMesa(&mesa, "brisca-atasco.png");
//   vdr::EjecutaDriver(PartidaBrisca);
//
// Input. Each DejaPasarEventos() delivers at most one queued event, through the same entry
// points the widgets call (`destinos`): the Continue button and the keys go to
// Pic_BotContinuar_MouseDown and Form_KeyPress; the table's mouse handlers, the action
// buttons and the toolbar are set in `destinos` by the issue that builds them (an event for
// an entry point that is not set fails the test). `Ejecuta` queues any handler, e.g. one
// that asks for a new match. Pausa never delivers input: it only repaints.
//
// Autopilot. When the queue is empty and `autopiloto` is on, a DejaPasarEventos() does what
// a person would: `decide` first (a game's own choices: a seat, a suit, a card; it returns
// true when it acted), else a click on Continue while the button waits. Message boxes are
// answered by the fake of EntornoPruebas (its script, then `respuestaLibre`).
//
// Watchdog. A test fails, the table is saved as a PNG (when one is watched; a bare file name
// lands in the folder VENDRILA_ESCENAS names, else in the temp folder, named with the
// process id) and `Atasco` is thrown to unwind the driver when `maxSinProgreso`
// DejaPasarEventos() calls go by without the virtual clock moving or an event being
// delivered, or when the virtual clock passes `maxTiempoVirtual` ms from the start (checked
// at every repaint too).
//
// Sound. The Piloto switches the setting Sonido on, and every sound of the program that the
// recording output of EntornoPruebas plays is noted by its number in `sonidos` (voices and
// other waves are not).

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/falsos.h"

namespace vdr {
class Superficie;
}

namespace prueba {

// Thrown by the watchdog; derives from nothing the program catches.
struct Atasco : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Destinos {
    std::function<void(int boton, int shift, int x, int y)> continuar;
    std::function<void(int keyAscii)> tecla;
    std::function<void(int boton, int shift, int x, int y)> ratonPulsa;
    std::function<void(int boton, int shift, int x, int y)> ratonMueve;
    std::function<void(int boton, int shift, int x, int y)> ratonSuelta;
    std::function<void(int indice)> botonAccion;
    std::function<void(int indice)> botonHerramientas;
};

class Piloto {
  public:
    explicit Piloto(EntornoPruebas& entorno);
    ~Piloto();
    Piloto(const Piloto&) = delete;
    Piloto& operator=(const Piloto&) = delete;

    // The queue, in order of delivery.
    void PulsaContinuar();
    void PulsaTecla(int keyAscii);
    void PulsaRaton(int x, int y, int boton = 1, int shift = 0);
    void MueveRaton(int x, int y, int boton = 0, int shift = 0);
    void SueltaRaton(int x, int y, int boton = 1, int shift = 0);
    // A click on the table: move there, press, release.
    void Clic(int x, int y, int boton = 1);
    void PulsaBotonAccion(int indice);
    void PulsaBotonHerramientas(int indice);
    void Ejecuta(std::function<void()> manejador);
    size_t Pendientes() const { return cola_.size(); }

    // Saves this surface as `png` when the watchdog trips.
    void VigilaMesa(const vdr::Superficie* mesa, std::filesystem::path png);

    Destinos destinos;
    bool autopiloto = false;
    std::function<bool()> decide;
    int maxSinProgreso = 10000;
    int64_t maxTiempoVirtual = 24LL * 3600 * 1000;

    // What happened.
    int64_t llamadas = 0;
    int64_t repintados = 0;
    int64_t entregados = 0;
    int64_t continuaciones = 0;
    std::vector<int> sonidos;

  private:
    void DejaPasar();
    void Repinta();
    void Vigila();
    [[noreturn]] void Falla(const std::string& motivo);
    std::filesystem::path FicheroAtasco() const;
    void Entrega(const std::function<void()>& evento);

    EntornoPruebas& entorno_;
    std::deque<std::function<void()>> cola_;
    const vdr::Superficie* mesa_ = nullptr;
    std::filesystem::path png_;
    int64_t inicio_ = 0;
    int64_t ultimaLectura_ = 0;
    int sinProgreso_ = 0;
};

}  // namespace prueba
