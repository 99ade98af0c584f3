// The players window on its drawing surface: what each seat's panel shows, the sound and
// voice groups, the direction picture, the name rule, the couplings and refusals of the
// selectors, the voice panel, the card backs and the checks of the exit button. Presses go
// through the window's own input entry points, at the pixels a person would press.

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/codigos.h"
#include "core/textos.h"
#include "harness/falsos.h"
#include "juegos_prueba.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_mano.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"
#include "settings/personal.h"
#include "settings/personal_direccion.h"
#include "settings/personal_mensajes.h"
#include "settings/personal_nombre.h"
#include "table/persona/barra.h"
#include "table/marco/disposicion.h"
#include "table/marco/estado_dibujo.h"
#include "table/persona/sugerencia.h"
#include "table/marco/ventana_mesa.h"
#include "ui/cursores.h"
#include "ui/voz.h"

namespace {

using namespace vdr;

// Fixture for the players window tests. Each test sets the shared settings globals first and then
// calls Abre, because the window reads them when it is built. Presses go through the window's own
// input entry points. Messages, speech requests and help topics are caught by the fakes in
// `entorno`.
class Personal : public ::testing::Test {
protected:
    // Runs before each test. It sets the globals every case relies on: a 1024 by 768 layout, the
    // button bar, game names and control titles, Brisca with its deck, and voice engines numbered
    // 1 (female) and 2 (male), so both sexes have an engine. A test then overrides only what its
    // case needs.
    void SetUp() override {
        CalculaDisposicion(1024, 768);
        ColocaBotonera();
        LlenaNombresJuego();
        LlenaTitulosControl();
        JuegoActual = kBrisca;
        PreparaBaraja();
        VozFemenina = 1;
        VozMasculina = 2;
    }
    void TearDown() override {
        // The window is released before the table is unloaded.
        formulario.reset();
        DescargaMesa();
    }

    // Loads the window from the settings as they stand, and shows it (no view: only its
    // state says it is shown).
    FormularioPersonal& Abre() {
        // The old window is destroyed before the new one is constructed, so two windows never
        // exist at once. Calling Abre again rereads the settings as they stand.
        formulario.reset();
        formulario = std::make_unique<FormularioPersonal>();
        V().Muestra(false);
        return *formulario;
    }
    // The form behind the window: it owns the controls, the background surface and the input entry
    // points.
    vdr::Ventana& V() { return formulario->Formulario(); }
    // Controls sharing a name are told apart by index. For example, seat i's name box is
    // Txt_Nombre i and its state selector is Pic_Selector 10 + i.
    Control& C(const char* nombre, int indice = 0) { return *V().Busca(nombre, indice); }
    bool Visible(const char* nombre, int indice = 0) { return C(nombre, indice).Visible(); }

    // A press and release at (x, y) of a control, in its own pixels.
    void Pulsa(Control& c, int x, int y) {
        // Pulsa and Suelta take window coordinates, so the control's origin is added. Pressing and
        // releasing at the same point makes a click with no drag.
        V().Pulsa(kBotonIzquierdo, 0, c.X() + x, c.Y() + y);
        V().Suelta(kBotonIzquierdo, 0, c.X() + x, c.Y() + y);
    }
    // For a 34-pixel-wide voice button, the press lands at x 17 of the button.
    void PulsaCentro(Control& c) { Pulsa(c, c.Ancho() / 2, c.Alto() / 2); }
    // A selector pressed on its button.
    void PulsaSelector(int indice) { Pulsa(C("Pic_Selector", indice), 12, 22); }
    void PulsaFondo() {
        // (5, 300) is in window pixels, at a spot the tests treat as bare background.
        V().Pulsa(kBotonIzquierdo, 0, 5, 300);
        V().Suelta(kBotonIzquierdo, 0, 5, 300);
    }
    // Takes the knob of a potentiometer at `valor` and drags it `dx` pixels.
    void Arrastra(int indice, int valor, int dx) {
        Control& pot = C("Pic_Potenciometro", indice);
        // The knob sits at the value plus 12 pixels along the scale, 25 pixels down. With valor 70
        // the press lands at pot.X() + 82, and dx -20 releases it at pot.X() + 62.
        const int x = pot.X() + valor + 12;
        const int y = pot.Y() + 25;
        // From the scale onto the knob, which shows the open hand.
        V().MueveRaton(0, 0, pot.X() + 2, pot.Y() + 2);
        V().MueveRaton(0, 0, x, y);
        // The button goes down on the knob, the mouse moves with the button held, and the release
        // happens at the moved point. This is what the potentiometer reads as a drag.
        V().Pulsa(kBotonIzquierdo, 0, x, y);
        V().MueveRaton(kBotonIzquierdo, 0, x + dx, y);
        V().Suelta(kBotonIzquierdo, 0, x + dx, y);
    }
    void Teclea(const std::string& texto) {
        // Each character goes in as its code. "\b" arrives as 8, the key that deletes before the
        // caret.
        for (const QChar c : QString::fromStdString(texto)) V().Tecla(c.unicode());
    }
    // The titles of the messages the fake recorded, in the order shown. Comparing with a
    // one-element vector checks that exactly one message appeared.
    std::vector<std::string> Titulos() {
        std::vector<std::string> t;
        for (const auto& m : entorno.mensajes.mostrados) t.push_back(m.titulo);
        return t;
    }
    QImage Zona(int x, int y, int ancho, int alto) {
        // A copy is taken, so a later redraw of the surface cannot change a picture already read.
        return V().Fondo().Imagen().copy(x, y, ancho, alto);
    }

