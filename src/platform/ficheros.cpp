/*
 * Reads and writes the program's record files and converts their text. Names are looked up
 * ignoring case, and text passes between UTF-8 and Latin-1 through the lenient decoder
 * SiguienteCaracter. LeeRegistros takes each line's quoted text. EscribeRegistros writes records
 * back quoted with CRLF through EscribeFicheroSeguro, which writes a per-process temporary, syncs
 * it and renames it over the target; BorraTemporalesHuerfanos removes temporaries of processes
 * that are gone. Registro places fixed-width fields by 1-based column, and the Convierte and
 * Formatea functions turn fields to and from numbers.
 */
#include "platform/ficheros.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

namespace vdr {

namespace {

fs::path& CarpetaProgramaMutable() {
    // Set to the working directory on first use, until FijaCarpetaPrograma replaces it.
    static fs::path carpeta = fs::current_path();
    return carpeta;
}

std::string Minusculas(std::string_view s) {
    std::string r(s);
    // The cast keeps bytes above 0x7F from reaching tolower as negative values.
    for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Decodes one UTF-8 sequence at `i`; returns the code point and advances `i`.
// An invalid byte is taken as a Latin-1 character, so old texts never vanish.
char32_t SiguienteCaracter(std::string_view s, size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    int largo = 1;
    char32_t cp = b;
    // Lead byte 0xC3 gives length 2 and bits 0x03; a following 0xB1 adds 0x31, so cp = (0x03 << 6)
    // | 0x31 = 0xF1. Bytes 0x80..0xBF and 0xF8..0xFF stay length 1.
    if (b >= 0xC0 && b < 0xE0) {
        largo = 2;
        cp = b & 0x1F;
    } else if (b >= 0xE0 && b < 0xF0) {
        largo = 3;
        cp = b & 0x0F;
    } else if (b >= 0xF0 && b < 0xF8) {
        largo = 4;
        cp = b & 0x07;
    }
    // A sequence cut short by the end of the text is also taken as one Latin-1 byte.
    if (largo == 1 || i + largo > s.size()) {
        ++i;
        return b;
    }
    for (int k = 1; k < largo; ++k) {
        const auto c = static_cast<unsigned char>(s[i + k]);
        // A byte that is not a continuation byte (10xxxxxx) stops the decoding. Only the lead byte
        // is consumed, so that byte is read afresh as its own character.
        if ((c & 0xC0) != 0x80) {
            ++i;
            return b;
        }
        cp = (cp << 6) | (c & 0x3F);
    }
    i += largo;
    return cp;
}

std::string_view Recorta(std::string_view s) {
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t')) s.remove_suffix(1);
    return s;
}

}  // namespace

const fs::path& CarpetaPrograma() { return CarpetaProgramaMutable(); }
void FijaCarpetaPrograma(const fs::path& carpeta) { CarpetaProgramaMutable() = carpeta; }

// Tries the exact name first, then the first entry whose name matches byte by byte ignoring case.
// If neither is found, or the folder cannot be listed, it returns the exact path.
fs::path BuscaFichero(const fs::path& carpeta, std::string_view nombre) {
    const fs::path directo = carpeta / std::string(nombre);
    std::error_code ec;
    if (fs::exists(directo, ec)) return directo;
    const std::string buscado = Minusculas(nombre);
    for (const auto& entrada : fs::directory_iterator(carpeta, ec)) {
        if (Minusculas(entrada.path().filename().string()) == buscado) return entrada.path();
    }
    return directo;
}

std::string ALatin1(std::string_view utf8) {
    std::string r;
    r.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const char32_t cp = SiguienteCaracter(utf8, i);
        // Characters above U+00FF are dropped, not replaced.
        if (cp < 0x100) r.push_back(static_cast<char>(cp));
    }
    return r;
}

std::string DeLatin1(std::string_view latin1) {
    std::string r;
    r.reserve(latin1.size() + 8);
    for (char ch : latin1) {
        const auto c = static_cast<unsigned char>(ch);
        if (c < 0x80) {
            r.push_back(static_cast<char>(c));
        } else {
            // Encodes the byte as two UTF-8 bytes: 0xF1 gives 0xC3 0xB1.
            r.push_back(static_cast<char>(0xC0 | (c >> 6)));
            r.push_back(static_cast<char>(0x80 | (c & 0x3F)));
        }
    }
    return r;
}

// Invalid bytes count as Latin-1 here, and an empty text is true.
bool EsLatin1(std::string_view utf8) {
    for (size_t i = 0; i < utf8.size();) {
        if (SiguienteCaracter(utf8, i) >= 0x100) return false;
    }
    return true;
}

// Counts characters as SiguienteCaracter splits them, so each invalid byte counts as one.
int LargoTexto(std::string_view utf8) {
    int n = 0;
    for (size_t i = 0; i < utf8.size(); ++n) SiguienteCaracter(utf8, i);
    return n;
}

// Cuts after at most n characters, never inside a sequence; n of zero or less gives an empty
// string.
std::string IzquierdaTexto(std::string_view utf8, int n) {
    size_t i = 0;
    for (int k = 0; k < n && i < utf8.size(); ++k) SiguienteCaracter(utf8, i);
    return std::string(utf8.substr(0, i));
}

// registros is cleared even when the file is missing. The whole file is read first, so a read
// error returns before any record is added.
Lectura LeeRegistros(const fs::path& fichero, std::vector<std::string>& registros) {
    registros.clear();
    std::error_code ec;
    if (!fs::exists(fichero, ec)) return Lectura::NoExiste;
    if (!fs::is_regular_file(fichero, ec)) return Lectura::NoSeAbre;
    std::ifstream f(fichero, std::ios::binary);
    if (!f) return Lectura::NoSeAbre;
    std::stringstream todo;
    todo << f.rdbuf();
    if (f.bad()) return Lectura::NoSeAbre;
    std::string linea;
    std::istringstream lineas(todo.str());
    while (std::getline(lineas, linea)) {
        // Drops the CR of the CRLF endings that EscribeRegistros writes.
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        // A record is the text between the first quote and the next one.
        const auto inicio = linea.find('"');
        // A line without a quote is kept whole, and an empty line gives an empty record. A line
        // with an opening quote but no closing one runs to its end.
        if (inicio == std::string::npos) {
            registros.push_back(linea);
            continue;
        }
        const auto fin = linea.find('"', inicio + 1);
        registros.push_back(fin == std::string::npos ? linea.substr(inicio + 1)
                                                     : linea.substr(inicio + 1, fin - inicio - 1));
    }
    return Lectura::Bien;
}

namespace {

// For juego.dat in process 1234 this gives .juego.dat.1234.tmp, beside the target.
std::string NombreTemporal(const fs::path& fichero, long proceso) {
    return "." + fichero.filename().string() + "." + std::to_string(proceso) + ".tmp";
}

// The process whose save a temporary file belongs to; 0 when the name is not of the pattern.
long ProcesoDeTemporal(const std::string& nombre) {
    constexpr std::string_view kFin = ".tmp";
    // Requires the shape .name.digits.tmp: punto < 2 demands at least one name character after the
    // leading dot. The nine-digit limit keeps stol in range.
    if (nombre.size() < 2 + kFin.size() || nombre[0] != '.' || !nombre.ends_with(kFin)) return 0;
    const std::string resto = nombre.substr(0, nombre.size() - kFin.size());
    const auto punto = resto.rfind('.');
    if (punto == std::string::npos || punto < 2 || punto + 1 == resto.size()) return 0;
    const std::string cifras = resto.substr(punto + 1);
    if (cifras.size() > 9 ||
        !std::all_of(cifras.begin(), cifras.end(), [](char c) { return c >= '0' && c <= '9'; }))
        return 0;
    return std::stol(cifras);
}

// Always returns false, so callers can return it directly; error may be null.
bool Falla(std::error_code* error, int numero) {
    if (error) *error = std::error_code(numero, std::generic_category());
    return false;
}

}  // namespace

bool EscribeFicheroSeguro(const fs::path& fichero, std::string_view bytes, std::error_code* error) {
    // One name per process: a save never runs beside another of the same process, and a
    // file left by a process that is gone can be told from one still being written.
    const fs::path temporal = fichero.parent_path() / NombreTemporal(fichero, ::getpid());
    // O_NOFOLLOW refuses a symbolic link at the temporary name, and O_TRUNC discards what an
    // earlier failed save of this process left.
    const int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW,
                          0666);
    if (fd < 0) return Falla(error, errno);
    size_t escritos = 0;
    int fallo = 0;
    // write may store fewer bytes than asked, so it loops until all are written; an interrupted
    // call is retried.
    while (escritos < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + escritos, bytes.size() - escritos);
        if (n < 0) {
            if (errno == EINTR) continue;
            fallo = errno;
            break;
        }
        escritos += static_cast<size_t>(n);
    }
    // The data reach the disk before the name does, so a crash never leaves an empty file.
    if (fallo == 0 && ::fsync(fd) != 0) fallo = errno;
    // close always runs, and its error counts only when nothing failed before.
    if (::close(fd) != 0 && fallo == 0) fallo = errno;
    // rename replaces the target in one step, so readers see either the old file or the new one.
    if (fallo == 0 && ::rename(temporal.c_str(), fichero.c_str()) != 0) fallo = errno;
    if (fallo != 0) {
        ::unlink(temporal.c_str());
        return Falla(error, fallo);
    }
    if (error) error->clear();
    return true;
}

