/*
 * Drags cards on the table through the small picture from PicMover(). In the manual deal, a press
 * on a grid card selects it (Ctrl toggles it instead), the selection is drawn into the picture and
 * follows the pointer, and it is given to the first seat zone it enters that accepts cards and has
 * room. A press on a card already in a seat's hand sends it back to the grid. A hand card can also
 * be dragged and dropped within its own hand to reorder it. The flags ArrastrandoSeleccion and
 * ArrastrandoCarta, the CartaElegida selection and jugadorArrastre carry the drag from the press
 * through MueveArrastre to SueltaArrastre.
 */
#include "table/persona/arrastre.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codigos.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "model/fichas.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "model/cartas.h"
#include "table/marco/esperas.h"
#include "model/estado_mesa.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_entrada.h"
#include "model/estado_mano.h"
#include "model/registro_juegos.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/senales.h"
#include "model/historico.h"
#include "table/persona/jugador.h"
#include "table/persona/raton.h"
#include "table/persona/reparto_manual.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"
#include "model/mensajes.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

// The seat whose hand card is being dragged.
int jugadorArrastre = 0;

// Clears the whole flag array, not only codes 1..54, and resets the stored count.
void LimpiaSeleccion() {
    for (auto& e : CartaElegida) e = false;
    CartasSeleccionadas = 0;
}

// Counts only codes 1 to 54, or fewer when NumCodigosCarta is smaller.
int CuentaSeleccion() {
    int n = 0;
    for (int c = 1; c <= NumCodigosCarta && c <= 54; ++c)
        if (CartaElegida[c]) ++n;
    return n;
}

int TotalPuntos(int jugador) { return TotalPuntosJugador(jugador); }

int Apostado(int jugador) { return TotalApostado(jugador, 1); }

// The selection is given as soon as the pointer enters a seat that fits it, with no wait for the
// release. For example, with CartasPorJugador 5 and 3 cards already held, a selection of 2 is
// given but a selection of 3 is not.
void MueveSeleccion(int x, int y) {
    Control& mover = PicMover();
    mover.Mueve(x - 12, y - 35);
    DetectaZonaCartas(x, y);
    const int z = ZonaBajoRaton;
    if (z >= 1 && z <= 4 && AsientoAceptaCartas(z) &&
        NumCartas[z][1] + CartasSeleccionadas <= CartasPorJugador) {
        DaSeleccion(z);
    }
}

// Puts back the card of slot `slot` of seat `jugador` into the grid.
void DevuelveCarta(int jugador, int slot) {
    Pausa(100);
    auto& carta = Cartas[jugador][1][slot];
    // Cards of suit 5 are stored with 90 added to their number, so stored 91 is encoded as number
    // 1.
    const int numero = carta[AtrPalo] == 5 ? carta[AtrNumero] - 90 : carta[AtrNumero];
    const int codigo = CodigoCarta(carta[AtrPalo], numero);
    if (codigo >= 1 && codigo <= 54) CartaRepartida[codigo] = true;
    // Empties the slot; CompactaMano then closes the gap, and the count is kept from going below
    // 0.
    for (int a = 1; a <= 4; ++a) carta[a] = 0;
    NumCartas[jugador][1] = static_cast<int16_t>(std::max(0, NumCartas[jugador][1] - 1));
    CompactaMano(jugador);
    ReproduceSonido(kSonidoCartaSale, kSonidoCompleto);
    DibujaRepartoManual();
    Mesa().Refresca();
    ReproduceSonido(kSonidoCartaLlega, kSonidoAsincrono);
}

void PulsaConControl(int codigo) {
    // Adding a card is refused once the selection is full, but deselecting a card is always
    // allowed.
    if (!CartaElegida[codigo] && CartasSeleccionadas >= CartasPorJugador) {
        MuestraMensaje("Reparto manual de cartas",
                       "Está intentando seleccionar más cartas de las permitidas por jugador (" +
                           std::to_string(CartasPorJugador) + " como máximo).",
                       2, 1, kTemaRepartoManual);
        return;
    }
    CartaElegida[codigo] = !CartaElegida[codigo];
    DibujaRepartoManual();
    Mesa().Refresca();
    ReproduceSonido(kSonidoPulsa, kSonidoAsincrono);
}

