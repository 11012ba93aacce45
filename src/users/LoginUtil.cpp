#include "users/LoginUtil.h"

#include <QApplication>
#include <QTimer>

#include "platform/Accessibility.h"
#include "platform/Cp1252.h"
#include "platform/Services.h"
#include "resources/StringTable.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "users/Commun.h"

namespace users {

using namespace shell;

namespace {

const QString kTitre = QStringLiteral("Contact");

QString cleDeNom(const QString& nom) { return plat::AjusterTexte(plat::UpperCp1252(nom), 15); }

}  // namespace

bool GroupeAdmisPourConnexion(const QString& nomFichier) {
    return NomGroupeValide(nomFichier) && nomFichier.size() <= 15 &&
           plat::FromCp1252(plat::ToCp1252(nomFichier)) == nomFichier;
}

LoginUtil::LoginUtil() {
    setKeepInstance(true);
    setCaption(QStringLiteral("   UTILISATEURS"));
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    // The Tab key goes from control to control, never to the window itself.
    setFocusPolicy(Qt::NoFocus);

    List1 = addControl<plat::ListBox>("List1");
    List1->Move(135, 90, 1700, 4900);
    List1->setBackColor(plat::RGB(220, 240, 241));
    List1->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    List1->Click = [this] { List1_Click(); };
    // A name chosen sends the focus on to the code box: the arrow keys only move the
    // highlight, Enter or Space choose.
    List1->setKeysHighlight(true);

    File1 = addControl<plat::FileListBox>("File1");
    File1->Move(1890, 105, 1400, 675);
    File1->Click = [this] {
        File1_Click();
        nommerLesNoms();
    };

    Label1 = addControl<plat::Label>("Label1");
    Label1->Move(2415, 1050, 2610, 300);
    Label1->SetFont(QStringLiteral("MS Sans Serif"), 12, true);
    Label1->setForeColor(plat::RGB(64, 0, 0));
    Label1->setCaption(QStringLiteral("Faites-vous connaître"));

    static constexpr struct {
        const char* legende;
        int gauche, haut, largeur, hauteur;
    } kEtiquettes[] = {{"&Votre nom :", 2100, 1785, 990, 195}, {"&Votre code :", 2100, 2730, 1065, 195}};
    for (int k = 0; k < 2; ++k) {
        const auto& e = kEtiquettes[k];
        lblLabels[k] = addControl<plat::Label>(QStringLiteral("lblLabels(%1)").arg(k));
        lblLabels[k]->Move(e.gauche, e.haut, e.largeur, e.hauteur);
        lblLabels[k]->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);
        lblLabels[k]->setCaption(QString::fromUtf8(e.legende));
    }
    for (plat::Label* e : {Label1, lblLabels[0]}) e->setBackStyle(0);

    txtUserName = addControl<plat::TextBox>("txtUserName");
    txtUserName->Move(3270, 1680, 2024, 345);
    txtUserName->setMaxLength(15);

    txtPassword = addControl<plat::TextBox>("txtPassword");
    txtPassword->Move(3270, 2625, 2024, 360);
    txtPassword->setPasswordChar(QStringLiteral("#"));
    txtPassword->setMaxLength(8);
    txtPassword->SetFont(QStringLiteral("MS Sans Serif"), 9.75);
    txtPassword->editor()->setAttribute(Qt::WA_InputMethodEnabled, false);
    txtPassword->GotFocus = [this] { txtPassword_GotFocus(); };

    // The access letter of each label leads to its box.
    lblLabels[0]->setBuddy(txtUserName->editor());
    lblLabels[1]->setBuddy(txtPassword->editor());

    cmdCancel = addControl<plat::CommandButton>("cmdCancel");
    cmdCancel->Move(2115, 4590, 1140, 390);
    cmdCancel->setCaption(QStringLiteral("&Annuler"));
    cmdCancel->setCancel(true);
    cmdCancel->Click = [this] { cmdCancel_Click(); };

    cmdOK = addControl<plat::CommandButton>("cmdOK");
    cmdOK->Move(4380, 4590, 1140, 390);
    cmdOK->setCaption(QStringLiteral("&OK"));
    cmdOK->Click = [this] { cmdOK_Click(); };
    // Enter in the code box signs in, as OK does.
    txtPassword->KeyPress = [this](int& KeyAscii) {
        if (KeyAscii != 13) return;
        KeyAscii = 0;
        cmdOK->click();
    };
    for (plat::CommandButton* b : {cmdCancel, cmdOK}) b->SetFont(QStringLiteral("MS Sans Serif"), 8.25, true);

