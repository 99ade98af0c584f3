#pragma once
// The table's parts were built to run on their own, each reaching the others through
// hooks that do nothing until installed. The program installs every hook with the real
// routine at start-up; tests of one part leave them empty, tests of whole hands and
// matches install them like the program.

#include <string>

namespace vdr {

// Installs every table hook with the routine it stands for.
void ConectaMesaCompleta();
// Puts every hook back as a part's own tests expect it.
void DesconectaMesa();

}  // namespace vdr
