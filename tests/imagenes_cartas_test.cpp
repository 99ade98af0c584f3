// The card pictures: the generated decks, joker and backs, their turned copies, the
// reduced back, and what happens when a deck picture is missing or wrongly sized.

#include <filesystem>

#include <gtest/gtest.h>
#include <QImage>

#include "imagenes_comun.h"
#include "platform/superficie.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_imagenes.h"
#include "table/dibujo/imagenes.h"

namespace {

using namespace vdr;
using prueba::ConImagenes;

QRgb Color(const QImage& imagen, int x, int y) { return imagen.pixel(x, y) & 0xFFFFFF; }

// Every pixel outside the rounded outline of every cell is pure black.
int PixelesSuciosFuera(const QImage& lamina) {
    int sucios = 0;
    for (int y = 0; y < lamina.height(); ++y)
        for (int x = 0; x < lamina.width(); ++x)
            if (!DentroDeCarta(x % kAnchoCarta, y % kAltoCarta) && Color(lamina, x, y) != 0)
                ++sucios;
    return sucios;
}

// A picture of distinct pixels, so that any wrong placement shows.
QImage Numerada(int ancho, int alto) {
    QImage imagen(ancho, alto, QImage::Format_RGB32);
    for (int y = 0; y < alto; ++y)
        for (int x = 0; x < ancho; ++x) imagen.setPixel(x, y, 0xFF000000 | (y * 1000 + x));
    return imagen;
}

TEST(GiraImagen90, TurnsPixelForPixel) {
    prueba::EntornoPruebas entorno;
    ImagenesGiradas objeto;
    const int w = 7;
    const int h = 4;
    objeto[1] = Numerada(w, h);
    GiraImagen90(objeto, true);
    ASSERT_EQ(objeto[2].size(), QSize(h, w));
    ASSERT_EQ(objeto[3].size(), QSize(w, h));
    ASSERT_EQ(objeto[4].size(), QSize(h, w));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const QRgb origen = Color(objeto[1], x, y);
            // The left column read upward becomes the top row.
            EXPECT_EQ(Color(objeto[2], h - 1 - y, x), origen);
            EXPECT_EQ(Color(objeto[3], w - 1 - x, h - 1 - y), origen);
            EXPECT_EQ(Color(objeto[4], y, w - 1 - x), origen);
        }
    EXPECT_EQ(Color(objeto[2], 0, 0), Color(objeto[1], 0, h - 1));
    EXPECT_EQ(Color(objeto[2], h - 1, 0), Color(objeto[1], 0, 0));
}

TEST(GiraImagen90, WithoutInvierteLeavesTheHalfTurnsAlone) {
    prueba::EntornoPruebas entorno;
    ImagenesGiradas objeto;
    objeto[1] = Numerada(5, 3);
    objeto[3] = Numerada(1, 1);
    GiraImagen90(objeto, false);
    EXPECT_EQ(objeto[2].size(), QSize(3, 5));
    EXPECT_EQ(objeto[3].size(), QSize(1, 1));
    EXPECT_TRUE(objeto[4].isNull());
}

TEST_F(ConImagenes, GeneratedDecksHaveTheirSizesAndCleanOutsides) {
    struct Caso {
        int clase;
        QSize tamano;
    };
    for (const Caso& caso : {Caso{1, QSize(1212, 564)}, Caso{2, QSize(1313, 564)}}) {
        SCOPED_TRACE(caso.clase);
        const QImage enFichero(
            QString::fromStdString((CarpetaPrograma() / NombreFicheroBaraja(caso.clase)).string()));
        ASSERT_EQ(enFichero.size(), caso.tamano);
        DatosEnPrograma();
        ASSERT_TRUE(CargaImagenBaraja(caso.clase));
        EXPECT_EQ(PixelesSuciosFuera(Pic_Baraja[1]), 0);
        // Faces are light paper inside, never a black card.
        for (int palo = 0; palo < 4; ++palo)
            EXPECT_GT(qGray(Pic_Baraja[1].pixel(kAnchoCarta / 2 - 40, palo * kAltoCarta + 70)),
                      200);
    }
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
}

TEST_F(ConImagenes, BacksStripAndJokerFollowTheMaskConvention) {
    ASSERT_TRUE(CargaImagenesFijas());
    const QImage& tira = Pic_BarReversos[1];
    ASSERT_EQ(tira.size(), QSize(909, 141));
    ASSERT_EQ(Pic_Comodin[1].size(), QSize(101, 141));
    EXPECT_EQ(tira.copy(0, 0, kAnchoCarta, kAltoCarta), MascaraCarta());
    EXPECT_EQ(PixelesSuciosFuera(tira.copy(kAnchoCarta, 0, 8 * kAnchoCarta, kAltoCarta)), 0);
    EXPECT_EQ(PixelesSuciosFuera(Pic_Comodin[1]), 0);
    // No design touches the outside with pure black, or the corner fill of the reduced
    // back would run into it.
    auto enElBorde = [](int x, int y) {
        return DentroDeCarta(x, y) && (!DentroDeCarta(x - 1, y) || !DentroDeCarta(x + 1, y) ||
                                       !DentroDeCarta(x, y - 1) || !DentroDeCarta(x, y + 1));
    };
    for (int d = 1; d <= kDisenosReverso; ++d) {
        for (int y = 0; y < kAltoCarta; ++y) {
            for (int x = 0; x < kAnchoCarta; ++x) {
                if (enElBorde(x, y)) {
                    ASSERT_NE(Color(tira, d * kAnchoCarta + x, y), 0u)
                        << d << ": " << x << "," << y;
                }
            }
        }
    }
}

