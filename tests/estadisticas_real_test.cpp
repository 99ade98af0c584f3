// The statistics window as a person reaches it, through Qt: the toolbar opens it over a
// driver that waits, it takes every input while it is open, a key closes it ("P" prints
// first, through the print dialog, which reads in Spanish), F1 and its help button open its
// help, a page taller than the screen scrolls with the mouse; and a match goes on exactly as
// it would have after the window was opened in the middle of a hand.

#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QPageLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QTranslator>

#include "app/traducciones.h"
#include "core/codigos.h"
#include "core/textos.h"
#include "games/trick/busqueda.h"
#include "games/trick/estado_bazas.h"
#include "harness/mesa_automatica.h"
#include "harness/mesa_real.h"
#include "model/baraja.h"
#include "model/estado_aplicacion.h"
#include "model/estado_apuestas.h"
#include "model/estado_jugadas.h"
#include "model/estado_mano.h"
#include "model/estado_marcador.h"
#include "model/estado_mesa.h"
#include "model/mensajes.h"
#include "partidas/automatica.h"
#include "platform/azar.h"
#include "platform/impresora.h"
#include "platform/qt/impresora_qt.h"
#include "statistics/estadisticas.h"
#include "table/persona/barra.h"
#include "table/marco/estado_dibujo.h"
#include "table/marco/estado_disposicion.h"
#include "table/marco/estado_entrada.h"
#include "table/marco/estado_imagenes.h"
#include "table/asientos/estado_senales.h"
#include "table/persona/raton.h"
#include "table/persona/reparto_manual.h"
#include "ui/cursores.h"
#include "ui/estado_controles.h"

#include "estadisticas_comun.h"

namespace {

using namespace vdr;

// Suit values, used as they stand, for the trump and the played tricks in the fixture.
constexpr int O = 1, C = 2, E = 3, B = 4;

// A printer that keeps what it is given.
struct ImpresoraGrabada final : Impresora {
    bool ImprimeImagen(const QImage& imagen, const std::string& titulo) override {
        imagenes.push_back(imagen);
        titulos.push_back(titulo);
        return true;
    }
    std::vector<QImage> imagenes;
    std::vector<std::string> titulos;
};

// Notes what the printer in force answered.
struct ImpresoraVigilada final : Impresora {
    // Holds only a reference, so the wrapped printer must outlive this one.
    explicit ImpresoraVigilada(Impresora& real) : real_(real) {}
    // Forwards to the wrapped printer and keeps its answer, so a test can see whether printing
    // went ahead or was cancelled.
    bool ImprimeImagen(const QImage& imagen, const std::string& titulo) override {
        respuestas.push_back(real_.ImprimeImagen(imagen, titulo));
        return respuestas.back();
    }
    std::vector<bool> respuestas;

