// The caption and text tables.

#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QString>

#include "core/textos.h"
#include "harness/falsos.h"

namespace {

using namespace vdr;

// Fills every caption and text table these tests read; each test calls it after creating its
// EntornoPruebas and before looking at any table.
void LlenaTodo() {
    LlenaNombresJuego();
    LlenaTextosOpcion();
    LlenaNumerosEnLetra();
    LlenaTitulosControl();
    LlenaSelectoresNumericos();
    LlenaTemasAyuda();
}

// The information window's lines: slices of 29 characters (not bytes).
std::vector<std::string> Lineas(const std::string& texto) {
    // Converting to UTF-32 makes each accented letter a single unit, so a slice of kLargoLineaTema
    // units matches what the window shows: "información" is 11 characters but 12 UTF-8 bytes.
    const std::u32string t = QString::fromStdString(texto).toStdU32String();
    std::vector<std::string> lineas;
    // The last slice is shorter when the length is not a multiple of the line length, and an empty
    // text gives no lines at all.
    for (size_t i = 0; i < t.size(); i += kLargoLineaTema) {
        lineas.push_back(QString::fromStdU32String(t.substr(i, kLargoLineaTema)).toStdString());
    }
    return lineas;
}

// Counts code points, not bytes, so a text with accented letters still compares equal to
// kLargoTemaAyuda.
int Caracteres(const std::string& texto) {
    return static_cast<int>(QString::fromStdString(texto).toStdU32String().size());
}

TEST(Textos, TheFirstTopicCutIntoTheWindowsLines) {
    prueba::EntornoPruebas entorno;
    LlenaTodo();
    EXPECT_EQ(TemaAyuda[0].IdAyuda, 2121);
    // The words take 29 + 29 + 29 + 23 = 110 characters; the 35 spaces of padding fill the fourth
    // line (6) and the whole fifth (29), for 145 = 5 × 29.
    EXPECT_EQ(TemaAyuda[0].Texto,
              "Si cierra esta ventana puede reactivarla  en  el selector 'Ventana de "
              "información'  de la opción Personalizar." +
                  std::string(35, ' '));
    EXPECT_EQ(
        Lineas(TemaAyuda[0].Texto),
        (std::vector<std::string>{"Si cierra esta ventana puede ", "reactivarla  en  el selector ",
                                  "'Ventana de información'  de ", "la opción Personalizar.      ",
                                  std::string(29, ' ')}));
}

TEST(Textos, EveryTopicFillsFiveLinesWithoutSplittingAWord) {
    prueba::EntornoPruebas entorno;
    LlenaTodo();
    // These topics hold no text and id 0 and are kept out of the line checks; the final check
    // expects 51 filled topics, which with these 12 makes indices 0 to 62.
    const std::set<int> vacios = {12, 13, 14, 18, 19, 26, 29, 37, 38, 39, 49, 62};
    int llenos = 0;
    for (int tema = 0; tema <= kUltimoTemaAyuda; ++tema) {
        const TipoTemaAyuda& t = TemaAyuda[tema];
        if (vacios.count(tema)) {
            EXPECT_EQ(t.Texto, "") << tema;
            EXPECT_EQ(t.IdAyuda, 0) << tema;
            continue;
        }
        ++llenos;
        EXPECT_EQ(Caracteres(t.Texto), kLargoTemaAyuda) << tema;
        EXPECT_GE(t.IdAyuda, 2100) << tema;
        EXPECT_LE(t.IdAyuda, 7000) << tema;
        const auto lineas = Lineas(t.Texto);
        // Five non-empty lines are needed before the check below, which reads the back and front
        // of neighbouring lines.
        ASSERT_EQ(lineas.size(), 5u) << tema;
        // A word counts as split when one line ends in a letter and the next starts with one;
        // "puede " ends in a space, so the first topic's first break passes.
        for (size_t k = 0; k + 1 < lineas.size(); ++k) {
            const bool cortaPalabra = lineas[k].back() != ' ' && lineas[k + 1].front() != ' ';
            EXPECT_FALSE(cortaPalabra) << "topic " << tema << " line " << k << ": [" << lineas[k]
                                       << "][" << lineas[k + 1] << "]";
        }
    }
    EXPECT_EQ(llenos, 51);
}

TEST(Textos, HelpIdsOfTheTopics) {
    prueba::EntornoPruebas entorno;
    LlenaTodo();
    // Pairs of topic index and the help id expected for it; indices 51 and 61 share 3150.
    const std::pair<int, int> casos[] = {{1, 3160},  {6, 2195},  {11, 2153}, {15, 3100},
                                         {16, 2179}, {22, 3110}, {23, 2710}, {27, 2720},
                                         {33, 3180}, {40, 3170}, {45, 3130}, {51, 3150},
                                         {57, 2500}, {60, 2400}, {61, 3150}};
    for (const auto& [tema, id] : casos) EXPECT_EQ(TemaAyuda[tema].IdAyuda, id) << tema;
    // The id follows 145 characters, not bytes: this text holds accented letters.
    EXPECT_EQ(Lineas(TemaAyuda[61].Texto)[4], "y Juego)" + std::string(21, ' '));
}

TEST(Textos, CaptionsByControlIndex) {
    prueba::EntornoPruebas entorno;
    LlenaTodo();
    const std::pair<int, const char*> casos[] = {
        {1, "Sistema de reparto"},
        {7, "Obligación de montar/asistir/fallar"},
        {10, "S e x o"},
        {14, "Estado del jugador"},
        {24, "Cartas del jugador"},
        {34, "Carácter del jugador"},
        {44, " Sonido"},
        {46, "  Permitir  contrafallar"},
        {48, "  Cartas  siempre  ordenadas"},
        {51, "Póker"},
        {55, "Siete y media"},
        {58, "Chinchón"},
        {59, "Pumba"},
        {64, "Nivel del juego"},
        {71, " Resto inicial...............:"},
        {74, " Límite de la partida....:"},
        {76, " Piedras de cada juego.:"},
        {87, "Resto de cartas al azar"},
        {94, "Voz"},
        {99, "No mus"},
        {101, "No hay"},
    };
    for (const auto& [indice, titulo] : casos) EXPECT_EQ(TituloControl[indice], titulo) << indice;

    // Control indices expected to have an empty caption: 4 + 5 + 8 + 10 = 27 in all.
    std::vector<int> vacios = {0, 83, 84, 102};
    for (int i : {15, 16, 17, 18, 60}) vacios.push_back(i);
    for (int i = 36; i <= 43; ++i) vacios.push_back(i);
    for (int i : {68, 69, 70, 77, 78, 79, 80, 103, 104, 105}) vacios.push_back(i);
    for (int i : vacios) EXPECT_EQ(TituloControl[i], "") << i;
    int conTitulo = 0;
    for (const auto& t : TituloControl) conTitulo += t.empty() ? 0 : 1;
    // Every index not listed must carry a caption, so the table is expected to hold 106 − 27 = 79
    // non-empty entries.
    EXPECT_EQ(conTitulo, 106 - static_cast<int>(vacios.size()));
}

TEST(Textos, GameNamesOptionsAndNumberWords) {
    prueba::EntornoPruebas entorno;
    LlenaTodo();
    EXPECT_EQ(NombreJuego[52], "Black Jack");
    EXPECT_EQ(NombreJuego[57], "Mus");
    EXPECT_EQ(NombreJuego[50], "");
    EXPECT_EQ(NombreJuego[60], "");
    // Only indices 4 to 9 of the first eleven option texts are filled; the rest stay empty.
    EXPECT_EQ((std::vector<std::string>(TextoOpcion, TextoOpcion + 11)),
              (std::vector<std::string>{"", "", "", "", "Ordenar cartas manualmente",
                                        "Ordenar cartas automáticamente", "Oros", "Copas",
                                        "Espadas", "Bastos", ""}));
    // Index 0 is empty, so index n spells the number n, from "Una" at 1 to "Siete" at 7.
    EXPECT_EQ(
        (std::vector<std::string>(NumeroEnLetra, NumeroEnLetra + 8)),
        (std::vector<std::string>{"", "Una", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete"}));
}

TEST(Textos, LimitsOfTheSpins) {
    prueba::EntornoPruebas entorno;
    LlenaTodo();
    struct Caso {
        int indice;
        float minimo, maximo, paso;
        const char* formato;
    };
    // Each case is a spin's index, minimum, maximum, step and format: index 76 runs from 20 to 50
    // in steps of 10, giving 20, 30, 40 and 50.
    const Caso casos[] = {{71, 5, 995, 5, "@@@"}, {72, 0, 999, 1, "@@@"}, {73, 5, 995, 5, "@@@"},
                          {74, 1, 999, 1, "@@@"}, {75, 1, 5, 1, "@@@"},   {76, 20, 50, 10, "@@"}};
    for (const auto& c : casos) {
        const TipoSelectorNumerico& s = SelectorNumerico[c.indice];
        EXPECT_EQ(s.Minimo, c.minimo) << c.indice;
        EXPECT_EQ(s.Maximo, c.maximo) << c.indice;
        EXPECT_EQ(s.Paso, c.paso) << c.indice;
        EXPECT_EQ(s.Formato, c.formato) << c.indice;
        EXPECT_EQ(s.Indicador, 0) << c.indice;
    }
    // Every other selector up to kUltimoSelectorNumerico keeps a maximum of 0 and an empty format;
    // indices 71 to 76 were checked above and are skipped.
    for (int i = 0; i <= kUltimoSelectorNumerico; ++i) {
        if (i >= 71 && i <= 76) continue;
        EXPECT_EQ(SelectorNumerico[i].Maximo, 0) << i;
        EXPECT_EQ(SelectorNumerico[i].Formato, "") << i;
    }
}

}  // namespace
