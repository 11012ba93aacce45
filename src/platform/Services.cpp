#include "platform/Services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTimer>

#include <cmath>
#include <optional>
#include <random>
#include <span>
#include <utility>
#include <vector>

#include "platform/Clock.h"
#include "platform/Form.h"
#include "platform/LecteurSon.h"
#include "platform/Records.h"

namespace plat {

// ---------------------------------------------------------------- message boxes
namespace {
// The buttons of each set of the style's low bits, in order, with their French captions.
struct MsgButton {
    QMessageBox::StandardButton button;
    int answer;
    const char* caption;
};
struct ButtonSet {
    size_t count;
    MsgButton buttons[3];
};
constexpr MsgButton kOk{QMessageBox::Ok, vbOK, "OK"}, kCancel{QMessageBox::Cancel, vbCancel, "Annuler"},
    kAbort{QMessageBox::Abort, vbAbort, "&Abandonner"}, kRetry{QMessageBox::Retry, vbRetry, "&Réessayer"},
    kIgnore{QMessageBox::Ignore, vbIgnore, "&Ignorer"}, kYes{QMessageBox::Yes, vbYes, "&Oui"},
    kNo{QMessageBox::No, vbNo, "&Non"};
constexpr ButtonSet kButtonSets[] = {
    {1, {kOk}},        {2, {kOk, kCancel}}, {3, {kAbort, kRetry, kIgnore}},
    {3, {kYes, kNo, kCancel}}, {2, {kYes, kNo}},     {2, {kRetry, kCancel}},
};

class RealMsgBox final : public MsgBoxService {
public:
    int ask(const QString& text, int style, const QString& title) override {
        QMessageBox box;
        box.setText(text);
        box.setWindowTitle(title.isEmpty() ? QCoreApplication::applicationName() : title);
        switch (style & 0x70) {
            case vbCritical: box.setIcon(QMessageBox::Critical); break;
            case vbQuestion: box.setIcon(QMessageBox::Question); break;
            case vbExclamation: box.setIcon(QMessageBox::Warning); break;
            case vbInformation: box.setIcon(QMessageBox::Information); break;
            default: break;
        }
        const ButtonSet& set = kButtonSets[(style & 0x7) <= vbRetryCancel ? (style & 0x7) : 0];
        const std::span<const MsgButton> buttons(set.buttons, set.count);
        for (const auto& b : buttons) box.addButton(b.button)->setText(QString::fromUtf8(b.caption));
        const size_t def = static_cast<size_t>((style >> 8) & 0x3);
        if (def < buttons.size()) box.setDefaultButton(buttons[def].button);
        // Above every window of the program, which stand below it while it is open
        // (QuestionOpen): a window kept in front, such as the danger picture, would
        // otherwise cover the buttons of a box that no click can reach beneath.
        box.setWindowFlag(Qt::WindowStaysOnTopHint);
        QObject::connect(&box, &QMessageBox::buttonClicked, &box, [&](QAbstractButton* b) {
            for (const auto& m : buttons)
                if (box.standardButton(b) == m.button) MsgBoxAnswered(m.answer);
        });
        const auto clicked = static_cast<QMessageBox::StandardButton>(box.exec());
        for (const auto& b : buttons)
            if (b.button == clicked) return b.answer;
        return buttons.size() > 1 ? buttons.back().answer : vbOK;
    }
};
RealMsgBox g_realBox;
MsgBoxService* g_box = &g_realBox;
// The answer hooks of the boxes open, the innermost last: each ends its box's hold on the
// windows kept in front, then runs the caller's own; each runs once.
std::vector<std::function<void(int)>> g_answerHooks;
}  // namespace

int MsgBox(const QString& text, int style, const QString& title) { return MsgBox(text, style, title, {}); }

int MsgBox(const QString& text, int style, const QString& title, const std::function<void(int)>& onAnswer) {
    // The windows kept in front stand below the box until it is answered, not until its
    // call returns, which a wait above the box may hold back.
    std::optional<QuestionOpen> question(std::in_place);
    g_answerHooks.push_back([&question, onAnswer](int answer) {
        question.reset();
        if (onAnswer) onAnswer(answer);
    });
    struct Pop {
        ~Pop() { g_answerHooks.pop_back(); }
    } pop;
    const int answer = g_box->ask(text, style, title);
    MsgBoxAnswered(answer);
    return answer;
}

void MsgBoxAnswered(int answer) {
    if (g_answerHooks.empty() || !g_answerHooks.back()) return;
    const std::function<void(int)> hook = std::exchange(g_answerHooks.back(), nullptr);
    hook(answer);
}

void setMsgBoxService(MsgBoxService* s) { g_box = s ? s : &g_realBox; }

// ---------------------------------------------------------------- sound
namespace {
// The system's player, found when the device is opened or at the first sound.
class RealSound final : public SoundService {
public:
    void play(const QString& path) override {
        if (!QFileInfo::exists(path)) return;
        // A pipe or a device would play without end, a huge file is no sound of ours.
        if (const Acces a = ControlerFichier(path, SorteFichier::Son); !a) {
            SignalerFichierRefuse(path, a);
            return;
        }
        lecteur_.play(QFileInfo(path).absoluteFilePath());
    }
    void stop() override { lecteur_.stop(); }
    void open() override { lecteur_.open(); }

private:
    LecteurSysteme lecteur_;
};
RealSound* realSound() {
    static RealSound* s = new RealSound;  // kept for the run: the program ends without destroying it
    return s;
}
SoundService* g_sound = nullptr;
}  // namespace

void PlayWave(const QString& path) { (g_sound ? g_sound : realSound())->play(path); }
void StopWave() { (g_sound ? g_sound : realSound())->stop(); }
void OpenWave() { (g_sound ? g_sound : realSound())->open(); }
void setSoundService(SoundService* s) { g_sound = s; }

// ---------------------------------------------------------------- files not read
void SignalerFichierRefuse(const QString& chemin, const Acces& a) {
    static QSet<QString> dits;
    const QString cle = QFileInfo(chemin).absoluteFilePath();
    if (a.endommage.isEmpty() || dits.contains(cle)) return;
    dits.insert(cle);
    const QString texte = QStringLiteral("Le fichier %1 n'est pas lu : %2.\n\nLe programme continue sans lui.")
                              .arg(QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(chemin)), a.endommage);
    const auto dire = [texte] { MsgBox(texte, vbExclamation, QStringLiteral("Fichier non lu")); };
    if (QCoreApplication::instance())
        QTimer::singleShot(0, QCoreApplication::instance(), dire);
    else
        dire();
}

// ---------------------------------------------------------------- random
namespace {
class RealRandom final : public RandomSource {
public:
    double next() override { return dist_(gen_); }
    void seed(uint32_t s) override { gen_.seed(s); }

private:
    std::mt19937 gen_{12345u};
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};
RealRandom g_realRandom;
RandomSource* g_random = &g_realRandom;
}  // namespace

double Rnd() {
    double v = g_random->next();
    return v >= 1.0 ? std::nextafter(1.0, 0.0) : (v < 0.0 ? 0.0 : v);
}
void Randomize() {
    g_random->seed(GetTickCount() ^ static_cast<uint32_t>(clock().now().toMSecsSinceEpoch()));
}
void setRandomSource(RandomSource* r) { g_random = r ? r : &g_realRandom; }
int RandomInt(int lo, int hi) { return static_cast<int>(std::floor((hi - lo + 1) * Rnd() + lo)); }

// ---------------------------------------------------------------- program folder
namespace {
QString g_folder;
}
QString ProgramFolder() {
    if (g_folder.isEmpty()) return QCoreApplication::applicationDirPath();
    return g_folder;
}
void setProgramFolder(const QString& dir) { g_folder = QDir::cleanPath(dir); }

}  // namespace plat
