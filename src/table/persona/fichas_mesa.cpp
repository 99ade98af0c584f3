/*
 * Draws money moves on the table window. The VistaDibujada callbacks redraw the piles a change
 * touched and fly the chip with MueveFicha between a seat's pile (seat 0 being the pot), its bet
 * spot and another seat's pile. The start or end of each flight is a pile position derived from
 * the count Fichas now holds, one more or one less where the chip has already left or arrived.
 * MueveFicha keeps a copy of the table in the Espejo surface and restores the chip-sized square
 * behind the sprite every frame, so whatever must stay visible behind a flight has to be drawn
 * before it is called. DibujaFichasJugador does not refresh; the callbacks that move money end
 * with Mesa().Refresca().
 */
#include "table/persona/apostadora.h"
#include "table/persona/fichas_mesa.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include "core/codigos.h"
#include "model/apuestas.h"
#include "model/estado_apuestas.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/marco/esperas.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"
#include "table/persona/jugador.h"
#include "table/asientos/nombres.h"
#include "table/asientos/tantos.h"
#include "table/marco/ventana_mesa.h"
#include "table/marco/vista_dibujada.h"
#include "table/asientos/vuelo.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr int kPausaSerieAbierta = 220;

// Rounds to the nearest pixel, so a flight's float position maps to the same pixel when it is
// drawn and when it is restored.
int Pixel(float v) { return static_cast<int>(std::nearbyint(v)); }
bool EsAsiento(int j) { return j >= 1 && j <= 4; }
int Orientacion(int asiento) {
    // Seats outside 0..4 fall back to orientation 1.
    return asiento >= 0 && asiento <= 4 ? OrientacionJugador[asiento] : 1;
}
int Cuenta(int asiento, int ficha) {
    // A seat outside 0..4 or a kind outside 1..6 reads as 0 chips, so callers may pass any seat
    // without checking bounds.
    return asiento >= 0 && asiento <= 4 && ficha >= 1 && ficha <= 6 ? Fichas[asiento][ficha] : 0;
}


// The seat's bet spot.
int XPuesto(int jugador) { return PosX[kElementoMarcador + jugador][1]; }
// Column 1 of the marker element kElementoMarcador + jugador holds the spot's position.
int YPuesto(int jugador) { return PosY[kElementoMarcador + jugador][1]; }

void EscribeApuesta(int jugador, int importe) {
    std::string texto = std::to_string(importe);
    EscribeValorZona(jugador, texto);
}

// The spot emptied and its figure written; the chip still lying there drawn again.
void RehaceElPuesto(int jugador, int debajo, int importe) {
    BorraZonaJugador(kElementoMarcador + jugador);
    // Only when `debajo` names a chip kind is one redrawn; 0 leaves the spot bare.
    if (debajo > 0) DibujaFicha(XPuesto(jugador), YPuesto(jugador), debajo, Orientacion(jugador));
    EscribeApuesta(jugador, importe);
}

}  // namespace

int XPilaFichas(int jugador, int ficha, int n) {
    return PosX[jugador][ficha] + DesplazaFichaX(jugador, n);
}
int YPilaFichas(int jugador, int ficha, int n) {
    return PosY[jugador][ficha] + DesplazaFichaY(jugador, n);
}

void DibujaFichasJugador(int jugador) {
    // Seat 0 is the pot; any other number outside 1..4 is ignored.
    if (jugador < 0 || jugador > 4) return;
    const bool ocultas = SeOcultanFichas(jugador);
    // The zone is erased even when the chips are hidden, so a hidden seat shows neither piles nor
    // figure.
    BorraZonaJugador(jugador);
    if (ocultas) return;
    // Kinds go from 6 down to 1 and each pile from its first chip up, so later chips are drawn
    // over earlier ones.
    for (int k = 6; k >= 1; --k) {
        for (int n = 1; n <= Fichas[jugador][k]; ++n)
            DibujaFicha(XPilaFichas(jugador, k, n), YPilaFichas(jugador, k, n), k,
                        Orientacion(jugador));
    }
    // A seat left without money keeps no figure of what it had.
    std::string cifra = std::to_string(SumaFichas(jugador));
    EscribeCifraJugador(jugador, cifra);
}

