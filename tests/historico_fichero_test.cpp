// Reading and appending the history file: whole records only, and failures told.

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "harness/falsos.h"
#include "model/estado_marcador.h"
#include "model/historico.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

std::string Lee(const fs::path& p) { return prueba::LeeFichero(p); }

void Escribe(const fs::path& p, const std::string& bytes) { prueba::EscribeFichero(p, bytes); }

// A record from its first 97 columns.
std::string Registro(const std::string& inicio) {
    std::string r = inicio;
    r.resize(182, ' ');
    return r;
}

// Names padded on either side must read back without their blanks.
const std::string kIndividual = Registro(
    "202301021015" "  Ana    " "Luis     " "         " "   12" "    3" "     "
    "Marta    " "Pepe     " "         " "  -50" " -100" "     " "1");
const std::string kParejas = Registro(
    "202312312359" "Ana      " "Luis     " "         " "    4" "    4" "     "
    "Marta    " "Pepe     " "         " "    1" "    1" "     " "2");

class FicheroHistorico : public ::testing::Test {
protected:
    // A finished individual Tute match won by seat 1 (Ana, three hands), so that
    // ActualizaHistorico has a record to append in every case that calls it.
    void SetUp() override {
        JuegoActual = kTute;
        ModoJuego = 1;
        NombreJugador = {"", "Ana", "Luis", "Marta", "Pepe"};
        ManosGanadas = {0, 3, 1, 0, 0};
        GanadorPartida = 1;
    }
    // The Tute history file in the test folder; a later case writes it in lowercase and expects
    // the append to reach that same file.
    fs::path Fichero() const { return entorno.Carpeta() / "VDR5332.HIS"; }
    prueba::EntornoPruebas entorno;
};

TEST_F(FicheroHistorico, NoFileReadsAsAnEmptyHistoryWithoutAWord) {
    EXPECT_TRUE(LeeHistorico().empty());
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
}

// No line breaks separate records, so the reader has to cut the file by the fixed record length.
TEST_F(FicheroHistorico, RecordsFollowEachOtherWithoutSeparators) {
    Escribe(Fichero(), kIndividual);
    EXPECT_EQ(LeeHistorico(), std::vector<std::string>{kIndividual});
    Escribe(Fichero(), kIndividual + kParejas);
    EXPECT_EQ(LeeHistorico(), (std::vector<std::string>{kIndividual, kParejas}));
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
}

TEST_F(FicheroHistorico, FieldsComeBackWithoutTheirPadding) {
    const PartidaHistorica individual = DescomponeHistorico(kIndividual);
    EXPECT_EQ(individual.fechaHora, "202301021015");
    EXPECT_EQ(individual.ganadores, (std::array<std::string, 3>{"Ana", "Luis", ""}));
    EXPECT_EQ(individual.cantidadesGanadores, (std::array<std::string, 3>{"12", "3", ""}));
    EXPECT_EQ(individual.perdedores, (std::array<std::string, 3>{"Marta", "Pepe", ""}));
    EXPECT_EQ(individual.cantidadesPerdedores, (std::array<std::string, 3>{"-50", "-100", ""}));
    EXPECT_FALSE(individual.EnParejas());
    EXPECT_TRUE(DescomponeHistorico(kParejas).EnParejas());

    std::string acentos = kIndividual;
    // Column 12 starts the first winner's nine-column name; 0xF1 is the Latin-1 ñ, which must come
    // back as UTF-8 "Begoña".
    acentos.replace(12, 9, "Bego\xF1" "a   ");
    EXPECT_EQ(DescomponeHistorico(acentos).ganadores[0], "Begoña");
}

TEST_F(FicheroHistorico, AmountsReadAsTheirLeadingNumber) {
    // Blank and wordy fields read 0, and a number followed by other characters reads up to its
    // last digit, so "7x" gives 7.
    for (auto [texto, valor] : {std::pair{"   12", 12}, {"     ", 0}, {"   -5", -5},
                                {"-9999", -9999}, {"Banca", 0}, {"7x", 7}}) {
        EXPECT_EQ(ValorCantidad(texto), valor) << '"' << texto << '"';
    }
}

TEST_F(FicheroHistorico, ATruncatedFileIsReadToItsLastWholeRecordAndToldOnce) {
    // Two whole records plus 50 bytes of a third, so the tail must be dropped on reading.
    Escribe(Fichero(), kIndividual + kParejas + kIndividual.substr(0, 50));
    EXPECT_EQ(LeeHistorico(), (std::vector<std::string>{kIndividual, kParejas}));
    // Reading again gives the same two records but must not raise a second message; the count
    // checked below is still one.
    EXPECT_EQ(LeeHistorico().size(), 2u);
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Histórico de partidas jugadas");
    EXPECT_EQ(entorno.mensajes.mostrados[0].botones, 1);

    // The append cuts the broken tail away, so nothing shifts the new record.
    EXPECT_TRUE(ActualizaHistorico());
    const auto registros = LeeHistorico();
    ASSERT_EQ(registros.size(), 3u);
    EXPECT_EQ(registros[0], kIndividual);
    EXPECT_EQ(registros[1], kParejas);
    // The fixed timestamp followed by the winner Ana, padded to nine columns.
    EXPECT_EQ(registros[2].substr(0, 21), "202405061530Ana      ");
    // 546 bytes, which is two old records plus the new one, shows that the 50-byte tail was cut
    // before appending.
    EXPECT_EQ(Lee(Fichero()).size(), 3u * 182);
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 1u);
}

TEST_F(FicheroHistorico, AnAppendThatMeetsABrokenFileFirstTellsOnce) {
    // One byte short of a whole record, so the append must warn once and cut it, which leaves only
    // the new record.
    Escribe(Fichero(), kParejas.substr(0, 181));
    EXPECT_TRUE(ActualizaHistorico());
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(LeeHistorico().size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 1u);
}

TEST_F(FicheroHistorico, AppendsToTheFileWhateverTheCaseOfItsName) {
    // The append must find the lowercase name instead of creating an uppercase twin; the folder
    // holding a single entry checks this.
    Escribe(entorno.Carpeta() / "vdr5332.his", kIndividual);
    EXPECT_TRUE(ActualizaHistorico());
    EXPECT_EQ(Lee(entorno.Carpeta() / "vdr5332.his").size(), 2u * 182);
    EXPECT_EQ(std::distance(fs::directory_iterator(entorno.Carpeta()), fs::directory_iterator()),
              1);
}

TEST_F(FicheroHistorico, AFailedWriteIsToldAndLeavesNoPartialRecord) {
    // The data folder does not exist, so the write fails and is told once, and the folder must not
    // be created.
    DirDatos = (entorno.Carpeta() / "no-existe").string() + "/";
    EXPECT_FALSE(ActualizaHistorico());
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Histórico de partidas jugadas");
    EXPECT_FALSE(fs::exists(entorno.Carpeta() / "no-existe"));
}

TEST_F(FicheroHistorico, AnUnreadableFileIsNeitherOverwrittenNorReadAsRecords) {
    // A directory where the file should be can be neither read nor appended, and it has to survive
    // untouched.
    fs::create_directory(Fichero());
    EXPECT_TRUE(LeeHistorico().empty());
    EXPECT_FALSE(ActualizaHistorico());
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_TRUE(fs::is_directory(Fichero()));
}

}  // namespace
