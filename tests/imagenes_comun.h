#pragma once
// What the card picture tests share: the program folder with the generated pictures, and
// a clean environment around each case.

#include <filesystem>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "platform/ficheros.h"

namespace prueba {

class ConImagenes : public ::testing::Test {
  protected:
    void SetUp() override {
        anterior_ = vdr::CarpetaPrograma();
        vdr::FijaCarpetaPrograma(VENDRILA_CARPETA_PROGRAMA);
    }
    void TearDown() override { vdr::FijaCarpetaPrograma(anterior_); }
    // Reads the deck pictures from the program folder, as the first start would.
    void DatosEnPrograma() { vdr::DirDatos = std::string(VENDRILA_CARPETA_PROGRAMA) + "/"; }

    EntornoPruebas entorno;

  private:
    std::filesystem::path anterior_;
};

}  // namespace prueba
