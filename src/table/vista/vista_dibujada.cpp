#include "table/persona/apostadora.h"
#include "table/marco/vista_dibujada.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "core/codigos.h"
#include "core/puntos.h"
#include "core/bandera.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/registro_juegos.h"
#include "model/turno.h"
#include "platform/eventos.h"
#include "model/mensajes.h"
#include "platform/ventana.h"
#include "table/asientos/abanico.h"
#include "table/asientos/bocadillos.h"
#include "table/persona/continuar.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_entrada.h"
#include "model/estado_mano.h"
#include "table/marco/esperas.h"
#include "table/persona/fichas_mesa.h"
#include "table/persona/pulsadores.h"
#include "table/marco/estado_dibujo.h"
#include "table/asientos/estado_senales.h"
#include "table/marco/estado_disposicion.h"
#include "table/dibujo/imagenes.h"
#include "table/persona/jugador.h"
#include "table/persona/pulsadores.h"
#include "table/asientos/nombres.h"
#include "table/persona/opciones.h"
#include "table/marco/estado_entrada.h"
#include "table/persona/pulsadores.h"
#include "table/mus/piedras.h"
#include "table/persona/pulsadores.h"
#include "table/persona/raton.h"
#include "table/persona/reparto_manual.h"
#include "table/persona/senales.h"
#include "table/dibujo/sprites.h"
#include "table/persona/sugerencia.h"
#include "table/asientos/tantos.h"
#include "table/marco/ventana_mesa.h"
#include "table/asientos/vuelo.h"
#include "ui/botones.h"
#include "ui/cursores.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr int kCursorReloj = 11;
constexpr int kPausaCartaAbierta = 500;
// The trump and Pumba's first card lie this far left of the stock.
constexpr int kDesplazaTriunfo = 18;
constexpr int kVecesParpadeoTriunfo = 3;
constexpr int kAnchoBotonMano = 80;
constexpr int kAltoBotonMano = 23;

int16_t PosXCinquillo = 0;
int16_t PosYCinquillo = 0;

// After Póker's discards the rest of the deck lies as one pile in the top-left corner, which
// takes the hands thrown in from then on, until the next hand.
bool MontonEnLaEsquina = false;
constexpr int kEsquina = 1;

int XDescartes() { return MontonEnLaEsquina ? kEsquina : PosXDescartes; }
int YDescartes() { return MontonEnLaEsquina ? kEsquina : PosYDescartes; }

// A card flies face down from (x, y) at the seat to the discard pile, which grows.
void VuelaAlDescarte(int jugador) {
    MueveCarta(0, 0, PosXCarta, PosYCarta, OrientacionJugador[jugador], kVistaReverso,
               XDescartes(), YDescartes(), kOrientacionDerecha, kVistaReverso, 0);
    DibujaMontonMesa(XDescartes(), YDescartes(), NumDescartes);
    Mesa().Refresca();
}

void CursorMesa(int codigo) { PonCursor(Mesa(), codigo); }

// Action buttons hidden when a game is prepared, in this order.
constexpr std::array<int, 14> kBotonesAccion{82, 88, 81, 83, 84,  85,  86,
                                             96, 97, 98, 99, 100, 101, 102};

void Oculta(const char* nombre, int indice = 0) {
    if (Control* c = Mesa().Busca(nombre, indice)) c->FijaVisible(false);
}

void OcultaBotonesAccion() {
    for (int indice : kBotonesAccion) Oculta("Pic_Pulsador", indice);
}

void OcultaPlatos() {
    for (int s = 1; s <= 4; ++s) Oculta("Pic_Tantos", s);
}

// The action button a game shows for the whole hand, centred in the strip right of the
// bottom seat's zone.
void ColocaBotonMano(int indice) {
    // Made through Pulsador, so that the button takes its click.
    Control& boton = Pulsador(indice);
    const int x = ZonaDerecha[4] + (AnchoMesa - ZonaDerecha[4]) / 2 - kAnchoBotonMano / 2;
    const int y = ZonaAbajo[4] - 82;
    boton.Mueve(x, y, kAnchoBotonMano, kAltoBotonMano);
    DibujaBoton(boton, indice, false, false, kBotonHorizontal);
    // It stands in the same place and means the same all hand, as the toolbar does: a press
    // made while the table is busy (a computer's card landing, its pauses) acts at the next
    // pass of events, where the game's rules decide what it does then.
    boton.AtiendeOcupada = true;
    boton.FijaVisible(true);
}

