// A trainee signed in leaves a scored exercise unfinished (FERMER): its attempt stays in
// the record until that exercise opens again, and only then goes, whatever is opened
// meanwhile and across a restart. Driven through the sequencer as the main menu opens
// exercises; read on the points panel and in the group file (the results table's figures).
#include "BouchonsExercices.h"
#include "shell/Fiches.h"
#include "support/Inscription.h"

using namespace bouchons;

namespace {

using F = FicheUtilisateur;

enum class Ensuite { Rouvert, AutreOuvert, Redemarre };
const char* nomEnsuite(Ensuite e) {
    switch (e) {
        case Ensuite::Rouvert: return "opened again";
        case Ensuite::AutreOuvert: return "another exercise opened, then it";
        case Ensuite::Redemarre: return "the program restarted, then it";
    }
    return "";
}

constexpr int kNumero = 3;  // the trainee's record in the group

}  // namespace

class TentativesParcoursTest : public FixtureCadre {
protected:
    // What each opening of row r sees as its lesson starts, and the points it then scores.
    struct Ouverture {
        int16_t enJeu = -1, gagnes = -1;  // the family's pair of the row opened
        QString panneau;
    };
    Ouverture vu;
    void lecon(int rang, Paire p, std::vector<std::pair<int16_t, int16_t>> points) {
        lecons[rang] = [this, rang, p, points] {
            FicheUtilisateur& u = Vrok().Utilisateur;
            vu = {u.*(p.enJeu), u.*(p.gagnes), TextePanneau(6)};
            int16_t q = 1;
            for (auto [enJeu, gagnes] : points) {
                Vrok().QuestionEnCours = q++;
                CompterPoints(*ExerciceDuRang(rang)->famille, enJeu, gagnes);
            }
        };
    }
    // The main menu's entry; the heating wiring is reached through its study.
    void ouvrir(int rang) {
        if (ExerciceDuRang(rang)->legendeMenu) {
            DemanderExercice(rang);
            return;
        }
        lecons[rang - 1] = [rang] { FinExercice(rang - 1); };
        DemanderExercice(rang - 1);
    }
    // FERMER, "Oui": the frame saves the record.
    void fermer() {
        ASSERT_NE(CadreOuvert(), nullptr);
        answerNextBox(plat::vbYes);
        click("FERMER");
        ASSERT_EQ(CadreOuvert(), nullptr);
        Vrok().Arret = false;
    }
    // A fresh run on the same program folder, before its first reading of the files.
    void repartir() {
        plat::Form::DiscardAll();
        propre();
        enregistrer();
        Vrok().DossierGroupes = appPath("Groupes/");
    }
    // The program started again: the settings name the trainee, whose record is read.
    void redemarrer() {
        repartir();
        ASSERT_TRUE(ChargerPilote());
    }
};

