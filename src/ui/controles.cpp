#include "ui/controles.h"

#include <algorithm>
#include <limits>

#include <QString>

#include "model/estado_aplicacion.h"
#include "core/puntos.h"
#include "platform/eventos.h"
#include "platform/ficheros.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "ui/botones.h"
#include "ui/estado_controles.h"

namespace vdr {

namespace {

constexpr QRgb kRojo = Rgb(255, 0, 0);
constexpr QRgb kVerdeGris = Rgb(117, 148, 117);

// Sprites of the control strip.
constexpr int kFilaPiezas = 24;
constexpr int kSelectorSuelto = 0;
constexpr int kSelectorPulsado = 30;
constexpr int kVisorExtremo = 60;
constexpr int kVisorCuerpo = 64;
constexpr int kFlechasSueltas = 66;
constexpr int kFlechasPulsadas = 84;
constexpr int kLamparaApagada = 102;
constexpr int kLamparaEncendida = 120;

// The potentiometer's scale lies at (5, 15) of the control, so control column c shows
// strip column c − 5 and control row r strip row r − 15.
constexpr int kEscalaX = 5;
constexpr int kEscalaY = 15;
constexpr int kPotY = 17;
constexpr int kPotMargen = 8;  // the knob's left edge is at value + 8

const QImage& Tira() { return detalle::TiraControles(); }

std::string NombreValor(int indice, int valor) {
    if (indice < 0 || indice > kMaxIndiceSelector || valor < 1 || valor > kMaxValorSelector)
        return std::string();
    return detalle::Recorta(ValorSelector[indice][valor]);
}

// An arrow held this long on the clock repeats; a click let go sooner takes one step. The
// steps' own pauses follow the game speed and all but vanish at its top, so they cannot
// tell a click from a hold by themselves.
constexpr int kRetardoRepeticion = 400;

// After the first step: lets events through until the arrow is let go or has been held
// for the repetition delay since the press.
void AguardaRepeticion(int64_t pulsado, Ventana& ventana, bool ventanaVisible) {
    Reloj& reloj = *Plataforma().reloj;
    const int64_t hasta = pulsado + kRetardoRepeticion;
    while (PulsadoSpin && reloj.Milisegundos() < hasta) {
        DejaPasarEventos();
        if (ventanaVisible && !ventana.Visible()) PulsadoSpin = false;
        reloj.DuermeHasta(std::min<int64_t>(hasta, reloj.Milisegundos() + 10));
    }
}

int16_t A16Bits(double valor) {
    const int r = Redondea(std::clamp(valor, -32768.0, 32767.0));
    return static_cast<int16_t>(r);
}

}  // namespace

void DibujaBuleano(Control& control, int indice, bool valor) {
    Superficie& s = control.Lienzo();
    std::string sinTitulo;
    DibujaMarco(s, sinTitulo);
    s.Copia(4, 3, 17, 17, Tira(), valor ? kLamparaEncendida : kLamparaApagada, kFilaPiezas);
    ImprimeRelieve(s, 24, 4, detalle::Titulo(indice), false);
    detalle::PonCursor(control, kCursorManoIndice);
    control.Refresca();
}

void DibujaSelector(Control& control, int indice, int valor) {
    Superficie& s = control.Lienzo();
    std::string titulo = detalle::Titulo(indice);
    DibujaMarco(s, titulo);
    s.Copia(4, 14, 29, 20, Tira(), kSelectorSuelto, kFilaPiezas);
    DibujaVisorSelector(control);
    // The name is kept here, not in the shared message buffer, which may hold a message
    // being assembled while the settings window redraws.
    const std::string nombre = NombreValor(indice, valor);
    const int x = Redondea((s.Ancho() - 37 - s.AnchoTexto(nombre)) / 2.0 + 35);
    s.TextoTransparente = true;
    s.ColorTinta = kVerdeGris;
    s.PosX = x + 1;
    s.PosY = 20;
    s.Escribe(nombre);
    s.ColorTinta = kNegro;
    s.PosX = x;
    s.PosY = 19;
    s.Escribe(nombre);
    control.Refresca();
}

void DibujaVisorSelector(Control& control) {
    Superficie& s = control.Lienzo();
    s.Copia(35, 14, 5, 20, Tira(), kVisorExtremo, kFilaPiezas);
    for (int x = 40; x <= s.Ancho() - 5; ++x) s.Copia(x, 14, 1, 20, Tira(), kVisorCuerpo, kFilaPiezas);
}

void PulsaSelector(Control& control, int indice, int16_t& valor) {
    detalle::Suena(kSonidoPulsa);
    // The bound is tested before the entry is read: there is no value 16 to look at.
    int siguiente = valor + 1;
    if (siguiente > kMaxValorSelector || NombreValor(indice, siguiente).empty()) siguiente = 1;
    valor = static_cast<int16_t>(siguiente);
    control.Lienzo().Copia(4, 14, 29, 20, Tira(), kSelectorPulsado, kFilaPiezas);
    DibujaVisorSelector(control);
    control.Refresca();
    detalle::Pausa(210);
    DibujaSelector(control, indice, valor);
    detalle::Suena(kSonidoSuelta);
}

void DibujaPotenciometro(Control& control, int indice, int valor) {
    Superficie& s = control.Lienzo();
    std::string titulo = detalle::Titulo(indice);
    DibujaMarco(s, titulo);
    s.Copia(kEscalaX, kEscalaY, 121, 23, Tira(), 0, 0);
    DibujaCursorPot(control, std::clamp(valor, 0, 100) + kPotMargen, kPotY);
}

void DibujaCursorPot(Control& control, int x, int y) {
    Superficie& s = control.Lienzo();
    s.Estira(x, y, 13, 19, Tira(), x - 3, 2, 11, 19);
    s.Caja(x, y, x + 12, y + 18, kBlanco);
    s.Linea(x + 12, y, x + 12, y + 18, kGris);
    s.Linea(x, y + 18, x + 11, y + 18, kGris);
    s.Linea(x + 6, y + 1, x + 6, y + 16, kRojo);
    control.Refresca();
}

void MuevePotenciometro(Control& control, int16_t& valor, int x, int y) {
    if (detalle::CursorActual() == kCursorManoCerrada) {
        int d = x - PosXArrastre;
        if (valor + d < 0) d = -valor;
        if (valor + d > 100) d = 100 - valor;
        // The knob's place is restored from the very strip column the scale shows there,
        // so the ticks it uncovers line up with the rest of the scale.
        control.Lienzo().Copia(valor + kPotMargen, kPotY, 13, 19, Tira(),
                               valor + kPotMargen - kEscalaX, kPotY - kEscalaY);
        valor = static_cast<int16_t>(valor + d);
        DibujaCursorPot(control, valor + kPotMargen, kPotY);
        PosXArrastre = static_cast<int16_t>(x);
    }
    const bool sobreMando =
        valor + kPotMargen <= x && x <= valor + 20 && kPotY <= y && y <= kPotY + 18;
    const int cursor = detalle::CursorActual();
    if (sobreMando && cursor == kCursorPorDefecto) {
        detalle::PonCursor(control, kCursorManoAbierta);
    } else if (!sobreMando && cursor != kCursorPorDefecto) {
        detalle::PonCursor(control, kCursorPorDefecto);
    }
}

void PintaCuadroTexto(Control& cuadroTexto) {
    Superficie& s = cuadroTexto.Lienzo();
    const int w = s.Ancho();
    const int h = s.Alto();
    s.ColorFondo = kBlanco;
    s.Borra();
    s.GrosorLinea = 1;
    s.Linea(0, 0, w - 1, 0, kGris);
    s.Linea(0, 0, 0, h - 1, kGris);
    s.Linea(1, 1, w - 2, 1, kGrisOscuro);
    s.Linea(1, 1, 1, h - 2, kGrisOscuro);
    s.Linea(1, h - 2, w - 2, h - 2, kPlata);
    s.Linea(w - 2, 1, w - 2, h - 2, kPlata);
    s.TextoTransparente = true;
    s.ColorTinta = kNegro;
    s.PosX = 4;
    s.PosY = (h - s.AltoTexto()) / 2;
    s.Escribe(cuadroTexto.Texto);
}

std::string FormateaValorSpin(int indice, float valor) {
    // The number as the Spanish system writes it: no trailing zeros, a decimal comma.
    QString numero = QString::number(static_cast<double>(valor), 'g', 7);
    numero.replace('.', ',');
    return FormateaTexto(numero.toStdString(), detalle::Spin(indice).Formato);
}

void DibujaSpin(Control& control, Control& cuadroTexto, int indice, float valor) {
    Superficie& s = control.Lienzo();
    std::string sinTitulo;
    DibujaMarco(s, sinTitulo);
    s.Copia(s.Ancho() - 22, 4, 17, 21, Tira(), kFlechasSueltas, kFilaPiezas);
    ImprimeRelieve(s, 3, 7, detalle::Titulo(indice), false);
    const int ancho = static_cast<int>(detalle::Spin(indice).Formato.size()) * 7 + 12;
    // The text box lies on the window, not inside the spin: place it in window pixels.
    const int alto = cuadroTexto.Alto() > 1 ? cuadroTexto.Alto() : 19;
    cuadroTexto.Mueve(control.X() + s.Ancho() - ancho - 25, control.Y() + 5, ancho, alto);
    cuadroTexto.Padre().AlFrente(cuadroTexto);
    cuadroTexto.Texto = FormateaValorSpin(indice, valor);
    PintaCuadroTexto(cuadroTexto);
    control.Refresca();
}

void PulsaSpin(Control& control, Control& cuadroTexto, int indice, float& valor, int y) {
    if (control.Cursor != kCursorPorDefecto) PulsadoSpin = true;
    const DatosSpin datos = detalle::Spin(indice);
    const bool sube = y <= control.Alto() / 2;
    const bool conLimites = datos.Indicador == 0;
    Superficie& s = control.Lienzo();
    const int x = s.Ancho() - 22;
    const int filaDestino = sube ? 4 : 14;
    const int filaOrigen = kFilaPiezas + (sube ? 0 : 10);
    Ventana& ventana = control.Padre();
    const bool ventanaVisible = ventana.Visible();
    const int64_t pulsado = Plataforma().reloj->Milisegundos();
    bool primerPaso = true;
    try {
        while (PulsadoSpin) {
            if (conLimites && (sube ? valor >= datos.Maximo : valor <= datos.Minimo)) break;
            s.Copia(x, filaDestino, 17, 10, Tira(), kFlechasPulsadas, filaOrigen);
            control.Refresca();
            valor += sube ? datos.Paso : -datos.Paso;
            if (conLimites) {
                if (sube && valor > datos.Maximo) valor = datos.Maximo;
                if (!sube && valor < datos.Minimo) valor = datos.Minimo;
            }
            cuadroTexto.Texto = FormateaValorSpin(indice, valor);
            PintaCuadroTexto(cuadroTexto);
            cuadroTexto.Refresca();
            detalle::Suena(kSonidoPaso);
            detalle::Pausa(20);
            s.Copia(x, filaDestino, 17, 10, Tira(), kFlechasSueltas, filaOrigen);
            control.Refresca();
            detalle::Pausa(50);
            DejaPasarEventos();
            // A window closed while the arrow is held never delivers the release: without
            // this the repetition would run on behind the closed window.
            if (ventanaVisible && !ventana.Visible()) PulsadoSpin = false;
            if (primerPaso) AguardaRepeticion(pulsado, ventana, ventanaVisible);
            primerPaso = false;
        }
    } catch (...) {
        PulsadoSpin = false;
        throw;
    }
    AsignaValorSpin(indice, valor);
}

void AsignaValorSpin(int indice, double valor) {
    // A value beyond 16 bits is held at the nearest end rather than stopping the program.
    const int16_t v = A16Bits(valor);
    switch (indice) {
        case 71: RestoInicial = v; break;
        case 72: ApuestaSalida = v; break;
        case 73: ApuestaMaxima = v; break;
        case 74: LimitePartida = v; break;
        case 75: LimiteDescartes = v; break;
        case 76: PiedrasPorJuego = v; break;
        default: break;
    }
}

void ConectaBuleano(Control& control, int indice, bool& valor, std::function<void()> alCambiar) {
    control.AlPulsar = [&control, indice, &valor, alCambiar](int, int, int, int) {
        detalle::Suena(kSonidoPulsa);
        valor = !valor;
        DibujaBuleano(control, indice, valor);
        if (alCambiar) alCambiar();
    };
}

void ConectaSelector(Control& control, int indice, int16_t& valor,
                     std::function<void()> alCambiar) {
    detalle::PonCursor(control, kCursorManoIndice);
    control.AlPulsar = [&control, indice, &valor, alCambiar](int, int, int, int) {
        PulsaSelector(control, indice, valor);
        if (alCambiar) alCambiar();
    };
}

void ConectaPotenciometro(Control& control, int16_t& valor, std::function<void()> alCambiar) {
    control.AlPulsar = [&control](int, int, int x, int) {
        if (control.Cursor == kCursorPorDefecto) return;
        PosXArrastre = static_cast<int16_t>(x);
        detalle::PonCursor(control, kCursorManoCerrada);
    };
    control.AlMover = [&control, &valor, alCambiar](int, int, int x, int y) {
        const int16_t antes = valor;
        MuevePotenciometro(control, valor, x, y);
        if (valor != antes && alCambiar) alCambiar();
    };
    control.AlSoltar = [&control](int, int, int, int) {
        detalle::PonCursor(control, kCursorPorDefecto);
    };
}

void ConectaSpin(Control& control, Control& cuadroTexto, int indice, float& valor) {
    detalle::PonCursor(control, kCursorManoIndice);
    control.AlPulsar = [&control, &cuadroTexto, indice, &valor](int, int, int, int y) {
        PulsaSpin(control, cuadroTexto, indice, valor, y);
    };
    control.AlSoltar = [](int, int, int, int) { PulsadoSpin = false; };
}

}  // namespace vdr
