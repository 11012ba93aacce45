/*
 * Plays two record writes against each other, either as two threads in this process or as two
 * child processes. DeuxEnregistrementsALaFois installs the platform's write and lock hooks so that
 * the first write, at its first disk-changing step, starts the second write in another thread. It
 * then pauses until that second write ends or waits on the lock, and it clears both hooks before
 * returning. Poste drives a helper executable beside the test binary through a QProcess: ligne
 * reads its output, continuer feeds its input, fin closes its input and collects the exit code,
 * each bounded by one minute.
 */
#include "DeuxPostes.h"

#include <QCoreApplication>

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

DeuxEnregistrements DeuxEnregistrementsALaFois(const std::function<plat::Acces()>& premier,
                                               const std::function<plat::Acces()>& second) {
    std::mutex m;
    std::condition_variable cv;
    bool fini = false, enAttente = false;
    DeuxEnregistrements r;
    std::thread autre;
    const std::thread::id moi = std::this_thread::get_id();
    // Any thread's lock wait wakes the paused first write, so a second write blocked on the lock
    // the first holds cannot leave both threads waiting.
    plat::setCrochetVerrou([&](const QString&) {
        std::lock_guard l(m);
        enAttente = true;
        cv.notify_all();
    });
    plat::setCrochetEcriture([&](const QString&) {
        // Only the first write step made in this thread starts the second write. The second
        // write's own steps run in the other thread and return at once, and the first write's
        // later steps find lance already set.
        if (std::this_thread::get_id() != moi || r.lance) return;
        r.lance = true;
        // Everything is captured by reference; that holds because the thread is joined before this
        // function returns.
        autre = std::thread([&] {
            const plat::Acces a = second();
            std::lock_guard l(m);
            r.deuxieme = a;
            fini = true;
            cv.notify_all();
        });
        std::unique_lock l(m);
        // Holds the first write at its step until the second has finished or is blocked on the
        // lock.
        cv.wait(l, [&] { return fini || enAttente; });
    });
    r.premiere = premier();
    // The thread is joinable only if the hook started it; when premier never writes, lance stays
    // false and deuxieme keeps its default.
    if (autre.joinable()) autre.join();
    plat::setCrochetEcriture({});
    plat::setCrochetVerrou({});
    return r;
}

namespace {
constexpr int kMinute = 60000;
}

Poste::Poste(const QString& dossier, const QStringList& arguments, const QString& programme)
    : p_(std::make_unique<QProcess>()) {
    // A post on the same file system as this test's.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Each file-mode switch goes to the child as "1" when on and is removed otherwise, so a value
    // inherited from the environment cannot turn it on.
    const std::pair<const char*, bool> modes[] = {{"B2_SANS_LIENS", plat::SansLiens()},
                                                  {"B2_SANS_RENOMMAGE", plat::SansRenommageExclusif()}};
    for (const auto& [variable, oui] : modes) {
        if (oui)
            env.insert(QLatin1String(variable), QStringLiteral("1"));
        else
            env.remove(QLatin1String(variable));
    }
    p_->setProcessEnvironment(env);
    // The program folder is always the child's first argument, ahead of the caller's arguments.
    p_->start(QCoreApplication::applicationDirPath() + QLatin1Char('/') + programme, QStringList{dossier} + arguments);
    p_->waitForStarted(kMinute);
}

Poste::~Poste() {
    if (p_->state() == QProcess::NotRunning) return;
    p_->kill();
    p_->waitForFinished(kMinute);
}

QString Poste::ligne() {
    // Loops because data can arrive before a whole line has been printed; a minute with nothing
    // new, or the process ending, gives an empty string.
    while (!p_->canReadLine())
        if (!p_->waitForReadyRead(kMinute)) return QString();
    return QString::fromUtf8(p_->readLine()).trimmed();
}

void Poste::continuer() {
    p_->write("\n");
    p_->waitForBytesWritten(kMinute);
}

int Poste::fin() {
    // Closing standard input lets a child that is still reading it see end of file and finish.
    p_->closeWriteChannel();
    if (!p_->waitForFinished(kMinute) || p_->exitStatus() != QProcess::NormalExit) return -1;
    return p_->exitCode();
}

QString Poste::erreurs() { return QString::fromUtf8(p_->readAllStandardError()); }
