/*
 * Converts a card between its suit and número pair and a two-letter word, and reads a whole text
 * of such words into cards. Both directions index the same two letter tables, where a letter's
 * position is its value and position 0 is unused.
 */
#include "core/cartas_texto.h"

#include <sstream>

namespace vdr {

namespace {

// kNumeros[12] is 'R' and kPalos[3] is 'E'.
constexpr char kNumeros[] = "?123456789SCRK";
constexpr char kPalos[] = "?OCEBJ";

// The search starts at 1, so '?' never matches and 0 means the letter is unknown.
int Busca(const char* tabla, int n, char c) {
    for (int i = 1; i < n; ++i) {
        if (tabla[i] == c) return i;
    }
    return 0;
}

}  // namespace

std::string TextoCarta(int palo, int numero) {
    if (palo < 1 || palo > 5 || numero < 1) return "--";
    const char n = numero <= 13 ? kNumeros[numero] : static_cast<char>('0' + numero % 10);
    return std::string{n, kPalos[palo]};
}

std::vector<CartaTexto> CartasDeTexto(const std::string& texto) {
    std::vector<CartaTexto> cartas;
    std::istringstream palabras(texto);
    std::string palabra;
    while (palabras >> palabra) {
        if (palabra.size() != 2) continue;
        const int numero = Busca(kNumeros, 14, palabra[0]);
        const int palo = Busca(kPalos, 6, palabra[1]);
        if (numero != 0 && palo != 0) cartas.push_back({palo, numero});
    }
    return cartas;
}

}  // namespace vdr
