// The questionnaire windows at the keyboard alone and through a screen reader: where the
// focus is when a window opens, where the Tab key goes, and what each control is called.
#include "QuizFixture.h"

#include <algorithm>

#include <QAccessible>
#include <QApplication>

#include "quizzes/ChoixQCM.h"
#include "quizzes/NouvelQCM.h"
#include "quizzes/QCMTZ2.h"
#include "quizzes/ResultatQCM.h"
#include "resources/StringTable.h"
#include "courses/EcouteLecteur.h"
#include "support/Clavier.h"

using namespace shell;

using quizzes::ChoixQCM;
using quizzes::NouvelQCM;
using quizzes::QCMTZ2;
using quizzes::ResultatQCM;

namespace {

using test::NomLu;
using test::Tabulations;

struct ClavierQCMTest : qz::QuizTest {
    void SetUp() override {
        qz::QuizTest::SetUp();
        QDir(appPath("Qcm")).removeRecursively();  // only the questionnaires a test writes
        ecrireQuestionnaire("A.KVX", serie(3));
        ecrireQuestionnaire("B.KVX", {question(7), question(8), question(9)});
    }
    bool touche(int key, Qt::KeyboardModifiers mods = Qt::NoModifier) { return test::Touche(*this, key, mods); }
    QCMTZ2& ouvrirQCM() {
        QCMTZ2& f = plat::Default<QCMTZ2>();
        f.UtiliserGenerateur(std::make_unique<plat::FixedRandom>(std::vector<double>{0.1, 0.5, 0.9, 0.3}));
        f.Show();
        return f;
    }
    // Where a user clicks on item i of a list.
    static void cliquerElement(plat::ListBox& l, int i) {
        const QPoint p = l.visualItemRect(l.item(i)).center();
        QTest::mouseClick(l.viewport(), Qt::LeftButton, {}, p);
    }
};

// The trainee picks the second questionnaire with the arrow keys and Enter, answers every
// question with Tab and Space, and leaves by the closing message with Enter. Each answer
// button is read with the answer beside it and the question it answers.
TEST_F(ClavierQCMTest, AQuestionnaireIsChosenAnsweredAndLeftAtTheKeyboard) {
    QCMTZ2& f = ouvrirQCM();
    ASSERT_EQ(focused(), f.File1) << "the runner opens on its list";
    EXPECT_EQ(NomLu(f.File1), QStringLiteral("Veuillez choisir le questionnaire"));
    EXPECT_EQ(f.File1->ListIndex(), -1) << "the focus alone chooses nothing";
    // ... and shows: a dotted line inside the list's edge, in its text colour.
    const QImage liste = f.File1->viewport()->grab().toImage();
    int points = 0;
    for (int x = 0; x < liste.width(); ++x) points += liste.pixelColor(x, 1).lightness() < 80;
    EXPECT_GT(points, liste.width() / 4);

    touche(Qt::Key_Down);
    touche(Qt::Key_Down);
    EXPECT_EQ(f.File1->ListIndex(), 1);
    EXPECT_TRUE(f.File1->Visible()) << "the arrow keys move the highlight, they do not start a run";
    EXPECT_TRUE(Vrok().NomFichierQCM.isEmpty());
    touche(Qt::Key_Return);
    ASSERT_FALSE(f.File1->Visible());
    EXPECT_EQ(Vrok().NomFichierQCM, QStringLiteral("B.KVX"));

    plat::Label* reponses[] = {f.L_reponseA, f.L_reponseB, f.L_reponseC, f.L_reponseD};
    plat::CommandButton* boutons[] = {f.B_A, f.B_B, f.B_C, f.B_D};
    for (int k = 1; k <= 3; ++k) {
        SCOPED_TRACE(k);
        ASSERT_EQ(focused(), f.B_A) << "each question starts at its first answer";
        for (int p = 0; p < 4; ++p) {
            const QString lettre(QChar('A' + p));
            EXPECT_EQ(NomLu(boutons[p]), lettre + " : " + reponses[p]->Caption());
            EXPECT_EQ(test::Lu(boutons[p])->text(QAccessible::Description), f.L_question->Caption());
        }
        // The note of a question without picture is no stop for the Tab key.
        EXPECT_EQ(Tabulations(*this, 4), (std::vector<std::string>{"B_B", "B_C", "B_D", "B_A"}));
        Tabulations(*this, 2);
        touche(Qt::Key_Space);  // answers C
    }
    ASSERT_TRUE(f.SerieTerminee());
    ASSERT_EQ(focused(), f.Label3) << "the closing message takes the focus";
    QAccessibleInterface* message = test::Lu(f.Label3);
    EXPECT_EQ(message->role(), QAccessible::Button);
    EXPECT_EQ(message->text(QAccessible::Name), LoadResString(362));
    touche(Qt::Key_Return);
    EXPECT_FALSE(plat::IsLoaded<QCMTZ2>());
    EXPECT_FALSE(MenuVerrouille());
}

// With the highlight moved by the keys, the mouse still chooses: a click on another item,
// or on the highlighted one.
TEST_F(ClavierQCMTest, AfterTheKeysAClickChoosesTheItemClicked) {
    struct Cas {
        int clic;
        const char* choisi;
    };
    for (const Cas c : {Cas{0, "A.KVX"}, Cas{1, "B.KVX"}}) {
        SCOPED_TRACE(c.choisi);
        QCMTZ2& f = ouvrirQCM();
        touche(Qt::Key_Down);
        touche(Qt::Key_Down);
        ASSERT_TRUE(f.File1->Visible());
        cliquerElement(*f.File1, c.clic);
        EXPECT_FALSE(f.File1->Visible());
        EXPECT_EQ(Vrok().NomFichierQCM, QString::fromUtf8(c.choisi));
        plat::Form::DiscardAll();
        app::ReinitialiserProgramme();
    }
}

// The manager at the keyboard: "Modifier un QCM" sends the focus to the list, whose focus
// names nothing; the arrow keys name a questionnaire, which Valider then opens.
// "Créer un QCM" sends the focus to Valider.
TEST_F(ClavierQCMTest, TheChooserIsUsedAtTheKeyboard) {
    pilote(4);
    ChoixQCM& c = plat::Default<ChoixQCM>();
    c.Show();
    ASSERT_EQ(focused(), c.B_Modif);
    EXPECT_EQ(Tabulations(*this, 3), (std::vector<std::string>{"B_NouvelQCM", "B_Anuler", "B_Modif"}))
        << "the list waits for Modifier, Valider for a questionnaire";
    touche(Qt::Key_Space);
    ASSERT_EQ(focused(), c.File1);
    EXPECT_EQ(NomLu(c.File1), QStringLiteral("Sélectionnez le questionnaire."));
    EXPECT_TRUE(c.NomChoisi().isEmpty());
    EXPECT_FALSE(c.B_Valider->isEnabled());
    touche(Qt::Key_Down);
    touche(Qt::Key_Down);
    EXPECT_EQ(c.NomChoisi(), QStringLiteral("B.KVX"));
    EXPECT_EQ(Tabulations(*this, 2), (std::vector<std::string>{"B_Anuler", "B_Valider"}));
    EXPECT_EQ(Tabulations(*this, 2, true), (std::vector<std::string>{"B_Anuler", "File1"}));
    EXPECT_EQ(Tabulations(*this, 2, true), (std::vector<std::string>{"B_NouvelQCM", "B_Modif"}));

    Tabulations(*this, 1);
    touche(Qt::Key_Space);  // Créer un QCM
    EXPECT_EQ(c.NomChoisi(), QStringLiteral("QCMV5.KVX"));
    ASSERT_EQ(focused(), c.B_Valider);
    touche(Qt::Key_Space);
    ASSERT_TRUE(plat::IsLoaded<NouvelQCM>());
    EXPECT_EQ(focused(), plat::Default<NouvelQCM>().Text1);
}

// The editor's Tab key follows the screen: the theme, the question, the picture's name and
// the picture list beside it, the options of the right answer (one stop, at the option
// ticked; the arrow keys move between them), the answers, the moves, Quitter, Enregistrer; Shift+Tab goes back the
// same way. Passing through the picture list picks no picture.
TEST_F(ClavierQCMTest, TheEditorsTabOrderFollowsTheScreen) {
    Vrok().NomFichierQCM = QStringLiteral("A.KVX");
    NouvelQCM& e = plat::Default<NouvelQCM>();
    e.Show();
    ASSERT_EQ(focused(), e.Text1);
    const std::vector<std::string> ordre{"Text6",     "File1",     "OptionB",       "Text2", "Text3",
                                         "Text4",     "Text5",     "B_Premier",     "B_Précedent",
                                         "B_Suivant", "B_Dernier", "B_Qitter",      "B_Enregistrer",
                                         "Text7",     "Text1"};
    EXPECT_EQ(Tabulations(*this, int(ordre.size())), ordre);
    EXPECT_EQ(e.Text6->Text(), QString()) << "no picture picked on the way";
    std::vector<std::string> retour(ordre.rbegin() + 1, ordre.rend());
    retour.push_back("Text1");
    EXPECT_EQ(Tabulations(*this, int(retour.size()), true), retour);
}

// In the editor, Escape asks as Quitter and the close box do before a question typed and
// not saved is lost ("Non" keeps it); a question shown as it was read, or saved, leaves at
// once. After a save, the keyboard goes to the next question's text and a screen reader
// hears that question's number; every box, of one line or several, shows the keyboard in it.
TEST_F(ClavierQCMTest, TheEditorAsksBeforeLosingAQuestionAndTellsTheNextNumber) {
    const QString question = QStringLiteral("Fermer sans l'enregistrer ?");
    const struct {
        const char* quoi;
        std::function<void(NouvelQCM&)> quitter;
    } cas[] = {
        {"Escape", [this](NouvelQCM&) { touche(Qt::Key_Escape); }},
        {"Quitter", [](NouvelQCM& e) { e.B_Qitter->userClick(); }},
        {"the close box", [](NouvelQCM& e) { e.close(); }},
    };
    const QByteArray avant = octets("Qcm/A.KVX");
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        boxes.clear();
        Vrok().NomFichierQCM = QStringLiteral("A.KVX");
        NouvelQCM& e = plat::Default<NouvelQCM>();
        e.Show();
        ASSERT_EQ(focused(), e.Text1);
        typeKeys(QStringLiteral(" ?"));
        answerNextBox(plat::vbNo);
        c.quitter(e);
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.endsWith(question)) << boxes[0].text.toStdString();
        ASSERT_TRUE(plat::IsLoaded<NouvelQCM>()) << "Non keeps the question";
        EXPECT_TRUE(e.Text1->Text().endsWith(QStringLiteral(" ?")));
        answerNextBox(plat::vbYes);
        c.quitter(e);
        EXPECT_FALSE(plat::IsLoaded<NouvelQCM>());
        EXPECT_EQ(octets("Qcm/A.KVX"), avant);
        plat::Form::DiscardAll();
    }

    test::EcouteLecteur lecteur;
    Vrok().NomFichierQCM = QStringLiteral("A.KVX");
    NouvelQCM& e = plat::Default<NouvelQCM>();
    e.Show();
    advance(1000);
    typeKeys(QStringLiteral(" ?"));
    e.B_Enregistrer->SetFocus();
    answerNextBox(plat::vbYes);
    touche(Qt::Key_Space);
    ASSERT_EQ(e.QuestionCourante, 2);
    EXPECT_EQ(focused(), e.Text1) << "the next question is written from its text";
    advance(1000);
    ASSERT_FALSE(lecteur.annonces(e.L_NumQuestion).isEmpty());
    EXPECT_EQ(lecteur.annonces(e.L_NumQuestion).last(), QStringLiteral("Question n° 2"));
    boxes.clear();
    touche(Qt::Key_Escape);
    EXPECT_TRUE(boxes.empty()) << "a saved question leaves at once";
    EXPECT_FALSE(plat::IsLoaded<NouvelQCM>());

    // The keyboard shows in a box of several lines as in one of a single line: a frame
    // in the highlight colour, which goes with the keyboard.
    NouvelQCM& f = plat::Default<NouvelQCM>();
    f.Show();
    QApplication::setActiveWindow(&f);
    const QColor surligne = f.Text2->editor()->palette().color(QPalette::Highlight);
    const auto cadre = [&](plat::TextBox* t) {
        const QImage img = t->grab().toImage();
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x : {1, 2, 3, img.width() - 4, img.width() - 3, img.width() - 2}) n += img.pixelColor(x, y) == surligne;
        return n;
    };
    for (plat::TextBox* t : {f.Text1, f.Text2, f.Text5}) {
        SCOPED_TRACE(t->Name().toStdString());
        f.Text7->SetFocus();
        const int sans = cadre(t);
        t->SetFocus();
        EXPECT_EQ(sans, 0);
        EXPECT_GE(cadre(t), t->height()) << "a frame down both sides";
    }
}