// Draws the four columns that grow out of the fives, the Rey at the top, each lower card
// covering the one above it.
void DibujaColumnas() {
    Superficie& mesa = Mesa().Fondo();
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 13; numero >= 1; --numero) {
            if (!NumeroEnJuego[numero] || JugadorDeCarta[palo][numero] == 0) continue;
            PosicionCartaCinquillo(palo, numero);
            DibujaCarta(mesa, PosXCinquillo, PosYCinquillo, kOrientacionDerecha, palo, numero,
                        kVistaCara, 0);
        }
    }
    Mesa().Refresca();
}

// The collection of the trick: twice the other cards vanish under the winner's and come
// back, then the trick is gone.
void RecogeBaza(int ganador) {
    Superficie& mesa = Mesa().Fondo();
    auto dibuja = [&](int s) {
        if (EstadoJugador[s] != 1 || CartaEnMesa[s][1] == 0) return;
        DibujaCarta(mesa, PosXJugador[s], PosYJugador[s], kOrientacionDerecha, CartaEnMesa[s][1],
                    CartaEnMesa[s][2], kVistaCara, 0);
    };
    vdr::Pausa(150);
    for (int vez = 0; vez < 2; ++vez) {
        vdr::Pausa(420);
        BorraRectangulo(mesa, PosXJugador[1], PosYJugador[2], 202, 282);
        int16_t s = static_cast<int16_t>(ganador);
        for (int paso = 0; paso < 3; ++paso) {
            AvanzaJugador(s);
            if (s == ganador) break;
            dibuja(s);
        }
        Mesa().Refresca();
        vdr::Pausa(180);
        for (int k = 1; k <= 4; ++k) dibuja(k);
        ReproduceSonido(kSonidoCarta, kSonidoAsincrono);
        Mesa().Refresca();
    }
    vdr::Pausa(500);
}

// The stock moves from the centre to its resting place and sounds as the opening card lands.
void MazoASuHueco() {
    BorraMontonMesa(PosXMazo, PosYMazo);
    PosXMazo = PosXHuecoMazo;
    PosYMazo = PosYHuecoMazo;
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    ReproduceSonido(kSonidoCartaSale, kSonidoCompleto);
}

}  // namespace

void VistaDibujada::Pausa(int ms) { vdr::Pausa(ms); }

void VistaDibujada::Sonido(int id, bool hastaElFinal) {
    ReproduceSonido(id, hastaElFinal ? kSonidoCompleto : kSonidoAsincrono);
}

void VistaDibujada::AyudaFase(int tema) { MuestraAyudaFase(tema); }

void VistaDibujada::Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                            int tema) {
    MuestraMensaje(titulo, texto, lineas, 1, tema);
}

void VistaDibujada::BarajaPreparada() {
    if (JuegoEnCurso().JuegaConPiedras) DispersaPiedras();
    CargaImagenBaraja(ClaseBaraja);
}

void VistaDibujada::JuegoPreparado() {
    PreparaImagenesCartas();
    SituaCentroMesa();
    SituaMazoEnHuecoLibre();
    OcultaBotonesAccion();
    OcultaApostadora();
    Oculta("Pic_Sugerencia");
    CursorMesa(kCursorPorDefecto);
    OcultaPlatos();
    LimpiaMesa();
    OcultaBotonContinuar();
}

void VistaDibujada::PartidaComenzada() {
    OcultaPlatos();
    LimpiaMesa();
    OcultaBotonContinuar();
    OcultaApostadora();
    Oculta("Pic_Sugerencia");
    OcultaBotonesAccion();
    for (int codigo = kPrimerJuego; codigo <= kUltimoJuego; ++codigo) {
        if (const int boton = Juego(codigo).BotonDeMano) Oculta("Pic_Pulsador", boton);
    }
}

void VistaDibujada::MesaLimpia() {
    LimpiaMesa();
    // A new hand: no bubble, no settled mark and no betting panel of the last one.
    for (auto& asiento : TextoBocadillo)
        for (auto& texto : asiento) texto.clear();
    for (auto& asiento : SerieLiquidada)
        for (bool& liquidada : asiento) liquidada = false;
    OcultaApostadora();
    Oculta("Pic_Apostadora");
    MontonEnLaEsquina = false;
    PosXMazo = PosXMazoInicial;
    PosYMazo = PosYMazoInicial;
}

