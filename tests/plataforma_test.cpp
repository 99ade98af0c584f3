// The platform layer: drawing surface, files, clock and random numbers.

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QFontInfo>
#include <QTemporaryDir>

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
    // The full alpha byte is ORed in because a Format_RGB32 image keeps its pixels opaque.
    tira.setPixel(0, 0, 0xFF000000 | kBlanco);
    tira.setPixel(1, 0, 0xFF000000 | kNegro);
    tira.setPixel(2, 0, 0xFF000000 | kNegro);
    tira.setPixel(3, 0, 0xFF000000 | kRojo);
    Superficie s(3, 1);
    s.ColorFondo = kVerdeMesa;
    s.Borra();
    // The sprite is 2 by 1 at (1, 0), with its mask at (0, 0) of the strip and its image at (2,
    // 0). The white mask pixel leaves (1, 0) green, and the black one lets red through at (2, 0).
    // (0, 0) lies outside the sprite.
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
    // AND, channel by channel: F0&0F=00, 0F&0F=0F, FF&00=00. The XOR that follows gives 00^0F=0F,
    // 0F^0F=00, 00^00=00.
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
    // Pixel (x, y) gets red x*100 and green y*100, so each colour says where it came from.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 2; ++x) im.setPixel(x, y, Rgb(x * 100, y * 100, 7));
    const QImage der = GiraImagen(im, 1);
    ASSERT_EQ(der.size(), QSize(3, 2));
    // Clockwise: the bottom-left pixel goes to the top-left.
    EXPECT_EQ(der.pixel(0, 0) & 0xFFFFFF, Rgb(0, 200, 7));
    EXPECT_EQ(der.pixel(2, 1) & 0xFFFFFF, Rgb(100, 0, 7));
    const QImage izq = GiraImagen(im, -1);
    // A counter-clockwise turn brings the old top-right (1, 0) to the top-left. A half turn brings
    // the old bottom-right (1, 2) there.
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
    // Doubling both sides makes each source pixel cover a 2 by 2 block: red on columns 0 and 1,
    // blue on 2 and 3.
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
    // The fill starting at (2, 2) covers the interior, including (1, 3), and stops at the black
    // outline.
    s.RellenaSuperficie(2, 2, kRojo);
    EXPECT_EQ(s.LeePixel(2, 2), kRojo);
    EXPECT_EQ(s.LeePixel(1, 3), kRojo);
    EXPECT_EQ(s.LeePixel(0, 0), kNegro);
    s.Pixel(2, 2, kAzul);
    // This fill covers the blue pixel too, a colour other than its start: it stops only at the
    // black border colour.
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
    // 9.75 points at 96 dpi is 13 pixels high, with 8-pixel advances, so ten characters measure
    // 80.
    EXPECT_EQ(m.AnchoTexto("abcdefghij"), 80);
    Superficie s(100, 40);
    s.FijaFuente(mono);
    EXPECT_EQ(s.AnchoTexto("abcd"), 4 * s.AnchoTexto("a"));
    // Escribe leaves the pen after the text. Imprime ends the line, returning PosX to 0 and moving
    // down one text height.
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
    // ValorInicial reads the leading number, skipping blanks even between digits (" 1 2" gives
    // 12). It stops at the first other character and gives 0 for blanks.
    EXPECT_EQ(ValorInicial("   "), 0);
    EXPECT_EQ(ValorInicial("12x"), 12);
    EXPECT_EQ(ValorInicial(" 1 2"), 12);
    EXPECT_EQ(ValorInicial("-3"), -3);
}

