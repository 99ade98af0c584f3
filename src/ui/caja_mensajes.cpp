#include "ui/caja_mensajes.h"

#include <cmath>

#include <QString>

#include "platform/superficie.h"
#include "ui/botones.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "model/mensajes.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr QRgb kMarino = Rgb(0, 0, 128);

// Pixel sizes of the layout: title and text labels, and where the buttons go.
constexpr int kIzquierdaEtiquetas = 20;
constexpr int kArribaTitulo = 15;
constexpr int kArribaTexto = 50;
constexpr int kAnchoEtiquetas = 395;
constexpr int kAltoTitulo = 20;
constexpr int kXAyuda = 15;
constexpr int kXSalir = 366;
constexpr int kXSi = 186;
constexpr int kXNo = 362;
constexpr int kOrigenSi = 0;
constexpr int kOrigenNo = 49;

CajaMensaje*& Ultima() {
    static CajaMensaje* ultima = nullptr;
    return ultima;
}

// The host of a box until the application installs the table's: no window, no sizes.
class SinAnfitrion final : public AnfitrionCaja {
public:
    Ventana* Mesa() override { return nullptr; }
    int16_t& AnchoMesa() override { return anchoMesa_; }
    int16_t& AnchoPantalla() override { return anchoPantalla_; }
    int16_t& AltoPantalla() override { return altoPantalla_; }
    bool RecalculaCursor() override { return false; }

private:
    int16_t anchoMesa_ = 0;
    int16_t anchoPantalla_ = 0;
    int16_t altoPantalla_ = 0;
};

AnfitrionCaja*& Instalado() {
    static AnfitrionCaja* anfitrion = nullptr;
    return anfitrion;
}

AnfitrionCaja& Anfitrion() {
    static SinAnfitrion ninguno;
    return Instalado() ? *Instalado() : ninguno;
}

// The table's button strip: two rows of nine 48 x 48 pictures at a pitch of 49, or null
// when its file is missing.
const QImage* TiraBotones() {
    CargaTirasControles();
    return Pic_BmpBoton.isNull() ? nullptr : &Pic_BmpBoton;
}

// A sunken one-pixel frame around a label, starting six pixels to its left.
void MarcoHundido(Superficie& s, const Control& e) {
    const int l = e.X();
    const int t = e.Y();
    const int w = e.Ancho();
    const int h = e.Alto();
    s.Linea(l - 6, t - 1, l + w, t - 1, kGris);
    s.Linea(l - 6, t - 1, l - 6, t + h, kGris);
    s.Linea(l + w, t + h, l + w, t, kBlanco);
    s.Linea(l + w, t + h, l - 5, t + h, kBlanco);
}

// Sí on many boxes gives up what the person has (the match in play, the program, a setting),
// so the keys struck to get rid of a box answer No: Escape, which cancels a box on every
// desktop, and "n", a Spanish speaker's No. Every other key answers Sí.
bool EsTeclaDeNo(int tecla) {
    constexpr int kEscape = 27;
    return tecla == kEscape || tecla == 'n' || tecla == 'N';
}

}  // namespace

void InstalaAnfitrionCaja(AnfitrionCaja* anfitrion) { Instalado() = anfitrion; }
AnfitrionCaja* AnfitrionInstalado() { return Instalado(); }

CajaMensaje::CajaMensaje(const PeticionMensaje& peticion)
    : peticion_(peticion), ventana_("mensajes", kAnchoCaja, AltoCaja(peticion.lineas)) {
    anterior_ = Ultima();
    Ultima() = this;
    Coloca();
}

CajaMensaje::~CajaMensaje() {
    // Boxes close innermost first, also when a wait unwinds through them.
    Ultima() = anterior_;
}

CajaMensaje* CajaMensaje::Abierta() { return Ultima(); }

