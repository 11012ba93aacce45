// The shipped questionnaires, and a trainee's run read back by the manager's report.
#include "QuizFixture.h"

#include <QFileInfo>
#include <QImageReader>

#include <set>

#include "platform/Pictures.h"
#include "quizzes/QCMTZ2.h"
#include "quizzes/ResultatQCM.h"

using namespace shell;

using quizzes::FicheQuestion;
using quizzes::FicheResultat;

namespace {

using qz::QuizTest;

TEST_F(QuizTest, ShippedQuestionnairesAreWholeAndAnswerable) {
    // Every file shipped in "Qcm" reads as a questionnaire.
    EXPECT_EQ(fichiers("Qcm"), (QStringList{"QCMV1.KVX", "QCMV2.KVX"}));
    for (const QString& nom : fichiers("Qcm")) {
        const quizzes::Controle k = quizzes::ControlerQuestionnaire(appPath("Qcm/" + nom));
        EXPECT_TRUE(k.ok()) << nom.toStdString() << " question " << k.question << ": " << k.raison.toStdString();
    }
    for (const QString nom : {"QCMV1.KVX", "QCMV2.KVX"}) {
        const QByteArray b = octets("Qcm/" + nom);
        // Files are whole 881-byte records; n is the question count, kept between 15 and 30.
        ASSERT_EQ(b.size() % 881, 0) << nom.toStdString();
        const int n = b.size() / 881;
        EXPECT_GE(n, 15);
        EXPECT_LE(n, 30);
        std::set<QString> textes;
        for (int k = 1; k <= n; ++k) {
            const FicheQuestion q = lireQuestion(nom, k);
            const std::string ou = nom.toStdString() + " question " + std::to_string(k);
            // insert returns false on a duplicate, so two questions may not share a trimmed text.
            EXPECT_TRUE(textes.insert(q.Question.trimmed()).second) << ou;
            EXPECT_FALSE(q.Question.trimmed().isEmpty()) << ou;
            EXPECT_FALSE(q.Theme.trimmed().isEmpty()) << ou;
            std::set<QString> reponses;
            for (const auto* r : {&q.ReponseA, &q.ReponseB, &q.ReponseC, &q.ReponseD}) {
                EXPECT_FALSE(r->trimmed().isEmpty()) << ou;
                EXPECT_LE(r->trimmed().size(), 150) << ou;
                reponses.insert(r->trimmed());
            }
            // The set only reaches 4 when the four trimmed answers all differ.
            EXPECT_EQ(reponses.size(), 4u) << ou;
            // The right letter must be exactly one character among a, b, c and d.
            EXPECT_TRUE(QStringLiteral("abcd").contains(q.BonneReponse.texte()) && q.BonneReponse.texte().size() == 1) << ou;
            // Every question has its picture, no larger than the runner's room.
            const plat::Picture pic = plat::LoadPicture("ImQcm/" + q.Image.trimmed());
            // ASSERT stops at the first missing picture, naming the question and its file.
            ASSERT_FALSE(pic.isNull()) << ou << " " << q.Image.trimmed().toStdString();
            EXPECT_LE(pic.size().width(), 650) << ou;
            EXPECT_LE(pic.size().height(), 350) << ou;
        }
    }
    EXPECT_EQ(plat::LoadPicture("ImQcm/créationqcm.gif").size(), QSize(247, 37));
    for (const char* b : {"B_Premier", "B_Précedent", "B_Suivant", "B_Dernier"})
        EXPECT_EQ(plat::LoadPicture(QStringLiteral("Fenetres/NouvelQCM_%1.png").arg(QString::fromUtf8(b))).size().height(), 23);
}

TEST_F(QuizTest, ATraineesRunOfAShippedQuestionnaireIsReadBackInTheReport) {
    pilote(2, true);
    Vrok().Utilisateur.Nom = QStringLiteral("DUPONT");
    auto& runner = plat::Default<quizzes::QCMTZ2>();
    runner.Show();
    // The loop does not break; a later row with the same text would be chosen as well.
    for (int i = 0; i < runner.File1->ListCount(); ++i)
        if (runner.File1->List(i) == "QCMV2.KVX") chooseItem("File1", i);
    // Ten right answers: the shown question is read back by QuestionCourante, and the label
    // holding the right text gives the button at the same place; for example right text on
    // L_reponseC gives p = 2 and "B_C".
    for (int k = 0; k < 10; ++k) {
        const FicheQuestion q = lireQuestion("QCMV2.KVX", static_cast<int>(runner.QuestionCourante));
        const QString juste = QuizTest::bonneReponse(q);
        const plat::Label* l[] = {runner.L_reponseA, runner.L_reponseB, runner.L_reponseC, runner.L_reponseD};
        int p = 0;
        while (p < 4 && l[p]->Caption() != juste) ++p;
        ASSERT_LT(p, 4);
        if (k == 0) grab(runner, "QCMTZ2_QCMV2.png");
        click(QString("B_") + QChar('A' + p));
    }
    // Ten right answers at 10 points each make 100.
    EXPECT_EQ(runner.L_points->Caption(), QStringLiteral(" 100 points"));
    // Clicking Label3 closes the runner, which must leave the menu unlocked.
    click("Label3");
    ASSERT_FALSE(MenuVerrouille());

    auto& report = plat::Default<quizzes::ResultatQCM>();
    report.Show();
    // The folder holds only this run's file.
    ASSERT_EQ(report.File1->ListCount(), 1);
    chooseItem("File1", 0);
    // Captions come padded: the name to 15 characters, the questionnaire to 10.
    EXPECT_EQ(report.L_Utilisateur2->Caption(), QStringLiteral("DUPONT         "));
    EXPECT_EQ(report.L_Questionnaire2->Caption(), QStringLiteral("QCMV2     "));
    // Rows 0 to 9 show the ten answers; row 10 stays hidden.
    EXPECT_TRUE(report.LQuestion[9]->Visible());
    EXPECT_FALSE(report.LQuestion[10]->Visible());
    EXPECT_EQ(report.Label2->Caption(), QStringLiteral("Taux de réussite : 100 %"));
    grab(report, "ResultatQCM_QCMV2.png");
}

}  // namespace
