#pragma once
// The hidden sound window: it holds the one wave player of the program, MMC1, opened
// on the device "WaveAudio" when the window loads and closed when it unloads. It is
// loaded by the frame's activation, or by the first use of MMC1 when that comes
// earlier (a course plays a sound before any exercise was opened), and stays loaded.
#include <QString>

#include "platform/Form.h"

namespace shell {

// The wave player as the program commands it: a file name, a device type, and a
// command carried out at once ("open", "sound", "close").
class LecteurMM {
public:
    QString FileName;    // the file for the next "sound"
    QString DeviceType;  // the device for "open"
    // Carries out the command: "sound" starts the file and returns at once (a missing
    // file or no sound device plays nothing); "close" stops what plays.
    void setCommand(const QString& command);
    QString Command() const { return command_; }
    bool ouvert() const { return open_; }

private:
    QString command_;
    bool open_ = false;
};

class CX_MM : public plat::Form {
    Q_OBJECT
public:
    CX_MM();
    LecteurMM MMC1;

    void Form_Load() override;
    void Form_Unload(int& Cancel) override;
};

// MMC1 of the sound window, loading the window (and so opening the device) first
// when it is not loaded.
LecteurMM& LecteurSon();
// Loads the sound window when it is not loaded (the frame's activation).
void ChargerCX_MM();

}  // namespace shell
