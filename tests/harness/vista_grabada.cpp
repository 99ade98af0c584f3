#include "harness/vista_grabada.h"

#include "core/cartas_texto.h"
#include "model/cartas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"
#include "table/esperas.h"
#include "table/jugador.h"
#include "table/ventana_mesa.h"
#include "ui/sonidos.h"

namespace prueba {

namespace {

std::string N(int n) { return std::to_string(n); }

std::string Carta(int palo, int numero) { return vdr::TextoCarta(palo, numero); }

}  // namespace


std::vector<std::string> VistaGrabada::Eventos(const std::string& nombre) const {
    std::vector<std::string> r;
    for (const auto& e : eventos) {
        if (e.rfind(nombre, 0) == 0) r.push_back(e);
    }
    return r;
}

void VistaGrabada::Anota(const std::string& linea) {
    eventos.push_back(linea);
    if (al) al(linea);
}

void VistaGrabada::Pausa(int ms) { vdr::Pausa(ms); }

void VistaGrabada::Sonido(int id, bool hastaElFinal) {
    Anota("sonido " + N(id));
    vdr::ReproduceSonido(id, hastaElFinal ? vdr::kSonidoCompleto : vdr::kSonidoAsincrono);
}
void VistaGrabada::AyudaFase(int tema) { Anota("ayuda " + N(tema)); }
void VistaGrabada::Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                           int tema) {
    Anota("mensaje " + titulo);
    vdr::MuestraMensaje(titulo, texto, lineas, 1, tema);
}
void VistaGrabada::PartidaComenzada() { Anota("partida"); }
void VistaGrabada::MesaLimpia() { Anota("mesa limpia"); }
void VistaGrabada::ManoPreparada() { Anota("mano preparada"); }
void VistaGrabada::PartidaTerminada() { Anota("partida terminada"); }
void VistaGrabada::SorteoComenzado() { Anota("sorteo"); }
void VistaGrabada::CartaSorteada(int jugador, int palo, int numero, int quedan) {
    Anota("sorteada " + N(jugador) + " " + Carta(palo, numero) + " quedan " + N(quedan));
}
void VistaGrabada::CartaRepartida(int jugador, int slot, int enAbanico) {
    const auto& c = vdr::Cartas[jugador][1][slot];
    Anota("repartida " + N(jugador) + " " + N(slot) + "/" + N(enAbanico) + " " +
          Carta(c[vdr::AtrPalo], c[vdr::AtrNumero]) + " vista " + N(c[vdr::AtrVista]));
}
void VistaGrabada::CartaRobada(int jugador, int serie, int slot) {
    if (robadas) robadas->push_back(jugador * 100 + serie * 10 + slot);
    const auto& c = vdr::Cartas[jugador][serie][slot];
    Anota("robada " + N(jugador) + " " + Carta(c[vdr::AtrPalo], c[vdr::AtrNumero]));
}
void VistaGrabada::TriunfoBajoMazo() {
    Anota("triunfo " + Carta(vdr::PaloQuePinta, vdr::NumeroQuePinta));
}
void VistaGrabada::PrimerDescarte(int palo, int numero) {
    Anota("descarte " + Carta(palo, numero));
}
void VistaGrabada::PrimeraCartaCentro() {
    Anota("centro " + Carta(vdr::PaloQuePinta, vdr::NumeroQuePinta));
}
void VistaGrabada::TriunfoDelRepartidor(int jugador, int slot) {
    Anota("triunfo del repartidor " + N(jugador) + " " + N(slot));
}
void VistaGrabada::TriunfoCambiado(int jugador, int, int palo, int numero) {
    Anota("cambio " + N(jugador) + " " + Carta(palo, numero) + " por " +
          Carta(vdr::PaloQuePinta, vdr::NumeroQuePinta));
}
void VistaGrabada::JugadorCambiado(int jugador) {
    Anota("jugador " + N(jugador));
    // Redrawn as the drawn table does, where there is a table window to draw on.
    if (vdr::MesaCargada()) vdr::DibujaJugador(jugador);
}
void VistaGrabada::TurnoDe(int jugador) { Anota("turno " + N(jugador)); }
void VistaGrabada::CartaJugada(int jugador, int, int palo, int numero, vdr::DestinoCarta) {
    Anota("juega " + N(jugador) + " " + Carta(palo, numero));
}
void VistaGrabada::BazaRecogida(int ganador) { Anota("baza " + N(ganador)); }
void VistaGrabada::CartasMostradas(int jugador, const std::vector<int>& posiciones, bool) {
    std::string cartas;
    for (int slot : posiciones) {
        const auto& c = vdr::Cartas[jugador][1][slot];
        cartas += " " + Carta(c[vdr::AtrPalo], c[vdr::AtrNumero]);
    }
    Anota("muestra " + N(jugador) + cartas);
}
void VistaGrabada::TantosCambiados(int jugador) { Anota("tantos " + N(jugador)); }
void VistaGrabada::FinDeMano(int ganador) { Anota("fin de mano " + N(ganador)); }
void VistaGrabada::ManoTerminada() { Anota("mano terminada"); }

}  // namespace prueba
