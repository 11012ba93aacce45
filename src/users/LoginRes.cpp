#include "users/LoginRes.h"

#include <QFontDatabase>
#include <QFontMetrics>

#include <algorithm>

#include "platform/Accessibility.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"
#include "users/Commun.h"
#include "users/GroupeUtil.h"
#include "shell/MotDePasse.h"

namespace users {

using namespace shell;

namespace {

std::function<void()>& ouvertureChoixQCM() {
    static std::function<void()> f;
    return f;
}

const QString kTitre = QStringLiteral("Connexion");
constexpr int kLargeur = 3810, kHauteur = 1830;
constexpr int kDecalagePremier = 720;  // room for the second box when a first password is chosen

// The window's own drawing scale: the inner area is this many units across and down.
constexpr double kUnitesX = 1.065024, kUnitesY = 1.692526;

// The caption must stand whole in the title bar, beside the frame's icon and buttons:
// the window is at least as wide as the caption in the system's title font, bold as
// most frames draw it, plus room for them.
int largeurPourLegende(const QString& legende) {
    QFont f = QFontDatabase::systemFont(QFontDatabase::TitleFont);
    f.setBold(true);
    constexpr int kBoutons = 120;  // icon, minimise, maximise and close buttons, margins
    return plat::PixelsToTwips(QFontMetrics(f).horizontalAdvance(legende) + kBoutons);
}

}  // namespace

void DefinirOuvertureChoixQCM(std::function<void()> ouvrir) { ouvertureChoixQCM() = std::move(ouvrir); }

LoginRes::LoginRes() {
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPointSizeF(9.75);  // QFont's constructor takes whole points only
    setFont(police);
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    // The Tab key goes from control to control, never to the window itself.
    setFocusPolicy(Qt::NoFocus);

    Label1 = addControl<plat::Label>("Label1");
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label1->setForeColor(plat::RGB(0, 0, 128));
    Label1->setBackStyle(0);
    Label1->setAutoSize(true);

    txtPassword = addControl<plat::TextBox>("txtPassword");
    txtPassword->setPasswordChar(QStringLiteral("#"));
    txtPassword->setMaxLength(10);
    txtPassword->editor()->setAttribute(Qt::WA_InputMethodEnabled, false);

    // The two instructions of the first password read alike.
    Label3 = addControl<plat::Label>("Label3");
    Label3->SetFont(QStringLiteral("MS Sans Serif"), 9.75, true);
    Label3->setForeColor(plat::RGB(0, 0, 128));
    Label3->setBackStyle(0);
    Label3->setAutoSize(true);
    Label3->setCaption(QStringLiteral("Tapez-le une seconde fois :"));

    txtConfirmation = addControl<plat::TextBox>("txtConfirmation");
    txtConfirmation->setPasswordChar(QStringLiteral("#"));
    txtConfirmation->setMaxLength(10);
    txtConfirmation->editor()->setAttribute(Qt::WA_InputMethodEnabled, false);

    Label2 = addControl<plat::Label>("Label2");
    Label2->setCaption(QStringLiteral("BRANCHOR"));
    Label2->setForeColor(plat::RGB(255, 0, 0));
    Label2->setBackStyle(0);

    cmdCancel = addControl<plat::CommandButton>("cmdCancel");
    cmdCancel->setCaption(QStringLiteral("&Annuler"));
    cmdCancel->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    cmdCancel->setCancel(true);
    cmdCancel->Click = [this] { cmdCancel_Click(); };

    cmdOK = addControl<plat::CommandButton>("cmdOK");
    cmdOK->setCaption(QStringLiteral("&OK"));
    cmdOK->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
    cmdOK->setDefault(true);
    cmdOK->Click = [this] { cmdOK_Click(); };

    plat::SetTabOrder({txtPassword, txtConfirmation, cmdOK, cmdCancel});
    disposer(false);
}

// The normal prompt, or the taller one with a second box for a first password.
void LoginRes::disposer(bool premier) {
    premier_ = premier;
    const int d = premier ? kDecalagePremier : 0;
    // A window widened for its caption keeps its controls in the middle.
    const int largeur = std::max(kLargeur, largeurPourLegende(QStringLiteral(" ") + LoadResString(356)));
    const int x = (largeur - kLargeur) / 2;
    Label1->Move(x + 160, 102);
    txtPassword->Move(x + 639, 559, 2325, 360);
    Label3->Move(x + 160, 960);
    txtConfirmation->Move(x + 639, 1230, 2325, 360);
    Label2->Move(x + 1470, 945 + d, 1170, 225);
    cmdCancel->Move(x + 224, 1260 + d, 1140, 390);
    cmdOK->Move(x + 2450, 1260 + d, 1140, 390);
    Label3->setVisible(premier);
    txtConfirmation->setVisible(premier);
    Label1->setCaption(premier ? QStringLiteral("Choisissez un mot de passe :") : LoadResString(357));
    // Each box named by the words above it.
    auto nom = [](const plat::Label* l) {
        QString t = l->Caption().trimmed();
        if (t.endsWith(QLatin1Char(':'))) t = t.chopped(1).trimmed();
        return t;
    };
    plat::SetAccessibleName(*txtPassword, nom(Label1));
    plat::SetAccessibleName(*txtConfirmation, nom(Label3));
    users::DisposerFenetre(*this, largeur, kHauteur + d);
    peindreFond();
}

void LoginRes::Ouvrir(OutilGestion outil) {
    outil_ = outil;
    Show();
}

void LoginRes::Form_Load() {
    setCaption(QStringLiteral(" ") + LoadResString(356));
    txtPassword->setText(QString());
    txtConfirmation->setText(QString());
    FichePilote lu;
    disposer(LirePilote(lu) && EtatDuMotDePasse(lu) == EtatMotDePasse::Aucun);
    txtPassword->SetFocus();
}

void LoginRes::Form_Activate() {
    if (outil_ == OutilGestion::Groupes) VerrouMenu(this, true);
    peindreFond();
}

// Three grey bands of the sign-in gradient, in this window's own scale. Each runs across
// the whole width: ending at one unit, they would leave the last sixteenth of it (the
// inner area is a little over one unit wide) as a strip of another colour at the right.
void LoginRes::peindreFond() {
    const double ux = ScaleWidth() / kUnitesX, uy = ScaleHeight() / kUnitesY;
    constexpr int kGris[] = {245, 190, 135};
    for (int y = 0; y <= 2; ++y)
        FillBox(-1 * ux, (y - 1) * uy, ScaleWidth(), (y + 1) * uy, plat::RGB(kGris[y], kGris[y], kGris[y]));
}

void LoginRes::Form_Unload(int&) {
    outil_ = OutilGestion::Groupes;
    VerrouMenu(this, false);
}

void LoginRes::cmdCancel_Click() { Unload(); }

void LoginRes::reprendre(plat::TextBox* boite) {
    boite->SetFocus();
    boite->setSelStart(0);
    boite->setSelLength(boite->Text().size());
}

void LoginRes::cmdOK_Click() {
    M_Vrok2& v = Vrok();
    // Only the password is read again: a running exercise keeps its trainee's record.
    FichePilote lu;
    if (plat::Acces a = LirePilote(lu); !a) {
        plat::MsgBox(QStringLiteral("Impossible de lire le mot de passe :\n%1.").arg(a.raison), plat::vbExclamation,
                     kTitre);
        return;
    }
    v.Pilote.MotDePasse = v.PiloteLu.MotDePasse = lu.MotDePasse;
    v.Pilote.Reserve23 = v.PiloteLu.Reserve23 = lu.Reserve23;

    const QString tape = txtPassword->Text();
    switch (EtatDuMotDePasse(v.Pilote)) {
    case EtatMotDePasse::Aucun:
        if (!premier_) {  // the settings file was replaced while the prompt was open
            disposer(true);
            reprendre(txtPassword);
            return;
        }
        if (MotDePasseVide(tape)) {
            plat::MsgBox(QStringLiteral("Le mot de passe ne peut pas être vide, choisissez-en un."), plat::vbOKOnly,
                         kTitre);
            reprendre(txtPassword);
            return;
        }
        if (txtConfirmation->Text().isEmpty()) {
            plat::MsgBox(kConfirmerMotDePasse, plat::vbOKOnly, kTitre);
            reprendre(txtConfirmation);
            return;
        }
        if (MotDePasseAjuste(tape) != MotDePasseAjuste(txtConfirmation->Text())) {
            plat::MsgBox(QStringLiteral("Les deux mots de passe tapés sont différents, réessayez !"), plat::vbOKOnly,
                         kTitre);
            txtConfirmation->setText(QString());
            reprendre(txtPassword);
            return;
        }
        FixerMotDePasse(v.Pilote, tape);
        if (!EcrireMotDePasse(v.Pilote)) return;
        break;
    case EtatMotDePasse::EnClair:
    case EtatMotDePasse::Chiffre:
        if (!VerifierMotDePasse(v.Pilote, tape)) {
            plat::MsgBox(QStringLiteral("Mot de passe non valide, réessayez !"), plat::vbOKOnly, kTitre);
            reprendre(txtPassword);
            return;
        }
        if (EtatDuMotDePasse(v.Pilote) == EtatMotDePasse::EnClair) {
            // The old clear form leaves the file at once: every later write carries the hash.
            FixerMotDePasse(v.Pilote, tape);
            EcrireMotDePasse(v.Pilote);
        }
        break;
    }
    ouvrirOutil();
}

void LoginRes::ouvrirOutil() {
    if (outil_ == OutilGestion::Questionnaires) {
        if (ouvertureChoixQCM()) ouvertureChoixQCM()();
        outil_ = OutilGestion::Groupes;
    } else {
        plat::Default<GroupeUtil>().Show();
    }
    Unload();
}

}  // namespace users
