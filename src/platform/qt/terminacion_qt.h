#pragma once
// The event loop's side of the termination signals.

#include <functional>

namespace vdr {

// Installs the signal handlers and watches their pipe from the event loop. When a signal
// arrives, every modal window and dialog is closed; with no match on the stack `termina`
// runs at once (it writes what is to be kept and ends the process); with one, the match
// unwinds at its next wait and `termina` runs once the session level is back. Call once,
// after the QApplication exists.
void VigilaSenalesTerminacion(std::function<void()> termina);

// What the event loop does when it notices a signal; also called where the program finds
// the request by itself (start-up returning to main).
void AtiendeTerminacion();

}  // namespace vdr
