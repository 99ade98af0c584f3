#include "games/chinchon/evaluacion_chinchon.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "games/chinchon/estado_chinchon.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

// Cells of the grid.
constexpr int8_t kLibre = 0;
constexpr int8_t kEnMano = 1;
constexpr int8_t kLigada = 2;
constexpr int8_t kDescartandose = 3;
constexpr int8_t kEnDescartes = 8;
constexpr int8_t kEnOtraMano = 9;

constexpr int kColumnas = 14;

int NumMax() { return TipoBaraja == 2 ? 10 : 12; }

// The grid's column of a número: the 40-card deck closes the gap of the eights and nines.
int Columna(int numero) { return (TipoBaraja == 2 && numero > 7) ? numero - 2 : numero; }
int NumeroDeColumna(int k) { return (TipoBaraja == 2 && k > 7) ? k + 2 : k; }

bool EsAsDeOros(int palo, int numero) { return palo == 1 && numero == 1; }

using Rejilla = int8_t[5][kColumnas + 1];

// The result of one pass over the grid.
struct Pasada {
    Rejilla celdas{};
    bool salidas[5][kColumnas + 1]{};
    int16_t jugada[kMaxCartasJugada + 1]{};
    int enJugada = 0;
    int grupos = 0;
    int escaleras = 0;
    int maxEscalera = 0;
    bool chinchon = false;
    float potencial[5]{};
    int puntos = 0;
    int enlace = 0;

    int Ligadas() const { return grupos + escaleras; }
    void Anota(int palo, int k) {
        if (enJugada < kMaxCartasJugada)
            jugada[++enJugada] = CodigoCarta(palo, NumeroDeColumna(k));
    }
};

// What the table says of the cards outside the hand: the card being discarded, the discard
// pile and the cards seen going into other hands. Later marks overwrite earlier ones.
void MarcasDeLaMesa(int jugador, Rejilla& marcas) {
    std::memset(marcas, 0, sizeof(Rejilla));
    auto marca = [&](int palo, int numero, int8_t valor) {
        if (palo < 1 || palo > 4 || numero < 1 || numero > 12 || !NumeroEnJuego[numero]) return;
        marcas[palo][Columna(numero)] = valor;
    };
    if (FaseJuego == 2 && jugador >= 1 && jugador <= 4 && PosPrueba >= 1 && PosPrueba <= kMaxSlots) {
        const auto& c = Cartas[jugador][1][PosPrueba];
        marca(c[AtrPalo], c[AtrNumero], kDescartandose);
    }
    if (FaseJuego != 4) {
        const int n = std::clamp<int>(NumDescartes, 0, 54);
        for (int i = 1; i <= n; ++i) {
            if (FaseJuego == 1 && i == n) continue;
            marca(Descartes[i][1], Descartes[i][2], kEnDescartes);
        }
        LocalizaCartasJugadores();
        for (int palo = 1; palo <= 4; ++palo) {
            for (int numero = 1; numero <= 12; ++numero) {
                const int s = CartaEnJugador[palo][numero];
                if (s != 0 && s != jugador) marca(palo, numero, kEnOtraMano);
            }
        }
    }
}

void PasoGrupos(Pasada& p, int numMax) {
    for (int k = 1; k <= numMax; ++k) {
        int c = 0;
        for (int palo = 1; palo <= 4; ++palo) c += p.celdas[palo][k] == kEnMano;
        if (c >= 3) {
            for (int palo = 1; palo <= 4; ++palo) {
                if (p.celdas[palo][k] != kEnMano) continue;
                p.celdas[palo][k] = kLigada;
                p.Anota(palo, k);
            }
            p.grupos += c;
        }
        if (c >= 2) {
            for (int palo = 1; palo <= 4; ++palo)
                if (p.celdas[palo][k] == kLibre) p.salidas[palo][k] = true;
        }
    }
}

