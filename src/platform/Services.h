#pragma once
// The services every window reaches through one door, so that tests can answer
// message boxes, hear sounds and fix the random sequence.
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace plat {

// ---------------------------------------------------------------- message boxes
// Styles and answers keep the classic numeric values: buttons in the low bits,
// icon, default button.
enum MsgStyle : int {
    vbOKOnly = 0, vbOKCancel = 1, vbAbortRetryIgnore = 2, vbYesNoCancel = 3, vbYesNo = 4, vbRetryCancel = 5,
    vbCritical = 16, vbQuestion = 32, vbExclamation = 48, vbInformation = 64,
    vbDefaultButton1 = 0, vbDefaultButton2 = 256, vbDefaultButton3 = 512,
};
enum MsgAnswer : int { vbOK = 1, vbCancel = 2, vbAbort = 3, vbRetry = 4, vbIgnore = 5, vbYes = 6, vbNo = 7 };

class MsgBoxService {
public:
    virtual ~MsgBoxService() = default;
    virtual int ask(const QString& text, int style, const QString& title) = 0;
};
// Shows a modal box (or asks the installed service) and returns the answer.
int MsgBox(const QString& text, int style = vbOKOnly, const QString& title = QString());
// The same; `onAnswer` runs the moment the user answers, before the box's call returns:
// a handler that processes events above the box (a timer's tick that pauses while it is
// open) holds that return back, but learns the answer at once through it.
int MsgBox(const QString& text, int style, const QString& title, const std::function<void(int)>& onAnswer);
// A box service calls it as the user answers its box (the innermost one open); a
// service that returns at once needs not: MsgBox then tells `onAnswer` itself.
void MsgBoxAnswered(int answer);
// nullptr restores the real boxes. Not owned.
void setMsgBoxService(MsgBoxService* s);

// ---------------------------------------------------------------- sound
class SoundService {
public:
    virtual ~SoundService() = default;
    // Starts playing a wave file and returns at once. A missing file or no sound
    // device plays nothing.
    virtual void play(const QString& path) = 0;
    virtual void stop() = 0;
    // Gets the player ready, so that the first sound starts on time.
    virtual void open() {}
};
void PlayWave(const QString& path);
void StopWave();
void OpenWave();
void setSoundService(SoundService* s);  // nullptr restores the real player

// ---------------------------------------------------------------- files not read
struct Acces;
// Tells the user, once per file for the run, that a page, picture or sound is not
// read, and why, when `a` (from ControlerFichier or LireFichier, Records.h) found it
// damaged. The box is shown from the event loop, once the current event is done: the
// caller goes on at once, as with a missing file.
void SignalerFichierRefuse(const QString& chemin, const Acces& a);

// ---------------------------------------------------------------- random
// The generator "seeded from the clock": Rnd() in [0, 1).
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual double next() = 0;
    virtual void seed(uint32_t s) = 0;
};
double Rnd();
void Randomize();                   // seeds from the clock
void setRandomSource(RandomSource* r);  // nullptr restores the real generator
// Whole number from lo to hi inclusive: Int((hi - lo + 1) * Rnd + lo).
int RandomInt(int lo, int hi);

// A fixed sequence for tests: the values in order, then round again.
class FixedRandom final : public RandomSource {
public:
    explicit FixedRandom(std::vector<double> values) : values_(std::move(values)) {}
    double next() override {
        if (values_.empty()) return 0.0;
        double v = values_[pos_ % values_.size()];
        ++pos_;
        return v;
    }
    void seed(uint32_t) override {}

private:
    std::vector<double> values_;
    size_t pos_ = 0;
};

// ---------------------------------------------------------------- the program folder
// The folder of the executable, where every data file lies; tests point it at a
// fresh copy. Ends without a separator.
QString ProgramFolder();
void setProgramFolder(const QString& dir);

}  // namespace plat
