// The manager's side: naming or choosing a questionnaire, then writing its questions.
#include "QuizFixture.h"

#include <QAccessible>
#include <QFileInfo>
#include <QTest>

#include "quizzes/ChoixQCM.h"
#include "quizzes/NouvelQCM.h"
#include "support/Clavier.h"

using namespace shell;

using quizzes::ChoixQCM;
using quizzes::NouvelQCM;

using quizzes::FicheQuestion;
using quizzes::FicheResultat;

namespace {

struct EditeurTest : qz::QuizTest {
    void SetUp() override {
        qz::QuizTest::SetUp();
        QDir(appPath("Qcm")).removeRecursively();  // only the questionnaires a test writes
        QDir().mkpath(appPath("Qcm"));
    }
    // Opens the chooser through its default instance; the click and chooseItem helpers then find
    // its controls by name.
    ChoixQCM& choix() {
        ChoixQCM& f = plat::Default<ChoixQCM>();
        f.Show();
        return f;
    }
    // The chooser's way to the editor on an existing questionnaire.
    NouvelQCM& editer(const QString& nom) {
        ChoixQCM& c = choix();
        click("B_Modif");
        for (int i = 0; i < c.File1->ListCount(); ++i)
            if (c.File1->List(i) == nom) chooseItem("File1", i);
        click("B_Valider");
        EXPECT_FALSE(plat::IsLoaded<ChoixQCM>());
        return plat::Default<NouvelQCM>();
    }
    // Returns the letters of the ticked options, a to d in order. It is empty when none is ticked,
    // and two letters would show two options ticked at once.
    QString choisie(NouvelQCM& e) {
        const plat::OptionButton* o[] = {e.OptionA, e.OptionB, e.OptionC, e.OptionD};
        QString s;
        for (int i = 0; i < 4; ++i)
            if (o[i]->Value()) s += QChar('a' + i);
        return s;
    }
};

// Worked case: with the counter at 2 and QCMV3.KVX and qcmv4.kvx on disk, numbers 3 and 4 are
// taken whatever the case of the name. The chooser then proposes QCMV5.KVX; with the counter at 5
// and nothing on disk it proposes QCMV6.KVX.
TEST_F(EditeurTest, NewQuestionnaireTakesTheNextFreeNumberAndStartsBlank) {
    struct Cas { int compteur; QStringList existants; QString attendu; };
    const Cas cas[] = {
        {0, {}, "QCMV3.KVX"},
        {2, {}, "QCMV3.KVX"},
        {5, {}, "QCMV6.KVX"},
        // The counter went back (settings deleted): existing questionnaires stay.
        {2, {"QCMV3.KVX", "qcmv4.kvx"}, "QCMV5.KVX"},
    };
    for (const Cas& c : cas) {
        // The folder is emptied for each case, because the file Valider created in one case would
        // take its number from the next.
        QDir(appPath("Qcm")).removeRecursively();
        for (const QString& e : c.existants) ecrireQuestionnaire(e, serie(2));
        pilote(c.compteur);
        // The last question the runner read must not leak into the new questionnaire.
        quizzes::QuestionQCM() = question(9);
        ChoixQCM& f = choix();
        EXPECT_FALSE(f.B_Valider->isEnabled());  // nothing named yet
        click("B_NouvelQCM");
        // The caption carries a leading space before the proposed name.
        EXPECT_EQ(f.L_NomQCM->Caption(), " " + c.attendu);
        EXPECT_EQ(piloteSurDisque().DernierNumQCM, c.compteur);  // saved only by "Valider"
        click("B_Valider");
        // Valider creates the new questionnaire as an empty file, with no record yet.
        EXPECT_EQ(QFileInfo(appPath("Qcm/" + c.attendu)).size(), 0);
        // The counter saved is the name's number: "QCMV5.KVX".mid(4) is "5.KVX", and chopped(4)
        // leaves "5".
        EXPECT_EQ(piloteSurDisque().DernierNumQCM, c.attendu.mid(4).chopped(4).toInt());
        // Records are 881 bytes each, so a questionnaire written with serie(2) must still hold
        // exactly two of them.
        for (const QString& e : c.existants) EXPECT_EQ(octets("Qcm/" + e).size(), 2 * 881) << e.toStdString();
        EXPECT_FALSE(plat::IsLoaded<ChoixQCM>());
        NouvelQCM& e = plat::Default<NouvelQCM>();
        EXPECT_EQ(e.L_NomFichier->Caption(), " " + c.attendu);
        EXPECT_EQ(e.Text1->Text(), QString());
        EXPECT_EQ(e.Text7->Text(), QString());
        EXPECT_EQ(choisie(e), QString());
        // The main menu stays locked while the editor is loaded, and Unload frees it.
        EXPECT_TRUE(MenuVerrouille());
        e.Unload();
        EXPECT_FALSE(MenuVerrouille());
    }
}

TEST_F(EditeurTest, CancelAndModifyWriteNothing) {
    ecrireQuestionnaire("QCMV1.KVX", serie(3));
    pilote(4);
    const QByteArray avant = octets("Qcm/QCMV1.KVX");
    ChoixQCM& f = choix();
    click("B_NouvelQCM");
    // Modifier after Créer drops the proposed name, so Valider is disabled until an item of the
    // list is clicked.
    click("B_Modif");  // the last choice counts: nothing named until a click in the list
    EXPECT_FALSE(f.B_Valider->isEnabled());
    click("B_Anuler");
    EXPECT_FALSE(plat::IsLoaded<ChoixQCM>());
    EXPECT_EQ(fichiers("Qcm"), QStringList{"QCMV1.KVX"});
    // Annuler leaves the counter on disk at 4, as it was before Créer.
    EXPECT_EQ(piloteSurDisque().DernierNumQCM, 4);
    EXPECT_FALSE(MenuVerrouille());

    NouvelQCM& e = editer("QCMV1.KVX");
    // Opening a questionnaire for editing reads it but writes nothing back.
    EXPECT_EQ(octets("Qcm/QCMV1.KVX"), avant);
    EXPECT_EQ(e.Text1->Text(), QStringLiteral("Question 1 ?"));
    EXPECT_EQ(choisie(e), QStringLiteral("b"));
    EXPECT_EQ(piloteSurDisque().DernierNumQCM, 4);
}

TEST_F(EditeurTest, MovesReachTheFirstBlankRecordAndNoFurther) {
    ecrireQuestionnaire("Q5.KVX", serie(5));
    NouvelQCM& e = editer("Q5.KVX");
    // The number label shows "N°" at first and only shows the number after the timer runs.
    EXPECT_EQ(e.L_NumQuestion->Caption(), QStringLiteral("N°"));
    advance(1000);
    EXPECT_EQ(e.L_NumQuestion->Caption(), QStringLiteral("1"));
    struct Pas { const char* bouton; int numero; const char* question; };
    // The moves are bounded at both ends. Précedent at 1 stays at 1. Suivant from 5 reaches 6, the
    // blank record after the last, and then stays there. Dernier from 6 also stays at 6.
    const Pas pas[] = {
        {"B_Premier", 1, "Question 1 ?"}, {"B_Précedent", 1, "Question 1 ?"}, {"B_Dernier", 5, "Question 5 ?"},
        {"B_Suivant", 6, ""},             {"B_Suivant", 6, ""},             {"B_Dernier", 6, ""},
        {"B_Précedent", 5, "Question 5 ?"}, {"B_Suivant", 6, ""},           {"B_Premier", 1, "Question 1 ?"},
        {"B_Suivant", 2, "Question 2 ?"}, {"B_Suivant", 3, "Question 3 ?"}, {"B_Précedent", 2, "Question 2 ?"},
    };
    for (const Pas& p : pas) {
        click(QString::fromUtf8(p.bouton));
        EXPECT_EQ(e.QuestionCourante, p.numero) << p.bouton;
        EXPECT_EQ(e.Text1->Text(), QString::fromUtf8(p.question)) << p.bouton;
        // A blank question shows the note and clears the options left by the one before.
        if (p.numero == 6) {
            EXPECT_EQ(choisie(e), QString());
            EXPECT_EQ(e.Label3->Caption(), QStringLiteral("Fichier inexistant"));
            EXPECT_TRUE(e.Label3->Visible());
        }
    }
    // An edit not saved and let go is dropped by a move.
    e.Text1->setText(QStringLiteral("Modifiée"));
    // The preset Yes answers the box that the move raises, letting the typed text go.
    answerNextBox(plat::vbYes);
    click("B_Suivant");
    click("B_Précedent");
    EXPECT_EQ(e.Text1->Text(), QStringLiteral("Question 2 ?"));
    // Still five records: neither the dropped edit nor a visit to the blank sixth record wrote
    // anything.
    EXPECT_EQ(octets("Qcm/Q5.KVX").size(), 5 * 881);
}

// Every move off a question typed and not saved asks first, "Non" by default keeping the
// question and its text; a question as it was read moves at once.
TEST_F(EditeurTest, EveryMoveOffAModifiedQuestionAsksFirst) {
    ecrireQuestionnaire("Q5.KVX", serie(5));
    NouvelQCM& e = editer("Q5.KVX");
    const QByteArray avant = octets("Qcm/Q5.KVX");
    // Returns to question 3 with Premier and two Suivant. None of these asks anything, since
    // nothing has been typed at that point.
    const auto aLaTroisieme = [&] {
        for (const char* b : {"B_Premier", "B_Suivant", "B_Suivant"}) click(QString::fromUtf8(b));
        ASSERT_EQ(e.QuestionCourante, 3);
    };
    // The moves are made from question 3, so Précedent lands on 2 and Suivant on 4.
    const struct { const char* bouton; int numero; } cas[] = {
        {"B_Premier", 1}, {"B_Précedent", 2}, {"B_Suivant", 4}, {"B_Dernier", 5},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.bouton);
        const QString bouton = QString::fromUtf8(c.bouton);
        boxes.clear();
        aLaTroisieme();
        click(bouton);
        EXPECT_EQ(e.QuestionCourante, c.numero);
        EXPECT_TRUE(boxes.empty()) << "nothing typed, nothing asked";

        aLaTroisieme();
        e.Text1->setText(QStringLiteral("Question 3 ? ZZZ"));
        click(bouton);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].defaulted);
        // No answer is preset, so the box takes its default button, which vbDefaultButton2 makes
        // Non.
        EXPECT_EQ(boxes[0].style, plat::vbYesNo + plat::vbQuestion + plat::vbDefaultButton2);
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("La question n° 3 est modifiée"))) << boxes[0].text.toStdString();
        EXPECT_EQ(e.QuestionCourante, 3) << "Non keeps the question";
        EXPECT_EQ(e.Text1->Text(), QStringLiteral("Question 3 ? ZZZ"));

        answerNextBox(plat::vbYes);
        click(bouton);
        // boxes is not cleared between the two tries, so this second question brings the count to
        // two.
        EXPECT_EQ(boxes.size(), 2u);
        EXPECT_EQ(e.QuestionCourante, c.numero);
        EXPECT_EQ(e.Text1->Text(), QStringLiteral("Question %1 ?").arg(c.numero));
    }
    // Across every case, no answer written to the file.
    EXPECT_EQ(octets("Qcm/Q5.KVX"), avant);
}

