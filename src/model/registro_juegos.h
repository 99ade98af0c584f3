#pragma once
// The registry of games: each game's folder fills the record of what the rest of the
// program needs to know of it, so that the table, the tutor and the match loop ask the
// record and never test a game code. A game that has no driver yet still has its record:
// its deck and the facts its table needs.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "model/cifras_estadisticas.h"

namespace vdr {

// Which seats may be given cards in the manual deal.
enum class RecibeCartas : int8_t {
    Siempre,
    // A seat with chips left or a stake on the table.
    ConFichasOApuesta,
    // A seat with one chip at least.
    ConFichas,
    // A seat whose points are still below the match's limit.
    BajoElLimite,
};

// What a click on a playable card of the seat in turn does.
enum class ClicEnCarta : int8_t {
    Nada,
    // Raises or lowers the card for the discard.
    MarcaDescarte,
    // Plays it, when the rules allow it.
    Juega,
};

// The action buttons that stand in pairs (two half-length buttons side by side).
enum class PulsadoresEnPareja : int8_t {
    Ninguno,
    Todos,
    // Only the declarations of the lances and of the mus.
    LosDeDeclarar,
};

// The page the statistics window prints for a game.
enum class PaginaEstadisticas : int8_t {
    // None yet: the toolbar's button stays refused.
    Ninguna,
    // The log of the tricks and who played each card (Tute and Brisca).
    Bazas,
    // The cards of each vuelta and who played each card.
    Cinquillo,
    // The players' series and the charts of advice for the hand in turn.
    BlackJack,
    // The players' series, the face-up cards and the chances of the next card.
    SieteYMedia,
    // The draws and discards, the cards known in each hand, the stock and the discard pile;
    // after a close, the cards laid off.
    Chinchon,
    // Every card played from the starting card, who played each card, and the suits and
    // values each player is known to lack.
    Pumba,
    // The deck, the categories of the hand in turn and the draw's chances.
    Poker,
    // The lances' combinations, the discards and the envites of the hand.
    Mus,
};

// One move of a hand of draws and discards: a turn (the seat, the code of the card it took
// from the discard pile, 0 when it drew from the stock, and the code of the card it
// discarded), or, after a close, a card laid off by the seat on the receiver's melds.
struct JugadaDeDescarte {
    int16_t Jugador = 0;
    int16_t CartaRobada = 0;
    int16_t CartaDescartada = 0;
    int16_t Receptor = 0;
};

// What the table has seen of a hand of draws and discards: its moves (from index 1; the last
// is the turn in play while the hand goes on), the index of the first card laid off (0 until
// the lay-off begins), the size of the stock right after the discard pile was shuffled into
// it (0 until then), and the seat known to hold each card (palo 1..4, número 1..12; 0 none).
struct JugadasVistas {
    std::vector<JugadaDeDescarte> Jugadas = std::vector<JugadaDeDescarte>(1);
    int16_t InicioDescartesSobrantes = 0;
    int16_t MazoRebarajado = 0;
    int16_t CartaEnJugador[5][13]{};
};

// What a seat's points plate shows.
enum class PlacaDeTantos : int8_t {
    Ninguna,
    // The points of the hand on view, over a plate of the bank's shape.
    PuntosDeMano,
    // The points won in tricks, beside a small back once the seat has won a trick.
    TantosDeBazas,
};

// Why the players window refuses to switch any seat on or off.
enum class AsientosFijos : int8_t {
    // Each seat may be switched on or off.
    Libres,
    // The game is played by four players.
    CuatroJugadores,
    // The game is played only in pairs.
    SoloParejas,
};

// Where the stock stands when a hand begins.
enum class SitioDelMazo : int8_t {
    // Left as it was.
    Ninguno,
    // Halfway between seat 1 and the middle of the table.
    Lateral,
    // In the middle of the table.
    Centro,
    // Centred, below seat 2's zone.
    BajoElAsiento2,
    // Before the bank's seat.
    AnteLaBanca,
};

// The rules of the rules window, by the caption index of their controls: selectors, then
// switches, then spins.
constexpr int16_t kNormaSistemaReparto = 1;
constexpr int16_t kNormaLeyApertura = 2;
constexpr int16_t kNormaComodines = 3;
constexpr int16_t kNormaModoJuego = 4;
constexpr int16_t kNormaCartasEnBaraja = 5;
constexpr int16_t kNormaTurnoSalida = 6;
constexpr int16_t kNormaObligacionMontar = 7;
constexpr int16_t kNormaTipoBaraja = 19;
constexpr int16_t kNormaLa31Real = 20;
constexpr int16_t kNormaTipoMus = 29;
constexpr int16_t kNormaJuegosPartida = 30;
constexpr int16_t kNormaImagenContrarios = 35;
constexpr int16_t kNormaContrafallar = 46;
constexpr int16_t kNormaCartasOrdenadas = 48;
constexpr int16_t kNormaAsOrosComodin = 49;
constexpr int16_t kNormaDetallarPasos = 50;
constexpr int16_t kNormaRestoInicial = 71;
constexpr int16_t kNormaApuestaSalida = 72;
constexpr int16_t kNormaApuestaMaxima = 73;
constexpr int16_t kNormaLimitePartida = 74;
constexpr int16_t kNormaLimiteDescartes = 75;
constexpr int16_t kNormaPiedrasPorJuego = 76;

// A rule the rules window shows for a game: the caption index of its control (a selector, a
// switch or a spin), shown only while four players take part when so marked, and the pixels
// the game moves it from its usual place below the rule before it.
struct NormaVisible {
    int16_t indice = 0;
    bool soloConCuatroJugadores = false;
    int16_t ajuste = 0;
};

// How the rules window lays out a game's rules: one under the other, `paso` pixels apart,
// the first at y 30; in one column, or in two, the second beginning at `ySegundaColumna`
// (the window is then wider). The window places the rules in its own fixed order.
struct NormasDeJuego {
    std::vector<NormaVisible> reglas;
    int16_t paso = 60;
    bool dosColumnas = false;
    int16_t ySegundaColumna = 0;
};

// The layout of a game's scoreboard page.
enum class PaginaMarcador : int8_t {
    // One column per active seat from the mano on, the hand's points over a detail line,
    // and the hands won or the points on the last page.
    PuntosPorAsiento,
    // The four seats in seat order and a result column: a hand's play over its cards, or
    // the series against a bank.
    CuatroAsientos,
    // The seats from the bank round to it, the bank last, each cell split into the four
    // series a player may open, and the bank's gain.
    SeriesContraBanca,
    // The two pairs in the middle of the paper, the stones of each hand, the juego's and
    // the match's totals.
    Parejas,
};

// How the scoreboard prints a game's match.
struct MarcadorDeJuego {
    PaginaMarcador Pagina = PaginaMarcador::PuntosPorAsiento;
    // The help topic of the game's scoreboard.
    int16_t TemaAyuda = 2181;
    // CuatroAsientos: the hand has a bank, so Sale names it, the cells are series against it
    // and the last column is its gain.
    bool ConBanca = false;
    // PuntosPorAsiento: the first line of a hand sits this many pixels lower (a game without
    // detail texts); the detail line this many pixels further right.
    int16_t BajaPrimeraLinea = 0;
    int16_t DesplazaDetalle = 0;
    // PuntosPorAsiento: what a hand worth nothing (AnotacionQueNoSuma) reads as.
    std::string TextoAnotacionQueNoSuma;
    // PuntosPorAsiento: a seat's cell is filled when it kept cards (the detail is not
    // blank), when its score is not 0 (negative scores too), or only when it is above 0.
    bool CeldaConDetalle = false;
    bool CeldaConNegativos = false;
    // PuntosPorAsiento: whoever did not win the hand paid its points: they read negative.
    bool PerdedoresPagan = false;
    // PuntosPorAsiento: the detail line of the hand's winner is red too.
    bool DetalleDelGanadorEnRojo = false;
    // PuntosPorAsiento: the last page totals the points of each seat, not the hands won.
    bool TotalEnPuntos = false;
};

// What the losers' amounts of a finished match show in the history list.
enum class CantidadPerdedores : int8_t { Muestra, Bancarrota, Nada };

// How the history window names a game's amounts: the list's heading, the losers' amounts,
// and the title and column headings of the per-player and per-pair amount totals.
struct HistoricoDeJuego {
    std::string CabeceraLista;
    CantidadPerdedores Perdedores = CantidadPerdedores::Muestra;
    std::string TituloJugador;
    std::string ColumnasJugador;
    std::string TituloPareja;
    std::string ColumnasPareja;
};

// The three kinds of amount most games record.
HistoricoDeJuego HistoricoDeGanancias();
HistoricoDeJuego HistoricoDeManos();
HistoricoDeJuego HistoricoDeTantos();

struct RegistroJuego {
    int16_t codigo = 0;

