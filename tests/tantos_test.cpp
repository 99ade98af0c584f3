// Points plates, bars, glass digits and chip sprites.

#include <string>

#include <gtest/gtest.h>
#include <QImage>

#include "table/marco/estado_disposicion.h"
#include "games/trick/estado_bazas.h"
#include "jugador_comun.h"
#include "table/asientos/abanico.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_imagenes.h"
#include "table/dibujo/sprites.h"
#include "table/asientos/tantos.h"
#include "ui/estado_controles.h"

namespace {

using namespace vdr;

constexpr QRgb kRojo = Rgb(255, 0, 0);

// The cell of the glass strip at `ox` lies at (x, 3) of the target.
bool CifraEn(const Superficie& s, int x, int ox, int ancho = kAnchoCifra) {
    for (int j = 0; j < kAltoCifra; ++j)
        for (int i = 0; i < ancho; ++i)
            if (s.LeePixel(x + i, 3 + j) != (Pic_NumerosCristal.pixel(ox + i, j) & 0xFFFFFF))
                return false;
    return true;
}

using Placas = prueba::ConMesa;

TEST_F(Placas, GlassDigitsAreRightAlignedFourPixelsFromTheEdge) {
    struct Caso {
        int juego;
        int ancho;
        std::string valor;
        std::vector<std::pair<int, int>> celdas;  // (x on the plate, x in the strip)
    };
    const Caso casos[] = {
        {kBlackJack, 45, "21", {{21, 20}, {31, 10}}},
        {kBrisca, 43, " 7 ", {{29, 70}}},
        {kBrisca, 43, "999", {{9, 90}, {19, 90}, {29, 90}}},
        {kMus, 53, "999", {{4, -1}}},  // the word órdago
        {kMus, 43, "-5", {{19, kXMenos}, {29, 50}}},
        {kBrisca, 43, "x", {{29, 0}}},  // what is not a digit shows as 0
    };
    PreparaImagenesTantos();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.valor);
        JuegoActual = static_cast<int16_t>(c.juego);
        Superficie placa(c.ancho, 23);
        placa.ColorFondo = kRojo;
        placa.Borra();
        int refrescos = 0;
        placa.alRefrescar = [&] { ++refrescos; };
        DibujaNumeroCristal(placa, c.valor);
        EXPECT_EQ(refrescos, 1);
        int tocados = 0;
        for (const auto& [x, ox] : c.celdas) {
            if (ox < 0) {
                EXPECT_TRUE(CifraEn(placa, x, kXOrdago, kAnchoOrdago));
                tocados += kAnchoOrdago;
            } else {
                EXPECT_TRUE(CifraEn(placa, x, ox)) << x;
                tocados += kAnchoCifra;
            }
        }
        // Nothing else of the plate is painted.
        int pintados = 0;
        for (int y = 0; y < placa.Alto(); ++y)
            for (int x = 0; x < placa.Ancho(); ++x) pintados += placa.LeePixel(x, y) != kRojo;
        EXPECT_LE(pintados, tocados * kAltoCifra);
        EXPECT_GT(pintados, 0);
    }
}

TEST_F(Placas, ABarIsItsLeftEndAndRepeatedBodyColumns) {
    CargaTirasControles();
    Superficie s(60, 25);
    s.ColorFondo = kRojo;
    s.Borra();
    DibujaBarra(s, 2, 1, 42, 21);
    for (int j = 0; j < 21; ++j) {
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(s.LeePixel(2 + i, 1 + j), Pic_BmpContr.pixel(60 + i, 24 + j) & 0xFFFFFF);
        for (int i = 5; i <= 42; ++i)
            EXPECT_EQ(s.LeePixel(2 + i, 1 + j), Pic_BmpContr.pixel(64, 24 + j) & 0xFFFFFF);
    }
    EXPECT_EQ(s.LeePixel(45, 5), kRojo);  // 43 columns, no right end
    EXPECT_EQ(s.LeePixel(1, 5), kRojo);
    EXPECT_EQ(s.LeePixel(10, 22), kRojo);

    s.Borra();
    DibujaBarra(s, 0, 0, 3, 21);  // narrower than its end: the end alone
    EXPECT_NE(s.LeePixel(4, 5), kRojo);
    EXPECT_EQ(s.LeePixel(5, 5), kRojo);
}

TEST_F(Placas, ChipsAndTheStoneInEveryOrientation) {
    PreparaImagenesTantos();
    const QImage& tira = Pic_FichasApu[1];
    for (int orientacion = 1; orientacion <= 4; ++orientacion) {
        for (int ficha = 1; ficha <= kCeldasFicha; ++ficha) {
            SCOPED_TRACE(std::to_string(orientacion) + "/" + std::to_string(ficha));
            Pinta(100, 100, 140, 140, kVerdeMesa);
            DibujaFicha(100, 100, ficha, orientacion);
            // The centre is the chip's own; the corners stay table green.
            const QImage celda = tira.copy((ficha - 1) * kLadoFicha, 0, kLadoFicha, kLadoFicha);
            const QImage girada = GiraImagen(celda, orientacion == 2   ? 1
                                                    : orientacion == 3 ? 2
                                                    : orientacion == 4 ? -1
                                                                       : 0);
            for (const auto& [x, y] : {std::pair{16, 16}, {10, 22}, {24, 6}, {16, 2}})
                EXPECT_EQ(Color(100 + x, 100 + y), girada.pixel(x, y) & 0xFFFFFF) << x << "," << y;
            for (const auto& [x, y] : {std::pair{0, 0}, {32, 0}, {0, 32}, {32, 32}})
                EXPECT_EQ(Color(100 + x, 100 + y), kVerdeMesa);
        }
    }
    // The stone is orange; picture 0 draws nothing.
    Pinta(100, 100, 140, 140, kVerdeMesa);
    DibujaFicha(100, 100, kFichaPiedra, 1);
    const QColor piedra = QColor::fromRgb(Color(116, 116));
    EXPECT_GT(piedra.red(), 200);
    EXPECT_LT(piedra.blue(), 120);
    Pinta(100, 100, 140, 140, kVerdeMesa);
    DibujaFicha(100, 100, 0, 1);
    EXPECT_TRUE(Todo(100, 100, 140, 140, kVerdeMesa));
}

