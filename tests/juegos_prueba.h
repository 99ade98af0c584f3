#pragma once
// Stand-ins in the registry of games: a test gives a game routines of its own (recorders,
// or the parts of a game that are not built yet) for the life of the object.

#include <initializer_list>

#include "model/registro_juegos.h"

namespace prueba {

class JuegosSustituidos {
  public:
    JuegosSustituidos() = default;
    explicit JuegosSustituidos(std::initializer_list<vdr::RegistroJuego> registros) {
        for (const auto& r : registros) vdr::SustituyeJuego(r);
    }
    ~JuegosSustituidos() { vdr::RestauraJuegos(); }
    JuegosSustituidos(const JuegosSustituidos&) = delete;
    JuegosSustituidos& operator=(const JuegosSustituidos&) = delete;
};

// The program's record of a game, to be changed and put back with SustituyeJuego.
inline vdr::RegistroJuego CopiaDe(int codigo) { return vdr::Juego(codigo); }

}  // namespace prueba
