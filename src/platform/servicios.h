#pragma once
// Where the system's code finds the platform: the real implementations in the program,
// recording fakes in the tests. Every pointer is always valid (silent defaults).

#include <string>

namespace vdr {

class Reloj;
class SalidaSonido;
class SintetizadorVoz;
class Ayuda;
class Pantalla;
class VentanaMensajes;

struct Servicios {
    Reloj* reloj;
    SalidaSonido* sonido;
    SintetizadorVoz* voz;
    Ayuda* ayuda;
    Pantalla* pantalla;
    VentanaMensajes* mensajes;
};

// The services in force.
Servicios& Plataforma();
// Puts back the silent defaults (system clock, no sound, no speech, no help, an
// 800 x 600 screen, message boxes that answer No at once).
void RestauraPlataforma();

// The screen, in pixels.
class Pantalla {
public:
    virtual ~Pantalla() = default;
    virtual int Ancho() = 0;
    virtual int Alto() = 0;
};

// The help viewer: shows our own help at a topic id (0: the table of contents).
class Ayuda {
public:
    virtual ~Ayuda() = default;
    virtual void MuestraTema(int tema) = 0;
};

// What a message box is asked to show.
struct PeticionMensaje {
    std::string titulo;
    std::string texto;
    int lineas = 1;
    int botones = 1;  // 1 a single close button, 2 Sí and No
    int tema = 0;     // help topic id, 0 for none
};

// Shows a message box modally and returns the answer (true for Sí or accept).
class VentanaMensajes {
public:
    virtual ~VentanaMensajes() = default;
    virtual bool Muestra(const PeticionMensaje& peticion) = 0;
};

}  // namespace vdr
