/*
 * Records each table event the match reports as one short text line in `eventos`, through the
 * protected Anota, so a test can compare a seeded hand's whole log or pick out lines by prefix.
 * Cards are written through vdr::TextoCarta. Events that pass only a seat and slot read the card
 * from the shared vdr::Cartas array at call time, so the line shows what that slot holds when the
 * event fires. Pauses add no line but may advance a virtual clock, and arguments that only matter
 * for drawing are dropped.
 */
#include "reglas/vista_texto.h"

#include <algorithm>

#include "core/cartas_texto.h"
#include "model/cartas.h"
#include "model/estado_jugadas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "platform/reloj.h"
#include "platform/servicios.h"

namespace prueba {

namespace {

std::string N(int n) { return std::to_string(n); }

std::string Carta(int palo, int numero) { return vdr::TextoCarta(palo, numero); }

// The card is read from the live hand array, so the event must fire after the card is in place in
// that series and slot.
std::string CartaDe(int jugador, int serie, int slot) {
    const auto& c = vdr::Cartas[jugador][serie][slot];
    return Carta(c[vdr::AtrPalo], c[vdr::AtrNumero]);
}

}  // namespace

std::vector<std::string> VistaTexto::Eventos(const std::string& nombre) const {
    std::vector<std::string> r;
    for (const auto& e : eventos) {
        // rfind from position 0 matches only at the start of the line: "turno" picks "turno 3" but
        // not a line that merely contains it. An empty `nombre` matches every line.
        if (e.rfind(nombre, 0) == 0) r.push_back(e);
    }
    return r;
}

std::string VistaTexto::Texto() const {
    std::string texto;
    // Every line, the last included, ends in a newline; an empty log gives an empty string.
    for (const auto& e : eventos) texto += e + "\n";
    return texto;
}

// Pauses move a virtual clock as the drawn table's do, so that a watchdog counting waits
// sees the match advance; they leave no line.
void VistaTexto::Pausa(int ms) {
    // A zero or negative pause still advances 1 ms. With any other kind of clock the cast yields
    // null and the pause does nothing.
    if (auto* reloj = dynamic_cast<vdr::RelojVirtual*>(vdr::Plataforma().reloj)) reloj->Avanza(ms > 0 ? ms : 1);
}

void VistaTexto::Sonido(int id, bool) { Anota("sonido " + N(id)); }
void VistaTexto::AyudaFase(int tema) { Anota("ayuda " + N(tema)); }
void VistaTexto::Mensaje(const std::string& titulo, const std::string&, int, int) {
    Anota("mensaje " + titulo);
}
void VistaTexto::PartidaComenzada() { Anota("partida"); }
void VistaTexto::MesaLimpia() { Anota("mesa limpia"); }
void VistaTexto::ManoPreparada() { Anota("mano preparada"); }
void VistaTexto::PartidaTerminada() { Anota("partida terminada"); }
void VistaTexto::SorteoComenzado() { Anota("sorteo"); }
void VistaTexto::CartaSorteada(int jugador, int palo, int numero, int quedan) {
    Anota("sorteada " + N(jugador) + " " + Carta(palo, numero) + " quedan " + N(quedan));
}
void VistaTexto::CartaRepartida(int jugador, int slot, int enAbanico) {
    // Series 1 is the hand. The trailing number is the slot's AtrVista value as it stands after
    // the deal, which tells how that seat shows the card.
    Anota("repartida " + N(jugador) + " " + N(slot) + "/" + N(enAbanico) + " " +
          CartaDe(jugador, 1, slot) + " vista " + N(vdr::Cartas[jugador][1][slot][vdr::AtrVista]));
}
void VistaTexto::CartaRobada(int jugador, int serie, int slot) {
    Anota("robada " + N(jugador) + " " + CartaDe(jugador, serie, slot));
}
void VistaTexto::TriunfoBajoMazo() {
    // The card comes from the globals for the card in force, not from arguments, so it must
    // already be set when this fires.
    Anota("triunfo " + Carta(vdr::PaloQuePinta, vdr::NumeroQuePinta));
}
void VistaTexto::PrimerDescarte(int palo, int numero) { Anota("descarte " + Carta(palo, numero)); }
void VistaTexto::PrimeraCartaCentro() {
    Anota("centro " + Carta(vdr::PaloQuePinta, vdr::NumeroQuePinta));
}
void VistaTexto::TriunfoDelRepartidor(int jugador, int slot) {
    Anota("triunfo del repartidor " + N(jugador) + " " + CartaDe(jugador, 1, slot));
}
void VistaTexto::TriunfoCambiado(int jugador, int, int palo, int numero) {
    // The first card is the one given up; the second is read from the globals, so it is the card
    // in force after the exchange.
    Anota("cambio " + N(jugador) + " " + Carta(palo, numero) + " por " +
          Carta(vdr::PaloQuePinta, vdr::NumeroQuePinta));
}
void VistaTexto::JugadorCambiado(int jugador) { Anota("jugador " + N(jugador)); }
void VistaTexto::TurnoDe(int jugador) { Anota("turno " + N(jugador)); }
void VistaTexto::CartaJugada(int jugador, int, int palo, int numero, vdr::DestinoCarta) {
    Anota("juega " + N(jugador) + " " + Carta(palo, numero));
}
void VistaTexto::BazaRecogida(int ganador) { Anota("baza " + N(ganador)); }
void VistaTexto::CartasMostradas(int jugador, const std::vector<int>& posiciones, bool) {
    std::string cartas;
    for (int slot : posiciones) cartas += " " + CartaDe(jugador, 1, slot);
    Anota("muestra " + N(jugador) + cartas);
}
void VistaTexto::TantosCambiados(int jugador) { Anota("tantos " + N(jugador)); }
void VistaTexto::JugadorDice(int jugador, const std::string& texto, bool hablado) {
    // A spoken line reads exactly like one from the two-argument overload below; only unspoken
    // words get "muestra dicho".
    Anota((hablado ? "dice " : "muestra dicho ") + N(jugador) + " " + texto);
}
void VistaTexto::JugadorSinJugada(int jugador) { Anota("sin jugada " + N(jugador)); }
void VistaTexto::FinDeMano(int ganador) { Anota("fin de mano " + N(ganador)); }
void VistaTexto::ManoTerminada() { Anota("mano terminada"); }
void VistaTexto::Aviso(const std::string& texto, int) { Anota("aviso " + texto); }
void VistaTexto::CartaCogidaDelPozo(int jugador, int slot) {
    Anota("del pozo " + N(jugador) + " " + CartaDe(jugador, 1, slot));
}
void VistaTexto::CierreDecidido(int jugador, bool cierra) {
    Anota(std::string(cierra ? "cierra " : "sigue ") + N(jugador));
}
void VistaTexto::CartaCombinada(int jugador, int, int receptor) {
    // The combined card is taken to be the receptor's last card in series 1. For a receptor now
    // holding 5 cards, that is slot 5, so the card must already be added.
    const int n = vdr::NumCartas[receptor][1];
    Anota("combina " + N(jugador) + " " + CartaDe(receptor, 1, n) + " a " + N(receptor));
}

void VistaTexto::GestoDeCara(int jugador, int gesto) { Anota("cara " + N(jugador) + " " + N(gesto)); }
void VistaTexto::PiedraMovida(int desde, int hacia) {
    Anota("piedra " + N(desde) + ">" + N(hacia));
}
void VistaTexto::PagoAnunciado(int pareja, const std::string& texto, int) {
    std::string t = texto;
    // Each CRLF becomes " / " so the notice stays on one log line; "a\r\nb" gives "a / b". The
    // search restarts from the start each time, and a bare "\n" is left as is.
    for (size_t p = t.find("\r\n"); p != std::string::npos; p = t.find("\r\n")) t.replace(p, 2, " / ");
    // LanceActual is clamped to 0..5 so the index into NombreLance stays within its first six
    // entries.
    Anota("pago " + N(pareja) + " en " + vdr::NombreLance[std::clamp<int>(vdr::LanceActual, 0, 5)] + ": " + t);
}
void VistaTexto::JugadorDice(int jugador, const std::string& texto) {
    // Empty words leave no line.
    if (!texto.empty()) Anota("dice " + N(jugador) + " " + texto);
}
void VistaTexto::PulsadorAnimado(int boton) { Anota("pulsador " + N(boton)); }
void VistaTexto::CartasDescartadas(int jugador, int n) {
    Anota("descarta " + N(jugador) + " " + N(n));
}
void VistaTexto::MontonesRetirados() { Anota("montones retirados"); }
void VistaTexto::CartasTiradas(int jugador) { Anota("tira " + N(jugador)); }
void VistaTexto::CartasCambiadas(int jugador, int n) {
    Anota("cambia " + N(jugador) + " " + N(n));
}
void VistaTexto::MontonesRecogidos() { Anota("montones recogidos"); }
void VistaTexto::PozoRepartido() { Anota("pozo repartido"); }
void VistaTexto::ConsejoDicho(int jugador, const std::string& texto) {
    Anota("consejo " + N(jugador) + " " + texto);
}
void VistaTexto::FichaApostada(int jugador, int ficha) {
    Anota("ficha apostada " + N(jugador) + " " + N(ficha));
}
void VistaTexto::FichaPagada(int banca, int jugador, int ficha) {
    Anota("ficha pagada " + N(banca) + " " + N(jugador) + " " + N(ficha));
}
void VistaTexto::FichaLiquidada(int jugador, int receptor, int ficha, int, int queda) {
    Anota("ficha liquidada " + N(jugador) + " " + N(receptor) + " " + N(ficha) + " queda " +
          N(queda));
}
void VistaTexto::SerieAbierta(int jugador, int serie, int nueva) {
    Anota("serie abierta " + N(jugador) + " " + N(serie) + " " + N(nueva));
}
void VistaTexto::BocadilloDeSerie(int jugador, int serie, const std::string& texto, bool) {
    Anota("bocadillo " + N(jugador) + " " + N(serie) + " " + texto);
}
void VistaTexto::SeriePasada(int jugador) { Anota("se pasa " + N(jugador)); }

}  // namespace prueba
