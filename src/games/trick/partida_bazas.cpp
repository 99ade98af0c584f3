#include "games/trick/partida_bazas.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "core/puntos.h"
#include "games/trick/brisca.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "games/trick/reglas.h"
#include "games/trick/tute.h"
#include "model/carta_jugada.h"
#include "model/cartas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/fin_partida.h"
#include "model/inicio_mano.h"
#include "model/mazo.h"
#include "model/turno.h"
#include "model/vista.h"
#include "model/partida_entre_manos.h"
#include "platform/azar.h"
#include "platform/eventos.h"

namespace vdr {

namespace {

bool EsTute() { return JuegoActual == kTute; }
bool EnParejas() { return ModoJuego == 2; }
int Valor(int numero) { return ValorCarta[numero].Entero(); }

void DecideJugada() {
    if (EsTute()) {
        DecideJugadaTute();
    } else {
        DecideJugadaBrisca();
    }
}

// The número of trumps the seat in turn may give for the face-up card: the 7 when that card
// is worth points, else the 2 (the 4 in three-player Brisca, whose deck has no twos).
int NumeroCambiable() {
    if (Valor(NumeroQuePinta) > 0) return 7;
    return (!EsTute() && NumJugadores == 3) ? 4 : 2;
}

void OfreceCambio() {
    CambioTriunfo = 0;
    const bool quedaMazo = EsTute() ? CartasEnMazo > 0 : CartasEnMazo > NumJugadores;
    if (!quedaMazo || JugadorActual != GanadorUltimaBaza) return;
    const int numero = NumeroCambiable();
    if (BuscaCarta(JugadorActual, PaloQuePinta, numero)) CambioTriunfo = static_cast<int16_t>(numero);
}

// A seat shows the cards of a número (a Tute) or the pair of a suit (a cante): they flash
// on the table, and a cante's pair goes back to how the seat holds its cards.
void MuestraCartas(int jugador, int palo, int numero, bool devuelveVista) {
    std::vector<int> posiciones;
    for (int slot = 1; slot <= NumCartas[jugador][1]; ++slot) {
        const auto& c = Cartas[jugador][1][slot];
        const bool es = palo != 0 ? (c[AtrPalo] == palo && (c[AtrNumero] == 11 || c[AtrNumero] == 12))
                                  : c[AtrNumero] == numero;
        if (es) posiciones.push_back(slot);
    }
    Vista().CartasMostradas(jugador, posiciones, devuelveVista);
    for (int slot : posiciones) {
        Cartas[jugador][1][slot][AtrVista] = devuelveVista ? CartasJugador[jugador] : kVistaCara;
    }
    for (int slot = 1; slot <= NumCartas[jugador][1]; ++slot) Cartas[jugador][1][slot][AtrMarca] = 2;
}

// After a won trick (or at the deal): the winner, then in pairs his partner, shows a Tute
// or sings a pair. True when a Tute ended the hand.
bool PasoCante() {
    JugadorCante = GanadorUltimaBaza;
    while (true) {
        DetectaTuteYCantes(JugadorCante);
        if (FiguraTute != 0) {
            MuestraCartas(JugadorCante, 0, FiguraTute, false);
            HayTute = true;
            return true;
        }
        const int palo = PaloACantar(JugadorCante);
        if (palo != 0) {
            MuestraCartas(JugadorCante, palo, 0, true);
            TantosGanados = static_cast<int16_t>(palo == PaloQuePinta ? 40 : 20);
            Tantos[JugadorCante][SerieActual] += Puntos(TantosGanados);
            TantosBaza[NumVuelta] = static_cast<int16_t>(TantosBaza[NumVuelta] + TantosGanados);
            Vista().TantosCambiados(JugadorCante);
            CantadoPor[palo] = JugadorCante;
            CartasJugadas[NumVuelta][JugadorCante][4] = static_cast<int16_t>(palo);
        }
        if (EnParejas() && JugadorCante == GanadorUltimaBaza) {
            JugadorCante = Companero(GanadorUltimaBaza);
            continue;
        }
        return false;
    }
}

bool AlguienTieneCartas() {
    for (int s = 1; s <= 4; ++s) {
        if (EstadoJugador[s] == 1 && NumCartas[s][1] > 0) return true;
    }
    return false;
}

// One turn of the trick. False when the match stopped.
bool Turno() {
    AvanzaJugador(JugadorActual);
    if (!PartidaEnCurso) return false;
    Vista().TurnoAvanzado(JugadorActual);
    if (NumCartas[JugadorActual][1] == 0) return true;
    DejaPasarEventos();
    if (!PartidaEnCurso) return false;
    ++JugadasVuelta;

    Vista().Pausa(400);
    Vista().TurnoDe(JugadorActual);
    AzarTurno = ElAzar().Rnd();
    OfreceCambio();
    const bool manual = ControlJuego[JugadorActual] == 2;
    TurnoManual = manual;
    if (!manual && CambioTriunfo != 0) CambiaCartaTriunfo();
    if (!EsTute()) DecideJugada();
    if (manual) {
        int tema = kTemaMasAyuda;
        if (CambioTriunfo == 7) tema = kTemaCambioSiete;
        else if (CambioTriunfo == 2 || CambioTriunfo == 4) tema = kTemaCambioBajo;
        else if (AzarTurno < (EsTute() ? 0.5 : 0.4)) tema = kTemaTutor;
        Vista().AyudaFase(tema);
    }
    if (EsTute()) DecideJugada();

    LosJugadores().EligeJugada(DecideJugada);
    if (!PartidaEnCurso) return false;

    const int yo = JugadorActual;
    const int slot = PosCartaElegida;
    if (slot < 1 || slot > NumCartas[yo][1]) return true;
    const CartaJugada carta = SacaCartaDeMano(yo, slot);
    CartaEnMesa[yo][1] = static_cast<int16_t>(carta.palo);
    CartaEnMesa[yo][2] = static_cast<int16_t>(carta.numero);
    PosCartaJugada[JugadasVuelta] = static_cast<int16_t>(slot);
    if (PaloSalida == 0) {
        PaloSalida = static_cast<int16_t>(carta.palo);
    } else if (EsTute()) {
        AnotaFallos(yo, carta.palo);
    }
    Vista().CartaJugada(yo, slot, carta.palo, carta.numero, DestinoCarta::Baza);
    return true;
}

// A whole trick. False when the match stopped.
bool Baza() {
    for (auto& c : CartaEnMesa) c[0] = c[1] = c[2] = 0;
    HayTute = false;
    PaloSalida = 0;
    if (EsTute()) HayObligacion = CartasEnMazo == 0 || ObligacionMontar == 2;
    JugadasVuelta = 0;
    NumVuelta = static_cast<int16_t>(NumVuelta + 1);
    BusquedaHecha = false;

    const int enMano = NumCartas[JugadorSalida][1];
    const bool busca = EsTute() ? (enMano >= 2 && enMano <= 7 - NumJugadores) : enMano >= 2;
    if (busca) {
        Vista().PensandoJugada(true);
        BusquedaHecha = true;
        CalculaFinalBazas();
        Vista().PensandoJugada(false);
    }
    // A round of seats without a card to play ends the trick: the turn never spins.
    int sinJugar = 0;
    while (JugadasVuelta < NumJugadores) {
        const int16_t antes = JugadasVuelta;
        if (!Turno()) return false;
        sinJugar = JugadasVuelta == antes ? sinJugar + 1 : 0;
        if (sinJugar >= 4) break;
    }
    CambioTriunfo = 0;
    HallaGanadorBaza();
    if (EsTute() && NumCartas[GanadorUltimaBaza][1] == 0) TantosGanados = static_cast<int16_t>(TantosGanados + 10);
    GanadorBaza[NumVuelta] = GanadorUltimaBaza;
    Tantos[GanadorUltimaBaza][1] += Puntos(TantosGanados);
    TantosBaza[NumVuelta] = TantosGanados;
    for (int k = 1; k <= 4; ++k) {
        if (CartaEnMesa[k][1] != 0) {
            CartasJugadas[NumVuelta][k][1] = CartaEnMesa[k][1];
            CartasJugadas[NumVuelta][k][2] = CartaEnMesa[k][2];
            if (k == GanadorUltimaBaza) CartasJugadas[NumVuelta][k][3] = 1;
            JugadorDeCarta[CartaEnMesa[k][1]][CartaEnMesa[k][2]] = static_cast<int16_t>(k);
        }
    }
    // The cards stay on the table, in CartaEnMesa, until the view has collected them.
    Vista().BazaRecogida(GanadorUltimaBaza);
    return true;
}

// One whole hand, from the deal to its scoring. False when the match stopped.
bool Mano() {
    // A trick of the hand before must never earn an exchange in this one.
    GanadorUltimaBaza = 0;
    IniciaMano();
    if (!PartidaEnCurso || !ManoEnCurso) return false;
    FaseJuego = kFaseJugando;
    if (NumMano >= 1) {
        ManoJugada(NumMano).Sale = NombreJugador[JugadorMano];
    }
    JugadorSalida = JugadorMano;
    JugadorActual = JugadorMano;
    RetrocedeJugador(JugadorActual);
    // A hand that dealt no card has nothing to play: it ends at once.
    if (!AlguienTieneCartas()) return FinDeManoBazas();

    if (EsTute()) {
        // A Tute dealt ends the hand before any card is played: kings before horses.
        int reyes = 0, caballos = 0;
        for (int s = 1; s <= 4; ++s) {
            if (EstadoJugador[s] != 1) continue;
            DetectaTuteYCantes(s);
            if (FiguraTute == 12 && reyes == 0) reyes = s;
            if (FiguraTute == 11 && caballos == 0) caballos = s;
        }
        if (reyes != 0 || caballos != 0) {
            GanadorUltimaBaza = static_cast<int16_t>(reyes != 0 ? reyes : caballos);
            PasoCante();
            return FinDeManoBazas();
        }
    }

    do {
        if (!Baza()) return false;
        if (EsTute() && PasoCante()) return FinDeManoBazas();
        RobanCartas();
        JugadorSalida = GanadorUltimaBaza;
        RetrocedeJugador(JugadorActual);
        // The log holds more tricks than a deck gives; a hand that outran it (tricks in
        // which nobody laid a card) ends rather than write past it.
    } while (NumCartas[GanadorUltimaBaza][1] > 0 && NumVuelta < kVueltasRegistradas);
    return FinDeManoBazas();
}

void Partida() {
    while (true) {
        // Before every hand, and so right after the one before, the match ends once it has
        // its winner: one rule whether a hand was just won, the match came back so, or the
        // limit was lowered while a hand was played.
        if (FinalizaSiHayGanador(QuienHaLlegadoA(LimitePartida))) return;
        if (!Mano()) return;
    }
}

std::string Nombres(int a, int b) { return NombreJugador[a] + " y " + NombreJugador[b]; }

}  // namespace

void CambiaCartaTriunfo() {
    const int yo = JugadorActual;
    if (CambioTriunfo == 0 || PaloQuePinta == 0) return;
    const int p = PaloQuePinta;
    const int n = NumeroQuePinta;
    // The click on the stock is taken again only while the card is really there.
    if (!BuscaCarta(yo, p, CambioTriunfo)) {
        CambioTriunfo = 0;
        return;
    }
    const int slot = PosCartaBuscada;
    auto& carta = Cartas[yo][1][slot];
    PaloQuePinta = carta[AtrPalo];
    NumeroQuePinta = carta[AtrNumero];
    carta[AtrPalo] = static_cast<int16_t>(p);
    carta[AtrNumero] = static_cast<int16_t>(n);
    Vista().TriunfoCambiado(yo, slot, p, n);
    CambioTriunfo = 0;
    DecideJugada();
}

void RobanCartas() {
    JugadorActual = GanadorUltimaBaza;
    if (CartasEnMazo <= 0) return;
    for (int paso = 0; paso < 4; ++paso) {
        if (EstadoJugador[JugadorActual] == 1) {
            if (CartasEnMazo == 0 && PintaBajoMazo) {
                // The face-up card becomes the stock's last card.
                Mazo[TotalCartas][1] = PaloQuePinta;
                Mazo[TotalCartas][2] = NumeroQuePinta;
                SiguienteCarta = TotalCartas;
                CartasEnMazo = 1;
                PintaBajoMazo = false;
            }
            int16_t una = 1;
            DaCartas(JugadorActual, una, 0);
            Vista().Pausa(80);
        }
        AvanzaJugador(JugadorActual);
        if (JugadorActual == GanadorUltimaBaza) break;
    }
    JugadorActual = GanadorUltimaBaza;
}

bool FinDeManoBazas() {
    FaseJuego = kFaseFinal;
    ManoEnCurso = false;
    GanadorMano = 0;
    auto puntos = [](int s) { return Tantos[s][1].Entero(); };
    if (HayTute) {
        GanadorMano = JugadorCante;
        if (EnParejas() && JugadorCante >= 3) GanadorMano = Companero(JugadorCante);
    } else if (EnParejas()) {
        const int p1 = puntos(1) + puntos(3);
        const int p2 = puntos(2) + puntos(4);
        GanadorMano = static_cast<int16_t>(p1 > p2 ? 1 : p2 > p1 ? 2 : Pareja(GanadorUltimaBaza));
    } else {
        int mejor = -1;
        for (int s = 1; s <= 4; ++s) {
            if (EstadoJugador[s] == 1) mejor = std::max(mejor, puntos(s));
        }
        for (int t = NumVuelta; t >= 1 && GanadorMano == 0; --t) {
            if (GanadorBaza[t] != 0 && puntos(GanadorBaza[t]) == mejor) GanadorMano = GanadorBaza[t];
        }
        for (int s = 1; s <= 4 && GanadorMano == 0; ++s) {
            if (EstadoJugador[s] == 1 && puntos(s) == mejor) GanadorMano = static_cast<int16_t>(s);
        }
    }
    Vista().FinDeMano(GanadorMano);

    std::string texto;
    int lineas = 0;
    if (HayTute) {
        texto = "Se ha cantado Tute de " + NombreNumeroPlural[FiguraTute] + SaltoLinea;
        lineas = 1;
    } else if (EnParejas()) {
        for (int t = 1; t <= 2; ++t) {
            texto += Nombres(t, Companero(t)) + " : " + std::to_string(puntos(t) + puntos(Companero(t))) +
                     " tantos." + SaltoLinea;
            ++lineas;
        }
    } else {
        int16_t s = JugadorMano;
        for (int k = 0; k < 4; ++k) {
            if (EstadoJugador[s] == 1) {
                texto += NombreJugador[s] + " : " + std::to_string(puntos(s)) + " tantos." + SaltoLinea;
                ++lineas;
            }
            AvanzaAsiento(s);
            if (s == JugadorMano) break;
        }
    }
    texto += SaltoLinea;
    if (EnParejas()) {
        texto += GanadorMano == 2 ? Nombres(2, 4) + ", habéis ganado la mano. "
                                  : "Han ganado la mano " + Nombres(1, 3);
    } else {
        texto += GanadorMano == 4 ? NombreJugador[4] + ", has ganado la mano. "
                                  : "Ha ganado la mano " + NombreJugador[GanadorMano];
    }
    TextoMensaje = texto;
    Vista().Pausa(750);
    Vista().Mensaje("Final de la mano", TextoMensaje, lineas + 2, 0);
    if (NumMano >= 1) {
        TipoManoJugada& r = ManoJugada(NumMano);
        r.Marcas[GanadorMano][1] = 1;
        for (int s = 1; s <= 4; ++s) {
            if (EstadoJugador[s] != 1) continue;
            r.Anotacion[s] = Puntos(puntos(s));
            int cantes = 0;
            for (int p = 1; p <= 4; ++p) cantes += CantadoPor[p] == s;
            r.Contador[s] = static_cast<int16_t>(cantes);
            if (HayTute && s == JugadorCante) r.Detalle[s] = "Tute de " + NombreNumeroPlural[FiguraTute];
        }
    }
    ManosGanadas[GanadorMano] = static_cast<int16_t>(ManosGanadas[GanadorMano] + 1);
    // The hand's result is written before its wait: once "Final de la mano" is shown, a save
    // keeps the hand as played.
    AnotaPartidaEntreManos();
    if (!LosJugadores().EsperaFinDeMano()) return false;
    Vista().ManoTerminada();
    return true;
}

void PartidaBrisca() { Partida(); }
void PartidaTute() { Partida(); }

}  // namespace vdr
