// The Póker match: the hand loop with its ante, the two betting rounds, the discard round,
// the showdown with the pot split, the hand's record and the end of the match.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "games/poker/clasificacion.h"
#include "games/poker/estado_poker.h"
#include "games/poker/jugadas.h"
#include "games/poker/numero_orden.h"
#include "games/poker/poker.h"
#include "games/poker/tablas_poker.h"
#include "model/apuestas.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/fin_partida.h"
#include "model/inicio_mano_apuestas.h"
#include "model/mazo.h"
#include "model/turno.h"
#include "model/vista.h"
#include "model/partida_entre_manos.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

namespace {

constexpr int kFasePrimeraRonda = 3;
constexpr int kFaseSegundaRonda = 5;
constexpr int kManual = 2;
// The action buttons of the discard round.
constexpr int kPulsadorServido = 82;
constexpr int kPulsadorDescarto = 88;

bool EsPersona(int j) { return ControlJuego[j] == kManual; }
bool TieneCartas(int j) { return NumCartas[j][1] > 0; }
std::string N(int v) { return std::to_string(v); }

// The first letter of a phrase that begins with "u" in capitals.
std::string Capitaliza(std::string s) {
    if (!s.empty() && s[0] == 'u') s[0] = 'U';
    return s;
}

// Item Int(r × n) + 1 of a list, counting from 0 here.
int Item(double r, int n) { return std::clamp(static_cast<int>(std::floor(r * n)), 0, n - 1); }

// What a bet, a call or a raise says; A is the seat's stake in this round after its turn.
std::string FraseApuesta(int a, int mayorAntes, bool segunda) {
    const std::string x = N(a);
    if (mayorAntes == 0) {
        static const char* const kAbre[] = {"Voy con ", "Apuesto ", "Abro con "};
        return kAbre[Item(AzarFrase, 3)] + x;
    }
    if (a == mayorAntes) {
        if (segunda && AzarTurno < 0.35 && TurnosSinSubir == JugadoresEnMano)
            return AzarTurno < 0.15 ? "Voy" : "Las veo";
        switch (Item(AzarFrase, 10) + 1) {
            case 1:
            case 2: return "Igualo a " + x;
            case 3: return "Voy con " + x;
            case 4: return "Voy a " + x;
            case 5: return "También voy con " + x;
            case 6: return "Voy también con " + x;
            case 7: return "Igualo";
            case 8:
            case 9: return "Voy";
            default: return "Voy también";
        }
    }
    if (a < mayorAntes) return {};
    const std::string t = a == 1 ? "una" : N(a);
    const std::string s = a - mayorAntes == 1 ? "una" : N(a - mayorAntes);
    std::string frase;
    switch (Item(AzarFrase, 12) + 1) {
        case 1:
        case 2: frase = "Subo a " + t; break;
        case 3: frase = "Que sean " + t; break;
        case 4: frase = "Yo subo a " + t; break;
        case 5: frase = "Voy a subir a " + t; break;
        case 8: frase = "Apuesto " + s + " más"; break;
        case 9: frase = "Que sean " + s + " más"; break;
        case 10: frase = s == "una" ? "Otra" : "Otras " + s; break;
        case 11: frase = "Meto " + s + " más"; break;
        default: frase = s + " más"; break;
    }
    return Capitaliza(frase);
}

// A pass says so; a throw-in sends the hand to the discard pile in silence.
void PasaOTira() {
    const int j = JugadorActual;
    if (ApuestaDecidida == 0) {
        Vista().JugadorDice(j, AzarTurno < 0.5 ? "Me reservo" : "Paso");
        return;
    }
    Vista().JugadorDice(j, "");
    for (int slot = 1; slot <= 5; ++slot) {
        auto& c = Cartas[j][1][slot];
        if (c[AtrPalo] != 0 && NumDescartes < 54) {
            ++NumDescartes;
            Descartes[NumDescartes][1] = c[AtrPalo];
            Descartes[NumDescartes][2] = c[AtrNumero];
        }
        for (int a = AtrPalo; a <= AtrTapada; ++a) c[a] = 0;
    }
    NumCartas[j][1] = 0;
    Vista().CartasTiradas(j);
}

// The information topic of a person's betting turn.
int TemaApuesta(bool yaAposto) {
    const bool primera = FaseJuego == kFasePrimeraRonda;
    if (yaAposto) return AzarTurno < 0.3 ? 2 : 0;
    if (AzarTurno < 0.2) return primera ? (AzarTurno < 0.15 ? 1 : 3) : (AzarTurno < 0.15 ? 7 : 4);
    if (AzarTurno < 0.4) return 5;
    if (AzarTurno < 0.6) return 16;
    if (AzarTurno < 0.75) return 15;
    return 6;
}

// A round can be played only while two seats holding cards can still add chips: with one
// or none, nobody could answer a bet, and a round without bets would deal again for ever.
bool NadiePuedeApostar() {
    int pueden = 0;
    for (int s = 1; s <= 4; ++s)
        if (TieneCartas(s) && SumaFichas(s) > 0 && TotalApostado(s, 1) < ApuestaMaxima) ++pueden;
    return pueden < 2;
}

// One betting round. False when the match stopped.
bool RondaApuestasPoker() {
    JugadorUltimaApuesta = 0;
    ApuestaMayor = 0;
    RondaApuestasEnCurso = true;
    JugadorAbre = 0;
    TurnosSinSubir = 0;
    JugadorActual = JugadorMano;
    RetrocedeJugador(JugadorActual);
    SinApuestas = false;
    CuentaJugadoresEnMano();
    if (NadiePuedeApostar()) {
        RondaApuestasEnCurso = false;
        return true;
    }
    const bool segunda = FaseJuego == kFaseSegundaRonda;
    int vueltasVacias = 0;
    for (;;) {
        AvanzaJugador(JugadorActual);
        if (!PartidaEnCurso) return false;
        Vista().TurnoAvanzado(JugadorActual);
        const int j = JugadorActual;
        if (!TieneCartas(j)) {
            // Nobody holds cards: nothing to bet on (never reached in a sound hand).
            if (++vueltasVacias > 4) break;
            continue;
        }
        vueltasVacias = 0;
        DejaPasarEventos();
        if (!PartidaEnCurso) return false;
        ++TurnosSinSubir;
        AzarFrase = ElAzar().Rnd();
        if (j == JugadorUltimaApuesta) break;
        if (JugadorUltimaApuesta == 0 && TurnosSinSubir > JugadoresEnMano) break;
        if (HanIdoTodosConResto() && SumaFichas(JugadorUltimaApuesta) != 0) break;
        if (SumaFichas(j) == 0) continue;

        Vista().JugadorDice(j, "");
        Vista().TurnoDe(j);
        NumFichasApostadas[j][1] = 0;
        std::fill(std::begin(FichasApostadas[j][1]), std::end(FichasApostadas[j][1]), 0);
        ApuestaManual = 0;
        ApuestaAutomatica = 0;
        AzarTurno = ElAzar().Rnd();
        DecideDescartePoker();
        DecideApuestaPoker();
        const bool manual = EsPersona(j);
        TurnoManual = manual;
        if (manual) {
            Vista().TurnoDeApuesta(j);
            // Only a raise over the seat's stake of this round calls for matching it: after a
            // redeal the stake carried over from the last deal stands, and nobody has bet yet.
            const int propia = Apuestas[j][1][FaseJuego];
            if (const int tema = TemaApuesta(propia > 0 && propia < ApuestaMayor))
                Vista().AyudaFase(tema);
        }
        LosJugadores().EligeJugada(DecideApuestaPoker);
        if (!PartidaEnCurso) return false;
        if (!manual && !PausaEntreJugadas) Vista().Pausa(900);

        const int mayorAntes = ApuestaMayor;
        if (JugadaManual) {
            ApuestaDecidida = ApuestaManual;
        } else {
            if (ApuestaManual > 0) AnulaApostado(j);
            DecideApuestaPoker();
            ApuestaDecidida = ApuestaAutomatica;
            PonApuesta(j, ApuestaAutomatica);
        }
        const int a = Apuestas[j][1][FaseJuego];
        if (ApuestaDecidida <= 0) {
            PasaOTira();
            Vista().FichasCambiadas(j);
        } else {
            std::string frase = FraseApuesta(a, mayorAntes, segunda);
            if (SumaFichas(j) == 0) frase = "Voy con mi resto : " + N(a);
            Vista().JugadorDice(j, frase);
        }
        // A seat that threw its cards in is no bettor to come back to, even when a stake
        // carried from a hand dealt again lies above the level: the round would never end.
        if (a > ApuestaMayor && TieneCartas(j)) {
            ApuestaMayor = static_cast<int16_t>(a);
            JugadorUltimaApuesta = static_cast<int16_t>(j);
            TurnosSinSubir = 1;
        }
        Vista().Pausa(150);
        Vista().FinTurnoDeApuesta();
        Vista().AyudaOculta();
        TurnoManual = false;
        if (JugadorAbre == 0 && TieneCartas(j) && PuedeAbrir()) JugadorAbre = static_cast<int16_t>(j);
    }
    RondaApuestasEnCurso = false;
    if (ApuestaMayor == 0 && !HanIdoTodosConResto()) {
        Vista().Pausa(750);
        Vista().Mensaje("Fin de la mano",
                        "Como ningún jugador ha apostado sobre su juego, se va a comenzar otra "
                        "mano con un nuevo reparto de cartas.",
                        3, 3160);
        Vista().Pausa(200);
        SinApuestas = true;
    }
    return true;
}

int Marcadas(int j) {
    int n = 0;
    for (int slot = 1; slot <= 5; ++slot) n += Cartas[j][1][slot][AtrMarca] == 1;
    return n;
}

// The computer's discard for the seat in turn, put on its cards as marks.
void MarcaDescarteAutomatico() {
    DecideDescartePoker();
    auto& mano = Cartas[JugadorActual][1];
    for (int slot = 1; slot <= 5; ++slot) mano[slot][AtrMarca] = DescartesElegidos[slot] ? 1 : 2;
}

int TemaDescarte() {
    if (AzarTurno < 0.15) return 9;
    if (AzarTurno < 0.3) return 8;
    if (AzarTurno < 0.45) return 17;
    if (AzarTurno < 0.6) return 11;
    if (AzarTurno < 0.8) return 15;
    return 10;
}

std::string FraseDescarte(int n) {
    if (n == 0) {
        static const char* const kServido[] = {"Servido",          "Estoy servido", "No descarto ninguna ",
                                               "No quiero",        "No quiero cartas", "No quiero ninguna"};
        return kServido[Item(AzarFrase, 6)];
    }
    static const char* const kW1[] = {"Descarto ", "Quiero ", "Dame ", ""};
    const std::string w2 = n == 1 ? "una" : N(n);
    const std::string w3 = Item(AzarFrase, 2) == 0 ? "" : (n == 1 ? " carta" : " cartas");
    return Capitaliza(kW1[Item(AzarFrase, 4)] + w2 + w3);
}

// What the number of cards changed tells of a hand.
void Estima(int j, int n) {
    int16_t minima = 0, maxima = 0;
    switch (n) {
        case 0: minima = JugFiguras; maxima = JugFiguras; break;
        case 1: minima = JugProyEscalera; maxima = JugEscalera; break;
        case 2: minima = JugTrio; maxima = JugPoker; break;
        case 3: minima = JugPareja; maxima = JugTrio; break;
        case 4: minima = JugCartaMayor; maxima = JugPareja; break;
        default: break;
    }
    EstimacionMinima[j] = minima;
    EstimacionMaxima[j] = maxima;
    if (LeyApertura != 14 && j == JugadorAbre && EstimacionMinima[j] < JugPareja)
        EstimacionMinima[j] = JugPareja;
}

// The discard round. False when the match stopped.
bool RondaDescartes() {
    for (int s = 1; s <= 4; ++s) {
        if (TieneCartas(s)) Vista().FichasCambiadas(s);
        Vista().JugadorDice(s, "");
        Vista().JugadorCambiado(s);
    }
    JugadasVueltaPoker = 0;
    JugadorActual = JugadorMano;
    RetrocedeJugador(JugadorActual);
    for (int paso = 0; paso < 8; ++paso) {
        AvanzaJugador(JugadorActual);
        if (!PartidaEnCurso) return false;
        Vista().TurnoAvanzado(JugadorActual);
        const int j = JugadorActual;
        if (!TieneCartas(j)) continue;
        DejaPasarEventos();
        if (!PartidaEnCurso) return false;
        ++JugadasVueltaPoker;
        AzarFrase = ElAzar().Rnd();
        Vista().TurnoDe(j);
        for (;;) {
            const bool manual = EsPersona(j);
            TurnoManual = manual;
            if (manual) Vista().AyudaFase(TemaDescarte());
            LosJugadores().EligeJugada(MarcaDescarteAutomatico);
            if (!PartidaEnCurso) return false;
            if (Marcadas(j) <= LimiteDescartes || !manual) break;
            Vista().AyudaFase(11);
            Vista().Mensaje("Límite de descartes",
                            "Actualmente  está  establecido que  cada jugador puede descartarse de "
                            "un máximo de " +
                                N(LimiteDescartes) +
                                " cartas. Para continuar  con  el  juego  tiene que limitar sus "
                                "descartes al máximo permitido.",
                            4, 2153);
        }
        Vista().JugadorDice(j, "");
        Vista().JugadorCambiado(j);
        int n = 0;
        for (int slot = 1; slot <= 5; ++slot) {
            auto& c = Cartas[j][1][slot];
            if (c[AtrPalo] == 0 || c[AtrMarca] != 1) continue;
            // Never more than the limit leaves the hand, whatever the marks say.
            if (n >= LimiteDescartes) {
                c[AtrMarca] = 2;
                continue;
            }
            if (NumDescartes < 54) {
                ++NumDescartes;
                Descartes[NumDescartes][1] = c[AtrPalo];
                Descartes[NumDescartes][2] = c[AtrNumero];
            }
            for (int a = AtrPalo; a <= AtrTapada; ++a) c[a] = 0;
            --NumCartas[j][1];
            ++n;
        }
        if (n == 0) {
            Vista().JugadorDice(j, FraseDescarte(0));
        } else {
            Vista().Pausa(300);
            CompactaMano(j);
            Vista().CartasCambiadas(j, n);
            Vista().JugadorDice(j, FraseDescarte(n));
            Vista().JugadorDice(j, "");
            int16_t cuantas = static_cast<int16_t>(n);
            DaCartas(static_cast<int16_t>(j), cuantas, 0);
        }
        Estima(j, n);
        Vista().AyudaOculta();
        TurnoManual = false;
        if (JugadasVueltaPoker >= JugadoresEnMano) break;
    }
    return true;
}

// "A A K 7 2": the números of the ordered cards.
std::string CartasDelDetalle(int j) {
    std::string d;
    for (int i = 1; i <= 5; ++i) {
        const int n = CartasOrdenadas[i][2];
        std::string t = N(n);
        if (n == 1) t = "A";
        else if (n == 11) t = "J";
        else if (n == 12) t = "Q";
        else if (n == 13) t = "K";
        else if (n > 90) t = "#";
        if (!d.empty()) d += " ";
        d += t;
    }
    return d;
}

// Ranks the hands still held into Puesto and NumGanadores; tells the view of a single
// winner.
void Clasifica() {
    int32_t orden[5]{};
    for (int s = 1; s <= 4; ++s) {
        Puesto[s] = 0;
        if (!TieneCartas(s)) continue;
        const int16_t asiento = static_cast<int16_t>(s);
        ClasificaJugadas(asiento);
        const int16_t mejor = MejorJugada[s];
        // A hand in play is always worth more than no hand at all.
        orden[s] = std::max<int32_t>(CalculaNumeroOrden(mejor, asiento), 0) + 1;
    }
    NumGanadores = 0;
    for (int16_t k = 1; k <= 4; ++k) {
        int32_t mayor = 0;
        for (int s = 1; s <= 4; ++s) mayor = std::max(mayor, orden[s]);
        if (mayor == 0) break;
        for (int s = 1; s <= 4; ++s) {
            if (orden[s] != mayor) continue;
            Puesto[s] = k;
            orden[s] = 0;
            if (k == 1) ++NumGanadores;
        }
    }
    GanadorMano = 0;
    if (NumGanadores < 2) {
        for (int s = 1; s <= 4; ++s)
            if (Puesto[s] == 1) GanadorMano = static_cast<int16_t>(s);
        Vista().FinDeMano(GanadorMano);
        Vista().Pausa(500);
    }
}

// The end-of-hand message.
void MensajeFinal() {
    std::string texto;
    int lineas = 0;
    if (JugadoresEnMano > 1 || (AcabaEnPrimeraRonda && LeyApertura != 14)) {
        int16_t s = JugadorMano;
        for (int paso = 0; paso < 4; ++paso) {
            if (EstadoJugador[s] == 1 && TieneCartas(s)) {
                texto += NombreJugador[s] + " : " + DescribeJugada(s, MejorJugada[s]) + SaltoLinea;
                ++lineas;
            }
            AvanzaJugador(s);
            if (s == JugadorMano) break;
        }
        texto += SaltoLinea;
        ++lineas;
    }
    CalculaGanancias();
    if (NumGanadores == 1) {
        texto += GanadorMano == 4 ? NombreJugador[4] + ", has ganado la mano. "
                                  : "Ha ganado la mano " + NombreJugador[GanadorMano];
        ++lineas;
    } else {
        std::string empate = "Han empatado la mano ";
        for (int s = 1; s <= 4; ++s)
            if (Puesto[s] == 1) empate += NombreJugador[s] + ", ";
        empate.resize(empate.size() - 2);
        const auto coma = empate.rfind(',');
        if (coma != std::string::npos) empate.replace(coma, 1, " y");
        texto += empate;
        ++lineas;
        if (NumGanadores == 4) ++lineas;
    }
    TextoMensaje = texto;
    Vista().Mensaje("Final de la mano", TextoMensaje, lineas, 0);
}

void RegistraMano() {
    if (NumMano < 1 || NumMano > kMaxManosJugadas) return;
    TipoManoJugada& r = ManosJugadas[NumMano];
    r.Resultado = SumaFichas(0);
    for (int s = 1; s <= 4; ++s) {
        r.Marcas[s][1] = Puesto[s];
        r.AnotacionTexto[s].clear();
        r.Detalle[s].clear();
        if (TieneCartas(s)) {
            const bool oculta = CartasJugador[s] == 1 && JugadoresEnMano == 1 &&
                                !(AcabaEnPrimeraRonda && LeyApertura != 14);
            if (oculta) {
                r.AnotacionTexto[s] = "Envite no";
                r.Detalle[s] = "aceptado";
            } else {
                const int16_t asiento = static_cast<int16_t>(s);
                r.AnotacionTexto[s] = NombreJugada[MejorJugada[s]];
                const auto a = r.AnotacionTexto[s].find_last_not_of(' ');
                r.AnotacionTexto[s].resize(a == std::string::npos ? 0 : a + 1);
                ClasificaJugadas(asiento);
                const int16_t mejor = MejorJugada[s];
                OrdenaCartasJugada(asiento, mejor);
                r.Detalle[s] = CartasDelDetalle(s);
            }
        }
        if (SumaFichas(s) == 0 && TotalApostado(s, 1) == 0) r.AnotacionTexto[s] = "----";
    }
}

// One hand. False when the match stopped.
bool JuegaManoPoker() {
    AcabaEnPrimeraRonda = false;
    for (auto& p : Puesto) p = 0;
    for (auto& g : Ganancia) g = 0;
    IniciaManoApuestas();
    if (!PartidaEnCurso) return false;
    // A deal that gave nobody a card (no deck ready) would be played for ever without a
    // winner: the match stops instead.
    int repartidas = 0;
    for (int s = 1; s <= 4; ++s) repartidas += NumCartas[s][1];
    if (repartidas == 0) {
        ManoEnCurso = false;
        PartidaEnCurso = false;
        Vista().PartidaTerminada();
        return false;
    }
    if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
        ManosJugadas[NumMano] = TipoManoJugada{};
        ManosJugadas[NumMano].Sale = NombreJugador[JugadorMano];
    }
    FaseJuego = kFasePrimeraRonda;
    if (!RondaApuestasPoker()) return false;
    if (SinApuestas) return true;
    CuentaJugadoresEnMano();
    bool muestra = true;
    if (JugadoresEnMano <= 1) {
        AcabaEnPrimeraRonda = true;
        muestra = LeyApertura != 14;
    } else {
        FaseJuego = kFaseDescartes;
        Vista().Pausa(700);
        if (!RondaDescartes()) return false;
        Vista().Pausa(600);
        NumDescartes = static_cast<int16_t>(std::min(NumDescartes + CartasEnMazo, 54));
        Vista().MontonesRecogidos();
        TurnoManual = false;
        bool enLaMaxima = false;
        for (int s = 1; s <= 4; ++s) enLaMaxima = enLaMaxima || TotalApostado(s, 1) == ApuestaMaxima;
        if (!enLaMaxima) {
            FaseJuego = kFaseSegundaRonda;
            for (int s = 1; s <= 4; ++s)
                if (EstadoJugador[s] == 1 && TieneCartas(s)) Vista().FichasCambiadas(s);
            if (!RondaApuestasPoker()) return false;
            if (SinApuestas) return true;
            CuentaJugadoresEnMano();
            if (JugadoresEnMano <= 1) muestra = false;
            else Vista().Pausa(550);
        }
    }
    if (muestra) {
        for (int s = 1; s <= 4; ++s) {
            Vista().JugadorDice(s, "");
            for (int slot = 1; slot <= NumCartas[s][1]; ++slot) {
                Cartas[s][1][slot][AtrVista] = kVistaCara;
                Cartas[s][1][slot][AtrTapada] = 0;
            }
        }
        Vista().CartasDescubiertas();
    }
    FaseJuego = kFaseFinal;
    for (int s = 1; s <= 4; ++s) {
        Vista().JugadorDice(s, "");
        Vista().JugadorCambiado(s);
    }
    ManoEnCurso = false;
    Clasifica();
    MensajeFinal();
    RegistraMano();
    // A match may outlast the 16-bit count of hands won: it stops at its top.
    if (GanadorMano >= 1 && GanadorMano <= 4 && ManosGanadas[GanadorMano] < kUltimoNumMano)
        ManosGanadas[GanadorMano] = static_cast<int16_t>(ManosGanadas[GanadorMano] + 1);
    // The hand's result is written before its wait: once "Final de la mano" is shown, a save
    // keeps the hand as played, the pot in the winners' piles as its payment after the wait
    // leaves them.
    AnotaPartidaEntreManos();
    FichasTrasElPozo(EntreManos.Fichas);
    if (!LosJugadores().EsperaFinDeMano()) return false;
    RepartePozo();
    Vista().ManoTerminada();
    return true;
}

}  // namespace

