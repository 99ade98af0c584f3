// Card and pile sprites: a card in each orientation, whole, face down or half covered,
// the piles with the trump and the Chinchón discard, and erasing to table green.

#include <optional>

#include <gtest/gtest.h>
#include <QImage>

#include "model/estado_aplicacion.h"
#include "imagenes_comun.h"
#include "platform/superficie.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_imagenes.h"
#include "table/dibujo/imagenes.h"
#include "table/dibujo/sprites.h"

namespace {

using namespace vdr;

// A background other than table green, so any area a drawing erased, or left alone, shows.
constexpr QRgb kRojo = Rgb(255, 0, 0);

// Drops the alpha byte so that only RGB is compared.
QRgb Color(const QImage& imagen, int x, int y) { return imagen.pixel(x, y) & 0xFFFFFF; }

// A surface cleared to one colour, table green unless another is given.
Superficie Tapete(int ancho, int alto, QRgb color = kVerdeMesa) {
    Superficie s(ancho, alto);
    s.ColorFondo = color;
    s.Borra();
    return s;
}

// The quarter turns of each orientation code.
int Cuartos(int orientacion) {
    // Index 0 is unused; codes 1 to 4 map to GiraImagen's quarter-turn counts, with 1 a quarter
    // clockwise and -1 a quarter anticlockwise.
    const int cuartos[] = {0, 0, 1, 2, -1};
    return cuartos[orientacion];
}

class Sprites : public prueba::ConImagenes {
  protected:
    // Loads the 48-card Spanish deck from the program folder, then builds the turned copies the
    // drawing routines read; the assertion stops the case before copies are built from a failed
    // load.
    void SetUp() override {
        ConImagenes::SetUp();
        DatosEnPrograma();
        ClaseBaraja = 1;
        CartasBarajaCompleta = 48;
        ASSERT_TRUE(CargaImagenBaraja(1));
        PreparaImagenesCartas();
    }

    // Numbers run across and suits run down, both from 1: Cara(2, 11) copies the cell at x =
    // 10·101, y = 141.
    static QImage Cara(int palo, int numero) {
        return Pic_Baraja[1].copy((numero - 1) * kAnchoCarta, (palo - 1) * kAltoCarta, kAnchoCarta,
                                  kAltoCarta);
    }
    // Back design d sits in cell d of the backs strip, whose cell 0 is the card mask.
    static QImage Reverso() {
        return Pic_BarReversos[1].copy(DisenoReverso * kAnchoCarta, 0, kAnchoCarta, kAltoCarta);
    }

