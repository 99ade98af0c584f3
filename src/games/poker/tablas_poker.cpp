/*
 * Sets up the Póker category codes, their names and the two count tables for the deck already
 * chosen. PreparaTablasPoker picks the codes from CodigosParaBaraja and then copies the eighteen
 * frequency texts. It parses only the text whose deck and jokers match CartasNormales and
 * NumComodines into FrecuenciasJugadas. It then loads the draw-table rows of the same deck through
 * CargaTablaDescartes. Both parsers read fixed-width digit fields through LeeCifras with 1-based
 * columns, so the deck globals must be set before PreparaTablasPoker runs.
 */
#include "games/poker/tablas_poker.h"

#include <fstream>
#include <iterator>

#include "model/estado_aplicacion.h"
#include "platform/ficheros.h"
#include "model/estado_mesa.h"

namespace vdr {

// Starts from the default codes of CodigosJugadas. From rule 4 on it swaps Trio with Figuras (10
// and 11) and Full with Color (13 and 14), so rule 5 gives Figuras 10 and Trio 11; below rule 4
// the defaults stand.
CodigosJugadas CodigosParaBaraja(int cartasEnBaraja) {
    CodigosJugadas c;
    if (cartasEnBaraja >= 4) {
        c.Figuras = 10;
        c.Trio = 11;
        c.Full = 13;
        c.Color = 14;
    }
    return c;
}

// Columns 1-2 the deck, 3 the jokers, 4-10 the hands, then 7 digits per code 7..17. The
// two-joker texts count the hands the classification makes: three suited cards with two
// jokers are no Color and three figures with two jokers no Figuras.
const char* const kTextosFrecuencias[kNumFrecuencias + 1] = {
    "",
    "520259896013025401096704012182400541440004032001020000051080003744000062400000400000000",
    "480171230407986600758784009331200414720004032000918000031320003168000052800000360000000",
    "440108600804630800505344006955200309120004032000816000018160002640000044000000320000000",
    "400065800802499000321024005011200032640023040000714000021600000980000036000000280000000",
    "360037699201224000192000003456000032640016128000612000017280000480000028800000240000000",
    "320020137600520200105984002246400032640010752000510000013440000204000022400000200000000",
    "521286968513025401266552012182401353600005184002053200078040006552000312000002040000013",
    "481190688407986600874200009331201036800005184001850400049640005544000264000001840000012",
    "441122175904630800580188006955200772800005184001647600030040004620000220000001640000011",
    "401074939802499000366636005011200032640057600001444800037800001704000180000001440000010",
    "361043589701224000217452003456000032640040320001242000030240000884000144000001240000009",
    "321023733600520200118332002246400032640026880001039200023520000400000112000001040000008",
    "522316251013025401454704012182402203200006336003086400105000009360000566800003680000026",
    "482211876007986601003696009331201690560006336002782800067960007920000480000003320000024",
    "442137075404630800665592006955201262880006336002479200041920006600000400400002960000022",
    "402085066802499000419928005011200032640094320002175600054000002428000328000002600000020",
    "362050194201224000248280003456000032640066240001872000043200001288000262800002240000018",
    "322027825600520200134264002246400032640044352001568400033600000596000204800001880000016",
};

namespace {

// The digits of columns `columna` .. `columna` + `ancho` − 1; false when any is not a digit.
bool LeeCifras(const std::string& texto, int columna, int ancho, int32_t& valor) {
    // The field must end inside the text: column 14 with width 7 needs at least 20 characters. On
    // any failure `valor` keeps what it held.
    if (columna - 1 + ancho > static_cast<int>(texto.size())) return false;
    int32_t v = 0;
    for (int i = 0; i < ancho; ++i) {
        const char c = texto[static_cast<size_t>(columna - 1 + i)];
        if (c < '0' || c > '9') return false;
        // The callers use widths of at most 7 digits, which stay within int32_t.
        v = v * 10 + (c - '0');
    }
    valor = v;
    return true;
}

}  // namespace

int CargaTablaDescartes(const std::filesystem::path& fichero) {
    // Reset first, so a missing file, or one with no line for this deck, leaves zero rows.
    NumFilasDescartes = 0;
    std::ifstream entrada(fichero, std::ios::binary);
    if (!entrada) return 0;
    const std::string todo((std::istreambuf_iterator<char>(entrada)),
                           std::istreambuf_iterator<char>());
    int n = 0;
    // Records of 90 digits and a line break; a lone LF is taken as well.
    size_t inicio = 0;
    while (inicio < todo.size()) {
        size_t fin = todo.find('\n', inicio);
        if (fin == std::string::npos) fin = todo.size();
        std::string linea = todo.substr(inicio, fin - inicio);
        inicio = fin + 1;
        if (!linea.empty() && linea.back() == '\r') linea.pop_back();
        int32_t baraja = 0, comodines = 0;
        // Blank, short or non-numeric lines fail here and are skipped.
        if (!LeeCifras(linea, 1, 2, baraja) || !LeeCifras(linea, 3, 1, comodines)) continue;
        // Only the rows of the current deck and joker count are kept; the file holds all eighteen
        // decks.
        if (baraja != CartasNormales || comodines != NumComodines) continue;
        // Once 180 rows are filled, further matching lines are read but dropped.
        if (n >= kMaxFilasDescartes) continue;
        // The pre-increment stores rows at 1..n, leaving index 0 unused.
        TipoDescarte& fila = TablaDescartes[++n];
        int32_t v = 0;
        if (LeeCifras(linea, 4, 2, v)) fila.Codigo = static_cast<int16_t>(v);
        if (LeeCifras(linea, 6, 1, v)) fila.Variante = static_cast<int16_t>(v);
        if (LeeCifras(linea, 7, 7, v)) fila.Total = v;
        for (int k = 7; k <= 17; ++k) {
            // After code (4-5), variant (6) and total (7-13), code k starts at column 14 + 7(k−7):
            // code 7 fills 14..20 and code 17 fills 84..90, the end of a 90-digit line.
            if (LeeCifras(linea, 14 + 7 * (k - 7), 7, v)) fila.Cuentas[k] = v;
        }
        // Without a total the percentages are left alone, which avoids a division by zero.
        if (fila.Total != 0) {
            for (int k = 7; k <= 17; ++k) {
                fila.Porcentajes[k] =
                    static_cast<float>(static_cast<double>(fila.Cuentas[k]) / fila.Total * 100.0);
            }
        }
    }
    NumFilasDescartes = static_cast<int16_t>(n);
    return n;
}

void PreparaTablasPoker() {
    static const char* const kNombres[18] = {"",
                                             "Proyecto 3 Escalera",
                                             "Proy. 3 Escal.color",
                                             "Proyecto Figuras",
                                             "Proyecto Escalera",
                                             "Proyecto Color",
                                             "Proy. Escal.color",
                                             "Carta mayor",
                                             "Pareja",
                                             "Doble Pareja",
                                             "Trio",
                                             "Figuras",
                                             "Escalera",
                                             "Color",
                                             "Full",
                                             "Póker",
                                             "Escalera de color",
                                             "Repóker"};
    // Index 0 keeps an empty name, so the codes 1..17 index the names directly.
    for (int k = 0; k <= 17; ++k) NombreJugada[k] = kNombres[k];

    const CodigosJugadas c = CodigosParaBaraja(CartasEnBaraja);
    JugProy3Escalera = c.Proy3Escalera;
    JugProy3EscColor = c.Proy3EscColor;
    JugProyFiguras = c.ProyFiguras;
    JugProyEscalera = c.ProyEscalera;
    JugProyColor = c.ProyColor;
    JugProyEscColor = c.ProyEscColor;
    JugCartaMayor = c.CartaMayor;
    JugPareja = c.Pareja;
    JugDoblePareja = c.DoblePareja;
    JugTrio = c.Trio;
    JugFiguras = c.Figuras;
    JugEscalera = c.Escalera;
    JugColor = c.Color;
    JugFull = c.Full;
    JugPoker = c.Poker;
    JugEscaleraColor = c.EscaleraColor;
    JugRepoker = c.Repoker;
    // Under the swapped codes, code 10 now means Figuras and code 11 Trio, and likewise 13 and 14,
    // so the names follow the codes.
    if (CartasEnBaraja >= 4) {
        NombreJugada[10] = "Figuras     ";
        NombreJugada[11] = "Trio        ";
        NombreJugada[13] = "Full        ";
        NombreJugada[14] = "Color       ";
    }

    // All eighteen texts are kept whatever the deck; only the matching one is parsed below.
    for (int i = 1; i <= kNumFrecuencias; ++i) TablaFrecuencias[i] = kTextosFrecuencias[i];
    for (int i = 1; i <= kNumFrecuencias; ++i) {
        const std::string& t = TablaFrecuencias[i];
        int32_t baraja = 0, comodines = 0;
        if (!LeeCifras(t, 1, 2, baraja) || !LeeCifras(t, 3, 1, comodines)) continue;
        if (baraja != CartasNormales || comodines != NumComodines) continue;
        TipoFrecuencias& f = FrecuenciasJugadas;
        // No code or variant columns here, so code k starts at column 11 + 7(k−7): code 7 fills
        // 11..17 and code 17 fills 81..87.
        LeeCifras(t, 4, 7, f.Total);
        for (int k = 7; k <= 17; ++k) {
            LeeCifras(t, 11 + 7 * (k - 7), 7, f.Cuentas[k]);
            f.Porcentajes[k] =
                static_cast<float>(static_cast<double>(f.Cuentas[k]) / f.Total * 100.0);
        }
    }

    // The draw table is read after the codes are set, so its rows belong to the same deck.
    CargaTablaDescartes(BuscaFichero(DirDatos, kFicheroDescartes));
}

}  // namespace vdr
