// Vendrila: nine Spanish card games at one drawn table.

#include <QApplication>
#include <QLabel>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel etiqueta(QStringLiteral("Vendrila"));
    etiqueta.show();
    return app.exec();
}
