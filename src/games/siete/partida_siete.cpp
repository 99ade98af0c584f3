#include <algorithm>
#include <string>

#include "core/codigos.h"
#include "games/siete/estado_siete.h"
#include "games/siete/siete.h"
#include "model/apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_mano.h"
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

constexpr int kFaseApuesta = 2;
constexpr int kFaseLiquidacion = 5;

constexpr int kPulsadorCarta = 81;
constexpr int kPulsadorServido = 82;

// The information window's topics of the game.
constexpr int kTemaMasAyuda = 15;
constexpr int kTemaTutorApuesta = 16;
constexpr int kTemaTutorJugada = 17;
constexpr int kTemaApuestaAutomatica = 30;
constexpr int kTemaApuestaFichas = 31;
constexpr int kTemaCambiaCuatro = 32;
constexpr int kTemaAbreMedias = 33;
constexpr int kTemaUnaTapada = 34;
constexpr int kTemaPlantaOPide = 35;
constexpr int kTemaMuestraSiete = 36;

constexpr float kSieteYMediaPuntos = 7.5f;

// How the play of a serie ended.
enum class Jugada {
    Sigue,    // the seat's next serie, or the next seat
    Liquida,  // the play of the hand is over: the settlement
    Parada,   // the match stopped
};

bool EsPersona(int j) { return ControlJuego[j] == 2; }

void Nada() {}

// Turns the serie face up and unhidden, and puts it on view.
void Descubre(int j, int s) {
    for (int k = 1; k <= std::clamp<int>(NumCartas[j][s], 0, 54); ++k) {
        Cartas[j][s][k][AtrVista] = 2;
        Cartas[j][s][k][AtrTapada] = 0;
    }
    SerieActual = static_cast<int16_t>(s);
    Vista().JugadorCambiado(j);
    Vista().Pausa(220);
}

// The first serie of every seat, face up.
void DescubreTodas() {
    SerieActual = 1;
    for (int j = 1; j <= 4; ++j) {
        for (int k = 1; k <= std::clamp<int>(NumCartas[j][1], 0, 54); ++k) {
            Cartas[j][1][k][AtrVista] = 2;
            Cartas[j][1][k][AtrTapada] = 0;
        }
        Vista().JugadorCambiado(j);
    }
    Vista().Pausa(220);
}

// A siete y media shown with no hidden card is paid double, and its seat may take the bank.
void PruebaSieteALaVista(int j, int s) {
    if (TieneCartaTapada(j, s)) return;
    DoblePago[j][s] = true;
    if (NuevaBanca == 0) NuevaBanca = static_cast<int16_t>(j);
}

// The computer exchanges a first Four while it may and does not choose to keep it. Every
// exchange takes the Four out of the hand, so a stock that offers only Fours stops it.
void CambiaCuatros(int j) {
    for (int vez = 0; PuedeAbrirJuego && !NoAbreMas && vez < kMaxPosicionesMazo; ++vez) {
        Descubre(j, SerieActual);
        Vista().CartaParpadea(j, 1, 3);
        AbreJuegoSiete();
    }
}

void AyudaApuesta(int j) {
    if (!EsPersona(j)) {
        if (AzarTurno < 0.2) Vista().AyudaFase(kTemaApuestaAutomatica);
        return;
    }
    Vista().AyudaFase(AzarTurno < 0.3   ? kTemaApuestaFichas
                      : AzarTurno < 0.6 ? kTemaMasAyuda
                                        : kTemaTutorApuesta);
}

void AyudaJugada(int j) {
    if (!EsPersona(j)) return;
    const bool banca = j == JugadorBanca;
    int tema = kTemaPlantaOPide;
    if (PuedeAbrirJuego)
        tema = kTemaCambiaCuatro;
    else if (PuedeAbrirSerie)
        tema = kTemaAbreMedias;
    else if (SumaSieteYMedia(j, SerieActual) && !banca)
        tema = kTemaMuestraSiete;
    else if (AzarTurno < 0.5 && !banca)
        tema = kTemaUnaTapada;
    else if (AzarTurno < 0.7)
        tema = kTemaTutorJugada;
    Vista().AyudaFase(tema);
}

