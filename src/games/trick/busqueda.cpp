/*
 * Plays out, with every hand open, each way the current trick and, once the stock is empty, all
 * later tricks can go, and tallies each ending under the cards played in the real trick; then
 * reads those tallies to rank the current seat's cards. CalculaFinalBazas zeroes both tables and
 * runs one Busqueda, which copies the hands, recurses through Profundidad, Seguidores and Evalua
 * for each trick, and scores each ending in Anota. EligeCartaPorBusqueda must run after it in the
 * same trick, since it turns a table entry into a share of all endings that follow the cards
 * already laid.
 */
#include "games/trick/busqueda.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "model/estado_aplicacion.h"
#include "core/puntos.h"
#include "games/trick/estado_bazas.h"
#include "model/estado_mesa.h"
#include "model/turno.h"

namespace vdr {

namespace {

// One search: the hands copied at the start, the order of play of each simulated trick and
// the slots tried at depth 1, which name the table entries.
class Busqueda {
public:
    Busqueda() {
        // Every seat's first n_ slots are copied, so the search takes each hand to hold as many
        // cards as the leader's. With stock left only the current trick is searched (m_ = 1);
        // without it the search runs to the last trick, depth n_.
        n_ = NumCartas[JugadorSalida][1];
        m_ = CartasEnMazo > 0 ? 1 : n_;
        for (int s = 1; s <= 4; ++s) {
            for (int slot = 1; slot <= n_; ++slot) {
                palo_[s][slot] = Cartas[s][1][slot][AtrPalo];
                numero_[s][slot] = Cartas[s][1][slot][AtrNumero];
                tiene_[s][slot] = true;
            }
        }
    }

    void Ejecuta() {
        HallaOrden(JugadorSalida, orden1_);
        int ganancia[5] = {};
        Profundidad(1, JugadorSalida, ganancia);
    }

private:
    // Kept within 1..4 so that the position arrays of size 5 are never indexed past their end.
    int NumPosiciones() const { return std::clamp<int>(NumJugadores, 1, 4); }

    void HallaOrden(int salida, int orden[5]) const {
        orden[1] = salida;
        // Each next position is the seat AvanzaJugador moves to from the one before.
        for (int k = 2; k <= NumPosiciones(); ++k) {
            int16_t s = static_cast<int16_t>(orden[k - 1]);
            AvanzaJugador(s);
            orden[k] = s;
        }
    }

    // The follower's allowed cards. Brisca has no duties: any card. In Tute, the lowest
    // class present among beating the led card, following its suit, trumping, and anything
    // else.
    std::vector<int> Permitidas(int seat, int paloSalida, int ordenSalida) const {
        if (JuegoActual != kTute) {
            std::vector<int> todas;
            for (int slot = 1; slot <= n_; ++slot) {
                if (tiene_[seat][slot]) todas.push_back(slot);
            }
            return todas;
        }
        // Classes: 1 beats the led card in its suit, 2 follows suit lower, 3 trumps, 4 anything
        // else. A card of the led suit is class 1 or 2 even when that suit is trump, and it is
        // compared only with the led card. A seat with no card left gets an empty list, so that
        // lead yields no ending.
        std::vector<int> clase(static_cast<size_t>(n_) + 1, 0);
        int mejor = 5;
        for (int slot = 1; slot <= n_; ++slot) {
            if (!tiene_[seat][slot]) continue;
            int c = 4;
            if (palo_[seat][slot] == paloSalida) {
                c = OrdenCarta[numero_[seat][slot]] > ordenSalida ? 1 : 2;
            } else if (palo_[seat][slot] == PaloQuePinta) {
                c = 3;
            }
            clase[slot] = c;
            mejor = std::min(mejor, c);
        }
        std::vector<int> r;
        for (int slot = 1; slot <= n_; ++slot) {
            if (tiene_[seat][slot] && clase[slot] == mejor) r.push_back(slot);
        }
        return r;
    }

    void Profundidad(int d, int salida, const int ganancia[5]) {
        int orden[5] = {};
        HallaOrden(salida, orden);
        std::vector<int> jugadas(5, 0);
        // Each lead the leader still holds opens its own branch; the followers' lists depend only
        // on the led card, so they are worked out once per lead.
        for (int s1 = 1; s1 <= n_; ++s1) {
            if (!tiene_[salida][s1]) continue;
            jugadas[1] = s1;
            const int paloSalida = palo_[salida][s1];
            std::vector<std::vector<int>> permitidas(5);
            for (int k = 2; k <= NumPosiciones(); ++k) {
                permitidas[k] = Permitidas(orden[k], paloSalida, OrdenCarta[numero_[salida][s1]]);
            }
            Seguidores(d, 2, orden, paloSalida, permitidas, jugadas, ganancia);
        }
    }

