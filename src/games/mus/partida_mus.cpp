#include "games/mus/partida_mus.h"

#include <algorithm>
#include <cstdint>

#include "core/codigos.h"
#include "games/mus/decision_mus.h"
#include "games/mus/estado_mus.h"
#include "games/mus/frases_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/senas_mus.h"
#include "games/mus/valores.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/fin_partida.h"
#include "model/inicio_mano.h"
#include "model/mazo.h"
#include "model/registro_juegos.h"
#include "model/turno.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

namespace {

// Information-window topics of the phases.
constexpr int kTemaMusOCorte = 51;
constexpr int kTemaMandarCortar = 52;
constexpr int kTemaMusAutomatico = 53;
constexpr int kTemaSeleccionDescarte = 54;
constexpr int kTemaFaseDescartes = 55;
constexpr int kTemaDescarteAutomatico = 10;
constexpr int kTemaApuestaAutomatica = 6;
constexpr int kTemaEnvites = 56;
constexpr int kTemaApostadora = 57;
constexpr int kTemaPasoSinEnvite = 58;
constexpr int kTemaPasoConEnvite = 59;
constexpr int kTemaMandarEnvidar = 60;
constexpr int kTemaDeclaracion = 61;

// The action buttons the computer's answer is shown on for a person.
constexpr int kBotonMus = 98;
constexpr int kBotonNoMus = 99;
constexpr int kBotonSiHay = 100;
constexpr int kBotonNoHay = 101;

// The computer's decision for the seat in turn, as the game's record names it (a test may
// put a scripted one in its place).
void Decide() {
    if (const auto decide = JuegoEnCurso().DecideJugada) decide();
}

bool Manual(int jugador) { return jugador >= 1 && jugador <= 4 && ControlJuego[jugador] == 2; }

// Lets the window breathe at the top of a turn; false when the match stopped.
bool Sigue() {
    DejaPasarEventos();
    return PartidaEnCurso;
}

double Azar() { return ElAzar().Rnd(); }

TipoJugadaMus& NuevaJugada(int16_t fase) {
    // The log's index is 16-bit: a hand whose seats keep asking for mus writes its last
    // entry again at the index's top rather than turning it negative.
    if (NumVuelta < INT16_MAX) ++NumVuelta;
    if (NumVuelta >= static_cast<int>(JugadasMus.size())) JugadasMus.resize(static_cast<size_t>(NumVuelta) + 20);
    TipoJugadaMus& j = JugadasMus[static_cast<size_t>(NumVuelta)];
    j = TipoJugadaMus{};
    j.Fase = fase;
    j.NumJugada = NumVuelta;
    return j;
}

// One mus round: 1 when a seat cut it, 0 when every seat asked for mus, −1 when the match
// stopped.
int RondaMus() {
    FaseJuego = kFaseMus;
    AzarTurno = Azar();
    // The signs seen in one mus round are forgotten when the players ask for mus again.
    OlvidaSenas();
    for (auto& m : MandaCortar) m = false;
    JugadorActual = JugadorMano;
    SenasMus();
    for (int turno = 0; turno < 4; ++turno) {
        if (!Sigue()) return -1;
        const int j = JugadorActual;
        Vista().TurnoAvanzado(j);
        AzarFrase = Azar();
        if (Manual(j)) {
            Vista().AyudaFase(AzarTurno < 0.1    ? kTemaTutor
                              : AzarTurno < 0.45 ? kTemaMusOCorte
                              : AzarTurno < 0.75 ? kTemaMandarCortar
                                                 : kTemaMusAutomatico);
        }
        DecisionMus = false;
        DecisionNoMus = false;
        if (!PuedeHacerSenas[j]) Vista().TurnoDe(j);
        Vista().Pausa(300);
        LosJugadores().EligeMus(Decide, SenasMus);
        if (!PartidaEnCurso) return -1;
        if (!DecisionMus && !DecisionNoMus) {
            Vista().Pausa(200);
            DecisionNoMus = IANoMus;
            DecisionMus = !IANoMus;
            if (Manual(j)) {
                Vista().PulsadorAnimado(IANoMus ? kBotonNoMus : kBotonMus);
            } else {
                DiceMus(j, FraseMus(IANoMus, AzarFrase));
                Vista().Pausa(300);
            }
        }
        DiceMus(j, "");
        Vista().TurnoTerminado(j);
        const bool corta = DecisionNoMus;
        if (corta) NuevaJugada(kFaseCorte).Accion[j] = kCortaMus;
        AvanzaJugador(JugadorActual);
        if (corta) return 1;
    }
    return 0;
}

bool RondaDescartes() {
    FaseJuego = kFaseDescartes;
    for (auto& p : PuedeHacerSenas) p = false;
    for (int s = 1; s <= 4; ++s) Vista().JugadorCambiado(s);
    Vista().Pausa(1000);
    const int16_t entrada = NuevaJugada(kFaseRondaDescartes).NumJugada;
    JugadorActual = JugadorMano;
    for (int turno = 0; turno < 4; ++turno) {
        if (!Sigue()) return false;
        const int16_t j = JugadorActual;
        Vista().TurnoAvanzado(j);
        AzarFrase = Azar();
        Vista().TurnoDe(j);
        Decide();
        if (Manual(j)) {
            Vista().AyudaFase(AzarTurno < 0.15  ? kTemaSeleccionDescarte
                              : AzarTurno < 0.3 ? kTemaFaseDescartes
                              : AzarTurno < 0.45 ? kTemaTutor
                              : AzarTurno < 0.8  ? kTemaMasAyuda
                                                 : kTemaDescarteAutomatico);
        }
        TurnoManual = Manual(j);
        LosJugadores().EligeDescartes();
        if (!PartidaEnCurso) return false;
        Vista().TurnoTerminado(j);
        Decide();
        auto& mano = Cartas[j][1];
        if (!JugadaManual) {
            for (int slot = 1; slot <= 4; ++slot)
                mano[slot][AtrMarca] = static_cast<int16_t>(DescartesElegidos[slot] ? 1 : 2);
            Vista().JugadorCambiado(j);
        }
        DiceMus(j, "");
        int16_t descartadas = 0;
        for (int slot = 1; slot <= 4; ++slot) {
            if (mano[slot][AtrMarca] != 1 || mano[slot][AtrPalo] == 0) continue;
            ++NumDescartes;
            Descartes[NumDescartes][1] = mano[slot][AtrPalo];
            Descartes[NumDescartes][2] = mano[slot][AtrNumero];
            ++descartadas;
            for (auto& a : mano[slot]) a = 0;
            --NumCartas[j][1];
        }
        Vista().Pausa(600);
        CompactaMano(j);
        Vista().CartasDescartadas(j, descartadas);
        if (DetallarPasos) {
            DiceMus(j, FraseDescarte(descartadas, AzarFrase));
            DiceMus(j, "");
        }
        DaCartas(j, descartadas, 0);
        // The seat has discarded: the advice on its discard no longer holds.
        Vista().AyudaOculta();
        Vista().TurnoTerminado(j);
        Vista().Pausa(1200);
        JugadasMus[static_cast<size_t>(entrada)].Accion[j] = descartadas;
        AvanzaJugador(JugadorActual);
    }
    return true;
}

// The declaration of pares or juego of the current lance, from the mano on.
bool DeclaraJugadas() {
    const int lance = LanceActual;
    DeclaracionEnCurso = true;
    DeclaracionAnterior.clear();
    JugadorActual = JugadorMano;
    for (int turno = 0; turno < 4; ++turno) {
        if (!Sigue()) return false;
        const int j = JugadorActual;
        Vista().TurnoAvanzado(j);
        AzarFrase = Azar();
        CalculaValoresMus(j);
        if (Manual(j)) Vista().AyudaFase(AzarTurno < 0.3 ? kTemaTutor : kTemaDeclaracion);
        DecisionSiHay = false;
        DecisionNoHay = false;
        if (!PuedeHacerSenas[j]) Vista().TurnoDe(j);
        Vista().Pausa(200);
        if (DetallarPasos) {
            LosJugadores().EligeDeclaracion(Decide, SenasMus);
            if (!PartidaEnCurso) return false;
        }
        const bool tiene = Lances[lance].Tiene[j];
        if (!DecisionSiHay && !DecisionNoHay) {
            Vista().Pausa(200);
            if (Manual(j) && DetallarPasos) {
                Vista().PulsadorAnimado(tiene ? kBotonSiHay : kBotonNoHay);
            } else {
                DiceMus(j, FraseDeclaracion(tiene, lance, AzarFrase, DeclaracionAnterior));
                (tiene ? DecisionSiHay : DecisionNoHay) = true;
                DeclaracionAnterior = Dicho[j];
                Vista().Pausa(100);
            }
        }
        Vista().TurnoTerminado(j);
        AvanzaJugador(JugadorActual);
    }
    Vista().Pausa(200);
    for (int s = 1; s <= 4; ++s) DiceMus(s, "");
    DeclaracionEnCurso = false;
    return true;
}

// A computer seat takes its partner's standing bet without a word when it may not raise it
// and throws no órdago of its own. Facing the rivals' bet (an órdago included) it answers
// by its own decision.
bool TomaLaApuestaEnSilencio(int jugador) {
    if (Manual(jugador) || PuedeEnvidar) return false;
    if (JugadorUltimaApuesta != Companero(jugador)) return false;
    return !(ApuestaAutomatica == kOrdago && ApuestaMayor != kOrdago);
}

int TemaEnvite() {
    if (AzarTurno < 0.15) return kTemaEnvites;
    if (AzarTurno < 0.3) return kTemaApostadora;
    if (AzarTurno < 0.5) {
        // The advice to pass names the pass buttons. With no pass row the window says what
        // the envites are, rather than keep an earlier turn's advice; with "Paso" alone it
        // names that one.
        if (NoPuedePasar) return kTemaEnvites;
        return ApuestaMayor == 0 || PasaSolo ? kTemaPasoSinEnvite : kTemaPasoConEnvite;
    }
    if (AzarTurno < 0.65) return kTemaMandarEnvidar;
    if (AzarTurno < 0.85) return kTemaMasAyuda;
    return kTemaApuestaAutomatica;
}

void AnotaDecision(TipoLance& l, int j) {
    const int companero = Companero(j);
    if (ApuestaDecidida > ApuestaMayor) {
        l.Reenvite = ApuestaMayor != 0;
        l.EnviteAnterior = ApuestaMayor;
        ApuestaMayor = ApuestaDecidida;
        JugadorUltimaApuesta = static_cast<int16_t>(j);
        TurnosSinSubir = 1;
        l.Envite = ApuestaDecidida;
        for (int s = 1; s <= 4; ++s) {
            l.Situacion[s] = 0;
            l.Envido[s] = false;
            if (s != j) DiceMus(s, "");
        }
    }
    if (ApuestaDecidida >= 1) {
        l.Envido[j] = true;
        if (DecisionPorPareja) l.Envido[companero] = true;
    }
    l.Situacion[j] = 1;
    if (DecisionPorPareja || ApuestaDecidida == kOrdago) l.Situacion[companero] = 2;
}

// The betting of the current lance, from the mano on, until it ends.
bool Envites() {
    const int lance = LanceActual;
    TipoLance& l = Lances[lance];
    const bool declarado = lance == kPares || lance == kJuego;
    AzarTurno = Azar();
    JugadorUltimaApuesta = 0;
    ApuestaMayor = 0;
    TurnosSinSubir = 0;
    JugadorActual = JugadorMano;
    while (true) {
        if (!Sigue()) return false;
        const int16_t j = JugadorActual;
        Vista().TurnoAvanzado(j);
        ++TurnosSinSubir;
        int16_t antes = j;
        RetrocedeJugador(antes);
        if (j == JugadorUltimaApuesta || (JugadorUltimaApuesta == 0 && TurnosSinSubir >= 5)) break;
        if ((declarado && !l.Tiene[j]) || l.Situacion[j] == 2) {
            AvanzaJugador(JugadorActual);
            continue;
        }
        if (JugadorUltimaApuesta == Companero(j) && l.Situacion[antes] != 0 &&
            l.Situacion[Companero(antes)] != 0) {
            l.Situacion[j] = 3;
            l.Envido[j] = true;
            break;
        }
        ApuestaAutomatica = 0;
        ApuestaManual = ApuestaMayor == 0 ? 2 : ApuestaMayor;
        AzarFrase = Azar();
        Decide();
        if (TomaLaApuestaEnSilencio(j)) {
            ApuestaDecidida = ApuestaMayor;
            DecisionPorPareja = false;
        } else {
            if (!PuedeHacerSenas[j]) Vista().TurnoDe(j);
            if (Manual(j)) {
                Vista().AyudaFase(TemaEnvite());
            }
            LosJugadores().EligeEnvite(Decide, SenasMus);
            if (!PartidaEnCurso) return false;
            ApuestaDecidida = JugadaManual ? ApuestaManual : ApuestaAutomatica;
            if (!JugadaManual) DecisionPorPareja = IAPorPareja;
            // An órdago, thrown or taken, speaks for the pair: said by one seat alone it
            // would leave its partner out of the bet and count as refused.
            if (ApuestaDecidida == kOrdago) DecisionPorPareja = true;
            DiceMus(j, FraseEnvite(ApuestaDecidida, ApuestaMayor, DecisionPorPareja, AzarFrase,
                                   NombreLance[lance], TurnosSinSubir, Dicho[UltimoQueHablo]));
            UltimoQueHablo = j;
        }
        AnotaDecision(l, j);
        Vista().Pausa(300);
        // The seat has spoken: the advice on its envite no longer holds.
        Vista().AyudaOculta();
        Vista().TurnoTerminado(j);
        AvanzaJugador(JugadorActual);
    }
    return true;
}

// The lances of the hand, from Grandes on; false when the match stopped.
bool JuegaLances() {
    FaseJuego = kFaseLances;
    for (auto& m : MandaEnvidar) m = false;
    LanceOrdago = 0;
    LanceActual = kGrandes;
    SenasMus();
    Vista().MontonesRetirados();
    for (auto& l : Lances) l = TipoLance{};
    // Every seat takes part in Grandes, Chicas and Punto from the start.
    for (int s = 1; s <= 4; ++s) CalculaValoresMus(s);
    ParejaGanaJuego = 0;
    while (true) {
        const int lance = LanceActual;
        TipoLance& l = Lances[lance];
        for (int s = 1; s <= 4; ++s) DiceMus(s, "");
        if (DetallarPasos) DiceMus(JugadorMano, NombreLance[lance]);
        Vista().Pausa(500);
        bool huboEnvites = true;
        bool alguienTiene = true;
        if (lance == kPares || lance == kJuego) {
            if (!DeclaraJugadas()) return false;
            alguienTiene = l.Tiene[1] || l.Tiene[2] || l.Tiene[3] || l.Tiene[4];
            if (!AmbasParejasTienen(lance)) {
                huboEnvites = false;
                if (DetallarPasos) {
                    DiceMus(JugadorMano, "No hay envites");
                    Vista().Pausa(250);
                }
            }
        }
        if (huboEnvites) {
            if (!Envites()) return false;
            l.Envite = ApuestaMayor;
            l.UltimoEnvidador = JugadorUltimaApuesta;
        }
        for (int t = 1; t <= 2; ++t) {
            if (lance == kPares || lance == kJuego) {
                // A word said for the pair marks the partner too, but a partner without
                // the combination has no part in the bet.
                const int tienen = l.Tiene[t] + l.Tiene[t + 2];
                const int envidan = (l.Tiene[t] && l.Envido[t]) + (l.Tiene[t + 2] && l.Envido[t + 2]);
                l.EnvidoPareja[t] = tienen == envidan;
            } else {
                l.EnvidoPareja[t] = l.Envido[t] && l.Envido[t + 2];
            }
        }
        l.Estado = EstadoFinalDelLance(lance, huboEnvites, alguienTiene);
        if (l.Estado == kLanceNoQuerido || l.Estado == kLanceReenviteNoQuerido ||
            l.Estado == kLanceOrdagoNoQuerido) {
            const int piedras = PiedrasDeEnviteNoQuerido(l);
            const std::string texto =
                (piedras == 1 ? std::string("Una") : std::to_string(piedras)) + " porque no";
            CobraPiedras(ParejaDe(JugadorActual), piedras, texto, 1, lance);
            Vista().PagoRetirado();
            if (ParejaGanaJuego != 0) return true;
        }
        if (l.Estado == kLanceOrdagoAceptado) {
            LanceOrdago = static_cast<int16_t>(lance);
            return true;
        }
        if (lance == kPunto || (lance == kJuego && !SeJuegaElPunto())) return true;
        ++LanceActual;
    }
}

// One hand, from the deal to its end; false when the match stopped or ended.
bool Mano() {
    IniciaMano();
    if (!ManoEnCurso || !PartidaEnCurso) return false;
    // A hand that dealt no card (a match started before its game was prepared) has nothing
    // to play: the match ends rather than playing lances on empty hands.
    bool conCartas = false;
    for (int s = 1; s <= 4; ++s) conCartas |= NumCartas[s][1] > 0;
    if (!conCartas) {
        ManoEnCurso = false;
        PartidaEnCurso = false;
        return false;
    }
    JugadasMus.assign(41, TipoJugadaMus{});
    for (auto& l : Lances) l = TipoLance{};
    for (auto& p : PuedeHacerSenas) p = false;
    LanceActual = 0;
    LanceOrdago = 0;
    ParejaGanaJuego = 0;
    while (true) {
        const int ronda = RondaMus();
        if (ronda < 0) return false;
        if (ronda == 1) break;
        if (!RondaDescartes()) return false;
    }
    if (!JuegaLances()) return false;
    if (ParejaGanaJuego == 0 && !ResuelveMano()) return false;
    return TerminaManoMus();
}

}  // namespace

void DiceMus(int jugador, const std::string& texto) {
    if (jugador < 1 || jugador > 4) return;
    Dicho[jugador] = texto;
    Vista().JugadorDice(jugador, texto);
}

void PartidaMus() {
    do {
        // A match that already has its winner (it came back so, or fewer juegos were set
        // in the rules window) ends before another hand is dealt.
        if (FinalizaSiHayGanador(QuienHaLlegadoA(JuegosParaGanar()))) return;
    } while (Mano());
}

}  // namespace vdr
