// The page of Mus: how the hand of the seat in turn stands in each lance against every
// possible hand, the log of the mus and the discards, and from the lances on the envites
// of each lance with what was paid and the stones of each pair.

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/turno.h"
#include "statistics/formato_cifras.h"
#include "statistics/pagina.h"

namespace vdr {

namespace {

constexpr QRgb kMarino = Rgb(0, 0, 128);
// A player out of the lance.
constexpr QRgb kFueraDelLance = Rgb(166, 166, 166);
constexpr int kLances = 5;
// Punto uses the same number as kLances. Lance 4 (juego) and this lance are the only two that can
// be left out when they have no base or no estado.
constexpr int kPunto = 5;
constexpr int kFaseLancesMus = 5;
// When ApuestaMayor holds this value, the lance's bet is an órdago rather than an amount.
constexpr int16_t kOrdago = 999;
// In the mus phase this is the action of a player who cut the mus. Any other value there leaves
// the cell empty.
constexpr int16_t kCorteMus = 99;

// "#0.000" cut to six characters, a blank before a share below 10: " 5.123", "12.345",
// "100.00".
std::string PorcentajeLance(float p) {
    // Without the leading blank, shares below 10 would be one character short and the column would
    // not line up.
    std::string texto = (p < 10.0f ? " " : "") + ConDecimalesEstadis(p, 3);
    return texto.substr(0, 6);
}

std::string EnDos(int valor) { return AlineaDerecha(std::to_string(valor), 2); }
// "  @@": two blanks and a two-character field.
std::string Celda(const std::string& texto) { return "  " + AlineaDerecha(texto, 2); }
std::string Flecha(bool suya) { return suya ? "->" : "  "; }

// The cell of a player in the lance being played.
std::string CeldaPendiente(const LanceMusVisto& l, int p) {
    // A Situacion of 0 gives a blank cell. Every branch keeps the cell six characters wide.
    if (l.Situacion[p] == 0) return "      ";
    // An Envite of 0 means nobody has bet yet in this lance, so every player still in it shows a
    // pass.
    if (l.Envite == 0) return " Paso ";
    if (!l.Envido[p]) return "  No  ";
    std::string a;
    // During an órdago, the pair whose member made the last bet shows "Órdago" and the other pair
    // shows "Acepto".
    if (ApuestaMayor == kOrdago) {
        const bool suyo = JugadorUltimaApuesta == p || JugadorUltimaApuesta == Companero(p);
        a = suyo ? "Órdago" : "Acepto";
    } else {
        a = Celda(std::to_string(l.Envite));
    }
    return a + Flecha(JugadorUltimaApuesta == p);
}

// The cell of a player in a lance already resolved.
std::string CeldaResuelta(const LanceMusVisto& l, int lance, int p) {
    // In lances 3 and 4, a player whose Tiene is false gets a dash before Estado is looked at.
    if (!l.Tiene[p] && (lance == 3 || lance == 4)) return "   -  ";
    switch (l.Estado) {
        case 1:
            return " Paso ";
        case 2:
            if (l.Situacion[p] == 3) return "      ";
            return Celda(std::to_string(l.Envite)) + Flecha(l.UltimoEnvidador == p);
        case 4:
            // The two trailing blanks stand in for the arrow, so resolved cells keep the same
            // width as pending ones.
            return Celda(l.Envido[p] ? std::to_string(l.Envite) : "No") + "  ";
        case 5:
            // A player who did not take the last envite shows the amount bet before it.
            return Celda(std::to_string(l.Envido[p] ? l.Envite : l.EnviteAnterior)) + "  ";
        case 3: {
            const bool suyo = l.UltimoEnvidador == p || l.UltimoEnvidador == Companero(p);
            return std::string(suyo ? "Órdago" : "Acepto") + Flecha(l.UltimoEnvidador == p);
        }
        case 6:
            return l.Envido[p] ? "Órdago" : "  No  ";
        default:
            return "      ";
    }
}

// Estados 4 to 6 end in an arrow pointing at the stones column. Envites fills that column for
// those same estados.
std::string TextoEstado(int estado) {
    switch (estado) {
        case 1:
            return " En paso";
        case 2:
        case 3:
        case 7:
            return "Pendiente";
        case 4:
        case 5:
        case 6:
            return "Cobrado->";
        case 8:
            return " No hay";
        default:
            return {};
    }
}

void Combinaciones(Pagina& p, const CifrasMus& c) {
    p.Tinta(kNegro);
    p.Caja(19, 19, 19 + 330, 19 + 14, kGris);
    p.Escribe(89, 19, "Combinaciones de cada lance");
    p.Caja(19, 33, 19 + 330, 33 + 66, kGris);
    p.Linea(19, 46, 349, 46, kGris);
    for (const int x : {73, 165, 257}) p.Linea(x, 33, x, 99, kGris);
    for (const int x : {121, 213, 305}) p.Linea(x, 46, x, 98, kPlata);
    p.Escribe(97, 32, "Mejores      Iguales      Peores ");

    int y = 33;
    for (int lance = 1; lance <= kLances; ++lance) {
        // Lances 1 to 3 divide by TotalCombinaciones, lance 4 by TotalJuego and lance 5 by
        // TotalPunto. If lance 4 or 5 has a zero base, it gets no row at all.
        int32_t base = c.TotalCombinaciones;
        if (lance == 4) base = c.TotalJuego;
        if (lance == kPunto) base = c.TotalPunto;
        if ((lance == 4 || lance == kPunto) && base == 0) continue;
        y += kAltoFila;
        p.Tinta(kRojoOscuro);
        p.Escribe(22, y, NombreLance[lance]);
        p.Tinta(kAzul);
        int columna = 77;
        // The three columns start at 77, 169 and 261. For example, a weight of 250 over a base of
        // 1000 prints "   250" and then "25.000" 46 pixels to the right.
        for (int k = 1; k <= 3; ++k, columna += 92) {
            const int32_t peso = c.CombinacionesLance[lance][k];
            p.Escribe(columna, y, AlineaDerecha(std::to_string(peso), 6));
            const float parte =
                base > 0 ? static_cast<float>(peso) * 100.0f / static_cast<float>(base) : 0.0f;
            p.Escribe(columna + 46, y, PorcentajeLance(parte));
        }
    }
}

// The log of the mus and the discards; the y of its last row (0 without rows).
int LogDescartes(Pagina& p, const CifrasMus& c, const std::vector<int>& orden) {
    p.Tinta(kNegro);
    p.Escribe(466, 18, "Descartes de cada jugador");
    p.Caja(406, 19, 406 + 297, 19 + 13, kGris);
    p.Tinta(kNegro);
    p.Escribe(408, 31, "Ord");
    for (size_t k = 0; k < orden.size(); ++k) {
        p.EscribeCentrado(465 + 68 * static_cast<int>(k), 31, NombreJugador[orden[k]]);
    }
    auto fila = [&p](int y) {
        p.Caja(406, y, 406 + 297, y + 13, kGris);
        for (const int x : {431, 499, 567, 635}) p.Linea(x, y + 1, x, y + 1 + 13, kGris);
    };
    p.Caja(406, 32, 406 + 297, 32 + 13, kGris);
    for (const int x : {431, 499, 567, 635}) p.Linea(x, 33, x, 33 + 13, kGris);

    int ultima = 0;
    for (const JugadaMusVista& j : c.Jugadas) {
        // The row's height comes from NumJugada, not from its position in the vector. Jugada 3
        // always sits at 32 + 3 * kAltoFila, and ultima takes the maximum.
        const int y = 32 + kAltoFila * j.NumJugada;
        fila(y);
        p.Tinta(kNegro);
        p.Escribe(408, y, EnDos(j.NumJugada));
        p.Tinta(kAzul);
        for (size_t k = 0; k < orden.size(); ++k) {
            const int columna = 462 + 68 * static_cast<int>(k);
            const int16_t accion = j.Accion[orden[k]];
            // Phase 1 writes only a cut, moved 27 pixels left to fit the text. Later phases print
            // any action that is not zero.
            if (j.Fase == 1) {
                if (accion == kCorteMus) p.Escribe(columna - 27, y, "Corta Mus");
            } else if (accion != 0) {
                p.Escribe(columna, y, std::to_string(accion));
            }
        }
        ultima = std::max(ultima, y);
    }
    // The result is 0 when there are no Jugadas. EstadisMus raises it to at least 85.
    return ultima;
}

void Envites(Pagina& p, const CifrasMus& c, const std::vector<int>& orden, int y0) {
    p.Tinta(kNegro);
    p.Caja(90, y0, 90 + 530, y0 + 14, kGris);
    p.Escribe(170, y0, "Envites realizados en cada lance              Cobros realizados");
    int y = y0 + 13;
    // The punto row appears only when lance 5 has an estado. With four rows the box is 4 *
    // kAltoFila + 14 tall.
    const bool conPunto = c.Lances[kPunto].Estado != 0;
    const int filas = conPunto ? 5 : 4;
    const int alto = kAltoFila * filas + 14;
    p.Caja(90, y + 1, 90 + 530, y + 1 + alto, kGris);
    p.Linea(90, y + 14, 620, y + 14, kGris);
    for (const int x : {143, 211, 279, 347, 415, 483, 551})
        p.Linea(x, y + 1, x, y + 1 + alto, kGris);
    // This line sits next to the one at 415, which doubles the border before the Estado column.
    p.Linea(416, y + 1, 416, y + 1 + alto, kGris);
    // It also parts the title box between its two texts.
    p.Linea(484, y - 12, 484, y - 12 + alto + 13, kGris);
    p.Tinta(kNegro);
    for (size_t k = 0; k < orden.size(); ++k) {
        p.EscribeCentrado(177 + 68 * static_cast<int>(k), y, NombreJugador[orden[k]]);
    }
    p.Escribe(427, y, "Estado   Nosotros   Ellos");
    y += 1;

    // Only lances up to the current one are listed, with LanceActual clamped to 1..5.
    const int ultimo = std::clamp<int>(LanceActual, 1, kLances);
    for (int lance = 1; lance <= ultimo; ++lance) {
        if (lance == kPunto && !conPunto) break;
        const LanceMusVisto& l = c.Lances[lance];
        y += kAltoFila;
        p.Tinta(kRojoOscuro);
        p.Escribe(93, y, NombreLance[lance]);
        for (size_t k = 0; k < orden.size(); ++k) {
            const int jugador = orden[k];
            // A player with Situacion 2 is greyed out for this lance.
            p.Tinta(l.Situacion[jugador] == 2 ? kFueraDelLance : kMarino);
            const std::string celda =
                l.Estado == 0 ? CeldaPendiente(l, jugador) : CeldaResuelta(l, lance, jugador);
            p.Escribe(156 + 68 * static_cast<int>(k), y, celda);
        }
        p.Tinta(kMarino);
        p.Escribe(418, y, TextoEstado(l.Estado));
        if (l.Estado >= 4 && l.Estado <= 6) {
            // The stones go to pair 1 when it made the envite, otherwise to pair 2. Pair 2 writes
            // at 511 under "Nosotros" and pair 1 at 579, matching the totals below.
            const int pareja = l.EnvidoPareja[1] ? 1 : 2;
            p.Escribe(pareja == 2 ? 511 : 579, y, EnDos(l.PiedrasLance[pareja]));
        }
    }

    // The totals line sits under the whole box, whose height is set by filas, however many lances
    // were written.
    const int yb = y0 + 14 + alto;
    p.Tinta(kMarino);
    p.Escribe(300, yb + 2, "Total piedras acumuladas: ");
    p.Escribe(511, yb + 2, EnDos(c.TantosPareja[2]));
    p.Escribe(579, yb + 2, EnDos(c.TantosPareja[1]));
    p.Caja(279, yb, 279 + 204, yb + 17, kGris);
    p.Caja(484, yb, 484 + 67, yb + 17, kRojo);
    p.Caja(551, yb, 551 + 69, yb + 17, kRojo);
    p.PosYTexto = yb + 15;
}

}  // namespace

void EstadisMus(Pagina& p) {
    // A game without a CifrasDeMus function draws the page from an empty CifrasMus.
    const CifrasMus cifras =
        JuegoEnCurso().CifrasDeMus ? JuegoEnCurso().CifrasDeMus() : CifrasMus{};
    const std::vector<int> orden = OrdenDeJuego();

    Combinaciones(p, cifras);
    // A short or empty log still leaves the envites below the combinations box, which ends at 99.
    const int b = std::max(85, LogDescartes(p, cifras, orden));
    p.PosYTexto = b + 40;
    // Before the lances phase only the first two tables are drawn. PosYTexto is already set for
    // that case.
    if (FaseJuego < kFaseLancesMus) return;
    Envites(p, cifras, orden, b + 40);
}

}  // namespace vdr
