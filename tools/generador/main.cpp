// Draws every picture, cursor and sound of Vendrila into the folder given.

#include <cstdio>
#include <map>

#include <QGuiApplication>

#include "generador.h"

namespace generador {

namespace {
// A function-local static, so registrations made from other files' static initialisers find the
// map already built, whatever order those initialisers run in.
std::map<std::string, Generador>& Familias() {
    static std::map<std::string, Generador> familias;
    return familias;
}
}  // namespace

bool Registra(const std::string& nombre, Generador generador) {
    // A second registration under the same name replaces the first.
    Familias()[nombre] = std::move(generador);
    return true;
}

}  // namespace generador

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: generador CARPETA\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const std::filesystem::path carpeta(argv[1]);
    std::filesystem::create_directories(carpeta);
    int fallos = 0;
    // std::map runs the families in name order; a failing one is reported and the rest still run,
    // and any failure makes the exit code 1.
    for (const auto& [nombre, generar] : generador::Familias()) {
        if (!generar(carpeta)) {
            std::fprintf(stderr, "generador: falló %s\n", nombre.c_str());
            ++fallos;
        }
    }
    return fallos == 0 ? 0 : 1;
}
