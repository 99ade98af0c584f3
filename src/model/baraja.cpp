#include "model/baraja.h"

#include <algorithm>
#include <initializer_list>
#include <iterator>
#include <utility>

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/vista.h"

namespace vdr {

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

namespace {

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

// What a stock is made of: the kind of deck, how many decks, the números in it and the
// jokers.
struct Composicion {
    int16_t clase, barajas, numerosPorPalo, comodines, total;
    bool numeros[14];
    bool operator==(const Composicion&) const = default;
};

Composicion ComposicionActual() {
    Composicion c{ClaseBaraja, NumBarajas, NumerosPorPalo, NumComodines, TotalCartas, {}};
    std::copy(std::begin(NumeroEnJuego), std::end(NumeroEnJuego), std::begin(c.numeros));
    return c;
}

// A stock shuffled for another deck holds cards this one lacks: it is emptied, and the
// next deal shuffles one of this deck (Black Jack, which keeps its shoe from hand to hand,
// would otherwise deal the game before's leftovers). An unchanged deck keeps its stock.
void VaciaMazoDeOtraBaraja(const Composicion& antes) {
    if (ComposicionActual() == antes) return;
    for (auto& posicion : Mazo) posicion[0] = posicion[1] = posicion[2] = 0;
    CartasEnMazo = 0;
    SiguienteCarta = 1;
    for (auto& carta : Descartes) carta[0] = carta[1] = carta[2] = 0;
    NumDescartes = 0;
}

}  // namespace

void PreparaBaraja() {
    const Composicion antes = ComposicionActual();
    BarajaPorPreparar = false;
    ClaseBaraja = kBarajaEspanola;
    NumComodines = 0;
    NumBarajas = 1;
    CartasPorVez = 1;
    NumCodigosCarta = 48;
    JuegoDeBanca = false;
    for (int n = 1; n <= 13; ++n) NumeroEnJuego[n] = true;

    const RegistroJuego& juego = JuegoEnCurso();
    if (juego.PreparaBaraja) juego.PreparaBaraja();
    if (juego.codigo != 0) {
        CartasNormales = static_cast<int16_t>(4 * NumerosPorPalo * NumBarajas);
        TotalCartas = static_cast<int16_t>(CartasNormales + NumComodines);
    }
    // The picture's layout is settled before the Póker and Mus tables are built, so that
    // they see the card codes of this deck rather than those of the game before.
    PreparaClaseBaraja();
    VaciaMazoDeOtraBaraja(antes);

    if (juego.PreparaTablas) juego.PreparaTablas();
    MesaPreparada = true;
    JuegoPreparado = JuegoActual;
    Vista().BarajaPreparada();
}

void CambiaReglaDeBaraja() {
    if (PartidaEnCurso) {
        BarajaPorPreparar = true;
        return;
    }
    PreparaBaraja();
}

}  // namespace vdr
