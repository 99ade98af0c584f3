/*
 * Keeps the installed printer in one function-local static pointer, null until InstalaImpresora
 * sets it.
 */
#include "platform/impresora.h"

namespace vdr {

namespace {
Impresora*& Instalada() {
    static Impresora* impresora = nullptr;
    return impresora;
}
}  // namespace

Impresora* ImpresoraInstalada() { return Instalada(); }
void InstalaImpresora(Impresora* impresora) { Instalada() = impresora; }

}  // namespace vdr
