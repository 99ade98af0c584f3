/*
 * A modal window shows the history file as a ring folder, either as a list of matches newest first
 * or as totals grouped in four categories. The constructor registers the window as the one open
 * last, draws the buttons, reads and filters the records into datos_, and lists page 0. Clicks on
 * the folder's lower corners go through PasaPagina, which pages kFilasPorPagina rows at a time
 * through datos_ or totales_, as vistaTotales_ selects. The totals button re-reads the file, and
 * CalculaTotales pads each category to whole pages so that ListaTotales can take a page's category
 * from its first row. Every text goes through Escribe, which records it in impresos_.
 */
#include "scoreboard/ventana_historico.h"

#include <algorithm>
#include <array>
#include <functional>
#include <tuple>

#include <QPainter>
#include <QPainterPath>

#include "model/estado_aplicacion.h"
#include "model/mensajes.h"
#include "model/registro_juegos.h"
#include "platform/ficheros.h"
#include "platform/servicios.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/ventana_mesa.h"
#include "ui/botones.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"
#include "ui/sonidos.h"

namespace vdr {

namespace {

constexpr QRgb kAzul = Rgb(0, 0, 255);
constexpr QRgb kRojo = Rgb(255, 0, 0);
constexpr QRgb kVerdeVivo = Rgb(0, 255, 0);
constexpr QRgb kVerde = Rgb(0, 128, 0);

// This is the column in Pic_BmpBoton where the totals button's picture starts.
constexpr int kOrigenTotales = 392;
constexpr int kSonidoPagina = 10;
constexpr int kTemaLista = 2193;
constexpr int kTemaTotales = 2195;
// A record's two lines and the gap under them fill one slot between the green lines.
constexpr int kAltoLinea = 14;

const char* const kTitulo = "Fichero Histórico de resultados";

VentanaHistorico*& Ultima() {
    // This single pointer, together with each window's anterior_, forms a chain of open windows
    // that the destructor unwinds.
    static VentanaHistorico* ultima = nullptr;
    return ultima;
}

QFont Fuente(bool negrita, bool cursiva) {
    QFont f = FuenteSans(8.25, negrita);
    f.setItalic(cursiva);
    return f;
}

// Only the first `cuantas` parts count, and empty ones are skipped without a separator. For
// example, {"a","","c"} with 3 gives "a, c".
std::string Une(const std::array<std::string, 3>& partes, int cuantas, const char* separador) {
    std::string r;
    for (int k = 0; k < cuantas; ++k) {
        if (partes[k].empty()) continue;
        if (!r.empty()) r += separador;
        r += partes[k];
    }
    return r;
}

// A record can be listed when its date and time are digits and it holds no control
// characters: anything else is a damaged record.
bool RegistroLegible(const std::string& registro) {
    // The first 12 characters are the date and time that the list prints. Bytes below 0x20 and
    // from 0x7F to 0x9F reject the record.
    if (registro.size() != static_cast<size_t>(kLargoRegistroHistorico)) return false;
    for (int i = 0; i < 12; ++i) {
        if (registro[i] < '0' || registro[i] > '9') return false;
    }
    for (const char c : registro) {
        const auto b = static_cast<unsigned char>(c);
        if (b < 0x20 || (b >= 0x7F && b < 0xA0)) return false;
    }
    return true;
}

// The order of a category: the largest value first; between equal values the name field
// as the totals key lays it out (right-aligned in nine), the greater first, so a longer
// name comes before a shorter one.
std::string CampoNombre(const std::string& nombre) {
    const std::string latin = ALatin1(nombre);
    // For example, a 3-character name gets six leading blanks and an 8-character one gets one.
    // Since a blank sorts below letters, the longer name compares greater.
    return std::string(latin.size() < 9 ? 9 - latin.size() : 0, ' ') + latin;
}

struct Acumulado {
    int valor = 0;
    std::string nombre1;
    std::string nombre2;
};

void AgregaCategoria(std::vector<FilaTotal>& filas, char categoria, std::vector<Acumulado> lista) {
    // The stable sort runs descending on the value first and then on both padded name fields.
    std::stable_sort(lista.begin(), lista.end(), [](const Acumulado& a, const Acumulado& b) {
        const auto clave = [](const Acumulado& x) {
            return std::make_tuple(x.valor, CampoNombre(x.nombre1) + CampoNombre(x.nombre2));
        };
        return clave(a) > clave(b);
    });
    for (const Acumulado& a : lista) filas.push_back({categoria, a.valor, a.nombre1, a.nombre2, false});
    // Blank padding rows make the next category start on a new page. An empty category adds no
    // rows, since 0 is a multiple of the page size.
    while (filas.size() % VentanaHistorico::kFilasPorPagina != 0) {
        FilaTotal relleno;
        relleno.relleno = true;
        filas.push_back(relleno);
    }
}

// Adds `cantidad` to the player's row, which a new name starts at 0.
void SumaJugador(std::vector<Acumulado>& lista, const std::string& nombre, int cantidad) {
    for (Acumulado& a : lista) {
        // Names must match exactly, case included.
        if (a.nombre1 == nombre) {
            a.valor += cantidad;
            return;
        }
    }
    lista.push_back({cantidad, nombre, {}});
}

// Adds `cantidad` to the pair's row, found in either order; the row takes the names in
// the order of the record read last.
void SumaPareja(std::vector<Acumulado>& lista, const std::string& p, const std::string& q,
                int cantidad) {
    for (auto it = lista.begin(); it != lista.end(); ++it) {
        if ((it->nombre1 == p && it->nombre2 == q) || (it->nombre1 == q && it->nombre2 == p)) {
            const int valor = it->valor + cantidad;
            // The erase invalidates the iterator, so the loop returns at once after re-adding the
            // row at the end.
            lista.erase(it);
            lista.push_back({valor, p, q});
            return;
        }
    }
    lista.push_back({cantidad, p, q});
}

}  // namespace

std::vector<FilaTotal> CalculaTotales(const std::vector<PartidaHistorica>& partidas) {
    std::vector<Acumulado> ganadas;
    std::vector<Acumulado> cantidades;
    std::vector<Acumulado> ganadasPareja;
    std::vector<Acumulado> cantidadesPareja;
    // Category 1 counts wins and category 2 amounts per winner. Categories 3 and 4 do the same per
    // pair of the first two slots, only for pairs records. For example, a pairs record with
    // winners a and b and an amount of 30 adds 30 to a, to b and to the pair a–b.
    for (const PartidaHistorica& h : partidas) {
        // A blank slot is nobody: it neither wins a match nor gathers an amount.
        for (int j = 0; j < 3; ++j) {
            if (!h.ganadores[j].empty()) SumaJugador(ganadas, h.ganadores[j], 1);
        }
        for (int j = 0; j < 3; ++j) {
            if (h.ganadores[j].empty()) continue;
            // A pairs record holds the pair's amount once, in the first slot: it is each
            // partner's.
            const std::string& cantidad =
                h.EnParejas() ? h.cantidadesGanadores[0] : h.cantidadesGanadores[j];
            SumaJugador(cantidades, h.ganadores[j], ValorCantidad(cantidad));
        }
        if (h.EnParejas()) {
            SumaPareja(ganadasPareja, h.ganadores[0], h.ganadores[1], 1);
            SumaPareja(cantidadesPareja, h.ganadores[0], h.ganadores[1],
                       ValorCantidad(h.cantidadesGanadores[0]));
        }
    }
    std::vector<FilaTotal> filas;
    AgregaCategoria(filas, '1', ganadas);
    AgregaCategoria(filas, '2', cantidades);
    AgregaCategoria(filas, '3', ganadasPareja);
    AgregaCategoria(filas, '4', cantidadesPareja);
    return filas;
}

const QImage& ImagenCarpeta() {
    // The picture is drawn once, on first use. ListaPartidas tiles its rows 2–24 along the spine
    // and copies rows 25–41 for the lower corners.
    static const QImage imagen = [] {
        QImage img(51, 42, QImage::Format_RGB32);
        img.fill(QColor(kBlanco));
        QPainter p(&img);
        const QColor tapa(40, 70, 130);
        const QColor sombra(kGris);
        // The spine: the cover at the left, the page's edge beside it, one ring through it.
        p.fillRect(0, 0, 8, 42, tapa);
        p.setPen(sombra);
        p.drawLine(8, 0, 8, 41);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(160, 160, 170), 2));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QRectF(2, 9, 12, 7));
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 90, 90));
        p.drawEllipse(QRectF(10, 11, 3, 3));
        p.setRenderHint(QPainter::Antialiasing, false);
        // The corners, rows 25 to 41: each page corner turned up, its back grey.
        p.setBrush(QColor(kPlata));
        p.setPen(sombra);
        QPainterPath izquierda;
        izquierda.moveTo(9, 28);
        izquierda.lineTo(22, 41);
        izquierda.lineTo(9, 41);
        izquierda.closeSubpath();
        p.drawPath(izquierda);
        p.fillRect(QRect(38, 29, 13, 13), QColor(kPlata));
        p.setBrush(QColor(224, 224, 224));
        p.drawPolygon(QPolygon({QPoint(50, 28), QPoint(37, 41), QPoint(37, 28)}));
        return img;
    }();
    return imagen;
}

