// Start-up: the data folder, the speech engines, the screen check and the whole sequence.

#include <cstdlib>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>
#include <stdexcept>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "app/arranque.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "harness/falsos.h"
#include "platform/carpetas.h"
#include "platform/ficheros.h"
#include "platform/servicios.h"
#include "platform/ventana.h"
#include "platform/voz.h"
#include "table/marco/ventana_mesa.h"

namespace {

using namespace vdr;
namespace fs = std::filesystem;

// Writes the bytes in binary mode, creating the file or replacing its contents; SetUp uses it to
// lay out the default data files that the start-up code copies.
void Escribe(const fs::path& p, const std::string& bytes) {
    std::ofstream f(p, std::ios::binary);
    f << bytes;
}

// Reads the whole file byte for byte through its stream buffer, so contents can be compared
// exactly with what Escribe wrote.
std::string Lee(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
}

// Every file under a folder, by its path relative to it.
std::set<std::string> Ficheros(const fs::path& carpeta) {
    std::set<std::string> r;
    std::error_code ec;
    // The error_code overload keeps a missing folder from throwing, so a folder that was never
    // created gives an empty set, just as an empty one does.
    for (const auto& e : fs::recursive_directory_iterator(carpeta, ec)) {
        // Only regular files are listed, so the folders that the fallback creates under casa do
        // not count; Ficheros(casa).empty() therefore means no file was written there.
        if (e.is_regular_file()) r.insert(fs::relative(e.path(), carpeta).string());
    }
    return r;
}

// Sets an environment variable for the life of the object.
class Variable {
  public:
    // Saves the previous value, if any, before changing it; a null valor removes the variable
    // instead of setting it.
    Variable(const char* nombre, const char* valor) : nombre_(nombre) {
        if (const char* v = std::getenv(nombre)) antes_ = v;
        if (valor)
            setenv(nombre, valor, 1);
        else
            unsetenv(nombre);
    }
    // Puts back the value saved at construction, or removes the variable when it had none, so one
    // test's environment does not leak into the next.
    ~Variable() {
        if (antes_)
            setenv(nombre_, antes_->c_str(), 1);
        else
            unsetenv(nombre_);
    }

  private:
    // Only the pointer is kept, so the name must outlive the object; every caller here passes a
    // string literal.
    const char* nombre_;
    std::optional<std::string> antes_;
};

// A program folder with its default data files, and a home folder, both scratch.
class Arranque : public ::testing::Test {
  protected:
    // The default files carry the names they ship with (VDR32INI has no dot, vdr5732.ini is lower
    // case); a copy is expected to take the normalised name, such as VDR32.INI.
    void SetUp() override {
        programa = entorno.Carpeta() / "programa";
        casa = entorno.Carpeta() / "casa";
        fs::create_directories(programa);
        fs::create_directories(casa);
        Escribe(programa / "VDR32INI", "principal por defecto");
        Escribe(programa / "VDR5432.INI", "brisca por defecto");
        Escribe(programa / "vdr5732.ini", "mus por defecto");
        Escribe(programa / "VDR5432.HIS", "historia");
        Escribe(programa / "Baraja01.jpg", "francesa");
        Escribe(programa / "Baraja02.jpg", "española");
        Escribe(programa / "PkFDes.vdr", "tabla");
        // HOME points at the scratch home and XDG_DATA_HOME is removed, so the per-user fallback
        // resolves to casa/.local/share/vendrila unless a test sets XDG_DATA_HOME again.
        casaVar_.emplace("HOME", casa.c_str());
        xdgVar_.emplace("XDG_DATA_HOME", nullptr);
        // The program folder is global state, so the previous one is saved here and restored in
        // TearDown.
        carpetaAnterior_ = CarpetaPrograma();
        FijaCarpetaPrograma(programa);
        DirDatos = programa.string() + "/";
    }
    void TearDown() override {
        DescargaMesa();
        AlIniciarSesionJuego = nullptr;
        AlTerminarPrograma = nullptr;
        FijaCarpetaPrograma(carpetaAnterior_);
        // Undoes the read-only mode that PreparaSinPermisos may leave on the program folder.
        chmod(programa.c_str(), 0755);
    }