    // Declared before `formulario`, so it is destroyed after the window; members are destroyed in
    // reverse order.
    prueba::EntornoPruebas entorno;
    std::unique_ptr<FormularioPersonal> formulario;
};

TEST_F(Personal, EachPanelShowsWhatItsSeatAllows) {
    // One case per game. In Black Jack seat 2's panel is reduced and its name fixed. Poker shows
    // every panel in full. In Brisca seat 3 is switched off, and only its panel is reduced.
    struct Caso {
        int juego;
        int inactivo;      // a seat switched off (0: none)
        int reducido;      // the seat whose panel shows only its name and state
        bool nombreFijo;   // that seat's name cannot be edited
    };
    const Caso casos[] = {
        {kBlackJack, 0, 2, true},
        {kPoker, 0, 0, false},
        {kBrisca, 3, 3, false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.juego);
        JuegoActual = static_cast<int16_t>(c.juego);
        // State 2 switches a seat off and 1 switches it on.
        for (int i = 1; i <= 4; ++i) EstadoJugador[i] = i == c.inactivo ? 2 : 1;
        Abre();
        for (int i = 1; i <= 4; ++i) {
            const bool completo = i != c.reducido;
            EXPECT_TRUE(Visible("Txt_Nombre", i));
            EXPECT_TRUE(Visible("Pic_Selector", 10 + i));
            // The state selector keeps the same place, 158 pixels right and 8 down from its
            // panel's corner, whether the panel is full or reduced.
            EXPECT_EQ(C("Pic_Selector", 10 + i).X(), FormularioPersonal::PosXPanel(i) + 158);
            EXPECT_EQ(C("Pic_Selector", 10 + i).Y(), FormularioPersonal::PosYPanel(i) + 8);
            // The remaining selectors of a seat (indices 20 + i, 24 + i and 30 + i) and its
            // potentiometer 60 + i appear only on a full panel.
            for (const int indice : {20 + i, 24 + i, 30 + i})
                EXPECT_EQ(Visible("Pic_Selector", indice), completo) << indice;
            EXPECT_EQ(Visible("Pic_Potenciometro", 60 + i), completo);
            EXPECT_EQ(C("Txt_Nombre", i).Activo, !(c.nombreFijo && i == c.reducido));
        }
    }
    // Switching the seat on again shows the rest of its panel.
    PulsaSelector(13);
    EXPECT_EQ(EstadoJugador[3], 1);
    EXPECT_TRUE(Visible("Pic_Selector", 23));
    EXPECT_TRUE(Visible("Pic_Potenciometro", 63));
}

TEST_F(Personal, TheSoundGroupHasThreeStates) {
    struct Caso {
        bool sonido;
        bool voces;
        bool interruptorVoces;
        bool botonesVoz;
    };
    // The three states are: sound off, where the voices switch hides even with voices on; sound on
    // with voices off; and both on, the only state with voice buttons.
    const Caso casos[] = {{false, true, false, false}, {true, false, true, false},
                          {true, true, true, true}};
    // Filled by the two cases without voice buttons; the third case reads the value the second one
    // left. Index 0 stays unused.
    int xCentrado[5] = {};
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.sonido) + std::to_string(c.voces));
        Sonido = c.sonido;
        VocesJugadores = c.voces;
        Abre();
        EXPECT_EQ(Visible("Pic_Buleano", 47), c.interruptorVoces);
        // The etched frame of the group is drawn only with the sound on.
        EXPECT_EQ(V().Fondo().LeePixel(60, 420) == kBlanco, c.sonido);
        for (int i = 1; i <= 4; ++i) {
            Control& nombre = C("Txt_Nombre", i);
            Control& voz = C("Pic_Pulsador", 90 + i);
            EXPECT_EQ(voz.Visible(), c.botonesVoz);
            if (!c.botonesVoz) {
                xCentrado[i] = nombre.X();
                continue;
            }
            // With voice buttons, each name box moves 19 pixels left. The 34-pixel button starts
            // 95 pixels to the right of the box, 2 pixels higher.
            EXPECT_EQ(nombre.X(), xCentrado[i] - 19);
            EXPECT_EQ(voz.X(), nombre.X() + 95);
            EXPECT_EQ(voz.Y(), nombre.Y() - 2);
            EXPECT_EQ(voz.Ancho(), 34);
        }
    }
    // Redrawing many times leaves the name boxes where they were.
    const int x = C("Txt_Nombre", 1).X();
    // Four presses toggle the sound switch an even number of times, so it ends on and the boxes
    // should not have drifted.
    for (int vez = 0; vez < 4; ++vez) PulsaCentro(C("Pic_Buleano", 44));
    EXPECT_TRUE(Sonido);
    EXPECT_EQ(C("Txt_Nombre", 1).X(), x);
    PulsaCentro(C("Pic_Buleano", 47));
    EXPECT_FALSE(VocesJugadores);
    EXPECT_FALSE(Visible("Pic_Pulsador", 91));
    // Switching voices off removes the buttons and puts the name box back 19 pixels to the right,
    // at its centred place.
    EXPECT_EQ(C("Txt_Nombre", 1).X(), x + 19);
}

