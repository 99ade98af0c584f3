#pragma once
// The text view of a match (reglas/vista_texto.h) for tests of the table's routines: time
// passes on the clock in force as at the table, sounds are played as the drawn table plays
// them, messages go to the program's boxes, and a seat that changed is redrawn when there
// is a table window, so a test of one routine sees them as the drawn table would.

#include <vector>

#include "reglas/vista_texto.h"

namespace prueba {

class VistaGrabada final : public VistaTexto {
public:
    VistaGrabada() = default;
    VistaGrabada(const VistaGrabada&) = delete;
    VistaGrabada& operator=(const VistaGrabada&) = delete;

    // Where given, every card given from the stock during play as seat × 100 + serie × 10
    // + slot.
    std::vector<int>* robadas = nullptr;

    void Pausa(int ms) override;
    void Sonido(int id, bool hastaElFinal) override;
    void Mensaje(const std::string& titulo, const std::string& texto, int lineas,
                 int tema) override;
    void CartaRobada(int jugador, int serie, int slot) override;
    void JugadorCambiado(int jugador) override;
};

}  // namespace prueba
