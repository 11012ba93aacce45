// The simple-lighting wiring left by a trainee signed in, after one conductor, with FERMER:
// its attempt stays in the record until the wiring opens again, in this run or the next,
// and goes then; the study opened meanwhile leaves it. Through the real lessons.
#include <gtest/gtest.h>

#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "app/AAAB2.h"
#include "platform/Services.h"
#include "shell/Cablotrix.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"
#include "Ex1Stagiaire.h"
#include "support/Inscription.h"
#include "support/ProgrammeTest.h"

using namespace shell;
using namespace simple_lighting;

namespace {

constexpr int kNumero = 4;

class Ex2TentativesTest : public simple_lighting_test::AvecStagiaire<test::ProgrammeTest> {
protected:
    void SetUp() override {
        AvecStagiaire::SetUp();
        enregistrer();
    }
    void enregistrer() {
        EnregistrerFenetreExercice(1, FenetreDe<Ex1_SimAll>());
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        fixRandom({0.0});
    }
    // The program started on its folder: the main menu's first activation reads the
    // settings, which name the trainee, and his record.
    void demarrer() {
        plat::Form::DiscardAll();
        propre();
        enregistrer();
        plat::Default<app::AAAB2>().Show();
        ASSERT_EQ(Vrok().Pilote.NumUtilisateur, kNumero);
        Vrok().NomUtilisateur = Vrok().Utilisateur.Nom.texte();  // his code given again
    }
    // The trainee chooses the exercise in the "Exercices" menu.
    void choisir(int k) { chooseMenu(k == 1 ? "M_Ex1_EtuSimAll" : "M_Ex2_CabDepSimAll"); }
    int16_t etape2() {
        auto* e = plat::Existing<Ex2_SimAll>();
        return e && e->IsLoaded() ? e->EtapeScript() : int16_t(-1);
    }
    // The lesson let run, looked at every 100 ms, until its step n (at most a minute).
    bool jusqua(int16_t n) {
        for (int fois = 0; fois < 600 && etape2() != n; ++fois) advance(100);
        return etape2() == n;
    }
    // Exercise 2 from the menu, to its wiring with the power cut.
    void jusquAuCablage() {
        choisir(2);
        ASSERT_TRUE(jusqua(7));
        click(QStringLiteral("Image11"));
    }
    // The junction box's earth to the spot's: 10 points.
    void terre() {
        click(QStringLiteral("Image1"));
        click(QStringLiteral("Image6"));
    }
    void fermer() {
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
        for (int fois = 0; fois < 100 && (CadreOuvert() || ExerciceOuvert()); ++fois) advance(100);
        ASSERT_EQ(CadreOuvert(), nullptr);
        advance(3000);  // the main menu back in front
    }
};

enum class Ensuite { Rouvert, EtudeOuverte, Redemarre };

TEST_F(Ex2TentativesTest, TheWiringLeftUnfinishedGivesBackItsConductorAtItsNextOpeningOnly) {
    struct Cas {
        const char* nom;
        Ensuite ensuite;
        bool etudeFaite;
    };
    const Cas cas[] = {
        {"opened again", Ensuite::Rouvert, false},
        {"opened again, the study done", Ensuite::Rouvert, true},
        {"the study opened first", Ensuite::EtudeOuverte, false},
        {"the program restarted first", Ensuite::Redemarre, false},
        {"the program restarted first, the study done", Ensuite::Redemarre, true},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        // The study done at 70 / 70, as this program records it, or nothing yet.
        FicheUtilisateur f;
        f.Code = QStringLiteral("ABC");
        f.Nom = QStringLiteral("DUPONT");
        const int16_t base = c.etudeFaite ? 70 : 0;
        if (c.etudeFaite) {
            TenirTentatives(f);
            f.Ex1Fait = true;
            f.MaxSimpAll = f.PointsSimpAll = EnJeuTentative(f, 1) = GagnesTentative(f, 1) = base;
            f.EtapeParcours = 2;
        }
        RecalculerTotaux(f);
        FichePilote p;
        p.ModeEvaluation = true;
        p.EfficaciteMini = 0.7f;
        test::EcrireInscription(*this, kNumero, p, f);
        demarrer();
        const FicheUtilisateur& u = Vrok().Utilisateur;

        stagiaire.jouer([&] {
            jusquAuCablage();
            terre();
            EXPECT_EQ(u.PointsSimpAll, base + 10);
            fermer();
        });
        EXPECT_EQ(test::FicheDuGroupe(kNumero).PointsSimpAll, base + 10);

        if (c.ensuite == Ensuite::EtudeOuverte) {
            // The study's opening keeps the wiring's attempt: the panel and the file still
            // count it.
            stagiaire.jouer([&] {
                choisir(1);
                advance(3000);
                ASSERT_TRUE(plat::IsLoaded<Ex1_SimAll>());
                EXPECT_EQ(TextePanneau(6), QString::number(base + 10));
                EXPECT_EQ(u.MaxSimpAll, base + 10);
                fermer();
            });
            const FicheUtilisateur lu = test::FicheDuGroupe(kNumero);
            EXPECT_EQ(lu.MaxSimpAll, base + 10);
            EXPECT_EQ(lu.PointsSimpAll, base + 10);
        }
        if (c.ensuite == Ensuite::Redemarre) demarrer();

        // Opened again: the conductor of the attempt left is no longer counted, the new
        // one counts once.
        stagiaire.jouer([&] {
            jusquAuCablage();
            EXPECT_EQ(TextePanneau(6), QString::number(base));
            EXPECT_EQ(u.MaxSimpAll, base);
            terre();
            EXPECT_EQ(TextePanneau(6), QString::number(base + 10));
            fermer();
        });
        const FicheUtilisateur lu = test::FicheDuGroupe(kNumero);
        EXPECT_EQ(lu.MaxSimpAll, base + 10);
        EXPECT_EQ(lu.PointsSimpAll, base + 10);
        EXPECT_EQ(lu.TotalPossible, base + 10);
        EXPECT_EQ(lu.TotalObtenu, base + 10);
        EXPECT_EQ(lu.Ex1Fait, c.etudeFaite);
        plat::Form::DiscardAll();
    }
}

}  // namespace
