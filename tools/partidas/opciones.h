#pragma once
// The match tool's command line read into the run it asks for, or the reason it is refused.

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "core/codigos.h"

#include "ronda.h"

namespace automatica {

inline constexpr const char* kUsoPartidas =
    "uso: partidas brisca|tute|cinquillo|pumba|chinchon|mus|blackjack|siete|poker [N] [SEMILLA]\n";

struct Orden {
    Ronda ronda;
    // Why the command line is refused, in words (empty: it is not).
    std::string error;
};

// `argumentos`: the command line after the program's name.
inline Orden LeeOrden(const std::vector<std::string>& argumentos) {
    using namespace vdr;
    static const std::map<std::string, int16_t> juegos = {
        {"tute", kTute},   {"brisca", kBrisca},     {"cinquillo", kCinquillo},
        {"pumba", kPumba}, {"chinchon", kChinchon}, {"mus", kMus}, {"blackjack", kBlackJack},
        {"siete", kSieteYMedia}, {"poker", kPoker}};
    Orden orden;
    const auto& a = argumentos;
    if (a.empty() || !juegos.count(a[0])) {
        orden.error = "falta el juego";
        return orden;
    }
    Ronda& ronda = orden.ronda;
    ronda.juego = juegos.at(a[0]);
    ronda.partidas = a.size() > 1 ? std::atoi(a[1].c_str()) : 100;
    ronda.semilla = a.size() > 2 ? std::strtoull(a[2].c_str(), nullptr, 10) : 1;
    for (size_t i = 3; i < a.size(); ++i) {
        ronda.detalle = ronda.detalle || a[i] == "--detalle";
        ronda.variadas = ronda.variadas || a[i] == "--variadas";
        if (a[i] == "--jugadores" && i + 1 < a.size()) {
            ronda.jugadores = std::atoi(a[i + 1].c_str());
            const std::string por = PorQueNoJueganTantos(ronda.juego, ronda.jugadores);
            if (!por.empty())
                orden.error = a[0] + " no se juega con " + a[i + 1] + " jugadores: " + por;
        }
        if (a[i] == "--niveles" && i + 1 < a.size()) {
            std::array<int, 4> n{};
            if (std::sscanf(a[i + 1].c_str(), "%d,%d,%d,%d", &n[0], &n[1], &n[2], &n[3]) == 4)
                ronda.niveles = n;
        }
    }
    return orden;
}

}  // namespace automatica
