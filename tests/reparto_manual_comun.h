#pragma once
// A wired table ready for a manual deal of Brisca to four seats, and the points a person
// aims at: a grid cell, a seat's zone, a card of a fan.

#include <cstring>
#include <optional>
#include <utility>

#include <gtest/gtest.h>

#include "table/marco/disposicion.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "harness/falsos.h"
#include "harness/piloto.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "model/baraja.h"
#include "table/vista/conexiones.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "model/estado_mano.h"
#include "table/asientos/estado_senales.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/pulsadores.h"
#include "table/persona/raton.h"
#include "table/persona/reparto_manual.h"
#include "table/marco/ventana_mesa.h"

namespace prueba {

// A point on card k of the n cards of a seat whose 3 x 3 neighbourhood hits that card alone.
inline std::optional<std::pair<int, int>> PuntoSoloEnCarta(int jugador, int k, int n) {
    vdr::HallaPosicionCarta(jugador, k, n);
    const int x0 = vdr::PosXCarta;
    const int y0 = vdr::PosYCarta;
    for (int y = y0 + 20; y < y0 + 140; y += 2)
        for (int x = x0 + 2; x < x0 + 140; x += 2) {
            bool todo = true;
            for (int dy = -1; dy <= 1 && todo; ++dy)
                for (int dx = -1; dx <= 1 && todo; ++dx) {
                    vdr::DetectaJdorYCar(x + dx, y + dy);
                    todo = vdr::JugadorBajoRaton == jugador && vdr::PosCartaBajoRaton == k;
                }
            if (todo) return std::pair{x, y};
        }
    return std::nullopt;
}

class MesaRepartoManual : public ::testing::Test {
  protected:
    void SetUp() override {
        vdr::InicializaEntorno();
        vdr::ConectaMesaCompleta();
        vdr::JuegoActual = vdr::kBrisca;
        vdr::PreparaBaraja();
        vdr::CargaImagenBaraja(vdr::ClaseBaraja);
        vdr::PreparaImagenesCartas();
        std::memset(vdr::Cartas, 0, sizeof vdr::Cartas);
        std::memset(vdr::NumCartas, 0, sizeof vdr::NumCartas);
        for (int s = 1; s <= 4; ++s) {
            vdr::EstadoJugador[s] = 1;
            vdr::JugadorEnJuego[s] = true;
        }
        vdr::JugadoresEnMano = 4;
        vdr::SistemaReparto = 2;
        vdr::PartidaEnCurso = true;
        piloto.destinos.ratonPulsa = vdr::Form_MouseDown;
        piloto.destinos.ratonMueve = vdr::Form_MouseMove;
        piloto.destinos.ratonSuelta = vdr::Form_MouseUp;
        piloto.destinos.botonAccion = [](int i) { vdr::Pic_Pulsador_MouseDown(i, 1, 0, 5, 5); };
        piloto.maxSinProgreso = 200;
    }
    void TearDown() override {
        vdr::DesconectaMesa();
        vdr::DescargaMesa();
    }

    // The middle of the grid cell of a card; read when the event is delivered, once the
    // grid has been laid.
    static std::pair<int, int> Celda(int palo, int numero) {
        return {vdr::PosXRejilla + (numero - 1) * vdr::kPasoRejilla + 13,
                vdr::PosYRejilla + (palo - 1) * (vdr::AltoFilaRejilla + 2) + 20};
    }
    static std::pair<int, int> CentroZona(int s) {
        return {(vdr::ZonaIzquierda[s] + vdr::ZonaDerecha[s]) / 2,
                (vdr::ZonaArriba[s] + vdr::ZonaAbajo[s]) / 2};
    }
    // Queues a press on a grid card, a move into the seat's zone and the release.
    void Arrastra(int palo, int numero, int s, int shift = 0) {
        piloto.Ejecuta([=] {
            auto [x, y] = Celda(palo, numero);
            vdr::Form_MouseMove(0, 0, x, y);
            vdr::Form_MouseDown(1, shift, x, y);
        });
        piloto.Ejecuta([=] {
            auto [x, y] = CentroZona(s);
            vdr::Form_MouseMove(1, 0, x, y);
            vdr::Form_MouseUp(1, 0, x, y);
        });
    }

    EntornoPruebas entorno;
    Piloto piloto{entorno};
};

}  // namespace prueba
