// The page of Chinchón. During a hand: the draws and discards of each turn, the cards the
// table has seen go into each player's hand, the stock and the discard pile. After a close,
// while the leftover cards are laid off: only the log of the cards laid off.

#include <algorithm>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "statistics/pagina.h"
#include "table/marco/estado_disposicion.h"

namespace vdr {

namespace {

// The screen is at least this high.
constexpr int kAltoPantallaMinimo = 600;

struct Carta {
    int palo = 0;
    int numero = 0;
};

// A card code split as the deck set-up counts them, read here so that the card procedures'
// results are left as the game had them.
Carta DeCodigo(int codigo) {
    if (codigo <= 0 || CartasPorPalo < 1) return {};
    const int palo = (codigo - 1) / CartasPorPalo + 1;
    return {palo, codigo - (palo - 1) * CartasPorPalo};
}

// " A de Oros", " 7 de Copas", "12 de Bastos".
std::string FormaCorta(int codigo) {
    const Carta c = DeCodigo(codigo);
    const std::string numero =
        c.numero == 1 ? std::string(" A") : EnPlazas(std::to_string(c.numero), 2);
    return numero + " de " + NombrePalo(c.palo);
}

// "Sota de Espadas".
std::string FormaLarga(int codigo) {
    const Carta c = DeCodigo(codigo);
    return NombreCarta(c.palo, c.numero);
}

// The cards laid off after the close, one row each; the turn number and the name only on
// the first row of each player's run.
void DescartesSobrantes(Pagina& p, const JugadasVistas& vistas) {
    p.Tinta(kNegro);
    p.Escribe(72, 5, "Descartes de cartas sobrantes");
    p.Linea(15, 19, 15 + 322, 19, kNegro);
    p.Linea(15, 21, 15 + 322, 21, kNegro);
    p.Escribe(15, 25, "Turno  Jugador   Carta descartada    La recibe");
    p.Linea(15, 39, 15 + 322, 39, kNegro);

    int y = 30;
    int turno = 0;
    int ultimo = 0;
    const int n = static_cast<int>(vistas.Jugadas.size()) - 1;
    // Until the first card is laid off the log starts past its end.
    const int inicio =
        vistas.InicioDescartesSobrantes > 0 ? vistas.InicioDescartesSobrantes : n + 1;
    for (int i = inicio; i <= n; ++i) {
        const JugadaDeDescarte& j = vistas.Jugadas[static_cast<size_t>(i)];
        y += kAltoFila;
        if (j.Jugador != ultimo) {
            ++turno;
            p.Tinta(kNegro);
            p.Escribe(22, y, EnPlazas(std::to_string(turno), 2));
            p.Tinta(kRojoOscuro);
            p.Escribe(57, y, NombreAsiento(j.Jugador));
            ultimo = j.Jugador;
        }
        p.Tinta(kAzul);
        p.Escribe(134, y, FormaLarga(j.CartaDescartada));
        p.Tinta(kRojoOscuro);
        p.Escribe(273, y, NombreAsiento(j.Receptor));
    }
    p.PosYTexto = y;
}

// The turns of the hand, the most recent ones when they would not fit the screen; the y
// of the last row.
int Turnos(Pagina& p, const JugadasVistas& vistas) {
    p.Tinta(kNegro);
    p.Escribe(5, 5, "Ord  Jugador   Coge del pozo  Descartada");
    p.Linea(5, 19, 5 + 290, 19, kNegro);

    const int n = static_cast<int>(vistas.Jugadas.size()) - 1;
    // The turn being played is not told until it is over.
    const int ultima = ManoEnCurso ? n - 1 : n;
    const int alto = std::max<int>(AltoPantalla, kAltoPantallaMinimo);
    int primera = 1;
    if (ultima * kAltoFila + 170 > alto) primera = ultima - (alto - 170) / kAltoFila;
    int y = 10;
    for (int i = primera; i <= ultima; ++i) {
        const JugadaDeDescarte& j = vistas.Jugadas[static_cast<size_t>(i)];
        y += kAltoFila;
        p.Tinta(kNegro);
        p.Escribe(8, y, EnPlazas(std::to_string(i), 2));
        p.Tinta(kRojoOscuro);
        p.Escribe(33, y, NombreAsiento(j.Jugador));
        p.Tinta(kAzul);
        if (j.CartaRobada != 0) p.Escribe(102, y, FormaCorta(j.CartaRobada));
        if (j.CartaDescartada != 0) p.Escribe(200, y, FormaCorta(j.CartaDescartada));
    }
    return y;
}

// The grid of the cards known in each player's hand; the y of its last row.
int CartasLocalizadas(Pagina& p, const JugadasVistas& vistas) {
    p.PosXTexto = 330;
    p.PosYTexto = 10;
    p.TituloCuadro = "Cartas localizadas en jugadores";
    DibujaCuadroCartas(p);
    return FilasCuadroCartas(p, 330, 24, [&vistas](int palo, int numero) {
        return NombreAsiento(vistas.CartaEnJugador[palo][numero]);
    });
}

// The stock under its heading at y: every card when it is the discard pile just shuffled
// into it (all of them seen), otherwise how many cards it holds. The y of its last row.
int ColumnaMazo(Pagina& p, int arriba, const JugadasVistas& vistas) {
    std::vector<int> codigos;
    const int desde = std::max<int>(SiguienteCarta, 0);
    const int hasta = std::min<int>(SiguienteCarta + CartasEnMazo - 1, kMaxPosicionesMazo);
    for (int k = desde; k <= hasta; ++k) codigos.push_back(CodigoCarta(Mazo[k][1], Mazo[k][2]));
    std::sort(codigos.begin(), codigos.end());

    p.Tinta(kNegro);
    p.Escribe(375, arriba, " Cartas del mazo");
    p.Linea(375, arriba + 13, 375 + 126, arriba + 13, kNegro);
    int y = arriba + 2;
    p.Tinta(kAzul);
    if (CartasEnMazo > 0 && CartasEnMazo == vistas.MazoRebarajado) {
        for (const int codigo : codigos) {
            y += kAltoFila;
            p.Escribe(375, y, FormaLarga(codigo));
        }
    } else {
        y += kAltoFila;
        if (CartasEnMazo > 0) {
            p.Escribe(
                390, y,
                "Hay " + std::to_string(CartasEnMazo) + (CartasEnMazo > 1 ? " cartas" : " carta"));
        } else {
            p.Escribe(390, y, "No hay cartas");
        }
        y += kAltoFila;
        p.Escribe(390, y, "sin repartir");
    }
    return y;
}

// The discard pile under its heading at y, the top card first; the y of its last row.
int ColumnaPozo(Pagina& p, int arriba) {
    p.Tinta(kNegro);
    p.Escribe(545, arriba, " Cartas del pozo");
    p.Linea(545, arriba + 13, 545 + 126, arriba + 13, kNegro);
    int y = arriba + 2;
    p.Tinta(kAzul);
    for (int k = std::min<int>(NumDescartes, 54); k >= 1; --k) {
        y += kAltoFila;
        p.Escribe(545, y, NombreCarta(Descartes[k][1], Descartes[k][2]));
    }
    return y;
}

}  // namespace

void EstadisChinchon(Pagina& p) {
    const auto jugadas = JuegoEnCurso().JugadasVistasDeLaMano;
    const JugadasVistas vistas = jugadas ? jugadas() : JugadasVistas{};
    if (FaseJuego == kFaseCombinar) {
        DescartesSobrantes(p, vistas);
        return;
    }
    int fin = Turnos(p, vistas);
    const int arriba = CartasLocalizadas(p, vistas) + 21;
    fin = std::max(fin, ColumnaMazo(p, arriba, vistas));
    fin = std::max(fin, ColumnaPozo(p, arriba));
    p.PosYTexto = fin;
}

}  // namespace vdr