TEST(Ficheros, FormatsAndRecords) {
    EXPECT_EQ(Formatea(5, "000"), "005");
    // The sign goes before the padding. A number longer than the pattern is not cut, as 1234
    // shows.
    EXPECT_EQ(Formatea(-1, "00"), "-01");
    EXPECT_EQ(Formatea(-1, "0"), "-1");
    EXPECT_EQ(Formatea(1234, "00"), "1234");
    // Each @ holds one character, and shorter text is aligned right.
    EXPECT_EQ(FormateaTexto("-5", "@@@@@"), "   -5");
    Registro r(6);
    r.Pon(2, 2, "abc");
    // Positions count from 1. Pon writes at most 2 characters of "abc" from position 2, and the
    // rest of the 6-byte record stays blank.
    EXPECT_EQ(r.Bytes(), " ab   ");
    EXPECT_EQ(r.Toma(2, 3), "ab ");
    // A start past the record's end gives an empty string.
    EXPECT_EQ(r.Toma(9, 2), "");
}

// A folder of this test's own under the temp folder, with a name no other run shares (two
// runs at once on one machine never meet each other's files), removed with all it holds when
// the test ends, even after a failure left it read-only.
class CarpetaDeLaPrueba {
  public:
    // QTemporaryDir replaces XXXXXX with a unique suffix and removes the folder when destroyed.
    explicit CarpetaDeLaPrueba(const std::string& nombre)
        : dir_(QString::fromStdString(
              (std::filesystem::path(::testing::TempDir()) / (nombre + "-XXXXXX")).string())) {}
    ~CarpetaDeLaPrueba() {
        std::error_code ec;
        // The destructor body runs before the member's, so write permission is restored before
        // QTemporaryDir deletes the tree. The error_code overload keeps a failure here from
        // throwing.
        std::filesystem::permissions(Ruta(), std::filesystem::perms::owner_all, ec);
    }
    // Copying is deleted, since two copies would share one folder.
    CarpetaDeLaPrueba(const CarpetaDeLaPrueba&) = delete;
    CarpetaDeLaPrueba& operator=(const CarpetaDeLaPrueba&) = delete;
    std::filesystem::path Ruta() const { return dir_.path().toStdString(); }
    bool Valida() const { return dir_.isValid(); }

  private:
    QTemporaryDir dir_;
};

TEST(Ficheros, Latin1AndCaseInsensitiveNames) {
    // Characters with no Latin-1 code, such as €, are dropped.
    EXPECT_EQ(ALatin1("Ñú€"), "\xD1\xFA");
    EXPECT_EQ(DeLatin1("\xD1\xFA"), "Ñú");
    // Length and cutting count characters, not bytes.
    EXPECT_EQ(LargoTexto("Ñandú"), 5);
    EXPECT_EQ(IzquierdaTexto("Ñandú", 2), "Ña");
    EXPECT_FALSE(EsLatin1("€"));
    const CarpetaDeLaPrueba carpeta("vendrila-mayus");
    ASSERT_TRUE(carpeta.Valida());
    const auto dir = carpeta.Ruta();
    EXPECT_TRUE(EscribeRegistros(dir / "vdr32.ini", {"uno", "dos"}));
    // The search ignores case, but the file keeps the name it was written with.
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
}

// Saves that fail, through the real file system: each says why, leaves the file that was
// there as it was, and leaves no temporary file behind.
TEST(Ficheros, AFailedSaveSaysWhyAndLeavesNothingBehind) {
    namespace fs = std::filesystem;
    const CarpetaDeLaPrueba carpeta("vendrila-fallos");
    ASSERT_TRUE(carpeta.Valida());
    const auto dir = carpeta.Ruta();
    // A folder named like the file blocks the first save.
    fs::create_directories(dir / "VDR5732.INI");
    const struct {
        fs::path fichero;
        const char* motivo;
    } casos[] = {
        {dir / "VDR5732.INI", "en su lugar hay una carpeta con ese nombre"},
        {dir / "no" / "VDR32.INI", "la carpeta no existe"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.motivo);
        std::error_code error;
        EXPECT_FALSE(EscribeRegistros(c.fichero, {"a"}, &error));
        EXPECT_EQ(MotivoFallo(error), c.motivo);
    }
    // The blocking folder is still empty, and no other entry appeared next to it.
    EXPECT_TRUE(fs::is_empty(dir / "VDR5732.INI"));
    int ficheros = 0;
    for ([[maybe_unused]] auto& e : fs::directory_iterator(dir)) ++ficheros;
    EXPECT_EQ(ficheros, 1);
}

