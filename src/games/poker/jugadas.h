#pragma once
// Names of classified Póker hands, and the opening law.

#include <string>

#include <cstdint>

namespace vdr {

// The Spanish text that names the seat's hand in a category ("Doble Pareja de Ases y
// Reyes", "Escalera al Rey").
std::string DescribeJugada(const int16_t& jugador, const int16_t& codigo);

// Whether the seat in turn may bet under "Ley de apertura" (classifies its hand).
bool PuedeAbrir();
// Whether no other seat still holding cards has chips left.
bool HanIdoTodosConResto();

}  // namespace vdr
