/*
 * Classifies a five-card Póker hand, from a full or reduced French deck with up to two jokers,
 * into per-category fields 0..8 (flag, cards 1..5, suit, variant, joker role) for codes 1..17. Run
 * detection is prepared once per deck rule in ContextoPoker: windows of five consecutive in-play
 * números, the run made by every subset of a window's positions, and a table of plain-run results
 * for every mask of números held. ClasificaMano counts the hand, sets groups, figures, colour and
 * runs, clears the categories a stronger one hides, fills tie-break fields and picks the best
 * code. OrdenaMano lays a hand out for one category; ClasificaJugadas caches per seat and
 * publishes the result to the match arrays.
 */
#include "games/poker/clasificacion.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "model/estado_aplicacion.h"
#include "games/poker/estado_poker.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

// A joker's place in a run, before we know which joker it is.
constexpr int16_t kHueco = -1;

// A run built from the números of a window (one joker at most placed).
struct Tramo {
    // Cards in the run, jokers included: 3, 4 or 5.
    int8_t cartas = 0;
    // The draw's rating from Construye; Registra keeps the lower one. It stays 9 for five-card
    // runs, which Registra records as 1.
    int8_t variante = 9;
    bool conComodin = false;
    int16_t campos[5]{};  // fields 1..5, the joker as kHueco
    // The número the joker stands for, worked out from its neighbour in the run.
    int16_t numeroComodin = 0;
};

struct Ventana {
    // Shorter near the top: with the full deck the window from the K holds only the K and the ace.
    int largo = 0;
    int16_t numeros[5]{};
};

// The three run categories of one family (plain or suited): 0 three cards, 1 four, 2 five.
struct Escaleras {
    // Each c[k] has the same nine-field layout as a category of the result.
    int16_t c[3][9]{};
};

}  // namespace

class ContextoPoker {
  public:
    explicit ContextoPoker(int cartasEnBaraja);

    // The deck rule, the lowest número in play besides the ace, which números are in play, and the
    // deck's category codes.
    DatosContexto d;
    int numVentanas = 0;
    // One window from the ace plus one per start from minimo to 13: 13 windows with the full deck.
    Ventana ventanas[14];
    // [window][positions held, window order][with a joker]
    std::vector<std::array<std::array<Tramo, 2>, 32>> tramos;
    // [window][13-bit mask of números 1..13] → the positions of the window held.
    std::vector<std::array<uint8_t, 8192>> recoge;
    // The plain run scan of every set of números held, with and without a joker.
    std::vector<Escaleras> lisas;

    int16_t Siguiente(int numero) const;
    int16_t Anterior(int numero) const;
    Tramo Construye(const int16_t* lista, int n, bool comodin) const;
};

namespace {

// Records a run as the category `f` (fields 0..8) unless a better draw is already there.
inline void Registra(int16_t* f, const Tramo& t, int16_t numComodin, int16_t palo) {
    // A category already set is replaced by a five-card run, or by a draw whose variant is no
    // higher; a worse draw is skipped.
    if (f[0] != 0 && t.cartas < 5 && t.variante > f[7]) return;
    f[0] = 1;
    f[7] = t.cartas == 5 ? 1 : t.variante;
    // The joker's place takes numComodin: kHueco while the tables are built, the hand's joker
    // número for suited runs.
    for (int i = 0; i < 5; ++i) f[i + 1] = t.campos[i] == kHueco ? numComodin : t.campos[i];
    f[6] = palo;
    if (t.conComodin) f[8] = t.numeroComodin;
}

}  // namespace

// The next número in play above `numero`; above the K, or with none left, it wraps to the ace.
// With the deck from the 7, Siguiente(1) is 7.
int16_t ContextoPoker::Siguiente(int numero) const {
    if (numero == 13) return 1;
    int n = numero + 1;
    while (n <= 13 && !d.enJuego[n]) ++n;
    return static_cast<int16_t>(n <= 13 ? n : 1);
}

// The next número in play below `numero`, down to the 2; with none it gives the ace. With the deck
// from the 7, Anterior(7) is 1 and Anterior(11) is 10.
int16_t ContextoPoker::Anterior(int numero) const {
    int n = numero - 1;
    while (n >= 2 && !d.enJuego[n]) --n;
    return static_cast<int16_t>(n >= 2 ? n : 1);
}

