/*
 * Ranks a hand among all five-card hands of a deck by counting, once per deck and joker count, the
 * hands in each category and under each rank key. ClaveOrden turns a category's fields into a key
 * that grows with strength; the TablaOrden constructor walks every pattern of ranks through
 * ClasificaMano and credits its weighted count to its best category and key; Numero adds the lower
 * categories' counts to the running count within the category up to the hand's key.
 */
#include "games/poker/numero_orden.h"

#include "model/cartas.h"

#include <algorithm>
#include <map>
#include <memory>

#include "model/estado_aplicacion.h"
#include "games/poker/estado_poker.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

// The strength of a field: 2..13 as they are, the ace 14, an empty field 0; a joker
// counts as the número it stands for (field 8).
inline uint32_t Fuerza(int16_t f, const int16_t campos[9]) {
    // A field of 90 or above takes the número in field 8; an ace, 1, becomes 14, and a negative
    // field counts 0.
    int n = f >= 90 ? campos[8] : f;
    if (n == 1) n = 14;
    return n < 0 ? 0u : static_cast<uint32_t>(n);
}

// Packs the first `cuantos` strengths as base-16 digits, most significant first, padded to five: a
// Poker of aces with a 7 (14, 7) gives 0xE7000.
inline uint32_t Empaqueta(const int16_t campos[9], int cuantos) {
    uint32_t clave = 0;
    for (int i = 1; i <= 5; ++i)
        clave = clave * 16 + (i <= cuantos ? Fuerza(campos[i], campos) : 0u);
    return clave;
}

inline size_t Dispersa(uint32_t clave, int desplazamiento) {
    return static_cast<size_t>((clave * 0x9E3779B1u) >> desplazamiento);
}

}  // namespace

uint32_t ClaveOrden(int codigo, const int16_t campos[9], const CodigosJugadas& k) {
    if (codigo == k.Escalera || codigo == k.EscaleraColor) {
        // A run made with a joker ranks below the natural one with the same top, the more
        // so the higher the card the joker stands for.
        const uint32_t tope = Fuerza(campos[1], campos);
        uint32_t comodin = static_cast<uint32_t>(campos[8] == 1 ? 14 : campos[8]);
        // A natural run to 13 gives 13·32 + 31 = 447; the same top with a joker standing for 5
        // gives 13·32 + 10 = 426.
        return (tope << 5) | (campos[8] == 0 ? 31u : 15u - comodin);
    }
    // The low bit orders equal rank keys: for Figuras it is 1 when field 8 is 0, for Pareja when
    // field 7 is below 3.
    if (codigo == k.Figuras) return Empaqueta(campos, 5) * 2 + (campos[8] == 0 ? 1 : 0);
    if (codigo == k.Pareja) return Empaqueta(campos, 4) * 2 + (campos[7] < 3 ? 1 : 0);
    if (codigo == k.Repoker) return Empaqueta(campos, 1);
    if (codigo == k.Poker || codigo == k.Full) return Empaqueta(campos, 2);
    if (codigo == k.Trio || codigo == k.DoblePareja) return Empaqueta(campos, 3);
    return Empaqueta(campos, 5);
}

