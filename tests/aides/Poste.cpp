// One post of a classroom sharing a program folder with another: does one save as the
// program does it, stopping where the test can let the other post go first. Every message
// box the save asks is written on the standard error and answered OK.
//
//   b2_poste <folder> resultats <points>     post A: loads the settings (its trainee signed
//                                            in), prints "pret", waits for a line, then adds
//                                            <points> won of <points> to the trainee's simple
//                                            lighting and saves as FERMER does; prints then
//                                            "connecte" or "personne" (nobody signed in)
//   b2_poste <folder> voir                   post B: loads the settings (the trainee last
//                                            signed in), prints "pret", waits for a line, then
//                                            saves as the results view does before it shows
//   b2_poste <folder> gestion <mode> <mot>   post B: the manager's editor validated: mode
//                                            (0 formation, 1 evaluation) and password
//   b2_poste <folder> donner <groupe> <k> <code> <nom>
//                                            the manager's group editor gives row k of the
//                                            group to <nom>, code <code>, its results reset
//                                            (Init), and Valider
//   b2_poste <folder> qcm <nom>              the first answer of a questionnaire for the
//                                            trainee <nom>: its result file made, prints the
//                                            file's name and waits for a line
#include <QApplication>
#include <QDateTime>
#include <QDir>

#include <cstdio>
#include <iostream>
#include <span>
#include <string>

#include "platform/Records.h"
#include "platform/Services.h"
#include "quizzes/Questionnaires.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/MotDePasse.h"

namespace {

struct BoitesEcrites : plat::MsgBoxService {
    int ask(const QString& text, int, const QString& title) override {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
        return plat::vbOK;
    }
};

// Both posts answer in the same ten seconds: the same run number.
const QDateTime kQuand(QDate(2026, 1, 5), QTime(9, 4, 7));

void dire(const char* mot) {
    std::printf("%s\n", mot);
    std::fflush(stdout);
}

void attendreLigne() {
    std::string ligne;
    std::getline(std::cin, ligne);
}

int resultats(int points) {
    shell::M_Vrok2& v = shell::Vrok();
    if (!shell::ChargerPilote() || v.Pilote.NumUtilisateur == 0) return 3;
    dire("pret");
    attendreLigne();
    v.Utilisateur.PointsSimpAll = static_cast<int16_t>(v.Utilisateur.PointsSimpAll + points);
    v.Utilisateur.MaxSimpAll = static_cast<int16_t>(v.Utilisateur.MaxSimpAll + points);
    v.ForcerSauvegarde = true;
    const bool ok = shell::SauverResultats();
    dire(v.Pilote.NumUtilisateur == 0 ? "personne" : "connecte");
    return ok ? 0 : 1;
}

int voir() {
    if (!shell::ChargerPilote() || shell::Vrok().Pilote.NumUtilisateur == 0) return 3;
    dire("pret");
    attendreLigne();
    return shell::SauverResultats() ? 0 : 1;
}

int gestion(bool evaluation, const QString& mot) {
    shell::M_Vrok2& v = shell::Vrok();
    if (!shell::ChargerPilote()) return 3;
    v.Pilote.ModeEvaluation = evaluation;
    shell::FixerMotDePasse(v.Pilote, mot);
    return shell::SauverPilote() ? 0 : 1;
}

int donner(const QString& groupe, int k, const QString& code, const QString& nom) {
    const plat::Acces a = shell::ModifierUtilisateurs(shell::CheminGroupe(groupe), std::span<const int>(&k, 1),
                                                      [&](int, shell::FicheUtilisateur& f) {
                                                          shell::EffacerResultats(f);
                                                          f.Code = code;
                                                          f.Nom = nom;
                                                      });
    return a ? 0 : 1;
}

int qcm(const QString& nom) {
    const QString dossier = quizzes::DossierResultats();
    QDir().mkpath(dossier);
    quizzes::FicheResultat r;
    r.NomUtilisateur = plat::AjusterTexte(nom, 15);
    r.Points = 10;
    plat::Acces a;
    const QString fichier = quizzes::CreerResultat(dossier, r.NomUtilisateur.texte(), kQuand, 1, r, a);
    if (fichier.isEmpty()) return 3;
    dire(qPrintable(fichier));
    attendreLigne();
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 3) return 2;
    plat::setProgramFolder(args.at(1));
    // The test that started it runs its files as on a file system without hard links.
    plat::setSansLiens(qEnvironmentVariableIsSet("B2_SANS_LIENS"));
    shell::Vrok().DossierGroupes = QDir(args.at(1)).filePath(QStringLiteral("Groupes/"));
    BoitesEcrites boites;
    plat::setMsgBoxService(&boites);
    const QString action = args.at(2);
    if (action == QLatin1String("voir")) return voir();
    if (args.size() < 4) return 2;
    if (action == QLatin1String("resultats")) return resultats(args.at(3).toInt());
    if (action == QLatin1String("gestion") && args.size() >= 5) return gestion(args.at(3) == QLatin1String("1"), args.at(4));
    if (action == QLatin1String("qcm")) return qcm(args.at(3));
    if (action == QLatin1String("donner") && args.size() >= 7)
        return donner(args.at(3), args.at(4).toInt(), args.at(5), args.at(6));
    return 2;
}
