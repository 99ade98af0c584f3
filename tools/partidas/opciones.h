#pragma once
// The match tool's command line read into the run it asks for, or the reason it is refused:
// the game first, then the count of matches and the first seed, and the options, in any
// order.

#include <array>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <map>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "core/codigos.h"

#include "automatica.h"
#include "ronda.h"

namespace automatica {

inline constexpr const char* kUsoPartidas =
    "uso: partidas brisca|tute|cinquillo|pumba|chinchon|mus|blackjack|siete|poker [N] [SEMILLA] "
    "[--detalle] [--variadas] [--niveles A,B,C,D] [--jugadores 2|3|4]\n";

// What --help prints: the usage line, then every argument and option on a line of its own.
inline constexpr const char* kAyudaPartidas =
    "Juega N partidas automáticas de un juego, comprobando cada mano, e imprime un resumen.\n"
    "  JUEGO              brisca, tute, cinquillo, pumba, chinchon, mus, blackjack, siete o poker\n"
    "  N                  cuántas partidas (100)\n"
    "  SEMILLA            la semilla de la primera partida, y una más en cada una (1)\n"
    "  --detalle          antes del resumen, el registro de cada mano de cada partida\n"
    "  --variadas         Póker: cada baraja, número de comodines y ley de apertura por turno\n"
    "  --niveles A,B,C,D  el \"Nivel del juego\" de los asientos 1 a 4, de 0 a 100\n"
    "  --jugadores 2|3|4  jugadores a la mesa; los asientos apagados cambian con la semilla\n"
    "  -h, --help         esta ayuda\n"
    "Sale con 0 sin faltas, 1 si alguna comprobación falla y 2 si no puede jugar la orden.\n";

struct Orden {
    Ronda ronda;
    // Why the command line is refused, in words (empty: it is not).
    std::string error;
    // --help or -h anywhere on the line: the usage is printed and nothing is played.
    bool ayuda = false;
};

// `texto` is a whole number written in digits alone, which `n` holds.
template <typename Entero>
bool LeeCifras(const std::string& texto, Entero& n) {
    if (texto.empty() || !std::isdigit(static_cast<unsigned char>(texto[0]))) return false;
    const char* fin = texto.data() + texto.size();
    const auto [hasta, error] = std::from_chars(texto.data(), fin, n);
    return error == std::errc() && hasta == fin;
}

// Four levels 0..100 between commas.
inline bool LeeNiveles(const std::string& texto, std::array<int, 4>& niveles) {
    size_t desde = 0;
    for (size_t s = 0; s < niveles.size(); ++s) {
        const size_t coma = s + 1 < niveles.size() ? texto.find(',', desde) : texto.size();
        if (coma == std::string::npos) return false;
        if (!LeeCifras(texto.substr(desde, coma - desde), niveles[s]) || niveles[s] > 100) return false;
        desde = coma + 1;
    }
    return true;
}

// `argumentos`: the command line after the program's name.
inline Orden LeeOrden(const std::vector<std::string>& argumentos) {
    using namespace vdr;
    static const std::map<std::string, int16_t> juegos = {
        {"tute", kTute},   {"brisca", kBrisca},     {"cinquillo", kCinquillo},
        {"pumba", kPumba}, {"chinchon", kChinchon}, {"mus", kMus}, {"blackjack", kBlackJack},
        {"siete", kSieteYMedia}, {"poker", kPoker}};
    Orden orden;
    auto refusa = [&orden](std::string por) {
        orden.error = std::move(por);
        return orden;
    };
    const auto& a = argumentos;
    // Asked for help, the person gets it whatever else the line holds, wrong or not.
    for (const std::string& x : a) {
        if (x == "--help" || x == "-h") {
            orden.ayuda = true;
            return orden;
        }
    }
    if (a.empty()) return refusa("falta el juego");
    if (!juegos.count(a[0])) return refusa("juego desconocido: " + a[0]);
    Ronda& ronda = orden.ronda;
    ronda.juego = juegos.at(a[0]);
    int posicion = 0;
    for (size_t i = 1; i < a.size(); ++i) {
        const std::string& x = a[i];
        const bool conValor = x == "--niveles" || x == "--jugadores";
        const std::string valor = conValor && i + 1 < a.size() ? a[++i] : std::string();
        if (x == "--detalle") {
            ronda.detalle = true;
        } else if (x == "--variadas") {
            ronda.variadas = true;
        } else if (x == "--niveles") {
            std::array<int, 4> niveles{};
            if (!LeeNiveles(valor, niveles)) return refusa("--niveles: cuatro niveles de 0 a 100");
            ronda.niveles = niveles;
        } else if (x == "--jugadores") {
            if (valor.size() != 1 || valor[0] < '2' || valor[0] > '4')
                return refusa("--jugadores: 2, 3 o 4");
            ronda.jugadores = valor[0] - '0';
        } else if (x.rfind("--", 0) == 0) {
            return refusa("opción desconocida: " + x);
        } else if (posicion == 0) {
            if (!LeeCifras(x, ronda.partidas)) return refusa("el número de partidas no es un número: " + x);
            ++posicion;
        } else if (posicion == 1) {
            if (!LeeCifras(x, ronda.semilla)) return refusa("la semilla no es un número: " + x);
            ++posicion;
        } else {
            return refusa("sobra: " + x);
        }
    }
    const std::string por = PorQueNoJueganTantos(ronda.juego, ronda.jugadores);
    if (!por.empty())
        return refusa(a[0] + " no se juega con " + std::to_string(ronda.jugadores) + " jugadores: " + por);
    return orden;
}

}  // namespace automatica
