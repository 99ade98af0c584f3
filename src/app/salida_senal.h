#pragma once
// How the program ends on a termination signal: as "Salir" ends it when the person chooses
// to postpone the match, with no box asked.

namespace vdr {

// Writes the settings and the unfinished match, as far as they have been read (nothing
// before the table is shown, the main file alone before a game is prepared). A file that
// cannot be written is left as it was: nobody is left to be told.
void GuardaAlTerminarPorSenal();

// Writes what is to be kept and ends the process with status 0.
[[noreturn]] void TerminaPorSenal();

}  // namespace vdr