// Clamps the dragged hand card within the zone of the seat it belongs to.
void LimitaAZona(int jugador, int& x, int& y) {
    // Seat 4 and any other value take the default bounds. Seat 2 has a fixed top of 35, and seat 3
    // is bounded on the right by the table's width.
    switch (jugador) {
        case 1:
            y = std::max<int>(y, ZonaArriba[1] + 39);
            y = std::min<int>(y, ZonaAbajo[1] - 11);
            x = std::min<int>(x, ZonaDerecha[1] - 31);
            x = std::max(x, 15);
            break;
        case 2:
            y = std::max(y, 35);
            y = std::min<int>(y, ZonaAbajo[2] - 29);
            x = std::min<int>(x, ZonaDerecha[2] - 14);
            x = std::max<int>(x, ZonaIzquierda[2] + 18);
            break;
        case 3:
            y = std::max<int>(y, ZonaArriba[3] + 37);
            y = std::min<int>(y, ZonaAbajo[3] - 12);
            x = std::max<int>(x, ZonaIzquierda[3] + 35);
            x = std::min<int>(x, AnchoMesa - 12);
            break;
        default:
            y = std::min<int>(y, ZonaAbajo[4] - 9);
            y = std::max<int>(y, ZonaArriba[4] + 56);
            x = std::min<int>(x, ZonaDerecha[4] - 14);
            x = std::max<int>(x, ZonaIzquierda[4] + 18);
            break;
    }
}

void MueveCartaMano(int x, int y) {
    LimitaAZona(jugadorArrastre, x, y);
    PosXDibujo = static_cast<int16_t>(x);
    PosYDibujo = static_cast<int16_t>(y);
    Control& mover = PicMover();
    mover.Mueve(x - 15, y - 35);
    if (!mover.Visible()) mover.FijaVisible(true);
}

void RedibujaActivos() {
    for (int s = 1; s <= 4; ++s)
        if (EstadoJugador[s] == 1) DibujaJugador(s);
}

void SueltaCartaMano() {
    Control& mover = PicMover();
    mover.FijaVisible(false);
    // The drop point comes from where the picture lies, not from the pointer, so it matches what
    // the person sees.
    const int cx = static_cast<int>(std::nearbyint(mover.X() + 13.5));
    const int cy = static_cast<int>(std::nearbyint(mover.Y() + AltoFilaRejilla / 2.0));
    DetectaJdorYCar(cx, cy);
    const int s = JugadorBajoRaton;
    const int a = PosCartaArrastrada;
    const int j = jugadorArrastre;
    // A card lands only in its own hand: dropped outside every fan, or over another seat's,
    // every hand stays as it was.
    if (s == j && s >= 1 && s <= 4) {
        int b = PosCartaBajoRaton;
        // Once the card leaves slot a, the dragged card lands just after the card it was dropped
        // on. With hand ABCDE, a=2 and b=4 give ACDBE; a=4 and b=2 (made 3) give ABDCE; b=a-1
        // becomes a and nothing moves.
        if (b < a) ++b;
        auto& mano = Cartas[s][SerieActual];
        if (b != a) {
            int16_t aparte[6];
            std::copy(std::begin(mano[a]), std::end(mano[a]), aparte);
            for (auto& v : mano[a]) v = 0;
            CompactaMano(s);
            // Shifts the cards from slot b up by one place to free slot b for the card held aside.
            for (int k = NumCartas[s][SerieActual]; k >= b + 1; --k)
                std::copy(std::begin(mano[k - 1]), std::end(mano[k - 1]), mano[k]);
            std::copy(std::begin(aparte), std::end(aparte), mano[b]);
        }
        CompactaMano(s);
    }
    ArrastrandoCarta = false;
    RedibujaActivos();
    Mesa().Refresca();
    // The legal slots follow the cards to their new places.
    const RegistroJuego& juego = JuegoEnCurso();
    if (s == j && s == JugadorActual && juego.DecisionMarcaJugadasLegales && juego.DecideJugada) {
        juego.DecideJugada();
    }
    ReproduceSonido(kSonidoCartaLlega, kSonidoCompleto);
}

}  // namespace

