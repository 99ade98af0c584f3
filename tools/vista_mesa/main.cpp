// Draws the card pictures as the table shows them and saves them as PNG files, to look at
// the decks, the backs and a table scene at their real size:
//   vista_mesa CARPETA_PROGRAMA [CARPETA_SALIDA]

#include <cstdio>
#include <filesystem>
#include <string>

#include <QGuiApplication>

#include "model/estado_aplicacion.h"
#include "platform/ficheros.h"
#include "platform/superficie.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_imagenes.h"
#include "table/dibujo/imagenes.h"
#include "table/dibujo/sprites.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

constexpr int kHueco = 8;

bool Guarda(const Superficie& s, const fs::path& fichero) {
    if (s.Imagen().save(QString::fromStdString(fichero.string()), "PNG")) {
        std::printf("%s\n", fichero.string().c_str());
        return true;
    }
    std::fprintf(stderr, "vista_mesa: no se pudo escribir %s\n", fichero.string().c_str());
    return false;
}

Superficie Mesa(int ancho, int alto) {
    Superficie s(ancho, alto);
    s.ColorFondo = kVerdeMesa;
    s.Borra();
    return s;
}

void PreparaBaraja(int clase) {
    ClaseBaraja = static_cast<int16_t>(clase);
    CartasBarajaCompleta = clase == 2 ? 52 : 48;
    CartasPorPalo = static_cast<int16_t>(CartasBarajaCompleta / 4);
    CargaImagenBaraja(clase);
    PreparaImagenesCartas();
}

// Every card of the deck upright, a row per suit; the French deck adds its two jokers.
Superficie BarajaEntera(int clase) {
    PreparaBaraja(clase);
    const int columnas = CartasPorPalo + (clase == 2 ? 1 : 0);
    Superficie s =
        Mesa(kHueco + columnas * (kAnchoCarta + kHueco), kHueco + 4 * (kAltoCarta + kHueco));
    for (int palo = 1; palo <= 4; ++palo)
        for (int numero = 1; numero <= CartasPorPalo; ++numero)
            DibujaCarta(s, kHueco + (numero - 1) * (kAnchoCarta + kHueco),
                        kHueco + (palo - 1) * (kAltoCarta + kHueco), kOrientacionDerecha, palo,
                        numero, kVistaCara, 0);
    if (clase == 2)
        for (int j = 0; j < 2; ++j)
            DibujaCarta(s, kHueco + 13 * (kAnchoCarta + kHueco), kHueco + j * (kAltoCarta + kHueco),
                        kOrientacionDerecha, 5, 91 + j, kVistaCara, 0);
    return s;
}

// The eight backs upright and sideways, and the reduced back of each.
Superficie Reversos() {
    PreparaBaraja(1);
    const int paso = kAltoCarta + kHueco;
    Superficie s = Mesa(kHueco + kDisenosReverso * paso, kHueco + 2 * paso + 110);
    for (int d = 1; d <= kDisenosReverso; ++d) {
        DisenoReverso = static_cast<int16_t>(d);
        PreparaReverso();
        const int x = kHueco + (d - 1) * paso;
        DibujaCarta(s, x, kHueco, kOrientacionDerecha, 1, 1, kVistaReverso, 0);
        DibujaCarta(s, x, kHueco + paso, kOrientacionGiro90, 1, 1, kVistaReverso, 0);
        s.Copia(x, kHueco + paso + kAnchoCarta + kHueco, kAnchoReversoRedu, kAltoReversoRedu,
                Pic_ReversoRedu[1], 0, 0);
        s.Copia(x + kAnchoReversoRedu - 40, kHueco + 2 * paso + 30, kAltoReversoRedu,
                kAnchoReversoRedu, Pic_ReversoRedu[2], 0, 0);
    }
    DisenoReverso = 1;
    PreparaReverso();
    return s;
}

