/*
 * Connects the platform-neutral Ventana to Qt. InstalaPlataformaQt installs the screen, a view
 * factory that gives each Ventana a VistaQt, and the event-loop callbacks. Each VistaQt owns a
 * top-level WidgetVentana, which paints the window's background and its controls' canvases, scaled
 * down when the window does not fit, and passes mouse, key, tooltip and close events to the
 * Ventana in window pixels. VistaQt carries commands the other way: showing, modal runs on nested
 * event loops, a repeating timer for Tic, the cursor, the title and the geometry. Cursor shapes
 * come from the RegistraCursor registry first, then from fixed Qt shapes.
 */
#include "platform/qt/plataforma_qt.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <QWidget>

#include "platform/eventos.h"
#include "platform/servicios.h"
#include "platform/ventana.h"

namespace vdr {

namespace {

// Cursors registered by RegistraCursor, keyed by cursor code. The map is a function-local static,
// so it exists on first use whatever the order of static initialisation.
std::map<int, QCursor>& CursoresPropios() {
    static std::map<int, QCursor> cursores;
    return cursores;
}

// A registered cursor overrides the built-in shape for the same code. Codes 5 and 15 share one
// shape, and any code not listed, 0 included, gives the arrow.
QCursor CursorDeCodigo(int codigo) {
    const auto it = CursoresPropios().find(codigo);
    if (it != CursoresPropios().end()) return it->second;
    switch (codigo) {
        case 2: return QCursor(Qt::CrossCursor);
        case 3: return QCursor(Qt::IBeamCursor);
        case 5: case 15: return QCursor(Qt::SizeAllCursor);
        case 6: return QCursor(Qt::SizeBDiagCursor);
        case 7: return QCursor(Qt::SizeVerCursor);
        case 8: return QCursor(Qt::SizeFDiagCursor);
        case 9: return QCursor(Qt::SizeHorCursor);
        case 10: return QCursor(Qt::UpArrowCursor);
        case 11: return QCursor(Qt::WaitCursor);
        case 12: return QCursor(Qt::ForbiddenCursor);
        case 13: return QCursor(Qt::BusyCursor);
        case 14: return QCursor(Qt::WhatsThisCursor);
        default: return QCursor(Qt::ArrowCursor);
    }
}

// Turns Qt's button flags into the program's button bits, and several held buttons combine: left
// with right gives kBotonIzquierdo | kBotonDerecho. Buttons other than these three add nothing.
int Boton(Qt::MouseButtons b) {
    int r = 0;
    if (b & Qt::LeftButton) r |= kBotonIzquierdo;
    if (b & Qt::RightButton) r |= kBotonDerecho;
    if (b & Qt::MiddleButton) r |= kBotonCentral;
    return r;
}

// The keys that stand for themselves rather than for the text they type.
int CodigoSinTexto(const QKeyEvent* e) {
    // 0 means the key has no code of its own, so its text is typed instead: a plain A returns 0
    // and types "a", while Ctrl+A returns kTeclaSeleccionaTodo and Ctrl+C returns 3.
    const bool control = (e->modifiers() & Qt::ControlModifier) != 0;
    switch (e->key()) {
        case Qt::Key_Escape: return 27;
        case Qt::Key_Return: case Qt::Key_Enter: return 13;
        case Qt::Key_Backspace: return kTeclaRetroceso;
        case Qt::Key_Delete: return kTeclaSuprimir;
        case Qt::Key_Home: return kTeclaInicio;
        case Qt::Key_End: return kTeclaFin;
        case Qt::Key_Left: return kTeclaIzquierda;
        case Qt::Key_Right: return kTeclaDerecha;
        case Qt::Key_A: return control ? kTeclaSeleccionaTodo : 0;
        case Qt::Key_C: return control ? 3 : 0;
        default: return 0;
    }
}

// Modifier bits in the form the mouse handlers pass on: Shift with Ctrl gives kTeclaMayusculas |
// kTeclaControl.
int Shift(Qt::KeyboardModifiers m) {
    int r = 0;
    if (m & Qt::ShiftModifier) r |= kTeclaMayusculas;
    if (m & Qt::ControlModifier) r |= kTeclaControl;
    if (m & Qt::AltModifier) r |= kTeclaAlt;
    return r;
}

// The top-level Qt widget of one Ventana. It holds only a reference, so the Ventana must stay
// alive for as long as the widget can receive events.
class WidgetVentana final : public QWidget {
public:
    // Mouse tracking sends moves with no button held, so the cursor shape follows the pointer.
    // WA_OpaquePaintEvent stops Qt from clearing the background before paintEvent, and strong
    // focus lets keys arrive. The widget starts at the window's own size.
    explicit WidgetVentana(Ventana& v) : ventana_(v) {
        setMouseTracking(true);
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFocusPolicy(Qt::StrongFocus);
        resize(v.Ancho(), v.Alto());
    }

