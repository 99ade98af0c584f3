// The registry of games: one row per game, each row filled by the game's own folder.

#include <array>

#include "core/codigos.h"
#include "games/cinquillo/registro_cinquillo.h"
#include "games/trick/registro_bazas.h"
#include "model/estado_aplicacion.h"
#include "core/reinicio.h"
#include "model/registro_juegos.h"

namespace vdr {

namespace {

using Filas = std::array<RegistroJuego, 9>;

Filas Registradas() {
    return {
        RegistroJuego{kPoker},
        RegistroJuego{kBlackJack},
        RegistroTute(),
        RegistroBrisca(),
        RegistroJuego{kSieteYMedia},
        RegistroCinquillo(),
        RegistroJuego{kMus},
        RegistroJuego{kChinchon},
        RegistroJuego{.codigo = kPumba, .BotonDeMano = 95},
    };
}

Filas& LasFilas() {
    static Filas filas = Registradas();
    // A record a test put in place goes with the rest of the state.
    static const bool reinicio = (RegistraReinicio([] { filas = Registradas(); }), true);
    (void)reinicio;
    return filas;
}

RegistroJuego& Fila(int codigo) {
    static RegistroJuego desconocido{};
    if (codigo < kPoker || codigo > kPumba) {
        desconocido = RegistroJuego{};
        return desconocido;
    }
    return LasFilas()[static_cast<size_t>(codigo - kPoker)];
}

}  // namespace

const RegistroJuego& Juego(int codigo) { return Fila(codigo); }
const RegistroJuego& JuegoEnCurso() { return Fila(JuegoActual); }

void SustituyeJuego(const RegistroJuego& registro) {
    if (registro.codigo >= kPoker && registro.codigo <= kPumba) Fila(registro.codigo) = registro;
}

}  // namespace vdr
