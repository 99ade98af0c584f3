// The table's layout for several screens, the piles' places, and the table window's
// toolbar.

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>

#include <gtest/gtest.h>

#include "table/marco/disposicion.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "core/textos.h"
#include "harness/falsos.h"
#include "platform/ficheros.h"
#include "platform/ventana.h"
#include "model/estado_mesa.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

struct Punto {
    int x;
    int y;
    bool operator==(const Punto&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Punto& p) {
    return o << "(" << p.x << ", " << p.y << ")";
}

Punto Pos(int elemento, int sub) { return {PosX[elemento][sub], PosY[elemento][sub]}; }

struct Zona {
    int izquierda, arriba, derecha, abajo;
    bool operator==(const Zona&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Zona& z) {
    return o << "(" << z.izquierda << ", " << z.arriba << ")-(" << z.derecha << ", " << z.abajo
             << ")";
}

Zona ZonaDe(int asiento) {
    return {ZonaIzquierda[asiento], ZonaArriba[asiento], ZonaDerecha[asiento], ZonaAbajo[asiento]};
}

// At 800x600 every place the layout computes is pinned: the table, its centre, the four seat
// zones, the discard pile, the players, the chip piles, the markers and the stones.
TEST(Disposicion, A800x600EveryPlaceOfTheTable) {
    prueba::EntornoPruebas entorno;
    CalculaDisposicion(800, 600);

    // The table leaves 90 columns for the toolbar, so 800 - 90 = 710, and its centre is (710 / 2,
    // 600 / 2) = (355, 300); 1024 gives 934 and 1920 gives 1830 in the same way.
    EXPECT_EQ(AnchoMesa, 710);
    EXPECT_EQ(CentroMesaX, 355);
    EXPECT_EQ(CentroMesaY, 300);
    // Seats 1 and 3 are 160-wide side strips and seats 2 and 4 are top and bottom strips. Each
    // spans 250 pixels around the centre, e.g. rows 300 - 125 = 175 to 300 + 124 = 424. Zone 3
    // ends at AnchoMesa and zone 4 ends on the screen's last row, 599.
    EXPECT_EQ(ZonaDe(1), (Zona{0, 175, 160, 424}));
    EXPECT_EQ(ZonaDe(2), (Zona{230, 0, 479, 160}));
    EXPECT_EQ(ZonaDe(3), (Zona{549, 175, 710, 424}));
    EXPECT_EQ(ZonaDe(4), (Zona{230, 438, 479, 599}));
    EXPECT_EQ((Punto{PosXDescartes, PosYDescartes}), (Punto{412, 230}));

    const Punto centro[] = {{259, 230}, {304, 164}, {350, 230}, {304, 295}};
    for (int asiento = 1; asiento <= 4; ++asiento) {
        EXPECT_EQ((Punto{PosXJugador[asiento], PosYJugador[asiento]}), centro[asiento - 1])
            << "seat " << asiento;
    }

    // Chip piles 1..6 of the pot and of each seat.
    const Punto pilas[5][6] = {
        {{320, 321}, {358, 321}, {320, 283}, {358, 283}, {320, 245}, {358, 245}},
        {{27, 428}, {27, 466}, {65, 428}, {65, 466}, {103, 428}, {103, 466}},
        {{193, 27}, {155, 27}, {193, 65}, {155, 65}, {193, 103}, {155, 103}},
        {{650, 138}, {650, 100}, {612, 138}, {612, 100}, {574, 138}, {574, 100}},
        {{483, 539}, {521, 539}, {483, 501}, {521, 501}, {483, 463}, {521, 463}},
    };
    // Element 0 is the pot and elements 1..4 are the seats; each has six chip piles in
    // sub-positions 1..6, and sub 0 is left unused.
    for (int elemento = 0; elemento <= 4; ++elemento) {
        for (int sub = 1; sub <= 6; ++sub) {
            EXPECT_EQ(Pos(elemento, sub), pilas[elemento][sub - 1])
                << "element " << elemento << " pile " << sub;
        }
    }

    // Markers and stone boxes use element kElementoMarcador or kElementoPiedras plus the seat, and
    // fill only sub-position 1.
    const Punto marcadores[] = {{147, 284}, {338, 146}, {531, 284}, {338, 417}};
    const Punto piedras[] = {{0, 434}, {181, 0}, {571, 125}, {489, 460}};
    for (int asiento = 1; asiento <= 4; ++asiento) {
        EXPECT_EQ(Pos(kElementoMarcador + asiento, 1), marcadores[asiento - 1]);
        EXPECT_EQ(Pos(kElementoPiedras + asiento, 1), piedras[asiento - 1]);
        const bool lateral = asiento == 1 || asiento == 3;
        // Side seats get a wide, short zone (141x41); top and bottom seats get the transpose
        // (41x141).
        EXPECT_EQ(AnchoZonaJugador[asiento], lateral ? 141 : 41);
        EXPECT_EQ(AltoZonaJugador[asiento], lateral ? 41 : 141);
    }
    // Everything else of the position lists stays 0.
    for (int elemento = 0; elemento <= kUltimoElementoPos; ++elemento) {
        // A slot counts as used when it is a pile slot 1..6 of elements 0..4, or sub 1 of elements
        // 11..14 or 21 onward; every other slot, including each sub 0, must read (0, 0).
        const bool pilasDe = elemento <= 4;
        const bool unaPlaza = (elemento >= 11 && elemento <= 14) || elemento >= 21;
        for (int sub = 0; sub <= kUltimaSubposicion; ++sub) {
            const bool usada = (pilasDe && sub >= 1) || (unaPlaza && sub == 1);
            if (!usada) {
                EXPECT_EQ(Pos(elemento, sub), (Punto{0, 0})) << elemento << "," << sub;
            }
        }
    }

    // The stones box starts 5 pixels above the pot's pile 5.
    EXPECT_EQ((Punto{PlazaPiedra(0).X, PlazaPiedra(0).Y}), (Punto{320, 240}));
    // 519.5 rounds to its even neighbour 520, the same half-to-even rule seen at 603.5 to 604 and
    // 759.5 to 760.
    EXPECT_EQ(TopeBotonContinuar(600), 520);  // 519.5
}

TEST(Disposicion, LargerScreensAndOddHeights) {
    prueba::EntornoPruebas entorno;
    CalculaDisposicion(1024, 768);
    EXPECT_EQ(AnchoMesa, 934);
    EXPECT_EQ((Punto{CentroMesaX, CentroMesaY}), (Punto{467, 384}));
    EXPECT_EQ(ZonaDe(1), (Zona{0, 259, 160, 508}));
    EXPECT_EQ(ZonaDe(2), (Zona{342, 0, 591, 160}));
    EXPECT_EQ(ZonaDe(3), (Zona{773, 259, 934, 508}));
    EXPECT_EQ(ZonaDe(4), (Zona{342, 606, 591, 767}));
    EXPECT_EQ((Punto{PosXDescartes, PosYDescartes}), (Punto{580, 314}));
    EXPECT_EQ(TopeBotonContinuar(768), 604);  // 603.5

    CalculaDisposicion(1920, 1080);
    EXPECT_EQ(AnchoMesa, 1830);
    EXPECT_EQ((Punto{CentroPantallaX, CentroPantallaY}), (Punto{960, 540}));
    EXPECT_EQ((Punto{CentroMesaX, CentroMesaY}), (Punto{915, 540}));
    EXPECT_EQ(ZonaDe(1), (Zona{0, 415, 160, 664}));
    EXPECT_EQ(ZonaDe(2), (Zona{790, 0, 1039, 160}));
    EXPECT_EQ(ZonaDe(3), (Zona{1669, 415, 1830, 664}));
    EXPECT_EQ(ZonaDe(4), (Zona{790, 918, 1039, 1079}));
    // 1251.5 goes to the even 1252, while 460.5 on the next line goes down to the even 460, so the
    // rounding is half-to-even, not half-up.
    EXPECT_EQ((Punto{PosXDescartes, PosYDescartes}), (Punto{1252, 470}));  // 1251.5
    EXPECT_EQ(Pos(0, 1), (Punto{880, 561}));   // 460.5 rounds to 460, + 101
    EXPECT_EQ(TopeBotonContinuar(1080), 760);  // 759.5

    // An odd height rounds its halves to even.
    CalculaDisposicion(800, 601);
    // With 601 rows the screen centre 300.5 rounds to the even 300, yet the seat-1 and seat-4
    // edges move one row down compared with 600.
    EXPECT_EQ(CentroPantallaY, 300);
    EXPECT_EQ(ZonaArriba[1], 176);
    EXPECT_EQ(ZonaAbajo[1], 425);
    EXPECT_EQ(ZonaArriba[4], 439);
}

// For the sizes checked, the layout never goes below 800x600: the width becomes max(width, 800)
// and the height 600.
TEST(Disposicion, AScreenBelow800x600IsLaidOutAs800x600) {
    prueba::EntornoPruebas entorno;
    CalculaDisposicion(800, 600);
    // A byte copy of the whole layout state, so the memcmp below can prove that smaller screens
    // change nothing at all. That comparison is made only for widths up to 800, because 1024x500
    // keeps its own width.
    const EstadoDisposicion normal = estadoDisposicion;
    for (auto [ancho, alto] : {std::pair{640, 480}, {799, 600}, {800, 599}, {1024, 500}}) {
        CalculaDisposicion(ancho, alto);
        EXPECT_EQ(AnchoPantalla, std::max(ancho, 800));
        EXPECT_EQ(AltoPantalla, 600);
        if (ancho <= 800) {
            EXPECT_EQ(std::memcmp(&estadoDisposicion, &normal, sizeof normal), 0)
                << ancho << "x" << alto;
        }
    }
}

TEST(Disposicion, FixedTables) {
    prueba::EntornoPruebas entorno;
    CalculaDisposicion(800, 600);
    // The eight button tops step by 60 from 5, except that slots 4 and 5 are exchanged (245 before
    // 185). The window test below expects the same tops.
    EXPECT_EQ(std::vector<int>(PosBoton + 1, PosBoton + 9),
              (std::vector<int>{5, 65, 125, 245, 185, 305, 365, 425}));
    // Seats 1..4 face orientations 1..4, and index 0 also holds 1.
    EXPECT_EQ(std::vector<int>(OrientacionJugador, OrientacionJugador + 5),
              (std::vector<int>{1, 2, 3, 4, 1}));
}

// SituaCentroMesa sets the stock's home from JuegoActual and JugadorBanca. The bank seat matters
// only for Siete y Media; Poker, Mus and Chinchón share one spot, Blackjack another, and the
// remaining games the centre.
TEST(Disposicion, HomeOfTheStockPerGameAndBank) {
    prueba::EntornoPruebas entorno;
    CalculaDisposicion(800, 600);
    struct Caso {
        int juego;
        int banca;
        Punto esperado;
    };
    const Caso casos[] = {
        {kPoker, 2, {197, 230}},       {kMus, 2, {197, 230}},         {kChinchon, 2, {197, 230}},
        {kBlackJack, 2, {304, 171}},   {kTute, 2, {304, 230}},        {kBrisca, 2, {304, 230}},
        {kCinquillo, 2, {304, 230}},   {kPumba, 2, {304, 230}},       {kSieteYMedia, 1, {178, 230}},
        {kSieteYMedia, 2, {304, 171}}, {kSieteYMedia, 3, {422, 230}}, {kSieteYMedia, 4, {304, 271}},
    };
    for (const auto& c : casos) {
        JuegoActual = static_cast<int16_t>(c.juego);
        JugadorBanca = static_cast<int16_t>(c.banca);
        SituaCentroMesa();
        EXPECT_EQ((Punto{PosXMazoInicial, PosYMazoInicial}), c.esperado)
            << "game " << c.juego << " bank " << c.banca;
    }
    // A bank outside the table, or an unknown game, leaves the home where it was.
    JuegoActual = kSieteYMedia;
    JugadorBanca = 0;
    SituaCentroMesa();
    // (304, 271) is what the last case, Siete y Media with bank 4, left behind.
    EXPECT_EQ((Punto{PosXMazoInicial, PosYMazoInicial}), (Punto{304, 271}));
    JuegoActual = 50;
    SituaCentroMesa();
    EXPECT_EQ((Punto{PosXMazoInicial, PosYMazoInicial}), (Punto{304, 271}));
}

TEST(Disposicion, StockRestsInTheZoneOfTheFirstSeatSwitchedOff) {
    prueba::EntornoPruebas entorno;
    CalculaDisposicion(800, 600);
    const Punto lugares[] = {{30, 230}, {350, 2}, {579, 230}, {350, 444}};
    for (int apagado = 1; apagado <= 4; ++apagado) {
        // EstadoJugador 2 switches a seat off and 1 keeps it on; with one seat off, the stock goes
        // to that seat's zone.
        for (int a = 1; a <= 4; ++a) EstadoJugador[a] = a == apagado ? 2 : 1;
        NumJugadores = 3;
        SituaMazoEnHuecoLibre();
        EXPECT_EQ((Punto{PosXHuecoMazo, PosYHuecoMazo}), lugares[apagado - 1]) << apagado;
    }
    // With seats 2 and 3 off, seat 2 decides.
    EstadoJugador[1] = 1;
    EstadoJugador[2] = 2;
    EstadoJugador[3] = 2;
    EstadoJugador[4] = 1;
    NumJugadores = 2;
    SituaMazoEnHuecoLibre();
    EXPECT_EQ((Punto{PosXHuecoMazo, PosYHuecoMazo}), (Punto{350, 2}));
    // Four players, or none switched off although fewer are counted: the top left corner.
    NumJugadores = 4;
    // The seats from the previous step are still off, yet four players sends the stock to the
    // corner, so NumJugadores is checked before the seats.
    SituaMazoEnHuecoLibre();
    EXPECT_EQ((Punto{PosXHuecoMazo, PosYHuecoMazo}), (Punto{30, 2}));
    for (int a = 1; a <= 4; ++a) EstadoJugador[a] = 1;
    NumJugadores = 3;
    SituaMazoEnHuecoLibre();
    EXPECT_EQ((Punto{PosXHuecoMazo, PosYHuecoMazo}), (Punto{30, 2}));
}

// The stones box is 44 x 108 = 4752 cells from (320, 240). PlazaPiedra must send the largest
// random value to the last cell, column 43 and row 107, not one row past the box.
TEST(Disposicion, StonesStayInsideTheirBox) {
    prueba::EntornoPruebas entorno;
    CalculaDisposicion(800, 600);
    auto dentro = [](TipoPunto p) {
        return p.X >= 320 && p.X < 320 + 44 && p.Y >= 240 && p.Y < 240 + 108;
    };
    // The highest random numbers: a rounded 4752 would fall on a 109th row.
    for (double azar : {0.0, 0.5, 0.99989, 0.99995, 0.9999999999}) {
        EXPECT_TRUE(dentro(PlazaPiedra(azar))) << azar;
    }
    EXPECT_EQ(PlazaPiedra(0.9999999999).Y, 240 + 107);
    EXPECT_EQ(PlazaPiedra(0.9999999999).X, 320 + 43);

    // DispersaPiedras fills PosicionPiedrasCentro[1..kPiedrasCentro], and more than 20 distinct
    // cells shows that the stones are spread out rather than stacked.
    DispersaPiedras();
    std::set<std::pair<int, int>> distintas;
    for (int i = 1; i <= kPiedrasCentro; ++i) {
        EXPECT_TRUE(dentro(PosicionPiedrasCentro[i])) << i;
        distintas.insert({PosicionPiedrasCentro[i].X, PosicionPiedrasCentro[i].Y});
    }
    EXPECT_GT(distintas.size(), 20u);
}

// The fixture points the program folder at VENDRILA_CARPETA_PROGRAMA for the test and counts in
// `terminado` each call to AlTerminarPrograma.
class MesaPrueba : public ::testing::Test {
  protected:
    void SetUp() override {
        carpetaAnterior_ = CarpetaPrograma();
        FijaCarpetaPrograma(VENDRILA_CARPETA_PROGRAMA);
        // The callback captures the fixture, so TearDown clears it before the fixture goes away.
        AlTerminarPrograma = [this] { ++terminado; };
    }
    void TearDown() override {
        // The table is unloaded before the callback is cleared and the folder is restored, so any
        // ending it triggers still lands in this fixture.
        DescargaMesa();
        AlTerminarPrograma = nullptr;
        FijaCarpetaPrograma(carpetaAnterior_);
    }
    prueba::EntornoPruebas entorno;
    int terminado = 0;