// What a screen reader says of each box, list and option of the editor, and of each
// questionnaire window.
TEST_F(ClavierQCMTest, EveryBoxListAndWindowIsNamed) {
    Vrok().NomFichierQCM = QStringLiteral("A.KVX");
    NouvelQCM& e = plat::Default<NouvelQCM>();
    e.Show();
    const struct {
        plat::Control* c;
        const char* nom;
    } noms[] = {
        {e.Text7, "Thème"},
        {e.Text1, "Question"},
        {e.Text6, "Image éventuelle, exemple : bouteilles.jpg"},
        {e.File1, "Images du répertoire ImQcm. (H.max. 350 pixels, L.max. 650 pixels)"},
        {e.OptionA, "Bonne réponse A"},
        {e.OptionD, "Bonne réponse D"},
        {e.Text2, "Réponse A"},
        {e.Text5, "Réponse D"},
        {e.B_Précedent, "Question précédente"},
    };
    for (const auto& n : noms) EXPECT_EQ(NomLu(n.c), QString::fromUtf8(n.nom)) << n.c->Name().toStdString();
    plat::Form::DiscardAll();

    const struct {
        const char* titre;
        std::function<plat::Form&()> ouvrir;
    } fenetres[] = {
        {"QCM", [] () -> plat::Form& { return plat::Default<QCMTZ2>(); }},
        {"Que desirez vous ?", [] () -> plat::Form& { return plat::Default<ChoixQCM>(); }},
        {"Bilan du QCM", [] () -> plat::Form& { return plat::Default<ResultatQCM>(); }},
        {"Création QCM", [] () -> plat::Form& { return plat::Default<NouvelQCM>(); }},
    };
    for (const auto& w : fenetres) {
        SCOPED_TRACE(w.titre);
        plat::Form& f = w.ouvrir();
        f.Show();
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(&f);
        EXPECT_EQ(a->role(), QAccessible::Dialog);
        EXPECT_EQ(a->text(QAccessible::Name), QString::fromUtf8(w.titre));
        plat::Form::DiscardAll();
    }
}