  private:
    Impresora& real_;
};

class EstadisticasReales : public prueba::MesaReal {
  protected:
    // Layout, toolbar, statistics window and recording printer are installed before the table is
    // shown, so the toolbar button opens this fixture's window and prints to this fixture's
    // printer.
    void SetUp() override {
        MesaReal::SetUp();
        CalculaDisposicion(800, 600);
        ColocaBotonera();
        InstalaVentanaBarra(VentanaBarra::Estadisticas, &ventana);
        InstalaImpresora(&impresora);
        // Tute for four, in the middle of its third trick, the person in turn.
        JuegoActual = kTute;
        for (int s = 1; s <= 4; ++s) {
            EstadoJugador[s] = 1;
            CartasJugador[s] = 2;
        }
        NumJugadores = 4;
        PreparaBaraja();
        PaloQuePinta = O;
        NumMano = 1;
        PartidaEnCurso = true;
        ManoEnCurso = true;
        JugadorActual = 4;
        JugadorMano = 1;
        EsperandoJugador = true;
        TurnoManual = true;
        NumCartas[4][1] = 8;
        // Two finished tricks, one per row, give each seat's card as suit and number for seats 1
        // to 4. JugadorDeCarta maps each played card back to its seat.
        const int bazas[2][4][2] = {{{C, 1}, {C, 3}, {C, 12}, {C, 7}},
                                    {{E, 4}, {E, 1}, {E, 5}, {E, 6}}};
        for (int t = 1; t <= 2; ++t) {
            for (int s = 1; s <= 4; ++s) {
                CartasJugadas[t][s][1] = static_cast<int16_t>(bazas[t - 1][s - 1][0]);
                CartasJugadas[t][s][2] = static_cast<int16_t>(bazas[t - 1][s - 1][1]);
                JugadorDeCarta[bazas[t - 1][s - 1][0]][bazas[t - 1][s - 1][1]] =
                    static_cast<int16_t>(s);
            }
        }
        CartasJugadas[1][1][3] = 1;
        CartasJugadas[2][2][3] = 1;
        TantosBaza[1] = 25;
        TantosBaza[2] = 11;
        NumVuelta = 3;
        MuestraLaMesa();
        // Whatever happens, the window closes: a failing test must not hang the suite.
        guardia.setSingleShot(true);
        QObject::connect(&guardia, &QTimer::timeout, [] {
            while (Estadis* e = Estadis::Abierta()) e->Formulario().Cierra();
        });
        guardia.start(8000);
    }
    void TearDown() override {
        while (Estadis* e = Estadis::Abierta()) e->Formulario().Cierra();
        // Windows are closed first, then the printer and the window are uninstalled. Both are
        // fixture members, and leaving them installed past the test would point at destroyed
        // objects.
        InstalaImpresora(nullptr);
        InstalaVentanaBarra(VentanaBarra::Estadisticas, nullptr);
        MesaReal::TearDown();
    }

    // Returns the centre of the table's Pic_Boton control with this index.
    static QPoint CentroBoton(int indice) { return CentroDe(*Mesa().Busca("Pic_Boton", indice)); }
    static QWidget* WidgetEstadis() {
        Estadis* e = Estadis::Abierta();
        // Returns null while no statistics window is open.
        return e ? WidgetDeVentana(e->Formulario()) : nullptr;
    }
    // Opens the window from the toolbar, as the person does, and runs `mientras` once it is
    // on screen; returns when the window has closed.
    void AbreYLuego(std::function<void()> mientras) {
        // The timer is set before the click because the click only returns once the modal window
        // has closed. The callback runs 50 ms later from inside the window's own event loop.
        Luego(50, std::move(mientras));
        QTest::mouseMove(WidgetMesa(), CentroBoton(kBotonEstadisticas));
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonEstadisticas));
    }

    VentanaEstadisticas ventana;
    ImpresoraGrabada impresora;
    QTimer guardia;
};

TEST_F(EstadisticasReales, TheToolbarOpensItOverTheWaitAndItTakesEveryInput) {
    bool abierta = false;
    bool modal = false;
    bool sigueTrasTeclas = false;
    std::vector<int> temasAbierta;
    AbreYLuego([&] {
        QWidget* w = WidgetEstadis();
        ASSERT_NE(w, nullptr);
        abierta = true;
        // This is recorded inside the loop: the statistics window must be the application's active
        // modal widget.
        modal = QApplication::activeModalWidget() == w;
        // The table takes nothing while the window is open.
        QTest::mouseClick(WidgetMesa(), Qt::LeftButton, {}, CentroBoton(kBotonComenzar));
        // Keys without a character do nothing; F1 and the help button open the help.
        QTest::keyClick(w, Qt::Key_Left);
        QTest::keyClick(w, Qt::Key_Down);
        QTest::keyClick(w, Qt::Key_F1);
        QTest::mouseClick(w, Qt::LeftButton, {},
                          CentroDe(*Estadis::Abierta()->Formulario().Busca("Pic_BotAyuda")));
        // This is recorded before closing: the arrows, F1 and the help button must all leave the
        // window open.
        sigueTrasTeclas = Estadis::Abierta() != nullptr;
        temasAbierta = entorno.ayuda.temas;
        // X is a character key, so it closes the window without printing.
        QTest::keyClick(w, Qt::Key_X);
    });
    EXPECT_TRUE(abierta);
    EXPECT_TRUE(modal);
    EXPECT_TRUE(sigueTrasTeclas);
    // F1 and the help button each open the Tute statistics topic once.
    EXPECT_EQ(temasAbierta, (std::vector<int>{kTemaEstadisticasTute, kTemaEstadisticasTute}));
    EXPECT_EQ(Estadis::Abierta(), nullptr);
    EXPECT_TRUE(impresora.imagenes.empty());
    // The driver's wait is still there, and the table took no click.
    EXPECT_TRUE(EsperandoJugador);
    EXPECT_TRUE(PartidaEnCurso);
    // The default cursor, the wait still in place and the match still in progress show that the
    // Comenzar click reached nothing.
    EXPECT_EQ(Mesa().Cursor, kCursorPorDefecto);
}