    // A window larger than the screen (a table laid out for 800 × 600 on a smaller
    // screen) is shown scaled down to fit, so that all of it, the toolbar included, stays
    // in reach; input is mapped back to the window's own pixels.
    double Escala() const {
        // 1.0 whenever both sides fit, even with room to spare. Otherwise it is the smaller ratio,
        // so both sides fit: an 800 × 600 window in a 640 × 600 widget gives min(0.8, 1.0) = 0.8.
        if (width() >= ventana_.Ancho() && height() >= ventana_.Alto()) return 1.0;
        return std::min(static_cast<double>(width()) / ventana_.Ancho(),
                        static_cast<double>(height()) / ventana_.Alto());
    }
    // Divides by the scale and truncates: at 0.8, the widget point (320, 240) is the window point
    // (400, 300).
    QPoint AVentana(QPointF p) const {
        const double f = Escala();
        return QPoint(static_cast<int>(p.x() / f), static_cast<int>(p.y() / f));
    }

protected:
    // Draws in window pixels. When scaled, the whole widget is blacked out first, so any strip the
    // scaled image leaves uncovered shows black; the painter's scale then shrinks everything drawn
    // after it. The background goes first, then each visible control's canvas at its position in
    // Controles() order, so a later control covers an earlier one.
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const double f = Escala();
        if (f < 1.0) {
            p.fillRect(rect(), Qt::black);
            p.setRenderHint(QPainter::SmoothPixmapTransform);
            p.scale(f, f);
        }
        p.drawImage(0, 0, ventana_.Fondo().Imagen());
        for (const auto& c : ventana_.Controles()) {
            if (c->Visible()) p.drawImage(c->X(), c->Y(), c->Lienzo().Imagen());
        }
    }
    void mousePressEvent(QMouseEvent* e) override {
        // Each mouse handler maps the position to window pixels before the Ventana sees it and
        // asks for a repaint afterwards. A press passes only the button that caused it.
        const QPoint p = AVentana(e->position());
        ventana_.Pulsa(Boton(e->button()), Shift(e->modifiers()), p.x(), p.y());
        update();
    }
    // The second press of a double click reaches the handlers marked as such; each decides
    // whether it counts as a press of its own.
    void mouseDoubleClickEvent(QMouseEvent* e) override {
        const QPoint p = AVentana(e->position());
        // The same as a press, with kDobleClic added to the modifier bits.
        ventana_.Pulsa(Boton(e->button()), Shift(e->modifiers()) | kDobleClic, p.x(), p.y());
        update();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        const QPoint p = AVentana(e->position());
        // A move passes every button held, from buttons(); button() would be none during a move.
        // The cursor is then set to the shape the window asks for at that point.
        ventana_.MueveRaton(Boton(e->buttons()), Shift(e->modifiers()), p.x(), p.y());
        setCursor(CursorDeCodigo(ventana_.CursorEn(p.x(), p.y())));
        update();
    }
    void mouseReleaseEvent(QMouseEvent* e) override {
        const QPoint p = AVentana(e->position());
        ventana_.Suelta(Boton(e->button()), Shift(e->modifiers()), p.x(), p.y());
        update();
    }
    void keyPressEvent(QKeyEvent* e) override {
        // F1 becomes the window's help request; it is neither typed nor followed by a repaint.
        if (e->key() == Qt::Key_F1) {
            ventana_.PideAyuda();
            return;
        }
        // A key with a code of its own sends only that code, and its text is not typed.
        if (const int codigo = CodigoSinTexto(e); codigo != 0) {
            ventana_.Tecla(codigo);
        } else {
            // Every character the event carries, in order: one event may bring several (an
            // input method's text), and none of them is lost.
            for (const QChar c : e->text()) ventana_.Tecla(c.unicode());
        }
        update();
    }
    bool event(QEvent* e) override {
        // A tooltip asks the window for the description at the point under the pointer. An empty
        // description hides any tooltip shown, and the event is consumed either way, so Qt adds
        // nothing of its own.
        if (e->type() == QEvent::ToolTip) {
            auto* h = static_cast<QHelpEvent*>(e);
            const QPoint lugar = AVentana(h->pos());
            const std::string d = ventana_.DescripcionEn(lugar.x(), lugar.y());
            if (d.empty()) QToolTip::hideText();
            else QToolTip::showText(h->globalPos(), QString::fromStdString(d), this);
            return true;
        }
        return QWidget::event(e);
    }
    void closeEvent(QCloseEvent* e) override {
        // A closing handler, when one is set, may refuse: false keeps the window open. An accepted
        // close of a window in a modal run also calls Cierra.
        if (ventana_.AlPedirCierre && !ventana_.AlPedirCierre()) {
            e->ignore();
            return;
        }
        e->accept();
        if (ventana_.EnModal()) ventana_.Cierra();
    }

private:
    Ventana& ventana_;
};

// The view a Ventana drives. It owns the widget and deletes it at its end, and it owns a timer
// that calls Tic and then repaints.
class VistaQt final : public VistaVentana {
public:
    explicit VistaQt(Ventana& v) : ventana_(v), widget_(new WidgetVentana(v)) {
        widget_->setWindowTitle(QString::fromStdString(v.Titulo()));
        // widget_ is a QPointer: once the widget is gone, each tick still reaches the Ventana, but
        // no repaint is asked for.
        QObject::connect(&tic_, &QTimer::timeout, [this] {
            ventana_.Tic();
            if (widget_) widget_->update();
        });
    }
    // Deleting through the QPointer does nothing when Qt has already destroyed the widget.
    ~VistaQt() override { delete widget_.data(); }

