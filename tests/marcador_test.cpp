// The scoreboard's paper, read back from what each page printed and from its pixels: the
// page conventions, and the edge cases of each layout that fix a text, a place or a colour.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "harness/falsos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "platform/ventana.h"
#include "scoreboard/marcador.h"

namespace {

using namespace vdr;

constexpr QRgb kAzul = Rgb(0, 0, 255);
constexpr QRgb kRojo = Rgb(255, 0, 0);
constexpr QRgb kVerde = Rgb(0, 128, 0);

class PapelMarcador : public ::testing::Test {
protected:
    void SetUp() override {
        NombreJugador = {"", "Ana", "Luis", "Marta", "Pepe"};
        for (int s = 1; s <= 4; ++s) EstadoJugador[s] = 1;
        SentidoJuego = 1;
        Sentido = 1;
        JugadorMano = 1;
        JuegoActual = kTute;
        ModoJuego = 1;
    }
    // `manos` finished hands, each with its record built by `rellena`.
    void Manos(int manos, const std::function<void(int, TipoManoJugada&)>& rellena = {}) {
        NumMano = static_cast<int16_t>(manos);
        FaseJuego = 9;
        for (int h = 1; h <= manos; ++h) {
            TipoManoJugada& r = ManoJugada(h);
            r = TipoManoJugada{};
            r.Sale = "Ana";
            if (rellena) rellena(h, r);
        }
    }
    static const TextoImpreso* En(const Marcador& m, int x, int y) {
        for (const TextoImpreso& t : m.Impresos()) {
            if (t.x == x && t.y == y) return &t;
        }
        return nullptr;
    }
    static std::string TextoEn(const Marcador& m, int x, int y) {
        const TextoImpreso* t = En(m, x, y);
        return t ? t->texto : "<nada>";
    }
    static int Cuenta(const Marcador& m, int x) {
        int n = 0;
        for (const TextoImpreso& t : m.Impresos()) n += t.x == x;
        return n;
    }
    // The lowest row of the paper where the column x is black (the frame or a rule ends).
    static int FinNegro(Marcador& m, int x) {
        int fin = -1;
        for (int y = 30; y < Marcador::kAltoPapel; ++y) {
            if (m.Papel().LeePixel(x, y) == kNegro) fin = y;
        }
        return fin;
    }
    static std::string Pagina(const Marcador& m) { return TextoEn(m, 598, 5); }

    prueba::EntornoPruebas entorno;
};

TEST_F(PapelMarcador, PagesHoldTenHandsAndOpenOnTheLast) {
    struct Caso {
        int numMano;
        int fase;
        const char* pagina;
        int primera;
        int filas;
    } casos[] = {
        {0, 0, "Página: 1 de 1", 1, 0},
        {1, 1, "Página: 1 de 1", 1, 0},      // the first hand still in play
        {11, 1, "Página: 1 de 1", 1, 10},    // hand 11 in play is not shown
        {11, 9, "Página: 2 de 2", 11, 1},
        {2000, 9, "Página: 200 de 200", 1991, 10},
        {2003, 9, "Página: 201 de 201", 2001, 3},  // past the first capacity, still shown
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numMano);
        Manos(c.numMano);
        FaseJuego = static_cast<int16_t>(c.fase);
        Marcador m;
        EXPECT_EQ(Pagina(m), c.pagina);
        EXPECT_EQ(m.PrimeraMano(), c.primera);
        EXPECT_EQ(Cuenta(m, 31) - 0, c.filas);  // one hand number per row
        EXPECT_EQ(m.TopePapel(), Marcador::kAltoPapel);  // below the view until shown
        if (c.filas > 0) {
            EXPECT_EQ(TextoEn(m, 31, 55), Alinea(std::to_string(c.primera), "@@"));
        }
    }
}

