#include "games/mus/senas_mus.h"

#include "core/codigos.h"
#include "games/mus/decision_mus.h"
#include "games/mus/estado_mus.h"
#include "games/mus/valores.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/turno.h"
#include "model/vista.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

namespace {

// The eye frame of a seat looking at its partner; the faces show frame k as gesture 60 + k.
constexpr int16_t kMiraAlCompanero = 4;
constexpr int kGestoOjos = 60;

constexpr int kPausaMirada = 250;
constexpr int kPausaSena = 600;

// Tenths rounded to a whole number, halves to the even one, without a float in between:
// the thresholds of the levels fall on halves (0.9 × 5 = 4.5) and must not drift.
int RedondeaDecimas(int decimas) {
    int entero = decimas / 10;
    const int resto = decimas % 10;
    if (resto > 5 || (resto == 5 && entero % 2 != 0)) ++entero;
    return entero;
}

int Nivel(int jugador) { return NivelJuego[jugador]; }

// 0..99: the integer part of 100 draws in [0, 1).
int Sorteo() { return static_cast<int>(100.0 * ElAzar().Rnd()); }

bool EsAsiento(int jugador) { return jugador >= 1 && jugador <= 4; }

int16_t SenaDePares(int32_t pares, int16_t ordenJuego, int faseJuego, int lanceActual) {
    int16_t c = 0;
    if (pares == 0 && ordenJuego == 0) c = kSenaSinNada;
    if (pares >= 2021 && pares < 2988) c = kSenaPareja;
    if (pares >= 2021 && pares < 2099) c = kSenaParejaAses;
    if (pares >= 2910 && pares < 2988) c = kSenaParejaReyes;
    // Plain medias are told only once Grandes is behind.
    if (faseJuego == kFaseLances && lanceActual > kGrandes && pares >= 3010 && pares < 3981)
        c = kSenaMedias;
    if (pares >= 3010 && pares < 3091) c = kSenaMediasAses;
    if (pares >= 3900 && pares < 3981) c = kSenaMediasReyes;
    if (pares >= 4000 && pares < 4991) c = kSenaDuples;
    return c;
}

// Duples say which pair they hold: Reyes on top, or Ases below; Reyes with Ases say neither.
int16_t SegundaSenaDeDuples(int32_t pares) {
    if (pares >= 4910 && pares < 4991) return kSenaParejaReyes;
    if (pares % 100 == 0 && pares != 4900) return kSenaParejaAses;
    return 0;
}

int16_t SenaDeJuego(int16_t puntosJuego, int16_t punto) {
    int16_t c = 0;
    if (puntosJuego > 31) c = kSenaJuego;
    if (puntosJuego == 31) c = kSenaJuego31;
    if (punto == 29) c = kSenaPunto29;
    if (punto == 30) c = kSenaPunto30;
    return c;
}

void MuestraGesto(int jugador, int gesto) {
    if (jugador != 4 && PuedeHacerSenas[jugador]) Vista().GestoDeCara(jugador, gesto);
}

// The eyes of seat p may move on: away from the partner, or round to it.
void MueveLaMirada(int p) {
    TipoSenas& s = Senas[p];
    if (Sorteo() <= UmbralGesto(s.Gesto, Nivel(p))) return;
    // A seat in the middle of its sequence keeps looking at its partner until it is over.
    if (s.Gesto == kMiraAlCompanero && s.SenaActual > 1) return;
    s.Gesto = static_cast<int16_t>(s.Gesto >= kMiraAlCompanero ? 1 : s.Gesto + 1);
    if (p != 4) MuestraGesto(p, kGestoOjos + s.Gesto);
    if (s.Gesto == kMiraAlCompanero) {
        DejaPasarEventos();
        Vista().Pausa(kPausaMirada);
    }
}

// Partners looking at each other: p makes its next sign, which its partner sees and each
// opponent catches by chance.
void HazLaSena(int p) {
    TipoSenas& s = Senas[p];
    const int companero = Companero(p);
    const int n = s.SenaActual;
    if (s.Gesto != kMiraAlCompanero || Senas[companero].Gesto != kMiraAlCompanero || n == 0) return;
    const int16_t c = s.Mostradas[n];
    if (p != 4) {
        MuestraGesto(p, c);
        DejaPasarEventos();
        Vista().Pausa(kPausaSena);
        MuestraGesto(p, kGestoOjos + kMiraAlCompanero);
    }
    for (int q = 1; q <= 4; ++q) {
        const int r = Sorteo() + 1;
        if (q != p && q != companero && r < ProbabilidadVerSena(Nivel(q), Nivel(p)))
            Senas[q].Vistas[p][n] = c;
    }
    Senas[companero].Vistas[p][n] = c;
    s.SenaActual = static_cast<int16_t>(n == 4 || s.Mostradas[n + 1] == 0 ? 1 : n + 1);
}

}  // namespace