TEST_F(Personal, TheDirectionPictureFollowsTheDirectionOfPlay) {
    // The picture holds two squares stacked: the top one for SentidoJuego 1 and the bottom one for
    // 2.
    const QImage& direccion = ImagenDireccion();
    ASSERT_EQ(direccion.size(), QSize(kLadoDireccion, 2 * kLadoDireccion));
    auto fila = [&](int y) {
        // Both sides are converted to one format, so equality compares pixel values alone.
        return direccion.copy(0, y, kLadoDireccion, kLadoDireccion).convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_NE(fila(0), fila(kLadoDireccion)) << "the two faces differ";
    SentidoJuego = 2;
    Abre();
    auto mostrada = [&] {
        return Zona(kXDireccion, kYDireccion, kLadoDireccion, kLadoDireccion)
            .convertToFormat(QImage::Format_RGB32);
    };
    EXPECT_EQ(mostrada(), fila(kLadoDireccion));
    // Sentido is set to -1 to show that pressing selector 8 also reverses the direction of a match
    // already running, not only the stored setting.
    Sentido = -1;
    PulsaSelector(8);
    EXPECT_EQ(SentidoJuego, 1);
    EXPECT_EQ(Sentido, 1) << "a match in progress turns the other way at once";
    EXPECT_EQ(PosYDibujo, 0);
    EXPECT_EQ(mostrada(), fila(0));
}

TEST_F(Personal, TheNameRule) {
    struct Caso {
        const char* escrito;
        const char* nombre;
    };
    const Caso casos[] = {
        {"  pEPE lu", "Pepe Lu"},
        {"ana  ", "Ana  "},
        {"JOSÉ mARÍA", "José María"},
        {"ñandú", "Ñandú"},
        {"d\"Artagnan", "Dartagnan"},
        {"x\ty", "Xy"},
        {"ÿves µ", "ÿves µ"},  // no Latin-1 capital: kept as typed
        {"   ", ""},
    };
    for (const Caso& c : casos) EXPECT_EQ(NormalizaNombre(c.escrito), c.nombre) << c.escrito;

    // A caret keeps its place, inside the new text.
    int cursor = 3;
    // The two leading blanks before the caret are removed, so the caret moves from 3 to 3 - 2 = 1.
    EXPECT_EQ(NormalizaNombre("  a", cursor), "A");
    EXPECT_EQ(cursor, 1);

    // Typing: nine characters at most, never a quote or a control character.
    std::string texto = "Pepe";
    int caret = 4;
    // A refused key returns false and leaves text and caret as they were. The refused keys are a
    // quote, control code 7, and the euro sign, which has no Latin-1 code.
    EXPECT_FALSE(EditaNombre(texto, caret, U'"'));
    EXPECT_FALSE(EditaNombre(texto, caret, 7));
    EXPECT_FALSE(EditaNombre(texto, caret, U'€'));
    // "Pepe" has 4 characters and these 5 keys take it to 9, the limit. That is why the next key
    // is refused.
    for (char32_t c : {U' ', U'l', U'u', U'í', U's'}) EXPECT_TRUE(EditaNombre(texto, caret, c));
    EXPECT_FALSE(EditaNombre(texto, caret, U'x')) << "a tenth character";
    EXPECT_EQ(texto, "Pepe luís");
    caret = 0;
    EXPECT_FALSE(EditaNombre(texto, caret, 8)) << "nothing before the caret";
    // 127 deletes the character after the caret, turning "Pepe luís" into "epe luís".
    EXPECT_TRUE(EditaNombre(texto, caret, 127));
    EXPECT_EQ(texto, "epe luís");

    // A stored name shows normalised as the window opens, and typing goes through the rule.
    NombreJugador[1] = "  pEPE lu";
    Abre();
    EXPECT_EQ(NombreJugador[1], "Pepe Lu");
    EXPECT_EQ(C("Txt_Nombre", 1).Texto, "Pepe Lu");
    Control& caja = C("Txt_Nombre", 1);
    // A press near the right end of the box puts the caret after the last character: 7, the length
    // of "Pepe Lu".
    Pulsa(caja, caja.Ancho() - 3, 8);
    EXPECT_EQ(formulario->NombreConFoco(), 1);
    EXPECT_EQ(formulario->CursorNombre(), 7);
    // Two deletions leave "Pepe ". Then "CAS" passes through the rule as "Cas", and the stored
    // name changes with each key.
    Teclea("\b\bCAS");
    EXPECT_EQ(NombreJugador[1], "Pepe Cas");
    // A press elsewhere takes the keys away from the box.
    PulsaFondo();
    EXPECT_EQ(formulario->NombreConFoco(), 0);
    Teclea("x");
    EXPECT_EQ(NombreJugador[1], "Pepe Cas");
}

TEST_F(Personal, HiddenCardsAndManualControlNeverStandTogether) {
    struct Caso {
        int pulsado;   // the selector pressed
        bool respuesta;
        int cartas;    // what seat 4 is left with
        int control;
    };
    // Seat 4 starts manual with visible cards for the cards selector, automatic with hidden
    // cards for the control selector.
    const Caso casos[] = {
        {24, true, 1, 1},
        {24, false, 2, 2},
        {28, true, 2, 2},
        {28, false, 1, 1},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.pulsado) + (c.respuesta ? " Sí" : " No"));
        const bool porCartas = c.pulsado == 24;
        CartasJugador[4] = porCartas ? 2 : 1;
        ControlJuego[4] = porCartas ? 2 : 1;
        PartidaEnCurso = true;
        // A match is running, seat 4 holds two cards and it is seat 4's turn, so the change must
        // reach the dealt cards and the pending wait.
        NumCartas[4][1] = 2;
        for (int k = 1; k <= 2; ++k) Cartas[4][1][k][AtrVista] = CartasJugador[4];
        JugadorActual = 4;
        TurnoManual = ControlJuego[4] == 2;
        entorno.mensajes.mostrados.clear();
        Abre();
        // The answer is queued before the press, because the question is asked during it.
        entorno.mensajes.Responde(c.respuesta);
        PulsaSelector(c.pulsado);
        ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
        const auto& m = entorno.mensajes.mostrados[0];
        EXPECT_EQ(m.titulo, "Selecciones incompatibles");
        EXPECT_EQ(m.tema, porCartas ? 2117 : 2114);
        EXPECT_EQ(CartasJugador[4], c.cartas);
        EXPECT_EQ(ControlJuego[4], c.control);
        // The cards on the table follow, and a wait for the seat takes clicks or not.
        EXPECT_EQ(Cartas[4][1][1][AtrVista], c.cartas);
        EXPECT_EQ(Cartas[4][1][2][AtrVista], c.cartas);
        EXPECT_EQ(TurnoManual, c.control == 2);
    }
}

