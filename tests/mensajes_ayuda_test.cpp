// Our help: a page for every topic the program opens, links that lead somewhere, and the
// window opening at the topic asked for.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>

#include <gtest/gtest.h>
#include <QTextBrowser>

#include "platform/qt/ayuda_qt.h"

namespace {

// kCarpeta goes from the fixtures folder two levels up into resources/ayuda, so these tests read
// the help pages the program itself ships rather than a copy.
const std::filesystem::path kCarpeta =
    std::filesystem::path(VENDRILA_FIXTURES) / ".." / ".." / "resources" / "ayuda";

// Every topic id the program opens: messages, windows, the information panel and start-up.
const int kTemas[] = {1020, 2105, 2110, 2113, 2114, 2117, 2121, 2126, 2140, 2143, 2147, 2150,
                      2151, 2153, 2159, 2160, 2170, 2171, 2172, 2173, 2174, 2175, 2176, 2177,
                      2178, 2179, 2181, 2182, 2183, 2184, 2185, 2186, 2187, 2188, 2189, 2190,
                      2192, 2193, 2194, 2195, 2197, 2198, 2300, 2400, 2500, 2710, 2720, 2750,
                      3100, 3110, 3130, 3150, 3160, 3170, 3180, 7000, 7010};

// Lee reads the whole file through stream iterators; a file that cannot be opened yields an empty
// string, which then fails the language check below.
std::string Lee(const std::filesystem::path& p) {
    std::ifstream f(p);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

TEST(Ayuda, EveryTopicHasAPageAndEveryLinkLeadsToOne) {
    vdr::AyudaQt ayuda(kCarpeta);
    for (const int tema : kTemas) {
        // Streaming the id makes a failure name the topic whose page PaginaTema did not map to
        // "<id>.html".
        EXPECT_EQ(ayuda.PaginaTema(tema).filename(), std::to_string(tema) + ".html") << tema;
    }
    // Each captured href value is tested as a path relative to the help folder, so a link with an
    // anchor or an absolute address would not count as existing.
    const std::regex enlace("href=\"([^\"]+)\"");
    for (const auto& entrada : std::filesystem::directory_iterator(kCarpeta)) {
        if (entrada.path().extension() != ".html") continue;
        const std::string texto = Lee(entrada.path());
        EXPECT_NE(texto.find("<html lang=\"es\">"), std::string::npos) << entrada.path();
        for (std::sregex_iterator it(texto.begin(), texto.end(), enlace), fin; it != fin; ++it) {
            EXPECT_TRUE(std::filesystem::exists(kCarpeta / (*it)[1].str()))
                << entrada.path().filename() << " -> " << (*it)[1];
        }
    }
}

TEST(Ayuda, OpensAtTheTopicOrAtTheContents) {
    vdr::AyudaQt ayuda(kCarpeta);
    ayuda.MuestraTema(2197);
    ASSERT_NE(ayuda.Ventana(), nullptr);
    auto* navegador = ayuda.Ventana()->findChild<QTextBrowser*>();
    ASSERT_NE(navegador, nullptr);
    EXPECT_TRUE(navegador->source().toString().endsWith("2197.html"));
    EXPECT_TRUE(navegador->toPlainText().contains(QString::fromUtf8("Partida pendiente")));
    // Topic 0 and an unknown id such as 4321 both fall back to index.html, and the same window
    // stays visible throughout.
    ayuda.MuestraTema(0);
    EXPECT_TRUE(navegador->source().toString().endsWith("index.html"));
    ayuda.MuestraTema(4321);
    EXPECT_TRUE(navegador->source().toString().endsWith("index.html"));
    EXPECT_TRUE(ayuda.Ventana()->isVisible());
}

}  // namespace