// The decisions of one serie, from the first to a stand, a bust or the end of the play.
Jugada JuegaSerie(int j, bool& espera) {
    const bool banca = j == JugadorBanca;
    for (;;) {
        OrdenacionManual = false;
        JugadaManual = false;
        DecideJugadaSiete();
        DejaPasarEventos();
        if (!PartidaEnCurso) return Jugada::Parada;
        DecisionCarta = false;
        DecisionServido = false;
        Vista().JugadorCambiado(j);
        TurnoManual = EsPersona(j);
        AzarTurno = ElAzar().Rnd();
        AyudaJugada(j);

        if (espera) {
            LosJugadores().EligeJugada(Nada);
            if (!PartidaEnCurso) return Jugada::Parada;
        }
        if (SerieActual != SerieEnJuego) {
            SerieActual = SerieEnJuego;
            Vista().JugadorCambiado(j);
        }
        if (!EsPersona(j)) espera = false;
        const int s = SerieActual;

        if (SumaSieteYMedia(j, s)) {
            PruebaSieteALaVista(j, s);
            if (!TieneCartaTapada(j, s)) {
                DecisionServido = true;
                Vista().BocadilloDeSerie(j, 1, "Siete y media", false);
            }
        }
        DecideJugadaSiete();

        if (!DecisionServido && !DecisionCarta && !JugadaManual) {
            Vista().Pausa(400);
            CambiaCuatros(j);
            if (IAEnsena) Descubre(j, SerieActual);
            if (IAPlanta) {
                Vista().PulsadorAnimado(kPulsadorServido);
                DecisionServido = true;
            } else {
                DecisionCarta = true;
                if (IAAbre && PuedeAbrirSerie) {
                    Vista().BocadilloDeSerie(j, SerieActual, "Abro mi juego", false);
                    AbreSerie();
                }
                Vista().PulsadorAnimado(kPulsadorCarta);
            }
            Vista().Pausa(280);
        }
        PuedeAbrirJuego = false;
        PuedeAbrirSerie = false;
        Vista().AyudaOculta();

        if (DecisionCarta) {
            int16_t una = 1;
            const int16_t tapada = !TieneCartaTapada(j, s) && !banca ? 1 : 0;
            DaCartas(static_cast<int16_t>(j), una, tapada);
            Vista().Pausa(100);
            if (una < 1) {
                // The stock ran out: the serie stands as it is.
                DecisionServido = true;
            } else {
                const float total = PuntosMano(j, s);
                if (total < kSieteYMediaPuntos) {
                    PuedeAbrirSerie = NumSeries[j] < 4 && !banca && SumaFichas(j) > 0 &&
                                      DosMediasSeAbren(j, s);
                    continue;
                }
                if (total == kSieteYMediaPuntos) {
                    if (banca) return Jugada::Liquida;
                    continue;
                }
                SerieLiquidada[j][s] = true;
                if (banca) return Jugada::Liquida;
                for (int k = 1; k <= std::clamp<int>(NumCartas[j][s], 0, 54); ++k) {
                    Cartas[j][s][k][AtrVista] = 2;
                    Cartas[j][s][k][AtrTapada] = 0;
                }
                Vista().SeriePasada(j);
                Vista().JugadorCambiado(j);
                LiquidaApuesta(j, JugadorBanca, kLiquidaTodo);
                Vista().JugadorCambiado(j);
                return Jugada::Sigue;
            }
        }
        if (banca) return Jugada::Liquida;
        // A stand; and a decision that chose neither (nothing to decide any more) stands too,
        // so that the other punters still play against the bank.
        Vista().Pausa(300);
        return Jugada::Sigue;
    }
}

