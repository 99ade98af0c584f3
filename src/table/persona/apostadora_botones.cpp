// The buttons of the betting panel: each shows its press, and either changes the amount on
// the panel or ends the person's turn with the decision left for the waiting driver.

#include <algorithm>

#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/fichas.h"
#include "model/mensajes.h"
#include "platform/ficheros.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "platform/eventos.h"
#include "table/persona/apostadora.h"
#include "table/marco/esperas.h"
#include "table/persona/opciones.h"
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
// released or at their bound. The first step belongs to the press itself: pending events,
// among them the release of a tap, are let through only after it.
void Repite(bool& pulsado, int paso, int caption) {
    const int16_t minimo = ApuestaMayor != 0 ? ApuestaMayor : int16_t{2};
    int retardo = kRetardoPrimero;
    do {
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
    } while (pulsado);
    Suelta(caption);
}

}  // namespace

void Pic_APBotApostar_MouseDown(int indice) {
    Pulsa(indice, true);
    vdr::Pausa(kPausaPulsado);
    OcultaSelOpciones();
    if (EsperandoJugador) {
        const int j = JugadorActual;
        // Short of the highest bet with chips still in hand, a seat cannot stay in the hand.
        // Only a pot has a highest bet to reach; a seat with nothing left always may.
        if (PanelConBote() && Apuestas[j][SerieActual][FaseJuego] < ApuestaMayor &&
            SumaFichas(j) != 0) {
            MuestraMensaje("Apuesta insuficiente",
                           "Debe subir a un mínimo de " + std::to_string(ApuestaMayor) +
                               " para poder igualar la máxima apuesta y seguir jugando la mano.",
                           2, 1);
        } else {
            DecisionPorPareja = indice == kCaptionApostamos;
            Decide();
        }
    }
    Suelta(indice);
}

void Pic_APBotAnular_MouseDown() {
    Pulsa(kCaptionAnular, true);
    vdr::Pausa(kPausaPulsado);
    Suelta(kCaptionAnular);
    AnulaApostado(JugadorActual);
    DibujaApostadora();
}

void Pic_APBotIgualar_MouseDown() {
    Pulsa(kCaptionIgualar, true);
    vdr::Pausa(kPausaPulsado);
    Suelta(kCaptionIgualar);
    const int j = JugadorActual;
    const int importe = std::min<int>(ApuestaMayor - Apuestas[j][1][FaseJuego], SumaFichas(j));
    if (importe > 0) {
        // Chip by chip, so that a limit refuses only the chip that passes it.
        DesglosaFichas(importe);
        for (int ficha = 6; ficha >= 1; --ficha) {
            for (int n = FichasDesglose[ficha]; n > 0; --n) ApuestaFicha(j, ficha);
        }
    }
    if (SumaFichas(j) == 0) {
        Pic_APBotApostar_MouseDown(kCaptionApuesto);
    } else {
        DibujaApostadora();
    }
}

void Pic_APBotPasar_MouseDown(int indice) {
    Pulsa(indice, true);
    vdr::Pausa(kPausaPulsado);
    Suelta(indice);
    OcultaSelOpciones();
    if (EnvitesEnElPanel()) {
        ApuestaManual = 0;
        DecisionPorPareja = indice == kCaptionPasamos;
    } else {
        // A pass never becomes a bet: chips laid in this turn come back first.
        if (ApuestaManual > 0) AnulaApostado(JugadorActual);
        if (ApuestaMayor != 0) ApuestaManual = -1;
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
