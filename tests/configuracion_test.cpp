// The main and per-game configuration files, byte for byte against hand-made fixtures.

#include <array>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "model/configuracion.h"
#include "model/estado_piedras.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/fichas.h"
#include "model/partida_entre_manos.h"
#include "harness/falsos.h"
#include "platform/ficheros.h"
#include "model/estado_mesa.h"
#include "model/turno.h"
#include "model/mensajes.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

std::string Lee(const fs::path& p) { return prueba::LeeFichero(p); }

// Fixtures are read from the folder named by VENDRILA_FIXTURES, as bytes.
std::string Fixture(const std::string& nombre) { return Lee(fs::path(VENDRILA_FIXTURES) / nombre); }

void Escribe(const fs::path& p, const std::string& bytes) { prueba::EscribeFichero(p, bytes); }

// A main record with some columns replaced.
std::string General(std::initializer_list<std::pair<int, std::string>> cambios) {
    // The fixture's quoted record is taken without its quotes, from index 1 for 125 characters, so
    // column 1 of a change is index 0. For example {5, "101"} overwrites columns 5 to 7. The
    // record is then quoted again and ended with CR LF.
    std::string r = Fixture("VDR32.INI").substr(1, 125);
    for (const auto& [col, texto] : cambios) r.replace(col - 1, texto.size(), texto);
    return "\"" + r + "\"\r\n";
}

class ConfiguracionGeneral : public ::testing::Test {
protected:
    prueba::EntornoPruebas entorno;
    fs::path Fichero() const { return entorno.Carpeta() / "VDR32.INI"; }
};

// With no file, the reader writes the fixture's first-start bytes, shows one box of three lines,
// and leaves the defaults in memory.
TEST_F(ConfiguracionGeneral, MissingFileIsCreatedWithFirstStartValuesThenAnnounced) {
    LeeConfiguracionGeneral();
    EXPECT_EQ(Lee(Fichero()), Fixture("VDR32.INI"));
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Error en la carga de datos iniciales");
    EXPECT_EQ(entorno.mensajes.mostrados[0].texto,
              "No se encuentra  el  fichero  de inicialización VDR32.INI. Se ha creado "
              "automáticamente con los valores establecidos por defecto.");
    EXPECT_EQ(entorno.mensajes.mostrados[0].lineas, 3);
    EXPECT_EQ(JuegoActual, kPoker);
    EXPECT_EQ(VelocidadJuego, 50);
}

// Both voice numbers are set nonzero first; VoicesNeedASpeechEngine reads the same fixture without
// them and gets VocesJugadores false.
TEST_F(ConfiguracionGeneral, ReadsEveryFieldAndWritesTheSameBytes) {
    VozFemenina = 1;
    VozMasculina = 2;
    Escribe(Fichero(), Fixture("VDR32-mus.INI"));
    LeeConfiguracionGeneral();
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    EXPECT_EQ(JuegoActual, kMus);
    EXPECT_TRUE(Sonido);
    EXPECT_EQ(VelocidadJuego, 100);
    EXPECT_TRUE(VocesJugadores);
    EXPECT_EQ((std::array<int16_t, 4>{SexoVoz[1], SexoVoz[2], SexoVoz[3], SexoVoz[4]}),
              (std::array<int16_t, 4>{1, 2, 1, 2}));
    EXPECT_EQ(TonoVoz[1], 75);
    EXPECT_EQ(VelocidadVoz[1], 40);
    EXPECT_EQ(TonoVoz[3], 100);
    EXPECT_EQ(VelocidadVoz[4], 100);
    // The file is removed before saving so that the comparison sees only what the save writes.
    fs::remove(Fichero());
    ASSERT_TRUE(GuardaConfiguracionGeneral());
    EXPECT_EQ(Lee(Fichero()), Fixture("VDR32-mus.INI"));
}

// The values expected in memory after the read, and whether the file's bytes changed.
struct CasoGeneral {
    const char* nombre;
    std::initializer_list<std::pair<int, std::string>> cambios;
    int16_t juego, velocidad, sexo1, tono1;
    bool reescrito;
    const char* nombrado;  // what the one box says of the file; nullptr: no box
};

