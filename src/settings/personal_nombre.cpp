#include "settings/personal_nombre.h"

#include <algorithm>

#include <QString>

namespace vdr {

namespace {

constexpr char32_t kRetroceso = 8;
constexpr char32_t kSuprimir = 127;

// A character's capital or small letter, when it is Latin-1 as well: the ÿ and the µ have
// no capital of their own there, and keep their form.
QChar CambiaCaja(QChar c, bool mayuscula) {
    const QChar otra = mayuscula ? c.toUpper() : c.toLower();
    return otra.unicode() <= 0xFF ? otra : c;
}

}  // namespace

bool CaracterDeNombre(char32_t c) {
    if (c == U'"') return false;
    return (c >= 0x20 && c <= 0x7E) || (c >= 0xA0 && c <= 0xFF);
}

int LetrasDe(const std::string& texto) { return static_cast<int>(QString::fromStdString(texto).size()); }

std::string NormalizaNombre(const std::string& texto, int& cursor) {
    const QString entrada = QString::fromStdString(texto);
    QString limpio;
    for (const QChar c : entrada) {
        if (!CaracterDeNombre(c.unicode())) continue;
        if (limpio.isEmpty() && c == QLatin1Char(' ')) continue;
        limpio += c;
    }
    QString nombre;
    QChar anterior = QLatin1Char(' ');
    for (const QChar c : limpio) {
        nombre += CambiaCaja(c, anterior == QLatin1Char(' '));
        anterior = c;
    }
    // The caret goes back to the place it had, as far as the new text reaches.
    cursor = std::clamp(cursor, 0, static_cast<int>(nombre.size()));
    return nombre.toStdString();
}

std::string NormalizaNombre(const std::string& texto) {
    int cursor = 0;
    return NormalizaNombre(texto, cursor);
}

bool EditaNombre(std::string& texto, int& cursor, char32_t tecla) {
    QString q = QString::fromStdString(texto);
    cursor = std::clamp(cursor, 0, static_cast<int>(q.size()));
    if (tecla == kRetroceso) {
        if (cursor == 0) return false;
        q.remove(cursor - 1, 1);
        --cursor;
    } else if (tecla == kSuprimir) {
        if (cursor >= q.size()) return false;
        q.remove(cursor, 1);
    } else {
        if (!CaracterDeNombre(tecla) || q.size() >= kLetrasNombreJugador) return false;
        q.insert(cursor, QChar(static_cast<char16_t>(tecla)));
        ++cursor;
    }
    texto = q.toStdString();
    return true;
}

}  // namespace vdr