// A punter's turn: each of his series is bet on and played; a split adds series as it goes.
Jugada TurnoDePunto(int j) {
    SerieActual = 0;
    while (SerieActual < std::clamp<int>(NumSeries[j], 1, 4)) {
        bool espera = true;
        Vista().TurnoAvanzado(j);
        SerieActual = static_cast<int16_t>(SerieActual + 1);
        SerieEnJuego = SerieActual;
        RondaApuestasEnCurso = true;
        FaseJuego = kFaseApuesta;
        DejaPasarEventos();
        if (!PartidaEnCurso) return Jugada::Parada;
        if (SumaFichas(j) > 0) Vista().FichasCambiadas(j);
        Vista().Pausa(400);
        Vista().TurnoDe(j);
        if (SerieActual > 1) {
            Vista().BocadilloDeSerie(j, SerieActual, "Serie " + std::to_string(SerieActual), true);
        }
        ApuestaManual = 0;
        ApuestaAutomatica = 0;
        NoAbreMas = false;
        IAFarol = false;
        AzarTurno = ElAzar().Rnd();
        AyudaApuesta(j);
        DecideJugadaSiete();

        Vista().TurnoDeApuesta(j);
        LosJugadores().EligeJugada(DecideJugadaSiete);
        if (!PartidaEnCurso) return Jugada::Parada;
        Vista().Pausa(100);
        if (SerieActual != SerieEnJuego) {
            SerieActual = SerieEnJuego;
            Vista().JugadorCambiado(j);
        }
        if (!JugadaManual) {
            if (ApuestaManual > 0) AnulaApostado(j);
            CambiaCuatros(j);
            DecideJugadaSiete();
            PonApuesta(j, ApuestaAutomatica);
        }
        Vista().FinTurnoDeApuesta();

        PuedeAbrirJuego = false;
        Vista().Pausa(300);
        RondaApuestasEnCurso = false;
        FaseJuego = kFaseJugadas;
        Vista().FichasCambiadas(j);
        PuedeAbrirSerie = false;

        const Jugada jugada = JuegaSerie(j, espera);
        if (jugada != Jugada::Sigue) return jugada;
    }
    return Jugada::Sigue;
}

// The bank turns its card up and plays, unless every punter's serie has gone over.
Jugada TurnoDeBanca(int b) {
    SerieActual = 1;
    SerieEnJuego = 1;
    NoAbreMas = false;
    JugadoresEnMano = 0;
    for (int j = 1; j <= 4; ++j)
        for (int s = 1; s <= std::clamp<int>(NumSeries[j], 0, 4); ++s)
            if (NumCartas[j][s] > 0 && !SerieLiquidada[j][s]) ++JugadoresEnMano;
    Descubre(b, 1);
    if (JugadoresEnMano < 2) return Jugada::Liquida;
    PuedeAbrirSerie = false;
    bool espera = true;
    return JuegaSerie(b, espera);
}

// The play of the hand, seat by seat from the mano, the bank last. A bank without cards (it
// had no chips at the deal) plays nothing: the hand is settled as the bank stands.
Jugada Juego() {
    JugadorActual = JugadorMano;
    RetrocedeJugador(JugadorActual);
    for (int paso = 0; paso < 8; ++paso) {
        AvanzaJugador(JugadorActual);
        const int j = JugadorActual;
        const bool banca = j == JugadorBanca;
        if (NumCartas[j][1] == 0) {
            if (banca) return Jugada::Liquida;
            continue;
        }
        PuedeAbrirJuego = PuedeCambiarCuatro(j, 1);
        SerieActual = 0;
        if (banca) return TurnoDeBanca(j);
        const Jugada jugada = TurnoDePunto(j);
        if (jugada != Jugada::Sigue) return jugada;
    }
    // The bank was never reached: every punter has played, and the hand is settled.
    return Jugada::Liquida;
}

// Every seat from the mano in playing order, the bank last when `conBanca`.
template <typename F>
void DesdeLaMano(bool conBanca, F hace) {
    int16_t j = JugadorMano;
    for (int paso = 0; paso < 4; ++paso) {
        if (j == JugadorBanca) {
            if (conBanca) hace(j);
            return;
        }
        hace(j);
        AvanzaJugador(j);
        if (j == JugadorMano) return;
    }
}

void Resumen() {
    std::string texto;
    int lineas = 0;
    int16_t j = JugadorMano;
    for (int paso = 0; paso < 4; ++paso) {
        for (int s = 1; s <= std::clamp<int>(NumSeries[j], 0, 4); ++s) {
            const float total = PuntosMano(j, s);
            if (total <= 0) continue;
            texto += NombreJugador[j];
            if (NumSeries[j] > 1) texto += " / " + std::to_string(s);
            texto += " : " + TotalEnLetra(total) + SaltoLinea;
            ++lineas;
        }
        AvanzaJugador(j);
        if (j == JugadorMano) break;
    }
    TextoMensaje = texto;
    Vista().Pausa(500);
    Vista().Mensaje("Final de la mano", TextoMensaje, lineas, 0);
}

