// The page of Cinquillo: the card each player laid in each vuelta of the hand, and who
// played each card, from the King down to the Ace.

#include <algorithm>
#include <string>
#include <vector>

#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "statistics/pagina.h"

namespace vdr {

namespace {

constexpr int kMaxVueltas = 40;

}  // namespace

void EstadisCinco(Pagina& p) {
    const std::vector<int> orden = OrdenDeJuego();

    p.Tinta(kNegro);
    p.Escribe(5, 5, "Vuelta");
    for (size_t k = 0; k < orden.size(); ++k) {
        p.Tinta(orden[k] == JugadorMano ? kRojo : kNegro);
        p.EscribeCentrado(112 + 135 * static_cast<int>(k), 5, NombreJugador[orden[k]]);
    }
    p.Linea(5, 19, 617, 19, kNegro);

    int y = 12;
    const int vueltas = std::clamp<int>(NumVuelta, 0, kMaxVueltas);
    for (int v = 1; v <= vueltas; ++v) {
        y += kAltoFila;
        p.Tinta(kRojoOscuro);
        p.EscribeDerecha(36, y, std::to_string(v));
        p.Tinta(kAzul);
        for (size_t k = 0; k < orden.size(); ++k) {
            const auto& carta = CartasJugadas[v][orden[k]];
            // A pass, or a player who has not played in this vuelta yet: an empty cell.
            if (carta[1] == 0) continue;
            p.Escribe(62 + 132 * static_cast<int>(k), y, NombreCarta(carta[1], carta[2]));
        }
    }

    const int arriba = y + 32;
    p.PosXTexto = 0;
    p.PosYTexto = arriba;
    p.TituloCuadro = "Jugador que ha jugado cada carta";
    DibujaCuadroCartas(p);
    y = FilasCuadroCartas(
        p, 0, arriba + 14,
        [](int palo, int numero) { return NombreAsiento(JugadorDeCarta[palo][numero]); },
        /*desdeElRey=*/true);
    p.PosYTexto = y;
}

}  // namespace vdr
