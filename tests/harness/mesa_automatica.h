#pragma once
// A fixture for whole matches, headless: by default on the silent view (nothing drawn, every
// pause a jump of the virtual clock), or on the real table laid out and wired as the
// program wires it. The games' drivers are registered and the autopilot presses Continue
// for every wait. A test sets `piloto.decide` to look at the match at every wait.

#include <string>

#include <gtest/gtest.h>

#include "harness/falsos.h"
#include "harness/piloto.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "model/vista.h"
#include "platform/eventos.h"
#include "platform/ventana.h"
#include "table/conexiones.h"
#include "table/disposicion.h"
#include "table/imagenes.h"
#include "table/ventana_mesa.h"

namespace prueba {

// The silent view, whose pauses move the virtual clock as the drawn table's do, so that
// the watchdog sees a match that advances.
class VistaSilenciosa final : public vdr::VistaMesa {
public:
    explicit VistaSilenciosa(vdr::RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }

private:
    vdr::RelojVirtual& reloj_;
};

// Computer players at every seat; the end of a hand lets the harness look at the table once,
// as the person's press on Continue would.
class JugadoresSilenciosos final : public vdr::JugadoresAutomaticos {
public:
    bool EsperaFinDeMano() override {
        vdr::EsperandoJugador = true;
        vdr::DejaPasarEventos();
        vdr::EsperandoJugador = false;
        return vdr::PartidaEnCurso;
    }
};

class MesaAutomatica : public ::testing::Test {
  protected:
    explicit MesaAutomatica(std::string atasco, bool dibujada = false)
        : dibujada_(dibujada), atasco_(std::move(atasco)) {}
    void SetUp() override {
        if (dibujada_) {
            vdr::InicializaEntorno();
            vdr::ConectaMesaCompleta();
            piloto.VigilaMesa(&vdr::Mesa().Fondo(), atasco_);
        } else {
            vdr::InstalaVista(&silenciosa_);
            vdr::InstalaJugadores(&jugadores_);
        }
        vdr::RegistraDriversJuegos();
        piloto.autopiloto = true;
    }
    void TearDown() override {
        if (dibujada_) {
            vdr::DesconectaMesa();
            vdr::DescargaMesa();
        }
        vdr::InstalaVista(nullptr);
        vdr::InstalaJugadores(nullptr);
    }
    // The deck of the game set in JuegoActual, and on the drawn table its pictures and piles.
    void PreparaJuego() {
        vdr::PreparaBaraja();
        if (!dibujada_) return;
        vdr::PreparaImagenesCartas();
        vdr::SituaCentroMesa();
        vdr::SituaMazoEnHuecoLibre();
    }

    EntornoPruebas entorno;
    Piloto piloto{entorno};

  private:
    bool dibujada_;
    std::string atasco_;
    VistaSilenciosa silenciosa_{entorno.reloj};
    JugadoresSilenciosos jugadores_;
};

}  // namespace prueba
