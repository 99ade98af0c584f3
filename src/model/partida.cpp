#include "model/partida.h"

#include <algorithm>
#include <array>
#include <string>

#include "app/configuracion.h"
#include "table/disposicion.h"
#include "model/estado_aplicacion.h"
#include "table/estado_disposicion.h"
#include "core/puntos.h"
#include "core/textos.h"
#include "model/estado_apuestas.h"
#include "model/fichas.h"
#include "games/mus/estado_mus.h"
#include "games/trick/estado_bazas.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/ventana.h"
#include "model/baraja.h"
#include "table/continuar.h"
#include "table/esperas.h"
#include "model/estado_mesa.h"
#include "model/estado_mano.h"
#include "table/ganchos.h"
#include "table/ganchos_mano.h"
#include "table/imagenes.h"
#include "model/inicio_mano.h"
#include "model/reparto.h"
#include "model/mazo.h"
#include "table/sprites.h"
#include "model/turno.h"
#include "table/ventana_mesa.h"
#include "ui/cursores.h"
#include "platform/mensajes.h"

namespace vdr {

namespace {

constexpr int kTemaContinuar = 2197;
constexpr int kPausaSorteo = 120;
constexpr int kPiedrasIniciales = 25;
// The número that wins the draw: the ace of the Spanish deck, the jack of the French one.
constexpr int kNumeroSorteoEspanola = 1;
constexpr int kNumeroSorteoFrancesa = 11;
// Action buttons hidden when a game is prepared, in this order; a new match hides
// Pumba's button (95) too.
constexpr std::array<int, 14> kBotonesAccion{82, 88, 81, 83, 84,  85,  86,
                                             96, 97, 98, 99, 100, 101, 102};

std::array<DriverPartida, kPumba + 1>& Drivers() {
    static std::array<DriverPartida, kPumba + 1> drivers;
    return drivers;
}

bool CodigoDeJuego(int codigo) { return codigo >= kPoker && codigo <= kPumba; }

enum class Peticion { Ninguna, PreparaJuego, NuevaPartida };
Peticion gPendiente = Peticion::Ninguna;
bool gEnSesion = false;

void Oculta(const char* nombre, int indice = 0) {
    if (Control* c = Mesa().Busca(nombre, indice)) c->FijaVisible(false);
}

void OcultaBotonesAccion() {
    for (int indice : kBotonesAccion) Oculta("Pic_Pulsador", indice);
}

void OcultaPlacas() {
    for (int s = 1; s <= 4; ++s) Oculta("Pic_Tantos", s);
}

void AvisaNoDisponible() {
    const std::string nombre = NombreJuego[JuegoActual];
    MuestraMensaje("Juego no disponible",
                   "El juego " + (nombre.empty() ? std::to_string(JuegoActual) : nombre) +
                       " todavía no está disponible en esta versión del programa. Puede "
                       "elegir otro juego en las normas de juego.",
                   3, 1);
}

void LlamaDriver() { Drivers()[JuegoActual](); }

void Atiende(Peticion peticion) {
    EjecutaDriver([peticion] {
        if (peticion == Peticion::PreparaJuego) {
            IniciaSesionJuego();
        } else {
            ComienzaPartida();
        }
    });
}

void Pide(Peticion peticion) {
    gPendiente = peticion;
    if (ProfundidadDrivers() > 0) {
        PartidaEnCurso = false;
        PideAbandono();
        return;
    }
    if (gEnSesion) return;
    struct EnSesion {
        EnSesion() { gEnSesion = true; }
        ~EnSesion() {
            gEnSesion = false;
            gPendiente = Peticion::Ninguna;
        }
    } enSesion;
    while (gPendiente != Peticion::Ninguna) {
        const Peticion siguiente = gPendiente;
        gPendiente = Peticion::Ninguna;
        Atiende(siguiente);
    }
}

TipoPunto PrimeraPlaza(int asiento) {
    if (ganchosMano.HallaPosicionCarta) return ganchosMano.HallaPosicionCarta(asiento, 1, 1);
    return TipoPunto{PosXMazo, PosYMazo};
}

// The deck of the draw: every número in play of the four suits, each at a random free
// position of the stock.
int BarajaSorteo() {
    for (auto& posicion : Mazo) posicion[0] = posicion[1] = posicion[2] = 0;
    ElAzar().SiembraDelReloj();
    const int total = std::clamp<int>(CartasNormales, 0, kMaxPosicionesMazo);
    int puestas = 0;
    for (int palo = 1; palo <= 4; ++palo) {
        for (int numero = 1; numero <= 13; ++numero) {
            // A deck constant out of step with the números in play must not leave the
            // search for a free position without one.
            if (!NumeroEnJuego[numero] || puestas == total) continue;
            int p = static_cast<int>(ElAzar().Rnd() * total + 1);
            while (Mazo[p][1] != 0) p = static_cast<int>(ElAzar().Rnd() * total + 1);
            Mazo[p][1] = static_cast<int16_t>(palo);
            Mazo[p][2] = static_cast<int16_t>(numero);
            ++puestas;
        }
    }
    return puestas;
}

}  // namespace

void RegistraDriver(int16_t codigo, DriverPartida driver) {
    if (CodigoDeJuego(codigo)) Drivers()[codigo] = std::move(driver);
}

bool DriverDisponible(int16_t codigo) {
    return CodigoDeJuego(codigo) && static_cast<bool>(Drivers()[codigo]);
}

void IniciaSesionJuego() {
    LeeConfiguracionJuego();
    PreparaBaraja();
    PreparaImagenesCartas();
    SituaCentroMesa();
    SituaMazoEnHuecoLibre();

    Sentido = static_cast<int16_t>(SentidoJuego == 1 ? 1 : -1);
    EsperandoJugador = false;
    OrdenacionManual = false;
    RondaApuestasEnCurso = false;
    ModoTutor = false;
    PuedeAbrirSerie = false;
    PuedeDoblar = false;
    PuedeAsegurar = false;
    MsgPantallaCompleta = false;

    OcultaBotonesAccion();
    Oculta("Pic_Apostadora");
    Oculta("Pic_Sugerencia");
    PonCursor(Mesa(), kCursorPorDefecto);
    OcultaPlacas();
    LimpiaMesa();
    OcultaBotonContinuar();
    ElAzar().SiembraDelReloj();

    if (!PartidaEnCurso) return;
    if (!DriverDisponible(JuegoActual)) {
        AvisaNoDisponible();
        PartidaEnCurso = false;
        return;
    }
    MuestraMensaje("Continuar la partida anterior",
                   "Continua el desarrollo  de  la  partida que no finalizó en la sesión "
                   "anterior.",
                   2, 1, kTemaContinuar);
    Mesa().Refresca();
    if (JuegoActual == kBlackJack) BarajaCartas();
    LlamaDriver();
}

void ComienzaPartida() {
    // Checked first: a game that cannot be played leaves the table and its state alone.
    if (!DriverDisponible(JuegoActual)) {
        AvisaNoDisponible();
        return;
    }
    PartidaEnCurso = true;

    OcultaPlacas();
    LimpiaMesa();
    OcultaBotonContinuar();
    Oculta("Pic_Apostadora");
    Oculta("Pic_Sugerencia");
    OcultaBotonesAccion();
    Oculta("Pic_Pulsador", kBotonPumba);

    NumMano = 0;
    ManoEnCurso = false;
    std::fill(std::begin(ParejaDentro), std::end(ParejaDentro), false);
    std::fill(std::begin(Piedras), std::end(Piedras), int16_t{0});
    std::fill(ManosJugadas.begin(), ManosJugadas.end(), TipoManoJugada{});
    OrdenacionManual = false;
    RondaApuestasEnCurso = false;
    HayTute = false;

    ElAzar().SiembraDelReloj();
    // A draw stopped by a new request ends the start here: the stopped match gets no
    // chips and no hands won.
    if (JuegoActual != kBlackJack && TurnoSalida == 1 && !SorteaJugadorInicial()) return;

    ManosGanadas.fill(0);
    switch (JuegoActual) {
        case kPoker:
        case kBlackJack:
        case kSieteYMedia:
            for (int p = 0; p <= 4; ++p) {
                const bool sinFichas = p == 0 || EstadoJugador[p] == 2;
                RehaceFichas(p, sinFichas ? 0 : RestoInicial);
            }
            break;
        case kMus:
            Piedras[0] = kPiedrasIniciales;
            DispersaPiedras();
            break;
        default:
            break;
    }
    LlamaDriver();
}

bool SorteaJugadorInicial() {
    PosXMazo = static_cast<int16_t>(Redondea(CentroMesaX - kAnchoCarta / 2.0));
    PosYMazo = static_cast<int16_t>(Redondea(CentroPantallaY - kAltoCarta / 2.0));
    DibujaMontonMesa(PosXMazo, PosYMazo, CartasNormales);

    const int total = BarajaSorteo();
    const int objetivo = ClaseBaraja == 1 ? kNumeroSorteoEspanola : kNumeroSorteoFrancesa;
    JugadorActual = 4;
    bool hallado = false;
    for (int i = 1; i <= total; ++i) {
        AvanzaAsiento(JugadorActual);
        DibujaMontonMesa(PosXMazo, PosYMazo, total - i);
        const TipoPunto plaza = PrimeraPlaza(JugadorActual);
        Llama(ganchosMano.MueveCarta, Mazo[i][1], Mazo[i][2], PosXMazo, PosYMazo,
              kOrientacionDerecha, kVistaCara, plaza.X, plaza.Y, OrientacionJugador[JugadorActual],
              kVistaCara, 0);
        DejaPasarEventos();
        if (!PartidaEnCurso) return false;
        if (Mazo[i][2] == objetivo) {
            hallado = true;
            break;
        }
        Pausa(kPausaSorteo);
    }
    // Every deck holds the target four times; a deck without it keeps the first player.
    if (!hallado) return true;

    const std::string& nombre = NombreJugador[JugadorActual];
    if (JuegoActual == kSieteYMedia) {
        JugadorBanca = JugadorActual;
        MuestraMensaje("Comienza la Partida",
                       "Se ha sorteado el jugador que comienza siendo banca. El primer "
                       "jugador banca es " +
                           nombre + ".",
                       2, 1);
    } else {
        JugadorMano = JugadorActual;
        MuestraMensaje(
            "Comienza la Partida",
            "Se ha sorteado el jugador que va a comenzar la partida. Sale " + nombre + ".", 2, 1);
    }
    return true;
}

void SesionPreparaJuego() { Pide(Peticion::PreparaJuego); }

void PideComienzaPartida() { Pide(Peticion::NuevaPartida); }

void PideCambioJuego() { Pide(Peticion::PreparaJuego); }

bool PeticionPendiente() { return gPendiente != Peticion::Ninguna; }

}  // namespace vdr