// Lays the listed números, given in window order, into positions 1..5, each in-play número skipped
// between them taking a position as a hole; with `comodin` one joker is placed. Then rates the
// draw and returns the fields from the top position down, the joker as kHueco.
Tramo ContextoPoker::Construye(const int16_t* lista, int n, bool comodin) const {
    int16_t pos[7]{};
    int huecos = 0, posicion = 0, esperado = 0, ultima = 0, cartas = 0;
    for (int i = 0; i < n; ++i) {
        const int x = lista[i];
        ++posicion;
        if (i > 0) {
            // An ace after other cards is the high ace, so every in-play número after the last
            // card up to the K counts as a hole.
            const int y = x == 1 ? 14 : x;
            while (y > esperado) {
                if (esperado >= 1 && esperado <= 13 && d.enJuego[esperado]) {
                    ++posicion;
                    ++huecos;
                }
                ++esperado;
            }
        }
        // Example, full deck, 5, 7, 8: the 6 is a hole, so 5 sits at 1, 7 at 3 and 8 at 4, with
        // huecos 1 and ultima 4.
        pos[posicion] = static_cast<int16_t>(x);
        ++cartas;
        ultima = posicion;
        esperado = x + 1;
    }
    Tramo t;
    int posComodin = 0;
    if (comodin) {
        // With holes the search starts at the top card, so the joker fills a gap; without, it
        // starts at 5 and may extend the run upward. The exclusion keeps it off the slot above a
        // closing high ace.
        const int desde = huecos > 0 ? ultima : 5;
        for (int p = desde; p >= 2; --p) {
            if (pos[p] == 0 && pos[p - 1] != 0 && !(p == ultima + 1 && pos[ultima] == 1)) {
                posComodin = p;
                break;
            }
        }
        // No free slot above a card: all cards move up one and the joker goes below them. For 12,
        // 13, 1 the joker takes position 1 and stands for Anterior(12), the 11.
        if (posComodin == 0) {
            for (int p = 5; p >= 2; --p) pos[p] = pos[p - 1];
            posComodin = 1;
            // The cards moved up, the top one with them.
            ++ultima;
        }
        pos[posComodin] = kHueco;
        if (huecos > 0) --huecos;
        ++cartas;
        t.conComodin = true;
        // In a reduced deck the número above the ace of a low run is the lowest in play.
        t.numeroComodin = posComodin >= 2 ? Siguiente(pos[posComodin - 1]) : Anterior(pos[2]);
    }
    int variante = 9;
    if (cartas == 4) {
        // Four cards rate 1 only with no hole left and no ace at either end; a hole or an ace end
        // gives 2.
        const bool abierta = pos[1] != 1 && pos[ultima] != 1;
        variante = (huecos == 0 && abierta) ? 1 : 2;
    } else if (cartas == 3) {
        // abajo and arriba score the room below and above: 0 none, 1 only the ace, 2 more. With no
        // hole the variant is 5 minus their sum: full-deck 5, 6, 7 scores 2 + 2 for variant 1, and
        // 1, 2, 3 scores 0 + 2 for variant 3.
        const int abajo = pos[1] == 1 ? 0 : (pos[1] == d.minimo ? 1 : 2);
        int tope = pos[ultima];
        // A joker placed above the top card raises the top by one when the room above is scored.
        if (posComodin == ultima + 1) ++tope;
        const int arriba = tope == 13 ? 1 : (tope >= 2 && tope <= 12 ? 2 : 0);
        variante = huecos == 2 ? 3 : (huecos == 1 ? 2 : 5 - (abajo + arriba));
    }
    t.cartas = static_cast<int8_t>(cartas);
    t.variante = static_cast<int8_t>(variante);
    int k = 0;
    // campos[0] is therefore the highest card of the run.
    for (int p = 5; p >= 1; --p) {
        if (pos[p] != 0) t.campos[k++] = pos[p];
    }
    return t;
}

ContextoPoker::ContextoPoker(int cartasEnBaraja) {
    d.cartasEnBaraja = cartasEnBaraja;
    // Rule k from 2 to 6 keeps the números from k+1 up plus the ace; rule 1 keeps everything from
    // the 2.
    d.minimo = cartasEnBaraja > 1 ? cartasEnBaraja + 1 : 2;
    for (int n = 1; n <= 13; ++n) d.enJuego[n] = n == 1 || n >= d.minimo;
    d.cod = CodigosParaBaraja(cartasEnBaraja);

    // The windows: from the ace, then from the lowest número in play up to the K. Each
    // spans five números in play, the ace counting again above the K.
    auto anade = [&](int s) {
        Ventana& v = ventanas[numVentanas++];
        int visitados = 0;
        // Each window takes the next five in-play números from `s`; 14 stands for the ace above
        // the K, and counting stops past it.
        for (int desp = 0; visitados < 5; ++desp) {
            int r = s + desp;
            if (r == 14) r = 1;
            if (r > 14) break;
            if (!d.enJuego[r]) continue;
            v.numeros[v.largo++] = static_cast<int16_t>(r);
            ++visitados;
        }
    };
    anade(1);
    for (int s = d.minimo; s <= 13; ++s) anade(s);

    // tramos holds, for every subset of window positions (bit k for position k), the run built
    // without and with one joker, only where 3 to 5 cards result.
    tramos.resize(static_cast<size_t>(numVentanas));
    recoge.resize(static_cast<size_t>(numVentanas));
    for (int w = 0; w < numVentanas; ++w) {
        const Ventana& v = ventanas[w];
        for (int bits = 0; bits < 32; ++bits) {
            int16_t lista[5];
            int n = 0;
            for (int k = 0; k < v.largo; ++k) {
                if (bits & (1 << k)) lista[n++] = v.numeros[k];
            }
            for (int j = 0; j < 2; ++j) {
                if (n + j >= 3 && n + j <= 5) tramos[w][bits][j] = Construye(lista, n, j == 1);
            }
        }
        // recoge turns a mask of números held into the window's held positions, so a hand's mask
        // reads each window in one lookup.
        for (int m = 0; m < 8192; ++m) {
            uint8_t b = 0;
            for (int k = 0; k < v.largo; ++k) {
                if (m & (1 << (v.numeros[k] - 1))) b |= static_cast<uint8_t>(1 << k);
            }
            recoge[w][m] = b;
        }
    }

    // The plain scan depends only on the números held and on whether there is a joker.
    lisas.resize(2 * 8192);
    // For each joker flag and each mask, walks every window's held positions from low to high and
    // registers the run formed by the positions held so far; a joker lets two cards count. Per
    // size Registra leaves the lowest variant, a later window winning ties.
    for (int j = 0; j < 2; ++j) {
        for (int m = 0; m < 8192; ++m) {
            Escaleras& e = lisas[static_cast<size_t>(j * 8192 + m)];
            // Variant 1, as in kCamposIniciales.
            for (auto& f : e.c) f[7] = 1;
            for (int w = 0; w < numVentanas; ++w) {
                const uint8_t tenidas = recoge[w][m];
                int bits = 0, n = 0;
                for (int k = 0; k < ventanas[w].largo; ++k) {
                    if (!(tenidas & (1 << k))) continue;
                    bits |= 1 << k;
                    ++n;
                    if (n >= 3 || (n >= 2 && j == 1)) {
                        const Tramo& t = tramos[w][bits][j];
                        // The joker stays kHueco and the suit 0 here; ClasificaMano puts in the
                        // hand's joker número and, for suited runs, the suit.
                        Registra(e.c[t.cartas - 3], t, kHueco, 0);
                    }
                }
            }
        }
    }
}

