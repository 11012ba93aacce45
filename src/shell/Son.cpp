/*
 * Both functions hand the file to the shared LecteurSon player by setting FileName, then issuing
 * the "sound" command. Only JouerSon checks Vrok().Arret first.
 */
#include "shell/Son.h"

#include "shell/CX_MM.h"
#include "shell/M_Vrok2.h"

namespace shell {

void JouerSon(const QString& fichier) {
    if (Vrok().Arret) return;
    LecteurMM& mm = LecteurSon();
    mm.FileName = fichier;
    mm.setCommand(QStringLiteral("sound"));
}

void SonDirect(const QString& fichier) {
    LecteurMM& mm = LecteurSon();
    mm.FileName = fichier;
    mm.setCommand(QStringLiteral("sound"));
}

}  // namespace shell
