#include "settings/personal_nombre.h"

#include <algorithm>

#include <QString>

#include "platform/ventana.h"

namespace vdr {

namespace {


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

bool EditaNombre(std::string& texto, int& cursor, bool& todoMarcado, char32_t tecla) {
    QString q = QString::fromStdString(texto);
    cursor = std::clamp(cursor, 0, static_cast<int>(q.size()));
    const int tope = static_cast<int>(q.size());
    switch (tecla) {
        case kTeclaSeleccionaTodo:
            todoMarcado = tope > 0;
            cursor = tope;
            return true;
        case kTeclaInicio:
        case kTeclaFin:
        case kTeclaIzquierda:
        case kTeclaDerecha: {
            // A move leaves the mark, the caret at the end of the mark it leaves by.
            const bool marcado = todoMarcado;
            todoMarcado = false;
            if (tecla == kTeclaInicio) cursor = 0;
            else if (tecla == kTeclaFin) cursor = tope;
            else if (tecla == kTeclaIzquierda) cursor = marcado ? 0 : std::max(cursor - 1, 0);
            else cursor = marcado ? tope : std::min(cursor + 1, tope);
            return true;
        }
        default:
            break;
    }
    const bool borra = tecla == kTeclaRetroceso || tecla == kTeclaSuprimir;
    if (!borra && !CaracterDeNombre(tecla)) return false;
    if (todoMarcado) {
        // What is marked goes, and a character takes its place.
        todoMarcado = false;
        q.clear();
        cursor = 0;
        if (borra) {
            texto.clear();
            return true;
        }
    } else if (tecla == kTeclaRetroceso) {
        if (cursor == 0) return false;
        q.remove(cursor - 1, 1);
        --cursor;
        texto = q.toStdString();
        return true;
    } else if (tecla == kTeclaSuprimir) {
        if (cursor >= q.size()) return false;
        q.remove(cursor, 1);
        texto = q.toStdString();
        return true;
    }
    if (q.size() >= kLetrasNombreJugador) return false;
    q.insert(cursor, QChar(static_cast<char16_t>(tecla)));
    ++cursor;
    texto = q.toStdString();
    return true;
}

bool EditaNombre(std::string& texto, int& cursor, char32_t tecla) {
    bool todoMarcado = false;
    return EditaNombre(texto, cursor, todoMarcado, tecla);
}

}  // namespace vdr