// Worked cases: game 50 and 99 fall back to 51 with a box, while game 59 is kept silently. Speed
// 000 is accepted and 101 is not. Pitch 999 becomes 50 with a box, and a blank pitch reads as 0
// silently. Only text that is not a number rewrites the file.
TEST_F(ConfiguracionGeneral, DamagedAndOutOfRangeValues) {
    const CasoGeneral casos[] = {
        {"game 50", {{1, "50"}}, 51, 50, 2, 0, false, "el juego elegido"},
        {"game 99", {{1, "99"}}, 51, 50, 2, 0, false, "el juego elegido"},
        {"game 59", {{1, "59"}}, 59, 50, 2, 0, false, nullptr},
        {"speed 101", {{5, "101"}}, 51, 50, 2, 0, false, "la velocidad del juego"},
        {"speed 0", {{5, "000"}}, 51, 0, 2, 0, false, nullptr},
        {"sex 3", {{11, "3"}}, 51, 50, 2, 0, false, "las voces de los jugadores"},
        {"sex blank", {{11, " "}}, 51, 50, 2, 0, false, "las voces de los jugadores"},
        {"pitch 999", {{12, "999"}}, 51, 50, 2, 50, false, "las voces de los jugadores"},
        {"pitch blank", {{12, "   "}}, 51, 50, 2, 0, false, nullptr},
        {"game not a number", {{1, "X1"}}, 51, 50, 2, 0, true, "VDR32.INI está dañado"},
        {"speed not a number", {{5, "a50"}}, 51, 50, 2, 0, true, "VDR32.INI está dañado"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ReiniciaEstado();
        // ReiniciaEstado is followed by pointing DirDatos back at the test folder, so that every
        // read and write stays there.
        DirDatos = entorno.Carpeta().string() + "/";
        entorno.mensajes.mostrados.clear();
        const std::string original = General(c.cambios);
        Escribe(Fichero(), original);
        LeeConfiguracionGeneral();
        EXPECT_EQ(JuegoActual, c.juego);
        EXPECT_EQ(VelocidadJuego, c.velocidad);
        EXPECT_EQ(SexoVoz[1], c.sexo1);
        EXPECT_EQ(TonoVoz[1], c.tono1);
        if (c.nombrado) {
            ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
            const auto& caja = entorno.mensajes.mostrados[0];
            EXPECT_EQ(caja.titulo, "Error en la carga de datos iniciales");
            EXPECT_NE(caja.texto.find("VDR32.INI"), std::string::npos) << caja.texto;
            EXPECT_NE(caja.texto.find(c.nombrado), std::string::npos) << caja.texto;
        } else {
            EXPECT_TRUE(entorno.mensajes.mostrados.empty());
        }
        // Only a value that cannot be read rewrites the file; one out of range is mended in
        // memory.
        EXPECT_EQ(Lee(Fichero()) != original, c.reescrito);
    }
}

TEST_F(ConfiguracionGeneral, VoicesNeedASpeechEngine) {
    Escribe(Fichero(), Fixture("VDR32-mus.INI"));
    LeeConfiguracionGeneral();
    EXPECT_FALSE(VocesJugadores);
    GuardaConfiguracionGeneral();
    // Rewritten after a read with no speech engine, the voices field of the record holds 0.
    EXPECT_EQ(Lee(Fichero()).substr(8, 2), "0 ");
}

TEST_F(ConfiguracionGeneral, AnUnreadableFileIsReportedAndNeverOverwritten) {
    // A directory at the file's path makes the read fail without the file being missing. The
    // defaults apply, and the directory must still be there afterwards.
    fs::create_directory(Fichero());
    LeeConfiguracionGeneral();
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].texto,
              "No se puede leer el fichero de inicialización VDR32.INI. Se usan los valores "
              "establecidos por defecto y el fichero se deja como está.");
    EXPECT_TRUE(fs::is_directory(Fichero()));
    EXPECT_EQ(JuegoActual, kPoker);
}

TEST_F(ConfiguracionGeneral, AFailedCreationSaysSo) {
    // The data folder does not exist, so writing the first-start file cannot succeed and the box
    // has to say so.
    DirDatos = (entorno.Carpeta() / "no-existe").string() + "/";
    LeeConfiguracionGeneral();
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_NE(entorno.mensajes.mostrados[0].texto.find("no se ha podido crear"), std::string::npos);
}

// The state that the Tute fixture holds: a match in its third hand.
void PonPartidaDeTute() {
    // Arrays run from seat 1 to 4 and index 0 is unused. Seat 3's state 2 is the switched-off seat
    // that the comment below refers to.
    JuegoActual = kTute;
    const char* nombres[] = {"", "José", "Jugador2", "Ana María", "Pepe"};
    const int16_t niveles[] = {0, 70, 50, 30, 100};
    for (int s = 1; s <= 4; ++s) {
        NombreJugador[s] = nombres[s];
        NivelJuego[s] = niveles[s];
    }
    EstadoJugador = {0, 1, 1, 2, 1};
    CartasJugador = {0, 1, 1, 1, 2};
    ControlJuego = {0, 1, 1, 1, 2};
    CaracterJugador = {0, 3, 3, 1, 2};
    PausaEntreJugadas = true;
    ModoJuego = 2;
    SentidoJuego = 2;
    NumJugadores = 3;
    DisenoReverso = 4;
    PermitirContrafallar = false;
    ObligacionMontar = 2;
    CartasSiempreOrdenadas = true;
    PartidaEnCurso = true;
    JugadorBanca = 2;
    Sentido = -1;
    LimitePartida = 3;
    ManosGanadas = {0, 1, 0, 0, 1};
    auto& h1 = ManosJugadas[1];
    h1.Sale = "José";
    h1.Marcas[1][1] = 1;
    h1.Anotacion = {std::nullopt, Puntos(78), Puntos(42), std::nullopt, Puntos(10)};
    h1.Contador[1] = 1;
    h1.Anotacion[1] = Puntos(78);
    auto& h2 = ManosJugadas[2];
    h2.Sale = "Pepe";
    h2.Resultado = -5;
    h2.Marcas[4][1] = 1;
    h2.Anotacion = {std::nullopt, Puntos(0), Puntos(0), std::nullopt, Puntos(130)};
    h2.Detalle[4] = "Tute de Reyes";
    h2.Contador[4] = 2;
    // Two hands played, the second led by seat 1; the third has begun, led by the seat after
    // it against the reversed direction, past the switched-off seat 3.
    NumMano = 2;
    JugadorMano = 1;
    // The between-hands snapshot is taken at the end of hand 2 with seat 1 leading. The save
    // writes that snapshot, not the hand 3 set just after.
    AnotaPartidaEntreManos();
    NumMano = 3;
    JugadorMano = 4;
    ManoEnCurso = true;
}