  private:
    fs::path carpetaAnterior_;
};

TEST_F(MesaPrueba, TheEnvironmentPlacesTheToolbarOnTheTableWindow) {
    entorno.pantalla.ancho = 1024;
    entorno.pantalla.alto = 768;
    InicializaEntorno();
    Ventana& mesa = Mesa();
    EXPECT_EQ(mesa.Ancho(), 1024);
    EXPECT_EQ(mesa.Alto(), 768);
    EXPECT_EQ(mesa.Fondo().LeePixel(400, 300), kVerdeMesa);

    Control* botonera = mesa.Busca("Pic_Botonera");
    ASSERT_NE(botonera, nullptr);
    // The toolbar starts where the 934-wide table ends and, being 90 wide, reaches the 1024 edge;
    // three sampled columns give three different colours.
    EXPECT_EQ(botonera->X(), 934);
    EXPECT_EQ(botonera->Ancho(), 90);
    EXPECT_EQ(botonera->Alto(), 768);
    EXPECT_EQ(botonera->Lienzo().LeePixel(45, 600), Rgb(192, 96, 64));
    EXPECT_EQ(botonera->Lienzo().LeePixel(89, 600), Rgb(224, 64, 32));
    EXPECT_EQ(botonera->Lienzo().LeePixel(0, 600), Rgb(224, 129, 96));

    const int tops[] = {5, 65, 125, 245, 185, 305, 365, 425};
    for (int i = 1; i <= 8; ++i) {
        Control* boton = mesa.Busca("Pic_Boton", i);
        ASSERT_NE(boton, nullptr) << i;
        EXPECT_EQ(boton->X(), 934 + 20);
        EXPECT_EQ(boton->Y(), tops[i - 1]);
        EXPECT_EQ(boton->Ancho(), 48);
        EXPECT_EQ(boton->Cursor, 21);
        // Each button is 48 wide, so +24 hits its centre, where the window's tooltip must match
        // that button's description.
        EXPECT_EQ(mesa.DescripcionEn(boton->X() + 24, boton->Y() + 24), kDescripcionBoton[i]);
        // Each button shows its own picture, not the strip's colour.
        EXPECT_NE(boton->Lienzo().LeePixel(24, 24), Rgb(192, 96, 64)) << i;
    }
    // 954 is the buttons' X (934 + 20); 425 and 185 are the tops of buttons 8 and 5.
    EXPECT_EQ(mesa.DescripcionEn(954 + 24, 425 + 24), " Salir de la aplicación ");
    EXPECT_EQ(mesa.DescripcionEn(954 + 24, 185 + 24), " Estadísticas ");

    Control* continuar = mesa.Busca("Pic_BotContinuar");
    ASSERT_NE(continuar, nullptr);
    EXPECT_FALSE(continuar->Visible());
    EXPECT_EQ(continuar->X(), 934 + 3);
    // The hidden Continue button sits at TopeBotonContinuar(768), i.e. 604.
    EXPECT_EQ(continuar->Y(), 604);
    EXPECT_EQ(continuar->Ancho(), 86);
    EXPECT_EQ(continuar->Alto(), 36);

    // The text tables are built with the layout.
    EXPECT_EQ(TituloControl[57], "Mus");
    // Reading these entries proves that the text tables were filled while the environment was set
    // up.
    EXPECT_EQ(TemaAyuda[0].IdAyuda, 2121);
}

TEST_F(MesaPrueba, TheExitButtonWritesBothFilesAndEndsTheProgram) {
    InicializaEntorno();
    Ventana& mesa = Mesa();
    mesa.Muestra(true);
    JuegoActual = kBrisca;
    const fs::path datos(DirDatos);

    // Pressing and releasing buttons 1..7 must neither end the program nor write any data file.
    for (int i = 1; i <= 7; ++i) {
        Control* boton = mesa.Busca("Pic_Boton", i);
        mesa.Pulsa(kBotonIzquierdo, 0, boton->X() + 10, boton->Y() + 10);
        mesa.Suelta(kBotonIzquierdo, 0, boton->X() + 10, boton->Y() + 10);
    }
    EXPECT_EQ(terminado, 0);
    EXPECT_TRUE(mesa.Visible());
    EXPECT_TRUE(fs::is_empty(datos));

    // With the game prepared, its file is written beside the main one.
    PreparaBaraja();
    Control* salir = mesa.Busca("Pic_Boton", kBotonSalir);
    mesa.Pulsa(kBotonIzquierdo, 0, salir->X() + 10, salir->Y() + 10);
    EXPECT_EQ(terminado, 1);
    EXPECT_FALSE(mesa.Visible());
    EXPECT_TRUE(fs::exists(datos / "VDR32.INI"));
    EXPECT_TRUE(fs::exists(datos / "VDR5432.INI"));
}

TEST_F(MesaPrueba, ClosingTheTableWindowIsTheExitButton) {
    InicializaEntorno();
    ASSERT_TRUE(Mesa().AlPedirCierre);
    // Asking to close the window returns false, yet it counts one ending and writes the main file,
    // just as the exit button does.
    EXPECT_FALSE(Mesa().AlPedirCierre());
    EXPECT_EQ(terminado, 1);
    EXPECT_TRUE(fs::exists(fs::path(DirDatos) / "VDR32.INI"));
}

}  // namespace
