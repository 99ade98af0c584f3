// The push buttons of the players window: "Voz" opens the voice panel of its seat under
// itself, "Prueba de voz" speaks a test sentence in that seat's voice, and "Cambiar" steps
// the card-back design.

#include <algorithm>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "settings/personal.h"
#include "table/dibujo/imagenes.h"
#include "ui/botones.h"
#include "ui/controles.h"
#include "ui/cursores.h"
#include "ui/sonidos.h"
#include "ui/voz.h"

namespace vdr {

namespace {

constexpr int kPulsadorCambiar = 89;
constexpr int kPulsadorPrueba = 90;
constexpr QRgb kAzul = Rgb(0, 0, 255);

}  // namespace

void FormularioPersonal::Pic_Pulsador_MouseDown(int indice) {
    if (indice != kPulsadorPrueba) MuestraPanelVoz(false);
    Control& boton = *ventana_.Busca("Pic_Pulsador", indice);
    if (indice == kPulsadorCambiar) {
        DibujaBoton(boton, indice, true, true, kBotonVertical);
        // The eight designs follow each other in a cycle.
        DisenoReverso = static_cast<int16_t>(
            DisenoReverso >= 1 && DisenoReverso < kDisenosReverso ? DisenoReverso + 1 : 1);
        DibujaReverso();
        ventana_.Refresca();
        DibujaBoton(boton, indice, false, true, kBotonVertical);
    } else if (indice >= 91 && indice <= 94) {
        DibujaBoton(boton, indice, true, true, kBotonHorizontal);
        // The panel hangs just below the button, its right edge five pixels past the
        // button's; at the bottom seat it rises as far as it must to stay in the window.
        Control& panel = *ventana_.Busca("Pic_ModiVoz");
        const int y = std::min(boton.Y() + 24, ventana_.Alto() - kAltoPanelVoz);
        panel.Mueve(boton.X() - 108, y);
        jugadorVoz_ = indice - 90;
        DibujaPanelModiVoz();
        DibujaBoton(boton, indice, false, true, kBotonHorizontal);
    } else if (indice == kPulsadorPrueba) {
        DibujaBoton(boton, indice, true, true, kBotonHorizontal);
        if (jugadorVoz_ >= 1 && jugadorVoz_ <= 4) {
            Habla(jugadorVoz_, kPruebaDeVoz + NombreJugador[jugadorVoz_]);
        }
        DibujaBoton(boton, indice, false, true, kBotonHorizontal);
    }
}

void FormularioPersonal::DibujaPanelModiVoz() {
    Control& panel = *ventana_.Busca("Pic_ModiVoz");
    panel.Mueve(panel.X(), panel.Y(), kAnchoPanelVoz, kAltoPanelVoz);
    Superficie& s = panel.Lienzo();
    s.ColorFondo = kPlata;
    s.Borra();
    DibujaMarco3D(panel);
    const int x = panel.X();
    const int y = panel.Y();

    Control& sexo = *ventana_.Busca("Pic_Selector", 10);
    sexo.Mueve(x + 7, y + 5);
    DibujaSelector(sexo, 10, SexoVoz[jugadorVoz_]);
    Control& tono = *ventana_.Busca("Pic_Potenciometro", 66);
    tono.Mueve(x + 7, y + 46);
    DibujaPotenciometro(tono, 66, TonoVoz[jugadorVoz_]);
    Control& velocidad = *ventana_.Busca("Pic_Potenciometro", 67);
    velocidad.Mueve(x + 7, y + 92);
    DibujaPotenciometro(velocidad, 67, VelocidadVoz[jugadorVoz_]);

    Control& prueba = *ventana_.Busca("Pic_Pulsador", kPulsadorPrueba);
    prueba.Mueve(x + 25, y + 141, 99, 23);
    DibujaBoton(prueba, kPulsadorPrueba, false, false, kBotonHorizontal);

    // The label grows to hold its text, and then ends inside the panel's border.
    Control& cerrar = *ventana_.Busca("Lab_Cerrar");
    const int ancho = std::max(60, cerrar.Lienzo().AnchoTexto(cerrar.Texto) + 1);
    const int izquierda = std::min(79, kAnchoPanelVoz - 3 - ancho);
    cerrar.Mueve(x + izquierda, y + 168, ancho, 14);
    Superficie& e = cerrar.Lienzo();
    e.ColorFondo = kPlata;
    e.Borra();
    e.TextoTransparente = true;
    e.ColorTinta = kAzul;
    e.PosX = 0;
    e.PosY = 0;
    e.Escribe(cerrar.Texto);
    PonCursor(cerrar, kCursorManoIndice);

    MuestraPanelVoz(true);
}

void FormularioPersonal::MuestraPanelVoz(bool visible) {
    ventana_.Busca("Pic_ModiVoz")->FijaVisible(visible);
    ventana_.Busca("Pic_Selector", 10)->FijaVisible(visible);
    ventana_.Busca("Pic_Potenciometro", 66)->FijaVisible(visible);
    ventana_.Busca("Pic_Potenciometro", 67)->FijaVisible(visible);
    ventana_.Busca("Pic_Pulsador", kPulsadorPrueba)->FijaVisible(visible);
    ventana_.Busca("Lab_Cerrar")->FijaVisible(visible);
    ventana_.Refresca();
}

void FormularioPersonal::Lab_Cerrar_Click() {
    ReproduceSonido(kSonidoBoton, kSonidoCompleto);
    MuestraPanelVoz(false);
}

}  // namespace vdr
