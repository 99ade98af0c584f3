#pragma once
// Where the program finds its read-only data. Run from its build folder, the data sits
// beside the executable. Installed, the executable sits in a `bin` folder and the data in a
// sibling folder (`share/vendrila`) that the installation marks with a file of its own: such a
// folder belongs to the system and is never written, even when it could be.

#include <filesystem>

namespace vdr {

// The mark an installation puts into its data folder.
inline constexpr const char* kMarcaInstalacion = "vendrila.instalado";

// The program folder of an executable in `carpetaEjecutable`: the folder `datosRelativos`
// from it when that folder carries the installation's mark, else the executable's own.
std::filesystem::path CarpetaProgramaDe(const std::filesystem::path& carpetaEjecutable,
                                        const std::filesystem::path& datosRelativos);

// True when the program folder in force is an installed one.
bool ProgramaInstalado();

}  // namespace vdr
