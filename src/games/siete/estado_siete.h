#pragma once
// Shared state of Siete y media: what the decision leaves for the driver and the tutor.

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_mano.h"  // IAPlanta, IAAbre

namespace vdr {

struct EstadoSiete {
    // The decision of the seat in turn: stand, split the serie, turn the hidden card over;
    // in the bet, keep a first Four and bluff.
    bool IAEnsena = false;
    bool NoAbreMas = false;
    bool IAFarol = false;
    // The número of the first card as the bet weighed it (a figure counts 8).
    int16_t NumeroAux = 0;
    // The series that made a siete y media with no hidden card in this hand: paid double.
    bool DoblePago[5][5]{};

    bool operator==(const EstadoSiete&) const = default;
};

inline EstadoSiete estadoSiete;
inline const bool estadoSieteRegistrado = RegistraEstado(estadoSiete);

inline auto& IAEnsena = estadoSiete.IAEnsena;
inline auto& NoAbreMas = estadoSiete.NoAbreMas;
inline auto& IAFarol = estadoSiete.IAFarol;
inline auto& NumeroAux = estadoSiete.NumeroAux;
inline auto& DoblePago = estadoSiete.DoblePago;

}  // namespace vdr
