/*
 * Works out the rules window's layout. A fixed list of places gives the order of the rules and the
 * extra space around each. ColocaNormas looks each place up in the game's registry record and
 * stacks the rules found down one column, or two. The file also gives the order of the game list
 * and each rule's control kind from its index, and writes the selector labels into the shared
 * ValorSelector table.
 */
#include "settings/normas_disposicion.h"

#include <algorithm>
#include <string>

#include "ui/estado_controles.h"

namespace vdr {

namespace {

// A place in the window's fixed order of rules: the gap it adds to the step before it, the
// pixels it gives back after it (the switches are lower than the selectors), and whether a
// second column begins with it.
struct Puesto {
    int16_t indice;
    int16_t extraAntes = 0;
    int16_t retrocesoDespues = 0;
    bool abreSegundaColumna = false;
};

// Built on first use and shared by ColocaNormas and NormasDeLaVentana, so both see the same order.
const std::vector<Puesto>& Puestos() {
    static const std::vector<Puesto> puestos = {
        {kNormaSistemaReparto},
        {kNormaTurnoSalida},
        {kNormaTipoBaraja},
        {kNormaTipoMus},
        {kNormaLa31Real},
        {kNormaImagenContrarios},
        {kNormaAsOrosComodin, 5, 7},
        {kNormaCartasOrdenadas, 0, 7},
        {kNormaModoJuego},
        {kNormaObligacionMontar},
        {kNormaContrafallar, 10, 6},
        {kNormaCartasEnBaraja},
        {kNormaComodines},
        {kNormaLeyApertura},
        {kNormaJuegosPartida, 0, 0, true},
        {kNormaPiedrasPorJuego, 6},
        {kNormaLimitePartida},
        {kNormaRestoInicial},
        {kNormaApuestaSalida},
        {kNormaLimiteDescartes},
        {kNormaApuestaMaxima},
        {kNormaDetallarPasos, 4, 7},
    };
    return puestos;
}

// Returns the first rule of the game's record with this index, or nullptr; the pointer points into
// the record's vector.
const NormaVisible* Busca(const RegistroJuego& juego, int indice) {
    const auto& reglas = juego.Normas.reglas;
    const auto it = std::find_if(reglas.begin(), reglas.end(),
                                 [indice](const NormaVisible& n) { return n.indice == indice; });
    return it == reglas.end() ? nullptr : &*it;
}

// Labels go from slot 1 upward, so the first label is value 1; slot 0 is left as it is.
void Etiquetas(int indice, std::initializer_list<const char*> etiquetas) {
    int valor = 1;
    for (const char* etiqueta : etiquetas) ValorSelector[indice][valor++] = etiqueta;
}

}  // namespace

int AnchoNormas(const RegistroJuego& juego) {
    return juego.Normas.dosColumnas ? kAnchoNormasDosColumnas : kAnchoNormas;
}

std::vector<int16_t> OrdenListaJuegos() {
    // Black Jack, Brisca, Chinchón, Cinquillo, Mus, Póker, Pumba, Siete y media, Tute.
    const std::string orden = "525458565751595553";
    std::vector<int16_t> juegos;
    for (size_t i = 0; i + 1 < orden.size(); i += 2)
        juegos.push_back(static_cast<int16_t>(std::stoi(orden.substr(i, 2))));
    return juegos;
}

ClaseNorma ClaseDeNorma(int indice) {
    // Relies on the rule constants being numbered so that every spin index is at least
    // kNormaRestoInicial, and every switch lies from kNormaContrafallar up to there.
    if (indice >= kNormaRestoInicial) return ClaseNorma::Spin;
    if (indice >= kNormaContrafallar) return ClaseNorma::Interruptor;
    return ClaseNorma::Selector;
}

const std::vector<int16_t>& NormasDeLaVentana() {
    // Filled once from the places' indices, in the same order as Puestos.
    static const std::vector<int16_t> normas = [] {
        std::vector<int16_t> v;
        for (const Puesto& p : Puestos()) v.push_back(p.indice);
        return v;
    }();
    return normas;
}

std::vector<NormaColocada> ColocaNormas(const RegistroJuego& juego, int numJugadores) {
    const NormasDeJuego& normas = juego.Normas;
    const int paso = normas.paso;
    // The layout cursor stands one step above the first rule.
    int posX = kXPrimeraColumna;
    int posY = 30 - paso;
    std::vector<NormaColocada> colocadas;
    for (const Puesto& puesto : Puestos()) {
        // The column switch happens before the lookup, so it still takes effect when the place
        // that opens it is skipped.
        if (puesto.abreSegundaColumna && normas.dosColumnas) {
            posX = kXSegundaColumna;
            posY = normas.ySegundaColumna - paso;
        }
        const NormaVisible* norma = Busca(juego, puesto.indice);
        // A skipped rule moves nothing, so the next one takes its place.
        if (!norma || (norma->soloConCuatroJugadores && numJugadores != 4)) continue;
        // With paso 40, the first rule lands at y = 30 plus its own extra gap and ajuste. A rule
        // after kNormaAsOrosComodin (extra 5, back 7) lands 40 − 7 = 33 lower than it.
        posY += paso + puesto.extraAntes + norma->ajuste;
        colocadas.push_back({puesto.indice, ClaseDeNorma(puesto.indice), posX, posY});
        posY -= puesto.retrocesoDespues;
    }
    return colocadas;
}

void LlenaEtiquetasNormas() {
    // Clears every label slot, slot 0 included, of every selector up to kMaxIndiceSelector; rules
    // this function does not relabel stay blank.
    for (int i = 1; i <= kMaxIndiceSelector; ++i) {
        for (auto& etiqueta : ValorSelector[i]) etiqueta.clear();
    }
    Etiquetas(kNormaLeyApertura, {"Mínimo pareja de 2", "Mínimo pareja de 3", "Mínimo pareja de 4",
                                  "Mínimo pareja de 5", "Mínimo pareja de 6", "Mínimo pareja de 7",
                                  "Mínimo pareja de 8", "Mínimo pareja de 9", "Mínimo pareja de 10",
                                  "Mínimo pareja de J", "Mínimo pareja de Q", "Mínimo pareja de K",
                                  "Mínimo pareja de A", "No se aplica"});
    Etiquetas(kNormaSistemaReparto, {"Automático", "Manual"});
    Etiquetas(kNormaTurnoSalida, {"Turno rotatorio", "Elegir en cada mano"});
    Etiquetas(kNormaModoJuego, {"Individual", "Dos parejas"});
    Etiquetas(kNormaObligacionMontar, {"Cuando no hay baceta", "Desde la primera baza"});
    Etiquetas(kNormaComodines, {"Sin comodines", "Un comodín", "Dos comodines"});
    Etiquetas(kNormaCartasEnBaraja, {"Baraja completa", "Desde el 3", "Desde el 4", "Desde el 5",
                                     "Desde el 6", "Desde el 7"});
    Etiquetas(kNormaTipoBaraja, {"Baraja completa (48 cartas)", "Baraja reducida (40 cartas)"});
    Etiquetas(kNormaTipoMus, {"Mus a 4 Reyes", "Mus a 8 Reyes"});
    Etiquetas(kNormaJuegosPartida,
              {"Un juego", "Tres juegos (Una vaca)", "Nueve juegos (Tres vacas)"});
    Etiquetas(kNormaLa31Real,
              {"No se considera", "3 Sietes y una Sota", "3 Sietes y un Rey",
               "3 Sietes y un Rey barbado", "3 Sietes y una Figura", "Sietes C.E.B. y Sota Oros"});
    Etiquetas(kNormaImagenContrarios, {"Vertical", "Horizontal"});
}

}  // namespace vdr