// Each record is wrapped in quotes and ends in CRLF, the form LeeRegistros reads back; an empty
// list writes an empty file.
bool EscribeRegistros(const fs::path& fichero, const std::vector<std::string>& registros,
                      std::error_code* error) {
    std::string bytes;
    for (const auto& r : registros) {
        bytes += '"';
        bytes += r;
        bytes += "\"\r\n";
    }
    return EscribeFicheroSeguro(fichero, bytes, error);
}

// Turns the stored errno value into a reason in Spanish for the person; any other value shows its
// number.
std::string MotivoFallo(const std::error_code& error) {
    switch (error.value()) {
        case EACCES:
        case EPERM:
            return "no hay permiso para escribir en la carpeta";
        case EROFS:
            return "la carpeta está en un disco de solo lectura";
        case EISDIR:
            return "en su lugar hay una carpeta con ese nombre";
        case ENOSPC:
        case EDQUOT:
            return "el disco está lleno";
        case ENOENT:
        case ENOTDIR:
            return "la carpeta no existe";
        case EIO:
            return "error de lectura o escritura en el disco";
        default:
            return "error del sistema " + std::to_string(error.value());
    }
}

int BorraTemporalesHuerfanos(const fs::path& carpeta) {
    int borrados = 0;
    std::error_code ec;
    // A folder that cannot be listed removes nothing, and the function returns 0.
    for (const auto& entrada : fs::directory_iterator(carpeta, ec)) {
        const long proceso = ProcesoDeTemporal(entrada.path().filename().string());
        // Skips names that do not fit the pattern (0) and this process's own temporary.
        if (proceso <= 0 || proceso == ::getpid()) continue;
        // A process still alive may be saving at this moment: its file is left to it.
        if (::kill(static_cast<pid_t>(proceso), 0) == 0 || errno != ESRCH) continue;
        std::error_code regular;
        // Removes only regular files, never a symbolic link with a matching name.
        if (!entrada.is_regular_file(regular) || entrada.is_symlink(regular)) continue;
        if (fs::remove(entrada.path(), regular)) ++borrados;
    }
    return borrados;
}

