#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/estado_aplicacion.h"
#include "table/estado_disposicion.h"
#include "games/cinquillo/cinquillo.h"
#include "games/trick/estado_bazas.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/ventana.h"
#include "model/estado_marcador.h"
#include "model/fin_partida.h"
#include "table/abanico.h"
#include "model/carta_jugada.h"
#include "model/cartas.h"
#include "table/continuar.h"
#include "table/esperas.h"
#include "model/estado_mesa.h"
#include "table/estado_dibujo.h"
#include "model/inicio_mano.h"
#include "table/jugador.h"
#include "table/nombres.h"
#include "table/senales.h"
#include "table/sprites.h"
#include "table/sugerencia.h"
#include "model/turno.h"
#include "table/ventana_mesa.h"
#include "table/vuelo.h"
#include "ui/cursores.h"
#include "platform/mensajes.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr int kSonidoFinMano = 14;
constexpr int kTemaTutor = 17;
constexpr int kTemaMasAyuda = 15;

// Draws the four columns that grow out of the fives, the Rey at the top, each lower card
// covering the one above it.
void DibujaColumnas() {
    Superficie& mesa = Mesa().Fondo();
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 13; numero >= 1; --numero) {
            if (!NumeroEnJuego[numero] || JugadorDeCarta[palo][numero] == 0) continue;
            PosicionCartaCinquillo(palo, numero);
            DibujaCarta(mesa, PosXCinquillo, PosYCinquillo, kOrientacionDerecha, palo, numero,
                        kVistaCara, 0);
        }
    }
    Mesa().Refresca();
}

// One turn; false when the match stopped. `termina` is set when the seat emptied its hand.
bool Turno(bool& termina) {
    AvanzaJugador(JugadorActual);
    const int yo = JugadorActual;
    if (ControlJuego[yo] == 2) MuestraAyudaFase(AzarTurno < 0.25 ? kTemaTutor : kTemaMasAyuda);
    DejaPasarEventos();
    if (!PartidaEnCurso) return false;
    PonCursor(Mesa(), kCursorPorDefecto);
    if (yo == JugadorMano) NumVuelta = static_cast<int16_t>(NumVuelta + 1);
    AzarTurno = ElAzar().Rnd();
    DecideJugadaCinquillo();
    if (NumJugadasPosibles == 0) return true;  // passes: nothing shown, no pause

    SenalaTurno();
    Pausa(300);
    TurnoManual = ControlJuego[yo] == 2;
    if (TurnoManual && AzarTurno < 0.4) MuestraAyudaFase(kTemaTutor);
    DecideJugadaCinquillo();
    EsperaContinuar();
    if (!PartidaEnCurso) return false;
    if (!JugadaManual) DecideJugadaCinquillo();

    const int slot = PosCartaElegida;
    if (slot < 1 || slot > NumCartas[yo][1]) return true;
    const CartaJugada carta = SacaCartaDeMano(yo, slot);
    if (NumVuelta >= 0 && NumVuelta <= 40) {
        CartasJugadas[NumVuelta][yo][1] = static_cast<int16_t>(carta.palo);
        CartasJugadas[NumVuelta][yo][2] = static_cast<int16_t>(carta.numero);
    }
    JugadorDeCarta[carta.palo][carta.numero] = static_cast<int16_t>(yo);
    PosicionCartaCinquillo(carta.palo, carta.numero);
    VuelaCartaJugada(yo, slot, carta, PosXCinquillo, PosYCinquillo);
    DibujaColumnas();
    Pausa(500);
    PonCursor(Mesa(), kCursorPorDefecto);
    OcultaSugerencia();
    termina = NumCartas[yo][1] == 0;
    return true;
}

