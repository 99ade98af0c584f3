/*
 * Runs the manual deal. A grid of every card in the deck is laid in the middle of the table, and
 * an event loop waits while the person's drags move cards from it into the seats' hands. Once the
 * hands are full, each dealt card is turned to its seat's view and the hands are taken off the
 * stock. The stock is then rebuilt from the cards never dealt. CartaRepartida marks the cells
 * still free and CartaElegida the selected ones, and DibujaRepartoManual paints from both, while
 * HallaFilyCol and EnRejilla map the pointer back to a cell. ReparteRestantesAlAzar finishes the
 * deal with random cards and seats through the same click, flight and move handlers a person
 * triggers, and SalidaRejilla resets the shared flags on every way out of the wait.
 */
#include "table/persona/reparto_manual.h"

#include <cmath>
#include <vector>

#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/persona/arrastre.h"
#include "table/persona/barra.h"
#include "model/cartas.h"
#include "table/marco/esperas.h"
#include "table/persona/fichas_mesa.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_imagenes.h"
#include "model/estado_mano.h"
#include "model/registro_juegos.h"
#include "table/asientos/nombres.h"
#include "table/persona/jugador.h"
#include "model/ordena.h"
#include "table/persona/pulsadores.h"
#include "table/persona/raton.h"
#include "table/dibujo/sprites.h"
#include "table/marco/ventana_mesa.h"
#include "table/asientos/vuelo.h"
#include "ui/botones.h"
#include "ui/cursores.h"

