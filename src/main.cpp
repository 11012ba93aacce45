/*
 * Builds the Qt application object and sets its application name.
 */
#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("BRANCHOR 2");
    return 0;
}
