#include "table/conexiones.h"

#include <QFontMetrics>

#include "table/tutor.h"
#include "platform/ventana.h"
#include "table/abanico.h"
#include "table/arrastre.h"
#include "table/barra.h"
#include "table/bocadillos.h"
#include "table/continuar.h"
#include "model/estado_mesa.h"
#include "table/estado_dibujo.h"
#include "model/estado_mano.h"
#include "table/estado_senales.h"
#include "table/ganchos.h"
#include "table/vista_dibujada.h"
#include "model/registro_juegos.h"
#include "table/jugador.h"
#include "table/nombres.h"
#include "table/opciones.h"
#include "model/ordena.h"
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
    static VistaDibujada vista;
    static JugadoresMesa jugadores;
    InstalaVista(&vista);
    InstalaJugadores(&jugadores);
    ganchosMesa.ReproduceSonido = [](int id, bool espera) {
        ReproduceSonido(id, espera ? kSonidoCompleto : kSonidoAsincrono);
    };
    ganchosMesa.PintaBotonContinuar = PintaBotonContinuar;
    ganchosMesa.QuitaBotonContinuar = QuitaBotonContinuar;
    ganchosMesa.OcultaOpciones = OcultaSelOpciones;
    // A key with no match in progress is a press on "Comenzar una partida", refusal and all.
    ganchosMesa.PulsaComenzarPartida = [] { Pic_Boton_MouseDown(kBotonComenzar, 0, 0, 0, 0); };

}

void DesconectaMesa() {
    ganchosMesa = GanchosMesa{};
    InstalaVista(nullptr);
    InstalaJugadores(nullptr);
}

}  // namespace vdr
