#pragma once
// Shared state of the application shell: the program's settings, each game's settings and
// rules, and the match in progress with its hand records.

#include <array>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

#include "core/codigos.h"
#include "core/puntos.h"
#include "core/reinicio.h"

namespace vdr {


// Per seat, index 0 unused (or, for chips and piles, the pot or the centre pile).
template <typename T>
using PorAsiento = std::array<T, 5>;

// The line ends of a message.
inline const std::string SaltoLinea = "\r\n";

constexpr int kMaxManosJugadas = 2000;
// The saved match's count field holds three digits.
constexpr int kMaxManosGuardadas = 999;
// The hand counter is 16-bit: a match that outlasts it goes on numbering its hands with the
// last number, which keeps no record anyway.
constexpr int kUltimoNumMano = 32767;
// The next hand's number, never past the counter's top.
inline void AvanzaNumMano(int16_t& numMano) {
    if (numMano < kUltimoNumMano) ++numMano;
}

// The record of one hand of a match, shown by the scoreboard and stored with the match.
struct TipoManoJugada {
    std::string Sale;                              // first player (the bank), 9 characters
    std::array<std::array<int16_t, 5>, 5> Marcas{};  // [player 0..4][k 0..4]
    // Each seat's score of the hand; none for a seat that took no part.
    PorAsiento<std::optional<Puntos>> Anotacion;
    // The first text of a seat when it is words and not a score: a Póker hand's category,
    // a bank game's series results ("Se pasó", "Black J"), seven characters a series.
    PorAsiento<std::string> AnotacionTexto;
    PorAsiento<std::string> Detalle;               // 20 characters
    PorAsiento<int16_t> Contador{};
    int16_t Resultado = 0;