void PasoEscaleras(Pasada& p, int numMax, bool comodin) {
    for (int palo = 1; palo <= 4; ++palo) {
        auto& fila = p.celdas[palo];
        p.potencial[palo] = 0;
        int largo = 0;
        int e = 0;
        for (int k = 1; k <= numMax; ++k) {
            if (fila[k] == kEnMano) {
                ++largo;
                if (e != 0) {
                    const int hueco = k - e;
                    if (hueco <= 5) p.potencial[palo] += static_cast<float>(1 << (hueco - 1));
                }
                e = 0;
            }
            if (k == numMax || fila[k + 1] != kEnMano) {
                if (largo >= 3) {
                    for (int j = k - largo + 1; j <= k; ++j) {
                        fila[j] = kLigada;
                        p.Anota(palo, j);
                    }
                    if (largo == 7 && !comodin) p.chinchon = true;
                    p.maxEscalera = std::max(p.maxEscalera, largo);
                    p.escaleras += largo;
                }
                if (largo > 0) e = k + 1;
                largo = 0;
            }
        }
    }
    for (int palo = 1; palo <= 4; ++palo) {
        const auto& fila = p.celdas[palo];
        for (int k = 1; k <= numMax; ++k) {
            if (fila[k] != kLibre) continue;
            for (int s = std::max(k - 2, 1); s <= k; ++s) {
                int tenidas = 0;
                for (int j = s; j <= std::min(s + 2, numMax); ++j)
                    tenidas += fila[j] == kEnMano || fila[j] == kLigada;
                if (tenidas >= 2) {
                    p.salidas[palo][k] = true;
                    break;
                }
            }
        }
    }
}

// The leftover cards: their points and their codes after the melds.
void CuentaSobrantes(Pasada& p, int numMax) {
    for (int palo = 1; palo <= 4; ++palo) {
        for (int k = 1; k <= numMax; ++k) {
            if (p.celdas[palo][k] != kEnMano) continue;
            const int numero = NumeroDeColumna(k);
            p.puntos += (AsOrosComodin && EsAsDeOros(palo, numero)) ? 25 : ValorCarta[numero].Entero();
            p.Anota(palo, k);
        }
    }
    for (int palo = 1; palo <= 4; ++palo)
        for (int k = 1; k <= numMax; ++k) p.enlace += p.salidas[palo][k];
}

void UnaPasada(Pasada& p, int n, const Rejilla& marcas, bool gruposPrimero) {
    const int numMax = NumMax();
    for (int i = 1; i <= n; ++i) {
        const int palo = ManoChinchon[i].Palo;
        const int numero = ManoChinchon[i].Numero;
        if (palo < 1 || palo > 4 || numero < 1 || numero > 12 || !NumeroEnJuego[numero]) continue;
        p.celdas[palo][Columna(numero)] = kEnMano;
    }
    for (int palo = 1; palo <= 4; ++palo)
        for (int k = 1; k <= numMax; ++k)
            if (marcas[palo][k] != kLibre) p.celdas[palo][k] = marcas[palo][k];
    const bool comodin = AsOrosComodin && PosComodin != 0;
    if (gruposPrimero) {
        PasoGrupos(p, numMax);
        PasoEscaleras(p, numMax, comodin);
    } else {
        PasoEscaleras(p, numMax, comodin);
        PasoGrupos(p, numMax);
    }
    CuentaSobrantes(p, numMax);
}

// Whether the seat closes with a valuation of this longest run and these outs.
bool CierraCon(int jugador, int maxEscalera, int enlace) {
    if (!PuedeCerrar) return false;
    bool cierra = true;
    const int caracter = (jugador >= 1 && jugador <= 4) ? CaracterJugador[jugador] : 1;
    if (caracter == 3 && maxEscalera == 6 && enlace >= 1) cierra = false;
    const float r = static_cast<float>(AzarTurno * (3.0 * caracter));
    const int umbral = (jugador >= 0 && jugador <= 4) ? UmbralCierre[jugador] : 0;
    if (!(caracter == 1 || enlace <= 2 || r < static_cast<float>(umbral))) cierra = false;
    return cierra;
}