TEST_F(EditeurTest, SavingAsksWritesTheRecordAndShowsTheNext) {
    ecrireQuestionnaire("Q5.KVX", serie(5));
    NouvelQCM& e = editer("Q5.KVX");
    click("B_Suivant");
    ASSERT_EQ(e.QuestionCourante, 2);
    e.Text1->setText(QStringLiteral("Quel appareil commande une lampe de deux endroits ?"));
    e.Text7->setText(QStringLiteral("Un thème bien trop long pour le champ"));
    click("OptionC");

    // Non refuses the save: record 2 on disk keeps its old text, while the box keeps what was
    // typed.
    answerNextBox(plat::vbNo);
    click("B_Enregistrer");
    EXPECT_EQ(boxes.back().text, QStringLiteral("Souhaitez-vous ENREGISTRER cette question ?"));
    EXPECT_EQ(boxes.back().title, QStringLiteral("Branchor"));
    EXPECT_EQ(boxes.back().style, plat::vbYesNo | plat::vbCritical | plat::vbDefaultButton2);
    EXPECT_EQ(lireQuestion("Q5.KVX", 2).Question.trimmed(), QStringLiteral("Question 2 ?"));
    EXPECT_EQ(e.Text1->Text(), QStringLiteral("Quel appareil commande une lampe de deux endroits ?"));

    answerNextBox(plat::vbYes);
    click("B_Enregistrer");
    const FicheQuestion q = lireQuestion("Q5.KVX", 2);
    EXPECT_EQ(q.Question.trimmed(), QStringLiteral("Quel appareil commande une lampe de deux endroits ?"));
    EXPECT_EQ(q.BonneReponse.texte(), QStringLiteral("c"));
    // The theme is cut to its first 20 characters, "Un thème bien trop l".
    EXPECT_EQ(q.Theme.texte(), QStringLiteral("Un thème bien trop l"));
    // Answer A was not touched, so the record keeps the answer read from the file.
    EXPECT_EQ(q.ReponseA.trimmed(), QStringLiteral("Réponse a2"));
    EXPECT_EQ(e.QuestionCourante, 3);
    EXPECT_EQ(e.Text1->Text(), QStringLiteral("Question 3 ?"));
    // Right after the save, the label still shows the old number and only changes once the timer
    // has run.
    EXPECT_EQ(e.L_NumQuestion->Caption(), QStringLiteral("2"));
    advance(1000);
    EXPECT_EQ(e.L_NumQuestion->Caption(), QStringLiteral("3"));

    // Saving the blank record after the last adds a question.
    click("B_Dernier");
    click("B_Suivant");
    ASSERT_EQ(e.QuestionCourante, 6);
    e.Text1->setText(QStringLiteral("Nouvelle question ?"));
    for (auto* t : {e.Text2, e.Text3, e.Text4, e.Text5}) t->setText(QStringLiteral("Une réponse ") + t->Name());
    click("OptionA");
    answerNextBox(plat::vbYes);
    click("B_Enregistrer");
    // Saving the blank record appended one record: 6 × 881 bytes.
    EXPECT_EQ(octets("Qcm/Q5.KVX").size(), 6 * 881);
    EXPECT_EQ(lireQuestion("Q5.KVX", 6).BonneReponse.texte(), QStringLiteral("a"));
    EXPECT_EQ(e.QuestionCourante, 7);
    // Saves a picture of the editor as it now stands.
    grab(e, "NouvelQCM.png");
}

