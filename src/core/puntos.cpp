/*
 * Reads points from text digit by digit and writes them back with only the decimals they need,
 * working on the whole number of ten-thousandths.
 */
#include "core/puntos.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace vdr {

Puntos LeePuntos(std::string_view texto) {
    // Blanks are dropped before anything else, so "1 2" reads as 12.
    std::string limpio;
    for (char c : texto) {
        if (c != ' ' && c != '\t' && c != '\r' && c != '\n') limpio += c;
    }
    size_t i = 0;
    double signo = 1;
    if (i < limpio.size() && (limpio[i] == '-' || limpio[i] == '+')) {
        if (limpio[i] == '-') signo = -1;
        ++i;
    }
    double valor = 0;
    while (i < limpio.size() && std::isdigit(static_cast<unsigned char>(limpio[i]))) {
        valor = valor * 10 + (limpio[i] - '0');
        ++i;
    }
    // Digits past the fourth decimal still add in; Puntos::De then rounds the sum to
    // ten-thousandths.
    if (i < limpio.size() && limpio[i] == '.') {
        ++i;
        double escala = 0.1;
        while (i < limpio.size() && std::isdigit(static_cast<unsigned char>(limpio[i]))) {
            valor += (limpio[i] - '0') * escala;
            escala /= 10;
            ++i;
        }
    }
    // Far beyond any score, and still exact in ten-thousandths.
    constexpr double kTope = 1e9;
    return Puntos::De(std::clamp(signo * valor, -kTope, kTope));
}

std::string TextoPuntos(Puntos puntos) {
    const int64_t d = puntos.Diezmilesimas();
    // Integer division truncates toward zero: for -0.5, d is -5000 and the whole part reads "0",
    // so the sign is added by hand below.
    std::string texto = std::to_string(d / 10000);
    int64_t resto = std::llabs(d % 10000);
    if (resto == 0) return d < 0 && texto[0] != '-' ? "-" + texto : texto;
    if (d < 0 && texto[0] != '-') texto = "-" + texto;
    // Adding 10000 keeps the leading zeros: for 0.05, resto 500 gives "10500", then "0500",
    // trimmed to "05".
    std::string decimales = std::to_string(10000 + resto).substr(1);
    while (decimales.back() == '0') decimales.pop_back();
    return texto + "." + decimales;
}

}  // namespace vdr
