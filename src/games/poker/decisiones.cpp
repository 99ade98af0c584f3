// The computer players of Póker: how much to stake in a betting round and which cards to
// change in the discard round. Both read AzarTurno and draw nothing of their own.

#include <algorithm>
#include <cmath>

#include "core/codigos.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "games/poker/jugadas.h"
#include "games/poker/poker.h"
#include "games/poker/tablas_poker.h"
#include "model/apuestas.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"

namespace vdr {

namespace {

// FaseJuego equal to this marks the first betting round. There the seat's own stake is read from
// column 3 of Apuestas, and in later rounds from column 5.
constexpr int kRondaPrimera = 3;
constexpr int kFilaAnte = 2;

// Rounded to the nearest whole number, halves to the even one. Amounts are worked out in
// wide integers and doubles so no product overflows.
int Red(double v) { return static_cast<int>(std::nearbyint(v)); }
// Clamps before narrowing, so out-of-range amounts saturate instead of wrapping: 40000 becomes
// 32767 and -40000 becomes -32768.
int16_t A16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// Codes outside 1..17 count as absent before the table is indexed. A nonzero field 0 is what marks
// a category as present in the seat's row.
bool Presente(int jugador, int codigo) {
    return codigo >= 1 && codigo <= 17 && ClasificacionJugadas[jugador][codigo][0] != 0;
}
int Variante(int jugador, int codigo) { return ClasificacionJugadas[jugador][codigo][7]; }
int Campo(int jugador, int codigo, int f) { return ClasificacionJugadas[jugador][codigo][f]; }

// A seat still takes part while its serie 1 holds at least one card. Every rival loop below skips
// seats without cards.
bool TieneCartas(int p) { return NumCartas[p][1] > 0; }

// The tutor plays at the top level for its call; the seat's setting comes back after it.
class NivelDelTutor {
  public:
    // Saves the seat's own level before the tutor override. The destructor puts it back, so every
    // return from the deciding functions restores it.
    explicit NivelDelTutor(int jugador) : jugador_(jugador), nivel_(NivelJuego[jugador]) {
        if (ModoTutor) NivelJuego[jugador] = 100;
    }
    ~NivelDelTutor() {
        if (ModoTutor) NivelJuego[jugador_] = nivel_;
    }
    NivelDelTutor(const NivelDelTutor&) = delete;
    NivelDelTutor& operator=(const NivelDelTutor&) = delete;

