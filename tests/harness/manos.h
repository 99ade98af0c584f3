#pragma once
// Hands written as the tests write them: "1O 3O RO 7E" (the número's letter, then the suit's;
// see core/cartas_texto.h), "--" for an empty slot.

#include <sstream>
#include <string>

#include "core/cartas_texto.h"
#include "model/estado_mesa.h"

namespace prueba {

// Puts the cards in slots 1.. of the seat's hand (serie), as dealt cards; the hand holds as
// many slots as words.
inline void PonMano(int jugador, const std::string& cartas, int serie = 1) {
    std::istringstream palabras(cartas);
    std::string palabra;
    int slot = 0;
    while (palabras >> palabra) {
        ++slot;
        const auto leidas = vdr::CartasDeTexto(palabra);
        auto& c = vdr::Cartas[jugador][serie][slot];
        c[vdr::AtrPalo] = static_cast<int16_t>(leidas.empty() ? 0 : leidas[0].palo);
        c[vdr::AtrNumero] = static_cast<int16_t>(leidas.empty() ? 0 : leidas[0].numero);
        c[vdr::AtrMarca] = 2;
    }
    vdr::NumCartas[jugador][serie] = static_cast<int16_t>(slot);
}

// Slots 1..hasta of the seat's hand in the same form.
inline std::string TextoMano(int jugador, int hasta, int serie = 1) {
    std::string texto;
    for (int slot = 1; slot <= hasta; ++slot) {
        const auto& c = vdr::Cartas[jugador][serie][slot];
        if (slot > 1) texto += ' ';
        texto += vdr::TextoCarta(c[vdr::AtrPalo], c[vdr::AtrNumero]);
    }
    return texto;
}

}  // namespace prueba
