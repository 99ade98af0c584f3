/*
 * Implements the page's drawing calls over one white 758 x 2000 surface, logging each non-empty
 * text in Impresos as it draws it, and the helpers the per-game pages share: the card grid's frame
 * and rows, bracketed series values, card and seat names, padded fields and the playing order.
 * Every drawing call leaves the surface's pen where it ended. FilasCuadroCartas takes as its
 * heading row the y that DibujaCuadroCartas leaves in PosYTexto.
 */
#include "statistics/pagina.h"

#include <algorithm>

#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/turno.h"

namespace vdr {

namespace {
// The window's font: Courier New 8.25 pt, by its metric twin.
constexpr double kPuntosFuente = 8.25;
}  // namespace

Pagina::Pagina() : texto_(kAnchoPagina, kAltoMaximoPagina) {
    texto_.ColorFondo = kBlanco;
    texto_.Borra();
    texto_.FijaFuente(FuenteMono(kPuntosFuente));
    texto_.TextoTransparente = true;
}

void Pagina::Escribe(int x, int y, std::string_view texto) {
    texto_.PosX = x;
    texto_.PosY = y;
    // An empty text still moves the pen, but it is neither logged nor drawn.
    if (texto.empty()) return;
    Impresos.push_back({x, y, texto_.ColorTinta, texto_.Fuente().bold(), std::string(texto)});
    texto_.Escribe(texto);
}

void Pagina::EscribeDerecha(int x, int y, std::string_view texto) {
    // The text ends at x: one 21 pixels wide printed at x 100 starts at 79.
    Escribe(x - AnchoTexto(texto), y, texto);
}

void Pagina::EscribeCentrado(int x, int y, std::string_view texto) {
    Escribe(x - AnchoTexto(texto) / 2, y, texto);
}

void Pagina::Linea(int x1, int y1, int x2, int y2, QRgb color) {
    texto_.Linea(x1, y1, x2, y2, color);
    texto_.PosX = x2;
    texto_.PosY = y2;
}

void Pagina::Caja(int x1, int y1, int x2, int y2, QRgb color) {
    texto_.Caja(x1, y1, x2, y2, color);
    texto_.PosX = x2;
    texto_.PosY = y2;
}

void DibujaCuadroCartas(Pagina& p) {
    const int x0 = p.PosXTexto;
    const int y0 = p.PosYTexto;
    p.Tinta(kNegro);
    if (!p.TituloCuadro.empty()) {
        p.Caja(x0 + 12, y0 + 1, x0 + 12 + 355, y0 + 1 + 14, kGris);
        p.Tinta(kNegro);
        p.EscribeCentrado(x0 + 183, y0, p.TituloCuadro);
    }
    const int y1 = y0 + 14;
    p.PosYTexto = y1;
    // A game with cantes prints its acuses in a row of its own below the numbers.
    p.AltoAux = NumerosPorPalo * kAltoFila + 14;
    if (JuegoEnCurso().CantadoPor) p.AltoAux += 18;

    p.Caja(x0 + 12, y1 + 1, x0 + 12 + 355, y1 + 1 + p.AltoAux, kGris);
    // Four dividers split the 355-wide frame into the number column and one column per suit.
    for (const int x : {76, 148, 221, 294}) {
        p.Linea(x0 + x, y1 + 1, x0 + x, y1 + 1 + p.AltoAux, kGris);
    }
    p.Linea(x0 + 12, y1 + 14, x0 + 12 + 355, y1 + 14, kGris);

    // Stepping 73 per suit from 38 in leaves PosXTexto at x0 + 330 after the fourth heading.
    p.PosXTexto = x0 + 38;
    for (int palo = 1; palo <= 4; ++palo) {
        p.PosXTexto += 73;
        p.Tinta(palo == PaloQuePinta ? kRojo : kNegro);
        p.EscribeCentrado(p.PosXTexto, y1, NombrePalo(palo));
    }
    // Back on the heading row, ready for the rows below it.
    p.PosYTexto = y1;
}

std::string NombreCarta(int palo, int numero) {
    // Numbers outside 1..14 give only the suit's name.
    if (numero < 1 || numero > 14) return NombrePalo(palo);
    return NombreNumero[numero] + " de " + NombrePalo(palo);
}

int FilasCuadroCartas(Pagina& p, int x0, int cabecera,
                      const std::function<std::string(int palo, int numero)>& enCelda,
                      bool desdeElRey) {
    int y = cabecera + 1;
    // Runs through numbers 1..12, or 12 down to 1 with desdeElRey, skipping numbers not in play so
    // that no blank row is left.
    for (int n = 1; n <= 12; ++n) {
        const int numero = desdeElRey ? 13 - n : n;
        if (!NumeroEnJuego[numero]) continue;
        // The first row lands at cabecera + 14, and each row after it 13 lower.
        y += kAltoFila;
        p.Tinta(kNegro);
        p.Escribe(x0 + 17, y, NombreNumero[numero]);
        p.Tinta(kRojoOscuro);
        for (int palo = 1; palo <= 4; ++palo)
            p.EscribeCentrado(CentroColumnaPalo(x0, palo), y, enCelda(palo, numero));
        p.Linea(x0 + 12, y + 14, x0 + 12 + 355, y + 14, kPlata);
    }
    return y;
}

void EscribeValoresSerie(Pagina& p, int x, int y, const std::vector<ValorDeCarta>& valores) {
    p.Tinta(kNegro);
    p.Escribe(x, y, "(");
    // The first value starts 8 pixels past the opening bracket.
    x += 8;
    for (size_t k = 0; k < valores.size(); ++k) {
        p.Tinta(valores[k].color);
        p.Escribe(x, y, valores[k].texto);
        x += p.AnchoTexto(valores[k].texto);
        if (k + 1 < valores.size()) {
            // The slash ends 10 pixels past the value, and the next value starts 3 pixels after
            // that.
            x += 10;
            p.Tinta(kNegro);
            p.EscribeDerecha(x, y, "/");
        }
        x += 3;
    }
    p.Tinta(kNegro);
    p.Escribe(x - 2, y, ")");
}

std::string NombreAsiento(int asiento) {
    return asiento >= 1 && asiento <= 4 ? NombreJugador[asiento] : std::string();
}

std::string EnPlazas(std::string_view texto, int plazas) {
    // A longer text gives a negative count, clamped to no padding.
    const int faltan = plazas - static_cast<int>(texto.size());
    return std::string(static_cast<size_t>(std::max(faltan, 0)), ' ') + std::string(texto);
}

std::vector<int> OrdenDeJuego() {
    std::vector<int> orden;
    int16_t asiento = JugadorMano;
    // Follows AvanzaJugador from JugadorMano and stops after four seats, at a seat outside 1..4,
    // or at a seat already listed, so the loop ends whatever the turn order holds.
    while (orden.size() < 4 && asiento >= 1 && asiento <= 4 &&
           std::find(orden.begin(), orden.end(), asiento) == orden.end()) {
        orden.push_back(asiento);
        AvanzaJugador(asiento);
    }
    return orden;
}

}  // namespace vdr