TEST_F(EditeurTest, WhatTheEditorSavesReadsAsAQuestionnaire) {
    ecrireQuestionnaire("Q.KVX", {});
    NouvelQCM& e = editer("Q.KVX");
    // Accents of the code page, a line break typed in the box, a control character pasted
    // (which the box refuses).
    e.Text1->setText(QStringLiteral("Quel appareil protège\nles personnes d'un défaut\x07 à la terre ?"));
    e.Text2->setText(QStringLiteral("Le disjoncteur différentiel 30 mA"));
    e.Text3->setText(QStringLiteral("Le cœur du fusible : 16 A, 2 €"));
    e.Text4->setText(QStringLiteral("Le « télérupteur »"));
    e.Text5->setText(QString());  // an answer left blank
    e.Text7->setText(QStringLiteral("Sécurité"));
    click("OptionA");
    answerNextBox(plat::vbYes);
    click("B_Enregistrer");
    // The empty file now holds exactly one record of 881 bytes.
    ASSERT_EQ(octets("Qcm/Q.KVX").size(), 881);
    // The saved file must pass the same check that the chooser applies, and raison tells why it
    // fails.
    const quizzes::Controle k = quizzes::ControlerQuestionnaire(appPath("Qcm/Q.KVX"));
    EXPECT_TRUE(k.ok()) << k.raison.toStdString();
    const FicheQuestion q = lireQuestion("Q.KVX", 1);
    // The line break is kept and the pasted control character is gone.
    EXPECT_EQ(q.Question.trimmed(), QStringLiteral("Quel appareil protège\nles personnes d'un défaut à la terre ?"));
    EXPECT_EQ(q.ReponseB.trimmed(), QStringLiteral("Le cœur du fusible : 16 A, 2 €"));
    // An answer left blank is stored as 160 spaces, not as an empty field.
    EXPECT_EQ(q.ReponseD.texte(), QString(160, QLatin1Char(' ')));
}