class ConfiguracionJuego : public ::testing::Test {
protected:
    prueba::EntornoPruebas entorno;
    fs::path Fichero(const char* nombre = "VDR5332.INI") const { return entorno.Carpeta() / nombre; }
};

// Reading back gives the snapshot (hand 2, seat 1), and the Detalle comes back padded to 20
// characters: "Tute de Reyes" is 13 characters followed by 7 spaces.
TEST_F(ConfiguracionJuego, SavesASavedMatchByteForByteAndReadsItBack) {
    PonPartidaDeTute();
    ASSERT_TRUE(GuardaConfiguracionJuego());
    EXPECT_EQ(Lee(Fichero()), Fixture("VDR5332.INI"));
    // The hand in play is left as it stands.
    EXPECT_EQ(JugadorMano, 4);
    EXPECT_EQ(NumMano, 3);

    ReiniciaEstado();
    DirDatos = entorno.Carpeta().string() + "/";
    JuegoActual = kTute;
    LeeConfiguracionJuego();
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    EXPECT_EQ(NombreJugador[1], "José");
    EXPECT_EQ(NombreJugador[3], "Ana María");
    EXPECT_EQ(NivelJuego[1], 70);
    EXPECT_EQ(EstadoJugador[3], 2);
    EXPECT_EQ(CaracterJugador[1], 3);
    EXPECT_EQ(ModoJuego, 2);
    EXPECT_FALSE(PermitirContrafallar);
    EXPECT_TRUE(CartasSiempreOrdenadas);
    EXPECT_TRUE(PartidaEnCurso);
    EXPECT_EQ(NumMano, 2);
    EXPECT_EQ(JugadorMano, 1);
    EXPECT_EQ(Sentido, -1);
    EXPECT_EQ(ManosGanadas[4], 1);
    EXPECT_EQ(ManosJugadas[1].Sale, "José");
    EXPECT_EQ(ManosJugadas[1].Anotacion[1], Puntos(78));
    EXPECT_EQ(ManosJugadas[2].Resultado, -5);
    EXPECT_EQ(ManosJugadas[2].Detalle[4], "Tute de Reyes       ");
    EXPECT_EQ(ManosJugadas[2].Contador[4], 2);

    // Written again as read (the driver would count the interrupted hand again first).
    NumMano = 3;
    Sentido = 1;  // forward now: seat 1 steps back to 4
    JugadorMano = 1;
    Sentido = -1;
    JugadorMano = 4;
    ASSERT_TRUE(GuardaConfiguracionJuego());
    EXPECT_EQ(Lee(Fichero()), Fixture("VDR5332.INI"));
}

TEST_F(ConfiguracionJuego, MissingFileGetsTheGameDefaults) {
    // Chinchón's default match limit is 50 and the others' is 3. Each missing file resets every
    // voice to 2 and creates the game's own file. BlackJack also gets its bank in seat 2.
    for (int16_t juego : {kChinchon, kTute, kBlackJack}) {
        SCOPED_TRACE(juego);
        ReiniciaEstado();
        DirDatos = entorno.Carpeta().string() + "/";
        entorno.mensajes.mostrados.clear();
        JuegoActual = juego;
        SexoVoz[1] = 1;
        LeeConfiguracionJuego();
        EXPECT_EQ(LimitePartida, juego == kChinchon ? 50 : 3);
        EXPECT_EQ(SexoVoz[1], 2);
        EXPECT_EQ(NivelJuego[4], 100);
        EXPECT_EQ(CaracterJugador[2], 3);
        EXPECT_FALSE(PartidaEnCurso);
        ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
        EXPECT_EQ(entorno.mensajes.mostrados[0].texto,
                  "No se encuentra el fichero de inicialización " + NombreFicheroJuego(juego) +
                      ". Se ha creado automáticamente con los valores establecidos por defecto.");
        EXPECT_TRUE(fs::exists(entorno.Carpeta() / NombreFicheroJuego(juego)));
        if (juego == kBlackJack) {
            EXPECT_EQ(NombreJugador[2], "Banca");
            EXPECT_EQ(CartasJugador[1], 2);
        }
    }
}

// The Tute fixture with some columns of one line replaced.
std::string Tute(int linea, std::initializer_list<std::pair<int, std::string>> cambios,
                 int lineas = 5) {
    // Lines are split at '\n' and joined again with '\n', so each kept line still ends in CR.
    // Column col is an index on the line with the leading quote at 0, which matches General's
    // 1-based columns. A linea of 0 changes nothing, and lineas keeps only the first lines.
    std::istringstream f(Fixture("VDR5332.INI"));
    std::string l, r;
    for (int i = 1; i <= lineas && std::getline(f, l); ++i) {
        if (i == linea) {
            for (const auto& [col, texto] : cambios) l.replace(col, texto.size(), texto);
        }
        r += l + "\n";
    }
    return r;
}

