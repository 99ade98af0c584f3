#pragma once
// The asset generator: each asset family registers a function that writes its files into
// the program folder.

#include <filesystem>
#include <functional>
#include <string>

namespace generador {

using Generador = std::function<bool(const std::filesystem::path& carpeta)>;

// Registers a family under a name; returns true so it can initialise a static.
bool Registra(const std::string& nombre, Generador generador);

}  // namespace generador
