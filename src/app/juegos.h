#pragma once
// The games that can be played: each built game hands its match driver to the dispatch.

namespace vdr {

void RegistraDriversJuegos();

}  // namespace vdr
