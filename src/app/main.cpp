// BRANCHOR 2: the program starts on its main menu, which stays open for the whole run.
#include <QApplication>
#include <QFont>
#include <QLibraryInfo>
#include <QTranslator>

#include "app/Fenetres.h"
#include "platform/Form.h"
#include "platform/Records.h"
#include "platform/Services.h"
#include "app/AAAB2.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("BRANCHOR 2"));
    plat::SetupToolkit();
    plat::SetScreenScaling(true);  // the exercise windows fill the screen they are on
    // Qt's own texts (dialog buttons, edit menus) in French, when the translation is
    // installed; without it they stay in English.
    QTranslator qtFrancais;
    if (qtFrancais.load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QApplication::installTranslator(&qtFrancais);
    // The windows were drawn for "MS Sans Serif": the toolkit set-up gives it its
    // metric-compatible stand-in.
    QApplication::setFont(QFont(QStringLiteral("MS Sans Serif"), 8));
    // Every data file lies beside the executable.
    plat::setProgramFolder(QCoreApplication::applicationDirPath());
    // The unfinished copies that a save stopped half-way left beside its file go; those
    // another post is writing stay.
    plat::NettoyerCopiesInterrompues(plat::ProgramFolder());

    app::EnregistrerFenetres();
    app::AAAB2& menu = plat::Default<app::AAAB2>();
    menu.setWindowState(2);
    menu.Show();
    return QApplication::exec();
}