TEST(Ficheros, AFailedSaveIntoAReadOnlyFolderSaysSo) {
    namespace fs = std::filesystem;
    if (::geteuid() == 0) GTEST_SKIP() << "root writes into a read-only folder all the same";
    const CarpetaDeLaPrueba carpeta("vendrila-solo-lectura");
    ASSERT_TRUE(carpeta.Valida());
    const auto dir = carpeta.Ruta();
    ASSERT_TRUE(EscribeRegistros(dir / "VDR32.INI", {"viejo"}));
    // Owner read and execute without write: the folder can still be listed and read, but nothing
    // can be created in it.
    fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
    std::error_code error;
    EXPECT_FALSE(EscribeRegistros(dir / "VDR32.INI", {"nuevo"}, &error));
    // Write permission is given back before the reason and the old file are checked.
    fs::permissions(dir, fs::perms::owner_all);
    EXPECT_EQ(MotivoFallo(error), "no hay permiso para escribir en la carpeta");
    std::vector<std::string> l;
    EXPECT_EQ(LeeRegistros(dir / "VDR32.INI", l), Lectura::Bien);
    EXPECT_EQ(l, std::vector<std::string>{"viejo"});
}

// What a save killed half-way left is removed; a file of a process still saving, and
// anything not of the pattern, stays.
TEST(Ficheros, TemporaryFilesOfAnEarlierRunAreRemoved) {
    namespace fs = std::filesystem;
    const CarpetaDeLaPrueba carpeta("vendrila-temporales");
    ASSERT_TRUE(carpeta.Valida());
    const auto dir = carpeta.Ruta();
    // A process that has ended: its number names no live process now.
    const pid_t muerto = ::fork();
    if (muerto == 0) ::_exit(0);
    ::waitpid(muerto, nullptr, 0);
    const std::string propio = std::to_string(::getpid());
    // Kept: this process's own number, which is live; process 1; a file without a number; the
    // number "x1"; and a name without the leading dot.
    const std::vector<std::string> quedan = {
        "VDR32.INI", ".VDR32.INI." + propio + ".tmp", ".VDR5732.INI.1.tmp", ".notas.tmp",
        ".VDR32.INI.x1.tmp", "VDR32.INI." + std::to_string(muerto) + ".tmp"};
    const std::vector<std::string> se_van = {".VDR32.INI." + std::to_string(muerto) + ".tmp",
                                             ".VDR5732.INI." + std::to_string(muerto) + ".tmp"};
    for (const auto& n : quedan) std::ofstream(dir / n) << "x";
    for (const auto& n : se_van) std::ofstream(dir / n) << "x";
    // Only the two files of the form .<name>.<dead process>.tmp count and are removed.
    EXPECT_EQ(BorraTemporalesHuerfanos(dir), 2);
    for (const auto& n : quedan) EXPECT_TRUE(fs::exists(dir / n)) << n;
    for (const auto& n : se_van) EXPECT_FALSE(fs::exists(dir / n)) << n;
}

TEST(Ficheros, ADamagedFileIsKeptBesideTheNewestOnly) {
    namespace fs = std::filesystem;
    const CarpetaDeLaPrueba carpeta("vendrila-danado");
    ASSERT_TRUE(carpeta.Valida());
    const auto dir = carpeta.Ruta();
    // With no file there is nothing to keep, and the result is false.
    EXPECT_FALSE(ConservaDanado(dir / "VDR5732.INI"));
    for (const char* contenido : {"primero", "segundo"}) {
        std::ofstream(dir / "VDR5732.INI") << contenido;
        EXPECT_TRUE(ConservaDanado(dir / "VDR5732.INI"));
    }
    // The copy sits next to the file with ".dañado" appended. The second call replaced the first
    // call's copy.
    std::ifstream copia(dir / "VDR5732.INI.dañado");
    std::string leido;
    copia >> leido;
    EXPECT_EQ(leido, "segundo");
}

