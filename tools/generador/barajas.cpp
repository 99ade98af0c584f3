// The deck pictures: the Spanish deck drawn by our own code, the French deck and the joker
// rendered from a KDE card deck (kdegames-card-data-kf5, GPL-2+).

#include <cstdio>
#include <filesystem>

#include <QImage>
#include <QPainter>

#include "dibujo_espanola.h"
#include "generador.h"
#include "table/imagenes.h"

namespace {

constexpr int kCalidadJpeg = 95;

bool GuardaJpeg(const QImage& imagen, const std::filesystem::path& fichero) {
    if (imagen.save(QString::fromStdString(fichero.string()), "JPG", kCalidadJpeg)) return true;
    std::fprintf(stderr, "generador: no se pudo escribir %s\n", fichero.string().c_str());
    return false;
}

const bool registradaEspanola = generador::Registra("baraja-espanola", [](const auto& carpeta) {
    return GuardaJpeg(generador::DibujaBarajaEspanola(), carpeta / vdr::NombreFicheroBaraja(1));
});

}  // namespace
