#pragma once
// What the match drivers tell the table and what they ask of the people at it.
//
// A driver keeps its loop and its waits; every thing that happens at the table reaches the
// view as an event named after it, and every choice comes from the players. The drawn table
// implements both with its flights, redraws, pauses, sounds, voices, clicks and keys; the
// silent view and the automatic players below serve simulations, where nothing is drawn and
// nobody waits. Tests replace either one whole.

#include <cstdint>
#include <string>
#include <vector>

namespace vdr {

// Where a played card goes on the table.
enum class DestinoCarta {
    Baza,     // the seat's place in the trick at the centre
    Columna,  // its place in the columns of its suit
    Descartes,  // the top of the discard pile
};

class VistaMesa {
public:
    virtual ~VistaMesa() = default;

    // Time at the table: a pause of `ms` nominal milliseconds, scaled by the game speed.
    virtual void Pausa(int ms) {}
    // A sound of the table; `hastaElFinal`: the table waits for it to end.
    virtual void Sonido(int id, bool hastaElFinal) {}
    // The information window explains the phase to the person at the seat in turn.
    virtual void AyudaFase(int tema) {}
    // An information box (one button) for the person at the table.
    virtual void Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                         int tema) {}

    // The match and the hand.
    virtual void BarajaPreparada() {}
    // The current game's settings and deck are ready: its pictures and piles follow.
    virtual void JuegoPreparado() {}
    virtual void PartidaComenzada() {}
    virtual void MesaLimpia() {}
    virtual void ManoPreparada() {}
    virtual void PartidaTerminada() {}
    // The stones of the teams, laid out on the table.
    virtual void PiedrasCambiadas() {}
    // One stone moved between two stone places: 0 the centre pile, 1..4 the place beside a
    // seat (1 and 2 the teams' loose stones, 3 and 4 their amarracos); `Piedras` already
    // counts it where it landed.
    virtual void PiedraMovida(int desde, int hacia) {}
    // A payment of stones to team `pareja` (1 or 2) is announced beside it in `lineas`
    // lines, and spoken; then the announcement is taken away.
    virtual void PagoAnunciado(int pareja, const std::string& texto, int lineas) {}
    virtual void PagoRetirado() {}
    // Mus: the face of seat `jugador` (1..3, cards hidden) shows gesture `gesto`: a sign
    // 1..14, or an idle eye frame 61..64 (64 looking at the partner).
    virtual void GestoDeCara(int jugador, int gesto) {}

    // The deck and the piles.
    virtual void MazoCambiado() {}
    virtual void DescartesCambiados() {}
    // The draw for the first player begins with the whole deck at the centre; then each
    // card, from the stock to the seat; `quedan` cards
    // are left in the stock.
    virtual void SorteoComenzado() {}
    virtual void CartaSorteada(int jugador, int palo, int numero, int quedan) {}
    // The card in `slot` of hand (jugador, serie) dealt from the stock at the start of a
    // hand, with `enAbanico` cards in the fan it lands in.
    virtual void CartaRepartida(int jugador, int slot, int enAbanico) {}
    // A card given from the stock during play.
    virtual void CartaRobada(int jugador, int serie, int slot) {}
    // The opening card of the hand: the trump under the stock, the first discard, Pumba's
    // first card; or the dealer's last card, shown for a moment as the trump.
    virtual void TriunfoBajoMazo() {}
    virtual void PrimerDescarte(int palo, int numero) {}
    virtual void PrimeraCartaCentro() {}
    virtual void TriunfoDelRepartidor(int jugador, int slot) {}
    // The seat in turn gave the card in `slot` for the face-up trump (palo, numero).
    virtual void TriunfoCambiado(int jugador, int slot, int palo, int numero) {}

    // Seats and turns.
    virtual void JugadorCambiado(int jugador) {}
    // The turn moves on to the seat; then, when it has cards to play, it is its turn.
    virtual void TurnoAvanzado(int jugador) {}
    virtual void TurnoDe(int jugador) {}
    virtual void PensandoJugada(bool pensando) {}
    // The seat says `texto` in its bubble (spoken when voices are on); empty: it falls silent.
    virtual void JugadorDice(int jugador, const std::string& texto) {}
    // The seat's turn is over: its action buttons and its betting panel go away.
    virtual void TurnoTerminado(int jugador) {}
    // The computer answered for the person at the seat in turn: the action button it chose
    // is shown pressed.
    virtual void PulsadorAnimado(int boton) {}
    // The seat threw `n` cards face down on the discard pile; its hand is already closed up.
    virtual void CartasDescartadas(int jugador, int n) {}
    // The stock and the discard pile are taken off the table.
    virtual void MontonesRetirados() {}
    // The seat's card in `slot` lifted before it is played.
    virtual void CartaLevantada(int jugador, int slot) {}
    // The card that was in `slot` of the seat's hand lands on the table.
    virtual void CartaJugada(int jugador, int slot, int palo, int numero, DestinoCarta destino) {}
    virtual void BazaRecogida(int ganador) {}
    // The seat shows the cards in `posiciones` of its hand (a Tute, a cante); a cante's cards
    // then go back to how the seat holds them (`devuelveVista`).
    virtual void CartasMostradas(int jugador, const std::vector<int>& posiciones, bool devuelveVista) {}
    virtual void CartasDescubiertas() {}
    virtual void TantosCambiados(int jugador) {}

