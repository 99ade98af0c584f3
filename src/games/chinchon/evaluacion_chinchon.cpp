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

// The columns a card may take: 1..12.
constexpr int kColumnasCartas = 12;

int NumMax() { return TipoBaraja == 2 ? 10 : 12; }

// The column of a número in its suit's row: the 40-card deck closes the gap of the eights and
// nines.
int Columna(int numero) { return (TipoBaraja == 2 && numero > 7) ? numero - 2 : numero; }
int NumeroDeColumna(int k) { return (TipoBaraja == 2 && k > 7) ? k + 2 : k; }

bool EsAsDeOros(int palo, int numero) { return palo == 1 && numero == 1; }

// The cards in a row, without the library call a processor lacking a count instruction
// makes of std::popcount.
int Cuenta(Fila f) {
    unsigned x = f;
    x = x - ((x >> 1) & 0x5555u);
    x = (x & 0x3333u) + ((x >> 2) & 0x3333u);
    x = (x + (x >> 4)) & 0x0F0Fu;
    return static_cast<int>((x + (x >> 8)) & 0x1Fu);
}

// The free cells that would make three in a row with two of the cards held in the row.
Fila SalidasDeEscalera(unsigned tenidas, Fila libres) {
    const unsigned t = tenidas;
    return static_cast<Fila>(libres & (((t << 1) & (t << 2)) | ((t << 1) & (t >> 1)) | ((t >> 1) & (t >> 2))));
}

