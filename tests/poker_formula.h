/*
 * Each branch builds on B, the hands of every code below k, and adds the hand's place inside band
 * k, counted up to and including its own group. Joker decks rescale a no-joker pattern count
 * through S, while straights, Póker, Repóker and Figuras instead cut the band into equal parts.
 */
#pragma once
// The order number computed the long way, by counting the rank patterns below a hand one
// by one (the loops the order tables replace). Used to check the tables and to time them.

#include <cmath>
#include <cstdint>

#include "games/poker/clasificacion.h"

namespace formula {

struct Baraja {
    int N;               // números per suit
    int CN;              // cards without jokers
    int cartasEnBaraja;  // the deck rule 1..6
    int comodines;
    const int32_t* cuentas;            // per code, this deck
    const int32_t* cuentasSinComodin;  // per code, the same deck without jokers
    vdr::CodigosJugadas cod;
};

// nearbyint rounds to nearest in the default mode, with halves going to even: 2.5 gives 2.
inline int64_t Redondea(double x) { return static_cast<int64_t>(std::nearbyint(x)); }

// After step i, r holds C(n, i+1), so each division is exact: C(12, 2) goes 12, then 12·11/2 = 66.
inline int64_t C(int n, int k) {
    if (k < 0 || k > n) return 0;
    int64_t r = 1;
    for (int i = 0; i < k; ++i) r = r * (n - i) / (i + 1);
    return r;
}

// Rank index: 2 → 1 … K → 12, A → 13, empty → −1; a joker takes field 8.
inline int Indice(const int16_t* f, int i) {
    // Números run 1..13 with the ace as 1, so the ace's 0 is moved above the king; a joker (91 and
    // up) is read through field 8.
    int r = f[i] - 1;
    if (r >= 90) r = f[8] - 1;
    if (r == 0) r = 13;
    return r;
}

inline int64_t Numero(const Baraja& b, int k, const int16_t* f) {
    const auto& K = b.cod;
    const int N = b.N, CN = b.CN, lo = 14 - N;
    const int r1 = Indice(f, 1), r2 = Indice(f, 2), r3 = Indice(f, 3), r4 = Indice(f, 4),
              r5 = Indice(f, 5);
    // Field 8's número with the ace as 14; it is 0 when field 8 is, so only hands with field 8 set
    // lose places here.
    const int J = f[8] == 1 ? 14 : f[8];
    const double Q = b.cuentas[k];
    int64_t B = 0;
    for (int c = 1; c < k; ++c) B += b.cuentas[c];
    // Scales by cuentas[k] / cuentasSinComodin[k] and rounds: a count of 100, with 1000 and 1200
    // hands, becomes 120.
    auto S = [&](int64_t x) -> int64_t {
        if (b.comodines == 0) return x;
        return Redondea(static_cast<double>(x) / b.cuentasSinComodin[k] * Q);
    };
    // Five-rank sets, highest first, that are not straights; the ace over lo..lo+3 is the low run.
    // n stops after the hand's own set, and a set never met gets all of them, 1277 with N = 13.
    auto conjuntos = [&]() -> int64_t {
        int64_t n = 0, todos = 0;
        bool hallado = false;
        for (int a = lo + 4; a <= 13; ++a)
            for (int bb = lo + 3; bb <= a - 1; ++bb)
                for (int c = lo + 2; c <= bb - 1; ++c)
                    for (int d = lo + 1; d <= c - 1; ++d)
                        for (int e = lo; e <= d - 1; ++e) {
                            const bool escalera =
                                a - e == 4 ||
                                (a == 13 && bb == lo + 3 && c == lo + 2 && d == lo + 1 && e == lo);
                            if (escalera) continue;
                            ++todos;
                            if (!hallado) ++n;
                            if (a == r1 && bb == r2 && c == r3 && d == r4 && e == r5)
                                hallado = true;
                        }
        return hallado ? n : todos;
    };
    if (k == K.Escalera || k == K.EscaleraColor) {
        // One part per top card: the low run, r1 = lo + 3, is part 1 and the ace-high run is part
        // N − 3. With Q = 10200 and N = 13 they give B + 1020 and B + 10200.
        return Redondea(static_cast<double>(B) + Q / (N - 3) * (r1 - lo - 2)) - J;
    }
    if (k == K.Repoker) return B + Redondea(Q / N * (r1 - lo + 1));
    // Each kicker rank up to r2 adds H, less one H when the kicker rank passed the quad rank. With
    // Q = 624, N = 13, nines and a king: P0 = 336, P1 = 384, result B + 380.
    if (k == K.Poker) {
        const double H = b.comodines == 0 ? 4.0 : b.comodines == 1 ? 20.0 : 36.333;
        const int64_t P0 = Redondea(Q / N * (r1 - lo));
        const int64_t P1 = Redondea(H * (r2 - lo + 1) + static_cast<double>(P0));
        return B + (r2 > r1 ? Redondea(static_cast<double>(P1) - H) : P1);
    }
    if (k == K.Color) return B + S(4 * conjuntos());
    // 1020 = 4^5 − 4, the suitings of five ranks that are not all one suit.
    if (k == K.CartaMayor) return B + 1020 * conjuntos();
    // Weight 24 = 4 trio suitings × 6 pair suitings.
    if (k == K.Full) {
        int64_t n = 0;
        for (int t = lo; t <= r1; ++t)
            for (int p = lo; p <= 13; ++p) {
                if (p == t) continue;
                ++n;
                if (t == r1 && p == r2) return B + S(24 * n);
            }
        return B + S(24 * n);
    }
    if (k == K.Trio) {
        int64_t T = 0;
        for (int t = lo; t <= r1 - 1; ++t) {
            // Below rule 4, a trio above index 9 with two face kickers of different ranks is
            // Figuras: 66 − 18 = 48 such pairs.
            const int64_t X = b.cartasEnBaraja < 4 && t > 9 ? C(12, 2) - 18 : 0;
            // The 6(N − 1) kicker pairs that are a pair of one rank would make a Full.
            T += 4 * (C(CN - 4, 2) - 6 * (N - 1) - X);
        }
        int64_t n = 0;
        for (int bb = lo; bb <= r2; ++bb) {
            if (bb == r1) continue;
            for (int c = lo; c <= bb; ++c) {
                if (c == r1 || c == bb) continue;
                if (b.cartasEnBaraja < 4 && r1 > 9 && bb > 9 && c > 9) continue;
                ++n;
                if (bb == r2 && c == r3) return B + S(T + 64 * n);
            }
        }
        return B + S(T + 64 * n);
    }
    if (k == K.DoblePareja) {
        int64_t n = 0;
        for (int h = lo + 1; h <= r1; ++h)
            for (int l = lo; l <= h - 1; ++l) {
                // Two pairs above index 9 with a kicker above 9 form a Figuras pattern, so the
                // kicker stops at 9.
                const int tope = h > 9 && l > 9 ? 9 : 13;
                for (int s = lo; s <= tope; ++s) {
                    if (s == h || s == l) continue;
                    ++n;
                    if (h == r1 && l == r2 && s == r3) return B + 144 * n;
                }
            }
        return B + 144 * n;
    }
    if (k == K.Pareja) {
        int64_t D = 0;
        for (int q = lo; q <= r1 - 1; ++q) {
            // Y drops the 220 − 12 − 144 = 64 all-face kicker triples of three ranks, which are
            // Figuras.
            const int64_t Y = q > 9 ? C(12, 3) - 12 - 144 : 0;
            // Kicker triples from the other cards, less those holding a trio or another pair.
            D += 6 * (C(CN - 4, 3) - 4 * (N - 1) - 6 * (N - 1) * (CN - 8) - Y);
        }
        int64_t n = 0;
        bool hallado = false;
        for (int a = lo; a <= r2 && !hallado; ++a) {
            if (a == r1) continue;
            for (int bb = lo; bb <= a && !hallado; ++bb) {
                if (bb == r1) continue;
                for (int c = lo; c <= bb && !hallado; ++c) {
                    if (c == r1 || a == bb || bb == c || a == c) continue;
                    if (r1 > 9 && a > 9 && bb > 9 && c > 9) continue;
                    ++n;
                    if (a == r2 && bb == r3 && c == r4) hallado = true;
                }
            }
        }
        // A field 7 of 3 or more puts the hand one place lower.
        return B + S(D + 384 * n) - (f[7] >= 3 ? 1 : 0);
    }
    if (k == K.Figuras) {
        int64_t V = 0, P = 0;
        bool hallado = false;
        for (int a = 10; a <= 13; ++a)
            for (int bb = 10; bb <= a; ++bb)
                for (int c = 10; c <= bb; ++c)
                    for (int d = 10; d <= c; ++d)
                        for (int e = 10; e <= d; ++e) {
                            int veces[14]{};
                            ++veces[a], ++veces[bb], ++veces[c], ++veces[d], ++veces[e];
                            int mayor = 0, pares = 0;
                            for (int v : veces) {
                                mayor = v > mayor ? v : mayor;
                                pares += v == 2 ? 1 : 0;
                            }
                            // No four alike, and a trio only below rule 4 and without a pair; P
                            // counts the patterns up to the hand's own.
                            if (mayor >= 4 || (mayor == 3 && (b.cartasEnBaraja >= 4 || pares > 0)))
                                continue;
                            ++V;
                            if (!hallado) ++P;
                            if (a == r1 && bb == r2 && c == r3 && d == r4 && e == r5)
                                hallado = true;
                        }
        return Redondea(static_cast<double>(B) + Q / V * P) - J;
    }
    return B;
}

}  // namespace formula
