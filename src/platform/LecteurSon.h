#pragma once
// The program's wave player: each sound is played by the system's ALSA player (aplay,
// of alsa-utils) in a process of its own, which ends with the sound. While nothing
// plays, the program holds no sound library, no connection to a sound server and no
// thread for them: a multimedia stack loaded for the first sound would stay for the
// whole run.
//
// Sounds are heard whole, one after the other: a sound asked while another plays (the
// bang of a short circuit, then the guide's sigh) waits for it to end. Nothing waits in
// the program for a sound: the next one starts when the player of the last one ends.
//
// No player outlives the program: the system ends a player whose program has ended,
// however it ended. No player holds the program either: stopping a sound waits a
// moment at most for its player to end, and one that does not is left to end on its
// own while the next sound starts.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Services.h"

class QProcess;

namespace plat {

// How long a PCM wave file plays, from its header, in milliseconds; nothing when the
// file is missing or is no wave.
std::optional<int> DureeSonMs(const QString& path);

// Plays one sound at a time.
class JoueurSon {
public:
    virtual ~JoueurSon() = default;
    // Starts the file and returns at once; `fini` is called from the event loop when
    // the sound has ended on its own (never when it is cut, nor from inside this call).
    virtual void demarrer(const QString& path, std::function<void()> fini) = 0;
    // The sound playing, if any, ends now.
    virtual void couper() = 0;
};

// The order in which the sounds asked for are heard. A sound asked while nothing plays
// starts at once; one asked while another plays (or waits) follows it whole. The line
// is short: the sounds of one event (a verdict and the guide's sound), not a backlog that
// would still be sounding long after the trainee's clicks; past kAttenteMax sounds
// waiting, the oldest waiting one is let go. A player that has not ended a moment after
// its sound's length (a device that hangs) is cut, and the line moves on.
class FileSons {
public:
    explicit FileSons(JoueurSon& joueur);
    ~FileSons();
    FileSons(const FileSons&) = delete;
    FileSons& operator=(const FileSons&) = delete;

    void jouer(const QString& path);
    // The sound playing is cut and the sounds waiting are forgotten.
    void arreter();
    bool joue() const { return joue_; }
    QStringList enAttente() const { return {attente_.begin(), attente_.end()}; }

    static constexpr int kAttenteMax = 3;
    // What a player may take beyond its sound's length (starting, opening its device).
    static constexpr int kMargeMs = 1000;
    // The longest a sound whose length cannot be read is given.
    static constexpr int kDureeInconnueMs = 5000;

private:
    void lancer(const QString& path);
    void finDuSon(uint64_t numero);
    void oublierGarde();

    JoueurSon& joueur_;
    std::deque<QString> attente_;
    bool joue_ = false;
    uint64_t numero_ = 0;  // of the sound playing: the end of a sound cut earlier changes nothing
    int garde_ = 0;        // the pump's call that cuts a player that hangs
};

class LecteurSysteme : public SoundService, private JoueurSon {
public:
    LecteurSysteme();
    // Ends whatever still plays.
    ~LecteurSysteme() override;
    LecteurSysteme(const LecteurSysteme&) = delete;
    LecteurSysteme& operator=(const LecteurSysteme&) = delete;

    // path: an existing file. Without a player or a sound device nothing plays; the call
    // never waits for the sound, nor for the one playing before it.
    void play(const QString& path) override;
    // The sound playing is cut short and those waiting are forgotten: the call returns
    // once its player has ended, or after kAttenteArretMs when it has not.
    void stop() override;
    // Looks the system's player up (once for this player's life).
    void open() override;

    static constexpr int kAttenteArretMs = 200;

protected:
    // Ends a player's process: at once, by default.
    virtual void terminer(QProcess& lecteur);

private:
    void demarrer(const QString& path, std::function<void()> fini) override;
    void couper() override;
    const QString& programme();
    void oublierFinis();

    bool cherche_ = false;
    QString programme_;  // empty: no player on this system
    std::unique_ptr<QProcess> lecteur_;
    // Players that have ended or were stopped, kept until they have ended and their
    // signals are done.
    std::vector<std::unique_ptr<QProcess>> finissants_;
    FileSons file_;
};

}  // namespace plat
