// The real program ended by a real signal, or by the person. The program runs as a child
// process from a private copy of its folder, on Qt's VNC platform: headless like offscreen,
// but a client on a socket can press its keys, click its buttons and look at its screen as
// a person would. A termination signal in the middle of a hand, at a message box and in the
// players window ends it with status 0, its files whole and the match kept, and the next
// start offers that match as it stood. The same after the help or the
// statistics window has been opened, and when the person leaves with "Salir".

#include <chrono>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>
#include <QImage>
#include <QProcess>

#include "core/codigos.h"
#include "harness/falsos.h"
#include "model/configuracion.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using Reloj = std::chrono::steady_clock;

// How long a step may take before it counts as never happening: the program starting, a
// window showing. Each takes a second or two on an idle machine; the margin is for a busy one.
constexpr auto kPlazo = 60s;

constexpr int kAncho = 1280;
constexpr int kAlto = 800;

// A port nobody listens on now.
int PuertoLibre() {
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in dir{};
    dir.sin_family = AF_INET;
    dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&dir), sizeof dir);
    socklen_t largo = sizeof dir;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&dir), &largo);
    ::close(s);
    return ntohs(dir.sin_port);
}

// The few messages of the remote framebuffer protocol that a person's hands and eyes need.
class ClienteVnc {
  public:
    ~ClienteVnc() {
        if (fd_ >= 0) ::close(fd_);
    }

    bool Conecta(int puerto) {
        const auto limite = Reloj::now() + kPlazo;
        while (Reloj::now() < limite) {
            fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
            sockaddr_in dir{};
            dir.sin_family = AF_INET;
            dir.sin_port = htons(static_cast<uint16_t>(puerto));
            dir.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            if (::connect(fd_, reinterpret_cast<sockaddr*>(&dir), sizeof dir) == 0) break;
            ::close(fd_);
            fd_ = -1;
            std::this_thread::sleep_for(100ms);
        }
        if (fd_ < 0) return false;
        timeval espera{10, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &espera, sizeof espera);
        // Qt's server speaks version 3.3: the server names the one security type, "none".
        char version[12];
        if (!Lee(version, 12) || std::memcmp(version, "RFB 003.", 8) != 0) return false;
        Escribe("RFB 003.003\n", 12);
        uint8_t seguridad[4];
        if (!Lee(seguridad, 4) || seguridad[3] != 1) return false;
        const uint8_t compartida = 1;
        Escribe(&compartida, 1);
        uint8_t inicio[24];
        if (!Lee(inicio, 24)) return false;
        ancho_ = inicio[0] << 8 | inicio[1];
        alto_ = inicio[2] << 8 | inicio[3];
        std::vector<char> nombre(inicio[20] << 24 | inicio[21] << 16 | inicio[22] << 8 | inicio[23]);
        if (!Lee(nombre.data(), nombre.size())) return false;
        // 32 bits a pixel, little end first, red in bits 16..23: QImage's RGB32.
        const uint8_t formato[20] = {0, 0, 0, 0, 32, 24, 0, 1, 0, 255, 0, 255, 0, 255, 16, 8, 0};
        Escribe(formato, sizeof formato);
        const uint8_t codificaciones[8] = {2, 0, 0, 1, 0, 0, 0, 0};
        Escribe(codificaciones, sizeof codificaciones);
        return true;
    }

    void Tecla(uint32_t simbolo) {
        for (const uint8_t abajo : {1, 0}) {
            const uint8_t m[8] = {4, abajo, 0, 0, static_cast<uint8_t>(simbolo >> 24),
                                  static_cast<uint8_t>(simbolo >> 16),
                                  static_cast<uint8_t>(simbolo >> 8), static_cast<uint8_t>(simbolo)};
            Escribe(m, sizeof m);
        }
    }

    // Move, pause, then click, as on a desktop; then the pointer goes to the bare felt.
    void Clic(int x, int y) {
        Puntero(x - 3, y - 3, 0);
        std::this_thread::sleep_for(300ms);
        Puntero(x, y, 0);
        std::this_thread::sleep_for(100ms);
        Puntero(x, y, 1);
        Puntero(x, y, 0);
        Puntero(300, 200, 0);
    }