// One context per deck rule, built on first request and kept from then on; a rule outside 1..6 is
// served as the full deck.
const ContextoPoker& ContextoDeBaraja(int cartasEnBaraja) {
    static std::unique_ptr<ContextoPoker> contextos[7];
    if (cartasEnBaraja < 1 || cartasEnBaraja > 6) cartasEnBaraja = 1;
    auto& c = contextos[cartasEnBaraja];
    if (!c) c = std::make_unique<ContextoPoker>(cartasEnBaraja);
    return *c;
}

const DatosContexto& Datos(const ContextoPoker& contexto) { return contexto.d; }

// The ace, J, Q and K count as figures.
bool EsFigura(const int16_t& numero) {
    return numero == 1 || numero == 11 || numero == 12 || numero == 13;
}

namespace {

// Strength order: ace highest, then K down to 2.
constexpr int kOrdenDescendente[13] = {1, 13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2};

// Every category reset: all fields 0, the variant 1.
struct CamposIniciales {
    int16_t c[18][9];
};
// Row 0 is all zero; rows 1..17 have only the variant, field 7, at 1.
constexpr CamposIniciales kCamposIniciales = [] {
    CamposIniciales v{};
    for (int k = 1; k <= 17; ++k) v.c[k][7] = 1;
    return v;
}();

// Bits set in a byte.
constexpr auto kUnos = [] {
    std::array<uint8_t, 256> t{};
    for (int i = 0; i < 256; ++i)
        t[static_cast<size_t>(i)] = static_cast<uint8_t>(std::popcount(static_cast<unsigned>(i)));
    return t;
}();

inline bool Figura(int n) { return n == 1 || (n >= 11 && n <= 13); }

}  // namespace

