#pragma once
// The reading of one settings file, value by value, and the one box that tells the person
// all that happened to it.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/ficheros.h"

namespace vdr {

inline constexpr const char* kTituloErrorCarga = "Error en la carga de datos iniciales";

inline bool EnRango(int v, int desde, int hasta) { return v >= desde && v <= hasta; }

// A value that cannot be read stays at its default and the file counts as damaged; a value
// read but of no use to the program is replaced by its default and named.
class Lector {
public:
    explicit Lector(std::string fichero) : fichero_(std::move(fichero)) {}

    void Error(int numero);
    void Entero(const Registro& r, int col, int ancho, int16_t& destino);
    void Booleano(const Registro& r, int col, int ancho, bool& destino);
    // A flag of the saved match, as the program writes it: −1 or 0 and nothing else, for a
    // match must not be continued on a value the program never wrote.
    void Marca(const Registro& r, int col, bool& destino);
    // A record of another length than its own is not the record it should be (lines out of
    // order, cut short or run together): the file is damaged and the record not read whole.
    bool TieneSuLargo(const Registro& r, size_t largo);
    void Indulgente(const Registro& r, int col, int ancho, int16_t& destino);
    // A value outside [desde, hasta] becomes `sustituto`, and `que` names it to the person.
    void Corrige(int16_t& valor, int desde, int hasta, int16_t sustituto, const char* que);
    void Corregido(const std::string& que);
    void PartidaNoContinua() { partidaPerdida_ = true; }
    void NoSePuedeLeer() { ilegible_ = true; }
    void NoSePuedeGuardar() { sinGuardar_ = true; }
    int Errores() const { return danados_; }
    // Anything wrong with the file that the box will tell.
    bool HayQueInformar() const { return !ilegible_ && (danados_ > 0 || !corregidos_.empty()); }
    // The file as it was, kept beside before anything overwrites it.
    void ConservaFichero(const fs::path& ruta) { copiaConservada_ = ConservaDanado(ruta); }

    // The one box for the file, when anything was wrong with it.
    void Informa() const;

private:
    std::string fichero_;
    int danados_ = 0;
    std::vector<std::string> corregidos_;
    bool partidaPerdida_ = false;
    bool ilegible_ = false;
    bool sinGuardar_ = false;
    bool copiaConservada_ = false;
};

}  // namespace vdr
