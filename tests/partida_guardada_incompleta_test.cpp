// A saved match is continued whole or not at all: a file cut short, a record not of its own
// length, or a value that cannot be read or that the program never writes, drops the match
// with a word and keeps the file as it was. A match that
// comes back already decided ends as any match does, and so does a Black Jack match whose
// bank is broke. Leaving when the files cannot be saved is never the answer of Escape.

#include <array>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTest>
#include <QTimer>

#include "core/codigos.h"
#include "core/puntos.h"
#include "core/textos.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/fichas.h"
#include "model/fin_partida_banca.h"
#include "model/historico.h"
#include "model/partida.h"
#include "model/sesion.h"
#include "model/partida_entre_manos.h"
#include "platform/ficheros.h"
#include "platform/servicios.h"
#include "table/marco/ventana_mesa.h"
#include "table/persona/anfitrion_caja.h"
#include "ui/caja_mensajes.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

const char* const kSinPartida = "La partida que quedó sin terminar no se puede continuar.";

class PartidaGuardadaIncompleta : public prueba::MesaReal {
  protected:
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        DirDatos = entorno.Carpeta().string() + "/";
    }

    fs::path Fichero(int juego) const { return entorno.Carpeta() / NombreFicheroJuego(juego); }

    // A match of `juego` in its third hand, every seat on, with chips, stakes, stones, hands
    // won and two completed hands, as the program writes it; `ademas` changes what the two
    // hands left before the third begins.
    static void PreparaPartida(int16_t juego, const std::function<void()>& ademas = {}) {
        JuegoActual = juego;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            NombreJugador[s] = "Jugador" + std::to_string(s);
        }
        NumJugadores = 4;
        ModoJuego = 1;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        NumMano = 3;
        JugadorMano = 2;
        JugadorBanca = 2;
        for (int p = 0; p <= 4; ++p) {
            for (int d = 1; d <= 6; ++d) Fichas[p][d] = static_cast<int16_t>(p + d);
            Piedras[p] = static_cast<int16_t>(p + 1);
        }
        for (int s = 1; s <= 4; ++s) {
            Apuestas[s][1][2] = static_cast<int16_t>(5 * s);
            ManosGanadas[s] = static_cast<int16_t>(s % 2);
        }
        for (int h = 1; h <= 2; ++h) {
            ManosJugadas[h] = TipoManoJugada{};
            ManosJugadas[h].Sale = NombreJugador[h];
            ManosJugadas[h].Resultado = static_cast<int16_t>(10 * h);
        }
        if (ademas) ademas();
        // The third hand begins from all this.
        NumMano = 2;
        AnotaPartidaEntreManos();
        NumMano = 3;
    }
};

// Where line `linea` (from 1) of a file's bytes begins: its opening quote.
size_t InicioLinea(const std::string& bytes, int linea) {
    size_t inicio = 0;
    for (int l = 1; l < linea; ++l) inicio = bytes.find('\n', inicio) + 1;
    return inicio;
}

// The file cut before column `columna` of line `linea` (0: before the line's quote).
std::function<std::string(std::string)> Corta(int linea, int columna) {
    return [=](std::string b) {
        const size_t inicio = InicioLinea(b, linea);
        return b.substr(0, columna == 0 ? inicio : inicio + static_cast<size_t>(columna));
    };
}

// The file with `ancho` columns of line `linea` from `columna` on made blank.
std::function<std::string(std::string)> Blanquea(int linea, int columna, int ancho) {
    return [=](std::string b) {
        b.replace(InicioLinea(b, linea) + static_cast<size_t>(columna), static_cast<size_t>(ancho),
                  std::string(static_cast<size_t>(ancho), ' '));
        return b;
    };
}

// The file with `texto` written over line `linea` from column `columna` on.
std::function<std::string(std::string)> Escribe(int linea, int columna, std::string texto) {
    return [=](std::string b) {
        b.replace(InicioLinea(b, linea) + static_cast<size_t>(columna), texto.size(), texto);
        return b;
    };
}

