#pragma once
// The program's own help: Spanish HTML pages, one per topic id, shown in a window that the
// viewer owns, so the viewer must go before the QApplication.

#include <filesystem>

#include <QPointer>
#include <QWidget>

#include "platform/servicios.h"

class QTextBrowser;

namespace vdr {

class AyudaQt final : public Ayuda {
  public:
    // `carpeta` holds the pages: "index.html" and one "<id>.html" per topic.
    explicit AyudaQt(std::filesystem::path carpeta);
    ~AyudaQt() override;

    // Opens the window at a topic; 0, or a topic without a page, shows the contents.
    void MuestraTema(int tema) override;
    // The page a topic opens.
    std::filesystem::path PaginaTema(int tema) const;
    QWidget* Ventana() const { return ventana_; }

  private:
    void Crea();

    std::filesystem::path carpeta_;
    QPointer<QWidget> ventana_;
    QTextBrowser* navegador_ = nullptr;
};

// Where the help pages are: the program folder's "ayuda", else the source tree's.
std::filesystem::path CarpetaAyuda();

}  // namespace vdr
