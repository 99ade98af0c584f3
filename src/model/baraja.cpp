#include "model/baraja.h"

#include <initializer_list>
#include <utility>

#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "games/poker/tablas_poker.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/vista.h"

namespace vdr {

namespace {

constexpr int kBarajaEspanola = 1;
constexpr int kBarajaFrancesa = 2;
// The Póker rule "Apertura" value that means no opening law.
constexpr int16_t kSinLeyApertura = 14;

void Quita(std::initializer_list<int> numeros) {
    for (int n : numeros) NumeroEnJuego[n] = false;
}

void Valores(std::initializer_list<std::pair<int, Puntos>> valores) {
    for (const auto& [numero, valor] : valores) ValorCarta[numero] = valor;
}

// ValorCarta = the número itself, for desde..hasta.
void ValoresNaturales(int desde, int hasta) {
    for (int n = desde; n <= hasta; ++n) ValorCarta[n] = Puntos(n);
}

// The Spanish deck without its eights and nines (and without 13, which it never has).
void BarajaDeCuarenta() {
    NumerosPorPalo = 10;
    Quita({8, 9, 13});
}

void PreparaPoker() {
    ClaseBaraja = kBarajaFrancesa;
    NumerosPorPalo = static_cast<int16_t>(14 - CartasEnBaraja);
    for (int n = 2; n <= CartasEnBaraja; ++n) NumeroEnJuego[n] = false;
    CartasPorJugador = 5;
    CartasPorVez = 1;
    MaxCartasMano = 5;
    NumComodines = static_cast<int16_t>(ComodinesEnJuego - 1);
    NumCodigosCarta = static_cast<int16_t>(52 + NumComodines);
    // In a run each número is followed by the next, and the king by the ace.
    for (int n = 1; n <= 12; ++n) OrdenCarta[n] = static_cast<int16_t>(n + 1);
    OrdenCarta[13] = 1;
}

void PreparaBlackJack() {
    ClaseBaraja = kBarajaFrancesa;
    NumerosPorPalo = 13;
    CartasPorJugador = 2;
    CartasPorVez = 1;
    MaxCartasMano = 11;
    NumBarajas = 6;
    NumCodigosCarta = 52;
    JuegoDeBanca = true;
    ValoresNaturales(1, 9);
    Valores({{10, 10}, {11, 10}, {12, 10}, {13, 10}});
    CartasEnBaraja = 1;
    LeyApertura = kSinLeyApertura;
    CambioTriunfo = 0;
    PuedeAbrirJuego = false;
}

void PreparaTuteOBrisca(bool tute) {
    BarajaDeCuarenta();
    const bool tres = NumJugadores == 3;
    if (tres) {
        NumerosPorPalo = 9;
        Quita({2});
    }
    if (tute) {
        CartasPorJugador = NumJugadores == 2 ? 6 : tres ? 12 : 10;
        CartasPorVez = NumJugadores == 4 ? 5 : 3;
        MaxCartasMano = CartasPorJugador;
    } else {
        CartasPorJugador = 3;
        CartasPorVez = 1;
        MaxCartasMano = 3;
    }
    Valores({{1, 11}, {2, 0}, {3, 10}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {10, 2}, {11, 3}, {12, 4}});
    const int orden[][2] = {{1, 10}, {3, 9}, {12, 8}, {11, 7}, {10, 6},
                            {7, 5},  {6, 4}, {5, 3},  {4, 2},  {2, 1}};
    for (const auto& [numero, fuerza] : orden) OrdenCarta[numero] = static_cast<int16_t>(fuerza);
}

void PreparaSieteYMedia() {
    BarajaDeCuarenta();
    CartasPorJugador = 1;
    CartasPorVez = 1;
    MaxCartasMano = 14;
    JuegoDeBanca = true;
    ValoresNaturales(1, 7);
    const Puntos media = Puntos::DeDiezmilesimas(5000);
    Valores({{10, media}, {11, media}, {12, media}});
    CartasEnBaraja = 1;
    LeyApertura = kSinLeyApertura;
    CambioTriunfo = 0;
}

void PreparaCinquillo() {
    BarajaDeCuarenta();
    CartasPorJugador = 10;
    CartasPorVez = 5;
    MaxCartasMano = 10;
}

void PreparaMus() {
    BarajaDeCuarenta();
    CartasPorJugador = 4;
    CartasPorVez = 1;
    MaxCartasMano = 4;
    PreparaValoresMus();
    static const char* const kLances[] = {"Grandes", "Chicas", "Pares", "Juego", "Punto"};
    for (int l = 1; l <= 5; ++l) NombreLance[l] = kLances[l - 1];
}

void PreparaChinchon() {
    ClaseBaraja = kBarajaEspanola;
    Quita({13});
    if (TipoBaraja == 2) {
        NumerosPorPalo = 10;
        Quita({8, 9});
        MaxCartasMano = 21;
    } else {
        NumerosPorPalo = 12;
        MaxCartasMano = 25;
    }
    CartasPorJugador = 7;
    CartasPorVez = 1;
    ValoresNaturales(1, 9);
    Valores({{10, 10}, {11, 10}, {12, 10}});
}

void PreparaPumba() {
    BarajaDeCuarenta();
    CartasPorJugador = 5;
    CartasPorVez = 1;
    MaxCartasMano = 31;
    ValoresNaturales(1, 7);
    Valores({{2, 10}, {10, 10}, {11, 9}, {12, 10}});
}

void NombraNumeros() {
    static const char* const kComunes[][2] = {
        {"As", "Ases"},        {"Dos", "Doses"},    {"Tres", "Treses"},
        {"Cuatro", "Cuatros"}, {"Cinco", "Cincos"}, {"Seis", "Seises"},
        {"Siete", "Sietes"},   {"Ocho", "Ochos"},   {"Nueve", "Nueves"}};
    static const char* const kEspanolas[][2] = {
        {"Sota", "Sotas"}, {"Caballo", "Caballos"}, {"Rey", "Reyes"}};
    static const char* const kFrancesas[][2] = {
        {"Diez", "Dieces"}, {"Jota", "Jotas"}, {"Dama", "Damas"}, {"Rey", "Reyes"}, {"As", "Ases"}};
    for (int n = 1; n <= 9; ++n) {
        NombreNumero[n] = kComunes[n - 1][0];
        NombreNumeroPlural[n] = kComunes[n - 1][1];
    }
    const bool francesa = ClaseBaraja == kBarajaFrancesa;
    const int figuras = francesa ? 5 : 3;
    for (int i = 0; i < figuras; ++i) {
        NombreNumero[10 + i] = francesa ? kFrancesas[i][0] : kEspanolas[i][0];
        NombreNumeroPlural[10 + i] = francesa ? kFrancesas[i][1] : kEspanolas[i][1];
    }
}

// What follows from the kind of deck: its picture's layout and the names of its números.
void PreparaClaseBaraja() {
    const bool francesa = ClaseBaraja == kBarajaFrancesa;
    CartasBarajaCompleta = francesa ? 52 : 48;
    CartasPorPalo = static_cast<int16_t>(CartasBarajaCompleta / 4);
    AltoFilaRejilla = francesa ? 38 : 46;
    NombraNumeros();
}

}  // namespace

void PreparaBaraja() {
    ClaseBaraja = kBarajaEspanola;
    NumComodines = 0;
    NumBarajas = 1;
    CartasPorVez = 1;
    NumCodigosCarta = 48;
    JuegoDeBanca = false;
    for (int n = 1; n <= 13; ++n) NumeroEnJuego[n] = true;

    switch (JuegoActual) {
        case kPoker:
            PreparaPoker();
            break;
        case kBlackJack:
            PreparaBlackJack();
            break;
        case kTute:
            PreparaTuteOBrisca(true);
            break;
        case kBrisca:
            PreparaTuteOBrisca(false);
            break;
        case kSieteYMedia:
            PreparaSieteYMedia();
            break;
        case kCinquillo:
            PreparaCinquillo();
            break;
        case kMus:
            PreparaMus();
            break;
        case kChinchon:
            PreparaChinchon();
            break;
        case kPumba:
            PreparaPumba();
            break;
        default:
            break;
    }
    const bool juegoConocido = JuegoActual >= kPoker && JuegoActual <= kPumba;
    if (juegoConocido) {
        CartasNormales = static_cast<int16_t>(4 * NumerosPorPalo * NumBarajas);
        TotalCartas = static_cast<int16_t>(CartasNormales + NumComodines);
    }
    // The picture's layout is settled before the Póker and Mus tables are built, so that
    // they see the card codes of this deck rather than those of the game before.
    PreparaClaseBaraja();

    if (JuegoActual == kPoker) {
        PreparaTablasPoker();
        CambioTriunfo = 0;
    } else if (JuegoActual == kMus) {
        GeneraTablaMus();
        ModoJuego = 2;
    }
    Vista().BarajaPreparada();
}

}  // namespace vdr