    // Counts the pixels of the box at (x, y) that differ from `esperada` inside the
    // card's outline or, unless something else lies under the card, from table green
    // outside it.
    static int Diferencias(const Superficie& mesa, int x, int y, int orientacion,
                           const QImage& esperada, bool soloDentro = false) {
        // The mask is black inside the card outline, so a black mask pixel marks a point inside.
        const QImage mascara = GiraImagen(MascaraCarta(), Cuartos(orientacion));
        int diferentes = 0;
        for (int j = 0; j < mascara.height(); ++j)
            for (int i = 0; i < mascara.width(); ++i) {
                const bool dentro = Color(mascara, i, j) == 0;
                // Used where other cards under the drawn one show in its corners.
                if (soloDentro && !dentro) continue;
                const QRgb quiero = dentro ? Color(esperada, i, j) : kVerdeMesa;
                if (mesa.LeePixel(x + i, y + j) != quiero) ++diferentes;
            }
        return diferentes;
    }
};

TEST_F(Sprites, FaceInEachOrientationIsTheTurnedCellWithGreenCorners) {
    struct Carta {
        int palo, numero;
    };
    for (int orientacion = 1; orientacion <= 4; ++orientacion) {
        for (const Carta c : {Carta{1, 1}, Carta{2, 11}, Carta{4, 12}, Carta{3, 7}}) {
            SCOPED_TRACE(testing::Message() << "orientation " << orientacion << ", card " << c.palo
                                            << "/" << c.numero);
            Superficie mesa = Tapete(200, 200);
            DibujaCarta(mesa, 20, 30, orientacion, c.palo, c.numero, kVistaCara, 0);
            const QImage esperada = GiraImagen(Cara(c.palo, c.numero), Cuartos(orientacion));
            EXPECT_EQ(Diferencias(mesa, 20, 30, orientacion, esperada), 0);
            const int w = esperada.width();
            const int h = esperada.height();
            for (const QPoint esquina : {QPoint(20, 30), QPoint(20 + w - 1, 30),
                                         QPoint(20, 30 + h - 1), QPoint(20 + w - 1, 30 + h - 1)})
                EXPECT_EQ(mesa.LeePixel(esquina.x(), esquina.y()), kVerdeMesa);
            // The pixels just past the right and bottom edges stay green, so nothing is drawn
            // beyond the box.
            EXPECT_EQ(mesa.LeePixel(20 + w, 30 + h / 2), kVerdeMesa);
            EXPECT_EQ(mesa.LeePixel(20 + w / 2, 30 + h), kVerdeMesa);
        }
    }
}

TEST_F(Sprites, BacksAndJokersAreTheSameWhateverTheCard) {
    DisenoReverso = 5;
    for (int orientacion = 1; orientacion <= 4; ++orientacion) {
        SCOPED_TRACE(orientacion);
        // A back upside down is the same picture as upright.
        const QImage reverso = GiraImagen(Reverso(), Cuartos(orientacion) % 2 == 0 ? 0 : 1);
        Superficie mesa = Tapete(160, 160);
        DibujaCarta(mesa, 5, 5, orientacion, 2, 7, kVistaReverso, 0);
        EXPECT_EQ(Diferencias(mesa, 5, 5, orientacion, reverso), 0);
        // Face down and half covered looks like a plain back.
        Superficie tapada = Tapete(160, 160);
        DibujaCarta(tapada, 5, 5, orientacion, 2, 7, kVistaReverso, kMediaTapada);
        EXPECT_EQ(tapada.Imagen(), mesa.Imagen());

        const QImage comodin = GiraImagen(Pic_Comodin[1], Cuartos(orientacion));
        Superficie uno = Tapete(160, 160);
        Superficie otro = Tapete(160, 160);
        // Cards of suit 5 numbered 91 and 92 must both come out as the same joker picture.
        DibujaCarta(uno, 5, 5, orientacion, 5, 91, kVistaCara, 0);
        DibujaCarta(otro, 5, 5, orientacion, 5, 92, kVistaCara, 0);
        EXPECT_EQ(Diferencias(uno, 5, 5, orientacion, comodin), 0);
        EXPECT_EQ(uno.Imagen(), otro.Imagen());
    }
}

TEST_F(Sprites, HalfCoverHidesTheHalfTowardsTheTableEdge) {
    DisenoReverso = 3;
    struct Caso {
        int orientacion;
        QRect tapado;  // inside the box
    };
    // The covered area in box coordinates: the 70 rows or columns on the side toward the table
    // edge, in a box 101×141 upright or 141×101 turned.
    const Caso casos[] = {{1, QRect(0, 70, 101, 70)},
                          {2, QRect(0, 0, 70, 101)},
                          {3, QRect(0, 0, 101, 70)},
                          {4, QRect(70, 0, 70, 101)}};
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.orientacion);
        const int cuartos = Cuartos(caso.orientacion);
        QImage esperada = GiraImagen(Cara(4, 10), cuartos);
        // The back is not turned upside down: orientation 3 shows it as orientation 1 does.
        const QImage reverso = GiraImagen(Reverso(), cuartos % 2 == 0 ? 0 : 1);
        // The expected picture is the face with the covered rectangle copied in from the back.
        for (int j = caso.tapado.top(); j <= caso.tapado.bottom(); ++j)
            for (int i = caso.tapado.left(); i <= caso.tapado.right(); ++i)
                esperada.setPixel(i, j, reverso.pixel(i, j));
        Superficie mesa = Tapete(160, 160);
        DibujaCarta(mesa, 3, 4, caso.orientacion, 4, 10, kVistaCara, kMediaTapada);
        EXPECT_EQ(Diferencias(mesa, 3, 4, caso.orientacion, esperada), 0);
    }
}

