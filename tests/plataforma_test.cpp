// The platform layer: drawing surface, files, clock and random numbers.

#include <gtest/gtest.h>
#include <QFontInfo>

#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/ficheros.h"
#include "platform/reloj.h"
#include "platform/superficie.h"

namespace {

using namespace vdr;

constexpr QRgb kRojo = Rgb(255, 0, 0);
constexpr QRgb kAzul = Rgb(0, 0, 255);

TEST(Superficie, SpriteKeepsTheBackgroundOutsideTheMask) {
    // A 2 x 1 sprite: the left pixel is see-through (mask white, image black), the right
    // one opaque red (mask black, image red). The strip holds the mask then the image.
    QImage tira(4, 1, QImage::Format_RGB32);
    tira.setPixel(0, 0, 0xFF000000 | kBlanco);
    tira.setPixel(1, 0, 0xFF000000 | kNegro);
    tira.setPixel(2, 0, 0xFF000000 | kNegro);
    tira.setPixel(3, 0, 0xFF000000 | kRojo);
    Superficie s(3, 1);
    s.ColorFondo = kVerdeMesa;
    s.Borra();
    s.Sprite(1, 0, 2, 1, tira, 0, 0, 2, 0);
    EXPECT_EQ(s.LeePixel(0, 0), kVerdeMesa);
    EXPECT_EQ(s.LeePixel(1, 0), kVerdeMesa);
    EXPECT_EQ(s.LeePixel(2, 0), kRojo);
}

TEST(Superficie, RasterOperationsAndClipping) {
    Superficie s(2, 1);
    s.Pixel(0, 0, Rgb(0xF0, 0x0F, 0xFF));
    s.Pixel(1, 0, Rgb(0x12, 0x34, 0x56));
    QImage o(1, 1, QImage::Format_RGB32);
    o.setPixel(0, 0, Rgb(0x0F, 0x0F, 0x00));
    s.Copia(0, 0, 1, 1, o, 0, 0, ModoCopia::Y);
    EXPECT_EQ(s.LeePixel(0, 0), Rgb(0x00, 0x0F, 0x00));
    s.Copia(0, 0, 1, 1, o, 0, 0, ModoCopia::OExclusivo);
    EXPECT_EQ(s.LeePixel(0, 0), Rgb(0x0F, 0x00, 0x00));
    // Partly outside: only what falls inside is copied, nothing wraps.
    s.Copia(1, 0, 5, 5, o, 0, 0);
    EXPECT_EQ(s.LeePixel(1, 0), Rgb(0x0F, 0x0F, 0x00));
    s.Copia(-1, 0, 1, 1, o, 0, 0);
    EXPECT_EQ(s.LeePixel(0, 0), Rgb(0x0F, 0x00, 0x00));
}

TEST(Superficie, QuarterTurnsAreExact) {
    // 2 x 3 picture with a distinct colour per pixel.
    QImage im(2, 3, QImage::Format_RGB32);
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) im.setPixel(x, y, Rgb(x * 100, y * 100, 7));
    const QImage der = GiraImagen(im, 1);
    ASSERT_EQ(der.size(), QSize(3, 2));
    // Clockwise: the bottom-left pixel goes to the top-left.
    EXPECT_EQ(der.pixel(0, 0) & 0xFFFFFF, Rgb(0, 200, 7));
    EXPECT_EQ(der.pixel(2, 1) & 0xFFFFFF, Rgb(100, 0, 7));
    const QImage izq = GiraImagen(im, -1);
    EXPECT_EQ(izq.pixel(0, 0) & 0xFFFFFF, Rgb(100, 0, 7));
    const QImage media = GiraImagen(im, 2);
    EXPECT_EQ(media.pixel(0, 0) & 0xFFFFFF, Rgb(100, 200, 7));
    EXPECT_EQ(GiraImagen(GiraImagen(im, 1), -1), im);
}