TEST(Reloj, VirtualClockJumpsToDeadlines) {
    RelojVirtual r;
    const int64_t t0 = r.Milisegundos();
    // The virtual clock jumps straight to the deadline. An earlier deadline does not move it back.
    r.DuermeHasta(t0 + 400);
    EXPECT_EQ(r.Milisegundos(), t0 + 400);
    r.DuermeHasta(t0);
    EXPECT_EQ(r.Milisegundos(), t0 + 400);
    RelojSistema s;
    const int64_t a = s.Milisegundos();
    // The system clock really sleeps, for at least the 20 milliseconds asked.
    s.DuermeHasta(a + 20);
    EXPECT_GE(s.Milisegundos(), a + 20);
}

TEST(Azar, FixedSeedRepeatsAndClockSeedsDiffer) {
    Azar a, b;
    a.FijaSemilla(7);
    b.FijaSemilla(7);
    a.SiembraDelReloj();  // ignored under a fixed seed
    // Under a fixed seed, reseeding from the clock has no effect, so both generators give the same
    // numbers.
    for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Rnd(), b.Rnd());
    Azar c, d;
    c.SiembraDelReloj();
    d.SiembraDelReloj();
    c.SiembraDelReloj();
    d.SiembraDelReloj();
    EXPECT_NE(c.Rnd(), d.Rnd());
    // Each value lies in the half-open range from 0 up to, but not including, 1.
    for (int i = 0; i < 1000; ++i) {
        const double x = c.Rnd();
        ASSERT_GE(x, 0.0);
        ASSERT_LT(x, 1.0);
    }
}

TEST(Eventos, AnAbandonUnwindsOnlyInsideADriver) {
    int pasadas = 0;
    // The first callback runs once for each DejaPasarEventos call.
    InstalaBuclesEventos([&] { ++pasadas; }, nullptr);
    PideAbandono();
    EXPECT_NO_THROW(DejaPasarEventos());
    {
        DriverEnCurso driver;
        // A pending abandon throws PartidaAbandonada only while a DriverEnCurso object exists.
        // Outside it, the same call returns normally.
        EXPECT_THROW(DejaPasarEventos(), PartidaAbandonada);
    }
    OlvidaAbandono();
    // Uninstalling the callbacks matters because the lambda holds a reference to this test's local
    // `pasadas`.
    InstalaBuclesEventos(nullptr, nullptr);
    // Both calls ran a pass, including the one that threw.
    EXPECT_EQ(pasadas, 2);
}

// A press let go after a busy table repaints and lets go again what came in meanwhile: the
// rest of the first pass still counts as input made on the old picture.
TEST(Eventos, ANestedPassOfRetainedInputLeavesTheOuterPassRetained) {
    int pases = 0;
    bool retenidaDentro = false;
    bool retenidaDespues = false;
    // The fourth callback runs once for each PasaEntradaRetenida. The first pass repaints and
    // passes again, nesting a second pass, which only records whether input is still retained.
    InstalaBuclesEventos(nullptr, nullptr, nullptr, [&] {
        if (++pases > 1) {
            retenidaDentro = EntradaRetenida();
            return;
        }
        RepintaSinEventos();
        PasaEntradaRetenida();
        retenidaDespues = EntradaRetenida();
    });
    RepintaSinEventos();
    EXPECT_FALSE(EntradaRetenida());
    PasaEntradaRetenida();
    EXPECT_EQ(pases, 2);
    EXPECT_TRUE(retenidaDentro);
    EXPECT_TRUE(retenidaDespues);
    // Once the outer pass returns, nothing is retained any more.
    EXPECT_FALSE(EntradaRetenida());
    // The callbacks are removed because the installed lambda refers to this test's locals.
    InstalaBuclesEventos(nullptr, nullptr);
}

}  // namespace
