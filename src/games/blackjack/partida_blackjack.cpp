// The match of Black Jack: hand after hand against the bank of seat 2, until the bank or
// every player is out of funds.

#include <algorithm>
#include <cmath>
#include <string>

#include "core/codigos.h"
#include "games/blackjack/blackjack.h"
#include "games/blackjack/blackjack_interno.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/fichas.h"
#include "model/fin_partida_banca.h"
#include "model/inicio_mano_apuestas.h"
#include "model/mazo.h"
#include "model/reparto.h"
#include "model/turno.h"
#include "model/vista.h"
#include "model/partida_entre_manos.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

namespace {

// The information window's topics of the game.
constexpr int kTemaApuestaAutomatica = 20;
constexpr int kTemaApuestaFichas = 21;
constexpr int kTemaTutorApuesta = 16;
constexpr int kTemaSeguro = 22;
constexpr int kTemaAbrirse = 23;
constexpr int kTemaDoblar = 24;
constexpr int kTemaCartaOServido = 25;

bool EsPersona(int j) { return ControlJuego[j] == 2; }
int Total(int j, int s) { return static_cast<int>(std::nearbyint(PuntosMano(j, s))); }

// Lets pending events through; false when the match stopped meanwhile.
bool SigueLaPartida() {
    DejaPasarEventos();
    return PartidaEnCurso;
}

void LimpiaDecisiones() {
    DecisionSeguro = false;
    DecisionAbrirse = false;
    DecisionDoblar = false;
    DecisionCarta = false;
    DecisionServido = false;
}

bool HayDecision() {
    return DecisionSeguro || DecisionAbrirse || DecisionDoblar || DecisionCarta || DecisionServido;
}

// The chips of the seat come back in place of its points plate while a stake is laid.
void PonApuestaALaVista(int p, int fila, int importe) {
    Vista().TantosOcultos(p);
    Vista().FichasCambiadas(p);
    FaseJuego = static_cast<int16_t>(fila);
    PonApuesta(p, importe);
    FaseJuego = kFaseJugadas;
    Vista().TantosCambiados(p);
}

// ---- The betting round ----

// One seat's bet; false when the match stopped.
bool ApuestaDe(int p) {
    Vista().TurnoAvanzado(p);
    SerieActual = 1;
    if (!SigueLaPartida()) return false;
    ParpadeaJugador();
    ApuestaManual = 0;
    ApuestaAutomatica = 0;
    AzarTurno = static_cast<float>(ElAzar().Rnd());
    if (!EsPersona(p)) {
        if (AzarTurno < 0.2f) Vista().AyudaFase(kTemaApuestaAutomatica);
    } else if (AzarTurno < 0.33f) {
        Vista().AyudaFase(kTemaApuestaFichas);
    } else {
        Vista().AyudaFase(AzarTurno < 0.66f ? kTemaMasAyuda : kTemaTutorApuesta);
    }
    DecideJugadaBlackJack();
    Vista().TurnoDeApuesta(p);
    LosJugadores().EligeJugada(DecideJugadaBlackJack);
    if (!PartidaEnCurso) return false;
    Vista().Pausa(150);
    // The person's stake is what he laid on his piles; a computer, or a person who left the
    // bet to it, lays the computer's.
    if (!JugadaManual) {
        if (ApuestaManual > 0) AnulaApostado(p);
        DecideJugadaBlackJack();
        PonApuesta(p, ApuestaAutomatica);
    }
    Vista().FinTurnoDeApuesta();
    Vista().TurnoAvanzado(p);
    Vista().TantosCambiados(p);
    Vista().Pausa(300);
    Vista().AyudaOculta();
    return true;
}

bool RondaDeApuestas() {
    JugadorActual = JugadorMano;
    RetrocedeJugador(JugadorActual);
    RondaApuestasEnCurso = true;
    FaseJuego = kFaseApuesta;
    for (int paso = 0; paso < 4; ++paso) {
        AvanzaJugador(JugadorActual);
        if (JugadorActual == JugadorBanca) break;
        if (SumaFichas(JugadorActual) < 1) continue;
        if (!ApuestaDe(JugadorActual)) return false;
    }
    RondaApuestasEnCurso = false;
    ApuestaManual = 0;
    ApuestaAutomatica = 0;
    return true;
}

// ---- The play of a serie ----

void FinDeSerie(int p) {
    const int s = SerieActual;
    Vista().TantosCambiados(p);
    if (Total(p, s) == 21) {
        Vista().BocadilloDeSerie(p, s, TieneBlackJack(p, s) ? "Black Jack" : "Veintiuna", false);
        Vista().JugadorCambiado(p);
    }
    Vista().AyudaOculta();
}

void SeriePasada(int p) {
    Vista().FichasCambiadas(JugadorBanca);
    SerieLiquidada[p][SerieActual] = true;
    Vista().SeriePasada(p);
    Vista().JugadorCambiado(p);
    // The bet and the double go to the bank now; an insurance waits for the settlement.
    LiquidaApuesta(p, JugadorBanca, kLiquidaSinSeguro);
    Vista().JugadorCambiado(p);
}

// The person's choice from the table, or the computer's, shown as its button.
void AplicaDecisionAutomatica() {
    Vista().Pausa(240);
    if (IAAsegura) {
        Vista().PulsadorAnimado(kPulsadorSeguro);
        DecisionSeguro = true;
    } else if (IAAbre) {
        DecisionAbrirse = true;
        Vista().BocadilloDeSerie(JugadorActual, SerieActual, "Abro el par", false);
        Vista().JugadorCambiado(JugadorActual);
    } else if (IADobla) {
        Vista().PulsadorAnimado(kPulsadorDoblar);
        DecisionDoblar = true;
    } else if (IAPlanta) {
        Vista().PulsadorAnimado(kPulsadorServido);
        DecisionServido = true;
    } else {
        Vista().PulsadorAnimado(kPulsadorCarta);
        DecisionCarta = true;
    }
    Vista().Pausa(240);
}

void MuestraAyudaDecision() {
    if (PuedeAsegurar)
        Vista().AyudaFase(kTemaSeguro);
    else if (PuedeAbrirSerie)
        Vista().AyudaFase(kTemaAbrirse);
    else if (PuedeDoblar)
        Vista().AyudaFase(kTemaDoblar);
    else
        Vista().AyudaFase(AzarTurno < 0.3f ? kTemaTutor : kTemaCartaOServido);
}

enum class Paso { Decide, Carta, Acaba, Para };

// One card to the serie in play; 21 ends it at once.
Paso DaCarta(int p) {
    int16_t n = 1;
    DaCartas(static_cast<int16_t>(p), n, 0);
    Vista().Pausa(200);
    PuedeAbrirSerie = false;
    PuedeDoblar = false;
    if (Total(p, SerieActual) == 21) {
        FinDeSerie(p);
        return Paso::Acaba;
    }
    return SigueLaPartida() ? Paso::Decide : Paso::Para;
}

// One decision of the serie in play and what it leads to.
Paso Decision(int p, bool& espera) {
    const int s = SerieActual;
    PuedeDoblar = PuedeDoblarse(p, s);
    PuedeAbrirSerie = PuedeAbrirseLaSerie(p, s);
    const int t = Total(p, s);
    if (SerieTerminada(p, s) || t == 21) {
        FinDeSerie(p);
        return Paso::Acaba;
    }
    if (t > 21) {
        SeriePasada(p);
        return Paso::Acaba;
    }

    Vista().TantosCambiados(p);
    AzarTurno = static_cast<float>(ElAzar().Rnd());
    DecideJugadaBlackJack();
    LimpiaDecisiones();
    Vista().JugadorCambiado(p);
    if (EsPersona(p)) MuestraAyudaDecision();
    if (espera && (EsPersona(p) || PausaEntreJugadas)) {
        LosJugadores().EligeJugada(DecideJugadaBlackJack);
        if (!PartidaEnCurso) return Paso::Para;
    } else {
        DecideJugadaBlackJack();
    }
    if (SerieActual != SerieEnJuego) {
        SerieActual = SerieEnJuego;
        Vista().JugadorCambiado(p);
    }
    // A computer waits once a serie at most, a person before every decision.
    if (!EsPersona(p)) espera = false;
    if (!HayDecision()) AplicaDecisionAutomatica();

    // Only what is on offer is done: a stray press of a hidden button decides again.
    const bool podiaAsegurar = PuedeAsegurar;
    PuedeAsegurar = false;
    if (DecisionSeguro) {
        if (!podiaAsegurar) return Paso::Decide;
        PonApuestaALaVista(p, kFilaSeguroBJ, Apuestas[p][s][kFilaApuestaBJ] / 2);
        Vista().JugadorCambiado(p);
        return Paso::Decide;
    }
    if (DecisionAbrirse) {
        if (!PuedeAbrirSerie || !AbreSerie()) return Paso::Decide;
        PuedeAbrirSerie = false;
        Vista().JugadorCambiado(p);
        return Paso::Carta;
    }
    if (DecisionDoblar) {
        if (!PuedeDoblar) return Paso::Decide;
        PonApuestaALaVista(p, kFilaDobleBJ, Apuestas[p][s][kFilaApuestaBJ]);
        return Paso::Carta;
    }
    if (DecisionCarta) return Paso::Carta;
    FinDeSerie(p);
    return Paso::Acaba;
}

// Plays the seat's next serie; false when the match stopped.
bool JuegaSerie(int p) {
    bool espera = true;
    Vista().TurnoAvanzado(p);
    JugadaManual = false;
    ++SerieActual;
    SerieEnJuego = SerieActual;
    if (SerieActual == 1) {
        Vista().TurnoDe(p);
    } else {
        Vista().BocadilloDeSerie(p, SerieActual, "Serie " + std::to_string(SerieActual), true);
        Vista().JugadorCambiado(p);
    }
    Paso paso = NumCartas[p][SerieActual] != 2 ? Paso::Carta : Paso::Decide;
    // A serie takes at most eleven cards before it is over 21: the loop always ends.
    for (int vuelta = 0; vuelta < 64; ++vuelta) {
        if (paso == Paso::Carta) paso = DaCarta(p);
        if (paso == Paso::Decide) paso = Decision(p, espera);
        if (paso == Paso::Acaba) return true;
        if (paso == Paso::Para) return false;
    }
    FinDeSerie(p);
    return true;
}

bool JuegaJugador(int p) {
    SerieActual = 0;
    PuedeAsegurar = PuedeAsegurarse(p);
    Vista().Pausa(500);
    do {
        if (!JuegaSerie(p)) return false;
    } while (SerieActual < NumSeries[p] && SerieActual < 4);
    return true;
}

// ---- The bank, the results and the settlement ----

void JuegaBanca() {
    const int b = JugadorBanca;
    JugadorActual = static_cast<int16_t>(b);
    SerieActual = 1;
    SerieEnJuego = 1;
    Vista().TurnoDe(b);
    JugadoresEnMano = 0;
    for (int j = 1; j <= 4; ++j)
        for (int s = 1; s <= NumSeries[j] && s <= 4; ++s)
            if (NumCartas[j][s] > 0 && !SerieLiquidada[j][s]) ++JugadoresEnMano;
    // An insurance is settled against the card it insures against: while one stands, the
    // bank draws even when every player has gone bust.
    if (JugadoresEnMano <= 1 && !HaySeguroEnMesa()) return;
    while (BancaDebeRobar()) {
        int16_t n = 1;
        DaCartas(static_cast<int16_t>(b), n, 0);
        Vista().TantosCambiados(b);
        Vista().Pausa(500);
    }
    if (Total(b, 1) > 21) SerieLiquidada[b][1] = true;
}

void MensajeFinDeMano() {
    FaseJuego = kFilaSeguroBJ;
    ManoEnCurso = false;
    TextoMensaje.clear();
    int lineas = 0;
    int16_t j = JugadorMano;
    for (int paso = 0; paso < 4; ++paso) {
        for (int s = 1; s <= NumSeries[j] && s <= 4; ++s) {
            if (Total(j, s) <= 0) continue;
            TextoMensaje += NombreJugador[j];
            if (NumSeries[j] >= 2) TextoMensaje += " / " + std::to_string(s);
            TextoMensaje += " : " + ResultadoSerie(j, s) + SaltoLinea;
            ++lineas;
        }
        AvanzaJugador(j);
        if (j == JugadorMano) break;
    }
    Vista().Pausa(650);
    Vista().Mensaje("Final de la mano", TextoMensaje, lineas, 0);
}

void LiquidaSerie(int p, int s, bool bancaBJ, bool bancaPasada) {
    const int t = Total(p, s);
    const int seguro = Apuestas[p][s][kFilaSeguroBJ];
    const bool sinJuego = t == 0 || t > 21;
    if (sinJuego && seguro <= 0) return;
    if (NumSeries[p] >= 2) Vista().BocadilloDeSerie(p, s, "Serie " + std::to_string(s), true);
    SerieActual = static_cast<int16_t>(s);
    Vista().JugadorCambiado(p);
    Vista().Pausa(500);
    if (seguro > 0) {
        if (bancaBJ) {
            PagaBanca(p, 2 * seguro);
            LiquidaApuesta(p, p, kLiquidaSeguro);
        } else {
            LiquidaApuesta(p, JugadorBanca, kLiquidaSeguro);
        }
    }
    if (sinJuego) return;
    const int valor = TieneBlackJack(p, s) ? 22 : t;
    const int valorBanca = bancaBJ ? 22 : Total(JugadorBanca, 1);
    if (!bancaPasada && valor < valorBanca) {
        LiquidaApuesta(p, JugadorBanca, kLiquidaTodo);
    } else if (!bancaPasada && valor == valorBanca) {
        LiquidaApuesta(p, p, kLiquidaSinSeguro);
    } else {
        PagaBanca(p, GananciaSerie(p, s));
        LiquidaApuesta(p, p, kLiquidaSinSeguro);
        if (NumMano >= 1 && NumMano <= kMaxManosJugadas) ManosJugadas[NumMano].Marcas[p][s] = 1;
    }
    RehaceFichas(p, SumaFichas(p));
    Vista().FichasCambiadas(p);
}

void Liquidacion() {
    const int b = JugadorBanca;
    Vista().TantosOcultos(b);
    Vista().FichasCambiadas(b);
    const bool bancaBJ = TieneBlackJack(b, 1);
    const bool bancaPasada = SerieLiquidada[b][1];
    int16_t j = JugadorMano;
    for (int paso = 0; paso < 4 && j != b; ++paso) {
        Vista().TantosOcultos(j);
        Vista().FichasCambiadas(j);
        for (int s = 1; s <= NumSeries[j] && s <= 4; ++s) LiquidaSerie(j, s, bancaBJ, bancaPasada);
        AvanzaJugador(j);
    }
    SerieActual = 1;
}

// A result in seven columns, cut or padded by characters (an "ó" is two bytes).
std::string Celda(const std::string& texto) {
    std::string celda;
    int columnas = 0;
    for (size_t i = 0; i < texto.size() && columnas < 7; ++i) {
        celda += texto[i];
        // A character's continuation bytes follow it in the same column.
        while (i + 1 < texto.size() && (static_cast<unsigned char>(texto[i + 1]) & 0xC0) == 0x80)
            celda += texto[++i];
        ++columnas;
    }
    celda.append(static_cast<size_t>(7 - columnas), ' ');
    return celda;
}

// Each serie's result over seven columns: series 1 and 2 in the annotation, 3 and 4 in the
// detail, "Se pasó" for a bust and "Black J" for a Black Jack.
void RegistraMano() {
    if (NumMano < 1 || NumMano > kMaxManosJugadas) return;
    TipoManoJugada& r = ManosJugadas[NumMano];
    for (int j = 1; j <= 4; ++j) {
        std::string celdas[5] = {"", Celda(""), Celda(""), Celda(""), Celda("")};
        for (int s = 1; s <= NumSeries[j] && s <= 4; ++s) {
            const int t = Total(j, s);
            if (t > 0) celdas[s] = Celda(t > 21 ? "Se pasó" : ResultadoSerie(j, s));
        }
        r.Anotacion[j].reset();
        r.AnotacionTexto[j] = celdas[1] + celdas[2] + " ";
        r.Detalle[j] = celdas[3] + celdas[4] + " ";
        r.Contador[j] = NumSeries[j];
    }
    const int b = JugadorBanca;
    r.Marcas[b][1] = SumaFichas(b) > FondosInicio[b] ? 1 : 0;
    r.Resultado = static_cast<int16_t>(SumaFichas(b) - FondosInicio[b]);
}

// The players still able to play: active seats, not the bank, with funds.
int JugadoresConFondos() {
    int n = 0;
    for (int j = 1; j <= 4; ++j)
        if (EstadoJugador[j] == 1 && j != JugadorBanca && SumaFichas(j) >= 1) ++n;
    return n;
}

}  // namespace