void MueveFicha(int ficha, float x0, float y0, int x1, int y1, int orientacion, int fichaOrigen,
                int asientoOrigen) {
    Ventana& ventana = Mesa();
    Superficie& mesa = ventana.Fondo();
    // The leftover chip is drawn before the mirror copy below is taken, so restoring the
    // background each frame keeps it visible under the flight.
    if (fichaOrigen > 0) DibujaFicha(Pixel(x0), Pixel(y0), fichaOrigen, Orientacion(asientoOrigen));
    Superficie& espejo = Espejo();

    float x = x0;
    float y = y0;
    // With the rounded start already on the target there is no flight; only the sound plays.
    if (Pixel(x) != x1 || Pixel(y) != y1) {
        // The start is snapped to whole pixels, and the step is computed from those same rounded
        // coordinates.
        x = static_cast<float>(Pixel(x));
        y = static_cast<float>(Pixel(y));
        CalculaPasoMovimiento(Pixel(x), Pixel(y), x1, y1, kPasoVueloFicha);
        // Snapshot of the whole table, taken once: the background every frame restores.
        espejo.Copia(0, 0, mesa.Ancho(), mesa.Alto(), mesa, 0, 0);
        Reloj& reloj = *Plataforma().reloj;
        while (x != static_cast<float>(x1) || y != static_cast<float>(y1)) {
            // Each frame's start time is stamped in InicioPausa before its drawing, ahead of the
            // frame's Pausa.
            InicioPausa = reloj.Milisegundos();
            // Erases the previous frame's sprite by copying back the kLadoFicha square from the
            // snapshot.
            mesa.Copia(Pixel(x), Pixel(y), kLadoFicha, kLadoFicha, espejo, Pixel(x), Pixel(y));
            AvanzaEje(x, x1, PasoX);
            AvanzaEje(y, y1, PasoY);
            DibujaFicha(Pixel(x), Pixel(y), ficha, orientacion);
            mesa.Refresca();
            Pausa(kPausaFotograma);
        }
    }
    ReproduceSonido(kSonidoFicha, kSonidoAsincrono);
    mesa.Refresca();
}

// The drawn table's side of the money: every chip the rules move flies.

void VistaDibujada::FichasCambiadas(int jugador) {
    DibujaFichasJugador(jugador);
    Mesa().Refresca();
}

void VistaDibujada::FichaApostada(int jugador, int ficha) {
    // Redrawing first shows the seat's piles without the bet chip, which then takes off from the
    // top of that kind's pile.
    DibujaFichasJugador(jugador);
    const int n = Cuenta(jugador, ficha);
    const float x0 = static_cast<float>(XPilaFichas(jugador, ficha, n));
    const float y0 = static_cast<float>(YPilaFichas(jugador, ficha, n));
    // Banking games put the chip on the seat's bet spot and write the serie's new total there; the
    // others send it to the pot, seat 0.
    if (JuegoDeBanca) {
        MueveFicha(ficha, x0, y0, XPuesto(jugador), YPuesto(jugador), Orientacion(jugador), 0,
                   jugador);
        EscribeApuesta(jugador, TotalApostado(jugador, SerieActual));
    } else {
        // The pot already counts the chip: it lands on the pile as it stood.
        const int enBote = std::max(Cuenta(0, ficha) - 1, 0);
        // Example: with 3 chips of this kind now counted in the pot, the chip flies to the place
        // of the 2nd and the pot is then redrawn with all 3.
        MueveFicha(ficha, x0, y0, XPilaFichas(0, ficha, enBote), YPilaFichas(0, ficha, enBote),
                   Orientacion(jugador), 0, jugador);
        DibujaFichasJugador(0);
    }
    Mesa().Refresca();
}

