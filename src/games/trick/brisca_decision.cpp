/*
 * Scores every card of the seat in turn from its order, points, trump suit and suit length, ranks
 * them lowest first into JugadasPosibles, and, when the seat does not lead, picks a rank by
 * looking into later hands, by how the last seat should take or yield, and by holding trumps back.
 * A search result in PosCartaBusqueda can then replace the pick, and below level 90 a random draw
 * may lower it. The slot in hand ends in PosCartaElegida.
 */
#include <algorithm>
#include <cmath>
#include <vector>

#include "model/estado_aplicacion.h"
#include "games/trick/brisca.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/reglas.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/turno.h"

namespace vdr {

namespace {

// The card's points as an integer.
int Valor(int numero) { return ValorCarta[numero].Entero(); }

// The trump card that can be exchanged for the face-up one: the 7 when the face-up card is
// worth points, else the 2 (the 4 in the three-player deck, which has no twos).
int NumeroCambiable() {
    if (Valor(NumeroQuePinta) > 0) return 7;
    return NumJugadores == 3 ? 4 : 2;
}

// A card's score and its slot in the hand; the stable sort keeps hand order among equal scores.
struct Candidata {
    int puntuacion;
    int slot;
};

}  // namespace

void DecideJugadaBrisca() {
    const int yo = JugadorActual;
    const int nivelGuardado = NivelJuego[yo];
    // The tutor decides at full level; the seat's own level is put back at the end.
    if (ModoTutor) NivelJuego[yo] = 100;
    const int nivel = NivelJuego[yo];
    const int caracter = CaracterJugador[yo];
    const bool parejas = ModoJuego == 2;
    const int companero = Companero(yo);

    // Points on the table; in pairs the partner's card is counted apart.
    int puntosMesa = 0;
    int valorPareja = 0;
    for (int s = 1; s <= 4; ++s) {
        if (CartaEnMesa[s][1] != 0) puntosMesa += Valor(CartaEnMesa[s][2]);
    }
    if (parejas && CartaEnMesa[companero][1] != 0) valorPareja = Valor(CartaEnMesa[companero][2]);
    // After this, puntosMesa counts only the points the opponents have on the table.
    puntosMesa -= valorPareja;

    // Every card scored: its order and points weighed by character, trumps and short suits
    // raised. The exchangeable trump counts as the face-up card it can become.
    const int n = NumCartas[yo][1];
    std::vector<Candidata> lista;
    for (int k = 1; k <= n; ++k) {
        const int palo = Cartas[yo][1][k][AtrPalo];
        int numero = Cartas[yo][1][k][AtrNumero];
        // The exchange is counted only while the stock holds more cards than there are players.
        if (palo == PaloQuePinta && numero == NumeroCambiable() && CartasEnMazo > NumJugadores) {
            numero = NumeroQuePinta;
        }
        // E.g. an order of 8, 10 points and character 2 give 8 + 10·2/2 = 18; as trump when not
        // leading it gains 2·5 = 10, and as a single of its suit 2·(3−1) = 4, while a suit of four
        // or more loses points.
        int p = static_cast<int>(
            std::nearbyint(OrdenCarta[numero] + ValorCarta[numero].Valor() * caracter / 2.0));
        if (palo == PaloQuePinta) p += caracter * (yo == JugadorSalida ? 3 : 5);
        p += 2 * (3 - CuentaCartasPalo(yo, palo));
        lista.push_back({p, k});
    }
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Candidata& a, const Candidata& b) { return a.puntuacion < b.puntuacion; });
    // Row 0 is unused; rows 1..n get score in column 1 and slot in column 2.
    for (auto& fila : JugadasPosibles) fila[0] = fila[1] = fila[2] = 0;
    for (size_t i = 0; i < lista.size(); ++i) {
        JugadasPosibles[i + 1][1] = static_cast<int16_t>(lista[i].puntuacion);
        JugadasPosibles[i + 1][2] = static_cast<int16_t>(lista[i].slot);
    }
    NumJugadasPosibles = static_cast<int16_t>(n);
    auto palo = [&](int i) { return Cartas[yo][1][JugadasPosibles[i][2]][AtrPalo]; };
    auto numero = [&](int i) { return Cartas[yo][1][JugadasPosibles[i][2]][AtrNumero]; };
    auto fuerza = [&](int i) { return FuerzaCarta(palo(i), numero(i)); };

    int fuerzaMesa = 0;
    int ganadorProvisional = 0;
    // The strongest card on the table and its seat; ties keep the lower seat, and an empty table
    // leaves both 0.
    for (int s = 1; s <= 4; ++s) {
        if (CartaEnMesa[s][1] > 0 && FuerzaCarta(CartaEnMesa[s][1], CartaEnMesa[s][2]) > fuerzaMesa) {
            fuerzaMesa = FuerzaCarta(CartaEnMesa[s][1], CartaEnMesa[s][2]);
            ganadorProvisional = s;
        }
    }
    const bool ultimo = JugadasVuelta == NumJugadores;
    const bool ganaCompanero = parejas && ganadorProvisional == companero;
    int elegido = 1;
    int reserva = 0;

    // A leader keeps rank 1, the lowest-scored card.
    if (yo != JugadorSalida && n > 0) {
        // Look into the hands still to play for the cheapest card nobody can beat.
        if (nivel > 95 && static_cast<int>(std::floor(10 * AzarTurno + 1)) > 1 &&
            (caracter > 1 || CartasEnMazo == 0) && !(ultimo && ganadorProvisional != companero)) {
            int fuerzaSeguidores = fuerzaMesa;
            int16_t s = static_cast<int16_t>(yo);
            for (int paso = 0; paso < 4; ++paso) {
                AvanzaJugador(s);
                if (s == JugadorSalida) break;
                if (EstadoJugador[s] != 1 || s == yo) continue;
                for (int slot = 1; slot <= NumJugadasPosibles; ++slot) {
                    if (Cartas[s][1][slot][AtrPalo] == 0) continue;
                    fuerzaSeguidores = std::max<int>(
                        fuerzaSeguidores,
                        FuerzaCarta(Cartas[s][1][slot][AtrPalo], Cartas[s][1][slot][AtrNumero]));
                }
            }
            for (int i = 1; i <= n; ++i) {
                if (fuerza(i) > fuerzaSeguidores) {
                    elegido = i;
                    break;
                }
            }
        }
        // As last seat: below level 30 the top rank; a character-1 seat below level 60 takes with
        // its highest rank that beats the table.
        if (ultimo) {
            if (nivel < 30) elegido = n;
            if (nivel < 60 && caracter == 1) {
                for (int i = n; i >= 1; --i) {
                    if (fuerza(i) > fuerzaMesa) {
                        elegido = i;
                        break;
                    }
                }
            }
            if (nivel > 80 && CartasEnMazo == 0) {
                // The highest trump still out of sight.
                int triunfoFuera = 0;
                for (int num = 1; num <= 12; ++num) {
                    if (!NumeroEnJuego[num] || JugadorDeCarta[PaloQuePinta][num] != 0) continue;
                    if (BuscaCarta(yo, PaloQuePinta, num)) continue;
                    if (parejas && BuscaCarta(companero, PaloQuePinta, num)) continue;
                    triunfoFuera = std::max<int>(triunfoFuera, OrdenCarta[num]);
                }
                if (triunfoFuera > OrdenCarta[numero(n)] && fuerza(n) > fuerzaMesa && !ganaCompanero) {
                    elegido = n;
                }
            }
            // Scans ranks upward, noting as reserva the first card that beats the table, or
            // failing that the first pointless card. A beating card becomes the pick and is played
            // at once for character 3; for character 2 at level 60, t = 1, so a 3-point card takes
            // 5 table points since 5 ≥ 3 + 1. Without a stop the pick ends on the highest beating
            // rank.
            if (elegido == 1) {
                reserva = 0;
                for (int i = 1; i <= n; ++i) {
                    const int v = Valor(numero(i));
                    bool toma = false;
                    if (fuerza(i) >= fuerzaMesa) {
                        if (reserva == 0) reserva = i;
                        elegido = i;
                        if (caracter == 3) {
                            toma = true;
                        } else if (caracter == 2) {
                            const int t = nivel < 50 ? 3 : 1;
                            toma = puntosMesa >= v + valorPareja + t;
                        } else {
                            const int t = nivel < 50 ? 10 : 4;
                            toma = puntosMesa >= v + valorPareja + t || v >= t;
                        }
                    } else {
                        if (reserva == 0 && v == 0) reserva = i;
                        // With the partner winning, a card that cannot beat the table is given to
                        // him by a generous enough character.
                        if (ganaCompanero) {
                            toma = caracter == 3 || (caracter == 2 && v > 0) ||
                                   (caracter == 1 && v > 2);
                            if (toma) elegido = i;
                        }
                    }
                    if (toma) break;
                }
            }
        }
        // Trumps are not spent on too little.
        const bool triunfo = palo(elegido) == PaloQuePinta;
        const int v = Valor(numero(elegido));
        // E.g. AzarTurno 0.5 and character 2 give 1 + 4 = 5, so a trump is held back on a trick
        // worth under 5 with it.
        const int umbralAzar = static_cast<int>(std::floor(3 * AzarTurno)) + 2 * caracter;
        const bool descarta =
            (puntosMesa + v + valorPareja < umbralAzar && triunfo) ||
            (nivel > 60 && v >= 10 && triunfo && (puntosMesa == 0 || (caracter == 3 && reserva == 0))) ||
            (nivel > 80 && triunfo && puntosMesa < v + valorPareja && reserva != 0 && caracter >= 2);
        // A held-back trump gives way to reserva at level above 50, else to rank 1.
        if (descarta) elegido = (nivel > 50 && reserva != 0) ? reserva : 1;
    }

    PosCartaBusqueda = 0;
    if (BusquedaHecha) EligeCartaPorBusqueda();
    // Happens when floor(100·AzarTurno + 1) exceeds the level: at level 40 and AzarTurno 0.7, 71 >
    // 40, and a pick of rank 5 becomes floor(3.5 + 1) = 4.
    if (nivel < 90 && static_cast<int>(std::floor(100 * AzarTurno + 1)) > nivel) {
        elegido = static_cast<int>(std::floor(AzarTurno * elegido + 1));
    }
    if (n > 0) {
        elegido = std::clamp(elegido, 1, n);
        PosCartaElegida = JugadasPosibles[elegido][2];
        // While stock remains and the seat is not last, the search card stands only when the pick
        // is worth points and the search card is worth at most 2 more.
        if (!ultimo && CartasEnMazo > 0 && PosCartaBusqueda != 0) {
            const int vElegida = Valor(Cartas[yo][1][PosCartaElegida][AtrNumero]);
            const int vBusqueda = Valor(Cartas[yo][1][PosCartaBusqueda][AtrNumero]);
            if (!(vBusqueda - vElegida <= 2 && vElegida != 0)) PosCartaBusqueda = 0;
        }
        if (PosCartaBusqueda != 0) PosCartaElegida = PosCartaBusqueda;
    }
    if (ModoTutor) NivelJuego[yo] = static_cast<int16_t>(nivelGuardado);
}

}  // namespace vdr