// The score of a split: its melded cards, leftover points, outs and the closeness of the
// cards not yet in runs, in the order the seat's character and level give them.
int32_t Puntua(int jugador, int ligadas, int sobrantes, int salidas, bool cierra, const float (&potencial)[5]) {
    const int puntos = (AsOrosComodin ? 85 : 70) - sobrantes;
    const int nivel = (jugador >= 1 && jugador <= 4) ? NivelJuego[jugador] : 100;
    const int caracter = (jugador >= 1 && jugador <= 4) ? CaracterJugador[jugador] : 2;
    const int enlace = (cierra && nivel >= 65) ? 10 - salidas : salidas;
    double suma = 0;
    int palos = 0;
    for (int palo = 1; palo <= 4; ++palo) {
        if (potencial[palo] == 0) continue;
        suma += potencial[palo];
        ++palos;
    }
    const int k = palos * (TipoBaraja == 2 ? 18 : 24);
    const int cercania = k == 0 ? 0 : static_cast<int>(std::nearbyint(99.0 - (suma / k) * 99.0));
    return ValoracionDe(ligadas, puntos, enlace, cercania, caracter, nivel);
}

// ---------------------------------------------------------------------------------------
// The same search on rows of bits, one row per suit, bit k for the grid's column k. It
// gives the score alone, several times faster than the grid: the joker's trials, which
// value one hand for every card the joker may stand for, run on it.

using Fila = uint16_t;

// What the table and the deck say, the same for every trial of one valuation.
struct MesaEnBits {
    int numMax = 12;
    Fila columnas = 0;      // columns 1..numMax
    Fila marcadas[5]{};     // cells the table marks: being discarded, discarded, in another hand
    int valor[5][kColumnas + 1]{};  // the leftover points of each cell
};

MesaEnBits MesaDe(const Rejilla& marcas) {
    MesaEnBits m;
    m.numMax = NumMax();
    for (int k = 1; k <= m.numMax; ++k) m.columnas = static_cast<Fila>(m.columnas | (1u << k));
    for (int palo = 1; palo <= 4; ++palo) {
        for (int k = 1; k <= m.numMax; ++k) {
            if (marcas[palo][k] != kLibre) m.marcadas[palo] = static_cast<Fila>(m.marcadas[palo] | (1u << k));
            const int numero = NumeroDeColumna(k);
            m.valor[palo][k] = (AsOrosComodin && EsAsDeOros(palo, numero)) ? 25 : ValorCarta[numero].Entero();
        }
    }
    return m;
}

// The cells of the hand's cards (the cards outside the deck in play fall out).
void PonEnFilas(Fila (&filas)[5], int palo, int numero) {
    if (palo < 1 || palo > 4 || numero < 1 || numero > 12 || !NumeroEnJuego[numero]) return;
    filas[palo] = static_cast<Fila>(filas[palo] | (1u << Columna(numero)));
}

struct PasadaEnBits {
    int ligadas = 0;
    int maxEscalera = 0;
    int puntos = 0;
    int enlace = 0;
    float potencial[5]{};
    Fila ligadasFila[5]{};
};

void GruposEnBits(Fila (&sueltas)[5], Fila (&salidas)[5], const Fila (&libres)[5], PasadaEnBits& p) {
    const Fila a = sueltas[1], b = sueltas[2], c = sueltas[3], d = sueltas[4];
    const Fila dos = static_cast<Fila>((a & b) | (a & c) | (a & d) | (b & c) | (b & d) | (c & d));
    const Fila tres = static_cast<Fila>((a & b & c) | (a & b & d) | (a & c & d) | (b & c & d));
    for (int palo = 1; palo <= 4; ++palo) {
        const Fila grupo = static_cast<Fila>(sueltas[palo] & tres);
        p.ligadas += std::popcount(grupo);
        p.ligadasFila[palo] = static_cast<Fila>(p.ligadasFila[palo] | grupo);
        sueltas[palo] = static_cast<Fila>(sueltas[palo] & ~grupo);
        salidas[palo] = static_cast<Fila>(salidas[palo] | (libres[palo] & dos));
    }
}

