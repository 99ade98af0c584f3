// Runs N seeded automatic matches of a game on the silent view and prints a summary: hands played,
// points per seat, winners and time, and the checks made at the end of every hand; with
// --detalle, every hand record of every match. Every seat is a computer player; pauses take no
// time and nothing is drawn. A fault found by the checks makes the exit status 1.
//
//   partidas JUEGO [N] [SEMILLA] [--detalle] [--variadas] [--niveles A,B,C,D]
//       JUEGO: brisca, tute, cinquillo, pumba, chinchon, mus, blackjack, siete or poker
//       (Mus: the figures per seat are per pair, 1 and 2). Póker's hands are each checked
//       against an independent reckoning of the pot; --variadas plays every deck, joker
//       count and opening law in turn, with the money settings varying too.
//       --niveles: "Nivel del juego" of seats 1..4.

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

#include "ronda.h"

int main(int argc, char** argv) {
    using namespace vdr;
    const std::map<std::string, int16_t> juegos = {
        {"tute", kTute},   {"brisca", kBrisca},     {"cinquillo", kCinquillo},
        {"pumba", kPumba}, {"chinchon", kChinchon}, {"mus", kMus}, {"blackjack", kBlackJack},
        {"siete", kSieteYMedia}, {"poker", kPoker}};
    if (argc < 2 || !juegos.count(argv[1])) {
        std::fprintf(stderr,
                     "uso: partidas brisca|tute|cinquillo|pumba|chinchon|mus|blackjack|siete|poker [N] [SEMILLA]\n");
        return 2;
    }
    automatica::Ronda ronda;
    ronda.juego = juegos.at(argv[1]);
    ronda.partidas = argc > 2 ? std::atoi(argv[2]) : 100;
    ronda.semilla = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    for (int a = 4; a < argc; ++a) {
        ronda.detalle = ronda.detalle || std::string(argv[a]) == "--detalle";
        ronda.variadas = ronda.variadas || std::string(argv[a]) == "--variadas";
        if (std::string(argv[a]) == "--niveles" && a + 1 < argc) {
            int n[4] = {};
            if (std::sscanf(argv[a + 1], "%d,%d,%d,%d", &n[0], &n[1], &n[2], &n[3]) == 4)
                for (int s = 0; s < 4; ++s) ronda.niveles[s] = n[s];
        }
    }

    automatica::Prepara();
    const auto inicio = std::chrono::steady_clock::now();
    const automatica::ResultadoRonda res = automatica::JuegaRonda(ronda);
    const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();

    std::fputs(res.registros.c_str(), stdout);
    std::printf("%s: %d partidas, %ld manos, %.2f s (%.1f partidas/s, %.1f manos/s)\n", argv[1],
                ronda.partidas, res.manos, segundos, ronda.partidas / segundos, res.manos / segundos);
    std::fputs(res.resumen.c_str(), stdout);
    std::printf("  %ld comprobaciones, %ld faltas\n", res.recuento.comprobaciones, res.recuento.faltas);
    for (const auto& d : res.recuento.detalles) std::printf("  falta: %s\n", d.c_str());
    return res.recuento.faltas == 0 ? 0 : 1;
}
