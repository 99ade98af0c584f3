// The four page layouts of the scoreboard. Each prints the hands from the page's first one,
// ten at most and none past the last hand shown, between the header and the footer.

#include <string>
#include <vector>

#include <QString>

#include "model/estado_aplicacion.h"
#include "model/estado_mesa.h"
#include "model/historico.h"
#include "model/registro_juegos.h"
#include "model/turno.h"
#include "platform/ficheros.h"
#include "scoreboard/marcador.h"

namespace vdr {

namespace {

// The layouts read the match from the model's shared state (the game in course, the kept hand
// records, the seat names, the hands won) and print on the Marcador's paper only through its
// Escribe calls, so every text can be read back. Each one follows the same order: the header, the
// column names followed by Negrita(false), one row per hand, a totals row when its rule allows,
// then the frame and rulers, then the footer. The frame is drawn after the rows because its height
// comes from where the last row ended.
constexpr QRgb kAzul = Rgb(0, 0, 255);
constexpr QRgb kRojo = Rgb(255, 0, 0);
constexpr QRgb kVerde = Rgb(0, 128, 0);
constexpr QRgb kMarino = Rgb(0, 0, 128);
constexpr QRgb kCuadricula = Rgb(224, 224, 224);

// Only blanks are trimmed, at both ends; an empty or all-blank text gives an empty string. For
// example, "  12 " gives "12".
std::string Recorta(std::string_view s) {
    const auto a = s.find_first_not_of(' ');
    if (a == std::string_view::npos) return {};
    return std::string(s.substr(a, s.find_last_not_of(' ') - a + 1));
}

// Characters `desde` (from 1) .. `desde` + n − 1 of a UTF-8 text.
std::string Trozo(std::string_view texto, int desde, int n) {
    // The slice is the byte difference of two character prefixes, so a multi-byte letter is never
    // split. For example, desde 8 and n 7 keep characters 8 to 14; a text of 9 characters gives 8
    // and 9, and a shorter one gives an empty string.
    const std::string hasta = IzquierdaTexto(texto, desde - 1 + n);
    const std::string antes = IzquierdaTexto(texto, desde - 1);
    return hasta.substr(antes.size());
}

bool IgualesSinMayusculas(const std::string& a, const std::string& b) {
    // The comparison goes through QString, so case folding also covers accented letters and not
    // only ASCII.
    return QString::fromStdString(a).compare(QString::fromStdString(b), Qt::CaseInsensitive) == 0;
}

// The hand's record, or an empty one past the records kept.
const TipoManoJugada& RegistroMano(int mano) {
    // A function-local static lets callers keep the returned reference. The hand number indexes
    // ManosJugadas directly.
    static const TipoManoJugada vacio{};
    if (mano < 0 || mano >= static_cast<int>(ManosJugadas.size())) return vacio;
    return ManosJugadas[static_cast<size_t>(mano)];
}

// The first text of a seat: its words, or its score.
std::string TextoPrimero(const TipoManoJugada& r, int s) {
    // Words written for the seat take the place of its numeric score.
    if (!r.AnotacionTexto[s].empty()) return r.AnotacionTexto[s];
    return TextoAnotacion(r.Anotacion[s]);
}

// For example, 7 gives " 7", and 123 is kept whole.
std::string NumeroMano(int mano) { return Alinea(std::to_string(mano), "@@"); }

// The hand number of the wide pages: a blank for its sign, right-aligned in four.
std::string NumeroManoConSigno(int mano) { return Alinea(" " + std::to_string(mano), "@@@@"); }

// The last hand of the page: the one after it is past the hands shown.
int UltimaManoPagina(const Marcador& m) {
    // For example, first hand 11 with 14 shown gives 14; with 25 shown it gives 20.
    return std::min(m.PrimeraMano() + Marcador::kManosPorPagina - 1, m.ManosMostradas());
}

bool EsUltimaPagina(const Marcador& m) {
    // The page's ten slots reach or pass the last hand shown. For example, first hand 11 with 20
    // shown is the last page.
    return m.PrimeraMano() + Marcador::kManosPorPagina - 1 >= m.ManosMostradas();
}

// The seats in the order of play from `desde`, or from the seat after it when `desdeElSiguiente`,
// each active seat once. A walk that never comes back (its start is not active) stops at four.
std::vector<int> Columnas(int desde, bool desdeElSiguiente) {
    std::vector<int> columnas;
    int16_t s = static_cast<int16_t>(desde);
    if (!desdeElSiguiente) columnas.push_back(s);
    // For a walk 2→3→4→1→2 from seat 2, the plain order is 2,3,4,1, and desdeElSiguiente gives
    // 3,4,1,2, with the start pushed last when the walk comes back.
    while (columnas.size() < 4) {
        AvanzaAsiento(s);
        if (s == desde) {
            if (desdeElSiguiente) columnas.push_back(s);
            break;
        }
        columnas.push_back(s);
    }
    return columnas;
}

std::string Plural(int n, const char* palabra) {
    // For example, 1 gives " 1 piedra" and 3 gives " 3 piedras".
    return Alinea(std::to_string(n), "@@") + palabra + (n == 1 ? "" : "s");
}

// A series of a bank game's cell: seven characters of its text, a cut Black Jack named whole.
std::string Serie(const std::string& texto, int desde) {
    std::string t = Recorta(Trozo(texto, desde, 7));
    // A seven-character cut of "Black Jack" reads "Black J". The match ignores case, and the cut
    // text is shown as BlackJack.
    if (IgualesSinMayusculas(t, "Black J")) t = "BlackJack";
    return t;
}

}  // namespace

void ImprimePaginaBHCUT(Marcador& m) {
    const MarcadorDeJuego& juego = JuegoEnCurso().Marcador;
    Superficie& p = m.Papel();
    // The columns start at the seat in JugadorMano. x(k) gives 143, 286, 429 and 572, and each
    // name is centred 53 to the right of that.
    const std::vector<int> columnas = Columnas(JugadorMano, false);
    const bool parejas = ModoJuego == 2;
    auto x = [](size_t k) { return 143 * static_cast<int>(k + 1); };

    m.ImprimeCabecera();
    p.ColorTinta = kNegro;
    m.Escribe(32, 40, "Mano   Sale");
    for (size_t k = 0; k < columnas.size(); ++k) {
        const std::string& nombre = NombreJugador[columnas[k]];
        m.Escribe(m.Centrado(x(k) + 53, nombre), 40, nombre);
    }
    m.Negrita(false);

    int y = 41;
    int ultimaLinea = -1;
    for (int mano = m.PrimeraMano(); mano <= UltimaManoPagina(m); ++mano) {
        const TipoManoJugada& r = RegistroMano(mano);
        // Each hand takes two lines. Its separator is at y+14, the points at that line plus
        // BajaPrimeraLinea, and the detail 15 lower. y then moves to the detail line, so rows are
        // 29 apart: from y 41, the separator is at 55, the detail at 70 and the next separator at
        // 84.
        const int linea = y + 14;
        p.Linea(25, linea, 25 + 680, linea, kPlata);
        const int primera = linea + juego.BajaPrimeraLinea;
        p.ColorTinta = kAzul;
        m.Escribe(31, primera, NumeroMano(mano));
        m.Escribe(67, primera, Alinea(r.Sale, "!@@@@@@@@@@@"));
        for (size_t k = 0; k < columnas.size(); ++k) {
            const int s = columnas[k];
            const std::string anotacion = Recorta(TextoPrimero(r, s));
            const int valor = ValorTexto(anotacion);
            // A zero score with no detail stays blank unless the game shows details or negatives
            // for such a cell.
            const bool llena = valor > 0 ||
                               (juego.CeldaConDetalle && !Recorta(r.Detalle[s]).empty()) ||
                               (juego.CeldaConNegativos && valor != 0);
            std::string texto;
            // For example, 1 gives "  1 pto" and 12 gives " 12 ptos".
            if (llena) texto = Alinea(std::to_string(valor), "@@@") + " pto" + (valor == 1 ? "" : "s");
            const int16_t sinValor = JuegoEnCurso().AnotacionQueNoSuma;
            // A sinValor of zero never replaces anything. Otherwise the game's own text takes the
            // place of the points whenever the value equals it.
            if (!juego.TextoAnotacionQueNoSuma.empty() && sinValor != 0 && valor == sinValor) {
                texto = juego.TextoAnotacionQueNoSuma;
            }
            // When losers pay, every seat without the win mark is prefixed with "-", even a blank
            // cell, which then shows a lone "-".
            if (juego.PerdedoresPagan && r.Marcas[s][1] != 1) texto = "-" + Recorta(texto);
            // The counter is added to the cell, for example "  5 ptos /  2 acus", or " 2 acus"
            // alone when the cell had no text.
            if (r.Contador[s] > 0) {
                if (!texto.empty()) texto += " /";
                texto += " " + Alinea(std::to_string(r.Contador[s]), "@") + " acus";
            }
            // In pairs mode a partner's win also makes the cell red.
            const bool gana = r.Marcas[s][1] == 1 || (parejas && r.Marcas[Companero(s)][1] == 1);
            p.ColorTinta = gana ? kRojo : kAzul;
            m.Escribe(x(k) - 7, primera, texto);

            const bool rojo = juego.DetalleDelGanadorEnRojo &&
                              (r.Marcas[s][1] == 1 || r.Marcas[Companero(s)][1] == 1);
            p.ColorTinta = rojo ? kRojo : kAzul;
            if (llena) {
                // The detail is cut to 20 characters and shifted by the game's DesplazaDetalle. It
                // is printed only under filled cells.
                m.Escribe(x(k) - 3 + juego.DesplazaDetalle, linea + 15,
                          IzquierdaTexto(r.Detalle[s], 20));
            }
        }
        y = linea + 15;
        ultimaLinea = y;
    }

    bool conTotales = false;
    // Totals appear only on the last page, after at least one hand, and when some seat has won a
    // hand or scored points.
    if (EsUltimaPagina(m) && NumMano > 0) {
        for (int s = 1; s <= 4; ++s) {
            if (ManosGanadas[s] != 0 || TotalPuntosJugador(s) != 0) conTotales = true;
        }
    }
    // With no rows printed, the next line falls at 41 + 17 = 58.
    int posY = (ultimaLinea < 0 ? 41 : ultimaLinea) + 17;
    if (conTotales) {
        const int yTotal = posY;
        m.Negrita(true);
        p.ColorTinta = kNegro;
        m.Escribe(35, yTotal, juego.TotalEnPuntos ? "Total puntos" : "Manos ganadas");
        if (!parejas) {
            p.ColorTinta = kVerde;
            for (size_t k = 0; k < columnas.size(); ++k) {
                const int s = columnas[k];
                const int total = juego.TotalEnPuntos ? TotalPuntosJugador(s) : ManosGanadas[s];
                m.Escribe(x(k) + 40, yTotal, Alinea(std::to_string(total), "@@@"));
            }
        } else {
            // In pairs mode the label is followed by ":", then each pair's names and their summed
            // hands: seats 1 and 3 at x 174, seats 2 and 4 at x 425.
            m.EscribeSigue(":");
            const auto pareja = [&](int xPareja, int a, int b) {
                p.ColorTinta = kMarino;
                m.Escribe(xPareja, yTotal, NombreJugador[a] + " y " + NombreJugador[b]);
                p.ColorTinta = kNegro;
                m.EscribeSigue(" = ");
                p.ColorTinta = kVerde;
                m.EscribeSigue(std::to_string(ManosGanadas[a] + ManosGanadas[b]));
            };
            pareja(174, 1, 3);
            pareja(425, 2, 4);
        }
        m.Negrita(false);
        posY = yTotal + 17;
    }

    p.ColorTinta = kNegro;
    p.GrosorLinea = 2;
    // The box runs from y 39 to posY − 1, so it ends where the rows or the totals row ended. For
    // example, posY 58 gives a bottom at 57.
    p.Caja(25, 39, 25 + 680, 39 + posY - 40, kNegro);
    if (conTotales) p.Linea(25, posY - 17, 25 + 679, posY - 17, kNegro);
    p.GrosorLinea = 1;
    // The hand-number ruler stops at the totals row. The other rulers cross it, except in pairs
    // mode, where the pair texts span the columns.
    p.Linea(62, 39, 62, conTotales ? posY - 16 : posY, kNegro);
    for (int xRegla : {132, 275, 418, 561, 704}) {
        p.Linea(xRegla, 39, xRegla, conTotales && parejas ? posY - 16 : posY, kNegro);
    }
    m.ImprimePie();
}

void ImprimePaginaPS(Marcador& m) {
    // This layout uses fixed seats 1 to 4 in columns at 126·j, not the order of play. The bank
    // flag changes the headings and splits each cell into quarters.
    const bool banca = JuegoEnCurso().Marcador.ConBanca;
    Superficie& p = m.Papel();
    m.ImprimeCabecera();
    p.ColorTinta = kNegro;
    m.Escribe(32, 43, banca ? "Mano   Banca       " : "Mano   Sale        ");
    for (int j = 1; j <= 4; ++j) {
        m.Escribe(m.Centrado(126 * j + 70, NombreJugador[j]), 43, NombreJugador[j]);
    }
    m.Escribe(640, 43, banca ? "Resultado" : "Ganancias");
    m.Negrita(false);

    int y = 65;
    int posY = 60;
    for (int mano = m.PrimeraMano(); mano <= UltimaManoPagina(m); ++mano) {
        const TipoManoJugada& r = RegistroMano(mano);
        p.Linea(25, y, 707, y, kPlata);
        // In bank games a black line marks a change of banker (Sale, ignoring case). The page's
        // first row always gets one.
        if (banca && (mano == m.PrimeraMano() || !IgualesSinMayusculas(r.Sale, RegistroMano(mano - 1).Sale))) {
            p.Linea(25, y, 707, y, kNegro);
        }
        p.ColorTinta = kAzul;
        const std::string numero = NumeroManoConSigno(mano);
        // The number is right-aligned so that it ends at x 55.
        m.Escribe(55 - p.AnchoTexto(numero), y, numero);
        m.Escribe(67, y, Alinea(r.Sale, "!@@@@@@@@@@@"));
        for (int j = 1; j <= 4; ++j) {
            const std::string primero = TextoPrimero(r, j);
            if (!banca) {
                p.ColorTinta = r.Marcas[j][1] == 1 ? kRojo : kAzul;
                m.Escribe(126 * j + 10, y, primero);
                m.Escribe(126 * j + 10, y + 15, r.Detalle[j]);
                continue;
            }
            // The grid is drawn for seats that have text, but not for the seat whose name matches
            // the banker's.
            if (!Recorta(primero).empty() && !IgualesSinMayusculas(NombreJugador[j], r.Sale)) {
                p.Linea(126 * j + 69, y + 1, 126 * j + 69, y + 31, kCuadricula);
                p.Linea(126 * j + 7, y + 15, 126 * j + 133, y + 15, kCuadricula);
            }
            // The cell's four quarters hold characters 1–7 and 8–14 of the first text on the top
            // line and of the detail on the line below. Each quarter takes its colour from its own
            // mark, Marcas[j][1] to Marcas[j][4].
            const std::pair<std::string, int> cuartos[4] = {
                {Trozo(primero, 1, 7), 0}, {Trozo(primero, 8, 7), 0},
                {Trozo(r.Detalle[j], 1, 7), 15}, {Trozo(r.Detalle[j], 8, 7), 15}};
            for (int k = 0; k < 4; ++k) {
                p.ColorTinta = r.Marcas[j][k + 1] == 1 ? kRojo : kAzul;
                m.Escribe(126 * j + (k % 2 == 0 ? 12 : 75), y + cuartos[k].second, cuartos[k].first);
            }
        }
        p.ColorTinta = kAzul;
        m.Escribe(653, y, Alinea(std::to_string(r.Resultado), "@@@@"));
        // Rows are 30 apart, and posY lies 17 below the row's second line. For example, a row at y
        // 65 sets posY to 97, and the next row starts at 95.
        posY = y + 15 + 17;
        y += 30;
    }

    p.GrosorLinea = 2;
    // The bottom edge is 39 + posY − 40, that is, posY − 1.
    p.Caja(25, 39, 25 + 682, 39 + posY - 40, kNegro);
    p.GrosorLinea = 1;
    for (int xRegla : {62, 132, 258, 384, 510, 636}) p.Linea(xRegla, 39, xRegla, posY, kNegro);
    m.ImprimePie();
}

void ImprimePaginaJ(Marcador& m) {
    Superficie& p = m.Papel();
    const int banca = JugadorBanca;
    // The columns start at the seat after the bank, so the bank is the last column. centro(c)
    // gives 144, 288, 432 and 576.
    const std::vector<int> columnas = Columnas(banca, true);
    auto centro = [](size_t c) { return 144 * static_cast<int>(c + 1); };

    m.ImprimeCabecera();
    p.ColorTinta = kNegro;
    m.Escribe(31, 43, "Mano");
    for (size_t c = 0; c < columnas.size(); ++c) {
        const std::string& nombre = NombreJugador[columnas[c]];
        m.Escribe(m.Centrado(centro(c) - 10, nombre), 43, nombre);
    }
    m.Escribe(642, 43, "Resultado");
    m.Negrita(false);

    int y = 65;
    int posY = 60;
    for (int mano = m.PrimeraMano(); mano <= UltimaManoPagina(m); ++mano) {
        const TipoManoJugada& r = RegistroMano(mano);
        p.Linea(25, y, 707, y, kPlata);
        p.ColorTinta = kAzul;
        const std::string numero = NumeroManoConSigno(mano);
        m.Escribe(55 - p.AnchoTexto(numero), y, numero);
        for (size_t c = 0; c < columnas.size(); ++c) {
            const int s = columnas[c];
            const bool esBanca = s == banca;
            const std::string primero = TextoPrimero(r, s);
            if (!esBanca && !Recorta(primero).empty()) {
                p.Linea(centro(c) - 12, y + 1, centro(c) - 12, y + 31, kCuadricula);
                p.Linea(centro(c) - 81, y + 15, centro(c) + 63, y + 15, kCuadricula);
            }
            // The bank seat prints only its two top series. They are lowered 7 to sit mid-row and
            // shifted 36 to the right. For example, with the bank in column 3, its first series is
            // centred at 576 − 46 + 36 = 566.
            const int linea = esBanca ? y + 7 : y;
            const int desplaza = esBanca ? 36 : 0;
            const std::string series[4] = {Serie(primero, 1), Serie(primero, 8),
                                           Serie(r.Detalle[s], 1), Serie(r.Detalle[s], 8)};
            for (int k = 0; k < (esBanca ? 2 : 4); ++k) {
                p.ColorTinta = r.Marcas[s][k + 1] == 1 ? kRojo : kAzul;
                // Even series are centred 46 left of the column point and odd ones 26 right of it.
                // The first two go on the top line and the detail's two on the line below.
                const int xCentro = centro(c) + (k % 2 == 0 ? -46 : 26) + (k < 2 ? desplaza : 0);
                m.Escribe(m.Centrado(xCentro, series[k]), k < 2 ? linea : y + 15, series[k]);
            }
        }
        p.ColorTinta = kAzul;
        // The result is lowered 7 so it sits mid-row in the 30-pixel row.
        m.Escribe(653, y + 7, Alinea(std::to_string(r.Resultado), "@@@@"));
        posY = y + 15 + 17;
        y += 30;
    }

    p.GrosorLinea = 2;
    p.Caja(25, 39, 707, posY - 1, kNegro);
    p.GrosorLinea = 1;
    for (int xRegla : {62, 206, 350, 494, 638}) p.Linea(xRegla, 39, xRegla, posY, kNegro);
    m.ImprimePie();
}

void ImprimePaginaM(Marcador& m) {
    // This is a narrow two-pair table whose left edge hangs off X. Every position is an offset
    // from X.
    constexpr int X = 188;
    Superficie& p = m.Papel();
    m.ImprimeCabecera();
    p.ColorTinta = kNegro;
    m.Escribe(X - 1, 36, "Mano   Sale         Nosotros            Ellos");
    m.Negrita(false);

    int y = 37;
    int ultimaLinea = -1;
    for (int mano = m.PrimeraMano(); mano <= UltimaManoPagina(m); ++mano) {
        const TipoManoJugada& r = RegistroMano(mano);
        const int linea = y + 14;
        p.Linea(X - 7, linea, X - 7 + 370, linea, kPlata);
        p.ColorTinta = kAzul;
        m.Escribe(X + 5, linea, NumeroMano(mano));
        m.Escribe(X + 34, linea, Alinea(r.Sale, "!@@@@@@@@@@@"));
        // Pair 2 (seats 2 and 4, "Nosotros") first, then pair 1.
        for (int pareja : {2, 1}) {
            const int xPiedras = pareja == 2 ? X + 127 : X + 253;
            const int xCartas = pareja == 2 ? X + 107 : X + 237;
            p.ColorTinta = r.Marcas[pareja][1] == 1 ? kRojo : kAzul;
            // The stones come from the pair's first text and the cards from its detail, cut to 20
            // characters.
            m.Escribe(xPiedras, linea, Plural(ValorTexto(Recorta(TextoPrimero(r, pareja))), " piedra"));
            m.Escribe(xCartas, linea + 15, IzquierdaTexto(r.Detalle[pareja], 20));
        }
        y = linea + 15;
        ultimaLinea = y;
    }

    int suma1 = 0;
    int suma2 = 0;
    // The game totals add every hand shown, not only this page's. They are summed even when no
    // totals row is printed.
    for (int mano = 1; mano <= m.ManosMostradas(); ++mano) {
        suma1 += ValorTexto(Recorta(TextoPrimero(RegistroMano(mano), 1)));
        suma2 += ValorTexto(Recorta(TextoPrimero(RegistroMano(mano), 2)));
    }

    // Unlike the other layouts, this one prints both totals rows on every last page, even when
    // they are zero.
    const bool conTotales = EsUltimaPagina(m);
    int posY = (ultimaLinea < 0 ? 37 : ultimaLinea) + 17;
    if (conTotales) {
        // With no rows printed, the game total falls at 52 and the match total at 69.
        const int yJuego = (ultimaLinea < 0 ? 37 : ultimaLinea) + 15;
        const int yPartida = yJuego + 17;
        m.Negrita(true);
        const auto fila = [&](int yFila, const char* rotulo, int nos, int ellos, const char* palabra) {
            p.ColorTinta = kNegro;
            m.Escribe(X + 1, yFila, rotulo);
            // The larger side is printed red, and a tie leaves both blue.
            p.ColorTinta = nos > ellos ? kRojo : kAzul;
            m.Escribe(X + 127, yFila, Plural(nos, palabra));
            p.ColorTinta = ellos > nos ? kRojo : kAzul;
            m.Escribe(X + 253, yFila, Plural(ellos, palabra));
        };
        // "Nosotros" is pair 2, so its sums come first.
        fila(yJuego, "Total juego...:", suma2, suma1, " piedra");
        fila(yPartida, "Total partida.:", ManosGanadas[2], ManosGanadas[1], " juego");
        m.Negrita(false);
        posY = yPartida + 17;
    }

    p.GrosorLinea = 2;
    p.Caja(X - 7, 35, X - 7 + 370, posY, kNegro);
    if (conTotales) {
        // posY is yPartida + 17 = yJuego + 34, so this line runs along the top of the game-total
        // row, and the green box frames the match-total row.
        p.Linea(X - 7, posY - 34, X - 7 + 370, posY - 34, kNegro);
        p.Caja(X - 7, posY - 17, X - 7 + 370, posY, kVerde);
    }
    p.GrosorLinea = 1;
    for (int xRegla : {X + 30, X + 102, X + 232}) {
        p.Linea(xRegla, 35, xRegla, conTotales ? posY - 33 : posY, kNegro);
    }
    m.ImprimePie();
}

}  // namespace vdr