    void Seguidores(int d, int k, const int orden[5], int paloSalida,
                    const std::vector<std::vector<int>>& permitidas, std::vector<int>& jugadas,
                    const int ganancia[5]) {
        // Once every position has a card the trick is complete; the loop below walks the product
        // of the followers' lists.
        if (k > NumPosiciones()) {
            Evalua(d, orden, paloSalida, jugadas, ganancia);
            return;
        }
        for (int slot : permitidas[k]) {
            jugadas[k] = slot;
            Seguidores(d, k + 1, orden, paloSalida, permitidas, jugadas, ganancia);
        }
    }

    void Evalua(int d, const int orden[5], int paloSalida, const std::vector<int>& jugadas,
                const int ganancia[5]) {
        int puntos = 0;
        int ganador = 0;
        int mejor = -1;
        for (int k = 1; k <= NumPosiciones(); ++k) {
            const int seat = orden[k];
            const int palo = palo_[seat][jugadas[k]];
            const int numero = numero_[seat][jugadas[k]];
            puntos += ValorCarta[numero].Entero();
            // Strength is the rank plus 20 for trump or 10 for the led suit, so any trump beats
            // any led-suit card and both beat an off-suit card; e.g. a led número 3 scores 9+10=19
            // and a trump número 2 scores 1+20=21. The strict > keeps the earlier card on a tie.
            int fuerza = OrdenCarta[numero];
            if (palo == PaloQuePinta) fuerza += 20;
            else if (palo == paloSalida) fuerza += 10;
            if (fuerza > mejor) {
                mejor = fuerza;
                ganador = seat;
            }
        }
        // Only Tute pays ten for the last trick.
        if (d == n_ && JuegoActual == kTute) puntos += 10;
        // Gains are copied per branch so sibling branches start from the same totals.
        int nueva[5];
        std::copy(ganancia, ganancia + 5, nueva);
        nueva[ganador] += puntos;
        // slots1_ holds the real trick's slots; it is overwritten at every depth-1 ending and read
        // by Anota at every leaf below it.
        if (d == 1) std::copy(jugadas.begin(), jugadas.end(), slots1_);

        if (d < m_) {
            // The cards just played are hidden for the deeper tricks and put back afterwards, so
            // tiene_ is as before when the next sibling is tried.
            for (int k = 1; k <= NumPosiciones(); ++k) tiene_[orden[k]][jugadas[k]] = false;
            Profundidad(d + 1, ganador, nueva);
            for (int k = 1; k <= NumPosiciones(); ++k) tiene_[orden[k]][jugadas[k]] = true;
            return;
        }
        Anota(nueva);
    }

    void Anota(const int ganancia[5]) {
        // The ending's winner is the seat with strictly most points; a tie keeps the lower seat,
        // and if nobody scored cima stays 0 and no entry gains a win.
        int cima = 0;
        int mejor = 0;
        for (int s = 1; s <= 4; ++s) {
            if (ganancia[s] > mejor) {
                mejor = ganancia[s];
                cima = s;
            }
        }
        int e[5] = {};
        // Position k writes to the entry keyed by the slots of positions 1..k with later positions
        // 0, so each prefix entry tallies the seat at its last position (and, in pairs, that
        // seat's partner).
        for (int k = 1; k <= NumPosiciones(); ++k) {
            e[k] = slots1_[k];
            auto& t1 = TablaBusqueda1[e[1]][e[2]][e[3]][e[4]];
            auto& t2 = TablaBusqueda2[e[1]][e[2]][e[3]][e[4]];
            const int seat = orden1_[k];
            if (seat == cima) ++t1;
            t2 += ganancia[seat];
            if (ModoJuego == 2) {
                // Companero is applied to the position index; the partner's position counts only
                // when it falls within this trick.
                const int companera = Companero(k);
                if (companera <= NumPosiciones()) {
                    const int otro = orden1_[companera];
                    if (otro == cima) ++t1;
                    t2 += ganancia[otro];
                }
            }
        }
    }

