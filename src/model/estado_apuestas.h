#pragma once
// Shared state of the chips and stakes.

#include <cstdint>

#include "core/reinicio.h"

namespace vdr {

constexpr int kMaxFichasApostadas = 150;

struct EstadoApuestas {
    // [seat 0..4][kind 0..6]; seat 0 is the pot, kind 0 unused.
    int16_t Fichas[5][7]{};
    int16_t FichasDesglose[7]{};
    // [seat 0..4][serie 0..4][row 0..5]; the row is the betting phase of the stake.
    int16_t Apuestas[5][5][6]{};
    int16_t FichasApostadas[5][5][kMaxFichasApostadas + 1]{};
    int16_t NumFichasApostadas[5][5]{};
    // Snapshots taken when a hand of a betting game starts.
    int16_t FondosInicio[5]{};
    int16_t ApuestasInicio[5][6]{};
    bool RondaApuestasEnCurso = false;
    // The highest stake of the betting round, which the others must equal (in Mus the
    // standing envite, 999 an órdago).
    int16_t ApuestaMayor = 0;

    // The betting turn of a person and of the computer (in Mus the envites: 0 a pass or a
    // refusal, 999 an órdago): what the person set on the panel, what the computer decided,
    // what the driver applies, who made the last bet or raise and the turns since then.
    int16_t ApuestaManual = 0;
    int16_t ApuestaAutomatica = 0;
    int16_t ApuestaDecidida = 0;
    int16_t JugadorUltimaApuesta = 0;
    int16_t TurnosSinSubir = 0;
    // Mus: the answers the seat in turn may give, worked out for it by the game.
    bool PuedeEnvidar = false;
    bool PuedeAceptar = false;
    bool HablaSolo = false;
    bool HablaPorPareja = false;
    bool PasaSolo = false;
    bool NoPuedePasar = false;
    // Mus: the "+" or "-" button of the panel is held down.
    bool PulsadoMas = false;
    bool PulsadoMenos = false;
    // Siete y media: the bank passes to NuevaBanca at the next hand.
    bool CambiaBanca = false;
    int16_t NuevaBanca = 0;

    bool operator==(const EstadoApuestas&) const = default;
};

inline EstadoApuestas estadoApuestas;
inline const bool estadoApuestasRegistrado = RegistraEstado(estadoApuestas);

inline constexpr int16_t ValorFicha[7] = {0, 1, 2, 5, 10, 20, 50};
inline auto& Fichas = estadoApuestas.Fichas;
inline auto& FichasDesglose = estadoApuestas.FichasDesglose;
inline auto& Apuestas = estadoApuestas.Apuestas;
inline auto& FichasApostadas = estadoApuestas.FichasApostadas;
inline auto& NumFichasApostadas = estadoApuestas.NumFichasApostadas;
inline auto& FondosInicio = estadoApuestas.FondosInicio;
inline auto& ApuestasInicio = estadoApuestas.ApuestasInicio;
inline auto& RondaApuestasEnCurso = estadoApuestas.RondaApuestasEnCurso;
inline auto& ApuestaMayor = estadoApuestas.ApuestaMayor;
inline auto& ApuestaManual = estadoApuestas.ApuestaManual;
inline auto& ApuestaAutomatica = estadoApuestas.ApuestaAutomatica;
inline auto& ApuestaDecidida = estadoApuestas.ApuestaDecidida;
inline auto& JugadorUltimaApuesta = estadoApuestas.JugadorUltimaApuesta;
inline auto& TurnosSinSubir = estadoApuestas.TurnosSinSubir;
inline auto& PuedeEnvidar = estadoApuestas.PuedeEnvidar;
inline auto& PuedeAceptar = estadoApuestas.PuedeAceptar;
inline auto& HablaSolo = estadoApuestas.HablaSolo;
inline auto& HablaPorPareja = estadoApuestas.HablaPorPareja;
inline auto& PasaSolo = estadoApuestas.PasaSolo;
inline auto& NoPuedePasar = estadoApuestas.NoPuedePasar;
inline auto& PulsadoMas = estadoApuestas.PulsadoMas;
inline auto& PulsadoMenos = estadoApuestas.PulsadoMenos;
inline auto& CambiaBanca = estadoApuestas.CambiaBanca;
inline auto& NuevaBanca = estadoApuestas.NuevaBanca;

}  // namespace vdr
