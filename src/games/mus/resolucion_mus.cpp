// The count of a hand of Mus: the cards shown, each lance paid in stones, the pairs that
// come inside, the summary of the hand and the end of a juego and of the match.

#include <algorithm>
#include <initializer_list>
#include <string>

#include "core/codigos.h"
#include "core/puntos.h"
#include "games/mus/estado_mus.h"
#include "games/mus/partida_mus.h"
#include "games/mus/reglas_mus.h"
#include "games/mus/valores.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_decisiones.h"
#include "model/estado_jugadas.h"
#include "model/estado_marcador.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/fin_partida.h"
#include "model/turno.h"
#include "model/vista.h"
#include "model/partida_entre_manos.h"
#include "platform/azar.h"

namespace vdr {

namespace {

constexpr int kPiedrasCentro = 25;

const char* const kEstadoLance[] = {"",
                                    "En paso",
                                    "Envite aceptado",
                                    "Órdago aceptado",
                                    "Envite no querido",
                                    "Reenvite no querido",
                                    "Órdago no querido",
                                    "No hay envites",
                                    "Nadie tiene"};

std::string Numero(int n) { return std::to_string(n); }

std::string Entrada(std::initializer_list<const char*> lista, double azar) {
    const int n = static_cast<int>(lista.size());
    const int i = std::clamp(static_cast<int>(azar * n), 0, n - 1);
    return *(lista.begin() + i);
}

// Writes `texto` over `linea` from column `columna` (counted from 1) without growing it.
void Escribe(std::string& linea, int columna, const std::string& texto) {
    const size_t desde = static_cast<size_t>(columna - 1);
    if (desde >= linea.size()) return;
    linea.replace(desde, std::min(texto.size(), linea.size() - desde), texto.substr(0, linea.size() - desde));
}

// A number right-aligned in `ancho` characters; blanks for 0 when `blancoSiCero`.
std::string Alinea(int n, int ancho, bool blancoSiCero) {
    std::string t = n == 0 && blancoSiCero ? std::string() : Numero(n);
    if (static_cast<int>(t.size()) < ancho) t.insert(0, static_cast<size_t>(ancho) - t.size(), ' ');
    return t;
}

void Dice(int jugador, const std::string& texto) { DiceMus(jugador, texto); }

// The part of the payment text for one seat's pares or juego.
void AgregaJugada(std::string& texto, int& piedras, int& lineas, int lance, int asiento,
                  bool delCompanero) {
    const TipoValoresMus& v = ValoresJugador[asiento];
    const int valor = PiedrasDeLaJugada(lance, v);
    if (valor == 0) return;
    piedras += valor;
    const bool primero = texto.empty();
    if (!primero) texto += "," + SaltoLinea + "mas ";
    if (lance == kPares) {
        const char* const nombres[] = {"", "Pares", "Medias", "Duples"};
        texto += (valor == 1 ? std::string(primero ? "Una" : "una") : Numero(valor)) + " de " +
                 nombres[v.TipoPares];
    } else {
        texto += valor == 2 ? "2 de Juego" : "3 de 31";
    }
    if (delCompanero) texto += " de mi compañero";
    lineas += delCompanero ? 2 : 1;
}

// The payment of a lance won by GanadorLance; false when the hand ends with it.
bool PagaLance(int lance) {
    const TipoLance& l = Lances[lance];
    const int pareja = ParejaDe(GanadorLance);
    JugadorCobra = static_cast<int16_t>(pareja);
    int piedras = 0;
    int lineas = 0;
    std::string texto;
    const std::string nombre = NombreLance[lance];
    if (lance == kGrandes || lance == kChicas) {
        if (l.Estado == kLanceAceptado) {
            piedras = l.Envite;
            texto = Numero(l.Envite) + " de envite a " + nombre;
        } else {
            piedras = 1;
            texto = "Una de " + nombre;
        }
        lineas = 1;
    } else {
        if (l.Estado == kLanceAceptado) {
            piedras = l.Envite;
            texto = Numero(l.Envite) + " de envite a " + nombre;
            lineas = 1;
        }
        if (lance == kPunto) {
            ++piedras;
            texto += (texto.empty() ? "Una" : " y" + SaltoLinea + "una") + std::string(" de Punto");
            ++lineas;
        } else {
            AgregaJugada(texto, piedras, lineas, lance, pareja, false);
            AgregaJugada(texto, piedras, lineas, lance, pareja + 2, true);
        }
        const bool companeroTiene =
            lance != kPunto && PiedrasDeLaJugada(lance, ValoresJugador[Companero(GanadorLance)]) > 0;
        if (companeroTiene || l.Estado == kLanceAceptado)
            texto += Entrada({", son ", ", "}, AzarFrase) + Numero(piedras);
    }
    CobraPiedras(pareja, piedras, texto, lineas, lance);
    return ParejaGanaJuego == 0;
}

// The pairs that have come within five stones of the juego say so, and their amarracos go
// back to the centre: from now on they count as all but the last of the juego.
void AnunciaDentro() {
    for (int t = 1; t <= 2; ++t) {
        if (JuntaTantosPareja(t) <= PiedrasPorJuego - 5) continue;
        Dice(t + 2, Entrada({"¡Adentro!", "¡Adentro!", "Nos metemos", "Estamos dentro"}, AzarFrase));
        ParejaDentro[t + 2] = true;
        while (Piedras[t + 2] > 0) {
            --Piedras[t + 2];
            ++Piedras[0];
            Vista().PiedraMovida(t + 2, 0);
        }
        Dice(t + 2, "");
    }
}

}  // namespace

void CobraPiedras(int pareja, int piedras, const std::string& texto, int lineas, int lance) {
    if (pareja != 1 && pareja != 2) return;
    JugadorCobra = static_cast<int16_t>(pareja);
    Vista().PagoAnunciado(pareja, texto, lineas);
    int pagadas = 0;
    for (int i = 0; i < piedras; ++i) {
        // A juego once completed takes no more stones.
        if (ParejaGanaJuego != 0) break;
        // An empty centre (more stones a juego than the pile holds) still pays the pair.
        if (Piedras[0] > 0) --Piedras[0];
        ++Piedras[pareja];
        ++pagadas;
        Vista().PiedraMovida(0, pareja);
        if (JuntaTantosPareja(pareja) >= PiedrasPorJuego) ParejaGanaJuego = static_cast<int16_t>(pareja);
        if (Piedras[pareja] == 5 && ParejaGanaJuego == 0) {
            Dice(pareja, "¡Un amarraco!");
            for (int k = 0; k < 4; ++k) {
                --Piedras[pareja];
                ++Piedras[0];
                Vista().PiedraMovida(pareja, 0);
            }
            --Piedras[pareja];
            ++Piedras[pareja + 2];
            Vista().PiedraMovida(pareja, pareja + 2);
            Dice(pareja, "");
        }
    }
    Lances[lance].PiedrasLance[pareja] = static_cast<int16_t>(Lances[lance].PiedrasLance[pareja] + pagadas);
}

bool ResuelveMano() {
    FaseJuego = kFaseRecuento;
    for (auto& p : PuedeHacerSenas) p = false;
    if (DetallarPasos && !LosJugadores().EsperaFinDeMano()) return false;
    for (int s = 1; s <= 4; ++s) {
        Dice(s, "");
        for (int slot = 1; slot <= NumCartas[s][1]; ++slot) Cartas[s][1][slot][AtrVista] = kVistaCara;
    }
    Vista().CartasDescubiertas();
    Vista().Pausa(500);
    for (int s = 1; s <= 4; ++s) {
        CalculaValoresMus(s);
        ValoresJugador[s] = ValoresMano;
    }
    for (int lance = kGrandes; lance <= kPunto; ++lance) {
        const TipoLance& l = Lances[lance];
        if (LanceOrdago != 0 && LanceOrdago != lance) continue;
        if (lance <= kChicas && l.Estado != kLanceEnPaso && l.Estado != kLanceAceptado &&
            l.Estado != kLanceOrdagoAceptado)
            continue;
        if ((lance == kPares || lance == kJuego) && l.Estado == kLanceNadieTiene) continue;
        if (lance == kPunto && l.Estado == 0) continue;
        AzarFrase = ElAzar().Rnd();
        LanceActual = static_cast<int16_t>(lance);
        if (DetallarPasos) Dice(JugadorMano, NombreLance[lance]);
        GanadorLance = static_cast<int16_t>(GanaLance(lance, ValoresJugador, JugadorMano));
        if (GanadorLance == 0) continue;
        if (LanceOrdago != 0) {
            ParejaGanaJuego = static_cast<int16_t>(ParejaDe(GanadorLance));
            return true;
        }
        if (!PagaLance(lance)) return true;
    }
    Vista().PagoRetirado();
    AnunciaDentro();
    return true;
}

std::string ResumenManoMus() {
    std::string texto = "          Nosotros    Ellos" + SaltoLinea + "           --------  --------" + SaltoLinea;
    int total[3] = {};
    for (int lance = kGrandes; lance <= kPunto; ++lance) {
        const TipoLance& l = Lances[lance];
        if (l.Estado == 0) continue;
        std::string linea(48, ' ');
        Escribe(linea, 1, NombreLance[lance]);
        Escribe(linea, 8, ":");
        for (int t = 1; t <= 2; ++t) {
            const bool ordago = l.Estado == kLanceOrdagoAceptado && ParejaDe(GanadorLance) == t;
            if (ordago) {
                Escribe(linea, (3 - t) * 10 + 3, "Juego");
            } else {
                Escribe(linea, (3 - t) * 10 + 4, Alinea(l.PiedrasLance[t], 2, true));
            }
            total[t] += l.PiedrasLance[t];
        }
        Escribe(linea, 30, kEstadoLance[std::clamp<int>(l.Estado, 0, 8)]);
        texto += linea + SaltoLinea;
    }
    for (int t = 1; t <= 2; ++t) Lances[0].PiedrasLance[t] = static_cast<int16_t>(total[t]);
    if (LanceOrdago == 0) {
        std::string linea(48, ' ');
        for (int t = 1; t <= 2; ++t) Escribe(linea, (3 - t) * 10 + 4, Alinea(total[t], 3, false));
        texto += "           ========  ========" + SaltoLinea + linea + SaltoLinea;
    }
    return texto;
}

namespace {

// The match as the save keeps it once the juego this hand wins is counted.
PartidaEntreManos TrasContarElJuego(int pareja) {
    PartidaEntreManos p = PartidaComoEsta();
    std::fill(std::begin(p.Piedras), std::end(p.Piedras), int16_t{0});
    ++p.ManosGanadas[static_cast<size_t>(pareja)];
    // The juego that wins the match keeps its hands: continued, the match finds its winner
    // again before another hand, with the records its end shows. The rule the start of every
    // hand applies: the pair with the most juegos once one has reached them, even when fewer
    // were set in the rules window while this one was played.
    if (QuienHaLlegadoA(JuegosParaGanar(), p.ManosGanadas) != 0) return p;
    // Otherwise the next juego begins: no hand played, every stone in the centre.
    p.ManosCompletas = 0;
    p.Piedras[0] = kPiedrasCentro;
    std::fill(std::begin(p.ParejaDentro), std::end(p.ParejaDentro), false);
    return p;
}

}  // namespace

bool TerminaManoMus() {
    FaseJuego = kFaseFinal;
    Vista().PagoRetirado();
    ManoEnCurso = false;
    Vista().Pausa(500);

    TextoMensaje = ResumenManoMus();
    const int lineas = Lances[kPunto].Estado != 0 ? 9 : 8;
    Vista().Mensaje("Final de la mano", TextoMensaje, lineas, 0);
    const int t1 = Lances[0].PiedrasLance[1];
    const int t2 = Lances[0].PiedrasLance[2];
    GanadorMano = static_cast<int16_t>(t1 > t2 ? 1 : t2 > t1 ? 2 : ParejaDe(JugadorMano));
    if (LanceOrdago != 0) GanadorMano = static_cast<int16_t>(ParejaDe(GanadorLance));

    if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
        TipoManoJugada& r = ManosJugadas[NumMano];
        r.Sale = NombreJugador[JugadorMano];
        r.Marcas[GanadorMano][1] = 1;
        r.Anotacion[1] = Puntos(t1);
        r.Anotacion[2] = Puntos(t2);
        auto letras = [](int s) {
            std::string d;
            for (int slot = 1; slot <= 4; ++slot) d += LetraNumero(Cartas[s][1][slot][AtrNumero]) + " ";
            return d;
        };
        int16_t s = JugadorMano;
        const int equipoMano = ParejaDe(s);
        r.Detalle[equipoMano] = letras(s) + "/ " + letras(Companero(s));
        AvanzaJugador(s);
        r.Detalle[3 - equipoMano] = letras(s) + "/ " + letras(Companero(s));
    }
    // The hand's record and stones stand before its wait: a save in the wait keeps the hand
    // as played, and a hand that wins a juego with that juego counted.
    if (ParejaGanaJuego == 0) {
        AnotaPartidaEntreManos();
    } else {
        EntreManos = TrasContarElJuego(ParejaGanaJuego);
    }
    if (!LosJugadores().EsperaFinDeMano()) return false;
    Vista().ManoTerminada();
    if (ParejaGanaJuego == 0) return true;

