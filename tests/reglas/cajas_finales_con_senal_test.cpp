// The end of the program (a signal) while a box at the end of a hand or of a match is shown
// keeps what the box showed. In "Final de la mano" the hand's result stands: the file, read
// back into a fresh state and continued, deals the next hand (or ends the match that hand
// ended), the hand counted once. In "Final de Partida" or the history question the finished
// match stays in the file: the next start shows its end and asks once. A match whose record
// the person has just added to the history is not kept, so it never has two records.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model/partida.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/terminacion.h"
#include "reglas/comienzos_de_mano.h"

namespace {

using namespace vdr;
using prueba::Comienzo;

// The box the end comes in.
enum class Momento { Ninguno, FinalDeLaMano, FinalDePartida, PreguntaHistorico, TrasElSi };

// Computer players whose history question is answered Sí and counted. The end may come
// while it is asked (the box closed by it answers nothing) or right after the Sí.
class JugadoresQueResponden final : public prueba::JugadoresSilenciosos {
public:
    bool Pregunta(const std::string&, const std::string&, int, int) override {
        // A box opened once the end has come is not shown: nobody is left to answer it.
        if (TerminacionPedida()) return false;
        ++preguntas;
        if (momento == Momento::PreguntaHistorico) {
            PideTerminacion();
            return false;
        }
        if (momento == Momento::TrasElSi) PideTerminacion();
        return true;
    }
    Momento momento = Momento::Ninguno;
    int preguntas = 0;
};

// One run of a match, and what was shown in it.
struct Corrida {
    std::vector<Comienzo> comienzos;
    // For each "Final de la mano" shown, the hand in play: its place among the starts.
    std::vector<size_t> finalesDeMano;
    int finalesDePartida = 0;
    int preguntas = 0;
    // The match ended by itself, and how.
    bool terminada = false;
    PorAsiento<int16_t> ganadas{};
    int16_t ganador = 0;
    // The game's file as the end wrote it, when the end came.
    std::optional<std::string> fichero;
};

struct Juego {
    const char* nombre;
    int16_t juego;
};
// Printed by its name: raw bytes are unreadable, and uninitialised padding under valgrind.
void PrintTo(const Juego& j, std::ostream* os) { *os << j.nombre; }

class CajasFinalesConSenal : public prueba::PartidaContinuada, public ::testing::WithParamInterface<Juego> {
protected:
    void SetUp() override {
        PartidaContinuada::SetUp();
        InstalaJugadores(&jugadores_);
    }
    void TearDown() override {
        OlvidaTerminacion();
        PartidaContinuada::TearDown();
    }

    // Counts the boxes of the match's end and brings the end of the program in the one
    // `momento` names (the `mano`-th "Final de la mano", from 1).
    void VigilaCajas(Corrida& c, Momento momento, int mano) {
        jugadores_.momento = momento;
        jugadores_.preguntas = 0;
        vista_.alMensaje = [this, &c, momento, mano](const std::string& titulo) {
            if (titulo == "Final de la mano") {
                c.finalesDeMano.push_back(vista_.comienzos.size() - 1);
                if (momento == Momento::FinalDeLaMano && static_cast<int>(c.finalesDeMano.size()) == mano)
                    PideTerminacion();
            } else if (titulo == "Final de Partida") {
                ++c.finalesDePartida;
                if (momento == Momento::FinalDePartida) PideTerminacion();
            }
        };
    }

    // A new match of the game prepared, from `semilla`; when the end comes, the game's file
    // is written as the program's end writes it.
    Corrida Juega(uint64_t semilla, Momento momento, int mano = 0) {
        Corrida c;
        vista_.comienzos.clear();
        VigilaCajas(c, momento, mano);
        decide = [this] { AnotaSalida(); };
        ElAzar().FijaSemilla(semilla);
        PreparaBaraja();
        c.terminada = EjecutaDriver(ComienzaPartida) && !PartidaEnCurso;
        decide = nullptr;
        vista_.alMensaje = nullptr;
        c.comienzos = vista_.comienzos;
        c.preguntas = jugadores_.preguntas;
        c.ganadas = ManosGanadas;
        c.ganador = GanadorPartida;
        if (TerminacionPedida()) {
            const std::optional<Guardado> escrito = GuardaJuegoPreparado();
            EXPECT_TRUE(escrito && *escrito);
            c.fichero = Lee(NombreFicheroJuego(JuegoActual));
            OlvidaTerminacion();
        }
        return c;
    }