TEST_F(ConImagenes, PreparedCopiesPutEachCardWhereTheDrawingLooksForIt) {
    DatosEnPrograma();
    ClaseBaraja = 1;
    ASSERT_TRUE(CargaImagenBaraja(1));
    PreparaImagenesCartas();
    ASSERT_EQ(Pic_Baraja[2].size(), QSize(564, 1212));
    ASSERT_EQ(Pic_Baraja[3].size(), QSize(1212, 564));
    ASSERT_EQ(Pic_Baraja[4].size(), QSize(564, 1212));
    ASSERT_EQ(Pic_BarReversos[2].size(), QSize(141, 909));
    ASSERT_EQ(Pic_Comodin[4].size(), QSize(141, 101));
    // The Caballo de Copas, turned a quarter clockwise, lies at (282, 1010).
    const QImage caballo =
        Pic_Baraja[1].copy(10 * kAnchoCarta, kAltoCarta, kAnchoCarta, kAltoCarta);
    EXPECT_EQ(Pic_Baraja[2].copy(282, 1010, kAltoCarta, kAnchoCarta), GiraImagen(caballo, 1));
    // The Rey de Bastos upside down is the first cell of the half-turned sheet.
    const QImage rey =
        Pic_Baraja[1].copy(11 * kAnchoCarta, 3 * kAltoCarta, kAnchoCarta, kAltoCarta);
    EXPECT_EQ(Pic_Baraja[3].copy(0, 0, kAnchoCarta, kAltoCarta), GiraImagen(rey, 2));

    ClaseBaraja = 2;
    ASSERT_TRUE(CargaImagenBaraja(2));
    PreparaImagenesCartas();
    ASSERT_EQ(Pic_Baraja[4].size(), QSize(564, 1313));
    const QImage as = Pic_Baraja[1].copy(0, 0, kAnchoCarta, kAltoCarta);
    EXPECT_EQ(Pic_Baraja[4].copy(0, 1212, kAltoCarta, kAnchoCarta), GiraImagen(as, -1));
}

TEST_F(ConImagenes, ReducedBackTakesTheChosenDesignOnTableGreen) {
    DatosEnPrograma();
    DisenoReverso = 8;
    PreparaImagenesCartas();
    const QImage& recto = Pic_ReversoRedu[1];
    const QImage& tumbado = Pic_ReversoRedu[2];
    ASSERT_EQ(recto.size(), QSize(76, 107));
    ASSERT_EQ(tumbado.size(), QSize(107, 76));
    for (const QImage* r : {&recto, &tumbado}) {
        const int w = r->width() - 1;
        const int h = r->height() - 1;
        for (const QPoint esquina : {QPoint(0, 0), QPoint(w, 0), QPoint(0, h), QPoint(w, h)})
            EXPECT_EQ(Color(*r, esquina.x(), esquina.y()), kVerdeMesa);
        // No black left anywhere: the fill took every corner's outside.
        for (int y = 0; y < r->height(); ++y)
            for (int x = 0; x < r->width(); ++x) ASSERT_NE(Color(*r, x, y), 0u);
    }
    // The centre comes from the eighth design's cell.
    EXPECT_EQ(Color(recto, 38, 53), Color(Pic_BarReversos[1], 8 * kAnchoCarta + 50, 69));
}

TEST_F(ConImagenes, MissingOrWrongDeckPictureIsNamedAndCardsStillShow) {
    // Neither the data folder nor the program folder holds a deck picture.
    FijaCarpetaPrograma(entorno.Carpeta());
    EXPECT_FALSE(CargaImagenBaraja(1));
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_NE(entorno.mensajes.mostrados[0].texto.find("Baraja02.jpg"), std::string::npos);
    ASSERT_EQ(Pic_Baraja[1].size(), QSize(1212, 564));
    EXPECT_EQ(PixelesSuciosFuera(Pic_Baraja[1]), 0);
    EXPECT_GT(qGray(Pic_Baraja[1].pixel(50, 30)), 200);

    // A picture of the wrong size: named with the size wanted; the Spanish sheet in store
    // already has the right size and is kept.
    const QImage sustituta = Pic_Baraja[1];
    QImage(300, 200, QImage::Format_RGB32)
        .save(QString::fromStdString((entorno.Carpeta() / "BARAJA02.JPG").string()), "JPG");
    EXPECT_FALSE(CargaImagenBaraja(1));
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 2u);
    EXPECT_NE(entorno.mensajes.mostrados[1].texto.find("Baraja02.jpg"), std::string::npos);
    EXPECT_NE(entorno.mensajes.mostrados[1].texto.find("1212 x 564"), std::string::npos);
    EXPECT_EQ(Pic_Baraja[1], sustituta);

    // Switching to the French deck without its picture never keeps the Spanish faces.
    EXPECT_FALSE(CargaImagenBaraja(2));
    EXPECT_EQ(Pic_Baraja[1].size(), QSize(1313, 564));
    EXPECT_NE(entorno.mensajes.mostrados.back().texto.find("Baraja01.jpg"), std::string::npos);
}

TEST_F(ConImagenes, MissingBuiltInPicturesAreNamedAndReplaced) {
    vdr::FijaCarpetaPrograma(entorno.Carpeta());
    EXPECT_FALSE(CargaImagenesFijas());
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 2u);
    EXPECT_NE(entorno.mensajes.mostrados[0].texto.find(kFicheroComodin), std::string::npos);
    EXPECT_NE(entorno.mensajes.mostrados[1].texto.find(kFicheroReversos), std::string::npos);
    EXPECT_EQ(Pic_BarReversos[1].size(), QSize(909, 141));
    EXPECT_EQ(Pic_BarReversos[1].copy(0, 0, kAnchoCarta, kAltoCarta), MascaraCarta());
    EXPECT_EQ(PixelesSuciosFuera(Pic_Comodin[1]), 0);
}

}  // namespace