void VistaDibujada::ManoPreparada() {
    EscribeNombresJugadores();
    if (JuegoEnCurso().JuegaConPiedras) DibujaTodasLasPiedras();
    if (const int boton = JuegoEnCurso().BotonDeMano) ColocaBotonMano(boton);
}

void VistaDibujada::PartidaTerminada() {
    LimpiaMesa();
    OcultaPlatos();
}

void VistaDibujada::MazoCambiado() { DibujaMazo(); }

void VistaDibujada::DescartesCambiados() { DibujaDescartes(); }

void VistaDibujada::TriunfoBajoMazo() {
    MueveCarta(PaloQuePinta, NumeroQuePinta, PosXMazo, PosYMazo, kOrientacionDerecha, kVistaCara,
               PosXHuecoMazo - kDesplazaTriunfo, PosYHuecoMazo, kOrientacionDerecha, kVistaCara, 0);
    vdr::Pausa(kPausaCartaAbierta);
    MazoASuHueco();
}

void VistaDibujada::PrimerDescarte(int palo, int numero) {
    vdr::Pausa(kPausaCartaAbierta);
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    ReproduceSonido(kSonidoCartaSale, kSonidoCompleto);
    MueveCarta(palo, numero, PosXMazo, PosYMazo, kOrientacionDerecha, kVistaCara, PosXDescartes,
               PosYDescartes, kOrientacionDerecha, kVistaCara, 0);
    DibujaMontonMesa(PosXDescartes, PosYDescartes, NumDescartes);
}

void VistaDibujada::PrimeraCartaCentro() {
    vdr::Pausa(kPausaCartaAbierta);
    MazoASuHueco();
    MueveCarta(PaloQuePinta, NumeroQuePinta, PosXMazo, PosYMazo, kOrientacionDerecha, kVistaCara,
               PosXMazoInicial - kDesplazaTriunfo, PosYMazoInicial, kOrientacionDerecha,
               kVistaCara, 0);
}

void VistaDibujada::TriunfoDelRepartidor(int jugador, int slot) {
    auto& carta = Cartas[jugador][1][slot];
    carta[AtrVista] = kVistaCara;
    ParpadeaCarta(jugador, slot, kVecesParpadeoTriunfo);
    carta[AtrVista] = CartasJugador[jugador];
    DibujaJugador(jugador);
}

void VistaDibujada::TriunfoCambiado(int jugador, int slot, int palo, int numero) {
    // The hand already holds the old trump in `slot` and the face-up card is the one given:
    // the stock is drawn bare while the two cards cross.
    const int16_t nuevoPalo = PaloQuePinta;
    const int16_t nuevoNumero = NumeroQuePinta;
    PaloQuePinta = 0;
    DibujaMazo();
    HallaPosicionCarta(jugador, slot, NumCartas[jugador][1]);
    const auto& carta = Cartas[jugador][1][slot];
    MueveCarta(palo, numero, PosXMazo, PosYMazo, kOrientacionDerecha, kVistaCara, PosXCarta,
               PosYCarta, OrientacionJugador[jugador], carta[AtrVista], 0);
    PaloQuePinta = nuevoPalo;
    NumeroQuePinta = nuevoNumero;
    DibujaJugador(jugador);
    MueveCarta(PaloQuePinta, NumeroQuePinta, PosXCarta, PosYCarta, OrientacionJugador[jugador],
               kVistaCara, PosXHuecoMazo - kDesplazaTriunfo, PosYHuecoMazo, kOrientacionDerecha,
               kVistaCara, 0);
    DibujaMazo();
}

void VistaDibujada::JugadorCambiado(int jugador) { DibujaJugador(jugador); }

void VistaDibujada::TurnoAvanzado(int) { CursorMesa(kCursorPorDefecto); }

void VistaDibujada::TurnoDe(int) { SenalaTurno(); }

void VistaDibujada::PensandoJugada(bool pensando) {
    CursorMesa(pensando ? kCursorReloj : kCursorPorDefecto);
}

void VistaDibujada::CartaLevantada(int jugador, int slot) {
    auto& carta = Cartas[jugador][1][slot];
    carta[AtrVista] = kVistaCara;
    carta[AtrMarca] = 1;
    DibujaJugador(jugador);
    vdr::Pausa(500);
}