// The report opens on its list of runs, whose focus shows nothing yet; the arrow keys
// show each run in turn. Tab goes on to Imprimer, then to the answers table, read cell by
// cell with the arrow keys, the success rate with who answered and when; a run's file
// reads as its words, without the blanks of the trainee's name in it.
TEST_F(ClavierQCMTest, TheReportIsReadAtTheKeyboard) {
    poser("Résultats/UN.RES", quizzes::CodecResultat().encoder(quizzes::FicheResultat{}));
    quizzes::FicheResultat juste;  // a run of one right answer
    juste.NomUtilisateur = QStringLiteral("ELEVE");
    juste.Questionnaire = QStringLiteral("QCMV1");
    juste.Theme = QStringLiteral("Mesures");
    juste.NumQuestion = 1;
    juste.BonneReponse = QStringLiteral("b");
    juste.ReponseUtilisateur = QStringLiteral("b");
    juste.Points = 10;
    poser("Résultats/DEUX.RES", quizzes::CodecResultat().encoder(juste));
    ResultatQCM& r = plat::Default<ResultatQCM>();
    r.Show();
    ASSERT_EQ(focused(), r.File1);
    EXPECT_EQ(NomLu(r.File1), QStringLiteral("Fichiers à consulter."));
    EXPECT_FALSE(r.Label2->Visible());
    touche(Qt::Key_Down);
    EXPECT_EQ(r.File1->FileName(), QStringLiteral("DEUX.RES"));
    EXPECT_TRUE(r.Label2->Visible());
    EXPECT_EQ(Tabulations(*this, 1), (std::vector<std::string>{"B_Imprimer"}));
    touche(Qt::Key_Tab);
    QWidget* grille = QApplication::focusWidget();
    ASSERT_TRUE(grille);
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grille);
    ASSERT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Description),
              QStringLiteral("Utilisateur : ELEVE ; questionnaire : QCMV1 ; date :  ; Taux de réussite : 100 %"));
    ASSERT_TRUE(table->focusChild());
    EXPECT_EQ(table->focusChild()->text(QAccessible::Name), QStringLiteral("1")) << "the first answer's number";
    const struct {
        int touche;
        const char* lu;
    } pas[] = {{Qt::Key_Right, "Mesures"}, {Qt::Key_End, "10"}, {Qt::Key_Up, "Points"}, {Qt::Key_Left, "Réponse de l'utilisateur"},
               {Qt::Key_Down, "b"}, {Qt::Key_Down, "b"}};
    for (const auto& p : pas) {
        QTest::keyClick(grille, Qt::Key(p.touche));  // the table is no control of the window's own
        ASSERT_TRUE(table->focusChild());
        EXPECT_EQ(table->focusChild()->text(QAccessible::Name), QString::fromUtf8(p.lu)) << p.lu;
    }
    // The cell the keyboard is on shows, framed in blue on the white page.
    QRect ou = table->focusChild()->rect();
    ou.moveTopLeft(grille->mapFromGlobal(ou.topLeft()));
    const QImage vue = grille->grab(ou).toImage();
    int bleus = 0;
    for (int x = 0; x < vue.width(); ++x) bleus += vue.pixelColor(x, 0).blue() > 200 && vue.pixelColor(x, 0).red() < 60;
    EXPECT_GT(bleus, vue.width() / 2);
    QTest::keyClick(grille, Qt::Key_Tab);
    EXPECT_EQ(focused(), r.File1);

    poser("Résultats/Martin   2367.KVX", quizzes::CodecResultat().encoder(juste));
    r.File1->Refresh();
    QAccessibleTableInterface* fichiers = test::Lu(r.File1)->tableInterface();
    ASSERT_TRUE(fichiers);
    QStringList lus;
    for (int i = 0; i < fichiers->rowCount(); ++i) lus << fichiers->cellAt(i, 0)->text(QAccessible::Name);
    EXPECT_EQ(lus, (QStringList{"DEUX.RES", "Martin 2367.KVX", "UN.RES"}));
}

}  // namespace