TEST_F(PapelMarcador, TheStripAcceptsOnlyTheMovesThePageAllows) {
    // The strip's four buttons, in window pixels.
    auto punto = [](Marcador& m, int boton) {
        Control& tira = *m.Formulario().Busca("Pic_BotAdeAtr");
        return std::pair<int, int>{tira.X() + 12 + 29 * (boton - 1), tira.Y() + 12};
    };
    auto mira = [&](Marcador& m, int boton) {
        const auto [x, y] = punto(m, boton);
        m.Formulario().MueveRaton(0, 0, x, y);
        Control& tira = *m.Formulario().Busca("Pic_BotAdeAtr");
        return std::pair<int, std::string>{tira.Cursor, tira.Descripcion};
    };
    auto pulsa = [&](Marcador& m, int boton) {
        const auto [x, y] = punto(m, boton);
        m.Formulario().Pulsa(kBotonIzquierdo, 0, x, y);
    };

    Manos(5);
    {
        Marcador m;  // a single page: every button refused, every click ignored
        for (int b = 1; b <= 4; ++b) {
            EXPECT_EQ(mira(m, b), (std::pair<int, std::string>{12, ""}));
            pulsa(m, b);
            EXPECT_EQ(m.PrimeraMano(), 1);
        }
    }
    Manos(25);
    Marcador m;  // on the last of three pages
    EXPECT_EQ(mira(m, 1), (std::pair<int, std::string>{21, " Ir al principio "}));
    EXPECT_EQ(mira(m, 2), (std::pair<int, std::string>{21, " Retroceder una página "}));
    EXPECT_EQ(mira(m, 3).first, 12);
    EXPECT_EQ(mira(m, 4).first, 12);
    pulsa(m, 2);
    EXPECT_EQ(m.PrimeraMano(), 11);
    EXPECT_EQ(Pagina(m), "Página: 2 de 3");
    pulsa(m, 1);
    EXPECT_EQ(m.PrimeraMano(), 1);
    EXPECT_EQ(mira(m, 3), (std::pair<int, std::string>{21, " Avanzar una página "}));
    EXPECT_EQ(mira(m, 4), (std::pair<int, std::string>{21, " Ir al final "}));
    pulsa(m, 3);
    pulsa(m, 3);
    // A third click without moving the mouse finds the last page: it turns no further.
    pulsa(m, 3);
    EXPECT_EQ(m.PrimeraMano(), 21);
    EXPECT_EQ(Pagina(m), "Página: 3 de 3");
    // Between the buttons nothing is offered.
    Control& tira = *m.Formulario().Busca("Pic_BotAdeAtr");
    m.Formulario().MueveRaton(0, 0, tira.X() + 27, tira.Y() + 12);
    EXPECT_EQ(tira.Cursor, 0);
}

TEST_F(PapelMarcador, PointsPagesOfEveryGame) {
    struct Caso {
        int16_t juego;
        std::function<void(TipoManoJugada&)> mano;
        int x;
        int y;
        const char* texto;
        QRgb color;
    };
    // Seat order from the mano (seat 1): Ana, Luis, Marta, Pepe in columns 1 to 4.
    const Caso casos[] = {
        // Tute: points and two cantes; the Tute sung below, red as the winner.
        {kTute, [](TipoManoJugada& r) {
             r.Anotacion[1] = Puntos(35);
             r.Contador[1] = 2;
             r.Marcas[1][1] = 1;
             r.Detalle[1] = "Tute de Reyes";
         }, 136, 55, " 35 ptos / 2 acus", kRojo},
        {kTute, [](TipoManoJugada& r) {
             r.Anotacion[1] = Puntos(35);
             r.Marcas[1][1] = 1;
             r.Detalle[1] = "Tute de Reyes";
         }, 140, 70, "Tute de Reyes", kRojo},
        // A seat without points but with a cante; one point is singular.
        {kTute, [](TipoManoJugada& r) { r.Contador[2] = 1; }, 279, 55, " 1 acus", kAzul},
        {kTute, [](TipoManoJugada& r) { r.Anotacion[3] = Puntos(1); }, 422, 55, "  1 pto", kAzul},
        // Brisca: 5 pixels lower.
        {kBrisca, [](TipoManoJugada& r) { r.Anotacion[2] = Puntos(7); }, 279, 60, "  7 ptos", kAzul},
        // Chinchón: the chinchón named in red; the cards 6 pixels further left, cut at 20.
        {kChinchon, [](TipoManoJugada& r) {
             r.Anotacion[1] = Puntos(-99);
             r.Marcas[1][1] = 1;
         }, 136, 55, "Ha cantado Chinchón", kRojo},
        {kChinchon, [](TipoManoJugada& r) {
             r.Anotacion[2] = Puntos(0);
             r.Detalle[2] = "1O 2O 3O 4O 5O 6O 7O 8O";
         }, 277, 70, "1O 2O 3O 4O 5O 6O 7O", kAzul},
        // Cinquillo: the winner red, the others pay, "-" alone for an empty cell.
        {kCinquillo, [](TipoManoJugada& r) {
             r.Anotacion[1] = Puntos(12);
             r.Marcas[1][1] = 1;
         }, 136, 55, " 12 ptos", kRojo},
        {kCinquillo, [](TipoManoJugada& r) { r.Anotacion[2] = Puntos(5); }, 279, 55, "-5 ptos", kAzul},
        {kCinquillo, [](TipoManoJugada&) {}, 565, 55, "-", kAzul},
        // Pumba: negative points shown, 0 shows nothing.
        {kPumba, [](TipoManoJugada& r) { r.Anotacion[1] = Puntos(-10); }, 136, 55, "-10 ptos", kAzul},
        {kPumba, [](TipoManoJugada& r) { r.Anotacion[2] = Puntos(0); }, 279, 55, "", kAzul},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::string(c.texto) + " " + std::to_string(c.juego));
        JuegoActual = c.juego;
        Manos(1, [&](int, TipoManoJugada& r) { c.mano(r); });
        Marcador m;
        const TextoImpreso* t = En(m, c.x, c.y);
        ASSERT_NE(t, nullptr);
        EXPECT_EQ(t->texto, c.texto);
        EXPECT_EQ(t->color, c.color);
    }
}

