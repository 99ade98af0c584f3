// The buttons of the betting panel: each shows its press, and either changes the amount on
// the panel or ends the person's turn with the decision left for the waiting driver.

#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "platform/eventos.h"
#include "table/apostadora.h"
#include "table/esperas.h"
#include "table/opciones.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr int kPausaPulsado = 130;
constexpr int kRetardoPrimero = 450;
constexpr int kRetardoSiguientes = 150;
constexpr int kPausaTope = 120;
constexpr int kOrdago = 999;

void Pulsa(int caption, bool esperaSonido) {
    DibujaBotonApostadora(BotonApostadora(caption), true);
    ReproduceSonido(kSonidoPulsa, esperaSonido ? kSonidoCompleto : kSonidoAsincrono);
}

void Suelta(int caption) { DibujaBotonApostadora(BotonApostadora(caption), false); }

// The person's decision ends the wait.
void Decide() {
    EsperandoJugador = false;
    JugadaManual = true;
}

// "+" and "-" step the amount while held: at once, after 450 ms, then every 150 ms, until
// released or at their bound.
void Repite(bool& pulsado, int paso, int caption) {
    const int16_t minimo = ApuestaMayor != 0 ? ApuestaMayor : int16_t{2};
    int retardo = kRetardoPrimero;
    DejaPasarEventos();
    while (pulsado) {
        const bool cabe = paso > 0 ? ApuestaManual < PiedrasPorJuego : ApuestaManual > minimo;
        if (!cabe) {
            vdr::Pausa(kPausaTope);
            pulsado = false;
            break;
        }
        if (EsperandoJugador) {
            ApuestaManual = static_cast<int16_t>(ApuestaManual + paso);
            DibujaEnvitesMus();
        }
        vdr::Pausa(retardo);
        retardo = kRetardoSiguientes;
        DejaPasarEventos();
    }
    Suelta(caption);
}

}  // namespace

void Pic_APBotApostar_MouseDown(int indice) {
    Pulsa(indice, true);
    vdr::Pausa(kPausaPulsado);
    OcultaSelOpciones();
    if (EsperandoJugador) {
        DecisionPorPareja = indice == kCaptionApostamos;
        Decide();
    }
    Suelta(indice);
}

void Pic_APBotPasar_MouseDown(int indice) {
    Pulsa(indice, true);
    vdr::Pausa(kPausaPulsado);
    Suelta(indice);
    OcultaSelOpciones();
    if (JuegoEnCurso().FijaOpcionesEnvite) {
        ApuestaManual = 0;
        DecisionPorPareja = indice == kCaptionPasamos;
    } else if (ApuestaMayor != 0) {
        ApuestaManual = -1;
    }
    EsperandoJugador = false;
    JugadaManual = true;
}

void Pic_APBotOrdago_MouseDown() {
    Pulsa(kCaptionOrdago, true);
    vdr::Pausa(kPausaPulsado);
    OcultaSelOpciones();
    if (EsperandoJugador) {
        ApuestaManual = kOrdago;
        DecisionPorPareja = true;
        Decide();
    }
    Suelta(kCaptionOrdago);
}

void Pic_APBotMas_MouseDown() {
    Pulsa(kCaptionMas, false);
    PulsadoMas = true;
    OcultaSelOpciones();
    Repite(PulsadoMas, 1, kCaptionMas);
}

void Pic_APBotMas_MouseUp() { PulsadoMas = false; }

void Pic_APBotMenos_MouseDown() {
    Pulsa(kCaptionMenos, true);
    PulsadoMenos = true;
    OcultaSelOpciones();
    Repite(PulsadoMenos, -1, kCaptionMenos);
}

void Pic_APBotMenos_MouseUp() { PulsadoMenos = false; }

}  // namespace vdr