TEST_F(ConfiguracionJuego, ValuesReadAreMendedToWhatTheProgramCanUse) {
    struct Caso {
        const char* nombre;
        std::string fichero;
        std::function<void()> comprueba;
        // What the one box says of the file; empty: no box.
        std::vector<std::string> nombrados;
    };
    const std::string danado = "El fichero de inicialización VDR5332.INI está dañado";
    const std::string sinPartida = "La partida que quedó sin terminar no se puede continuar.";
    const std::string cuentas = "las fichas, las piedras, las apuestas o las manos ganadas";
    const auto sinContinuar = [] {
        EXPECT_FALSE(PartidaEnCurso);
        EXPECT_EQ(NumMano, 0);
    };
    // Line 1 cut at column 100, before the match is told; the lines after it whole.
    std::string cortada = Tute(0, {});
    cortada = cortada.substr(0, 101) + "\"\r" + cortada.substr(cortada.find('\n'));
    // Worked cases: "PEPE" is recased to "Pepe". Character 7, deck type 3 and level 999 become 2,
    // 1 and 50. A hand field of 99999 cannot fit and drops the match. Columns 104 and 108 reading
    // "0 " and "007" mean no match, so the hand lines are ignored. Three seats off leaves fewer
    // than two, so all four are put back on. First player 7 becomes 1.
    const Caso casos[] = {
        {"names recased", Tute(1, {{1, "PEPE     "}, {17, "ana mar\xED" "a"}}),
         [] {
             EXPECT_EQ(NombreJugador[1], "Pepe");
             EXPECT_EQ(NombreJugador[2], "Ana María");
         },
         {}},
        {"out of range", Tute(1, {{16, "7"}, {82, "3"}, {77, "2"}, {10, "999"}}),
         [] {
             EXPECT_EQ(CaracterJugador[1], 2);
             EXPECT_EQ(TipoBaraja, 1);
             EXPECT_EQ(TurnoSalida, 2);
             EXPECT_EQ(NivelJuego[1], 50);
         },
         {"El fichero de inicialización VDR5332.INI tenía valores no válidos",
          "el nivel de juego de los jugadores", "el carácter de los jugadores",
          "el tipo de baraja"}},
        {"not a number takes the default", Tute(1, {{78, "x"}}),
         [] { EXPECT_EQ(DisenoReverso, 1); }, {danado}},
        // A hand record that cannot be read is a match that cannot be continued whole.
        {"overflow", Tute(4, {{10, "99999"}}),
         [&] {
             sinContinuar();
             EXPECT_EQ(ManosJugadas[1].Resultado, 0);
         },
         {danado, sinPartida}},
        {"no match: hand lines ignored", Tute(1, {{104, "0 "}, {108, "007"}}),
         [] {
             EXPECT_FALSE(PartidaEnCurso);
             EXPECT_EQ(NumMano, 0);
             EXPECT_TRUE(ManosJugadas[1].Sale.empty());
         },
         {}},
        {"short file", Tute(0, {}, 4), sinContinuar, {danado, sinPartida}},
        {"cut to 60 bytes", Tute(0, {}).substr(0, 60),
         [] {
             EXPECT_FALSE(PartidaEnCurso);
             EXPECT_EQ(DisenoReverso, 1);
         },
         {danado}},
        {"all seats off", Tute(1, {{13, "2"}, {29, "2"}, {61, "2"}}),
         [] {
             EXPECT_EQ(EstadoJugador[1] + EstadoJugador[2] + EstadoJugador[3] + EstadoJugador[4], 4);
             EXPECT_EQ(NumJugadores, 4);
             EXPECT_FALSE(PartidaEnCurso);
         },
         {"los jugadores que están en la mesa (había menos de dos)", sinPartida}},
        {"first player off the table", Tute(1, {{111, "7"}}),
         [] {
             EXPECT_EQ(JugadorMano, 1);
             EXPECT_FALSE(PartidaEnCurso);
         },
         {"el jugador que es mano", sinPartida}},
        {"negative chips", Tute(2, {{17, "-9"}}),
         [&] {
             sinContinuar();
             EXPECT_EQ(Fichas[1][1], 0);
         },
         {cuentas, sinPartida}},
        {"negative stake", Tute(3, {{1, "-030"}}), sinContinuar, {cuentas, sinPartida}},
        {"negative stones", Tute(2, {{29, "-3"}}), sinContinuar, {cuentas, sinPartida}},
        {"limits no spin allows", Tute(1, {{136, "000"}, {129, "-010"}, {139, "000"}}),
         [] {
             EXPECT_EQ(ApuestaMaxima, 25);
             EXPECT_EQ(RestoInicial, 200);
             EXPECT_EQ(LimitePartida, 3);
             EXPECT_TRUE(PartidaEnCurso);
         },
         {"la apuesta máxima", "el resto inicial", "el límite de la partida"}},
        {"NUL bytes where the match is told", Tute(1, {{104, std::string("\0\0", 2)}}),
         sinContinuar, {danado, sinPartida}},
        {"line 1 cut before the match", cortada, sinContinuar, {danado, sinPartida}},
        {"garbage", "\x01\xff\xfe garbage\r\n\x02\x03\r\n", sinContinuar, {danado, sinPartida}},
        {"empty", "", sinContinuar, {danado}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nombre);
        ReiniciaEstado();
        DirDatos = entorno.Carpeta().string() + "/";
        JuegoActual = kTute;
        // What the game before left is never what a damaged field of this one reads as.
        DisenoReverso = 5;
        entorno.mensajes.mostrados.clear();
        Escribe(Fichero(), c.fichero);
        const fs::path copia = Fichero("VDR5332.INI.dañado");
        // The copy is removed before each case, so that its presence or absence belongs to this
        // case alone.
        fs::remove(copia);
        LeeConfiguracionJuego();
        c.comprueba();
        if (c.nombrados.empty()) {
            EXPECT_TRUE(entorno.mensajes.mostrados.empty());
            EXPECT_FALSE(fs::exists(copia));
        } else {
            // The file as it was is kept beside, whatever overwrites it later.
            EXPECT_EQ(Lee(copia), c.fichero);
            ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
            const auto& caja = entorno.mensajes.mostrados[0];
            EXPECT_EQ(caja.titulo, "Error en la carga de datos iniciales");
            // The box's line count must be what PartirTexto gives for its text at width 49.
            EXPECT_EQ(caja.lineas, static_cast<int>(PartirTexto(caja.texto, 49).size()));
            for (const auto& nombrado : c.nombrados)
                EXPECT_NE(caja.texto.find(nombrado), std::string::npos) << caja.texto;
            EXPECT_NE(caja.texto.find("se conserva como VDR5332.INI.dañado"), std::string::npos);
        }
        // The reader never rewrites a file that exists.
        EXPECT_EQ(Lee(Fichero()), c.fichero);
    }
}