// Fills o[1..5] with the (suit, número) of the hand's cards, those forming `codigo` first at
// positions 1..n and the rest after them, and sets `num` to n. An unknown code returns with o
// cleared and `num` unchanged.
void OrdenaMano(const ManoPoker& mano, const int16_t campos[9], int codigo, const CodigosJugadas& k,
                int16_t o[6][3], int16_t& num) {
    std::memset(o, 0, sizeof(int16_t) * 6 * 3);
    // Positions outside 1..5 are dropped; a position whose suit is still 0 counts as free.
    auto pon = [&](int p, int i) {
        if (p < 1 || p > 5) return;
        o[p][1] = mano.palo[i];
        o[p][2] = mano.numero[i];
    };
    int n = 0;
    // PorCampos places cards by the category's fields 1..5; Grupo puts the cards of número
    // campos[1] first with a joker at position n; DosGrupos puts the groups of campos[1] and
    // campos[2] one after the other.
    enum { PorCampos, Grupo, DosGrupos } clase;
    bool conPalo = false;
    int g2 = 0, g3 = 0;
    if (codigo == k.Proy3Escalera || codigo == k.Proy3EscColor) {
        clase = PorCampos, n = 3, conPalo = codigo == k.Proy3EscColor;
    } else if (codigo == k.ProyEscalera || codigo == k.ProyEscColor || codigo == k.ProyColor ||
               codigo == k.ProyFiguras) {
        clase = PorCampos, n = 4;
        conPalo = codigo == k.ProyEscColor || codigo == k.ProyColor;
    } else if (codigo == k.Escalera || codigo == k.EscaleraColor || codigo == k.Color ||
               codigo == k.Figuras) {
        clase = PorCampos, n = 5, conPalo = codigo == k.EscaleraColor;
    } else if (codigo == k.CartaMayor) {
        clase = Grupo, n = 1;
    } else if (codigo == k.Pareja) {
        clase = Grupo, n = 2;
    } else if (codigo == k.Trio) {
        clase = Grupo, n = 3;
    } else if (codigo == k.Poker) {
        clase = Grupo, n = 4;
    } else if (codigo == k.Repoker) {
        clase = Grupo, n = 5;
    } else if (codigo == k.DoblePareja) {
        clase = DosGrupos, n = 4, g2 = 2, g3 = 4;
    } else if (codigo == k.Full) {
        clase = DosGrupos, n = 5, g2 = 3, g3 = 4;
    } else {
        return;
    }
    num = static_cast<int16_t>(n);
    int g1 = 0;
    if (clase == PorCampos) {
        g2 = n;
        for (int i = 0; i < 5; ++i) {
            // In a suited category a card of another suit stays out unless its número is above 90,
            // as the jokers' 91 and 92 are; a joker's own número sits in its field, so it matches
            // like any card.
            const bool fuera = conPalo && mano.numero[i] <= 90 && mano.palo[i] != campos[6];
            int destino = 0;
            if (!fuera) {
                for (int p = 1; p <= 5; ++p) {
                    // Two cards of one número take two different fields, each the first free one.
                    if (campos[p] == mano.numero[i] && o[p][1] == 0) {
                        destino = p;
                        break;
                    }
                }
            }
            // An unmatched card goes after the category's n cards.
            if (destino == 0) destino = ++g2;
            pon(destino, i);
        }
    } else if (clase == Grupo) {
        g2 = n;
        for (int i = 0; i < 5; ++i) {
            // The joker closes the group at position n: a pair made with a joker puts the held
            // card at 1 and the joker at 2.
            if (mano.palo[i] == kPaloComodin && o[n][1] == 0) {
                pon(n, i);
            } else if (mano.numero[i] == campos[1]) {
                pon(++g1, i);
            } else {
                pon(++g2, i);
            }
        }
    } else {
        const bool full = codigo == k.Full;
        for (int i = 0; i < 5; ++i) {
            // In a Full made with a joker, the joker completes the first group at position 3.
            if (full && mano.palo[i] == kPaloComodin) {
                pon(3, i);
            } else if (mano.numero[i] == campos[1]) {
                pon(++g1, i);
            } else if (mano.numero[i] == campos[2]) {
                pon(++g2, i);
            } else {
                pon(++g3, i);
            }
        }
    }
    auto valor = [&](int p) { return o[p][2] == 1 ? 14 : o[p][2]; };
    // Only the loose cards after position n are sorted, highest first, the ace counting as 14.
    for (int a = n + 1; a <= 4; ++a) {
        for (int b = a + 1; b <= 5; ++b) {
            if (valor(a) < valor(b)) {
                std::swap(o[a][1], o[b][1]);
                std::swap(o[a][2], o[b][2]);
            }
        }
    }
}

