#pragma once
// Mus hands written in the tests' short form (core/cartas_texto.h): "RO CC SE 7B" is Rey de
// Oros, Caballo de Copas, Sota de Espadas and 7 de Bastos.

#include <ostream>
#include <sstream>
#include <string>

#include "core/cartas_texto.h"
#include "games/mus/valores.h"
#include "model/estado_mesa.h"

namespace vdr {

// Readable failures of value records.
inline void PrintTo(const TipoValoresMus& v, std::ostream* os) {
    *os << "{Grandes " << v.Grandes << ", Chicas " << v.Chicas << ", Pares " << v.Pares
        << ", TipoPares " << v.TipoPares << ", PuntosJuego " << v.PuntosJuego << ", OrdenJuego "
        << v.OrdenJuego << ", 31 real " << v.TreintaYUnaReal << ", Punto " << v.Punto << ", Peso "
        << v.Peso << "}";
}

}  // namespace vdr

namespace prueba {

struct CartaMus {
    int16_t palo = 0;
    int16_t numero = 0;
};

inline CartaMus LeeCarta(const std::string& texto) {
    const auto cartas = vdr::CartasDeTexto(texto);
    if (cartas.empty()) return {};
    return {static_cast<int16_t>(cartas[0].palo), static_cast<int16_t>(cartas[0].numero)};
}

// Puts the four cards in slots 1..4 of the work hand.
inline void PonManoTrabajo(const std::string& mano) {
    std::istringstream in(mano);
    std::string carta;
    for (int slot = 1; slot <= 4 && in >> carta; ++slot) {
        const CartaMus c = LeeCarta(carta);
        vdr::ManoTrabajo[slot][1] = c.palo;
        vdr::ManoTrabajo[slot][2] = c.numero;
    }
}

// Deals the four cards to the seat's hand (serie 1), face up.
inline void DaMano(int asiento, const std::string& mano) {
    std::istringstream in(mano);
    std::string carta;
    int slot = 0;
    while (slot < 4 && in >> carta) {
        const CartaMus c = LeeCarta(carta);
        ++slot;
        vdr::Cartas[asiento][1][slot][vdr::AtrPalo] = c.palo;
        vdr::Cartas[asiento][1][slot][vdr::AtrNumero] = c.numero;
        vdr::Cartas[asiento][1][slot][vdr::AtrVista] = 2;
        vdr::Cartas[asiento][1][slot][vdr::AtrMarca] = 2;
    }
    vdr::NumCartas[asiento][1] = static_cast<int16_t>(slot);
}

// The values of a hand under the given "Tipo de juego" (1 four Reyes, 2 eight Reyes).
inline vdr::TipoValoresMus ValoresDe(const std::string& mano, int tipoMus) {
    vdr::TipoMus = static_cast<int16_t>(tipoMus);
    vdr::PreparaValoresMus();
    PonManoTrabajo(mano);
    vdr::CalculaValoresMus(vdr::JugadorActual, 1);
    return vdr::ValoresMano;
}

}  // namespace prueba
