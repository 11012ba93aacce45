// The run report: header, rows, success rate, printing.
#include "QuizFixture.h"

#include <QAccessible>

#include <functional>

#include "quizzes/ResultatQCM.h"

using namespace shell;

using quizzes::ResultatQCM;

using quizzes::FicheQuestion;
using quizzes::FicheResultat;

namespace {

struct ResultatTest : qz::QuizTest {
    static FicheResultat reponse(int k, int points, const QString& nom = "ELEVE", const QString& qcm = "QCMV1") {
        FicheResultat r;
        r.NomUtilisateur = nom;
        r.Questionnaire = qcm;
        r.DateHeure = QStringLiteral("13/12/2009 - 14:23:05");
        // Question numbers start at 3, so the first row shows "3".
        r.NumQuestion = static_cast<int16_t>(k + 2);
        r.Theme = QStringLiteral("Thème numéro %1 un peu long").arg(k);
        r.BonneReponse = QStringLiteral("a");
        // The user's letter matches the right one only when points are non-zero.
        r.ReponseUtilisateur = points ? QStringLiteral("a") : QStringLiteral("d");
        r.Points = static_cast<int16_t>(points);
        return r;
    }
    // A result file whose answers score the given points.
    void ecrire(const QString& nom, const std::vector<int>& points, const QString& qui = "ELEVE",
                const QByteArray& fin = {}) {
        QByteArray b;
        // Result k + 1 is written as record k + 1, each 72 bytes, back to back.
        for (size_t k = 0; k < points.size(); ++k) b += quizzes::CodecResultat().encoder(reponse(int(k) + 1, points[k], qui));
        poser("Résultats/" + nom, b + fin);
    }
    ResultatQCM& ouvrir() {
        ResultatQCM& f = plat::Default<ResultatQCM>();
        f.Show();
        return f;
    }
    void choisir(ResultatQCM& f, const QString& nom) {
        // Selects the list entry with exactly that name. A FAIL inside the helper only leaves the
        // helper.
        for (int i = 0; i < f.File1->ListCount(); ++i)
            if (f.File1->List(i) == nom) return chooseItem("File1", i);
        FAIL() << "no " << nom.toStdString();
    }
    static int lignesVisibles(const ResultatQCM& f) {
        int n = 0;
        // Rows shown are counted by their visible question labels.
        for (const plat::Label* l : f.LQuestion) n += l->Visible() ? 1 : 0;
        return n;
    }
};

TEST_F(ResultatTest, EachFileShowsItsOwnRowsHeaderAndRate) {
    ecrire("A    1.KVX", {10, 10, 10, 0, 10, 0, 10, 10});
    ecrire("B    2.KVX", {10, 10, 0}, "BERNARD");
    std::vector<int> vingtCinq(25, 0);
    // Odd k scores 10, so 10 of the first 20 are right: 100 points over 20 answers gives 50.
    for (int k = 0; k < 20; ++k) vingtCinq[k] = k % 2 ? 10 : 0;  // 10 right among the first 20
    // These 5 answers are past the 20 rows, so they change neither the rows nor the rate.
    for (int k = 20; k < 25; ++k) vingtCinq[k] = 10;            // never read
    ecrire("C    3.KVX", vingtCinq);
    // 72 + 36 = 108 bytes count as 2 records (1.5 rounded to even), so the rate is 10 points over
    // 2 answers.
    ecrire("E    5.KVX", {10}, "ELODIE", QByteArray(36, 'x'));  // 1.5 records: a damaged file

    ResultatQCM& f = ouvrir();
    EXPECT_TRUE(MenuVerrouille());
    EXPECT_EQ(lignesVisibles(f), 0);
    EXPECT_FALSE(f.Label2->Visible());
    // Positions land on whole pixels (15 twips).
    EXPECT_NEAR(f.LQuestion[0]->Top(), 1140, 15);
    // The 20 rows are 360 twips apart: (7980 − 1140) / 19 = 360.
    EXPECT_NEAR(f.LQuestion[19]->Top(), 7980, 15);
    EXPECT_NEAR(f.LP[0]->Left(), 6995, 15);
    EXPECT_NEAR(f.L_Date2->Left(), 7995, 15);

    struct Cas { QString fichier; int lignes; QString taux; QString qui; };
    const Cas cas[] = {
        {"A    1.KVX", 8, "75", "ELEVE          "},
        {"B    2.KVX", 3, "66", "BERNARD        "},  // 200 / 3 = 66.67, rounded down
        {"C    3.KVX", 20, "50", "ELEVE          "},
        {"E    5.KVX", 2, "50", "ELODIE         "},
    };
    for (const Cas& c : cas) {
        choisir(f, c.fichier);
        EXPECT_EQ(lignesVisibles(f), c.lignes) << c.fichier.toStdString();
        EXPECT_EQ(f.Label2->Caption(), QStringLiteral("Taux de réussite : %1 %").arg(c.taux)) << c.fichier.toStdString();
        EXPECT_EQ(f.L_Utilisateur2->Caption(), c.qui);
        // The form's counters read 0 after each file is shown, so totals never carry from one file
        // to the next.
        EXPECT_EQ(f.NbReponses, 0);
        EXPECT_EQ(f.TotalPoints, 0);
    }
    // The damaged-file warning is the latest message box.
    EXPECT_TRUE(textesDesBoites().last().contains(QStringLiteral("est endommagé")));
    // The damaged file's incomplete record shows as a blank answer.
    EXPECT_EQ(f.LP[1]->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.LRU[1]->Caption(), QString());

    choisir(f, "A    1.KVX");
    EXPECT_EQ(f.LQuestion[0]->Caption(), QStringLiteral("3"));
    // The record's 20-character theme is shown cut to 19 characters.
    EXPECT_EQ(f.LTH[0]->Caption(), QStringLiteral("Thème numéro 1 un p"));  // 19 of 20 characters
    EXPECT_EQ(f.LBR[3]->Caption(), QStringLiteral("a"));
    EXPECT_EQ(f.LRU[3]->Caption(), QStringLiteral("d"));
    EXPECT_EQ(f.LP[3]->Caption(), QStringLiteral("0"));
    EXPECT_EQ(f.L_Questionnaire2->Caption(), QStringLiteral("QCMV1     "));
    EXPECT_EQ(f.L_Date2->Caption(), QStringLiteral("13/12/2009 - 14:23:05"));
    grab(f, "ResultatQCM.png");

    // Unloading the report releases the menu lock.
    f.Unload();
    EXPECT_FALSE(MenuVerrouille());
    ResultatQCM& g = ouvrir();  // a fresh report
    EXPECT_EQ(lignesVisibles(g), 0);
    EXPECT_FALSE(g.Label2->Visible());
}

TEST_F(ResultatTest, PrintsTheReportWithoutTheListAndTheButton) {
    ecrire("A    1.KVX", {10, 0});
    ResultatQCM& f = ouvrir();
    choisir(f, "A    1.KVX");
    click("B_Imprimer");
    ASSERT_EQ(prints.jobs.size(), 1u);
    const QImage page = prints.jobs[0].source;
    // The page is the form's client area at the same size.
    EXPECT_EQ(page.size(), f.GrabClient().size());
    // The list's pale yellow is not on the page; the rate's dark red is.
    int jaune = 0, rouge = 0;
    for (int y = 0; y < page.height(); ++y)
        for (int x = 0; x < page.width(); ++x) {
            const QColor c = page.pixelColor(x, y);
            // Exact pale yellow of the list; a single such pixel means the list was printed.
            jaune += c == QColor(255, 255, 192);
            rouge += c.red() > 150 && c.green() < 60 && c.blue() < 60;
        }
    EXPECT_EQ(jaune, 0);
    EXPECT_GT(rouge, 20);
    // The widgets left off the page are shown again after printing.
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label1, f.File1, f.B_Imprimer}) EXPECT_TRUE(w->isVisible());

    // Makes the next print job fail with this text, to check the message box and that the widgets
    // are shown again after a failure too.
    prints.failWith = QStringLiteral("imprimante hors ligne");
    click("B_Imprimer");
    EXPECT_TRUE(boxes.back().text.startsWith(QStringLiteral("Impossible d'imprimer la feuille.")));
    for (QWidget* w : std::initializer_list<QWidget*>{f.Label1, f.File1, f.B_Imprimer}) EXPECT_TRUE(w->isVisible());
}