TEST_F(PapelMarcador, PointsPageColumnsTotalsAndFrame) {
    // Three seats, the mano at seat 3 and the play going backwards: Marta, Luis, Ana.
    EstadoJugador[4] = 2;
    JugadorMano = 3;
    Sentido = -1;
    SentidoJuego = 2;
    Manos(10, [](int, TipoManoJugada& r) { r.Anotacion[1] = Puntos(2); r.Marcas[1][1] = 1; });
    ManosGanadas = {0, 10, 0, 0, 0};
    Marcador m;
    const std::vector<std::string> cabeceras = {TextoEn(m, m.Centrado(143 + 53, "Marta"), 40),
                                                TextoEn(m, m.Centrado(286 + 53, "Luis"), 40),
                                                TextoEn(m, m.Centrado(429 + 53, "Ana"), 40)};
    EXPECT_EQ(cabeceras, (std::vector<std::string>{"Marta", "Luis", "Ana"}));
    // A full page: first lines 29 apart, the totals at 348, the frame closing at 364.
    EXPECT_EQ(TextoEn(m, 31, 55 + 29 * 9), "10");
    EXPECT_EQ(TextoEn(m, 35, 348), "Manos ganadas");
    const TextoImpreso* total = En(m, 429 + 40, 348);
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->texto, " 10");
    EXPECT_EQ(total->color, kVerde);
    EXPECT_EQ(FinNegro(m, 40), 364);
    // The first rule stops at the totals line; the others run through it, the empty fourth
    // column's too.
    EXPECT_EQ(m.Papel().LeePixel(62, 349), kNegro);
    EXPECT_NE(m.Papel().LeePixel(62, 355), kNegro);
    EXPECT_EQ(m.Papel().LeePixel(561, 355), kNegro);
    EXPECT_EQ(FinNegro(m, 561), 365);

    // At the start of a match nobody has won anything: no totals line.
    ManosGanadas = {};
    Manos(1);
    Marcador inicio;
    EXPECT_EQ(TextoEn(inicio, 35, 87), "<nada>");
    EXPECT_EQ(FinNegro(inicio, 40), 86);
}

TEST_F(PapelMarcador, PairsTotalsNameBothPairs) {
    JuegoActual = kBrisca;
    ModoJuego = 2;
    Manos(1, [](int, TipoManoJugada& r) {
        r.Anotacion[2] = Puntos(70);
        r.Marcas[2][1] = 1;  // pair 2: seats 2 and 4
    });
    ManosGanadas = {0, 0, 1, 0, 0};
    Marcador m;
    EXPECT_EQ(En(m, 565, 60)->color, kRojo);  // Pepe, the partner, red too
    EXPECT_EQ(En(m, 136, 60)->color, kAzul);
    EXPECT_EQ(TextoEn(m, 174, 87), "Ana y Marta");
    EXPECT_EQ(TextoEn(m, 425, 87), "Luis y Pepe");
    std::string linea;
    for (const TextoImpreso& t : m.Impresos()) {
        if (t.y == 87) linea += t.texto;
    }
    EXPECT_EQ(linea, "Manos ganadas:Ana y Marta = 0Luis y Pepe = 1");
    // The column rules stop at the totals line.
    EXPECT_EQ(m.Papel().LeePixel(275, 88), kNegro);
    EXPECT_NE(m.Papel().LeePixel(275, 95), kNegro);
}