    QImage Pantalla() {
        const uint8_t pide[10] = {3, 0, 0, 0, 0, 0, static_cast<uint8_t>(ancho_ >> 8),
                                  static_cast<uint8_t>(ancho_), static_cast<uint8_t>(alto_ >> 8),
                                  static_cast<uint8_t>(alto_)};
        Escribe(pide, sizeof pide);
        QImage imagen(ancho_, alto_, QImage::Format_RGB32);
        imagen.fill(Qt::black);
        for (;;) {
            uint8_t tipo = 0;
            if (!Lee(&tipo, 1)) return {};
            if (tipo == 2) continue;  // a bell
            if (tipo != 0) return {};
            uint8_t cabecera[3];
            if (!Lee(cabecera, 3)) return {};
            const int rectangulos = cabecera[1] << 8 | cabecera[2];
            for (int r = 0; r < rectangulos; ++r) {
                uint8_t rc[12];
                if (!Lee(rc, 12)) return {};
                const int x = rc[0] << 8 | rc[1], y = rc[2] << 8 | rc[3];
                const int w = rc[4] << 8 | rc[5], h = rc[6] << 8 | rc[7];
                std::vector<uint32_t> pixeles(static_cast<size_t>(w) * h);
                if (!Lee(pixeles.data(), pixeles.size() * 4)) return {};
                for (int f = 0; f < h; ++f)
                    for (int c = 0; c < w; ++c)
                        if (x + c < ancho_ && y + f < alto_)
                            imagen.setPixel(x + c, y + f, pixeles[f * w + c] | 0xFF000000u);
            }
            return imagen;
        }
    }

  private:
    void Puntero(int x, int y, uint8_t botones) {
        const uint8_t m[6] = {5, botones, static_cast<uint8_t>(x >> 8), static_cast<uint8_t>(x),
                              static_cast<uint8_t>(y >> 8), static_cast<uint8_t>(y)};
        Escribe(m, sizeof m);
    }
    bool Lee(void* destino, size_t n) {
        auto* p = static_cast<char*>(destino);
        while (n > 0) {
            const ssize_t leidos = ::recv(fd_, p, n, 0);
            if (leidos <= 0) return false;
            p += leidos;
            n -= static_cast<size_t>(leidos);
        }
        return true;
    }
    void Escribe(const void* origen, size_t n) {
        [[maybe_unused]] const ssize_t escritos = ::send(fd_, origen, n, MSG_NOSIGNAL);
    }

    int fd_ = -1;
    int ancho_ = 0;
    int alto_ = 0;
};

bool Parecido(QRgb a, QRgb b) {
    return std::abs(qRed(a) - qRed(b)) < 8 && std::abs(qGreen(a) - qGreen(b)) < 8 &&
           std::abs(qBlue(a) - qBlue(b)) < 8;
}

constexpr QRgb kGrisCaja = qRgb(192, 192, 192);
constexpr QRgb kVerde = qRgb(0, 128, 0);
constexpr uint32_t kIntro = 0xff0d;

// A message box stands in the middle of the screen: its grey between its two buttons.
bool CajaALaVista(const QImage& p) {
    return Parecido(p.pixel(kAncho / 2 - 50, kAlto / 2 + 45), kGrisCaja);
}
// The box that offers the match: two lines, lower at its top than the welcome's three.
bool CajaContinuar(const QImage& p) {
    return CajaALaVista(p) && Parecido(p.pixel(kAncho / 2 - 50, kAlto / 2 - 88), kVerde);
}

// The box that asks to postpone the match: two lines and three buttons, its grey between
// the help button and Sí.
bool CajaPosponer(const QImage& p) { return Parecido(p.pixel(500, 440), kGrisCaja); }
// The bare table, no window over it.
bool MesaVerde(const QImage& p) { return Parecido(p.pixel(300, 200), kVerde); }
// The help window opens in the middle of the screen, 640 × 520.
bool AyudaALaVista(const QImage& p) {
    return !Parecido(p.pixel(330, 150), kVerde) && !Parecido(p.pixel(950, 650), kVerde);
}
// The statistics window: its grey below the page, between its two buttons.
bool EstadisticasALaVista(const QImage& p) { return Parecido(p.pixel(400, 520), kGrisCaja); }