void EscalerasEnBits(Fila (&sueltas)[5], PasadaEnBits& p) {
    for (int palo = 1; palo <= 4; ++palo) {
        p.potencial[palo] = 0;
        unsigned resto = sueltas[palo];
        int finAnterior = 0;  // the column after the previous stretch, 0 when none
        while (resto != 0) {
            const int inicio = std::countr_zero(resto);
            const int largo = std::countr_one(resto >> inicio);
            const unsigned tramo = ((1u << largo) - 1u) << inicio;
            resto &= ~tramo;
            if (finAnterior != 0) {
                const int hueco = inicio - finAnterior;
                if (hueco <= 5) p.potencial[palo] += static_cast<float>(1 << (hueco - 1));
            }
            finAnterior = inicio + largo;
            if (largo >= 3) {
                sueltas[palo] = static_cast<Fila>(sueltas[palo] & ~tramo);
                p.ligadasFila[palo] = static_cast<Fila>(p.ligadasFila[palo] | tramo);
                p.ligadas += largo;
                p.maxEscalera = std::max(p.maxEscalera, largo);
            }
        }
    }
}

PasadaEnBits UnaPasadaEnBits(const MesaEnBits& mesa, const Fila (&mano)[5], bool gruposPrimero) {
    PasadaEnBits p;
    Fila sueltas[5]{}, libres[5]{}, salidas[5]{};
    for (int palo = 1; palo <= 4; ++palo) {
        const Fila tenidas = static_cast<Fila>(mano[palo] & mesa.columnas & ~mesa.marcadas[palo]);
        sueltas[palo] = tenidas;
        libres[palo] = static_cast<Fila>(mesa.columnas & ~mano[palo] & ~mesa.marcadas[palo]);
        // A free card is an out of a run when, with two cards held, it fills three cells in a row.
        const unsigned t = tenidas;
        salidas[palo] = static_cast<Fila>(libres[palo] & (((t << 1) & (t << 2)) | ((t << 1) & (t >> 1)) |
                                                          ((t >> 1) & (t >> 2))));
    }
    if (gruposPrimero) {
        GruposEnBits(sueltas, salidas, libres, p);
        EscalerasEnBits(sueltas, p);
    } else {
        EscalerasEnBits(sueltas, p);
        GruposEnBits(sueltas, salidas, libres, p);
    }
    for (int palo = 1; palo <= 4; ++palo) {
        for (unsigned resto = sueltas[palo]; resto != 0; resto &= resto - 1)
            p.puntos += mesa.valor[palo][std::countr_zero(resto)];
        p.enlace += std::popcount(salidas[palo]);
    }
    return p;
}

// The pass that stands, as Valora chooses it, and its score.
int32_t ValoraEnBits(int jugador, const MesaEnBits& mesa, const Fila (&mano)[5]) {
    const PasadaEnBits grupos = UnaPasadaEnBits(mesa, mano, true);
    const PasadaEnBits escaleras = UnaPasadaEnBits(mesa, mano, false);
    const bool primera = grupos.ligadas > escaleras.ligadas ||
                         (grupos.ligadas == escaleras.ligadas && grupos.puntos < escaleras.puntos);
    const PasadaEnBits& p = primera ? grupos : escaleras;
    return Puntua(jugador, p.ligadas, p.puntos, p.enlace, CierraCon(jugador, p.maxEscalera, p.enlace),
                  p.potencial);
}

