// The page of Black Jack: every player's series from the seat after the bank up to the seat
// in turn, then, for a player in turn, the chart of advice for his hand (hard or soft) with
// the row of his points and the column of the bank's card marked, the chart of pairs while
// he may split, and what he may do now.

#include <cmath>
#include <string>
#include <utility>

#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"
#include "statistics/estadis_banca.h"
#include "statistics/pagina.h"

namespace vdr {

namespace {

// The stake rows of a series: the bet, the double and the insurance.
constexpr int kFilaApuesta = 2;
constexpr int kFilaDoble = 3;
constexpr int kFilaSeguro = 5;

constexpr int kAltoCasilla = 18;
constexpr int kAnchoLetra = 19;
constexpr int kAnchoTituloBanca = 190;

// The advice by the bank's card A, 2 .. 10: "C" take a card, "P" stand, "D" double, "S"
// split, "N" do not split. The charts are the page's own; they advise whatever the
// player's character or level.
const char* const kTablaDura[22] = {
    "",           "",           "",           "",           "CCCCCCCCCC", "CCCCCCCCCC",
    "CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC", "CCDDDDCCCC", "CDDDDDDDDC", "CDDDDDDDDD",
    "CCCPPPCCCC", "CPPPPPCCCC", "CPPPPPCCCC", "CPPPPPCCCC", "CPPPPPCCCC", "PPPPPPPPPP",
    "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP", "PPPPPPPPPP"};
const char* const kTablaBlanda[10] = {"",           "",           "CCCCCCCCCC", "CCCCCCCCCC",
                                      "CCCCCCCCCC", "CCCCCCCCCC", "CCCCCCCCCC", "CPPPPPPPCC",
                                      "PPPPPPPPPP", "PPPPPPPPPP"};
const char* const kTablaPares[11] = {"",           "SSSSSSSSSS", "NSSSSSSNNN", "NSSSSSSNNN",
                                     "NNNNSSNNNN", "NNNNNNNNNN", "NSSSSSNNNN", "NSSSSSSNNN",
                                     "SSSSSSSSSS", "NSSSSSNSSN", "NNNNNNNNNN"};
const char* const kCabeceras[11] = {"", "A", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

// A hand's points and whether an ace counts 11 in it. The table's flags of the hand type
// are left as they were: the page reads the game, it does not change it.
struct Jugada {
    int puntos = 0;
    bool blanda = false;
    bool dura = false;
};
Jugada JugadaDe(int jugador, int serie) {
    const bool blanda = ManoBlanda;
    const bool dura = ManoDura;
    Jugada j;
    j.puntos = static_cast<int>(std::lround(PuntosMano(jugador, serie)));
    j.blanda = ManoBlanda;
    j.dura = ManoDura;
    ManoBlanda = blanda;
    ManoDura = dura;
    return j;
}

int ValorEntero(int numero) {
    return numero >= 1 && numero <= 13 ? static_cast<int>(std::lround(ValorCarta[numero].Valor()))
                                       : 0;
}

bool EsAsiento(int j) { return j >= 1 && j <= 4; }
int SerieValida(int s) { return s < 0 ? 0 : (s > 4 ? 4 : s); }
int CartasDe(int j, int s) {
    const int n = NumCartas[j][SerieValida(s)];
    return n < 0 ? 0 : (n > 54 ? 54 : n);
}

// The text of a chart cell, in the colour of its advice.
QRgb ColorDeCasilla(const std::string& texto) {
    if (texto == "S" || texto == "C") return kVerde;
    if (texto == "N" || texto == "P") return kRojo;
    if (texto == "D") return kAzul;
    return kNegro;
}

// One cell of a chart at (PosXTexto, PosYTexto), AnchoAux x AltoAux: its outline, a double
// line along the row of the hand and down the column of the bank's card, and its text
// centred; the cursor moves past it.
void DibujaCasilla(Pagina& p, const std::string& texto, bool fila, bool columna) {
    const int x = p.PosXTexto;
    const int y = p.PosYTexto;
    const int w = p.AnchoAux;
    const int h = p.AltoAux;
    p.Caja(x, y, x + w, y + h, kNegro);
    if (fila) {
        p.Linea(x, y + 1, x + w, y + 1, kNegro);
        p.Linea(x, y + h - 1, x + w, y + h - 1, kNegro);
    }
    if (columna) {
        p.Linea(x + 1, y, x + 1, y + h, kNegro);
        p.Linea(x + w - 1, y, x + w - 1, y + h, kNegro);
    }
    p.Tinta(ColorDeCasilla(texto));
    p.Escribe(x + (w - p.AnchoTexto(texto)) / 2, y + (h - p.Texto().AltoTexto(texto)) / 2, texto);
    p.PosXTexto = x + w;
}

void Casilla(Pagina& p, int x, int y, int ancho, const std::string& texto, bool fila = false,
             bool columna = false) {
    p.PosXTexto = x;
    p.PosYTexto = y;
    p.AnchoAux = ancho;
    p.AltoAux = kAltoCasilla;
    DibujaCasilla(p, texto, fila, columna);
}

// A chart's heading: "Carta de la banca" over the title of its rows and the ten bank cards,
// the one of the bank's card (`marcada`) marked.
void Cabecera(Pagina& p, int xTitulo, int anchoTitulo, const char* titulo, int x, int y,
              int marcada) {
    Casilla(p, x, y, kAnchoTituloBanca, "Carta de la banca");
    Casilla(p, xTitulo, y + kAltoCasilla, anchoTitulo, titulo);
    p.PosXTexto = x;
    p.AnchoAux = kAnchoLetra;
    for (int b = 1; b <= 10; ++b) DibujaCasilla(p, kCabeceras[b], false, b == marcada);
}

// A row of a chart: its label, then its ten letters.
void FilaDeTabla(Pagina& p, int xEtiqueta, int anchoEtiqueta, const std::string& etiqueta, int x,
                 int y, const char* letras, bool marcada, int columna) {
    Casilla(p, xEtiqueta, y, anchoEtiqueta, etiqueta, marcada);
    p.PosXTexto = x;
    p.AnchoAux = kAnchoLetra;
    for (int b = 1; b <= 10; ++b) {
        DibujaCasilla(p, std::string(1, letras[b - 1]), marcada, b == columna);
    }
}

void TablaDura(Pagina& p, int puntos, int banca) {
    p.PosYTexto = 10;
    p.Tinta(kNegro);
    p.Escribe(60, 10, "OPCIONES EN MANO DURA");
    Cabecera(p, 15, 42, "Puntos", 57, 28, banca);
    int y = 64;
    for (int r = 4; r <= 21; ++r, y += kAltoCasilla) {
        FilaDeTabla(p, 15, 42, std::to_string(r), 57, y, kTablaDura[r], r == puntos, banca);
    }
    p.PosYTexto = y + 5;
    p.Tinta(kNegro);
    p.Escribe(20, p.PosYTexto, "C:Carta   P:Plantarse   D:Doblar");
}

void TablaBlanda(Pagina& p, int resto, int banca) {
    p.PosYTexto = 10;
    p.Tinta(kNegro);
    p.Escribe(58, 10, "OPCIONES EN MANO BLANDA");
    Cabecera(p, 20, 37, "Juego", 57, 28, banca);
    int y = 64;
    for (int r = 2; r <= 9; ++r, y += kAltoCasilla) {
        FilaDeTabla(p, 20, 37, "(A," + std::to_string(r) + ")", 57, y, kTablaBlanda[r], r == resto,
                    banca);
    }
    p.PosYTexto = y + 5;
    p.Tinta(kNegro);
    p.Escribe(60, p.PosYTexto, "C:Carta   P:Plantarse");
}

void TablaPares(Pagina& p, int arriba, int primera, int banca) {
    // The column is marked only while there is a pair to split.
    const int columna = primera != 0 ? banca : 0;
    p.Tinta(kNegro);
    p.Escribe(377, arriba + 33, "OPCIONES DE ABRIR EL PAR");
    Cabecera(p, 340, 36, "Par", 376, arriba + 51, columna);
    int y = arriba + 87;
    for (int r = 1; r <= 10; ++r, y += kAltoCasilla) {
        const std::string l = r == 1 ? "A" : (r == 10 ? "D" : std::to_string(r));
        FilaDeTabla(p, 340, 36, "(" + l + "," + l + ")", 376, y, kTablaPares[r], r == primera,
                    columna);
    }
    p.PosYTexto = y + 5;
    p.Tinta(kNegro);
    p.Escribe(380, p.PosYTexto, "S: Si abrir    N: No abrir");
}

// The rows of a seat's series in the players' table at X.
void SeriesDe(Pagina& p, int x0, int asiento) {
    const bool banca = asiento == JugadorBanca;
    const int series = SerieValida(NumSeries[asiento]);
    p.PosYTexto += 5;
    for (int s = 1; s <= series; ++s) {
        p.PosYTexto += kAltoFila;
        const int y = p.PosYTexto;
        if (s == 1) {
            p.Tinta(kNegro);
            p.Escribe(x0 + 5, y, banca ? std::string("Banca") : NombreJugador[asiento]);
        }
        if (!banca) {
            p.Tinta(kRojoOscuro);
            p.Escribe(x0 + 82, y, std::to_string(s));
            p.Tinta(kTurquesa);
            const auto& apuesta = Apuestas[asiento][s];
            p.EscribeDerecha(x0 + 153, y,
                             std::to_string(apuesta[kFilaApuesta] + apuesta[kFilaDoble]));
            p.EscribeDerecha(x0 + 208, y, std::to_string(apuesta[kFilaSeguro]));
        }
        const Jugada jugada = JugadaDe(asiento, s);
        const int cartas = CartasDe(asiento, s);
        const bool blackJack = jugada.puntos == 21 && cartas == 2 && series == 1;
        p.Tinta(jugada.puntos > 21 ? kRojo : kRojoOscuro);
        p.EscribeDerecha(x0 + 255, y,
                         blackJack ? std::string("BJ") : std::to_string(jugada.puntos));
        std::vector<ValorDeCarta> valores;
        for (int c = 1; c <= cartas; ++c) {
            const int numero = Cartas[asiento][s][c][AtrNumero];
            // Every ace of a soft series reads 11.
            valores.push_back({numero == 1 && jugada.blanda ? std::string("11")
                                                            : std::to_string(ValorEntero(numero)),
                               kAzul});
        }
        EscribeValoresSerie(p, x0 + 265, y, valores);
    }
}

}  // namespace

void EstadisBlj(Pagina& p) {
    const int enTurno = JugadorActual;
    const bool turnoDeBanca = enTurno == JugadorBanca;
    const int x0 = turnoDeBanca ? 0 : 290;

    p.Tinta(kNegro);
    p.Escribe(x0 + 5, 5, "Jugador  Serie  Apuesta  Seguro     Jugada");
    p.Linea(x0, 19, x0 + 360, 19, kNegro);
    p.PosYTexto = 10;
    for (const int asiento : AsientosHastaElTurno()) {
        if (JugadaDe(asiento, 1).puntos > 0) SeriesDe(p, x0, asiento);
    }
    int posYTabla = p.PosYTexto;
    if (turnoDeBanca || !EsAsiento(enTurno)) return;

    const int banca = EsAsiento(JugadorBanca) && CartasDe(JugadorBanca, 1) > 0
                          ? ValorEntero(Cartas[JugadorBanca][1][1][AtrNumero])
                          : 0;
    const int serie = SerieValida(SerieActual);
    const int primera = PuedeAbrirSerie ? ValorEntero(Cartas[enTurno][serie][1][AtrNumero]) : 0;

    const Jugada jugada = JugadaDe(enTurno, serie);
    if (jugada.dura) {
        TablaDura(p, jugada.puntos, banca);
    } else {
        TablaBlanda(p, jugada.puntos - 11, banca);
    }
    int posYMaxima = p.PosYTexto;
    if (PuedeAbrirSerie) {
        TablaPares(p, posYTabla, primera, banca);
        posYTabla = p.PosYTexto;
    }
    if (p.PosYTexto > posYMaxima) posYMaxima = p.PosYTexto;

    if (ManoEnCurso) {
        p.PosYTexto = posYTabla + 25;
        p.Tinta(kRojoOscuro);
        const std::pair<bool, const char*> avisos[] = {
            {PuedeAsegurar, "Puede asegurar su apuesta"},
            {PuedeAbrirSerie, "Puede abrir su juego actual"},
            {PuedeDoblar, "Puede doblar su apuesta"}};
        for (const auto& [puede, texto] : avisos) {
            if (!puede) continue;
            p.PosYTexto += 14;
            p.Escribe(340, p.PosYTexto, texto);
        }
    }
    if (p.PosYTexto < posYMaxima) p.PosYTexto = posYMaxima;
}

}  // namespace vdr
