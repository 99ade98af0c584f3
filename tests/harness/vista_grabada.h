#pragma once
// A view that keeps a short text log of what a match told the table, one line per event,
// with cards in their short form ("1O", "RE"). Tests compare the log, or look at the calls
// they care about through `al`. Time passes on the clock in force as at the table, sounds
// are played as the drawn table plays them, and a seat that changed is redrawn when there
// is a table window, so a test of one routine sees them as the drawn table would.

#include <functional>
#include <string>
#include <vector>

#include "model/vista.h"

namespace prueba {

class VistaGrabada final : public vdr::VistaMesa {
public:
    VistaGrabada() = default;
    VistaGrabada(const VistaGrabada&) = delete;
    VistaGrabada& operator=(const VistaGrabada&) = delete;

    std::vector<std::string> eventos;
    // The log lines that begin with `nombre`.
    std::vector<std::string> Eventos(const std::string& nombre) const;

    // Where given, every card given from the stock during play as seat × 100 + serie × 10
    // + slot.
    std::vector<int>* robadas = nullptr;

    // Called with every line as it is logged.
    std::function<void(const std::string& linea)> al;

    // Time passes as at the table: on the clock in force, scaled by the game speed.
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
    void FinDeMano(int ganador) override;
    void ManoTerminada() override;

private:
    void Anota(const std::string& linea);
};

}  // namespace prueba
