#pragma once
// What the seats say at Mus: each phrase chosen by the seat's draw `azar` (0 ≤ azar < 1)
// from the lists of the game, so that the same draw always gives the same words.

#include <string>

namespace vdr {

// The answer of the mus round: "Mus", or one of the ways to cut it.
std::string FraseMus(bool corta, double azar);
// The discard of `n` cards, said when every step is detailed.
std::string FraseDescarte(int n, double azar);
// The answer to the lance's betting: `decidida` against the standing `mayor` (0 none, 999
// órdago), for the seat or the pair, at the lance's turn `turno` (TurnosSinSubir);
// `anterior` is what the seat that spoke last said (a refusal is echoed).
std::string FraseEnvite(int decidida, int mayor, bool porPareja, double azar,
                        const std::string& lance, int turno, const std::string& anterior);
// The declaration of Pares (lance 3) or Juego (4), echoing the one said before.
std::string FraseDeclaracion(bool tiene, int lance, double azar, const std::string& anterior);

}  // namespace vdr
