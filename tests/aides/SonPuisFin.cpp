// Starts a sound with the program's own player, writes the number of the player's
// process, and ends at once, the way Quitter ends the program (no clean-up of any
// kind). Used by the sound tests to check that no player outlives its program.
//
//   b2_son_puis_fin <wave file>
#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

#include "platform/Services.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc < 2) return 2;
    plat::PlayWave(QString::fromLocal8Bit(argv[1]));
    // The player is this process's one child.
    QByteArray enfants;
    const QDir taches(QStringLiteral("/proc/self/task"));
    for (const QString& t : taches.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile f(taches.filePath(t + QStringLiteral("/children")));
        if (f.open(QIODevice::ReadOnly)) enfants += f.readAll();
    }
    std::printf("%s\n", enfants.trimmed().constData());
    std::fflush(nullptr);
    std::_Exit(0);
}