TEST_F(Personal, GamesRefuseTheSeatsTheyCannotChange) {
    struct Caso {
        int juego;
        int selector;
        const char* titulo;  // nullptr: the press is taken
        int tema;
    };
    const Caso casos[] = {
        {kBlackJack, 12, "Selector desactivado", 2113},
        {kBlackJack, 11, nullptr, 0},
        {kBlackJack, 21, "Selector desactivado", 2117},
        {kCinquillo, 13, "Selector desactivado", 2113},
        {kMus, 14, "Selector desactivado", 2113},
        {kMus, 21, nullptr, 0},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(std::to_string(c.juego) + "/" + std::to_string(c.selector));
        JuegoActual = static_cast<int16_t>(c.juego);
        for (int i = 1; i <= 4; ++i) {
            EstadoJugador[i] = 1;
            CartasJugador[i] = 2;
            ControlJuego[i] = 1;
        }
        entorno.mensajes.mostrados.clear();
        Abre();
        // Selectors below 20 are seat states (seat = selector - 10). The others are card settings
        // (seat = selector - 20).
        int16_t* valor = c.selector < 20 ? &EstadoJugador[c.selector - 10]
                                         : &CartasJugador[c.selector - 20];
        PulsaSelector(c.selector);
        if (c.titulo == nullptr) {
            EXPECT_TRUE(entorno.mensajes.mostrados.empty());
            // An accepted press toggles the value: state 1 becomes 2, and visible cards 2 become
            // hidden 1.
            EXPECT_EQ(*valor, c.selector < 20 ? 2 : 1);
            continue;
        }
        ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
        EXPECT_EQ(entorno.mensajes.mostrados[0].titulo, c.titulo);
        EXPECT_EQ(entorno.mensajes.mostrados[0].tema, c.tema);
        EXPECT_EQ(*valor, c.selector < 20 ? 1 : 2) << "the value stays";
    }
    // In Black Jack a seat made manual gets visible cards without the refused selector.
    JuegoActual = kBlackJack;
    // Seat 1 now has hidden cards and automatic control, left by the loop. Selector 25 asks to
    // make it manual. The Sí answer brings visible cards, even though Black Jack refuses selector
    // 21 when pressed directly.
    CartasJugador[1] = 1;
    entorno.mensajes.mostrados.clear();
    Abre();
    entorno.mensajes.Responde(true);
    PulsaSelector(25);
    EXPECT_EQ(Titulos(), std::vector<std::string>{"Selecciones incompatibles"});
    EXPECT_EQ(ControlJuego[1], 2);
    EXPECT_EQ(CartasJugador[1], 2);
}

