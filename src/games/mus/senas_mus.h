#pragma once
// The partners' signs at Mus: what each seat means to show its partner, the frame of its
// idle eye movement, and what it has seen of every other seat's signs. The computer player
// reads the seen signs only through HaVistoSena.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

// Sign codes, by the hand or wish they tell.
constexpr int16_t kSenaSinNada = 1;
constexpr int16_t kSenaPareja = 2;
constexpr int16_t kSenaParejaAses = 3;
constexpr int16_t kSenaParejaReyes = 4;
constexpr int16_t kSenaMedias = 5;
constexpr int16_t kSenaMediasAses = 6;
constexpr int16_t kSenaMediasReyes = 7;
constexpr int16_t kSenaDuples = 8;
constexpr int16_t kSenaJuego = 9;
constexpr int16_t kSenaJuego31 = 10;
constexpr int16_t kSenaPunto29 = 11;
constexpr int16_t kSenaPunto30 = 12;
constexpr int16_t kSenaCortaMus = 13;
constexpr int16_t kSenaEnvida = 14;

struct TipoSenas {
    // The signs the seat makes, in order, slots 1..4; 0 ends the list.
    int16_t Mostradas[5]{};
    // The slot whose sign the seat makes next; 0 with no sign to make.
    int16_t SenaActual = 0;
    // Vistas[s][k]: the sign seen from seat s in its slot k.
    int16_t Vistas[5][5]{};
    // Frame 1..4 of the idle eye movement (4: looking at the partner); 0 when cleared.
    int16_t Gesto = 0;

    bool operator==(const TipoSenas&) const = default;
};

struct EstadoSenasMus {
    TipoSenas Senas[5];

    bool operator==(const EstadoSenasMus&) const = default;
};

inline EstadoSenasMus estadoSenasMus;
inline const bool estadoSenasMusRegistrado = RegistraEstado(estadoSenasMus);

inline auto& Senas = estadoSenasMus.Senas;

// Chooses the signs of all four seats from their hands and wishes, as the computer's
// decision for each leaves them; JugadorActual is left as it was.
void EligeSenas();
// One step of the signs' animation for all four seats: the eyes move, partners who look at
// each other make their next sign, and the partner and the opponents who catch it see it.
void HazSenas();
// The partners' signals move on: chosen, then one step shown.
void SenasMus();
// Forgets every sign made and seen: a new mus round.
void OlvidaSenas();

// The signs a seat's hand and wishes give, in the order they are made: the pares sign, the
// second pares sign of duples, the juego or punto sign and the order to the partner; `n`
// comes back as their count (0..4).
struct ListaSenas {
    int16_t codigos[4]{};
    int n = 0;
};
ListaSenas SenasDeLaMano(int32_t pares, int16_t ordenJuego, int16_t puntosJuego, int16_t punto,
                         int faseJuego, int lanceActual, bool mandaCortar, bool mandaEnvidar);

// The chance, in 100, that seat `mira` catches a sign of seat `hace` (not its partner).
int ProbabilidadVerSena(int nivelMira, int nivelHace);
// The threshold a draw 0..99 must exceed for a seat of level `nivel` to leave eye frame
// `gesto` (0..4).
int UmbralGesto(int gesto, int nivel);

// True when `jugador` has seen the sign `codigo` from `deJugador`, in any slot. Inline: the
// decisions ask it millions of times a thousand matches.
inline bool HaVistoSena(int jugador, int codigo, int deJugador) {
    if (jugador < 1 || jugador > 4 || deJugador < 1 || deJugador > 4) return false;
    const int16_t* vistas = Senas[jugador].Vistas[deJugador];
    return vistas[1] == codigo || vistas[2] == codigo || vistas[3] == codigo || vistas[4] == codigo;
}

}  // namespace vdr