// A table of 1024 x 768 without its toolbar strip: a fan at every seat in its own
// orientation, the stock with the trump under it, a discard pile, a half-covered card
// and a joker.
Superficie Escena(int clase, int diseno) {
    PreparaBaraja(clase);
    DisenoReverso = static_cast<int16_t>(diseno);
    PreparaReverso();
    JuegoActual = clase == 2 ? kPoker : kBrisca;
    NumMano = 1;
    NumBarajas = 1;
    const int ancho = 1024 - 90;
    const int alto = 768;
    Superficie s = Mesa(ancho, alto);
    const int paso = 22;
    const int cartas = 7;
    // Seat 4, bottom: upright, face up; its last card half covered.
    const int xAbajo = (ancho - (cartas - 1) * paso - kAnchoCarta) / 2;
    for (int i = 0; i < cartas; ++i) {
        const int palo = i % 4 + 1;
        const int numero = clase == 2 ? 13 - i * 2 : 12 - i;
        DibujaCarta(s, xAbajo + i * paso, alto - kAltoCarta - 16, kOrientacionDerecha, palo, numero,
                    kVistaCara, i == cartas - 1 ? kMediaTapada : 0);
    }
    // Seat 2, top: face down, upside down.
    for (int i = 0; i < cartas; ++i)
        DibujaCarta(s, xAbajo + i * paso, 16, kOrientacionGiro180, 1, 1, kVistaReverso, 0);
    // Seat 1, left: face up, turned a quarter clockwise, with the joker among them.
    const int yLado = (alto - (cartas - 1) * paso - kAnchoCarta) / 2;
    for (int i = 0; i < cartas; ++i) {
        const int palo = i == 3 ? 5 : (i + 2) % 4 + 1;
        DibujaCarta(s, 16, yLado + i * paso, kOrientacionGiro90, palo, i == 3 ? 91 : i + 1,
                    kVistaCara, 0);
    }
    // Seat 3, right: face up, turned a quarter counter-clockwise, the last half covered.
    for (int i = 0; i < cartas; ++i)
        DibujaCarta(s, ancho - kAltoCarta - 16, yLado + i * paso, kOrientacionGiro270,
                    (i + 1) % 4 + 1, i + 3, kVistaCara, i == cartas - 1 ? kMediaTapada : 0);
    // The stock with the trump under it, and the discard pile.
    DatosMonton datos;
    datos.PosXMazo = static_cast<int16_t>(ancho / 2 - 130);
    datos.PosXDescartes = static_cast<int16_t>(ancho / 2 + 40);
    datos.PintaBajoMazo = true;
    datos.PaloQuePinta = 3;
    datos.NumeroQuePinta = 1;
    DibujaMonton(s, datos.PosXMazo, alto / 2 - 80, 30, datos);
    DibujaMonton(s, datos.PosXDescartes, alto / 2 - 80, 9, datos);
    // The hands on the table: the cards played to the trick, each seat's own way up.
    DibujaCarta(s, ancho / 2 - 50, alto / 2 + 70, kOrientacionDerecha, 2, 11, kVistaCara, 0);
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "uso: vista_mesa CARPETA_PROGRAMA [CARPETA_SALIDA]\n");
        return 2;
    }
    QGuiApplication app(argc, argv);
    const fs::path programa(argv[1]);
    const fs::path salida(argc > 2 ? argv[2] : ".");
    fs::create_directories(salida);
    FijaCarpetaPrograma(programa);
    DirDatos = programa.string() + "/";
    bool bien = Guarda(BarajaEntera(1), salida / "baraja_espanola.png");
    bien = Guarda(BarajaEntera(2), salida / "baraja_francesa.png") && bien;
    bien = Guarda(Reversos(), salida / "reversos.png") && bien;
    bien = Guarda(Escena(1, 1), salida / "mesa_espanola.png") && bien;
    bien = Guarda(Escena(2, 2), salida / "mesa_francesa.png") && bien;
    return bien ? 0 : 1;
}