void CajaMensaje::Coloca() {
    AnfitrionCaja& anfitrion = Anfitrion();
    if (Ventana* mesa = anfitrion.Mesa()) mesa->AplicaCursor(0);

    const int lineas = peticion_.lineas;
    const int alto = AltoCaja(lineas);
    int referencia = MsgPantallaCompleta ? anfitrion.AnchoPantalla() : anfitrion.AnchoMesa();
    if (referencia == 0) {
        referencia = 800;
        if (anfitrion.AltoPantalla() == 0) anfitrion.AltoPantalla() = 600;
    }
    const int x = static_cast<int>(std::nearbyint((referencia - kAnchoCaja) / 2.0));
    const int y = static_cast<int>(std::nearbyint((anfitrion.AltoPantalla() - alto) / 2.0));
    ventana_.Mueve(x, y, kAnchoCaja, alto);
    ventana_.FijaTitulo(peticion_.titulo);

    Superficie& fondo = ventana_.Fondo();
    fondo.ColorFondo = kPlata;
    fondo.Borra();

    Control& titulo = ventana_.Agrega("Tex_Titulo", 0, TipoControl::Etiqueta);
    titulo.Mueve(kIzquierdaEtiquetas, kArribaTitulo, kAnchoEtiquetas, kAltoTitulo);
    Control& texto = ventana_.Agrega("Tex_Mensaje", 0, TipoControl::Etiqueta);
    texto.Mueve(kIzquierdaEtiquetas, kArribaTexto, kAnchoEtiquetas, lineas * kAltoLineaMensaje + 3);
    DibujaEtiqueta(titulo, peticion_.titulo, true);
    DibujaEtiqueta(texto, peticion_.texto, false);

    DibujaMarco3D(fondo);
    MarcoHundido(fondo, titulo);
    MarcoHundido(fondo, texto);

    // All four buttons exist, hidden, and only those the box needs are shown.
    for (const char* nombre : {"Pic_BotAyuda", "Pic_BotSalir", "Pic_Si", "Pic_No"}) {
        Control& b = ventana_.Agrega(nombre);
        b.Mueve(0, 0, kLadoBotonTira, kLadoBotonTira);
        b.FijaVisible(false);
    }
    if (peticion_.tema != 0) {
        ColocaBoton("Pic_BotAyuda", kXAyuda, kOrigenBotonAyuda, "Ayuda relacionada", [this] {
            ReproduceSonido(9, kSonidoCompleto);
            Plataforma().ayuda->MuestraTema(peticion_.tema);
        });
    }
    if (peticion_.botones == 1) {
        resultado_ = true;
        ColocaBoton("Pic_BotSalir", kXSalir, kOrigenBotonSalir, "Salir",
                    [this] { Responde(true, true); });
    } else {
        resultado_ = false;
        ColocaBoton("Pic_Si", kXSi, kOrigenSi, "Aceptar", [this] { Responde(true, true); });
        ColocaBoton("Pic_No", kXNo, kOrigenNo, "Cancelar", [this] { Responde(false, true); });
    }
    ResultadoMsg = resultado_;

    ventana_.AlTecla = [this](int tecla) {
        if (peticion_.botones != 1) {
            Responde(!EsTeclaDeNo(tecla), true);
            return;
        }
        Responde(true, false);
        if (Ventana* mesa = Anfitrion().Mesa()) mesa->AplicaCursor(0);
    };
    // The window system's close box leaves the answer the box started with.
    ventana_.AlPedirCierre = [this] {
        Responde(resultado_, false);
        return true;
    };
}

void CajaMensaje::DibujaEtiqueta(Control& etiqueta, const std::string& texto, bool titulo) {
    Superficie& s = etiqueta.Lienzo();
    etiqueta.Texto = texto;
    s.ColorFondo = kPlata;
    s.Borra();
    s.FijaFuente(titulo ? FuenteMono(12, true) : FuenteMono(9.75));
    s.ColorTinta = titulo ? kMarino : kNegro;
    s.TextoTransparente = true;
    const std::vector<std::string> lineas =
        titulo ? std::vector<std::string>{texto} : PartirTexto(texto, kColumnasMensaje);
    int y = 0;
    for (const std::string& linea : lineas) {
        if (y >= s.Alto()) break;  // a longer text is cut off at the label's bottom
        s.PosX = 0;
        s.PosY = y;
        s.Escribe(linea);
        y += kAltoLineaMensaje;
    }
}

void CajaMensaje::ColocaBoton(const char* nombre, int x, int origenX, const char* descripcion,
                              std::function<void()> accion) {
    Control& b = *ventana_.Busca(nombre);
    b.Mueve(x, FilaBotonesCaja(peticion_.lineas), kLadoBotonTira, kLadoBotonTira);
    const QImage* tira = TiraBotones();
    if (tira)
        b.Lienzo().Copia(0, 0, kLadoBotonTira, kLadoBotonTira, *tira, origenX, kFilaBotonesTira);
    else
        b.Lienzo().Copia(0, 0, kLadoBotonTira, kLadoBotonTira, PinturaBotonMensaje(origenX), 0, 0);
    b.Descripcion = descripcion;
    b.FijaVisible(true);
    PonCursor(b, kCursorManoIndice);
    // The buttons act when any mouse button goes down on them.
    b.AlPulsar = [accion = std::move(accion)](int, int, int, int) { accion(); };
}

void CajaMensaje::Responde(bool respuesta, bool conSonido) {
    if (!ventana_.EnModal() && !ventana_.Visible()) return;
    if (conSonido) ReproduceSonido(9, kSonidoCompleto);
    resultado_ = respuesta;
    ResultadoMsg = respuesta;
    ventana_.Cierra();
}

bool CajaMensaje::Espera() {
    ventana_.MuestraModal();
    return resultado_;
}

bool CajaMensajesPrograma::Muestra(const PeticionMensaje& peticion) {
    bool respuesta = false;
    {
        CajaMensaje caja(peticion);
        respuesta = caja.Espera();
    }
    // The buttons left 21 in CursorActual; a click on the table after the box must act on
    // the pointer that is really there, not on the box's hand.
    if (CajaMensaje::Abierta()) return respuesta;
    AnfitrionCaja& anfitrion = Anfitrion();
    if (anfitrion.RecalculaCursor()) return respuesta;
    int x = 0;
    int y = 0;
    Ventana* mesa = anfitrion.Mesa();
    if (mesa && mesa->PosicionRaton(x, y)) {
        CursorActual = static_cast<int16_t>(mesa->CursorEn(x, y));
    } else {
        CursorActual = 0;
    }
    return respuesta;
}

}  // namespace vdr