TEST_F(Personal, SieteYMediaHidesOnlyTheCardDealtHidden) {
    JuegoActual = kSieteYMedia;
    ControlJuego[1] = 1;
    CartasJugador[1] = 2;
    // Seat 1 holds two series: two cards, then one. Only the first card of the first series is
    // marked as dealt hidden.
    NumSeries[1] = 2;
    NumCartas[1][1] = 2;
    NumCartas[1][2] = 1;
    for (int serie = 1; serie <= 2; ++serie)
        for (int k = 1; k <= NumCartas[1][serie]; ++k) Cartas[1][serie][k][AtrVista] = 2;
    Cartas[1][1][1][AtrTapada] = 1;
    Abre();
    PulsaSelector(21);
    EXPECT_EQ(CartasJugador[1], 1);
    EXPECT_EQ(Cartas[1][1][1][AtrVista], 1);
    EXPECT_EQ(Cartas[1][1][2][AtrVista], 2);
    EXPECT_EQ(Cartas[1][2][1][AtrVista], 2);
    PulsaSelector(21);
    EXPECT_EQ(Cartas[1][1][1][AtrVista], 2) << "showing them turns every card face up";
}

TEST_F(Personal, CambiarStepsTheEightBacksRoundAndBack) {
    DisenoReverso = 3;
    Abre();
    const QImage antes = Zona(kXReversoPersonal, kYReversoPersonal, 101, 141);
    std::vector<int> disenos;
    for (int vez = 0; vez < 8; ++vez) {
        // Each press steps the back design by one. Starting from 3 it runs 4 to 8 and wraps to 1,
        // so the eighth press comes back to 3 and to the picture first shown.
        PulsaCentro(C("Pic_Pulsador", 89));
        disenos.push_back(DisenoReverso);
        if (vez == 0) {
            EXPECT_NE(Zona(kXReversoPersonal, kYReversoPersonal, 101, 141), antes);
        }
    }
    EXPECT_EQ(disenos, (std::vector<int>{4, 5, 6, 7, 8, 1, 2, 3}));
    EXPECT_EQ(Zona(kXReversoPersonal, kYReversoPersonal, 101, 141), antes);
}

