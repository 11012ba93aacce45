// The questionnaire runner: choosing, the draw, rotations, scoring, result files.
#include "QuizFixture.h"

#include <QFileInfo>

#include <set>

#include "quizzes/Disposition.h"
#include "quizzes/QCMTZ2.h"
#include "resources/StringTable.h"
#include "support/DeuxPostes.h"
#include "support/ModeFichiers.h"

using namespace shell;

using quizzes::QCMTZ2;

using quizzes::FicheQuestion;
using quizzes::FicheResultat;

namespace {

struct QCMTZ2Test : qz::QuizTest {
    // Opens the runner with a fixed sequence for its draws.
    QCMTZ2& ouvrir(std::vector<double> tirages = {0.37, 0.81, 0.12, 0.55, 0.93, 0.02, 0.68}) {
        QCMTZ2& f = plat::Default<QCMTZ2>();
        f.UtiliserGenerateur(std::make_unique<plat::FixedRandom>(std::move(tirages)));
        f.Show();
        return f;
    }
    void choisir(const QString& nom) {
        auto* liste = control<plat::FileListBox>("File1");
        ASSERT_NE(liste, nullptr);
        for (int i = 0; i < liste->ListCount(); ++i)
            if (liste->List(i) == nom) return chooseItem("File1", i);
        FAIL() << "no " << nom.toStdString() << " in the list";
    }
    // The button standing beside the answer `texte`.
    QString boutonDe(QCMTZ2& f, const QString& texte) {
        const plat::Label* l[] = {f.L_reponseA, f.L_reponseB, f.L_reponseC, f.L_reponseD};
        for (int p = 0; p < 4; ++p)
            if (l[p]->Caption() == texte) return QString("B_") + QChar('A' + p);
        ADD_FAILURE() << "no answer " << texte.toStdString() << " on screen";
        return "B_A";
    }
    FicheResultat resultat(const QString& fichier, int k) {
        FicheResultat r;
        EXPECT_TRUE(quizzes::LireResultat(appPath("Résultats/" + fichier), k, r).ok);
        return r;
    }
};

// The runs that write a result file, on a file system with hard links and on one without.
struct QCMTZ2Resultats : QCMTZ2Test, ::testing::WithParamInterface<bool> {
    test::ModeFichiers mode{GetParam()};
};

TEST_P(QCMTZ2Resultats, EvaluationRunOfTenDistinctQuestionsLeavesOneRecordPerAnswer) {
    const auto questions = serie(15);
    ecrireQuestionnaire("QCMV1.KVX", questions);
    pilote(2, true);
    Vrok().Utilisateur.Nom = QStringLiteral("ELEVE");
    QCMTZ2& f = ouvrir();
    EXPECT_TRUE(MenuVerrouille());
    EXPECT_EQ(f.Caption(), QStringLiteral("     QCM"));
    EXPECT_EQ(f.L_NomUtilisateur->Caption(), QStringLiteral("ELEVE          "));
    choisir("QCMV1.KVX");
    EXPECT_FALSE(f.File1->Visible());

    std::set<qint64> vus;
    for (int k = 1; k <= 10; ++k) {
        const qint64 n = f.QuestionCourante;
        EXPECT_TRUE(vus.insert(n).second) << "question " << n << " asked twice";
        const FicheQuestion& q = questions[n - 1];
        EXPECT_EQ(f.L_NQ->Caption(), QString::number(n));
        EXPECT_EQ(f.L_question->Caption(), q.Question.trimmed());
        // The caption carries the theme of the question on screen.
        EXPECT_EQ(f.Caption(), QStringLiteral("  QCMV1     ") + q.Theme.texte() + QStringLiteral("   Q %1").arg(k));
        // Right answers on odd ranks, the first wrong one on even ranks.
        const QString juste = bonneReponse(q);
        QString texte = juste;
        if (k % 2 == 0)
            for (const QString& t : {q.ReponseA.trimmed(), q.ReponseB.trimmed(), q.ReponseC.trimmed()})
                if (t != juste) { texte = t; break; }
        click(boutonDe(f, texte));
    }
    EXPECT_TRUE(f.SerieTerminee());
    EXPECT_EQ(f.L_points->Caption(), QStringLiteral(" 50 points"));
    EXPECT_EQ(f.Label3->Caption(), LoadResString(362));
    EXPECT_TRUE(f.Label3->Visible());
    for (auto* b : {f.B_A, f.B_B, f.B_C, f.B_D}) EXPECT_FALSE(b->isEnabled());
    EXPECT_GE(f.Label3->Top() + f.Label3->Height(), 0);
    grab(f, "QCMTZ2_fin.png");

    // One file, named from the user and the time of the first answer, 10 records.
    const QStringList fait = fichiers("Résultats");
    ASSERT_EQ(fait.size(), 1);
    EXPECT_EQ(fait[0], quizzes::NomFichierResultat(QStringLiteral("ELEVE"), plat::clock().now()));
    EXPECT_EQ(QFileInfo(appPath("Résultats/" + fait[0])).size(), 720);
    std::set<int> numeros;
    for (int k = 1; k <= 10; ++k) {
        const FicheResultat r = resultat(fait[0], k);
        const FicheQuestion& q = questions[r.NumQuestion - 1];
        numeros.insert(r.NumQuestion);
        EXPECT_EQ(r.NomUtilisateur.texte(), QStringLiteral("ELEVE          "));
        EXPECT_EQ(r.Questionnaire.texte(), QStringLiteral("QCMV1     "));
        EXPECT_EQ(r.DateHeure.texte(), quizzes::DateHeureRun(plat::clock().now()));
        EXPECT_EQ(r.Theme, q.Theme);
        EXPECT_EQ(r.BonneReponse, q.BonneReponse);
        EXPECT_EQ(r.Points, k % 2 ? 10 : 0) << k;
        EXPECT_EQ(r.ReponseUtilisateur == q.BonneReponse.texte(), k % 2 == 1) << k;
    }
    EXPECT_EQ(numeros, std::set<int>(vus.begin(), vus.end()));

    click("Label3");
    EXPECT_FALSE(plat::IsLoaded<QCMTZ2>());
    EXPECT_FALSE(MenuVerrouille());
}

TEST_F(QCMTZ2Test, FormationRunRotatesAnswersScoresExactLettersAndWritesNothing) {
    // Question 2's letter is stored in upper case: no button can match it.
    ecrireQuestionnaire("ESSAI.KVX", {question(1, "", "c"), question(2, "", "C")});
    pilote(2, false);
    Vrok().Utilisateur.Nom = QStringLiteral("ELEVE");
    // Draws: question 1 (first of two), rotation 3; question 2, rotation 1.
    QCMTZ2& f = ouvrir({0.1, 0.6, 0.1, 0.1});
    EXPECT_EQ(f.L_NomUtilisateur->Caption(), QStringLiteral(" UTILISATEUR"));
    choisir("ESSAI.KVX");
    ASSERT_EQ(f.QuestionCourante, 1);
    ASSERT_EQ(f.Rotation, 3);
    const QString attendus[] = {"Réponse c1", "Réponse d1", "Réponse a1", "Réponse b1"};
    const plat::Label* l[] = {f.L_reponseA, f.L_reponseB, f.L_reponseC, f.L_reponseD};
    for (int p = 0; p < 4; ++p) EXPECT_EQ(l[p]->Caption(), attendus[p]);
    click("B_A");  // answer c: right
    EXPECT_EQ(f.Lettre, QStringLiteral("c"));
    EXPECT_EQ(f.L_points->Caption(), QStringLiteral(" 10 points"));
    ASSERT_EQ(f.QuestionCourante, 2);
    click(boutonDe(f, QStringLiteral("Réponse c2")));
    EXPECT_EQ(f.L_points->Caption(), QStringLiteral(" 10 points"));
    // Two questions: the series ends after two answers.
    EXPECT_TRUE(f.SerieTerminee());
    EXPECT_TRUE(fichiers("Résultats").isEmpty());
}

TEST_F(QCMTZ2Test, QuestionnairesWithoutEnoughQuestions) {
    ecrireQuestionnaire("VIDE.KVX", {});
    ecrireQuestionnaire("TROIS.KVX", serie(3));
    ecrireQuestionnaire("ABIME.KVX", serie(2), QByteArray(500, 'x'));
    pilote(2, false);
    QCMTZ2& f = ouvrir({0.5});  // the same number every time: no endless redraw
    choisir("VIDE.KVX");
    EXPECT_EQ(boxes.back().text, QStringLiteral("Le questionnaire « VIDE.KVX » ne contient aucune question."));
    EXPECT_TRUE(f.File1->Visible());  // nothing started: another can be chosen

    choisir("ABIME.KVX");
    EXPECT_TRUE(textesDesBoites().last().contains(QStringLiteral("est endommagé")));
    EXPECT_EQ(f.NbQuestions, 2);  // the incomplete record is never asked
    std::set<qint64> vus;
    for (int k = 0; k < 2; ++k) {
        vus.insert(f.QuestionCourante);
        click("B_B");
    }
    EXPECT_EQ(vus, (std::set<qint64>{1, 2}));
    EXPECT_TRUE(f.SerieTerminee());
    EXPECT_EQ(f.NbReponses, 2);
}

TEST_F(QCMTZ2Test, AFileThatIsNoQuestionnaireIsRefusedAndAnotherCanBeChosen) {
    // A picture copied into the folder under a questionnaire's name.
    image("photo.png", 120, 90);
    poser("Qcm/PHOTO.KVX", octets("ImQcm/photo.png"));
    auto abime = [this](int offset, const QByteArray& b) {
        QByteArray q = quizzes::CodecQuestion().encoder(question(1));
        return q.replace(offset, b.size(), b);
    };
    poser("Qcm/LETTRE.KVX", abime(840, "x"));
    poser("Qcm/CONTROLE.KVX", abime(210, "\x1b[0m"));
    poser("Qcm/NUL.KVX", abime(3, QByteArray(2, '\0')));
    ecrireQuestionnaire("BON.KVX", serie(3), quizzes::CodecQuestion().encoder(question(4)).left(600));
    pilote(2, false);
    QCMTZ2& f = ouvrir({0.5});
    struct Cas { const char* nom; const char* raison; };
    const Cas cas[] = {
        {"PHOTO.KVX", "le texte de la question contient des caractères qui ne sont pas du texte"},
        {"LETTRE.KVX", "la lettre de la bonne réponse n'est pas a, b, c ou d"},
        {"CONTROLE.KVX", "la réponse A contient des caractères qui ne sont pas du texte"},
        {"NUL.KVX", "le texte de la question contient des caractères qui ne sont pas du texte"},
    };
    for (const Cas& c : cas) {
        boxes.clear();
        choisir(QString::fromUtf8(c.nom));
        ASSERT_EQ(boxes.size(), 1u) << c.nom;  // no word of a damaged file: it is no questionnaire
        EXPECT_EQ(boxes[0].title, QStringLiteral("QCM"));
        EXPECT_EQ(boxes[0].text, QStringLiteral("Le fichier « %1 » n'est pas un questionnaire : dans sa question 1, %2.\n\n"
                                                "Choisissez un autre questionnaire.")
                                     .arg(QString::fromUtf8(c.nom), QString::fromUtf8(c.raison)));
        // Nothing started: the list stays for another choice.
        EXPECT_EQ(f.Caption(), QStringLiteral("     QCM")) << c.nom;
        EXPECT_TRUE(f.File1->Visible());
        EXPECT_FALSE(f.L_question->Visible());
        EXPECT_FALSE(f.B_A->Visible());
    }
    // A questionnaire cut short is said to be damaged and runs its whole questions.
    boxes.clear();
    choisir("BON.KVX");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains(QStringLiteral("est endommagé")));
    EXPECT_EQ(f.NbQuestions, 3);
    EXPECT_FALSE(f.File1->Visible());
    EXPECT_TRUE(f.B_A->Visible());
    EXPECT_EQ(f.L_question->Caption(), QStringLiteral("Question %1 ?").arg(f.QuestionCourante));
}