    bool operator==(const TipoManoJugada&) const = default;
};

// A score as the hand records write it (blanks for none), and back.
inline std::string TextoAnotacion(const std::optional<Puntos>& anotacion) {
    return anotacion ? TextoPuntos(*anotacion) : std::string();
}
inline std::optional<Puntos> LeeAnotacion(std::string_view texto) {
    if (texto.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    return LeePuntos(texto);
}

struct EstadoAplicacion {
    // The main configuration file.
    int16_t JuegoActual = kPoker;
    bool Sonido = false;
    int16_t VelocidadJuego = 50;
    bool VocesJugadores = false;
    PorAsiento<int16_t> SexoVoz{0, 2, 2, 2, 2};
    PorAsiento<int16_t> TonoVoz{};
    PorAsiento<int16_t> VelocidadVoz{};
    // Speech engines found at start-up (0: none).
    int16_t VozFemenina = 0;
    int16_t VozMasculina = 0;
    int16_t ErrorFichero = 0;
    // The data folder, with its trailing separator.
    std::string DirDatos;
    // The one buffer in which messages, speech and summaries are assembled.
    std::string TextoMensaje;

    // The per-game file: players.
    PorAsiento<std::string> NombreJugador{"", "Jugador1", "Jugador2", "Jugador3", "Jugador4"};
    PorAsiento<int16_t> NivelJuego{0, 50, 50, 50, 100};
    PorAsiento<int16_t> EstadoJugador{0, 1, 1, 1, 1};
    PorAsiento<int16_t> CartasJugador{0, 1, 1, 1, 2};
    PorAsiento<int16_t> ControlJuego{0, 1, 1, 1, 2};
    PorAsiento<int16_t> CaracterJugador{0, 2, 3, 1, 2};
    // The per-game file: rules.
    bool PausaEntreJugadas = true;
    int16_t ModoJuego = 1;
    int16_t LeyApertura = 1;
    int16_t SentidoJuego = 1;
    int16_t SistemaReparto = 1;
    int16_t ComodinesEnJuego = 1;
    int16_t NumJugadores = 4;
    int16_t CartasEnBaraja = 1;
    int16_t VentanaInformacion = 1;
    int16_t TurnoSalida = 1;
    int16_t DisenoReverso = 1;
    bool PermitirContrafallar = true;
    int16_t ObligacionMontar = 1;
    int16_t TipoBaraja = 1;
    bool CartasSiempreOrdenadas = false;
    bool AsOrosComodin = false;
    int16_t TipoMus = 2;
    bool DetallarPasos = true;
    int16_t La31Real = 1;
    int16_t JuegosPartida = 2;
    int16_t ImagenContrarios = 2;
    int16_t LimiteDescartes = 5;
    int16_t RestoInicial = 200;
    int16_t ApuestaSalida = 5;
    int16_t ApuestaMaxima = 25;
    int16_t LimitePartida = 3;
    int16_t PiedrasPorJuego = 30;

    // The match in progress.
    bool PartidaEnCurso = false;
    bool ManoEnCurso = false;
    int16_t NumMano = 0;
    PorAsiento<int16_t> ManosGanadas{};
    std::vector<TipoManoJugada> ManosJugadas =
        std::vector<TipoManoJugada>(kMaxManosJugadas + 1);

    bool operator==(const EstadoAplicacion&) const = default;
};

inline EstadoAplicacion estadoAplicacion;
inline const bool estadoAplicacionRegistrado = RegistraEstado(estadoAplicacion);

// The record of hand `mano` (from 1), growing the list when a long match passes its first
// capacity, so that every hand keeps its record.
TipoManoJugada& ManoJugada(int mano);

inline auto& JuegoActual = estadoAplicacion.JuegoActual;
inline auto& Sonido = estadoAplicacion.Sonido;
inline auto& VelocidadJuego = estadoAplicacion.VelocidadJuego;
inline auto& VocesJugadores = estadoAplicacion.VocesJugadores;
inline auto& SexoVoz = estadoAplicacion.SexoVoz;
inline auto& TonoVoz = estadoAplicacion.TonoVoz;
inline auto& VelocidadVoz = estadoAplicacion.VelocidadVoz;
inline auto& VozFemenina = estadoAplicacion.VozFemenina;
inline auto& VozMasculina = estadoAplicacion.VozMasculina;
inline auto& ErrorFichero = estadoAplicacion.ErrorFichero;
inline auto& DirDatos = estadoAplicacion.DirDatos;
inline auto& TextoMensaje = estadoAplicacion.TextoMensaje;
inline auto& NombreJugador = estadoAplicacion.NombreJugador;
inline auto& NivelJuego = estadoAplicacion.NivelJuego;
inline auto& EstadoJugador = estadoAplicacion.EstadoJugador;
inline auto& CartasJugador = estadoAplicacion.CartasJugador;
inline auto& ControlJuego = estadoAplicacion.ControlJuego;
inline auto& CaracterJugador = estadoAplicacion.CaracterJugador;
inline auto& PausaEntreJugadas = estadoAplicacion.PausaEntreJugadas;
inline auto& ModoJuego = estadoAplicacion.ModoJuego;
inline auto& LeyApertura = estadoAplicacion.LeyApertura;
inline auto& SentidoJuego = estadoAplicacion.SentidoJuego;
inline auto& SistemaReparto = estadoAplicacion.SistemaReparto;
inline auto& ComodinesEnJuego = estadoAplicacion.ComodinesEnJuego;
inline auto& NumJugadores = estadoAplicacion.NumJugadores;
inline auto& CartasEnBaraja = estadoAplicacion.CartasEnBaraja;
inline auto& VentanaInformacion = estadoAplicacion.VentanaInformacion;
inline auto& TurnoSalida = estadoAplicacion.TurnoSalida;
inline auto& DisenoReverso = estadoAplicacion.DisenoReverso;
inline auto& PermitirContrafallar = estadoAplicacion.PermitirContrafallar;
inline auto& ObligacionMontar = estadoAplicacion.ObligacionMontar;
inline auto& TipoBaraja = estadoAplicacion.TipoBaraja;
inline auto& CartasSiempreOrdenadas = estadoAplicacion.CartasSiempreOrdenadas;
inline auto& AsOrosComodin = estadoAplicacion.AsOrosComodin;
inline auto& TipoMus = estadoAplicacion.TipoMus;
inline auto& DetallarPasos = estadoAplicacion.DetallarPasos;
inline auto& La31Real = estadoAplicacion.La31Real;
inline auto& JuegosPartida = estadoAplicacion.JuegosPartida;
inline auto& ImagenContrarios = estadoAplicacion.ImagenContrarios;
inline auto& LimiteDescartes = estadoAplicacion.LimiteDescartes;
inline auto& RestoInicial = estadoAplicacion.RestoInicial;
inline auto& ApuestaSalida = estadoAplicacion.ApuestaSalida;
inline auto& ApuestaMaxima = estadoAplicacion.ApuestaMaxima;
inline auto& LimitePartida = estadoAplicacion.LimitePartida;
inline auto& PiedrasPorJuego = estadoAplicacion.PiedrasPorJuego;
inline auto& PartidaEnCurso = estadoAplicacion.PartidaEnCurso;
inline auto& ManoEnCurso = estadoAplicacion.ManoEnCurso;
inline auto& NumMano = estadoAplicacion.NumMano;
inline auto& ManosGanadas = estadoAplicacion.ManosGanadas;
inline auto& ManosJugadas = estadoAplicacion.ManosJugadas;

}  // namespace vdr