class TerminacionProceso : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(PreparaCarpeta("programa", vdr::kMus)); }

    // A private copy of the program's folder, `juego` the game at the table.
    void PreparaCarpeta(const std::string& nombre, int juego) {
        const fs::path origen = VENDRILA_CARPETA_PROGRAMA;
        carpeta_ = entorno.Carpeta() / nombre;
        fs::create_directories(carpeta_);
        // The program's own folder is its data folder when writable: a private copy keeps
        // the build's files out of reach.
        std::error_code ec;
        fs::create_hard_link(origen / "vendrila", carpeta_ / "vendrila", ec);
        if (ec) fs::copy_file(origen / "vendrila", carpeta_ / "vendrila");
        for (const auto& entrada : fs::directory_iterator(origen)) {
            const std::string nombre = entrada.path().filename().string();
            const std::string ext = entrada.path().extension().string();
            if (nombre.rfind("VDR", 0) == 0) {
                fs::copy_file(entrada.path(), carpeta_ / nombre);
            } else if (ext == ".png" || ext == ".jpg" || ext == ".wav" || ext == ".vdr" ||
                       nombre == "ayuda" || nombre == "cursores") {
                fs::create_symlink(entrada.path(), carpeta_ / nombre);
            }
        }
        std::string general = prueba::LeeFichero(carpeta_ / "VDR32.INI");
        ASSERT_GT(general.size(), 3u);
        general.replace(1, 2, std::to_string(juego));
        prueba::EscribeFichero(carpeta_ / "VDR32.INI", general);
    }

    void TearDown() override {
        if (programa_.state() != QProcess::NotRunning) {
            programa_.kill();
            programa_.waitForFinished(5000);
        }
    }

    // Starts the program and answers its welcome box.
    void Arranca() {
        const int puerto = PuertoLibre();
        QProcessEnvironment entornoHijo = QProcessEnvironment::systemEnvironment();
        entornoHijo.insert("QT_QPA_PLATFORM", QString("vnc:size=%1x%2:port=%3")
                                                  .arg(kAncho)
                                                  .arg(kAlto)
                                                  .arg(puerto));
        entornoHijo.insert("SDL_AUDIODRIVER", "dummy");
        // Qt's VNC platform can crash while it opens a tooltip's window, also at a pause
        // that a busy machine stretches: the program would seem to crash on its own.
        entornoHijo.insert("VENDRILA_SIN_DESCRIPCIONES", "1");
        entornoHijo.insert("HOME", QString::fromStdString((carpeta_ / "casa").string()));
        entornoHijo.insert("XDG_DATA_HOME", QString::fromStdString((carpeta_ / "datos").string()));
        programa_.setProcessEnvironment(entornoHijo);
        programa_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        programa_.start(QString::fromStdString((carpeta_ / "vendrila").string()), {});
        ASSERT_TRUE(programa_.waitForStarted(30000));
        vnc_ = std::make_unique<ClienteVnc>();
        ASSERT_TRUE(vnc_->Conecta(puerto)) << "no VNC platform: install qt6-qpa-plugins";
        ASSERT_TRUE(EsperaPantalla(CajaALaVista)) << "no welcome box";
        vnc_->Tecla(kIntro);
    }

    bool EsperaPantalla(const std::function<bool(const QImage&)>& condicion,
                        std::chrono::seconds plazo = kPlazo) {
        const auto limite = Reloj::now() + plazo;
        while (Reloj::now() < limite) {
            const QImage pantalla = vnc_->Pantalla();
            if (!pantalla.isNull() && condicion(pantalla)) return true;
            std::this_thread::sleep_for(200ms);
        }
        return false;
    }

    // Clicks a toolbar button until `condicion` shows: a press is refused while the table
    // is busy, or between hands.
    bool PulsaHasta(int boton, const std::function<bool(const QImage&)>& condicion) {
        const auto limite = Reloj::now() + 2 * kPlazo;
        while (Reloj::now() < limite) {
            vnc_->Clic(1234, 29 + 60 * (boton - 1));
            if (EsperaPantalla(condicion, 3s)) return true;
        }
        return false;
    }

    // Sends the signal; the program ends by itself, with 0. How long that takes is the
    // machine's business (under 0.25 s on an idle one): only a hang is a fault.
    void Termina(int senal = SIGTERM) {
        ::kill(static_cast<pid_t>(programa_.processId()), senal);
        ASSERT_NO_FATAL_FAILURE(EsperaFin());
    }

    // The program ends by itself, with 0: no crash on its way out. The wait only guards
    // against a hang, over a hundred times what an idle machine takes.
    void EsperaFin() {
        ASSERT_TRUE(programa_.waitForFinished(30000));
        EXPECT_EQ(programa_.exitStatus(), QProcess::NormalExit);
        EXPECT_EQ(programa_.exitCode(), 0);
        vnc_.reset();
    }

    // The game's file as the program reads it at its next start: whole, no half-written
    // file beside it, and the match in it.
    void CompruebaPartidaGuardada(int juego = vdr::kMus) {
        for (const auto& entrada : fs::directory_iterator(carpeta_))
            EXPECT_NE(entrada.path().extension(), ".tmp") << entrada.path();
        vdr::DirDatos = carpeta_.string() + "/";
        vdr::LeeConfiguracionGeneral();
        EXPECT_EQ(vdr::ErrorFichero, 0);
        EXPECT_EQ(vdr::JuegoActual, juego);
        vdr::LeeConfiguracionJuego();
        EXPECT_EQ(vdr::ErrorFichero, 0);
        EXPECT_TRUE(vdr::PartidaEnCurso);
    }

    std::string FicheroMus() const { return prueba::LeeFichero(carpeta_ / "VDR5732.INI"); }
    // What a continued match starts from: the hands played, the stones and the records.
    std::string EstadoPartida() const {
        const std::string fichero = FicheroMus();
        const size_t resto = fichero.find("\r\n");
        return std::to_string(vdr::NumMano) + " " +
               (resto == std::string::npos ? std::string() : fichero.substr(resto));
    }

    prueba::EntornoPruebas entorno;
    fs::path carpeta_;
    QProcess programa_;
    std::unique_ptr<ClienteVnc> vnc_;
};

