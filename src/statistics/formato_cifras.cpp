/*
 * Turns numbers into page text: integers grouped by thousands, fixed decimals with the comma, and
 * fields padded on the left.
 */
#include "statistics/formato_cifras.h"

#include <cmath>
#include <cstdio>

namespace vdr {

std::string ConMilesEstadis(long long valor) {
    std::string cifras = std::to_string(valor < 0 ? -valor : valor);
    // Inserts from the right leftwards so each insertion leaves the earlier positions unmoved:
    // 1234567 gets a separator at 4, then at 1, giving 1.234.567.
    for (int i = static_cast<int>(cifras.size()) - 3; i > 0; i -= 3) {
        cifras.insert(static_cast<size_t>(i), 1, kSeparadorMiles);
    }
    return valor < 0 ? "-" + cifras : cifras;
}

std::string ConDecimalesEstadis(double valor, int decimales) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.*f", decimales, valor);
    std::string r = texto;
    for (char& c : r) {
        if (c == '.') c = kSeparadorDecimal;
    }
    return r;
}

std::string AlineaDerecha(const std::string& texto, int ancho) {
    if (static_cast<int>(texto.size()) >= ancho) return texto;
    return std::string(static_cast<size_t>(ancho) - texto.size(), ' ') + texto;
}

}  // namespace vdr
