#include "quizzes/ChoixQCM.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

#include "platform/Accessibility.h"
#include "platform/Numeric.h"
#include "platform/Services.h"
#include "quizzes/Disposition.h"
#include "quizzes/NouvelQCM.h"
#include "quizzes/Questionnaires.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"

using namespace shell;

namespace quizzes {

namespace {
const QString kTitre = QStringLiteral("Questionnaires");
const QColor kBleuFonce = plat::RGB(0, 0, 192);
}  // namespace

ChoixQCM::ChoixQCM() {
    setBorderStyle(3);
    setMinMaxButtons(false, false);
    setBackColor(plat::RGB(227, 232, 231));
    setCaption(QStringLiteral(" Que desirez vous ?"));
    setEscapeCloses(true);
    // The Tab key goes from control to control, never to the window itself.
    setFocusPolicy(Qt::NoFocus);

    B_Valider = addControl<plat::CommandButton>("B_Valider");  // first in the tab order
    B_Valider->setCaption(QStringLiteral("Valider"));
    B_Valider->Move(3990, 3300, 1215, 375);
    B_Valider->Click = [this] { B_Valider_Click(); };

    B_Modif = addControl<plat::CommandButton>("B_Modif");
    B_Modif->setCaption(QStringLiteral("Modifier un QCM"));
    B_Modif->Move(200, 210, 1800, 500);
    B_Modif->Click = [this] { B_Modif_Click(); };

    B_NouvelQCM = addControl<plat::CommandButton>("B_NouvelQCM");
    B_NouvelQCM->setCaption(QStringLiteral("Créer un QCM"));
    B_NouvelQCM->Move(3675, 210, 1800, 500);
    B_NouvelQCM->Click = [this] { B_NouvelQCM_Click(); };

    Label3 = addControl<plat::Label>("Label3");
    Label3->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Label3->setForeColor(kBleuFonce);
    Label3->setBackStyle(0);
    Label3->setWordWrap(true);
    Label3->setCaption(QStringLiteral("Sélectionnez le questionnaire."));
    Label3->Move(210, 840, 1800, 500);

    File1 = addControl<plat::FileListBox>("File1");
    File1->Move(210, 1470, 1800, 1650);
    File1->Click = [this] { File1_Click(); };
    plat::SetAccessibleName(*File1, Label3->Caption());

    Label1 = addControl<plat::Label>("Label1");
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    Label1->setForeColor(kBleuFonce);
    Label1->setBackStyle(0);
    Label1->setCaption(QStringLiteral("Questionnaire :"));
    Label1->Move(2730, 1290, 1380, 330);

    L_NomQCM = addControl<plat::Label>("L_NomQCM");
    L_NomQCM->setBackColor(Qt::white);
    L_NomQCM->setBorderStyle(1);
    L_NomQCM->Move(4140, 1290, 1305, 330);

    B_Anuler = addControl<plat::CommandButton>("B_Anuler");
    B_Anuler->setCaption(QStringLiteral("Annuler"));
    B_Anuler->Move(525, 3300, 1215, 375);
    B_Anuler->Click = [this] { B_Anuler_Click(); };

    activerListe(false);
    // Nothing is named yet: "Valider" would have no questionnaire to open.
    B_Valider->setEnabled(false);
    // The order of the screen: the two choices, the list, then Annuler and Valider.
    plat::SetTabOrder({B_Modif, B_NouvelQCM, File1, B_Anuler, B_Valider});
}

// The list and its prompt, usable in modify mode only; the prompt greys with the list.
void ChoixQCM::activerListe(bool actives) {
    Label3->setEnabled(actives);
    Label3->setForeColor(actives ? kBleuFonce : plat::RGB(128, 128, 128));
    File1->setEnabled(actives);
}

void ChoixQCM::Form_Load() {
    PlacerALEchelle(*this, 5625, 3915);
    DossierQcm = quizzes::DossierQcm();
    if (AssurerDossier(DossierQcm, kTitre)) File1->setPath(DossierQcm);
    B_Modif->SetFocus();  // the manager's first step: modify or create
}

void ChoixQCM::Form_Activate() {
    VerrouMenu(this, true);
    L_NomQCM->setCaption(QString());
    // The name the window has chosen stays chosen: "Valider" opens it.
    if (!nomChoisi_.isEmpty()) L_NomQCM->setCaption(QStringLiteral(" ") + nomChoisi_);
}

void ChoixQCM::Form_Unload(int&) { VerrouMenu(this, false); }

void ChoixQCM::nommer(const QString& nom) {
    nomChoisi_ = nom;
    L_NomQCM->setCaption(nom.isEmpty() ? QString() : QStringLiteral(" ") + nom);
    B_Valider->setEnabled(!nom.isEmpty());
}

void ChoixQCM::B_Modif_Click() {
    activerListe(true);
    ModeModifier = true;
    File1->Refresh();
    nommer(QString());
    File1->SetFocus();  // next: a questionnaire to choose
}

void ChoixQCM::File1_Click() {
    if (!ModeModifier || File1->ListIndex() < 0) return;
    Vrok().NomFichierQCM = File1->FileName();
    nommer(File1->FileName());
}

// The first number from `depuis` whose questionnaire does not exist yet; 0 when none
// is left below the counter's limit.
int ChoixQCM::numeroLibre(int depuis) const {
    for (int n = std::max(3, depuis); n <= plat::kInt16Max; ++n)
        if (!QFileInfo::exists(CheminDans(DossierQcm, NomNouveauQCM(n)))) return n;
    return 0;
}

void ChoixQCM::B_NouvelQCM_Click() {
    // The counter is always taken from the file.
    FichePilote lu;
    if (plat::Acces a = LirePilote(lu); !a) {
        SignalerEchec(QStringLiteral("Impossible de lire"), CheminPilote(), a, kTitre);
        return;
    }
    const int n = numeroLibre(lu.DernierNumQCM + 1);
    activerListe(false);
    ModeModifier = false;
    if (n == 0) {
        nommer(QString());
        plat::MsgBox(QStringLiteral("Aucun numéro de questionnaire n'est plus libre : le dossier « Qcm » contient déjà "
                                    "les questionnaires QCMV3.KVX à QCMV32767.KVX."),
                     plat::vbExclamation, kTitre);
        return;
    }
    numeroNouveau_ = n;
    Vrok().NomFichierQCM = NomNouveauQCM(n);
    nommer(NomNouveauQCM(n));
    B_Valider->SetFocus();  // next: open the new questionnaire
}

void ChoixQCM::B_Valider_Click() {
    if (nomChoisi_.isEmpty()) return;
    if (!ModeModifier) {
        if (!AssurerDossier(DossierQcm, kTitre)) return;
        // Made meanwhile by somebody else: take the next free number.
        if (QFileInfo::exists(CheminDans(DossierQcm, nomChoisi_))) {
            const int n = numeroLibre(numeroNouveau_ + 1);
            if (n == 0) return;
            numeroNouveau_ = n;
            nommer(NomNouveauQCM(n));
        }
        const QString chemin = CheminDans(DossierQcm, nomChoisi_);
        QFile f(chemin);
        if (!f.open(QIODevice::WriteOnly | QIODevice::NewOnly)) {
            SignalerEchec(QStringLiteral("Impossible de créer"), chemin,
                          plat::Acces::echec(f.errorString()), kTitre);
            return;
        }
        f.close();
        ++NumEnregistrement;
        // A new questionnaire starts blank, not with the last question read.
        QuestionQCM() = FicheQuestion{};
        const plat::Acces a =
            ModifierPilote([this](FichePilote& p) { p.DernierNumQCM = static_cast<int16_t>(numeroNouveau_); });
        if (!a) SignalerEchec(QStringLiteral("Impossible d'enregistrer le numéro du questionnaire dans"), CheminPilote(), a, kTitre);
        Vrok().Pilote.DernierNumQCM = Vrok().PiloteLu.DernierNumQCM = static_cast<int16_t>(numeroNouveau_);
    } else if (const Controle k = ControlerQuestionnaire(CheminDans(DossierQcm, nomChoisi_)); !k.ok()) {
        // Saving questions into it would spoil whatever the file is.
        SignalerPasUnQuestionnaire(nomChoisi_, k, kTitre);
        return;
    }
    Vrok().NomFichierQCM = nomChoisi_;
    plat::Default<NouvelQCM>().Show();
}

void ChoixQCM::B_Anuler_Click() { Unload(); }

}  // namespace quizzes