// What the table says of the cards outside the hand, one row of bits per suit (bit k for
// column k): the card being discarded, the discard pile and the cards seen going into other
// hands; and the leftover points of every cell.
MesaEnBits MesaDe(int jugador) {
    MesaEnBits m;
    m.numMax = NumMax();
    for (int k = 1; k <= m.numMax; ++k) m.columnas = static_cast<Fila>(m.columnas | (1u << k));
    for (int palo = 1; palo <= 4; ++palo) {
        for (int k = 1; k <= m.numMax; ++k) {
            const int numero = NumeroDeColumna(k);
            m.valor[palo][k] = (AsOrosComodin && EsAsDeOros(palo, numero)) ? 25 : ValorCarta[numero].Entero();
        }
    }
    auto marca = [&](int palo, int numero) {
        if (palo < 1 || palo > 4 || numero < 1 || numero > 12 || !NumeroEnJuego[numero]) return;
        m.marcadas[palo] = static_cast<Fila>(m.marcadas[palo] | (1u << Columna(numero)));
    };
    if (FaseJuego == 2 && jugador >= 1 && jugador <= 4 && PosPrueba >= 1 && PosPrueba <= kMaxSlots) {
        const auto& c = Cartas[jugador][1][PosPrueba];
        marca(c[AtrPalo], c[AtrNumero]);
    }
    if (FaseJuego != 4) {
        const int n = std::clamp<int>(NumDescartes, 0, 54);
        for (int i = 1; i <= n; ++i) {
            if (FaseJuego == 1 && i == n) continue;
            marca(Descartes[i][1], Descartes[i][2]);
        }
        LocalizaCartasJugadores();
        for (int palo = 1; palo <= 4; ++palo) {
            for (int numero = 1; numero <= 12; ++numero) {
                const int s = CartaEnJugador[palo][numero];
                if (s != 0 && s != jugador) marca(palo, numero);
            }
        }
    }
    return m;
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
// The search, on the rows of bits of the hand and the table.

// The cells of the hand's cards (the cards outside the deck in play fall out).
void PonEnFilas(Fila (&filas)[5], int palo, int numero) {
    if (palo < 1 || palo > 4 || numero < 1 || numero > 12 || !NumeroEnJuego[numero]) return;
    filas[palo] = static_cast<Fila>(filas[palo] | (1u << Columna(numero)));
}

// One pass: groups first or runs first, then the other, then the leftover cards.
struct PasadaEnBits {
    bool gruposPrimero = false;
    int ligadas = 0;
    int enGrupos = 0;
    int maxEscalera = 0;
    bool escaleraDeSiete = false;
    int puntos = 0;
    int enlace = 0;
    float potencial[5]{};
    Fila ligadasFila[5]{};  // the cards in groups and runs
    Fila grupos[5]{};       // the cards in groups
    Fila sobrantes[5]{};

    int EnEscaleras() const { return ligadas - enGrupos; }
};

void GruposEnBits(Fila (&sueltas)[5], Fila (&salidas)[5], const Fila (&libres)[5], PasadaEnBits& p) {
    const Fila a = sueltas[1], b = sueltas[2], c = sueltas[3], d = sueltas[4];
    const Fila dos = static_cast<Fila>((a & b) | (a & c) | (a & d) | (b & c) | (b & d) | (c & d));
    const Fila tres = static_cast<Fila>((a & b & c) | (a & b & d) | (a & c & d) | (b & c & d));
    for (int palo = 1; palo <= 4; ++palo) {
        const Fila grupo = static_cast<Fila>(sueltas[palo] & tres);
        const int enGrupo = Cuenta(grupo);
        p.ligadas += enGrupo;
        p.enGrupos += enGrupo;
        p.ligadasFila[palo] = static_cast<Fila>(p.ligadasFila[palo] | grupo);
        p.grupos[palo] = grupo;
        sueltas[palo] = static_cast<Fila>(sueltas[palo] & ~grupo);
        salidas[palo] = static_cast<Fila>(salidas[palo] | (libres[palo] & dos));
    }
}

// The runs of one suit's row: what a row of cards held makes, worked out once for every
// row (columns 1..12) and then read.
struct EscalerasDeFila {
    Fila ligadas = 0;  // the cards in runs of three or more
    int8_t cartas = 0;
    int8_t maxEscalera = 0;
    float potencial = 0;  // the closeness of its stretches, gap by gap
};

EscalerasDeFila CalculaEscaleras(unsigned fila) {
    EscalerasDeFila e;
    unsigned resto = fila;
    int finAnterior = 0;  // the column after the previous stretch, 0 when none
    while (resto != 0) {
        const int inicio = std::countr_zero(resto);
        const int largo = std::countr_one(resto >> inicio);
        const unsigned tramo = ((1u << largo) - 1u) << inicio;
        resto &= ~tramo;
        if (finAnterior != 0) {
            const int hueco = inicio - finAnterior;
            if (hueco <= 5) e.potencial += static_cast<float>(1 << (hueco - 1));
        }
        finAnterior = inicio + largo;
        if (largo >= 3) {
            e.ligadas = static_cast<Fila>(e.ligadas | tramo);
            e.cartas = static_cast<int8_t>(e.cartas + largo);
            e.maxEscalera = static_cast<int8_t>(std::max<int>(e.maxEscalera, largo));
        }
    }
    return e;
}

// Indexed by the row without its column 0, which holds no card.
const EscalerasDeFila* TablaEscaleras() {
    static const auto tabla = [] {
        static EscalerasDeFila t[1 << kColumnasCartas];
        for (unsigned i = 0; i < (1u << kColumnasCartas); ++i) t[i] = CalculaEscaleras(i << 1);
        return t;
    }();
    return tabla;
}

void EscalerasEnBits(Fila (&sueltas)[5], PasadaEnBits& p) {
    const EscalerasDeFila* tabla = TablaEscaleras();
    for (int palo = 1; palo <= 4; ++palo) {
        const EscalerasDeFila& e = tabla[sueltas[palo] >> 1];
        p.potencial[palo] = e.potencial;
        sueltas[palo] = static_cast<Fila>(sueltas[palo] & ~e.ligadas);
        p.ligadasFila[palo] = static_cast<Fila>(p.ligadasFila[palo] | e.ligadas);
        p.ligadas += e.cartas;
        p.maxEscalera = std::max<int>(p.maxEscalera, e.maxEscalera);
        // Two runs of a row never pass twelve cards: a run of seven is the row's longest.
        p.escaleraDeSiete = p.escaleraDeSiete || e.maxEscalera == 7;
    }
}

PasadaEnBits UnaPasadaEnBits(const MesaEnBits& mesa, const Fila (&mano)[5], bool gruposPrimero) {
    PasadaEnBits p;
    p.gruposPrimero = gruposPrimero;
    Fila sueltas[5]{}, libres[5]{}, salidas[5]{};
    for (int palo = 1; palo <= 4; ++palo) {
        const Fila tenidas = static_cast<Fila>(mano[palo] & mesa.columnas & ~mesa.marcadas[palo]);
        sueltas[palo] = tenidas;
        libres[palo] = static_cast<Fila>(mesa.columnas & ~mano[palo] & ~mesa.marcadas[palo]);
        salidas[palo] = SalidasDeEscalera(tenidas, libres[palo]);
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
        p.enlace += Cuenta(salidas[palo]);
        p.sobrantes[palo] = sueltas[palo];
    }
    return p;
}

// The pass that stands, as Valora chooses it, and its score.
int32_t ValoraEnBits(int jugador, const MesaEnBits& mesa, const Fila (&mano)[5],
                     PasadaEnBits* guardada = nullptr) {
    const PasadaEnBits escaleras = UnaPasadaEnBits(mesa, mano, false);
    // Without three cards of one número the groups-first pass melds the same runs and leaves
    // the same points, and the tie goes to the runs-first pass: it need not be made.
    Fila t[5];
    for (int palo = 1; palo <= 4; ++palo) t[palo] = static_cast<Fila>(mano[palo] & mesa.columnas & ~mesa.marcadas[palo]);
    const bool hayTrio = ((t[1] & t[2] & t[3]) | (t[1] & t[2] & t[4]) | (t[1] & t[3] & t[4]) | (t[2] & t[3] & t[4])) != 0;
    PasadaEnBits grupos;
    if (hayTrio) grupos = UnaPasadaEnBits(mesa, mano, true);
    const bool primera = hayTrio && (grupos.ligadas > escaleras.ligadas ||
                                     (grupos.ligadas == escaleras.ligadas && grupos.puntos < escaleras.puntos));
    const PasadaEnBits& p = primera ? grupos : escaleras;
    if (guardada) *guardada = p;
    return Puntua(jugador, p.ligadas, p.puntos, p.enlace, CierraCon(jugador, p.maxEscalera, p.enlace),
                  p.potencial);
}

// The cards of the pass in the order the finder lists them: the melds as they were found
// (groups column by column, runs suit by suit), then the leftover cards suit by suit.
int ListaCartas(const PasadaEnBits& p, int16_t (&jugada)[kMaxCartasJugada + 1]) {
    int n = 0;
    auto anota = [&](int palo, int k) {
        if (n < kMaxCartasJugada) jugada[++n] = CodigoCarta(palo, NumeroDeColumna(k));
    };
    auto porPalos = [&](auto fila) {
        for (int palo = 1; palo <= 4; ++palo)
            for (unsigned resto = fila(palo); resto != 0; resto &= resto - 1) anota(palo, std::countr_zero(resto));
    };
    auto grupos = [&] {
        for (unsigned resto = p.grupos[1] | p.grupos[2] | p.grupos[3] | p.grupos[4]; resto != 0; resto &= resto - 1) {
            const int k = std::countr_zero(resto);
            for (int palo = 1; palo <= 4; ++palo)
                if ((p.grupos[palo] >> k) & 1u) anota(palo, k);
        }
    };
    auto escaleras = [&] { porPalos([&](int palo) { return p.ligadasFila[palo] & ~p.grupos[palo]; }); };
    if (p.gruposPrimero) {
        grupos();
        escaleras();
    } else {
        escaleras();
        grupos();
    }
    porPalos([&](int palo) { return p.sobrantes[palo]; });
    return n;
}

// The rules' score of the pass that stands, and its results left in the shared state.
void Valora(int jugador, int n, const MesaEnBits& mesa, PasadaEnBits* guardada = nullptr) {
    Fila mano[5]{};
    for (int i = 1; i <= n; ++i) PonEnFilas(mano, ManoChinchon[i].Palo, ManoChinchon[i].Numero);
    PasadaEnBits p;
    const int32_t valoracion = ValoraEnBits(jugador, mesa, mano, &p);
    if (guardada) *guardada = p;

    CartasEnGrupos = static_cast<int16_t>(p.enGrupos);
    CartasEnEscaleras = static_cast<int16_t>(p.EnEscaleras());
    MaxEscalera = static_cast<int16_t>(p.maxEscalera);
    // A run of seven is a chinchón only without the joker in the hand.
    Chinchon = p.escaleraDeSiete && !(AsOrosComodin && PosComodin != 0);
    PuntosSobrantes = static_cast<int16_t>(p.puntos);
    CartasEnlace = static_cast<int16_t>(p.enlace);
    std::fill(std::begin(CartasEnJugada), std::end(CartasEnJugada), int16_t{0});
    ListaCartas(p, CartasEnJugada);
    for (int palo = 1; palo <= 4; ++palo) Potencial[palo] = p.potencial[palo];

    DecideCerrar(jugador);
    Valoracion = valoracion;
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


// The card the joker in slot `posComodin` of ManoChinchon(1..n) best stands for, among the
// cards the rest of the hand could meld with, and the score of the hand with it there; the
// As de Oros itself when no trial scores.
struct Comodin {
    int32_t valoracion = 0;
    int palo = 1;
    int numero = 1;
    Fila mano[5]{};  // the hand with the joker standing for that card
    PasadaEnBits pasada;
};

Comodin MejorComodin(int jugador, int n, int posComodin, const MesaEnBits& mesa) {
    bool tenida[5][13]{};
    Fila resto[5]{};  // the hand but the joker
    for (int i = 1; i <= n; ++i) {
        const int palo = ManoChinchon[i].Palo;
        const int numero = ManoChinchon[i].Numero;
        if (palo >= 1 && palo <= 4 && numero >= 1 && numero <= 12) tenida[palo][numero] = true;
        if (i != posComodin) PonEnFilas(resto, palo, numero);
    }
    Comodin mejor;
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
            PasadaEnBits pasada;
            const int32_t valoracion = ValoraEnBits(jugador, mesa, prueba, &pasada);
            if (valoracion > mejor.valoracion) {
                mejor.valoracion = valoracion;
                mejor.palo = pl;
                mejor.numero = nm;
                std::copy(std::begin(prueba), std::end(prueba), std::begin(mejor.mano));
                mejor.pasada = pasada;
            }
        }
    }
    if (mejor.valoracion == 0) {
        std::copy(std::begin(resto), std::end(resto), std::begin(mejor.mano));
        PonEnFilas(mejor.mano, 1, 1);
        mejor.valoracion = ValoraEnBits(jugador, mesa, mejor.mano, &mejor.pasada);
    }
    return mejor;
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
    Fila mano[5]{};
    for (int i = 1; i <= n; ++i) PonEnFilas(mano, ManoChinchon[i].Palo, ManoChinchon[i].Numero);
    return ValoraEnBits(jugador, MesaDe(jugador), mano);
}

