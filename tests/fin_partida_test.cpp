// The end of a match: the announcement, the history question and the clean-up.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "model/vista.h"
#include "model/mensajes.h"
#include "table/marco/vista_dibujada.h"

#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "model/estado_marcador.h"
#include "model/fin_partida.h"
#include "model/historico.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

// The table's part of the end of a match, recorded; its boxes are the program's own.
class VistaFin final : public VistaMesa {
public:
    // The view writes into the fixture's own step list by reference; the fixture declares that
    // list before the view, so it exists for the view's whole life.
    explicit VistaFin(std::vector<std::string>& pasos) : pasos_(pasos) {}
    // Boxes go through MuestraMensaje with one button, the same path the program uses, so they
    // reach entorno.mensajes.mostrados like any other box.
    void Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                 int tema) override {
        MuestraMensaje(titulo, texto, lineas, 1, tema);
    }
    void PartidaTerminada() override {
        // The flag is read at the moment of clean-up, so expecting "borra" also proves the table
        // was cleared before PartidaEnCurso was turned off.
        pasos_.push_back(PartidaEnCurso ? "borra" : "borra sin partida");
        // One hide step per seat, always seats 1 to 4 in order, whoever played.
        for (int s = 1; s <= 4; ++s) pasos_.push_back("oculta " + std::to_string(s));
    }

private:
    std::vector<std::string>& pasos_;
};

// entorno is declared before the view and the players, so EntornoPruebas resets the shared state
// and installs its own view first; SetUp then installs this recording view over it, and TearDown
// removes it before the environment is destroyed.
class FinPartida : public ::testing::Test {
protected:
    void SetUp() override {
        // Index 0 is left empty; seats are counted from 1, as in the rest of the program's tables.
        NombreJugador = {"", "Ana", "Luis", "Marta", "Pepe"};
        JuegoActual = kBrisca;
        ManosGanadas = {0, 1, 0, 3, 2};
        PartidaEnCurso = true;
        InstalaVista(&vista);
        InstalaJugadores(&jugadores);
    }
    void TearDown() override {
        InstalaVista(nullptr);
        InstalaJugadores(nullptr);
    }
    fs::path Fichero() const { return entorno.Carpeta() / "VDR5432.HIS"; }
    size_t RegistrosEscritos() const {
        // A file never created counts as no records.
        if (!fs::exists(Fichero())) return 0;
        // Integer division by 182 counts only whole records, so a partly written tail would not
        // count as one more.
        return fs::file_size(Fichero()) / 182;
    }
    const std::vector<std::string> limpieza = {"borra", "oculta 1", "oculta 2", "oculta 3",
                                               "oculta 4"};
    prueba::EntornoPruebas entorno;
    std::vector<std::string> pasos;
    VistaFin vista{pasos};
    JugadoresMesa jugadores;
};

TEST_F(FinPartida, TheWinnerIsAnnouncedInTheSecondPersonForSeatFour) {
    struct Caso {
        int16_t modo;
        int16_t ganador;
        std::string frase;
    };
    // In pairs mode, winner 1 and winner 3 give the same pair, and only a pair that includes seat
    // 4 is addressed in the second person; winner 0 ends without a winner in either mode.
    const std::vector<Caso> casos = {
        {1, 3, "Ha ganado la partida Marta"},
        {1, 1, "Ha ganado la partida Ana"},
        {1, 4, "Pepe, has ganado la partida. "},
        {2, 1, "Han ganado la partida Ana y Marta"},
        {2, 2, "Luis y Pepe, habéis ganado la partida. "},
        {2, 3, "Han ganado la partida Ana y Marta"},
        {1, 0, "La partida ha terminado sin ganador."},
        {2, 0, "La partida ha terminado sin ganador."},
    };
    for (const auto& caso : casos) {
        ModoJuego = caso.modo;
        GanadorPartida = caso.ganador;
        // Every announcement is framed by a line break before and after.
        EXPECT_EQ(TextoGanadorPartida(), "\r\n" + caso.frase + "\r\n")
            << "modo " << caso.modo << ", ganador " << caso.ganador;
    }
}

