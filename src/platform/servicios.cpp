/*
 * Gives the system's code one set of services through Plataforma(): a static built on first use
 * from default objects that are themselves statics, so every pointer stays valid for the whole
 * process. RestauraPlataforma puts those same defaults back over whatever a test installed.
 */
#include "platform/servicios.h"

#include "platform/reloj.h"
#include "platform/sonido.h"
#include "platform/voz.h"

namespace vdr {

namespace {

class PantallaFija final : public Pantalla {
public:
    int Ancho() override { return 800; }
    int Alto() override { return 600; }
};

class AyudaMuda final : public Ayuda {
public:
    void MuestraTema(int) override {}
};

class MensajesMudos final : public VentanaMensajes {
public:
    // Answers No to every box at once, so nothing waits for a person.
    bool Muestra(const PeticionMensaje&) override { return false; }
};

Servicios Predeterminados() {
    static RelojSistema reloj;
    static SonidoMudo sonido;
    static VozMuda voz;
    static AyudaMuda ayuda;
    static PantallaFija pantalla;
    static MensajesMudos mensajes;
    return Servicios{&reloj, &sonido, &voz, &ayuda, &pantalla, &mensajes};
}

}  // namespace

Servicios& Plataforma() {
    static Servicios servicios = Predeterminados();
    return servicios;
}

void RestauraPlataforma() { Plataforma() = Predeterminados(); }

}  // namespace vdr