// Even with the file putting another name and state in seat 2, the reader restores the bank: named
// "Banca", in play, at level 100, with control 1. Every seat gets 2 as CartasJugador, and
// SistemaReparto is 1.
TEST_F(ConfiguracionJuego, BlackJackAlwaysHasItsBank) {
    JuegoActual = kBlackJack;
    std::string f = Tute(1, {{17, "Otro     "}, {29, "2"}, {30, "1"}});
    Escribe(Fichero("VDR5232.INI"), f);
    LeeConfiguracionJuego();
    EXPECT_EQ(NombreJugador[2], "Banca");
    EXPECT_EQ(EstadoJugador[2], 1);
    EXPECT_EQ(NivelJuego[2], 100);
    EXPECT_EQ(ControlJuego[2], 1);
    for (int s = 1; s <= 4; ++s) EXPECT_EQ(CartasJugador[s], 2);
    EXPECT_EQ(SistemaReparto, 1);
    // The count of players includes the bank, so a match saved now comes back.
    EXPECT_EQ(NumJugadores, std::count(EstadoJugador.begin() + 1, EstadoJugador.end(), 1));
    // A match saved with the bank counted in NumJugadores must read back as still in progress.
    PartidaEnCurso = true;
    NumMano = 1;
    GuardaConfiguracionJuego();
    LeeConfiguracionJuego();
    EXPECT_TRUE(PartidaEnCurso);
}

// The voices live in the main file: reading a game's file that is there keeps them, and
// only a missing one puts every seat back to "Hombre".
TEST_F(ConfiguracionJuego, AGamesFileKeepsTheVoicesOfTheMainFile) {
    JuegoActual = kTute;
    Escribe(Fichero(), Tute(1, {}));
    SexoVoz[3] = 1;
    LeeConfiguracionJuego();
    EXPECT_EQ(SexoVoz[3], 1);
    std::filesystem::remove(Fichero());
    LeeConfiguracionJuego();
    EXPECT_EQ(SexoVoz[3], 2);
}

TEST_F(ConfiguracionJuego, ANameReadsTheSameAtTheFirstLoadAndAtTheNext) {
    JuegoActual = kTute;
    // A leading control byte and a lowercase name give "Ana". Saving and reading again must give
    // the same name, not one recased a second time.
    Escribe(Fichero(), Tute(1, {{1, "\x01" "ana     "}}));
    LeeConfiguracionJuego();
    const std::string primera = NombreJugador[1];
    EXPECT_EQ(primera, "Ana");
    GuardaConfiguracionJuego();
    LeeConfiguracionJuego();
    EXPECT_EQ(NombreJugador[1], primera);
}

