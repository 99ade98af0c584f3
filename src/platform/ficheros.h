#pragma once
// Files of the program: the program and data folders, names matched without regard to
// case, Latin-1 records in fixed columns written as quoted strings, and saves that never
// leave a truncated file behind.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace vdr {

namespace fs = std::filesystem;

// The folder of the executable and its read-only data.
const fs::path& CarpetaPrograma();
void FijaCarpetaPrograma(const fs::path& carpeta);

// The file `nombre` inside `carpeta`, matched without regard to case; when no such file
// exists, the path with the name as given.
fs::path BuscaFichero(const fs::path& carpeta, std::string_view nombre);

// Conversions between the program's UTF-8 texts and the files' Latin-1 bytes. Characters
// outside Latin-1 cannot be stored and are dropped.
std::string ALatin1(std::string_view utf8);
std::string DeLatin1(std::string_view latin1);
// True when every character of the UTF-8 text has a Latin-1 byte.
bool EsLatin1(std::string_view utf8);
// Number of characters of a UTF-8 text.
int LargoTexto(std::string_view utf8);
// The first n characters of a UTF-8 text.
std::string IzquierdaTexto(std::string_view utf8, int n);

enum class Lectura { Bien, NoExiste, NoSeAbre };

// Reads a file of quoted-string lines: each line `"record"` followed by CR LF (a lone LF
// is accepted too). The records come back as Latin-1 bytes without their quotes.
Lectura LeeRegistros(const fs::path& fichero, std::vector<std::string>& registros);

// Writes the records as quoted strings with CR LF, through a temporary file in the same
// folder renamed into place. Returns false (and leaves any old file as it was) on failure,
// with the system's reason in `error` when asked for.
bool EscribeRegistros(const fs::path& fichero, const std::vector<std::string>& registros,
                      std::error_code* error = nullptr);

// Writes bytes through a temporary file renamed into place: ".NAME.PID.tmp" beside it.
bool EscribeFicheroSeguro(const fs::path& fichero, std::string_view bytes,
                          std::error_code* error = nullptr);

// Why a write failed, in the person's words ("no hay permiso para escribir en la carpeta").
std::string MotivoFallo(const std::error_code& error);

// Removes the temporary files that a write cut short (the process killed during a save)
// left in the folder: those of EscribeFicheroSeguro's pattern whose process is gone. The
// real files are never touched. Returns how many were removed.
int BorraTemporalesHuerfanos(const fs::path& carpeta);

// Keeps a copy of a damaged file beside it, as "NAME.dañado" (the newest only), before
// anything overwrites it. False when there was nothing to copy or the copy failed.
bool ConservaDanado(const fs::path& fichero);
inline constexpr const char* kSufijoDanado = ".dañado";

// A fixed-column record of Latin-1 bytes, columns counted from 1.
class Registro {
public:
    explicit Registro(int ancho) : bytes_(static_cast<size_t>(ancho), ' ') {}
    explicit Registro(std::string bytes) : bytes_(std::move(bytes)) {}
    // Places Latin-1 bytes at `columna`, cut to `ancho`; a shorter text leaves the rest blank.
    void Pon(int columna, int ancho, std::string_view latin1);
    // The bytes of columns `columna` .. `columna` + `ancho` − 1 (short when the record is).
    std::string Toma(int columna, int ancho) const;
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

// The old Format patterns: "0", "00", "000", "0000" pad with leading zeros after the sign
// (−1 with "00" is "-01"); "@@@@@" right-aligns a text.
std::string Formatea(long valor, std::string_view patron);
std::string FormateaTexto(std::string_view texto, std::string_view patron);
// A boolean as the files store it: "-1" for true, "0" for false.
std::string FormateaBooleano(bool valor);

// Run-time error numbers of the conversions.
constexpr int kErrorDesbordamiento = 6;
constexpr int kErrorTipo = 13;
constexpr int kErrorFicheroNoEncontrado = 53;
constexpr int kErrorAcceso = 75;
constexpr int kErrorEscritura = 61;
constexpr int kErrorFinFichero = 62;

// Strict conversion of a text to a 16-bit integer: blanks around a signed whole number
// (a decimal fraction is rounded, halves to even); anything else is a type error (13),
// a number beyond 16 bits an overflow (6). Returns 0 on success.
int ConvierteEntero(std::string_view texto, int16_t& valor);
// Strict conversion to a boolean: a number (non-zero is true) or "True"/"False".
int ConvierteBooleano(std::string_view texto, bool& valor);
// Lenient: the leading number of the text, blanks skipped, 0 when there is none.
double ValorInicial(std::string_view texto);

}  // namespace vdr
