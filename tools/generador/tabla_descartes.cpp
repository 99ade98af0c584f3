// The Póker draw table: for each deck, kept combination and variant, how every draw ends.

#include <string>

#include "games/poker/tabla_descartes.h"
#include "generador.h"
#include "platform/ficheros.h"
#include "games/poker/tablas_poker.h"

namespace {

const bool registrado =
    generador::Registra("tabla_descartes", [](const std::filesystem::path& carpeta) {
        std::string texto;
        for (const std::string& linea : vdr::TodasLasLineasDescartes()) texto += linea + "\r\n";
        return vdr::EscribeFicheroSeguro(carpeta / vdr::kFicheroDescartes, texto);
    });

}  // namespace
