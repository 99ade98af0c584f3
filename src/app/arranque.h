#pragma once
// The program's start-up: the splash, the data folder, the speech engines, the screen
// check, the layout and text tables, the main configuration, the table window and the
// welcome message, then the current game.

#include <functional>
#include <string>
#include <vector>

namespace vdr {

enum class FinArranque {
    Sigue,    // the table window is up: the program lives on in the event loop
    Termina,  // the program must end now, having written nothing
};

FinArranque Main();

// The splash picture in the program folder, 404 × 188.
inline constexpr const char* kFicheroCareta = "Careta.png";
constexpr int kAnchoCareta = 404;
constexpr int kAltoCareta = 188;
// Shows the splash for 1.5 s, whatever the saved speed.
void MuestraCareta();

// Sets DirDatos: the program folder when a file can be created in it and it is not an
// installed one, else the per-user data folder, into which each missing data file is copied
// from the program folder.
void PreparaDirectorioDatos();
// The per-user base folder that stands for the Windows folder: $XDG_DATA_HOME, else
// ~/.local/share, with a trailing separator; empty when no home folder is known.
std::string DirectorioWindows();
// The fallback data folder inside it.
inline constexpr const char* kSubcarpetaDatos = "vendrila/";

// The data files of the first-use copy, as (name in the program folder, name in the data
// folder), in the order they are copied.
std::vector<std::pair<std::string, std::string>> FicherosDeDatos();
// The pictures without which the cards cannot be drawn, missing from the data folder.
std::vector<std::string> ImagenesQueFaltan();

// Counts the speech engines and remembers the first female and the first male or neutral
// one. False when the speech library cannot be used at all.
bool BuscaMotoresVoz();

// The screen check: a screen narrower than 800 pixels is offered the switch to 800 × 600,
// which is never made. False when the person declines and the program must end.
bool CompruebaPantalla();

// Prepares the current game once the table is up (continuing a saved match at once).
// Unset, start-up stops after the welcome message.
inline std::function<void()> AlIniciarSesionJuego;

}  // namespace vdr
