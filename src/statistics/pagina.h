#pragma once
// The page of the statistics window: the white surface `Texto` every page prints on, in
// the window's one fixed-pitch font, with texts placed left, right-aligned or centred at
// pixel positions, lines and boxes, and the card grid several pages share. The print
// cursor and the work sizes are the window's own: printing a page never touches a value
// of the table or of the game.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/superficie.h"
#include "ui/texto_impreso.h"

namespace vdr {

// The colours of the pages.
inline constexpr QRgb kRojoOscuro = Rgb(128, 0, 0);
inline constexpr QRgb kRojo = Rgb(255, 0, 0);
inline constexpr QRgb kVerde = Rgb(0, 128, 0);
inline constexpr QRgb kTurquesa = Rgb(0, 128, 128);
inline constexpr QRgb kAzul = Rgb(0, 0, 255);
inline constexpr QRgb kGrisClaro = Rgb(208, 208, 208);

// The page's width, and the height its surface can take: far more than the tallest page
// (forty rows of a log above a twelve-row grid), so nothing printed is ever cut off.
constexpr int kAnchoPagina = 758;
constexpr int kAltoMaximoPagina = 2000;
// Rows of a table, and the card grid's row step, are this far apart.
constexpr int kAltoFila = 13;

class Pagina {
  public:
    Pagina();

    Superficie& Texto() { return texto_; }
    const Superficie& Texto() const { return texto_; }

    // The text colour, kept until changed.
    void Tinta(QRgb color) { texto_.ColorTinta = color; }
    QRgb Tinta() const { return texto_.ColorTinta; }
    // A text with its top left corner at (x, y); ending at x; centred on x.
    void Escribe(int x, int y, std::string_view texto);
    void EscribeDerecha(int x, int y, std::string_view texto);
    void EscribeCentrado(int x, int y, std::string_view texto);
    int AnchoTexto(std::string_view texto) const { return texto_.AnchoTexto(texto); }
    // Lines and box outlines, one pixel wide, in their own colour.
    void Linea(int x1, int y1, int x2, int y2, QRgb color);
    void Caja(int x1, int y1, int x2, int y2, QRgb color);

    // The print cursor: the pages keep their running row in PosYTexto, and leave in it the
    // bottom of what they printed (the content height of the window).
    int PosXTexto = 0;
    int PosYTexto = 0;
    // The card grid's frame height, as DibujaCuadroCartas leaves it.
    int AnchoAux = 0;
    int AltoAux = 0;
    // The title of the next card grid; empty: no title box.
    std::string TituloCuadro;

    // Every text printed, in order: what the page says, readable without its pixels.
    std::vector<TextoImpreso> Impresos;

  private:
    Superficie texto_;
};

// The card grid at (PosXTexto, PosYTexto): the title box (TituloCuadro), the heading row
// with the suit names, the trump suit's in red, and the frame sized for one row per card
// number of the deck (and a row of acuses in a game with cantes). Leaves PosXTexto 330 to
// the right, PosYTexto on the heading row and the frame's height in AltoAux.
void DibujaCuadroCartas(Pagina& pagina);
// The centre of a suit's column of the grid that starts at x0.
inline int CentroColumnaPalo(int x0, int palo) { return x0 + 39 + 73 * palo; }
// The rows of the card grid that starts at x0, below its heading row at `cabecera`: one row
// per card number in play, from the Ace up (from the King down with `desdeElRey`), each
// suit's cell holding `enCelda(palo, numero)`. Returns the y of the last row.
int FilasCuadroCartas(Pagina& pagina, int x0, int cabecera,
                      const std::function<std::string(int palo, int numero)>& enCelda,
                      bool desdeElRey = false);

// A card's value in a series, in its colour.
struct ValorDeCarta {
    std::string texto;
    QRgb color;
};
// A series' card values in brackets from x on row y: "(", the values with a "/" between
// them, ")".
void EscribeValoresSerie(Pagina& pagina, int x, int y, const std::vector<ValorDeCarta>& valores);

// A card as the pages write it: "As de Oros".
std::string NombreCarta(int palo, int numero);
// A seat's name, or nothing for a number that is no seat.
std::string NombreAsiento(int asiento);
// A text right-aligned in `plazas` character places, padded with blanks on the left (a
// longer text is kept whole): "@@" makes 5 " 5".
std::string EnPlazas(std::string_view texto, int plazas);
// The players of the hand in playing order, from the first player of the hand.
std::vector<int> OrdenDeJuego();

// The pages.
void EstadisTB(Pagina& pagina);
void EstadisCinco(Pagina& pagina);
void EstadisBlj(Pagina& pagina);
void EstadisSiete(Pagina& pagina);
void EstadisChinchon(Pagina& pagina);
void EstadisPumba(Pagina& pagina);
void EstadisPoker(Pagina& pagina);
void EstadisMus(Pagina& pagina);

}  // namespace vdr
