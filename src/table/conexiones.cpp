#include "table/conexiones.h"

#include <QFontMetrics>

#include "model/partida.h"
#include "table/tutor.h"
#include "platform/ventana.h"
#include "model/fin_partida.h"
#include "model/historico.h"
#include "table/abanico.h"
#include "table/arrastre.h"
#include "table/barra.h"
#include "table/bocadillos.h"
#include "table/continuar.h"
#include "model/estado_mesa.h"
#include "table/estado_dibujo.h"
#include "model/estado_mano.h"
#include "table/estado_senales.h"
#include "model/inicio_mano.h"
#include "table/ganchos.h"
#include "table/ganchos_mano.h"
#include "table/jugador.h"
#include "table/nombres.h"
#include "table/opciones.h"
#include "table/ordena.h"
#include "table/pulsadores.h"
#include "table/raton.h"
#include "table/reparto_manual.h"
#include "table/senales.h"
#include "table/tantos.h"
#include "table/ventana_mesa.h"
#include "table/vuelo.h"
#include "ui/caja_mensajes.h"
#include "ui/cursores.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

std::string Recortado(const std::string& s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}

}  // namespace

void PintaBotonContinuar(const std::string& linea1, const std::string& linea2, bool pulsado) {
    Control* boton = Mesa().Busca("Pic_BotContinuar");
    if (!boton) return;
    CargaBmpVario();
    Superficie& s = boton->Lienzo();
    s.Copia(0, 0, kAnchoCaraContinuar, kAltoCaraContinuar, Pic_BmpVario,
            pulsado ? kXCaraContinuarPulsada : 0, kYCaraContinuar);
    PonCursor(*boton, kCursorManoIndice);
    s.FijaFuente(FuenteSans(8, true));
    s.ColorTinta = Rgb(255, 255, 0);
    s.TextoTransparente = true;
    const std::string l1 = Recortado(linea1);
    const std::string l2 = Recortado(linea2);
    s.PosX = (kAnchoCaraContinuar - s.AnchoTexto(l1)) / 2;
    s.PosY = l2.empty() ? 10 : 3;
    s.Escribe(l1);
    if (!l2.empty()) {
        s.PosX = (kAnchoCaraContinuar - s.AnchoTexto(l2)) / 2;
        s.PosY = 18;
        s.Escribe(l2);
    }
    boton->FijaVisible(true);
    boton->Refresca();
}

void QuitaBotonContinuar() {
    if (Control* boton = Mesa().Busca("Pic_BotContinuar")) {
        boton->FijaVisible(false);
        boton->Refresca();
    }
}

void ConectaMesaCompleta() {
    ganchosMesa.ReproduceSonido = [](int id, bool espera) {
        ReproduceSonido(id, espera ? kSonidoCompleto : kSonidoAsincrono);
    };
    ganchosMesa.PintaBotonContinuar = PintaBotonContinuar;
    ganchosMesa.QuitaBotonContinuar = QuitaBotonContinuar;
    ganchosMesa.OcultaOpciones = OcultaSelOpciones;
    // A key with no match in progress is a press on "Comenzar una partida", refusal and all.
    ganchosMesa.PulsaComenzarPartida = [] { Pic_Boton_MouseDown(kBotonComenzar, 0, 0, 0, 0); };

    ganchosMano.MueveCarta = [](int palo, int numero, int x0, int y0, int o0, int v0, int x1,
                                int y1, int o1, int v1, int tapada) {
        MueveCarta(palo, numero, static_cast<float>(x0), static_cast<float>(y0), o0, v0, x1, y1,
                   o1, v1, tapada);
    };
    ganchosMano.HallaPosicionCarta = [](int jugador, int slot, int n) {
        HallaPosicionCarta(jugador, slot, n);
        return TipoPunto{PosXCarta, PosYCarta};
    };
    ganchosMano.OrdenaCartas = OrdenaCartas;
    ganchosMano.ParpadeaCarta = ParpadeaCarta;
    ganchosMano.EscribeNombresJugadores = EscribeNombresJugadores;
    ganchosMano.DibujaTantosJugador = DibujaTantosJugador;
    ganchosMano.TotalPuntosJugador = [](int j) { return static_cast<int>(TotalPuntosJugador(j)); };
    ganchosMano.TotalApostado = [](int j, int serie) { return static_cast<int>(TotalApostado(j, serie)); };
    ganchosMano.MuestraAviso = MuestraAviso;
    ganchosMano.BorraAviso = [] {
        Mesa().Fondo().CajaLlena(PosXAviso, PosYAviso, PosXAviso + 300, PosYAviso + 60, kVerdeMesa);
        Mesa().Refresca();
    };

    ganchosMano.ReparteManual = ReparteManualmente;

    EnganchesDeFinPartida().borraMesa = LimpiaMesa;
    EnganchesDeFinPartida().ocultaTantos = [](int asiento) {
        if (Control* c = Mesa().Busca("Pic_Tantos", asiento)) c->FijaVisible(false);
    };
    EnganchesDelHistorico().totalPuntosJugador = [](int j) {
        return static_cast<int>(TotalPuntosJugador(j));
    };
}

void DesconectaMesa() {
    ganchosMesa = GanchosMesa{};
    ganchosMano = GanchosMano{};
    RestauraEnganchesFinPartida();
}

}  // namespace vdr
