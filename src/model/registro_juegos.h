#pragma once
// The registry of games: each game's folder fills the record of what the rest of the
// program needs to know of it, so that the table, the tutor and the match loop ask the
// record and never test a game code. A game that has no driver yet still has its record:
// its deck and the facts its table needs.

#include <cstdint>

namespace vdr {

struct RegistroJuego {
    int16_t codigo = 0;

    // The match: the driver that plays whole matches (null: the game cannot be played
    // yet) and the decision routine of the seat in turn, which leaves its choice in
    // PosCartaElegida (the tutor and a reordered hand run it again).
    void (*Partida)() = nullptr;
    void (*DecideJugada)() = nullptr;
    // A click on the stock while the seat in turn may give a low trump for the face-up card.
    void (*CambiaCartaTriunfo)() = nullptr;
    // Evaluates the melds of the work hand ManoTrabajo(1..n) of the seat into CartasEnJugada,
    // CartasEnEscaleras, CartasEnGrupos and ComodinVale.
    void (*EvaluaConComodin)(int jugador, int n) = nullptr;
    // Clears the game's own state of a hand before the deal.
    void (*LimpiaEstadoMano)() = nullptr;
    // The teams keep their score in stones on the table.
    bool JuegaConPiedras = false;
    // The action button the table shows beside the person's seat for the whole hand; 0 none.
    int BotonDeMano = 0;

    // The table's facts of the game.
    // Rule checks read as sentences: the card in `slot` may be played by the seat in turn.
    bool (*EsCartaPermitida)(int slot) = nullptr;
};

// The record of a game code; a record with only its code for an unknown one.
const RegistroJuego& Juego(int codigo);
// The record of JuegoActual.
const RegistroJuego& JuegoEnCurso();
// Puts another record in the place of its game's, until ReiniciaEstado (tests).
void SustituyeJuego(const RegistroJuego& registro);

}  // namespace vdr