TEST_F(Placas, TrickGamesShowThePileOfWonTricksAndThePlateOfPoints) {
    JuegoActual = kTute;
    NumVuelta = 3;
    GanadorBaza[2] = 4;
    const Control* placa = nullptr;

    // Seat 4 has won a trick without points: the pile, no plate.
    DibujaTantosJugador(4);
    placa = Mesa().Busca("Pic_Tantos", 4);
    ASSERT_NE(placa, nullptr);
    EXPECT_FALSE(placa->Visible());
    const int px = PosX[4][5];
    const int py = PosY[4][5] + 12;
    EXPECT_EQ(Color(px + 38, py + 53), Pic_ReversoRedu[1].pixel(38, 53) & 0xFFFFFF);

    // With points the plate stands on the pile.
    Tantos[4][1] = Puntos(37);
    DibujaTantosJugador(4);
    EXPECT_TRUE(placa->Visible());
    EXPECT_EQ(placa->X(), px + 17);
    EXPECT_EQ(placa->Y(), py + 43);
    EXPECT_EQ(placa->Ancho(), kAnchoPlaca);
    EXPECT_EQ(placa->Alto(), kAltoPlaca);

    // Seat 1 lies sideways: the pile is the turned reduced back.
    Tantos[1][1] = Puntos::De(10.5);  // halves go to even: 10
    DibujaTantosJugador(1);
    const Control* placa1 = Mesa().Busca("Pic_Tantos", 1);
    EXPECT_TRUE(placa1->Visible());
    EXPECT_EQ(placa1->X(), PosX[1][1] - 10 + 32);
    EXPECT_EQ(Color(PosX[1][1] - 10 + 5, PosY[1][1] + 5),
              Pic_ReversoRedu[2].pixel(5, 5) & 0xFFFFFF);

    // Nothing won, nothing shown: the chip area is erased.
    Pinta(0, 0, 20, 20, kRojo);
    CalculaZonaJugador(2);
    Pinta(PosXZona, PosYZona, PosXZona + 10, PosYZona + 10, kRojo);
    DibujaTantosJugador(2);
    EXPECT_FALSE(Mesa().Busca("Pic_Tantos", 2)->Visible());
    EXPECT_EQ(Color(PosXZona + 5, PosYZona + 5), kVerdeMesa);
}

TEST_F(Placas, BlackJackPlatesShowTheSerieOnViewAndHideTheWaitingBank) {
    Juego(kBlackJack);
    JugadorBanca = 2;
    JugadorActual = 4;
    // Seat 1 has two series: 10 + 8 and 9 + 3; seat 4 is in turn looking at its first of 2.
    auto pon = [](int j, int s, int a, int b) {
        NumCartas[j][s] = 2;
        Cartas[j][s][1][AtrNumero] = static_cast<int16_t>(a);
        Cartas[j][s][2][AtrNumero] = static_cast<int16_t>(b);
    };
    pon(1, 1, 10, 8);
    pon(1, 2, 9, 3);
    NumSeries[1] = 2;
    pon(4, 1, 1, 10);
    pon(4, 2, 5, 6);
    NumSeries[4] = 2;
    SerieActual = 1;
    pon(2, 1, 7, 7);
    NumSeries[2] = 1;

    PreparaImagenesTantos();
    auto muestra = [](int j) {
        DibujaTantosJugador(j);
        Control* c = Mesa().Busca("Pic_Tantos", j);
        std::string t;
        if (!c->Visible()) return std::string("oculta");
        for (int d = 0; d <= 9; ++d)
            for (int x : {21, 31})
                if (CifraEn(c->Lienzo(), x, d * kAnchoCifra))
                    t += std::to_string(x) + ":" + std::to_string(d) + " ";
        return t;
    };
    EXPECT_EQ(muestra(1), "21:1 31:2 ");  // its last series, 12
    EXPECT_EQ(muestra(4), "31:1 21:2 ");  // the series on view, a soft 21
    EXPECT_EQ(muestra(2), "oculta");
    Control* c = Mesa().Busca("Pic_Tantos", 4);
    EXPECT_EQ(c->Ancho(), kAnchoPlacaBanca);
    EXPECT_EQ(c->Alto(), kAltoPlacaBanca);
    EXPECT_EQ(c->Lienzo().LeePixel(44, 10), Rgb(0, 192, 0));
    EXPECT_EQ(c->Lienzo().LeePixel(43, 10), kVerdeMesa);
    EXPECT_EQ(c->Lienzo().LeePixel(10, 22), Rgb(0, 192, 0));

    // The seat drawing keeps a visible plate up to date.
    pon(1, 2, 9, 9);
    DibujaJugador(1);
    EXPECT_EQ(muestra(1), "21:1 31:8 ");
}

}  // namespace
