#include "app/arranque.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>
#include <random>

#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QImage>
#include <QString>

#include "core/codigos.h"
#include "model/configuracion.h"
#include "table/marco/disposicion.h"
#include "model/estado_aplicacion.h"
#include "table/marco/estado_disposicion.h"
#include "platform/carpetas.h"
#include "platform/eventos.h"
#include "platform/ficheros.h"
#include "platform/reloj.h"
#include "platform/servicios.h"
#include "platform/superficie.h"
#include "platform/terminacion.h"
#include "platform/ventana.h"
#include "platform/voz.h"
#include "statistics/estadisticas.h"
#include "settings/normas_ventana.h"
#include "settings/personal.h"
#include "table/persona/barra.h"
#include "scoreboard/marcador.h"
#include "table/persona/anfitrion_caja.h"
#include "table/persona/barra.h"
#include "table/vista/conexiones.h"
#include "table/marco/ventana_mesa.h"
#include "ui/caja_mensajes.h"
#include "model/mensajes.h"
#include "ui/sonidos.h"
#include "ui/voz.h"

namespace vdr {

namespace {

constexpr int kDuracionCareta = 1500;
// The splash is repainted this often while it stands.
constexpr int kPasoRepintado = 50;

std::string ConBarra(std::string carpeta) {
    if (carpeta.empty() || carpeta.back() != '/') carpeta += '/';
    return carpeta;
}

// Creates a file of a name nobody else uses and removes it: a fixed name could be a file
// of the person's, and would be clobbered.
bool CarpetaEscribible(const fs::path& carpeta) {
    std::random_device azar;
    for (int intento = 0; intento < 16; ++intento) {
        char nombre[32];
        std::snprintf(nombre, sizeof nombre, "ZIZI%08X.WRK", static_cast<unsigned>(azar()));
        const fs::path prueba = carpeta / nombre;
        const int fd = ::open(prueba.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd >= 0) {
            ::close(fd);
            ::unlink(prueba.c_str());
            return true;
        }
        if (errno != EEXIST) return false;
    }
    return false;
}

// The per-user data folder holds the person's settings and matches: only they may read it.
void CreaCarpetaPrivada(const fs::path& carpeta) {
    std::error_code ec;
    if (fs::is_directory(carpeta, ec)) return;
    fs::create_directories(carpeta.parent_path(), ec);
    if (::mkdir(carpeta.c_str(), 0700) == 0) ::chmod(carpeta.c_str(), 0700);
}

bool LeeBytes(const fs::path& fichero, std::string& bytes) {
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) return false;
    bytes.assign(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
    return !entrada.bad();
}

// Copies one data file that the data folder lacks; a file already there is the person's
// and is kept.
void CopiaSiFalta(const fs::path& origen, const std::string& nombreOrigen, const fs::path& destino,
                  const std::string& nombreDestino) {
    std::error_code ec;
    if (fs::exists(BuscaFichero(destino, nombreDestino), ec)) return;
    const fs::path fuente = BuscaFichero(origen, nombreOrigen);
    if (!fs::is_regular_file(fuente, ec)) return;
    std::string bytes;
    if (!LeeBytes(fuente, bytes)) return;
    EscribeFicheroSeguro(destino / nombreDestino, bytes);
}

void DibujaCaretaSinImagen(Superficie& s) {
    s.ColorFondo = kVerdeMesa;
    s.Borra();
    s.Caja(0, 0, s.Ancho() - 1, s.Alto() - 1, Rgb(224, 192, 96));
    s.FijaFuente(FuenteSans(36, true));
    s.ColorTinta = Rgb(255, 224, 128);
    s.PosX = (s.Ancho() - s.AnchoTexto("VENDRILA")) / 2;
    s.PosY = (s.Alto() - s.AltoTexto()) / 2;
    s.Escribe("VENDRILA");
}

void AvisaImagenesQueFaltan() {
    for (const auto& nombre : ImagenesQueFaltan()) {
        const bool francesa = nombre == "Baraja01.jpg";
        MuestraMensaje("Falta un fichero del programa",
                       "No se encuentra el fichero " + nombre + " en la carpeta de datos " +
                           DirDatos + ". Sin él no se pueden dibujar las cartas de la baraja " +
                           (francesa ? "francesa." : "española."),
                       4, 1);
    }
}

}  // namespace

void MuestraCareta() {
    Pantalla& pantalla = *Plataforma().pantalla;
    auto careta = std::make_unique<Ventana>("careta", kAnchoCareta, kAltoCareta);
    careta->FijaTitulo("Vendrila");
    const QImage imagen(
        QString::fromStdString(BuscaFichero(CarpetaPrograma(), kFicheroCareta).string()));
    if (imagen.isNull()) {
        DibujaCaretaSinImagen(careta->Fondo());
    } else {
        careta->Fondo().Copia(0, 0, kAnchoCareta, kAltoCareta, imagen, 0, 0);
    }
    careta->Centra(pantalla.Ancho(), pantalla.Alto());
    careta->Muestra(false);
    careta->Refresca();

    // The nominal speed, so the hold lasts exactly 1.5 s; the saved speed comes later.
    VelocidadJuego = 50;
    Reloj& reloj = *Plataforma().reloj;
    const int64_t fin = reloj.Milisegundos() + kDuracionCareta;
    while (reloj.Milisegundos() < fin && !TerminacionPedida()) {
        // The window system paints a window only once it has reported it exposed, which
        // takes a pass of its events; nothing else is on screen yet that input could reach.
        DejaPasarEventos();
        RepintaSinEventos();
        reloj.DuermeHasta(std::min(fin, reloj.Milisegundos() + kPasoRepintado));
    }
    careta->Cierra();
}

std::string DirectorioWindows() {
    // Relative values are to be ignored, as the base-directory convention asks.
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg != nullptr && xdg[0] == '/') return ConBarra(xdg);
    const char* casa = std::getenv("HOME");
    if (casa == nullptr || casa[0] != '/') {
        const passwd* usuario = ::getpwuid(::getuid());
        casa = usuario != nullptr ? usuario->pw_dir : nullptr;
    }
    if (casa == nullptr || casa[0] != '/') return {};
    return ConBarra(casa) + ".local/share/";
}

