#pragma once
// A fixture for whole matches at the real table, headless: the table laid out and wired as
// the program wires it, the games' drivers registered, and the autopilot pressing Continue
// for every wait. A test sets `piloto.decide` to look at the table at every wait. (Whole
// matches on the rules alone have their own fixture, tests/reglas/partida_silenciosa.h.)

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
#include "table/vista/conexiones.h"
#include "table/marco/disposicion.h"
#include "table/dibujo/imagenes.h"
#include "table/marco/ventana_mesa.h"

namespace prueba {

class MesaAutomatica : public ::testing::Test {
  protected:
    explicit MesaAutomatica(std::string atasco) : atasco_(std::move(atasco)) {}
    void SetUp() override {
        vdr::InicializaEntorno();
        vdr::ConectaMesaCompleta();
        piloto.VigilaMesa(&vdr::Mesa().Fondo(), atasco_);
        vdr::RegistraDriversJuegos();
        piloto.autopiloto = true;
    }
    void TearDown() override {
        vdr::DesconectaMesa();
        vdr::DescargaMesa();
    }
    // The deck of the game set in JuegoActual, with its pictures and piles.
    void PreparaJuego() {
        vdr::PreparaBaraja();
        vdr::PreparaImagenesCartas();
        vdr::SituaCentroMesa();
        vdr::SituaMazoEnHuecoLibre();
    }

    EntornoPruebas entorno;
    Piloto piloto{entorno};

  private:
    std::string atasco_;
};

}  // namespace prueba