TEST_F(QCMTZ2Test, QuestionsPastThirtyAreAskedAndScoredLikeTheOthers) {
    const auto questions = serie(40);  // 35 240 bytes: past a 16-bit length too
    ecrireQuestionnaire("LONG.KVX", questions);
    pilote(2, false);
    QCMTZ2& f = ouvrir({0.999});  // always the last question left: 40, 39, 38...
    choisir("LONG.KVX");
    EXPECT_EQ(f.NbQuestions, 40);
    for (int k = 0; k < 10; ++k) {
        EXPECT_EQ(f.QuestionCourante, 40 - k);
        EXPECT_EQ(f.L_NQ->Caption(), QString::number(40 - k));
        click(boutonDe(f, bonneReponse(questions[39 - k])));
    }
    EXPECT_EQ(f.L_points->Caption(), QStringLiteral(" 100 points"));
}

TEST_P(QCMTZ2Resultats, ANewRunNeverOverwritesAnEarlierOneAndMissingFoldersAreMade) {
    ecrireQuestionnaire("QCMV1.KVX", serie(12));
    pilote(2, true);
    Vrok().Utilisateur.Nom = QStringLiteral("ELEVE");
    const QString nom = quizzes::NomFichierResultat(QStringLiteral("ELEVE"), plat::clock().now());
    poser("Résultats/" + nom, QByteArray(72 * 3, 'E'));  // an earlier run, same minute
    QCMTZ2& f = ouvrir();
    choisir("QCMV1.KVX");
    click("B_C");
    EXPECT_EQ(octets("Résultats/" + nom), QByteArray(72 * 3, 'E'));
    ASSERT_EQ(fichiers("Résultats").size(), 2);
    EXPECT_EQ(f.NomFichierResultat, QStringLiteral("ELEVE    %1.KVX").arg(quizzes::NumeroRun(plat::clock().now()) + 1));
    f.Unload();

    // A name that would climb out of the folder, and no folder at all.
    QDir(appPath("Résultats")).removeRecursively();
    Vrok().Utilisateur.Nom = QStringLiteral("../../x");
    QCMTZ2& g = ouvrir();
    choisir("QCMV1.KVX");
    click("B_A");
    const QStringList fait = fichiers("Résultats");
    ASSERT_EQ(fait.size(), 1);
    EXPECT_TRUE(fait[0].startsWith(QStringLiteral("_._.._x  ")));
    EXPECT_EQ(QFileInfo(appPath("Résultats/" + fait[0])).size(), 72);
    g.Unload();
}

