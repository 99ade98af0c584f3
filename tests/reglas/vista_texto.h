#pragma once
// A view that keeps a short text log of what a match told the table, one line per event,
// with cards in their short form ("1O", "RE"). The golden text of a seeded hand.

#include <string>
#include <vector>

#include "model/vista.h"

namespace prueba {

class VistaTexto : public vdr::VistaMesa {
public:
    std::vector<std::string> eventos;
    // The log lines that begin with `nombre`.
    std::vector<std::string> Eventos(const std::string& nombre) const;
    // The whole log, a line each.
    std::string Texto() const;

    void Pausa(int ms) override;
    void Sonido(int id, bool hastaElFinal) override;
    void AyudaFase(int tema) override;
    void Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                 int tema) override;
    void PartidaComenzada() override;
    void MesaLimpia() override;
    void ManoPreparada() override;
    void PartidaTerminada() override;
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
    void TurnoDe(int jugador) override;
    void CartaJugada(int jugador, int slot, int palo, int numero,
                     vdr::DestinoCarta destino) override;
    void BazaRecogida(int ganador) override;
    void CartasMostradas(int jugador, const std::vector<int>& posiciones,
                         bool devuelveVista) override;
    void TantosCambiados(int jugador) override;
    void JugadorDice(int jugador, const std::string& texto, bool hablado) override;
    void JugadorSinJugada(int jugador) override;
    void FinDeMano(int ganador) override;
    void ManoTerminada() override;
    void Aviso(const std::string& texto, int ms) override;
    void CartaCogidaDelPozo(int jugador, int slot) override;
    void CierreDecidido(int jugador, bool cierra) override;
    void CartaCombinada(int jugador, int slot, int receptor) override;
    void PiedraMovida(int desde, int hacia) override;
    void GestoDeCara(int jugador, int gesto) override;
    void PagoAnunciado(int pareja, const std::string& texto, int lineas) override;
    void JugadorDice(int jugador, const std::string& texto) override;
    void PulsadorAnimado(int boton) override;
    void CartasDescartadas(int jugador, int n) override;
    void MontonesRetirados() override;
    // The money and the series of the banking games.
    void FichaApostada(int jugador, int ficha) override;
    void FichaPagada(int banca, int jugador, int ficha) override;
    void FichaLiquidada(int jugador, int receptor, int ficha, int debajo, int queda) override;
    void SerieAbierta(int jugador, int serie, int nueva) override;
    void BocadilloDeSerie(int jugador, int serie, const std::string& texto,
                          bool resaltado) override;
    void SeriePasada(int jugador) override;
    // Póker: the seats' words, the hands thrown in and changed, the piles gathered, the pot
    // paid, the tutor's advice.
    void CartasTiradas(int jugador) override;
    void CartasCambiadas(int jugador, int n) override;
    void MontonesRecogidos() override;
    void PozoRepartido() override;
    void ConsejoDicho(int jugador, const std::string& texto) override;

protected:
    virtual void Anota(const std::string& linea) { eventos.push_back(linea); }
};

}  // namespace prueba
