#pragma once
// The captions of the drawn controls, the game names, the option list, the number words,
// the limits of the numeric spins and the texts of the information window: tables filled
// once at start-up and read by index wherever a control is drawn or a text is shown.

#include <cstdint>
#include <string>

#include "core/reinicio.h"

namespace vdr {

// One numeric spin of the rules window.
struct TipoSelectorNumerico {
    float Minimo = 0;
    float Maximo = 0;
    float Paso = 0;
    // "@@@" pads the value on the left to three characters, "@@" to two.
    std::string Formato;
    // 0: the spin stops at its limits instead of passing them.
    int16_t Indicador = 0;

    bool operator==(const TipoSelectorNumerico&) const = default;
};

// What each numeric spin of the rules window lets its rule take, by the spin's index: the
// spins are filled from here, and a value read from a file is held within the same limits.
struct LimitesSpin {
    int16_t indice;
    int16_t minimo;
    int16_t maximo;
    int16_t paso;
    const char* formato;
};
inline constexpr LimitesSpin kLimitesSpin[] = {
    {71, 5, 995, 5, "@@@"}, {72, 0, 999, 1, "@@@"}, {73, 5, 995, 5, "@@@"},
    {74, 1, 999, 1, "@@@"}, {75, 1, 5, 1, "@@@"},   {76, 20, 50, 10, "@@"},
};
constexpr const LimitesSpin& LimitesDeSpin(int indice) {
    for (const LimitesSpin& l : kLimitesSpin) {
        if (l.indice == indice) return l;
    }
    return kLimitesSpin[0];
}

// One topic of the information window: 145 characters shown as five lines of 29, and the
// help topic id opened by its help link (0 for an empty topic).
struct TipoTemaAyuda {
    std::string Texto;
    int16_t IdAyuda = 0;

    bool operator==(const TipoTemaAyuda&) const = default;
};

constexpr int kUltimoTituloControl = 105;
constexpr int kUltimoNombreJuego = 99;
constexpr int kUltimoTextoOpcion = 10;
constexpr int kUltimoNumeroEnLetra = 7;
constexpr int kUltimoSelectorNumerico = 80;
constexpr int kUltimoTemaAyuda = 62;
// Characters of a topic's text, and of one line of the information window.
constexpr int kLargoTemaAyuda = 145;
constexpr int kLargoLineaTema = 29;

struct EstadoTextos {
    std::string TituloControl[kUltimoTituloControl + 1];
    std::string NombreJuego[kUltimoNombreJuego + 1];
    std::string TextoOpcion[kUltimoTextoOpcion + 1];
    std::string NumeroEnLetra[kUltimoNumeroEnLetra + 1];
    TipoSelectorNumerico SelectorNumerico[kUltimoSelectorNumerico + 1];
    TipoTemaAyuda TemaAyuda[kUltimoTemaAyuda + 1];

    bool operator==(const EstadoTextos&) const = default;
};

inline EstadoTextos estadoTextos;
inline const bool estadoTextosRegistrado = RegistraEstado(estadoTextos);

inline auto& TituloControl = estadoTextos.TituloControl;
inline auto& NombreJuego = estadoTextos.NombreJuego;
inline auto& TextoOpcion = estadoTextos.TextoOpcion;
inline auto& NumeroEnLetra = estadoTextos.NumeroEnLetra;
inline auto& SelectorNumerico = estadoTextos.SelectorNumerico;
inline auto& TemaAyuda = estadoTextos.TemaAyuda;

// The steps of the start-up that fill the tables, in the order the start-up runs them.
void LlenaNombresJuego();
void LlenaTextosOpcion();
void LlenaNumerosEnLetra();
// The captions; the game switches 51..59 take their names from NombreJuego.
void LlenaTitulosControl();
void LlenaSelectoresNumericos();
void LlenaTemasAyuda();

}  // namespace vdr
