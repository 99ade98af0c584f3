/*
 * Implements the file helpers, the scripted message boxes and the setup and teardown of the
 * per-test environment. MensajesGrabados answers from its queue of scripted replies and falls back
 * to a fixed answer or a failure when the queue is empty. EntornoPruebas resets the shared state,
 * wires every fake into the platform, fixes the random seed and makes a fresh scratch folder that
 * becomes the data folder.
 */
#include "harness/falsos.h"

#include <fstream>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "model/estado_aplicacion.h"
#include "core/reinicio.h"
#include "platform/azar.h"
#include "platform/eventos.h"
#include "platform/terminacion.h"
#include "platform/ficheros.h"

namespace prueba {

std::string LeeFichero(const std::filesystem::path& fichero) {
    std::ifstream f(fichero, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

void EscribeFichero(const std::filesystem::path& fichero, const std::string& bytes) {
    std::ofstream f(fichero, std::ios::binary);
    f << bytes;
}

bool MensajesGrabados::Muestra(const vdr::PeticionMensaje& peticion) {
    // Every box is logged before it is answered, so unexpected boxes also appear in mostrados.
    mostrados.push_back(peticion);
    if (respuestas_.empty()) {
        if (!aceptaCualquiera) {
            ADD_FAILURE() << "Unexpected message box: " << peticion.texto;
            return false;
        }
        return respuestaLibre;
    }
    const bool r = respuestas_.front();
    respuestas_.pop_front();
    return r;
}

EntornoPruebas::EntornoPruebas() {
    vdr::ReiniciaTodo();
    auto& p = vdr::Plataforma();
    p.reloj = &reloj;
    p.sonido = &sonido;
    p.voz = &voz;
    voz.generos = {vdr::Genero::Femenino, vdr::Genero::Masculino};
    p.mensajes = &mensajes;
    p.ayuda = &ayuda;
    p.pantalla = &pantalla;
    vdr::ElAzar().FijaSemilla(12345);
    vdr::OlvidaAbandono();
    std::random_device rd;
    // Two random_device draws make the folder name unlikely to clash with another test using the
    // same temporary directory.
    carpeta_ = std::filesystem::path(::testing::TempDir()) /
               ("vendrila-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(carpeta_);
    // The trailing slash matters because the data folder is used as a prefix for file names.
    vdr::DirDatos = carpeta_.string() + "/";
    // The pictures, sounds and strips the generator drew.
    vdr::FijaCarpetaPrograma(VENDRILA_CARPETA_PROGRAMA);
    vdr::InstalaVista(&vista);
    vdr::InstalaJugadores(nullptr);
}

EntornoPruebas::~EntornoPruebas() {
    std::error_code ec;
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::filesystem::remove_all(carpeta_, ec);
    vdr::ReiniciaTodo();
}

}  // namespace prueba
