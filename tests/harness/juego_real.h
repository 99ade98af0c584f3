#pragma once
// A game played at the real table on Qt's own event loop: the deck and its pictures laid on
// the table, a person who acts whenever the match waits for him, and a stop that keeps a
// failing match from hanging the suite.

#include <cstdint>
#include <cstring>
#include <functional>
#include <utility>

#include <gtest/gtest.h>
#include <QObject>
#include <QTimer>

#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/partida.h"
#include "partidas/automatica.h"
#include "table/marco/disposicion.h"
#include "table/dibujo/imagenes.h"

namespace prueba {

class JuegoReal : public MesaReal {
protected:
    // A match of a banking game with seats 1 and 3 out: seat 4 faces seat 2 alone.
    static void PartidaContraLaBanca(int16_t juego) {
        vdr::RegistraDriversJuegos();
        automatica::PreparaPartida(juego);
        vdr::EstadoJugador[1] = vdr::EstadoJugador[3] = 2;
        vdr::NumJugadores = 2;
    }
    // The game's deck and card pictures on an 800 × 600 table, with no card in any hand.
    static void PreparaCartasDe(int16_t juego) {
        vdr::CalculaDisposicion(800, 600);
        vdr::JuegoActual = juego;
        PreparaBarajaEImagenes();
        std::memset(vdr::Cartas, 0, sizeof vdr::Cartas);
        std::memset(vdr::NumCartas, 0, sizeof vdr::NumCartas);
    }
    // The deck of the game in force and its pictures.
    static void PreparaBarajaEImagenes() {
        vdr::PreparaBaraja();
        vdr::CargaImagenBaraja(vdr::ClaseBaraja);
        vdr::PreparaImagenesCartas();
    }
    // The deck and its pictures, the centre and the deck set out, and the table shown.
    static void MuestraLaMesaConBaraja() {
        PreparaBarajaEImagenes();
        vdr::SituaCentroMesa();
        vdr::SituaMazoEnHuecoLibre();
        MuestraLaMesa();
    }

    // Whatever happens, the match stops after `ms` of the event loop: a failing test must
    // not hang the suite. With `fallo`, reaching the stop fails the test.
    static void ParaLaPartidaTras(int ms, const char* fallo = nullptr) {
        QTimer::singleShot(ms, ContextoDelCaso(), [fallo] {
            if (fallo) ADD_FAILURE() << fallo;
            vdr::PartidaEnCurso = false;
            vdr::EsperandoJugador = false;
        });
    }
};

// The person at the table: every 2 ms of the event loop in which the match is on and
// `espera` says it waits for him, `actua` runs, never inside itself (what it clicks may run
// the loop again).
class PersonaEnMesa {
public:
    PersonaEnMesa(std::function<bool()> espera, std::function<void()> actua)
        : espera_(std::move(espera)), actua_(std::move(actua)) {
        timer_.setInterval(2);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (ocupada_ || !vdr::PartidaEnCurso || !espera_()) return;
            ocupada_ = true;
            actua_();
            ocupada_ = false;
        });
        timer_.start();
    }
    void Para() { timer_.stop(); }

private:
    std::function<bool()> espera_;
    std::function<void()> actua_;
    QTimer timer_;
    bool ocupada_ = false;
};

}  // namespace prueba
