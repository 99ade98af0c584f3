/*
 * Prints an image with Qt Print Support: ImprimeImagen makes a high-resolution QPrinter named
 * after the title, lets the chooser set it up, and draws the image with ImprimeImagenEn.
 * InstalaImpresoraQt registers one static instance.
 */
#include "platform/qt/impresora_qt.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QString>

namespace vdr {

namespace {

bool DialogoImprimir(QPrinter& impresora) {
    QPrintDialog dialogo(&impresora, QApplication::activeWindow());
    dialogo.setWindowTitle(QStringLiteral("Imprimir"));
    return dialogo.exec() == QDialog::Accepted;
}

}  // namespace

bool ImprimeImagenEn(QPrinter& impresora, const QImage& imagen) {
    if (imagen.isNull()) return false;
    QPainter p;
    if (!p.begin(&impresora)) return false;
    const QRect hoja = p.viewport();
    QSize tamano = imagen.size();
    // Fits the page and keeps the proportions: an 800 × 600 image on a 4800 × 6800 page becomes
    // 4800 × 3600, placed at the top left.
    tamano.scale(hoja.size(), Qt::KeepAspectRatio);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(hoja.topLeft(), tamano), imagen);
    return p.end();
}

// An empty chooser falls back to the print dialog.
ImpresoraQt::ImpresoraQt(std::function<bool(QPrinter&)> elige)
    : elige_(elige ? std::move(elige) : DialogoImprimir) {}

bool ImpresoraQt::ImprimeImagen(const QImage& imagen, const std::string& titulo) {
    QPrinter impresora(QPrinter::HighResolution);
    impresora.setDocName(QString::fromStdString(titulo));
    if (!elige_(impresora)) return false;
    return ImprimeImagenEn(impresora, imagen);
}

void InstalaImpresoraQt() {
    static ImpresoraQt impresora;
    InstalaImpresora(&impresora);
}

}  // namespace vdr