TEST_F(PapelMarcador, PokerAndSieteYMediaPages) {
    JuegoActual = kPoker;
    Manos(10, [](int h, TipoManoJugada& r) {
        r.AnotacionTexto[1] = "Color";
        r.Detalle[1] = "1C 5C 7C 9C 12C";
        r.Marcas[1][1] = 1;
        r.AnotacionTexto[2] = "----";
        r.Resultado = static_cast<int16_t>(h * 10);
    });
    Marcador poker;
    EXPECT_EQ(TextoEn(poker, 32, 43), "Mano   Sale        ");
    EXPECT_EQ(TextoEn(poker, 640, 43), "Ganancias");
    EXPECT_EQ(En(poker, 136, 65)->color, kRojo);
    EXPECT_EQ(En(poker, 136, 80)->texto, "1C 5C 7C 9C 12C");
    EXPECT_EQ(En(poker, 136, 80)->color, kRojo);
    EXPECT_EQ(TextoEn(poker, 262, 65), "----");
    EXPECT_EQ(TextoEn(poker, 653, 335), " 100");
    // Hand numbers end at x 55; a full page frames to 366, its rules to 367.
    for (const TextoImpreso& t : poker.Impresos()) {
        if (t.y >= 65 && t.x < 55) {
            EXPECT_EQ(t.x + poker.Papel().AnchoTexto(t.texto), 55);
        }
    }
    EXPECT_EQ(FinNegro(poker, 40), 366);
    EXPECT_EQ(FinNegro(poker, 384), 367);

    JuegoActual = kSieteYMedia;
    Manos(3, [](int h, TipoManoJugada& r) {
        r.Sale = h < 3 ? "Luis" : "Pepe";
        r.AnotacionTexto[1] = "5 y 1/2Se pasó";
        r.Marcas[1][1] = 1;
        r.Detalle[1] = "7";
        r.Marcas[1][3] = 1;
        r.AnotacionTexto[2] = "Media";  // the bank's own cell
    });
    Marcador siete;
    EXPECT_EQ(TextoEn(siete, 32, 43), "Mano   Banca       ");
    EXPECT_EQ(TextoEn(siete, 640, 43), "Resultado");
    EXPECT_EQ(En(siete, 138, 65)->texto, "5 y 1/2");
    EXPECT_EQ(En(siete, 138, 65)->color, kRojo);
    EXPECT_EQ(En(siete, 201, 65)->texto, "Se pasó");
    EXPECT_EQ(En(siete, 201, 65)->color, kAzul);
    EXPECT_EQ(En(siete, 138, 80)->color, kRojo);
    // Quarter lines in a player's cell, none in the bank's.
    EXPECT_EQ(siete.Papel().LeePixel(195, 70), Rgb(224, 224, 224));
    EXPECT_NE(siete.Papel().LeePixel(321, 70), Rgb(224, 224, 224));
    // The first row and a change of bank start under a black rule; the same bank, grey.
    EXPECT_EQ(siete.Papel().LeePixel(100, 65), kNegro);
    EXPECT_EQ(siete.Papel().LeePixel(100, 95), kPlata);
    EXPECT_EQ(siete.Papel().LeePixel(100, 125), kNegro);
    EXPECT_EQ(FinNegro(siete, 40), 66 + 30 * 3);
}

TEST_F(PapelMarcador, BlackJackPageSplitsEachPlayersCellInFourSeries) {
    JuegoActual = kBlackJack;
    JugadorBanca = 2;
    EstadoJugador[1] = 2;  // columns: Marta, Pepe, then the bank Luis
    Manos(10, [](int, TipoManoJugada& r) {
        r.AnotacionTexto[3] = "Black J20     ";
        r.Marcas[3][1] = 1;
        r.Detalle[3] = "Se pasó";
        r.AnotacionTexto[4] = "18";
        r.AnotacionTexto[2] = "19";
        r.Resultado = -15;
    });
    Marcador m;
    const std::vector<std::string> nombres = {TextoEn(m, m.Centrado(134, "Marta"), 43),
                                              TextoEn(m, m.Centrado(278, "Pepe"), 43),
                                              TextoEn(m, m.Centrado(422, "Luis"), 43)};
    EXPECT_EQ(nombres, (std::vector<std::string>{"Marta", "Pepe", "Luis"}));
    const TextoImpreso* bj = En(m, m.Centrado(98, "BlackJack"), 65);
    ASSERT_NE(bj, nullptr);
    EXPECT_EQ(bj->color, kRojo);
    EXPECT_EQ(TextoEn(m, m.Centrado(170, "20"), 65), "20");
    EXPECT_EQ(TextoEn(m, m.Centrado(98, "Se pasó"), 80), "Se pasó");
    // The bank sits 7 pixels lower, its series 1 on the column's centre.
    EXPECT_EQ(TextoEn(m, m.Centrado(432 - 46 + 36, "19"), 72), "19");
    EXPECT_EQ(TextoEn(m, 653, 72), " -15");
    // The grid of a player that played; none for the bank.
    EXPECT_EQ(m.Papel().LeePixel(132, 70), Rgb(224, 224, 224));
    EXPECT_NE(m.Papel().LeePixel(420, 70), Rgb(224, 224, 224));
    EXPECT_EQ(FinNegro(m, 40), 366);
    EXPECT_EQ(FinNegro(m, 638), 367);
}