// Every scored exercise, the other exercise of its family done or not, left after a right
// and a wrong answer (20 at stake, 10 won), then: opened again; another exercise opened
// first; the program quit and started again first. The attempt counts until its own
// exercise opens, which takes it back before its new attempt scores; nothing else
// touches it.
TEST_F(TentativesParcoursTest, AnUnfinishedAttemptGoesAtItsOwnOpeningOnly) {
    struct Cas {
        int rang;
        bool F::*autreFait;  // the family's other exercise, done (with 30 / 20 when it scores)
        int autre;           // the exercise opened in between
    };
    const Cas cas[] = {
        {1, nullptr, 2}, {1, &F::Ex2Fait, 6}, {2, nullptr, 1}, {2, &F::Ex1Fait, 6},
        {3, nullptr, 4}, {3, &F::Ex4Fait, 6}, {4, nullptr, 3}, {4, &F::Ex3Fait, 6},
        {6, nullptr, 5}, {6, &F::Ex5Fait, 1}, {10, nullptr, 9},
    };
    for (const Cas& c : cas)
        for (Ensuite ensuite : {Ensuite::Rouvert, Ensuite::AutreOuvert, Ensuite::Redemarre}) {
            SCOPED_TRACE(testing::Message() << "exercise " << c.rang << (c.autreFait ? ", the other one done, " : ", ")
                                            << nomEnsuite(ensuite));
            repartir();
            const Famille famille = *ExerciceDuRang(c.rang)->famille;
            const Paire p = paireDe(famille);
            // A family done before, in another family than the exercise's.
            const bool vvAvant = famille != Famille::VaEtVient;
            const Paire avant = paireDe(vvAvant ? Famille::VaEtVient : Famille::SimpleAllumage);
            FicheUtilisateur f;
            f.Code = QStringLiteral("12A");
            f.Nom = QStringLiteral("Martin");
            f.*(avant.enJeu) = 100;
            f.*(avant.gagnes) = 50;
            f.*(vvAvant ? &F::Ex3Fait : &F::Ex1Fait) = f.*(vvAvant ? &F::Ex4Fait : &F::Ex2Fait) = true;
            int16_t base = 0, baseGagnes = 0;  // the family's pair before the attempt
            if (c.autreFait) {
                // As this program leaves a finished exercise: its last attempt kept.
                TenirTentatives(f);
                f.*(c.autreFait) = true;
                if (const int autreRang = c.rang % 2 ? c.rang + 1 : c.rang - 1; ExerciceDuRang(autreRang)->famille) {
                    base = 30, baseGagnes = 20;
                    f.*(p.enJeu) = EnJeuTentative(f, autreRang) = base;
                    f.*(p.gagnes) = GagnesTentative(f, autreRang) = baseGagnes;
                }
            }
            RecalculerTotaux(f);
            FichePilote pilote;
            pilote.ModeEvaluation = true;
            pilote.EfficaciteMini = 0.7f;
            test::EcrireInscription(*this, kNumero, pilote, f);
            redemarrer();
            FicheUtilisateur& u = Vrok().Utilisateur;
            ASSERT_EQ(u.Nom.trimmed(), QStringLiteral("Martin"));

            // The attempt left unfinished: one right answer, one wrong.
            lecon(c.rang, p, {{10, 10}, {10, 0}});
            ouvrir(c.rang);
            EXPECT_EQ(TextePanneau(6), QString::number(50 + baseGagnes + 10));
            fermer();
            FicheUtilisateur lu = test::FicheDuGroupe(kNumero);
            EXPECT_EQ(lu.*(p.enJeu), base + 20);
            EXPECT_EQ(lu.*(p.gagnes), baseGagnes + 10);

            // What opens in between keeps it, and scores its own into the family.
            int16_t autreEnJeu = 0, autreGagnes = 0;  // into the exercise's family
            int16_t ailleurs = 0;                      // into another family (10 / 10)
            if (ensuite == Ensuite::AutreOuvert) {
                const Exercice* autre = ExerciceDuRang(c.autre);
                lecons[c.autre] = nullptr;  // the heating study only waits
                if (autre->famille) {
                    lecon(c.autre, paireDe(*autre->famille), {{10, 10}});
                    if (*autre->famille == famille)
                        autreEnJeu = autreGagnes = 10;
                    else
                        ailleurs = 10;
                }
                ouvrir(c.autre);
                EXPECT_EQ(u.*(p.enJeu), base + 20 + autreEnJeu);
                EXPECT_EQ(u.*(p.gagnes), baseGagnes + 10 + autreGagnes);
                fermer();
                lu = test::FicheDuGroupe(kNumero);
                EXPECT_EQ(lu.*(p.enJeu), base + 20 + autreEnJeu);
                EXPECT_EQ(lu.*(p.gagnes), baseGagnes + 10 + autreGagnes);
                EXPECT_EQ(lu.TotalObtenu, 50 + baseGagnes + 10 + autreGagnes + ailleurs);
            }
            if (ensuite == Ensuite::Redemarre) {
                redemarrer();
                EXPECT_EQ(u.*(p.enJeu), base + 20);
            }

            // Opened again: the attempt is gone before the new one scores, the new one
            // counts alone.
            vu = {};
            lecon(c.rang, p, {{10, 10}});
            ouvrir(c.rang);
            EXPECT_EQ(vu.enJeu, base + autreEnJeu);
            EXPECT_EQ(vu.gagnes, baseGagnes + autreGagnes);
            EXPECT_EQ(vu.panneau, QString::number(50 + baseGagnes + autreGagnes + ailleurs));
            EXPECT_EQ(TextePanneau(6), QString::number(50 + baseGagnes + autreGagnes + ailleurs + 10));
            fermer();

            // The results table's figures, read from the group file.
            lu = test::FicheDuGroupe(kNumero);
            EXPECT_EQ(lu.*(p.enJeu), base + autreEnJeu + 10);
            EXPECT_EQ(lu.*(p.gagnes), baseGagnes + autreGagnes + 10);
            EXPECT_EQ(lu.*(avant.enJeu), 100);
            EXPECT_EQ(lu.*(avant.gagnes), 50);
            EXPECT_EQ(lu.TotalPossible, 100 + base + autreEnJeu + ailleurs + 10);
            EXPECT_EQ(lu.TotalObtenu, 50 + baseGagnes + autreGagnes + ailleurs + 10);
            EXPECT_EQ(EnJeuTentative(lu, c.rang), 10);
            plat::Form::DiscardAll();
        }
}

// A record read again from the disk after the opening, where it does not keep its
// attempts yet (a trainee the group editor has just named): the first points scored are
// this exercise's attempt only, never given to the family's first exercise as well, so
// opening that one afterwards takes nothing of them.
TEST_F(TentativesParcoursTest, ARecordWithoutAttemptsScoresIntoTheExerciseInPlayOnly) {
    FicheUtilisateur f;
    f.Code = QStringLiteral("12A");
    f.Nom = QStringLiteral("Martin");
    FichePilote pilote;
    pilote.ModeEvaluation = true;
    test::EcrireInscription(*this, kNumero, pilote, f);
    ASSERT_TRUE(ChargerPilote());
    lecons[2] = [] {
        ASSERT_TRUE(ChargerPilote());
        ASSERT_FALSE(TentativesTenues(Vrok().Utilisateur));
        Vrok().QuestionEnCours = 1;
        CompterPoints(Famille::SimpleAllumage, 10, 10);
    };
    ouvrir(2);
    fermer();
    FicheUtilisateur& u = Vrok().Utilisateur;
    EXPECT_EQ(EnJeuTentative(u, 1), 0);
    EXPECT_EQ(EnJeuTentative(u, 2), 10);
    lecons[2] = nullptr;
    ouvrir(1);
    EXPECT_EQ(u.MaxSimpAll, 10);
    EXPECT_EQ(u.PointsSimpAll, 10);
    EXPECT_EQ(TextePanneau(6), "10");
    fermer();
    EXPECT_EQ(test::FicheDuGroupe(kNumero).PointsSimpAll, 10);
}
