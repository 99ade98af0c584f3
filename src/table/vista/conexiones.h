#pragma once
// Room table/vista, the drawn view itself: its events, the waits, the players' waits, the
// table window made and wired, and the view and players handed to the match drivers.
//
// What the match drivers talk to: the drawn table as their view and the people at it as
// their players. The program installs both at start-up; tests of whole hands and matches
// on the drawn table install them like the program, and tests of one part install their own.

namespace vdr {

// Installs the drawn table's view and players.
void ConectaMesaCompleta();
// Leaves the drivers with neither.
void DesconectaMesa();

}  // namespace vdr
