#pragma once
// The main configuration file "VDR32.INI" and the per-game files "VDR5132.INI" …
// "VDR5932.INI" with the unfinished match.

#include <string>
#include <vector>

namespace vdr {

// The outcome of writing one file: true when it was written; else the old file stays as it
// was, and `motivo` says why, in the person's words.
struct Guardado {
    std::string fichero;  // "VDR5732.INI"
    std::string motivo;   // empty when the file was written
    explicit operator bool() const { return motivo.empty(); }
};

void LeeConfiguracionGeneral();
// Writes the main file.
Guardado GuardaConfiguracionGeneral();

void LeeConfiguracionJuego();
// Writes the current game's file: a match in progress as it stood between its last two
// hands (partida_entre_manos.h), whatever moment of a hand it is written at.
Guardado GuardaConfiguracionJuego();

// The one way the program says that files could not be saved: a box titled "Error al
// guardar los datos" naming each file, the data folder and the reason, followed by
// `consecuencia` (what is lost, or the question). With two buttons, returns the answer.
bool AvisaFalloGuardado(const std::vector<Guardado>& fallos, const std::string& consecuencia,
                        int botones = 1);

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