    void Muestra(bool pantallaCompleta) override {
        if (pantallaCompleta) {
            // Full screen means frameless and fixed at the window's size cut to the screen's. 800
            // × 600 stays 800 × 600 on a 1024 × 768 screen, but becomes 640 × 480 on a 640 × 480
            // screen and is drawn at scale 0.8. With no primary screen, the window's own size is
            // used.
            widget_->setWindowFlag(Qt::FramelessWindowHint);
            // Never larger than the screen: the view scales a larger window down.
            const QScreen* s = QGuiApplication::primaryScreen();
            const QSize pantalla =
                s ? s->geometry().size() : QSize(ventana_.Ancho(), ventana_.Alto());
            const int ancho = std::min(ventana_.Ancho(), pantalla.width());
            const int alto = std::min(ventana_.Alto(), pantalla.height());
            widget_->setFixedSize(ancho, alto);
            widget_->setGeometry(0, 0, ancho, alto);
            widget_->showFullScreen();
        } else {
            widget_->show();
        }
        // Raising, activating and focusing send key input to this window straight away.
        widget_->raise();
        widget_->activateWindow();
        widget_->setFocus();
    }
    void Oculta() override { widget_->hide(); }
    void EjecutaModal() override {
        // Modality set on a shown window only takes effect once it is shown again.
        if (widget_->isVisible()) widget_->hide();
        widget_->setWindowModality(Qt::ApplicationModal);
        widget_->show();
        widget_->raise();
        widget_->activateWindow();
        // Runs a nested event loop on the stack until TerminaModal quits it. bucle_ points at the
        // loop only during exec, so TerminaModal outside a modal run does nothing. The window
        // stays application-modal after the loop returns.
        QEventLoop bucle;
        bucle_ = &bucle;
        bucle.exec();
        bucle_ = nullptr;
    }
    void TerminaModal() override {
        if (bucle_) bucle_->quit();
    }
    void Repinta() override { widget_->repaint(); }
    void CambiaCursor(int codigo) override { widget_->setCursor(CursorDeCodigo(codigo)); }
    void CambiaTitulo(const std::string& titulo) override {
        widget_->setWindowTitle(QString::fromStdString(titulo));
    }
    void CambiaGeometria(int x, int y, int ancho, int alto) override {
        // The size is fixed too, so the person cannot resize the window away from what the Ventana
        // set.
        widget_->setGeometry(x, y, ancho, alto);
        widget_->setFixedSize(ancho, alto);
    }
    void ProgramaTic(int ms) override {
        // Zero or less stops the timer. Any other value restarts it at that interval, and it
        // repeats until stopped.
        if (ms <= 0) {
            tic_.stop();
            return;
        }
        tic_.start(ms);
    }
    QWidget* Widget() const { return widget_.data(); }
    // x and y come back in window pixels, scaled like input, and are set even when the pointer is
    // outside. The result says whether the pointer lies within the widget, judged in widget
    // pixels.
    bool PosicionRaton(int& x, int& y) override {
        const QPoint p = widget_->mapFromGlobal(QCursor::pos());
        const QPoint enVentana = widget_->AVentana(p);
        x = enVentana.x();
        y = enVentana.y();
        return widget_->rect().contains(p);
    }

private:
    Ventana& ventana_;
    QPointer<WidgetVentana> widget_;
    QEventLoop* bucle_ = nullptr;
    QTimer tic_;
};

class PantallaQt final : public Pantalla {
public:
    int Ancho() override {
        // With no primary screen, the size falls back to 800 × 600, which Alto matches.
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->geometry().width() : 800;
    }
    int Alto() override {
        const QScreen* s = QGuiApplication::primaryScreen();
        return s ? s->geometry().height() : 600;
    }
};

}  // namespace