VentanaHistorico::VentanaHistorico() : ventana_("Historic", kAncho, kAlto) {
    // The window is registered as the last one open before anything else, and the destructor
    // restores the previous one.
    anterior_ = Ultima();
    Ultima() = this;
    if (MesaCargada()) Mesa().AplicaCursor(kCursorPorDefecto);
    int anchoPantalla = AnchoPantalla;
    int altoPantalla = AltoPantalla;
    // When no screen size has been stored, the platform's screen is measured instead.
    if (anchoPantalla == 0 || altoPantalla == 0) {
        anchoPantalla = Plataforma().pantalla->Ancho();
        altoPantalla = Plataforma().pantalla->Alto();
    }
    ventana_.Mueve((anchoPantalla - kAncho) / 2, (altoPantalla - kAlto) / 2, kAncho, kAlto);
    ventana_.FijaTitulo(kTitulo);
    Superficie& fondo = ventana_.Fondo();
    fondo.ColorFondo = kPlata;
    fondo.Borra();
    DibujaMarco3D(fondo);

    Control& carpeta = ventana_.Agrega("Pic_Carpeta");
    carpeta.Mueve(59, 42, kAnchoCarpeta, kAltoCarpeta);
    carpeta.AlPulsar = [this](int, int, int x, int y) { PasaPagina(x, y, true); };
    carpeta.AlMover = [this](int, int, int x, int y) {
        // Moving over the folder only changes the pointer over a corner that can turn a page.
        // cursorCarpeta_ keeps the last pointer set, so an unchanged one is not set again.
        const int cursor = PasaPagina(x, y, false) ? kCursorManoIndice : kCursorPorDefecto;
        if (cursor == cursorCarpeta_) return;
        Control& c = *ventana_.Busca("Pic_Carpeta");
        if (cursor == kCursorManoIndice) PonCursor(c, cursor);
        else c.Cursor = cursor;
        cursorCarpeta_ = cursor;
    };
    ColocaBotones();
    Lee();
    primeraFila_ = 0;
    // With no readable records, the totals button gets the forbidden pointer, which PulsaTotales
    // checks before doing anything.
    if (datos_.empty()) ventana_.Busca("Pic_BotHisTt")->Cursor = kCursorProhibido;
    vistaTotales_ = false;
    ListaPartidas(0);
}

