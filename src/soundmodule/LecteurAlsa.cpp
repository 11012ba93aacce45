// The program's wave player, built as a module of its own beside the executable: each
// sound is played by the system's ALSA player (aplay, of alsa-utils) in a process of its
// own, which ends with the sound. While nothing plays, the program holds no sound
// library, no connection to a sound server and no thread for them: a multimedia stack
// loaded for the first sound would stay for the whole run.
#include <QProcess>

#include <memory>

#include "platform/Services.h"

namespace {

class LecteurAlsa final : public plat::SoundService {
public:
    // path: an existing file, absolute. Without a player or a sound device, the player
    // ends at once and nothing plays; the call never waits for it.
    void play(const QString& path) override {
        stop();
        lecteur_ = std::make_unique<QProcess>();
        lecteur_->setStandardInputFile(QProcess::nullDevice());
        lecteur_->setStandardOutputFile(QProcess::nullDevice());
        lecteur_->setStandardErrorFile(QProcess::nullDevice());  // "no sound card" is no news
        lecteur_->start(QStringLiteral("aplay"), {QStringLiteral("-q"), QStringLiteral("--"), path});
    }
    // The sound playing is cut short; the call returns once its player has ended, so that
    // the next sound never overlaps it.
    void stop() override {
        if (!lecteur_) return;
        if (lecteur_->state() != QProcess::NotRunning) {
            lecteur_->kill();
            lecteur_->waitForFinished();
        }
        lecteur_.reset();
    }

private:
    std::unique_ptr<QProcess> lecteur_;
};

}  // namespace

// The one player of the run, kept to the end: a sound still playing at exit plays on.
extern "C" Q_DECL_EXPORT plat::SoundService* b2_lecteur_son() {
    static plat::SoundService* lecteur = new LecteurAlsa;
    return lecteur;
}
