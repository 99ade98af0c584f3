/*
 * Picks the data folder: the relative one only when it resolves and carries the installation mark,
 * and the executable's folder otherwise.
 */
#include "platform/carpetas.h"

#include "platform/ficheros.h"

namespace vdr {

namespace fs = std::filesystem;

fs::path CarpetaProgramaDe(const fs::path& carpetaEjecutable, const fs::path& datosRelativos) {
    if (datosRelativos.empty()) return carpetaEjecutable;
    std::error_code ec;
    // Resolves the `..` steps; any error falls back to the executable's folder.
    const fs::path datos = fs::weakly_canonical(carpetaEjecutable / datosRelativos, ec);
    if (!ec && fs::is_regular_file(datos / kMarcaInstalacion, ec)) return datos;
    return carpetaEjecutable;
}

bool ProgramaInstalado() {
    std::error_code ec;
    return fs::is_regular_file(CarpetaPrograma() / kMarcaInstalacion, ec);
}

}  // namespace vdr