void EvaluaJugadaChinchon(int jugador, int n) {
    n = std::clamp(n, 0, kMaxCartasJugada);
    Valora(jugador, n, MesaDe(jugador));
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
    const MesaEnBits mesa = MesaDe(jugador);
    ComodinVale = 0;
    if (!AsOrosComodin || PosComodin == 0) {
        Valora(jugador, n, mesa);
        return;
    }
    TipoCarta& comodin = ManoChinchon[PosComodin];
    const Comodin mejor = MejorComodin(jugador, n, PosComodin, mesa);
    const int palo = mejor.palo, numero = mejor.numero;
    comodin.Palo = static_cast<int16_t>(palo);
    comodin.Numero = static_cast<int16_t>(numero);
    PasadaEnBits final;
    Valora(jugador, n, mesa, &final);
    // A joker that ends outside every meld is the As de Oros again, and counts as such.
    if (!((final.ligadasFila[palo] >> Columna(numero)) & 1u) && !EsAsDeOros(palo, numero)) {
        comodin.Palo = 1;
        comodin.Numero = 1;
        Valora(jugador, n, mesa);
        return;
    }
    ComodinVale = EsAsDeOros(palo, numero) ? int16_t{0} : CodigoCarta(palo, numero);
}

MesaEnBits MesaDelJugador(int jugador) { return MesaDe(jugador); }

