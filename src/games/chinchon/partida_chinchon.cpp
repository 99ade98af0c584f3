#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "games/chinchon/chinchon.h"
#include "games/chinchon/estado_chinchon.h"
#include "games/chinchon/evaluacion_chinchon.h"
#include "model/carta_jugada.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fin_partida.h"
#include "model/inicio_mano.h"
#include "model/mazo.h"
#include "model/ordena.h"
#include "model/turno.h"
#include "model/vista.h"
#include "model/partida_entre_manos.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

namespace {

// How play ended.
constexpr int kSigueJugando = 0;
constexpr int kMazoAgotado = 1;
constexpr int kCerrada = 2;
// Nobody drew from the stock for kTurnosSinRobarDelMazo turns: scored as kMazoAgotado.
constexpr int kSinRobos = 3;

// A lay-off never needs more steps than this; a decision that listed a card it cannot lay
// off must not keep the table turning.
constexpr int kMaxPasosCombinar = 400;

bool EsManual(int jugador) { return ControlJuego[jugador] == 2; }

// The next record of the play log. The log's index is 16-bit: at its top the last record
// is written again rather than the index turning negative (no hand comes near it, since
// kTurnosSinRobarDelMazo and the lay-off's bound end every hand long before).
void AnotaJugada() {
    if (NumJugada < INT16_MAX) NumJugada = static_cast<int16_t>(NumJugada + 1);
    if (static_cast<size_t>(NumJugada) >= JugadasChinchon.size())
        JugadasChinchon.resize(JugadasChinchon.size() + kJugadasCrecen);
    JugadasChinchon[static_cast<size_t>(NumJugada)] = TipoJugadaChinchon{};
}

TipoJugadaChinchon& Jugada() { return JugadasChinchon[static_cast<size_t>(NumJugada)]; }

// Values the first n cards of the seat's hand.
void ValoraMano(int jugador, int n) {
    n = std::clamp(n, 0, kMaxCartasJugada);
    for (int p = 1; p <= n; ++p) {
        ManoChinchon[p].Palo = Cartas[jugador][1][p][AtrPalo];
        ManoChinchon[p].Numero = Cartas[jugador][1][p][AtrNumero];
    }
    EvaluaConComodin(jugador, n);
}

// The discards below the top card go back into the stock, in random order, as the next
// cards to draw; the top card stays as the only discard.
void RebarajaDescartes() {
    const int bajo = NumDescartes - 1;
    const int base = SiguienteCarta - 1;
    if (bajo < 1 || base < 0 || base + bajo > kMaxPosicionesMazo) return;
    for (int p = base + 1; p <= base + bajo; ++p) Mazo[p][1] = Mazo[p][2] = 0;
    for (int i = 1; i <= bajo; ++i) {
        int pos = 0;
        do {
            pos = static_cast<int>(ElAzar().Rnd() * bajo + 1) + base;
        } while (Mazo[pos][1] != 0);
        Mazo[pos][1] = Descartes[i][1];
        Mazo[pos][2] = Descartes[i][2];
    }
    CartasEnMazo = static_cast<int16_t>(bajo);
    Descartes[1][1] = Descartes[NumDescartes][1];
    Descartes[1][2] = Descartes[NumDescartes][2];
    for (int i = 2; i <= NumDescartes; ++i) Descartes[i][1] = Descartes[i][2] = 0;
    NumDescartes = 1;
    MazoRebarajado = CartasEnMazo;
    Vista().MazoCambiado();
    Vista().DescartesCambiados();
    Vista().Aviso("Barajando cartas descartadas", 1800);
}

void AyudaTurno(int jugador, double corte, int tema) {
    if (!EsManual(jugador)) return;
    int t = tema;
    if (AzarTurno < 0.1) t = kTemaTutor;
    else if (AzarTurno < corte) t = kTemaCombinar;
    Vista().AyudaFase(t);
}

// Draw, discard and perhaps close: one turn of play. False when the match stopped.
bool Turno(int& fin) {
    FaseJuego = kFaseRobo;
    AvanzaJugador(JugadorActual);
    DejaPasarEventos();
    if (!PartidaEnCurso) return false;
    const int yo = JugadorActual;
    AnotaJugada();
    Jugada().Jugador = static_cast<int16_t>(yo);
    Vista().TurnoAvanzado(yo);
    AzarTurno = ElAzar().Rnd();
    Vista().TurnoDe(yo);
    Vista().Pausa(300);
    if (CartasEnMazo == 0) RebarajaDescartes();

    // The draw.
    AyudaTurno(yo, 0.35, kTemaRobar);
    DecideJugadaChinchon();
    int origen = LosJugadores().EligeMonton();
    if (!PartidaEnCurso) return false;
    if (origen == 0) origen = IAOrigenRobo;
    // A pile with nothing to give gives way to the other.
    if (origen == 2 && NumDescartes < 1) origen = 1;
    if (origen == 1 && CartasEnMazo < 1 && NumDescartes >= 1) origen = 2;
    if (origen == 1) {
        int16_t una = 1;
        DaCartas(static_cast<int16_t>(yo), una, 0);
    } else {
        Jugada().CartaRobada = CodigoCarta(Descartes[NumDescartes][1], Descartes[NumDescartes][2]);
        CogeDelPozo(yo);
    }
    if (CartasSiempreOrdenadas) OrdenaCartas(yo);
    Vista().Pausa(300);

    // The discard.
    FaseJuego = kFaseDescarte;
    AyudaTurno(yo, 0.35, kTemaDescartar);
    DecideJugadaChinchon();
    TurnoManual = EsManual(yo);
    LosJugadores().EligeJugada(DecideJugadaChinchon);
    if (!PartidaEnCurso) return false;
    const int slot = PosCartaElegida;
    if (slot >= 1 && slot <= NumCartas[yo][1] && NumDescartes < 54) {
        const CartaJugada carta = SacaCartaDeMano(yo, slot);
        Jugada().CartaDescartada = CodigoCarta(carta.palo, carta.numero);
        NumDescartes = static_cast<int16_t>(NumDescartes + 1);
        Descartes[NumDescartes][1] = static_cast<int16_t>(carta.palo);
        Descartes[NumDescartes][2] = static_cast<int16_t>(carta.numero);
        Vista().CartaJugada(yo, slot, carta.palo, carta.numero, DestinoCarta::Descartes);
        if (CartasSiempreOrdenadas) OrdenaCartas(yo);
        Vista().Pausa(100);
    }

    // The close.
    FaseJuego = kFaseCierre;
    fin = kSigueJugando;
    DecideJugadaChinchon();
    if (PuedeCerrar) {
        if (EsManual(yo)) Vista().AyudaFase(AzarTurno < 0.3 ? kTemaCombinar : kTemaCerrar);
        Vista().JugadorCambiado(yo);
        const int eleccion = LosJugadores().EligeCierre();
        if (!PartidaEnCurso) return false;
        bool cierra = eleccion == 1;
        if (eleccion == 0) {
            Vista().Pausa(200);
            cierra = IACierra;
            Vista().CierreDecidido(yo, cierra);
        }
        if (cierra) fin = kCerrada;
        // The advice on closing has been followed or passed over: it must not stay through
        // the lay-off or the next turns.
        Vista().AyudaOculta();
    }
    if (MazoRebarajado != 0 && CartasEnMazo == 0) fin = kMazoAgotado;
    return true;
}

std::string TextoCierre(int jugador, int tipo) {
    static const char* const kTuyo[] = {".", ". Te descuentas 10 puntos.", ". Te descuentas 25 puntos.",
                                        " y ganas la partida porque has cantado Chinchón."};
    static const char* const kSuyo[] = {".", ". Se descuenta 10 puntos.", ". Se descuenta 25 puntos.",
                                        " y gana la partida porque ha cantado Chinchón."};
    if (jugador == 4) return NombreJugador[4] + ", has cerrado la mano actual" + kTuyo[tipo];
    return "Ha cerrado la mano actual " + NombreJugador[jugador] + kSuyo[tipo];
}

// The card text of the hand record: index letter, suit initial and a blank per card.
std::string TextoCartas(int jugador) {
    std::string t;
    for (int slot = 1; slot <= 7; ++slot) {
        const auto& c = Cartas[jugador][1][slot];
        const std::string palo = NombrePalo(c[AtrPalo]);
        t += LetraNumero(c[AtrNumero]) + palo.substr(0, 1) + " ";
    }
    return t;
}

// One seat lays its listed cards off on the receiver's melds, card by card. False when
// the match stopped.
bool CombinaCartas(int jugador, int receptor, int& pasos) {
    bool espera = true;
    while (pasos++ < kMaxPasosCombinar) {
        if (espera) {
            if (EsManual(jugador)) Vista().AyudaFase(AzarTurno < 0.2 ? kTemaTutor : kTemaCombinarSobrantes);
            TurnoManual = EsManual(jugador);
            LosJugadores().EligeJugada(DecideJugadaChinchon);
            if (!PartidaEnCurso) return false;
        }
        const bool dePersona = JugadaManual;
        int slot = PosCartaElegida;
        if (!dePersona) {
            if (NumCartasACombinar < 1) return true;
            DescomponeCarta(CartasACombinar[1]);
            slot = BuscaCarta(jugador, PaloCarta, NumeroCarta) ? PosCartaBuscada : 0;
        }
        if (slot < 1 || slot > NumCartas[jugador][1]) return true;
        AnotaJugada();
        Jugada().Jugador = static_cast<int16_t>(jugador);
        const CartaJugada carta = SacaCartaDeMano(jugador, slot);
        Jugada().CartaDescartada = CodigoCarta(carta.palo, carta.numero);
        Jugada().Receptor = static_cast<int16_t>(receptor);
        const int n = NumCartas[receptor][1] + 1;
        if (n > kMaxSlots) return true;
        NumCartas[receptor][1] = static_cast<int16_t>(n);
        auto& destino = Cartas[receptor][1][n];
        destino[AtrPalo] = static_cast<int16_t>(carta.palo);
        destino[AtrNumero] = static_cast<int16_t>(carta.numero);
        destino[AtrVista] = kVistaCara;
        destino[AtrMarca] = 2;
        destino[AtrTapada] = 0;
        Vista().CartaCombinada(jugador, slot, receptor);
        OrdenaCartas(receptor);
        Vista().Pausa(200);
        DecideJugadaChinchon();
        if (NumCartasACombinar < 1) return true;
        // A person waits again; Continue lets the computer lay the rest off.
        espera = EsManual(jugador) && dePersona;
    }
    return true;
}

// The lay-off, receiver after receiver from the closer on. False when the match stopped.
bool Combina(int cerrador, int tipo) {
    JugadorReceptor = static_cast<int16_t>(cerrador);
    InicioDescartesSobrantes = static_cast<int16_t>(NumJugada + 1);
    int pasos = 0;
    do {
        const int receptor = JugadorReceptor;
        OrdenaCartas(receptor);
        Vista().CartasDeJugadorDescubiertas(receptor);
        bool sirve = true;
        if (receptor == cerrador && tipo != kCierreConPuntos) {
            Vista().Aviso(NombreJugador[receptor] + " ha cerrado y no tiene jugadas para combinar", 2500);
            sirve = false;
        } else {
            ValoraMano(receptor, NumCartas[receptor][1]);
            if (CartasEnGrupos + CartasEnEscaleras == 0 || CartasEnlace == 0) {
                Vista().Aviso(NombreJugador[receptor] + " no tiene jugadas donde combinar cartas", 2500);
                sirve = false;
            }
        }
        if (sirve) {
            Vista().ReceptorElegido(receptor);
            JugadorActual = static_cast<int16_t>(receptor);
            int primeroSinNada = 0;
            while (pasos++ < kMaxPasosCombinar) {
                AvanzaJugador(JugadorActual);
                DejaPasarEventos();
                if (!PartidaEnCurso) return false;
                const int yo = JugadorActual;
                if (yo == receptor) continue;
                if (yo == primeroSinNada) break;
                Vista().TurnoAvanzado(yo);
                AzarTurno = ElAzar().Rnd();
                DecideJugadaChinchon();
                if (NumCartasACombinar == 0) {
                    Vista().NadaQueCombinar(yo);
                    if (primeroSinNada == 0) primeroSinNada = yo;
                    continue;
                }
                primeroSinNada = 0;
                Vista().EmpiezaACombinar(yo, receptor);
                if (!CombinaCartas(yo, receptor, pasos)) return false;
            }
        }
        Vista().ReceptorServido(receptor);
        AvanzaJugador(JugadorReceptor);
    } while (JugadorReceptor != cerrador && pasos < kMaxPasosCombinar);
    return true;
}

// One whole hand. False when the match stopped.
bool Mano() {
    IniciaMano();
    JugadasChinchon.assign(kJugadasIniciales + 1, TipoJugadaChinchon{});
    NumJugada = 0;
    if (!ManoEnCurso || !PartidaEnCurso) return false;
    // A deal that gave no card (a deck not set up) has nothing to play: the match stops
    // rather than turning from seat to seat for ever.
    int repartidas = 0;
    for (int s = 1; s <= 4; ++s) repartidas += NumCartas[s][1];
    if (repartidas == 0) {
        ManoEnCurso = false;
        PartidaEnCurso = false;
        return false;
    }
    MazoRebarajado = 0;
    InicioDescartesSobrantes = 0;
    PuedeCerrar = false;
    JugadorActual = JugadorMano;
    RetrocedeJugador(JugadorActual);

    int fin = kSigueJugando;
    int sinRobarDelMazo = 0;
    while (fin == kSigueJugando) {
        if (!Turno(fin)) return false;
        sinRobarDelMazo = Jugada().CartaRobada != 0 ? sinRobarDelMazo + 1 : 0;
        if (fin == kSigueJugando && sinRobarDelMazo >= kTurnosSinRobarDelMazo) fin = kSinRobos;
    }

    FaseJuego = kFaseCombinar;
    PuedeCerrar = false;
    const int cerrador = JugadorActual;
    Vista().JugadorCambiado(cerrador);
    int tipo = kCierreConPuntos;
    std::string texto;
    int lineas = 2;
    if (fin == kCerrada) {
        GanadorMano = static_cast<int16_t>(cerrador);
        ValoraMano(cerrador, 7);
        tipo = TipoDeCierre(PuntosSobrantes, CartasEnEscaleras, Chinchon);
        Vista().CartasDeJugadorDescubiertas(cerrador);
        texto = TextoCierre(cerrador, tipo);
        lineas = tipo == kCierreConPuntos ? 1 : 2;
    } else if (fin == kMazoAgotado) {
        texto = "Ha finalizado el juego porque  el  mazo  se  ha quedado sin cartas por segunda vez.";
    } else {
        texto = "Ha finalizado el juego porque nadie ha robado del mazo en " +
                std::to_string(kTurnosSinRobarDelMazo) + " jugadas seguidas.";
    }
    if (tipo != kCierreChinchon) {
        texto += SaltoLinea + SaltoLinea + "Comienza  el  proceso  de  combinar  las cartas sobrantes.";
        lineas += 3;
    }
    Vista().Mensaje(tipo == kCierreChinchon ? "Final de la partida" : "Combinar cartas sobrantes", texto,
                    lineas, kAyudaChinchon);
    std::string cartas[5];
    for (int s = 1; s <= 4; ++s) cartas[s] = TextoCartas(s);
    Vista().MontonesRetirados();
    if (tipo != kCierreChinchon && !Combina(cerrador, tipo)) return false;

    // The scoring. No advice of the hand holds any more, nor in the next hand's deal.
    FaseJuego = kFaseFinal;
    ManoEnCurso = false;
    Vista().AyudaOculta();
    Vista().Pausa(500);
    int puntos[5] = {};
    std::vector<int> lista;
    for (int s = 1; s <= 4; ++s) {
        if (!JugadorEnJuego[s]) continue;
        Vista().CartasDeJugadorDescubiertas(s);
        ValoraMano(s, NumCartas[s][1]);
        puntos[s] = PuntosSobrantes;
        if (fin == kCerrada && s == cerrador) puntos[s] = PuntosDelCierre(tipo, PuntosSobrantes);
        lista.push_back(s);
    }
    std::stable_sort(lista.begin(), lista.end(), [&](int a, int b) { return puntos[a] < puntos[b]; });
    if (tipo != kCierreChinchon) {
        TextoMensaje.clear();
        for (int s : lista) TextoMensaje += LineaDePuntos(NombreJugador[s], puntos[s]) + SaltoLinea;
        Vista().Mensaje("Final de la mano", TextoMensaje, static_cast<int>(lista.size()), 0);
    }
    if (fin != kCerrada && !lista.empty()) GanadorMano = static_cast<int16_t>(lista.front());
    if (NumMano >= 1 && NumMano <= kMaxManosJugadas) {
        TipoManoJugada& r = ManosJugadas[NumMano];
        r.Sale = NombreJugador[JugadorMano];
        if (GanadorMano >= 1 && GanadorMano <= 4) r.Marcas[GanadorMano][1] = 1;
        for (int s = 1; s <= 4; ++s) {
            const bool chinchon = tipo == kCierreChinchon && s == cerrador;
            r.Anotacion[s] = Puntos(chinchon ? kAnotacionChinchon : puntos[s]);
            r.Detalle[s] = cartas[s];
        }
    }
    if (GanadorMano >= 1 && GanadorMano <= 4)
        ManosGanadas[GanadorMano] = static_cast<int16_t>(ManosGanadas[GanadorMano] + 1);
    // The hand's result is written before its wait: a save in the wait keeps the hand as
    // played.
    AnotaPartidaEntreManos();
    if (!LosJugadores().EsperaFinDeMano()) return false;
    Vista().ManoTerminada();
    return true;
}

}  // namespace