TEST_F(EstadisticasReales, MusAndPokerOpenTheirPagesOnlyWhileTheSeatInTurnShowsItsCards) {
    // The Mus and Poker pages read the hand of the seat in turn. Each game is tried first with a
    // computer in turn and then with the person.
    for (const int16_t juego : {kMus, kPoker}) {
        SCOPED_TRACE(juego);
        JuegoActual = juego;
        PreparaBaraja();
        FaseJuego = 1;
        const int cartas = juego == kMus ? 4 : 5;
        for (int s = 1; s <= 4; ++s) {
            NumCartas[s][1] = static_cast<int16_t>(cartas);
            for (int slot = 1; slot <= cartas; ++slot) {
                // Suits cycle with the slot, and numbers come from kNumeros at (s + 3·slot) mod
                // 10, so every seat gets a varied hand valid in both decks. For example, seat 1
                // slot 1 gets kNumeros[4] = 5.
                Cartas[s][1][slot][AtrPalo] = static_cast<int16_t>(slot % 4 + 1);
                // Números of both decks.
                constexpr int16_t kNumeros[] = {1, 2, 3, 4, 5, 6, 7, 10, 11, 12};
                Cartas[s][1][slot][AtrNumero] = kNumeros[(s + 3 * slot) % 10];
            }
        }
        // A computer who hides his cards in turn: the button is refused.
        JugadorActual = 2;
        CartasJugador[2] = 1;
        bool abierta = false;
        AbreYLuego([&] { abierta = Estadis::Abierta() != nullptr; });
        EXPECT_FALSE(abierta);
        while (Estadis* e = Estadis::Abierta()) e->Formulario().Cierra();

        JugadorActual = 4;
        // The table state is copied before opening, so the cards can be compared byte for byte
        // after the page has been built.
        const EstadoMesa mesa = estadoMesa;
        std::string titulo;
        AbreYLuego([&] {
            QWidget* w = WidgetEstadis();
            ASSERT_NE(w, nullptr);
            const auto& impresos = Estadis::Abierta()->LaPagina().Impresos;
            // The first printed text is the page's title, or empty when nothing was printed.
            titulo = impresos.empty() ? std::string() : impresos.front().texto;
            QTest::keyClick(w, Qt::Key_X);
        });
        EXPECT_EQ(titulo, juego == kMus ? "Combinaciones de cada lance"
                                        : "Cartas normales:     Comodines:     Total cartas "
                                          "baraja:      Combinaciones posibles:");
        EXPECT_EQ(Estadis::Abierta(), nullptr);
        EXPECT_EQ(std::memcmp(&estadoMesa.Cartas, &mesa.Cartas, sizeof mesa.Cartas), 0);
        EXPECT_EQ(JugadorActual, 4);
    }
}

