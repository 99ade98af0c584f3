#pragma once
// The drawn table as the view of a match and the person at it: every event a driver tells
// becomes today's flights, redraws, pauses, sounds and voices; every wait of the players
// waits for the person's clicks and keys.

#include "model/vista.h"

namespace vdr {

// The notice while the person chooses the first player.
inline constexpr char kAvisoEligeMano[] = "Elija el jugador que va a ser mano";

class VistaDibujada : public VistaMesa {
public:
    void Pausa(int ms) override;
    void Sonido(int id, bool hastaElFinal) override;
    void AyudaFase(int tema) override;
    void Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                 int tema) override;

    void BarajaPreparada() override;
    void JuegoPreparado() override;
    void PartidaComenzada() override;
    void MesaLimpia() override;
    void ManoPreparada() override;
    void PartidaTerminada() override;
    void PiedrasCambiadas() override;
    void PiedraMovida(int desde, int hacia) override;
    void PagoAnunciado(int pareja, const std::string& texto, int lineas) override;
    void PagoRetirado() override;
    void GestoDeCara(int jugador, int gesto) override;

    void MazoCambiado() override;
    void DescartesCambiados() override;
    void SorteoComenzado() override;
    void CartaSorteada(int jugador, int palo, int numero, int quedan) override;
    void CartaRepartida(int jugador, int slot, int enAbanico) override;
    void CartaRobada(int jugador, int serie, int slot) override;
    void TriunfoBajoMazo() override;
    void PrimerDescarte(int palo, int numero) override;
    void PrimeraCartaCentro() override;
    void TriunfoDelRepartidor(int jugador, int slot) override;
    void TriunfoCambiado(int jugador, int slot, int palo, int numero) override;

    void JugadorCambiado(int jugador) override;
    void TurnoAvanzado(int jugador) override;
    void TurnoDe(int jugador) override;
    void PensandoJugada(bool pensando) override;
    void JugadorDice(int jugador, const std::string& texto) override;
    void TurnoTerminado(int jugador) override;
    void PulsadorAnimado(int boton) override;
    void CartasDescartadas(int jugador, int n) override;
    void MontonesRetirados() override;
    void CartaLevantada(int jugador, int slot) override;
    void CartaJugada(int jugador, int slot, int palo, int numero, DestinoCarta destino) override;
    void BazaRecogida(int ganador) override;
    void CartasMostradas(int jugador, const std::vector<int>& posiciones, bool devuelveVista) override;
    void CartasDescubiertas() override;
    void TantosCambiados(int jugador) override;

    // The money of the betting games (table/fichas_mesa.cpp).
    void FichasCambiadas(int jugador) override;
    void FichaApostada(int jugador, int ficha) override;
    void FichaRetirada(int jugador, int ficha, int debajo) override;
    void TurnoDeApuesta(int jugador) override;
    void FinTurnoDeApuesta() override;
    void FichaPagada(int banca, int jugador, int ficha) override;
    void FichaLiquidada(int jugador, int receptor, int ficha, int debajo, int queda) override;
    void ApuestaLiquidada(int jugador) override;
    void SerieAbierta(int jugador, int serie, int nueva) override;
    void JugadorDice(int jugador, const std::string& texto, bool hablado) override;
    void BocadilloOlvidado(int jugador) override;
    void BocadilloBorrado(int jugador) override;
    void JugadorSinJugada(int jugador) override;
    void FichasParpadean(int jugador) override;
    void TantosOcultos(int jugador) override;
    void BocadilloDeSerie(int jugador, int serie, const std::string& texto,
                          bool resaltado) override;
    void SeriePasada(int jugador) override;
    void AyudaOculta() override;
    void CartaParpadea(int jugador, int slot, int veces) override;
    void CuatroCambiado(int jugador, int serie, int paloCuatro) override;
    void ConsejoDicho(int jugador, const std::string& texto) override;
    // Póker.
    void CartasTiradas(int jugador) override;
    void CartasCambiadas(int jugador, int n) override;
    void MontonesRecogidos() override;
    void PozoRepartido() override;
    void FinDeMano(int ganador) override;
    void ManoTerminada() override;

    void Aviso(const std::string& texto, int ms) override;
    void CartaCogidaDelPozo(int jugador, int slot) override;
    void CierreDecidido(int jugador, bool cierra) override;
    void CartasDeJugadorDescubiertas(int jugador) override;
    void ReceptorElegido(int receptor) override;
    void NadaQueCombinar(int jugador) override;
    void EmpiezaACombinar(int jugador, int receptor) override;
    void CartaCombinada(int jugador, int slot, int receptor) override;
    void ReceptorServido(int receptor) override;
    void MontonAconsejado(int origen) override;
    void CartaAconsejada(int jugador, int slot) override;
    void CierreAconsejado(bool cierra) override;
    void CartasAconsejadas(int jugador, const std::vector<int>& slots) override;
};

// The person at the table: the Continue button, the clicks on cards and seats, the manual
// deal and the program's message boxes.
class JugadoresMesa final : public Jugadores {
public:
    void EligeJugada(void (*decide)()) override;
    bool EsperaFinDeMano() override;
    int EligePalo(const int16_t (&quedan)[5], int sugerido) override;
    int EligeJugadorMano() override;
    bool ReparteManualmente() override;
    bool Pregunta(const std::string& titulo, const std::string& texto, int lineas,
                  int tema) override;
    int EligeMonton() override;
    int EligeCierre() override;
    void EligeMus(void (*decide)(), void (*senas)()) override;
    void EligeDescartes() override;
    void EligeEnvite(void (*decide)(), void (*senas)()) override;
    void EligeDeclaracion(void (*decide)(), void (*senas)()) override;
};

// The click on a seat while the first player is being chosen: the entry point of the table
// window's click handler. Takes only a seat that takes part in the hand; plays the choice's
// sound to its end and ends the wait. Returns whether the seat was taken.
bool SeleccionaJugadorMano(int asiento);

// The stock or the discard pile redrawn on the table with `n` cards at (x, y), the trump or
// the top discard shown as the state says; and a pile's area erased.
void DibujaMontonMesa(int x, int y, int n);
void BorraMontonMesa(int x, int y);

// Paints the whole table in its green and shows it; the window's controls stay.
void LimpiaMesa();

// The top-left corner, in PosXCinquillo and PosYCinquillo, of a card in the four columns
// on the table (the Rey at the top, the As at the bottom); the column and row steps it used
// are left in AnchoAux and AltoAux.
void PosicionCartaCinquillo(int palo, int numero);

}  // namespace vdr