std::vector<std::pair<std::string, std::string>> FicherosDeDatos() {
    std::vector<std::pair<std::string, std::string>> ficheros;
    // The default main file becomes the main file.
    ficheros.emplace_back("VDR32INI", "VDR32.INI");
    for (int juego = kPoker; juego <= kPumba; ++juego) {
        const std::string nombre = NombreFicheroJuego(juego);
        ficheros.emplace_back(nombre, nombre);
    }
    for (int juego = kPoker; juego <= kPumba; ++juego) {
        const std::string nombre = "VDR" + std::to_string(juego) + "32.HIS";
        ficheros.emplace_back(nombre, nombre);
    }
    for (const char* nombre : {"Baraja01.jpg", "Baraja02.jpg", "PkFDes.vdr"}) {
        ficheros.emplace_back(nombre, nombre);
    }
    return ficheros;
}

void PreparaDirectorioDatos() {
    const fs::path programa(DirDatos);
    // An installed program's folder belongs to the system: it is never written, even when
    // it could be.
    if (!ProgramaInstalado() && CarpetaEscribible(programa)) return;

    const std::string base = DirectorioWindows();
    if (base.empty()) return;
    const fs::path datos = fs::path(base) / "vendrila";
    CreaCarpetaPrivada(datos);
    DirDatos = base + kSubcarpetaDatos;
    // Each file on its own: a main file already there must not stop the copy of a game's
    // file or a picture that is still missing.
    for (const auto& [origen, destino] : FicherosDeDatos()) {
        CopiaSiFalta(programa, origen, datos, destino);
    }
}