    // The chips of the betting games. The money has moved before the view hears of it.
    // The seat's (0: the pot's) piles and money.
    virtual void FichasCambiadas(int jugador) {}
    // A chip of kind `ficha` left the seat's piles for its stake: its bet spot in a banking
    // game, the pot in Póker.
    virtual void FichaApostada(int jugador, int ficha) {}
    // A chip of the seat's stake came back to its piles; `debajo` is the chip left on top of
    // the bet spot (0: none).
    virtual void FichaRetirada(int jugador, int ficha, int debajo) {}
    // The bank paid the player a chip.
    virtual void FichaPagada(int banca, int jugador, int ficha) {}
    // A chip of the player's stake went to the receiver; `debajo` is the chip left on the
    // spot (0: none) and `queda` the stake still lying there.
    virtual void FichaLiquidada(int jugador, int receptor, int ficha, int debajo, int queda) {}
    // The settlement of the player's stake on the serie on view is over.
    virtual void ApuestaLiquidada(int jugador) {}
    // The seat split serie `serie`: its second card opened serie `nueva`.
    virtual void SerieAbierta(int jugador, int serie, int nueva) {}
    // A betting turn of the seat begins: a person at that seat gets the betting panel, drawn
    // from the betting-turn state (ApuestaManual, ApuestaMayor, the stakes), before the wait;
    // then the turn is over and the panel goes away.
    virtual void TurnoDeApuesta(int jugador) {}
    virtual void FinTurnoDeApuesta() {}
    // A seat says `texto` in its bubble, aloud when `hablado`; then it forgets what it said,
    // the bubble staying drawn until the seat is redrawn; or its bubble is wiped at once.
    virtual void JugadorDice(int jugador, const std::string& texto, bool hablado) {}
    virtual void BocadilloOlvidado(int jugador) {}
    virtual void BocadilloBorrado(int jugador) {}
    // The seat in turn has no card it may lay and none left to draw: it lets the turn go.
    virtual void JugadorSinJugada(int jugador) {}
    // The banking games. The seat about to bet blinks its chips.
    virtual void FichasParpadean(int jugador) {}
    // The seat's points plate goes away (its chips are drawn in its place next); the plate
    // comes back with TantosCambiados.
    virtual void TantosOcultos(int jugador) {}
    // The bubble of serie `serie` of the seat, shown whenever the seat is drawn on that
    // serie; `resaltado` for the cyan bubble that names a serie.
    virtual void BocadilloDeSerie(int jugador, int serie, const std::string& texto,
                                  bool resaltado) {}
    // A serie of the seat went bust: its marker blinks.
    virtual void SeriePasada(int jugador) {}
    // The information window goes away.
    virtual void AyudaOculta() {}
    // The seat's card in `slot` of the serie on view blinks `veces` times.
    virtual void CartaParpadea(int jugador, int slot, int veces) {}
    // Siete y media: the single card of (jugador, serie), a Four of suit `paloCuatro`, went
    // back into the stock and the card in its place came to the seat.
    virtual void CuatroCambiado(int jugador, int serie, int paloCuatro) {}
    // The tutor's advice to the seat, said in its bubble.
    virtual void ConsejoDicho(int jugador, const std::string& texto) {}
    // Póker.
    // The seat threw its cards in: its hand, already empty, flies to the discard pile.
    virtual void CartasTiradas(int jugador) {}
    // The seat changed `n` cards: they left its hand (already closed up) for the discard
    // pile; the new ones come from the stock as cards given in play.
    virtual void CartasCambiadas(int jugador, int n) {}
    // After the discards the stock and the discard pile become one pile in the corner,
    // which takes the hands thrown in from then on.
    virtual void MontonesRecogidos() {}
    // The pot was paid out to the winners' piles.
    virtual void PozoRepartido() {}
    // The hand is over and won by `ganador`; then its score is kept and the table tidied.
    virtual void FinDeMano(int ganador) {}
    virtual void ManoTerminada() {}

