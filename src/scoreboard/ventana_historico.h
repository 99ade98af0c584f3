#pragma once
// The history window: the finished matches of the current game, newest first, eight to a
// page of a drawn folder whose lower corners turn the pages, and the totals per player and
// per pair that replace the list. It reads the history file afresh at every opening and
// never writes it.

#include <string>
#include <string_view>
#include <vector>

#include "model/historico.h"
#include "platform/superficie.h"
#include "platform/ventana.h"
#include "scoreboard/marcador.h"

namespace vdr {

// One row of the totals: its category ('1' matches won per player, '2' amounts per player,
// '3' matches won per pair, '4' amounts per pair) and its player or pair; a filler row
// only keeps the next category on a page of its own.
struct FilaTotal {
    char categoria = ' ';
    int valor = 0;
    std::string nombre1;
    std::string nombre2;
    bool relleno = false;
};

// The totals of the records, in the order they are shown: each category largest first
// (ties: the longer name, then the greater text), each filled up to a page of eight.
std::vector<FilaTotal> CalculaTotales(const std::vector<PartidaHistorica>& partidas);

class VentanaHistorico {
public:
    static constexpr int kAncho = 483;
    static constexpr int kAlto = 461;
    static constexpr int kAnchoCarpeta = 365;
    static constexpr int kAltoCarpeta = 289;
    static constexpr int kFilasPorPagina = 8;

    // Loads the window: reads the current game's history and draws the first page of the
    // list.
    VentanaHistorico();
    ~VentanaHistorico();
    // The history window loaded last that is still loaded, or nullptr.
    static VentanaHistorico* Abierta();
    VentanaHistorico(const VentanaHistorico&) = delete;
    VentanaHistorico& operator=(const VentanaHistorico&) = delete;

    // Shows the window modally and returns once it is closed.
    void Muestra();
    Ventana& Formulario() { return ventana_; }
    Superficie& Carpeta() { return ventana_.Busca("Pic_Carpeta")->Lienzo(); }

    int PrimeraFila() const { return primeraFila_; }
    bool VistaTotales() const { return vistaTotales_; }
    // The rows of the list, newest first, and those of the totals.
    const std::vector<PartidaHistorica>& Datos() const { return datos_; }
    const std::vector<FilaTotal>& Totales() const { return totales_; }
    // The texts on the folder's page, as they were placed.
    const std::vector<TextoImpreso>& Impresos() const { return impresos_; }

    // Draws the page of the list, or of the totals, whose first row is `fila`.
    void ListaPartidas(int fila);
    void ListaTotales(int fila);

private:
    void Lee();
    void ColocaBotones();
    bool PasaPagina(int x, int y, bool hacerlo);
    void PulsaTotales();
    void Escribe(int x, int y, std::string_view texto);
    void EscribeCentrado(int x, int y, std::string_view texto);
    int UltimaFila() const;

    Ventana ventana_;
    std::vector<PartidaHistorica> datos_;
    std::vector<FilaTotal> totales_;
    std::vector<TextoImpreso> impresos_;
    int primeraFila_ = 0;
    bool vistaTotales_ = false;
    int cursorCarpeta_ = 0;
    VentanaHistorico* anterior_ = nullptr;
};

// The folder page's picture, 51 × 42: the binder spine with a ring in rows 2 to 24, the
// left dog-ear in columns 0 to 25 and the right one in 26 to 50 of rows 25 to 41.
const QImage& ImagenCarpeta();

}  // namespace vdr
