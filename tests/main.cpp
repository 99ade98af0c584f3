// Test runner: a QApplication on the offscreen platform unless a display is asked for.

#include <cstdlib>

#include <gtest/gtest.h>
#include <QApplication>
#include <QWidget>

#include "reglas/red_fugas.h"
#include "ui/caja_mensajes.h"

namespace {

// What only the drawn program installs: a window still shown would keep its modality over
// the next test's table; a box host would answer the next test's boxes.
std::vector<prueba::Vigilado> LoDelProgramaDibujado() {
    auto* anfitrion = vdr::AnfitrionInstalado();
    return {
        {"a message box host", [=] { return vdr::AnfitrionInstalado() == anfitrion; },
         [=] { vdr::InstalaAnfitrionCaja(anfitrion); }},
        {"a top-level window shown",
         [] {
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->isVisible()) return false;
             return true;
         },
         [] {
             for (QWidget* w : QApplication::topLevelWidgets())
                 if (w->isVisible()) w->hide();
         }},
    };
}

}  // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    prueba::TiendeRedDeFugas(LoDelProgramaDibujado());
    return RUN_ALL_TESTS();
}