// Works from counts per suit and per número and from bit masks of the números held, bit n-1 for
// número n; jokers are counted apart and numComodin keeps the last one's número. The result
// depends only on the hand and the context.
void ClasificaMano(const ManoPoker& mano, const ContextoPoker& x, ResultadoJugadas& r) {
    const CodigosJugadas& K = x.d.cod;
    int comodines = 0;
    int16_t numComodin = 0;
    int porPalo[5]{};
    int porNumero[15]{};
    unsigned mascara = 0;
    unsigned mascaraPalo[5]{};
    for (int i = 0; i < 5; ++i) {
        const int p = mano.palo[i], n = mano.numero[i];
        if (p == kPaloComodin) {
            ++comodines;
            numComodin = static_cast<int16_t>(n);
        } else if (p >= 1 && p <= 4 && n >= 1 && n <= 13) {
            ++porPalo[p];
            ++porNumero[n];
            mascara |= 1u << (n - 1);
            mascaraPalo[p] |= 1u << (n - 1);
        }
    }
    // The números held, from the strongest down.
    int16_t tenidos[5];
    // tenidos lists the distinct números held, the ace first, then from the K down, taking the top
    // bit off the mask each time: {1, 5, 12} gives 1, 12, 5.
    int nt = 0;
    if (mascara & 1u) tenidos[nt++] = 1;
    for (unsigned resto = mascara & ~1u; resto != 0;
         resto &= ~(1u << (std::bit_width(resto) - 1))) {
        tenidos[nt++] = static_cast<int16_t>(std::bit_width(resto));
    }
    {
        // Two halves, each small enough to be copied with plain vector moves.
        static_assert(sizeof(r.campos) == 324);
        auto* destino = reinterpret_cast<unsigned char*>(r.campos);
        const auto* origen = reinterpret_cast<const unsigned char*>(kCamposIniciales.c);
        std::memcpy(destino, origen, 160);
        std::memcpy(destino + 160, origen + 160, 164);
    }
    // ordenada tells the caller whether r.ordenadas holds a hand laid out by this call.
    r.mejor = 0;
    r.ordenada = false;
    auto C = [&](int codigo) -> int16_t* { return r.campos[codigo]; };
    int16_t* const pareja = C(K.Pareja);
    int16_t* const doble = C(K.DoblePareja);
    int16_t* const trio = C(K.Trio);
    int16_t* const full = C(K.Full);
    int16_t* const poker = C(K.Poker);
    int16_t* const repoker = C(K.Repoker);
    int16_t* const figuras = C(K.Figuras);
    int16_t* const proyFiguras = C(K.ProyFiguras);
    int16_t* const color = C(K.Color);
    int16_t* const proyColor = C(K.ProyColor);
    int16_t* const escalera = C(K.Escalera);
    int16_t* const proyEscalera = C(K.ProyEscalera);
    int16_t* const proy3Escalera = C(K.Proy3Escalera);
    int16_t* const escColor = C(K.EscaleraColor);
    int16_t* const proyEscColor = C(K.ProyEscColor);
    int16_t* const proy3EscColor = C(K.Proy3EscColor);
    int16_t* const cartaMayor = C(K.CartaMayor);
    // The second joker's número: whichever of 91 and 92 the last one seen is not.
    const int16_t otroComodin = numComodin == 91 ? 92 : 91;

    // Lists the cards from the strongest down; a joker takes the role the category gives it.
    auto listaCartas = [&](int16_t* f, bool esColor, bool esFiguras) {
        // With jokers in Figuras the first joker leads at field 1 and field 8 records 1, the ace.
        // In Colour a joker takes the strongest número the hand lacks, recorded in field 8;
        // otherwise the held cards go in strength order. A second joker comes last, and writes
        // past field 5 are dropped.
        int sig = 1;
        bool puesto = false;
        auto escribe = [&](int16_t v) {
            if (sig <= 5) f[sig] = v;
            ++sig;
        };
        if (esFiguras && comodines != 0) {
            f[1] = numComodin;
            f[8] = 1;
            sig = 2;
        }
        if (esColor && comodines != 0) {
            for (int n : kOrdenDescendente) {
                if (porNumero[n] != 0) {
                    for (int c = 0; c < porNumero[n]; ++c) escribe(static_cast<int16_t>(n));
                } else if (!puesto) {
                    escribe(numComodin);
                    f[8] = static_cast<int16_t>(n);
                    puesto = true;
                }
            }
        } else {
            for (int t = 0; t < nt; ++t) {
                for (int c = 0; c < porNumero[tenidos[t]]; ++c) escribe(tenidos[t]);
            }
        }
        if (comodines == 2) escribe(otroComodin);
    };

    // Groups.
    for (int t = 0; t < nt; ++t) {
        // pareja[0] counts pairs here; a three or a four with a joker moves up one category.
        const int n = tenidos[t];
        if (porNumero[n] == 2) ++pareja[0];
        if (porNumero[n] == 3) (comodines == 0 ? trio : poker)[0] = 1;
        if (porNumero[n] == 4) (comodines == 0 ? poker : repoker)[0] = 1;
    }
    // A pair with jokers is a three; two pairs with a joker a Full.
    if (pareja[0] == 1 && comodines != 0) {
        // Q, Q, 7, 4 and a joker: one pair with a joker becomes a three of Q.
        pareja[0] = 0;
        trio[0] = 1;
    }
    if (pareja[0] == 2) {
        // With two pairs Pareja stays set, later holding the higher pair.
        pareja[0] = 1;
        (comodines == 0 ? doble : full)[0] = 1;
    }
    // Figures.
    int bajas = 0;
    // bajas counts held cards other than ace, J, Q and K; jokers are left out. None makes Figuras,
    // only its draw with two jokers; one, with at most one joker, makes the draw.
    for (int t = 0; t < nt; ++t) bajas += Figura(tenidos[t]) ? 0 : porNumero[tenidos[t]];
    if (bajas == 0) {
        (comodines != 2 ? figuras : proyFiguras)[0] = 1;
    } else if (bajas == 1 && comodines != 2) {
        proyFiguras[0] = 1;
    }
    // Listed before the clean-up, because the run draws below compare its field 5, the weakest
    // card, with the card they leave out.
    if (proyFiguras[0] != 0) listaCartas(proyFiguras, false, true);
    // Only a held three and a held pair reach this, since a joker has already lifted either of
    // them.
    if (trio[0] == 1 && pareja[0] == 1) full[0] = 1;
    // Colour: three suited cards with two jokers are not one.
    for (int p = 1; p <= 4; ++p) {
        if (porPalo[p] == 5 || (porPalo[p] == 4 && comodines == 1)) {
            color[0] = 1;
            break;
        }
    }
    // Runs: the plain family from the table of the números held, the suited one window by
    // window when some suit has enough cards to make one.
    {
        const int j = comodines != 0 ? 1 : 0;
        // The plain-run result for this hand is one row, chosen by the mask and by whether the
        // hand has a joker.
        const Escaleras& e = x.lisas[static_cast<size_t>(j * 8192) + mascara];
        int16_t* const destino[3] = {proy3Escalera, proyEscalera, escalera};
        for (int c = 0; c < 3; ++c) {
            if (e.c[c][0] == 0) continue;
            for (int i = 0; i < 9; ++i) {
                // Only the categories the table found are copied, all nine fields, the joker's
                // place taking its número.
                destino[c][i] = e.c[c][i] == kHueco ? numComodin : e.c[c][i];
            }
        }
        // With one suit able to make a run, every window chooses that suit, and its scan is
        // the plain scan of the suit's own números; two candidate suits need the windows.
        int candidatos = 0, unico = 0;
        for (int p = 1; p <= 4; ++p) {
            // candidatos counts the suits holding two or more cards; unico keeps the last of them.
            if (porPalo[p] >= 2) ++candidatos, unico = p;
        }
        int16_t* const destinoColor[3] = {proy3EscColor, proyEscColor, escColor};
        // One such suit makes a suited run only with three of its cards, or two and a joker; its
        // own mask then reads the same table.
        if (candidatos == 1 && (porPalo[unico] >= 3 || j == 1)) {
            const Escaleras& ec = x.lisas[static_cast<size_t>(j * 8192) + mascaraPalo[unico]];
            for (int c = 0; c < 3; ++c) {
                if (ec.c[c][0] == 0) continue;
                for (int i = 0; i < 9; ++i) {
                    destinoColor[c][i] = ec.c[c][i] == kHueco ? numComodin : ec.c[c][i];
                }
                destinoColor[c][6] = static_cast<int16_t>(unico);
            }
        } else if (candidatos == 2 &&
                   (j == 1 || std::max({porPalo[1], porPalo[2], porPalo[3], porPalo[4]}) >= 3)) {
            for (int w = 0; w < x.numVentanas; ++w) {
                const auto& recoge = x.recoge[static_cast<size_t>(w)];
                const uint8_t tenidas = recoge[mascara];
                // A window matters only with three held positions, a joker counting as one.
                if (kUnos[tenidas] + j < 3) continue;
                uint8_t dePalo[5]{};
                for (int p = 1; p <= 4; ++p) dePalo[p] = recoge[mascaraPalo[p]];
                int bits = 0, n = 0;
                for (int k = 0; k < x.ventanas[w].largo; ++k) {
                    if (!(tenidas & (1 << k))) continue;
                    bits |= 1 << k;
                    ++n;
                    if (!(n >= 3 || (n >= 2 && j == 1))) continue;
                    // For the positions held so far, the chosen suit is the last in suit order
                    // with two or more of them, and the run is built from that suit's positions
                    // only.
                    int elegido = 0, cuenta = 0;
                    for (int p = 1; p <= 4; ++p) {
                        const int t = kUnos[bits & dePalo[p]];
                        if (t >= 2) elegido = p, cuenta = t;
                    }
                    if (elegido == 0 || !(cuenta >= 3 || j == 1)) continue;
                    const Tramo& t = x.tramos[static_cast<size_t>(w)][bits & dePalo[elegido]][j];
                    Registra(destinoColor[t.cartas - 3], t, numComodin,
                             static_cast<int16_t>(elegido));
                }
            }
        }
    }
    // Colour draw.
    for (int p = 1; p <= 4; ++p) {
        // Four of one suit, or three with a joker; the first such suit goes in field 6.
        if (porPalo[p] == 4 || (porPalo[p] == 3 && comodines != 0)) {
            proyColor[0] = 1;
            proyColor[6] = static_cast<int16_t>(p);
            break;
        }
    }
    // A made category always exists: a joker pairs the highest card.
    int hecha = 0;
    // Only codes 7..17 are checked for a made category.
    for (int k = 7; k <= 17; ++k) hecha |= r.campos[k][0];
    if (hecha == 0) (comodines == 0 ? cartaMayor : pareja)[0] = 1;

    // Clean-up.
    if (repoker[0] == 1 || escColor[0] == 1 || poker[0] == 1 || escalera[0] == 1 || full[0] == 1) {
        // A stronger made hand hides Figuras.
        figuras[0] = 0;
    }
    // A three hides Figuras only where the deck's code for Trio is the higher one.
    if (trio[0] == 1 && K.Trio > K.Figuras) figuras[0] = 0;
    if (escalera[0] == 1) proyFiguras[0] = proyEscalera[0] = proy3Escalera[0] = 0;
    if (escColor[0] == 1) {
        color[0] = escalera[0] = proyEscColor[0] = proy3EscColor[0] = 0;
        proyEscalera[0] = proy3Escalera[0] = proyColor[0] = 0;
    }
    // Two draws that would throw the same card are one: the run wins.
    auto mismaCartaQueFiguras = [&](int codigo) {
        // The layout stays in r.ordenadas with ordenada set, so ClasificaJugadas publishes it as
        // CartasOrdenadas. Position 5 then holds the card the run draw leaves out; when that is
        // also the figures draw's weakest field, both draws would throw the same card.
        OrdenaMano(mano, r.campos[codigo], codigo, K, r.ordenadas, r.numCartasJugada);
        r.ordenada = true;
        if (r.ordenadas[5][2] == proyFiguras[5]) proyFiguras[0] = 0;
    };
    if (proyEscalera[0] == 1) {
        if (proyFiguras[0] != 0) mismaCartaQueFiguras(K.ProyEscalera);
        // The three-card draw goes unless its variant is lower than the four-card draw's.
        if (proy3Escalera[0] == 1 && proy3Escalera[7] >= proyEscalera[7]) proy3Escalera[0] = 0;
    }
    if (proyEscColor[0] == 1) {
        proyColor[0] = 0;
        if (proyFiguras[0] != 0) mismaCartaQueFiguras(K.ProyEscColor);
        if (proy3EscColor[0] == 1 && proy3EscColor[7] >= proyEscColor[7]) proy3EscColor[0] = 0;
    }
    auto mismosCampos = [](const int16_t* a, const int16_t* b) {
        for (int i = 1; i <= 5; ++i) {
            if (a[i] != b[i]) return false;
        }
        return true;
    };
    // A plain draw with the same five fields as the suited one is that draw; the suited one stays.
    if (proy3Escalera[0] == 1 && proy3EscColor[0] == 1 &&
        mismosCampos(proy3Escalera, proy3EscColor)) {
        proy3Escalera[0] = 0;
    }
    if (proyEscalera[0] == 1 && proyEscColor[0] == 1 && mismosCampos(proyEscalera, proyEscColor)) {
        proyEscalera[0] = 0;
    }

    // Tie-break fields.
    if (repoker[0] != 0) {
        // Repoker is four of one número plus a joker; field 1 is that número.
        for (int n = 1; n <= 13; ++n) {
            if (porNumero[n] == 4) {
                repoker[1] = static_cast<int16_t>(n);
                break;
            }
        }
    }
    if (poker[0] != 0) {
        for (int t = 0; t < nt; ++t) {
            const int n = tenidos[t];
            // Field 1 takes the número of the three or four, field 2 the odd card; with a joker
            // the variant becomes 2.
            if (porNumero[n] >= 3) poker[1] = static_cast<int16_t>(n);
            if (porNumero[n] == 1) poker[2] = static_cast<int16_t>(n);
        }
        if (comodines != 0) poker[7] = 2;
    }
    if (full[0] != 0) {
        for (int t = 0; t < nt; ++t) {
            const int n = tenidos[t];
            // With a joker the first, strongest pair is the three. K, K, 5, 5 and a joker: field 1
            // gets 13 and field 2 ends at 5, the last pair seen.
            if (porNumero[n] == 3 || (porNumero[n] == 2 && comodines != 0 && full[1] == 0)) {
                full[1] = static_cast<int16_t>(n);
            }
            if (porNumero[n] == 2) full[2] = static_cast<int16_t>(n);
        }
    }
    if (color[0] != 0) listaCartas(color, true, false);
    // Field 1 is the three, or with a joker the pair; other cards follow from field 2, strongest
    // first. The variant is 1, or 2 with figures, plus 2 with a joker: Q, Q, joker, 7, 4 gives 12,
    // then 7 and 4, variant 4.
    if (trio[0] != 0) {
        int sig = 2;
        for (int t = 0; t < nt; ++t) {
            const int n = tenidos[t];
            if (porNumero[n] == 3 || (porNumero[n] == 2 && comodines != 0)) {
                trio[1] = static_cast<int16_t>(n);
            } else {
                for (int c = 0; c < porNumero[n] && sig <= 5; ++c)
                    trio[sig++] = static_cast<int16_t>(n);
            }
        }
        trio[7] = static_cast<int16_t>((Figura(trio[1]) ? 2 : 1) + (comodines != 0 ? 2 : 0));
    }
    if (figuras[0] != 0) listaCartas(figuras, false, true);
    if (doble[0] != 0) {
        int sig = 1;
        for (int t = 0; t < nt; ++t) {
            const int n = tenidos[t];
            // The two pairs in strength order, then the odd card at field 3; the variant is 2 only
            // when both pairs are figures.
            if (porNumero[n] == 2 && sig <= 2) doble[sig++] = static_cast<int16_t>(n);
            if (porNumero[n] == 1) doble[3] = static_cast<int16_t>(n);
        }
        doble[7] = static_cast<int16_t>(Figura(doble[1]) && Figura(doble[2]) ? 2 : 1);
    }
    if (pareja[0] != 0) {
        int sig = 2;
        for (int t = 0; t < nt; ++t) {
            const int n = tenidos[t];
            if (porNumero[n] == 0) continue;
            // With a joker the strongest held card is the paired one; in a two-pair hand the
            // higher pair is taken and the lower goes to the kickers.
            if (pareja[1] == 0 && (porNumero[n] == 2 || (porNumero[n] == 1 && comodines != 0))) {
                pareja[1] = static_cast<int16_t>(n);
            } else {
                for (int c = 0; c < porNumero[n] && sig <= 5; ++c)
                    pareja[sig++] = static_cast<int16_t>(n);
            }
        }
        pareja[7] = static_cast<int16_t>((Figura(pareja[1]) ? 2 : 1) + (comodines != 0 ? 2 : 0));
    }
    if (cartaMayor[0] != 0) {
        listaCartas(cartaMayor, false, false);
        // Carta mayor rates the other way round: variant 1 when its top card is a figure, 2
        // otherwise.
        cartaMayor[7] = static_cast<int16_t>(Figura(cartaMayor[1]) ? 1 : 2);
    }
    // Rates a draw from fields 1..4: four figures, or three with a joker, set 3, and a joker adds
    // 3; a draw of variant 1 with a joker and no figures becomes 4.
    auto varianteProyecto = [&](int16_t* f) {
        int figurasEnCampos = 0;
        for (int i = 1; i <= 4; ++i) figurasEnCampos += Figura(f[i]) ? 1 : 0;
        if (figurasEnCampos == 4 || (figurasEnCampos == 3 && comodines != 0)) f[7] = 3;
        if (comodines != 0) f[7] = static_cast<int16_t>(f[7] + 3);
    };
    if (proyEscColor[0] != 0) varianteProyecto(proyEscColor);
    if (proyColor[0] != 0) {
        int sig = 1;
        // The fields take the suit's held números in strength order; with a joker field 4, after
        // three suited cards, is the joker.
        const unsigned delPalo = mascaraPalo[proyColor[6]];
        for (int t = 0; t < nt; ++t) {
            const int n = tenidos[t];
            if (porNumero[n] != 0 && (delPalo & (1u << (n - 1))) && sig <= 5) {
                proyColor[sig++] = static_cast<int16_t>(n);
            }
        }
        if (comodines != 0) proyColor[4] = numComodin;
    }
    if (proyEscalera[0] != 0) varianteProyecto(proyEscalera);
    if (proyFiguras[0] != 0) {
        // The figures draw's variant grows with the groups held: 2 a pair, 3 two pairs, 4 a three,
        // a later check overriding an earlier one.
        if (pareja[0] != 0) proyFiguras[7] = 2;
        if (doble[0] != 0) proyFiguras[7] = 3;
        if (trio[0] != 0) proyFiguras[7] = 4;
    }

    // The best category is the highest code set.
    for (int k = 17; k >= 1; --k) {
        if (r.campos[k][0] != 0) {
            r.mejor = static_cast<int16_t>(k);
            break;
        }
    }
}