TEST_F(TerminacionProceso, ASignalKeepsTheMatchInAHandAtABoxAndInAWindow) {
    // In the middle of the first hand, the cards flying or the seats deciding.
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_TRUE(EsperaPantalla(MesaVerde));
    ASSERT_TRUE(PulsaHasta(1, CajaALaVista)) << "no box with the seat that leads";
    vnc_->Tecla(kIntro);
    std::this_thread::sleep_for(4s);
    Termina();
    CompruebaPartidaGuardada();
    const std::string guardada = FicheroMus();
    const std::string partida = EstadoPartida();

    // At the box that offers the match at the next start; it stays as it was.
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_TRUE(EsperaPantalla(CajaContinuar)) << "the match was not offered";
    std::this_thread::sleep_for(500ms);
    Termina(SIGHUP);
    CompruebaPartidaGuardada();
    EXPECT_EQ(FicheroMus(), guardada);

    // In the players window, the match going on below it.
    ASSERT_NO_FATAL_FAILURE(Arranca());
    ASSERT_TRUE(EsperaPantalla(CajaContinuar));
    vnc_->Tecla(kIntro);
    std::this_thread::sleep_for(10s);
    ASSERT_TRUE(PulsaHasta(2, [](const QImage& p) { return !MesaVerde(p); }))
        << "no players window";
    Termina(SIGINT);
    CompruebaPartidaGuardada();
    EXPECT_EQ(EstadoPartida(), partida);
}

// The help window outlives no part of the program: every window goes before the
// application object, so the end is clean whether a signal or the person asks for it.
TEST_F(TerminacionProceso, TheEndAfterTheHelpOrTheStatisticsWindowKeepsTheMatch) {
    constexpr int kEstadisticas = 4, kAyuda = 7, kSalir = 8;
    struct Caso {
        const char* nombre;
        int ventana;
        bool salir;
    };
    const Caso casos[] = {{"help, then a signal", kAyuda, false},
                          {"help, then Salir", kAyuda, true},
                          {"statistics, then Salir", kEstadisticas, true}};
    int n = 0;
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nombre);
        // Brisca: its statistics open whenever the person is to play.
        ASSERT_NO_FATAL_FAILURE(PreparaCarpeta("caso" + std::to_string(++n), vdr::kBrisca));
        ASSERT_NO_FATAL_FAILURE(Arranca());
        ASSERT_TRUE(EsperaPantalla(MesaVerde));
        ASSERT_TRUE(PulsaHasta(1, CajaALaVista)) << "no box with the seat that leads";
        vnc_->Tecla(kIntro);
        if (caso.ventana == kAyuda) {
            ASSERT_TRUE(PulsaHasta(kAyuda, AyudaALaVista)) << "no help window";
        } else {
            ASSERT_TRUE(PulsaHasta(kEstadisticas, EstadisticasALaVista)) << "no statistics";
            vnc_->Tecla(kIntro);
            ASSERT_TRUE(EsperaPantalla([](const QImage& p) { return !EstadisticasALaVista(p); }));
        }
        if (caso.salir) {
            ASSERT_TRUE(PulsaHasta(kSalir, CajaPosponer)) << "no box to postpone the match";
            vnc_->Tecla(kIntro);
            ASSERT_NO_FATAL_FAILURE(EsperaFin());
        } else {
            ASSERT_NO_FATAL_FAILURE(Termina());
        }
        CompruebaPartidaGuardada(vdr::kBrisca);
    }
}

}  // namespace
