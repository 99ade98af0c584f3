// The history window from hand-written history files: the list newest first with each
// game's amounts, the page turning at the dog-ears, and the totals per player and per pair.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "harness/falsos.h"
#include "model/estado_aplicacion.h"
#include "model/historico.h"
#include "platform/ventana.h"
#include "scoreboard/ventana_historico.h"

namespace {

using namespace vdr;

// A record: date and time, winners and their amounts, losers and theirs, the mode; names
// and amounts given as their columns hold them.
std::string Registro(const std::string& fecha, const std::vector<std::string>& ganadores,
                     const std::vector<std::string>& cantidades,
                     const std::vector<std::string>& perdedores,
                     const std::vector<std::string>& cantidadesPerdedores, char modo = '1') {
    // resize pads short values with spaces and also cuts longer ones, so a field is always exactly
    // ancho wide; for example, "Ana" at width 9 becomes "Ana" and six spaces, and a missing index
    // becomes nine spaces.
    auto campo = [](const std::vector<std::string>& v, size_t i, size_t ancho) {
        std::string s = i < v.size() ? v[i] : "";
        s.resize(ancho, ' ');
        return s;
    };
    // Fields in order: the date (12 characters in these tests), then 3×9 winners, 3×5 amounts, 3×9
    // losers, 3×5 amounts and the mode, which is 97 bytes before padding.
    std::string r = fecha;
    for (size_t i = 0; i < 3; ++i) r += campo(ganadores, i, 9);
    for (size_t i = 0; i < 3; ++i) r += campo(cantidades, i, 5);
    for (size_t i = 0; i < 3; ++i) r += campo(perdedores, i, 9);
    for (size_t i = 0; i < 3; ++i) r += campo(cantidadesPerdedores, i, 5);
    r += modo;
    // Every record is 182 bytes, which lets a test cut a file at a whole number of records (8 *
    // 182 below).
    r.resize(182, ' ');
    return r;
}

// One winner against Marta and Pepe with amounts 1 and 0, in mode '1'.
std::string Individual(const std::string& fecha, const std::string& ganador, const std::string& cantidad) {
    return Registro(fecha, {ganador}, {cantidad}, {"Marta", "Pepe"}, {"    1", "    0"});
}

class Historico : public ::testing::Test {
protected:
    // Fichero names the file after JuegoActual, so a test that writes another game's file sets
    // JuegoActual first.
    void SetUp() override { JuegoActual = kBrisca; }
    void Fichero(const std::string& bytes) {
        prueba::EscribeFichero(entorno.Carpeta() / NombreFicheroHistorico(JuegoActual), bytes);
    }
    // Texts printed at column x, in print order.
    static std::vector<std::string> Textos(const VentanaHistorico& v, int x) {
        std::vector<std::string> r;
        for (const TextoImpreso& t : v.Impresos()) {
            if (t.x == x) r.push_back(t.texto);
        }
        return r;
    }
    static std::vector<std::string> EnFila(const VentanaHistorico& v, int y) {
        std::vector<std::string> r;
        for (const TextoImpreso& t : v.Impresos()) {
            if (t.y == y) r.push_back(t.texto);
        }
        return r;
    }
    // Only texts centred on centro match: one 40 pixels wide centred on 189 must start at x 169,
    // so left-aligned texts in the same row are left out.
    static std::vector<std::string> Centrados(VentanaHistorico& v, int centro, int y) {
        std::vector<std::string> r;
        for (const TextoImpreso& t : v.Impresos()) {
            if (t.y == y && t.x == centro - v.Carpeta().AnchoTexto(t.texto) / 2) r.push_back(t.texto);
        }
        return r;
    }
    // A click on the folder, in its own pixels.
    static void PulsaCarpeta(VentanaHistorico& v, int x, int y) {
        // Folder-local pixels become form coordinates by adding the control's position.
        Control& c = *v.Formulario().Busca("Pic_Carpeta");
        v.Formulario().Pulsa(kBotonIzquierdo, 0, c.X() + x, c.Y() + y);
    }
    static void PulsaTotales(VentanaHistorico& v) {
        Control& c = *v.Formulario().Busca("Pic_BotHisTt");
        v.Formulario().Pulsa(kBotonIzquierdo, 0, c.X() + 10, c.Y() + 10);
    }

