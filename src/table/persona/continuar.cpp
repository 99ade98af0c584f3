#include "table/persona/continuar.h"

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/persona/barra.h"
#include "table/marco/esperas.h"
#include "table/asientos/estado_senales.h"
#include "table/asientos/nombres.h"
#include "table/persona/opciones.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

std::string Recorta(const std::string& texto) {
    const auto inicio = texto.find_first_not_of(' ');
    if (inicio == std::string::npos) return {};
    return texto.substr(inicio, texto.find_last_not_of(' ') - inicio + 1);
}

// What a click lets the computer do for an automatic seat in this game and phase.
std::string Accion() {
    const auto accion = JuegoEnCurso().AccionContinuar;
    return accion ? accion(FaseJuego) : std::string();
}

// The chip games leave the button without a caption in the phases that have no action.
bool SinTextoEnEstaFase() { return JuegoEnCurso().JuegaConFichas && Accion().empty(); }

// The button of the table window: its face (pressed or not) with the two caption lines and
// the pointing hand over it, shown. Before the table window exists there is no button.
void PintaBotonContinuar(const std::string& linea1, const std::string& linea2, bool pulsado) {
    if (!MesaCargada()) return;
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
    const std::string l1 = Recorta(linea1);
    const std::string l2 = Recorta(linea2);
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
    if (!MesaCargada()) return;
    if (Control* boton = Mesa().Busca("Pic_BotContinuar")) {
        boton->FijaVisible(false);
        boton->Refresca();
    }
}

}  // namespace

std::pair<std::string, std::string> TextoBotonContinuar() {
    if (!ManoEnCurso) return {"Continuar", ""};
    const RegistroJuego& juego = JuegoEnCurso();
    if (std::pair<std::string, std::string> propio;
        juego.TextoPropioContinuar && juego.TextoPropioContinuar(propio)) {
        return propio;
    }
    const int j = JugadorActual;
    if (j < 1 || j > 4) return {};
    const std::string nombre = Recorta(NombreJugador[j]);
    if (ControlJuego[j] == 2) return {nombre, "automático"};
    if (SinTextoEnEstaFase()) return {};
    std::string linea2 = nombre;
    if (juego.EsJuegoDeBanca && NumSeries[j] > 1) {
        linea2 += " (" + std::to_string(SerieActual) + ")";
    }
    return {Accion(), linea2};
}

void MuestraBotonContinuar(bool pulsado) {
    const auto [linea1, linea2] = TextoBotonContinuar();
    LineaContinuar[1] = linea1;
    LineaContinuar[2] = linea2;
    BotonContinuarPulsado = pulsado;
    BotonContinuarVisible = true;
    PintaBotonContinuar(LineaContinuar[1], LineaContinuar[2], pulsado);
    EsperandoJugador = true;
}

void OcultaBotonContinuar() {
    BotonContinuarVisible = false;
    BotonContinuarPulsado = false;
    QuitaBotonContinuar();
    EsperandoJugador = false;
}

void Pic_BotContinuar_MouseDown(int, int, int, int) {
    if (!EligiendoPalo) OcultaSelOpciones();
    if (!EsperandoJugador) return;
    ReproduceSonido(kSonidoBoton, kSonidoCompleto);
    MuestraBotonContinuar(true);
    Pausa(kPausaBotonPulsado);
    EsperandoJugador = false;
    JugadaManual = false;
    if (!PausaEntreJugadas) OcultaBotonContinuar();
}

void Form_KeyPress(int keyAscii) {
    constexpr int kEscape = 27;
    constexpr int kControlC = 3;
    if (keyAscii == 'q' || keyAscii == 'Q' || keyAscii == kEscape || keyAscii == kControlC) {
        return;
    }
    Pic_BotContinuar_MouseDown(0, 0, 0, 0);
    // With no match in progress the key is also a press on "Comenzar una partida", refusal
    // and all.
    if (!PartidaEnCurso) Pic_Boton_MouseDown(kBotonComenzar, 0, 0, 0, 0);
}

}  // namespace vdr