TEST_F(FinPartida, SiAddsExactlyOneRecordThenClearsTheTableAndStopsTheMatch) {
    GanadorPartida = 3;
    // The first scripted answer closes the announcement and the second says yes to the history
    // question.
    entorno.mensajes.Responde(true);
    entorno.mensajes.Responde(true);
    FinalizaPartida();

    const auto& cajas = entorno.mensajes.mostrados;
    ASSERT_EQ(cajas.size(), 2u);
    EXPECT_EQ(cajas[0].titulo, "Final de Partida");
    EXPECT_EQ(cajas[0].texto, "\r\nHa ganado la partida Marta\r\n");
    EXPECT_EQ(TextoMensaje, cajas[0].texto);
    EXPECT_EQ(cajas[0].lineas, 3);
    EXPECT_EQ(cajas[0].botones, 1);
    EXPECT_EQ(cajas[0].tema, 0);
    EXPECT_EQ(cajas[1].titulo, "Histórico de partidas jugadas");
    EXPECT_EQ(cajas[1].texto, "¿Se actualiza el Histórico de partidas?");
    EXPECT_EQ(cajas[1].lineas, 1);
    EXPECT_EQ(cajas[1].botones, 2);
    EXPECT_EQ(cajas[1].tema, 2193);

    EXPECT_EQ(RegistrosEscritos(), 1u);
    // Only the first 21 characters are compared: 12 leading characters, then the winner's name
    // padded with spaces.
    EXPECT_EQ(LeeHistorico()[0].substr(0, 21), "202405061530Marta    ");
    EXPECT_EQ(pasos, limpieza);
    EXPECT_FALSE(PartidaEnCurso);
}

TEST_F(FinPartida, NoWritesNothingAndCleansUpAllTheSame) {
    GanadorPartida = 4;
    entorno.mensajes.Responde(true);
    // The second answer refuses the history question, so the file is never created.
    entorno.mensajes.Responde(false);
    FinalizaPartida();
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 2u);
    EXPECT_EQ(RegistrosEscritos(), 0u);
    EXPECT_EQ(pasos, limpieza);
    EXPECT_FALSE(PartidaEnCurso);
    // The finished match stays on the scoreboard until the next one starts.
    EXPECT_EQ(ManosGanadas[4], 2);
}

TEST_F(FinPartida, EachSiAddsOneMoreRecordToTheSameFile) {
    ModoJuego = 2;
    GanadorPartida = 2;
    for (int partida = 1; partida <= 2; ++partida) {
        entorno.mensajes.Responde(true);
        entorno.mensajes.Responde(true);
        // FinalizaPartida clears the flag, so each round sets it again as a new match would.
        PartidaEnCurso = true;
        FinalizaPartida();
        EXPECT_EQ(RegistrosEscritos(), static_cast<size_t>(partida));
    }
    // The second record is checked, so appending must not have overwritten the first.
    const PartidaHistorica p = DescomponeHistorico(LeeHistorico()[1]);
    EXPECT_EQ(p.ganadores, (std::array<std::string, 3>{"Luis", "Pepe", ""}));
    EXPECT_TRUE(p.EnParejas());
}

TEST_F(FinPartida, AMatchWithoutWinnerIsNotOfferedToTheHistory) {
    JuegoActual = kPoker;
    GanadorPartida = 0;
    // With no free answers and only one scripted, a second box would fail the test, so any history
    // question counts as an error.
    entorno.mensajes.aceptaCualquiera = false;
    entorno.mensajes.Responde(true);
    FinalizaPartida();
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].texto,
              "\r\nLa partida ha terminado sin ganador.\r\n");
    EXPECT_FALSE(fs::exists(entorno.Carpeta() / "VDR5132.HIS"));
    EXPECT_EQ(pasos, limpieza);
    EXPECT_FALSE(PartidaEnCurso);
}

TEST_F(FinPartida, AFailedAppendIsToldAndTheMatchStillEnds) {
    // The data folder does not exist, so the append fails and a third box with a single button
    // reports it.
    DirDatos = (entorno.Carpeta() / "no-existe").string() + "/";
    GanadorPartida = 1;
    entorno.mensajes.Responde(true);
    entorno.mensajes.Responde(true);
    FinalizaPartida();
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 3u);
    EXPECT_EQ(entorno.mensajes.mostrados[2].titulo, "Histórico de partidas jugadas");
    EXPECT_EQ(entorno.mensajes.mostrados[2].botones, 1);
    EXPECT_EQ(pasos, limpieza);
    EXPECT_FALSE(PartidaEnCurso);
}

}  // namespace
