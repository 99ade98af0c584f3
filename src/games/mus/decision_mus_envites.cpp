// The lances: how the seat's pair stands in the lance in play (the signs it has seen, its
// own grade, what all the hands say), then its word: pass, envite, accept, raise, órdago.

#include <algorithm>

#include "core/puntos.h"
#include "games/mus/decision_mus.h"
#include "games/mus/decision_mus_interna.h"
#include "games/mus/estado_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/senas_mus.h"
#include "games/mus/valores.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_mesa.h"

namespace vdr::mus {

namespace {

// Marks an unknown value in an estimate row.
constexpr int kNada = -1;

// Writes the columns of a sign's row; kNada leaves a column as it was.
void Escribe(int (&fila)[6], int grandes, int chicas, int pares, int juego, int punto) {
    // Index 0 is a placeholder so each column lines up with its lance constant.
    const int valores[6] = {0, grandes, chicas, pares, juego, punto};
    for (int l = kGrandes; l <= kPunto; ++l)
        if (valores[l] != kNada) fila[l] = valores[l];
}

// What the signs the seat has seen from `s` tell of its hand. The signs are read in the
// order a seat makes them (pares, the second pares sign, juego or punto), so a later one
// overwrites an earlier one.
void EstimaPorSenas(int jugador, int s, int (&fila)[6]) {
    auto visto = [&](int c) { return HaVistoSena(jugador, c, s); };
    const bool duples = visto(kSenaDuples);
    // No sign of anything: low Grandes and Chicas, no pares or juego, punto 28.
    if (visto(kSenaSinNada)) Escribe(fila, 7654, 5432, 0, 0, 28);
    if (visto(kSenaPareja)) Escribe(fila, 6654, 4432, 2654, kNada, kNada);
    // With duples these pair signs are read in the duples branch instead.
    if (visto(kSenaParejaAses) && !duples) Escribe(fila, 7600, 9932, 2076, kNada, 19);
    if (visto(kSenaParejaReyes) && !duples) Escribe(fila, 9954, 5400, 2954, kNada, kNada);
    if (visto(kSenaMedias)) Escribe(fila, 6665, 4443, 3650, kNada, kNada);
    if (visto(kSenaMediasAses)) Escribe(fila, 7000, 9993, 3070, kNada, 10);
    // Medias de reyes: juego order 1, with Chicas rated higher if 31 was also shown.
    if (visto(kSenaMediasReyes)) {
        if (visto(kSenaJuego31))
            Escribe(fila, 9990, 9000, 3950, 1, kNada);
        else
            Escribe(fila, 9995, 5000, 3950, 1, kNada);
    }
    if (duples) {
        // The duples' second sign follows it: a pair of Ases or of Reyes.
        if (visto(kSenaParejaAses))
            Escribe(fila, 7700, 9966, 4700, kNada, 22);
        else if (visto(kSenaParejaReyes))
            Escribe(fila, 9955, 5500, 4950, 2, kNada);
        else
            Escribe(fila, 6655, 4433, 4650, 2, kNada);
    }
    // A plain juego sign sets juego order 5 and punto 0.
    if (visto(kSenaJuego)) Escribe(fila, kNada, kNada, kNada, 5, 0);
    // The 31 sign refines Grandes, Chicas and Pares by whichever pares sign came with it, then
    // sets juego order 1 and punto 0.
    if (visto(kSenaJuego31)) {
        if (visto(kSenaPareja)) Escribe(fila, 9881, 9221, 2891, kNada, kNada);
        if (visto(kSenaParejaReyes)) Escribe(fila, 9981, 9200, 2981, kNada, kNada);
        if (visto(kSenaMedias)) Escribe(fila, 8880, 9222, 3800, kNada, kNada);
        if (visto(kSenaMediasReyes)) Escribe(fila, 9990, 9000, 3900, kNada, kNada);
        Escribe(fila, kNada, kNada, kNada, 1, 0);
    }
    // Punto signs mean no juego; 30 is read after 29, so it wins if both were seen.
    if (visto(kSenaPunto29)) Escribe(fila, kNada, kNada, kNada, 0, 29);
    if (visto(kSenaPunto30)) Escribe(fila, kNada, kNada, kNada, 0, 30);
}

// The grade 1 (best) .. 6 of the seat's own value in the lance; 4 between the bands.
int GradoDeMano(const TipoValoresMus& v, int lance) {
    // For Grandes or Chicas: 9999 is 1, 9990..9998 is 2, 9950..9989 is 3, 9000..9949 is 4,
    // 8000..8999 is 5, and below is 6. Pares uses 4900, 3960, 2960, then 2800..2959 for 4,
    // 2700..2799 for 5, below for 6. Juego uses OrdenJuego directly, and an order of 0 or 4 gives
    // grade 4. Punto above 30 or equal to 27 gives 4.
    switch (lance) {
        case kGrandes:
        case kChicas: {
            const int x = lance == kGrandes ? v.Grandes : v.Chicas;
            if (x >= 9999) return 1;
            if (x >= 9990) return 2;
            if (x >= 9950) return 3;
            if (x >= 8000 && x < 9000) return 5;
            if (x < 8000) return 6;
            return 4;
        }
        case kPares: {
            const int x = v.Pares;
            if (x >= 4900) return 1;
            if (x >= 3960) return 2;
            if (x >= 2960) return 3;
            if (x >= 2700 && x < 2800) return 5;
            if (x < 2700) return 6;
            return 4;
        }
        case kJuego: {
            const int x = v.OrdenJuego;
            if (x == 1) return 1;
            if (x == 2) return 2;
            if (x == 3) return 3;
            if (x == 5) return 5;
            if (x >= 6) return 6;
            return 4;
        }
        default: {
            const int x = v.Punto;
            if (x == 30) return 1;
            if (x == 29) return 2;
            if (x == 28) return 3;
            if (x == 26) return 5;
            if (x < 26) return 6;
            return 4;
        }
    }
}

}  // namespace

JuicioLance JuzgaLance(const EvaluacionMus& e) {
    JuicioLance r;
    const int jugador = e.jugador;
    const int companero = Companero(jugador);
    const int lance = std::clamp<int>(LanceActual, kGrandes, kPunto);
    const int propia = ParejaDe(jugador);
    const int rival = ParejaDe(e.rivalAnterior);
    const TipoValoresMus& mio = ValoresJugador[jugador];

    for (int s = 1; s <= 4; ++s) {
        // Every seat's row starts unknown, then the signs the seat has seen from that seat fill it
        // in.
        for (int l = kGrandes; l <= kPunto; ++l) r.valorEstimado[s][l] = kNada;
        EstimaPorSenas(jugador, s, r.valorEstimado[s]);
    }
    // The seat's own row is replaced by its true values.
    for (int l = kGrandes; l <= kPunto; ++l) r.valorEstimado[jugador][l] = ValorEnLance(mio, l);

    for (int l = kGrandes; l <= kPunto; ++l) {
        for (int s = 1; s <= 4; ++s) {
            const int p = ParejaDe(s);
            const int v = r.valorEstimado[s][l];
            int& mejor = r.mejorEstimado[l][p];
            // For every lance but Juego, the higher value is better. For Juego, the lowest known
            // nonzero order wins, since a lower order is a better juego.
            if (l != kJuego) {
                if (v > mejor) mejor = v;
            } else if (v != kNada && (mejor == 0 || v < mejor)) {
                mejor = v;
            }
        }
    }
    const int nuestro = r.mejorEstimado[lance][propia];
    const int suyo = r.mejorEstimado[lance][rival];
    // Juego is compared the other way, so a positive difference always means the seat's pair is
    // ahead. For example, Grandes 9954 against 7654 gives 2300.
    r.diferenciaEstimada = lance == kJuego ? suyo - nuestro : nuestro - suyo;
    r.ganamos = r.diferenciaEstimada >= 0;
    r.perdemos = r.diferenciaEstimada < 0;
    // If either pair's best is 0, nothing is claimed either way.
    if (nuestro == 0 || suyo == 0) {
        r.diferenciaEstimada = 0;
        r.ganamos = r.perdemos = false;
        r.desconocido = true;
    }
    // The certain outcomes come from parejaGanadoraLance.
    r.ganamosSeguro = e.parejaGanadoraLance[lance] == propia;
    r.perdemosSeguro = e.parejaGanadoraLance[lance] == rival;

    const int propio = ValorEnLance(mio, lance);
    const int estimadoCompanero = r.valorEstimado[companero][lance];
    if (estimadoCompanero != kNada)
        r.mejorQueCompaneroSenas = lance == kJuego ? propio <= estimadoCompanero : propio >= estimadoCompanero;
    const int realCompanero = ValorEnLance(ValoresJugador[companero], lance);
    r.mejorQueCompanero = lance == kJuego ? propio < realCompanero : propio > realCompanero;
    r.gradoMano = GradoDeMano(mio, lance);
    r.companeroTiene = Lances[lance].Tiene[companero];
    return r;
}

// Sets inicial (the opening bet) and tope (the most the seat will go) from the plan, or from the
// general rules when no plan applies. It then turns them into the word against ApuestaMayor. The
// outputs are reset first, so every path leaves them defined.
void DecideEnviteMus(const EvaluacionMus& e, const JuicioLance& j) {
    const int jugador = e.jugador;
    const int companero = Companero(jugador);
    const int lance = std::clamp<int>(LanceActual, kGrandes, kPunto);
    const int nivel = e.nivel;
    const int caracter = e.caracter;
    const double azar = AzarFrase;
    const TipoValoresMus& v = ValoresJugador[jugador];
    const int grado = std::clamp(j.gradoMano, 1, 6);
    auto delCompanero = [&](int c) { return HaVistoSena(jugador, c, companero); };

    int inicial = 0;
    int tope = 0;
    MandarEnvidar = false;
    IAPorPareja = false;
    ApuestaAutomatica = 0;

    const int plan = EstrategiaMus[jugador];
    bool alaPalabra = false;
    bool general = false;
    if (plan == kPlanOrdagoYa) {
        // The órdago plan skips every adjustment, so the seat opens órdago or answers any bet with
        // it.
        inicial = tope = kOrdago;
        alaPalabra = true;
    } else if ((plan == kPlanMediasReyes || plan == kPlanParesYJuego) && j.companeroTiene) {
        inicial = 0;
        tope = 2;
        if (j.ganamos) tope += 2;
        if (j.ganamosSeguro && nivel > 90 && azar > 0.4) tope += 4;
        MandarEnvidar = true;
    } else if (plan == kPlanSegundoFuerte) {
        inicial = 2;
        tope = 4;
        if (j.ganamos) tope += 2;
        if (j.ganamosSeguro && nivel > 90 && azar > 0.4) tope += 4;
    } else if (plan == kPlanFarolAFavor || plan == kPlanFarolEnContra) {
        inicial = 2;
        if (j.ganamos) inicial += 2;
        tope = 4;
        if (j.ganamosSeguro && nivel > 90 && azar > 0.2) tope += 3;
    } else if (plan == kPlanGanamosMandando && j.companeroTiene) {
        inicial = j.ganamos ? 2 : 0;
        tope = 4;
        if (j.ganamosSeguro && nivel > 95 && azar > 0.1) tope += 4;
        MandarEnvidar = true;
    } else {
        general = true;
    }

    if (!alaPalabra) {
        if (general) {
            // Opens 2 when ahead, or when unknown with grade 3 or better. Grade 6 cancels that
            // unless the seat is second of the pair and saw its partner sign cut or envida.
            if (j.ganamos || (j.desconocido && grado <= 3)) inicial = 2;
            if (grado == 6 && (e.primeroDePareja ||
                               !(delCompanero(kSenaCortaMus) || delCompanero(kSenaEnvida))))
                inicial = 0;
            const bool positiva = j.diferenciaEstimada > 0;
            switch (lance) {
                case kGrandes:
                case kChicas: {
                    const int x = lance == kGrandes ? v.Grandes : v.Chicas;
                    // Behind but strong by the seat's own measure, it still opens.
                    if (j.perdemos && x >= Elige(caracter, {9900, 9700, 9500})) inicial = 2;
                    tope = positiva ? static_cast<int>(Elige(caracter, {3, 4, 5})) : 2;
                    break;
                }
                case kPares:
                    if (j.perdemos && v.Pares >= Elige(caracter, {3900, 3600, 2900})) inicial = 2;
                    // With 40 stones per game, tope is 6 for Pares; for Juego of order 1 it is 4 +
                    // 8 − 1 = 11.
                    tope = positiva ? Redondea(PiedrasPorJuego / 10.0 + 2) : 2;
                    break;
                case kJuego:
                    if (j.perdemos && v.OrdenJuego <= Elige(caracter, {2, 3, 4})) inicial = 2;
                    tope = positiva ? Redondea(PiedrasPorJuego / 10.0 + 8 - v.OrdenJuego) : 2;
                    break;
                default:
                    if (j.perdemos && v.Punto >= Elige(caracter, {29, 28, 27})) inicial = 2;
                    tope = positiva ? 4 : 2;
                    break;
            }
            // A certain win raises by grade; grades 4..6 add nothing from these tables.
            if (j.ganamosSeguro) {
                if (nivel > 75 && azar > 0.2) {
                    inicial += static_cast<int>(Elige(grado, {2, 2, 2, 0, 0, 0}));
                    if (caracter >= 2) tope += static_cast<int>(Elige(grado, {4, 3, 2, 0, 0, 0}));
                }
                if (nivel > 90 && azar > 0.4) {
                    inicial = 2;
                    tope += 4;
                }
                if (grado == 1) tope += static_cast<int>(Elige(caracter, {2, 3, 4}));
            }
            if (j.perdemosSeguro && nivel > 90 && azar > 0.4) tope = positiva ? 2 : 0;
            // Character scales tope: 10 becomes 7, 10 or 13.
            tope = Redondea(tope * Elige(caracter, {0.7, 1, 1.3}));
        }
        // The partner's order to bet.
        if (delCompanero(kSenaEnvida)) {
            if (inicial == 0) inicial = 2;
            if (tope == 0) tope = 2;
            if (ApuestaMayor > 0) {
                const int minimo = Redondea(PiedrasPorJuego / (e.primeroDePareja ? 6.0 : 4.0));
                if (tope < minimo) {
                    tope = minimo;
                    inicial = Redondea(tope / 2.0);
                }
            }
        }
        // A top hand may go all in.
        if ((caracter == 2 && grado == 1) || (caracter == 3 && grado <= 2)) {
            const double umbral = j.ganamosSeguro ? 0.7 : 0.95;
            if (azar > umbral && nivel > 90 && j.ganamos) inicial = tope = kOrdago;
        }
        // A standing órdago: taken only by the hands and scores the seat's character allows.
        if (ApuestaMayor == kOrdago) {
            inicial = tope = 0;
            const int pareja = ParejaDe(jugador);
            const int faltanPropios = PiedrasPorJuego - JuntaTantosPareja(pareja);
            const int ventajaRivales = JuntaTantosPareja(ParejaDe(e.rivalAnterior)) - JuntaTantosPareja(pareja);
            const bool apurados = ventajaRivales > PiedrasPorJuego / 2.0 && faltanPropios < 7;
            bool acepta = false;
            switch (caracter) {
                case 3:
                    acepta = grado == 1 || (grado == 2 && apurados && j.ganamos) ||
                             (grado == 3 && apurados && j.ganamosSeguro);
                    break;
                case 2:
                    acepta = (grado == 1 && apurados) ||
                             (grado == 2 && apurados && j.ganamos && nivel > 85 && azar > 0.5) ||
                             (grado == 3 && apurados && j.ganamosSeguro && nivel > 85 && azar > 0.8);
                    break;
                default:
                    acepta = (grado == 1 && apurados && j.ganamos) ||
                             (grado == 2 && apurados && j.ganamos && nivel > 95 && azar > 0.65) ||
                             (grado == 3 && apurados && j.ganamosSeguro && nivel > 95 && azar > 0.95);
                    break;
            }
            if (acepta) inicial = tope = kOrdago;
        }
        // Tope is kept at least inicial, and a tope of 1 is raised to 2. A zero tope clears
        // inicial, so the seat never opens a bet it would not hold.
        if (tope < inicial) tope = inicial;
        if (tope == 1) tope = 2;
        if (tope == 0) inicial = 0;
    }

    // The word.
    const TipoLance& l = Lances[lance];
    if (ApuestaMayor == 0) {
        // No bet standing: the word is the opening bet.
        ApuestaAutomatica = static_cast<int16_t>(inicial);
    } else {
        bool decidido = false;
        // The next rival bet after the partner had a nonzero Situacion without envido. The seat
        // then goes on only with an opening of its own, and a cautious caracter 1 at high level
        // also needs its own grounds or the partner's sign.
        if (JugadorUltimaApuesta == e.rivalSiguiente && l.Situacion[companero] != 0 && !l.Envido[companero]) {
            // The partner let the rivals' bet go by: go along only with reason.
            if (inicial == 0) tope = 0;
            else if (!j.mejorQueCompaneroSenas && !delCompanero(kSenaEnvida) && nivel > 85 && caracter == 1)
                tope = 0;
        }
        // The bet came from the previous rival, the seat has no opening, and the partner has the
        // lance: pass and leave the answer to the partner.
        if (JugadorUltimaApuesta == e.rivalAnterior && inicial == 0 && j.companeroTiene) {
            // The partner answers after the seat.
            ApuestaAutomatica = 0;
            decidido = true;
        }
        if (!decidido) {
            const int mayor = ApuestaMayor;
            if (tope >= mayor) {
                const double divisor = Elige(caracter, {4, 3, 2});
                // Raises by a share of the room. With tope 10, mayor 2 and divisor 4, 2.5 ≤ 8, so
                // the bet is 2 + 8/4 = 4. With mayor 9, 2.5 > 1, so it goes straight to 10; órdago
                // is never split.
                if (tope / divisor <= tope - mayor && tope != kOrdago)
                    ApuestaAutomatica = static_cast<int16_t>(Redondea((tope - mayor) / divisor + mayor));
                else
                    ApuestaAutomatica = static_cast<int16_t>(tope);
                IAPorPareja = e.primeroDePareja && j.mejorQueCompaneroSenas && !HablaSolo;
            } else if (mayor - tope <= tope * Elige(caracter, {0.2, 0.3, 0.4})) {
                ApuestaAutomatica = static_cast<int16_t>(mayor);
                IAPorPareja = j.mejorQueCompanero && !HablaSolo;
            } else if (e.primeroDePareja && mayor - tope <= tope * Elige(caracter, {0.7, 1, 1.4})) {
                const bool va = (j.ganamosSeguro && azar > 0.35) ||
                                (j.perdemosSeguro && ((nivel < 90 && azar > 0.8) || (nivel >= 90 && azar > 0.92)));
                if (va) ApuestaAutomatica = static_cast<int16_t>(mayor);
                IAPorPareja = j.mejorQueCompanero && !HablaSolo;
            } else if (j.perdemosSeguro) {
                ApuestaAutomatica = 0;
                IAPorPareja = e.primeroDePareja && j.mejorQueCompanero && !PasaSolo && azar > 0.2;
            } else {
                ApuestaAutomatica = 0;
            }
        }
    }
    // What the panel allows.
    if (!PuedeEnvidar && ApuestaAutomatica > ApuestaMayor) ApuestaAutomatica = ApuestaMayor;
    if (HablaPorPareja) IAPorPareja = true;
    if (NoPuedePasar && ApuestaAutomatica == 0) ApuestaAutomatica = ApuestaMayor;
}

}  // namespace vdr::mus