// The file with lines `una` and `otra` (`una` before `otra`) in each other's place.
std::function<std::string(std::string)> Intercambia(int una, int otra) {
    return [=](std::string b) {
        const size_t a = InicioLinea(b, una);
        const size_t finA = InicioLinea(b, una + 1);
        const size_t o = InicioLinea(b, otra);
        const size_t finO = InicioLinea(b, otra + 1);
        return b.substr(0, a) + b.substr(o, finO - o) + b.substr(finA, o - finA) +
               b.substr(a, finA - a) + b.substr(finO);
    };
}

// The value a case blanks, which a game that does not use it reads as its default.
enum class Blanqueado { Nada, Fichas, Piedras, Apuesta, Ganadas };

TEST_F(PartidaGuardadaIncompleta, IsContinuedWholeOrDroppedWithAWord) {
    const std::set<int> todos = {kPoker,     kBlackJack, kTute,     kBrisca, kSieteYMedia,
                                 kCinquillo, kMus,       kChinchon, kPumba};
    const std::set<int> sinFichas = {kTute, kBrisca, kCinquillo, kMus, kChinchon, kPumba};
    std::set<int> sinPiedras = todos;
    sinPiedras.erase(kMus);
    const std::set<int> sinGanadas = {kBlackJack, kSieteYMedia};
    struct Caso {
        const char* nombre;
        std::function<std::string(std::string)> dana;
        // The games whose match is still continued.
        std::set<int> continuan;
        Blanqueado blanqueado = Blanqueado::Nada;
    };
    const Caso casos[] = {
        {"whole", [](std::string b) { return b; }, todos},
        {"line 1 cut after the marker", Corta(1, 108), {}},
        {"line 1 cut in the rules", Corta(1, 131), {}},
        {"line 1 whole and nothing after it", Corta(1, 144), {}},
        {"only line 1", Corta(2, 0), {}},
        {"line 2 cut", Corta(2, 40), {}},
        {"no line 3", Corta(3, 0), {}},
        {"no hand line", Corta(4, 0), {}},
        {"one hand line of two", Corta(5, 0), {}},
        {"last hand line cut", Corta(5, 100), {}},
        {"hand count blank", Blanquea(1, 108, 3), {}},
        {"play mode blank", Blanquea(1, 67, 2), {}},
        {"limit blank", Blanquea(1, 139, 3), {}},
        {"a chip count blank", Blanquea(2, 17, 2), sinFichas, Blanqueado::Fichas},
        {"stones blank", Blanquea(2, 29, 2), sinPiedras, Blanqueado::Piedras},
        {"a stake blank", Blanquea(3, 1, 4), sinFichas, Blanqueado::Apuesta},
        {"hands won blank", Blanquea(3, 5, 3), sinGanadas, Blanqueado::Ganadas},
        {"a hand's result blank", Blanquea(4, 10, 5), {}},
        // Values the program never writes, though each can be read as a number.
        {"hand count negative", Escribe(1, 108, "-99"), {}},
        {"match flag neither -1 nor 0", Escribe(1, 104, " 9"), {}},
        {"hand flag neither -1 nor 0", Escribe(1, 106, " 9"), {}},
        // Each record read where the other should be: neither has its own length.
        {"lines 2 and 3 swapped", Intercambia(2, 3), {}},
        {"a hand line one column short", Escribe(4, 200, "\""), {}},
    };
    for (const int juego : todos) {
        PreparaPartida(static_cast<int16_t>(juego));
        ASSERT_TRUE(GuardaConfiguracionJuego());
        const std::string guardado = prueba::LeeFichero(Fichero(juego));
        for (const Caso& c : casos) {
            SCOPED_TRACE(std::string(NombreJuego[juego]) + ": " + c.nombre);
            const std::string danado = c.dana(guardado);
            prueba::EscribeFichero(Fichero(juego), danado);
            const fs::path copia = Fichero(juego).string() + kSufijoDanado;
            fs::remove(copia);
            entorno.mensajes.mostrados.clear();
            JuegoActual = static_cast<int16_t>(juego);
            LeeConfiguracionJuego();

            std::string cajas;
            for (const auto& m : entorno.mensajes.mostrados) cajas += m.texto + "\n";
            if (c.continuan.count(juego)) {
                EXPECT_TRUE(PartidaEnCurso);
                EXPECT_EQ(NumMano, 2);
                EXPECT_EQ(ManosJugadas[2].Sale, "Jugador2");
                EXPECT_EQ(ManosJugadas[2].Resultado, 20);
                EXPECT_EQ(cajas.find(kSinPartida), std::string::npos) << cajas;
                // What the case did not blank came back as it was saved.
                if (c.blanqueado != Blanqueado::Fichas) {
                    EXPECT_EQ(Fichas[1][1], 2);
                }
                if (c.blanqueado != Blanqueado::Piedras) {
                    EXPECT_EQ(Piedras[1], 2);
                }
                if (c.blanqueado != Blanqueado::Apuesta) {
                    EXPECT_EQ(Apuestas[1][1][2], 5);
                }
                if (c.blanqueado != Blanqueado::Ganadas) {
                    EXPECT_EQ(ManosGanadas[1], 1);
                }
            } else {
                EXPECT_FALSE(PartidaEnCurso);
                EXPECT_EQ(NumMano, 0);
                ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
                EXPECT_NE(cajas.find(kSinPartida), std::string::npos) << cajas;
                EXPECT_NE(cajas.find(std::string("se conserva como ") + NombreFicheroJuego(juego) +
                                     kSufijoDanado),
                          std::string::npos)
                    << cajas;
                EXPECT_EQ(prueba::LeeFichero(copia), danado);
            }
        }
    }
}

