/*
 * Tallies what a draw gives after keeping the cards of each combination, for every deck setting
 * and joker count. LineasDescartes runs through every five-card hand of the deck, keeps the first
 * hand found for each combination code and variant, then counts the best result of every way to
 * fill the discarded places from the rest of the deck. It writes one fixed-width line per example.
 * TodasLasLineasDescartes builds the shared deck contexts first, then runs the eighteen decks in
 * parallel threads and joins the lines in a fixed order.
 */
#include "games/poker/tabla_descartes.h"

#include <array>
#include <cstdio>
#include <map>
#include <thread>
#include <utility>

#include "games/poker/clasificacion.h"

namespace vdr {

std::vector<std::string> LineasDescartes(int cartasEnBaraja, int comodines) {
    const ContextoPoker& contexto = ContextoDeBaraja(cartasEnBaraja);
    const DatosContexto& d = Datos(contexto);
    std::vector<std::pair<int16_t, int16_t>> mazo;
    for (int16_t p = 1; p <= 4; ++p) {
        for (int16_t n = 1; n <= 13; ++n) {
            // The deck is a list of (palo, número) pairs of the números in play; jokers follow
            // with palo kPaloComodin and números 91, 92 and so on.
            if (d.enJuego[n]) mazo.push_back({p, n});
        }
    }
    for (int16_t j = 1; j <= comodines; ++j)
        mazo.push_back({kPaloComodin, static_cast<int16_t>(90 + j)});
    const int T = static_cast<int>(mazo.size());
    const int normales = T - comodines;

    // The example hand of each (code, variant), by card indexes.
    std::map<std::pair<int, int>, std::array<int, 5>> ejemplos;
    ManoPoker m;
    ResultadoJugadas r;
    auto llena = [&](const std::array<int, 5>& id) {
        for (int i = 0; i < 5; ++i) {
            m.palo[i] = mazo[static_cast<size_t>(id[i])].first;
            m.numero[i] = mazo[static_cast<size_t>(id[i])].second;
        }
    };
    std::array<int, 5> id{};
    for (id[0] = 0; id[0] < T; ++id[0])
        for (id[1] = id[0] + 1; id[1] < T; ++id[1])
            for (id[2] = id[1] + 1; id[2] < T; ++id[2])
                for (id[3] = id[2] + 1; id[3] < T; ++id[3])
                    for (id[4] = id[3] + 1; id[4] < T; ++id[4]) {
                        llena(id);
                        ClasificaMano(m, contexto, r);
                        for (int c = 1; c <= 17; ++c) {
                            // Codes below 7 count whenever present, and codes 7 to 17 only when
                            // they are the hand's best; try_emplace keeps the first hand met, in
                            // the loops' index order.
                            if (r.campos[c][0] == 0 || (c >= 7 && c != r.mejor)) continue;
                            ejemplos.try_emplace({c, r.campos[c][7]}, id);
                        }
                    }

    std::vector<std::string> lineas;
    for (const auto& [clave, ejemplo] : ejemplos) {
        const auto [codigo, variante] = clave;
        llena(ejemplo);
        ClasificaMano(m, contexto, r);
        int16_t ordenadas[6][3];
        int16_t guardadas = 0;
        // OrdenaMano leaves the kept cards in ordenadas[1..guardadas], palo in column 1 and número
        // in column 2, and they fill the front of nueva.
        OrdenaMano(m, r.campos[codigo], codigo, d.cod, ordenadas, guardadas);
        ManoPoker nueva;
        for (int i = 0; i < guardadas; ++i) {
            nueva.palo[i] = ordenadas[i + 1][1];
            nueva.numero[i] = ordenadas[i + 1][2];
        }
        std::vector<int> resto;
        for (int i = 0; i < T; ++i) {
            bool enMano = false;
            for (int e : ejemplo) enMano = enMano || e == i;
            if (!enMano) resto.push_back(i);
        }
        const int faltan = 5 - guardadas;
        const int R = static_cast<int>(resto.size());
        // cuentas is indexed by fin.mejor, so every best code must fall within 0..17.
        long cuentas[18]{};
        long total = 0;
        int sel[5]{};
        // Every way to draw the missing cards from the rest of the deck.
        auto recorre = [&](auto&& self, int desde, int k) -> void {
            if (k == faltan) {
                for (int i = 0; i < faltan; ++i) {
                    const auto& carta =
                        mazo[static_cast<size_t>(resto[static_cast<size_t>(sel[i])])];
                    nueva.palo[guardadas + i] = carta.first;
                    nueva.numero[guardadas + i] = carta.second;
                }
                ResultadoJugadas fin;
                ClasificaMano(nueva, contexto, fin);
                ++cuentas[fin.mejor];
                ++total;
                return;
            }
            for (int i = desde; i < R; ++i) {
                sel[k] = i;
                self(self, i + 1, k + 1);
            }
        };
        recorre(recorre, 0, 0);
        char linea[96];
        // The line is deck size, jokers, code, variant and total (2, 1, 2, 1 and 7 digits), then
        // eleven 7-digit counts for codes 7 to 17, 90 characters within the 96-byte buffer.
        int escrito = std::snprintf(linea, sizeof(linea), "%02d%d%02d%d%07ld", normales, comodines,
                                    codigo, variante, total);
        for (int k = 7; k <= 17; ++k) {
            escrito += std::snprintf(linea + escrito, sizeof(linea) - static_cast<size_t>(escrito),
                                     "%07ld", cuentas[k]);
        }
        lineas.emplace_back(linea);
    }
    return lineas;
}

std::vector<std::string> TodasLasLineasDescartes() {
    // The decks are independent: build the shared run tables first, then one thread each.
    for (int c = 1; c <= 6; ++c) ContextoDeBaraja(c);
    std::vector<std::vector<std::string>> porBaraja(18);
    std::vector<std::thread> hilos;
    for (int j = 0; j <= 2; ++j) {
        for (int c = 1; c <= 6; ++c) {
            // Each thread writes only its own slot, j*6 + c − 1 (one joker and deck 2 go to slot
            // 7), and every thread is joined before the slots are read.
            hilos.emplace_back([&porBaraja, c, j] {
                porBaraja[static_cast<size_t>(j * 6 + c - 1)] = LineasDescartes(c, j);
            });
        }
    }
    for (auto& h : hilos) h.join();
    std::vector<std::string> todas;
    // The lines come out for decks 1 to 6 with no joker, then with one, then with two.
    for (auto& v : porBaraja) todas.insert(todas.end(), v.begin(), v.end());
    return todas;
}

}  // namespace vdr