    // Runs the data folder's choice in a child process that cannot write to the program
    // folder (root writes anywhere, so the child becomes nobody), and returns the DirDatos
    // it chose.
    std::string PreparaSinPermisos() {
        // The program folder becomes read-only, while the home and the scratch root stay open, so
        // an unprivileged child can still walk into them and create its data folder.
        chmod(programa.c_str(), 0555);
        chmod(casa.c_str(), 0777);
        chmod(entorno.Carpeta().c_str(), 0755);
        // After fork the child's DirDatos is its own copy, so the choice is sent back to the
        // parent through this pipe.
        int tubo[2];
        if (pipe(tubo) != 0) return "pipe";
        const pid_t hijo = fork();
        if (hijo == 0) {
            close(tubo[0]);
            // Only a root child drops its rights: supplementary groups are cleared first, then the
            // group is set before the user, because a process that has given up root can no longer
            // change its group.
            if (geteuid() == 0) {
                if (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0)
                    _exit(3);
            }
            PreparaDirectorioDatos();
            const std::string r = DirDatos;
            // Exit codes 3 and 4 tell a failed drop of rights from a short write; the parent's
            // check prints the raw status.
            if (write(tubo[1], r.data(), r.size()) != static_cast<ssize_t>(r.size())) _exit(4);
            _exit(0);
        }
        // The parent closes its write end so that read reaches end of file once the child exits.
        close(tubo[1]);
        std::string r;
        char buf[256];
        ssize_t n;
        while ((n = read(tubo[0], buf, sizeof buf)) > 0) r.append(buf, static_cast<size_t>(n));
        close(tubo[0]);
        int estado = 0;
        // Reaps the child and requires a normal exit with status 0, so a child that failed
        // silently is not mistaken for an empty answer.
        waitpid(hijo, &estado, 0);
        EXPECT_TRUE(WIFEXITED(estado) && WEXITSTATUS(estado) == 0) << estado;
        return r;
    }

    prueba::EntornoPruebas entorno;
    prueba::VozGrabada& voz = entorno.voz;
    fs::path programa;
    fs::path casa;

