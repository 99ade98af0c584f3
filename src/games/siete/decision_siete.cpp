/*
 * Decisions of the computer player in Siete y media. DecideJugadaSiete is the entry point: it
 * records which cards are face up, checks for a siete y media in view, works out the seat's
 * reserve, then dispatches by phase. Phase 2 sets the bet in ApuestaAutomatica, along with the
 * bluff flag and the flag to keep a first Four. The play phase sets IAPlanta, IAEnsena and IAAbre,
 * with the bank and the punters decided separately. AconsejaSiete runs the same decision and turns
 * it into advice for the tutor. The remaining functions are hand checks and totals in words used
 * elsewhere.
 */
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/codigos.h"
#include "core/puntos.h"
#include "core/textos.h"
#include "games/siete/estado_siete.h"
#include "games/siete/siete.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/mazo.h"
#include "model/vista.h"

namespace vdr {

namespace {

// The value 7.5 is exact in binary, so the == comparisons against float totals below are reliable.
constexpr float kSieteYMediaPuntos = 7.5f;

bool EsAsiento(int j) { return j >= 1 && j <= 4; }
int SerieValida(int s) { return std::clamp(s, 0, 4); }
int CartasDe(int j, int s) { return std::clamp<int>(NumCartas[j][SerieValida(s)], 0, 54); }
// A número outside 1..13 (for example 0 from an empty stock slot) is worth 0.
double Valor(int numero) {
    return numero >= 1 && numero <= 13 ? ValorCarta[numero].Valor() : 0.0;
}

// JugadorDeCarta is cleared first, then each face-up card (AtrVista 2) is marked with its seat,
// across series 1..NumSeries.
void AnotaCartasVistas() {
    for (auto& palo : JugadorDeCarta)
        for (auto& j : palo) j = 0;
    for (int j = 1; j <= 4; ++j) {
        for (int s = 1; s <= std::clamp<int>(NumSeries[j], 0, 4); ++s) {
            for (int k = 1; k <= CartasDe(j, s); ++k) {
                const auto& c = Cartas[j][s][k];
                if (c[AtrVista] == 2 && c[AtrPalo] >= 1 && c[AtrPalo] <= 4 && c[AtrNumero] >= 0 &&
                    c[AtrNumero] <= 13)
                    JugadorDeCarta[c[AtrPalo]][c[AtrNumero]] = static_cast<int16_t>(j);
            }
        }
    }
}

void DecideApuesta(bool aLaVista, int reserva) {
    const int j = JugadorActual;
    const int nivel = NivelJuego[j];
    const int caracter = CaracterJugador[j];
    const double azar = AzarTurno;
    int numero = Cartas[j][SerieValida(SerieActual)][1][AtrNumero];
    // Figures collapse to 8, so a figure bets like a high card.
    if (numero > 7) numero = 8;
    NumeroAux = static_cast<int16_t>(numero);

    // A bluff needs a skilled seat; a Four with a siete y media in view and caracter 3 bluffs 80%
    // of the time.
    if (numero == 4 && aLaVista && nivel > 50 && caracter == 3 && azar < 0.8) IAFarol = true;
    if (nivel > 35 && numero == 5 &&
        ((caracter == 3 && azar < 0.25) || (caracter == 2 && azar < 0.1)))
        IAFarol = true;
    // NoAbreMas later stops the tutor from advising a change of the Four.
    if (nivel > 65 && numero == 4 && azar < 0.2) NoAbreMas = true;

    const double maxima = ApuestaMaxima;
    // Example: número 7, max 100, azar 0.5, caracter 2 gives (0.4 + 0.2) * 100 + 10 * 0.5 * 2 =
    // 70. A figure (8) gives 70 plus the random part.
    int apuesta = Redondea((std::abs(numero - 3) / 10.0 + 0.2) * maxima +
                           maxima / 10.0 * azar * caracter);
    if (IAFarol) apuesta = Redondea(apuesta * 1.5);
    // Bets above a fifth of the max, with a max of at least 30, are rounded down to a multiple of
    // 5.
    if (apuesta > 0.2 * maxima && ApuestaMaxima >= 30) apuesta = apuesta / 5 * 5;
    apuesta = std::min<int>(apuesta, ApuestaMaxima);
    apuesta = std::min<int>(apuesta, SumaFichas(j));
    apuesta = std::min<int>(apuesta, SumaFichas(JugadorBanca));
    // The caps above use the seat's and the bank's chips; the bet is never below 1.
    ApuestaAutomatica = static_cast<int16_t>(std::max(apuesta, 1));
    (void)reserva;
}

void DecideJugadaPunto(bool aLaVista, int reserva) {
    const int j = JugadorActual;
    const int s = SerieValida(SerieActual);
    const int nivel = NivelJuego[j];
    const int caracter = CaracterJugador[j];
    const double azar = AzarTurno;
    const float total = PuntosMano(j, s);

    // The stand threshold is 5, 5.5 or 6 for caracter 1, 2 or 3. A strong seat sometimes drops it
    // by caracter/2 + 0.5; for caracter 2 that is 5.5 to 4.
    float umbral = caracter / 2.0f + 4.5f;
    if (nivel > 60 && aLaVista) umbral -= 0.5f;
    if (nivel >= 71 && azar < 0.15) umbral -= caracter / 2.0f + 0.5f;
    IAAbre = false;
    IAPlanta = false;
    IAEnsena = false;
    if (total >= umbral) IAPlanta = true;
    if (IAFarol) IAPlanta = true;

    // The decision peeks at the número of the next stock card; it uses 0 when the index is out of
    // range.
    const int siguiente = SiguienteCarta >= 1 && SiguienteCarta <= kMaxPosicionesMazo
                              ? Mazo[SiguienteCarta][2]
                              : 0;
    const double conSiguiente = total + Valor(siguiente);
    // Example: total 5 with a 7 next gives 12, which is over 7.5, so the seat stands.
    if (nivel >= 91 && azar < 0.8 && total >= 5 && conSiguiente > kSieteYMediaPuntos) IAPlanta = true;
    // This can undo the stand above when the next card would not bust and the seat holds more than
    // 1.9 reserves.
    if (nivel >= 81 && caracter != 1 && SumaFichas(j) > 1.9 * reserva && azar < 0.3 &&
        conSiguiente <= kSieteYMediaPuntos)
        IAPlanta = false;

    // On an exact 7.5 with none in view, the hidden card is turned with chance caracter/3.5.
    if (total == kSieteYMediaPuntos && !aLaVista && azar < caracter / 3.5 && SumaFichas(j) > reserva)
        IAEnsena = true;

    if (!IAPlanta) {
        IAEnsena = true;
        // The hidden card is turned unless one is worth at least this limit. For example, azar 0.5
        // and caracter 3 give round(1 + 2 + 1) = 4.
        const int limite = Redondea(2 * azar + 2 + caracter / 3.0);
        for (int k = 1; k <= CartasDe(j, s); ++k) {
            const auto& c = Cartas[j][s][k];
            if (c[AtrTapada] == 1 && Valor(c[AtrNumero]) >= limite) IAEnsena = false;
        }
        if (NoAbreMas) IAEnsena = false;
    }

    // Caracter 3 always splits when allowed; caracter 1 only when azar < 1/3.
    if (SumaFichas(j) > reserva / 2.0 && PuedeAbrirSerie &&
        static_cast<int>(std::floor(azar * 3)) + 1 <= caracter)
        IAAbre = true;
}

// What the bank thinks a punter's serie totals.
double Estimacion(int p, int s, int nivelBanca) {
    double vista = 0;
    for (int k = 1; k <= CartasDe(p, s); ++k) {
        const auto& c = Cartas[p][s][k];
        if (c[AtrTapada] != 1) vista += Valor(c[AtrNumero]);
    }
    const float real = PuntosMano(p, s);
    if (real == kSieteYMediaPuntos && vista == 7.5) return 7.5;
    if (AzarTurno * 130 < nivelBanca) return real;
    const int caracter = CaracterJugador[p];
    if (CartasDe(p, s) == 1) return caracter + 4;
    if (vista >= 4) return std::min(vista + caracter, 7.0);
    return caracter / 2.0 + 5;
}

void DecideJugadaBanca(bool aLaVista, int reserva) {
    const int b = JugadorActual;
    IAPlanta = false;
    IAAbre = false;
    IAEnsena = false;
    int balance = 0;
    // The bank only ever plays serie 1.
    const float banca = PuntosMano(b, 1);
    for (int p = 1; p <= 4; ++p) {
        if (p == b) continue;
        for (int s = 1; s <= std::clamp<int>(NumSeries[p], 0, 4); ++s) {
            if (CartasDe(p, s) < 1) continue;
            const int apostado = TotalApostado(p, s);
            // Ties count for the bank, and the stake of each serie moves the balance one way or
            // the other; the bank stands when it expects to win more than it loses.
            if (banca >= Estimacion(p, s, NivelJuego[b]))
                balance += apostado;
            else
                balance -= apostado;
        }
    }
    if (balance > 0) IAPlanta = true;
    // A bank holding more than two reserves, with a siete y media in view, clears IAPlanta.
    if (SumaFichas(b) > 2 * reserva && aLaVista) IAPlanta = false;
}

}  // namespace

bool SumaSieteYMedia(int jugador, int serie) {
    return EsAsiento(jugador) && PuntosMano(jugador, SerieValida(serie)) == kSieteYMediaPuntos;
}

bool TieneCartaTapada(int jugador, int serie) {
    if (!EsAsiento(jugador)) return false;
    for (int k = 1; k <= CartasDe(jugador, serie); ++k)
        if (Cartas[jugador][SerieValida(serie)][k][AtrTapada] == 1) return true;
    return false;
}

bool HaySieteYMediaALaVista() {
    bool vista = false;
    for (int j = 1; j <= 4; ++j) {
        for (int s = 1; s <= std::clamp<int>(NumSeries[j], 0, 4); ++s) {
            if (!SumaSieteYMedia(j, s)) continue;
            vista = !TieneCartaTapada(j, s);
            if (vista) break;
        }
    }
    return vista;
}

// A serie may change its Four only while that Four is its single card.
bool PuedeCambiarCuatro(int jugador, int serie) {
    return EsAsiento(jugador) && CartasDe(jugador, serie) == 1 &&
           Cartas[jugador][SerieValida(serie)][1][AtrNumero] == 4;
}

bool DosMediasSeAbren(int jugador, int serie) {
    if (!EsAsiento(jugador) || CartasDe(jugador, serie) != 2) return false;
    const auto& mano = Cartas[jugador][SerieValida(serie)];
    // Both cards must be número 10 or higher.
    return mano[1][AtrNumero] >= 10 && mano[2][AtrNumero] >= 10;
}

int ReservaDe(int jugador) {
    const int caracter = EsAsiento(jugador) ? CaracterJugador[jugador] : 2;
    // Caracter 1, 3 and any other give factors of 1.2, 0.5 and 0.8; a non-seat counts as caracter
    // 2. For example, RestoInicial 100 with caracter 3 gives 50.
    const double factor = caracter == 1 ? 1.2 : caracter == 3 ? 0.5 : 0.8;
    return Redondea(RestoInicial * factor);
}

std::string TotalEnLetra(float total) {
    if (total > kSieteYMediaPuntos) return "Se ha pasado";
    // 0.5 is handled apart because its whole part, 0, has an empty word.
    if (total == 0.5f) return "Media";
    static const char* const kPalabras[] = {"", "Una", "Dos", "Tres", "Cuatro", "Cinco", "Seis", "Siete"};
    const int entero = std::clamp(static_cast<int>(std::floor(total)), 0, kUltimoNumeroEnLetra);
    // An entry of NumeroEnLetra takes precedence; otherwise the built-in words are used, so 3.5
    // gives "Tres y media".
    std::string texto = NumeroEnLetra[entero].empty() ? kPalabras[entero] : NumeroEnLetra[entero];
    if (total - std::floor(total) != 0) texto += " y media";
    return texto;
}

std::string TotalAnotado(float total) {
    if (total > kSieteYMediaPuntos) return "Se pasó";
    if (total == 0.5f) return "Media";
    std::string texto = std::to_string(static_cast<int>(std::floor(total)));
    // 6.5 gives "6 y 1/2".
    if (total - std::floor(total) != 0) texto += " y 1/2";
    return texto;
}

void DecideJugadaSiete() {
    const int j = JugadorActual;
    if (!EsAsiento(j)) return;
    const int16_t nivel = NivelJuego[j];
    // In tutor mode the seat plays at level 100 for this one decision; the level is saved
    // beforehand and restored below.
    if (ModoTutor) NivelJuego[j] = 100;
    AnotaCartasVistas();
    const bool aLaVista = HaySieteYMediaALaVista();
    const int reserva = ReservaDe(j);
    if (FaseJuego == 2) {
        DecideApuesta(aLaVista, reserva);
    } else if (FaseJuego == kFaseJugadas) {
        if (j == JugadorBanca)
            DecideJugadaBanca(aLaVista, reserva);
        else
            DecideJugadaPunto(aLaVista, reserva);
    }
    if (ModoTutor) NivelJuego[j] = nivel;
}

void AconsejaSiete() {
    const int j = JugadorActual;
    if (!EsAsiento(j)) return;
    DecideJugadaSiete();
    if (FaseJuego == 2) {
        // In the bet, changing the Four is advised only when it is allowed and NoAbreMas is false;
        // otherwise the computed bet is shown.
        if (PuedeAbrirJuego && !NoAbreMas)
            Vista().ConsejoDicho(j, "Cambiar el cuatro");
        else
            Vista().ConsejoDicho(j, "Apostar " + std::to_string(ApuestaAutomatica));
    } else if (FaseJuego == kFaseJugadas) {
        if (j == JugadorBanca && PuedeAbrirJuego && !NoAbreMas)
            Vista().ConsejoDicho(j, "Cambiar el cuatro");
        else
            Vista().PulsadorAnimado(IAPlanta ? 82 : 81);
    }
}

}  // namespace vdr
