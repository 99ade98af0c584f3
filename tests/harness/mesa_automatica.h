#pragma once
// A fixture for whole matches at the real table, headless: the table laid out and wired as
// the program wires it, the games' drivers registered, and the autopilot pressing Continue
// for every wait. A test sets `piloto.decide` to look at the table at every wait.

#include <string>

#include <gtest/gtest.h>

#include "table/disposicion.h"
#include "app/juegos.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "platform/ventana.h"
#include "table/conexiones.h"
#include "table/ventana_mesa.h"

namespace prueba {

class MesaAutomatica : public ::testing::Test {
  protected:
    explicit MesaAutomatica(std::string atasco) : atasco_(std::move(atasco)) {}
    void SetUp() override {
        vdr::InicializaEntorno();
        vdr::ConectaMesaCompleta();
        vdr::RegistraDriversJuegos();
        piloto.autopiloto = true;
        piloto.VigilaMesa(&vdr::Mesa().Fondo(), atasco_);
    }
    void TearDown() override {
        vdr::DesconectaMesa();
        vdr::DescargaMesa();
    }

    EntornoPruebas entorno;
    Piloto piloto{entorno};

  private:
    std::string atasco_;
};

}  // namespace prueba
