/*
 * Names a seat's classified hand in Spanish and applies the opening law to the seat in turn.
 * DescribeJugada only reads ClasificacionJugadas, so that seat must be classified first, and it
 * leaves a straight's top in NumeroAux; PuedeAbrir classifies the hand itself.
 */
#include "games/poker/jugadas.h"

#include "model/estado_aplicacion.h"
#include "model/fichas.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "model/estado_mesa.h"
#include "games/poker/tablas_poker.h"

namespace vdr {

namespace {

// Strips spaces at both ends; a string of spaces only gives an empty string.
std::string Recorta(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

const std::string& Nombre(int n) {
    static const std::string vacio;
    return n >= 1 && n <= 14 ? NombreNumero[n] : vacio;
}

const std::string& Plural(int n) {
    static const std::string vacio;
    return n >= 1 && n <= 14 ? NombreNumeroPlural[n] : vacio;
}

}  // namespace

std::string DescribeJugada(const int16_t& jugador, const int16_t& codigo) {
    if (codigo < 1 || codigo > 17 || jugador < 0 || jugador > 4) return {};
    const int16_t* f = ClasificacionJugadas[jugador][codigo];
    std::string texto = Recorta(NombreJugada[codigo]);
    const bool esComodin1 = f[1] > 90;
    if (codigo == JugRepoker || codigo == JugPoker || codigo == JugFull || codigo == JugTrio ||
        codigo == JugDoblePareja || codigo == JugPareja) {
        texto += " de " + Plural(f[1]);
    } else if (codigo == JugEscaleraColor || codigo == JugEscalera) {
        // With a joker in field 1 the top is one above field 2: a joker and then 12 names 13.
        const int n = esComodin1 ? f[2] + 1 : f[1];
        NumeroAux = static_cast<int16_t>(n);
        texto += (n == 11 || n == 12) ? " a la " : " al ";
        texto += Nombre(n);
    } else {
        const int n = esComodin1 ? f[2] : f[1];
        texto += (n == 11 || n == 12) ? " a la " : " al ";
        texto += Nombre(n);
    }
    if (codigo == JugFull || codigo == JugDoblePareja) texto += " y " + Plural(f[2]);
    return texto;
}

bool PuedeAbrir() {
    // With the law at 14 every hand may open.
    if (LeyApertura == 14) return true;
    ClasificaJugadas(JugadorActual);
    const int mejor = MejorJugada[JugadorActual];
    if (mejor >= JugPareja) {
        const int par = ClasificacionJugadas[JugadorActual][JugPareja][1];
        // Any category above a pair opens; a pair opens at field 1 of 1 or below, or one above the
        // law, e.g. law 10: a pair of 11 opens, of 10 not.
        if (mejor > JugPareja || par <= 1 || par >= LeyApertura + 1) return true;
    }
    // The law binds only the first betting round, and only until somebody opens.
    return FaseJuego != 3 || ApuestaMayor != 0;
}

bool HanIdoTodosConResto() {
    for (int asiento = 1; asiento <= 4; ++asiento) {
        if (asiento == JugadorActual) continue;
        if (NumCartas[asiento][1] > 0 && SumaFichas(asiento) >= 1) return false;
    }
    return true;
}

}  // namespace vdr
