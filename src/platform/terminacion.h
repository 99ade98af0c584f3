#pragma once
// The end of the program asked for by the system: a termination, interrupt or hangup signal
// (the end of a desktop session sends the first). The handler only marks the request and
// writes a byte to a pipe; every wait of the program notices the mark, and the event loop
// watches the pipe, so the program ends from where it stands as if the person had chosen
// to postpone the match.

namespace vdr {

// Installs the handlers of the three signals, once per process.
void InstalaSenalesTerminacion();

// A signal asked for the end of the program.
bool TerminacionPedida();

// The read end of the pipe, readable from the moment a signal arrives (-1 before the
// handlers are installed). Only the platform's event loop reads from it.
int DescriptorTerminacion();
// Reads what the handler wrote, so the event loop is not woken again for the same signal.
void VaciaDescriptorTerminacion();

// Marks the request as a signal would, or forgets it. The program's own exit asks for its
// end this way too, so it unwinds a match and leaves the event loop as a signal does.
void PideTerminacion();
void OlvidaTerminacion();

}  // namespace vdr