bool PuedeCerrarConPuntos(int puntosSobrantes, int jugadasHechas, int jugadores) {
    return puntosSobrantes <= 5 && jugadasHechas > jugadores;
}

int TipoDeCierre(int puntosSobrantes, int cartasEnEscaleras, bool chinchon) {
    if (puntosSobrantes != 0) return kCierreConPuntos;
    if (cartasEnEscaleras != 7) return kCierreTodoLigado;
    return chinchon ? kCierreChinchon : kCierreTodoEscaleras;
}

int PuntosDelCierre(int tipo, int puntosSobrantes) {
    if (tipo == kCierreTodoLigado) return -10;
    if (tipo == kCierreTodoEscaleras) return -25;
    return puntosSobrantes;
}

std::string LineaDePuntos(const std::string& nombre, int puntos) {
    std::string l = nombre + " : ";
    if (puntos < 0) l += "Descuenta ";
    l += std::to_string(puntos < 0 ? -puntos : puntos);
    l += puntos == 1 ? " punto." : " puntos.";
    return l;
}

void CogeDelPozo(int jugador) {
    if (jugador < 1 || jugador > 4 || NumDescartes < 1) return;
    auto& mano = Cartas[jugador][1];
    int k = 1;
    while (k <= kMaxSlots && mano[k][AtrPalo] != 0) ++k;
    if (k > kMaxSlots) return;
    mano[k][AtrPalo] = Descartes[NumDescartes][1];
    mano[k][AtrNumero] = Descartes[NumDescartes][2];
    mano[k][AtrVista] = CartasJugador[jugador];
    mano[k][AtrMarca] = 2;
    mano[k][AtrTapada] = 0;
    NumCartas[jugador][1] = static_cast<int16_t>(NumCartas[jugador][1] + 1);
    Descartes[NumDescartes][1] = Descartes[NumDescartes][2] = 0;
    NumDescartes = static_cast<int16_t>(NumDescartes - 1);
    Vista().CartaCogidaDelPozo(jugador, k);
}

