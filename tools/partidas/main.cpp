// Runs N seeded automatic matches of a game on the silent view and prints a summary: hands played,
// points per seat, winners and time, and the checks made on every deal; with --detalle, every
// hand record of every match. Every seat is a computer player; pauses take no time and
// nothing is drawn. A fault found by the checks makes the exit status 1; a command line
// that cannot be played, 2; --help (or -h) prints the usage and every option, and 0.
//
//   partidas JUEGO [N] [SEMILLA] [--detalle] [--variadas] [--niveles A,B,C,D] [--jugadores 2|3|4]
//       JUEGO: brisca, tute, cinquillo, pumba, chinchon, mus, blackjack, siete or poker
//       (Mus: the figures per seat are per pair, 1 and 2). Póker's hands are each checked
//       against an independent reckoning of the pot; --variadas plays every deck, joker
//       count and opening law in turn, with the money settings varying too.
//       --niveles: "Nivel del juego" of seats 1..4, each 0..100.
//       --jugadores: the players at the table; the seats switched off change with the seed,
//       among those the players window lets go (none in Cinquillo and Mus).

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "opciones.h"
#include "ronda.h"

int main(int argc, char** argv) {
    const automatica::Orden orden =
        automatica::LeeOrden(std::vector<std::string>(argv + 1, argv + argc));
    if (orden.ayuda) {
        std::fputs(automatica::kUsoPartidas, stdout);
        std::fputs(automatica::kAyudaPartidas, stdout);
        return 0;
    }
    if (!orden.error.empty()) {
        std::fprintf(stderr, "partidas: %s\n%s", orden.error.c_str(), automatica::kUsoPartidas);
        return 2;
    }
    const automatica::Ronda& ronda = orden.ronda;

    automatica::Prepara();
    const auto inicio = std::chrono::steady_clock::now();
    const automatica::ResultadoRonda res = automatica::JuegaRonda(ronda);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    std::fputs(res.registros.c_str(), stdout);
    std::printf("%s: %d partidas, %ld manos, %.2f s (%.1f partidas/s, %.1f manos/s)\n", argv[1],
                ronda.partidas, res.manos, segundos, ronda.partidas / segundos, res.manos / segundos);
    std::fputs(res.resumen.c_str(), stdout);
    std::printf("  %ld comprobaciones, %ld faltas\n", res.recuento.comprobaciones, res.recuento.faltas);
    std::printf("  cartas comprobadas en %ld de %ld repartos\n", res.recuento.repartosComprobados,
                res.recuento.repartos);
    for (const auto& d : res.recuento.detalles) std::printf("  falta: %s\n", d.c_str());
    return res.recuento.faltas == 0 ? 0 : 1;
}
