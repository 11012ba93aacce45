/*
 * Keeps the program's single wave player inside a hidden window. Loading the window opens the
 * device, and unloading it stops playback. LecteurSon loads the window on demand before handing
 * out its player.
 */
#include "shell/CX_MM.h"

#include <QDir>

#include "platform/Pictures.h"
#include "platform/Services.h"

namespace shell {

void LecteurMM::setCommand(const QString& command) {
    command_ = command;
    if (command == QLatin1String("open")) {
        open_ = true;
        plat::OpenWave();
    } else if (command == QLatin1String("close")) {
        open_ = false;
        plat::StopWave();
    } else if (command == QLatin1String("sound")) {
        // A bare name is looked for in the program folder, whatever its case.
        QString chemin = plat::ResolveFile(FileName);
        // When no file is found, the name is joined to the program folder and passed on as it is.
        if (chemin.isEmpty()) chemin = QDir(plat::ProgramFolder()).filePath(FileName);
        plat::PlayWave(chemin);
    }
}

CX_MM::CX_MM() { setObjectName(QStringLiteral("CX_MM")); }

void CX_MM::Form_Load() {
    MMC1.DeviceType = QStringLiteral("WaveAudio");
    MMC1.setCommand(QStringLiteral("open"));
}

void CX_MM::Form_Unload(int&) { MMC1.setCommand(QStringLiteral("close")); }

void ChargerCX_MM() {
    auto& mm = plat::Default<CX_MM>();
    // Set before loading, so the same instance and its open device stay for later calls.
    mm.setKeepInstance(true);  // opened once per run
    if (!mm.IsLoaded()) mm.Load();
}

LecteurMM& LecteurSon() {
    ChargerCX_MM();
    return plat::Default<CX_MM>().MMC1;
}

}  // namespace shell
