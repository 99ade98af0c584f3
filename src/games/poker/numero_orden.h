#pragma once
// The order number of a Póker hand: its place among all five-card hands of the current
// deck counted from the weakest up, the hands of lower categories first. Hands of one
// category are ranked by the números that form them; a hand made with a joker ranks just
// below the natural hand of the same ranks where the category tells them apart (Pareja,
// Escalera, Figuras).

#include <cstdint>
#include <vector>

#include "games/poker/clasificacion.h"

namespace vdr {

// Counts per category and the rank keys of each category with their running counts, for
// one deck and number of jokers, built once by walking every pattern of ranks.
class TablaOrden {
  public:
    TablaOrden(int cartasEnBaraja, int comodines);

    int32_t Total() const { return total_; }
    int32_t Cuenta(int codigo) const { return cuentas_[codigo]; }
    // The order number of a hand whose category `codigo` has these fields; 0 for a draw.
    int32_t Numero(int codigo, const int16_t campos[9]) const;

  private:
    const ContextoPoker& contexto_;
    int32_t total_ = 0;
    int32_t cuentas_[18]{};
    int32_t base_[18]{};
    // Per category the rank keys in ascending order, and the hands up to each.
    std::vector<uint32_t> claves_[18];
    std::vector<int32_t> acumulados_[18];
    // The same keys in an open-addressing table for the hands that hold the category as
    // their best one (key + 1, 0 for an empty slot); other keys fall back to the search.
    struct Casilla {
        uint32_t clave;
        int32_t acumulado;
    };
    std::vector<Casilla> dispersion_[18];
    int desplazamiento_[18]{};
};

const TablaOrden& TablaOrdenDe(int cartasEnBaraja, int comodines);

// The strength key of a category's fields (higher is stronger).
uint32_t ClaveOrden(int codigo, const int16_t campos[9], const CodigosJugadas& cod);

// The order number of the seat's hand in the category, from its latest classification.
int32_t CalculaNumeroOrden(const int16_t& codigo, const int16_t& jugador);

}  // namespace vdr
