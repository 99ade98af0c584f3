// What the statistics tests share: reading what a page printed, a byte-for-byte picture of
// the program's state, and a whole match played with the window opened in the middle of its
// hands, to show that the window changes nothing of the game.

#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/textos.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "harness/mesa_automatica.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"
#include "model/partida.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/superficie.h"
#include "statistics/estadisticas.h"
#include "statistics/pagina.h"
#include "table/persona/barra.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/estado_entrada.h"
#include "table/marco/estado_imagenes.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/raton.h"
#include "table/persona/reparto_manual.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"

namespace prueba {

// ---- What a page printed ----

inline std::vector<vdr::TextoImpreso> EnFila(const vdr::Pagina& p, int y) {
    std::vector<vdr::TextoImpreso> r;
    for (const auto& t : p.Impresos)
        if (t.y == y) r.push_back(t);
    return r;
}
inline std::vector<std::string> Textos(const std::vector<vdr::TextoImpreso>& impresos) {
    std::vector<std::string> r;
    for (const auto& t : impresos) r.push_back(t.texto);
    return r;
}
inline const vdr::TextoImpreso* Busca(const vdr::Pagina& p, const std::string& texto) {
    for (const auto& t : p.Impresos)
        if (t.texto == texto) return &t;
    return nullptr;
}
inline int Centro(const vdr::Pagina& p, const vdr::TextoImpreso& t) {
    return t.x + p.AnchoTexto(t.texto) / 2;
}
inline int Final(const vdr::Pagina& p, const vdr::TextoImpreso& t) {
    return t.x + p.AnchoTexto(t.texto);
}
// Whether any pixel of the rectangle has this colour.
inline bool HayPixel(const vdr::Superficie& s, int x1, int y1, int x2, int y2, QRgb color) {
    for (int y = y1; y <= y2; ++y)
        for (int x = x1; x <= x2; ++x)
            if ((s.LeePixel(x, y) & 0xFFFFFF) == (color & 0xFFFFFF)) return true;
    return false;
}

// ---- The state, byte for byte ----

template <class Estado>
void AnadeBytes(std::string& r, const Estado& estado) {
    r.append(reinterpret_cast<const char*>(&estado), sizeof estado);
}

// The state of the whole program apart from the games' own: what a window that changes
// nothing of the game leaves as it found. A test adds the state of the games it plays.
inline std::string FotoDelPrograma() {
    using namespace vdr;
    std::string r;
    AnadeBytes(r, estadoAplicacion);
    AnadeBytes(r, estadoMesa);
    AnadeBytes(r, estadoJugadas);
    AnadeBytes(r, estadoMano);
    AnadeBytes(r, estadoMarcador);
    AnadeBytes(r, estadoApuestas);
    AnadeBytes(r, estadoMensajes);
    AnadeBytes(r, estadoBazas);
    AnadeBytes(r, estadoBusqueda);
    AnadeBytes(r, estadoDibujo);
    AnadeBytes(r, estadoDisposicion);
    AnadeBytes(r, estadoRepartoManual);
    AnadeBytes(r, estadoEntrada);
    AnadeBytes(r, estadoRaton);
    AnadeBytes(r, estadoSenales);
    AnadeBytes(r, estadoImagenes);
    AnadeBytes(r, estadoCursores);
    AnadeBytes(r, estadoControles);
    AnadeBytes(r, estadoTextos);
    r += TextoMensaje;
    for (int s = 0; s <= 4; ++s) r += NombreJugador[s];
    return r;
}

// ---- A match with the window opened in it ----

// The window is installed on the toolbar. A test's `Juega` plays a seeded match, calling
// `CierraLaAbierta` first at every wait of its pilot and `AbreSiToca` where it wants the
// window opened: from the toolbar in the first hand, directly in the second. `foto` takes
// the picture of the state, the games' own included, that the window must leave as it was.
class PartidaConEstadisticas : public MesaAutomatica {
  protected:
    using Fotografo = std::string (*)();
    PartidaConEstadisticas(std::string atasco, Fotografo foto)
        : MesaAutomatica(std::move(atasco)), foto_(foto) {}
    void SetUp() override {
        MesaAutomatica::SetUp();
        vdr::InstalaVentanaBarra(vdr::VentanaBarra::Estadisticas, &ventana);
        vdr::CargaTirasControles();
    }
    void TearDown() override {
        vdr::InstalaVentanaBarra(vdr::VentanaBarra::Estadisticas, nullptr);
        MesaAutomatica::TearDown();
    }