TEST_F(EditeurTest, TheChooserOpensNoEditorOnAFileThatIsNoQuestionnaire) {
    image("photo.png", 120, 90);
    const QByteArray photo = octets("ImQcm/photo.png");
    // A picture's bytes placed in the questionnaire folder, under a name the chooser lists.
    poser("Qcm/PHOTO.PNG", photo);
    ecrireQuestionnaire("Q.KVX", serie(2));
    ChoixQCM& c = choix();
    click("B_Modif");
    for (int i = 0; i < c.File1->ListCount(); ++i)
        if (c.File1->List(i) == QStringLiteral("PHOTO.PNG")) chooseItem("File1", i);
    ASSERT_EQ(c.L_NomQCM->Caption(), QStringLiteral(" PHOTO.PNG"));
    click("B_Valider");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Questionnaires"));
    // The message names the refused file and starts at its first question, where the check failed.
    EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Le fichier « PHOTO.PNG » n'est pas un questionnaire : dans sa "
                                                        "question 1, ")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(plat::IsLoaded<ChoixQCM>());
    EXPECT_FALSE(plat::IsLoaded<NouvelQCM>());
    // The refused file is left byte for byte as it was.
    EXPECT_EQ(octets("Qcm/PHOTO.PNG"), photo);
    // Another choice opens the editor.
    for (int i = 0; i < c.File1->ListCount(); ++i)
        if (c.File1->List(i) == QStringLiteral("Q.KVX")) chooseItem("File1", i);
    click("B_Valider");
    EXPECT_FALSE(plat::IsLoaded<ChoixQCM>());
    EXPECT_EQ(plat::Default<NouvelQCM>().Text1->Text(), QStringLiteral("Question 1 ?"));
}

