/*
 * Chooses the two caption lines of the continue button, shows or hides it, and turns a click or
 * key press into the end of a wait. MuestraBotonContinuar and OcultaBotonContinuar set and clear
 * EsperandoJugador together with the hooks that paint the button.
 */
#include "table/continuar.h"

#include "model/estado_aplicacion.h"
#include "table/esperas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/ganchos.h"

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

}  // namespace

std::pair<std::string, std::string> TextoBotonContinuar() {
    // With no hand in progress the button simply reads "Continuar".
    if (!ManoEnCurso) return {"Continuar", ""};
    const RegistroJuego& juego = JuegoEnCurso();
    if (std::pair<std::string, std::string> propio;
        juego.TextoPropioContinuar && juego.TextoPropioContinuar(propio)) {
        return propio;
    }
    const int j = JugadorActual;
    if (j < 1 || j > 4) return {};
    const std::string nombre = Recorta(NombreJugador[j]);
    // Seats with ControlJuego 2 show their name and "automático" instead of an action.
    if (ControlJuego[j] == 2) return {nombre, "automático"};
    if (SinTextoEnEstaFase()) return {};
    std::string linea2 = nombre;
    // In bank games a player with several hands gets the current hand's number after their name,
    // such as "Ana (2)".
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
    Llama(ganchosMesa.PintaBotonContinuar, LineaContinuar[1], LineaContinuar[2], pulsado);
    EsperandoJugador = true;
}

void OcultaBotonContinuar() {
    BotonContinuarVisible = false;
    BotonContinuarPulsado = false;
    Llama(ganchosMesa.QuitaBotonContinuar);
    EsperandoJugador = false;
}

void Pic_BotContinuar_MouseDown(int, int, int, int) {
    if (!EligiendoPalo) Llama(ganchosMesa.OcultaOpciones);
    if (!EsperandoJugador) return;
    Llama(ganchosMesa.ReproduceSonido, kSonidoContinuar, true);
    MuestraBotonContinuar(true);
    // The pressed image stays shown for this pause, and only then does the wait end. The button
    // stays visible when PausaEntreJugadas is set.
    Pausa(kPausaBotonPulsado);
    EsperandoJugador = false;
    JugadaManual = false;
    if (!PausaEntreJugadas) OcultaBotonContinuar();
}

void Form_KeyPress(int keyAscii) {
    constexpr int kEscape = 27;
    constexpr int kControlC = 3;
    // These keys are ignored. Any other key acts as a click on the button and, with no match in
    // progress, starts one.
    if (keyAscii == 'q' || keyAscii == 'Q' || keyAscii == kEscape || keyAscii == kControlC) {
        return;
    }
    Pic_BotContinuar_MouseDown(0, 0, 0, 0);
    if (!PartidaEnCurso) Llama(ganchosMesa.PulsaComenzarPartida);
}

}  // namespace vdr
