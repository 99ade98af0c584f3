// The page of Siete y media: the series of the players who have had their turn, with what
// lies face down hidden; the grid of the face-up cards; the eight values with how many of
// each the person knows of and how many are left, and the chance of each on the next card;
// and, for a person in turn, his chances with one more card.

#include <array>
#include <cmath>
#include <cstdio>
#include <string>

#include "model/apuestas.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/mazo.h"
#include "statistics/estadis_banca.h"
#include "statistics/formato_cifras.h"
#include "statistics/pagina.h"

namespace vdr {

namespace {

// The figures of the values and of the next card, in navy.
constexpr QRgb kTintaCifras = Rgb(0, 0, 128);
constexpr int kCartasBaraja = 40;
constexpr float kSieteYMediaJusta = 7.5f;
constexpr int kAnchoCuadro = 355;
constexpr int kAnchoValores = 240;

bool EsAsiento(int j) { return j >= 1 && j <= 4; }
int SerieValida(int s) { return s < 0 ? 0 : (s > 4 ? 4 : s); }
int CartasDe(int j, int s) {
    const int n = NumCartas[j][SerieValida(s)];
    return n < 0 ? 0 : (n > 54 ? 54 : n);
}
bool EsCartaValida(int palo, int numero) {
    return palo >= 1 && palo <= 4 && numero >= 1 && numero <= 13;
}
double Valor(int numero) { return numero >= 1 && numero <= 13 ? ValorCarta[numero].Valor() : 0; }
// The eight values of the page: 1 to 7, and the figures in 8.
int Clase(int numero) { return numero >= 1 && numero <= 7 ? numero : 8; }
int CartasDeClase(int c) { return c == 8 ? 12 : 4; }

// The seat whose own cards the page's figures count as known: the person in turn, or else
// the only seat a person plays. With several people at the table and a computer player in
// turn, nobody's face-down card is given away.
int PersonaQueMira() {
    if (EsAsiento(JugadorActual) && ControlJuego[JugadorActual] == 2) return JugadorActual;
    int persona = 0;
    for (int j = 1; j <= 4; ++j) {
        if (EstadoJugador[j] != 1 || ControlJuego[j] != 2) continue;
        if (persona != 0) return 0;
        persona = j;
    }
    return persona;
}

// Every card of the seat's series, as (palo, número), with whether it lies face up.
template <typename F>
void ParaCadaCarta(int j, F&& f) {
    for (int s = 1; s <= SerieValida(NumSeries[j]); ++s) {
        for (int k = 1; k <= CartasDe(j, s); ++k) {
            const auto& c = Cartas[j][s][k];
            if (EsCartaValida(c[AtrPalo], c[AtrNumero]))
                f(c[AtrPalo], c[AtrNumero], c[AtrVista] == kVistaCara);
        }
    }
}

// What the page knows of the deck: the seat showing each face-up card, and the cards the
// person knows of (the face-up ones and his own); the rest lies in the stock or face down
// in another hand.
struct CartasConocidas {
    int16_t asientoQueMuestra[5][14]{};
    bool conocida[5][14]{};
    std::array<int, 9> porClase{};
    int total = 0;
};
CartasConocidas Conocidas() {
    CartasConocidas r;
    const int persona = PersonaQueMira();
    for (int j = 1; j <= 4; ++j) {
        ParaCadaCarta(j, [&](int palo, int numero, bool cara) {
            if (cara) r.asientoQueMuestra[palo][numero] = static_cast<int16_t>(j);
            if (cara || j == persona) r.conocida[palo][numero] = true;
        });
    }
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 13; ++numero) {
            if (!r.conocida[palo][numero] || !NumeroEnJuego[numero]) continue;
            ++r.porClase[Clase(numero)];
            ++r.total;
        }
    }
    return r;
}

// A series' value, with the table's hand-type flags left as they were.
float PuntosDe(int jugador, int serie) {
    const bool blanda = ManoBlanda;
    const bool dura = ManoDura;
    const float puntos = PuntosMano(jugador, serie);
    ManoBlanda = blanda;
    ManoDura = dura;
    return puntos;
}

