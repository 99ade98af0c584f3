#include "model/apuestas.h"

#include <algorithm>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/registro_juegos.h"
#include "model/vista.h"

namespace vdr {

namespace {

constexpr int kFilaApuesta = 2;
constexpr int kFilaDoble = 3;
constexpr int kFilaSeguro = 5;
// In Black Jack the double and the insurance may take a stake this many times past
// "Apuesta máxima".
constexpr int kVecesMaximaBlackJack = 12;

constexpr int kPausaFichaPuesta = 140;
constexpr int kPausaTrasApuesta = 90;
constexpr int kPausaFichaRetirada = 90;
constexpr int kPausaFichaPagada = 70;

constexpr int kTemaMaximaApuesta = 2150;
constexpr int kTemaRestoPoker = 3160;
constexpr int kTemaRestoBanca = 3180;

bool EsAsiento(int j) { return j >= 1 && j <= 4; }
int Serie() { return std::clamp<int>(SerieActual, 0, 4); }
// Only the bet, the double or first round and the insurance or second round take stakes.
bool FaseConFila() {
    return FaseJuego == kFilaApuesta || FaseJuego == kFilaDoble || FaseJuego == kFilaSeguro;
}
bool EsPersona(int j) { return EsAsiento(j) && ControlJuego[j] == 2; }

int16_t A16(int v) { return static_cast<int16_t>(std::clamp(v, -32768, 32767)); }

// "#,##0": thousands grouped with the Spanish separator.
std::string ConMiles(int valor) {
    const std::string cifras = std::to_string(valor < 0 ? -static_cast<long long>(valor) : valor);
    // Written forward, a separator before every group of three from the right.
    std::string texto = valor < 0 ? "-" : "";
    for (size_t i = 0; i < cifras.size(); ++i) {
        if (i > 0 && (cifras.size() - i) % 3 == 0) texto += '.';
        texto += cifras[i];
    }
    return texto;
}

// Right-aligned in four characters.
std::string EnCuatro(int valor) {
    std::string texto = std::to_string(valor);
    if (texto.size() < 4) texto.insert(0, 4 - texto.size(), ' ');
    return texto;
}

// The largest rest of the other seats still in the hand: their stake on the serie and
// their money; ties keep the lower seat.
struct Resto {
    int importe = 0;
    int asiento = 0;
};

Resto MayorRestoDeLosDemas(int jugador) {
    Resto mayor;
    for (int j = 1; j <= 4; ++j) {
        if (j == jugador || NumCartas[j][1] < 1) continue;
        const int resto = TotalApostado(j, Serie()) + SumaFichas(j);
        if (mayor.asiento == 0 || resto > mayor.importe) mayor = {resto, j};
    }
    if (mayor.asiento == 0) mayor.importe = 0;
    return mayor;
}

// What the bank can answer for: its money in Siete y media, a multiple of the largest
// stake in Black Jack.
int LimiteBanca() {
    if (JuegoActual == kSieteYMedia) return SumaFichas(JugadorBanca);
    return kVecesMaximaBlackJack * ApuestaMaxima;
}

bool MaximaApuestaObliga() { return JuegoActual != kBlackJack || FaseJuego == kFilaApuesta; }

bool SoloPuedeIgualar() {
    const auto hanIdo = JuegoEnCurso().HanIdoTodosConResto;
    return JuegoActual == kPoker && FaseJuego != kFilaApuesta && hanIdo && hanIdo();
}

bool EsJuegoConBanca() { return JuegoActual == kBlackJack || JuegoActual == kSieteYMedia; }

// The first limit a chip worth `v` would pass, shown to a person; true when one does.
bool SobrepasaLimite(int jugador, int v) {
    const int t = TotalApostado(jugador, Serie());
    const bool persona = EsPersona(jugador);
    auto avisa = [&](const std::string& titulo, const std::string& texto, int lineas, int tema) {
        if (persona) Vista().Mensaje(titulo, texto, lineas, tema);
        return true;
    };
    if (MaximaApuestaObliga() && t + v > ApuestaMaxima) {
        return avisa("Límite sobrepasado",
                     "No puede sobrepasar el límite  establecido  como máxima apuesta permitida "
                     "en cada mano, que tiene seleccionado actualmente un valor de" +
                         EnCuatro(ApuestaMaxima) +
                         ". Si desea modificar este límite, puede hacerlo en la pantalla de "
                         "Normas de Juego.",
                     5, kTemaMaximaApuesta);
    }
    if (SoloPuedeIgualar() && Apuestas[jugador][1][FaseJuego] + v > ApuestaMayor) {
        return avisa("No puede subir la apuesta",
                     "Todos los demás jugadores han ido con su resto, por lo tanto,  no puede "
                     "subir la apuesta,  sólo  puede igualar la máxima apuesta realizada.",
                     3, kTemaRestoPoker);
    }
    if (JuegoActual == kPoker && FaseJuego != kFilaApuesta) {
        const Resto mayor = MayorRestoDeLosDemas(jugador);
        if (t + v > mayor.importe) {
            const std::string nombre = EsAsiento(mayor.asiento) ? NombreJugador[mayor.asiento] : "";
            return avisa("Límite sobrepasado",
                         "Su apuesta acumulada no puede ser  superior  al resto de " + nombre +
                             ", que es el mayor resto (" + ConMiles(mayor.importe) +
                             ") de entre los otros jugadores que están en juego.",
                         3, kTemaRestoPoker);
        }
    }
    if (EsJuegoConBanca() && t + v > LimiteBanca()) {
        return avisa("Límite sobrepasado",
                     "Su apuesta en esta mano no puede ser superior al resto del jugador banca (" +
                         ConMiles(LimiteBanca()) + ").",
                     2, kTemaRestoBanca);
    }
    return false;
}

// Sets the seat's piles to the spread form of its money.
void Rehace(int jugador) { RehaceFichas(jugador, SumaFichas(jugador)); }

// Takes `v` off the stake rows of the serie, the last kind of stake first (the insurance,
// then the double, then the bet), never below 0: a chip leaving the spot takes its money off
// the stake at once, so the stake and the chips still lying there agree after every chip.
int DescuentaDeFilas(int jugador, int serie, int v, bool conSeguro) {
    int falta = v;
    for (const int fila : {kFilaSeguro, kFilaDoble, kFilaApuesta}) {
        if (fila == kFilaSeguro && !conSeguro) continue;
        int16_t& apuesta = Apuestas[jugador][serie][fila];
        const int toma = std::clamp<int>(falta, 0, std::max<int>(apuesta, 0));
        apuesta = A16(apuesta - toma);
        falta -= toma;
    }
    return v - falta;
}

}  // namespace

int16_t TotalApostado(int jugador, int serie) {
    if (jugador < 0 || jugador > 4 || serie < 0 || serie > 4) return 0;
    const auto& filas = Apuestas[jugador][serie];
    return A16(filas[kFilaApuesta] + filas[kFilaDoble] + filas[kFilaSeguro]);
}

bool ApuestaFicha(int jugador, int ficha) {
    if (!EsAsiento(jugador) || ficha < 1 || ficha > 6 || !FaseConFila()) return false;
    const int s = Serie();
    const int v = ValorFicha[ficha];
    // Callers lay only chips the seat can pay; one it cannot would leave it owing.
    if (SumaFichas(jugador) < v) return false;
    // The list is checked before the stake is booked: a chip booked but not listed would be
    // lost when the stake is taken back or settled.
    if (NumFichasApostadas[jugador][s] >= kMaxFichasApostadas) {
        if (EsPersona(jugador)) {
            Vista().Mensaje("Límite sobrepasado",
                            "No caben más fichas en esta apuesta: apueste con fichas de más "
                            "valor.",
                            2, kTemaMaximaApuesta);
        }
        return false;
    }
    if (SobrepasaLimite(jugador, v)) return false;

    Apuestas[jugador][s][FaseJuego] = A16(Apuestas[jugador][s][FaseJuego] + v);
    ApuestaManual = A16(ApuestaManual + v);
    --Fichas[jugador][ficha];
    Rehace(jugador);
    // Póker's chips go into the pot; the banking games' lie on the seat's bet spot.
    if (!JuegoDeBanca) ++Fichas[0][ficha];
    const int n = ++NumFichasApostadas[jugador][s];
    FichasApostadas[jugador][s][n] = static_cast<int16_t>(ficha);
    Vista().FichaApostada(jugador, ficha);
    return true;
}

int MargenApuesta(int jugador) {
    if (!EsAsiento(jugador) || !FaseConFila()) return 0;
    const int t = TotalApostado(jugador, Serie());
    int margen = SumaFichas(jugador);
    if (MaximaApuestaObliga()) margen = std::min(margen, ApuestaMaxima - t);
    if (SoloPuedeIgualar())
        margen = std::min(margen, ApuestaMayor - Apuestas[jugador][1][FaseJuego]);
    if (JuegoActual == kPoker && FaseJuego != kFilaApuesta)
        margen = std::min(margen, MayorRestoDeLosDemas(jugador).importe - t);
    if (EsJuegoConBanca()) margen = std::min(margen, LimiteBanca() - t);
    return std::max(margen, 0);
}

int PonApuesta(int jugador, int importe) {
    if (importe < 1) return 0;
    // Cut to what the limits allow before the first chip: the plain change of a larger amount
    // would have its big chips refused and lay only the small ones.
    const int a = std::min(importe, MargenApuesta(jugador));
    int puesto = 0;
    if (a >= 1) {
        DesglosaFichas(a);
        int16_t desglose[7];
        std::copy(std::begin(FichasDesglose), std::end(FichasDesglose), desglose);
        for (int k = 6; k >= 1; --k) {
            for (int i = 0; i < desglose[k]; ++i) {
                if (ApuestaFicha(jugador, k)) puesto += ValorFicha[k];
                Vista().Pausa(kPausaFichaPuesta);
            }
        }
    }
    Vista().Pausa(kPausaTrasApuesta);
    return puesto;
}

void AnulaApostado(int jugador) {
    if (!EsAsiento(jugador)) return;
    const int s = Serie();
    int16_t& cuenta = NumFichasApostadas[jugador][s];
    cuenta = static_cast<int16_t>(std::clamp<int>(cuenta, 0, kMaxFichasApostadas));
    for (int i = cuenta; i >= 1; --i) {
        const int k = FichasApostadas[jugador][s][i];
        if (k < 1 || k > 6) continue;
        const int v = ValorFicha[k];
        // Off the row of the phase that laid it; a chip from another phase comes off the
        // stake's other rows, so no money is made or lost either way.
        if (FaseConFila() && Apuestas[jugador][s][FaseJuego] >= v)
            Apuestas[jugador][s][FaseJuego] = A16(Apuestas[jugador][s][FaseJuego] - v);
        else
            DescuentaDeFilas(jugador, s, v, true);
        ApuestaManual = A16(ApuestaManual - v);
        ++Fichas[jugador][k];
        if (!JuegoDeBanca) --Fichas[0][k];
        FichasApostadas[jugador][s][i] = 0;
        cuenta = static_cast<int16_t>(i - 1);
        Vista().FichaRetirada(jugador, k, i > 1 ? FichasApostadas[jugador][s][i - 1] : 0);
        Rehace(jugador);
        Vista().FichasCambiadas(jugador);
        Vista().Pausa(kPausaFichaRetirada);
    }
    std::fill(std::begin(FichasApostadas[jugador][s]), std::end(FichasApostadas[jugador][s]), 0);
    cuenta = 0;
}

int PagaBanca(int jugador, int importe) {
    const int b = JugadorBanca;
    if (!EsAsiento(jugador) || !EsAsiento(b) || jugador == b) return 0;
    Vista().FichasCambiadas(jugador);
    // The bank pays what it has and no more: its money never goes below nothing.
    const int a = std::clamp(importe, 0, std::max<int>(SumaFichas(b), 0));
    if (a < 1) return 0;
    DesglosaFichas(a);
    int16_t desglose[7];
    std::copy(std::begin(FichasDesglose), std::end(FichasDesglose), desglose);
    for (int k = 6; k >= 1; --k) {
        for (int i = 0; i < desglose[k]; ++i) {
            const int v = ValorFicha[k];
            RehaceFichas(jugador, SumaFichas(jugador) + v);
            RehaceFichas(b, SumaFichas(b) - v);
            Vista().FichaPagada(b, jugador, k);
            Vista().Pausa(kPausaFichaPagada);
        }
    }
    return a;
}

void LiquidaApuesta(int jugador, int receptor, int modo) {
    if (!EsAsiento(jugador) || receptor < 0 || receptor > 4) return;
    if (modo != kLiquidaTodo && modo != kLiquidaSeguro && modo != kLiquidaSinSeguro) return;
    const int s = Serie();
    auto& lista = FichasApostadas[jugador][s];
    int16_t& cuenta = NumFichasApostadas[jugador][s];
    cuenta = static_cast<int16_t>(std::clamp<int>(cuenta, 0, kMaxFichasApostadas));
    const int seguro = Apuestas[jugador][s][kFilaSeguro];
    if (modo == kLiquidaSeguro && seguro <= 0) return;
    int vistas = 0;
    // The insurance chips, at the top of the list, that mode 3 leaves where they are.
    int quedanArriba = 0;
    int ultimaMovida = cuenta + 1;
    for (int i = cuenta; i >= 1; --i) {
        const int k = lista[i];
        if (k < 1 || k > 6) continue;
        const int v = ValorFicha[k];
        vistas += v;
        if (modo == kLiquidaSinSeguro && vistas <= seguro) {
            ++quedanArriba;
            continue;
        }
        // The chip that stays visible on the spot as this one leaves.
        int debajo = 0;
        for (int d = i - 1; d >= 1 && debajo == 0; --d) debajo = lista[d];
        if (debajo == 0 && quedanArriba > 0) debajo = lista[cuenta];

        DescuentaDeFilas(jugador, s, v, modo != kLiquidaSinSeguro);
        ++Fichas[receptor][k];
        Rehace(receptor);
        lista[i] = 0;
        ultimaMovida = i;
        Vista().FichaLiquidada(jugador, receptor, k, debajo, TotalApostado(jugador, s));
        if (modo == kLiquidaSeguro && vistas >= seguro) break;
    }
    // What the chips took off the rows is all the rows held, unless the list fell short of
    // its stake; the rows are cleared as each mode settles them either way.
    switch (modo) {
        case kLiquidaTodo:
            Apuestas[jugador][s][kFilaApuesta] = 0;
            Apuestas[jugador][s][kFilaDoble] = 0;
            Apuestas[jugador][s][kFilaSeguro] = 0;
            cuenta = 0;
            break;
        case kLiquidaSeguro:
            Apuestas[jugador][s][kFilaSeguro] = 0;
            cuenta = static_cast<int16_t>(ultimaMovida - 1);
            break;
        default: {
            Apuestas[jugador][s][kFilaApuesta] = 0;
            Apuestas[jugador][s][kFilaDoble] = 0;
            // The insurance chips go down to the bottom of the list, which then holds only
            // them: a later settlement of the insurance finds them on top as before.
            int n = 0;
            for (int i = 1; i <= cuenta; ++i)
                if (lista[i] != 0) lista[++n] = lista[i];
            for (int i = n + 1; i <= cuenta; ++i) lista[i] = 0;
            cuenta = static_cast<int16_t>(n);
            break;
        }
    }
    Vista().ApuestaLiquidada(jugador);
}

bool AbreSerie() {
    const int p = JugadorActual;
    const int s = Serie();
    if (!EsAsiento(p) || NumSeries[p] >= 4 || NumCartas[p][s] < 2) return false;
    const int n = NumSeries[p] + 1;
    const bool conApuesta = JuegoActual == kBlackJack;
    const int apuesta = Apuestas[p][s][kFilaApuesta];
    if (conApuesta && SumaFichas(p) < apuesta) return false;

    for (int k = 1; k <= NumCartas[p][s]; ++k) Cartas[p][s][k][AtrVista] = 2;
    NumSeries[p] = static_cast<int16_t>(n);
    for (int a = 0; a <= 5; ++a) {
        Cartas[p][n][1][a] = Cartas[p][s][2][a];
        Cartas[p][s][2][a] = 0;
    }
    NumCartas[p][s] = 1;
    NumCartas[p][n] = 1;

    if (conApuesta) {
        // Only the bet is copied: an insurance was against the bank's Black Jack and belongs
        // to the first serie alone.
        RehaceFichas(p, SumaFichas(p) - apuesta);
        Apuestas[p][n][kFilaApuesta] = static_cast<int16_t>(apuesta);
        Apuestas[p][n][kFilaDoble] = 0;
        Apuestas[p][n][kFilaSeguro] = 0;
        // The bet's chips are the bottom of the list, laid first.
        int suma = 0;
        int m = 0;
        const int cuenta = std::clamp<int>(NumFichasApostadas[p][s], 0, kMaxFichasApostadas);
        for (int i = 1; i <= cuenta && suma < apuesta; ++i) {
            const int k = FichasApostadas[p][s][i];
            if (k < 1 || k > 6) continue;
            suma += ValorFicha[k];
            FichasApostadas[p][n][++m] = static_cast<int16_t>(k);
        }
        // A list that does not make the bet exactly gets it in plain change.
        if (suma != apuesta) {
            m = 0;
            DesglosaFichas(apuesta);
            for (int k = 1; k <= 6; ++k)
                for (int i = 0; i < FichasDesglose[k] && m < kMaxFichasApostadas; ++i)
                    FichasApostadas[p][n][++m] = static_cast<int16_t>(k);
        }
        NumFichasApostadas[p][n] = static_cast<int16_t>(m);
    }
    Vista().SerieAbierta(p, s, n);
    return true;
}

bool SeOcultanFichas(int jugador) {
    if (jugador == 0) return false;
    switch (JuegoActual) {
        case kPoker:
            return FaseJuego == kFaseDescartes ||
                   (EsAsiento(jugador) && NumCartas[jugador][1] == 0 && FaseJuego > 2);
        case kBlackJack:
            return FaseJuego == kFaseJugadas && jugador != JugadorBanca &&
                   NumCartas[jugador][Serie()] > 2;
        case kSieteYMedia:
            return FaseJuego == kFaseJugadas && jugador != JugadorBanca;
        default:
            return false;
    }
}

int DineroEnMesa() {
    int total = 0;
    for (int j = 0; j <= 4; ++j) total += SumaFichas(j);
    if (JuegoDeBanca) {
        for (int j = 1; j <= 4; ++j)
            for (int s = 0; s <= 4; ++s) total += TotalApostado(j, s);
    }
    return total;
}

}  // namespace vdr
