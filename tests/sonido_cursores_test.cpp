// Mouse cursors: PonCursor on windows and controls, and the generated cursor pictures.

#include <filesystem>

#include <gtest/gtest.h>
#include <QImage>

#include "harness/falsos.h"
#include "platform/ventana.h"
#include "ui/cursores.h"

namespace {

// PonCursor stores the code on the object it is given and also in the global CursorActual. Setting
// the button's code leaves the window's own code in place, so CursorEn answers the button's code
// at (15, 15), which lies on the button, and the window's code at (100, 50), away from it.
TEST(PonCursor, RemembersTheLastCodeWhateverItWasSetOn) {
    prueba::EntornoPruebas entorno;
    vdr::Ventana ventana("mesa", 200, 100);
    vdr::Control& boton = ventana.Agrega("Pic_Boton", 1);
    boton.Mueve(10, 10, 20, 20);

    vdr::PonCursor(ventana, vdr::kCursorManoVerde);
    EXPECT_EQ(ventana.Cursor, vdr::kCursorManoVerde);
    EXPECT_EQ(vdr::CursorActual, vdr::kCursorManoVerde);

    vdr::PonCursor(boton, vdr::kCursorManoIndice);
    EXPECT_EQ(boton.Cursor, vdr::kCursorManoIndice);
    EXPECT_EQ(vdr::CursorActual, vdr::kCursorManoIndice);
    EXPECT_EQ(ventana.CursorEn(15, 15), vdr::kCursorManoIndice);
    EXPECT_EQ(ventana.CursorEn(100, 50), vdr::kCursorManoVerde);

    // Code 0 is stored and made current like any other code.
    vdr::PonCursor(ventana, 0);
    EXPECT_EQ(ventana.Cursor, 0);
    EXPECT_EQ(vdr::CursorActual, 0);
}

TEST(CursoresGenerados, EachIs32By32WithItsHotSpotOnThePicture) {
    for (const vdr::DatosCursor& c : vdr::kCursores) {
        SCOPED_TRACE(c.nombre);
        // Each picture is loaded from the program folder under the file name that FicheroCursor
        // builds from its entry.
        const QImage imagen(QString::fromStdString(
            (std::filesystem::path(VENDRILA_CARPETA_PROGRAMA) / vdr::FicheroCursor(c)).string()));
        ASSERT_FALSE(imagen.isNull());
        EXPECT_EQ(imagen.width(), vdr::kLadoCursor);
        EXPECT_EQ(imagen.height(), vdr::kLadoCursor);
        EXPECT_TRUE(imagen.hasAlphaChannel());
        // The corners are see-through; something is drawn within two pixels of the hot spot.
        EXPECT_EQ(qAlpha(imagen.pixel(0, 31)), 0);
        EXPECT_EQ(qAlpha(imagen.pixel(31, 0)), 0);
        bool dibujado = false;
        // The hot spot's neighbourhood is a 5 × 5 square, with y clamped at 0 so that a hot spot
        // on the top row reads no row above the picture. An alpha above 128 asks for a mostly
        // opaque pixel.
        for (int dy = -2; dy <= 2; ++dy)
            for (int dx = -2; dx <= 2; ++dx)
                dibujado |= qAlpha(imagen.pixel(c.puntoX + dx, std::max(0, c.puntoY + dy))) > 128;
        EXPECT_TRUE(dibujado);
    }
}

}  // namespace