  private:
    std::optional<Variable> casaVar_;
    std::optional<Variable> xdgVar_;
    fs::path carpetaAnterior_;
};

// A writable folder is found by writing a probe file; the unchanged listing shows the probe is
// removed again.
TEST_F(Arranque, AWritableProgramFolderIsTheDataFolderAndKeepsNoScratchFile) {
    const auto antes = Ficheros(programa);
    PreparaDirectorioDatos();
    EXPECT_EQ(DirDatos, programa.string() + "/");
    EXPECT_EQ(Ficheros(programa), antes);
    EXPECT_TRUE(Ficheros(casa).empty());
}

// The probe must not overwrite or delete a file the person already has under the same name.
TEST_F(Arranque, AFileOfTheScratchTestsNameIsNeverTouched) {
    Escribe(programa / "ZIZI.WRK", "de la persona");
    PreparaDirectorioDatos();
    EXPECT_EQ(Lee(programa / "ZIZI.WRK"), "de la persona");
    EXPECT_EQ(DirDatos, programa.string() + "/");
}

// The fallback folder is private (mode 0700) and receives every default file under its normalised
// name; the read-only program folder gains nothing.
TEST_F(Arranque, AReadOnlyProgramFolderFallsBackToAPrivatePerUserFolder) {
    const fs::path datos = casa / ".local/share/vendrila";
    EXPECT_EQ(PreparaSinPermisos(), datos.string() + "/");

    struct stat st {};
    ASSERT_EQ(stat(datos.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Ficheros(datos),
              (std::set<std::string>{"VDR32.INI", "VDR5432.INI", "VDR5732.INI", "VDR5432.HIS",
                                     "Baraja01.jpg", "Baraja02.jpg", "PkFDes.vdr"}));
    EXPECT_EQ(Lee(datos / "VDR32.INI"), "principal por defecto");
    EXPECT_EQ(Lee(datos / "VDR5732.INI"), "mus por defecto");
    EXPECT_EQ(Lee(datos / "Baraja02.jpg"), "española");
    EXPECT_FALSE(fs::exists(programa / "VDR32.INI"));
}

// The existing VDR32.INI and lower-case vdr5432.ini are kept as they are, and no upper-case
// VDR5432.INI is added beside them, yet the missing files are still copied; casa stays empty
// because XDG_DATA_HOME points elsewhere.
TEST_F(Arranque, AnExistingMainFileDoesNotStopTheCopyOfTheOthers) {
    const fs::path xdg = entorno.Carpeta() / "xdg";
    const fs::path datos = xdg / "vendrila";
    fs::create_directories(datos);
    chmod(xdg.c_str(), 0777);
    chmod(datos.c_str(), 0777);
    Escribe(datos / "VDR32.INI", "mi configuración");
    Escribe(datos / "vdr5432.ini", "mi brisca");
    Variable x("XDG_DATA_HOME", xdg.c_str());

    EXPECT_EQ(PreparaSinPermisos(), datos.string() + "/");
    EXPECT_EQ(Lee(datos / "VDR32.INI"), "mi configuración");
    EXPECT_EQ(Lee(datos / "vdr5432.ini"), "mi brisca");
    EXPECT_EQ(Ficheros(datos).count("VDR5432.INI"), 0u);
    EXPECT_EQ(Lee(datos / "VDR5732.INI"), "mus por defecto");
    EXPECT_EQ(Lee(datos / "Baraja01.jpg"), "francesa");
    EXPECT_EQ(Lee(datos / "PkFDes.vdr"), "tabla");
    EXPECT_TRUE(Ficheros(casa).empty());
}

// The install mark alone sends the data to the per-user folder, even though the program folder is
// writable here.
TEST_F(Arranque, AnInstalledProgramFolderIsNeverWrittenEvenWhenItCouldBe) {
    Escribe(programa / kMarcaInstalacion, "");
    const auto antes = Ficheros(programa);
    ASSERT_TRUE(ProgramaInstalado());
    PreparaDirectorioDatos();

    const fs::path datos = casa / ".local/share/vendrila";
    EXPECT_EQ(DirDatos, datos.string() + "/");
    EXPECT_EQ(Ficheros(programa), antes);
    struct stat st {};
    ASSERT_EQ(stat(datos.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(Lee(datos / "VDR32.INI"), "principal por defecto");
    EXPECT_EQ(Lee(datos / "VDR5432.INI"), "brisca por defecto");
}

TEST_F(Arranque, TheProgramFolderOfAnExecutable) {
    // An installed tree: bin/ beside share/vendrila/, which carries the mark.
    const fs::path raiz = entorno.Carpeta() / "prefijo";
    const fs::path bin = raiz / "bin";
    const fs::path compartida = raiz / "share/vendrila";
    fs::create_directories(bin);
    fs::create_directories(compartida);
    // The relative sibling is chosen only when it exists and carries the mark; without the mark,
    // or with an empty relative path, the executable's own folder is returned.
    EXPECT_EQ(CarpetaProgramaDe(bin, "../share/vendrila"), bin) << "without the mark";
    Escribe(compartida / kMarcaInstalacion, "");
    EXPECT_EQ(CarpetaProgramaDe(bin, "../share/vendrila"), compartida);
    EXPECT_EQ(CarpetaProgramaDe(bin, ""), bin);
    // A build folder has no such sibling: its data stays beside the executable.
    EXPECT_EQ(CarpetaProgramaDe(programa, "../share/vendrila"), programa);
    EXPECT_FALSE(ProgramaInstalado());
}

// XDG_DATA_HOME is used with exactly one trailing slash; a relative value falls back to
// HOME/.local/share/, and a HOME of "/" gives "/.local/share/", not a doubled slash.
TEST_F(Arranque, TheBaseFolderOfTheFallback) {
    {
        Variable x("XDG_DATA_HOME", "/datos/de/ana/");
        EXPECT_EQ(DirectorioWindows(), "/datos/de/ana/");
    }
    {
        Variable x("XDG_DATA_HOME", "/datos/de/ana");
        EXPECT_EQ(DirectorioWindows(), "/datos/de/ana/");
    }
    {
        // A relative value is ignored.
        Variable x("XDG_DATA_HOME", "relativo");
        EXPECT_EQ(DirectorioWindows(), casa.string() + "/.local/share/");
    }
    Variable h("HOME", "/");
    EXPECT_EQ(DirectorioWindows(), "/.local/share/");
}

// 22 entries: the main file first, then nine .INI files (indexes 1 to 9), nine .HIS files (10 to
// 18) and three picture or table files (19 to 21).
TEST_F(Arranque, TheDataFilesInTheOrderOfTheirCopy) {
    const auto ficheros = FicherosDeDatos();
    ASSERT_EQ(ficheros.size(), 22u);
    EXPECT_EQ(ficheros[0], (std::pair<std::string, std::string>{"VDR32INI", "VDR32.INI"}));
    EXPECT_EQ(ficheros[1].first, "VDR5132.INI");
    EXPECT_EQ(ficheros[9].first, "VDR5932.INI");
    EXPECT_EQ(ficheros[10].first, "VDR5132.HIS");
    EXPECT_EQ(ficheros[18].first, "VDR5932.HIS");
    EXPECT_EQ(ficheros[19].first, "Baraja01.jpg");
    EXPECT_EQ(ficheros[21].first, "PkFDes.vdr");
}

TEST_F(Arranque, AWideEnoughScreenIsNotQuestioned) {
    // Only the width is tested: 800x500 passes here, while 799x600 is questioned in the next test.
    for (auto [ancho, alto] : {std::pair{800, 600}, {800, 500}, {1920, 1080}}) {
        entorno.pantalla.ancho = ancho;
        entorno.pantalla.alto = alto;
        EXPECT_TRUE(CompruebaPantalla());
    }
    EXPECT_TRUE(entorno.mensajes.mostrados.empty());
}

// Accepting the switch still ends in a second message saying that the switch cannot be made, and
// CompruebaPantalla returns true; declining returns false after the single question.
TEST_F(Arranque, ANarrowScreenIsOfferedTheSwitchWhichCannotBeMade) {
    entorno.pantalla.ancho = 799;
    entorno.pantalla.alto = 600;
    entorno.mensajes.Responde(true);
    EXPECT_TRUE(CompruebaPantalla());
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 2u);
    const auto& pregunta = entorno.mensajes.mostrados[0];
    EXPECT_EQ(pregunta.titulo, "Resolución de pantalla");
    EXPECT_EQ(pregunta.texto,
              "Este programa se ha diseñado para funcionar  con una resolución mínima de "
              "pantalla de 800x600 con profundidad de color de 16 bits  o  superior. La "
              "resolución actual es de 799x600. Pulse Aceptar para  cambiar  la  resolución  "
              "de  la pantalla a 800x600 o Cancelar para abandonar el programa.");
    EXPECT_EQ(pregunta.lineas, 6);
    EXPECT_EQ(pregunta.botones, 2);
    EXPECT_EQ(pregunta.tema, 0);
    const auto& respuesta = entorno.mensajes.mostrados[1];
    EXPECT_EQ(respuesta.titulo, "Cambio de resolución de pantalla");
    EXPECT_EQ(respuesta.texto, "No se puede cambiar la resolución de la pantalla");
    EXPECT_EQ(respuesta.lineas, 1);
    EXPECT_EQ(respuesta.botones, 1);
    // The messages were centred on a 640 × 480 screen.
    EXPECT_EQ(AnchoMesa, 640);
    EXPECT_EQ(AltoPantalla, 480);

    entorno.mensajes.mostrados.clear();
    entorno.pantalla.ancho = 64;
    entorno.pantalla.alto = 48;
    entorno.mensajes.Responde(false);
    EXPECT_FALSE(CompruebaPantalla());
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    // The sizes in the question are padded to three places, so 64x48 reads " 64x 48".
    EXPECT_NE(entorno.mensajes.mostrados[0].texto.find("es de  64x 48. Pulse"), std::string::npos);
}

// Declining the switch ends Main before the data folder is prepared or the table is shown: no file
// appears under the scratch root and the session callback never runs.
TEST_F(Arranque, DecliningTheSwitchEndsTheProgramWritingNothing) {
    entorno.pantalla.ancho = 799;
    entorno.pantalla.alto = 600;
    entorno.mensajes.Responde(false);
    bool sesion = false;
    AlIniciarSesionJuego = [&] { sesion = true; };
    const auto antes = Ficheros(entorno.Carpeta());

    EXPECT_EQ(Main(), FinArranque::Termina);
    EXPECT_EQ(Ficheros(entorno.Carpeta()), antes);
    EXPECT_EQ(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_FALSE(MesaCargada() && Mesa().Visible());
    EXPECT_FALSE(sesion);
}

// A missing speech library costs only a warning (help topic 7000) that names the data the library
// needs; both engine numbers stay 0 and the players' voices are off, but Main still returns Sigue.
TEST_F(Arranque, WithoutTheSpeechLibraryThePlayersAreSilentAndTheProgramGoesOn) {
    voz.disponible = false;
    entorno.pantalla.ancho = 1024;
    entorno.pantalla.alto = 768;
    EXPECT_EQ(Main(), FinArranque::Sigue);
    ASSERT_GE(entorno.mensajes.mostrados.size(), 1u);
    EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, "Sintetizador de voz");
    EXPECT_NE(entorno.mensajes.mostrados[0].texto.find("espeak-ng-data"), std::string::npos);
    EXPECT_EQ(entorno.mensajes.mostrados[0].tema, 7000);
    EXPECT_EQ(VozFemenina + VozMasculina, 0);
    EXPECT_FALSE(VocesJugadores);
}

// The recorded engines are a female one and then a male one, so VozFemenina and VozMasculina come
// out as 1 and 2; the clock must advance at least 1500 ms while the splash is shown.
TEST_F(Arranque, TheWholeSequenceEndsWithTheTableAndTheWelcome) {
    entorno.pantalla.ancho = 1024;
    entorno.pantalla.alto = 768;
    voz.generos = {Genero::Femenino, Genero::Masculino};
    VelocidadJuego = 80;
    std::vector<std::string> orden;
    AlIniciarSesionJuego = [&] {
        orden.push_back("sesión");
        EXPECT_TRUE(Mesa().Visible());
        EXPECT_EQ(entorno.mensajes.mostrados.back().titulo, "VENDRILA");
    };
    const int64_t inicio = entorno.reloj.Milisegundos();

    EXPECT_EQ(Main(), FinArranque::Sigue);
    EXPECT_GE(entorno.reloj.Milisegundos() - inicio, 1500);
    EXPECT_EQ(orden, (std::vector<std::string>{"sesión"}));
    EXPECT_EQ(DirDatos, programa.string() + "/");
    EXPECT_EQ(VozFemenina, 1);
    EXPECT_EQ(VozMasculina, 2);
    EXPECT_EQ(AnchoMesa, 934);
    EXPECT_TRUE(Mesa().Visible());
    EXPECT_EQ(Mesa().Ancho(), 1024);
    // The main file was read (and, having none, created with its defaults): the splash's
    // speed gave way to the saved one.
    EXPECT_TRUE(fs::exists(programa / "VDR32.INI"));
    // VelocidadJuego was set to 80 before Main; 50 shows that the value read from the newly
    // created main file replaced it.
    EXPECT_EQ(VelocidadJuego, 50);

    ASSERT_FALSE(entorno.mensajes.mostrados.empty());
    const auto& bienvenida = entorno.mensajes.mostrados.back();
    EXPECT_EQ(bienvenida.titulo, "VENDRILA");
    EXPECT_EQ(bienvenida.texto,
              "Si desea consultar una descripción general de este  programa  para  conocer  "
              "rápidamente su funcionamiento, pulse el botón de Ayuda.");
    EXPECT_EQ(bienvenida.lineas, 3);
    EXPECT_EQ(bienvenida.botones, 1);
    EXPECT_EQ(bienvenida.tema, 1020);
}

// The warning about the missing picture names the file and the program folder, and it comes just
// before the welcome, which is always the last message.
TEST_F(Arranque, AMissingDeckPictureIsNamedBeforeTheWelcome) {
    fs::remove(programa / "Baraja02.jpg");
    EXPECT_EQ(ImagenesQueFaltan(), (std::vector<std::string>{"Baraja02.jpg"}));
    EXPECT_EQ(Main(), FinArranque::Sigue);
    const auto& mostrados = entorno.mensajes.mostrados;
    ASSERT_GE(mostrados.size(), 2u);
    const auto& aviso = mostrados[mostrados.size() - 2];
    EXPECT_NE(aviso.texto.find("Baraja02.jpg"), std::string::npos) << aviso.texto;
    EXPECT_NE(aviso.texto.find(programa.string()), std::string::npos) << aviso.texto;
    EXPECT_EQ(mostrados.back().titulo, "VENDRILA");
}

}  // namespace