void Paga() {
    const int b = JugadorBanca;
    DesdeLaMano(false, [b](int j) {
        for (int s = 1; s <= std::clamp<int>(NumSeries[j], 0, 4); ++s) {
            const float total = PuntosMano(j, s);
            if (total <= 0 || total > kSieteYMediaPuntos) continue;
            if (NumSeries[j] > 1)
                Vista().BocadilloDeSerie(j, s, "Serie " + std::to_string(s), true);
            Descubre(j, s);
            Vista().Pausa(500);
            const bool gana = PuntosMano(b, 1) < total || SerieLiquidada[b][1];
            if (gana) {
                int importe = TotalApostado(j, s) * (DoblePago[j][s] ? 2 : 1);
                importe = std::min<int>(importe, SumaFichas(b));
                PagaBanca(j, importe);
                LiquidaApuesta(j, j, kLiquidaSinSeguro);
                if (NumMano >= 1 && NumMano <= kMaxManosJugadas) ManosJugadas[NumMano].Marcas[j][s] = 1;
            } else {
                LiquidaApuesta(j, b, kLiquidaTodo);
            }
            RehaceFichas(j, SumaFichas(j));
            Vista().FichasCambiadas(j);
        }
        // Every punter's money shows again once the hand is settled, also a seat whose
        // series all went over, which hid it while it played.
        Vista().FichasCambiadas(j);
    });
    Vista().FichasCambiadas(b);
}

int AsientosConFichas() {
    int n = 0;
    for (int j = 1; j <= 4; ++j)
        if (SumaFichas(j) > 0) ++n;
    return n;
}

void CambioDeBanca() {
    const int b = JugadorBanca;
    const int conFichas = AsientosConFichas();
    std::string texto;
    int lineas = 0;
    CambiaBanca = false;
    if (PuntosMano(b, 1) != kSieteYMediaPuntos && NuevaBanca != 0 && conFichas >= 2) {
        CambiaBanca = true;
        if (NuevaBanca == 4) {
            texto += NombreJugador[4] + ", has cantado siete y media. Eres el nuevo jugador banca. " +
                     SaltoLinea;
        } else {
            texto += "Ha cantado siete y media " + NombreJugador[NuevaBanca] + "." + SaltoLinea +
                     "Es el nuevo jugador banca" + SaltoLinea;
        }
        lineas += 2;
    }
    if (SumaFichas(b) == 0 && !CambiaBanca && conFichas >= 2) {
        CambiaBanca = true;
        int16_t nueva = static_cast<int16_t>(b);
        for (int paso = 0; paso < 4; ++paso) {
            AvanzaJugador(nueva);
            if (SumaFichas(nueva) >= 1) break;
        }
        NuevaBanca = nueva;
        texto += SaltoLinea;
        if (NuevaBanca == 4) {
            texto += NombreJugador[4] +
                     ", como el banquero se ha quedado sin fondos, eres el nuevo jugador banca. " +
                     SaltoLinea;
        } else {
            texto += "Como el banquero se ha quedado sin fondos, " + NombreJugador[NuevaBanca] +
                     " es el nuevo jugador banca." + SaltoLinea;
        }
        lineas += 4;
    }
    if (!texto.empty()) {
        TextoMensaje = texto;
        Vista().Pausa(500);
        Vista().Mensaje("Final de la mano", TextoMensaje, lineas, 0);
    }
}

// The text left-aligned in seven characters (not bytes: "Se pasó" fills them exactly).
std::string EnSiete(const std::string& texto) {
    std::string campo;
    int caracteres = 0;
    for (size_t i = 0; i < texto.size() && caracteres < 7;) {
        size_t largo = 1;
        const auto c = static_cast<unsigned char>(texto[i]);
        if (c >= 0xF0) largo = 4;
        else if (c >= 0xE0) largo = 3;
        else if (c >= 0xC0) largo = 2;
        campo += texto.substr(i, largo);
        i += largo;
        ++caracteres;
    }
    return campo + std::string(static_cast<size_t>(7 - caracteres), ' ');
}

