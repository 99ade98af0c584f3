#pragma once
// A fixture for the drawn buttons and controls: a strip whose every pixel tells where in
// the strip it came from, and links that record sounds, pauses and pointers in order.

#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "harness/falsos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "ui/botones.h"
#include "ui/estado_controles.h"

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

class PruebaControles : public ::testing::Test {
protected:
    void SetUp() override {
        vdr::RestauraEnlaces();
        auto& e = vdr::Enlaces();
        e.Sonido = [this](int modo, int id) {
            registro.push_back("sonido " + std::to_string(id) + (modo == 1 ? " sin esperar" : ""));
        };
        e.PonCursor = [this](vdr::Control& c, int codigo) {
            c.Cursor = codigo;
            cursor = codigo;
        };
        e.CursorActual = [this] { return cursor; };
        e.Pausa = [this](int ms) { registro.push_back("pausa " + std::to_string(ms)); };
        vdr::Pic_BmpContr = TiraDeCoordenadas();
    }
    void TearDown() override { vdr::RestauraEnlaces(); }

    EntornoPruebas entorno;
    std::vector<std::string> registro;
    int cursor = 0;
    // The caption and spin tables, which the controls read.
    std::string* titulos = vdr::TituloControl;
    vdr::DatosSpin* spins = vdr::SelectorNumerico;
};

}  // namespace prueba
