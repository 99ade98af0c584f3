#include "app/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vdr {

QTranslator* CargaTraduccionesQt() {
    if (!QCoreApplication::instance()) return nullptr;
    auto* traductor = new QTranslator(QCoreApplication::instance());
    // The program speaks Spanish whatever the desktop's language, so the catalogue is named
    // rather than looked up by the system's locale.
    if (!traductor->load(QStringLiteral("qtbase_es"),
                         QLibraryInfo::path(QLibraryInfo::TranslationsPath)) ||
        !QCoreApplication::installTranslator(traductor)) {
        delete traductor;
        return nullptr;
    }
    return traductor;
}

}  // namespace vdr