TEST(Superficie, NearestNeighbourStretch) {
    QImage o(2, 1, QImage::Format_RGB32);
    o.setPixel(0, 0, kRojo);
    o.setPixel(1, 0, kAzul);
    Superficie s(4, 2);
    s.Estira(0, 0, 4, 2, o, 0, 0, 2, 1);
    EXPECT_EQ(s.LeePixel(0, 0), kRojo);
    EXPECT_EQ(s.LeePixel(1, 1), kRojo);
    EXPECT_EQ(s.LeePixel(2, 0), kAzul);
    EXPECT_EQ(s.LeePixel(3, 1), kAzul);
}

TEST(Superficie, FloodFillsStopAtTheirBorders) {
    Superficie s(5, 5);
    s.ColorFondo = kBlanco;
    s.Borra();
    s.Caja(0, 0, 4, 4, kNegro);
    s.RellenaSuperficie(2, 2, kRojo);
    EXPECT_EQ(s.LeePixel(2, 2), kRojo);
    EXPECT_EQ(s.LeePixel(1, 3), kRojo);
    EXPECT_EQ(s.LeePixel(0, 0), kNegro);
    s.Pixel(2, 2, kAzul);
    s.RellenaHastaBorde(1, 1, kNegro, kBlanco);
    EXPECT_EQ(s.LeePixel(2, 2), kBlanco);
    EXPECT_EQ(s.LeePixel(4, 4), kNegro);
}

TEST(Superficie, FontsAreTheMetricTwinsAndTextAdvances) {
    QFont mono = FuenteMono(9.75);
    EXPECT_EQ(QFontInfo(mono).family(), QStringLiteral("Liberation Mono"));
    EXPECT_EQ(QFontInfo(FuenteSans(8)).family(), QStringLiteral("Liberation Sans"));
    // 9.75 points at 96 dpi: the 8-pixel characters the fixed-pitch boxes are laid out for.
    Superficie m;
    m.FijaFuente(mono);
    EXPECT_EQ(m.AnchoTexto("abcdefghij"), 80);
    Superficie s(100, 40);
    s.FijaFuente(mono);
    EXPECT_EQ(s.AnchoTexto("abcd"), 4 * s.AnchoTexto("a"));
    s.Escribe("ab");
    EXPECT_EQ(s.PosX, s.AnchoTexto("ab"));
    s.Imprime("c");
    EXPECT_EQ(s.PosX, 0);
    EXPECT_EQ(s.PosY, s.AltoTexto());
}

TEST(Ficheros, StrictAndLenientConversions) {
    struct Caso {
        const char* texto;
        int error;
        int16_t valor;
    };
    const Caso casos[] = {{"05", 0, 5},   {" 7 ", 0, 7},     {"-1", 0, -1}, {"0 ", 0, 0},
                          {"", 13, 0},    {"  ", 13, 0},     {"1x", 13, 0}, {"x", 13, 0},
                          {"32767", 0, 32767}, {"32768", 6, 0}, {"-0", 0, 0}, {"2.5", 0, 2}};
    for (const auto& c : casos) {
        int16_t v = 0;
        EXPECT_EQ(ConvierteEntero(c.texto, v), c.error) << c.texto;
        if (!c.error) {
            EXPECT_EQ(v, c.valor) << c.texto;
        }
    }
    bool b = false;
    EXPECT_EQ(ConvierteBooleano("-1", b), 0);
    EXPECT_TRUE(b);
    EXPECT_EQ(ConvierteBooleano("0 ", b), 0);
    EXPECT_FALSE(b);
    EXPECT_EQ(ConvierteBooleano("  ", b), 13);
    EXPECT_EQ(ValorInicial("   "), 0);
    EXPECT_EQ(ValorInicial("12x"), 12);
    EXPECT_EQ(ValorInicial(" 1 2"), 12);
    EXPECT_EQ(ValorInicial("-3"), -3);
}

