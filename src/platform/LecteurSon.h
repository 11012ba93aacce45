#pragma once
// The program's wave player: each sound is played by the system's ALSA player (aplay,
// of alsa-utils) in a process of its own, which ends with the sound. While nothing
// plays, the program holds no sound library, no connection to a sound server and no
// thread for them: a multimedia stack loaded for the first sound would stay for the
// whole run.
//
// No player outlives the program: the system ends a player whose program has ended,
// however it ended. No player holds the program either: stopping a sound waits a
// moment at most for its player to end, and one that does not is left to end on its
// own while the next sound starts.
#include <QString>

#include <memory>
#include <vector>

#include "platform/Services.h"

class QProcess;

namespace plat {

class LecteurSysteme : public SoundService {
public:
    LecteurSysteme();
    // Ends whatever still plays.
    ~LecteurSysteme() override;
    LecteurSysteme(const LecteurSysteme&) = delete;
    LecteurSysteme& operator=(const LecteurSysteme&) = delete;

    // path: an existing file. Without a player or a sound device nothing plays; the call
    // never waits for the sound.
    void play(const QString& path) override;
    // The sound playing is cut short: the call returns once its player has ended, or
    // after kAttenteArretMs when it has not.
    void stop() override;
    // Looks the system's player up (once for this player's life).
    void open() override;

    static constexpr int kAttenteArretMs = 200;

protected:
    // Ends a player's process: at once, by default.
    virtual void terminer(QProcess& lecteur);

private:
    const QString& programme();
    void oublierFinis();

    bool cherche_ = false;
    QString programme_;  // empty: no player on this system
    std::unique_ptr<QProcess> lecteur_;
    // Stopped players that had not ended yet, kept until they do.
    std::vector<std::unique_ptr<QProcess>> finissants_;
};

}  // namespace plat