    // The seeded match, without the window or with it; what it returns tells one match
    // from another.
    virtual std::string Juega(int16_t juego, bool abre) = 0;

    // Counts and closes, by a key, the window a wait finds open; true when there was one.
    bool CierraLaAbierta() {
        vdr::Estadis* e = vdr::Estadis::Abierta();
        if (!e) return false;
        ++vistas;
        paginas.push_back(e->LaPagina().Impresos.size());
        e->Formulario().Tecla('x');
        return true;
    }
    // Opens the window once in the first hand, from the toolbar, and once in the second,
    // directly, each time noting whether the state came out as it went in.
    void AbreSiToca() {
        if (vdr::NumMano == 1 && !abiertaBarra_) {
            abiertaBarra_ = true;
            const std::string antes = foto_();
            vdr::Pic_Boton_MouseDown(vdr::kBotonEstadisticas, 1, 0, 5, 5);
            igualesBarra = foto_() == antes;
        } else if (vdr::NumMano == 2 && !abiertaDirecta_) {
            abiertaDirecta_ = true;
            const std::string antes = foto_();
            ventana.Muestra();
            iguales = foto_() == antes;
        }
    }

    // The first seeded match of a game with every seat's cards in view, and the trace of
    // the waits from move `desde` of each hand on (`avance` tells the hand's move); with
    // `abre`, the window is opened at the first of those waits in each of the first two
    // hands, and closed by a key.
    std::string JuegaPrimeraPartida(int16_t juego, bool abre, int (*avance)(), int desde) {
        automatica::PreparaPartida(juego);
        for (int s = 1; s <= 4; ++s) vdr::CartasJugador[s] = 2;
        std::string traza;
        piloto.decide = [&] {
            if (CierraLaAbierta()) return true;
            if (!vdr::ManoEnCurso || avance() < desde) return false;
            traza += std::to_string(vdr::NumMano) + ":" + std::to_string(avance()) + ":" +
                     std::to_string(vdr::JugadorActual) + " ";
            if (!abre) return false;
            AbreSiToca();
            return false;
        };
        vdr::ElAzar().FijaSemilla(1);
        PreparaJuego();
        vdr::ComienzaPartida();
        piloto.decide = nullptr;
        return automatica::ResumenPartida(1) + traza;
    }

    // Plays the game's match without the window and with it, and checks that the window
    // was opened twice, printed pages of more than `impresos` texts, left the state as it
    // found it and that the two matches went alike.
    void CompruebaQueNadaCambia(int16_t juego, size_t impresos) {
        SCOPED_TRACE(juego);
        vistas = 0;
        paginas.clear();
        iguales = igualesBarra = false;
        abiertaBarra_ = abiertaDirecta_ = false;
        const std::string sin = Juega(juego, false);
        EXPECT_EQ(vistas, 0);
        abiertaBarra_ = abiertaDirecta_ = false;
        const std::string con = Juega(juego, true);
        EXPECT_EQ(vistas, 2) << "opened from the toolbar and once directly";
        for (size_t n : paginas) EXPECT_GT(n, impresos) << "a page was printed";
        EXPECT_TRUE(iguales) << "the state after the window is the state before it";
        EXPECT_EQ(con, sin);
    }

    vdr::VentanaEstadisticas ventana;
    int vistas = 0;
    std::vector<size_t> paginas;
    bool iguales = false;
    bool igualesBarra = false;

  private:
    Fotografo foto_;
    bool abiertaBarra_ = false;
    bool abiertaDirecta_ = false;
};

}  // namespace prueba