// The file counts the hands whose result is written, and holds the seat the next hand's start
// moves the first player on from, whatever the hand in play has done since it began.
TEST_F(ConfiguracionJuego, HandCountFollowsTheHandsCompleted) {
    JuegoActual = kBrisca;
    PartidaEnCurso = true;
    for (int h = 1; h <= 5; ++h) ManosJugadas[h].Sale = "J" + std::to_string(h);
    // Takes the snapshot at the end of the previous hand with whatever JugadorMano holds at that
    // moment, then sets the new hand's number and its first player.
    const auto comienzaMano = [](int mano, int16_t sale) {
        NumMano = static_cast<int16_t>(mano - 1);
        AnotaPartidaEntreManos();
        NumMano = static_cast<int16_t>(mano);
        JugadorMano = sale;
    };
    JugadorMano = 3;
    comienzaMano(1, 3);
    GuardaConfiguracionJuego();
    std::string f = Lee(Fichero("VDR5432.INI"));
    // Columns 108 to 110 hold the hand count as three digits and column 111 the seat. Each stored
    // hand adds one line to the three fixed lines.
    EXPECT_EQ(f.substr(108, 3), "000");
    EXPECT_EQ(f.substr(111, 1), "3");
    EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 3);

    JugadorMano = 2;
    // With seat 2 leading, the snapshot at hand 4 gives "004" and "2" and 3 + 4 lines, even though
    // memory now has seat 3 leading.
    comienzaMano(5, 3);
    GuardaConfiguracionJuego();
    f = Lee(Fichero("VDR5432.INI"));
    EXPECT_EQ(f.substr(108, 3), "004");
    EXPECT_EQ(f.substr(111, 1), "2");
    EXPECT_EQ(JugadorMano, 3);
    EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 7);

    // The hand's result is written: it is stored, and the next hand moves on from its first
    // player.
    AnotaPartidaEntreManos();
    GuardaConfiguracionJuego();
    f = Lee(Fichero("VDR5432.INI"));
    EXPECT_EQ(f.substr(108, 3), "005");
    EXPECT_EQ(f.substr(111, 1), "3");
    EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 8);

    // Past what three digits hold the count stops at 999 rather than being cut.
    comienzaMano(1201, 3);
    GuardaConfiguracionJuego();
    f = Lee(Fichero("VDR5432.INI"));
    EXPECT_EQ(f.substr(108, 3), "999");
    EXPECT_EQ(std::count(f.begin(), f.end(), '\n'), 3 + 999);
}

TEST_F(ConfiguracionJuego, NamesThatCannotBeStoredLoseOnlyTheBadCharacters) {
    // The double quote is dropped and ª is kept. In the second name, € and the emoji are dropped,
    // leaving two spaces, and the result is cut to 9 characters: "Zoë  Ñand".
    EXPECT_EQ(NombreAlmacenable("Ana\"Mª"), "AnaMª");
    EXPECT_EQ(NombreAlmacenable("Zoë€ 😀 Ñandú"), "Zoë  Ñand");
    JuegoActual = kMus;
    NombreJugador[1] = "Ñoño\"€";
    GuardaConfiguracionJuego();
    const std::string f = Lee(Fichero("VDR5732.INI"));
    // The name field is 9 bytes wide and holds the name in one byte per character, padded with
    // spaces.
    EXPECT_EQ(f.substr(1, 9), "\xD1o\xF1o     ");
    EXPECT_EQ(f.size(), 147u + 80 + 28 + 3 * 4);
}

// Saved mid-hand, the chips and stakes are those the hand began with, chip by chip; memory
// keeps the hand as it stands.
TEST_F(ConfiguracionJuego, AMatchSavedMidHandKeepsTheChipsOfTheHandStart) {
    JuegoActual = kPoker;
    PartidaEnCurso = true;
    // Seat 1 starts with 100 and the pot with 7; the snapshot then records these together with a
    // stake of 5.
    RehaceFichas(1, 100);
    RehaceFichas(0, 7);
    Apuestas[1][1][2] = 5;
    AnotaPartidaEntreManos();
    const auto inicio = std::to_array(Fichas[1]);
    Fichas[1][6] = 9;
    Apuestas[1][1][2] = 40;
    RehaceFichas(0, 50);
    // The save writes the snapshot but leaves memory holding the hand as it stands.
    ASSERT_TRUE(GuardaConfiguracionJuego());
    EXPECT_EQ(Fichas[1][6], 9);
    EXPECT_EQ(Apuestas[1][1][2], 40);

    LeeConfiguracionJuego();
    EXPECT_EQ(std::to_array(Fichas[1]), inicio);
    EXPECT_EQ(SumaFichas(0), 7);
    EXPECT_EQ(Apuestas[1][1][2], 5);
}

}  // namespace

namespace {

TEST_F(ConfiguracionJuego, ASavedMatchOfSevenHandsComesBackWhole) {
    JuegoActual = kCinquillo;
    PartidaEnCurso = true;
    for (int h = 1; h <= 7; ++h) {
        ManosJugadas[h].Sale = "Jugador" + std::to_string(h % 4 + 1);
        ManosJugadas[h].Resultado = static_cast<int16_t>(-h);
        ManosJugadas[h].Anotacion[h % 4 + 1] = Puntos(-h);
        ManosJugadas[h].Marcas[h % 4 + 1][1] = 1;
    }
    // The snapshot is taken with hand 7 complete, and hand 8 is in play when the save is made.
    NumMano = 7;
    AnotaPartidaEntreManos();
    NumMano = 8;
    ASSERT_TRUE(GuardaConfiguracionJuego());
    const std::string escrito = Lee(Fichero("VDR5632.INI"));
    ReiniciaEstado();
    DirDatos = entorno.Carpeta().string() + "/";
    JuegoActual = kCinquillo;
    LeeConfiguracionJuego();
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
    ASSERT_EQ(NumMano, 7);
    for (int h = 1; h <= 7; ++h) {
        EXPECT_EQ(ManosJugadas[h].Sale, "Jugador" + std::to_string(h % 4 + 1));
        EXPECT_EQ(ManosJugadas[h].Resultado, -h);
        EXPECT_EQ(ManosJugadas[h].Marcas[h % 4 + 1][1], 1);
    }
    // The driver counts the interrupted hand again and advances its first player.
    NumMano = 8;
    AvanzaJugador(JugadorMano);
    ASSERT_TRUE(GuardaConfiguracionJuego());
    EXPECT_EQ(Lee(Fichero("VDR5632.INI")), escrito);
}

}  // namespace

