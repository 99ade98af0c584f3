#pragma once
// The scoreboard of the current match: its hands printed ten to a page on continuous paper
// that rises out of a printer slot, a strip of four buttons that turns the pages, and the
// help, history and exit buttons. It only reads the match.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/superficie.h"
#include "platform/ventana.h"
#include "table/persona/barra.h"

#include "ui/texto_impreso.h"

namespace vdr {

class Marcador {
public:
    static constexpr int kAncho = 777;
    static constexpr int kAlto = 511;
    static constexpr int kManosPorPagina = 10;
    // The paper: its width and height, and its top below the view before it rises.
    static constexpr int kAnchoPapel = 733;
    static constexpr int kAltoPapel = 380;

    // Loads the window on the last page, the paper below the view.
    Marcador();
    ~Marcador();
    Marcador(const Marcador&) = delete;
    Marcador& operator=(const Marcador&) = delete;
    // The scoreboard loaded last that is still loaded, or nullptr.
    static Marcador* Abierto();

    // Shows the window modally, the paper rising first, and returns once it is closed.
    void Muestra();
    Ventana& Formulario() { return ventana_; }

    int PrimeraMano() const { return primeraMano_; }
    int ManosMostradas() const { return manosMostradas_; }
    int InicioUltimaPagina() const { return inicioUltimaPagina_; }
    // The paper's top inside the report frame: 380 below the view, 0 risen.
    int TopePapel() const { return topePapel_; }
    bool Subiendo() const { return subiendo_; }

    // Prints the page that starts at PrimeraMano with the current game's layout.
    void ImprimePagina();

    // What the page layouts print with: the paper, its texts by place, its header and
    // footer. Every text goes through Escribe so the page can be read back.
    Superficie& Papel() { return papel_; }
    const std::vector<TextoImpreso>& Impresos() const { return impresos_; }
    void Escribe(int x, int y, std::string_view texto);
    // Goes on from where the last text ended.
    void EscribeSigue(std::string_view texto);
    // The text's left edge so that it is centred on x.
    int Centrado(int x, std::string_view texto) const;
    void Negrita(bool negrita);
    void ImprimeCabecera();
    void ImprimePie();

private:
    void ColocaBotones();
    void DibujaTira(int pulsado);
    void MueveTira(int x, int y);
    void PulsaTira();
    void PulsaHistorico();
    void Cierra();
    void PapelSubiendo();
    void PasoSubida();
    void TerminaSubida();
    void ComponeInforme();

    Ventana ventana_;
    Superficie papel_;
    // The report frame without the paper: the paper is laid over it at every step.
    Superficie informe_;
    std::vector<TextoImpreso> impresos_;

    int manosMostradas_ = 0;
    int inicioUltimaPagina_ = 1;
    int primeraMano_ = 1;
    int boton_ = 0;
    int cursorTira_ = 0;
    bool papelSubido_ = false;
    bool subiendo_ = false;
    int topePapel_ = kAltoPapel;
    // The rise: when it started on the platform's clock and how long each 2-pixel step
    // lasts; while the history window is open, how far it had got.
    int64_t inicioSubida_ = 0;
    int64_t msPorPaso_ = 1;
    int64_t subidaDetenida_ = -1;
    Marcador* anterior_ = nullptr;
};

// The toolbar's opening of the scoreboard: a new window at every press.
class VentanaMarcador final : public VentanaDeBarra {
public:
    void Muestra() override;
};

// The page layouts, one per kind of game.
void ImprimePaginaBHCUT(Marcador& m);
void ImprimePaginaPS(Marcador& m);
void ImprimePaginaJ(Marcador& m);
void ImprimePaginaM(Marcador& m);

// The masks of the pages: "@" right-aligns a text in as many characters, a mask beginning
// with "!" left-aligns it; a longer text is kept whole.
std::string Alinea(std::string_view texto, std::string_view mascara);
// The value of a score text as the pages add and compare it.
int ValorTexto(std::string_view texto);

}  // namespace vdr
