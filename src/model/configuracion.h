#pragma once
// The main configuration file "VDR32.INI" and the per-game files "VDR5132.INI" …
// "VDR5932.INI" with the unfinished match.

#include <string>

namespace vdr {

void LeeConfiguracionGeneral();
// Writes the main file; false when it could not be written (the old file stays).
bool GuardaConfiguracionGeneral();

void LeeConfiguracionJuego();
// Writes the current game's file; false when it could not be written.
bool GuardaConfiguracionJuego();

// Puts the chips and stakes back as they stood when the interrupted hand began.
void ConsolidaFichas();

// "VDR5732.INI" for Mus, and so on.
std::string NombreFicheroJuego(int juego);

// What a name may hold: Latin-1 characters other than the double quote, at most nine.
std::string NombreAlmacenable(const std::string& nombre);

// Writes into `carpeta` the main file and every game's file with their default values, each
// only when it is not there: the files an installation ships, so that a first start finds
// them, and a person's settings are never overwritten. Leaves the state reset.
void EscribeFicherosIniciales(const std::string& carpeta);

// The hand records of a match can be stored up to this count; drivers stop recording there.
bool CabeOtraManoGuardada();

}  // namespace vdr