namespace {

// A value wider than its columns is written as the widest they can show; read back, a
// limit outside its spin's range takes its default and a negative count of chips is mended
// to none,
// and from then on the file reads back as written.
TEST_F(ConfiguracionJuego, NumbersOutsideTheirColumnsOrRangesAreHeldOnce) {
    // Worked cases: limit -3 and -150 become 3, and 1500 becomes 999. A stake of -1200 or 12345
    // becomes 200. Chips of -17 become 0, and 120 becomes 99. A second save and read must not
    // change anything further.
    const struct {
        int16_t limite, resto, fichas;
        int16_t limiteLeido, restoLeido, fichasLeidas;
    } casos[] = {
        {-3, 200, 5, 3, 200, 5},
        {-150, -1200, -17, 3, 200, 0},
        {1500, 12345, 120, 999, 200, 99},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.limite);
        ReiniciaEstado();
        DirDatos = entorno.Carpeta().string() + "/";
        JuegoActual = kMus;
        LimitePartida = c.limite;
        RestoInicial = c.resto;
        Fichas[1][3] = c.fichas;
        GuardaConfiguracionJuego();
        LeeConfiguracionJuego();
        EXPECT_EQ(LimitePartida, c.limiteLeido);
        EXPECT_EQ(RestoInicial, c.restoLeido);
        EXPECT_EQ(Fichas[1][3], c.fichasLeidas);
        GuardaConfiguracionJuego();
        const std::string primero = Lee(Fichero("VDR5732.INI"));
        LeeConfiguracionJuego();
        GuardaConfiguracionJuego();
        EXPECT_EQ(Lee(Fichero("VDR5732.INI")), primero);
    }
}

}  // namespace

namespace {

// Every number of both files, set at once to values at and beyond what its columns hold:
// what the first read gives is what the program uses, and from then on writing and reading
// again gives the same bytes and the same values.
std::vector<int16_t*> CamposDelJuego() {
    // Pointers to every int16 field the game file holds, so that one value can be written to all
    // of them. Chips and stones include row 0 next to the four seats.
    std::vector<int16_t*> c;
    for (int s = 1; s <= 4; ++s) {
        for (auto* v : {&NivelJuego[s], &EstadoJugador[s], &CartasJugador[s], &ControlJuego[s],
                        &CaracterJugador[s], &ManosGanadas[s], &Apuestas[s][1][2]})
            c.push_back(v);
    }
    for (auto* v : {&ModoJuego, &LeyApertura, &SentidoJuego, &SistemaReparto, &ComodinesEnJuego,
                    &NumJugadores, &CartasEnBaraja, &VentanaInformacion, &TurnoSalida,
                    &DisenoReverso, &ObligacionMontar, &TipoBaraja, &TipoMus, &La31Real,
                    &JuegosPartida, &ImagenContrarios, &JugadorMano, &JugadorBanca,
                    &LimiteDescartes, &Sentido, &RestoInicial, &ApuestaSalida, &ApuestaMaxima,
                    &LimitePartida, &PiedrasPorJuego})
        c.push_back(v);
    for (int p = 0; p <= 4; ++p) {
        for (int d = 1; d <= 6; ++d) c.push_back(&Fichas[p][d]);
        c.push_back(&Piedras[p]);
    }
    return c;
}

// The numbers of a saved hand's record.
std::vector<int16_t*> CamposDeLaMano(TipoManoJugada& mano) {
    // The numbers of one hand record: its result and, for each seat, a counter and four marks.
    std::vector<int16_t*> c{&mano.Resultado};
    for (int p = 1; p <= 4; ++p) {
        c.push_back(&mano.Contador[p]);
        for (int k = 1; k <= 4; ++k) c.push_back(&mano.Marcas[p][k]);
    }
    return c;
}

std::vector<int16_t*> CamposGenerales() {
    // The main file's numbers: the game speed and each seat's three voice values.
    std::vector<int16_t*> c{&VelocidadJuego};
    for (int s = 1; s <= 4; ++s) {
        for (auto* v : {&SexoVoz[s], &TonoVoz[s], &VelocidadVoz[s]}) c.push_back(v);
    }
    return c;
}

std::vector<int16_t> Valores(const std::vector<int16_t*>& campos) {
    std::vector<int16_t> v;
    for (const int16_t* c : campos) v.push_back(*c);
    return v;
}

// The fields whose values differ, by their place in the list.
std::string Diferentes(const std::vector<int16_t>& a, const std::vector<int16_t>& b) {
    std::string r;
    for (size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] != b[i]) r += " [" + std::to_string(i) + "] " + std::to_string(a[i]) + "/" + std::to_string(b[i]);
    }
    return r;
}

