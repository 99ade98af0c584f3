// The frame of the Mus computer player: the evaluation every decision starts with (the
// seat's hand against all hands, the lances it plays for, a look at all four hands to
// foresee each lance), the step of the phase, and the tutor's advice built on it.

#include "games/mus/decision_mus.h"

#include <cmath>
#include <vector>

#include "core/codigos.h"
#include "core/puntos.h"
#include "games/mus/decision_mus_interna.h"
#include "games/mus/estado_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/senas_mus.h"
#include "games/mus/tabla.h"
#include "games/mus/valores.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"
#include "model/turno.h"
#include "model/vista.h"

namespace vdr {

namespace mus {

namespace {

// Nivel del juego raised to the top while the tutor decides, given back however the call ends.
class NivelDelTutor {
public:
    // The level is restored in the destructor, so every return path out of DecideJugadaMus gives
    // it back. Copying is deleted so the restore happens exactly once.
    explicit NivelDelTutor(int jugador) : jugador_(jugador), guardado_(NivelJuego[jugador]) {
        if (ModoTutor) NivelJuego[jugador] = 100;
    }
    ~NivelDelTutor() { NivelJuego[jugador_] = guardado_; }
    NivelDelTutor(const NivelDelTutor&) = delete;
    NivelDelTutor& operator=(const NivelDelTutor&) = delete;

private:
    int jugador_;
    int16_t guardado_;
};

// The interest of the seat in each of the lances 1..4, from its hand and the signs it saw.
void CalculaInteres(EvaluacionMus& e) {
    const TipoValoresMus& v = ValoresMano;
    const int j = e.jugador;
    const int companero = Companero(j);
    auto delCompanero = [&](int c) { return HaVistoSena(j, c, companero); };
    // Elige picks the threshold by the seat's character.
    const int umbral = static_cast<int>(Elige(e.caracter, {9900, 9930, 9960}));
    // The partner's signs weigh 1 only for the first seat of the pair below level 55, and 2
    // otherwise.
    const int peso = e.primeroDePareja && e.nivel < 55 ? 1 : 2;
    const bool duples = delCompanero(kSenaDuples);

    // Each lance starts at 1. For example, with weight 2, a partner sign of pareja de ases without
    // duples makes grandes 3, or 4 if the seat's own Grandes reaches the threshold.
    int grandes = 1;
    if (v.Grandes >= umbral) ++grandes;
    if (delCompanero(kSenaParejaAses) && !duples) grandes += peso;
    if (delCompanero(kSenaMediasAses)) grandes += 2 * peso;
    if (delCompanero(kSenaParejaAses) && duples) grandes += 3 * peso;

    int chicas = 1;
    if (v.Chicas >= umbral && !e.primeroDePareja) ++chicas;
    if (delCompanero(kSenaParejaReyes) && !duples) chicas += peso;
    if (delCompanero(kSenaMediasReyes)) chicas += 2 * peso;
    if (delCompanero(kSenaParejaReyes) && duples) chicas += 3 * peso;

    // Pares starts at the hand's TipoPares. The second seat of a pair subtracts the partner's sign
    // level, and a sign level under 2 adds TipoPares again. For example, TipoPares 1 with a
    // partner's pareja sign gives 1-1+1=1 for the second seat.
    int pares = v.TipoPares;
    const int nivelSenas =
        duples ? 3
        : (delCompanero(kSenaMedias) || delCompanero(kSenaMediasAses) || delCompanero(kSenaMediasReyes)) ? 2
        : (delCompanero(kSenaPareja) || delCompanero(kSenaParejaAses) || delCompanero(kSenaParejaReyes)) ? 1
                                                                                                        : 0;
    if (!e.primeroDePareja) pares -= nivelSenas;
    if (nivelSenas < 2) pares += v.TipoPares;

    // Juego starts at 3 with 31 and 2 otherwise. It drops on the partner's juego signs when the
    // seat has no points or more than 31, and above level 90 it rises on either rival's signs.
    int juego = v.PuntosJuego == 31 ? 3 : 2;
    if (v.PuntosJuego == 0) {
        if (delCompanero(kSenaJuego)) juego -= peso;
    } else if (v.PuntosJuego > 31) {
        if (delCompanero(kSenaJuego)) juego -= peso;
        if (delCompanero(kSenaJuego31)) juego -= 2 * peso;
    }
    if (e.nivel > 90) {
        if (HaVistoSena(j, kSenaJuego, e.rivalAnterior) || HaVistoSena(j, kSenaJuego, e.rivalSiguiente)) juego += 1;
        if (HaVistoSena(j, kSenaJuego31, e.rivalAnterior) || HaVistoSena(j, kSenaJuego31, e.rivalSiguiente))
            juego += 2;
    }
    e.interesLance[kGrandes] = grandes;
    e.interesLance[kChicas] = chicas;
    e.interesLance[kPares] = pares;
    e.interesLance[kJuego] = juego;
}

// The lances the seat plays for: those of interest 2 or more, else its strongest one; never
// both Grandes and Chicas, never both Chicas and Juego.
void MarcaLancesObjetivo(const EvaluacionMus& e) {
    // The fallback is the lance with the lowest ProbabilidadLance. Juego is considered only when
    // the seat's OrdenJuego is non-zero, and the value kept in minimo is rounded.
    for (auto& l : LanceObjetivo) l = false;
    int marcados = 0;
    int fuerte = 0;
    double minimo = 99;
    for (int l = kGrandes; l <= kJuego; ++l) {
        LanceObjetivo[l] = e.interesLance[l] >= 2;
        marcados += LanceObjetivo[l];
        if (ProbabilidadLance[l] < minimo && (l != kJuego || ValoresMano.OrdenJuego != 0)) {
            fuerte = l;
            minimo = Redondea(ProbabilidadLance[l]);
        }
    }
    if (marcados == 0 && fuerte != 0) LanceObjetivo[fuerte] = true;
    if (LanceObjetivo[kGrandes] && LanceObjetivo[kChicas]) {
        // Unequal interest decides between Grandes and Chicas. On a tie, Grandes is kept when its
        // probability is no higher.
        const bool grandes = e.interesLance[kGrandes] != e.interesLance[kChicas]
                                 ? e.interesLance[kGrandes] > e.interesLance[kChicas]
                                 : ProbabilidadLance[kGrandes] <= ProbabilidadLance[kChicas];
        LanceObjetivo[grandes ? kChicas : kGrandes] = false;
    }
    if (LanceObjetivo[kChicas] && LanceObjetivo[kJuego]) {
        // On equal interest, Chicas is kept and Juego dropped.
        LanceObjetivo[e.interesLance[kChicas] >= e.interesLance[kJuego] ? kJuego : kChicas] = false;
    }
}


int PiedrasDeJuego(const TipoValoresMus& v) { return v.PuntosJuego == 31 ? 3 : 2; }

// Every seat's hand evaluated: who holds each lance and how many stones each pair would
// collect for the lances themselves at the showdown.
void PreveLances(EvaluacionMus& e) {
    // CalculaValoresMus overwrites ValoresMano for each seat, so every result is copied out, and
    // the last line recomputes the evaluated seat's own values.
    for (int s = 1; s <= 4; ++s) {
        CalculaValoresMus(s);
        ValoresJugador[s] = ValoresMano;
    }
    int ordenes = 0;
    for (int s = 1; s <= 4; ++s) ordenes += ValoresJugador[s].OrdenJuego;
    e.hayJuego = ordenes > 0;
    for (int l = kGrandes; l <= kPunto; ++l) {
        // In Juego a lower non-zero OrdenJuego wins, and 0 means no juego. Every other lance takes
        // the highest value. Strict comparison gives ties to the seat met first from JugadorMano.
        int32_t mejor = l == kJuego ? 99 : 0;
        int16_t poseedor = 0;
        int16_t s = JugadorMano;
        for (int vuelta = 0; vuelta < 4; ++vuelta) {
            const int32_t valor = ValorEnLance(ValoresJugador[s], l);
            const bool mejora = l == kJuego ? valor > 0 && valor < mejor : valor > mejor;
            if (mejora) {
                mejor = valor;
                poseedor = s;
            }
            AvanzaJugador(s);
            if (s == JugadorMano) break;
        }
        e.parejaGanadoraLance[l] = poseedor == 0 ? 0 : ParejaDe(poseedor);
        // Juego has no winner when nobody holds juego, and Punto has none when somebody does.
        if ((l == kJuego && !e.hayJuego) || (l == kPunto && e.hayJuego)) e.parejaGanadoraLance[l] = 0;
        if (poseedor == 0) continue;
        const TipoValoresMus& suyo = ValoresJugador[poseedor];
        const TipoValoresMus& delCompanero = ValoresJugador[Companero(poseedor)];
        int piedras = 0;
        switch (l) {
            case kGrandes:
            case kChicas: piedras = 1; break;
            // Pares pays the winner's TipoPares plus the partner's.
            case kPares: piedras = suyo.TipoPares + delCompanero.TipoPares; break;
            case kJuego:
                if (e.hayJuego) {
                    piedras = PiedrasDeJuego(suyo);
                    if (delCompanero.OrdenJuego != 0) piedras += PiedrasDeJuego(delCompanero);
                }
                break;
            // Punto pays 1 stone only when nobody holds juego.
            default: piedras = e.hayJuego ? 0 : 1; break;
        }
        e.tantosPrevistos[ParejaDe(poseedor)] += piedras;
    }
    CalculaValoresMus(e.jugador);
}

}  // namespace

// Lance 5, and any number not listed, reads Punto.
int32_t ValorEnLance(const TipoValoresMus& v, int lance) {
    switch (lance) {
        case kGrandes: return v.Grandes;
        case kChicas: return v.Chicas;
        case kPares: return v.Pares;
        case kJuego: return v.OrdenJuego;
        default: return v.Punto;
    }
}

// The rivals' mean character, rounded and clamped to 1..3. A sum below the count is raised to it,
// so the mean is at least 1. For example, rivals of character 1 and 3 give 2.
int HallaCaracterRivales() {
    int suma = 0;
    int cuenta = 0;
    const int evaluado = JugadorEvaluado;
    // Before any seat was evaluated there are no rivals to count.
    for (int s = 1; s <= 4 && evaluado >= 1 && evaluado <= 4; ++s) {
        if (s == evaluado || s == Companero(evaluado)) continue;
        suma += CaracterJugador[s];
        ++cuenta;
    }
    // Without a seat to count there is no mean: the middle character.
    if (cuenta == 0) return 2;
    if (suma < cuenta) suma = cuenta;
    return std::clamp(Redondea(static_cast<double>(suma) / cuenta), 1, 3);
}

// The order matters. The seat's values and the combinations come first, interest and target lances
// are built on them, and PreveLances goes last because it overwrites ValoresMano before restoring
// it.
EvaluacionMus EvaluaJugadorMus(int jugador, int nivel) {
    EvaluacionMus e;
    e.jugador = jugador;
    e.nivel = nivel;
    e.caracter = std::clamp<int>(CaracterJugador[jugador], 1, 3);
    CalculaValoresMus(jugador);
    ComparaCombinaciones();

    // Walking from JugadorMano, the seat is first of its pair if it comes before its partner.
    int16_t s = JugadorMano;
    for (int vuelta = 0; vuelta < 4; ++vuelta) {
        if (s == jugador) {
            e.primeroDePareja = true;
            break;
        }
        if (s == Companero(jugador)) break;
        AvanzaJugador(s);
    }
    e.rivalAnterior = static_cast<int16_t>(jugador);
    RetrocedeJugador(e.rivalAnterior);
    e.rivalSiguiente = static_cast<int16_t>(jugador);
    AvanzaJugador(e.rivalSiguiente);
    // JugadorEvaluado must be set before HallaCaracterRivales reads it just below.
    JugadorEvaluado = static_cast<int16_t>(jugador);

    // For example, at level 50 with character 2 against rivals of mean character 2, the propensity
    // is 20+40-20=40. A bluff is tried when floor(AzarFrase*100+1) is under 40.
    e.propensionFarol = Redondea(nivel * e.caracter / 5.0) + 40 - 10 * HallaCaracterRivales();
    e.intentaFarol = static_cast<int>(std::floor(AzarFrase * 100 + 1)) < e.propensionFarol;
    e.cortarMus = true;

    CalculaInteres(e);
    MarcaLancesObjetivo(e);
    PreveLances(e);

    const int rival = ParejaDe(e.rivalAnterior);
    const int propia = ParejaDe(jugador);
    e.rivalesNoLlegan = JuntaTantosPareja(rival) + e.tantosPrevistos[rival] < PiedrasPorJuego;
    const int total = e.tantosPrevistos[1] + e.tantosPrevistos[2];
    // Shares are set only when stones are foreseen. For example, 3 stones to 1 gives 75 and 25,
    // and a difference of 50.
    if (total > 0) {
        e.cuotaPropia = Redondea(100.0 * e.tantosPrevistos[propia] / total);
        e.cuotaRival = Redondea(100.0 * e.tantosPrevistos[rival] / total);
    }
    e.diferenciaCuota = e.cuotaPropia - e.cuotaRival;
    return e;
}

}  // namespace mus

void DecideJugadaMus(int jugador) {
    // Seats outside 1..4 leave every output untouched.
    if (jugador < 1 || jugador > 4) return;
    mus::NivelDelTutor tutor(jugador);
    // The order to cut is cleared on every call, so only a decision in the mus phase can set it.
    IAMandaCortar = false;
    mus::EvaluacionMus e = mus::EvaluaJugadorMus(jugador, NivelJuego[jugador]);
    switch (FaseJuego) {
        case kFaseMus:
            mus::DecideCorteMus(e);
            IANoMus = e.cortarMus;
            if (MandaCortar[jugador]) IAMandaCortar = true;
            break;
        case kFaseDescartes:
            mus::DecideDescartesMus(e);
            break;
        case kFaseLances: {
            // The bet options are fixed before the lance is judged, because both the judgement and
            // the bet follow them.
            FijaOpcionesEnvite(jugador);
            const mus::JuicioLance juicio = mus::JuzgaLance(e);
            mus::DecideEnviteMus(e, juicio);
            if (MandaEnvidar[jugador]) MandarEnvidar = true;
            break;
        }
        default:
            break;
    }
}

void DecideJugadaMusEnTurno() { DecideJugadaMus(JugadorActual); }

void OlvidaEstrategiasMus() {
    for (auto& e : EstrategiaMus) e = kPlanNinguno;
}

// ---- The tutor ----

namespace {

constexpr int kBotonMus = 98;
constexpr int kBotonNoMus = 99;
constexpr int kBotonSiHay = 100;
constexpr int kBotonNoHay = 101;

}  // namespace

// Builds the advice text. For example, a bet of 2 over 0 gives "Envidar", and 5 over 2 gives
// "Subir a 5". A positive bet below the highest gives an empty string, and the tutor then offers
// nothing.
std::string TextoConsejoEnvite(int apuesta, int mayor, bool porPareja, bool mandaEnvidar) {
    if (apuesta == kOrdago) return mayor == kOrdago ? "Aceptar órdago" : "Lanzar órdago";
    if (apuesta <= 0) {
        if (mandaEnvidar) return "Mandar envidar";
        if (mayor == kOrdago) return "No aceptar";
        return porPareja ? "Pasar los dos" : "Pasar";
    }
    if (mayor == 0 && apuesta == 2) return "Envidar";
    if (mayor == 2 && apuesta == 4) return "Reenvidar";
    if (mayor == 0) return "Apostar " + std::to_string(apuesta);
    if (apuesta == mayor) return "Aceptar las " + std::to_string(apuesta);
    if (apuesta > mayor) return "Subir a " + std::to_string(apuesta);
    return {};
}

// In the mus phase, advice is shown only when the decision orders a cut. In the discard phase, the
// chosen discards are pointed out.
void AconsejaMus() {
    const int j = JugadorActual;
    if (j < 1 || j > 4) return;
    if (FaseJuego == kFaseMus) {
        DecideJugadaMus(j);
        if (IAMandaCortar) Vista().ConsejoDicho(j, "Mandar cortar");
    } else if (FaseJuego == kFaseDescartes) {
        DecideJugadaMus(j);
        // The person's own marks give way to the advice.
        for (int slot = 1; slot <= 4; ++slot) Cartas[j][1][slot][AtrMarca] = 2;
        Vista().JugadorCambiado(j);
        std::vector<int> posiciones;
        for (int slot = 1; slot <= 4; ++slot)
            if (DescartesElegidos[slot]) posiciones.push_back(slot);
        for (int vez = 0; vez < 2; ++vez) Vista().CartasAconsejadas(j, posiciones);
    }
}

// Gives the tutor's hint, either a button or a bubble text, and returns false when there is none.
// During declarations it answers only when DetallarPasos is set, reading the lance's Tiene after
// recomputing the seat's values.
bool ConsejoTutorMus(std::string& bocadillo, int& pulsador) {
    bocadillo.clear();
    pulsador = 0;
    const int j = JugadorActual;
    if (j < 1 || j > 4) return false;
    if (FaseJuego == kFaseMus) {
        DecideJugadaMus(j);
        pulsador = IANoMus ? kBotonNoMus : kBotonMus;
        return true;
    }
    if (FaseJuego != kFaseLances) return false;
    if (DeclaracionEnCurso) {
        if (!DetallarPasos) return false;
        CalculaValoresMus(j);
        // The button says whether the seat holds the current lance.
        pulsador = Lances[LanceActual].Tiene[j] ? kBotonSiHay : kBotonNoHay;
        return true;
    }
    DecideJugadaMus(j);
    bocadillo = TextoConsejoEnvite(ApuestaAutomatica, ApuestaMayor, IAPorPareja, MandarEnvidar);
    return !bocadillo.empty();
}

}  // namespace vdr
