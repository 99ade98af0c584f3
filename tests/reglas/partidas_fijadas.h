#pragma once
// The records of fifty seeded matches of each built game, kept as fixtures.

#include <cstdint>
#include <fstream>
#include <sstream>
#include <string>

#include <zlib.h>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"

namespace prueba {

struct JuegoFijado {
    const char* nombre;
    int16_t codigo;
    // Settings of the game's own that keep its records short (null: none).
    void (*ajusta)() = nullptr;
};

// Siete y media's matches run until one seat holds every chip: a small "Resto inicial"
// keeps them to a few dozen hands.
inline void AjustaSiete() { vdr::RestoInicial = 30; }
// Póker's too, with the ante of 5 (six antes each).
inline void AjustaPoker() { vdr::RestoInicial = 30; }

inline constexpr JuegoFijado kJuegosFijados[] = {
    {"brisca", vdr::kBrisca},
    {"tute", vdr::kTute},
    {"cinquillo", vdr::kCinquillo},
    {"pumba", vdr::kPumba},
    {"chinchon", vdr::kChinchon},
    {"mus", vdr::kMus},
    {"siete", vdr::kSieteYMedia, AjustaSiete},
    {"poker", vdr::kPoker, AjustaPoker}};

// The records of the first `n` matches (all fifty by default) of a game.
inline std::string PartidasFijadas(const std::string& juego, int n = 50) {
    std::ifstream f(std::string(VENDRILA_FIXTURES) + "/partidas/" + juego + "-50.txt");
    std::stringstream s;
    s << f.rdbuf();
    const std::string texto = s.str();
    size_t fin = 0;
    for (int i = 0; i <= n; ++i) {
        fin = texto.find("partida ", fin + (i > 0 ? 1 : 0));
        if (fin == std::string::npos) return texto;
    }
    return texto.substr(0, fin);
}

// A record kept compressed (gzip), whole; empty when it cannot be read.
inline std::string Descomprime(const std::string& fichero) {
    std::string texto;
    gzFile f = gzopen(fichero.c_str(), "rb");
    if (f == nullptr) return texto;
    char bloque[1 << 16];
    int leidos = 0;
    while ((leidos = gzread(f, bloque, sizeof bloque)) > 0) texto.append(bloque, static_cast<size_t>(leidos));
    gzclose(f);
    return texto;
}

// Writes a record compressed, as the tests read it.
inline void Comprime(const std::string& fichero, const std::string& texto) {
    gzFile f = gzopen(fichero.c_str(), "wb9");
    if (f == nullptr) return;
    gzwrite(f, texto.data(), static_cast<unsigned>(texto.size()));
    gzclose(f);
}

}  // namespace prueba
