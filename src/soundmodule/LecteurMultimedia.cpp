// The program's wave player on Qt Multimedia, built as a module of its own beside the
// executable. The multimedia libraries (and the sound server's client they bring) are
// loaded with it at the first sound, not at start-up.
#include <QSoundEffect>
#include <QUrl>

#include <memory>

#include "platform/Services.h"

namespace {

class LecteurMultimedia final : public plat::SoundService {
public:
    // path: an existing file, absolute. With no sound device, nothing plays and the call
    // returns at once.
    void play(const QString& path) override {
        if (!effect_) effect_ = std::make_unique<QSoundEffect>();
        effect_->stop();
        effect_->setSource(QUrl::fromLocalFile(path));
        effect_->play();
    }
    void stop() override {
        if (effect_) effect_->stop();
    }

private:
    std::unique_ptr<QSoundEffect> effect_;
};

}  // namespace

// The one player of the run, kept to the end: it may still be playing at exit.
extern "C" Q_DECL_EXPORT plat::SoundService* b2_lecteur_son() {
    static plat::SoundService* lecteur = new LecteurMultimedia;
    return lecteur;
}