    int n_ = 0;
    int m_ = 0;
    int16_t palo_[5][13]{};
    int16_t numero_[5][13]{};
    bool tiene_[5][13]{};
    int slots1_[5] = {};
    // The order of play of the real trick: it names the table entries of every ending.
    int orden1_[5] = {};
};

}  // namespace

void CalculaFinalBazas() {
    std::memset(TablaBusqueda1, 0, sizeof(TablaBusqueda1));
    std::memset(TablaBusqueda2, 0, sizeof(TablaBusqueda2));
    // These bounds keep slot indices inside the 13-wide tables; outside them the tables stay
    // zeroed.
    if (NumCartas[JugadorSalida][1] < 1 || NumCartas[JugadorSalida][1] > 12) return;
    Busqueda().Ejecuta();
}

void EligeCartaPorBusqueda() {
    // p is the current seat's position in the trick; earlier positions take their slots from
    // PosCartaJugada and later ones stay 0, matching how Anota keys its entries.
    const int p = JugadasVuelta;
    const int n = NumCartas[JugadorActual][1];
    const int jugadores = std::clamp<int>(NumJugadores, 1, 4);
    if (p < 1 || p > jugadores || n < 1 || n > 12) return;
    int prefijo[5] = {};
    for (int k = 1; k <= jugadores; ++k) prefijo[k] = k < p ? PosCartaJugada[k] : 0;

    std::vector<std::pair<std::string, int>> lista;
    for (int c = 1; c <= n; ++c) {
        prefijo[p] = c;
        const double w = TablaBusqueda1[prefijo[1]][prefijo[2]][prefijo[3]][prefijo[4]];
        const double q = TablaBusqueda2[prefijo[1]][prefijo[2]][prefijo[3]][prefijo[4]];
        // The first position's card is fixed once played; when leading it is the candidate itself.
        const int p1 = p > 1 ? PosCartaJugada[1] : c;
        // The totals over every ending that follows the cards already on the table.
        int64_t a = TablaBusqueda1[p1][0][0][0];
        int64_t b = TablaBusqueda2[p1][0][0][0];
        // A position already played ranges only over its played slot, a later one over every slot
        // 1..n.
        auto rango = [&](int pos) {
            return p > pos ? std::pair{static_cast<int>(PosCartaJugada[pos]),
                                       static_cast<int>(PosCartaJugada[pos])}
                           : std::pair{1, n};
        };
        const auto [d2, h2] = rango(2);
        for (int s2 = d2; s2 <= h2; ++s2) {
            a += TablaBusqueda1[p1][s2][0][0];
            b += TablaBusqueda2[p1][s2][0][0];
            const auto [d3, h3] = rango(3);
            for (int s3 = d3; s3 <= h3; ++s3) {
                a += TablaBusqueda1[p1][s2][s3][0];
                b += TablaBusqueda2[p1][s2][s3][0];
                for (int s4 = 1; s4 <= n; ++s4) {
                    a += TablaBusqueda1[p1][s2][s3][s4];
                    b += TablaBusqueda2[p1][s2][s3][s4];
                }
            }
        }
        double A = static_cast<double>(a);
        double B = static_cast<double>(b);
        // In pairs Anota adds each ending at a position and again at its partner's, so each side
        // is counted twice; the totals are halved and rounded.
        if (ModoJuego == 2) {
            A = std::nearbyint(A / 2);
            B = std::nearbyint(B / 2);
        }
        // Both values are percentages of the totals; a zero total gives 0, and a card with both at
        // 0 is left out of the ranking.
        const double ganadas = A != 0 ? 100.0 * w / A : 0.0;
        const double puntos = B != 0 ? 100.0 * q / B : 0.0;
        if (ganadas == 0 && puntos == 0) continue;
        int preferencia = 0;
        // preferencia is higher the earlier c appears in JugadasPosibles; e.g. with n = 5, a card
        // found at k = 2 gets 3.
        for (int k = 1; k <= n; ++k) {
            if (JugadasPosibles[k][2] == c) preferencia = n - k;
        }
        char clave[32];
        if (JuegoActual == kTute || CartasEnMazo == 0) {
            // Zero-padded fixed widths make string order follow numeric order for values below
            // 1000, e.g. "050.00" before "100.00"; the points share joins the key only in Tute or
            // with the stock empty.
            std::snprintf(clave, sizeof clave, "%06.2f/%06.2f/%02d", ganadas, puntos, preferencia);
        } else {
            std::snprintf(clave, sizeof clave, "%06.2f/%02d", ganadas, preferencia);
        }
        // Equal keys keep their order of arrival: the later card ranks higher.
        const auto sitio = std::upper_bound(
            lista.begin(), lista.end(), std::string(clave),
            [](const std::string& k, const auto& item) { return k < item.first; });
        lista.insert(sitio, {clave, c});
    }
    // tirada is 1..100 when AzarTurno is in [0,1); e.g. 0.37 gives 38, which passes at a level of
    // 38 or more. With fewer than two ranked cards, or a higher roll, PosCartaBusqueda keeps its
    // value.
    const int tirada = static_cast<int>(std::floor(AzarTurno * 100)) + 1;
    if (lista.size() >= 2 && tirada <= NivelJuego[JugadorActual]) {
        PosCartaBusqueda = static_cast<int16_t>(lista.back().second);
    }
}

}  // namespace vdr
