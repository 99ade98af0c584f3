#include "model/inicio_mano.h"

#include <cstddef>

#include "model/estado_aplicacion.h"
#include "table/estado_disposicion.h"
#include "model/estado_apuestas.h"
#include "games/mus/estado_mus.h"
#include "games/trick/estado_bazas.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "model/historico.h"
#include "model/cartas.h"
#include "table/esperas.h"
#include "model/estado_mesa.h"
#include "model/estado_mano.h"
#include "table/ganchos.h"
#include "table/ganchos_mano.h"
#include "model/reparto.h"
#include "table/sprites.h"
#include "model/turno.h"
#include "table/ventana_mesa.h"
#include "ui/botones.h"

namespace vdr {

namespace {

constexpr int kPausaCartaAbierta = 500;
// The trump and Pumba's first card lie this far left of the stock.
constexpr int kDesplazaTriunfo = 18;
constexpr int kVecesParpadeoTriunfo = 3;

template <typename T>
void Vacia(T& valor) {
    valor = T{};
}
template <typename T, std::size_t N>
void Vacia(T (&lista)[N]) {
    for (auto& elemento : lista) Vacia(elemento);
}

int TotalPuntos(int asiento) {
    if (ganchosMano.TotalPuntosJugador) return ganchosMano.TotalPuntosJugador(asiento);
    return TotalPuntosAnotados(asiento);
}

void VaciaEstadoMano() {
    Vacia(GanadorBaza);
    Vacia(CartasJugadas);
    Vacia(TantosBaza);
    Vacia(JugadorDeCarta);
    Vacia(Mazo);
    Vacia(Cartas);
    Vacia(CantadoPor);
    Vacia(Tantos);
    Vacia(NumCartas);
    Llama(ganchosMano.LimpiaEstadoMano);
    Vacia(JugadorEnJuego);
    Vacia(Fichas);
    Vacia(Apuestas);
    Vacia(PaloFalla);
}

void CuentaJugadores() {
    const bool porLimite = JuegoActual == kChinchon || JuegoActual == kPumba;
    JugadoresEnMano = 0;
    for (int s = 1; s <= 4; ++s) {
        JugadorEnJuego[s] = EstadoJugador[s] == 1 && (!porLimite || TotalPuntos(s) < LimitePartida);
        if (JugadorEnJuego[s]) ++JugadoresEnMano;
    }
    // The two-player variants of the deck follow the count of switched-on seats.
    if (!porLimite) JugadoresEnMano = NumJugadores;
}

// With the rotating turn the first player moves on to the next player who takes part.
void RotaJugadorMano() {
    for (int paso = 0; paso < 4; ++paso) {
        AvanzaJugador(JugadorMano);
        if (JugadorEnJuego[JugadorMano]) return;
    }
}

// Takes the next card of the stock; false when none is left.
bool SacaDelMazo(int16_t& palo, int16_t& numero) {
    if (CartasEnMazo < 1 || SiguienteCarta < 1 || SiguienteCarta > kMaxPosicionesMazo) return false;
    palo = Mazo[SiguienteCarta][1];
    numero = Mazo[SiguienteCarta][2];
    return true;
}

// Brisca, and Tute for two: the next card of the stock is the trump, face up under the
// stock at its resting place.
void TriunfoBajoMazo() {
    if (!SacaDelMazo(PaloQuePinta, NumeroQuePinta)) return;
    --CartasEnMazo;
    Llama(ganchosMano.MueveCarta, PaloQuePinta, NumeroQuePinta, PosXMazo, PosYMazo,
          kOrientacionDerecha, kVistaCara, PosXHuecoMazo - kDesplazaTriunfo, PosYHuecoMazo,
          kOrientacionDerecha, kVistaCara, 0);
    Pausa(kPausaCartaAbierta);
    ++SiguienteCarta;
    BorraMontonMesa(PosXMazo, PosYMazo);
    PosXMazo = PosXHuecoMazo;
    PosYMazo = PosYHuecoMazo;
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    Llama(ganchosMesa.ReproduceSonido, kSonidoCartaAbierta, true);
}

void PrimerDescarte() {
    int16_t palo = 0;
    int16_t numero = 0;
    if (!SacaDelMazo(palo, numero)) return;
    Descartes[1][1] = palo;
    Descartes[1][2] = numero;
    NumDescartes = 1;
    --CartasEnMazo;
    ++SiguienteCarta;
    Pausa(kPausaCartaAbierta);
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    Llama(ganchosMesa.ReproduceSonido, kSonidoCartaAbierta, true);
    Llama(ganchosMano.MueveCarta, palo, numero, PosXMazo, PosYMazo, kOrientacionDerecha, kVistaCara,
          PosXDescartes, PosYDescartes, kOrientacionDerecha, kVistaCara, 0);
    DibujaMontonMesa(PosXDescartes, PosYDescartes, NumDescartes);
}

void PrimeraCartaPumba() {
    if (!SacaDelMazo(PaloQuePinta, NumeroQuePinta)) return;
    CartasJugadas[0][0][1] = PaloQuePinta;
    CartasJugadas[0][0][2] = NumeroQuePinta;
    if (PaloQuePinta >= 1 && PaloQuePinta <= 4 && NumeroQuePinta >= 1 && NumeroQuePinta <= 13)
        JugadorDeCarta[PaloQuePinta][NumeroQuePinta] = 9;
    --CartasEnMazo;
    Pausa(kPausaCartaAbierta);
    ++SiguienteCarta;
    BorraMontonMesa(PosXMazo, PosYMazo);
    PosXMazo = PosXHuecoMazo;
    PosYMazo = PosYHuecoMazo;
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    Llama(ganchosMesa.ReproduceSonido, kSonidoCartaAbierta, true);
    Llama(ganchosMano.MueveCarta, PaloQuePinta, NumeroQuePinta, PosXMazo, PosYMazo,
          kOrientacionDerecha, kVistaCara, PosXMazoInicial - kDesplazaTriunfo, PosYMazoInicial,
          kOrientacionDerecha, kVistaCara, 0);
}

// Tute for three or four: every card is dealt, and the dealer's last card, shown for a
// moment, is the trump.
void TriunfoDelRepartidor(bool repartoManual) {
    int16_t repartidor = ZonaAnterior;
    if (!repartoManual) {
        repartidor = JugadorMano;
        RetrocedeJugador(repartidor);
    }
    const int slot = CartasPorJugador;
    if (repartidor < 1 || repartidor > 4 || slot < 1 || slot > kMaxSlots) return;
    auto& carta = Cartas[repartidor][1][slot];
    PaloQuePinta = carta[AtrPalo];
    NumeroQuePinta = carta[AtrNumero];
    carta[AtrVista] = kVistaCara;
    Llama(ganchosMano.ParpadeaCarta, static_cast<int>(repartidor), slot, kVecesParpadeoTriunfo);
    carta[AtrVista] = CartasJugador[repartidor];
    Llama(ganchosMesa.DibujaJugador, static_cast<int>(repartidor));
    PintaBajoMazo = false;
}

void CartaDeApertura(bool repartoManual) {
    switch (JuegoActual) {
        case kBrisca:
            TriunfoBajoMazo();
            break;
        case kTute:
            if (NumJugadores == 2) {
                TriunfoBajoMazo();
            } else {
                TriunfoDelRepartidor(repartoManual);
            }
            break;
        case kChinchon:
            PrimerDescarte();
            break;
        case kPumba:
            PrimeraCartaPumba();
            break;
        default:
            break;
    }
}

// Pumba's button, centred in the strip right of the bottom seat's zone.
void ColocaBotonPumba() {
    Ventana& mesa = Mesa();
    Control* encontrado = mesa.Busca("Pic_Pulsador", kBotonPumba);
    Control& boton = encontrado ? *encontrado : mesa.Agrega("Pic_Pulsador", kBotonPumba);
    const int x = ZonaDerecha[4] + (AnchoMesa - ZonaDerecha[4]) / 2 - kAnchoBotonPumba / 2;
    const int y = ZonaAbajo[4] - 82;
    boton.Mueve(x, y, kAnchoBotonPumba, kAltoBotonPumba);
    DibujaBoton(boton, kBotonPumba, false, false, kBotonHorizontal);
    boton.FijaVisible(true);
}

}  // namespace

void LimpiaMesa() {
    Superficie& fondo = Mesa().Fondo();
    fondo.ColorFondo = kVerdeMesa;
    fondo.Borra();
    Mesa().Refresca();
}

void IniciaMano() {
    ++NumMano;
    bool rotado = false;
    bool repartoManual = false;
    for (;;) {
        PaloQuePinta = 0;
        NumeroQuePinta = 0;
        CambioTriunfo = 0;
        PintaBajoMazo = true;
        HayObligacion = false;
        NumVuelta = 0;

        LimpiaMesa();
        PosXMazo = PosXMazoInicial;
        PosYMazo = PosYMazoInicial;
        if (JuegoActual == kMus) {
            for (int i = 1; i <= 4; ++i) {
                if (Piedras[i] > 0) Llama(ganchosMano.DibujaPiedras, i);
            }
        }

        VaciaEstadoMano();
        SerieActual = 1;
        SerieEnJuego = 1;
        for (int s = 1; s <= 4; ++s) {
            NumSeries[s] = 1;
            if (JuegoActual != kMus) Llama(ganchosMano.DibujaTantosJugador, s);
        }

        CuentaJugadores();
        if (JugadoresEnMano < 2) {
            ManoEnCurso = false;
            PartidaEnCurso = false;
            return;
        }

        // Once per hand: a manual deal begun again must not move the first player twice.
        if (!rotado && NumMano != 1 && TurnoSalida == 1) RotaJugadorMano();
        rotado = true;

        RepartoManualEnCurso = false;
        repartoManual = SistemaReparto == 2 && static_cast<bool>(ganchosMano.ReparteManual);
        ReparteCartas();
        if (!RepartoManualEnCurso) break;
        RepartoManualEnCurso = false;
    }

    if (JuegoActual == kMus) DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    CartaDeApertura(repartoManual);
    if (JuegoActual == kMus) Llama(ganchosMano.DibujaPiedrasMesa);
    Llama(ganchosMano.EscribeNombresJugadores);
    if (JuegoActual == kPumba) ColocaBotonPumba();
    if (TurnoSalida == 2) EligeJugadorMano();
    ManoEnCurso = true;
}

}  // namespace vdr