    // A notice on the table for `ms` nominal milliseconds, then wiped.
    virtual void Aviso(const std::string& texto, int ms) {}
    // The top card of the discard pile went into `slot` of the seat's hand.
    virtual void CartaCogidaDelPozo(int jugador, int slot) {}
    // The seat chose to close the hand or to play on without a person's press: a person's
    // seat sees the button pressed.
    virtual void CierreDecidido(int jugador, bool cierra) {}
    // The seat's hand is turned face up (in the lay-off, a hidden hand shows its melds only).
    virtual void CartasDeJugadorDescubiertas(int jugador) {}
    // The lay-off: the seat whose melds receive cards; a seat that has nothing to lay off
    // on them; a seat that begins laying off; the card that was in `slot` of the seat's
    // hand lands last in the receiver's; the receiver is served.
    virtual void ReceptorElegido(int receptor) {}
    virtual void NadaQueCombinar(int jugador) {}
    virtual void EmpiezaACombinar(int jugador, int receptor) {}
    virtual void CartaCombinada(int jugador, int slot, int receptor) {}
    virtual void ReceptorServido(int receptor) {}
    // The tutor's advice: the pile to draw from (1 the stock, 2 the discard pile), the
    // card to play, the close or not, the cards to lay off.
    virtual void MontonAconsejado(int origen) {}
    virtual void CartaAconsejada(int jugador, int slot) {}
    virtual void CierreAconsejado(bool cierra) {}
    virtual void CartasAconsejadas(int jugador, const std::vector<int>& posiciones) {}
};

// The people at the table: their waits and their answers.
class Jugadores {
public:
    virtual ~Jugadores() = default;
    // The seat in turn chooses its play into PosCartaElegida: the person at the table by a
    // click on a card (JugadaManual), or the computer's decision routine `decide` for an
    // automatic seat and for a person who leaves the play to it. A seat at the table waits
    // for Continue when "Pausa entre jugadas" is on; the match may stop during the wait.
    virtual void EligeJugada(void (*decide)()) = 0;
    // The end of a hand waits for Continue; false when the match stopped meanwhile.
    virtual bool EsperaFinDeMano() = 0;
    // The person who laid a Sota names the suit to follow: 1..4 among the suits with cards
    // still to come (`quedan` per suit 1..4, 0 none); `sugerido` is the computer's choice,
    // kept when nobody chooses.
    virtual int EligePalo(const int16_t (&quedan)[5], int sugerido) { return sugerido; }
    // The person chooses the first player of the hand: a seat 1..4, or 0 when the match
    // stopped first.
    virtual int EligeJugadorMano() = 0;
    // The person deals the hand by hand; false when nobody deals by hand here.
    virtual bool ReparteManualmente() = 0;
    // A yes-or-no question.
    virtual bool Pregunta(const std::string& titulo, const std::string& texto, int lineas,
                          int tema) = 0;
    // The seat in turn draws: the pile a person clicked (1 the stock, 2 the discard pile),
    // or 0 when the computer's choice stands (an automatic seat, or a person who pressed
    // Continue). The match may stop during the wait.
    virtual int EligeMonton() { return 0; }
    // The seat in turn may close: 1 a person pressed "Cerrar", 2 "Seguir", 0 the computer's
    // choice stands.
    virtual int EligeCierre() { return 0; }

    // Mus: the seat in turn (JugadorActual) answers. `decide` is the computer's decision for
    // the seat, run after every wait, so that its answer stands when the person leaves the
    // choice to it; `senas` moves the partners' signals on while a person thinks. The mus
    // round leaves the person's answer in DecisionMus or DecisionNoMus, a declaration in
    // DecisionSiHay or DecisionNoHay, an envite in ApuestaManual and DecisionPorPareja with
    // JugadaManual set; the discards are the marks of the cards, JugadaManual set when the
    // person touched one. By default nobody waits and the computer answers.
    virtual void EligeMus(void (*decide)(), void (*senas)());
    virtual void EligeDescartes();
    virtual void EligeEnvite(void (*decide)(), void (*senas)());
    virtual void EligeDeclaracion(void (*decide)(), void (*senas)());
};

// Nobody waits: a computer at every seat, every question answered No.
class JugadoresAutomaticos : public Jugadores {
public:
    void EligeJugada(void (*decide)()) override;
    bool EsperaFinDeMano() override;
    int EligeJugadorMano() override { return 0; }
    bool ReparteManualmente() override { return false; }
    bool Pregunta(const std::string&, const std::string&, int, int) override { return false; }
};

// The view and the players in force; the silent view and automatic players by default.
VistaMesa& Vista();
Jugadores& LosJugadores();
// Installs a view and players (null: the defaults again).
void InstalaVista(VistaMesa* vista);
void InstalaJugadores(Jugadores* jugadores);

}  // namespace vdr
