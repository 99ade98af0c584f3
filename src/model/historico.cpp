#include "model/historico.h"

#include <algorithm>
#include <limits>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "core/puntos.h"
#include "model/fichas.h"
#include "model/registro_juegos.h"
#include "platform/ficheros.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"
#include "platform/reloj.h"
#include "platform/servicios.h"

namespace vdr {

namespace {

const char* const kTituloHistorico = "Histórico de partidas jugadas";

std::string SinBlancos(std::string_view s) {
    const auto inicio = s.find_first_not_of(' ');
    if (inicio == std::string_view::npos) return {};
    const auto fin = s.find_last_not_of(' ');
    return std::string(s.substr(inicio, fin - inicio + 1));
}

enum class Contenido { Leido, NoExiste, Fallo };

// The whole file as bytes. A read that stops early keeps what it got, as the readers go on
// after an error.
Contenido LeeBytes(const fs::path& fichero, std::string& bytes) {
    bytes.clear();
    std::error_code ec;
    if (!fs::exists(fichero, ec)) return ec ? Contenido::Fallo : Contenido::NoExiste;
    if (!fs::is_regular_file(fichero, ec)) return Contenido::Fallo;
    std::ifstream f(fichero, std::ios::binary);
    if (!f) return Contenido::Fallo;
    std::ostringstream todo;
    todo << f.rdbuf();
    bytes = todo.str();
    return f.bad() ? Contenido::Fallo : Contenido::Leido;
}

// Tells the person, once per file and length, that the last record is incomplete.
void AvisaRegistroIncompleto(const fs::path& fichero, size_t largo) {
    const std::string clave = fichero.string() + "|" + std::to_string(largo);
    if (HistoricoAvisado == clave) return;
    HistoricoAvisado = clave;
    MuestraMensaje(kTituloHistorico,
                   "El Histórico de partidas termina con una partida incompleta, que se "
                   "descarta.",
                   2, 1);
}

void AvisaFalloEscritura() {
    MuestraMensaje(kTituloHistorico,
                   "No se ha podido actualizar el Histórico de partidas. La partida no ha "
                   "quedado registrada.",
                   2, 1);
}

int Acota(int cantidad) {
    return std::clamp(cantidad, kCantidadMinimaHistorico, kCantidadMaximaHistorico);
}

bool JuegoDeFichas(int juego) {
    return juego == kPoker || juego == kBlackJack || juego == kSieteYMedia;
}

bool JuegoDeTantos(int juego) { return juego == kChinchon || juego == kPumba; }

// The chips gained in the match; a seat too rich for 16 bits has gained the most a record
// can show.
int Ganancias(int asiento) {
    try {
        return SumaFichas(asiento) - RestoInicial;
    } catch (const std::overflow_error&) {
        return kCantidadMaximaHistorico;
    }
}

bool TieneFichas(int asiento) {
    try {
        return SumaFichas(asiento) > 0;
    } catch (const std::overflow_error&) {
        return true;
    }
}

// What the match gave a player of an individual match, by game.
int CantidadJugador(int asiento) {
    if (JuegoDeFichas(JuegoActual)) return Ganancias(asiento);
    if (JuegoDeTantos(JuegoActual)) return TotalPuntosJugador(asiento);
    return ManosGanadas[asiento];
}

// What the match gave a pair: hands or juegos are counted per pair; chips and points are
// the two partners' together.
int CantidadPareja(int pareja) {
    if (JuegoDeFichas(JuegoActual)) return Ganancias(pareja) + Ganancias(pareja + 2);
    if (JuegoDeTantos(JuegoActual)) {
        return TotalPuntosJugador(pareja) + TotalPuntosJugador(pareja + 2);
    }
    return ManosGanadas[pareja];
}

struct Lado {
    std::vector<int> asientos;
    std::vector<int> cantidades;
};

void PonLado(Registro& r, int colNombres, int colCantidades, const Lado& lado) {
    const size_t n = std::min<size_t>(lado.asientos.size(), 3);
    for (size_t j = 0; j < n; ++j) {
        const int k = static_cast<int>(j);
        r.Pon(colNombres + kLargoNombreHistorico * k, kLargoNombreHistorico,
              ALatin1(NombreAlmacenable(NombreJugador[lado.asientos[j]])));
        r.Pon(colCantidades + kLargoCantidadHistorico * k, kLargoCantidadHistorico,
              FormateaTexto(std::to_string(Acota(lado.cantidades[j])), "@@@@@"));
    }
}

}  // namespace

int16_t TotalPuntosJugador(int jugador) {
    if (jugador < 0 || jugador > 4) return 0;
    const int manos = std::min<int>(NumMano, static_cast<int>(ManosJugadas.size()) - 1);
    const Puntos sinValor(JuegoEnCurso().AnotacionQueNoSuma);
    int total = 0;
    for (int mano = 1; mano <= manos; ++mano) {
        Puntos valor = ManosJugadas[mano].Anotacion[jugador].value_or(Puntos(0));
        // A hand marked so in its record (a chinchón) is worth nothing in the sum.
        if (sinValor != Puntos(0) && valor == sinValor) valor = Puntos(0);
        // Rounded after each hand; a hand that would carry the total out of its 16 bits is
        // left out of it.
        const int suma = (Puntos(total) + valor).Entero();
        if (suma < std::numeric_limits<int16_t>::min() || suma > std::numeric_limits<int16_t>::max())
            continue;
        total = suma;
    }
    return static_cast<int16_t>(total);
}

bool EnParejas() { return ModoJuego != 1 && JuegoActual != kBlackJack; }

int AsientoGanador() {
    if (EnParejas()) return 0;
    return GanadorPartida >= 1 && GanadorPartida <= 4 ? GanadorPartida : 0;
}

int ParejaGanadora() {
    if (!EnParejas()) return 0;
    // Only pair 2 is told apart; any other seat-like value stands for seats 1 and 3.
    if (GanadorPartida == 2) return 2;
    return GanadorPartida >= 1 && GanadorPartida <= 4 ? 1 : 0;
}

std::string NombreFicheroHistorico(int juego) { return "VDR" + Formatea(juego, "00") + "32.HIS"; }

fs::path FicheroHistorico() {
    return BuscaFichero(fs::path(DirDatos), NombreFicheroHistorico(JuegoActual));
}

std::string ComponeRegistroHistorico() {
    Lado ganadores;
    Lado perdedores;
    if (JuegoActual == kBlackJack) {
        // A Black Jack match names no winner: whoever is left with chips has won.
        for (int s = 1; s <= 4; ++s) {
            if (EstadoJugador[s] != 1) continue;
            Lado& lado = TieneFichas(s) ? ganadores : perdedores;
            lado.asientos.push_back(s);
            lado.cantidades.push_back(Ganancias(s));
        }
    } else if (EnParejas()) {
        const int pareja = ParejaGanadora();
        if (pareja == 0) return {};
        const int otra = 3 - pareja;
        // The pair's amount goes to both partners, so the per-player totals credit both.
        ganadores.asientos = {pareja, pareja + 2};
        ganadores.cantidades.assign(2, CantidadPareja(pareja));
        perdedores.asientos = {otra, otra + 2};
        perdedores.cantidades.assign(2, CantidadPareja(otra));
    } else {
        const int ganador = AsientoGanador();
        if (ganador == 0) return {};
        ganadores.asientos = {ganador};
        ganadores.cantidades = {CantidadJugador(ganador)};
        for (int s = 1; s <= 4; ++s) {
            if (s == ganador || EstadoJugador[s] != 1) continue;
            perdedores.asientos.push_back(s);
            perdedores.cantidades.push_back(CantidadJugador(s));
        }
    }
    if (ganadores.asientos.empty()) return {};

    Registro r(kLargoRegistroHistorico);
    std::string fecha = Plataforma().reloj->FechaHora();
    fecha.resize(12, '0');
    r.Pon(kColFechaHora, 12, fecha);
    PonLado(r, kColGanadores, kColCantidadesGanadores, ganadores);
    PonLado(r, kColPerdedores, kColCantidadesPerdedores, perdedores);
    r.Pon(kColModo, 1, EnParejas() ? "2" : "1");
    return r.Bytes();
}

bool ActualizaHistorico() {
    try {
        const std::string registro = ComponeRegistroHistorico();
        if (registro.size() != kLargoRegistroHistorico) return false;
        const fs::path fichero = FicheroHistorico();
        std::string bytes;
        // An existing file that cannot be read is left alone: rewriting it would lose
        // every match it holds.
        if (LeeBytes(fichero, bytes) == Contenido::Fallo) {
            AvisaFalloEscritura();
            return false;
        }
        const size_t completos = bytes.size() / kLargoRegistroHistorico * kLargoRegistroHistorico;
        if (completos != bytes.size()) {
            AvisaRegistroIncompleto(fichero, bytes.size());
            bytes.resize(completos);
        }
        bytes += registro;
        // The whole file goes through a temporary one, so a failed write leaves the old
        // file as it was and never half a record.
        if (!EscribeFicheroSeguro(fichero, bytes)) {
            AvisaFalloEscritura();
            return false;
        }
        return true;
    } catch (const std::exception&) {
        AvisaFalloEscritura();
        return false;
    }
}

std::vector<std::string> LeeHistorico() {
    std::vector<std::string> registros;
    const fs::path fichero = FicheroHistorico();
    std::string bytes;
    if (LeeBytes(fichero, bytes) == Contenido::NoExiste) return registros;
    const size_t n = bytes.size() / kLargoRegistroHistorico;
    registros.reserve(n);
    for (size_t k = 0; k < n; ++k) {
        registros.push_back(bytes.substr(k * kLargoRegistroHistorico, kLargoRegistroHistorico));
    }
    if (n * kLargoRegistroHistorico != bytes.size()) AvisaRegistroIncompleto(fichero, bytes.size());
    return registros;
}

PartidaHistorica DescomponeHistorico(std::string_view registro) {
    const Registro r{std::string(registro)};
    auto campo = [&r](int columna, int ancho) {
        return DeLatin1(SinBlancos(r.Toma(columna, ancho)));
    };
    PartidaHistorica p;
    p.fechaHora = r.Toma(kColFechaHora, 12);
    for (int k = 0; k < 3; ++k) {
        p.ganadores[k] = campo(kColGanadores + kLargoNombreHistorico * k, kLargoNombreHistorico);
        p.cantidadesGanadores[k] =
            campo(kColCantidadesGanadores + kLargoCantidadHistorico * k, kLargoCantidadHistorico);
        p.perdedores[k] = campo(kColPerdedores + kLargoNombreHistorico * k, kLargoNombreHistorico);
        p.cantidadesPerdedores[k] =
            campo(kColCantidadesPerdedores + kLargoCantidadHistorico * k, kLargoCantidadHistorico);
    }
    const std::string modo = r.Toma(kColModo, 1);
    p.modo = modo.empty() ? ' ' : modo[0];
    return p;
}

int ValorCantidad(std::string_view texto) {
    const double valor = ValorInicial(texto);
    return static_cast<int>(std::clamp(valor, -2147483648.0, 2147483647.0));
}

}  // namespace vdr