TEST_F(PapelMarcador, MusPageCountsStonesAndJuegos) {
    JuegoActual = kMus;
    ModoJuego = 2;
    Manos(10, [](int h, TipoManoJugada& r) {
        const int ganadora = h == 1 ? 2 : 1;
        r.Anotacion[ganadora] = Puntos(h == 1 ? 1 : 3);
        r.Anotacion[3 - ganadora] = Puntos(0);
        r.Marcas[ganadora][1] = 1;
        r.Detalle[1] = "R C 7 5 / S 4 1 1";
    });
    ManosGanadas = {0, 1, 1, 0, 0};
    Marcador m;
    EXPECT_EQ(TextoEn(m, 187, 36), "Mano   Sale         Nosotros            Ellos");
    EXPECT_EQ(En(m, 315, 51)->texto, " 1 piedra");
    EXPECT_EQ(En(m, 315, 51)->color, kRojo);
    EXPECT_EQ(En(m, 441, 51)->texto, " 0 piedras");
    EXPECT_EQ(En(m, 425, 66)->texto, "R C 7 5 / S 4 1 1");
    EXPECT_EQ(TextoEn(m, 189, 342), "Total juego...:");
    EXPECT_EQ(TextoEn(m, 315, 342), " 1 piedra");
    EXPECT_EQ(En(m, 441, 342)->texto, "27 piedras");
    EXPECT_EQ(En(m, 441, 342)->color, kRojo);
    EXPECT_EQ(TextoEn(m, 189, 359), "Total partida.:");
    EXPECT_EQ(En(m, 315, 359)->texto, " 1 juego");
    EXPECT_EQ(En(m, 315, 359)->color, kAzul);  // equal totals are both blue
    // The frame's sides, the line over the totals, the green box around the match total
    // down to the frame's bottom at 376, and the rules stopping at the totals.
    EXPECT_EQ(m.Papel().LeePixel(181, 300), kNegro);
    EXPECT_EQ(m.Papel().LeePixel(540, 342), kNegro);
    EXPECT_EQ(m.Papel().LeePixel(181, 368), kVerde);
    EXPECT_EQ(m.Papel().LeePixel(540, 376), kVerde);
    EXPECT_EQ(m.Papel().LeePixel(540, 378), kBlanco);
    EXPECT_EQ(m.Papel().LeePixel(218, 330), kNegro);
    EXPECT_EQ(m.Papel().LeePixel(218, 350), kBlanco);

    // A new juego: the totals alone, 0 stones each, in blue.
    Manos(0);
    FaseJuego = 0;
    Marcador nuevo;
    EXPECT_EQ(TextoEn(nuevo, 189, 52), "Total juego...:");
    EXPECT_EQ(En(nuevo, 315, 52)->texto, " 0 piedras");
    EXPECT_EQ(En(nuevo, 315, 52)->color, kAzul);
    EXPECT_EQ(TextoEn(nuevo, 189, 69), "Total partida.:");
}

TEST_F(PapelMarcador, TheFooterPunchesHolesAndDrawsThePrinterSlot) {
    Manos(0);
    Marcador m;
    for (int i = 1; i <= 20; ++i) {
        EXPECT_EQ(m.Papel().LeePixel(7, 10 + 19 * (i - 1)), kPlata);
        EXPECT_EQ(m.Papel().LeePixel(725, 10 + 19 * (i - 1)), kPlata);
    }
    EXPECT_EQ(m.Papel().LeePixel(15, 0), kGris);
    Superficie& informe = m.Formulario().Busca("Pic_Informe")->Lienzo();
    EXPECT_EQ(informe.LeePixel(100, 376), kNegro);
    EXPECT_EQ(informe.LeePixel(2, 382), kNegro);
    EXPECT_EQ(informe.LeePixel(100, 382), kBlanco);  // the paper's top edge, not yet risen
}

}  // namespace