void AnotaMano() {
    if (NumMano < 1 || NumMano > kMaxManosJugadas) return;
    TipoManoJugada& r = ManosJugadas[NumMano];
    const int b = JugadorBanca;
    for (int j = 1; j <= 4; ++j) {
        // A field of seven characters per serie: series 1 and 2 in the annotation, 3 and 4 in
        // the detail, as the scoreboard reads them.
        std::string campos[5] = {"", EnSiete(""), EnSiete(""), EnSiete(""), EnSiete("")};
        for (int s = 1; s <= std::clamp<int>(NumSeries[j], 0, 4); ++s) {
            const float total = PuntosMano(j, s);
            if (total > 0) campos[s] = EnSiete(TotalAnotado(total));
        }
        r.Anotacion[j].reset();
        r.AnotacionTexto[j] = campos[1] + campos[2] + " ";
        r.Detalle[j] = campos[3] + campos[4] + " ";
        r.Contador[j] = NumSeries[j];
    }
    const int ganancia = SumaFichas(b) - FondosInicio[b];
    if (ganancia > 0) r.Marcas[b][1] = 1;
    r.Resultado = static_cast<int16_t>(std::clamp(ganancia, -32768, 32767));
}

}  // namespace

// The settlement: who shows a siete y media, the summary, the payments, the bank's change
// and the hand's record; then the wait before the next hand.
bool LiquidaManoSiete() {
    Vista().AyudaOculta();
    FaseJuego = kFaseLiquidacion;
    TurnoManual = false;
    ManoEnCurso = false;
    RondaApuestasEnCurso = false;
    NuevaBanca = 0;
    DesdeLaMano(false, [](int j) {
        for (int s = 1; s <= std::clamp<int>(NumSeries[j], 0, 4); ++s)
            if (SumaSieteYMedia(j, s)) PruebaSieteALaVista(j, s);
    });
    DescubreTodas();
    Resumen();
    Paga();
    CambioDeBanca();
    AnotaMano();
    AnotaPartidaEntreManos();
    FaseJuego = kFaseFinal;
    if (!LosJugadores().EsperaFinDeMano()) return false;
    Vista().ManoTerminada();
    return true;
}

namespace {

// With "Elegir en cada mano" the person's choice of the mano makes the seat before it the
// bank. Until someone chooses (and in automatic matches, where nobody does) the mano and
// the bank stay together and the bank changes hands as in the rotation, so a broke bank
// never keeps the table.
void PreparaManoElegida() {
    if (CambiaBanca && NuevaBanca >= 1 && NuevaBanca <= 4) JugadorBanca = NuevaBanca;
    JugadorMano = JugadorBanca;
    for (int paso = 0; paso < 4; ++paso) {
        AvanzaJugador(JugadorMano);
        if (SumaFichas(JugadorMano) > 0) break;
    }
}

// One whole hand. False when the match stopped.
bool Mano() {
    if (TurnoSalida == 2) PreparaManoElegida();
    IniciaManoApuestas();
    if (!PartidaEnCurso) return false;
    // A deal that gave nobody a card (no deck ready) would be played and settled for ever
    // without a chip moving: the match ends instead.
    bool conCartas = false;
    for (int j = 1; j <= 4; ++j) conCartas = conCartas || NumCartas[j][1] > 0;
    if (!conCartas) {
        ManoEnCurso = false;
        PartidaEnCurso = false;
        Vista().PartidaTerminada();
        return false;
    }
    for (auto& j : DoblePago)
        for (bool& s : j) s = false;
    for (auto& j : SerieLiquidada)
        for (bool& s : j) s = false;
    if (NumMano >= 1 && NumMano <= kMaxManosJugadas)
        ManosJugadas[NumMano].Sale = NombreJugador[JugadorBanca];
    const Jugada jugada = Juego();
    if (jugada == Jugada::Parada || !PartidaEnCurso) return false;
    return LiquidaManoSiete();
}

}  // namespace

void PartidaSiete() {
    while (true) {
        // Before every hand, and so right after the one before: one rule whether a hand was
        // just played or the match came back right after its last hand.
        if (FinalizaSiQuedanMenosDeDosConFichas()) return;
        if (!Mano()) return;
    }
}

}  // namespace vdr