// The rules' score of the pass that stands, and its results left in the shared state.
void Valora(int jugador, int n, const Rejilla& marcas, Pasada* guardada = nullptr) {
    Pasada grupos;
    Pasada escaleras;
    UnaPasada(grupos, n, marcas, true);
    UnaPasada(escaleras, n, marcas, false);
    // More melded cards first; between equal melds, the fewer leftover points.
    const bool primera = grupos.Ligadas() > escaleras.Ligadas() ||
                         (grupos.Ligadas() == escaleras.Ligadas() && grupos.puntos < escaleras.puntos);
    const Pasada& p = primera ? grupos : escaleras;
    if (guardada) *guardada = p;

    CartasEnGrupos = static_cast<int16_t>(p.grupos);
    CartasEnEscaleras = static_cast<int16_t>(p.escaleras);
    MaxEscalera = static_cast<int16_t>(p.maxEscalera);
    Chinchon = p.chinchon;
    PuntosSobrantes = static_cast<int16_t>(p.puntos);
    CartasEnlace = static_cast<int16_t>(p.enlace);
    std::fill(std::begin(CartasEnJugada), std::end(CartasEnJugada), int16_t{0});
    for (int i = 1; i <= p.enJugada; ++i) CartasEnJugada[i] = p.jugada[i];
    for (int palo = 1; palo <= 4; ++palo) Potencial[palo] = p.potencial[palo];

    DecideCerrar(jugador);
    Valoracion = Puntua(jugador, p.Ligadas(), p.puntos, p.enlace, IACierra, p.potencial);
}

// Another card of the hand has the same número, or lies in the same suit within two places.
bool PuedeLigar(const bool (&tenida)[5][13], int palo, int numero) {
    for (int p = 1; p <= 4; ++p)
        if (p != palo && tenida[p][numero] && !EsAsDeOros(p, numero)) return true;
    const int k = Columna(numero);
    for (int n = 1; n <= 12; ++n) {
        if (n == numero || !NumeroEnJuego[n] || !tenida[palo][n] || EsAsDeOros(palo, n)) continue;
        if (std::abs(Columna(n) - k) <= 2) return true;
    }
    return false;
}

}  // namespace

int32_t ValoracionDe(int melded, int p, int e, int n, int caracter, int nivel) {
    auto campo = [](int v) { return std::clamp(v, 0, 99); };
    int a = p, b = e, c = n;
    if (caracter == 1 && nivel < 90) {
        a = p, b = e, c = n;
    } else if ((caracter == 1 && nivel >= 90) || (caracter == 2 && nivel < 90)) {
        a = e, b = p, c = n;
    } else {
        a = e, b = n, c = p;
    }
    return static_cast<int32_t>(std::max(melded, 0)) * 1000000 + campo(a) * 10000 + campo(b) * 100 +
           campo(c);
}

void DecideCerrar(int jugador) { IACierra = CierraCon(jugador, MaxEscalera, CartasEnlace); }

void LocalizaCartas(int16_t (&enJugador)[5][13]) {
    std::memset(enJugador, 0, sizeof(enJugador));
    // The card's palo and número from its code, read here: the statistics window asks for
    // the cards without leaving a trace in the card procedures' results.
    auto pon = [&enJugador](int codigo, int asiento) {
        if (codigo <= 0 || CartasPorPalo < 1) return;
        const int palo = (codigo - 1) / CartasPorPalo + 1;
        const int numero = codigo - (palo - 1) * CartasPorPalo;
        if (palo > 4 || numero > 12) return;
        enJugador[palo][numero] = static_cast<int16_t>(asiento);
    };
    const int n = std::min<int>(NumJugada, static_cast<int>(JugadasChinchon.size()) - 1);
    for (int h = 1; h <= n; ++h) {
        const TipoJugadaChinchon& j = JugadasChinchon[static_cast<size_t>(h)];
        if (InicioDescartesSobrantes == 0 || h < InicioDescartesSobrantes) {
            pon(j.CartaRobada, j.Jugador);
            pon(j.CartaDescartada, 0);
        } else {
            pon(j.CartaDescartada, j.Receptor);
        }
    }
}

