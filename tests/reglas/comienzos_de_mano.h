#pragma once
// What a hand begins from, seen from outside the save: at the first clearing of the table of
// each hand, and at the hand's first wait. A saved match, read back into a fresh state and
// continued, must begin the hand it stood before with exactly that.

#include <algorithm>
#include <array>
#include <fstream>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/textos.h"
#include "model/configuracion.h"
#include "model/estado_apuestas.h"
#include "model/estado_aplicacion.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/estado_piedras.h"
#include "model/historico.h"
#include "model/registro_juegos.h"
#include "model/sesion.h"
#include "platform/eventos.h"
#include "reglas/partida_silenciosa.h"

namespace prueba {

using namespace vdr;

inline std::string Recorta(std::string s) {
    const auto fin = s.find_last_not_of(' ');
    s.resize(fin == std::string::npos ? 0 : fin + 1);
    return s;
}

// A hand's record as the file keeps it, blanks at the ends aside.
inline std::string TextoRegistro(const TipoManoJugada& m) {
    std::string t = Recorta(m.Sale.substr(0, std::min<size_t>(m.Sale.size(), 9))) + "|" +
                    std::to_string(m.Resultado);
    for (int s = 1; s <= 4; ++s) {
        t += "|";
        for (int k = 1; k <= 4; ++k) t += std::to_string(m.Marcas[s][k]);
        t += " " + Recorta(m.AnotacionTexto[s].empty() ? TextoAnotacion(m.Anotacion[s])
                                                       : m.AnotacionTexto[s].substr(0, 15));
        t += " " + Recorta(m.Detalle[s]) + " " + std::to_string(m.Contador[s]);
    }
    return t;
}

// The record of the hand in play holds its result: a score or a text for some seat.
inline bool ResultadoEscrito(const TipoManoJugada& m) {
    for (int s = 1; s <= 4; ++s) {
        if (m.Anotacion[s] || !m.AnotacionTexto[s].empty()) return true;
    }
    return false;
}

// What a hand began from.
struct Comienzo {
    int16_t mano = 0;
    // The first player before the hand's start moves it on, and once the hand is dealt.
    int16_t desde = 0;
    int16_t sale = 0;
    int16_t banca = 0;
    std::array<std::array<int16_t, 7>, 5> fichas{};
    std::array<int16_t, 5> apuestas{};
    std::array<int16_t, 5> piedras{};
    std::array<bool, 5> dentro{};
    PorAsiento<int16_t> ganadas{};
    std::array<int16_t, 5> puntos{};
    std::vector<std::string> registros;

    bool operator==(const Comienzo&) const = default;
};

inline std::ostream& operator<<(std::ostream& o, const Comienzo& c) {
    o << "mano " << c.mano << ", desde " << c.desde << ", sale " << c.sale << ", banca " << c.banca
      << ", fichas";
    for (const auto& f : c.fichas)
        for (int d = 1; d <= 6; ++d) o << ' ' << f[static_cast<size_t>(d)];
    o << ", apuestas";
    for (int16_t a : c.apuestas) o << ' ' << a;
    o << ", piedras";
    for (int16_t p : c.piedras) o << ' ' << p;
    o << ", dentro";
    for (bool d : c.dentro) o << ' ' << d;
    o << ", ganadas";
    for (int16_t g : c.ganadas) o << ' ' << g;
    o << ", puntos";
    for (int16_t p : c.puntos) o << ' ' << p;
    o << ", " << c.registros.size() << " registros";
    for (const auto& r : c.registros) o << "\n    " << r;
    return o;
}

inline Comienzo ComoComienzaLaMano() {
    Comienzo c;
    c.mano = NumMano;
    c.desde = JugadorMano;
    for (int p = 0; p <= 4; ++p) {
        for (int d = 1; d <= 6; ++d) c.fichas[static_cast<size_t>(p)][static_cast<size_t>(d)] = Fichas[p][d];
        c.apuestas[static_cast<size_t>(p)] = Apuestas[p][1][2];
        c.piedras[static_cast<size_t>(p)] = Piedras[p];
        c.dentro[static_cast<size_t>(p)] = ParejaDentro[p];
    }
    c.ganadas = ManosGanadas;
    // A game played for chips keeps words in its records, not points.
    if (!JuegoEnCurso().JuegaConFichas)
        for (int s = 1; s <= 4; ++s) c.puntos[static_cast<size_t>(s)] = TotalPuntosJugador(s);
    for (int h = 1; h < NumMano && h <= kMaxManosJugadas; ++h) c.registros.push_back(TextoRegistro(ManosJugadas[h]));
    return c;
}

// The silent view, which also notes each hand's start: the first clearing of the table
// after the hand is counted comes before the first player is moved on and before a chip or
// a stone moves.
class VistaQueAnota final : public VistaMesa {
public:
    explicit VistaQueAnota(RelojVirtual& reloj) : reloj_(reloj) {}
    void Pausa(int ms) override { reloj_.Avanza(ms > 0 ? ms : 1); }
    void MesaLimpia() override {
        if (!anota || (!comienzos.empty() && comienzos.back().mano == NumMano && !comienzos.back().sale))
            return;
        comienzos.push_back(ComoComienzaLaMano());
    }
    // Every message shown, by its title.
    void Mensaje(const std::string& titulo, const std::string&, int, int) override {
        if (alMensaje) alMensaje(titulo);
    }
    bool anota = true;
    std::vector<Comienzo> comienzos;
    std::function<void(const std::string&)> alMensaje;

private:
    RelojVirtual& reloj_;
};

// Whole matches whose hands' starts are noted, and whose saved files are read back and
// continued.
class PartidaContinuada : public PartidaConFicheros {
protected:
    void SetUp() override {
        PartidaConFicheros::SetUp();
        InstalaVista(&vista_);
    }

    // At a wait: the first player and bank of the hand in play are decided by its first one.
    void AnotaSalida() {
        if (!PartidaEnCurso || vista_.comienzos.empty()) return;
        Comienzo& actual = vista_.comienzos.back();
        if (actual.mano == NumMano && actual.sale == 0) {
            actual.sale = JugadorMano;
            actual.banca = JugadorBanca;
        }
    }

    // A fresh state whose data folder holds `bytes` as the file of `juego`, as a new start
    // of the program finds it.
    void FicheroEnEstadoNuevo(const std::string& bytes, int16_t juego) {
        ReiniciaEstado();
        RegistraDriversJuegos();
        DirDatos = carpeta.string() + "/";
        JuegoActual = juego;
        std::ofstream f(carpeta / NombreFicheroJuego(juego), std::ios::binary | std::ios::trunc);
        f << bytes;
    }

    // The file `bytes`, read back into a fresh state and continued up to the first wait of
    // its first hand: what that hand began from; none when the match ended first.
    std::optional<Comienzo> Continua(const std::string& bytes, int16_t juego, bool& terminada,
                                     PorAsiento<int16_t>& ganadas, int16_t& ganador) {
        FicheroEnEstadoNuevo(bytes, juego);
        vista_.comienzos.clear();
        std::optional<Comienzo> primera;
        decide = [&] {
            if (vista_.comienzos.empty()) return;
            primera = vista_.comienzos.front();
            primera->sale = JugadorMano;
            primera->banca = JugadorBanca;
            PideAbandono();
        };
        EjecutaDriver(IniciaSesionJuego);
        decide = nullptr;
        terminada = !primera && !PartidaEnCurso;
        ganadas = ManosGanadas;
        ganador = GanadorPartida;
        return primera;
    }

    VistaQueAnota vista_{reloj};
};

}  // namespace prueba