// The end of a hand; false when the match stopped during its wait.
bool FinDeMano() {
    FaseJuego = 9;
    OcultaBotonContinuar();
    ManoEnCurso = false;
    GanadorMano = JugadorActual;
    DescubreCartas(0, 1);
    ReproduceSonido(kSonidoFinMano, kSonidoAsincrono);
    ParpadeaIconoJugador(GanadorMano);

    int puntos[5] = {};
    for (int s = 1; s <= 4; ++s) {
        if (s == GanadorMano) continue;
        for (int k = 1; k <= NumCartas[s][1]; ++k) {
            puntos[s] += PuntosNegativosCinquillo(Cartas[s][1][k][AtrNumero]);
        }
        puntos[GanadorMano] += puntos[s];
    }
    // The losers, fewest points first.
    std::vector<int> perdedores;
    for (int s = 1; s <= 4; ++s) {
        if (s != GanadorMano && EstadoJugador[s] == 1) perdedores.push_back(s);
    }
    std::stable_sort(perdedores.begin(), perdedores.end(),
                     [&](int a, int b) { return puntos[a] < puntos[b]; });
    std::string texto;
    for (int s : perdedores) {
        texto += NombreJugador[s] + " : " + std::to_string(puntos[s]) +
                 (puntos[s] == 1 ? " punto negativo." : " puntos negativos.") + SaltoLinea;
    }
    texto += SaltoLinea;
    texto += GanadorMano == 4 ? NombreJugador[4] + ", has ganado la mano. "
                              : "Ha ganado la mano " + NombreJugador[GanadorMano];
    TextoMensaje = texto;
    Pausa(750);
    MuestraMensaje("Final de la mano", TextoMensaje, 5, 1);

    MuestraBotonContinuar(false);
    while (EsperandoJugador) {
        DejaPasarEventos();
        if (!PartidaEnCurso) return false;
    }
    OcultaBotonContinuar();
    if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
        TipoManoJugada& r = ManosJugadas[NumMano];
        r.Marcas[GanadorMano][1] = 1;
        for (int s = 1; s <= 4; ++s) {
            r.Anotacion[s] = std::to_string(puntos[s]);
            r.Detalle[s] = std::string(static_cast<size_t>(NumCartas[s][1]), ' ');
        }
    }
    ManosGanadas[GanadorMano] = static_cast<int16_t>(ManosGanadas[GanadorMano] + 1);
    return true;
}

}  // namespace

void PosicionCartaCinquillo(int palo, int numero) {
    AnchoAux = static_cast<int16_t>(
        std::min(106, static_cast<int>(std::floor((ZonaIzquierda[3] - ZonaDerecha[1] - 1 - 101) / 3.0))));
    const int x = CentroMesaX - 2 - 2 * AnchoAux + (palo - 1) * AnchoAux;
    AltoAux = static_cast<int16_t>(std::floor((ZonaArriba[4] - ZonaAbajo[2] - 141) / 9.0));
    bool sube = false;
    if (AltoAux < 22) {
        AltoAux = static_cast<int16_t>(AltoAux - 1);
        const int encima = numero == 7 ? 10 : numero + 1;
        if (numero == 5) {
            sube = JugadorDeCarta[palo][4] != 0 && JugadorDeCarta[palo][6] == 0;
        } else if (numero != 12 && numero > 5) {
            sube = JugadorDeCarta[palo][encima] == 0;
        }
    }
    int fila = 12 - numero;
    if (fila > 2) fila -= 2;
    const double y = CentroMesaY - (9.0 * AltoAux + 141) / 2 + fila * AltoAux;
    PosXCinquillo = static_cast<int16_t>(x);
    PosYCinquillo = static_cast<int16_t>(std::nearbyint(y) - (sube ? 9 : 0));
}

void PartidaCinquillo() {
    while (true) {
        IniciaMano();
        if (!PartidaEnCurso || !ManoEnCurso) return;
        FaseJuego = 4;
        if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
            ManosJugadas[NumMano].Sale = NombreJugador[JugadorMano];
        }
        NumVuelta = 0;
        JugadorActual = JugadorMano;
        RetrocedeJugador(JugadorActual);
        bool termina = false;
        while (!termina) {
            if (!Turno(termina)) return;
        }
        if (!FinDeMano()) return;
        if (ManosGanadas[GanadorMano] >= LimitePartida) {
            GanadorPartida = GanadorMano;
            FinalizaPartida();
            return;
        }
    }
}

}  // namespace vdr