std::vector<std::string> ImagenesQueFaltan() {
    std::vector<std::string> faltan;
    std::error_code ec;
    for (const char* nombre : {"Baraja01.jpg", "Baraja02.jpg"}) {
        if (!fs::exists(BuscaFichero(fs::path(DirDatos), nombre), ec) &&
            !fs::exists(BuscaFichero(CarpetaPrograma(), nombre), ec)) {
            faltan.emplace_back(nombre);
        }
    }
    return faltan;
}

bool CompruebaPantalla() {
    Pantalla& pantalla = *Plataforma().pantalla;
    const int ancho = pantalla.Ancho();
    const int alto = pantalla.Alto();
    if (ancho >= kAnchoMinimoPantalla) return true;

    // The messages centre on such a screen.
    AnchoMesa = 640;
    AltoPantalla = 480;
    MuestraMensaje("Resolución de pantalla",
                   "Este programa se ha diseñado para funcionar  con una resolución mínima de "
                   "pantalla de 800x600 con profundidad de color de 16 bits  o  superior. La "
                   "resolución actual es de " +
                       FormateaTexto(std::to_string(ancho), "@@@") + "x" +
                       FormateaTexto(std::to_string(alto), "@@@") +
                       ". Pulse Aceptar para  cambiar  la  resolución  de  la pantalla a "
                       "800x600 o Cancelar para abandonar el programa.",
                   6, 2);
    if (!ResultadoMsg) return false;
    // The display mode belongs to the person's desktop and is never changed: the answer is
    // always that the switch cannot be made, and the table is laid out at 800 × 600 and
    // scaled down to fit the screen.
    MuestraMensaje("Cambio de resolución de pantalla",
                   "No se puede cambiar la resolución de la pantalla", 1, 1);
    return true;
}

// Every part of the table reaches the others, message boxes reach the table window, and
// the toolbar opens the windows that exist.
void ConectaMesa() {
    ConectaMesaCompleta();
    InstalaAnfitrionCaja(&AnfitrionMesa());
    static VentanaEstadisticas estadisticas;
    InstalaVentanaBarra(VentanaBarra::Estadisticas, &estadisticas);
    static VentanaNormasBarra normas;
    InstalaVentanaBarra(VentanaBarra::Normas, &normas);
    static VentanaPersonal personal;
    InstalaVentanaBarra(VentanaBarra::Personal, &personal);
    static VentanaMarcador marcador;
    InstalaVentanaBarra(VentanaBarra::Marcador, &marcador);
}

FinArranque Main() {
    MuestraCareta();
    // Ended before the table is up, the program has nothing to show or write.
    if (TerminacionPedida()) return FinArranque::Termina;

    DirDatos = ConBarra(CarpetaPrograma().string());
    PreparaDirectorioDatos();
    // A save cut short by an earlier run (killed while writing) left its temporary file.
    BorraTemporalesHuerfanos(fs::path(DirDatos));

    // The table window exists, hidden, from the moment its speech is asked for.
    Mesa();
    ConectaMesa();
    // Without the speech library the players stay silent; everything else works, so the
    // program says how to get the voices and goes on.
    if (!CuentaMotoresVoz()) {
        MuestraMensaje("Sintetizador de voz",
                       "Los jugadores no podrán hablar porque su sistema operativo no tiene "
                       "instaladas las librerías que necesita el sintetizador de voces de los "
                       "jugadores. Para instalarlas debe instalar el paquete espeak-ng-data.",
                       5, 1, kTemaSintetizador);
    }

    if (!CompruebaPantalla() || TerminacionPedida()) return FinArranque::Termina;

    InicializaEntorno();
    LeeConfiguracionGeneral();
    MuestraMesa();
    AvisaImagenesQueFaltan();

    MuestraMensaje("VENDRILA",
                   "Si desea consultar una descripción general de este  programa  para  "
                   "conocer  rápidamente su funcionamiento, pulse el botón de Ayuda.",
                   3, 1, kTemaBienvenida);

    if (AlIniciarSesionJuego) AlIniciarSesionJuego();
    return FinArranque::Sigue;
}

}  // namespace vdr