    // The file read back at a new start and continued to the first wait of its first hand.
    Corrida Continua(const std::string& fichero, int16_t juego, std::optional<Comienzo>& primera) {
        Corrida c;
        VigilaCajas(c, Momento::Ninguno, 0);
        primera = PartidaContinuada::Continua(fichero, juego, c.terminada, c.ganadas, c.ganador);
        vista_.alMensaje = nullptr;
        c.preguntas = jugadores_.preguntas;
        return c;
    }

    size_t RegistrosHistoricos() const {
        return std::filesystem::exists(carpeta / NombreFicheroHistorico(JuegoActual)) ? LeeHistorico().size() : 0;
    }
    void BorraHistorico(int16_t juego) const { std::filesystem::remove(carpeta / NombreFicheroHistorico(juego)); }

    // The file holds a match in progress whose hands won are those its records mark (where
    // a hand won is a record's mark).
    void CompruebaFichero(const std::string& fichero, int16_t juego) {
        FicheroEnEstadoNuevo(fichero, juego);
        LeeConfiguracionJuego();
        ASSERT_TRUE(PartidaEnCurso) << "the file holds no match";
        if (juego == kMus || juego == kBlackJack || juego == kSieteYMedia || juego == kPoker) return;
        PorAsiento<int16_t> marcadas{};
        for (int h = 1; h <= NumMano; ++h)
            for (int s = 1; s <= 4; ++s) marcadas[static_cast<size_t>(s)] += ManosJugadas[h].Marcas[s][1] == 1;
        EXPECT_EQ(marcadas, ManosGanadas) << "hands won that the records do not mark";
    }

    // Continued, the match shows its end once, asks once when it has a winner and, on Sí,
    // adds one record: it ends as the whole match did.
    void CompruebaQueTermina(const std::string& fichero, int16_t juego, const Corrida& entera) {
        std::optional<Comienzo> primera;
        const Corrida continuada = Continua(fichero, juego, primera);
        EXPECT_FALSE(primera) << "a hand is dealt after the match's last:\n  " << *primera;
        EXPECT_TRUE(continuada.terminada);
        EXPECT_EQ(continuada.ganadas, entera.ganadas);
        EXPECT_EQ(continuada.ganador, entera.ganador);
        EXPECT_EQ(continuada.finalesDePartida, 1);
        EXPECT_EQ(continuada.preguntas, entera.preguntas);
        EXPECT_EQ(RegistrosHistoricos(), static_cast<size_t>(entera.preguntas));
    }