VentanaHistorico::~VentanaHistorico() { Ultima() = anterior_; }

VentanaHistorico* VentanaHistorico::Abierta() { return Ultima(); }

void VentanaHistorico::ColocaBotones() {
    // The control strips must be loaded before the buttons copy their pictures from Pic_BmpBoton.
    CargaTirasControles();
    const int w = ventana_.Ancho();
    const int h = ventana_.Alto();
    struct Boton {
        const char* nombre;
        int x;
        int y;
        int origen;
        const char* descripcion;
    };
    const Boton botones[] = {
        {"Pic_BotAyuda", 14, h - 60, kOrigenBotonAyuda, "Ayuda sobre el Histórico de partidas"},
        {"Pic_BotSalir", w - 62, h - 60, kOrigenBotonSalir, "Salir del Histórico de partidas"},
        {"Pic_BotHisTt", w / 2 - 24, h - 62, kOrigenTotales, "Resúmenes del Histórico de partidas"},
    };
    for (const Boton& b : botones) {
        Control& c = ventana_.Agrega(b.nombre);
        c.Mueve(b.x, b.y, kLadoBotonTira, kLadoBotonTira);
        c.Lienzo().Copia(0, 0, kLadoBotonTira, kLadoBotonTira, Pic_BmpBoton, b.origen, kFilaBotonesTira);
        c.Descripcion = b.descripcion;
        PonCursor(c, kCursorManoIndice);
    }
    ventana_.Busca("Pic_BotAyuda")->AlPulsar = [this](int, int, int, int) {
        ReproduceSonido(kSonidoBoton, kSonidoCompleto);
        Plataforma().ayuda->MuestraTema(vistaTotales_ ? kTemaTotales : kTemaLista);
    };
    ventana_.Busca("Pic_BotSalir")->AlPulsar = [this](int, int, int, int) {
        ReproduceSonido(kSonidoBoton, kSonidoCompleto);
        ventana_.Cierra();
    };
    ventana_.Busca("Pic_BotHisTt")->AlPulsar = [this](int, int, int, int) { PulsaTotales(); };
}