// A later registration for the same code replaces the earlier one. It is used from the next cursor
// change onwards.
void RegistraCursor(int codigo, const QCursor& cursor) { CursoresPropios()[codigo] = cursor; }

QWidget* WidgetDeVentana(Ventana& ventana) {
    // Null when the window has no view, or when its view is not a VistaQt.
    auto* vista = dynamic_cast<VistaQt*>(ventana.Vista());
    return vista ? vista->Widget() : nullptr;
}

void InstalaPlataformaQt() {
    // The screen object is static, so it lives for the rest of the program.
    static PantallaQt pantalla;
    Plataforma().pantalla = &pantalla;
    InstalaFabricaVistas([](Ventana& v) { return std::make_unique<VistaQt>(v); });
    InstalaBuclesEventos(
        // What is pending, at once: a deal or a flight goes on at its own pace.
        [] { QCoreApplication::processEvents(QEventLoop::AllEvents); },
        [] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                // repaint, unlike update, paints before returning, so the screen shows the current
                // state without going back to the event loop.
                if (w->isVisible()) w->repaint();
            }
        },
        // A wait for the person sleeps until something happens: waiting costs what the idle
        // table costs.
        [] { QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents); },
        // The input already queued, timers left for later: a timer is the program's own, not
        // something the person did while the table was busy.
        [] {
            QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::X11ExcludeTimers);
        });
}

}  // namespace vdr
