#pragma once
// The fixture of the match tool's own tests: a table set up as the tool sets it, and put
// back afterwards.

#include <gtest/gtest.h>

#include "core/reinicio.h"
#include "model/vista.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/servicios.h"

class PartidasDeLaHerramienta : public ::testing::Test {
protected:
    void SetUp() override {
        vdr::ReiniciaEstado();
        automatica::Prepara();
    }
    void TearDown() override {
        vdr::InstalaJugadores(nullptr);
        vdr::InstalaVista(nullptr);
        vdr::RestauraPlataforma();
        vdr::ElAzar().LiberaSemilla();
        vdr::ReiniciaEstado();
    }
};
