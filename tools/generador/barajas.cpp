// The deck pictures: the Spanish deck drawn by our own code; the French deck and the joker
// rendered from KDE card decks of Debian's kdegames-card-data-kf5 (GPL-2+).

#include <cstdio>
#include <filesystem>
#include <string>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QSvgRenderer>

#include "dibujo_espanola.h"
#include "generador.h"
#include "table/dibujo/imagenes.h"

namespace {

constexpr int kCalidadJpeg = 95;
const char* const kCarpetaBarajas = "/usr/share/carddecks";
// A classic face design for the French deck; the joker comes from a deck that has one.
const char* const kBarajaFrancesa = "svg-standard";
const char* const kBarajaComodin = "svg-nicu-white";

bool Falla(const std::string& que) {
    std::fprintf(stderr, "generador: %s\n", que.c_str());
    return false;
}

bool GuardaImagen(const QImage& imagen, const std::filesystem::path& fichero, const char* formato,
                  int calidad = -1) {
    if (imagen.save(QString::fromStdString(fichero.string()), formato, calidad)) return true;
    return Falla("no se pudo escribir " + fichero.string());
}

// Opens the first .svgz (or .svg) of a deck folder.
bool AbreBaraja(QSvgRenderer& svg, const char* baraja) {
    const QDir carpeta(QString::fromLatin1(kCarpetaBarajas) + "/" + baraja);
    const QStringList ficheros = carpeta.entryList({"*.svgz", "*.svg"}, QDir::Files);
    if (ficheros.isEmpty() || !svg.load(carpeta.filePath(ficheros.first())))
        return Falla(std::string("falta la baraja ") + baraja + " (kdegames-card-data-kf5)");
    return true;
}

// Renders one card of a KDE deck into the cell at (x, y) of `lamina`: white paper under our
// rounded outline first, so that a deck with rounder corners leaves no black notch.
bool PintaCartaSvg(QSvgRenderer& svg, const QString& id, QImage& lamina, int x, int y) {
    if (!svg.elementExists(id)) return Falla("la baraja no tiene " + id.toStdString());
    QPainter p(&lamina);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath papel;
    papel.addRoundedRect(QRectF(x + 0.5, y + 0.5, vdr::kAnchoCarta - 1, vdr::kAltoCarta - 1),
                         vdr::kRadioEsquina - 0.5, vdr::kRadioEsquina - 0.5);
    p.fillPath(papel, Qt::white);
    svg.render(&p, id, QRectF(x, y, vdr::kAnchoCarta, vdr::kAltoCarta));
    // A grey edge keeps overlapping cards of a fan apart.
    p.strokePath(papel, QPen(QColor(140, 140, 140), 1));
    return true;
}

// Rows follow palos 1..4 (diamonds, hearts, spades, clubs), columns ace to king.
QImage BarajaFrancesa(QSvgRenderer& svg, bool& bien) {
    static const char* const kPalos[] = {"diamond", "heart", "spade", "club"};
    static const char* const kFiguras[] = {"jack", "queen", "king"};
    QImage lamina(13 * vdr::kAnchoCarta, 4 * vdr::kAltoCarta, QImage::Format_RGB32);
    lamina.fill(Qt::black);
    bien = true;
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 13; ++numero) {
            const QString rango =
                numero <= 10 ? QString::number(numero) : QString::fromLatin1(kFiguras[numero - 11]);
            const QString id = rango + "_" + kPalos[palo - 1];
            bien = PintaCartaSvg(svg, id, lamina, (numero - 1) * vdr::kAnchoCarta,
                                 (palo - 1) * vdr::kAltoCarta) &&
                   bien;
        }
    }
    vdr::LimpiaFueraDeCartas(lamina);
    return lamina;
}

const bool registradaEspanola = generador::Registra("baraja-espanola", [](const auto& carpeta) {
    return GuardaImagen(generador::DibujaBarajaEspanola(), carpeta / vdr::NombreFicheroBaraja(1),
                        "JPG", kCalidadJpeg);
});

const bool registradaFrancesa = generador::Registra("baraja-francesa", [](const auto& carpeta) {
    QSvgRenderer svg;
    if (!AbreBaraja(svg, kBarajaFrancesa)) return false;
    bool bien = false;
    const QImage lamina = BarajaFrancesa(svg, bien);
    return bien && GuardaImagen(lamina, carpeta / vdr::NombreFicheroBaraja(2), "JPG", kCalidadJpeg);
});

// The joker is kept lossless: it is built into the program, not a deck file.
const bool registradoComodin = generador::Registra("comodin", [](const auto& carpeta) {
    QSvgRenderer svg;
    if (!AbreBaraja(svg, kBarajaComodin)) return false;
    QImage carta(vdr::kAnchoCarta, vdr::kAltoCarta, QImage::Format_RGB32);
    carta.fill(Qt::black);
    if (!PintaCartaSvg(svg, "red_joker", carta, 0, 0)) return false;
    vdr::LimpiaFueraDeCartas(carta);
    return GuardaImagen(carta, carpeta / vdr::kFicheroComodin, "PNG");
});

}  // namespace