TEST_F(Sprites, PileShowsOneBackPerFourCardsOfEachDeck) {
    struct Caso {
        int barajas, cartas;
        std::optional<QPoint> ultimo;  // relative to (x, y)
    };
    // Offsets of the top back from (x, y): one back per four cards of each deck, each one pixel
    // right and up from (0, 13). For example, 40 cards in one deck give 10 backs at (9, 4), and
    // 312 cards in six decks give 13 backs at (12, 1); zero decks count as one.
    const Caso casos[] = {
        {1, 0, std::nullopt},   {1, 1, QPoint(0, 13)},   {1, 4, QPoint(0, 13)},
        {1, 5, QPoint(1, 12)},  {1, 8, QPoint(1, 12)},   {1, 40, QPoint(9, 4)},
        {6, 24, QPoint(0, 13)}, {6, 312, QPoint(12, 1)}, {0, 6, QPoint(1, 12)},
    };
    const int x = 60;
    const int y = 40;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.barajas << " decks, " << caso.cartas << " cards");
        NumBarajas = static_cast<int16_t>(caso.barajas);
        // Red underneath shows that the pile's whole area is erased to green before drawing.
        Superficie mesa = Tapete(300, 300, kRojo);
        int refrescos = 0;
        mesa.alRefrescar = [&refrescos] { ++refrescos; };
        const auto ultimo = DibujaMonton(mesa, x, y, caso.cartas, DatosMonton{});
        // Each call refreshes the surface exactly once.
        EXPECT_EQ(refrescos, 1);
        ASSERT_EQ(ultimo.has_value(), caso.ultimo.has_value());
        if (!ultimo) {
            // An empty pile still erases its area and draws no back.
            EXPECT_EQ(mesa.LeePixel(x + 50, y + 70), kVerdeMesa);
            continue;
        }
        EXPECT_EQ(*ultimo, QPoint(x, y) + *caso.ultimo);
        // The highest back's top edge, with only green above it.
        EXPECT_NE(mesa.LeePixel(ultimo->x() + 50, ultimo->y()), kVerdeMesa);
        // Green directly above the top back, so no back is drawn higher.
        EXPECT_EQ(mesa.LeePixel(ultimo->x() + 50, ultimo->y() - 1), kVerdeMesa);
        // Green just right of the top back at x + 101, so the pile ends at the card's width.
        EXPECT_EQ(mesa.LeePixel(ultimo->x() + kAnchoCarta, ultimo->y() + 70), kVerdeMesa);
    }
}