void PartidaBlackJack() {
    while (true) {
        // Before every hand, and so right after the one before: one rule whether a hand was
        // just played or the match came back right after its last hand.
        if (NumMano >= 1 && (SumaFichas(JugadorBanca) < 1 || JugadoresConFondos() == 0)) {
            FinPartidaBanca();
            return;
        }
        IniciaManoApuestas();
        if (!PartidaEnCurso) return;
        if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
            ManosJugadas[NumMano] = TipoManoJugada{};
            ManosJugadas[NumMano].Sale = NombreJugador[JugadorBanca];
        }

        if (!RondaDeApuestas()) return;
        ReparteCartas();
        if (!PartidaEnCurso) return;
        FaseJuego = kFaseJugadas;

        JugadorActual = JugadorMano;
        RetrocedeJugador(JugadorActual);
        for (int paso = 0; paso < 4; ++paso) {
            AvanzaJugador(JugadorActual);
            if (JugadorActual == JugadorBanca) break;
            if (NumCartas[JugadorActual][1] < 1) continue;
            if (!JuegaJugador(JugadorActual)) return;
        }
        JuegaBanca();
        MensajeFinDeMano();
        Liquidacion();
        RegistraMano();
        AnotaPartidaEntreManos();

        FaseJuego = kFaseFinal;
        if (!LosJugadores().EsperaFinDeMano()) return;
        Vista().ManoTerminada();
    }
}

}  // namespace vdr