TEST_P(QCMTZ2Resultats, AnAnswerThatCannotBeRecordedIsSaid) {
    ecrireQuestionnaire("QCMV1.KVX", serie(12));
    pilote(2, true);
    Vrok().Utilisateur.Nom = QStringLiteral("ELEVE");
    QDir(appPath("Résultats")).removeRecursively();
    poser("Résultats", "not a folder");
    QCMTZ2& f = ouvrir();
    choisir("QCMV1.KVX");
    click("B_A");
    click("B_A");
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& b : boxes) EXPECT_TRUE(b.text.contains(QStringLiteral("Votre réponse n'a pas été enregistrée."))) << b.text.toStdString();
    EXPECT_EQ(f.NbReponses, 2);  // the run goes on
}

TEST_F(QCMTZ2Test, PictureAboveTwoRowsOfAnswersAndNoteWithoutPicture) {
    image("grande.png", 600, 340);
    ecrireQuestionnaire("IMG.KVX", {question(1, "grande.png"), question(2, "absente.png")});
    pilote(2, false);
    QCMTZ2& f = ouvrir({0.1, 0.1, 0.1, 0.1});
    choisir("IMG.KVX");
    ASSERT_EQ(f.QuestionCourante, 1);
    EXPECT_FALSE(f.Label3->Visible());
    EXPECT_EQ(f.Picture2->Width(), 600 * 15);
    // Positions land on whole pixels (15 twips).
    EXPECT_NEAR(f.Picture2->Left(), (12000 - 9000) / 2, 15);
    EXPECT_NEAR(f.Picture2->Top() + f.Picture2->Height(), 7000 - (f.Picture2->Top() - 390), 15);
    EXPECT_NEAR(f.L_reponseA->Top(), 7000, 15);
    EXPECT_NEAR(f.B_A->Left(), 5450, 15);
    EXPECT_NEAR(f.B_B->Left(), 6050, 15);
    EXPECT_NEAR(f.L_reponseB->Left(), 6650, 15);
    EXPECT_NEAR(f.B_C->Top(), 7855, 15);
    click("B_A");
    // The total stays inside the window.
    EXPECT_TRUE(f.L_points->Visible());
    EXPECT_LE(f.L_points->Top() + f.L_points->Height(), f.ScaleHeight());
    grab(f, "QCMTZ2_image.png");

    // Question 2 names a missing picture: the note, and the answers stay where they were.
    ASSERT_EQ(f.QuestionCourante, 2);
    EXPECT_TRUE(f.Label3->Visible());
    EXPECT_EQ(f.Label3->Caption(), QStringLiteral("Fichier inexistant"));
    EXPECT_NEAR(f.B_A->Left(), 5450, 15);
    EXPECT_EQ(f.Picture2->Width(), f.Label3->Width() + 300);
    click("Label3");  // closes the window in the middle of the series
    EXPECT_FALSE(plat::IsLoaded<QCMTZ2>());
    EXPECT_FALSE(MenuVerrouille());
}

