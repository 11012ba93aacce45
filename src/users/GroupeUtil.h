#pragma once
// GroupeUtil: the manager's window for one group of trainees (names, codes, resets
// of results) and for the manager settings (minimum expected efficiency, usage mode,
// manager password).
//
// Opened only by the password prompt LoginRes after the right password; nothing is
// set before showing it. It holds the main menu (VerrouMenu) while it is open.
//
// Every group-file record goes through the window's own UtilisateurEdite. When a
// rename or a reset is written into the signed-in trainee's own record, Utilisateur
// in memory follows, so that the next save does not write the old values back; his place
// given to someone else (another code, or none) leaves nobody signed in on this post.
// The boxes show names and codes without the spaces that pad them on disk, select all
// they hold whenever they get the focus (a click included), and are padded again only
// when a record is written.
// Codes are stored in upper case and must have exactly 3 characters, none a space;
// a row emptied of both name and code is an empty place in the group.
// A new password is typed twice, masked, and saved only by B_Valider (which saves the
// names and codes edited too).
// Annuler, Escape and the close box ask before leaving names, codes or a new password
// typed and not saved.
#include <QString>

#include <array>
#include <vector>

#include "platform/Controls.h"
#include "shell/Fiches.h"

namespace users {

using shell::FicheUtilisateur;

class GroupeUtil : public plat::Form {
    Q_OBJECT
public:
    GroupeUtil();

    // User i (1 to 20): name box Text[i], code box Text[20 + i], reset button B_init[i].
    std::array<plat::TextBox*, 41> Text{};
    std::array<plat::CommandButton*, 21> B_init{};
    std::array<plat::OptionButton*, 8> Option{};  // Option[1] to Option[7]
    plat::Label* Label1;
    plat::Label* Label2;
    plat::Label* Label4;
    plat::FileListBox* File1;
    plat::Frame* Frame1;
    plat::Label* Label6;
    plat::Frame* Frame2;
    plat::CommandButton* B_RAZ;
    plat::CommandButton* B_ChMotPass;
    plat::CommandButton* B_annuler;
    plat::CommandButton* B_OK;
    // The password zone, below the bottom edge until B_ChMotPass shows it.
    plat::Shape* Shape1;
    plat::Label* Label3;
    plat::TextBox* T_MotPasse;
    plat::Label* Label7;
    plat::TextBox* T_Confirmation;
    plat::CommandButton* B_Valider;
    plat::Label* Label5;

    FicheUtilisateur UtilisateurEdite;
    std::array<QString, 21> NomsCharges;   // [1] to [20], as loaded
    std::array<QString, 21> CodesCharges;

    void Form_Initialize() override;
    void Form_Load() override;
    void Form_Activate() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Form_Unload(int& Cancel) override;
    void File1_Click();
    void Option_Click(int k);
    void B_annuler_Click();
    void B_OK_Click();
    void B_init_Click(int i);
    void B_RAZ_Click();
    void RazResultats();
    void B_ChMotPass_Click();
    void B_Valider_Click();

    // The group file whose users the boxes show; empty when none could be loaded.
    QString fichierCharge() const { return cheminCharge_; }

private:
    // The constructor's parts, called in the order the controls are made.
    void creerLignes();
    void creerEntete();
    void creerReglages();
    void creerBoutons();
    void creerZoneMotDePasse();
    void ordonnerTabulation();

    void chargerGroupe();
    void cocherEfficacite();
    void efficaciteDesOptions();
    bool modifie(int i) const;
    bool saisieNonEnregistree() const;
    bool abandonAccepte();
    bool verifierCode(int i);
    // Writes the names and codes edited; false (and nothing written) when a code is
    // refused or the file cannot be written.
    bool enregistrerUtilisateurs();
    void prendreBoites(int i);
    bool estUtilisateurConnecte(int i) const;
    void suivreRenommage(int i);
    void suivreRemiseAZero(int i);
    bool placeDonnee();
    bool groupeOuvert();
    void nommerInit(int i);
    std::vector<QWidget*> zoneMotDePasse() const;
    QString cheminCharge_;
};

}  // namespace users