TEST_F(Sprites, TrumpShowsUnderTheStockOnlyInTuteAndBrisca) {
    DatosMonton datos;
    datos.PosXMazo = 100;
    datos.PosXDescartes = 300;
    datos.PintaBajoMazo = true;
    datos.PaloQuePinta = 3;
    datos.NumeroQuePinta = 1;
    struct Caso {
        int16_t juego, mano;
        int x;
        bool pinta, visible;
    };
    // The trump shows only in Brisca or Tute, from hand 1 on, when the pile is drawn at the
    // stock's x and PintaBajoMazo is set; each remaining case breaks exactly one of these
    // conditions.
    const Caso casos[] = {
        {kBrisca, 1, 100, true, true},    {kTute, 3, 100, true, true},
        {kChinchon, 1, 100, true, false}, {kBrisca, 0, 100, true, false},
        {kBrisca, 1, 300, true, false},   {kBrisca, 1, 100, false, false},
    };
    const QImage triunfo = Cara(3, 1);
    for (const Caso& caso : casos) {
        SCOPED_TRACE(testing::Message() << caso.juego << " hand " << caso.mano << " x " << caso.x);
        JuegoActual = caso.juego;
        NumMano = caso.mano;
        datos.PintaBajoMazo = caso.pinta;
        NumBarajas = 1;
        Superficie mesa = Tapete(500, 300);
        DibujaMonton(mesa, caso.x, 50, 0, datos);
        // The trump's left columns stay in sight beside the backs.
        const bool igual = mesa.LeePixel(caso.x - 18 + 8, 50 + 70) == Color(triunfo, 8, 70) &&
                           mesa.LeePixel(caso.x - 18 + 50, 50 + 30) == Color(triunfo, 50, 30);
        EXPECT_EQ(igual, caso.visible);
        // Drawn again over 12 cards, the trump must still show, or stay absent, exactly as before.
        DibujaMonton(mesa, caso.x, 50, 12, datos);
        EXPECT_EQ(mesa.LeePixel(caso.x - 18 + 8, 50 + 70) == Color(triunfo, 8, 70), caso.visible);
    }
}

TEST_F(Sprites, ChinchonDiscardShowsItsTopCardFaceUp) {
    DatosMonton datos;
    datos.PosXMazo = 40;
    datos.PosXDescartes = 200;
    NumBarajas = 1;
    NumDescartes = 6;
    // The top discard (entry 6) is suit 2, number 5; a pile of six has its top back at (201, 32),
    // the (1, 12) offset from the table above.
    Descartes[6][1] = 2;
    Descartes[6][2] = 5;
    for (const int16_t juego : {kChinchon, kBrisca}) {
        JuegoActual = juego;
        Superficie mesa = Tapete(400, 250);
        const auto ultimo = DibujaMonton(mesa, 200, 20, 6, datos);
        ASSERT_EQ(ultimo, QPoint(201, 32));
        // Only the inside is compared, since the backs below show at the corners.
        const bool cara = Diferencias(mesa, 201, 32, 1, Cara(2, 5), true) == 0;
        EXPECT_EQ(cara, juego == kChinchon);
    }
}

TEST(Borrados, EraseExactlyTheirAreas) {
    prueba::EntornoPruebas entorno;
    Superficie mesa = Tapete(300, 300, kRojo);
    // Both ends are erased: x 10 to 15 and y 10 to 13, one more than the width 5 and height 3, as
    // the probes at 16 and 14 confirm.
    BorraRectangulo(mesa, 10, 10, 5, 3);
    EXPECT_EQ(mesa.LeePixel(10, 10), kVerdeMesa);
    EXPECT_EQ(mesa.LeePixel(15, 13), kVerdeMesa);
    EXPECT_EQ(mesa.LeePixel(16, 10), kRojo);
    EXPECT_EQ(mesa.LeePixel(10, 14), kRojo);
    EXPECT_EQ(mesa.LeePixel(9, 10), kRojo);

    // The pile area starts 18 pixels left of x, like the trump, and covers x 82 to 214 and y 50 to
    // 204, that is 133 by 155 pixels.
    BorraMonton(mesa, 100, 50);
    EXPECT_EQ(mesa.LeePixel(82, 50), kVerdeMesa);
    EXPECT_EQ(mesa.LeePixel(82 + 132, 50 + 154), kVerdeMesa);
    EXPECT_EQ(mesa.LeePixel(81, 50), kRojo);
    EXPECT_EQ(mesa.LeePixel(82 + 133, 50), kRojo);
    EXPECT_EQ(mesa.LeePixel(82, 50 + 155), kRojo);
    EXPECT_EQ(mesa.LeePixel(82, 49), kRojo);
}

}  // namespace
