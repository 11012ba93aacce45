#pragma once
// A trainee signed in without the sign-in window: trainee `numero` of GROUPE1.TZ2, the
// sample group of the test's program folder.
//
//   test::Inscrire(*this, 4, fiche);                       // in memory, as the sign-in leaves it
//   test::InscrireStagiaire(*this);                         // DUPONT, trainee 4, likewise
//   Vrok().Pilote = test::EcrireInscription(*this, 4, p, fiche);  // the files a former run left
//   test::EcrireFiche(*this, 1, fiche);                     // a record of the group, nobody signed in
//   EXPECT_TRUE(test::FicheDuGroupe(4).Ex1Fait);            // the record the group file holds now
#include <optional>

#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "support/Harness.h"

namespace test {

inline const QString kGroupeEssai = QStringLiteral("GROUPE1.TZ2");

// The shared state as the sign-in window leaves it, in evaluation mode, with the program
// folder's groups: the settings name GROUPE1.TZ2 and trainee `numero`, `fiche` is the
// trainee's record in memory, and the next save writes it. The group file holds him at his
// place (his code and name written there when it holds another), as the sign-in found him.
inline void Inscrire(const AppTest& t, int numero, const shell::FicheUtilisateur& fiche) {
    shell::M_Vrok2& v = shell::Vrok();
    v.DossierGroupes = t.appPath("Groupes/");
    v.Pilote.ModeEvaluation = true;
    v.Pilote.FichierGroupe = kGroupeEssai;
    v.Pilote.NumUtilisateur = static_cast<int16_t>(numero);
    const QString chemin = shell::CheminGroupe(kGroupeEssai);
    shell::FicheUtilisateur lu;
    EXPECT_TRUE(shell::LireUtilisateur(chemin, numero, lu).ok);
    if (!shell::MemeStagiaire(fiche, lu)) {
        lu.Code = fiche.Code;
        lu.Nom = fiche.Nom;
        EXPECT_TRUE(shell::EcrireUtilisateur(chemin, numero, lu).ok);
    }
    shell::PrendreUtilisateur(lu);
    v.Utilisateur = fiche;
    v.NomUtilisateur = fiche.Nom.texte();
    v.ForcerSauvegarde = true;
}

// The trainee the lessons' tests sign in: record 4 of GROUPE1.TZ2, DUPONT, code DUP.
inline constexpr int kStagiaire = 4;
// `fiche`, under DUPONT's name and code, signed in as trainee kStagiaire (Inscrire).
inline void InscrireStagiaire(const AppTest& t, shell::FicheUtilisateur fiche = {}) {
    fiche.Nom = QStringLiteral("DUPONT");
    fiche.Code = QStringLiteral("DUP");
    Inscrire(t, kStagiaire, fiche);
}

// Record `numero` of GROUPE1.TZ2 in the test's program folder written as `fiche`; nobody
// is signed in by it.
inline void EcrireFiche(const AppTest& t, int numero, const shell::FicheUtilisateur& fiche) {
    shell::Vrok().DossierGroupes = t.appPath("Groupes/");
    EXPECT_TRUE(shell::EcrireUtilisateur(shell::CheminGroupe(kGroupeEssai), numero, fiche).ok);
}

// The files as a run that signed trainee `numero` of GROUPE1.TZ2 in left them: `pilote`
// (its other fields as given) naming the group and the trainee in pilote.kvx, and `fiche`,
// when given, as the trainee's record in the group file. Returns the settings written.
inline shell::FichePilote EcrireInscription(const AppTest& t, int numero, shell::FichePilote pilote,
                                            const std::optional<shell::FicheUtilisateur>& fiche = std::nullopt) {
    shell::Vrok().DossierGroupes = t.appPath("Groupes/");
    pilote.FichierGroupe = kGroupeEssai;
    pilote.NumUtilisateur = static_cast<int16_t>(numero);
    EXPECT_TRUE(shell::EcrirePilote(pilote).ok);
    if (fiche) EcrireFiche(t, numero, *fiche);
    return pilote;
}

// Record `numero` of GROUPE1.TZ2 as the group file holds it now.
inline shell::FicheUtilisateur FicheDuGroupe(int numero) {
    shell::FicheUtilisateur f;
    EXPECT_TRUE(shell::LireUtilisateur(shell::CheminGroupe(kGroupeEssai), numero, f).ok);
    return f;
}
// Trainee kStagiaire's record as the group file holds it now.
inline shell::FicheUtilisateur FicheStagiaire() { return FicheDuGroupe(kStagiaire); }

}  // namespace test