void VentanaHistorico::Lee() {
    std::vector<std::string> registros = LeeHistorico();
    int danados = 0;
    std::vector<std::string> legibles;
    for (std::string& r : registros) {
        if (RegistroLegible(r)) legibles.push_back(std::move(r));
        else ++danados;
    }
    // Newest first: every record begins with its date and time.
    std::sort(legibles.begin(), legibles.end(), std::greater<>());
    datos_.clear();
    for (const std::string& r : legibles) datos_.push_back(DescomponeHistorico(r));
    if (danados > 0) {
        MuestraMensaje(kTitulo,
                       danados == 1 ? "El Histórico de partidas tiene una partida dañada, que "
                                      "no se muestra."
                                    : "El Histórico de partidas tiene " + std::to_string(danados) +
                                          " partidas dañadas, que no se muestran.",
                       2, 1);
    }
}

void VentanaHistorico::Muestra() { ventana_.MuestraModal(); }

int VentanaHistorico::UltimaFila() const {
    // The value is −1 when the current view has no rows.
    return static_cast<int>(vistaTotales_ ? totales_.size() : datos_.size()) - 1;
}

bool VentanaHistorico::PasaPagina(int x, int y, bool hacerlo) {
    const int w = kAnchoCarpeta;
    const int h = kAltoCarpeta;
    // The hot zones are the bottom 17 pixel rows of the folder: the right 26 columns turn forward
    // and the left 26 turn back. A turn happens only when the target page starts at an existing
    // row.
    const bool abajo = y >= h - 16 && y <= h;
    int nueva = -1;
    if (abajo && x >= w - 25 && x <= w && primeraFila_ + kFilasPorPagina <= UltimaFila()) {
        nueva = primeraFila_ + kFilasPorPagina;
    } else if (abajo && x >= 0 && x <= 25 && primeraFila_ - kFilasPorPagina >= 0) {
        nueva = primeraFila_ - kFilasPorPagina;
    }
    if (nueva < 0) return false;
    // When hacerlo is false, the call only reports whether a turn is possible. AlMover uses this
    // to choose the pointer.
    if (!hacerlo) return true;
    ReproduceSonido(kSonidoPagina, kSonidoCompleto);
    primeraFila_ = nueva;
    if (vistaTotales_) ListaTotales(primeraFila_);
    else ListaPartidas(primeraFila_);
    return true;
}

