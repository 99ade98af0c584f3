// The page of Póker: the deck in play and its count of hands; every category the hand of
// the seat in turn satisfies, with the cards that form it framed, its order number and its
// percentile; and before the second betting round, how the draw ends keeping each of those
// combinations, against the hand's present best category.

#include <cstdio>
#include <string>

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "statistics/formato_cifras.h"
#include "statistics/pagina.h"

namespace vdr {

namespace {

constexpr QRgb kVerdeVivo = Rgb(0, 255, 0);
constexpr QRgb kMagenta = Rgb(255, 0, 255);
constexpr QRgb kPurpura = Rgb(128, 0, 128);
constexpr int kPaloComodin = 5;
// From the second betting round on the draw is behind: no table of its chances.
constexpr int kFaseSegundaRonda = 5;

// The suit symbols, 7 x 7, for palo 1..4 (diamonds, hearts, spades, clubs) and the joker.
constexpr const char* kSimbolos[6][7] = {
    {},
    {"...#...", "..###..", ".#####.", "#######", ".#####.", "..###..", "...#..."},
    {".##.##.", "#######", "#######", ".#####.", "..###..", "...#...", "......."},
    {"...#...", "..###..", ".#####.", "#######", "#######", "..#.#..", ".#####."},
    {"..###..", "..###..", "##.#.##", "#######", "##.#.##", "...#...", "..###.."},
    {"...#...", "#..#..#", ".#.#.#.", "..###..", ".#.#.#.", "#..#..#", "...#..."},
};

void DibujaSimbolo(Pagina& p, int x, int y, int palo) {
    if (palo < 1 || palo > 5) return;
    const QRgb color = palo <= 2 ? kRojo : palo == kPaloComodin ? kPurpura : kNegro;
    for (int f = 0; f < 7; ++f) {
        for (int c = 0; c < 7; ++c) {
            if (kSimbolos[palo][f][c] == '#') p.Texto().Pixel(x + c, y + f, color);
        }
    }
}

// A card's value in two characters: "A", "J", "Q", "K", "#" for a joker, or its número.
std::string TextoValor(int numero) {
    std::string v;
    switch (numero) {
        case 1:
            v = "A";
            break;
        case 11:
            v = "J";
            break;
        case 12:
            v = "Q";
            break;
        case 13:
            v = "K";
            break;
        case 91:
        case 92:
            v = "#";
            break;
        default:
            v = std::to_string(numero);
    }
    return AlineaDerecha(v, 2);
}

// "#0.00" of a share of the draws; "<0.01" for one too small to show.
std::string PorcentajeCelda(float p) {
    return p < 0.01f ? std::string("<") + ConDecimalesEstadis(0.01, 2) : ConDecimalesEstadis(p, 2);
}

// "00": two digits, a leading zero.
std::string DosCifras(int valor) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d", valor);
    return texto;
}

float Porcentaje(int32_t parte, int32_t total) {
    return static_cast<float>(parte) / static_cast<float>(total) * 100.0f;
}

}  // namespace