// Copies the five cards of the seat's first series in their order.
ManoPoker ManoDelAsiento(int jugador) {
    ManoPoker m;
    for (int i = 0; i < 5; ++i) {
        m.palo[i] = Cartas[jugador][1][i + 1][AtrPalo];
        m.numero[i] = Cartas[jugador][1][i + 1][AtrNumero];
    }
    return m;
}

// Looks at every card of the seat in the current series, not only the first five.
bool TieneComodin(const int16_t& jugador) {
    const int serie = SerieActual;
    for (int i = 1; i <= NumCartas[jugador][serie]; ++i) {
        if (Cartas[jugador][serie][i][AtrPalo] == kPaloComodin) return true;
    }
    return false;
}

// Publishes the seat's classification into ClasificacionJugadas and MejorJugada, reusing the last
// result when the seat's cards and the deck rule match those it was computed from.
void ClasificaJugadas(const int16_t& jugador) {
    const int asiento = jugador;
    if (asiento < 0 || asiento > 4) return;
    // The betting rounds ask again and again for hands that have not changed: the last
    // classification of each seat is kept with its cards and deck, the function being pure.
    struct Ultima {
        ManoPoker mano;
        int baraja = 0;
        ResultadoJugadas r;
    };
    static Ultima ultimas[5];
    Ultima& u = ultimas[asiento];
    const ManoPoker mano = ManoDelAsiento(asiento);
    // Normalised as ContextoDeBaraja does, so the cached rule names the context used; the cache's
    // initial 0 forces the first computation.
    const int baraja = std::clamp<int>(CartasEnBaraja, 1, 6) == CartasEnBaraja ? CartasEnBaraja : 1;
    if (u.baraja != baraja || std::memcmp(&u.mano, &mano, sizeof(mano)) != 0) {
        ClasificaMano(mano, ContextoDeBaraja(baraja), u.r);
        u.mano = mano;
        u.baraja = baraja;
    }
    const ResultadoJugadas& r = u.r;
    std::memcpy(ClasificacionJugadas[asiento], r.campos, sizeof(r.campos));
    MejorJugada[asiento] = r.mejor;
    // CartasOrdenadas and NumCartasJugada change only when the classification laid a hand out;
    // otherwise they keep what an earlier call left.
    if (r.ordenada) {
        std::memcpy(CartasOrdenadas, r.ordenadas, sizeof(r.ordenadas));
        NumCartasJugada = r.numCartasJugada;
    }
}

// Lays the seat's current five cards out for `codigo` from its stored classification; a seat or
// code out of range clears CartasOrdenadas and leaves NumCartasJugada as it was.
void OrdenaCartasJugada(const int16_t& jugador, const int16_t& codigo) {
    const int asiento = jugador;
    if (asiento < 0 || asiento > 4 || codigo < 0 || codigo > 17) {
        std::memset(CartasOrdenadas, 0, sizeof(CartasOrdenadas));
        return;
    }
    OrdenaMano(ManoDelAsiento(asiento), ClasificacionJugadas[asiento][codigo], codigo,
               ContextoDeBaraja(CartasEnBaraja).d.cod, CartasOrdenadas, NumCartasJugada);
}

}  // namespace vdr