TEST(TauxDeReussite, WholePartOfTheRate) {
    struct Cas { int points, reponses, taux; };
    // The cases show the rate as floor(10 × points / answers), 0 with no answers and no cap at
    // 100: 50 points over 8 answers gives 62.5, so 62.
    const Cas cas[] = {{0, 0, 0}, {20, 3, 66}, {100, 10, 100}, {10, 3, 33}, {50, 8, 62}, {4000, 20, 2000}};
    for (const Cas& c : cas) EXPECT_EQ(ResultatQCM::TauxDeReussite(c.points, c.reponses), c.taux);
}

}  // namespace

namespace {

// Every node a screen reader can reach under `a`.
void parcourir(QAccessibleInterface* a, const std::function<void(QAccessibleInterface*)>& voir) {
    // Depth-first, each node before its children; null children are skipped.
    voir(a);
    for (int i = 0; i < a->childCount(); ++i)
        if (QAccessibleInterface* c = a->child(i)) parcourir(c, voir);
}

// The report as a screen reader reads it: one table with its column titles and a row per
// answer shown, described by who answered which questionnaire and when; before a file is
// chosen, no placeholder is read as data, and the table has no row.
TEST_F(ResultatTest, TheReportIsOneTableWithColumnHeaders) {
    ecrire("A    1.KVX", {10, 0, 10});
    ResultatQCM& f = ouvrir();
    QAccessibleInterface* fenetre = QAccessible::queryAccessibleInterface(&f);
    QAccessibleTableInterface* table = nullptr;
    QAccessibleInterface* noeudTable = nullptr;
    QStringList lus;
    parcourir(fenetre, [&](QAccessibleInterface* a) {
        // Keeps the last table node met and its table interface.
        if (a->role() == QAccessible::Table && a->tableInterface()) table = a->tableInterface(), noeudTable = a;
        // Collects the names of the visible static texts, as a screen reader would read them.
        if (a->role() == QAccessible::StaticText && !a->state().invisible) lus << a->text(QAccessible::Name);
    });
    ASSERT_TRUE(table);
    for (const char* tenant : {"NomUtilisateur", "NomQuestionnaire", "Date"})
        EXPECT_FALSE(lus.contains(QString::fromLatin1(tenant))) << tenant;
    EXPECT_EQ(table->rowCount(), 0);
    EXPECT_EQ(table->columnCount(), 5);
    EXPECT_EQ(table->columnDescription(2), QStringLiteral("Bonne réponse"));
    EXPECT_EQ(lus.filter(QStringLiteral("N° Question")).size(), 0) << "the titles are the table's, not loose labels";

    choisir(f, "A    1.KVX");
    ASSERT_EQ(table->rowCount(), 3);
    // Row index 1 is the second answer: question 2 + 2 = 4, user letter 'd' since it scores 0.
    // startsWith is used because cells may carry the rest of the theme or padding.
    const QStringList ligne2{"4", "Thème numéro 2", "a", "d", "0"};
    for (int c = 0; c < 5; ++c) {
        QAccessibleInterface* cellule = table->cellAt(1, c);
        ASSERT_TRUE(cellule);
        EXPECT_EQ(cellule->role(), QAccessible::Cell);
        EXPECT_TRUE(cellule->text(QAccessible::Name).startsWith(ligne2[c])) << cellule->text(QAccessible::Name).toStdString();
        const auto entete = cellule->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(entete.size(), 1);
        EXPECT_EQ(entete[0]->role(), QAccessible::ColumnHeader);
    }
    // The table's description names the user and the questionnaire of the file chosen.
    EXPECT_TRUE(noeudTable->text(QAccessible::Description).contains(QStringLiteral("ELEVE")));
    EXPECT_TRUE(noeudTable->text(QAccessible::Description).contains(QStringLiteral("QCMV1")));
}

}  // namespace
