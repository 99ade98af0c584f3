#include "games/blackjack/registro_blackjack.h"

#include <cstdio>
#include <string>

#include "core/codigos.h"

namespace vdr {

namespace {

// By número, then suit: the points of a hand read from left to right.
std::string ClaveOrdenBlackJack(int palo, int numero) {
    char texto[16];
    std::snprintf(texto, sizeof texto, "%02d%01d", numero, palo);
    return texto;
}

std::string AccionBlackJack(int fase) {
    if (fase == 2) return "Apuesta";
    if (fase == 4) return "Juega";
    return {};
}

}  // namespace

RegistroJuego RegistroBlackJack() {
    RegistroJuego r;
    r.codigo = kBlackJack;
    r.ClaveOrden = ClaveOrdenBlackJack;
    r.EsJuegoDeBanca = true;
    r.JuegaConFichas = true;
    r.AbrirseEsDecision = true;
    r.SinOpcionesDeOrden = true;
    r.SeparacionPulsadores = 38;
    r.EnPareja = PulsadoresEnPareja::Todos;
    r.OfreceSeguroYDoblar = true;
    r.AccionContinuar = AccionBlackJack;
    r.MazoInicial = SitioDelMazo::BajoElAsiento2;
    r.AsientoRecibeCartas = RecibeCartas::ConFichas;
    r.BancaConCartasNoRecibe = true;
    r.Placa = PlacaDeTantos::PuntosDeMano;
    return r;
}

}  // namespace vdr
