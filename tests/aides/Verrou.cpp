// One program of a classroom taking a file's lock again and again, as every save does,
// while another does the same on the same folder: it says how often it found the other
// one holding the lock at the same moment (which must never happen).
//
//   b2_verrou <folder> <rounds>  prints "pret", waits for a line, then takes the lock of
//                                <folder>/G.TZ2 <rounds> times; while it holds it, it makes
//                                the file <folder>/dedans (made only if missing) and removes
//                                it again. Prints "ensemble <n>": how many times that file
//                                was there already (the other program holding the lock too),
//                                and ends with 1 when a lock could not be taken.
// With B2_SANS_LIENS set, its files go as on a file system without hard links; with
// B2_SANS_RENOMMAGE set too, as on one that cannot rename without replacing either. Each
// lock it makes is slowed a moment once under its name, as on a slow shared drive.
#include <QCoreApplication>
#include <QDir>
#include <QThread>
#include <QFile>

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "platform/Records.h"

namespace {
// Waits for the lock without sleeping: it tries again at once, so that the two programs
// meet at every moment of each other's taking of the lock.
struct SansPause : plat::AttenteVerrou {
    void attendre(int) override { sched_yield(); }
};
}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    plat::setSansLiens(qEnvironmentVariableIsSet("B2_SANS_LIENS"));
    plat::setSansRenommageExclusif(qEnvironmentVariableIsSet("B2_SANS_RENOMMAGE"));
    plat::setCrochetVerrouFait([](const QString&) { QThread::usleep(300); });
    plat::setAttenteVerrou([] { return std::make_unique<SansPause>(); });
    const QDir dossier(args.at(1));
    const QString fichier = dossier.filePath(QStringLiteral("G.TZ2"));
    const int tours = args.at(2).toInt();
    const QByteArray dedans = QFile::encodeName(dossier.filePath(QStringLiteral("dedans")));
    std::printf("pret\n");
    std::fflush(stdout);
    std::string ligne;
    std::getline(std::cin, ligne);
    int ensemble = 0;
    bool refuse = false;
    for (int k = 0; k < tours; ++k) {
        const plat::VerrouFichier verrou(fichier);
        if (!verrou) {
            refuse = true;
            continue;
        }
        const int fd = ::open(dedans.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            ++ensemble;
            continue;
        }
        ::close(fd);
        sched_yield();  // a moment inside, as a save's reading and writing take
        ::unlink(dedans.constData());
    }
    std::printf("ensemble %d\n", ensemble);
    std::fflush(stdout);
    return refuse ? 1 : 0;
}