bool TodasBocaArriba(int j, int s) {
    for (int k = 1; k <= CartasDe(j, s); ++k)
        if (Cartas[j][s][k][AtrVista] != kVistaCara) return false;
    return true;
}

void SeriesDe(Pagina& p, int& y, int asiento) {
    const bool banca = asiento == JugadorBanca;
    y += 3;
    for (int s = 1; s <= SerieValida(NumSeries[asiento]); ++s) {
        y += kAltoFila;
        if (s == 1) {
            p.Tinta(kNegro);
            p.Escribe(212, y, banca ? std::string("Banca") : NombreJugador[asiento]);
        }
        p.Tinta(kRojoOscuro);
        p.Escribe(299, y, std::to_string(s));
        if (!banca) {
            p.Tinta(kTurquesa);
            p.EscribeDerecha(375, y, ConMilesEstadis(TotalApostado(asiento, s)));
        }
        const bool liquidada = SerieLiquidada[asiento][s];
        if (liquidada || TodasBocaArriba(asiento, s)) {
            const float puntos = PuntosDe(asiento, s);
            p.Tinta(puntos > kSieteYMediaJusta ? kRojo : kRojoOscuro);
            p.EscribeDerecha(445, y, ConDecimalesEstadis(puntos, 1));
        } else {
            p.Tinta(kGris);
            p.EscribeDerecha(445, y, "¿¿??");
        }
        std::vector<ValorDeCarta> valores;
        const int cartas = CartasDe(asiento, s);
        for (int k = 1; k <= cartas; ++k) {
            const auto& c = Cartas[asiento][s][k];
            if (c[AtrVista] == kVistaCara || liquidada) {
                const double v = Valor(c[AtrNumero]);
                valores.push_back({v < 1 ? std::string("0.5") : ConDecimalesEstadis(v, 0), kAzul});
            } else {
                valores.push_back({"¿?", kGris});
            }
        }
        EscribeValoresSerie(p, 455, y, valores);
    }
}

// The grid of the face-up cards at Y; returns the y of its last row.
int CuadroDeCartas(Pagina& p, int arriba, const CartasConocidas& conocidas) {
    p.Tinta(kNegro);
    p.Caja(12, arriba + 1, 12 + kAnchoCuadro, arriba + 1 + 144, kGris);
    for (const int x : {76, 148, 221, 294}) p.Linea(x, arriba + 1, x, arriba + 1 + 144, kGris);
    for (int palo = 1; palo <= 4; ++palo) {
        p.Tinta(kNegro);
        p.EscribeCentrado(38 + 73 * palo, arriba, NombrePalo(palo));
    }
    p.Linea(12, arriba + 14, 12 + kAnchoCuadro, arriba + 14, kGris);
    return FilasCuadroCartas(p, 0, arriba, [&conocidas](int palo, int numero) {
        return NombreAsiento(conocidas.asientoQueMuestra[palo][numero]);
    });
}