    plat::SetTabOrder({txtUserName, txtPassword, cmdOK, cmdCancel, List1, File1});
    plat::SetAccessibleName(*List1, QStringLiteral("Noms du groupe"));
    plat::SetAccessibleName(*File1, QStringLiteral("Groupes"));
    plat::SetAccessibleName(*txtUserName, QStringLiteral("Votre nom"));
    plat::SetAccessibleName(*txtPassword, QStringLiteral("Votre code"));

    users::DisposerFenetre(*this, 5805, 5070);
}

void LoginUtil::Ouvrir(std::function<void()> apresConnexion) {
    apresConnexion_ = std::move(apresConnexion);
    Show();
}

void LoginUtil::Form_Initialize() {
    lblLabels[1]->setBackStyle(0);
    lblLabels[1]->ZOrder(0);
    List1->setToolTipText(LoadResString(361));
}

// Every opening starts afresh: empty boxes, nobody found, the first group file listed.
void LoginUtil::Form_Load() {
    fermerMenuOuvert();
    txtUserName->setText(QString());
    txtPassword->setText(QString());
    List1->Clear();
    oublierTrouve();
    if (users::ListerGroupes(*File1, kTitre)) {
        for (int k = File1->ListCount() - 1; k >= 0; --k)
            if (!GroupeAdmisPourConnexion(File1->List(k))) File1->RemoveItem(k);
        if (File1->ListCount() > 0)
            File1->setListIndex(0);  // lists its names (File1_Click)
        else
            plat::MsgBox(QStringLiteral("Aucun fichier de groupe du dossier « Groupes » n'a un nom d'au plus 15 "
                                        "caractères (extension comprise) : aucun ne peut servir à la connexion."),
                         plat::vbExclamation, kTitre);
    }
    txtUserName->SetFocus();
}

void LoginUtil::Form_Activate() { DegradeFond(*this, degrades::Connexion); }

// Shown from the main menu as "Exercices" drops down, the sign-in would find that menu
// still open (its entries disabled) and the trainee's first click, meant for a name,
// would only close it: the menu is closed as soon as it has appeared.
void LoginUtil::fermerMenuOuvert() {
    QTimer::singleShot(0, this, [] {
        if (QWidget* menu = QApplication::activePopupWidget()) menu->close();
    });
}

void LoginUtil::oublierTrouve() {
    UtilisateurTrouve = FicheUtilisateur{};
    NumTrouve = 0;
    FichierTrouve.clear();
    cmdOK->setEnabled(false);
}

// The names of the chosen file in record order, as stored; users the file does not
// hold show empty.
void LoginUtil::File1_Click() {
    List1->Clear();
    const QString nom = File1->FileName();
    if (nom.isEmpty()) return;
    const QString chemin = CheminGroupe(nom);
    std::array<FicheUtilisateur, NombreUtilisateurs> fiches;
    if (plat::Acces a = LireGroupe(chemin, fiches); !a) {
        users::SignalerLecture(chemin, a, kTitre);
        return;
    }
    for (const FicheUtilisateur& u : fiches) List1->AddItem(u.Nom.texte());
    users::SignalerGroupeIncomplet(nom, users::FichesPresentes(chemin), kTitre);
}

// A screen reader reads each name without the spaces that pad it, and an empty place
// as such rather than as nothing.
void LoginUtil::nommerLesNoms() {
    for (int k = 0; k < List1->ListCount(); ++k) {
        const QString nom = List1->List(k).trimmed();
        List1->item(k)->setData(Qt::AccessibleTextRole, nom.isEmpty() ? QStringLiteral("(vide)") : nom);
    }
}

void LoginUtil::List1_Click() {
    if (List1->ListIndex() < 0) return;
    txtUserName->setText(List1->Text());
    allerAuCode();
}

// The code box looks the name up whenever it gets the focus. A window that is not
// the active one gets no focus event, so the lookup then runs here.
void LoginUtil::allerAuCode() {
    const int avant = recherches_;
    txtPassword->SetFocus();
    if (recherches_ == avant) txtPassword_GotFocus();
}

void LoginUtil::reprendre(plat::TextBox* boite) {
    boite->SetFocus();
    boite->setSelStart(0);
    boite->setSelLength(boite->Text().size());
}