    // The match: the driver that plays whole matches (null: the game cannot be played
    // yet) and the decision routine of the seat in turn, which leaves its choice in
    // PosCartaElegida (the tutor and a reordered hand run it again).
    void (*Partida)() = nullptr;
    void (*DecideJugada)() = nullptr;
    // A click on the stock while the seat in turn may give a low trump for the face-up card.
    void (*CambiaCartaTriunfo)() = nullptr;
    // The game's deck: which deck, números, values, strength order and how the cards are
    // dealt; then, once the kind of deck is settled, the tables the game builds from it.
    void (*PreparaBaraja)() = nullptr;
    void (*PreparaTablas)() = nullptr;
    // Clears the game's own state of a hand before the deal.
    void (*LimpiaEstadoMano)() = nullptr;
    // The action button beside the person's seat all hand, taking presses at any moment; 0 none.
    int BotonDeMano = 0;

    // The table's facts of the game.
    // Rule checks read as sentences: the card in `slot` may be played by the seat in turn.
    // Null: every card may be played.
    bool (*EsCartaPermitida)(int slot) = nullptr;
    // The decision routine lists the slots the rules allow (JugadasPosibles): a reordered
    // hand of the seat in turn runs it again so the list follows the cards.
    bool DecisionMarcaJugadasLegales = false;
    // The tutor's advice is a card, blinked twice once the decision has chosen it.
    bool TutorSenalaCarta = false;
    // The tutor's advice of a game that shows it its own way, by phase (null: none, or the
    // card above). Runs with ModoTutor set.
    void (*Aconseja)() = nullptr;
    // The tutor's advice of a game that decides actions, worked out with ModoTutor set: a
    // bubble of the seat in turn (`bocadillo`), or else the action button to press twice on
    // screen (`pulsador`); false when there is no advice now (null: not such a game).
    bool (*ConsejoTutor)(std::string& bocadillo, int& pulsador) = nullptr;

