#include "model/partida.h"

#include <algorithm>
#include <array>
#include <string>

#include "core/puntos.h"
#include "core/reinicio.h"
#include "core/textos.h"
#include "model/estado_piedras.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/partida_entre_manos.h"
#include "model/registro_juegos.h"
#include "model/turno.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

TipoManoJugada& ManoJugada(int mano) {
    const size_t indice = static_cast<size_t>(std::max(mano, 0));
    if (indice >= ManosJugadas.size()) ManosJugadas.resize(indice + 1);
    return ManosJugadas[indice];
}

namespace {

constexpr int kPausaSorteo = 120;
constexpr int kPiedrasIniciales = 25;
// The número that wins the draw: the ace of the Spanish deck, the jack of the French one.
constexpr int kNumeroSorteoEspanola = 1;
constexpr int kNumeroSorteoFrancesa = 11;
std::array<DriverPartida, kPumba + 1>& Drivers() {
    static std::array<DriverPartida, kPumba + 1> drivers;
    // The games made playable go with the rest of the state: a test that registers them
    // must not leave a playable game to the tests after it.
    static const bool reinicio = (RegistraReinicio([] { drivers = {}; }), true);
    (void)reinicio;
    return drivers;
}

bool CodigoDeJuego(int codigo) { return codigo >= kPoker && codigo <= kPumba; }

void LlamaDriver() { Drivers()[JuegoActual](); }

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

void RegistraDriversJuegos() {
    for (int codigo = kPoker; codigo <= kPumba; ++codigo) {
        if (const auto partida = Juego(codigo).Partida) RegistraDriver(static_cast<int16_t>(codigo), partida);
    }
}

void JuegaPartida() { LlamaDriver(); }

void AvisaJuegoNoDisponible() {
    const std::string nombre = NombreJuego[JuegoActual];
    Vista().Mensaje("Juego no disponible",
                    "El juego " + (nombre.empty() ? std::to_string(JuegoActual) : nombre) +
                        " todavía no está disponible en esta versión del programa. Puede "
                        "elegir otro juego en las normas de juego.",
                    3, 0);
}

void ComienzaPartida() {
    // Checked first: a game that cannot be played leaves the table and its state alone.
    if (!DriverDisponible(JuegoActual)) {
        AvisaJuegoNoDisponible();
        return;
    }
    PartidaEnCurso = true;
    // Until its chips, stones and hands won are given the match has not begun: cut short
    // before (by a new request, or the end of the program in the draw) nothing of it is
    // kept, and the end does not save it as a match to continue.
    struct Comienzo {
        bool dado = false;
        ~Comienzo() {
            if (!dado) PartidaEnCurso = false;
        }
    } comienzo;
    EsperandoJugador = false;
    Vista().PartidaComenzada();

    NumMano = 0;
    ManoEnCurso = false;
    std::fill(std::begin(ParejaDentro), std::end(ParejaDentro), false);
    std::fill(std::begin(Piedras), std::end(Piedras), int16_t{0});
    std::fill(ManosJugadas.begin(), ManosJugadas.end(), TipoManoJugada{});
    OrdenacionManual = false;
    RondaApuestasEnCurso = false;
    // A change of bank left pending by a match let go is not this match's.
    CambiaBanca = false;

    ElAzar().SiembraDelReloj();
    // A draw stopped by a new request ends the start here: the stopped match gets no
    // chips and no hands won.
    if (JuegoActual != kBlackJack && TurnoSalida == 1 && !SorteaJugadorInicial()) return;

    ManosGanadas.fill(0);
    const RegistroJuego& juego = JuegoEnCurso();
    if (juego.JuegaConFichas) {
        for (int p = 0; p <= 4; ++p) {
            const bool sinFichas = p == 0 || EstadoJugador[p] == 2;
            RehaceFichas(p, sinFichas ? 0 : RestoInicial);
        }
    } else if (juego.JuegaConPiedras) {
        Piedras[0] = kPiedrasIniciales;
        Vista().PiedrasCambiadas();
    }
    comienzo.dado = true;
    AnotaPartidaEntreManos();
    LlamaDriver();
}

bool SorteaJugadorInicial() {
    Vista().SorteoComenzado();

    const int total = BarajaSorteo();
    const int objetivo = ClaseBaraja == 1 ? kNumeroSorteoEspanola : kNumeroSorteoFrancesa;
    JugadorActual = 4;
    bool hallado = false;
    for (int i = 1; i <= total; ++i) {
        AvanzaAsiento(JugadorActual);
        Vista().CartaSorteada(JugadorActual, Mazo[i][1], Mazo[i][2], total - i);
        DejaPasarEventos();
        if (!PartidaEnCurso) return false;
        if (Mazo[i][2] == objetivo) {
            hallado = true;
            break;
        }
        Vista().Pausa(kPausaSorteo);
    }
    // Every deck holds the target four times; a deck without it keeps the first player.
    if (!hallado) return true;

    const std::string& nombre = NombreJugador[JugadorActual];
    if (JuegoActual == kSieteYMedia) {
        JugadorBanca = JugadorActual;
        Vista().Mensaje("Comienza la Partida",
                       "Se ha sorteado el jugador que comienza siendo banca. El primer "
                       "jugador banca es " +
                           nombre + ".",
                       2, 0);
    } else {
        JugadorMano = JugadorActual;
        Vista().Mensaje(
            "Comienza la Partida",
            "Se ha sorteado el jugador que va a comenzar la partida. Sale " + nombre + ".", 2, 0);
    }
    return true;
}

}  // namespace vdr