// Scaled to the screen, the window keeps its layout's proportions and fits, title bar
// included, in the area below the main menu.
TEST_F(QCMTZ2Test, ScaledWindowFitsWholeBelowTheMenu) {
    ecrireQuestionnaire("QCMV1.KVX", serie(3));
    plat::SetScreenScaling(true);
    QCMTZ2& f = ouvrir();
    plat::SetScreenScaling(false);
    const QRect zone = quizzes::ZoneSousLeMenu();
    const QRect fenetre = f.geometry().adjusted(0, -32, 0, 0);  // room for a title bar
    EXPECT_TRUE(zone.contains(fenetre)) << fenetre.width() << "x" << fenetre.height() << "+" << fenetre.x() << "+"
                                        << fenetre.y() << " in " << zone.width() << "x" << zone.height() << "+"
                                        << zone.x() << "+" << zone.y();
    EXPECT_NEAR(double(f.width()) / f.height(), 12000.0 / 9000.0, 0.01);
    EXPECT_EQ(f.ScaleWidth(), 12000);
}

INSTANTIATE_TEST_SUITE_P(SystemesDeFichiers, QCMTZ2Resultats, AvecEtSansLiens);

}  // namespace

// Another post's manager gives trainee 4's row of the group to someone else while his
// questionnaire is open here (a second program, b2_poste, on this program folder).
// Before the run starts, and before each answer it records, the run looks at his row: a new
// name under his code names the result file and its records; another code ends the run,
// with nothing more recorded, and nobody is signed in here any more.
TEST_F(QCMTZ2Test, ARunIsRecordedUnderTheTraineesPlaceInHisGroupAsItIsThen) {
    ecrireQuestionnaire("QCMV1.KVX", serie(12));
    const QString dossier = QDir(appPath(".")).absolutePath();
    const auto donner = [&](const char* code, const char* nom) {
        Poste b(dossier, {"donner", test::kGroupeEssai, "4", code, nom});
        ASSERT_EQ(b.fin(), 0) << b.erreurs().toStdString();
    };
    const auto connecter = [&] {
        FicheUtilisateur u;
        u.Code = QStringLiteral("DUP");
        u.Nom = QStringLiteral("DUPONT");
        test::Inscrire(*this, 4, u);
    };
    const auto refuse = [&] {
        ASSERT_FALSE(boxes.empty());
        EXPECT_EQ(boxes.back().title, QStringLiteral("Place changée"));
        EXPECT_TRUE(boxes.back().text.startsWith(QStringLiteral("DUPONT, votre place dans le groupe « GROUPE1.TZ2 »")))
            << boxes.back().text.toStdString();
        advance(1);
        EXPECT_FALSE(plat::IsLoaded<QCMTZ2>());
        EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
        EXPECT_TRUE(Vrok().NomUtilisateur.isEmpty());
    };

    // Before the run starts.
    connecter();
    ouvrir();
    donner("55L", "Lucas");
    choisir("QCMV1.KVX");
    refuse();
    EXPECT_TRUE(fichiers("Résultats").isEmpty());

    // Renamed before the first answer, given to someone else before the second.
    connecter();
    QCMTZ2& f = ouvrir();
    choisir("QCMV1.KVX");
    donner("DUP", "Moreau");
    click("B_A");
    const QStringList faits = fichiers("Résultats");
    ASSERT_EQ(faits.size(), 1);
    EXPECT_TRUE(faits[0].startsWith(QStringLiteral("Moreau "))) << faits[0].toStdString();
    EXPECT_EQ(resultat(faits[0], 1).NomUtilisateur.trimmed(), QStringLiteral("Moreau"));
    EXPECT_EQ(f.L_NomUtilisateur->Caption().trimmed(), QStringLiteral("Moreau"));
    boxes.clear();
    donner("55L", "Lucas");
    click("B_A");
    // DUPONT's name was Moreau's by then.
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.startsWith(QStringLiteral("Moreau, votre place"))) << boxes.back().text.toStdString();
    advance(1);
    EXPECT_FALSE(plat::IsLoaded<QCMTZ2>());
    EXPECT_EQ(QFileInfo(appPath("Résultats/" + faits[0])).size(), quizzes::LongueurResultat);
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
}