TEST(Ficheros, FormatsAndRecords) {
    EXPECT_EQ(Formatea(5, "000"), "005");
    EXPECT_EQ(Formatea(-1, "00"), "-01");
    EXPECT_EQ(Formatea(-1, "0"), "-1");
    EXPECT_EQ(Formatea(1234, "00"), "1234");
    EXPECT_EQ(FormateaTexto("-5", "@@@@@"), "   -5");
    Registro r(6);
    r.Pon(2, 2, "abc");
    EXPECT_EQ(r.Bytes(), " ab   ");
    EXPECT_EQ(r.Toma(2, 3), "ab ");
    EXPECT_EQ(r.Toma(9, 2), "");
}

TEST(Ficheros, Latin1AndCaseInsensitiveNames) {
    EXPECT_EQ(ALatin1("Ñú€"), "\xD1\xFA");
    EXPECT_EQ(DeLatin1("\xD1\xFA"), "Ñú");
    EXPECT_EQ(LargoTexto("Ñandú"), 5);
    EXPECT_EQ(IzquierdaTexto("Ñandú", 2), "Ña");
    EXPECT_FALSE(EsLatin1("€"));
    const auto dir = std::filesystem::path(::testing::TempDir()) / "vendrila-mayus";
    std::filesystem::create_directories(dir);
    EXPECT_TRUE(EscribeRegistros(dir / "vdr32.ini", {"uno", "dos"}));
    EXPECT_EQ(BuscaFichero(dir, "VDR32.INI").filename(), "vdr32.ini");
    std::vector<std::string> l;
    EXPECT_EQ(LeeRegistros(BuscaFichero(dir, "VDR32.INI"), l), Lectura::Bien);
    EXPECT_EQ(l, (std::vector<std::string>{"uno", "dos"}));
    EXPECT_EQ(LeeRegistros(dir / "nada.ini", l), Lectura::NoExiste);
    // A failed save leaves no temporary file and the old file untouched.
    EXPECT_FALSE(EscribeRegistros(dir / "no" / "x.ini", {"a"}));
    int ficheros = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir)) ++ficheros;
    EXPECT_EQ(ficheros, 1);
    std::filesystem::remove_all(dir);
}

TEST(Reloj, VirtualClockJumpsToDeadlines) {
    RelojVirtual r;
    const int64_t t0 = r.Milisegundos();
    r.DuermeHasta(t0 + 400);
    EXPECT_EQ(r.Milisegundos(), t0 + 400);
    r.DuermeHasta(t0);
    EXPECT_EQ(r.Milisegundos(), t0 + 400);
    RelojSistema s;
    const int64_t a = s.Milisegundos();
    s.DuermeHasta(a + 20);
    EXPECT_GE(s.Milisegundos(), a + 20);
}

TEST(Azar, FixedSeedRepeatsAndClockSeedsDiffer) {
    Azar a, b;
    a.FijaSemilla(7);
    b.FijaSemilla(7);
    a.SiembraDelReloj();  // ignored under a fixed seed
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Rnd(), b.Rnd());
    Azar c, d;
    c.SiembraDelReloj();
    d.SiembraDelReloj();
    c.SiembraDelReloj();
    d.SiembraDelReloj();
    EXPECT_NE(c.Rnd(), d.Rnd());
    for (int i = 0; i < 1000; ++i) {
        const double x = c.Rnd();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(Eventos, AnAbandonUnwindsOnlyInsideADriver) {
    int pasadas = 0;
    InstalaBuclesEventos([&] { ++pasadas; }, nullptr);
    PideAbandono();
    EXPECT_NO_THROW(DejaPasarEventos());
    {
        DriverEnCurso driver;
        EXPECT_THROW(DejaPasarEventos(), PartidaAbandonada);
    }
    OlvidaAbandono();
    InstalaBuclesEventos(nullptr, nullptr);
    EXPECT_EQ(pasadas, 2);
}

}  // namespace
