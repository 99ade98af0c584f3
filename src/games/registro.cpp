// The registry of games: one row per game, each row filled by the game's own folder.

#include <array>

#include "core/codigos.h"
#include "games/blackjack/registro_blackjack.h"
#include "games/chinchon/registro_chinchon.h"
#include "games/cinquillo/registro_cinquillo.h"
#include "games/mus/registro_mus.h"
#include "games/poker/registro_poker.h"
#include "games/pumba/registro_pumba.h"
#include "games/siete/registro_siete.h"
#include "games/trick/registro_bazas.h"
#include "model/estado_aplicacion.h"
#include "core/reinicio.h"
#include "model/registro_juegos.h"

namespace vdr {

namespace {

using Filas = std::array<RegistroJuego, 9>;

// Fila indexes these rows by codigo - kPoker, so their order must follow the game codes from
// kPoker up to kPumba.
Filas FilasPropias() {
    return {
        RegistroPoker(),
        RegistroBlackJack(),
        RegistroTute(),
        RegistroBrisca(),
        RegistroSieteYMedia(),
        RegistroCinquillo(),
        RegistroMus(),
        RegistroChinchon(),
        RegistroPumba(),
    };
}

// Built on first use, so that no row depends on the order in which the program's files
// are initialised.
Filas& LasFilas() {
    // A function-local static, built on the first call to LasFilas.
    static Filas filas = FilasPropias();
    // A record a test put in place goes with the rest of the state.
    static const bool reinicio = (RegistraReinicio([] { filas = FilasPropias(); }), true);
    (void)reinicio;
    return filas;
}

bool EsCodigoDeJuego(int codigo) { return codigo >= kPoker && codigo <= kPumba; }

// For any code outside kPoker..kPumba, callers get a default record instead of a read past the
// array.
const RegistroJuego& Fila(int codigo) {
    static const RegistroJuego desconocido{};
    if (!EsCodigoDeJuego(codigo)) return desconocido;
    return LasFilas()[static_cast<size_t>(codigo - kPoker)];
}

}  // namespace

HistoricoDeJuego HistoricoDeGanancias() {
    return {"Fecha / Hora            Ganadores / Perdedores               Ganancias",
            CantidadPerdedores::Muestra,
            "Ganancias obtenidas por jugador",
            "                  Jugador                  Ganancias",
            "Ganancias obtenidas por pareja",
            "                   Pareja                   Ganancias"};
}

HistoricoDeJuego HistoricoDeManos() {
    return {"Fecha / Hora            Ganadores / Perdedores                 Manos  ",
            CantidadPerdedores::Muestra,
            "Manos ganadas por jugador",
            "                  Jugador                    Manos  ",
            "Manos ganadas por pareja",
            "                    Pareja                      Manos  "};
}

// Pumba's registry uses this history; it differs from the other two in CantidadPerdedores::Nada.
HistoricoDeJuego HistoricoDeTantos() {
    return {"Fecha / Hora            Ganadores / Perdedores                 Tantos ",
            CantidadPerdedores::Nada,
            "Manos ganadas por jugador",
            "                  Jugador                    Tantos ",
            "Tantos obtenidos por pareja",
            "                    Pareja                      Tantos "};
}

const RegistroJuego& Juego(int codigo) { return Fila(codigo); }
// An out-of-range JuegoActual yields the empty default record.
const RegistroJuego& JuegoEnCurso() { return Fila(JuegoActual); }

// The replacement stays until RestauraJuegos or the reset callback rebuilds the rows; a record
// with an unknown code is ignored.
void SustituyeJuego(const RegistroJuego& registro) {
    if (!EsCodigoDeJuego(registro.codigo)) return;
    LasFilas()[static_cast<size_t>(registro.codigo - kPoker)] = registro;
}

void RestauraJuegos() { LasFilas() = FilasPropias(); }

}  // namespace vdr
