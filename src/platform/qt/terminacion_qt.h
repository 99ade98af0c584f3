#pragma once
// The event loop's side of the termination signals.

#include <functional>

namespace vdr {

// Installs the signal handlers and watches their pipe from the event loop. When a signal
// arrives, or the program asks for its own end (PideTerminacion), every modal window and
// dialog is closed; with no match on the stack `termina` runs at once (it writes what is to
// be kept); with one, the match unwinds at its next wait and `termina` runs once the session
// level is back. Then every event loop is left, and main returns: the process never ends
// from inside a handler, so every window is destroyed before the QApplication. Call once,
// after the QApplication exists.
void VigilaSenalesTerminacion(std::function<void()> termina);

// What the event loop does when it notices the request; also called where the program finds
// it by itself (start-up returning to main). `termina` may run more than once.
void AtiendeTerminacion();

}  // namespace vdr