// Tab leaves a multi-line box for the next control (no tab character is typed): from the
// question to the picture's name, from answer to answer, and from the last one to the moves.
TEST_F(EditeurTest, TabGoesFromTheQuestionAndThroughTheAnswers) {
    ecrireQuestionnaire("Q.KVX", {});
    NouvelQCM& e = editer("Q.KVX");
    // The final Tab moves the focus instead of being typed into the question.
    typeKeys("Question ?\t");
    EXPECT_EQ(e.Text1->Text(), QStringLiteral("Question ?"));
    EXPECT_EQ(focused(), e.Text6);
    e.Text2->SetFocus();
    // Each Tab moves on to the next answer box, and the last one leaves answer D for the first
    // move button.
    typeKeys("un\tdeux\ttrois\tquatre\t");
    EXPECT_EQ(e.Text2->Text(), QStringLiteral("un"));
    EXPECT_EQ(e.Text5->Text(), QStringLiteral("quatre"));
    EXPECT_EQ(focused(), e.B_Premier);
}

TEST_F(EditeurTest, AQuestionWithoutItsRightAnswerIsNotSaved) {
    ecrireQuestionnaire("Q.KVX", {question(1), question(2, "", " ")});
    NouvelQCM& e = editer("Q.KVX");
    EXPECT_EQ(choisie(e), QStringLiteral("b"));
    click("B_Suivant");
    // Moving on clears the options of question 1 rather than leaving them ticked.
    EXPECT_EQ(choisie(e), QString());  // the options of question 1 are not left standing
    const QByteArray avant = octets("Qcm/Q.KVX");
    e.Text1->setText(QStringLiteral("Sans réponse"));
    // No answer is preset: the refusal comes before any save question would be asked.
    click("B_Enregistrer");
    ASSERT_FALSE(boxes.empty());
    EXPECT_TRUE(boxes.back().text.startsWith(QStringLiteral("Cochez la bonne réponse")));
    // Nothing is written, and the editor stays on question 2.
    EXPECT_EQ(octets("Qcm/Q.KVX"), avant);
    EXPECT_EQ(e.QuestionCourante, 2);
}

