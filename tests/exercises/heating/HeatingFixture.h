#pragma once
// The heating windows in the frame, as the chain opens them, with a scripted trainee.
#include "exercises/heating/Ex9_ChauCab.h"
#include "exercises/heating/Ex9_Chauffage.h"
#include "exercises/heating/Planche.h"
#include "support/ProgrammeTest.h"
#include "shell/CX_Danger.h"
#include "shell/CX_Fin.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

using namespace shell;

namespace heating::test_support {

class HeatingTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        EnregistrerFenetreExercice(9, FenetreDe<Ex9_Chauffage>());
        EnregistrerFenetreExercice(10, FenetreDe<Ex9_ChauCab>());
    }

    // The wiring, opened by the chain as the project lesson leaves it.
    Ex9_ChauCab& cablage() {
        Demande(10) = true;
        plat::Default<Cablotrix>().Show();
        return *plat::Existing<Ex9_ChauCab>();
    }
    Ex9_ChauCab& fenetre() { return *plat::Existing<Ex9_ChauCab>(); }
    // A click on terminal T; it returns once the answer's pause is over.
    void borne(int T) {
        click(fenetre(), QString::fromLatin1(kBornes[static_cast<size_t>(T - 1)].nom));
        EXPECT_TRUE(runUntil([] {
            auto* f = plat::Existing<Ex9_ChauCab>();
            return !f || !f->IsLoaded() || !f->cablage().enCours();
        }));
    }
    // What the trainee sees in the middle of the pause of the next click.
    struct Vu {
        QString message;
        bool erreur = false, dejaFait = false, danger = false;
        QColor couleur;
    };
    Vu pendant(uint32_t ms, const std::function<void()>& clic) {
        Vu vu;
        at(ms, [&] {
            Ex9_ChauCab& f = fenetre();
            vu.message = f.Label1->Visible() ? f.Label1->Caption() : QString();
            vu.couleur = f.Label1->ForeColor();
            vu.erreur = f.Image2->Visible();
            vu.dejaFait = f.Image3->Visible();
            vu.danger = plat::IsLoaded<CX_Danger>();
        });
        clic();
        return vu;
    }
    void fermer() {
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    }
};

}  // namespace heating::test_support