    // Sorting a hand (serie SerieActual): the key of a card, compared as text (null: palo,
    // then número), or a whole order of the game's own (null: by key).
    std::string (*ClaveOrden)(int palo, int numero) = nullptr;
    void (*OrdenaMano)(int jugador) = nullptr;

    // After the hand, a seat that hid its cards shows only the cards it has laid in melds
    // (null: never); the leftovers are the codes of the cards outside every meld.
    bool (*DescubreSoloLoLigado)() = nullptr;
    std::vector<int> (*CartasSueltas)(int jugador) = nullptr;
    // The meld evaluation of the game's work hand (1..n) of a seat.
    void (*EvaluaConComodin)(int jugador, int n) = nullptr;

    // Chips and banks. A game with a bank (the serie of each seat against the bank's); a game
    // played with chips, whose piles are consolidated when the program closes mid-hand; a
    // game whose bets are stones, not chips.
    bool EsJuegoDeBanca = false;
    bool JuegaConFichas = false;
    bool JuegaConPiedras = false;
    // The hands won (or juegos) carry over from hand to hand. A saved match is continued
    // only when all it carries over was read: these, the chips and stakes of a game played
    // with chips, the stones of one played with stones, and always the hand records.
    bool CuentaManosGanadas = true;
    // A bet that breaks the game's opening law is refused (null: there is no such law).
    bool (*CumpleLeyApertura)() = nullptr;
    // Every other seat still in the hand has staked all its money, so the seat in turn may
    // call but not raise (null: the game has no such rule).
    bool (*HanIdoTodosConResto)() = nullptr;
    // A chip the person clicks on his pile goes into his stake; a seat's chips are redrawn
    // (null: the table draws them from the money of a game played with chips).
    void (*ApuestaFicha)(int jugador, int ficha) = nullptr;
    void (*DibujaFichasJugador)(int jugador) = nullptr;
    // The answers the seat may give to the standing envite (PuedeEnvidar .. NoPuedePasar),
    // worked out again at every redraw of the bet panel (null: the game has no envites).
    void (*FijaOpcionesEnvite)(int jugador) = nullptr;
    // The panel follows the serie on view during the betting round.
    bool ApostadoraSigueLaSerie = false;
    // The single four of the seat in turn for a card of the stock (not built yet).
    void (*AbreJuego)() = nullptr;
    // Splitting a serie: the click records a decision the driver waits for, or the game
    // splits at once (not built yet).
    bool AbrirseEsDecision = false;
    void (*AbreSerie)() = nullptr;
    // The shout of the seat in turn, or the catch of it: the hand button calls it.
    void (*CompruebaPumba)() = nullptr;

    // Clicks on the table.
    ClicEnCarta AlPulsarCarta = ClicEnCarta::Nada;
    // The cards of the seat in turn may be chosen in this phase (null: always).
    bool (*SeEligenCartasAhora)() = nullptr;
    // The person draws from the stock or the discard pile by clicking it.
    bool RobaDeLosMontones = false;
    // A right click on a seat offers no ordering of its hand.
    bool SinOpcionesDeOrden = false;