    prueba::EntornoPruebas entorno;
};

TEST_F(Historico, ListsNewestFirstEightToAPage) {
    std::string bytes;
    // Nine records appended out of order.
    for (int k : {3, 1, 9, 2, 8, 4, 7, 5, 6}) {
        // The day is k and the amount is k right-aligned in five characters, so the order of the
        // list shows whether the window sorted the records.
        bytes += Individual("2024010" + std::to_string(k) + "1200", "Ana", "    " + std::to_string(k));
    }
    Fichero(bytes);
    VentanaHistorico v;
    // All nine records are loaded although a page shows eight.
    ASSERT_EQ(v.Datos().size(), 9u);
    // Day 9 comes first, and YYYYMMDD is shown as DD-MM-YYYY.
    EXPECT_EQ(Textos(v, 22).front(), "09-01-2024");
    EXPECT_EQ(Textos(v, 22).size(), 8u);
    EXPECT_EQ(Textos(v, 35).front(), "12:00");
    EXPECT_EQ(Textos(v, 18).front(),
              "Fecha / Hora            Ganadores / Perdedores                 Manos  ");

    // The right dog-ear turns from its top left pixel exactly; one pixel off does nothing.
    const int w = VentanaHistorico::kAnchoCarpeta;
    const int h = VentanaHistorico::kAltoCarpeta;
    // The dog-ear starts at (w-25, h-16): each of these two clicks is one pixel left of it or
    // above it.
    PulsaCarpeta(v, w - 26, h - 16);
    PulsaCarpeta(v, w - 25, h - 17);
    EXPECT_EQ(v.PrimeraFila(), 0);
    PulsaCarpeta(v, w - 25, h - 16);
    EXPECT_EQ(v.PrimeraFila(), 8);
    // The second page holds only the oldest record, day 1.
    EXPECT_EQ(Textos(v, 22), std::vector<std::string>{"01-01-2024"});
    PulsaCarpeta(v, w - 10, h - 5);  // no further page
    EXPECT_EQ(v.PrimeraFila(), 8);
    PulsaCarpeta(v, 10, h - 5);  // the left dog-ear turns back
    EXPECT_EQ(v.PrimeraFila(), 0);

    // Eight records: one page, and the right corner neither shows the hand nor turns.
    bytes.resize(8 * 182);
    Fichero(bytes);
    VentanaHistorico ocho;
    Control& carpeta = *ocho.Formulario().Busca("Pic_Carpeta");
    ocho.Formulario().MueveRaton(0, 0, carpeta.X() + w - 5, carpeta.Y() + h - 5);
    EXPECT_EQ(carpeta.Cursor, 0);
    PulsaCarpeta(ocho, w - 5, h - 5);
    EXPECT_EQ(ocho.PrimeraFila(), 0);
    // The folder's picture: the right dog-ear is drawn at the page's lower right.
    EXPECT_EQ(ocho.Carpeta().LeePixel(w - 3, h - 4), ImagenCarpeta().pixel(48, 38) & 0xFFFFFF);
}

TEST_F(Historico, EachGameShowsItsAmounts) {
    struct Caso {
        int16_t juego;
        std::string registro;
        std::vector<std::string> ganadores;
        std::vector<std::string> cantidades;
        std::vector<std::string> perdedores;
        std::vector<std::string> cantidadesPerdedores;
    };
    const Caso casos[] = {
        // A pairs record: two winners, a single amount on each side.
        {kTute, Registro("202401021015", {"Ana", "Luis"}, {"    4", "    4"}, {"Marta", "Pepe"},
                         {"    1", "    1"}, '2'),
         {"Ana, Luis"}, {"4"}, {"Marta, Pepe"}, {"1"}},
        // Slots 1 and 3 with names and 2 blank: one separator.
        {kBrisca, Registro("202401021015", {"Ana", "", "Eva"}, {"    2", "", "    1"}, {"Pepe"}, {"    0"}),
         {"Ana, Eva"}, {"2/1"}, {"Pepe"}, {"0"}},
        {kBlackJack, Registro("202401021015", {"Ana"}, {"  120"}, {"Luis", "Pepe"}, {" -200", " -200"}),
         {"Ana"}, {"120"}, {"Luis, Pepe"}, {"Bancarrota"}},
        {kChinchon, Registro("202401021015", {"Ana"}, {"   40"}, {"Luis"}, {"  101"}),
         {"Ana"}, {"40"}, {"Luis"}, {}},
    };
    // Each case writes its own game's file, because Fichero follows JuegoActual.
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        JuegoActual = c.juego;
        Fichero(c.registro);
        VentanaHistorico v;
        // Winners are centred on 189 and amounts on 325, at row 21; losers and their amounts are
        // at row 35. Brisca's blank slot 2 gives "Ana, Eva" and "2/1", Black Jack's -200 losers
        // read "Bancarrota", and Chinchon shows no losers' amount.
        EXPECT_EQ(Centrados(v, 189, 21), c.ganadores);
        EXPECT_EQ(Centrados(v, 325, 21), c.cantidades);
        EXPECT_EQ(Centrados(v, 189, 35), c.perdedores);
        EXPECT_EQ(Centrados(v, 325, 35), c.cantidadesPerdedores);
    }
}