void AconsejaChinchon() {
    const int yo = JugadorActual;
    DecideJugadaChinchon();
    switch (FaseJuego) {
        case kFaseRobo:
            Vista().MontonAconsejado(IAOrigenRobo);
            break;
        case kFaseDescarte:
            Vista().CartaAconsejada(yo, PosCartaElegida);
            break;
        case kFaseCierre:
            Vista().CierreAconsejado(IACierra);
            break;
        case kFaseCombinar: {
            std::vector<int> posiciones;
            for (int i = 1; i <= NumCartasACombinar; ++i) {
                DescomponeCarta(CartasACombinar[i]);
                if (BuscaCarta(yo, PaloCarta, NumeroCarta)) posiciones.push_back(PosCartaBuscada);
            }
            Vista().CartasAconsejadas(yo, posiciones);
            break;
        }
        default:
            break;
    }
}

int CerroConChinchon(const TipoManoJugada& mano) {
    for (int s = 1; s <= 4; ++s) {
        if (mano.Anotacion[s] == Puntos(kAnotacionChinchon)) return s;
    }
    return 0;
}

void PartidaChinchon() {
    while (true) {
        // Before every hand, and so right after the one before: one rule whether a hand was
        // just won, the match came back so, or the limit was lowered while a hand was played.
        // A chinchón in the hand before wins the match at once, whatever the points.
        if (NumMano >= 1 && NumMano <= kMaxManosJugadas &&
            FinalizaSiHayGanador(CerroConChinchon(ManosJugadas[NumMano])))
            return;
        // A match with at most one seat below the limit is won by that seat, or else by the
        // fewest points.
        if (FinalizaSiHayGanador(QuedaBajoElLimite())) return;
        if (!Mano()) return;
    }
}

}  // namespace vdr