TEST_F(EstadisticasReales, EveryCharacterKeyClosesItAndPPrintsFirst) {
    struct Caso {
        Qt::Key tecla;
        Qt::KeyboardModifiers mods;
        bool imprime;
    };
    // P prints with or without Shift; Escape, Return, Space and a digit only close the window.
    const Caso casos[] = {
        {Qt::Key_P, Qt::NoModifier, true},       {Qt::Key_P, Qt::ShiftModifier, true},
        {Qt::Key_Escape, Qt::NoModifier, false}, {Qt::Key_Return, Qt::NoModifier, false},
        {Qt::Key_Space, Qt::NoModifier, false},  {Qt::Key_7, Qt::NoModifier, false}};
    for (const Caso& c : casos) {
        SCOPED_TRACE(static_cast<int>(c.tecla));
        impresora.imagenes.clear();
        int alto = 0;
        AbreYLuego([&] {
            // This is read while the window is open. The printed image is expected to be 780 wide
            // and as tall as the content height plus the window's margin.
            alto = Estadis::Abierta()->AltoContenido() + kMargenAltoEstadis;
            QTest::keyClick(WidgetEstadis(), c.tecla, c.mods);
        });
        EXPECT_EQ(Estadis::Abierta(), nullptr);
        ASSERT_EQ(impresora.imagenes.size(), c.imprime ? 1u : 0u);
        if (c.imprime) {
            // The whole window is printed: its frame, the page and its buttons.
            EXPECT_EQ(impresora.imagenes[0].size(), QSize(780, alto));
            // Alpha is masked off before comparing: the top frame is silver and the page inside is
            // white.
            EXPECT_EQ(impresora.imagenes[0].pixel(400, 3) & 0xFFFFFF, kPlata & 0xFFFFFF);
            EXPECT_EQ(impresora.imagenes[0].pixel(300, 30) & 0xFFFFFF, kBlanco & 0xFFFFFF);
        }
    }
}

TEST_F(EstadisticasReales, TheExitButtonClosesIt) {
    AbreYLuego([&] {
        QTest::mouseClick(WidgetEstadis(), Qt::LeftButton, {},
                          CentroDe(*Estadis::Abierta()->Formulario().Busca("Pic_BotSalir")));
    });
    EXPECT_EQ(Estadis::Abierta(), nullptr);
    EXPECT_TRUE(entorno.ayuda.temas.empty());
}