void VistaDibujada::CartaJugada(int jugador, int slot, int palo, int numero,
                                DestinoCarta destino) {
    int x = PosXJugador[jugador];
    int y = PosYJugador[jugador];
    if (destino == DestinoCarta::Descartes) {
        x = PosXDescartes;
        y = PosYDescartes;
    }
    if (destino == DestinoCarta::Columna) {
        PosicionCartaCinquillo(palo, numero);
        x = PosXCinquillo;
        y = PosYCinquillo;
    }
    // The card flies from where it stood in the fan, which held one card more.
    HallaPosicionCarta(jugador, slot, NumCartas[jugador][1] + 1);
    MueveCarta(palo, numero, PosXCarta, PosYCarta, OrientacionJugador[jugador], kVistaCara, x, y,
               kOrientacionDerecha, kVistaCara, 0);
    if (destino == DestinoCarta::Columna) {
        DibujaColumnas();
        vdr::Pausa(500);
    }
    if (destino == DestinoCarta::Descartes) DibujaMontonMesa(PosXDescartes, PosYDescartes, NumDescartes);
    CursorMesa(kCursorPorDefecto);
    OcultaSugerencia();
}

void VistaDibujada::BazaRecogida(int ganador) {
    OcultaBotonContinuar();
    RecogeBaza(ganador);
    BorraRectangulo(Mesa().Fondo(), PosXJugador[1], PosYJugador[2], 202, 282);
    for (int k = 1; k <= 4; ++k) DibujaTantosJugador(k);
    Mesa().Refresca();
}

void VistaDibujada::TantosCambiados(int jugador) { DibujaTantosJugador(jugador); }

void VistaDibujada::PulsadorAnimado(int boton) { AnimaPulsador(boton); }

void VistaDibujada::SeriePasada(int jugador) {
    // The serie has ended: the information window's advice for its decision no longer holds.
    OcultaSugerencia();
    ParpadeaMarcaJugador(jugador);
}

void VistaDibujada::AyudaOculta() { OcultaSugerencia(); }

void VistaDibujada::JugadorDice(int jugador, const std::string& texto) {
    if (jugador < 1 || jugador > 4) return;
    if (texto.empty()) {
        TextoBocadillo[jugador][1].clear();
        // The strip is wiped on its own: a seat making signs keeps its picture when redrawn,
        // and with it the words it said last.
        MuestraBocadillo(jugador, 2);
        DibujaJugador(jugador);
        return;
    }
    PonBocadillo(jugador, texto);
}

void VistaDibujada::CartasTiradas(int jugador) {
    DibujaJugador(jugador);
    HallaPosicionCarta(jugador, 1, 1);
    VuelaAlDescarte(jugador);
}

void VistaDibujada::CartasCambiadas(int jugador, int) {
    HallaPosicionCarta(jugador, 2, 5);
    VuelaAlDescarte(jugador);
}

void VistaDibujada::MontonesRecogidos() {
    BorraMontonMesa(PosXMazo, PosYMazo);
    BorraMontonMesa(PosXDescartes, PosYDescartes);
    MontonEnLaEsquina = true;
    DibujaMontonMesa(kEsquina, kEsquina, NumDescartes);
    Mesa().Refresca();
}

void VistaDibujada::PozoRepartido() {
    ReproduceSonido(kSonidoCartaSale, kSonidoAsincrono);
    Mesa().Refresca();
}

void VistaDibujada::FinDeMano(int ganador) {
    // The button a game shows for the whole hand goes with the hand.
    if (const int boton = JuegoEnCurso().BotonDeMano) Oculta("Pic_Pulsador", boton);
    ReproduceSonido(kSonidoFinMano, kSonidoAsincrono);
    ParpadeaIconoJugador(ganador);
}

void VistaDibujada::ManoTerminada() {
    OcultaPlatos();
    OcultaBotonContinuar();
}

void VistaDibujada::MontonesRetirados() {
    Oculta("Pic_Pulsador", kPulsadorCerrar);
    Oculta("Pic_Pulsador", kPulsadorSeguir);
    BorraMontonMesa(PosXMazo, PosYMazo);
    BorraMontonMesa(PosXDescartes, PosYDescartes);
    Mesa().Refresca();
}

