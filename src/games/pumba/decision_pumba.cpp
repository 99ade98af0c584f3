/*
 * Chooses the card the seat in turn lays in Pumba. DecideJugadaPumba clears PonderacionPumba,
 * finds the next, second and previous seats, and counts what remains of each suit and número. It
 * marks the suits where an As lets the seat play again, designates who shouts or catches, and
 * picks the suit a Sota would name. It then scores each legal card in its own row, sorts the cards
 * by score into JugadasPosibles and takes the best row or a random one, depending on the level and
 * AzarTurno. AzarTurno must be drawn before the call; the same value decides both the shout and
 * the choice.
 */
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "games/pumba/estado_pumba.h"
#include "games/pumba/pumba.h"
#include "games/trick/reglas.h"  // CuentaCartasPalo
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/turno.h"

namespace vdr {

using namespace pumba;

namespace {

// kConservador and kAgresivo are compared with CaracterJugador. kSinPalo lies below any interest a
// suit can reach, so it marks that no suit was chosen.
constexpr int kConservador = 1;
constexpr int kAgresivo = 3;
constexpr int kSinPalo = -999;

// Saturates rather than wraps: 40000 becomes 32767.
int16_t A16(int valor) {
    return static_cast<int16_t>(std::clamp(valor, int{INT16_MIN}, int{INT16_MAX}));
}

int Cartas1(int jugador) { return NumCartas[jugador][1]; }

// 100 × part \ whole, truncated; `valor` is left as it was for an empty hand.
void Porcentaje(int parte, int todo, int& valor) {
    // Integer division truncates: 1 of 3 gives 33.
    if (todo != 0) valor = 100 * parte / todo;
}

// The share, with its fraction, of a seat's cards that could answer the card (palo,
// número): the Doses after a Dos; else the Doses, the Sotas and the cards of its número or
// suit. A seat without cards keeps the value it had.
void CuotasRespuesta(int palo, int numero, std::array<double, 5>& cuota) {
    // Seats 1..4 write cuota[1..4]; cuota[0] is never written.
    for (int s = 1; s <= 4; ++s) {
        const int n = Cartas1(s);
        if (n == 0) continue;
        int responden = 0;
        for (int k = 1; k <= n && k <= kMaxSlots; ++k) {
            const int p = Cartas[s][1][k][AtrPalo];
            const int m = Cartas[s][1][k][AtrNumero];
            // After a Dos only another Dos answers. Otherwise a Dos, a Sota (10), the same número
            // or the same suit answers. A seat holding 4 cards with 2 that answer gives 50.0.
            responden += numero == 2 ? m == 2 : (m == 2 || m == 10 || m == numero || p == palo);
        }
        cuota[s] = 100.0 * responden / n;
    }
}

struct Vecinos {
    int16_t siguiente;
    int16_t segundo;
    int16_t anterior;
};

void CuentaQuedan() {
    for (int p = 1; p <= 4; ++p) {
        int jugadas = 0;
        // Each suit counts 10 cards less those of numbers in play (NumeroEnJuego) already laid: 3
        // laid leaves 7.
        for (int n = 1; n <= 13; ++n) jugadas += NumeroEnJuego[n] && JugadorDeCarta[p][n] != 0;
        QuedanPalo[p] = A16(10 - jugadas);
    }
    for (int n = 1; n <= 13; ++n) {
        int jugadas = 0;
        for (int p = 1; p <= 4; ++p) jugadas += JugadorDeCarta[p][n] != 0;
        // Each número has 4 copies less those already laid.
        QuedanValor[n] = A16(4 - jugadas);
    }
}

// Who shouts or who catches: the seat in turn when it will shout, else the automatic seat
// with the highest threshold that will catch it. One random number serves every seat.
void DesignaGritoYCaza(int yo) {
    JugadorPumba = 0;
    int mejor = -99;
    // For a seat at level 60, the seat in turn shouts when azar < 55, and another seat catches
    // when azar < 35.
    const float azar = static_cast<float>(AzarTurno) * 100.0f;
    for (int s = 1; s <= 4; ++s) {
        if (Cartas1(s) == 0) continue;
        const int umbral = NivelJuego[s] - (s == yo ? 5 : 25);
        if (!(azar < static_cast<float>(umbral))) continue;
        // The seat in turn takes over whenever it qualifies, even after an automatic seat was
        // picked, and the search stops there.
        if (s == yo) {
            JugadorPumba = static_cast<int16_t>(s);
            break;
        }
        // Only automatic seats (ControlJuego 1) catch. Because of the strict >, ties keep the
        // lower-numbered seat.
        if (ControlJuego[s] == 1 && umbral > mejor) {
            JugadorPumba = static_cast<int16_t>(s);
            mejor = umbral;
        }
    }
}

// The interest of naming each suit, the seat's own share of it against the next players',
// halved at every step away; returns the best interest among the suits with two cards or
// more still to come, and leaves its suit (0 for none) in PaloElegido.
int EligePaloDeSota(int yo) {
    for (int p = 1; p <= 4; ++p) {
        int interes = 0;
        int16_t s = static_cast<int16_t>(yo);
        double f = 1.0;
        // Walks JugadoresEnMano seats from yo with weights 1, ½, ¼… The seat's own share is added
        // and the others' are subtracted. Own 50%, next 40% and second 20% give 50 − 20 − 5 = 25.
        for (int i = 0; i < JugadoresEnMano && i < 4; ++i) {
            int parte = 0;
            if (Cartas1(s) != 0) {
                Porcentaje(CuentaCartasPalo(s, p), Cartas1(s), parte);
                interes = Redondea(interes + parte * f * (s == yo ? 1 : -1));
            }
            AvanzaJugador(s);
            f /= 2;
        }
        InteresPalo[p] = A16(interes);
    }
    int mejor = kSinPalo;
    PaloElegido = 0;
    for (int p = 1; p <= 4; ++p) {
        // A suit needs at least 2 cards still to come. Ties go to the lower suit; with none,
        // kSinPalo is returned and PaloElegido stays 0.
        if (QuedanPalo[p] >= 2 && InteresPalo[p] > mejor) {
            mejor = InteresPalo[p];
            PaloElegido = static_cast<int16_t>(p);
        }
    }
    return mejor;
}

// Scores the legal card in `slot` in its row of PonderacionPumba; returns the sum.
int PuntuaCarta(int yo, int slot, const Vecinos& v, int mejorInteres) {
    // Each kind of card writes its own columns: 2 low cards, 4 As, 6 Siete, 8 Caballo, 10–11 Dos,
    // 12–14 Sota. Columns 16, 18 and 20 hold the next player's hold of the suit in force, the
    // share of copies of this número and the rest of the suit. `siguiente` follows who plays after
    // this card.
    auto& fila = PonderacionPumba[slot];
    const int p = Cartas[yo][1][slot][AtrPalo];
    const int n = Cartas[yo][1][slot][AtrNumero];
    const int nivel = NivelJuego[yo];
    const int caracter = CaracterJugador[yo];
    const bool dos = JugadoresEnMano == 2;
    int siguiente = v.siguiente;

    std::array<double, 5> cuota{};
    // Shares are needed only with three or more players and only for a Siete, Caballo or Dos.
    if (!dos && (n == 7 || n == 11 || n == 2)) CuotasRespuesta(p, n, cuota);

    switch (n) {
        case 3: case 4: case 5: case 6: case 12:
            // A 5 gives 5 × 3 = 15 for a conservative seat and 5 × 1 = 5 for an aggressive one.
            fila[2] = A16(n * (4 - caracter));
            break;
        case 1:
            if (!PuedeSeguirPalo[p]) {
                fila[4] = -20;
            } else {
                fila[4] = A16(CuentaCartasPalo(yo, p) + 20);
                if (Cartas1(yo) == 2 && nivel > 80) fila[4] = 200;
                // A playable As keeps the turn, so the seat itself plays next.
                siguiente = yo;
            }
            break;
        case 7:
            // The Siete reverses play, so the previous seat moves next; it scores when the next
            // seat answers better than the previous one.
            if (!dos && cuota[v.siguiente] > cuota[v.anterior]) fila[6] = 20;
            siguiente = v.anterior;
            break;
        case 11:
            if (dos) {
                fila[8] = A16(nivel / 3);
                siguiente = yo;
            } else {
                if (cuota[v.segundo] < cuota[v.siguiente]) fila[8] = 20;
                // With three or more players the Caballo skips the next seat, so the second seat
                // plays after it.
                siguiente = v.segundo;
            }
            break;
        case 2:
            if (dos) {
                fila[10] = caracter == kAgresivo ? 40 : 20;
                siguiente = yo;
            } else {
                if (cuota[v.segundo] < cuota[v.siguiente]) fila[10] = 30;
                // Column 11 scores when the next seat holds fewer cards than the second.
                if (Cartas1(v.siguiente) < Cartas1(v.segundo)) fila[11] = 30;
                siguiente = v.segundo;
            }
            break;
        case 10: {
            // Worth the best suit interest; a conservative seat halves it, so an interest of 30
            // gives 15.
            fila[12] = A16(caracter == kConservador ? Redondea(mejorInteres * 0.5) : mejorInteres);
            // When an aggressive seat names a suit other than the one in force, the card also
            // earns the next seat's share of the current suit.
            if (caracter == kAgresivo && PaloElegido != PaloQuePinta) {
                int parte = 0;
                Porcentaje(CuentaCartasPalo(v.siguiente, PaloQuePinta), Cartas1(v.siguiente), parte);
                fila[14] = A16(parte);
            }
            break;
        }
        default:
            break;
    }

    // A Sota leaves in force the suit it names, not its own.
    const int paloQueQueda = n == 10 ? PaloElegido : p;
    int parte = 0;
    if (Cartas1(siguiente) != 0) {
        Porcentaje(CuentaCartasPalo(siguiente, paloQueQueda), Cartas1(siguiente), parte);
        // Half the next player's share of that suit counts against the card: 60% gives −30.
        fila[16] = A16(Redondea(-0.5 * parte));
    }
    const int mios = CuentaCartasValor(yo, n);
    // The range check and the nonzero count avoid a bad index and a division by zero. With 2
    // copies held of 4 left the share is 50 and the score 25; a single copy is halved again.
    if (n >= 1 && n <= 13 && QuedanValor[n] != 0) {
        fila[18] = A16(Redondea(0.5 * (100 * mios / QuedanValor[n])));
        if (mios == 1) fila[18] = A16(Redondea(0.5 * fila[18]));
    }
    int otras = 0;
    for (int k = 1; k <= Cartas1(yo) && k <= kMaxSlots; ++k) {
        const int m = Cartas[yo][1][k][AtrNumero];
        // Other cards of the same suit, Doses and Sotas excluded, count: none gives −10 and three
        // give +20.
        otras += k != slot && Cartas[yo][1][k][AtrPalo] == p && m != 2 && m != 10;
    }
    fila[20] = A16((otras - 1) * 10);

    int suma = 0;
    // Columns 1..40 are summed; column 0 holds the total.
    for (int c = 1; c < kColumnasPonderacion; ++c) suma += fila[c];
    fila[0] = A16(suma);
    return suma;
}

struct Candidata {
    int clave;
    int slot;
};

}  // namespace

void DecideJugadaPumba() {
    const int yo = JugadorActual;
    if (yo < 1 || yo > 4) return;
    const int16_t nivelGuardado = NivelJuego[yo];
    // Tutor mode scores at level 100, so the best card is suggested; the level is restored at the
    // end.
    if (ModoTutor) NivelJuego[yo] = 100;

    for (auto& fila : PonderacionPumba) std::fill(std::begin(fila), std::end(fila), int16_t{0});
    Vecinos v{static_cast<int16_t>(yo), 0, static_cast<int16_t>(yo)};
    AvanzaJugador(v.siguiente);
    // `segundo` copies `siguiente` before its own step, so it lands two seats on.
    v.segundo = v.siguiente;
    AvanzaJugador(v.segundo);
    RetrocedeJugador(v.anterior);

    CuentaQuedan();
    for (int p = 1; p <= 4; ++p) {
        // A suit lets an As keep the turn only when the seat holds that As and at least two cards
        // of the suit.
        PuedeSeguirPalo[p] = CuentaCartasPalo(yo, p) >= 2 && BuscaCarta(yo, p, 1);
    }
    // Both calls must precede the scoring: PuntuaCarta reads JugadorPumba's neighbours' counts,
    // PaloElegido and mejorInteres.
    DesignaGritoYCaza(yo);
    const int mejorInteres = EligePaloDeSota(yo);

    std::vector<Candidata> candidatas;
    // Slots beyond the scoring rows are not scored.
    for (int slot = 1; slot <= Cartas1(yo) && slot < kFilasPonderacion; ++slot) {
        const int p = Cartas[yo][1][slot][AtrPalo];
        const int n = Cartas[yo][1][slot][AtrNumero];
        if (!SePuedeEcharCarta(p, n)) continue;
        // The +200 offset keeps the keys of most cards positive: a score of −30 gives 170.
        candidatas.push_back({PuntuaCarta(yo, slot, v, mejorInteres) + 200, slot});
    }
    // Highest key first; equal keys in slot order.
    std::stable_sort(candidatas.begin(), candidatas.end(),
                     [](const Candidata& a, const Candidata& b) { return a.clave > b.clave; });

    for (auto& fila : JugadasPosibles) fila[0] = fila[1] = fila[2] = 0;
    NumJugadasPosibles = 0;
    // Rows 1..size−1 hold cards; row 0 stays at zero.
    const int cabe = static_cast<int>(std::size(JugadasPosibles)) - 1;
    for (const auto& c : candidatas) {
        if (NumJugadasPosibles >= cabe) break;
        ++NumJugadasPosibles;
        JugadasPosibles[NumJugadasPosibles][1] = A16(c.clave);
        JugadasPosibles[NumJugadasPosibles][2] = static_cast<int16_t>(c.slot);
    }

    const int nivel = NivelJuego[yo];
    int fila = 1;
    const int r = static_cast<int>(std::floor(AzarTurno * 100 + 1));
    // The best row is taken when the level is 90 or more, or when r ≤ level. Otherwise a random
    // row is taken: at level 70 with AzarTurno 0.85 and 4 options, r = 86 and the row is
    // floor(0.85 × 4 + 1) = 4.
    if (!(nivel >= 90 || r <= nivel) && NumJugadasPosibles > 0) {
        fila = std::clamp(static_cast<int>(std::floor(AzarTurno * NumJugadasPosibles + 1)), 1,
                          static_cast<int>(NumJugadasPosibles));
    }
    // With no legal card, row 1 stays cleared and PosCartaElegida becomes 0.
    PosCartaElegida = JugadasPosibles[fila][2];
    if (ModoTutor) NivelJuego[yo] = nivelGuardado;
}

}  // namespace vdr