// Copies the bytes unchanged to the same name plus kSufijoDanado by the same temporary-and-rename
// write. Returns false when the file cannot be read or the copy fails.
bool ConservaDanado(const fs::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    if (!f) return false;
    std::stringstream todo;
    todo << f.rdbuf();
    if (f.bad()) return false;
    return EscribeFicheroSeguro(fichero.parent_path() / (fichero.filename().string() + kSufijoDanado),
                                todo.str());
}

// Columns are 1-based. Pon(3, 4, "ab") grows the record with blanks to at least 6 bytes, then
// writes a, b and two blanks at indices 2..5; longer text is cut to ancho.
void Registro::Pon(int columna, int ancho, std::string_view latin1) {
    const size_t desde = static_cast<size_t>(columna - 1);
    if (desde + ancho > bytes_.size()) bytes_.resize(desde + ancho, ' ');
    for (int k = 0; k < ancho; ++k) {
        bytes_[desde + k] = k < static_cast<int>(latin1.size()) ? latin1[k] : ' ';
    }
}

// A field starting past the end gives an empty string; one cut by the end gives the bytes that are
// there.
std::string Registro::Toma(int columna, int ancho) const {
    const size_t desde = static_cast<size_t>(columna - 1);
    if (desde >= bytes_.size()) return {};
    return bytes_.substr(desde, static_cast<size_t>(ancho));
}