Fila BitDeCarta(int palo, int numero) {
    Fila filas[5]{};
    PonEnFilas(filas, palo, numero);
    return palo >= 1 && palo <= 4 ? filas[palo] : Fila{0};
}

int32_t ValoracionDeFilas(int jugador, const Fila (&mano)[5], const MesaEnBits& mesa) {
    return ValoraEnBits(jugador, mesa, mano);
}

int32_t ValoracionConComodin(int jugador, int n, const MesaEnBits& mesa) {
    n = std::clamp(n, 0, kMaxCartasJugada);
    int posComodin = 0;
    if (AsOrosComodin) {
        for (int i = 1; i <= n && posComodin == 0; ++i)
            if (EsAsDeOros(ManoChinchon[i].Palo, ManoChinchon[i].Numero)) posComodin = i;
    }
    Fila mano[5]{};
    for (int i = 1; i <= n; ++i)
        if (i != posComodin) PonEnFilas(mano, ManoChinchon[i].Palo, ManoChinchon[i].Numero);
    if (posComodin == 0) return ValoraEnBits(jugador, mesa, mano);
    const Comodin mejor = MejorComodin(jugador, n, posComodin, mesa);
    // A joker left outside every meld is the As de Oros again, and counts as such.
    const bool ligado = (mejor.pasada.ligadasFila[mejor.palo] >> Columna(mejor.numero)) & 1u;
    if (ligado || EsAsDeOros(mejor.palo, mejor.numero)) return mejor.valoracion;
    PonEnFilas(mano, 1, 1);
    return ValoraEnBits(jugador, mesa, mano);
}

}  // namespace vdr
