#pragma once
// Shared state of Pumba: the card effects in force, the shout and the catch, what the table
// knows of each seat's hand, and the decision's tables. The names live in their own
// namespace: the trick games and the table hold state of the same names.

#include <cstdint>

#include "core/reinicio.h"
#include "model/cartas.h"

namespace vdr::pumba {

// Rows of the scoring table: every slot a hand can hold, however many cards it draws.
constexpr int kFilasPonderacion = kMaxSlots + 1;
constexpr int kColumnasPonderacion = 41;

struct EstadoPumba {
    // The card effects.
    int16_t DosesPendientes = 0;
    bool SigueAs = false;

    // The decision of the seat in turn.
    int16_t PaloElegido = 0;
    bool PuedeSeguirPalo[5]{};
    int16_t QuedanPalo[5]{};
    int16_t QuedanValor[14]{};
    int16_t InteresPalo[5]{};
    int16_t PonderacionPumba[kFilasPonderacion][kColumnasPonderacion]{};

    // The shout and the catch.
    int16_t JugadorPumba = 0;
    bool PumbaCazado = false;

    // What the table knows each seat lacks: per (seat, palo) and (seat, número).
    bool PaloFalla[5][5]{};
    bool ValorFalla[5][14]{};

    // Drawn by the driver for the words after a Sota.
    double AzarFrase = 0;

    bool operator==(const EstadoPumba&) const = default;
};

inline EstadoPumba estadoPumba;
inline const bool estadoPumbaRegistrado = RegistraEstado(estadoPumba);

inline auto& DosesPendientes = estadoPumba.DosesPendientes;
inline auto& SigueAs = estadoPumba.SigueAs;
inline auto& PaloElegido = estadoPumba.PaloElegido;
inline auto& PuedeSeguirPalo = estadoPumba.PuedeSeguirPalo;
inline auto& QuedanPalo = estadoPumba.QuedanPalo;
inline auto& QuedanValor = estadoPumba.QuedanValor;
inline auto& InteresPalo = estadoPumba.InteresPalo;
inline auto& PonderacionPumba = estadoPumba.PonderacionPumba;
inline auto& JugadorPumba = estadoPumba.JugadorPumba;
inline auto& PumbaCazado = estadoPumba.PumbaCazado;
inline auto& PaloFalla = estadoPumba.PaloFalla;
inline auto& ValorFalla = estadoPumba.ValorFalla;
inline auto& AzarFrase = estadoPumba.AzarFrase;

}  // namespace vdr::pumba