// Both int16 limits, zero, a few negatives, and the values on each side of a one-, two-, three-
// and four-digit width.
const int16_t kExtremos[] = {-32768, -12345, -1000, -100, -10, -3, -1, 0,
                             1,      9,      10,    99,   100, 999, 12345, 32767};

// The first read may mend a value. What it gives is taken as the value in use, and a second
// write-read cycle must keep both the values and the bytes.
TEST_F(ConfiguracionJuego, EveryFieldReadsBackAsItWasWritten) {
    for (const int16_t valor : kExtremos) {
        SCOPED_TRACE(valor);
        ReiniciaEstado();
        DirDatos = entorno.Carpeta().string() + "/";
        JuegoActual = kTute;
        const auto campos = CamposDelJuego();
        for (int16_t* c : campos) *c = valor;
        ASSERT_TRUE(GuardaConfiguracionJuego());
        LeeConfiguracionJuego();
        const auto usados = Valores(campos);
        ASSERT_TRUE(GuardaConfiguracionJuego());
        const std::string escrito = Lee(Fichero());
        LeeConfiguracionJuego();
        EXPECT_EQ(Diferentes(Valores(campos), usados), "");
        ASSERT_TRUE(GuardaConfiguracionJuego());
        EXPECT_EQ(Lee(Fichero()), escrito);
    }
}

// The records of a saved match's hands: the match is continued after each load, as the
// program does, with its next hand begun.
TEST_F(ConfiguracionJuego, EveryFieldOfASavedHandReadsBackAsItWasWritten) {
    for (const int16_t valor : kExtremos) {
        SCOPED_TRACE(valor);
        ReiniciaEstado();
        DirDatos = entorno.Carpeta().string() + "/";
        JuegoActual = kTute;
        const auto campos = CamposDeLaMano(ManosJugadas[1]);
        for (int16_t* c : campos) *c = valor;
        ManosJugadas[1].Sale = "Ana";
        PartidaEnCurso = true;
        NumMano = 2;
        // Mimics the driver after a load by counting the next hand and moving its first player on.
        // The next save then writes the same snapshot as before.
        const auto continua = [] {
            LeeConfiguracionJuego();
            ASSERT_TRUE(PartidaEnCurso);
            ++NumMano;
            AvanzaJugador(JugadorMano);
        };
        ASSERT_TRUE(GuardaConfiguracionJuego());
        continua();
        const auto usados = Valores(campos);
        ASSERT_TRUE(GuardaConfiguracionJuego());
        const std::string escrito = Lee(Fichero());
        continua();
        EXPECT_EQ(Diferentes(Valores(campos), usados), "");
        ASSERT_TRUE(GuardaConfiguracionJuego());
        EXPECT_EQ(Lee(Fichero()), escrito);
    }
}

// Only the main file is involved, so the state is not reset between values; all the listed fields
// are overwritten on each pass.
TEST_F(ConfiguracionGeneral, EveryFieldReadsBackAsItWasWritten) {
    for (const int16_t valor : kExtremos) {
        SCOPED_TRACE(valor);
        const auto campos = CamposGenerales();
        for (int16_t* c : campos) *c = valor;
        JuegoActual = kTute;
        ASSERT_TRUE(GuardaConfiguracionGeneral());
        LeeConfiguracionGeneral();
        const auto usados = Valores(campos);
        ASSERT_TRUE(GuardaConfiguracionGeneral());
        const std::string escrito = Lee(entorno.Carpeta() / "VDR32.INI");
        LeeConfiguracionGeneral();
        EXPECT_EQ(Diferentes(Valores(campos), usados), "");
        ASSERT_TRUE(GuardaConfiguracionGeneral());
        EXPECT_EQ(Lee(entorno.Carpeta() / "VDR32.INI"), escrito);
    }
}

}  // namespace

namespace {

// The program folder as the build leaves it holds the files an installation ships: a first
// start reads them without a single error box, and building again never overwrites them.
TEST_F(ConfiguracionJuego, TheShippedFilesLetAFirstStartReadWithoutErrors) {
    const fs::path carpeta = entorno.Carpeta() / "programa";
    fs::create_directories(carpeta);
    // Writes the shipped files into an empty folder. Reading the main file and every game's file
    // from it must show no box at all.
    EscribeFicherosIniciales(carpeta.string());
    entorno.mensajes.mostrados.clear();
    DirDatos = carpeta.string() + "/";
    LeeConfiguracionGeneral();
    for (int juego = kPrimerJuego; juego <= kUltimoJuego; ++juego) {
        JuegoActual = static_cast<int16_t>(juego);
        LeeConfiguracionJuego();
    }
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());

    const fs::path brisca = carpeta / NombreFicheroJuego(kBrisca);
    const std::string propio = Tute(1, {{1, "Lola     "}});
    Escribe(brisca, propio);
    // Writing the shipped files again leaves a Brisca file that already exists untouched.
    EscribeFicherosIniciales(carpeta.string());
    EXPECT_EQ(Lee(brisca), propio);
}

}  // namespace