namespace {

// Escape closes each questionnaire window as its close box does (the chooser, the runner
// and the report have no button for it): the window goes and the main menu is free again.
TEST_F(ClavierQCMTest, EscapeClosesEachQuestionnaireWindow) {
    struct Cas {
        const char* nom;
        std::function<void()> ouvrir;
        std::function<bool()> ouverte;
    };
    const Cas kCas[] = {
        {"ChoixQCM", [] { plat::Default<ChoixQCM>().Show(); }, [] { return plat::IsLoaded<ChoixQCM>(); }},
        {"QCMTZ2", [] { plat::Default<QCMTZ2>().Show(); }, [] { return plat::IsLoaded<QCMTZ2>(); }},
        {"ResultatQCM", [] { plat::Default<ResultatQCM>().Show(); }, [] { return plat::IsLoaded<ResultatQCM>(); }},
        {"NouvelQCM",
         [] {
             Vrok().NomFichierQCM = QStringLiteral("A.KVX");
             plat::Default<NouvelQCM>().Show();
         },
         [] { return plat::IsLoaded<NouvelQCM>(); }},
    };
    for (const Cas& k : kCas) {
        SCOPED_TRACE(k.nom);
        k.ouvrir();
        ASSERT_TRUE(k.ouverte());
        ASSERT_TRUE(focused()) << "the window opens with the keyboard on a control";
        touche(Qt::Key_Escape);
        EXPECT_FALSE(k.ouverte()) << "still open";
        EXPECT_TRUE(plat::Form::MainWindow() == nullptr || plat::Form::MainWindow()->isEnabled());
    }
}

// The runner tells a screen reader, away from the focus, whether the answer was right and
// the points: a status text announced after each answer, once.
TEST_F(ClavierQCMTest, TheRunnerAnnouncesEachVerdictAndThePoints) {
    test::EcouteLecteur lecteur;
    QCMTZ2& f = ouvrirQCM();
    touche(Qt::Key_Down);
    touche(Qt::Key_Return);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(f.L_points)->role(), QAccessible::StatusBar);
    int total = 0;
    for (int k = 0; k < 3; ++k) {
        const QString bonne = quizzes::QuestionQCM().BonneReponse.texte();
        // The right answer first, then wrong ones: the same points said twice.
        plat::CommandButton* bouton = nullptr;
        for (int p = 0; p < 4; ++p) {
            const QString lettre = QString(QChar('a' + (p + f.Rotation - 1) % 4));
            if ((k == 0) == (lettre == bonne)) bouton = std::array{f.B_A, f.B_B, f.B_C, f.B_D}[p];
        }
        ASSERT_TRUE(bouton);
        total += k == 0 ? 10 : 0;
        const QString verdict = (k == 0 ? QStringLiteral("Bonne réponse. ") : QStringLiteral("Mauvaise réponse. ")) +
                                QString::number(total) + QStringLiteral(" points");
        lecteur.evenements.clear();
        bouton->userClick();
        advance(50);
        int noms = 0;
        for (const auto& e : lecteur.evenements) noms += e.objet == f.L_points && e.type == QAccessible::NameChanged;
        EXPECT_EQ(noms, 1) << verdict.toStdString();
        EXPECT_EQ(lecteur.annonces(f.L_points), QStringList{verdict});
        // A name set on the label itself would be told by the toolkit once more, out of
        // the platform's hands: the verdict is what the label is read as, not its name.
        EXPECT_TRUE(f.L_points->accessibleName().isEmpty());
        EXPECT_EQ(test::Lu(f.L_points)->text(QAccessible::Name), verdict);
    }
}

}  // namespace
