// The registry of games: one row per game, each row filled by the game's own folder.

#include <array>

#include "core/codigos.h"
#include "games/cinquillo/registro_cinquillo.h"
#include "games/trick/registro_bazas.h"
#include "model/estado_aplicacion.h"
#include "model/registro_juegos.h"

namespace vdr {

namespace {

const RegistroJuego& Fila(int codigo) {
    static const std::array<RegistroJuego, 9> filas = {
        RegistroJuego{kPoker},
        RegistroJuego{kBlackJack},
        RegistroTute(),
        RegistroBrisca(),
        RegistroJuego{kSieteYMedia},
        RegistroCinquillo(),
        RegistroJuego{kMus},
        RegistroJuego{kChinchon},
        RegistroJuego{kPumba},
    };
    static const RegistroJuego desconocido{};
    if (codigo < kPoker || codigo > kPumba) return desconocido;
    return filas[static_cast<size_t>(codigo - kPoker)];
}

}  // namespace

const RegistroJuego& Juego(int codigo) { return Fila(codigo); }
const RegistroJuego& JuegoEnCurso() { return Fila(JuegoActual); }

}  // namespace vdr
