// The questionnaire windows as the main menu, the sign-in and the password prompt open
// them, each holding the main menu while it is open.
#include <gtest/gtest.h>

#include "app/AAAB2.h"
#include "app/Fenetres.h"
#include "quizzes/ChoixQCM.h"
#include "quizzes/NouvelQCM.h"
#include "quizzes/QCMTZ2.h"
#include "quizzes/ResultatQCM.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/MotDePasse.h"
#include "shell/VerrouMenu.h"
#include "support/Harness.h"
#include "support/Inscription.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"

using namespace shell;

namespace {

// Each test starts from a reset program with its windows registered, and with the end-of-program
// hook swapped for one that does nothing, so that whatever the program runs at its end stays idle
// during the test.
class QuestionnairesMenuTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::ReinitialiserProgramme();
        app::EnregistrerFenetres();
        // The hook is saved before it is replaced so that TearDown can put it back once the
        // program has been reset again.
        finOriginale_ = app::AAAB2::FinDuProgramme();
        app::AAAB2::FinDuProgramme() = [] {};
    }
    void TearDown() override {
        AppTest::TearDown();
        app::ReinitialiserProgramme();
        app::AAAB2::FinDuProgramme() = finOriginale_;
    }
    // Settings with the manager's password, and trainee DUPONT (code ABC) in record 4.
    app::AAAB2& demarrer(bool evaluation) {
        // The written settings give a minimum efficiency of 0.7, the test group file and the
        // requested evaluation mode; a failed write is reported, but the test still goes on.
        FichePilote p;
        p.EfficaciteMini = 0.7f;
        p.FichierGroupe = test::kGroupeEssai;
        p.ModeEvaluation = evaluation;
        // With the last questionnaire number at 2, the editor's new questionnaire becomes number
        // 3, which is why the manager test looks for QCMV3.KVX.
        p.DernierNumQCM = 2;
        FixerMotDePasse(p, QStringLiteral("SECRET"));
        EXPECT_TRUE(EcrirePilote(p).ok);
        FicheUtilisateur u;
        u.Code = QStringLiteral("ABC");
        u.Nom = QStringLiteral("DUPONT");
        test::EcrireFiche(*this, 4, u);
        app::AAAB2& m = plat::Default<app::AAAB2>();
        m.Show();
        return m;
    }
    std::function<void()> finOriginale_;
};

TEST_F(QuestionnairesMenuTest, RunnerAndReportOpenFromTheMenuAndHoldIt) {
    app::AAAB2& m = demarrer(false);
    chooseMenu("M_TestQCM");
    ASSERT_TRUE(plat::IsLoaded<quizzes::QCMTZ2>());
    // Outside evaluation mode the runner opens with no sign-in, so its name label shows the
    // generic caption.
    EXPECT_EQ(plat::Default<quizzes::QCMTZ2>().L_NomUtilisateur->Caption(), QStringLiteral(" UTILISATEUR"));
    EXPECT_FALSE(m.Enabled());
    // Closing the runner gives the menu back, and the report is then checked the same way.
    plat::Default<quizzes::QCMTZ2>().Unload();
    EXPECT_TRUE(m.Enabled());

    chooseMenu("M_BilanQCM");
    ASSERT_TRUE(plat::IsLoaded<quizzes::ResultatQCM>());
    EXPECT_FALSE(m.Enabled());
    plat::Default<quizzes::ResultatQCM>().Unload();
    EXPECT_TRUE(m.Enabled());
}

// In evaluation mode the menu goes through the sign-in first; the lower-case "dupont" and "abc"
// still match record 4, and the name label shows the name padded with blanks.
TEST_F(QuestionnairesMenuTest, SignInLeadsToTheRunnerInEvaluationMode) {
    demarrer(true);
    chooseMenu("M_TestQCM");
    ASSERT_TRUE(plat::IsLoaded<users::LoginUtil>());
    auto& login = plat::Default<users::LoginUtil>();
    login.txtUserName->setText(QStringLiteral("dupont"));
    // The password box's focus handler is run directly before typing into it.
    login.txtPassword_GotFocus();
    type("txtPassword", "abc");
    click("cmdOK");
    ASSERT_TRUE(plat::IsLoaded<quizzes::QCMTZ2>());
    EXPECT_EQ(plat::Default<quizzes::QCMTZ2>().L_NomUtilisateur->Caption(), QStringLiteral("DUPONT         "));
    EXPECT_TRUE(MenuVerrouille());
}

TEST_F(QuestionnairesMenuTest, ManagerPasswordLeadsToTheChooserThenTheEditor) {
    app::AAAB2& m = demarrer(false);
    chooseMenu("M_CréerQCM");
    ASSERT_TRUE(plat::IsLoaded<users::LoginRes>());
    // The lower-case "secret" is accepted against the stored "SECRET".
    type("txtPassword", "secret");
    click("cmdOK");
    ASSERT_TRUE(plat::IsLoaded<quizzes::ChoixQCM>());
    EXPECT_FALSE(plat::IsLoaded<users::LoginRes>());
    EXPECT_FALSE(m.Enabled());
    click("B_NouvelQCM");
    click("B_Valider");
    EXPECT_FALSE(plat::IsLoaded<quizzes::ChoixQCM>());
    ASSERT_TRUE(plat::IsLoaded<quizzes::NouvelQCM>());
    EXPECT_FALSE(m.Enabled());
    click("B_Qitter");
    EXPECT_TRUE(m.Enabled());
    // The shipped questionnaires 1 and 2 stay as they are: the new one is number 3.
    EXPECT_TRUE(QFileInfo::exists(appPath("Qcm/QCMV3.KVX")));
    EXPECT_EQ(QFileInfo(appPath("Qcm/QCMV1.KVX")).size() % 881, 0);
    // An empty file would also pass the modulo check above, so its size must also be above zero.
    EXPECT_GT(QFileInfo(appPath("Qcm/QCMV1.KVX")).size(), 0);
}

}  // namespace
