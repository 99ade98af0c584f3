// Room table/mus, Mus at the table: the Mus bet panel, the partners' faces, the stones and
// the drawn view's Mus events.
//
// The drawn table for the games that talk and pay in stones: the bubbles, the stones
// moving, the payments announced, the discards thrown, and the waits of the person at a
// seat that answers in rounds (the mus, the discards, the envites, the declarations).

#include <algorithm>
#include <string>
#include <vector>

#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "platform/eventos.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "table/asientos/abanico.h"
#include "table/persona/apostadora.h"
#include "table/asientos/bocadillos.h"
#include "table/mus/caras_mus.h"
#include "table/persona/continuar.h"
#include "table/marco/disposicion.h"
#include "table/marco/esperas.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"
#include "table/persona/fichas_mesa.h"
#include "table/persona/jugador.h"
#include "table/mus/piedras.h"
#include "table/persona/pulsadores.h"
#include "table/persona/raton.h"
#include "table/dibujo/sprites.h"
#include "platform/ventana.h"
#include "table/marco/ventana_mesa.h"
#include "table/marco/vista_dibujada.h"
#include "table/asientos/vuelo.h"
#include "ui/botones.h"
#include "ui/voz.h"

namespace vdr {

namespace {

constexpr int kAnchoPagos = 180;
constexpr int kPulsadoresRonda[] = {88, 98, 99, 100, 101, 102};

void DibujaLugarPiedras(int lugar) {
    if (lugar == 0) {
        DibujaPiedrasMesa();
    } else {
        DibujaPiedras(lugar);
    }
}

bool Manual(int j) { return j >= 1 && j <= 4 && ControlJuego[j] == 2; }

// The wait of a round: a computer seat without "Pausa entre jugadas" does not wait; anybody
// else waits for a button or Continue while the signals move on, at intervals of
// 1 − speed/100 seconds on the monotonic clock. Then the computer decides, fresh.
void EsperaDecision(void (*decide)(), void (*senas)()) {
    OrdenacionManual = false;
    JugadaManual = false;
    const int j = JugadorActual;
    if (!Manual(j) && !PausaEntreJugadas) {
        if (senas) senas();
    } else {
        MuestraBotonContinuar(false);
        RecalculaCursor();
        Reloj& reloj = *Plataforma().reloj;
        int64_t desde = reloj.Milisegundos();
        const int64_t intervalo = (100 - VelocidadJuego) * 10;
        // The wait sleeps until something happens: a tick of the table wakes it when the
        // next step of the signals is due, so the faces move while the person thinks.
        struct Despertador {
            explicit Despertador(int ms, bool activo) {
                if (activo) Mesa().ArrancaTic(ms, [] {});
            }
            ~Despertador() {
                if (MesaCargada()) Mesa().ParaTic();
            }
        } despertador(static_cast<int>(intervalo), senas != nullptr && MesaCargada());
        // The faces move on the person's time: a press made while they do still counts.
        const EsperaDeLaPersona espera(EsperandoJugador);
        while (EsperandoJugador) {
            EsperaEventos();
            if (!PartidaEnCurso) return;
            if (senas && reloj.Milisegundos() >= desde + intervalo) {
                senas();
                desde = reloj.Milisegundos();
            }
        }
    }
    OcultaBotonContinuar();
    TurnoManual = false;
    RecalculaCursor();
    if (decide) decide();
}

}  // namespace

void VistaDibujada::PiedrasCambiadas() {
    DispersaPiedras();
    DibujaTodasLasPiedras();
}

// Where the stones of a place lie: the centre pile (0), or the stones beside a seat.
void LugarPiedras(int lugar, int& x, int& y) {
    const int elemento = lugar == 0 ? 0 : lugar + kElementoPiedras;
    const int sub = lugar == 0 ? 5 : 1;
    x = PosX[elemento][sub];
    y = PosY[elemento][sub];
}

// The stone has already moved in the model: its place of departure is redrawn without it,
// the stone flies across like a chip, and its place of arrival is redrawn with it.
void VistaDibujada::PiedraMovida(int desde, int hacia) {
    constexpr int kPiedra = 7;
    DibujaLugarPiedras(desde);
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    LugarPiedras(desde, x0, y0);
    LugarPiedras(hacia, x1, y1);
    MueveFicha(kPiedra, static_cast<float>(x0), static_cast<float>(y0), x1, y1, 1, 0, 0);
    DibujaLugarPiedras(hacia);
    Mesa().Refresca();
}

namespace {

// The payment's lines as the panel shows them: each line of the driver broken at blanks
// wherever it would run past the panel's inner width, so a long line is never cut.
std::vector<std::string> LineasDelPago(const Superficie& s, const std::string& texto, int ancho) {
    std::vector<std::string> lineas;
    size_t inicio = 0;
    while (inicio <= texto.size()) {
        const size_t fin = texto.find("\r\n", inicio);
        const std::string linea =
            texto.substr(inicio, fin == std::string::npos ? std::string::npos : fin - inicio);
        std::string actual;
        size_t p = 0;
        while (p <= linea.size()) {
            size_t blanco = linea.find(' ', p);
            if (blanco == std::string::npos) blanco = linea.size();
            const std::string palabra = linea.substr(p, blanco - p);
            const std::string prueba = actual.empty() ? palabra : actual + " " + palabra;
            if (!actual.empty() && s.AnchoTexto(prueba) > ancho) {
                lineas.push_back(actual);
                actual = palabra;
            } else {
                actual = prueba;
            }
            p = blanco + 1;
        }
        lineas.push_back(actual);
        if (fin == std::string::npos) break;
        inicio = fin + 2;
    }
    return lineas;
}

std::string UneLineasDelPago(const std::string& texto) {
    std::string unido;
    unido.reserve(texto.size());
    for (size_t i = 0; i < texto.size(); ++i) {
        if (texto[i] == '\r' && i + 1 < texto.size() && texto[i + 1] == '\n') {
            unido += ' ';
            ++i;
        } else {
            unido += texto[i];
        }
    }
    return unido;
}

}  // namespace

void VistaDibujada::PagoAnunciado(int pareja, const std::string& texto, int lineas) {
    // One line is 25 pixels high, every further line about 15.7 more.
    static const int kAltos[] = {25, 25, 41, 56, 72};
    Ventana& mesa = Mesa();
    Control* encontrado = mesa.Busca("Pic_InformaPagos");
    Control& panel = encontrado ? *encontrado : mesa.Agrega("Pic_InformaPagos");
    Superficie& medida = panel.Lienzo();
    medida.FijaFuente(FuenteSans(8.25, true));
    const std::vector<std::string> partes = LineasDelPago(medida, texto, kAnchoPagos - 8);
    const int cuantas = std::max<int>(lineas, static_cast<int>(partes.size()));
    const int alto = cuantas <= 4 ? kAltos[std::max(cuantas, 1)] : 25 + (cuantas - 1) * 47 / 3;
    const int x = pareja == 1 ? 165 : (AnchoMesa - kAnchoPagos) / 2;
    const int y = pareja == 1 ? (AltoPantalla - alto) / 2 : 165;
    panel.Mueve(x, y, kAnchoPagos, alto);
    Superficie& s = panel.Lienzo();
    s.ColorFondo = kPlata;
    s.Borra();
    DibujaMarco3D(panel);
    s.FijaFuente(FuenteSans(8.25, true));
    s.ColorTinta = kNegro;
    s.TextoTransparente = true;
    int fila = 3;
    for (const std::string& parte : partes) {
        s.PosX = 4;
        s.PosY = fila;
        s.Escribe(parte);
        fila += 16;
    }
    panel.FijaVisible(true);
    mesa.AlFrente(panel);
    panel.Refresca();
    // The pair's first seat says what it is paid while the panel shows it; the panel's line
    // breaks are no pause in speech.
    if (vdr::Sonido && VocesJugadores && !texto.empty()) Habla(pareja, UneLineasDelPago(texto));
}

void VistaDibujada::PagoRetirado() {
    if (Control* c = Mesa().Busca("Pic_InformaPagos")) c->FijaVisible(false);
}

void VistaDibujada::GestoDeCara(int jugador, int gesto) { DibujaCara(jugador, gesto); }

void VistaDibujada::TurnoTerminado(int) {
    for (const int b : kPulsadoresRonda)
        if (Control* c = Mesa().Busca("Pic_Pulsador", b)) c->FijaVisible(false);
    OcultaApostadora();
}

void VistaDibujada::CartasDescartadas(int jugador, int n) {
    if (n <= 0) return;
    HallaPosicionCarta(jugador, CartasPorJugador / 2, CartasPorJugador);
    MueveCarta(0, 0, PosXCarta, PosYCarta, OrientacionJugador[jugador], kVistaReverso, PosXDescartes,
               PosYDescartes, kOrientacionDerecha, kVistaReverso, 0);
    DibujaMontonMesa(PosXDescartes, PosYDescartes, NumDescartes);
}

void JugadoresMesa::EligeMus(void (*decide)(), void (*senas)()) {
    if (Manual(JugadorActual)) DibujaJugador(JugadorActual);
    EsperaDecision(decide, senas);
}

void JugadoresMesa::EligeDescartes() {
    if (Manual(JugadorActual)) DibujaJugador(JugadorActual);
    EsperaContinuar();
}

void JugadoresMesa::EligeEnvite(void (*decide)(), void (*senas)()) {
    if (Manual(JugadorActual)) {
        DibujaJugador(JugadorActual);
        DibujaEnvitesMus();
    }
    EsperaDecision(decide, senas);
    OcultaApostadora();
}

void JugadoresMesa::EligeDeclaracion(void (*decide)(), void (*senas)()) {
    if (Manual(JugadorActual)) DibujaJugador(JugadorActual);
    EsperaDecision(decide, senas);
}

}  // namespace vdr