TEST_F(EstadisticasReales, APageTallerThanTheScreenScrollsWithTheMouse) {
    // The screen height is set to 600 so a forty-row page cannot fit.
    AltoPantalla = 600;
    JuegoActual = kCinquillo;
    PreparaBaraja();
    std::memset(CartasJugadas, 0, sizeof CartasJugadas);
    // Forty vueltas of one card each fill the Cinquillo page past the screen's height.
    for (int v = 1; v <= 40; ++v) {
        CartasJugadas[v][1][1] = O;
        CartasJugadas[v][1][2] = 5;
    }
    NumVuelta = 40;
    std::vector<int> desplazamientos;
    bool igual = false;
    AbreYLuego([&] {
        Estadis& e = *Estadis::Abierta();
        QWidget* w = WidgetEstadis();
        const Control& barra = *e.Formulario().Busca("Pic_Desplaza");
        // Five pixels above the bottom of the scroll bar, below its thumb, a click moves one page
        // down.
        const QPoint abajo(barra.X() + 7, barra.Y() + barra.Alto() - 5);
        QTest::mouseClick(w, Qt::LeftButton, {}, abajo);  // a page down: here, the end
        desplazamientos.push_back(e.Desplazamiento());
        QTest::mouseClick(w, Qt::LeftButton, {}, abajo);  // no further
        desplazamientos.push_back(e.Desplazamiento());
        // The thumb dragged back to the top.
        const QPoint agarre(barra.X() + 7, barra.Y() + barra.Alto() - 10);
        // The thumb is grabbed near the bottom, where it sits at the end, and moved up 200 pixels
        // at a time, 800 in all, well past the top.
        QTest::mousePress(w, Qt::LeftButton, {}, agarre);
        for (int paso = 1; paso <= 4; ++paso) {
            // The event is built by hand so each move carries the held left button.
            QMouseEvent mueve(QEvent::MouseMove, QPointF(agarre.x(), agarre.y() - 200 * paso),
                              w->mapToGlobal(QPointF(agarre.x(), agarre.y() - 200 * paso)),
                              Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(w, &mueve);
        }
        QTest::mouseRelease(w, Qt::LeftButton, {}, QPoint(agarre.x(), 0));
        desplazamientos.push_back(e.Desplazamiento());
        // What shows is the page from where it is scrolled to.
        QTest::mouseClick(w, Qt::LeftButton, {}, abajo);
        Control& texto = *e.Formulario().Busca("Texto");
        // The first 100 rows shown must equal the page's image taken from the current offset down.
        igual = texto.Lienzo().Imagen().copy(0, 0, 700, 100) ==
                e.LaPagina().Texto().Imagen().copy(0, e.Desplazamiento(), 700, 100);
        desplazamientos.push_back(e.Desplazamiento());
        QTest::keyClick(w, Qt::Key_Escape);
    });
    // The expected end offset is the page's full height less the 600 - 88 pixels shown.
    const int maximo = 12 + 40 * 13 + 32 + 15 + 10 * 13 + 30 - (600 - 88);
    ASSERT_EQ(desplazamientos.size(), 4u);
    // The end lies less than a page minus one row away, so a single page-down reaches it. The
    // second click stays there, the drag returns to 0, and one more click goes back to the end.
    EXPECT_LT(maximo, 600 - 88 - 13);
    EXPECT_EQ(desplazamientos, (std::vector<int>{maximo, maximo, 0, maximo}));
    EXPECT_TRUE(igual);
}

TEST_F(EstadisticasReales, PrintingToAPdfFileGivesOnePage) {
    const std::string pdf = (entorno.Carpeta() / "estadisticas.pdf").string();
    // This printer writes a PDF file into the environment's folder, and its callback returns true
    // after setting the output.
    ImpresoraQt aPdf([&](QPrinter& p) {
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(QString::fromStdString(pdf));
        return true;
    });
    InstalaImpresora(&aPdf);
    AbreYLuego([&] { QTest::keyClick(WidgetEstadis(), Qt::Key_P); });
    EXPECT_EQ(Estadis::Abierta(), nullptr);
    QFile f(QString::fromStdString(pdf));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray datos = f.readAll();
    EXPECT_TRUE(datos.startsWith("%PDF"));
    // A page object is "/Type /Page" followed by a space or a line end, so "/Type /Pages" is not
    // counted.
    EXPECT_EQ(
        datos.count("/Type /Page\n") + datos.count("/Type /Page\r") + datos.count("/Type /Page "),
        1)
        << "one page";
}

TEST_F(EstadisticasReales, PAsksWithThePrintDialogAndCancellingPrintsNothing) {
    ImpresoraQt conDialogo;
    ImpresoraVigilada vigilada(conDialogo);
    InstalaImpresora(&vigilada);
    bool dialogo = false;
    AbreYLuego([&] {
        // This nested timer fires 100 ms later inside the print dialog's modal loop. It finds the
        // dialog as the active modal widget and rejects it.
        Luego(100, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            dialogo = d != nullptr;
            if (d) d->reject();
        });
        QTest::keyClick(WidgetEstadis(), Qt::Key_P);
    });
    EXPECT_TRUE(dialogo);
    // The real printer was asked once and answered false, yet the window still closed.
    EXPECT_EQ(vigilada.respuestas, std::vector<bool>{false});
    EXPECT_EQ(Estadis::Abierta(), nullptr);
}