void VistaDibujada::CartaParpadea(int jugador, int slot, int veces) {
    ParpadeaCarta(jugador, slot, veces);
}

void VistaDibujada::CuatroCambiado(int jugador, int serie, int paloCuatro) {
    const int16_t antes = SerieActual;
    SerieActual = static_cast<int16_t>(serie);
    HallaPosicionCarta(jugador, 1, 1);
    const int x = PosXCarta;
    const int y = PosYCarta;
    // The seat without its card while the two cross.
    NumCartas[jugador][serie] = 0;
    DibujaJugador(jugador);
    NumCartas[jugador][serie] = 1;
    MueveCarta(paloCuatro, 4, x, y, OrientacionJugador[jugador], kVistaCara, PosXMazo, PosYMazo,
               kOrientacionDerecha, kVistaReverso, 0);
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasEnMazo);
    const auto& carta = Cartas[jugador][serie][1];
    MueveCarta(carta[AtrPalo], carta[AtrNumero], PosXMazo, PosYMazo, kOrientacionDerecha,
               kVistaReverso, x, y, OrientacionJugador[jugador], carta[AtrVista],
               carta[AtrTapada]);
    DibujaJugador(jugador);
    if (!PuedeAbrirJuego) CursorMesa(kCursorPorDefecto);
    SerieActual = antes;
}

void VistaDibujada::ConsejoDicho(int jugador, const std::string& texto) {
    PonConsejo(jugador, texto);
}

int JugadoresMesa::EligeJugadorMano() {
    CursorMesa(kCursorPorDefecto);
    MuestraAviso(kAvisoEligeMano);
    JugadorElegido = 0;
    {
        Bandera eligiendo(EligiendoMano);
        // The seat under a resting pointer shows at once that it can be picked.
        RecalculaCursor();
        // A stopped match ends the wait too: nobody would be left to click.
        while (EligiendoMano && PartidaEnCurso) EsperaEventos();
    }
    RecalculaCursor();
    Mesa().Fondo().CajaLlena(PosXAviso, PosYAviso, PosXAviso + 300, PosYAviso + 60, kVerdeMesa);
    Mesa().Refresca();
    return JugadorElegido;
}

void DibujaMontonMesa(int x, int y, int n) {
    DatosMonton datos;
    datos.PosXMazo = PosXMazo;
    datos.PosXDescartes = PosXDescartes;
    datos.PintaBajoMazo = PintaBajoMazo;
    datos.PaloQuePinta = PaloQuePinta;
    datos.NumeroQuePinta = NumeroQuePinta;
    DibujaMonton(Mesa().Fondo(), x, y, n, datos);
}

void BorraMontonMesa(int x, int y) { BorraMonton(Mesa().Fondo(), x, y); }

void LimpiaMesa() {
    Superficie& fondo = Mesa().Fondo();
    fondo.ColorFondo = kVerdeMesa;
    fondo.Borra();
    Mesa().Refresca();
}

void PosicionCartaCinquillo(int palo, int numero) {
    AnchoAux = static_cast<int16_t>(
        std::min(106, static_cast<int>(std::floor((ZonaIzquierda[3] - ZonaDerecha[1] - 1 - 101) / 3.0))));
    const int x = CentroMesaX - 2 - 2 * AnchoAux + (palo - 1) * AnchoAux;
    AltoAux = static_cast<int16_t>(std::floor((ZonaArriba[4] - ZonaAbajo[2] - 141) / 9.0));
    bool sube = false;
    if (AltoAux < 22) {
        AltoAux = static_cast<int16_t>(AltoAux - 1);
        const int encima = numero == 7 ? 10 : numero + 1;
        if (numero == 5) {
            sube = JugadorDeCarta[palo][4] != 0 && JugadorDeCarta[palo][6] == 0;
        } else if (numero != 12 && numero > 5) {
            sube = JugadorDeCarta[palo][encima] == 0;
        }
    }
    int fila = 12 - numero;
    if (fila > 2) fila -= 2;
    const double y = CentroMesaY - (9.0 * AltoAux + 141) / 2 + fila * AltoAux;
    PosXCinquillo = static_cast<int16_t>(x);
    PosYCinquillo = static_cast<int16_t>(std::nearbyint(y) - (sube ? 9 : 0));
}

}  // namespace vdr