namespace vdr {

namespace {

constexpr int kAnchoBoton87 = 148;
constexpr int kAltoBoton87 = 23;

// Each row is AltoFilaRejilla plus a 2-pixel gap, and only FilasRejilla rows count. For example,
// with rows 40 high and 4 rows the area is 42 × 4 = 168 pixels tall.
int AltoAreaRejilla() { return (AltoFilaRejilla + 2) * FilasRejilla; }

// Rounds to the nearest integer, halves to the even neighbour, like every rounding of the
// program.
int RedondeoPar(double v) { return static_cast<int>(std::nearbyint(v)); }

// DescomponeCarta leaves the card's row and column in FilaRejilla and ColumnaRejilla, and callers
// read them afterwards. A card is in the deck when its column is a número in play on one of the
// four suit rows, or when it is a joker.
bool EnBaraja(int codigo) {
    DescomponeCarta(codigo);
    return (ColumnaRejilla >= 1 && ColumnaRejilla <= 13 && NumeroEnJuego[ColumnaRejilla] &&
            FilaRejilla <= 4) ||
           EsComodin(codigo);
}

// Always clears the full 13-column width whatever the deck, but only the rows FilasRejilla
// currently holds.
void BorraRejilla() {
    BorraRectangulo(Mesa().Fondo(), PosXRejilla, PosYRejilla, kAnchoAreaRejilla,
                    AltoAreaRejilla());
}

// Centres the button horizontally between the right edge of zone 4 and the table's right edge, and
// vertically between the bottom of zone 3 and the top of zone 4. For example, ZonaDerecha[4] = 500
// and AnchoMesa = 800 give x = 500 + (800 − 500 − 148) / 2 = 576.
void ColocaBoton87() {
    Control& boton = Pulsador(kPulsadorRestoAlAzar);
    const int x = ZonaDerecha[4] + (AnchoMesa - ZonaDerecha[4] - kAnchoBoton87) / 2;
    const int y = ZonaAbajo[3] + (ZonaArriba[4] - ZonaAbajo[3]) / 2;
    boton.Mueve(x, y, kAnchoBoton87, kAltoBoton87);
    DibujaBoton(boton, kPulsadorRestoAlAzar, false, false, kBotonHorizontal);
    boton.FijaVisible(true);
}

// Looks the button up by name, so when it was never placed this does nothing.
void OcultaBoton87() {
    if (Control* b = Mesa().Busca("Pic_Pulsador", kPulsadorRestoAlAzar)) b->FijaVisible(false);
}

// Leaves the table clean however the wait is left: no selection half dragged and, when the
// match ended or was abandoned under the grid, no grid, no button 87 and no flag that would
// make the table's handlers serve a grid gone.
struct SalidaRejilla {
    // Set by ReparteManualmente on the exits where the grid and RepartoManualEnCurso must stay as
    // they are; left false, the destructor removes the grid and clears the flag.
    bool partidaViva = false;
    // The drag state is reset on every exit, so the table's handlers never act on a half-finished
    // selection.
    ~SalidaRejilla() {
        if (Control* m = Mesa().Busca("Pic_Mover")) m->FijaVisible(false);
        ArrastrandoSeleccion = false;
        RepartiendoAlAzar = false;
        if (partidaViva) return;
        OcultaBoton87();
        BorraRejilla();
        RepartoManualEnCurso = false;
    }
};

// Rebuilds the stock. Here n is the number of cards already in the hands, since CartasEnMazo has
// by now been reduced by every hand. Dealt cards fill positions 1..n in code order, free cards go
// to random empty positions n+1..n+CartasEnMazo, and drawing resumes at n + 1. For example, 40
// cards with four hands of 7 give n = 28, so the 12 free cards land in positions 29..40.
void ReconstruyeMazo() {
    const int n = TotalCartas - CartasEnMazo;
    SiguienteCarta = static_cast<int16_t>(n + 1);
    // Both attributes of every position are cleared first, so the empty test below only sees cards
    // placed in this pass.
    for (int p = 1; p <= kMaxPosicionesMazo; ++p) Mazo[p][1] = Mazo[p][2] = 0;
    int d = 0;
    for (int c = 1; c <= NumCodigosCarta; ++c) {
        if (!EnBaraja(c)) continue;
        const int palo = FilaRejilla;
        // Jokers are stored with número 90 plus their column, so the second joker becomes 92.
        const int numero = palo == 5 ? 90 + ColumnaRejilla : ColumnaRejilla;
        if (CartaRepartida[c]) {
            // With an empty stock there is no range to draw from, so free cards are left out.
            if (CartasEnMazo <= 0) continue;
            int pos = 0;
            do {
                pos = n + static_cast<int>(ElAzar().Rnd() * CartasEnMazo + 1);
            } while (Mazo[pos][1] != 0);
            Mazo[pos][1] = static_cast<int16_t>(palo);
            Mazo[pos][2] = static_cast<int16_t>(numero);
        } else if (++d <= n) {
            Mazo[d][1] = static_cast<int16_t>(palo);
            Mazo[d][2] = static_cast<int16_t>(numero);
        }
    }
}

}  // namespace

// Jokers take the codes just past the full deck. For example, with 52 cards and 2 jokers the
// jokers are 53 and 54.
bool EsComodin(int codigo) {
    return codigo > CartasBarajaCompleta && codigo <= CartasBarajaCompleta + NumComodines;
}

int CartasRepartidas() {
    // Counts only serie 1 of each seat, the serie the manual deal fills.
    return NumCartas[1][1] + NumCartas[2][1] + NumCartas[3][1] + NumCartas[4][1];
}

bool ManosCompletas() { return CartasRepartidas() >= CartasPorJugador * JugadoresEnMano; }

// The bounds are inclusive and cover whole column steps, so the rectangle also takes in the gaps
// between cells; HallaFilyCol then tells a cell from a gap.
bool EnRejilla(int x, int y) {
    return x >= PosXRejilla && x <= PosXRejilla + (CartasBarajaCompleta / 4) * kPasoRejilla &&
           y >= PosYRejilla && y <= PosYRejilla + AltoAreaRejilla();
}

// Created once on the table, one cell in size and hidden; later calls return the same control.
Control& PicMover() {
    Ventana& mesa = Mesa();
    if (Control* c = mesa.Busca("Pic_Mover")) return *c;
    Control& c = mesa.Agrega("Pic_Mover");
    c.FijaVisible(false);
    c.Mueve(0, 0, kAnchoCelda, AltoFilaRejilla);
    return c;
}

// Paints only the cards still free, with selected ones in silver. While a selection is being
// dragged its cards are skipped, because they travel in the floating picture instead. The four
// corner pixels are set to the table's green to round the card. Joker images come from
// Pic_Comodin, and suit cards come from Pic_Baraja at 101-pixel column and 141-pixel row steps.
void DibujaRepartoManual() {
    Superficie& mesa = Mesa().Fondo();
    BorraRejilla();
    const int alto = AltoFilaRejilla;
    for (int c = 1; c <= NumCodigosCarta && c <= 54; ++c) {
        if (!CartaRepartida[c]) continue;
        if (CartaElegida[c] && ArrastrandoSeleccion) continue;
        DescomponeCarta(c);
        const int r = FilaRejilla;
        const int k = ColumnaRejilla;
        const int x = PosXRejilla + (k - 1) * kPasoRejilla;
        const int y = PosYRejilla + (r - 1) * (alto + 2);
        PosXDibujo = static_cast<int16_t>(x);
        PosYDibujo = static_cast<int16_t>(y);
        mesa.CajaLlena(x, y, x + 26, y + alto - 1, CartaElegida[c] ? kPlata : kBlanco);
        mesa.Pixel(x, y, kVerdeMesa);
        mesa.Pixel(x + 26, y, kVerdeMesa);
        mesa.Pixel(x, y + alto - 1, kVerdeMesa);
        mesa.Pixel(x + 26, y + alto - 1, kVerdeMesa);
        if (r == 5) {
            mesa.CajaLlena(x + 3, y + 4, x + 23, y + 33, kBlanco);
            mesa.Copia(x + 3, y + 9, 21, 20, Pic_Comodin[1], 3, 4);
        } else {
            mesa.Copia(x + 7, y + 2, 13, alto - 4, Pic_Baraja[1], (k - 1) * 101 + 3,
                       (r - 1) * 141 + 6);
        }
    }
}

// Draws at x = PosXTexto and y = 0 in the floating picture. The caller moves PosXTexto between
// cards so that several cards sit side by side.
void DibujaCartaArrastrada(int codigo) {
    Superficie& s = PicMover().Lienzo();
    const int x = PosXTexto;
    const int alto = AltoFilaRejilla;
    PosXDibujo = static_cast<int16_t>(x);
    s.CajaLlena(x, 0, x + 26, alto - 1, kBlanco);
    s.Pixel(x, 0, kVerdeMesa);
    s.Pixel(x + 26, 0, kVerdeMesa);
    s.Pixel(x, alto - 1, kVerdeMesa);
    s.Pixel(x + 26, alto - 1, kVerdeMesa);
    DescomponeCarta(codigo);
    if (FilaRejilla == 5) {
        s.Copia(x + 3, 8, 21, 28, Pic_Comodin[1], 3, 3);
    } else {
        s.Copia(x + 8, 1, 12, alto - 2, Pic_Baraja[1], (ColumnaRejilla - 1) * 101 + 4,
                (FilaRejilla - 1) * 141 + 5);
    }
}

// The row is dy / (AltoFilaRejilla + 2) + 1, and a point in the 2-pixel gap under a row gives 0.
// For example, with rows 40 high, dy = 39 is row 1 while dy = 41 exceeds 1 × 42 − 3 = 39 and gives
// 0. Columns work the same way with their step of 29. The joker row has only NumComodines columns,
// and any early return leaves both values at 0.
void HallaFilyCol(int x, int y) {
    const int dx = x - PosXRejilla;
    const int dy = y - PosYRejilla;
    FilaRejilla = 0;
    ColumnaRejilla = 0;
    if (dx < 0 || dy < 0) return;
    int fila = dy / (AltoFilaRejilla + 2) + 1;
    if (fila > FilasRejilla || dy > fila * (AltoFilaRejilla + 2) - 3) fila = 0;
    int columna = dx / kPasoRejilla + 1;
    if (columna > CartasBarajaCompleta / 4 || dx > columna * kPasoRejilla - 3) columna = 0;
    if (fila == 5 && columna > NumComodines) columna = 0;
    FilaRejilla = static_cast<int16_t>(fila);
    ColumnaRejilla = static_cast<int16_t>(columna);
}

// The guard is declared first, so every return below passes through its cleanup.
void ReparteManualmente() {
    SalidaRejilla salida;
    RepartoManualEnCurso = true;
    PonCursor(Mesa(), kCursorPorDefecto);
    // A fifth row for jokers is added only when the deck has jokers.
    FilasRejilla = NumComodines != 0 ? 5 : 4;

    CartasEnMazo = TotalCartas;
    NumDescartes = 0;
    const int total = TotalCartas;
    for (auto& e : CartaElegida) e = false;
    for (auto& r : CartaRepartida) r = false;
    for (int p = 0; p <= kMaxPosicionesMazo; ++p) Mazo[p][1] = Mazo[p][2] = 0;
    CartasSeleccionadas = 0;
    ArrastrandoSeleccion = false;
    // Only codes up to 54 fit the 55-entry arrays. Every card of the deck starts free in the grid.
    for (int c = 1; c <= NumCodigosCarta && c <= 54; ++c) CartaRepartida[c] = EnBaraja(c);

    // Centres the grid on the table, with half-pixel results rounded to even. For example,
    // CentroMesaX = 400 with 13 cards per suit gives 400 − 188.5 = 211.5, which rounds to 212.
    PosXRejilla = static_cast<int16_t>(RedondeoPar(CentroMesaX - CartasPorPalo * 29 / 2.0));
    PosYRejilla = static_cast<int16_t>(
        RedondeoPar(CentroMesaY - (AltoFilaRejilla + 2) * FilasRejilla / 2.0));
    DibujaRepartoManual();
    for (int s = 1; s <= 4; ++s) DibujaJugador(s);
    EscribeNombresJugadores();
    ColocaBoton87();
    Mesa().Refresca();
    ZonaAnterior = 0;

    for (;;) {
        // Checked before waiting, so a deal that is already complete never blocks.
        if (ManosCompletas()) break;
        EsperaEventos();
        // A match that ended meanwhile (the players window started another, the program is
        // closing) leaves nobody to deal for.
        if (!PartidaEnCurso || !RepartoManualEnCurso) return;
        // The deal system was switched to automatic during the wait. The button goes, but the grid
        // and RepartoManualEnCurso stay for the caller, as the header describes.
        if (SistemaReparto == 1) {
            OcultaBoton87();
            salida.partidaViva = true;
            return;
        }
        // The deck changed size during the wait, so the deal is dropped in the same way.
        if (CartasNormales + NumComodines != total) {
            salida.partidaViva = true;
            return;
        }
    }
    salida.partidaViva = true;

    // This path clears the grid itself, which is why partidaViva was set first.
    RepartoManualEnCurso = false;
    BorraRejilla();
    Pausa(400);
    OcultaBoton87();

    for (int s = 1; s <= 4; ++s) {
        // Each dealt card takes its seat's CartasJugador view, and each hand is taken off
        // CartasEnMazo, so ReconstruyeMazo sees only the cards left.
        for (int k = 1; k <= NumCartas[s][1]; ++k) Cartas[s][1][k][AtrVista] = CartasJugador[s];
        DibujaJugador(s);
        CartasEnMazo = static_cast<int16_t>(CartasEnMazo - NumCartas[s][1]);
    }
    // A game's own chip drawing is used when it has one; otherwise the shared one is used when the
    // game plays with chips.
    if (const auto& fichas = JuegoEnCurso().DibujaFichasJugador) fichas(0);
    else if (JuegoEnCurso().JuegaConFichas) DibujaFichasJugador(0);
    ReconstruyeMazo();
    if (CartasSiempreOrdenadas) {
        for (int s = 1; s <= 4; ++s) OrdenaCartas(s);
    }
    PonCursor(Mesa(), kCursorReloj);
}

// Each pass yields to events, then rebuilds the lists of free cards and of seats that can still
// take one, and stops when either list is empty. Because both lists must be non-empty, the two
// random retry loops below always find a card and a seat.
void ReparteRestantesAlAzar() {
    // One run at a time: a second press while the cards fly is ignored.
    if (RepartiendoAlAzar || !RepartoManualEnCurso) return;
    RepartiendoAlAzar = true;
    int ultimo = 0;
    for (;;) {
        if (ManosCompletas()) break;
        DejaPasarEventos();
        // The person may have completed the hands, or the deal may have ended, meanwhile.
        if (ManosCompletas() || !RepartoManualEnCurso) break;

        std::vector<int> libres;
        for (int c = 1; c <= NumCodigosCarta && c <= 54; ++c)
            if (CartaRepartida[c]) libres.push_back(c);
        std::vector<int> asientos;
        for (int s = 1; s <= 4; ++s) {
            if (EstadoJugador[s] == 1 && JugadorEnJuego[s] && NumCartas[s][1] < CartasPorJugador)
                asientos.push_back(s);
        }
        if (libres.empty() || asientos.empty()) break;

        int c = 0;
        do {
            // The draw covers codes 1..NumCodigosCarta and rejects codes above 54 and cards
            // already dealt.
            c = static_cast<int>(ElAzar().Rnd() * NumCodigosCarta + 1);
        } while (c > 54 || !CartaRepartida[c]);
        CartaAzar = static_cast<int16_t>(c);
        CursorActual = kCursorManoAbierta;
        DescomponeCarta(c);
        // A selection left by the person would go along with the card.
        for (auto& e : CartaElegida) e = false;
        ArrastrandoSeleccion = false;
        // Runs the grid's click for this card from the origin point, as if the person had pressed
        // it.
        PulsaGrilla(c, PosXOrigen, PosYOrigen);

        int s = 0;
        do {
            s = static_cast<int>(ElAzar().Rnd() * 4 + 1);
        } while (EstadoJugador[s] != 1 || !JugadorEnJuego[s] ||
                 NumCartas[s][1] >= CartasPorJugador);
        int p = 1;
        while (p < CartasPorJugador && Cartas[s][1][p][AtrPalo] != 0) ++p;
        HallaPosicionCarta(s, p, CartasPorJugador);
        PicMover().FijaVisible(false);
        // Decomposes the card again so the flight starts from this card's row and column, whatever
        // the calls above left in FilaRejilla and ColumnaRejilla.
        DescomponeCarta(c);
        MueveCarta(FilaRejilla, ColumnaRejilla, PosXOrigen, PosYOrigen, 1, 2, PosXCarta, PosYCarta,
                   OrientacionJugador[s], 2, 0);
        // Moves the pointer to the drop point so the table's move handler sees the card arrive
        // there.
        Form_MouseMove(0, 0, PosXCarta, PosYCarta);
        // The seat was chosen as one that may take the card: give it even when the point of
        // its place lies in another seat's zone.
        if (ArrastrandoSeleccion) DaSeleccion(s);
        ultimo = s;
    }
    // Only the last seat served is sorted.
    if (CartasSiempreOrdenadas && ultimo != 0) OrdenaCartas(ultimo);
    RepartiendoAlAzar = false;
}

}  // namespace vdr
