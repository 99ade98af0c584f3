#pragma once
// The players' voices: each seat speaks its bubbles with the engine of its sex, at its own
// pitch and speed.

#include <string>

namespace vdr {

// Counts the speech engines and remembers the first female one in VozFemenina and the
// first male or neutral one in VozMasculina (0 when there is none). Returns false when the
// speech library itself is missing; both stay 0 then.
bool CuentaMotoresVoz();

// A value `porcentaje` percent of the way from `bajo` to `alto`, rounded halves to even.
int ValorEnRango(int bajo, int alto, int porcentaje);

// Speaks `texto` in the voice of seat `jugador` (1..4) and returns once it has been
// spoken, letting events through meanwhile. Nothing is spoken when there is no engine;
// no error is ever reported.
void Habla(int jugador, const std::string& texto);

}  // namespace vdr
