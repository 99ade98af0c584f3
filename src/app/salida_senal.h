#pragma once
// How the program ends: on a termination signal as "Salir" ends it when the person chooses
// to postpone the match, with no box asked; on the person's own exit, its files written
// already. Either way the end is asked with PideTerminacion, the match unwinds, the event
// loop is left and main returns 0.

namespace vdr {

// Writes the settings and the unfinished match, as far as they have been read: nothing
// before the table is shown, and the current game's file only from that game's own state
// (the main file alone before the first game is prepared, or when the end cuts short a
// switch of game). A file that cannot be written is left as it was: nobody is left to be told.
void GuardaAlTerminarPorSenal();

// What the program does once its end is due and no match is on the stack: writes what is to
// be kept, unless it has been written already or must not be, and closes the table. Only the
// first call writes.
void AlTerminar();

// Asks for the end with nothing to write: a first start stopped at its first box must leave
// the person's files as they were copied.
void TerminaSinGuardar();

}  // namespace vdr
