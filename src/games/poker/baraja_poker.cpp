#include "games/poker/baraja_poker.h"

#include "app/estado.h"
#include "table/estado.h"
#include "table/poker_tablas.h"

namespace vdr {

void PreparaBarajaPoker(int cartasEnBaraja, int comodines) {
    static const char* const kNombres[15] = {"",      "As",   "Dos",   "Tres", "Cuatro",
                                             "Cinco", "Seis", "Siete", "Ocho", "Nueve",
                                             "Diez",  "Jota", "Dama",  "Rey",  "As"};
    static const char* const kPlurales[15] = {"",       "Ases",   "Doses",  "Treses", "Cuatros",
                                              "Cincos", "Seises", "Sietes", "Ochos",  "Nueves",
                                              "Dieces", "Jotas",  "Damas",  "Reyes",  "Ases"};
    CartasEnBaraja = static_cast<int16_t>(cartasEnBaraja);
    ComodinesEnJuego = static_cast<int16_t>(comodines + 1);
    ClaseBaraja = 2;
    NumBarajas = 1;
    NumerosPorPalo = static_cast<int16_t>(14 - cartasEnBaraja);
    for (int n = 1; n <= 13; ++n) NumeroEnJuego[n] = !(n >= 2 && n <= cartasEnBaraja);
    CartasNormales = static_cast<int16_t>(4 * NumerosPorPalo * NumBarajas);
    NumComodines = static_cast<int16_t>(comodines);
    TotalCartas = static_cast<int16_t>(CartasNormales + NumComodines);
    NumCodigosCarta = static_cast<int16_t>(52 + NumComodines);
    CartasPorJugador = 5;
    CartasPorVez = 1;
    MaxCartasMano = 5;
    JuegoDeBanca = false;
    // In a run each número is followed by the next, the king by the ace.
    for (int n = 1; n <= 12; ++n) OrdenCarta[n] = static_cast<int16_t>(n + 1);
    OrdenCarta[13] = 1;
    CartasBarajaCompleta = 52;
    CartasPorPalo = 13;
    AltoFilaRejilla = 38;
    for (int n = 1; n <= 14; ++n) {
        NombreNumero[n] = kNombres[n];
        NombreNumeroPlural[n] = kPlurales[n];
    }
    PreparaTablasPoker();
}

}  // namespace vdr