void VentanaHistorico::Escribe(int x, int y, std::string_view texto) {
    Superficie& s = Carpeta();
    s.PosX = x;
    s.PosY = y;
    s.Escribe(texto);
    // Each record keeps the position, ink, boldness and text, so the page can be read back after
    // drawing.
    impresos_.push_back({x, y, s.ColorTinta, s.Fuente().bold(), std::string(texto)});
}

void VentanaHistorico::EscribeCentrado(int x, int y, std::string_view texto) {
    Escribe(x - Carpeta().AnchoTexto(texto) / 2, y, texto);
}

void VentanaHistorico::ListaPartidas(int fila) {
    Superficie& s = Carpeta();
    const int w = kAnchoCarpeta;
    const int h = kAltoCarpeta;
    impresos_.clear();
    s.ColorFondo = kBlanco;
    s.Borra();
    const QImage& carpeta = ImagenCarpeta();
    // The picture's top goes at y 0, its corner rows 25–41 go at the bottom (y 272), and its rows
    // 2–24 are tiled down the spine in between.
    s.Copia(0, 0, carpeta.width(), carpeta.height(), carpeta, 0, 0);
    s.Copia(0, 272, 51, 17, carpeta, 0, 25);
    for (int y = 25; y <= 232; y += 23) s.Copia(0, y, 51, 23, carpeta, 0, 2);
    s.Copia(0, 255, 51, 17, carpeta, 0, 2);
    {
        // The right edge: the folder's own columns 26 to 50, the right corner with them.
        const QImage columnas = s.Imagen().copy(26, 0, 25, 289);
        // The columns 26–50 just built, including the turned-up right corner, are copied to x 340
        // to form the right edge. Only then are they blanked on the left.
        s.Copia(340, 0, 25, 289, columnas, 0, 0);
    }
    s.CajaLlena(26, 0, 50, 288, kBlanco);
    s.Linea(26, 0, 340, 0, kGris);
    s.Linea(26, 288, 340, 288, kGris);

    // This draws the red frame, the heading line, and the rulers at 85 and 292 that split the
    // date, names and amounts.
    s.Caja(15, 5, w - 5, h - 17, kRojo);
    s.Linea(15, 20, w - 5, 20, kRojo);
    s.Linea(85, 5, 85, h - 17, kRojo);
    s.Linea(292, 5, 292, h - 17, kRojo);
    for (int y = 50; y <= 242; y += 32) s.Linea(16, y, w - 5, y, kVerdeVivo);

    const RegistroJuego& juego = JuegoEnCurso();
    s.FijaFuente(Fuente(true, false));
    s.ColorTinta = kNegro;
    Escribe(18, 6, juego.Historico.CabeceraLista);

    s.FijaFuente(Fuente(false, true));
    s.ColorTinta = kAzul;
    int y = 21;
    for (int k = fila; k < fila + kFilasPorPagina && k < static_cast<int>(datos_.size()); ++k) {
        // A negative starting row skips the rows before 0.
        if (k < 0) continue;
        const PartidaHistorica& p = datos_[static_cast<size_t>(k)];
        const std::string& f = p.fechaHora;
        // A pairs record holds a single amount.
        const int cantidades = p.EnParejas() ? 1 : 3;
        // Characters 0–3, 4–5 and 6–7 are printed day first, and 8–11 as the time on the second
        // line.
        Escribe(22, y, f.substr(6, 2) + "-" + f.substr(4, 2) + "-" + f.substr(0, 4));
        EscribeCentrado(189, y, Une(p.ganadores, 3, ", "));
        EscribeCentrado(325, y, Une(p.cantidadesGanadores, cantidades, "/"));
        y += kAltoLinea;
        Escribe(35, y, f.substr(8, 2) + ":" + f.substr(10, 2));
        EscribeCentrado(189, y, Une(p.perdedores, 3, ", "));
        switch (juego.Historico.Perdedores) {
            case CantidadPerdedores::Muestra:
                EscribeCentrado(325, y, Une(p.cantidadesPerdedores, cantidades, "/"));
                break;
            case CantidadPerdedores::Bancarrota:
                EscribeCentrado(325, y, "Bancarrota");
                break;
            case CantidadPerdedores::Nada:
                break;
        }
        // A record takes 14 + 18 = 32 pixels, the spacing of the green lines.
        y += kAltoLinea + 4;
    }
    ventana_.Busca("Pic_Carpeta")->Refresca();
}

