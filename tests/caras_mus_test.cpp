// The faces of the signs: a face composed from a strip whose every pixel tells which piece
// and which point of it lies there, so that each piece is checked to come from its own
// rectangle and land at its own place; the face placed at the top and side seats, turned or
// cropped; and the drawn strip itself.

#include <filesystem>
#include <string>

#include <gtest/gtest.h>
#include <QImage>

#include "jugador_comun.h"
#include "model/estado_aplicacion.h"
#include "model/estado_decisiones.h"
#include "platform/ficheros.h"
#include "table/mus/caras_mus.h"
#include "table/marco/estado_disposicion.h"

namespace {

using namespace vdr;

constexpr int kPelo = 100;

// A pixel that says: piece `n`, at (dx, dy) from the piece's top left corner.
QRgb Marca(int n, int dx, int dy) { return qRgb(n, dx, dy); }

// Every piece filled with its own marks; one shoulder's pieces last, as they share the strip
// with the right half of both shoulders'. The hair's mask keeps the face in its right half
// and its image lays marks in the left half.
QImage TiraMarcada() {
    QImage tira(kAnchoTiraSenas, kAltoTiraSenas, QImage::Format_RGB32);
    tira.fill(QColor(QRgb(kFondoTiraSenas)));
    auto llena = [&](const PiezaCara& p, auto&& color) {
        for (int dy = 0; dy < p.alto; ++dy)
            for (int dx = 0; dx < p.ancho; ++dx)
                if (p.ox + dx < kAnchoTiraSenas) tira.setPixel(p.ox + dx, p.oy + dy, color(dx, dy));
    };
    const int orden[] = {51, 52, 53, 61, 62, 63, 1,  3,  4,  5,  6,  7,  9,  8,
                         10, 14, 15, 16, 17, 18, 19, 20, 21, 22, 70, 11, 12, 13};
    for (const int n : orden) {
        const PiezaCara* p = PiezaDeCara(n);
        EXPECT_NE(p, nullptr) << n;
        if (p) llena(*p, [n](int dx, int dy) { return Marca(n, dx, dy); });
    }
    const int mitad = kMascaraPelo.ancho / 2;
    llena(kMascaraPelo,
          [mitad](int dx, int) { return dx < mitad ? qRgb(0, 0, 0) : qRgb(255, 255, 255); });
    llena(kImagenPelo,
          [mitad](int dx, int dy) { return dx < mitad ? Marca(kPelo, dx, dy) : qRgb(0, 0, 0); });
    return tira;
}

// The piece and the point of it that lie at (x, y) of the composed face.
struct Lugar {
    int n, dx, dy;
    bool operator==(const Lugar&) const = default;
};
Lugar En(const QImage& cara, int x, int y) {
    const QRgb c = cara.pixel(x, y);
    return {qRed(c), qGreen(c), qBlue(c)};
}
Lugar De(int n, int x, int y) {
    if (n == kPelo) return {kPelo, x - kImagenPelo.x, y - kImagenPelo.y};
    const PiezaCara* p = PiezaDeCara(n);
    return {n, x - p->x, y - p->y};
}

std::ostream& operator<<(std::ostream& os, const Lugar& l) {
    return os << "piece " << l.n << " at (" << l.dx << ", " << l.dy << ")";
}

class CarasMus : public prueba::ConMesa {
  protected:
    void SetUp() override {
        ConMesa::SetUp();
        for (int s = 1; s <= 4; ++s) SexoVoz[s] = 2;
    }
};

TEST_F(CarasMus, EachGestureLandsItsPieceWhereTheTableSays) {
    const QImage tira = TiraMarcada();
    struct Caso {
        int jugador;
        bool mujer;
        int gesto;
        int pieza;  // 0: the base face's own
        int x, y;   // a point of the face inside the piece
    };
    const Caso casos[] = {
        {2, false, 64, 0, 80, 58},    {2, false, 61, 61, 60, 55},   {2, false, 62, 62, 112, 64},
        {2, false, 63, 63, 57, 53},   {2, false, 1, 1, 90, 60},     {2, false, 3, 3, 65, 77},
        {2, false, 4, 4, 105, 103},   {2, false, 5, 5, 80, 90},     {2, false, 6, 6, 70, 80},
        {2, false, 7, 7, 100, 100},   {2, false, 9, 9, 85, 85},     {2, false, 8, 8, 50, 31},
        {2, false, 10, 10, 81, 97},   {1, false, 11, 11, 120, 120}, {2, false, 11, 12, 86, 113},
        {3, false, 11, 13, 169, 140}, {1, false, 12, 14, 0, 113},   {2, false, 12, 15, 40, 118},
        {3, false, 12, 16, 20, 119},  {2, true, 13, 17, 30, 1},     {2, false, 13, 18, 138, 116},
        {1, true, 14, 19, 139, 115},  {3, false, 14, 20, 85, 50},   {2, true, 2, 21, 60, 100},
        {2, false, 2, 22, 100, 20},   {2, false, 0, 0, 85, 90},     {1, false, 64, 0, 85, 100},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("seat " + std::to_string(c.jugador) + (c.mujer ? " woman" : " man") +
                     " gesture " + std::to_string(c.gesto));
        SexoVoz[c.jugador] = c.mujer ? 1 : 2;
        const QImage cara = ComponeCara(tira, c.jugador, c.gesto);
        ASSERT_EQ(cara.size(), QSize(kAnchoCara, kAltoCara));
        EXPECT_EQ(En(cara, c.x, c.y), De(c.pieza == 0 ? 51 : c.pieza, c.x, c.y));
        // The seat's shirt and the cards held stay on under every gesture but the shoulders.
        const int camisa = c.jugador == 1 ? 52 : c.jugador == 3 ? 53 : 51;
        if (c.gesto != 11 && c.gesto != 12) {
            EXPECT_EQ(En(cara, 10, 135), De(camisa, 10, 135));
        }
        EXPECT_EQ(En(cara, 62, 120), De(70, 62, 120));
        EXPECT_EQ(En(cara, 108, 140), De(70, 108, 140));
        // Outside its piece the face is the base's.
        EXPECT_EQ(En(cara, 5, 5), De(51, 5, 5));
        SexoVoz[c.jugador] = 2;
    }
}

TEST_F(CarasMus, AWomanKeepsHerHairExceptUnderTheWholeHeadGestures) {
    const QImage tira = TiraMarcada();
    SexoVoz[3] = 1;
    // Left half of the hair: laid over the piece; right half: the mask keeps what was there.
    const int xPelo = kImagenPelo.x + 10;
    const int xFuera = kImagenPelo.x + kImagenPelo.ancho - 10;
    for (const int gesto : {64, 61, 1, 3, 8, 10, 11, 12}) {
        SCOPED_TRACE(gesto);
        const QImage cara = ComponeCara(tira, 3, gesto);
        EXPECT_EQ(En(cara, xPelo, 40), De(kPelo, xPelo, 40));
        EXPECT_NE(En(cara, xFuera, 40).n, kPelo);
    }
    for (const int gesto : {2, 13, 14}) {
        SCOPED_TRACE(gesto);
        const QImage cara = ComponeCara(tira, 3, gesto);
        EXPECT_NE(En(cara, xPelo, 40).n, kPelo);
    }
    // A man never wears it.
    SexoVoz[3] = 2;
    EXPECT_EQ(En(ComponeCara(tira, 3, 64), xPelo, 40), De(51, xPelo, 40));
}

TEST_F(CarasMus, TheSideSeatsTurnTheFaceOrCropIt) {
    const QImage cara = ComponeCara(TiraMarcada(), 2, 64);
    ImagenContrarios = 2;  // "Horizontal"
    const QImage derecha = CaraDelAsiento(cara, 3);
    const QImage izquierda = CaraDelAsiento(cara, 1);
    ASSERT_EQ(derecha.size(), QSize(kAltoCara, kAnchoCara));
    ASSERT_EQ(izquierda.size(), QSize(kAltoCara, kAnchoCara));
    // The top of the head goes towards the seat's edge of the screen.
    for (const auto& [x, y] : {std::pair{0, 0}, {169, 0}, {30, 100}, {169, 140}}) {
        EXPECT_EQ(derecha.pixel(kAltoCara - 1 - y, x), cara.pixel(x, y)) << x << "," << y;
        EXPECT_EQ(izquierda.pixel(y, kAnchoCara - 1 - x), cara.pixel(x, y)) << x << "," << y;
    }
    ImagenContrarios = 1;  // "Vertical"
    const QImage cuadrada = CaraDelAsiento(cara, 1);
    ASSERT_EQ(cuadrada.size(), QSize(kLadoCaraRecortada, kLadoCaraRecortada));
    EXPECT_EQ(cuadrada, CaraDelAsiento(cara, 3));
    EXPECT_EQ(cuadrada.pixel(0, 0), cara.pixel(kXRecorteCara, 0));
    EXPECT_EQ(cuadrada.pixel(140, 140), cara.pixel(kXRecorteCara + 140, 140));
    EXPECT_EQ(CaraDelAsiento(cara, 2), cara);
}

TEST_F(CarasMus, TheFaceTakesTheZoneOfItsSeatLeavingTheStripTowardsTheTable) {
    Juego(kMus);
    constexpr QRgb kMarca = Rgb(1, 2, 3);
    Pic_BmpSenas = TiraMarcada();
    struct Caso {
        int jugador, imagen;
        int x, y, ancho, alto;  // where the face lands
    };
    const Caso casos[] = {
        {2, 2, CentroMesaX - 85, 0, 170, 141},
        {1, 2, 0, CentroMesaY - 85, 141, 170},
        {3, 2, AnchoMesa - 141, CentroMesaY - 85, 141, 170},
        {1, 1, 0, CentroMesaY - 70, 141, 141},
        {3, 1, AnchoMesa - 141, CentroMesaY - 70, 141, 141},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE("seat " + std::to_string(c.jugador) + " mode " + std::to_string(c.imagen));
        const int j = c.jugador;
        ImagenContrarios = static_cast<int16_t>(c.imagen);
        Pinta(ZonaIzquierda[j], ZonaArriba[j], ZonaDerecha[j], ZonaAbajo[j], kMarca);
        PuedeHacerSenas[j] = false;
        DibujaCara(j, 8);
        EXPECT_TRUE(Todo(ZonaIzquierda[j], ZonaArriba[j], ZonaDerecha[j], ZonaAbajo[j], kMarca))
            << "no face while the seat may not show one";
        PuedeHacerSenas[j] = true;
        DibujaCara(j, 8);
        const QImage colocada = CaraDelAsiento(ComponeCara(Pic_BmpSenas, j, 8), j);
        ASSERT_EQ(colocada.size(), QSize(c.ancho, c.alto));
        for (const auto& [dx, dy] : {std::pair{0, 0},
                                     {c.ancho - 1, 0},
                                     {c.ancho / 2, c.alto / 2},
                                     {c.ancho - 1, c.alto - 1}})
            EXPECT_EQ(Color(c.x + dx, c.y + dy), colocada.pixel(dx, dy) & 0xFFFFFF)
                << dx << "," << dy;
        // The rest of the zone is table green, but for the strip on the table's side.
        const int izq = ZonaIzquierda[j], der = ZonaDerecha[j], arr = ZonaArriba[j],
                  aba = ZonaAbajo[j];
        if (j == 1) {
            EXPECT_TRUE(Todo(der - 19, arr, der, aba, kMarca));
            EXPECT_EQ(Color(der - 20, arr), kVerdeMesa);
            EXPECT_EQ(Color(izq, arr), kVerdeMesa);
        } else if (j == 3) {
            EXPECT_TRUE(Todo(izq, arr, izq + 19, aba, kMarca));
            EXPECT_EQ(Color(izq + 20, aba), kVerdeMesa);
        } else {
            EXPECT_TRUE(Todo(izq, aba - 19, der, aba, kMarca));
            EXPECT_EQ(Color(izq, aba - 20), kVerdeMesa);
            EXPECT_EQ(Color(der, arr), kVerdeMesa);
        }
        PuedeHacerSenas[j] = false;
    }
}

TEST_F(CarasMus, AMissingStripIsNamedOnceAndAPlainFaceTakesItsPlace) {
    Juego(kMus);
    FijaCarpetaPrograma(entorno.Carpeta());
    PuedeHacerSenas[2] = true;
    DibujaCara(2, 3);
    DibujaCara(2, 61);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_NE(entorno.mensajes.mostrados[0].texto.find("BmpSenas.png"), std::string::npos);
    // The plain face is there, and no piece of it shows the strip's magenta.
    for (int y = 0; y < kAltoCara; ++y)
        for (int x = CentroMesaX - 85; x < CentroMesaX + 85; ++x)
            ASSERT_NE(Color(x, y), kFondoTiraSenas) << x << "," << y;
}

// The strip the generator drew: its size, its magenta where no piece lies, the base face on
// the green of the seats with its blue shirt, and pieces that change the face.
TEST_F(CarasMus, TheDrawnStripHoldsEveryPieceAtItsPlace) {
    const QImage tira(
        QString::fromStdString(BuscaFichero(CarpetaPrograma(), kFicheroSenas).string()));
    ASSERT_FALSE(tira.isNull());
    ASSERT_EQ(tira.size(), QSize(kAnchoTiraSenas, kAltoTiraSenas));
    const auto color = [&](int x, int y) { return tira.pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(color(0, 0), kFondoTiraSenas);
    EXPECT_EQ(color(782, 234), kFondoTiraSenas);
    EXPECT_EQ(color(1 + 2, 1 + 2), kVerdeCara);
    EXPECT_EQ(color(1 + 168, 1 + 2), kVerdeCara);
    const QRgb azul = color(1 + 20, 1 + 138);
    EXPECT_GT(qBlue(azul), 2 * qRed(azul)) << "a blue shirt";
    const QRgb roja = color(612 + 20, 91 + 24);
    EXPECT_GT(qRed(roja), 2 * qBlue(roja)) << "a red shirt";
    // Every gesture piece differs from the base face under it, somewhere.
    for (const int n :
         {61, 62, 63, 1, 3, 4, 5, 6, 7, 9, 8, 10, 14, 15, 16, 17, 18, 19, 20, 21, 22}) {
        const PiezaCara* p = PiezaDeCara(n);
        int distintos = 0;
        for (int dy = 0; dy < p->alto && p->y + dy < kAltoCara; ++dy)
            for (int dx = 0; dx < p->ancho && p->x + dx < kAnchoCara; ++dx)
                distintos += color(p->ox + dx, p->oy + dy) != color(1 + p->x + dx, 1 + p->y + dy);
        EXPECT_GT(distintos, 10) << "piece " << n;
    }
    // The hair's mask is only black and white; its image is black wherever the mask is white.
    for (int dy = 0; dy < kMascaraPelo.alto; ++dy)
        for (int dx = 0; dx < kMascaraPelo.ancho; ++dx) {
            const QRgb m = color(kMascaraPelo.ox + dx, kMascaraPelo.oy + dy);
            ASSERT_TRUE(m == 0 || m == 0xFFFFFF) << dx << "," << dy;
            if (m == 0xFFFFFF) {
                ASSERT_EQ(color(kImagenPelo.ox + dx, kImagenPelo.oy + dy), 0u);
            }
        }
}

}  // namespace
