#pragma once
// Numbers as the pages print them: the Spanish system's separators, a dot between the
// thousands and a comma before the decimals, and right-aligned text fields.

#include <string>

namespace vdr {

inline constexpr char kSeparadorMiles = '.';
inline constexpr char kSeparadorDecimal = ',';

// "#,###,##0": the thousands grouped.
std::string ConMilesEstadis(long long valor);
// "#0.00", "#0.0000"...: `decimales` places, at least one integer digit.
std::string ConDecimalesEstadis(double valor, int decimales);
// "@@@@@@", "@@": right-aligned in `ancho` characters; a longer text whole.
std::string AlineaDerecha(const std::string& texto, int ancho);

}  // namespace vdr
