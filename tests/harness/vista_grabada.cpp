/*
 * Each override lets the text view record the event first, except Pausa, which only waits on the
 * table's clock. Sounds play to the end or in the background as asked, and a seat is redrawn only
 * while a table window is loaded.
 */
#include "harness/vista_grabada.h"

#include "model/mensajes.h"
#include "table/marco/esperas.h"
#include "table/persona/jugador.h"
#include "table/marco/ventana_mesa.h"
#include "ui/sonidos.h"

namespace prueba {

void VistaGrabada::Pausa(int ms) { vdr::Pausa(ms); }

void VistaGrabada::Sonido(int id, bool hastaElFinal) {
    VistaTexto::Sonido(id, hastaElFinal);
    vdr::ReproduceSonido(id, hastaElFinal ? vdr::kSonidoCompleto : vdr::kSonidoAsincrono);
}

void VistaGrabada::Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                           int tema) {
    VistaTexto::Mensaje(titulo, texto, lineas, tema);
    vdr::MuestraMensaje(titulo, texto, lineas, 1, tema);
}

void VistaGrabada::CartaRobada(int jugador, int serie, int slot) {
    // The code packs three fields into one number: seat 2, serie 3, slot 4 is stored as 234.
    if (robadas) robadas->push_back(jugador * 100 + serie * 10 + slot);
    VistaTexto::CartaRobada(jugador, serie, slot);
}

void VistaGrabada::JugadorCambiado(int jugador) {
    VistaTexto::JugadorCambiado(jugador);
    // Redrawn as the drawn table does, where there is a table window to draw on.
    if (vdr::MesaCargada()) vdr::DibujaJugador(jugador);
}

}  // namespace prueba