void CuentaJugadoresEnMano() {
    JugadoresEnMano = 0;
    for (int s = 1; s <= 4; ++s)
        if (TieneCartas(s)) ++JugadoresEnMano;
}

void DecideJugadaPoker() {
    if (FaseJuego == kFaseDescartes) {
        MarcaDescarteAutomatico();
    } else {
        DecideApuestaPoker();
    }
}

std::string ConsejoDeApuesta(int anadir, int enRonda, int mayor, int fichas) {
    if (anadir < 0) return "Tirar las cartas";
    if (anadir == 0) return "Reservarse";
    const std::string nivel = N(enRonda + anadir);
    if (anadir >= fichas) return "Ir con el resto de " + nivel;
    if (mayor == 0) return "Apostar " + nivel;
    if (enRonda + anadir <= mayor) return "Igualar a " + nivel;
    return "Subir a " + nivel;
}

void AconsejaPoker() {
    const int j = JugadorActual;
    if (j < 1 || j > 4 || !TieneCartas(j)) return;
    if (FaseJuego == kFaseDescartes) {
        // The advised cards stay marked: "Descarto" then changes them.
        MarcaDescarteAutomatico();
        Vista().JugadorCambiado(j);
        const int boton = Marcadas(j) > 0 ? kPulsadorDescarto : kPulsadorServido;
        for (int vez = 0; vez < 2; ++vez) Vista().PulsadorAnimado(boton);
        return;
    }
    if (FaseJuego != kFasePrimeraRonda && FaseJuego != kFaseSegundaRonda) return;
    DecideApuestaPoker();
    Vista().ConsejoDicho(j, ConsejoDeApuesta(ApuestaAutomatica, Apuestas[j][1][FaseJuego],
                                             ApuestaMayor, SumaFichas(j)));
}

void PartidaPoker() {
    for (;;) {
        // Before every hand, and so right after the one before: one rule whether a hand was
        // just played or the match came back right after its last hand.
        if (FinalizaSiQuedanMenosDeDosConFichas()) return;
        if (!JuegaManoPoker()) return;
        if (!PartidaEnCurso) return;
    }
}

}  // namespace vdr