void LocalizaCartasJugadores() { LocalizaCartas(CartaEnJugador); }

int32_t ValoracionDeLaMano(int jugador, int n) {
    n = std::clamp(n, 0, kMaxCartasJugada);
    Rejilla marcas;
    MarcasDeLaMesa(jugador, marcas);
    Fila mano[5]{};
    for (int i = 1; i <= n; ++i) PonEnFilas(mano, ManoChinchon[i].Palo, ManoChinchon[i].Numero);
    return ValoraEnBits(jugador, MesaDe(marcas), mano);
}

void EvaluaJugadaChinchon(int jugador, int n) {
    n = std::clamp(n, 0, kMaxCartasJugada);
    Rejilla marcas;
    MarcasDeLaMesa(jugador, marcas);
    Valora(jugador, n, marcas);
}

void EvaluaConComodin(int jugador, int n) {
    n = std::clamp(n, 0, kMaxCartasJugada);
    PosComodin = 0;
    for (int i = 1; i <= n; ++i) {
        if (EsAsDeOros(ManoChinchon[i].Palo, ManoChinchon[i].Numero)) {
            PosComodin = static_cast<int16_t>(i);
            break;
        }
    }
    Rejilla marcas;
    MarcasDeLaMesa(jugador, marcas);
    ComodinVale = 0;
    if (!AsOrosComodin || PosComodin == 0) {
        Valora(jugador, n, marcas);
        return;
    }
    bool tenida[5][13]{};
    for (int i = 1; i <= n; ++i) {
        const int palo = ManoChinchon[i].Palo;
        const int numero = ManoChinchon[i].Numero;
        if (palo >= 1 && palo <= 4 && numero >= 1 && numero <= 12) tenida[palo][numero] = true;
    }
    TipoCarta& comodin = ManoChinchon[PosComodin];
    const MesaEnBits mesa = MesaDe(marcas);
    Fila resto[5]{};  // the hand but the joker
    for (int i = 1; i <= n; ++i)
        if (i != PosComodin) PonEnFilas(resto, ManoChinchon[i].Palo, ManoChinchon[i].Numero);
    int32_t mejor = 0;
    int palo = 1, numero = 1;
    for (int pl = 1; pl <= 4; ++pl) {
        for (int nm = 1; nm <= 12; ++nm) {
            if (!NumeroEnJuego[nm]) continue;
            if (tenida[pl][nm] && !EsAsDeOros(pl, nm)) continue;
            // A card that no other card of the hand could meld with leaves the joker out of
            // every meld, and an unmelded joker is the As de Oros again: not worth a trial.
            if (!EsAsDeOros(pl, nm) && !PuedeLigar(tenida, pl, nm)) continue;
            Fila prueba[5];
            std::copy(std::begin(resto), std::end(resto), std::begin(prueba));
            PonEnFilas(prueba, pl, nm);
            const int32_t valoracion = ValoraEnBits(jugador, mesa, prueba);
            if (valoracion > mejor) {
                mejor = valoracion;
                palo = pl;
                numero = nm;
            }
        }
    }
    comodin.Palo = static_cast<int16_t>(palo);
    comodin.Numero = static_cast<int16_t>(numero);
    Pasada final;
    Valora(jugador, n, marcas, &final);
    // A joker that ends outside every meld is the As de Oros again, and counts as such.
    if (final.celdas[palo][Columna(numero)] != kLigada && !EsAsDeOros(palo, numero)) {
        comodin.Palo = 1;
        comodin.Numero = 1;
        Valora(jugador, n, marcas);
        return;
    }
    ComodinVale = EsAsDeOros(palo, numero) ? int16_t{0} : CodigoCarta(palo, numero);
}

}  // namespace vdr
