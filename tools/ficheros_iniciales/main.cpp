// Puts the settings files an installation ships into the program folder, each only when it
// is not there, so that a first start greets without errors and a person's settings are
// never overwritten.
//
//   ficheros_iniciales CARPETA

#include <cstdio>

#include "model/configuracion.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "uso: ficheros_iniciales CARPETA\n");
        return 2;
    }
    vdr::EscribeFicherosIniciales(argv[1]);
    return 0;
}