void VentanaHistorico::PulsaTotales() {
    Control& boton = *ventana_.Busca("Pic_BotHisTt");
    // A forbidden pointer means there are no records, and a hidden button means the totals are
    // already shown.
    if (boton.Cursor == kCursorProhibido || !boton.Visible()) return;
    ReproduceSonido(kSonidoBoton, kSonidoCompleto);
    boton.FijaVisible(false);
    vistaTotales_ = false;
    // The totals are taken from the file as it is now, read afresh; its damaged records
    // have been reported when the window opened.
    std::vector<PartidaHistorica> partidas;
    for (const std::string& r : LeeHistorico()) {
        if (RegistroLegible(r)) partidas.push_back(DescomponeHistorico(r));
    }
    totales_ = CalculaTotales(partidas);
    vistaTotales_ = true;
    // The totals open on row 0, their first category.
    primeraFila_ = 0;
    ListaTotales(0);
}

void VentanaHistorico::ListaTotales(int fila) {
    Superficie& s = Carpeta();
    const int w = kAnchoCarpeta;
    const int h = kAltoCarpeta;
    impresos_.clear();
    // An empty totals list, or a row past its end, leaves the page undrawn but clears what was
    // recorded.
    if (fila < 0 || fila >= static_cast<int>(totales_.size())) return;
    const char categoria = totales_[static_cast<size_t>(fila)].categoria;
    // Only the inside of the red frame is blanked, so the folder's edges stay.
    s.CajaLlena(15, 5, w - 5, h - 17, kBlanco);

    const HistoricoDeJuego& historico = JuegoEnCurso().Historico;
    std::string titulo;
    std::string columnas;
    // Categories 2 and 4 take their heading and column names from the current game's history
    // settings.
    switch (categoria) {
        case '1':
            titulo = "Partidas ganadas por jugador";
            columnas = "                  Jugador                   Partidas";
            break;
        case '2':
            titulo = historico.TituloJugador;
            columnas = historico.ColumnasJugador;
            break;
        case '3':
            titulo = "Partidas ganadas por pareja";
            columnas = "                    Pareja                    Partidas";
            break;
        default:
            titulo = historico.TituloPareja;
            columnas = historico.ColumnasPareja;
            break;
    }
    s.FijaFuente(Fuente(true, false));
    s.ColorTinta = kVerde;
    EscribeCentrado(w / 2, 15, titulo);

    s.Caja(90, 45, 290, 260, kRojo);
    s.Linea(90, 60, 290, 60, kRojo);
    s.Linea(205, 45, 205, 260, kRojo);
    for (int y = 85; y <= 235; y += 25) s.Linea(91, y, 290, y, kVerdeVivo);
    s.ColorTinta = kNegro;
    Escribe(70, 46, columnas);

    s.FijaFuente(Fuente(false, true));
    s.ColorTinta = kAzul;
    int y = 68;
    for (int k = fila; k < fila + kFilasPorPagina && k < static_cast<int>(totales_.size()); ++k) {
        const FilaTotal& t = totales_[static_cast<size_t>(k)];
        // Padding rows print nothing and do not move y.
        if (t.relleno) continue;
        if (categoria == '1' || categoria == '2') Escribe(110, y, t.nombre1);
        else Escribe(92, y, t.nombre1 + " y " + t.nombre2);
        const std::string valor = std::to_string(t.valor);
        // The value is right-aligned so that it ends at x 255.
        Escribe(255 - s.AnchoTexto(valor), y, valor);
        y += 25;
    }
    ventana_.Busca("Pic_Carpeta")->Refresca();
}

}  // namespace vdr