void EstadisPoker(Pagina& p) {
    const CifrasPoker cifras =
        JuegoEnCurso().CifrasDePoker ? JuegoEnCurso().CifrasDePoker() : CifrasPoker{};

    p.Tinta(kNegro);
    p.Escribe(5, 5,
              "Cartas normales:     Comodines:     Total cartas baraja:      Combinaciones "
              "posibles:");
    p.Tinta(kAzul);
    p.Escribe(119, 5, DosCifras(CartasNormales));
    p.Escribe(225, 5, std::to_string(NumComodines));
    p.Escribe(399, 5, DosCifras(TotalCartas));
    p.EscribeDerecha(665, 5, ConMilesEstadis(cifras.combinaciones));
    // Whatever else the page prints, the window takes its height, never the screen's.
    p.PosYTexto = 5;
    if (!cifras.cincoCartas) return;

    p.Tinta(kNegro);
    p.Escribe(5, 27, "     Jugada              Cartas         Nro.Orden  % Orden");
    p.Linea(6, 42, 124, 42, kNegro);
    p.Linea(132, 42, 267, 42, kNegro);
    p.Linea(285, 42, 348, 42, kNegro);
    p.Linea(363, 42, 411, 42, kNegro);

    int y = 32;
    for (const JugadaPokerVista& j : cifras.jugadas) {
        y += kAltoFila;
        p.Tinta(kRojo);
        p.Escribe(5, y, j.nombre);
        std::string cartas;
        for (int i = 0; i < 5; ++i) cartas += " " + TextoValor(j.numero[i]) + " ";
        p.Tinta(kAzul);
        p.Escribe(124, y, cartas);
        for (int i = 1; i <= 5; ++i) DibujaSimbolo(p, 119 + 28 * i, y + 4, j.palo[i - 1]);
        if (j.orden != 0 && cifras.combinaciones > 0) {
            p.EscribeDerecha(348, y, ConMilesEstadis(cifras.combinaciones - j.orden + 1));
            p.EscribeDerecha(411, y,
                             ConDecimalesEstadis(Porcentaje(j.orden, cifras.combinaciones), 4));
        }
        p.Caja(130, y + 2, 130 + 28 * j.numCartasJugada - 3, y + 2 + 10, kVerdeVivo);
    }
    p.PosYTexto = y;
    if (FaseJuego >= kFaseSegundaRonda) return;

    y += 20;
    p.Linea(131, y + 8, 221, y + 8, kNegro);
    p.Linea(496, y + 8, 586, y + 8, kNegro);
    p.Tinta(kNegro);
    p.Escribe(222, y, "Probabilidades de obtener estas jugadas                Probabilidades de");
    y += 11;
    if (CartasEnBaraja < 4) {
        p.Escribe(5, y,
                  "   Jugada que     Carta Pare  Doble       Figu  Esca                    Escal "
                  " Re      obtener  jugada");
        p.Escribe(5, y + 11,
                  "  se  mantiene    mayor  ja   parej  Trio  ras  lera  Color  Full Póker Color "
                  "poker   Menor Igual Mayor");
    } else {
        p.Escribe(5, y,
                  "   Jugada que     Carta Pare  Doble Figu        Esca                    Escal "
                  " Re      obtener  jugada ");
        p.Escribe(5, y + 11,
                  "  se  mantiene    mayor  ja   parej  ras   Trio lera   Full Color Póker Color "
                  "poker   Menor Igual Mayor");
    }
    y += 25;
    p.Linea(6, y, 124, y, kNegro);
    for (int i = 1; i <= 11; ++i) p.Linea(89 + 42 * i, y, 89 + 42 * i + 35, y, kNegro);
    for (int i = 1; i <= 3; ++i) {
        p.Linea(565 + 42 * i, y, 565 + 42 * i + 35, y, kNegro);
        p.Linea(565 + 42 * i, y + 1, 565 + 42 * i + 35, y + 1, kNegro);
    }
    y -= 8;

    for (const JugadaPokerVista& j : cifras.jugadas) {
        if (!j.conDescarte) continue;
        y += kAltoFila;
        p.Tinta(kRojo);
        p.Escribe(5, y, j.nombre);
        // The draw table always counts some draws; a line without any shows no figures.
        if (j.totalDescarte <= 0) continue;
        int32_t menor = 0, igual = 0, mayor = 0;
        p.Tinta(kAzul);
        for (int c = 7; c <= 17; ++c) {
            const int32_t n = j.cuentasDescarte[c];
            if (n > 0)
                p.EscribeDerecha(124 + 42 * (c - 6), y,
                                 PorcentajeCelda(Porcentaje(n, j.totalDescarte)));
            if (c < cifras.mejorJugada) {
                menor += n;
            } else if (c == cifras.mejorJugada) {
                igual += n;
            } else {
                mayor += n;
            }
        }
        p.Tinta(kMagenta);
        const int32_t sumas[3] = {menor, igual, mayor};
        for (int k = 0; k < 3; ++k) {
            const float v = Porcentaje(sumas[k], j.totalDescarte);
            p.EscribeDerecha(642 + 42 * k, y, v == 100.0f ? "100 " : ConDecimalesEstadis(v, 2));
        }
    }
    p.PosYTexto = y;
}

}  // namespace vdr
