#pragma once
// A fixture for the drawn buttons and controls: a strip whose every pixel tells where in
// the strip it came from, and a sound output and a clock that record the controls' sounds
// and holds in order.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/falsos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/sonido.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "ui/botones.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace prueba {

// Strip pixel (x, y) is coloured (x, y, 90): a copy reveals its source.
inline QImage TiraDeCoordenadas() {
    QImage tira(vdr::kAnchoTiraControles, vdr::kAltoTiraControles, QImage::Format_RGB32);
    for (int y = 0; y < tira.height(); ++y)
        for (int x = 0; x < tira.width(); ++x) tira.setPixel(x, y, 0xFF000000 | vdr::Rgb(x, y, 90));
    return tira;
}

struct Origen {
    int x;
    int y;
    bool operator==(const Origen&) const = default;
};
inline std::ostream& operator<<(std::ostream& o, const Origen& p) {
    return o << "(" << p.x << ", " << p.y << ")";
}
// Where a pixel of a surface came from in the coordinate strip ({-1, -1}: not copied).
inline Origen OrigenDe(const vdr::Superficie& s, int x, int y) {
    const QRgb c = s.LeePixel(x, y);
    if ((c & 0xFF) != 90) return {-1, -1};
    return {static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF)};
}

// Writes "sonido N" for every wave played, N found by the wave's length ("sin esperar"
// when the player does not wait for its end). Nothing sounds and no time passes.
class SonidoAnotado final : public vdr::SalidaSonido {
public:
    explicit SonidoAnotado(std::vector<std::string>& registro) : registro_(registro) {}
    void ReproduceWav(const std::vector<uint8_t>& wav, bool espera) override {
        const double segundos = vdr::DuracionWav(wav);
        int id = -1;
        for (const auto& f : vdr::kSonidos)
            if (std::abs(f.segundos - segundos) < 0.005) id = f.id;
        registro_.push_back("sonido " + std::to_string(id) + (espera ? "" : " sin esperar"));
    }
    void Para() override {}
    bool Sonando() override { return false; }

private:
    std::vector<std::string>& registro_;
};

// The test's clock, writing "pausa N" for every hold of the controls: N is the nominal length
// at the middle speed. The table's own pauses count from InicioPausa, which is set while
// they sleep; they are not written.
class RelojAnotado final : public vdr::Reloj {
public:
    RelojAnotado(vdr::Reloj& reloj, std::vector<std::string>& registro)
        : reloj_(reloj), registro_(registro) {}
    int64_t Milisegundos() override { return reloj_.Milisegundos(); }
    void DuermeHasta(int64_t instante) override {
        if (vdr::InicioPausa == 0)
            registro_.push_back("pausa " + std::to_string(instante - reloj_.Milisegundos() - 1));
        reloj_.DuermeHasta(instante);
    }
    std::string FechaHora() override { return reloj_.FechaHora(); }

private:
    vdr::Reloj& reloj_;
    std::vector<std::string>& registro_;
};

// Installs the two recorders, with sound on, for the life of the object.
class ControlesAnotados {
public:
    ControlesAnotados(vdr::Reloj& reloj, std::vector<std::string>& registro)
        : sonido_(registro), reloj_(reloj, registro) {
        vdr::Plataforma().sonido = &sonido_;
        vdr::Plataforma().reloj = &reloj_;
        vdr::Sonido = true;
        vdr::VelocidadJuego = 50;
    }

private:
    SonidoAnotado sonido_;
    RelojAnotado reloj_;
};

class PruebaControles : public ::testing::Test {
protected:
    void SetUp() override { vdr::Pic_BmpContr = TiraDeCoordenadas(); }

    EntornoPruebas entorno;
    std::vector<std::string> registro;
    ControlesAnotados anotados{entorno.reloj, registro};
    // The pointer code set last.
    int16_t& cursor = vdr::CursorActual;
    // The caption and spin tables, which the controls read.
    std::string* titulos = vdr::TituloControl;
    vdr::DatosSpin* spins = vdr::SelectorNumerico;
};

}  // namespace prueba
