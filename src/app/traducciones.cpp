#include "app/traducciones.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

#include "platform/ficheros.h"

namespace vdr {

namespace {

QTranslator* Instala(const QString& catalogo, const QString& carpeta) {
    if (!QCoreApplication::instance()) return nullptr;
    auto* traductor = new QTranslator(QCoreApplication::instance());
    if (!traductor->load(catalogo, carpeta) || !QCoreApplication::installTranslator(traductor)) {
        delete traductor;
        return nullptr;
    }
    return traductor;
}

}  // namespace

QTranslator* CargaTraduccionesQt() {
    // The program speaks Spanish whatever the desktop's language, so the catalogue is named
    // rather than looked up by the system's locale.
    return Instala(QStringLiteral("qtbase_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath));
}

QTranslator* CargaTraduccionesPropias() {
    // The translator installed last is asked first: ours answers only for the words the
    // distribution's catalogue lacks, and leaves every other to it.
    return Instala(QStringLiteral("vendrila_es"),
                   QString::fromStdString(CarpetaPrograma().string()));
}

}  // namespace vdr