    JugadoresQueResponden jugadores_;
};

// The "Final de la mano" boxes the end comes in (from 1): the second hand's, the first of a
// hand that wins a juego of Mus before the last, and the last hand's, which ends the match.
std::vector<int> FinalesElegidos(const Corrida& entera) {
    std::vector<int> elegidos;
    const int n = static_cast<int>(entera.finalesDeMano.size());
    if (n >= 2) elegidos.push_back(2);
    for (int k = 0; k + 1 < n; ++k) {
        const size_t mano = entera.finalesDeMano[static_cast<size_t>(k)];
        if (mano + 1 < entera.comienzos.size() && entera.comienzos[mano + 1].mano == 1 && k + 1 != 2) {
            elegidos.push_back(k + 1);
            break;
        }
    }
    if (n >= 1 && n != 2) elegidos.push_back(n);
    return elegidos;
}

TEST_P(CajasFinalesConSenal, WhatTheBoxShowedIsKept) {
    const int16_t juego = GetParam().juego;
    automatica::PreparaPartida(juego);
    const EstadosGuardados preparada;
    constexpr uint64_t kSemilla = 1;
    BorraHistorico(juego);
    const Corrida entera = Juega(kSemilla, Momento::Ninguno);
    ASSERT_TRUE(entera.terminada) << "the match did not end";
    ASSERT_EQ(entera.finalesDePartida, 1);
    ASSERT_GE(entera.finalesDeMano.size(), 2u);

    // In "Final de la mano": the next hand, or the match's end.
    const std::vector<int> finales = FinalesElegidos(entera);
    if (juego == kMus) {
        ASSERT_EQ(finales.size(), 3u) << "no hand wins a juego before the last";
    }
    for (const int mano : finales) {
        SCOPED_TRACE("the end in \"Final de la mano\" " + std::to_string(mano));
        preparada.Restaura();
        BorraHistorico(juego);
        const Corrida cortada = Juega(kSemilla, Momento::FinalDeLaMano, mano);
        ASSERT_TRUE(cortada.fichero);
        EXPECT_FALSE(cortada.terminada);
        CompruebaFichero(*cortada.fichero, juego);
        const size_t interrumpida = cortada.finalesDeMano.back();
        if (interrumpida + 1 < entera.comienzos.size()) {
            const Comienzo& siguiente = entera.comienzos[interrumpida + 1];
            std::optional<Comienzo> primera;
            Continua(*cortada.fichero, juego, primera);
            EXPECT_TRUE(primera && *primera == siguiente)
                << "not continued by the next hand:\n  next  " << siguiente << "\n  continued "
                << (primera ? ::testing::PrintToString(*primera) : "no hand");
        } else {
            CompruebaQueTermina(*cortada.fichero, juego, entera);
        }
    }

    // In "Final de Partida" and in the history question: the finished match stays.
    for (const Momento momento : {Momento::FinalDePartida, Momento::PreguntaHistorico}) {
        if (momento == Momento::PreguntaHistorico && entera.preguntas == 0) continue;
        SCOPED_TRACE(momento == Momento::FinalDePartida ? "the end in \"Final de Partida\""
                                                        : "the end in the history question");
        preparada.Restaura();
        BorraHistorico(juego);
        const Corrida cortada = Juega(kSemilla, momento);
        ASSERT_TRUE(cortada.fichero);
        EXPECT_EQ(RegistrosHistoricos(), 0u);
        CompruebaFichero(*cortada.fichero, juego);
        CompruebaQueTermina(*cortada.fichero, juego, entera);
    }

    // Right after Sí: the record is added, and the match is over.
    if (entera.preguntas == 1) {
        SCOPED_TRACE("the end right after Sí");
        preparada.Restaura();
        BorraHistorico(juego);
        const Corrida cortada = Juega(kSemilla, Momento::TrasElSi);
        ASSERT_TRUE(cortada.fichero);
        EXPECT_EQ(RegistrosHistoricos(), 1u);
        std::optional<Comienzo> primera;
        const Corrida continuada = Continua(*cortada.fichero, juego, primera);
        EXPECT_FALSE(PartidaEnCurso);
        EXPECT_FALSE(primera);
        EXPECT_EQ(continuada.finalesDePartida, 0);
        EXPECT_EQ(continuada.preguntas, 0);
        EXPECT_EQ(RegistrosHistoricos(), 1u);
    }
}

INSTANTIATE_TEST_SUITE_P(Juegos, CajasFinalesConSenal,
                         ::testing::Values(Juego{"poker", kPoker}, Juego{"blackjack", kBlackJack},
                                           Juego{"tute", kTute}, Juego{"brisca", kBrisca},
                                           Juego{"siete", kSieteYMedia}, Juego{"cinquillo", kCinquillo},
                                           Juego{"mus", kMus}, Juego{"chinchon", kChinchon},
                                           Juego{"pumba", kPumba}),
                         [](const auto& info) { return std::string(info.param.nombre); });

}  // namespace
