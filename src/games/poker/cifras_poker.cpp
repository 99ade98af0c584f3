/*
 * Builds the Póker statistics figures for the seat in turn by classifying a copy of its five cards
 * with ClasificaMano, so the seat's stored classification and CartasOrdenadas stay untouched. Each
 * category the hand satisfies, except the three-card run draws, becomes a row with its cards laid
 * out by OrdenaMano, its order number from the deck's TablaOrden and, when one matches, its
 * draw-table line.
 */
#include "games/poker/cifras_poker.h"

#include "games/poker/clasificacion.h"
#include "games/poker/numero_orden.h"
#include "games/poker/tablas_poker.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"

namespace vdr {

CifrasPoker CifrasManoPoker() {
    CifrasPoker cifras;
    cifras.combinaciones = FrecuenciasJugadas.Total;
    const int jugador = JugadorActual;
    // With no valid seat in turn, or a hand other than five cards, only the deck's combination
    // count comes back.
    if (jugador < 1 || jugador > 4 || NumCartas[jugador][1] != 5) return cifras;
    cifras.cincoCartas = true;

    const ManoPoker mano = ManoDelAsiento(jugador);
    const ContextoPoker& contexto = ContextoDeBaraja(CartasEnBaraja);
    ResultadoJugadas r;
    ClasificaMano(mano, contexto, r);
    cifras.mejorJugada = r.mejor;
    const TablaOrden& orden = TablaOrdenDe(CartasEnBaraja, NumComodines);
    for (int codigo = 1; codigo <= 17; ++codigo) {
        // The three-card straight draws help no decision worth showing.
        if (r.campos[codigo][0] == 0 || codigo == JugProy3Escalera || codigo == JugProy3EscColor) {
            continue;
        }
        JugadaPokerVista fila;
        fila.codigo = static_cast<int16_t>(codigo);
        fila.nombre = NombreJugada[codigo];
        int16_t ordenadas[6][3]{};
        // Laid out into a local array, not CartasOrdenadas; positions 1..5 become the row's five
        // cards.
        OrdenaMano(mano, r.campos[codigo], codigo, Datos(contexto).cod, ordenadas,
                   fila.numCartasJugada);
        for (int i = 0; i < 5; ++i) {
            fila.palo[i] = ordenadas[i + 1][1];
            fila.numero[i] = ordenadas[i + 1][2];
        }
        fila.orden = orden.Numero(codigo, r.campos[codigo]);
        for (int k = 1; k <= kMaxFilasDescartes; ++k) {
            const TipoDescarte& d = TablaDescartes[k];
            // A line matches on the code and on the variant in field 7; only the first match is
            // used.
            if (d.Codigo != codigo || d.Variante != r.campos[codigo][7]) continue;
            fila.conDescarte = true;
            fila.totalDescarte = d.Total;
            for (int c = 7; c <= 17; ++c) fila.cuentasDescarte[c] = d.Cuentas[c];
            break;
        }
        cifras.jugadas.push_back(fila);
    }
    return cifras;
}

}  // namespace vdr
