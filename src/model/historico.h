#pragma once
// The history of finished matches: one file per game ("VDR5132.HIS" … "VDR5932.HIS") in the
// data folder, a plain run of 182-byte Latin-1 records without separators.

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vdr {

constexpr int kLargoRegistroHistorico = 182;

// Columns of a record, counted from 1.
constexpr int kColFechaHora = 1;
constexpr int kColGanadores = 13;
constexpr int kColCantidadesGanadores = 40;
constexpr int kColPerdedores = 55;
constexpr int kColCantidadesPerdedores = 82;
constexpr int kColModo = 97;
constexpr int kLargoNombreHistorico = 9;
constexpr int kLargoCantidadHistorico = 5;
// The widest amounts that five columns hold.
constexpr int kCantidadMaximaHistorico = 99999;
constexpr int kCantidadMinimaHistorico = -9999;

// A player's points over the match: the scores of the hands 1..NumMano, rounded after each
// hand, halves to even; a hand the game marks as worth nothing (a chinchón's −99) counts 0,
// and a hand that would carry the sum out of its 16 bits is passed over.
int16_t TotalPuntosJugador(int jugador);

// The winning seat 1..4 of an individual match, or the winning pair 1 or 2 of a pairs match,
// as GanadorPartida and ModoJuego give them; 0 when the match has no winner.
int AsientoGanador();
int ParejaGanadora();
bool EnParejas();

// "VDR5132.HIS" for Póker (51) and so on.
std::string NombreFicheroHistorico(int juego);
// The current game's history file in the data folder, its name matched without regard to case.
std::filesystem::path FicheroHistorico();

// The record of the match just finished, built from the shared state: 182 Latin-1 bytes, or
// an empty text when the match has no winner to record.
std::string ComponeRegistroHistorico();

// Appends the finished match to the current game's history file. The record is written whole
// or not at all; an incomplete record left at the end of the file is cut away first. A
// failure is reported to the person. Returns true when the record was added.
bool ActualizaHistorico();

// Reads the current game's history file: its whole records in file order, as Latin-1 bytes.
// A missing or unreadable file reads as none; a trailing incomplete record is left out and
// reported once.
std::vector<std::string> LeeHistorico();

// One record taken apart, names and amounts without their padding blanks, names in UTF-8.
// Empty slots are empty texts.
struct PartidaHistorica {
    std::string fechaHora;  // yyyymmddhhmm
    std::array<std::string, 3> ganadores;
    std::array<std::string, 3> cantidadesGanadores;
    std::array<std::string, 3> perdedores;
    std::array<std::string, 3> cantidadesPerdedores;
    char modo = '1';
    bool EnParejas() const { return modo == '2'; }
};
PartidaHistorica DescomponeHistorico(std::string_view registro);

// The number an amount text stands for: blanks ignored, a leading minus taken, 0 for a text
// that does not begin with a number.
int ValorCantidad(std::string_view texto);

}  // namespace vdr
