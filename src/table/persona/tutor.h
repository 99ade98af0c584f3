#pragma once
// The tutor: the toolbar's "Tutor de juego" runs the game's own decision for the person in
// turn at the highest level and shows the advice on the table. It decides nothing.

namespace vdr {

void MuestraTutor();

}  // namespace vdr
