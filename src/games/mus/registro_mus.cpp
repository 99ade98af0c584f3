/*
 * Builds the registry record of Mus: RegistroMus fills the record's hooks with the match driver,
 * the decisions, the advice and the bet panel, and sets how the deck, card sorting, seats and
 * scoreboard behave. PreparaMus and PreparaTablasMus are the setup hooks for the deck and the hand
 * tables. The small helpers in the anonymous namespace answer the table's questions from the
 * shared Mus state: FaseJuego, Lances, LanceOrdago and TipoMus.
 */
#include "games/mus/registro_mus.h"

#include <cstdio>
#include <string>
#include <utility>

#include "core/codigos.h"
#include "games/mus/cifras_mus.h"
#include "games/mus/decision_mus.h"
#include "games/mus/partida_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/tabla.h"
#include "model/baraja.h"
#include "model/estado_piedras.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"

namespace vdr {

namespace {

void PreparaMus() {
    BarajaDeCuarenta();
    CartasPorJugador = 4;
    CartasPorVez = 1;
    MaxCartasMano = 4;
    PreparaValoresMus();
    // Lances are numbered 1 to 5, so NombreLance[0] is left as it was.
    static const char* const kLances[] = {"Grandes", "Chicas", "Pares", "Juego", "Punto"};
    for (int l = 1; l <= 5; ++l) NombreLance[l] = kLances[l - 1];
}

// The table of every hand follows the deck just set up; Mus is always played in pairs.
void PreparaTablasMus() {
    GeneraTablaMus();
    ModoJuego = 2;
}

// The highest card first, suits in order within a rank.
std::string ClaveOrdenMus(int palo, int numero) {
    char texto[16];
    // The prefix is 14 minus the sort value, so a higher card gets a smaller two-digit prefix and
    // sorts first, with the suit digit after it. Under TipoMus 2 a Rey gives 14 - 13 = 01, a Tres
    // 02, an As 13 and a Dos 14, so a Rey of palo 3 keys as "013".
    std::snprintf(texto, sizeof texto, "%02d%01d", 14 - ValorOrdenMus(numero), palo);
    return texto;
}

bool SeEligenCartasMus() { return FaseJuego == kFaseDescartes; }

bool TieneLanceMus(int lance, int jugador) { return Lances[lance].Tiene[jugador]; }

// Only phases 1, 4 and 5 have a label; every other phase gets an empty string.
std::string AccionMus(int fase) {
    if (fase == 1) return "Decide";
    if (fase == 4) return "Descarta";
    if (fase == 5) return "Envida";
    return {};
}

// The count at the end of the hand speaks for the whole table, not for a seat.
bool TextoContinuarMus(std::pair<std::string, std::string>& texto) {
    if (FaseJuego != kFaseRecuento) return false;
    // A pending órdago (LanceOrdago nonzero) makes the button resolve it; otherwise the button
    // shows the cards.
    texto = LanceOrdago != 0 ? std::pair<std::string, std::string>{"Resolver", "órdago"}
                             : std::pair<std::string, std::string>{"Mostrar", "cartas"};
    return true;
}

}  // namespace

int ValorOrdenMus(int numero) {
    // Any TipoMus other than 2 sorts by the plain número. Under 2, the Tres rises to 12, between
    // the Caballo and the Rey (13), and the Dos drops to 0, below the As.
    if (TipoMus != 2) return numero;
    switch (numero) {
        case 1:
            return 1;
        case 2:
            return 0;
        case 3:
            return 12;
        case 10:
            return 10;
        case 11:
            return 11;
        case 12:
            return 13;
        default:
            return numero;
    }
}

RegistroJuego RegistroMus() {
    RegistroJuego r;
    r.codigo = kMus;
    r.Partida = PartidaMus;
    r.DecideJugada = DecideJugadaMusEnTurno;
    r.LimpiaEstadoMano = OlvidaEstrategiasMus;
    r.Aconseja = AconsejaMus;
    r.ConsejoTutor = ConsejoTutorMus;
    r.FijaOpcionesEnvite = FijaOpcionesEnvite;
    r.ClaveOrden = ClaveOrdenMus;
    r.JuegaConPiedras = true;
    r.AlPulsarCarta = ClicEnCarta::MarcaDescarte;
    r.SeEligenCartasAhora = SeEligenCartasMus;
    r.SeparacionPulsadores = 28;
    r.EnPareja = PulsadoresEnPareja::LosDeDeclarar;
    r.DescartaMarcandoCartas = true;
    r.DeclaraLances = true;
    r.TieneLance = TieneLanceMus;
    r.HaceSenas = true;
    r.Asientos = AsientosFijos::SoloParejas;
    r.AccionContinuar = AccionMus;
    r.TextoPropioContinuar = TextoContinuarMus;
    r.MazoInicial = SitioDelMazo::Lateral;
    r.AvisoBajoLosMontones = true;
    r.Marca999ComoOrdago = true;
    r.PreparaBaraja = PreparaMus;
    r.PreparaTablas = PreparaTablasMus;
    r.Estadisticas = PaginaEstadisticas::Mus;
    r.TemaEstadisticas = 2174;
    r.CifrasDeMus = CifrasManoMus;
    r.Normas = {{{kNormaSistemaReparto}, {kNormaTurnoSalida}, {kNormaTipoMus}, {kNormaLa31Real},
                 {kNormaImagenContrarios}, {kNormaJuegosPartida}, {kNormaPiedrasPorJuego},
                 {kNormaDetallarPasos}},
                60, true, 30};
    // The scoreboard: the two pairs' stones; the history counts juegos per pair and stones
    // per player.
    r.Marcador.Pagina = PaginaMarcador::Parejas;
    r.Marcador.TemaAyuda = 2186;
    r.Historico.CabeceraLista =
        "Fecha / Hora            Ganadores / Perdedores                 Juegos ";
    r.Historico.ColumnasJugador = "                  Jugador                   Piedras ";
    r.Historico.TituloPareja = "Juegos ganados por pareja";
    r.Historico.ColumnasPareja = "                    Pareja                     Juegos  ";
    return r;
}

}  // namespace vdr