TablaOrden::TablaOrden(int cartasEnBaraja, int comodines)
    : contexto_(ContextoDeBaraja(cartasEnBaraja)) {
    const DatosContexto& d = Datos(contexto_);
    std::vector<int16_t> numeros;
    for (int n = 1; n <= 13; ++n) {
        if (d.enJuego[n]) numeros.push_back(static_cast<int16_t>(n));
    }
    const int N = static_cast<int>(numeros.size());
    std::map<uint32_t, int64_t> porClave[18];
    int64_t cuentas[18]{};
    ResultadoJugadas r;

    auto anota = [&](const ManoPoker& m, int64_t peso) {
        ClasificaMano(m, contexto_, r);
        cuentas[r.mejor] += peso;
        porClave[r.mejor][ClaveOrden(r.mejor, r.campos[r.mejor], d.cod)] += peso;
    };

    // Every multiset of números for the natural cards, weighted by its ways of taking
    // suits; only the all-of-one-suit hands differ from the others in category.
    for (int j = 0; j <= comodines; ++j) {
        const int naturales = 5 - j;
        // The j jokers may be any j of the deck's jokers, so each hand with them counts this many
        // times.
        const int64_t formasComodin = Combinaciones(comodines, j);
        int veces[13]{};
        auto recorre = [&](auto&& self, int desde, int faltan) -> void {
            if (faltan == 0) {
                ManoPoker m;
                int i = 0;
                int64_t peso = formasComodin;
                bool distintos = true;
                for (int t = 0; t < N; ++t) {
                    for (int c = 0; c < veces[t]; ++c) {
                        // Copies of one número get suits 1, 2, ... so no card repeats; the weight
                        // takes in the C(4, copies) choices of suits.
                        m.palo[i] = static_cast<int16_t>(c + 1);
                        m.numero[i] = numeros[static_cast<size_t>(t)];
                        ++i;
                    }
                    peso *= Combinaciones(4, veces[t]);
                    distintos = distintos && veces[t] <= 1;
                }
                for (int c = 0; c < j; ++c) {
                    m.palo[i] = kPaloComodin;
                    m.numero[i] = static_cast<int16_t>(91 + c);
                    ++i;
                }
                // Only all-different números with no joker, or four naturals and one joker, can
                // share a suit; other hands get mixed suits and their whole weight.
                const bool puedeColor = distintos && (naturales == 5 || (naturales == 4 && j == 1));
                if (!puedeColor) {
                    for (int c = 0; c < naturales; ++c) m.palo[c] = static_cast<int16_t>(c % 4 + 1);
                    anota(m, peso);
                    return;
                }
                // Four hands of one suit, and the rest.
                for (int c = 0; c < naturales; ++c) m.palo[c] = 1;
                // Five different números without jokers: 4^5 = 1024 suit choices, 4 of one suit,
                // 1020 others, stood for by changing the last card's suit.
                anota(m, formasComodin * 4);
                m.palo[naturales - 1] = 2;
                anota(m, peso - formasComodin * 4);
                return;
            }
            for (int t = desde; t < N; ++t) {
                if (veces[t] == 4) continue;
                ++veces[t];
                self(self, t, faltan - 1);
                --veces[t];
            }
        };
        recorre(recorre, 0, naturales);
    }

    int64_t base = 0;
    // Only categories 7 to 17 are tabled; base_ counts the hands of lower tabled categories, and
    // the map's ascending keys give running counts.
    for (int c = 7; c <= 17; ++c) {
        cuentas_[c] = static_cast<int32_t>(cuentas[c]);
        base_[c] = static_cast<int32_t>(base);
        int64_t acumulado = 0;
        for (const auto& [clave, cuenta] : porClave[c]) {
            acumulado += cuenta;
            claves_[c].push_back(clave);
            acumulados_[c].push_back(static_cast<int32_t>(acumulado));
        }
        base += cuentas[c];

        // At least 16 slots and twice the keys, so a probe always meets an empty slot; keys are
        // stored plus one so 0 marks it.
        int bits = 4;
        while ((size_t{1} << bits) < 2 * claves_[c].size()) ++bits;
        desplazamiento_[c] = 32 - bits;
        dispersion_[c].assign(size_t{1} << bits, Casilla{0, 0});
        for (size_t i = 0; i < claves_[c].size(); ++i) {
            size_t h = Dispersa(claves_[c][i], desplazamiento_[c]);
            while (dispersion_[c][h].clave != 0) h = (h + 1) & (dispersion_[c].size() - 1);
            dispersion_[c][h] = {claves_[c][i] + 1, acumulados_[c][i]};
        }
    }
    total_ = static_cast<int32_t>(base);
}

int32_t TablaOrden::Numero(int codigo, const int16_t campos[9]) const {
    if (codigo < 7 || codigo > 17) return 0;
    const auto& claves = claves_[codigo];
    const uint32_t clave = ClaveOrden(codigo, campos, Datos(contexto_).cod);
    // The hands of the category up to and including this one's ranks.
    const auto& tabla = dispersion_[codigo];
    const size_t mascara = tabla.size() - 1;
    for (size_t h = Dispersa(clave, desplazamiento_[codigo]);; h = (h + 1) & mascara) {
        if (tabla[h].clave == clave + 1) return base_[codigo] + tabla[h].acumulado;
        if (tabla[h].clave == 0) break;
    }
    // A search without branches: the keys are a few thousand at most.
    size_t i = 0;
    if (!claves.empty()) {
        const uint32_t* base = claves.data();
        size_t n = claves.size();
        while (n > 1) {
            const size_t mitad = n / 2;
            base = base[mitad] <= clave ? base + mitad : base;
            n -= mitad;
        }
        // `base` ends on the last key not above the hand's, if any; i counts keys up to it. Keys
        // {3, 5, 9} and key 6 give i = 2; with none, the hand sits at its category's bottom.
        i = static_cast<size_t>(base - claves.data()) + (base[0] <= clave ? 1 : 0);
    }
    const int32_t dentro = i == 0 ? 0 : acumulados_[codigo][i - 1];
    return base_[codigo] + dentro;
}

const TablaOrden& TablaOrdenDe(int cartasEnBaraja, int comodines) {
    // Built on first use and never freed, so returned references stay valid; a deck outside 1..6
    // becomes 1.
    static std::unique_ptr<TablaOrden> tablas[7][3];
    if (cartasEnBaraja < 1 || cartasEnBaraja > 6) cartasEnBaraja = 1;
    comodines = std::clamp(comodines, 0, 2);
    auto& t = tablas[cartasEnBaraja][comodines];
    if (!t) t = std::make_unique<TablaOrden>(cartasEnBaraja, comodines);
    return *t;
}

int32_t CalculaNumeroOrden(const int16_t& codigo, const int16_t& jugador) {
    if (codigo < 1 || codigo > 17 || jugador < 0 || jugador > 4) return 0;
    return TablaOrdenDe(CartasEnBaraja, NumComodines)
        .Numero(codigo, ClasificacionJugadas[jugador][codigo]);
}

}  // namespace vdr
