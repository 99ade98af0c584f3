// The computer player of Black Jack: a bet bent by its character and its money, and a chart
// of the serie's total against the bank's card, from which a weaker player strays.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codigos.h"
#include "core/puntos.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_interno.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/mazo.h"

namespace vdr {

namespace {

// The money the seat keeps in reserve, by its character.
int Reserva(int p) {
    static constexpr double kFactor[4] = {0.0, 1.2, 0.8, 0.5};
    // The factor is picked by the character clamped to 1..3, so the first entry is never read;
    // character 2 with RestoInicial 1000 keeps 800.
    return Redondea(kFactor[std::clamp<int>(CaracterJugador[p], 1, 3)] * RestoInicial);
}

int Caracter(int p) { return std::clamp<int>(CaracterJugador[p], 1, 3); }

void DecideApuesta(int p) {
    const int nivel = NivelJuego[p];
    const int c = Caracter(p);
    const int r = Reserva(p);
    const int f = SumaFichas(p);
    double factor = (nivel < 75 && f > r) ? 0.4 : 0.2;
    factor += c / 10.0;
    int a = Redondea(ApuestaMaxima * factor);
    // Only a player of level 75 or more with funds no more than twice the reserve skips the random
    // addition.
    if (!(nivel >= 75 && f <= 2 * r))
        a = Redondea(a + (ApuestaMaxima / 10.0) * (static_cast<double>(AzarTurno) * c + 1));
    // A bet above a fifth of the maximum is rounded down to a multiple of 5, and the result is
    // then held within the maximum, the seat's chips and the bank's chips, and never below 1.
    if (a > ApuestaMaxima * 0.2 && ApuestaMaxima >= 30) a = a / 5 * 5;
    a = std::min<int>(a, ApuestaMaxima);
    a = std::min<int>(a, f);
    a = std::min<int>(a, SumaFichas(JugadorBanca));
    ApuestaAutomatica = static_cast<int16_t>(std::max(a, 1));
}

// The chart's split of a pair of número c against the bank's card b.
bool AbreSegunTabla(int c, int b) {
    switch (c) {
        case 1:
        case 8:
            return true;
        case 9:
            return b >= 2 && b <= 9 && b != 7;
        case 7:
        case 2:
        case 3:
            return b >= 2 && b <= 7;
        case 6:
            return b >= 2 && b <= 6;
        case 4:
            return b == 5 || b == 6;
        default:
            return false;
    }
}

// A total of 11 doubles against any bank card.
bool DoblaSegunTabla(int t, int b) {
    if (t == 9) return b >= 2 && b <= 6;
    if (t == 10) return b >= 2 && b <= 9;
    return t == 11;
}

// The chart's stand for a total t, hard or soft, against the bank's card b.
bool PlantaSegunTabla(int t, bool dura, int b) {
    // A hard total of 11 or less stands only below 4, and 17 or more always stands; a soft 13..17
    // always draws, and a soft 18 draws only against 1 or 9 and above.
    if (dura) {
        if (t <= 11) return t < 4;
        if (t == 12) return b >= 4 && b <= 6;
        if (t <= 16) return b >= 2 && b <= 6;
        return true;
    }
    if (t == 12) return true;
    if (t <= 17) return false;
    if (t == 18) return !(b == 1 || b >= 9);
    return true;
}

void DecideJuego(int p, int s) {
    const int nivel = NivelJuego[p];
    const int c = Caracter(p);
    const int r = Reserva(p);
    const int f = SumaFichas(p);
    const int b = CartaDeLaBanca();
    const int t = static_cast<int>(std::nearbyint(PuntosMano(p, s)));
    const bool dura = ManoDura;
    // Both draws come from the same AzarTurno: 0.5 gives r3 = 2 and r100 = 51.
    const int r3 = static_cast<int>(std::floor(AzarTurno * 3)) + 1;
    const int r100 = static_cast<int>(std::floor(AzarTurno * 100)) + 1;
    // With character 2, a level below 50 and funds above the reserve take any offered split or
    // double, even against the chart.
    const bool sobrado = nivel < 25 * c && f > r;

    IAAsegura = false;
    if (PuedeAsegurar) {
        IAAsegura = f < r || (t >= 12 && t <= 18);
        if (nivel > 75 && c != 1 && t == 11) IAAsegura = false;
    }

    IAAbre = false;
    if (PuedeAbrirSerie) {
        IAAbre = AbreSegunTabla(Cartas[p][s][1][AtrNumero], b);
        // For character 1 a short purse always refuses the split (r3 is at least 1); for character
        // 3 only when r3 is 3.
        if (IAAbre && f < r / 2.0 && r3 >= c)
            IAAbre = false;
        else if (!IAAbre && sobrado)
            IAAbre = true;
    }

    IADobla = false;
    if (PuedeDoblar) {
        IADobla = DoblaSegunTabla(t, b);
        if (IADobla && f < r / 1.5 && r3 >= c)
            IADobla = false;
        else if (!IADobla && sobrado)
            IADobla = true;
    }

    IAPlanta = true;
    // A split leaves IAPlanta true without consulting the chart.
    if (IAAbre) return;
    if (t >= 4 && t <= 21) IAPlanta = PlantaSegunTabla(t, dura, b);
    // A weaker player stands where the chart would take a card.
    if (r100 > nivel && t >= c + 13) IAPlanta = true;
}

}  // namespace

void DecideJugadaBlackJack() {
    const int p = JugadorActual;
    // Seats outside 1..4 leave the previous choices untouched.
    if (p < 1 || p > 4) return;
    const int16_t nivel = NivelJuego[p];
    // The tutor's level 100 lasts only for this decision: the seat's own level is put back
    // afterwards.
    if (ModoTutor) NivelJuego[p] = 100;
    if (FaseJuego == kFaseApuesta)
        DecideApuesta(p);
    else if (FaseJuego == kFaseJugadas)
        DecideJuego(p, std::clamp<int>(SerieActual, 1, 4));
    NivelJuego[p] = nivel;
}

bool ConsejoTutorBlackJack(std::string& bocadillo, int& pulsador) {
    bocadillo.clear();
    pulsador = 0;
    if (FaseJuego != kFaseApuesta && FaseJuego != kFaseJugadas) return false;
    // The advice follows the same order as the computer's action: insure, split, double, then
    // stand or card.
    DecideJugadaBlackJack();
    if (FaseJuego == kFaseApuesta) {
        bocadillo = "Apostar " + std::to_string(ApuestaAutomatica);
    } else if (IAAsegura) {
        pulsador = kPulsadorSeguro;
    } else if (IAAbre) {
        bocadillo = "Abrir el par";
    } else if (IADobla) {
        pulsador = kPulsadorDoblar;
    } else {
        pulsador = IAPlanta ? kPulsadorServido : kPulsadorCarta;
    }
    return true;
}

}  // namespace vdr
