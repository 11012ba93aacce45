// The yardstick: a bare Qt window, maximised, complete once mapped with its caption.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget w;
    w.setWindowTitle(QStringLiteral("Fenetre nue complete"));
    w.showMaximized();
    return app.exec();
}