TEST_F(Historico, TotalsPerPlayerAndPair) {
    struct Caso {
        const char* nombre;
        std::vector<std::string> registros;
        // Category, name(s) and value of every row that is not a filler.
        std::vector<std::string> filas;
    };
    const Caso casos[] = {
        {"wins and amounts, the longer name first on a tie, Ana and ana apart, 1000 plain",
         {Individual("202401010000", "Ana", "  999"), Individual("202401020000", "Luis", "    1"),
          Individual("202401030000", "Ana", "    1"), Individual("202401040000", "ana", "   12"),
          Individual("202401050000", "Marcos", "     ")},
         {"1 Ana 2", "1 Marcos 1", "1 Luis 1", "1 ana 1", "2 Ana 1000", "2 ana 12", "2 Luis 1",
          "2 Marcos 0"}},
        {"one pair in either order, named as the later record; both partners credited",
         {Registro("202401010000", {"Ana", "Luis"}, {"    3", "     "}, {"Eva", "Pepe"}, {"    1"}, '2'),
          Registro("202401020000", {"Luis", "Ana"}, {"    2", "    2"}, {"Eva", "Pepe"}, {"    0"}, '2')},
         {"1 Luis 2", "1 Ana 2", "2 Luis 5", "2 Ana 5", "3 Luis y Ana 2", "4 Luis y Ana 5"}},
        {"negative amounts sorted by their value",
         {Individual("202401010000", "Ana", "  -30"), Individual("202401020000", "Luis", "   -5"),
          Individual("202401030000", "Eva", "   10")},
         {"1 Luis 1", "1 Eva 1", "1 Ana 1", "2 Eva 10", "2 Luis -5", "2 Ana -30"}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        std::vector<PartidaHistorica> partidas;
        // Totals come straight from parsed record strings, with no window or file involved.
        for (const std::string& r : c.registros) partidas.push_back(DescomponeHistorico(r));
        const std::vector<FilaTotal> totales = CalculaTotales(partidas);
        std::vector<std::string> filas;
        for (const FilaTotal& t : totales) {
            // Filler rows only pad pages and are left out of the comparison.
            if (t.relleno) continue;
            // Each row becomes its category character, the name or names joined by " y ", and the
            // value, as in "3 Luis y Ana 2".
            filas.push_back(std::string(1, t.categoria) + " " + t.nombre1 +
                            (t.nombre2.empty() ? "" : " y " + t.nombre2) + " " +
                            std::to_string(t.valor));
        }
        EXPECT_EQ(filas, c.filas);
        // Filler rows bring the total to whole pages of eight.
        EXPECT_EQ(totales.size() % 8, 0u);
    }
}

TEST_F(Historico, TotalsViewTurnsPagesByCategory) {
    std::string bytes;
    const char* nombres[] = {"Ana", "Bea", "Cris", "Dani", "Eva", "Fran", "Gil", "Hugo", "Ines"};
    for (int k = 0; k < 9; ++k) {
        // Nine players with one win each: category 1 has nine rows, eight on the first page and
        // one on the second.
        bytes += Individual("2024010" + std::to_string(k + 1) + "0000", nombres[k], "    1");
    }
    Fichero(bytes);
    VentanaHistorico v;
    PulsaTotales(v);
    ASSERT_TRUE(v.VistaTotales());
    // While the totals are shown, the totals button is hidden.
    EXPECT_FALSE(v.Formulario().Busca("Pic_BotHisTt")->Visible());
    EXPECT_EQ(EnFila(v, 15), std::vector<std::string>{"Partidas ganadas por jugador"});
    EXPECT_EQ(Textos(v, 110).size(), 8u);
    const int w = VentanaHistorico::kAnchoCarpeta;
    const int h = VentanaHistorico::kAltoCarpeta;
    PulsaCarpeta(v, w - 5, h - 5);
    EXPECT_EQ(Textos(v, 110).size(), 1u);  // the ninth player alone
    PulsaCarpeta(v, w - 5, h - 5);
    // Category 2 starts on a fresh page rather than filling the ninth player's page.
    EXPECT_EQ(EnFila(v, 15), std::vector<std::string>{"Manos ganadas por jugador"});
    PulsaCarpeta(v, w - 5, h - 5);
    PulsaCarpeta(v, w - 5, h - 5);  // no pairs records: category 2 is the last
    // Category 1 takes rows 0 to 15 (nine rows and seven fillers) and category 2 starts at 16; the
    // third click reaches 24, and the fourth finds no further page.
    EXPECT_EQ(v.PrimeraFila(), 24);
    // The help follows the view.
    Control& ayuda = *v.Formulario().Busca("Pic_BotAyuda");
    v.Formulario().Pulsa(kBotonIzquierdo, 0, ayuda.X() + 5, ayuda.Y() + 5);
    // Exactly one help request, for the totals view's topic.
    EXPECT_EQ(entorno.ayuda.temas, std::vector<int>{2195});
}

TEST_F(Historico, AnEmptyHistoryRefusesTheTotals) {
    // Sound is on, so an empty list of played sounds means the refusal played nothing.
    Sonido = true;
    VentanaHistorico v;
    // No file was written, so there are no records.
    EXPECT_TRUE(v.Datos().empty());
    EXPECT_EQ(v.Formulario().Busca("Pic_BotHisTt")->Cursor, 12);
    PulsaTotales(v);
    EXPECT_FALSE(v.VistaTotales());
    // Clicking the totals button with no records plays nothing.
    EXPECT_TRUE(entorno.sonido.reproducidas.empty());
}

TEST_F(Historico, DamagedRecordsAreToldOnceAndTheRestListed) {
    const std::string bueno = Individual("202401010000", "Ana", "    1");
    // Letters in the date damage this record.
    std::string malo = Individual("2024AB010000", "Luis", "    1");
    std::string control = Individual("202401020000", "Eva", "    1");
    // Offset 20 falls in the first winner's name field (bytes 12 to 20).
    control[20] = '\x01';
    // The last 50 bytes are shorter than one 182-byte record.
    Fichero(bueno + malo + control + bueno.substr(0, 50));
    // The file is read before the window opens so it can be compared afterwards.
    const std::string antes = prueba::LeeFichero(entorno.Carpeta() / "VDR5432.HIS");
    VentanaHistorico v;
    // Only the first good record is listed; the two damaged records and the short tail are
    // dropped.
    EXPECT_EQ(v.Datos().size(), 1u);
    // One box for the short tail, one for the damaged records.
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 2u);
    // The second message counts the two damaged records together.
    EXPECT_NE(entorno.mensajes.mostrados[1].texto.find("2 partidas dañadas"), std::string::npos);
    PulsaTotales(v);
    // Opening the totals adds no message; the damage is reported only once.
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 2u);
    // The window leaves the damaged file byte for byte as it was.
    EXPECT_EQ(prueba::LeeFichero(entorno.Carpeta() / "VDR5432.HIS"), antes);
}

}  // namespace