// The eight values beside the grid; returns the y of the last.
int TablaDeValores(Pagina& p, int arriba, const CartasConocidas& conocidas) {
    p.Tinta(kNegro);
    p.Caja(412, arriba + 1, 412 + kAnchoValores, arriba + 1 + 118, kGris);
    for (const int x : {456, 505, 554, 603}) p.Linea(x, arriba + 1, x, arriba + 1 + 118, kGris);
    p.Tinta(kNegro);
    p.Escribe(418, arriba, "Valor Vistas Quedan %Absol %Relat");
    p.Linea(412, arriba + 14, 412 + kAnchoValores, arriba + 14, kGris);
    const int desconocidas = kCartasBaraja - conocidas.total;
    int y = arriba + 1;
    for (int c = 1; c <= 8; ++c) {
        y += kAltoFila;
        const int vistas = conocidas.porClase[c];
        const int quedan = CartasDeClase(c) - vistas;
        const double previa = CartasDeClase(c) * 100.0 / kCartasBaraja;
        p.Tinta(kNegro);
        p.Escribe(424, y, c == 8 ? std::string("0.5") : " " + std::to_string(c));
        p.Tinta(kTintaCifras);
        p.EscribeDerecha(485, y, std::to_string(vistas));
        p.EscribeDerecha(534, y, std::to_string(quedan));
        p.EscribeDerecha(600, y, ConDecimalesEstadis(previa, 2));
        // Nothing left unknown: there is no next card to weigh.
        if (desconocidas > 0) {
            const double ahora = quedan * 100.0 / desconocidas;
            const std::string texto = ConDecimalesEstadis(ahora, 2);
            const std::string textoPrevia = ConDecimalesEstadis(previa, 2);
            p.Tinta(texto == textoPrevia ? kTintaCifras : (ahora > previa ? kVerde : kRojo));
            p.EscribeDerecha(649, y, texto);
        } else {
            p.Tinta(kTintaCifras);
            p.EscribeDerecha(649, y, "-");
        }
        p.Linea(412, y + 14, 412 + kAnchoValores, y + 14, kPlata);
    }
    return y;
}

double ConCuatroDecimales(double v) { return std::round(v * 10000.0) / 10000.0; }

// The chances of the person in turn with one more card, over the cards he does not know of.
int FigurasDelTurno(Pagina& p, int y, const CartasConocidas& conocidas) {
    const double puntos = PuntosDe(JugadorActual, SerieValida(SerieActual));
    int desconocidas = 0;
    int pasadas = 0;
    int exactas = 0;
    double suma = 0;
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 13; ++numero) {
            if (!NumeroEnJuego[numero] || conocidas.conocida[palo][numero]) continue;
            ++desconocidas;
            const double t = puntos + Valor(numero);
            if (t > kSieteYMediaJusta) {
                ++pasadas;
                continue;
            }
            suma += t;
            if (t == kSieteYMediaJusta) ++exactas;
        }
    }
    const auto figura = [&](int n) {
        return desconocidas > 0
                   ? ConDecimalesEstadis(ConCuatroDecimales(n * 100.0 / desconocidas), 2) + "%"
                   : std::string("-");
    };
    const std::string promedio =
        desconocidas > pasadas && suma != 0
            ? ConDecimalesEstadis(ConCuatroDecimales(suma / (desconocidas - pasadas)), 2) + " "
            : ConDecimalesEstadis(0, 2) + " ";
    const std::pair<const char*, std::string> lineas[] = {
        {"Posibilidades de pasarse: ", figura(pasadas)},
        {"Posib. de 7 1/2 directo.: ", figura(exactas)},
        {"Puntuación promedio.....: ", promedio}};
    y += 4;
    for (const auto& [titulo, valor] : lineas) {
        y += 14;
        p.Tinta(kRojoOscuro);
        p.Escribe(412, y, titulo);
        p.Tinta(kTintaCifras);
        p.EscribeDerecha(639, y, valor);
    }
    return y;
}

}  // namespace

void EstadisSiete(Pagina& p) {
    p.Tinta(kNegro);
    p.Escribe(215, 5, "Jugador   Serie  Apuesta    Jugada");
    p.Linea(205, 19, 205 + 370, 19, kNegro);
    int y = 10;
    for (const int asiento : AsientosHastaElTurno()) {
        if (PuntosDe(asiento, 1) > 0) SeriesDe(p, y, asiento);
    }
    y += kAltoFila;

    const CartasConocidas conocidas = Conocidas();
    const int arriba = y + 32;
    const int finCuadro = CuadroDeCartas(p, arriba, conocidas);
    y = TablaDeValores(p, arriba, conocidas);
    if (ManoEnCurso && EsAsiento(JugadorActual) && ControlJuego[JugadorActual] == 2) {
        y = FigurasDelTurno(p, y, conocidas);
    }
    p.PosYTexto = y > finCuadro ? y : finCuadro;
}

}  // namespace vdr
