/*
 * Draws cards and piles on the table's surfaces as sprites: each one first ANDs the card mask from
 * corner (0, 0) of the backs strip, then XORs the picture from the deck, joker or backs store that
 * matches the orientation. DibujaCarta picks the source cell from the orientation, the suit and
 * the number, and can lay half a back over a card. DibujaMonton erases the pile's area, may lay
 * the trump under the stock, stacks one back per group of cards and may turn up the top discard,
 * then refreshes. The short DibujaMonton fills DatosMonton from the layout and the game's trump
 * hook and keeps the last back's corner.
 */
#include "table/dibujo/sprites.h"

#include <algorithm>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "platform/ventana.h"
#include "model/cartas.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_imagenes.h"
#include "table/dibujo/imagenes.h"
#include "table/marco/ventana_mesa.h"

namespace vdr {

namespace {

// The trump shows this far to the left of the stock.
constexpr int kDesplazaTriunfo = 18;
// The first back of a pile lies this far down; each further one a pixel up and right.
constexpr int kAlturaMonton = 13;

// Codes 2 and 4 (and any other code but 1 and 3) count as sideways, so the box turns to 141 × 101.
bool DeLado(int orientacion) {
    return orientacion != kOrientacionDerecha && orientacion != kOrientacionGiro180;
}

// Keeps the design in 1..8, so the back never comes from cell 0, which holds the mask. A design of
// 0 draws design 1, and 9 draws design 8.
int Diseno() { return std::clamp<int>(DisenoReverso, 1, kDisenosReverso); }

// A mask (AND) and a picture (XOR) of the same size, from two stores.
void PonSprite(Superficie& destino, int x, int y, int ancho, int alto, const QImage& mascara,
               int mx, int my, const QImage& imagen, int ix, int iy) {
    // The order matters: the AND blacks out the card's outline and keeps the table outside it. The
    // XOR then paints the picture, which is black outside the outline, into that hole and leaves
    // the table untouched.
    destino.Copia(x, y, ancho, alto, mascara, mx, my, ModoCopia::Y);
    destino.Copia(x, y, ancho, alto, imagen, ix, iy, ModoCopia::OExclusivo);
}

}  // namespace

void DibujaCarta(Superficie& destino, int x, int y, int orientacion, int palo, int numero,
                 int vista, int tapada) {
    // An unknown code is drawn upright, so the store indexes 1..4 and the switch below stay in
    // range.
    if (orientacion < kOrientacionDerecha || orientacion > kOrientacionGiro270)
        orientacion = kOrientacionDerecha;
    const bool deLado = DeLado(orientacion);
    const int ancho = deLado ? kAltoCarta : kAnchoCarta;
    const int alto = deLado ? kAnchoCarta : kAltoCarta;
    // Store 1 is the upright backs strip and store 2 is the sideways one, so the mask always has
    // the box's own shape.
    const QImage& reversos = Pic_BarReversos[deLado ? 2 : 1];
    const int d = Diseno();
    // The back design's corner in the upright or the sideways strip.
    const int rx = deLado ? 0 : d * kAnchoCarta;
    // Design 3 gives (303, 0) upright and (0, 303) sideways: the sideways strip stacks the designs
    // down a column.
    const int ry = deLado ? d * kAnchoCarta : 0;

    if (vista == kVistaReverso) {
        PonSprite(destino, x, y, ancho, alto, reversos, 0, 0, reversos, rx, ry);
    } else if (palo == kPaloComodin) {
        // The joker has a picture for each orientation, each taken whole from its corner.
        PonSprite(destino, x, y, ancho, alto, reversos, 0, 0, Pic_Comodin[orientacion], 0, 0);
    } else {
        // The cards per suit, for example 10 when CartasBarajaCompleta is 40.
        const int n = CartasBarajaCompleta / 4;
        int ox = 0;
        int oy = 0;
        // The upright sheet has numbers across and suits down. Each turned sheet is that sheet
        // turned, so the cell moves with it. At 90° suit 1, number 2 lies at column 4 − 1 = 3 and
        // row 1, which is (423, 101).
        switch (orientacion) {
            case kOrientacionDerecha:
                ox = (numero - 1) * kAnchoCarta;
                oy = (palo - 1) * kAltoCarta;
                break;
            case kOrientacionGiro90:
                ox = (4 - palo) * kAltoCarta;
                oy = (numero - 1) * kAnchoCarta;
                break;
            case kOrientacionGiro180:
                ox = (n - numero) * kAnchoCarta;
                oy = (4 - palo) * kAltoCarta;
                break;
            default:
                ox = (palo - 1) * kAltoCarta;
                oy = (n - numero) * kAnchoCarta;
                break;
        }
        PonSprite(destino, x, y, ancho, alto, reversos, 0, 0, Pic_Baraja[orientacion], ox, oy);
    }

    if (tapada != kMediaTapada) return;
    // The half towards the table's edge at every seat: the card's own lower half.
    switch (orientacion) {
        // Covers the box's lower 70 rows, taking the mask and the back from the same rows of the
        // strip.
        case kOrientacionDerecha:
            PonSprite(destino, x, y + kMitadCarta, kAnchoCarta, kMitadCarta, reversos, 0,
                      kMitadCarta, reversos, rx, kMitadCarta);
            break;
        case kOrientacionGiro90:
            // Top to the right: the lower half is the box's left 70 columns.
            PonSprite(destino, x, y, kMitadCarta, kAnchoCarta, reversos, 0, 0, reversos, rx, ry);
            break;
        case kOrientacionGiro180:
            // Upside down: the lower half is the box's top 70 rows.
            PonSprite(destino, x, y, kAnchoCarta, kMitadCarta, reversos, 0, 0, reversos, rx, ry);
            break;
        default:
            // Top to the left: the lower half is the right part. In the sideways strip rx is 0, so
            // the back's x is just kMitadCarta.
            PonSprite(destino, x + kMitadCarta, y, kMitadCarta, kAnchoCarta, reversos, kMitadCarta,
                      0, reversos, kMitadCarta, ry);
            break;
    }
}

std::optional<QPoint> DibujaMonton(Superficie& mesa, int x, int y, int n,
                                   const DatosMonton& datos) {
    // Erasing first means a pile that shrank leaves no old backs behind.
    BorraMonton(mesa, x, y);
    const RegistroJuego& juego = JuegoEnCurso();
    if (x == datos.PosXMazo && NumMano != 0 && juego.MuestraTriunfoBajoMazo &&
        datos.PintaBajoMazo && datos.PaloQuePinta != 0) {
        // Drawn before the backs and 18 pixels to the left, so the stock covers all of it but a
        // strip on its left.
        DibujaCarta(mesa, x - kDesplazaTriunfo, y, kOrientacionDerecha, datos.PaloQuePinta,
                    datos.NumeroQuePinta, kVistaCara, 0);
    }
    // A deck count of 0 would make the step 0 and the loop endless.
    const int paso = 4 * std::max<int>(1, NumBarajas);
    std::optional<QPoint> ultimo;
    // One back for every 4 × NumBarajas cards. With 2 decks and n = 20 the step is 8, so i takes
    // 1, 9 and 17: three backs, the last at (x + 2, y + 11). With n ≤ 0 nothing is drawn and the
    // result is empty.
    for (int i = 1; i <= n; i += paso) {
        const int k = (i - 1) / paso;
        ultimo = QPoint(x + k, y + kAlturaMonton - k);
        DibujaCarta(mesa, ultimo->x(), ultimo->y(), kOrientacionDerecha, 0, 0, kVistaReverso, 0);
    }
    if (n >= 1 && juego.DescarteBocaArriba && x == datos.PosXDescartes && ultimo &&
        NumDescartes >= 1 && NumDescartes < static_cast<int>(std::size(Descartes))) {
        DibujaCarta(mesa, ultimo->x(), ultimo->y(), kOrientacionDerecha, Descartes[NumDescartes][1],
                    Descartes[NumDescartes][2], kVistaCara, 0);
    }
    mesa.Refresca();
    return ultimo;
}

void DibujaMonton(int x, int y, int n) {
    DatosMonton datos;
    datos.PosXMazo = PosXMazo;
    datos.PosXDescartes = PosXDescartes;
    if (const auto triunfo = JuegoEnCurso().MuestraTriunfoBajoMazo) {
        // The suit and number fields start at 0 and are handed to the game's hook. They stay 0
        // unless it writes them, and then no trump is drawn.
        datos.PintaBajoMazo = triunfo(datos.PaloQuePinta, datos.NumeroQuePinta);
    }
    // An empty pile leaves PosXDibujo and PosYDibujo as they were.
    if (const auto ultimo = DibujaMonton(Mesa().Fondo(), x, y, n, datos)) {
        PosXDibujo = static_cast<int16_t>(ultimo->x());
        PosYDibujo = static_cast<int16_t>(ultimo->y());
    }
}

void DibujaMazo() { DibujaMonton(PosXMazo, PosYMazo, CartasEnMazo); }

void DibujaDescartes() { DibujaMonton(PosXDescartes, PosYDescartes, NumDescartes); }

void BorraMonton(Superficie& mesa, int x, int y) {
    // Starts at the trump's x, so a trump laid earlier is erased with the pile.
    mesa.CajaLlena(x - kDesplazaTriunfo, y, x - kDesplazaTriunfo + 132, y + 154, kVerdeMesa);
}

void BorraRectangulo(Superficie& mesa, int x, int y, int ancho, int alto) {
    mesa.CajaLlena(x, y, x + ancho, y + alto, kVerdeMesa);
}

}  // namespace vdr