ListaSenas SenasDeLaMano(int32_t pares, int16_t ordenJuego, int16_t puntosJuego, int16_t punto,
                         int faseJuego, int lanceActual, bool mandaCortar, bool mandaEnvidar) {
    ListaSenas l;
    const auto pon = [&l](int16_t c) {
        if (c != 0) l.codigos[l.n++] = c;
    };
    const int16_t dePares = SenaDePares(pares, ordenJuego, faseJuego, lanceActual);
    pon(dePares);
    if (dePares == kSenaDuples) pon(SegundaSenaDeDuples(pares));
    pon(SenaDeJuego(puntosJuego, punto));
    if (faseJuego == kFaseMus && mandaCortar) pon(kSenaCortaMus);
    if (faseJuego == kFaseLances && mandaEnvidar) pon(kSenaEnvida);
    return l;
}

int ProbabilidadVerSena(int nivelMira, int nivelHace) { return (nivelMira - nivelHace + 100) / 2; }

int UmbralGesto(int gesto, int nivel) {
    switch (gesto) {
        case 1:
            return RedondeaDecimas(1000 - 9 * nivel);
        case 2:
        case 3:
            return RedondeaDecimas(2 * nivel);
        case kMiraAlCompanero:
            return RedondeaDecimas(5 * nivel);
        default:
            return 0;
    }
}

void EligeSenas() {
    int16_t q = JugadorActual;
    if (!EsAsiento(q)) return;
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        DecideJugadaMus(q);
        const TipoValoresMus& v = ValoresMano;
        const ListaSenas l = SenasDeLaMano(v.Pares, v.OrdenJuego, v.PuntosJuego, v.Punto, FaseJuego,
                                           LanceActual, IAMandaCortar, MandarEnvidar);
        TipoSenas& s = Senas[q];
        for (int k = 1; k <= 4; ++k) s.Mostradas[k] = k <= l.n ? l.codigos[k - 1] : 0;
        // A sequence under way goes on from where it was, even if the list got shorter.
        if (l.n == 0) {
            s.SenaActual = 0;
        } else if (s.SenaActual == 0) {
            s.SenaActual = 1;
        }
        AvanzaJugador(q);
        if (q == JugadorActual) break;
    }
}

void HazSenas() {
    // A face only for a seat whose cards lie back up, and never the person's seat.
    for (int p = 1; p <= 4; ++p)
        PuedeHacerSenas[p] =
            CartasJugador[p] == kVistaReverso && FaseJuego <= kFaseLances && p != 4;
    for (int p = 1; p <= 4; ++p) {
        DejaPasarEventos();
        MueveLaMirada(p);
        HazLaSena(p);
    }
}

void SenasMus() {
    EligeSenas();
    HazSenas();
}

void OlvidaSenas() {
    for (auto& s : Senas) s = TipoSenas{};
}

}  // namespace vdr
