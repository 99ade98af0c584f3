/*
 * Chooses the card a computer seat plays in Tute. PuntuaYLista gives each card of the hand a key,
 * where a lower key means play it sooner, and sorts the keys. It then copies the cards the duties
 * allow into JugadasPosibles, one row per card holding its key and hand slot, and returns a
 * summary of the table. DecideJugadaTute picks an index into that list from whether the seat plays
 * last, the duties, its level and its character, then adds chance and lets a listed search card
 * replace the choice. DetectaTuteYCantes overwrites shared globals for one seat per call, so each
 * caller re-runs it for its own seat before reading them.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "model/estado_aplicacion.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/reglas.h"
#include "games/trick/tute.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

int Valor(int numero) { return ValorCarta[numero].Entero(); }
// Rounds to nearest under the default rounding mode, so ties go to the even value: R(2.5) is 2.
int R(double x) { return static_cast<int>(std::nearbyint(x)); }

// The highest order among the cards of the suit still out that would beat this one; 0
// when none.
int MayorPendiente(int seat, int palo, int numero) {
    // Callers test for zero; a card counts only if its number is in play, it is unplayed, and
    // BuscaCarta does not find it for the seat.
    int m = 0;
    for (int num = 1; num <= 12; ++num) {
        if (!NumeroEnJuego[num] || JugadorDeCarta[palo][num] != 0) continue;
        if (OrdenCarta[num] > OrdenCarta[numero] && !BuscaCarta(seat, palo, num)) m = OrdenCarta[num];
    }
    return m;
}

// The highest trump not played and not in sight of the seat (nor of its partner in pairs).
int TriunfoMayorFuera(int seat) {
    int mayor = 0;
    for (int num = 1; num <= 12; ++num) {
        if (!NumeroEnJuego[num] || JugadorDeCarta[PaloQuePinta][num] != 0) continue;
        if (BuscaCarta(seat, PaloQuePinta, num)) continue;
        if (ModoJuego == 2 && BuscaCarta(Companero(seat), PaloQuePinta, num)) continue;
        mayor = std::max<int>(mayor, OrdenCarta[num]);
    }
    return mayor;
}

// The card a follower must beat to "montar": the highest card of the suit led on the table.
int OrdenReferencia() {
    // Without a suit led (PaloSalida 0) no card matches, so the reference is 0.
    int orden = 0;
    for (int s = 1; s <= 4; ++s) {
        if (CartaEnMesa[s][1] == PaloSalida && CartaEnMesa[s][1] != 0)
            orden = std::max<int>(orden, OrdenCarta[CartaEnMesa[s][2]]);
    }
    return orden;
}

// What the first stage hands to the second.
struct Analisis {
    // Points of the cards on the table, not counting the partner's card.
    int puntosMesa = 0;
    // Points of the partner's card on the table, kept apart from puntosMesa.
    int valorPareja = 0;
    // Highest trump order on the table; 0 when no trump lies there.
    int ordenTriunfoMesa = 0;
    // Leading cards that nothing still out can beat; counted only by the leader above level 85.
    int cartasSeguras = 0;
    // The class (1 to 3) that filled the legal list under the duties; 0 when the whole hand was
    // listed.
    int tipoObligacion = 0;
};

struct Candidata {
    // Score plus 500. The list sorts by this value, so card value decides play order.
    int clave;
    int slot;
};

// Scores are a value for keeping the card: high cards, trumps and Tute figures score high and sort
// late, and a negated score sorts early.
Analisis PuntuaYLista(int yo, int nivel, int caracter) {
    Analisis a;
    const bool parejas = ModoJuego == 2;
    const bool lidera = yo == JugadorSalida;
    // The last other seat in play; used only when two players remain.
    int rivalUnico = 0;
    for (int s = 1; s <= 4; ++s) {
        if (CartaEnMesa[s][1] != 0) {
            a.puntosMesa += Valor(CartaEnMesa[s][2]);
            if (CartaEnMesa[s][1] == PaloQuePinta)
                a.ordenTriunfoMesa = std::max<int>(a.ordenTriunfoMesa, OrdenCarta[CartaEnMesa[s][2]]);
        }
        if (EstadoJugador[s] == 1 && s != yo) rivalUnico = s;
    }
    if (parejas && CartaEnMesa[Companero(yo)][1] != 0) {
        a.valorPareja = Valor(CartaEnMesa[Companero(yo)][2]);
        a.puntosMesa -= a.valorPareja;
    }
    bool quedanTriunfos = false;
    for (int num = 1; num <= 12; ++num) {
        if (NumeroEnJuego[num] && JugadorDeCarta[PaloQuePinta][num] == 0 &&
            !BuscaCarta(yo, PaloQuePinta, num))
            quedanTriunfos = true;
    }
    DetectaTuteYCantes(yo);
    const int n = NumCartas[yo][1];
    // Stock size plus one while it is not empty: 10 gives 11, 0 gives 0.
    const int cartasPorRobar = CartasEnMazo + (CartasEnMazo > 0 ? 1 : 0);
    // Hands at or below this size count as short: level 75 with 8 cards per player gives 6.
    const int manoCorta = R(nivel / 100.0 * CartasPorJugador);
    // At least 1, because it divides at the Tute-chance test below.
    const int jugadores = std::max<int>(1, NumJugadores);
    const bool obligado = HayObligacion && !lidera;
    const int referencia = OrdenReferencia();

    // The classes of the hand under the duties: 1 beats the reference card, 2 follows the
    // suit, 3 trumps, 0 anything else. Only the best class present counts.
    std::array<int, 4> clases{};
    // Example: two cards of the suit led, one above the reference, plus a trump give classes
    // {0,1,1,1}. Class 1 stays, so the result is {0,1,0,0}.
    if (obligado) {
        for (int k = 1; k <= n; ++k) {
            const int p = Cartas[yo][1][k][AtrPalo];
            const int num = Cartas[yo][1][k][AtrNumero];
            if (p == PaloSalida) ++clases[OrdenCarta[num] > referencia ? 1 : 2];
            else if (p == PaloQuePinta) ++clases[3];
            else ++clases[0];
        }
        const int queda = clases[1] ? 1 : clases[2] ? 2 : clases[3] ? 3 : 0;
        for (int c = 0; c < 4; ++c) {
            if (c != queda) clases[c] = 0;
        }
    }
    // Without duties every class is 0, so this is false. Class 0 counts whatever the suit.
    auto tresEnClase = [&](int palo) {
        return (clases[1] == 3 && palo == PaloSalida) || (clases[3] == 3 && palo == PaloQuePinta) ||
               clases[0] == 3;
    };

    std::vector<Candidata> lista;
    for (int k = 1; k <= n; ++k) {
        const int palo = Cartas[yo][1][k][AtrPalo];
        const int numeroPropio = Cartas[yo][1][k][AtrNumero];
        int num = numeroPropio;
        // This trump card is scored as NumeroQuePinta while the stock lasts.
        const int cambiable = Valor(NumeroQuePinta) > 0 ? 7 : 2;
        if (palo == PaloQuePinta && num == cambiable && CartasEnMazo > 0) num = NumeroQuePinta;
        // Character 2 gives order plus points; character 1 gives order plus half the points.
        int p = R(OrdenCarta[num] + ValorCarta[num].Valor() * caracter / 2.0);
        if (palo == PaloQuePinta) p += 5 * caracter;
        // Shorter suits score higher. With 8 cards per player, 2 of the suit and duties in force,
        // this adds 24.
        p += (CartasPorJugador - CuentaCartasPalo(yo, palo)) * (HayObligacion ? 4 : 2);

        if (numeroPropio == 11 || numeroPropio == 12) {
            if (numeroPropio == FiguraTute) {
                // Keeps a card of the Tute at the end of the list.
                p += 1500;
            } else {
                bool jugada = false;
                int h = 0;
                for (int q = 1; q <= 4; ++q) {
                    jugada = jugada || JugadorDeCarta[q][numeroPropio] != 0;
                    h += CartaTenida[q][numeroPropio];
                }
                // Example: h 3, 28 cards to draw, 4 players gives 3+7, which reaches 4. At level
                // 99 b is R(3·9·1) = 27, and character 2 adds 27.
                if (!jugada && h + static_cast<double>(cartasPorRobar) / jugadores >= 4) {
                    const int b = R(nivel / 33.0 * h * h * cartasPorRobar / 28.0);
                    p += R(caracter / 2.0 * b);
                }
            }
            if (CantePosible[palo]) {
                p = R(p + nivel / 100.0 * (palo == PaloQuePinta ? 90 : 80));
            } else if (CantadoPor[palo] == 0 && JugadorDeCarta[palo][11] == 0 &&
                       JugadorDeCarta[palo][12] == 0 && CartasEnMazo > 0) {
                const double base = palo == PaloQuePinta ? nivel / 3.0 : nivel / 6.0;
                const int b = R(base * cartasPorRobar / 28.0 + (numeroPropio - 11));
                p += R(caracter / 1.8 * b);
            }
        }
        // The As of a suit the seat can sing goes early, so the pair can be sung after it.
        if (numeroPropio == 1 && CantePosible[palo] && nivel > 80) {
            // The leader applies this only with 3 cards and character 3; a follower needs
            // character other than 1 and exactly three cards in its class.
            const bool aplica = lidera ? (n == 3 && caracter == 3) : (caracter != 1 && tresEnClase(palo));
            if (aplica) p -= 400;
        }
        if (obligado) {
            // Refreshes CantePosible for this seat before it is read here.
            DetectaTuteYCantes(yo);
            // Adds 120 when a stronger card of the suit may still fall or the suit's As lies on
            // the table (m becomes that seat). Otherwise it subtracts 350. Playing last clears the
            // pending card.
            if (numeroPropio == 3 && CantePosible[palo] && nivel > 95 && tresEnClase(palo)) {
                int m = MayorPendiente(yo, palo, numeroPropio);
                if (JugadasVuelta == NumJugadores) m = 0;
                for (int s = 1; s <= 4; ++s) {
                    if (CartaEnMesa[s][1] == palo && CartaEnMesa[s][2] == 1) m = s;
                }
                p += m != 0 ? 120 : -350;
            }
            // A sure winner: nothing still out is stronger.
            const int fuerza = OrdenCarta[numeroPropio] + (palo == PaloQuePinta ? 20 : 0);
            bool segura = true;
            for (int q = 1; q <= 4 && segura; ++q) {
                for (int num2 = 1; num2 <= 12; ++num2) {
                    if (!NumeroEnJuego[num2] || JugadorDeCarta[q][num2] != 0 || BuscaCarta(yo, q, num2))
                        continue;
                    if (OrdenCarta[num2] + (q == PaloQuePinta ? 20 : 0) > fuerza) {
                        segura = false;
                        break;
                    }
                }
            }
            // The +500 applies only in a short hand with character above 1.
            if (segura && n <= manoCorta && caracter > 1) p += 500;
        }
        if (HayObligacion && lidera) {
            // The rival is re-examined, and this seat's state is restored right after. Negating
            // the score moves the card to the front: p 40 with nothing stronger out gives -340,
            // key 160.
            if (NumJugadores == 2 && rivalUnico != 0 && nivel > 90) {
                DetectaTuteYCantes(rivalUnico);
                const bool rivalCanta = NumCartas[rivalUnico][1] >= 3 && HayCante && CantePosible[palo];
                DetectaTuteYCantes(yo);
                if (rivalCanta) {
                    const int m = MayorPendiente(yo, palo, numeroPropio);
                    p = m == 0 ? -p - 300 : -p - 2 * OrdenCarta[numeroPropio] - 250;
                }
            }
            if (Valor(numeroPropio) == 0 && palo != PaloQuePinta && nivel > 90) {
                // The partner void in the suit but not in trumps counts +1, and each other such
                // seat counts -1. One opponent like that raises p by 20, so the card goes later.
                int saldo = 0;
                for (int s = 1; s <= 4; ++s) {
                    if (PaloFalla[s][palo] && !PaloFalla[s][PaloQuePinta])
                        saldo += (parejas && s == Companero(yo)) ? 1 : -1;
                }
                p -= 20 * saldo;
            }
            // A cheap card of a suit with an open pair moves to the front. Example: p 30 at level
            // 100 gives -45.
            if (Valor(numeroPropio) <= 2 && CuentaCartasPalo(yo, palo) > 1 && CantadoPor[palo] == 0 &&
                JugadorDeCarta[palo][11] == 0 && JugadorDeCarta[palo][12] == 0 &&
                !BuscaCarta(yo, palo, 11) && !BuscaCarta(yo, palo, 12) &&
                !(parejas && BuscaCarta(Companero(yo), palo, 11) && BuscaCarta(Companero(yo), palo, 12))) {
                p = R(-p - nivel / 100.0 * 15);
            }
            if (nivel > 85) {
                const int m = MayorPendiente(yo, palo, numeroPropio);
                if (m == 0) {
                    if (palo == PaloQuePinta || !quedanTriunfos) {
                        ++a.cartasSeguras;
                        if (n <= manoCorta && caracter > 1) p += 500;
                    }
                } else if (palo == PaloQuePinta && Valor(numeroPropio) <= 4 && m >= 6 &&
                           CuentaCartasPalo(yo, PaloQuePinta) > 1 && n <= manoCorta && caracter > 1) {
                    p -= 10 * CuentaCartasPalo(yo, PaloQuePinta);
                }
            }
        }
        // Keys are compared as numbers: a negated score sorts before every positive one.
        lista.push_back({p + 500, k});
    }
    // Stable sort, so equal keys keep hand order.
    std::stable_sort(lista.begin(), lista.end(),
                     [](const Candidata& x, const Candidata& y) { return x.clave < y.clave; });

    // The legal list: under the duties, the best class present; otherwise every card.
    for (auto& fila : JugadasPosibles) fila[0] = fila[1] = fila[2] = 0;
    // Restores this seat's cante state, which DecideJugadaTute reads after the return.
    DetectaTuteYCantes(yo);
    int cuenta = 0;
    auto copia = [&](const Candidata& c) {
        ++cuenta;
        // Kept within int16_t.
        JugadasPosibles[cuenta][1] = static_cast<int16_t>(std::clamp(c.clave, -32768, 32767));
        JugadasPosibles[cuenta][2] = static_cast<int16_t>(c.slot);
    };
    if (obligado) {
        auto carta = [&](const Candidata& c, int atr) { return Cartas[yo][1][c.slot][atr]; };
        // The first class with any card wins; weaker classes are not listed.
        for (int tipo = 1; tipo <= 3 && cuenta == 0; ++tipo) {
            for (const auto& c : lista) {
                const int p = carta(c, AtrPalo);
                const int num = carta(c, AtrNumero);
                const bool entra = (tipo == 1 && p == PaloSalida && OrdenCarta[num] > referencia) ||
                                   (tipo == 2 && p == PaloSalida) || (tipo == 3 && p == PaloQuePinta);
                if (entra) copia(c);
            }
            if (cuenta > 0) a.tipoObligacion = tipo;
        }
        // With only trumps legal and none above the table's highest trump, the restriction is
        // dropped and the whole hand is listed.
        if (PermitirContrafallar && a.tipoObligacion == 3) {
            bool superaMesa = false;
            for (const auto& c : lista) {
                if (carta(c, AtrPalo) == PaloQuePinta && OrdenCarta[carta(c, AtrNumero)] > a.ordenTriunfoMesa)
                    superaMesa = true;
            }
            if (!superaMesa) cuenta = 0;
        }
    }
    if (cuenta == 0) {
        for (const auto& c : lista) copia(c);
    }
    NumJugadasPosibles = static_cast<int16_t>(cuenta);
    return a;
}

}  // namespace

void DetectaTuteYCantes(int jugador) {
    // Clears the previous seat's marks first.
    for (auto& fila : CartaTenida) std::fill(std::begin(fila), std::end(fila), false);
    std::fill(std::begin(CantePosible), std::end(CantePosible), false);
    for (int slot = 1; slot <= std::max<int>(MaxCartasMano, NumCartas[jugador][1]); ++slot) {
        const int p = Cartas[jugador][1][slot][AtrPalo];
        const int n = Cartas[jugador][1][slot][AtrNumero];
        // Out-of-range slots are skipped, so empty slots mark nothing.
        if (p >= 0 && p <= 4 && n >= 0 && n <= 13) CartaTenida[p][n] = true;
    }
    auto todos = [](int numero) {
        for (int p = 1; p <= 4; ++p) {
            if (!CartaTenida[p][numero]) return false;
        }
        return true;
    };
    FiguraTute = 0;
    if (todos(11)) FiguraTute = 11;
    // When both figures complete a Tute, the king (12) prevails.
    if (todos(12)) FiguraTute = 12;
    HayCante = false;
    for (int p = 1; p <= 4; ++p) {
        // Already sung suits are never offered again.
        if (CantadoPor[p] == 0 && CartaTenida[p][11] && CartaTenida[p][12]) {
            CantePosible[p] = true;
            HayCante = true;
        }
    }
}

int PaloACantar(int jugador) {
    // Example: pairs in suits 1 and 3 with 2 cards each and trump 3. Suit 1 is taken first (2 <
    // 12), then suit 3 replaces it as trump among equals.
    int mejor = 12;
    int elegido = 0;
    for (int p = 1; p <= 4; ++p) {
        if (!CantePosible[p]) continue;
        const int c = CuentaCartasPalo(jugador, p);
        if (c < mejor || (c == mejor && p == PaloQuePinta)) {
            elegido = p;
            mejor = c;
        }
    }
    return elegido;
}

void DecideJugadaTute() {
    const int yo = JugadorActual;
    const int nivelGuardado = NivelJuego[yo];
    // Tutor mode advises at level 100; the seat's level is restored at the end.
    if (ModoTutor) NivelJuego[yo] = 100;
    const int nivel = NivelJuego[yo];
    const int caracter = CaracterJugador[yo];
    const Analisis a = PuntuaYLista(yo, nivel, caracter);
    const int n = NumJugadasPosibles;
    const int cartas = NumCartas[yo][1];
    auto palo = [&](int i) { return Cartas[yo][1][JugadasPosibles[i][2]][AtrPalo]; };
    auto numero = [&](int i) { return Cartas[yo][1][JugadasPosibles[i][2]][AtrNumero]; };
    auto fuerza = [&](int i) { return FuerzaCarta(palo(i), numero(i)); };

    int fuerzaMesa = 0;
    for (int s = 1; s <= 4; ++s) {
        if (CartaEnMesa[s][1] > 0)
            fuerzaMesa = std::max<int>(fuerzaMesa, FuerzaCarta(CartaEnMesa[s][1], CartaEnMesa[s][2]));
    }
    PosCartaElegida = 0;
    // The default is the lowest key, the card the list ranks first to play.
    int elegido = 1;
    const bool ultimo = JugadasVuelta == NumJugadores;
    if (n >= 2) {
        // Last without duties: the first listed card at least as strong as the table is played if
        // taking is worth it. The first pointless weaker card becomes the reserve.
        if (ultimo && !HayObligacion) {
            int reserva = 0;
            for (int i = 1; i <= n; ++i) {
                const int v = Valor(numero(i));
                if (fuerza(i) >= fuerzaMesa) {
                    bool toma;
                    if (FiguraTute != 0) {
                        toma = nivel < 20 || numero(i) != FiguraTute;
                    } else if (HayCante) {
                        toma = !(nivel >= 40 && (numero(i) == 11 || numero(i) == 12) && CantePosible[palo(i)]);
                    } else if (caracter == 3) {
                        toma = true;
                    } else if (caracter == 2) {
                        toma = a.puntosMesa >= v + a.valorPareja + (nivel < 50 ? 3 : 1);
                    } else {
                        // Example: level 60 gives t 4, so 10 points on the table with a pointless
                        // card takes.
                        const int t = nivel < 50 ? 10 : 4;
                        toma = a.puntosMesa >= v + a.valorPareja + t || v >= t;
                    }
                    if (toma) {
                        elegido = i;
                        break;
                    }
                } else if (reserva == 0 && v == 0) {
                    reserva = i;
                }
            }
            if (!HayCante && FiguraTute == 0) {
                const bool triunfo = palo(elegido) == PaloQuePinta;
                const int v = Valor(numero(elegido));
                // Example: AzarTurno 0.5 and character 2 give floor(1.5)+4 = 5.
                const int umbralAzar = static_cast<int>(std::floor(3 * AzarTurno)) + 2 * caracter;
                const bool descarta =
                    (a.puntosMesa + v + a.valorPareja < umbralAzar && triunfo) ||
                    (nivel > 60 && a.puntosMesa == 0 && v >= 10 && triunfo) ||
                    (nivel > 80 && triunfo && a.puntosMesa < v + a.valorPareja && caracter > 1);
                if (descarta) elegido = (nivel > 50 && reserva != 0) ? reserva : 1;
            }
        } else if (ultimo) {
            switch (a.tipoObligacion) {
                case 1:
                    if (nivel < 30) {
                        elegido = n;
                    } else if (nivel < 60 && caracter == 1 && JugadasPosibles[1][1] > 500) {
                        for (int i = n; i >= 1; --i) {
                            if (fuerza(i) > fuerzaMesa) {
                                elegido = i;
                                break;
                            }
                        }
                    }
                    break;
                case 2:
                    if (nivel < 60) elegido = n;
                    break;
                case 3:
                    // Spends the last-listed trump when a higher trump is still out and it beats
                    // the table.
                    if (nivel > 80 && TriunfoMayorFuera(yo) > OrdenCarta[numero(n)] && fuerza(n) > fuerzaMesa)
                        elegido = n;
                    break;
                default:
                    break;
            }
        } else {
            // Example: 8 cards with a Tute gives index 4. Indices from hand size are kept in range
            // further down.
            if (cartas > 4 && FiguraTute != 0) elegido = cartas - 4;
            // Example: 5 cards, 4 of them sure, gives index 2.
            if (nivel > 75 && a.cartasSeguras > 1 && cartas - a.cartasSeguras <= 1)
                elegido = cartas - a.cartasSeguras + 1;
        }
    }
    // Cleared so only this turn's search can set it.
    PosCartaBusqueda = 0;
    if (BusquedaHecha && !HayCante && FiguraTute == 0) EligeCartaPorBusqueda();
    if (nivel < 90 && static_cast<int>(std::floor(100 * AzarTurno + 1)) > nivel) {
        // Example: level 40, AzarTurno 0.5 gives 51 > 40, and elegido 4 becomes floor(3) = 3, a
        // pick within 1..elegido.
        elegido = static_cast<int>(std::floor(AzarTurno * elegido + 1));
    }
    // The choice stays inside the legal list, however short the duties made it.
    if (n > 0) {
        elegido = std::clamp(elegido, 1, n);
        PosCartaElegida = JugadasPosibles[elegido][2];
    }
    // The search knows nothing of this trick's duties: its card is played only if listed.
    for (int i = 1; i <= n && PosCartaBusqueda != 0; ++i) {
        if (JugadasPosibles[i][2] == PosCartaBusqueda) {
            PosCartaElegida = PosCartaBusqueda;
            break;
        }
    }
    if (ModoTutor) NivelJuego[yo] = static_cast<int16_t>(nivelGuardado);
}

}  // namespace vdr
