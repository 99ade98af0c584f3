#pragma once
// Shared state of the table's input: the decisions the action buttons leave for the match
// drivers, the information window's help topic, the option list, and the last mouse-down on
// the table (where the option list opens and which seat it acts on).

#include <cstdint>

#include "core/reinicio.h"
#include "model/estado_decisiones.h"
#include "model/estado_jugadas.h"  // PumbaGritado
#include "table/marco/estado_dibujo.h"
#include "model/estado_mano.h"

namespace vdr {

constexpr int kUltimaOpcion = 10;

struct EstadoEntrada {

    // The help id of the topic the information window shows last.
    int32_t ContextoAyuda = 0;

    // The option list.
    bool OpcionVisible[kUltimaOpcion + 1]{};
    int16_t NumOpciones = 0;
    int16_t OpcionMarcada = 0;  // the highlighted line, 1 the top one; 0 none
    int16_t OpcionElegida = 0;  // the option index chosen last; 0 none
    // Pumba: per suit 1..4, its cards not seen yet; a suit at 0 cannot be chosen.
    int16_t QuedanPalo[5]{};

    // The last mouse-down on the table and the seat zone it fell in (0 none).
    int16_t BotonRaton = 0;
    int16_t PosXRaton = 0;
    int16_t PosYRaton = 0;
    int16_t ZonaBajoRaton = 0;

    bool operator==(const EstadoEntrada&) const = default;
};

inline EstadoEntrada estadoEntrada;
inline const bool estadoEntradaRegistrado = RegistraEstado(estadoEntrada);

inline auto& ContextoAyuda = estadoEntrada.ContextoAyuda;
inline auto& OpcionVisible = estadoEntrada.OpcionVisible;
inline auto& NumOpciones = estadoEntrada.NumOpciones;
inline auto& OpcionMarcada = estadoEntrada.OpcionMarcada;
inline auto& OpcionElegida = estadoEntrada.OpcionElegida;
inline auto& QuedanPalo = estadoEntrada.QuedanPalo;
inline auto& BotonRaton = estadoEntrada.BotonRaton;
inline auto& PosXRaton = estadoEntrada.PosXRaton;
inline auto& PosYRaton = estadoEntrada.PosYRaton;
inline auto& ZonaBajoRaton = estadoEntrada.ZonaBajoRaton;

}  // namespace vdr