void VistaDibujada::FichaRetirada(int jugador, int ficha, int debajo) {
    const int n = Cuenta(jugador, ficha);
    const int x1 = XPilaFichas(jugador, ficha, n);
    const int y1 = YPilaFichas(jugador, ficha, n);
    if (JuegoDeBanca) {
        // With no chip left underneath, the spot is erased before the flight so that MueveFicha's
        // snapshot does not keep the departing chip on the spot.
        if (debajo == 0) BorraZonaJugador(kElementoMarcador + jugador);
        MueveFicha(ficha, static_cast<float>(XPuesto(jugador)),
                   static_cast<float>(YPuesto(jugador)), x1, y1, Orientacion(jugador), debajo,
                   jugador);
        // The figure written back is column 2 of Apuestas at the serie clamped to 0..4.
        RehaceElPuesto(jugador, debajo, Apuestas[jugador][std::clamp<int>(SerieActual, 0, 4)][2]);
    } else {
        // The pot is redrawn without the chip first; the chip then starts one place above the
        // pot's pile, where it lay. Example: 2 left in the pot gives a start at the 3rd place.
        DibujaFichasJugador(0);
        const int enBote = Cuenta(0, ficha) + 1;
        MueveFicha(ficha, static_cast<float>(XPilaFichas(0, ficha, enBote)),
                   static_cast<float>(YPilaFichas(0, ficha, enBote)), x1, y1, Orientacion(jugador),
                   0, jugador);
    }
    // The panel's displays follow a chip taken back by its own button.
    if (ApostadoraVisible()) DibujaFichasApostadora();
    Mesa().Refresca();
}

void VistaDibujada::TurnoDeApuesta(int jugador) {
    // The betting panel appears only for seats 1..4 whose ControlJuego is 2.
    if (jugador >= 1 && jugador <= 4 && ControlJuego[jugador] == 2) DibujaApostadora();
}

void VistaDibujada::FinTurnoDeApuesta() { OcultaApostadora(); }

void VistaDibujada::FichaPagada(int banca, int jugador, int ficha) {
    // The bank's count no longer includes the paid chip, so it starts one place above the bank's
    // pile; the seat's count already includes it, so it lands on the seat's new top.
    const int nb = Cuenta(banca, ficha) + 1;
    const int n = Cuenta(jugador, ficha);
    MueveFicha(ficha, static_cast<float>(XPilaFichas(banca, ficha, nb)),
               static_cast<float>(YPilaFichas(banca, ficha, nb)), XPilaFichas(jugador, ficha, n),
               YPilaFichas(jugador, ficha, n), Orientacion(jugador), 0, jugador);
    // Both piles are redrawn after the flight so the landed sprite is replaced by the regular
    // piles.
    DibujaFichasJugador(jugador);
    DibujaFichasJugador(banca);
    Mesa().Refresca();
}

void VistaDibujada::FichaLiquidada(int jugador, int receptor, int ficha, int debajo, int queda) {
    if (debajo == 0) BorraZonaJugador(kElementoMarcador + jugador);
    // The figure shown is the amount still left on the spot, written before the chip leaves.
    EscribeApuesta(jugador, queda);
    const int n = Cuenta(receptor, ficha);
    // The flying chip takes the receiver's orientation, while the chip left on the spot keeps the
    // paying seat's.
    MueveFicha(ficha, static_cast<float>(XPuesto(jugador)), static_cast<float>(YPuesto(jugador)),
               XPilaFichas(receptor, ficha, n), YPilaFichas(receptor, ficha, n),
               Orientacion(receptor), debajo, jugador);
    DibujaFichasJugador(receptor);
    Mesa().Refresca();
}

void VistaDibujada::ApuestaLiquidada(int jugador) {
    if (!EsAsiento(jugador)) return;
    EscribeApuesta(jugador, TotalApostado(jugador, SerieActual));
    Mesa().Refresca();
}

void VistaDibujada::FichasParpadean(int jugador) {
    if (!EsAsiento(jugador)) return;
    // Two blinks of 210 ms off and 120 ms on; the piles end drawn.
    for (int vez = 0; vez < 2; ++vez) {
        BorraZonaJugador(jugador);
        Mesa().Refresca();
        vdr::Pausa(210);
        DibujaFichasJugador(jugador);
        Mesa().Refresca();
        vdr::Pausa(120);
    }
}

void VistaDibujada::TantosOcultos(int jugador) {
    if (!EsAsiento(jugador)) return;
    // The plate is this seat's indexed Pic_Tantos control; a missing one is ignored.
    if (Control* placa = Mesa().Busca("Pic_Tantos", jugador)) placa->FijaVisible(false);
}

void VistaDibujada::SerieAbierta(int jugador, int serie, int nueva) {
    // DibujaJugador refreshes the table itself; the sound follows a short pause.
    DibujaJugador(jugador);
    vdr::Pausa(kPausaSerieAbierta);
    ReproduceSonido(kSonidoCartaLlega, kSonidoCompleto);
}

}  // namespace vdr