// Qt draws the print dialog, not the program: with the distribution's Spanish translation
// installed at start-up, and our own for the words it lacks, its words read in Spanish like
// the rest of the program, the options page ("Opciones >>") and its tooltips included.
TEST_F(EstadisticasReales, ThePrintDialogReadsInSpanish) {
    // Both translators stay alive in unique_ptr for the whole test.
    std::unique_ptr<QTranslator> traductor(CargaTraduccionesQt());
    ASSERT_NE(traductor, nullptr) << "Qt's Spanish translations are not installed";
    std::unique_ptr<QTranslator> propio(CargaTraduccionesPropias());
    ASSERT_NE(propio, nullptr) << "vendrila_es.qm is not in the program folder";
    ImpresoraQt conDialogo;
    InstalaImpresora(&conDialogo);
    QStringList botones;
    QStringList textos;
    bool opciones = false;
    AbreYLuego([&] {
        Luego(100, [&] {
            auto* d = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!d) return;
            // Opens the options page through its visible button, so the tabs below show their
            // controls.
            for (auto* b : d->findChildren<QPushButton*>()) {
                if (!b->isVisible() || !b->text().contains(QStringLiteral("Opciones"))) continue;
                QTest::mouseClick(b, Qt::LeftButton);
                opciones = true;
                break;
            }
            // Each tab of the options in turn, as a person looks at them.
            QStringList vistos;
            // Each tab is clicked so that the controls shown only on it become visible and are
            // read.
            for (auto* t : d->findChildren<QTabWidget*>()) {
                for (int i = 0; i < t->count(); ++i) {
                    QTest::mouseClick(t->tabBar(), Qt::LeftButton, {}, t->tabBar()->tabRect(i).center());
                    for (auto* b : d->findChildren<QAbstractButton*>()) {
                        if (b->isVisible() && !b->text().isEmpty()) vistos << b->text().remove('&');
                    }
                    for (auto* g : d->findChildren<QGroupBox*>()) {
                        if (g->isVisible()) vistos << g->title().remove('&');
                    }
                }
            }
            textos << vistos;
            for (auto* b : d->findChildren<QAbstractButton*>()) {
                if (b->isVisible() && !b->text().isEmpty()) botones << b->text().remove('&');
            }
            for (auto* l : d->findChildren<QLabel*>()) {
                if (l->isVisible() && !l->text().isEmpty()) textos << l->text().remove('&');
            }
            for (auto* g : d->findChildren<QGroupBox*>()) {
                if (g->isVisible()) textos << g->title().remove('&');
            }
            for (auto* t : d->findChildren<QTabWidget*>()) {
                for (int i = 0; i < t->count(); ++i) textos << t->tabText(i).remove('&');
            }
            for (auto* c : d->findChildren<QComboBox*>()) {
                for (int i = 0; c->isVisible() && i < c->count(); ++i) textos << c->itemText(i);
            }
            // Tooltips of visible widgets are read too, as part of what a person sees.
            for (auto* w : d->findChildren<QWidget*>()) {
                if (w->isVisible() && !w->toolTip().isEmpty()) textos << w->toolTip();
            }
            d->reject();
        });
        QTest::keyClick(WidgetEstadis(), Qt::Key_P);
    });
    // Buttons are collected only if the dialog was found within the nested callback.
    ASSERT_FALSE(botones.isEmpty()) << "no print dialog";
    EXPECT_TRUE(opciones) << "no button \"Opciones >>\": " << botones.join(" | ").toStdString();
    const QString todo = (botones + textos).join(" | ");
    for (const char* espanol : {"Imprimir", "Cancelar", "Páginas", "Impresión a doble cara",
                                "Desactivada", "Encuadernación por el lado largo",
                                "Encuadernación por el lado corto"}) {
        EXPECT_TRUE(todo.contains(QString::fromUtf8(espanol))) << espanol << ": " << todo.toStdString();
    }
    for (const char* ingles : {"Print", "Cancel", "Options", "Printer", "Properties", "Pages",
                               "Double", "Sided", "Off", "Long", "Short", "binding", "Copies",
                               "Collate", "Reverse", "Specify"}) {
        // Each English word is matched only as a whole word, so a longer word that merely contains
        // it does not count.
        EXPECT_FALSE(todo.contains(QRegularExpression(QStringLiteral("\\b%1\\b").arg(ingles))))
            << ingles << ": " << todo.toStdString();
    }
}

class EstadisticasEnPartida : public prueba::PartidaConEstadisticas {
  protected:
    // The base is given an image file name and FotoDelPrograma.
    EstadisticasEnPartida()
        : PartidaConEstadisticas("estadisticas-atasco.png", prueba::FotoDelPrograma) {}

    // The first match of a game; the window is opened from the third vuelta of a hand.
    std::string Juega(int16_t juego, bool abre) override {
        // In the first match of the game, when abre is true, the window is opened once NumVuelta
        // reaches 3.
        return JuegaPrimeraPartida(juego, abre, [] { return static_cast<int>(NumVuelta); }, 3);
    }
};

TEST_F(EstadisticasEnPartida, AMatchGoesOnIdenticallyAfterTheWindowWasOpenedMidHand) {
    for (const int16_t juego : {kBrisca, kTute, kCinquillo}) CompruebaQueNadaCambia(juego, 10);
}

}  // namespace