TEST_F(Personal, TheVoicePanelHangsUnderItsSeatAndClosesByEverythingElse) {
    Sonido = true;
    VocesJugadores = true;
    // Index 0 is unused. Seats 1 and 4 have sex 1, seats 2 and 3 sex 2.
    SexoVoz = {0, 1, 2, 2, 1};
    Abre();
    Control& panel = C("Pic_ModiVoz");
    EXPECT_FALSE(panel.Visible());

    Control& voz4 = C("Pic_Pulsador", 94);
    PulsaCentro(voz4);
    EXPECT_TRUE(panel.Visible());
    EXPECT_EQ(formulario->JugadorVoz(), 4);
    // The panel hangs 108 pixels left of its seat's voice button and 24 pixels below it. The test
    // checks that, for the bottom seat, the panel's lower edge meets the window's.
    EXPECT_EQ(panel.X(), voz4.X() - 108);
    // At the bottom seat the panel rises just enough to stay inside the window.
    EXPECT_EQ(panel.Y(), std::min(voz4.Y() + 24, kAltoPersonal - kAltoPanelVoz));
    EXPECT_EQ(panel.Y() + panel.Alto(), kAltoPersonal);

    Control& voz2 = C("Pic_Pulsador", 92);
    PulsaCentro(voz2);
    EXPECT_EQ(formulario->JugadorVoz(), 2);
    EXPECT_EQ(panel.X(), voz2.X() - 108);
    EXPECT_EQ(panel.Y(), voz2.Y() + 24);
    // The panel's own controls move with it, so their places follow from the panel's corner.
    EXPECT_EQ(C("Pic_Selector", 10).X(), panel.X() + 7);
    EXPECT_EQ(C("Pic_Potenciometro", 67).Y(), panel.Y() + 92);

    // Its own controls edit seat 2's voice and leave it open.
    PulsaSelector(10);
    // Selector 10 changes seat 2's sex from 2 to 1 only. Seat 4 was already 1 and is not touched.
    EXPECT_EQ(SexoVoz[2], 1);
    EXPECT_EQ(SexoVoz[4], 1);
    Arrastra(66, TonoVoz[2], 15);
    EXPECT_EQ(TonoVoz[2], 15);
    EXPECT_TRUE(panel.Visible());

    // Everything else closes it.
    const std::vector<std::pair<std::string, std::function<void()>>> cierres = {
        {"background", [&] { PulsaFondo(); }},
        {"name box", [&] { PulsaCentro(C("Txt_Nombre", 1)); }},
        {"selector caption", [&] { Pulsa(C("Pic_Selector", 31), 100, 5); }},
        {"switch", [&] { PulsaCentro(C("Pic_Buleano", 45)); }},
        {"potentiometer", [&] { Pulsa(C("Pic_Potenciometro", 65), 2, 2); }},
        {"Cambiar", [&] { PulsaCentro(C("Pic_Pulsador", 89)); }},
        {"Cerrar panel", [&] { PulsaCentro(C("Lab_Cerrar")); }},
    };
    for (const auto& [nombre, cierra] : cierres) {
        PulsaCentro(voz2);
        ASSERT_TRUE(panel.Visible()) << nombre;
        cierra();
        EXPECT_FALSE(panel.Visible()) << nombre;
        EXPECT_FALSE(Visible("Pic_Selector", 10)) << nombre;
        EXPECT_FALSE(Visible("Lab_Cerrar")) << nombre;
    }
}

