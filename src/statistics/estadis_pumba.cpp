// The page of Pumba: every card played in the hand from the starting card, who played each
// card, and what each player is known to lack: suits ("Falla") and values ("F"), or, once
// every card of a suit or a value has been played, that none is left for anybody.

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

constexpr int kMaxJugadas = 40;
// The seat JugadorDeCarta gives the card turned up to start the discard pile.
constexpr int kCartaDeSalida = 9;
// The números of the values table, in its column order.
constexpr int kNumerosValores[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};

// Without the blanks at both ends.
std::string Recorta(const std::string& texto) {
    const size_t inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

bool Jugada(int palo, int numero) { return JugadorDeCarta[palo][numero] != 0; }

// Every card of the suit in the deck has been played.
bool PaloAgotado(int palo) {
    for (int numero = 1; numero <= 13; ++numero) {
        if (NumeroEnJuego[numero] && !Jugada(palo, numero)) return false;
    }
    return true;
}

// The four cards of the número have been played.
bool ValorAgotado(int numero) {
    for (int palo = 1; palo <= 4; ++palo) {
        if (!Jugada(palo, numero)) return false;
    }
    return true;
}

bool Falla(bool (*falla)(int, int), int jugador, int cual) {
    return falla != nullptr && falla(jugador, cual);
}

// The log of the cards played, "Salida" first; the y of its last row.
int Jugadas(Pagina& p) {
    p.Tinta(kNegro);
    p.Escribe(5, 5, "Jugada  Jugador        Carta");
    p.Linea(5, 19, 5 + 272, 19, kNegro);
    int y = 10;
    const int jugadas = std::clamp<int>(NumVuelta, 0, kMaxJugadas);
    for (int jugada = 0; jugada <= jugadas; ++jugada) {
        y += kAltoFila;
        p.Tinta(kNegro);
        if (jugada > 0) p.EscribeDerecha(34, y, EnPlazas(std::to_string(jugada), 2));
        int asiento = 0;
        for (int s = 1; s <= 4 && asiento == 0; ++s) {
            if (CartasJugadas[jugada][s][2] != 0) asiento = s;
        }
        p.Tinta(kRojoOscuro);
        p.EscribeCentrado(85, y, asiento != 0 ? Recorta(NombreJugador[asiento]) : "Salida");
        p.Tinta(kAzul);
        const auto& carta = CartasJugadas[jugada][asiento];
        if (carta[2] != 0) p.Escribe(142, y, NombreCarta(carta[1], carta[2]));
    }
    return y;
}

// Who played each card; the y of its last row.
int Cuadro(Pagina& p) {
    p.PosXTexto = 330;
    p.PosYTexto = 10;
    p.TituloCuadro = "Jugador que ha jugado cada carta";
    DibujaCuadroCartas(p);
    return FilasCuadroCartas(p, 330, 24, [](int palo, int numero) {
        const int quien = JugadorDeCarta[palo][numero];
        return quien == kCartaDeSalida ? std::string("Salida") : NombreAsiento(quien);
    });
}

// The players who get a row in the two tables: none while the player in turn holds no card.
std::vector<int> FilasDeJugadores() {
    const int enTurno = JugadorActual;
    if (enTurno < 1 || enTurno > 4 || NumCartas[enTurno][1] <= 0) return {};
    return OrdenDeJuego();
}

// The suits each player lacks, under the title at `arriba`; the y of its last row.
int PalosQueFallan(Pagina& p, int arriba, const std::vector<int>& jugadores) {
    const int alto = JugadoresEnMano * kAltoFila + 14;
    p.Tinta(kNegro);
    p.Caja(382, arriba + 1, 382 + 276, arriba + 1 + alto + 14, kGris);
    for (const int x : {446, 498, 551, 604}) p.Linea(x, arriba + 15, x, arriba + 15 + alto, kGris);
    p.Escribe(466, arriba, "Palos que fallan");
    for (int palo = 1; palo <= 4; ++palo) {
        p.EscribeCentrado(419 + 53 * palo, arriba + 14, Recorta(NombrePalo(palo)));
    }
    p.Linea(382, arriba + 14, 382 + 276, arriba + 14, kGris);
    p.Linea(382, arriba + 28, 382 + 276, arriba + 28, kGris);

    const auto falla = JuegoEnCurso().FallaPalo;
    int y = arriba + 15;
    for (const int jugador : jugadores) {
        y += kAltoFila;
        p.Tinta(kNegro);
        p.Escribe(387, y, NombreJugador[jugador]);
        p.Tinta(kRojoOscuro);
        for (int palo = 1; palo <= 4; ++palo) {
            std::string celda;
            if (PaloAgotado(palo)) {
                celda = "No hay";
            } else if (Falla(falla, jugador, palo)) {
                celda = "Falla";
            }
            p.EscribeCentrado(418 + 53 * palo, y, celda);
        }
        p.Linea(382, y + 14, 382 + 276, y + 14, kPlata);
    }
    return y;
}

// The values each player lacks, under the title at `arriba`; the y of its last row.
int ValoresQueFallan(Pagina& p, int arriba, const std::vector<int>& jugadores) {
    const int alto = JugadoresEnMano * kAltoFila + 14;
    p.Tinta(kNegro);
    p.Caja(387, arriba + 1, 387 + 264, arriba + 1 + alto + 14, kGris);
    for (int x = 451; x <= 651; x += 20) p.Linea(x, arriba + 15, x, arriba + 15 + alto, kGris);
    p.Escribe(458, arriba, "Valores que fallan");
    int centro = 461;
    for (const int numero : kNumerosValores) {
        const std::string cabecera =
            numero >= 2 && numero <= 7 ? std::to_string(numero) : NombreNumero[numero].substr(0, 1);
        p.EscribeCentrado(centro, arriba + 14, cabecera);
        centro += 20;
    }
    p.Linea(387, arriba + 14, 387 + 264, arriba + 14, kGris);
    p.Linea(387, arriba + 28, 387 + 264, arriba + 28, kGris);

    const auto falla = JuegoEnCurso().FallaValor;
    int y = arriba + 15;
    for (const int jugador : jugadores) {
        y += kAltoFila;
        p.Tinta(kNegro);
        p.Escribe(392, y, NombreJugador[jugador]);
        p.Tinta(kRojoOscuro);
        centro = 461;
        for (const int numero : kNumerosValores) {
            std::string celda;
            if (ValorAgotado(numero)) {
                celda = "X";
            } else if (Falla(falla, jugador, numero)) {
                celda = "F";
            }
            p.EscribeCentrado(centro, y + 1, celda);
            centro += 20;
        }
        p.Linea(387, y + 14, 387 + 264, y + 14, kPlata);
    }
    return y;
}

}  // namespace

void EstadisPumba(Pagina& p) {
    const int log = Jugadas(p);
    const std::vector<int> jugadores = FilasDeJugadores();
    int y = Cuadro(p);
    y = PalosQueFallan(p, y + 32, jugadores);
    y = ValoresQueFallan(p, y + 32, jugadores);
    p.PosYTexto = std::max(y, log);
}

}  // namespace vdr