bool AsientoAceptaCartas(int z) {
    // A seat in state 2 never receives cards, whatever the game says.
    if (EstadoJugador[z] == 2) return false;
    const RegistroJuego& juego = JuegoEnCurso();
    switch (juego.AsientoRecibeCartas) {
        case RecibeCartas::ConFichasOApuesta:
            // Refused only when the seat has neither chips nor a stake above zero.
            return !(SumaFichas(z) <= 0 && Apostado(z) <= 0);
        case RecibeCartas::ConFichas:
            // When the game says so, a banker who already holds cards gets no more.
            if (juego.BancaConCartasNoRecibe && z == JugadorBanca && NumCartas[z][1] > 0)
                return false;
            return SumaFichas(z) >= 1;
        case RecibeCartas::BajoElLimite:
            return TotalPuntos(z) < LimitePartida;
        default:
            return true;
    }
}

int CursorRepartoManual(int x, int y) {
    if (ArrastrandoSeleccion) return kCursorManoCerrada;
    if (!EnRejilla(x, y)) {
        DetectaJdorYCar(x, y);
        return PosCartaBajoRaton != 0 ? kCursorManoVerde : kCursorPorDefecto;
    }
    HallaFilyCol(x, y);
    if (FilaRejilla == 0 || ColumnaRejilla == 0) return kCursorPorDefecto;
    // Row 5 of the grid holds the cards numbered 90 plus the column, the same offset used in the
    // hands.
    const int numero = FilaRejilla == 5 ? 90 + ColumnaRejilla : ColumnaRejilla;
    const int c = CodigoCarta(FilaRejilla, numero);
    return c >= 1 && c <= 54 && CartaRepartida[c] ? kCursorManoAbierta : kCursorPorDefecto;
}

void PulsaGrilla(int codigo, int x, int y) {
    ReproduceSonido(kSonidoCartaSale, kSonidoAsincrono);
    if (!CartaElegida[codigo]) {
        LimpiaSeleccion();
        CartaElegida[codigo] = true;
    }
    // During a random deal, the card the deal picked joins the selection.
    if (RepartiendoAlAzar && CartaAzar >= 1 && CartaAzar <= 54) CartaElegida[CartaAzar] = true;
    CartasSeleccionadas = static_cast<int16_t>(CuentaSeleccion());
    ArrastrandoSeleccion = true;

    Control& mover = PicMover();
    // Each card takes 28 pixels, so 3 cards make a picture 83 pixels wide. Only cards that are
    // both selected and still in the grid are drawn.
    const int ancho = 28 * CartasSeleccionadas - 1;
    if (RepartiendoAlAzar) {
        mover.Mueve(x, y, ancho, AltoFilaRejilla);
    } else {
        mover.Mueve(x - 13, static_cast<int>(y - 0.66 * AltoFilaRejilla), ancho, AltoFilaRejilla);
    }
    mover.Lienzo().ColorFondo = kVerdeMesa;
    mover.Lienzo().Borra();
    PosXTexto = 0;
    for (int c = 1; c <= NumCodigosCarta && c <= 54; ++c) {
        if (!CartaElegida[c] || !CartaRepartida[c]) continue;
        DibujaCartaArrastrada(c);
        PosXTexto = static_cast<int16_t>(PosXTexto + 28);
    }
    mover.FijaVisible(true);
    DibujaRepartoManual();
    Mesa().Refresca();
}

// Returns false for any other cursor, leaving the press to the caller.
bool PulsaRepartoManual(int, int shift, int x, int y) {
    // The random deal drives the grid itself; the person's clicks wait until it ends.
    if (RepartiendoAlAzar) return true;
    const int cursor = CalculaCursorMesa(x, y);
    if (cursor == kCursorManoVerde) {
        const int s = JugadorBajoRaton;
        const int k = PosCartaBajoRaton;
        if (s >= 1 && s <= 4 && k >= 1) DevuelveCarta(s, k);
        return true;
    }
    if (cursor != kCursorManoAbierta) return false;
    CartasSeleccionadas = static_cast<int16_t>(CuentaSeleccion());
    HallaFilyCol(PosXRaton, PosYRaton);
    const int numero = FilaRejilla == 5 ? 90 + ColumnaRejilla : ColumnaRejilla;
    const int c = CodigoCarta(FilaRejilla, numero);
    // A point that gives no valid card code still counts as handled, and nothing changes.
    if (c < 1 || c > 54) return true;
    if (shift == kTeclaControl) {
        PulsaConControl(c);
    } else {
        PulsaGrilla(c, x, y);
    }
    return true;
}

