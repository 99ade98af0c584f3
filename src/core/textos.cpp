/*
 * Fills the program's shared text tables: the game names by game code, a few option texts, the
 * numbers in words, the captions of the drawn controls, the limits of the numeric selectors and
 * the help topics of the information window. Each routine writes only the indices it names and
 * leaves the rest of its table as it stood, except LlenaTemasAyuda, which clears its whole table
 * first. LlenaTitulosControl copies the game names, so it must run after LlenaNombresJuego. Each
 * help topic is kept as one literal and split when it is loaded into its text and its topic id.
 */
#include "core/textos.h"

#include <string_view>

#include "platform/ficheros.h"

namespace vdr {

namespace {

// One caption for a run of control indices, desde to hasta inclusive; most runs cover a single
// index.
struct TituloFijo {
    int desde;
    int hasta;
    const char* titulo;
};

// The captions keep their leading and doubled blanks: the drawn controls print them as
// they stand.
constexpr TituloFijo kTitulos[] = {
    {1, 1, "Sistema de reparto"},
    {2, 2, "Ley de apertura"},
    {3, 3, "Comodines en juego"},
    {4, 4, "Modo de juego"},
    {5, 5, "Cartas en la baraja"},
    {6, 6, "Turno de salida"},
    {7, 7, "Obligación de montar/asistir/fallar"},
    {8, 8, "Sentido del juego"},
    {9, 9, "Ventana de información"},
    {10, 10, "S e x o"},
    {11, 14, "Estado del jugador"},
    {19, 19, "Tipo de baraja"},
    {20, 20, "La 31 Real"},
    {21, 24, "Cartas del jugador"},
    {25, 28, "Control del juego"},
    {29, 29, "Tipo de juego"},
    {30, 30, "Juegos de la partida"},
    {31, 34, "Carácter del jugador"},
    {35, 35, "Imagen jugadores contrarios"},
    {44, 44, " Sonido"},
    {45, 45, " Pausa entre jugadas"},
    {46, 46, "  Permitir  contrafallar"},
    {47, 47, " Voces de jugadores"},
    {48, 48, "  Cartas  siempre  ordenadas"},
    {49, 49, "  El As de Oros es comodín"},
    {50, 50, "  Detallar todos los pasos"},
    {61, 64, "Nivel del juego"},
    {65, 65, "Velocidad de juego"},
    {66, 66, "Tono de voz"},
    {67, 67, "Velocidad"},
    {71, 71, " Resto inicial...............:"},
    {72, 72, " Apuesta de salida......:"},
    {73, 73, " Apuesta máxima........:"},
    {74, 74, " Límite de la partida....:"},
    {75, 75, " Límite de descartes...:"},
    {76, 76, " Piedras de cada juego.:"},
    {81, 81, "Carta"},
    {82, 82, "Servido"},
    {85, 85, "Doblar"},
    {86, 86, "Seguro"},
    {87, 87, "Resto de cartas al azar"},
    {88, 88, "Descarto"},
    {89, 89, "Cambiar"},
    {90, 90, "Prueba de voz"},
    {91, 94, "Voz"},
    {95, 95, "Pumba"},
    {96, 96, "Cerrar"},
    {97, 97, "Seguir"},
    {98, 98, "Mus"},
    {99, 99, "No mus"},
    {100, 100, "Si hay"},
    {101, 101, "No hay"},
};

// A help topic of the information window, stored in TemaAyuda at index tema; codigos.h names some
// of these numbers, such as kTemaMasAyuda 15, kTemaTutor 17, kTemaCambioSiete 27 and
// kTemaCambioBajo 28.
struct TemaFijo {
    int tema;
    // The 145 characters of the text followed by the four digits of the help topic id.
    const char* literal;
};

// Every text is justified by hand so that each 29-character line of the information
// window ends at a word boundary; the blanks are part of the text.
constexpr TemaFijo kTemas[] = {
    {0, "Si cierra esta ventana puede reactivarla  en  el selector 'Ventana de información'  de la opción Personalizar.                                   " "2121"},
    {1, "En esta fase,  cada  jugador realiza su apuesta según las probabilidades  de  ligar un buen juego  con  las  cartas obtenidas en el reparto.     " "3160"},
    {2, "Este jugador tiene que subir su apuesta para  igualar  la máxima  apuesta  que,  hasta ahora, se ha realizado en la ronda actual.                " "2500"},
    {3, "Vaya pulsando  en las fichas de  apuestas hasta completar la cantidad que va a apostar según las probabilidades  de ligar jugada con el descarte." "2300"},
    {4, "Vaya pulsando  en las fichas de  apuestas hasta completar la cantidad que va a apostar en base a la  jugada  que ha ligado tras el descarte.     " "2300"},
    {5, "Cuando  haya  finalizado  su apuesta debe pulsar el botón de la apostadora  'Finalizar apuesta'  para que  el juego continúe.                    " "2500"},
    {6, "Si  desea  que  el  programa apueste  por Usted, pulse el botón  verde con su nombre y 'automático'   en  la  parte inferior derecha.            " "2195"},
    {7, "Se van  a  efectuar apuestas en base a la jugada que cada jugador va a  intentar hacer creer que ha ligado tras los descartes.                   " "3160"},
    {8, "Esta es la fase de descartes donde los jugadores desechan las cartas que no ligan, que serán  sustituidas  por  las que le repartirá el mano.    " "3160"},
    {9, "Marque  con  el  puntero las cartas a descartar  y  pulse 'Descartar  elegidas'   para finalizar.  Pulse  'Servido' si no va a descartar ninguna." "2400"},
    {10, "Si  desea  que  el  programa realice su descarte de forma automática  pulse  el  botón verde  situado  en  la parte inferior derecha.            " "2198"},
    {11, "Para modificar el máximo  de cartas que puede descartar,  entre en la ventana  'Normas de juego'  para  cambiar  el selector 'Límite descartes'. " "2153"},
    {15, "Para ampliar la  información sobre las reglas y  mecánica de este juego,pulse el botón 'más  ayuda'   en  la  parte superior de esta ventana.    " "3100"},
    {16, "Si duda sobre la apuesta que debe realizar,pulse el botón Tutor de juego para  que  el programa le aconseje.                                     " "2179"},
    {17, "Si duda sobre la  decisión a tomar, pulse el botón 'Tutor de juego'  y  el programa le aconsejará cual es la que él considera la mejor jugada.   " "2179"},
    {20, "Antes del reparto de cartas, cada  jugador  debe realizar su apuesta. Pulse  el  botón verde de la  parte  inferior derecha para continuar.      " "2198"},
    {21, "Antes del reparto de cartas, cada  jugador  debe realizar su apuesta. Pulse las fichas de apuestas hasta  completar la cantidad que va a apostar " "2300"},
    {22, "Cuando el crupier  tiene  un As, puede asegurarse  contra la posibilidad de que  tenga Black Jack.   El  coste será la mitad la apuesta inicial. " "3110"},
    {23, "Si  sus  dos primeras cartas son iguales,  puede abrir su juego en 2 series distintas. Para ello coloque el  cursor sobre sus cartas y haga clic." "2710"},
    {24, "Si sus dos cartas  iniciales suman   9 , 10 u 11  tantos, puede doblar la suma  de  su apuesta. En ese caso sólo se puede pedir una nueva carta. " "3110"},
    {25, "Debe decidir si está servido o desea pedir  carta.  Tenga en cuenta que no puede pasar de 21 puntos.                                             " "3110"},
    {27, "Puede cambiar  su  siete por la carta que pinta.  Si va a cambiarla  ponga  el  cursor sobre el mazo de  reparto  y haga clic.                   " "2720"},
    {28, "Puede cambiar la  carta  que pinta por la más baja de ese palo.  Para hacerlo ponga el cursor en el mazo de reparto y haga clic.                 " "2720"},
    {30, "En esta fase,  cada  jugador realiza su apuesta según  la carta  que  haya recibido en el reparto inicial. Pulse el botón verde para continuar.  " "2198"},
    {31, "En esta fase,  cada  jugador realiza su apuesta según  la carta recibida. Pulse en las fichas de apuestas hasta que complete la apuesta deseada. " "2300"},
    {32, "Cuando su primera  carta  es un  Cuatro  puede  cambiarla por otra. Para ello ponga el cursor sobre  sus  cartas  y haga clic.                   " "2720"},
    {33, "Si  sus  dos primeras cartas son  medias,  puede abrirlas en 2 series distintas.  Para ello coloque el cursor sobre sus cartas y haga clic.      " "3180"},
    {34, "Solo puede tener  una  carta tapada.  Para que la próxima la reciba bocabajo vuelva la tapada colocando sobre  ella el cursor y haciendo clic.   " "2750"},
    {35, "Debe decidir si está servido o  desea pedir carta.  Tenga en cuenta que perderá  si se pasa de 7 y media.                                        " "2400"},
    {36, "Cuando se consigue  siete  y media, para cantarla, cobrar doble la apuesta y conseguir la banca,  tiene que enseñar la carta tapada.             " "2750"},
    {40, "Cuando se va a quedar con la última carta, debe pulsar el botón 'Pumba' antes de echar la penúltima carta a la mesa para no ser penalizado.      " "3170"},
    {41, "Los  Doses y las  Sotas  son cartas comodines y se pueden jugar cuando no disponga  de cartas del valor o palo  que pinta.                       " "3170"},
    {42, "Los Doses, además de que son cartas comodines, obligan al jugador siguiente a que robe dos cartas del mazo.                                      " "3170"},
    {43, "Las Sotas, además de que son cartas comodines, le  van  a permitir elegir el palo  que pinta de entre los cuatro de la baraja.                   " "3170"},
    {44, "Cuando se juega un As, puede volver a jugar  otra  carta, siempre  que  esta  sea  del mismo palo que el As.                                     " "3170"},
    {45, "En esta fase del juego  debe intentar combinar  el  mayor número de cartas posibles en jugadas de cartas iguales  o de escaleras del mismo palo. " "3130"},
    {46, "Puede tomar  una  carta  del mazo o, si le interesa,coger la carta  que permanece boca arriba  en el pozo de cartas descartadas.                 " "3130"},
    {47, "Tiene que descartarse de una de las ocho cartas que tiene en la mano  y  dejarla  boca arriba en el pozo de  cartas descartadas.                 " "3130"},
    {48, "Como las cartas sobrantes de su jugada suman  5  o  menos tantos,puede cerrar el juego o seguir jugando la mano por si logra mejorar su jugada.  " "3130"},
    {50, "En esta fase del juego puede intentar ligar cada  una  de las cartas que no ha  podido combinar, con las jugadas de los demás jugadores.         " "3130"},
    {51, "En esta fase del juego puede decidir  si  desea  que haya una ronda de descartes (Mus) o si prefiere  que  comience la fase de envites (No mus)  " "3150"},
    {52, "Al pulsar el  botón  'Mandar cortar' le está  enviando  a su compañero la seña de  que corte el mus en su turno.                                 " "2400"},
    {53, "Si  desea  que  el  programa decida por Usted si se va  a cortar el  mus, puede pulsar el botón verde que se  sitúa en la parte inferior derecha." "2198"},
    {54, "Seleccione  con  el  puntero las carta o cartas que desea descartar y pulse 'Descarto' para finalizar y recibir las que las sustituyen.          " "2400"},
    {55, "En  esta fase  de  descartes puede  desechar  las  cartas que no le interesan para  su juego y sustituirlas por las que le repartirá el mano.    " "3150"},
    {56, "Se van a efectuar envites en función de la jugada que las parejas van a intentar hacer creer que han ligado en cada uno de los lances.           " "3150"},
    {57, "Seleccione en la  apostadora con los botones  +  y  -  la cantidad que va a envidar, y luego pulse el botón  Envido o  Envidamos.                " "2500"},
    {58, "Si no quiere envidar en esta ronda, pulse el botón  Paso. Saltará el turno al  próximo jugador y podrá incorporarse posteriormente a los envites." "2500"},
    {59, "Si no quiere envidar nada en el lance actual,puede pulsar los botones Paso  o  Pasamos para que salte el  turno  al siguiente jugador.           " "2500"},
    {60, "Al pulsar el  botón  'Mandar envidar' le está  enviando a su compañero la seña de  que envide cuande le  llegue  su turno de juego.              " "2400"},
    {61, "En esta ronda  debe anunciar a  los  demás  jugadores  si tiene cartas para envidar al lance actual (sólo en  Pares y Juego)                     " "3150"},
};

}  // namespace

// The indices are the game codes of codigos.h, kPoker 51 to kPumba 59, written as numbers.
// LlenaTitulosControl reads these same nine entries, so this must run first.
void LlenaNombresJuego() {
    NombreJuego[51] = "Póker";
    NombreJuego[52] = "Black Jack";
    NombreJuego[53] = "Tute";
    NombreJuego[54] = "Brisca";
    NombreJuego[55] = "Siete y media";
    NombreJuego[56] = "Cinquillo";
    NombreJuego[57] = "Mus";
    NombreJuego[58] = "Chinchón";
    NombreJuego[59] = "Pumba";
}

// Only indices 4 to 9 are set: two ways of sorting the cards, then the four suits in the order
// oros, copas, espadas, bastos, the same order as the suit letters O, C, E, B of the short card
// text.
void LlenaTextosOpcion() {
    TextoOpcion[4] = "Ordenar cartas manualmente";
    TextoOpcion[5] = "Ordenar cartas automáticamente";
    TextoOpcion[6] = "Oros";
    TextoOpcion[7] = "Copas";
    TextoOpcion[8] = "Espadas";
    TextoOpcion[9] = "Bastos";
}

// NumeroEnLetra[i] gets the word for i, "Una" for 1 and "Tres" for 3. Index 0 of kPalabras only
// keeps each word at the position of its number, and the loop starts at 1, so it is never copied.
void LlenaNumerosEnLetra() {
    constexpr const char* kPalabras[] = {"", "Una", "Dos", "Tres", "Cuatro", "Cinco", "Seis",
                                         "Siete"};
    for (int i = 1; i <= kUltimoNumeroEnLetra; ++i) NumeroEnLetra[i] = kPalabras[i];
}

// Captions come first from kTitulos, then the nine game names go at 51 to 59. No kTitulos run
// touches 51 to 59, so neither step overwrites the other. Indices in neither, such as 15 to 18 or
// 36 to 43, keep whatever they held.
void LlenaTitulosControl() {
    for (const auto& t : kTitulos) {
        // A run gives every index in it the same caption: {21, 24} puts "Cartas del jugador" at
        // 21, 22, 23 and 24.
        for (int i = t.desde; i <= t.hasta; ++i) TituloControl[i] = t.titulo;
    }
    // NombreJuego is read as it stands at this call; run before LlenaNombresJuego, these captions
    // would take its earlier contents.
    for (int juego = 51; juego <= 59; ++juego) TituloControl[juego] = NombreJuego[juego];
}

// Each kLimitesSpin entry sets the selector at its own indice; selectors it does not list are left
// untouched.
void LlenaSelectoresNumericos() {
    for (const LimitesSpin& l : kLimitesSpin) {
        // Minimum, maximum and step are stored as float, the format is kept as given, and the last
        // field is set to 0.
        SelectorNumerico[l.indice] = {static_cast<float>(l.minimo), static_cast<float>(l.maximo),
                                      static_cast<float>(l.paso), l.formato, 0};
    }
}

void LlenaTemasAyuda() {
    // Every entry is first put back to an empty TipoTemaAyuda. The topics kTemas leaves out (12 to
    // 14, 18, 19, 26, 29, 37 to 39, 49) then read as empty, and a second call builds the same
    // table.
    for (auto& tema : TemaAyuda) tema = TipoTemaAyuda{};
    for (const auto& t : kTemas) {
        // A string_view over the literal, so the substr below copies nothing.
        const std::string_view literal(t.literal);
        // The text is whatever IzquierdaTexto takes from the front of the literal for
        // kLargoTemaAyuda. Its actual length, not the constant, marks where the id begins, so the
        // split follows what was really taken.
        const std::string texto = IzquierdaTexto(literal, kLargoTemaAyuda);
        int16_t id = 0;
        // The rest of the literal after the text is read as the topic id. For topic 0 the literal
        // ends in "2121", so when the text is its first 145 characters the id is 2121.
        ConvierteEntero(literal.substr(texto.size()), id);
        // Each entry is stored at its topic number, so a repeated tema would keep only the later
        // entry; in kTemas each number appears once.
        TemaAyuda[t.tema] = TipoTemaAyuda{texto, id};
    }
}

}  // namespace vdr
