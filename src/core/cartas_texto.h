#pragma once
// Cards in a short text form: the número's letter, then the suit's, "1O 3O RO 7E". Números
// 1 to 9 are their digit, 10 "S" (sota), 11 "C" (caballo), 12 "R" (rey), 13 "K"; suits "O"
// oros, "C" copas, "E" espadas, "B" bastos, "J" for a joker.

#include <string>
#include <vector>

namespace vdr {

struct CartaTexto {
    int palo = 0;
    int numero = 0;
    bool operator==(const CartaTexto&) const = default;
};

// "1O"; "--" for an empty card.
std::string TextoCarta(int palo, int numero);
// The cards of a text such as "1O 3O RO 7E"; a word that is not a card is left out.
std::vector<CartaTexto> CartasDeTexto(const std::string& texto);

}  // namespace vdr