TEST_F(Personal, TheVoiceTestSpeaksInThePanelSeatsVoice) {
    Sonido = true;
    VocesJugadores = true;
    NombreJugador[2] = "Ana";
    SexoVoz[2] = 1;
    TonoVoz[2] = 30;
    VelocidadVoz[2] = 70;
    Abre();
    PulsaCentro(C("Pic_Pulsador", 92));
    // Button 90 in the open panel speaks with seat 2's settings. The speed is not passed raw: 70
    // goes through ValorEnRango with 80 and 450 first.
    PulsaCentro(C("Pic_Pulsador", 90));
    ASSERT_EQ(entorno.voz.peticiones.size(), 1u);
    auto p = entorno.voz.peticiones[0];
    EXPECT_EQ(p.texto, "Esta es una prueba de la voz deAna");
    EXPECT_EQ(p.motor, VozFemenina);
    EXPECT_EQ(p.tono, 30);
    EXPECT_EQ(p.velocidad, ValorEnRango(80, 450, 70));
    EXPECT_TRUE(formulario->PanelVozVisible());

    // A change made on the panel is heard at the next test.
    PulsaSelector(10);
    Arrastra(67, 70, -20);
    PulsaCentro(C("Pic_Pulsador", 90));
    ASSERT_EQ(entorno.voz.peticiones.size(), 2u);
    p = entorno.voz.peticiones[1];
    EXPECT_EQ(p.motor, VozMasculina);
    EXPECT_EQ(p.velocidad, ValorEnRango(80, 450, 50));

    // A sex without its engine says so and stays chosen.
    VozMasculina = 0;
    // The first press goes to sex 1, whose engine exists, and shows nothing. The second returns to
    // 2, which now has no engine: one message appears, yet 2 stays chosen.
    PulsaSelector(10);
    PulsaSelector(10);
    EXPECT_EQ(SexoVoz[2], 2);
    EXPECT_EQ(Titulos(), std::vector<std::string>{"Voz del jugador"});
}

TEST_F(Personal, WithoutSpeechTheVoicesSwitchSaysWhatToInstall) {
    Sonido = true;
    VocesJugadores = false;
    VozFemenina = 0;
    VozMasculina = 0;
    Abre();
    // With no engine for either sex, the switch shows a one-button message naming espeak-ng and
    // stays off. The window stays open.
    PulsaCentro(C("Pic_Buleano", 47));
    ASSERT_EQ(entorno.mensajes.mostrados.size(), 1u);
    const auto& m = entorno.mensajes.mostrados[0];
    EXPECT_EQ(m.titulo, "Voces de los jugadores");
    EXPECT_EQ(m.botones, 1);
    EXPECT_NE(m.texto.find("espeak-ng"), std::string::npos);
    EXPECT_FALSE(VocesJugadores);
    EXPECT_FALSE(Visible("Pic_Pulsador", 91));
    EXPECT_TRUE(V().Visible()) << "the program goes on";
}

TEST_F(Personal, EveryMessageFitsItsBox) {
    for (const MensajePersonal* m :
         {&kMsgBancaFija, &kMsgCuatroJugadores, &kMsgSoloParejas, &kMsgCartasVisibles,
          &kMsgOcultasConManual, &kMsgManualConOcultas, &kMsgSinVozDelSexo, &kMsgSinMotorDeVoz,
          &kMsgNumeroJugadores, &kMsgJugadoresActivados}) {
        // LineasDeMensaje counts the lines a text takes once wrapped; each text must fit the lines
        // its box allows.
        EXPECT_LE(LineasDeMensaje(m->texto), m->lineas) << m->texto;
    }
}

