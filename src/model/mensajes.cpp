#include "model/mensajes.h"

#include <QString>
#include <QStringList>

#include "platform/servicios.h"

namespace vdr {

namespace {
bool EsBlanco(QChar c) { return c == QChar(' '); }
}  // namespace

std::vector<std::string> PartirTexto(const std::string& texto, int columnas) {
    std::vector<std::string> lineas;
    const QString todo = QString::fromStdString(texto);
    for (QString parrafo : todo.split('\n')) {
        if (parrafo.endsWith('\r')) parrafo.chop(1);
        while (parrafo.size() > columnas) {
            int corte = columnas;
            if (!EsBlanco(parrafo[columnas])) {
                corte = static_cast<int>(parrafo.lastIndexOf(' ', columnas - 1));
                if (corte <= 0) corte = columnas;  // a word longer than the line is split
            }
            int fin = corte;
            while (fin > 0 && EsBlanco(parrafo[fin - 1])) --fin;
            lineas.push_back(parrafo.left(fin).toStdString());
            int sigue = corte;
            while (sigue < parrafo.size() && EsBlanco(parrafo[sigue])) ++sigue;
            parrafo = parrafo.mid(sigue);
        }
        lineas.push_back(parrafo.toStdString());
    }
    return lineas;
}

int LineasDeMensaje(const std::string& texto) {
    return static_cast<int>(PartirTexto(texto, kColumnasMensaje).size());
}

bool MuestraMensaje(const std::string& titulo, const std::string& texto, int lineas, int botones,
                    int tema) {
    LineasMsg = static_cast<int16_t>(lineas);
    BotonesMsg = static_cast<int16_t>(botones);
    IdAyudaMsg = static_cast<int16_t>(tema);
    const PeticionMensaje peticion{titulo, texto, lineas, botones, tema};
    // Each box keeps its own answer, so a box shown while another waits (from an event
    // handled during the wait) cannot change the answer the first one returns.
    const bool respuesta = Plataforma().mensajes->Muestra(peticion);
    ResultadoMsg = respuesta;
    return respuesta;
}

}  // namespace vdr
