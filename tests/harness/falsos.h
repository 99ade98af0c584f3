#pragma once
// Recording fakes of the platform services, installed for one test by EntornoPruebas.

#include <deque>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/sonido.h"
#include "platform/voz.h"
#include "harness/falsos_multimedia.h"
#include "harness/vista_grabada.h"

namespace prueba {

// The whole content of a file, byte for byte (empty when it cannot be read).
std::string LeeFichero(const std::filesystem::path& fichero);
// Writes bytes to a file as they are.
void EscribeFichero(const std::filesystem::path& fichero, const std::string& bytes);

// Message boxes answered by a script; a box nobody expected fails the test unless the
// fake is told to accept any.
class MensajesGrabados final : public vdr::VentanaMensajes {
public:
    bool Muestra(const vdr::PeticionMensaje& peticion) override;
    // The next boxes will be answered in this order.
    void Responde(bool respuesta) { respuestas_.push_back(respuesta); }
    bool aceptaCualquiera = true;
    // The answer to a box beyond the script, when any box is accepted.
    bool respuestaLibre = false;
    std::vector<vdr::PeticionMensaje> mostrados;

private:
    std::deque<bool> respuestas_;
};

class AyudaGrabada final : public vdr::Ayuda {
public:
    void MuestraTema(int tema) override { temas.push_back(tema); }
    std::vector<int> temas;
};

class PantallaFalsa final : public vdr::Pantalla {
public:
    int Ancho() override { return ancho; }
    int Alto() override { return alto; }
    int ancho = 1024;
    int alto = 768;
};

// Installs the fakes, a virtual clock, a fixed random seed and a clean shared state for
// the life of the object, and a scratch folder for files. It starts and ends with
// ReiniciaTodo(): whatever the case installed or left open is gone before the next one.
class EntornoPruebas {
public:
    EntornoPruebas();
    ~EntornoPruebas();
    EntornoPruebas(const EntornoPruebas&) = delete;
    EntornoPruebas& operator=(const EntornoPruebas&) = delete;

    const std::filesystem::path& Carpeta() const { return carpeta_; }

    vdr::RelojVirtual reloj;
    // What a match tells the table, logged; installed for every test until one installs
    // another view.
    VistaGrabada vista;
    MensajesGrabados mensajes;
    AyudaGrabada ayuda;
    PantallaFalsa pantalla;
    SonidoGrabado sonido{reloj};
    VozGrabada voz;

private:
    std::filesystem::path carpeta_;
};

}  // namespace prueba
