#pragma once
// The Póker hand categories, their names and the two tables of counts of the current deck:
// how many five-card hands fall into each category, and how a kept combination ends after
// the draw (read from the draw-table file).

#include <cstdint>
#include <filesystem>
#include <string>

#include "core/reinicio.h"

namespace vdr {

// The codes of the categories as they stand for a deck rule "Cartas en la baraja" (1..6):
// from the 5 on (rule 4 and above) Figuras and Trio, Full and Color exchange their codes.
struct CodigosJugadas {
    int16_t Proy3Escalera = 1;
    int16_t Proy3EscColor = 2;
    int16_t ProyFiguras = 3;
    int16_t ProyEscalera = 4;
    int16_t ProyColor = 5;
    int16_t ProyEscColor = 6;
    int16_t CartaMayor = 7;
    int16_t Pareja = 8;
    int16_t DoblePareja = 9;
    int16_t Trio = 10;
    int16_t Figuras = 11;
    int16_t Escalera = 12;
    int16_t Color = 13;
    int16_t Full = 14;
    int16_t Poker = 15;
    int16_t EscaleraColor = 16;
    int16_t Repoker = 17;
};
CodigosJugadas CodigosParaBaraja(int cartasEnBaraja);

constexpr int kNumFrecuencias = 18;
constexpr int kMaxFilasDescartes = 180;
constexpr int kLargoLineaDescartes = 90;

struct TipoFrecuencias {
    int32_t Total = 0;
    int32_t Cuentas[18]{};
    float Porcentajes[18]{};

    bool operator==(const TipoFrecuencias&) const = default;
};

struct TipoDescarte {
    int16_t Codigo = 0;
    int16_t Variante = 0;
    int32_t Total = 0;
    int32_t Cuentas[18]{};
    float Porcentajes[18]{};

    bool operator==(const TipoDescarte&) const = default;
};

struct EstadoTablasPoker {
    int16_t JugProy3Escalera = 1;
    int16_t JugProy3EscColor = 2;
    int16_t JugProyFiguras = 3;
    int16_t JugProyEscalera = 4;
    int16_t JugProyColor = 5;
    int16_t JugProyEscColor = 6;
    int16_t JugCartaMayor = 7;
    int16_t JugPareja = 8;
    int16_t JugDoblePareja = 9;
    int16_t JugTrio = 10;
    int16_t JugFiguras = 11;
    int16_t JugEscalera = 12;
    int16_t JugColor = 13;
    int16_t JugFull = 14;
    int16_t JugPoker = 15;
    int16_t JugEscaleraColor = 16;
    int16_t JugRepoker = 17;
    // Index 1..17.
    std::string NombreJugada[18];
    // Index 1..18.
    std::string TablaFrecuencias[kNumFrecuencias + 1];
    TipoFrecuencias FrecuenciasJugadas;
    // Index 1..180.
    TipoDescarte TablaDescartes[kMaxFilasDescartes + 1];
    int16_t NumFilasDescartes = 0;

    bool operator==(const EstadoTablasPoker&) const = default;
};

inline EstadoTablasPoker estadoTablasPoker;
inline const bool estadoTablasPokerRegistrado = RegistraEstado(estadoTablasPoker);

inline auto& JugProy3Escalera = estadoTablasPoker.JugProy3Escalera;
inline auto& JugProy3EscColor = estadoTablasPoker.JugProy3EscColor;
inline auto& JugProyFiguras = estadoTablasPoker.JugProyFiguras;
inline auto& JugProyEscalera = estadoTablasPoker.JugProyEscalera;
inline auto& JugProyColor = estadoTablasPoker.JugProyColor;
inline auto& JugProyEscColor = estadoTablasPoker.JugProyEscColor;
inline auto& JugCartaMayor = estadoTablasPoker.JugCartaMayor;
inline auto& JugPareja = estadoTablasPoker.JugPareja;
inline auto& JugDoblePareja = estadoTablasPoker.JugDoblePareja;
inline auto& JugTrio = estadoTablasPoker.JugTrio;
inline auto& JugFiguras = estadoTablasPoker.JugFiguras;
inline auto& JugEscalera = estadoTablasPoker.JugEscalera;
inline auto& JugColor = estadoTablasPoker.JugColor;
inline auto& JugFull = estadoTablasPoker.JugFull;
inline auto& JugPoker = estadoTablasPoker.JugPoker;
inline auto& JugEscaleraColor = estadoTablasPoker.JugEscaleraColor;
inline auto& JugRepoker = estadoTablasPoker.JugRepoker;
inline auto& NombreJugada = estadoTablasPoker.NombreJugada;
inline auto& TablaFrecuencias = estadoTablasPoker.TablaFrecuencias;
inline auto& FrecuenciasJugadas = estadoTablasPoker.FrecuenciasJugadas;
inline auto& TablaDescartes = estadoTablasPoker.TablaDescartes;
inline auto& NumFilasDescartes = estadoTablasPoker.NumFilasDescartes;

// The eighteen frequency texts (index 1..18), as the classification counts them.
extern const char* const kTextosFrecuencias[kNumFrecuencias + 1];

// The draw-table file's name in the data folder (names are matched without regard to case).
inline const char* const kFicheroDescartes = "PkFDes.vdr";

// Builds the Póker categories, names and tables for the deck already set up
// (`CartasEnBaraja`, `CartasNormales`, `NumComodines`), reading the draw table from the
// data folder.
void PreparaTablasPoker();

// Loads the lines of the current deck from a draw-table file into `TablaDescartes`; a file
// that is missing or unreadable leaves the table without rows. Returns the rows read.
int CargaTablaDescartes(const std::filesystem::path& fichero);

}  // namespace vdr