// Matches saved already decided. Chinchón and Pumba with the points of two hands past the
// limit of 50: in the first seat 3 alone is still below it; in the second nobody is, and
// seat 3 has the fewest points. Tute, Brisca and Cinquillo with seat 3 past the limit of
// hands won, Mus with pair 2 at the juegos that win the match. Each ends before another hand
// is dealt, with its box, the history question and, on Sí, its record.
TEST_F(PartidaGuardadaIncompleta, AMatchPastItsLimitEndsWithItsBoxAndTheHistoryQuestion) {
    const auto puntos = [](std::array<int, 4> primera, std::array<int, 4> segunda) {
        return [=] {
            LimitePartida = 50;
            for (int s = 1; s <= 4; ++s) {
                ManosJugadas[1].Anotacion[s] = Puntos(primera[static_cast<size_t>(s - 1)]);
                ManosJugadas[2].Anotacion[s] = Puntos(segunda[static_cast<size_t>(s - 1)]);
            }
        };
    };
    const auto manos = [] {
        LimitePartida = 3;
        ManosGanadas = {0, 1, 0, 4, 2};
    };
    const std::string tercero = "\r\nHa ganado la partida Jugador3\r\n";
    const struct {
        int16_t juego;
        std::function<void()> prepara;
        std::string texto;
        const char* ganador;
    } casos[] = {
        {kChinchon, puntos({30, 25, 10, 40}, {30, 30, 5, 20}), tercero, "Jugador3"},
        {kPumba, puntos({30, 25, 20, 40}, {30, 30, 32, 20}), tercero, "Jugador3"},
        {kTute, manos, tercero, "Jugador3"},
        {kBrisca, manos, tercero, "Jugador3"},
        {kCinquillo, manos, tercero, "Jugador3"},
        {kMus,
         [] {
             ModoJuego = 2;
             JuegosPartida = 2;
             ManosGanadas = {0, 1, 3, 0, 0};
         },
         "\r\nJugador2 y Jugador4, habéis ganado la partida. \r\n", "Jugador2"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(NombreJuego[c.juego]);
        PreparaPartida(c.juego, c.prepara);
        ASSERT_TRUE(GuardaConfiguracionJuego());
        entorno.mensajes.mostrados.clear();
        entorno.mensajes.respuestaLibre = true;
        RegistraDriversJuegos();
        // Should a hand be dealt after all, it is not played to its end.
        Luego(10000, [] { PartidaEnCurso = false; });
        IniciaSesionJuego();

        std::vector<std::string> titulos;
        for (const auto& m : entorno.mensajes.mostrados) titulos.push_back(m.titulo);
        EXPECT_EQ(titulos,
                  (std::vector<std::string>{"Continuar la partida anterior", "Final de Partida",
                                            "Histórico de partidas jugadas"}));
        if (titulos.size() >= 2) {
            EXPECT_EQ(entorno.mensajes.mostrados[1].texto, c.texto);
        }
        EXPECT_EQ(NumMano, 2);
        // Its last hand is over: the scoreboard lists both hands.
        EXPECT_EQ(FaseJuego, kFaseFinal);
        EXPECT_FALSE(PartidaEnCurso);
        const auto registros = LeeHistorico();
        EXPECT_EQ(registros.size(), 1u);
        if (!registros.empty()) {
            EXPECT_EQ(DescomponeHistorico(registros[0]).ganadores[0], c.ganador);
        }
    }
}

// The bank broke with no seat left holding chips: there is no winner to record, so the
// history is not offered. With a seat that kept chips it is, and Sí records that seat.
TEST_F(PartidaGuardadaIncompleta, ABrokeBankWithoutWinnerIsNotOfferedToTheHistory) {
    struct Caso {
        const char* nombre;
        int16_t fichasDelUno;
        std::vector<std::string> titulos;
    };
    const Caso casos[] = {
        {"nobody kept chips", 0, {"Final de Partida"}},
        {"seat 1 kept chips", 3, {"Final de Partida", "Histórico de partidas jugadas"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        PreparaPartida(kBlackJack);
        for (int p = 0; p <= 4; ++p) RehaceFichas(p, 0);
        RehaceFichas(1, c.fichasDelUno);
        fs::remove(entorno.Carpeta() / NombreFicheroHistorico(kBlackJack));
        entorno.mensajes.mostrados.clear();
        entorno.mensajes.respuestaLibre = true;
        FinPartidaBanca();

        std::vector<std::string> titulos;
        for (const auto& m : entorno.mensajes.mostrados) titulos.push_back(m.titulo);
        EXPECT_EQ(titulos, c.titulos);
        ASSERT_FALSE(entorno.mensajes.mostrados.empty());
        EXPECT_EQ(entorno.mensajes.mostrados[0].texto, "La banca se ha quedado sin fondos");
        EXPECT_FALSE(PartidaEnCurso);
        const auto registros = LeeHistorico();
        ASSERT_EQ(registros.size(), c.fichasDelUno > 0 ? 1u : 0u);
        if (!registros.empty()) {
            EXPECT_EQ(DescomponeHistorico(registros[0]).ganadores[0], "Jugador1");
        }
    }
}

// "Salir" while the game's file cannot be written: Return answers Sí to leaving for later,
// and Escape on the failed save answers No: the person stays at the table with the match.
TEST_F(PartidaGuardadaIncompleta, EscapeOnAFailedSaveStaysAtTheTable) {
    JuegoActual = kBrisca;
    PreparaBaraja();
    MuestraLaMesa();
    fs::create_directory(Fichero(kBrisca));
    PartidaEnCurso = true;
    ManoEnCurso = true;
    int salidas = 0;
    AlTerminarPrograma = [&salidas] { ++salidas; };
    CajaMensajesPrograma caja;
    Plataforma().mensajes = &caja;
    InstalaAnfitrionCaja(&AnfitrionMesa());

    std::vector<std::string> titulos;
    QTimer teclas;
    QObject::connect(&teclas, &QTimer::timeout, [&] {
        CajaMensaje* abierta = CajaMensaje::Abierta();
        if (!abierta) return;
        titulos.push_back(abierta->Formulario().Titulo());
        QTest::keyClick(WidgetDeVentana(abierta->Formulario()),
                        titulos.size() == 1 ? Qt::Key_Return : Qt::Key_Escape);
        if (titulos.size() > 3) abierta->Formulario().Cierra();
    });
    teclas.start(30);
    QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {},
                      CentroDe(*Mesa().Busca("Pic_Boton", kBotonSalir)));
    teclas.stop();

    while (CajaMensaje* abierta = CajaMensaje::Abierta()) abierta->Formulario().Cierra();
    InstalaAnfitrionCaja(nullptr);
    Plataforma().mensajes = &entorno.mensajes;
    AlTerminarPrograma = nullptr;

    EXPECT_EQ(titulos, (std::vector<std::string>{"Posponer la partida en curso",
                                                 "Error al guardar los datos"}));
    EXPECT_EQ(salidas, 0);
    EXPECT_TRUE(WidgetMesa()->isVisible());
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_TRUE(ManoEnCurso);
}

}  // namespace