// The name lookup: the first user of the chosen file whose name, in upper case, equals
// the typed one. Blank names and users without a code are never found.
void LoginUtil::txtPassword_GotFocus() {
    ++recherches_;
    const QString cle = cleDeNom(txtUserName->Text());
    // A blank name finds nobody, and says nothing: the Tab key goes on from an empty name
    // box past the code box to the buttons and the lists.
    if (users::Blanc(cle)) {
        oublierTrouve();
        return;
    }
    const QString nom = File1->FileName();
    const QString chemin = nom.isEmpty() ? QString() : CheminGroupe(nom);
    bool lisible = true;
    std::array<FicheUtilisateur, NombreUtilisateurs> fiches;
    if (!chemin.isEmpty()) {
        if (plat::Acces a = LireGroupe(chemin, fiches); !a) {
            users::SignalerLecture(chemin, a, kTitre);
            lisible = false;
        }
        for (int i = 1; lisible && i <= NombreUtilisateurs; ++i) {
            UtilisateurLu = fiches[i - 1];
            if (users::Blanc(UtilisateurLu.Nom.texte()) || users::Blanc(UtilisateurLu.Code.texte())) continue;
            if (cleDeNom(UtilisateurLu.Nom.texte()) != cle) continue;
            Vrok().CodeAttendu = users::CodeAjuste(UtilisateurLu.Code.texte());
            NumTrouve = static_cast<int16_t>(i);
            UtilisateurTrouve = UtilisateurLu;
            FichierTrouve = nom;
            cmdOK->setEnabled(true);
            return;
        }
    }
    oublierTrouve();
    if (lisible) plat::MsgBox(QStringLiteral("Nom inconu, réessayez !"), plat::vbOKOnly, kTitre);
    reprendre(txtUserName);
}

// The found user's record as his group file holds it now: the manager may have reset,
// renamed or given a new code to this user since the lookup, and the copy taken then
// must never be saved back over that. False (the user told) when it cannot be read.
bool LoginUtil::relireTrouve() {
    const QString chemin = CheminGroupe(FichierTrouve);
    FicheUtilisateur actuel;
    if (plat::Acces a = LireUtilisateur(chemin, NumTrouve, actuel); !a) {
        users::SignalerLecture(chemin, a, kTitre);
        return false;
    }
    UtilisateurTrouve = actuel;
    return true;
}

void LoginUtil::cmdOK_Click() {
    M_Vrok2& v = Vrok();
    if (NumTrouve == 0) return;
    const QString tape = plat::UpperCp1252(txtPassword->Text());
    bool juste = users::CodeValide(v.CodeAttendu) && tape == v.CodeAttendu;
    if (juste) {
        if (!relireTrouve()) return;
        // A code changed or a place emptied since the lookup no longer signs in.
        juste = users::CodeAjuste(UtilisateurTrouve.Code.texte()) == v.CodeAttendu &&
                !users::Blanc(UtilisateurTrouve.Nom.texte());
    }
    if (!juste) {
        plat::MsgBox(QStringLiteral("Mot de passe non valide, réessayez !"), plat::vbOKOnly, kTitre);
        allerAuCode();
        if (NumTrouve != 0) reprendre(txtPassword);
        return;
    }

    PrendreUtilisateur(UtilisateurTrouve);
    v.Pilote.FichierGroupe = FichierTrouve;
    v.Pilote.NumUtilisateur = NumTrouve;
    v.NomUtilisateur = UtilisateurTrouve.Nom.texte();
    // This save names the new trainee in the settings, even one this post had signed in
    // before another post named its own there; every later one of the run writes too.
    v.PiloteLu.NumUtilisateur = 0;
    v.ForcerSauvegarde = true;
    SauverResultats(Sauvegarde::Toujours);
    // His place given to someone else since it was read: he has been told, and nobody is
    // signed in.
    if (v.Pilote.NumUtilisateur == 0) {
        oublierTrouve();
        return;
    }
    plat::MsgBox(QStringLiteral("Parfait, vous pouvez réaliser les exercices."), plat::vbOKOnly,
                 QStringLiteral("Acceptation"));
    // A copy: the follow-up may open this window again with another one.
    if (const std::function<void()> apres = apresConnexion_) apres();
    // Before closing, so that the main menu, active again, shows the name.
    v.DejaConnecte = true;
    Unload();
}

void LoginUtil::cmdCancel_Click() { Unload(); }

}  // namespace users
