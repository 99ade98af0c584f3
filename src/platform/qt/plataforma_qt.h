#pragma once
// The real platform behind the interfaces: Qt widgets for the windows, the screen, and the
// event loop that the waits yield to.

#include <QCursor>

class QWidget;

namespace vdr {

class Ventana;

// Installs the window views, the screen and the event loops. Call once, after the
// QApplication exists.
void InstalaPlataformaQt();

// The pointer shown for a cursor code of the program's own (21 and above); standard codes
// (below 20) map to Qt's shapes.
void RegistraCursor(int codigo, const QCursor& cursor);

// The widget that shows a window, or null when the window has no Qt view: what a test
// sends its mouse and key events to.
QWidget* WidgetDeVentana(Ventana& ventana);

}  // namespace vdr
