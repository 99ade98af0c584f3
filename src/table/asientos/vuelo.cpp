#include "table/asientos/vuelo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>

#include "core/codigos.h"
#include "table/marco/estado_disposicion.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/marco/esperas.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "table/dibujo/imagenes.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

int16_t A16(long long v) {
    return static_cast<int16_t>(std::clamp<long long>(v, std::numeric_limits<int16_t>::min(),
                                                      std::numeric_limits<int16_t>::max()));
}

long long Cercano(double v) { return static_cast<long long>(std::nearbyint(v)); }

bool DeLado(int orientacion) {
    return orientacion == kOrientacionGiro90 || orientacion == kOrientacionGiro270;
}

}  // namespace

// The hidden picture box that keeps the table as it was when a flight took off.
Superficie& Espejo() {
    Ventana& mesa = Mesa();
    Control* espejo = mesa.Busca("Pic_Espejo");
    if (!espejo) {
        espejo = &mesa.Agrega("Pic_Espejo");
        espejo->FijaVisible(false);
    }
    // The whole table: the window's own surface is the screen once laid out.
    const Superficie& fondo = mesa.Fondo();
    if (espejo->Ancho() != fondo.Ancho() || espejo->Alto() != fondo.Alto())
        espejo->Mueve(0, 0, fondo.Ancho(), fondo.Alto());
    return espejo->Lienzo();
}

// One axis of a frame: a coordinate nearer its target than its increment lands on it, and
// so does one whose increment is spent or points away, so no flight can miss its target.
void AvanzaEje(float& pos, int destino, int16_t& paso) {
    const float falta = static_cast<float>(destino) - pos;
    if (falta == 0.0f) return;
    const bool alejandose = paso != 0 && (falta > 0.0f) == (paso > 0);
    if (paso == 0 || alejandose || std::fabs(falta) < std::abs(paso)) {
        pos = static_cast<float>(destino);
        paso = 0;
        return;
    }
    pos -= static_cast<float>(paso);
}

int Pixel(float v) { return static_cast<int>(std::nearbyint(v)); }

void CalculaPasoMovimiento(int x0, int y0, int x1, int y1, int paso) {
    const long long dx = static_cast<long long>(x0) - x1;
    const long long dy = static_cast<long long>(y0) - y1;
    // A step of nothing would never arrive: the whole distance goes in one frame.
    if (paso <= 0) {
        PasoX = A16(dx);
        PasoY = A16(dy);
        return;
    }
    // Worked in wide integers: a short horizontal distance against a tall screen gives a
    // vertical share far beyond 16 bits before it is scaled back to the step.
    long long px = ((dx > 0) - (dx < 0)) * static_cast<long long>(paso);
    long long py = 0;
    if (dx != 0)
        py = Cercano(static_cast<double>(dy) / (std::llabs(dx) / static_cast<double>(paso)));
    if (std::llabs(py) > paso) {
        const double escala = std::llabs(py) / static_cast<double>(paso);
        px = Cercano(px / escala);
        py = Cercano(py / escala);
    }
    if (dx != 0 && px == 0) px = dx;
    if (dy != 0 && py == 0) py = dy;
    if (px == dx && py == 0 && std::llabs(px) >= paso) px = (dx > 0 ? 1 : -1) * paso;
    if (py == dy && px == 0 && std::llabs(py) >= paso) py = (dy > 0 ? 1 : -1) * paso;
    PasoX = A16(px);
    PasoY = A16(py);
}

void MueveCarta(int palo, int numero, float xInicio, float yInicio, int orientacionVuelo,
                int vistaVuelo, int xDestino, int yDestino, int orientacionFinal, int vistaFinal,
                int tapada) {
    Ventana& ventana = Mesa();
    Superficie& mesa = ventana.Fondo();
    AnchoAux = DeLado(orientacionVuelo) ? kAltoCarta : kAnchoCarta;
    AltoAux = DeLado(orientacionVuelo) ? kAnchoCarta : kAltoCarta;
    Superficie& espejo = Espejo();

    float x = xInicio;
    float y = yInicio;
    if (x != static_cast<float>(xDestino) || y != static_cast<float>(yDestino)) {
        CalculaPasoMovimiento(Pixel(x), Pixel(y), xDestino, yDestino, kPasoVuelo);
        espejo.Copia(0, 0, mesa.Ancho(), mesa.Alto(), mesa, 0, 0);
        ReproduceSonido(kSonidoCartaSale, kSonidoAsincrono);
        Reloj& reloj = *Plataforma().reloj;
        while (x != static_cast<float>(xDestino) || y != static_cast<float>(yDestino)) {
            InicioPausa = reloj.Milisegundos();
            mesa.Copia(Pixel(x), Pixel(y), AnchoAux, AltoAux, espejo, Pixel(x), Pixel(y));
            AvanzaEje(x, xDestino, PasoX);
            AvanzaEje(y, yDestino, PasoY);
            DibujaCarta(mesa, Pixel(x), Pixel(y), orientacionVuelo, palo, numero, vistaVuelo, 0);
            mesa.Refresca();
            Pausa(kPausaFotograma);
        }
        mesa.Copia(xDestino, yDestino, AnchoAux, AltoAux, espejo, xDestino, yDestino);
    }
    DibujaCarta(mesa, xDestino, yDestino, orientacionFinal, palo, numero, vistaFinal, tapada);
    mesa.Refresca();
    ReproduceSonido(kSonidoCartaLlega, kSonidoCompleto);
}

void VuelaCartaDelMazo(int jugador, int serie, int slot) {
    if (jugador < 1 || jugador > 4 || serie < 0 || serie > 4 || slot < 1 || slot > 54) return;
    const int n = std::clamp<int>(NumCartas[jugador][serie], 1, 54);
    const int16_t serieAnterior = SerieActual;
    SerieActual = static_cast<int16_t>(serie);
    HallaPosicionCarta(jugador, n, n);
    SerieActual = serieAnterior;
    const auto& carta = Cartas[jugador][serie][slot];
    MueveCarta(carta[AtrPalo], carta[AtrNumero], PosXMazo, PosYMazo, kOrientacionDerecha,
               kVistaReverso, PosXCarta, PosYCarta, OrientacionJugador[jugador], carta[AtrVista],
               carta[AtrTapada]);
}

}  // namespace vdr
