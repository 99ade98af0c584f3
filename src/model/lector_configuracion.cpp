/*
 * Reads one settings file value by value and reports everything wrong with it in one box. Each
 * reader takes a field of a Registro by column and width, converts it, and only on success
 * overwrites the destination, so a failed value keeps its default. Error records the failure and
 * counts the file as damaged. Corrige and Corregido collect the names of replaced values, without
 * repeats. Informa runs last and builds one text from these counts, names and flags.
 */
#include "model/lector_configuracion.h"

#include <algorithm>

#include "model/estado_aplicacion.h"
#include "model/mensajes.h"

namespace vdr {

void Lector::Error(int numero) {
    // Only the last error number is kept, while every error adds to the count.
    ErrorFichero = static_cast<int16_t>(numero);
    ++danados_;
}

void Lector::Entero(const Registro& r, int col, int ancho, int16_t& destino) {
    // The conversion works on a copy that starts at the default, so a failed read leaves destino
    // unchanged.
    int16_t v = destino;
    if (const int e = ConvierteEntero(r.Toma(col, ancho), v)) {
        Error(e);
        return;
    }
    destino = v;
}

void Lector::Booleano(const Registro& r, int col, int ancho, bool& destino) {
    bool v = destino;
    if (const int e = ConvierteBooleano(r.Toma(col, ancho), v)) {
        Error(e);
        return;
    }
    destino = v;
}

void Lector::Marca(const Registro& r, int col, bool& destino) {
    int16_t v = 0;
    if (const int e = ConvierteEntero(r.Toma(col, 2), v)) {
        Error(e);
        return;
    }
    // Anything the program never writes, such as 1, counts as a wrong type and not as true.
    if (v != -1 && v != 0) {
        Error(kErrorTipo);
        return;
    }
    destino = v == -1;
}

bool Lector::TieneSuLargo(const Registro& r, size_t largo) {
    if (r.Bytes().size() == largo) return true;
    Error(kErrorTipo);
    return false;
}

void Lector::Indulgente(const Registro& r, int col, int ancho, int16_t& destino) {
    const double v = ValorInicial(r.Toma(col, ancho));
    // The field is converted leniently, but a result that cannot fit an int16_t is refused rather
    // than wrapped.
    if (v < -32768 || v > 32767) {
        Error(kErrorDesbordamiento);
        return;
    }
    destino = static_cast<int16_t>(v);
}

void Lector::Corrige(int16_t& valor, int desde, int hasta, int16_t sustituto, const char* que) {
    if (EnRango(valor, desde, hasta)) return;
    valor = sustituto;
    Corregido(que);
}

void Lector::Corregido(const std::string& que) {
    // The same value corrected twice is named once in the box.
    if (std::find(corregidos_.begin(), corregidos_.end(), que) == corregidos_.end())
        corregidos_.push_back(que);
}

void Lector::Informa() const {
    const std::string fichero = "fichero de inicialización " + fichero_;
    std::string texto;
    if (ilegible_) {
        texto = "No se puede leer el " + fichero +
                ". Se usan los valores establecidos por defecto y el fichero se deja como "
                "está.";
    } else if (danados_ > 0) {
        texto = "El " + fichero +
                " está dañado: los valores que no se podían leer se han sustituido por los "
                "valores establecidos por defecto.";
    }
    // With three names a, b, c the list reads "a, b y c"; with one name there is no separator.
    if (!corregidos_.empty()) {
        texto += texto.empty() ? "El " + fichero +
                                     " tenía valores no válidos, que se han sustituido por "
                                     "los valores establecidos por defecto: "
                               : " También se han corregido estos valores no válidos: ";
        for (size_t i = 0; i < corregidos_.size(); ++i) {
            if (i > 0) texto += i + 1 == corregidos_.size() ? " y " : ", ";
            texto += corregidos_[i];
        }
        texto += ".";
    }
    // No box when nothing went wrong; the closing notes are added only to a text that exists.
    if (texto.empty()) return;
    if (partidaPerdida_) texto += " La partida que quedó sin terminar no se puede continuar.";
    if (sinGuardar_) texto += " No se ha podido guardar el fichero corregido.";
    if (copiaConservada_)
        texto += " El fichero tal como estaba se conserva como " + fichero_ + kSufijoDanado + ".";
    MuestraMensaje(kTituloErrorCarga, texto, LineasDeMensaje(texto), 1);
}

}  // namespace vdr