TEST_F(EditeurTest, PicturePickerWarnsAboutNamesAndSizes) {
    ecrireQuestionnaire("Q.KVX", serie(1));
    struct Cas { QString nom; int w, h; QString message; QString note; };
    const Cas cas[] = {
        {"large.png", 651, 100, "", "image trop large, maxi 650 pixels"},
        {"haute.png", 650, 351, "", "image trop haute, maxi 350 pixels"},
        {"grande.png", 700, 400, "", "image trop large, maxi 650 pixels"},
        {"juste.png", 650, 350, "", ""},
        {"vingt_caracteres.png", 10, 10, "", ""},  // 20 characters: taken
        {"vingt_et_un_carac.png", 10, 10, "Nom de ficher trop long. Maxi 16 cararctères.", ""},
    };
    for (const Cas& c : cas) image(c.nom, c.w, c.h);
    NouvelQCM& e = editer("Q.KVX");
    for (const Cas& c : cas) {
        const size_t avant = boxes.size();
        const QString texteAvant = e.Text6->Text();
        int i = 0;
        while (i < e.File1->ListCount() && e.File1->List(i) != c.nom) ++i;
        ASSERT_LT(i, e.File1->ListCount()) << c.nom.toStdString();
        chooseItem("File1", i);
        if (!c.message.isEmpty()) {
            ASSERT_EQ(boxes.size(), avant + 1);
            EXPECT_EQ(boxes.back().text, c.message);
            EXPECT_EQ(boxes.back().style, plat::vbOKOnly);
            EXPECT_EQ(e.Text6->Text(), texteAvant);
            continue;
        }
        EXPECT_EQ(boxes.size(), avant);
        EXPECT_EQ(e.Text6->Text(), c.nom);
        EXPECT_EQ(e.Label3->Visible(), !c.note.isEmpty()) << c.nom.toStdString();
        if (!c.note.isEmpty()) { EXPECT_EQ(e.Label3->Caption(), c.note); }
        // Picture2's width is 15 units per pixel, e.g. 651 pixels give 9765.
        EXPECT_EQ(e.Picture2->Width(), c.w * 15);
    }
    // The picker does not touch the stored question.
    EXPECT_TRUE(lireQuestion("Q.KVX", 1).Image.trimmed().isEmpty());
}

}  // namespace

namespace {

// Each box of the editor takes at most what its field of the question record keeps,
// typed or set by an assistive tool: the theme 20 characters, the question 200, each
// answer 150, the picture's name 20; the record then holds the whole of each.
TEST_F(EditeurTest, EachBoxTakesNoMoreThanItsFieldKeeps) {
    ecrireQuestionnaire("Q.KVX", {question(1)});
    NouvelQCM& e = editer("Q.KVX");
    struct Cas {
        plat::TextBox* boite;
        int longueur;
    } const kCas[] = {{e.Text7, 20}, {e.Text1, 200}, {e.Text2, 150}, {e.Text3, 150},
                      {e.Text4, 150}, {e.Text5, 150}, {e.Text6, 20}};
    for (const Cas& k : kCas) {
        SCOPED_TRACE(k.boite->Name().toStdString());
        EXPECT_EQ(k.boite->MaxLength(), k.longueur);
        // The box is emptied first so that the typed length is counted from zero.
        k.boite->setText(QString());
        k.boite->SetFocus();
        // Thirty more characters than the limit are typed; the box keeps only the first longueur.
        QTest::keyClicks(k.boite->editor(), QString(k.longueur + 30, QLatin1Char('m')));
        EXPECT_EQ(k.boite->Text().size(), k.longueur) << "typed";
        // A value set through the accessibility interface is cut to the same limit as typed text.
        test::Lu(k.boite)->setText(QAccessible::Value, QString(303, QLatin1Char('n')));
        EXPECT_EQ(k.boite->Text(), QString(k.longueur, QLatin1Char('n'))) << "set by an assistive tool";
    }
}

}  // namespace