// Each selected card still in the grid goes into the seat's first empty slot. Afterwards the whole
// selection is cleared, even for cards that found no room.
void DaSeleccion(int z) {
    for (int i = 1; i <= NumCodigosCarta && i <= 54; ++i) {
        if (!CartaElegida[i] || !CartaRepartida[i]) continue;
        auto& mano = Cartas[z][1];
        int k = 1;
        while (k < MaxCartasMano && mano[k][AtrPalo] != 0) ++k;
        // The hand is full up to MaxCartasMano, so the rest of the selection stays in the grid.
        if (mano[k][AtrPalo] != 0) break;
        NumCartas[z][1] = static_cast<int16_t>(NumCartas[z][1] + 1);
        DescomponeCarta(i);
        mano[k][AtrPalo] = PaloCarta;
        mano[k][AtrNumero] = static_cast<int16_t>(PaloCarta == 5 ? 90 + NumeroCarta : NumeroCarta);
        mano[k][AtrVista] = 2;
        mano[k][AtrMarca] = 2;
        // Whether the card is dealt face down depends only on the game's rule.
        if (JuegoEnCurso().ReparteTapadas) mano[k][AtrTapada] = 1;
        CartaRepartida[i] = false;
    }
    DibujaJugador(z);
    ZonaAnterior = static_cast<int16_t>(z);
    PicMover().FijaVisible(false);
    ReproduceSonido(kSonidoCartaLlega, RepartiendoAlAzar ? kSonidoCompleto : kSonidoAsincrono);
    LimpiaSeleccion();
    ArrastrandoSeleccion = false;
    PonCursor(Mesa(), kCursorPorDefecto);
    DibujaRepartoManual();
    Mesa().Refresca();
}

void EmpiezaArrastre(int x, int y) {
    const int s = JugadorBajoRaton;
    // Nothing starts unless the pointer rests on a card of seats 1 to 4.
    if (s < 1 || s > 4 || PosCartaBajoRaton < 1) return;
    ArrastrandoCarta = true;
    PosCartaArrastrada = PosCartaBajoRaton;
    jugadorArrastre = s;
    Control& mover = PicMover();
    mover.Mueve(x - 11, static_cast<int>(y - 0.66 * AltoFilaRejilla), kAnchoCelda,
                AltoFilaRejilla);
    mover.Lienzo().ColorFondo = kVerdeMesa;
    mover.Lienzo().Borra();
    PosXTexto = 0;
    const auto& carta = Cartas[s][SerieActual][PosCartaArrastrada];
    const int numero = carta[AtrPalo] == 5 ? carta[AtrNumero] - 90 : carta[AtrNumero];
    DibujaCartaArrastrada(CodigoCarta(carta[AtrPalo], numero));
    // A grey frame 26 pixels wide marks the dragged card.
    mover.Lienzo().Caja(0, 0, 26, AltoFilaRejilla - 1, Rgb(192, 192, 192));
    DibujaJugador(s);
    ReproduceSonido(kSonidoCartaSale, kSonidoAsincrono);
    // The press point is fed in as a left-button move, so the picture is placed and clamped at
    // once, like any later position.
    Form_MouseMove(kBotonIzquierdo, 0, x, y);
}

void MueveArrastre(int, int, int x, int y) {
    // A selection moves only while the manual deal is running; otherwise a card drag is served.
    if (ArrastrandoSeleccion && RepartoManualEnCurso) {
        MueveSeleccion(x, y);
    } else if (ArrastrandoCarta) {
        MueveCartaMano(x, y);
    }
}

void SueltaArrastre(int, int, int, int) {
    // A selection released before it reached any seat is dropped: the cards stay in the grid and
    // nothing is given.
    if (ArrastrandoSeleccion) {
        ArrastrandoSeleccion = false;
        PicMover().FijaVisible(false);
        LimpiaSeleccion();
        DibujaRepartoManual();
        Mesa().Refresca();
        ReproduceSonido(kSonidoCartaLlega, kSonidoCompleto);
    } else if (ArrastrandoCarta) {
        SueltaCartaMano();
    }
}

}  // namespace vdr
