/*
 * Builds and fills the end-of-path window. The constructor creates six word-wrapped labels from a
 * table, puts the advice in the last one and adds an OK button. Form_Load makes the first five
 * labels transparent with white text and centres the window. Each activation paints the gradient
 * and then refills every label from the current user record, and OK unloads the window.
 */
#include "shell/CX_Fin.h"


#include "shell/CX_Depart.h"
#include "shell/DegradeFond.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"

namespace shell {

namespace {

constexpr int kLargeur = 4575, kHauteur = 3330;  // client area, twips

// One label's field, object name, place and size in twips, and alignment, so that one loop can
// create every label.
struct Place {
    plat::Label* CX_Fin::*label;
    const char* nom;
    int gauche, haut, largeur, hauteur;
    int alignement;  // 0 left, 2 centre
};
constexpr Place kLabels[] = {
    {&CX_Fin::Label2, "Label2", 120, 100, 4300, 300, 0},
    {&CX_Fin::Label1, "Label1", 120, 510, 2860, 300, 0},
    {&CX_Fin::Label3, "Label3", 3020, 510, 1400, 300, 2},
    {&CX_Fin::Label4, "Label4", 680, 900, 2310, 300, 0},
    {&CX_Fin::Label5, "Label5", 3020, 900, 1400, 300, 2},
    {&CX_Fin::Label6, "Label6", 120, 1575, 4000, 1000, 0},
};

const char* const kConseil =
    "Notez ces résultats et changez votre code d'utilisateur dans le menu GESTION pour remettre à zero "
    "et recommencer une nouvelle évaluation.";

}  // namespace

CX_Fin::CX_Fin() {
    setObjectName(QStringLiteral("CX_Fin"));
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    setBackColor(Qt::white);
    setCaption(QStringLiteral("Fin de parcours"));
    resize(plat::TwipsSize(kLargeur, kHauteur));

    for (const Place& p : kLabels) {
        plat::Label* l = addControl<plat::Label>(QString::fromUtf8(p.nom));
        l->setWordWrap(true);
        l->setAlignment(p.alignement);
        l->Move(p.gauche, p.haut, p.largeur, p.hauteur);
        // Stores the new label in the CX_Fin field named by the table entry, so that Label1 to
        // Label6 are set before Form_Load uses them.
        this->*(p.label) = l;
    }
    // The advice is there from construction, before any activation calls AfficherBilan.
    Label6->setCaption(QString::fromUtf8(kConseil));

    Command1 = addControl<plat::CommandButton>(QStringLiteral("Command1"));
    Command1->setCaption(QStringLiteral("&OK"));
    Command1->Move(3360, 2700, 1065, 435);
    Command1->Click = [this] { Command1_Click(); };
}

void CX_Fin::Form_Load() {
    // The gradient shows behind the results; the advice keeps its own background.
    for (plat::Label* l : {Label1, Label2, Label3, Label4, Label5}) {
        l->setBackStyle(0);
        l->setForeColor(Qt::white);  // the gradient is dark where they lie
    }
    CentrerSurEcran(*this);
}

void CX_Fin::Form_Activate() {
    // Runs on every activation, so the totals shown are read from the record as it stands each
    // time the window comes forward.
    DegradeFond(*this, degrades::Fin);
    AfficherBilan();
}

void CX_Fin::AfficherBilan() {
    const FicheUtilisateur& u = Vrok().Utilisateur;
    Label1->setCaption(QStringLiteral("Votre performance a été de"));
    Label2->setCaption(QStringLiteral("Vous avez terminé votre parcours."));
    Label3->setCaption(QString::number(u.TotalObtenu) + QStringLiteral(" points"));
    Label4->setCaption(QStringLiteral("avec une efficacité de"));
    // The whole percentage taken exactly from the points (7 of 10 is 70 %, where 100
    // times the stored 0.7 would give 69), the fraction cut: 999 of 1000 is 99 %.
    Label5->setCaption(QString::number(PourcentageEntier(u.TotalObtenu, u.TotalPossible)) + QStringLiteral(" %"));
    Label6->setCaption(QString::fromUtf8(kConseil));
}

void CX_Fin::Command1_Click() { Unload(); }

}  // namespace shell