    const int g = ParejaGanaJuego;
    const std::string lance = LanceOrdago != 0 ? NombreLance[LanceOrdago] : std::string();
    const std::string w = ParejaDe(JugadorUltimaApuesta) == 1 ? "han" : "habéis";
    std::string texto;
    if (g == 1) {
        texto = SaltoLinea + "Han ganado este juego " + NombreJugador[1] + " y " + NombreJugador[3];
        if (LanceOrdago != 0)
            texto += SaltoLinea + "porque el órdago a " + lance + " que " + w +
                     " lanzado se ha resuelto a su favor.";
    } else {
        texto = SaltoLinea + NombreJugador[2] + " y " + NombreJugador[4] + ", habéis ganado este juego. ";
        if (LanceOrdago != 0)
            texto += SaltoLinea + "El órdago a " + lance + " que " + w +
                     " lanzado se ha resuelto a vuestro favor.";
    }
    texto += SaltoLinea;
    TextoMensaje = texto;
    Vista().Mensaje("Final de Juego", texto, LanceOrdago != 0 ? 5 : 3, 0);
    // The table takes the match as the save keeps it with the juego counted, counted again
    // now: fewer juegos may have been set in the rules window during the wait.
    EntreManos = TrasContarElJuego(g);
    std::copy(std::begin(EntreManos.Piedras), std::end(EntreManos.Piedras), std::begin(Piedras));
    std::copy(std::begin(EntreManos.ParejaDentro), std::end(EntreManos.ParejaDentro),
              std::begin(ParejaDentro));
    ManosGanadas = EntreManos.ManosGanadas;
    if (FinalizaSiHayGanador(QuienHaLlegadoA(JuegosParaGanar()))) return false;
    std::fill(ManosJugadas.begin(), ManosJugadas.end(), TipoManoJugada{});
    NumMano = 0;
    Vista().PiedrasCambiadas();
    return true;
}

}  // namespace vdr
