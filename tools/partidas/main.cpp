// Runs N seeded automatic matches of a game on the silent view and prints a summary: hands played,
// points per seat, winners and time; with --detalle, every hand record of every match.
// Every seat is a computer player; pauses take no time and nothing is drawn.
//
//   partidas JUEGO [N] [SEMILLA] [--detalle] [--variadas] [--niveles A,B,C,D]
//       JUEGO: brisca, tute, cinquillo, pumba, chinchon, mus, blackjack, siete or poker
//       (Mus: the figures per seat are per pair, 1 and 2). Póker's hands are each checked
//       against an independent reckoning of the pot; --variadas plays every deck, joker
//       count and opening law in turn, with the money settings varying too.
//       --niveles: "Nivel del juego" of seats 1..4.

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <map>
#include <string>

#include "automatica.h"
#include "comprueba_poker.h"
#include "model/estado_marcador.h"
#include "model/fichas.h"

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
    const int16_t juego = juegos.at(argv[1]);
    const int n = argc > 2 ? std::atoi(argv[2]) : 100;
    const uint64_t semilla = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;

    automatica::Prepara();

    int manos = 0;
    // Against a bank: what the bank won over every hand.
    long long banca = 0;
    int victorias[5] = {};
    long long tantos[5] = {};
    const auto inicio = std::chrono::steady_clock::now();
    bool detalle = false;
    bool variadas = false;
    for (int a = 4; a < argc; ++a) {
        detalle = detalle || std::string(argv[a]) == "--detalle";
        variadas = variadas || std::string(argv[a]) == "--variadas";
        if (std::string(argv[a]) == "--niveles" && a + 1 < argc) {
            int niveles[4] = {};
            if (std::sscanf(argv[a + 1], "%d,%d,%d,%d", &niveles[0], &niveles[1], &niveles[2], &niveles[3]) == 4) {
                for (int s = 1; s <= 4; ++s) NivelJuego[s] = static_cast<int16_t>(niveles[s - 1]);
            }
        }
    }
    automatica::VistaComprobadoraPoker comprobadora;
    if (juego == kPoker) InstalaVista(&comprobadora);
    int masLarga = 0;
    int acabadas = 0;
    for (int i = 0; i < n; ++i) {
        automatica::PreparaPartida(juego);
        if (juego == kPoker && variadas) automatica::VariaPoker(static_cast<uint64_t>(i));
        comprobadora.dinero = 4 * RestoInicial;
        automatica::JuegaPartida(semilla + static_cast<uint64_t>(i));
        masLarga = std::max<int>(masLarga, NumMano);
        if (juego == kPoker) {
            int conFichas = 0;
            for (int s = 1; s <= 4; ++s) conFichas += SumaFichas(s) > 0;
            acabadas += conFichas == 1 && SumaFichas(GanadorPartida) == comprobadora.dinero;
        }
        if (detalle) std::fputs(automatica::ResumenPartida(semilla + static_cast<uint64_t>(i)).c_str(), stdout);
        manos += NumMano;
        ++victorias[GanadorPartida];
        for (int h = 1; h <= NumMano && h <= kMaxManosJugadas; ++h) banca += ManosJugadas[h].Resultado;
        for (int s = 1; s <= 4; ++s) {
            for (int h = 1; h <= NumMano && h <= kMaxManosJugadas; ++h) tantos[s] += ManosJugadas[h].Anotacion[s].value_or(Puntos(0)).Entero();
        }
    }
    const double segundos =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
    std::printf("%s: %d partidas, %d manos, %.2f s (%.1f partidas/s, %.1f manos/s)\n", argv[1],
                n, manos, segundos, n / segundos, manos / segundos);
    std::printf("  la partida más larga: %d manos\n", masLarga);
    if (juego == kPoker) {
        std::printf("  %d partidas acabadas con todas las fichas en un asiento; %ld repartos del "
                    "bote comprobados, %ld faltas, %ld mensajes de límites\n",
                    acabadas, comprobadora.manos, comprobadora.faltas,
                    comprobadora.mensajesDeComputadora);
        for (const auto& d : comprobadora.detalles) std::printf("  falta: %s\n", d.c_str());
        InstalaVista(nullptr);
    }
    if (juego == kBlackJack) {
        std::printf("  la banca ganó %lld en %d manos (%.1f manos/s)\n", banca, manos,
                    manos / segundos);
        return 0;
    }
    for (int s = 1; s <= 4; ++s) {
        std::printf("  asiento %d: %d partidas ganadas, %lld tantos anotados\n", s, victorias[s],
                    tantos[s]);
    }
    return 0;
}