TEST_F(Personal, TheExitChecksTheSeatsAndAsksForANewMatch) {
    struct Caso {
        const char* nombre;
        std::vector<int> apaga;  // seats switched off in the window
        bool partida;
        int mano;
        int respuesta;  // -1: no question expected
        bool cerrada;
        bool nueva;
        int jugadores;
    };
    // Leaving one seat refuses the exit with a message and keeps the window open. With no match or
    // on the first hand, the exit starts a new match at once. From the second hand on, it asks
    // first. With no change, it asks nothing.
    const Caso casos[] = {
        {"one seat left", {1, 2, 3}, false, 0, -1, false, false, 4},
        {"no match", {1}, false, 0, -1, true, true, 3},
        {"first hand", {1}, true, 1, -1, true, true, 3},
        {"second hand, No", {1}, true, 2, 0, true, false, 4},
        {"second hand, Sí", {1}, true, 2, 1, true, true, 3},
        {"no change", {}, true, 5, -1, true, false, 4},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nombre);
        for (int i = 1; i <= 4; ++i) EstadoJugador[i] = 1;
        NumJugadores = 4;
        ModoJuego = 2;
        PartidaEnCurso = c.partida;
        ManoEnCurso = false;
        NumMano = static_cast<int16_t>(c.mano);
        NuevaPartidaPorJugadores = false;
        NumCartas[1][1] = 5;
        entorno.mensajes.mostrados.clear();
        Abre();
        for (int s : c.apaga) PulsaSelector(10 + s);
        // The answer is queued before the exit button is pressed, since the question comes during
        // that press.
        if (c.respuesta >= 0) entorno.mensajes.Responde(c.respuesta == 1);
        PulsaCentro(C("Pic_BotSalir"));
        if (c.respuesta >= 0) {
            EXPECT_EQ(Titulos(), std::vector<std::string>{"Jugadores Activados"});
        } else if (!c.cerrada) {
            EXPECT_EQ(Titulos(), std::vector<std::string>{"Número de Jugadores"});
        } else {
            EXPECT_TRUE(Titulos().empty());
        }
        EXPECT_EQ(V().Visible(), !c.cerrada);
        EXPECT_EQ(NuevaPartidaPorJugadores, c.nueva);
        if (!c.cerrada) {
            EXPECT_EQ(EstadoJugador[1], 2) << "the seats stay as edited";
            continue;
        }
        EXPECT_EQ(NumJugadores, c.jugadores);
        // Four players keep mode 2; any other count sets mode 1.
        EXPECT_EQ(ModoJuego, c.jugadores == 4 ? 2 : 1);
        // Answering No puts seat 1 back on, so nothing the window changed stays.
        EXPECT_EQ(EstadoJugador[1], c.nueva ? 2 : 1);
        EXPECT_EQ(NumCartas[1][1], c.nueva ? 0 : 5) << "an inactive seat's hand is emptied";
    }
}

TEST_F(Personal, TheExitBringsTheTableUpToDate) {
    // Three seats left from an earlier window: "Individual" even with no change now.
    JuegoActual = kMus;
    PreparaBaraja();
    EstadoJugador[2] = 2;
    NumJugadores = 3;
    ModoJuego = 2;
    NombreJugador[1] = "ana";
    CartasJugador[3] = 2;
    for (int i = 1; i <= 4; ++i) PuedeHacerSenas[i] = true;
    MuestraAyudaFase(1);
    // The hint is shown on the table first, so its being hidden after the exit comes from the
    // exit.
    ASSERT_TRUE(Mesa().Busca("Pic_Sugerencia")->Visible());
    Abre();
    Control& caja = C("Txt_Nombre", 1);
    Pulsa(caja, caja.Ancho() - 3, 8);
    Teclea("  ");
    EXPECT_EQ(NombreJugador[1], "Ana  ") << "trailing blanks stay while the window is open";
    PulsaSelector(9);
    PulsaCentro(C("Pic_BotSalir"));
    EXPECT_FALSE(V().Visible());
    EXPECT_EQ(ModoJuego, 1);
    EXPECT_EQ(NombreJugador[1], "Ana");
    // Seat 3 has visible cards (CartasJugador 2), so it loses PuedeHacerSenas. Seat 1 keeps it.
    EXPECT_FALSE(PuedeHacerSenas[3]) << "its cards are seen";
    EXPECT_TRUE(PuedeHacerSenas[1]);
    EXPECT_EQ(VentanaInformacion, 2);
    EXPECT_FALSE(Mesa().Busca("Pic_Sugerencia")->Visible());
}

TEST_F(Personal, TheHelpButtonOpensItsTopic) {
    Abre();
    PulsaCentro(C("Pic_BotAyuda"));
    // The help topic is requested through the fake, and the window stays open.
    EXPECT_EQ(entorno.ayuda.temas, std::vector<int>{kTemaPersonal});
    EXPECT_TRUE(V().Visible());
}

}  // namespace