    // The action buttons of the seat in turn: how far they stand off the hand (none for the
    // bank), which stand in pairs, and which the game offers.
    int16_t SeparacionPulsadores = 0;
    PulsadoresEnPareja EnPareja = PulsadoresEnPareja::Ninguno;
    bool DescartaMarcandoCartas = false;
    bool ServidoSinDescartes = false;
    bool OfreceSeguroYDoblar = false;
    // The seat may still ask for a card on the serie: "Carta" is offered only then (null:
    // while the serie plays).
    bool (*PuedePedirCarta)(int jugador, int serie) = nullptr;
    bool SePuedeCerrar = false;
    // Lances declared step by step, with a partner who may be sent to cut or to bid; the
    // seat holds the combination of the lance.
    bool DeclaraLances = false;
    bool (*TieneLance)(int lance, int jugador) = nullptr;
    // A seat may signal to its partner: its cards are left as they are while it may.
    bool HaceSenas = false;

    // The Continue button: what a click lets the computer do in a phase (empty: no caption),
    // or a caption of the game's own that stands for any seat (false: none now).
    std::string (*AccionContinuar)(int fase) = nullptr;
    bool (*TextoPropioContinuar)(std::pair<std::string, std::string>& texto) = nullptr;

    // The layout of the table.
    SitioDelMazo MazoInicial = SitioDelMazo::Ninguno;
    // The notice goes below the piles in the middle of the table.
    bool AvisoBajoLosMontones = false;
    // Cards dealt by hand land face down.
    bool ReparteTapadas = false;
    RecibeCartas AsientoRecibeCartas = RecibeCartas::Siempre;
    // The bank that already holds cards takes no more in the manual deal.
    bool BancaConCartasNoRecibe = false;

    // Piles: the trump lies face up under the stock (it gives the card; null: never), and
    // the top discard lies face up.
    bool (*MuestraTriunfoBajoMazo)(int16_t& palo, int16_t& numero) = nullptr;
    bool DescarteBocaArriba = false;

    // The points plate, and the won tricks that show it without points.
    PlacaDeTantos Placa = PlacaDeTantos::Ninguna;
    bool (*HaGanadoBazas)(int jugador) = nullptr;
    // A value of 999 on a plate is an órdago.
    bool Marca999ComoOrdago = false;

    // Names and marks: only the seats still in play are named; the hand is played out, so
    // its winner (GanadorMano) may have no cards left; the sad-face mark of a
    // loser is wiped after its blinks; a hand's record of this value adds nothing to a
    // player's total (0: none).
    bool NombraSoloLosQueJuegan = false;
    bool ManoAcabaSinCartas = false;
    bool BorraMarcaTrasParpadeo = false;
    int16_t AnotacionQueNoSuma = 0;

    // The players window: the seat that is always the bank, active and automatic, whose name
    // is fixed (0: none); every player's cards are always face up; the seats cannot be
    // switched on or off; a seat that hides its cards turns face down only the card it was
    // dealt hidden.
    int16_t BancaFija = 0;
    bool CartasSiempreVisibles = false;
    AsientosFijos Asientos = AsientosFijos::Libres;
    bool OcultaSoloLaTapada = false;

    // The toolbar: a game dealt automatically between hands refuses the players window
    // until the next hand.
    bool RepartoSinPausaEntreManos = false;

    // The statistics window: the game's page, the help topic it opens, and whether the
    // page also shows the finished hand between two hands.
    PaginaEstadisticas Estadisticas = PaginaEstadisticas::Ninguna;
    int16_t TemaEstadisticas = 0;
    bool EstadisticasEntreManos = false;
    // The figures of the seat in turn for the Póker and Mus pages, worked out without
    // changing the match.
    CifrasPoker (*CifrasDePoker)() = nullptr;
    CifrasMus (*CifrasDeMus)() = nullptr;
    // The seat that sang a suit in the hand in play (0 none); null: the game has no cantes.
    int (*CantadoPor)(int palo) = nullptr;
    // What the table has seen of the hand's draws and discards (null: not such a game).
    JugadasVistas (*JugadasVistasDeLaMano)() = nullptr;
    // The seat is known to hold no card of the suit, or of the número (null: nothing known).
    bool (*FallaPalo)(int jugador, int palo) = nullptr;
    bool (*FallaValor)(int jugador, int numero) = nullptr;
    // The rules window: the game's rules as it lays them out, and the badge of its deck
    // (French or Spanish) in the list of games.
    NormasDeJuego Normas;
    bool BarajaFrancesa = false;
    // The scoreboard and the history of finished matches.
    MarcadorDeJuego Marcador;
    HistoricoDeJuego Historico = HistoricoDeManos();
};

// The Continue button's action of the games whose every phase is playing a card.
inline std::string AccionJuega(int) { return "Juega"; }

// The record of a game code; a record with only its code for an unknown one.
const RegistroJuego& Juego(int codigo);
// The record of JuegoActual.
const RegistroJuego& JuegoEnCurso();
// Puts a record of one's own in the place of its game's (by its code) until
// RestauraJuegos() or ReiniciaEstado(): a test's stand-in for a routine that is not built yet, or a recorder.
void SustituyeJuego(const RegistroJuego& registro);
void RestauraJuegos();

}  // namespace vdr