  private:
    int jugador_;
    int16_t nivel_;
};

// The strength class of the seat's hand: 1 weak, 2 fair, 3 strong.
int ClaseDeMano(int yo, int mejor, int car, int nivel, bool primera) {
    // In the first round, a trio or better is strong and anything above high card is fair. A bare
    // high card is fair only for levels above 80 with a draw that suits the character: character 2
    // needs variant 1 of a colour draw, while character 3 takes any colour draw or a straight draw
    // when CartasEnBaraja is at least 4 or the variant is 1.
    if (primera) {
        if (mejor >= JugTrio) return 3;
        if (mejor > JugCartaMayor) return 2;
        if (nivel > 80) {
            if (car == 2 && ((Presente(yo, JugProyEscColor) && Variante(yo, JugProyEscColor) == 1) ||
                             (Presente(yo, JugProyColor) && Variante(yo, JugProyColor) == 1)))
                return 2;
            if (car == 3 &&
                (Presente(yo, JugProyEscColor) || Presente(yo, JugProyColor) ||
                 (Presente(yo, JugProyEscalera) &&
                  (CartasEnBaraja >= 4 || Variante(yo, JugProyEscalera) == 1))))
                return 2;
        }
        return 1;
    }
    // In later rounds, only character 3 counts a trio as strong and a pair as fair. For example, a
    // pair held by character 2 is weak.
    if (mejor > JugTrio) return 3;
    if (mejor == JugTrio) return car == 3 ? 3 : 2;
    if (mejor > JugPareja) return 2;
    if (mejor == JugPareja) return car == 3 ? 2 : 1;
    return 1;
}

// A bluff draw of 1 in k.
bool Suerte(int k) { return static_cast<int>(std::floor(AzarTurno * k + 1)) == 1; }

// The value of a card for keeping it: the ace above the king.
int ValorDescarte(int numero) { return numero == 1 ? 14 : numero; }

}  // namespace

// Averages the characters of the other seats still holding cards, after taking 1 off the sum and
// keeping the sum at least n, rounded half to even. Rivals 3 and 2 give (5-1)/2 = 2. Rivals 1 and
// 1 give max(1,2)/2 = 1. With no rival left, it gives 2.
int HallaCaracterRivales() {
    int s = 0;
    int n = 0;
    for (int p = 1; p <= 4; ++p) {
        if (p == JugadorActual || !TieneCartas(p)) continue;
        s += CaracterJugador[p];
        ++n;
    }
    if (n == 0) return 2;
    s -= 1;
    if (s < n) s = n;
    return Red(static_cast<double>(s) / n);
}

// Writes TopeApuesta and ApuestaAutomatica for the seat to act. In ApuestaAutomatica, -1 is an
// answer distinct from 0, and it is also the floor for the amount.
void DecideApuestaPoker() {
    const int yo = JugadorActual;
    // Outside seats 1..4 nothing is written, and both globals keep their previous values.
    if (yo < 1 || yo > 4) return;
    NivelDelTutor tutor(yo);
    const bool primera = FaseJuego == kRondaPrimera;
    const int fase = primera ? 3 : 5;
    const int m = Apuestas[yo][1][fase];
    const int mayor = ApuestaMayor;
    const int total = TotalApostado(yo, 1);

    // The ceiling.
    int tope;
    // In the first round, the ceiling is half of what remains of ApuestaMaxima after the seat's
    // column-2 stake, minus what the seat has already put in this round. It is raised to the
    // highest stake so that calling always fits.
    if (primera) {
        tope = (ApuestaMaxima - Apuestas[yo][1][kFilaAnte]) / 2 - m;
        // C++ division truncates toward zero, so a negative remainder is redone with floor. For
        // -5, the integer result would be -2, but floor(-2.5) gives -3.
        if (ApuestaMaxima - Apuestas[yo][1][kFilaAnte] < 0)
            tope = static_cast<int>(std::floor((ApuestaMaxima - Apuestas[yo][1][kFilaAnte]) / 2.0)) - m;
        if (mayor > tope) tope = mayor;
    } else {
        tope = ApuestaMaxima - total;
    }
    TopeApuesta = A16(tope);

    // The rivals that really hold more (read only by the best players).
    const int mejorAntes = MejorJugada[yo];
    int k = 0;
    if (!primera) {
        for (int p = 1; p <= 4; ++p) {
            if (p == yo || !TieneCartas(p)) continue;
            const int16_t rival = static_cast<int16_t>(p);
            ClasificaJugadas(rival);
            if (MejorJugada[p] > mejorAntes) ++k;
        }
    }
    // The seat is reclassified after the rivals. This refreshes its MejorJugada and its
    // ClasificacionJugadas row, which ClaseDeMano and the rest of this function read.
    ClasificaJugadas(JugadorActual);
    const int mejor = MejorJugada[yo];
    const int car = CaracterJugador[yo];
    const int nivel = NivelJuego[yo];
    // The bluff flag starts cleared each first round. Only the bluff branches set it again.
    if (primera) Farol[yo] = false;
    const int clase = ClaseDeMano(yo, mejor, car, nivel, primera);

    // The rivals guessed stronger from their discards and their stakes.
    int e = 0;
    int s = 0;
    // A rival is guessed at its maximum estimate once its column-5 stake reaches a share of the
    // ceiling that depends on its character: above 5% for character 1, at least 15% for 2, and at
    // least 30% for 3. With tope 100, a character-2 rival that staked 15 reaches it. s keeps the
    // last rival guessed stronger.
    if (!primera) {
        for (int p = 1; p <= 4; ++p) {
            if (p == yo || !TieneCartas(p)) continue;
            const int apostado = Apuestas[p][1][5];
            int est = EstimacionMinima[p];
            const int cp = CaracterJugador[p];
            if ((cp == 1 && apostado > 0.05 * tope) || (cp == 2 && apostado >= 0.15 * tope) ||
                (cp == 3 && apostado >= 0.30 * tope))
                est = EstimacionMaxima[p];
            if (est > mejor) {
                ++e;
                s = p;
            }
        }
    }
    // f is the seat's best category code divided by 10. It widens the raise of character 3 as the
    // hand improves.
    const double f = mejor / 10.0;
    const int r = HallaCaracterRivales();
    const int fichas = SumaFichas(yo);

    int a = 0;
    // There is a stake to face, and c is what the seat lacks to match it.
    if (mayor > 0) {
        const int c = mayor - m;
        // A weak hand gives -1 by default. A character-3 seat facing rivals of average 2 or less
        // raises to twice the stake, 1 time in 3 if it is already bluffing and otherwise 1 in 8.
        if (clase == 1) {
            a = -1;
            if (r <= 2 && car == 3 && Suerte(Farol[yo] ? 3 : 8)) {
                a = 2 * mayor;
                Farol[yo] = true;
            }
            // With cautious rivals out of the way (r ≥ 2) in the first round, a weak hand calls
            // when AzarTurno * 9 / car < 1. For character 3, that is AzarTurno < 1/3. This
            // overrides a bluff drawn just above.
            if (primera && r >= 2 && static_cast<int>(std::floor(AzarTurno * 9 / car + 1)) == 1)
                a = c;
        } else if (clase == 2) {
            a = c;
            if (primera) {
                // Facing a single-minded field (r == 1) with nothing staked yet, a fair hand gives
                // -1 when the call reaches (car/5 + 0.1) of the ceiling. For character 2, that is
                // half of it.
                if (r == 1 && m == 0 && c >= (car / 5.0 + 0.1) * tope) a = -1;
                if (c >= tope / 2.0 && car < 3 && nivel > 80) a = -1;
            } else if (e >= 2) {
                a = -1;
            } else {
                if (e == 1 && s != 0 && CaracterJugador[s] == 1 && car == 3 &&
                    Suerte(Farol[yo] ? 2 : 5)) {
                    a = 2 * mayor;
                    Farol[yo] = true;
                }
                // Players of level 91 and up who see a truly stronger rival give -1 once the call
                // exceeds 15% of the ceiling or 10% of their chips.
                if (nivel >= 91 && k >= 1 && (c > 0.15 * tope || c > 0.1 * fichas)) a = -1;
            }
        } else {
            if (car == 1) {
                a = c;
            } else if (car == 2) {
                // Character 2 scales the call by 1 + AzarTurno * r / 3. With r = 3, AzarTurno 0.5
                // and c = 10, this gives Red(15) = 15.
                a = Red((AzarTurno * r / 3.0 + 1) * c);
                if (!primera && e >= 1) a = c;
            } else {
                a = Red((r * f * AzarTurno + 1) * c);
                if (!primera && e >= 2) a = c;
            }
            if (nivel >= 91 && k >= 1 && (c > 0.35 * tope || c > 0.3 * fichas)) a = -1;
        }

        // Adjustments.
        if (m + a > mayor && m + a < 1.25 * mayor) a = Red(1.2 * mayor - m);
        if (a > 0) {
            // A raise less than a quarter of mayor above the call becomes the call. Other raises
            // over 10 drop to a multiple of 5.
            if (a - c < 0.25 * mayor) a = c;
            if (a != c && a > 10) a = 5 * (a / 5);
            const int t = m + a;
            // Once the seat's total reaches 40% of a maximum of at least 40, the total is floored
            // to a multiple of 5. With m 18, a 3 and maximum 50, t is 21 and d is 20 - 18 = 2. If
            // d is zero or less, 5 is added.
            if (t >= 0.4 * ApuestaMaxima && a != c && ApuestaMaxima >= 40) {
                const int d = 5 * (t / 5) - m;
                a = d <= 0 ? d + 5 : d;
            }
        }
    } else {
        // With no stake to face, a weak hand checks with 0. The bluff here opens at half the
        // ceiling when AzarTurno < 0.2.
        if (clase == 1) {
            a = 0;
            if (r <= 2 && car == 3 && AzarTurno < 0.2) {
                a = Red(tope / 2.0);
                Farol[yo] = true;
            }
        } else if (clase == 2) {
            // The divisor is 1..3 plus 3 * (4 - car). For character 3 and AzarTurno 0, a fair hand
            // opens at a quarter of the ceiling.
            a = Red(tope / static_cast<double>(static_cast<int>(std::floor(3 * AzarTurno + 1)) +
                                               3 * (4 - car)));
            if (r == 1 && car == 1) a = 0;
        } else {
            // A strong hand uses 1..2 plus 2 * (4 - car), so it opens higher than a fair one. It
            // is cut to 60% when r is 1.
            a = Red(tope / static_cast<double>(static_cast<int>(std::floor(2 * AzarTurno + 1)) +
                                               2 * (4 - car)));
            if (r == 1) a = Red(0.6 * a);
            if (!primera && e >= 2) a = 0;
        }
        if (a > 0) {
            if (a > 10) a = 5 * (a / 5);
            const int t = m + a;
            if (t >= 0.4 * ApuestaMaxima && ApuestaMaxima >= 40) {
                const int d = 5 * (t / 5) - m;
                a = d <= 0 ? d + 5 : d;
            }
        }
    }

    // The caps apply in order: the ceiling, what is left of ApuestaMaxima, and the seat's own
    // chips.
    if (a > tope) a = tope;
    if (a + total > ApuestaMaxima) a = ApuestaMaxima - total;
    if (a > fichas) a = fichas;
    // w is the most any remaining rival can reach, counting its stakes plus its chips. Staking
    // past that would commit chips nobody can match.
    int w = 0;
    for (int p = 1; p <= 4; ++p) {
        if (p == yo || !TieneCartas(p)) continue;
        w = std::max(w, TotalApostado(p, 1) + SumaFichas(p));
    }
    if (total + a > w) a = w - total;
    // With nobody left to answer, a raise becomes the call: what is missing to reach the
    // level, not the level again.
    if (m + a > mayor && HanIdoTodosConResto()) a = std::max(mayor - m, 0);
    // When PuedeAbrir() is false, the answer is 0, even over a -1 chosen above. Only after this
    // does the -1 floor absorb caps that went negative.
    if (!PuedeAbrir()) a = 0;
    if (a < -1) a = -1;
    if (primera && a == 0) Farol[yo] = false;
    ApuestaAutomatica = A16(a);
}

void DecideDescartePoker() {
    const int yo = JugadorActual;
    if (yo < 1 || yo > 4) return;
    NivelDelTutor tutor(yo);
    ClasificaJugadas(JugadorActual);
    const int mejor = MejorJugada[yo];
    const int car = CaracterJugador[yo];
    const int nivel = NivelJuego[yo];
    auto presente = [&](int codigo) { return Presente(yo, codigo); };

    // guarda is the category whose cards are kept. It starts as the best made hand and may switch
    // to a draw, depending on character and level.
    int guarda = mejor;
    if (mejor == JugColor) {
        if (car == 2 && presente(JugProyEscColor)) guarda = JugProyEscColor;
        if (car == 3 && presente(JugProy3EscColor) && LimiteDescartes > 1) guarda = JugProy3EscColor;
    } else if (mejor == JugFiguras) {
        if (car == 2 || car == 3) {
            if (presente(JugTrio)) guarda = JugTrio;
            if (presente(JugDoblePareja)) guarda = JugDoblePareja;
            if (car == 3) {
                if (presente(JugPareja)) guarda = JugPareja;
                if (presente(JugProyEscColor)) guarda = JugProyEscColor;
            }
        }
    } else if (mejor == JugDoblePareja) {
        if (car == 3 && presente(JugProy3EscColor)) guarda = JugProy3EscColor;
    } else if (mejor == JugPareja) {
        if (nivel > 49) {
            if (car == 2) {
                if (presente(JugProyEscColor) && Variante(yo, JugProyEscColor) == 1) guarda = JugProyEscColor;
                if (presente(JugProyColor) && Variante(yo, JugProyColor) == 1) guarda = JugProyColor;
            } else if (car == 3) {
                if (presente(JugProyEscalera) && Variante(yo, JugProyEscalera) == 1) guarda = JugProyEscalera;
                if (presente(JugProyFiguras)) guarda = JugProyFiguras;
                if (presente(JugProyColor)) guarda = JugProyColor;
                if (presente(JugProyEscColor)) guarda = JugProyEscColor;
            }
        }
        const int16_t jugador = static_cast<int16_t>(yo);
        // With a joker in hand, a pair whose number is not 1 is dropped for high card by levels
        // above 59. The joker rule below then keeps only the joker and possibly one high card.
        if (guarda == JugPareja && TieneComodin(jugador) && Campo(yo, JugPareja, 1) != 1 &&
            nivel > 59)
            guarda = JugCartaMayor;
    } else if (mejor == JugCartaMayor) {
        guarda = JugCartaMayor;
        if (presente(JugProy3Escalera) && LimiteDescartes > 1) guarda = JugProy3Escalera;
        if (presente(JugProy3EscColor) && LimiteDescartes > 1) guarda = JugProy3EscColor;
        if (presente(JugProyFiguras)) {
            guarda = JugCartaMayor;
            if (nivel > 49 && (car == 2 || car == 3)) guarda = JugProyFiguras;
        }
        if (presente(JugProyEscalera)) {
            guarda = JugCartaMayor;
            if (nivel > 49) {
                if ((car == 2 && Variante(yo, JugProyEscalera) == 1) || car == 3)
                    guarda = JugProyEscalera;
            } else if (presente(JugProyFiguras)) {
                guarda = JugProyFiguras;
            }
        }
        if (presente(JugProyColor)) {
            guarda = JugCartaMayor;
            if (nivel > 59 && (car == 2 || car == 3)) guarda = JugProyColor;
        }
        if (presente(JugProyEscColor)) {
            guarda = JugCartaMayor;
            if (nivel > 24) {
                if (car == 2 &&
                    !(Variante(yo, JugProyEscColor) != 1 && Campo(yo, JugCartaMayor, 1) == 1))
                    guarda = JugProyEscColor;
                if (car == 3) guarda = JugProyEscColor;
            }
        }
    }

    // Every slot starts unmarked, so the result does not depend on a previous call.
    for (bool& d : DescartesElegidos) d = false;
    const auto& mano = Cartas[yo][1];
    // Codes 1..6 have their combination laid out by OrdenaCartasJugada in CartasOrdenadas and
    // NumCartasJugada, which the draw marking reads.
    const bool esDraw = guarda >= 1 && guarda <= 6;
    if (esDraw) {
        const int16_t jugador = static_cast<int16_t>(yo);
        const int16_t codigo = static_cast<int16_t>(guarda);
        OrdenaCartasJugada(jugador, codigo);
    }
    bool comodinGuardado = false;
    // Fields 1 and 2 of the kept category give the numbers to hold. A pair, trio or poker uses c1,
    // and a double pair uses both.
    const int c1 = guarda >= 1 && guarda <= 17 ? Campo(yo, guarda, 1) : 0;
    const int c2 = guarda >= 1 && guarda <= 17 ? Campo(yo, guarda, 2) : 0;
    const int mayor = Campo(yo, JugCartaMayor, 1);
    for (int slot = 1; slot <= 5; ++slot) {
        const int numero = mano[slot][AtrNumero];
        const int palo = mano[slot][AtrPalo];
        bool marca = false;
        bool reglaComodin = false;
        // These categories keep all five cards.
        if (guarda == JugRepoker || guarda == JugEscaleraColor || guarda == JugFull ||
            guarda == JugColor || guarda == JugEscalera || guarda == JugFiguras) {
            marca = false;
        } else if (guarda == JugPoker || guarda == JugTrio || guarda == JugPareja) {
            marca = numero != c1;
            reglaComodin = true;
        } else if (guarda == JugDoblePareja) {
            marca = numero != c1 && numero != c2;
            reglaComodin = true;
        } else if (guarda == JugCartaMayor) {
            reglaComodin = true;
            marca = numero != mayor;
            if (!marca) {
                const bool guardable = (car == 3 && numero == 1) ||
                                       (car == 2 && (numero == 1 || numero == 13)) ||
                                       (car == 1 && (numero == 1 || numero > 10));
                if (comodinGuardado || !guardable) marca = true;
            }
        } else if (esDraw) {
            marca = true;
            for (int i = 1; i <= NumCartasJugada && i <= 5; ++i) {
                if (CartasOrdenadas[i][1] == palo && CartasOrdenadas[i][2] == numero) marca = false;
            }
        }
        // In the rule categories, the first joker met (numero above 90) is always kept. Any later
        // joker follows the normal marking.
        if (reglaComodin && numero > 90 && !comodinGuardado) {
            marca = false;
            comodinGuardado = true;
        }
        DescartesElegidos[slot] = marca;
    }

    // Within the limit: the highest marked natural cards are kept first. The count falls at
    // every pass, so only jokers marked never keep it above the limit.
    int marcadas = 0;
    for (int slot = 1; slot <= 5; ++slot) marcadas += DescartesElegidos[slot];
    while (marcadas > LimiteDescartes) {
        int elegido = 0;
        int valor = -1;
        for (int slot = 1; slot <= 5; ++slot) {
            // Jokers are skipped, and the marked card with the highest ValorDescarte is unmarked.
            // With limit 3 and marks on 2, 7, K and A, the ace is kept.
            if (!DescartesElegidos[slot] || mano[slot][AtrNumero] > 90) continue;
            const int v = ValorDescarte(mano[slot][AtrNumero]);
            if (v > valor) {
                valor = v;
                elegido = slot;
            }
        }
        if (elegido == 0) {
            // Only jokers are marked: the first of them stays.
            for (int slot = 1; slot <= 5 && elegido == 0; ++slot)
                if (DescartesElegidos[slot]) elegido = slot;
        }
        if (elegido != 0) DescartesElegidos[elegido] = false;
        --marcadas;
    }
}

}  // namespace vdr
