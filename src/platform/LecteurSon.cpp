#include "platform/LecteurSon.h"

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QtEndian>

#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <algorithm>
#include <utility>

#include "platform/Pump.h"

namespace plat {

std::optional<int> DureeSonMs(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return std::nullopt;
    const QByteArray entete = f.read(12);
    if (entete.size() < 12 || !entete.startsWith("RIFF") || entete.mid(8, 4) != "WAVE") return std::nullopt;
    quint32 octetsParSeconde = 0;
    // The chunks, each a name, a length and its bytes (padded to an even length).
    for (;;) {
        const QByteArray bloc = f.read(8);
        if (bloc.size() < 8) return std::nullopt;
        const quint32 taille = qFromLittleEndian<quint32>(bloc.constData() + 4);
        if (bloc.startsWith("fmt ")) {
            const QByteArray format = f.read(16);
            if (format.size() < 16) return std::nullopt;
            octetsParSeconde = qFromLittleEndian<quint32>(format.constData() + 8);
            if (!f.seek(f.pos() - 16)) return std::nullopt;
        } else if (bloc.startsWith("data")) {
            if (octetsParSeconde == 0) return std::nullopt;
            return static_cast<int>(std::min<quint64>(quint64(taille) * 1000 / octetsParSeconde, 24 * 3600 * 1000));
        }
        if (!f.seek(f.pos() + taille + (taille & 1))) return std::nullopt;
    }
}

// ---------------------------------------------------------------- FileSons

FileSons::FileSons(JoueurSon& joueur) : joueur_(joueur) {}

FileSons::~FileSons() { oublierGarde(); }

void FileSons::jouer(const QString& path) {
    if (!joue_) {
        lancer(path);
        return;
    }
    attente_.push_back(path);
    while (attente_.size() > static_cast<size_t>(kAttenteMax)) attente_.pop_front();
}

void FileSons::arreter() {
    attente_.clear();
    oublierGarde();
    if (joue_) ++numero_;
    joue_ = false;
    joueur_.couper();
}

void FileSons::lancer(const QString& path) {
    joue_ = true;
    const uint64_t numero = ++numero_;
    oublierGarde();
    const int duree = DureeSonMs(path).value_or(kDureeInconnueMs);
    garde_ = Pump::instance().scheduleIn(static_cast<uint32_t>(duree + kMargeMs), [this, numero] {
        garde_ = 0;
        if (numero != numero_ || !joue_) return;
        joueur_.couper();
        finDuSon(numero);
    });
    joueur_.demarrer(path, [this, numero] { finDuSon(numero); });
}

void FileSons::finDuSon(uint64_t numero) {
    if (numero != numero_ || !joue_) return;
    joue_ = false;
    oublierGarde();
    if (attente_.empty()) return;
    const QString suivant = attente_.front();
    attente_.pop_front();
    lancer(suivant);
}

void FileSons::oublierGarde() {
    if (garde_) Pump::instance().cancel(std::exchange(garde_, 0));
}

// ---------------------------------------------------------------- LecteurSysteme

LecteurSysteme::LecteurSysteme() : file_(*this) {}

LecteurSysteme::~LecteurSysteme() {
    if (lecteur_) finissants_.push_back(std::move(lecteur_));
    for (auto& p : finissants_) {
        QObject::disconnect(p.get(), nullptr, nullptr, nullptr);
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
    oublierFinis();
    if (programme().isEmpty()) return;
    file_.jouer(path);
}

void LecteurSysteme::stop() { file_.arreter(); }

void LecteurSysteme::demarrer(const QString& path, std::function<void()> fini) {
    // The player of the sound before has ended (this may be its own end being told): it
    // is kept until the next play or stop, when its signals are long done.
    if (lecteur_) finissants_.push_back(std::move(lecteur_));
    lecteur_ = std::make_unique<QProcess>();
    QProcess* p = lecteur_.get();
    p->setStandardInputFile(QProcess::nullDevice());
    p->setStandardOutputFile(QProcess::nullDevice());
    p->setStandardErrorFile(QProcess::nullDevice());  // "no sound card" is no news
    // The system ends the player when the program ends, whatever ends it (Quitter, a
    // crash): a sound never plays on after the program.
    const pid_t parent = ::getpid();
    p->setChildProcessModifier([parent] {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        if (::getppid() != parent) ::_exit(0);  // the program ended meanwhile
    });
    // Told from the event loop, once the process has said all it says; only the player
    // of the sound playing is heard (one cut meanwhile may still report its end).
    auto finir = [this, p, fini] {
        if (p == lecteur_.get()) fini();
    };
    QObject::connect(p, &QProcess::finished, p, finir, Qt::QueuedConnection);
    QObject::connect(
        p, &QProcess::errorOccurred, p,
        [finir](QProcess::ProcessError e) {
            if (e == QProcess::FailedToStart) finir();
        },
        Qt::QueuedConnection);
    p->start(programme_, {QStringLiteral("-q"), QStringLiteral("--"), path});
}

void LecteurSysteme::couper() {
    oublierFinis();
    if (!lecteur_) return;
    std::unique_ptr<QProcess> p = std::move(lecteur_);
    QObject::disconnect(p.get(), nullptr, nullptr, nullptr);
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
