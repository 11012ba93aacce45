#include "platform/LecteurSon.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStringList>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>

namespace plat {

LecteurSysteme::LecteurSysteme() = default;

LecteurSysteme::~LecteurSysteme() {
    if (lecteur_) finissants_.push_back(std::move(lecteur_));
    for (auto& p : finissants_) {
        if (p->state() != QProcess::NotRunning) {
            terminer(*p);
            // A player that will not end is let go: its object would wait for it.
            if (!p->waitForFinished(kAttenteArretMs)) static_cast<void>(p.release());
        }
    }
}

const QString& LecteurSysteme::programme() {
    if (!cherche_) {
        cherche_ = true;
        programme_ = QStandardPaths::findExecutable(QStringLiteral("aplay"));
    }
    return programme_;
}

void LecteurSysteme::open() { programme(); }

void LecteurSysteme::play(const QString& path) {
    stop();
    if (programme().isEmpty()) return;
    lecteur_ = std::make_unique<QProcess>();
    lecteur_->setStandardInputFile(QProcess::nullDevice());
    lecteur_->setStandardOutputFile(QProcess::nullDevice());
    lecteur_->setStandardErrorFile(QProcess::nullDevice());  // "no sound card" is no news
    // The system ends the player when the program ends, whatever ends it (Quitter, a
    // crash): a sound never plays on after the program.
    const pid_t parent = ::getpid();
    lecteur_->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(0);  // the program ended meanwhile
    });
    lecteur_->start(programme_, {QStringLiteral("-q"), QStringLiteral("--"), path});
}

void LecteurSysteme::stop() {
    oublierFinis();
    if (!lecteur_) return;
    std::unique_ptr<QProcess> p = std::move(lecteur_);
    if (p->state() == QProcess::NotRunning) return;
    terminer(*p);
    // So that the next sound never overlaps this one, but never long: a player stuck in
    // its device is kept until it ends.
    if (!p->waitForFinished(kAttenteArretMs)) finissants_.push_back(std::move(p));
}

void LecteurSysteme::terminer(QProcess& lecteur) { lecteur.kill(); }

void LecteurSysteme::oublierFinis() {
    std::erase_if(finissants_, [](const std::unique_ptr<QProcess>& p) {
        return p->state() == QProcess::NotRunning || p->waitForFinished(0);
    });
}

}  // namespace plat
