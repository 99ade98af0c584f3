/*
 * Shows the help pages in one top-level window that is built on first use: a QTextBrowser rooted
 * in the pages folder, with Índice, Atrás, Adelante and Cerrar buttons above it. MuestraTema
 * creates the window when needed, loads the page that PaginaTema picks for the topic, and shows
 * the window modal or not depending on whether another modal window is active. The window has no
 * parent, so the AyudaQt destructor deletes it. CarpetaAyuda chooses the folder the pages come
 * from.
 */
#include "platform/qt/ayuda_qt.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QPushButton>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>

#include "platform/ficheros.h"

namespace vdr {

// Only keeps the folder; no widget is made until the first MuestraTema.
AyudaQt::AyudaQt(std::filesystem::path carpeta) : carpeta_(std::move(carpeta)) {}

// The window has no parent and is owned here; through the QPointer, the delete does nothing when
// Qt has already destroyed it.
AyudaQt::~AyudaQt() { delete ventana_.data(); }

std::filesystem::path AyudaQt::PaginaTema(int tema) const {
    // Topic 12 gives "12.html" in the folder when that file exists. Topic 0, or a topic without a
    // file, gives "index.html", which is not checked for.
    if (tema != 0) {
        const auto pagina = carpeta_ / (std::to_string(tema) + ".html");
        if (std::filesystem::exists(pagina)) return pagina;
    }
    return carpeta_ / "index.html";
}

void AyudaQt::Crea() {
    // Crea runs only from MuestraTema while ventana_ is null. Every widget made here is a child of
    // the window, so each one goes when the window does.
    ventana_ = new QWidget(nullptr, Qt::Window);
    ventana_->setWindowTitle(QString::fromUtf8("Ayuda de Vendrila"));
    ventana_->resize(640, 520);
    // Without a window manager nothing would place it: it opens centred on the screen.
    if (const QScreen* pantalla = QGuiApplication::primaryScreen()) {
        ventana_->move(pantalla->availableGeometry().center() - QPoint(320, 260));
    }
    auto* columna = new QVBoxLayout(ventana_);
    auto* fila = new QHBoxLayout;
    auto* indice = new QPushButton(QString::fromUtf8("Índice"), ventana_);
    auto* atras = new QPushButton(QString::fromUtf8("Atrás"), ventana_);
    auto* adelante = new QPushButton(QString::fromUtf8("Adelante"), ventana_);
    auto* cerrar = new QPushButton(QString::fromUtf8("Cerrar"), ventana_);
    fila->addWidget(indice);
    fila->addWidget(atras);
    fila->addWidget(adelante);
    fila->addStretch();
    fila->addWidget(cerrar);
    columna->addLayout(fila);
    navegador_ = new QTextBrowser(ventana_);
    navegador_->setOpenLinks(true);
    // Relative links in the pages resolve against the help folder. With setOpenLinks the browser
    // follows them itself and keeps the history that Atrás and Adelante walk.
    navegador_->setSearchPaths({QString::fromStdString(carpeta_.string())});
    columna->addWidget(navegador_);
    QObject::connect(indice, &QPushButton::clicked, navegador_, [this] {
        navegador_->setSource(QUrl::fromLocalFile(QString::fromStdString(PaginaTema(0).string())));
    });
    QObject::connect(atras, &QPushButton::clicked, navegador_, &QTextBrowser::backward);
    QObject::connect(adelante, &QPushButton::clicked, navegador_, &QTextBrowser::forward);
    // Each button is enabled only while the browser has history in its direction; both start
    // disabled below, since no page has been loaded yet.
    QObject::connect(navegador_, &QTextBrowser::backwardAvailable, atras, &QWidget::setEnabled);
    QObject::connect(navegador_, &QTextBrowser::forwardAvailable, adelante, &QWidget::setEnabled);
    QObject::connect(cerrar, &QPushButton::clicked, ventana_.data(), &QWidget::close);
    atras->setEnabled(false);
    adelante->setEnabled(false);
}

void AyudaQt::MuestraTema(int tema) {
    // The page is set on every call, before the window is shown, so asking for a new topic while
    // the window is open switches its page.
    if (!ventana_) Crea();
    navegador_->setSource(QUrl::fromLocalFile(QString::fromStdString(PaginaTema(tema).string())));
    // Asked for from a modal window (a message box), the help must take input too: it
    // becomes modal over that window until it is closed.
    const Qt::WindowModality modalidad =
        QApplication::activeModalWidget() && QApplication::activeModalWidget() != ventana_
            ? Qt::ApplicationModal
            : Qt::NonModal;
    // Help is modal only while some other modal window is active; the help window itself being the
    // active modal one does not count. A new modality needs the window hidden and shown again, so
    // it is hidden only when the modality actually changes.
    if (ventana_->windowModality() != modalidad) {
        ventana_->hide();
        ventana_->setWindowModality(modalidad);
    }
    // Raising and activating bring an already open help window to the front.
    ventana_->show();
    ventana_->raise();
    ventana_->activateWindow();
}

std::filesystem::path CarpetaAyuda() {
    // The program folder's pages win when they have an index. Otherwise the source folder is used
    // when the build defines one, and the program folder is used anyway when it does not.
    const auto propia = CarpetaPrograma() / "ayuda";
    if (std::filesystem::exists(propia / "index.html")) return propia;
#ifdef VENDRILA_AYUDA_FUENTE
    return VENDRILA_AYUDA_FUENTE;
#else
    return propia;
#endif
}

}  // namespace vdr
