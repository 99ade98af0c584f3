#pragma once
// The players' names as the players window takes them: what may be typed, how a name is
// written (no leading blanks, every word with a capital and the rest in small letters), and
// the editing of a name box by the keyboard.

#include <string>

namespace vdr {

// Characters a name box holds.
constexpr int kLetrasNombreJugador = 9;

// Whether a character (a Unicode code point) may be part of a name: printable Latin-1,
// never a double quote, which would break the records of the settings and history files.
bool CaracterDeNombre(char32_t caracter);

// The name rule: drops the leading blanks and any character a name may not hold, and
// writes every word with a capital and the rest in small letters; blanks inside the name
// and at its end stay. `cursor` (a character position) is kept where it was, inside the
// new text.
std::string NormalizaNombre(const std::string& texto, int& cursor);
std::string NormalizaNombre(const std::string& texto);

// The length of a name in characters.
int LetrasDe(const std::string& texto);

// One key typed in a name box holding `texto` with its caret at `cursor`, as in any text
// field: a character is inserted (refused when it is not a name's or the box is full), 8
// (backspace) takes the character before the caret and 127 (delete) the one after it;
// Home, End and the arrows (the window's editing key codes) move the caret; Ctrl+A (1)
// marks the whole text, and while it is marked a character replaces it and backspace or
// delete clear it. True when the text, the caret or the mark changed.
bool EditaNombre(std::string& texto, int& cursor, bool& todoMarcado, char32_t tecla);
bool EditaNombre(std::string& texto, int& cursor, char32_t tecla);

}  // namespace vdr
