#include "model/partida_entre_manos.h"

#include <algorithm>

#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"

namespace vdr {

PartidaEntreManos PartidaComoEsta() {
    PartidaEntreManos p;
    p.ManosCompletas = NumMano;
    p.JugadorMano = JugadorMano;
    // A change of bank decided at a hand's end is made by the next hand's start; the file
    // holds no such change, so it keeps the bank that hand will have.
    p.JugadorBanca = CambiaBanca && NuevaBanca >= 1 && NuevaBanca <= 4 ? NuevaBanca : JugadorBanca;
    std::copy(&Fichas[0][0], &Fichas[0][0] + 5 * 7, &p.Fichas[0][0]);
    for (int s = 0; s <= 4; ++s) p.ApuestaGuardada[s] = Apuestas[s][1][2];
    std::copy(std::begin(Piedras), std::end(Piedras), std::begin(p.Piedras));
    std::copy(std::begin(ParejaDentro), std::end(ParejaDentro), std::begin(p.ParejaDentro));
    p.ManosGanadas = ManosGanadas;
    return p;
}

void AnotaPartidaEntreManos() { EntreManos = PartidaComoEsta(); }

}  // namespace vdr
