// The page of Tute and Brisca: the log of the tricks of the hand, who played each card, and
// in a game with cantes who sang each suit and which Tutes can no longer be made.

#include <algorithm>
#include <string>
#include <vector>

#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "statistics/pagina.h"

namespace vdr {

namespace {

constexpr int kMaxBazas = 40;

// What was sung after a trick: in pairs, when both partners sang, the two suits; otherwise
// the cante of the seat that sang, forty in the trump suit and twenty in another.
std::string CantesDeBaza(int baza) {
    int cantores = 0;
    int palo = 0;
    std::string palos;
    for (int asiento = 1; asiento <= 4; ++asiento) {
        const int cantado = CartasJugadas[baza][asiento][4];
        if (cantado == 0) continue;
        if (ModoJuego == 2) ++cantores;
        palo = cantado;
        palos += (palos.empty() ? "" : " y ") + NombrePalo(cantado);
    }
    if (palo == 0) return {};
    if (cantores > 1) return palos;
    return (palo == PaloQuePinta ? "Cuarenta en " : "Veinte en ") + NombrePalo(palo);
}

// A Tute of horses or kings is out of reach once one of the four has been played, when the
// seat in turn holds fewer than four cards, or when two seats have sung.
bool TuteImposible(int figura, int (*cantadoPor)(int)) {
    for (int palo = 1; palo <= 4; ++palo) {
        if (JugadorDeCarta[palo][figura] != 0) return true;
    }
    const int enTurno = JugadorActual;
    if (enTurno >= 1 && enTurno <= 4 && NumCartas[enTurno][1] < 4) return true;
    int cantor = 0;
    for (int palo = 1; palo <= 4; ++palo) {
        const int c = cantadoPor(palo);
        if (c == 0) continue;
        if (cantor != 0 && c != cantor) return true;
        cantor = c;
    }
    return false;
}

}  // namespace

void EstadisTB(Pagina& p) {
    const RegistroJuego& juego = JuegoEnCurso();
    const auto cantadoPor = juego.CantadoPor;

    p.Tinta(kNegro);
    p.Escribe(5, 5, "Baza");
    int x = -43;
    for (int asiento = 1; asiento <= 4; ++asiento) {
        if (EstadoJugador[asiento] != 1) continue;
        x += 135;
        p.Tinta(asiento == JugadorMano ? kRojo : kNegro);
        p.EscribeCentrado(x, 5, NombreJugador[asiento]);
    }
    p.Tinta(kNegro);
    p.Escribe(x + 80, 5, "Tantos");
    if (cantadoPor) p.Escribe(x + 160, 5, "Acuses");
    p.Linea(5, 19, 5 + 135 * NumJugadores + (cantadoPor ? 202 : 72), 19, kNegro);

    // The trick in progress is not complete: only the finished ones are listed, all of
    // them once the hand is over.
    int y = 12;
    const int bazas = std::clamp(NumVuelta - (ManoEnCurso ? 1 : 0), 0, kMaxBazas);
    for (int t = 1; t <= bazas; ++t) {
        y += kAltoFila;
        p.Tinta(kRojoOscuro);
        p.EscribeDerecha(26, y, std::to_string(t));
        x = -90;
        for (int asiento = 1; asiento <= 4; ++asiento) {
            const auto& carta = CartasJugadas[t][asiento];
            if (carta[1] == 0) continue;
            x += 135;
            p.Tinta(carta[3] != 0 ? kAzul : kGris);
            p.Escribe(x, y, NombreCarta(carta[1], carta[2]));
        }
        x += 155;
        p.Tinta(kRojoOscuro);
        p.EscribeDerecha(x, y, std::to_string(TantosBaza[t]));
        x += 16;
        if (cantadoPor) {
            p.Tinta(kAzul);
            p.Escribe(x, y, CantesDeBaza(t));
        }
    }

    y += 32;
    p.PosXTexto = 0;
    p.PosYTexto = y;
    p.TituloCuadro = "Jugador que ha jugado cada carta";
    DibujaCuadroCartas(p);
    y = FilasCuadroCartas(p, 0, p.PosYTexto, [](int palo, int numero) {
        return NombreAsiento(JugadorDeCarta[palo][numero]);
    });

    if (cantadoPor) {
        y += 16;
        p.Tinta(kAzul);
        p.Escribe(17, y, "Acuses");
        for (int palo = 1; palo <= 4; ++palo) {
            const int cantor = cantadoPor(palo);
            if (cantor >= 1 && cantor <= 4) {
                p.Tinta(kRojoOscuro);
                p.EscribeCentrado(CentroColumnaPalo(0, palo), y, NombreJugador[cantor]);
            } else if (JugadorDeCarta[palo][11] != 0 || JugadorDeCarta[palo][12] != 0) {
                p.Tinta(kRojo);
                p.EscribeCentrado(CentroColumnaPalo(0, palo), y, "Imposible");
            }
        }
        y += 5;
        for (const int figura : {11, 12}) {
            if (!TuteImposible(figura, cantadoPor)) continue;
            y += kAltoFila;
            p.Tinta(kRojo);
            p.Escribe(82, y, "Imposible conseguir Tute de " + NombreNumeroPlural[figura]);
        }
    }
    p.PosYTexto = y;
}

}  // namespace vdr