// Only the pattern's length matters. Formatea(-7, "000") pads 7 to 007 and adds the sign, giving
// -007; a wider number is kept whole.
std::string Formatea(long valor, std::string_view patron) {
    std::string digitos = std::to_string(valor < 0 ? -valor : valor);
    while (digitos.size() < patron.size()) digitos.insert(digitos.begin(), '0');
    return valor < 0 ? "-" + digitos : digitos;
}

// Pads on the left with blanks to the pattern's length, so the text ends right-aligned; a longer
// text is not cut.
std::string FormateaTexto(std::string_view texto, std::string_view patron) {
    std::string r(texto);
    while (r.size() < patron.size()) r.insert(r.begin(), ' ');
    return r;
}

std::string FormateaBooleano(bool valor) { return valor ? "-1" : "0"; }

// Accepts an optional sign, digits and an optional decimal part, with blanks or tabs around them.
// Anything else, even a lone sign or point, returns kErrorTipo with valor untouched.
int ConvierteEntero(std::string_view texto, int16_t& valor) {
    const std::string_view t = Recorta(texto);
    if (t.empty()) return kErrorTipo;
    size_t i = 0;
    bool negativo = false;
    if (t[i] == '+' || t[i] == '-') {
        negativo = t[i] == '-';
        ++i;
    }
    double numero = 0;
    bool hayDigito = false;
    while (i < t.size() && std::isdigit(static_cast<unsigned char>(t[i]))) {
        numero = numero * 10 + (t[i] - '0');
        hayDigito = true;
        ++i;
    }
    if (i < t.size() && t[i] == '.') {
        double escala = 0.1;
        for (++i; i < t.size() && std::isdigit(static_cast<unsigned char>(t[i])); ++i) {
            numero += (t[i] - '0') * escala;
            escala /= 10;
            hayDigito = true;
        }
    }
    if (!hayDigito || i != t.size()) return kErrorTipo;
    if (negativo) numero = -numero;
    // Rounds to the nearest whole number, ties to even in the default mode: "2.5" gives 2 and
    // "-3.7" gives -4. Outside int16_t it returns kErrorDesbordamiento and valor is untouched.
    const double redondeado = std::nearbyint(numero);
    if (redondeado < -32768 || redondeado > 32767) return kErrorDesbordamiento;
    valor = static_cast<int16_t>(redondeado);
    return 0;
}

// Reads true/verdadero and false/falso in any case, otherwise a number. Nonzero is true after
// rounding, so "-1" and "0.7" are true and "0.4" is false.
int ConvierteBooleano(std::string_view texto, bool& valor) {
    const std::string t = Minusculas(Recorta(texto));
    if (t == "true" || t == "verdadero") {
        valor = true;
        return 0;
    }
    if (t == "false" || t == "falso") {
        valor = false;
        return 0;
    }
    int16_t n = 0;
    const int error = ConvierteEntero(t, n);
    if (error == kErrorDesbordamiento) {
        valor = true;  // any number but zero is true, however large
        return 0;
    }
    if (error) return error;
    valor = n != 0;
    return 0;
}

// Reads only the leading integer and never reports an error: " 1 2x" gives 12, "3.9" gives 3, and
// text without digits gives 0.
double ValorInicial(std::string_view texto) {
    // Blanks are skipped anywhere: the fixed columns pad numbers with them.
    std::string limpio;
    for (char c : texto) {
        if (c != ' ' && c != '\t') limpio.push_back(c);
    }
    size_t i = 0;
    bool negativo = false;
    if (i < limpio.size() && (limpio[i] == '-' || limpio[i] == '+')) {
        negativo = limpio[i] == '-';
        ++i;
    }
    double numero = 0;
    while (i < limpio.size() && std::isdigit(static_cast<unsigned char>(limpio[i]))) {
        numero = numero * 10 + (limpio[i] - '0');
        ++i;
    }
    return negativo ? -numero : numero;
}

}  // namespace vdr
