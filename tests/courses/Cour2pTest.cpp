/*
 * Drives the second course through the shared fixture: open it, set NumPage and the ExerciceFait
 * flags, call AfficherPage, then move bars and click validation buttons. Each test then checks
 * captions, the score text, the last sound played, whether the calculator is loaded, and control
 * geometry. Positions are in twips, fifteen per pixel, so every pixel offset appears multiplied by
 * 15. Pages are reached by setting NumPage directly, with the exercises of earlier pages marked
 * done so the page buttons behave as they would after real answers. One test reads the slide SVGs
 * from the source tree instead of opening the course.
 */
#include <QXmlStreamReader>

#include "CoursFixture.h"

namespace {

using coursetest::CoursTest;
using courses::Calculatrice;
using courses::Cour2p;

class Cour2pTest : public CoursTest {
protected:
    // Shows a page as the page buttons would, every exercise before it done.
    Cour2p& surLaPage(int page) {
        // Flags are set for every exercise on pages before `page`, so the page buttons see the
        // state left by a learner who answered them all.
        Cour2p& c = ouvrir<Cour2p>();
        for (const courses::Exercice& e : courses::kExercices)
            if (e.page < page) c.ExerciceFait[e.drapeau] = true;
        // NumPage is set before AfficherPage because AfficherPage lays out the page held in
        // NumPage.
        c.NumPage = page;
        c.AfficherPage();
        return c;
    }
    // Sets a bar as the learner would leave it and validates its slot.
    void repondre(Cour2p& c, int slot, int valeurBarre) {
        // Slots are numbered from 1 and the control arrays from 0, so slot 3 uses VScroll[2].
        c.VScroll[slot - 1]->setValeur(valeurBarre);
        // Button names differ by slot: slot 1 is "B_Valider", while slot 3, for example, is
        // "B_valider3" with a lowercase v.
        click(slot == 1 ? QStringLiteral("B_Valider") : QStringLiteral("B_valider%1").arg(slot));
    }
};

TEST_F(Cour2pTest, RunsForwardThroughEveryPageToTwentyPointFifteen) {
    Cour2p& c = ouvrir<Cour2p>();
    EXPECT_EQ(legende(c.Label1), "1");
    EXPECT_EQ(c.Picture1->picture().size(), QSize(1000, 750));
    EXPECT_TRUE(c.Label4->isVisible());
    grab(c, "Cour2p_1.png");
    std::vector<int> vues{1};
    // The loop stops on reaching page 22, the end page, and vues must read 1 to 22 with no page
    // skipped or repeated.
    while (c.NumPage < 22) {
        const int page = c.NumPage;
        // On an exercise page the next button stays disabled and the calculator stays loaded until
        // each exercise of the page is answered; after that the reverse must hold.
        if (courses::EstPageExercice(page)) {
            EXPECT_FALSE(c.B_Pag_S->isEnabled()) << page;
            EXPECT_TRUE(plat::IsLoaded<Calculatrice>()) << page;
            EXPECT_EQ(c.B_Aide->isVisible(), courses::PageAvecAide(page)) << page;
            // The slots look alike.
            for (int s = 0; s < 8; ++s)
                if (c.Valider[s]->isVisible()) {
                    EXPECT_EQ(c.Valider[s]->font(), c.Valider[7]->font()) << page << "/" << s + 1;
                }
            grab(c, QStringLiteral("Cour2p_%1.png").arg(page));
            // Each exercise of this page is answered with its expected bar value, so each one must
            // play Bravo.wav.
            for (const courses::Exercice& e : courses::kExercices)
                if (e.page == page) {
                    repondre(c, e.slot, e.valeurBarre);
                    // What the box shows is the revealed value.
                    EXPECT_TRUE(c.Revelation[e.slot - 1]->Caption().startsWith(c.Text[e.slot - 1]->Text()))
                        << e.drapeau;
                    EXPECT_EQ(sounds.back(), "Bravo.wav") << e.drapeau;
                }
            EXPECT_TRUE(c.B_Pag_S->isEnabled()) << page;
            EXPECT_FALSE(plat::IsLoaded<Calculatrice>()) << page;
            grab(c, QStringLiteral("Cour2p_%1_fait.png").arg(page));
        } else {
            // Other pages are timed, so the loop waits for the timer to end before turning the
            // page; page 1 was already grabbed before the loop.
            finDePage(c);
            if (page > 1) grab(c, QStringLiteral("Cour2p_%1.png").arg(page));
        }
        click("B_Pag_S");
        vues.push_back(c.NumPage);
    }
    std::vector<int> attendu;
    for (int p = 1; p <= 22; ++p) attendu.push_back(p);
    EXPECT_EQ(vues, attendu);
    // 20,15 is the sum of every exercise's points, checked on its own in NombresTest.
    EXPECT_EQ(legende(c.Label9), "Performance : 20,15/20");
    EXPECT_TRUE(c.Picture1->picture().isNull());
    EXPECT_EQ(legende(c.Label2), QString::fromUtf8(courses::kTexteFinal));
    // The closing text alone: no line under it.
    for (const plat::Label* l : {c.Label3, c.Label4, c.Label5, c.Label6, c.Label7, c.Label8, c.Label10})
        EXPECT_FALSE(l->isVisible()) << l->Name().toStdString();
    EXPECT_TRUE(boxes.empty());
    grab(c, "Cour2p_22.png");

    // Going back skips the pages already done; nothing is scored twice.
    click("B_Pag_P");
    // From 22, two clicks back reach 20 and a third reaches 17, passing over 18 and 19, whose
    // exercises are done; forward from 17 returns straight to 20.
    click("B_Pag_P");
    EXPECT_EQ(c.NumPage, 20);
    click("B_Pag_P");
    EXPECT_EQ(c.NumPage, 17);
    click("B_Pag_S");
    EXPECT_EQ(c.NumPage, 20);
    // Revisiting answered pages leaves the score as it was.
    EXPECT_EQ(legende(c.Label9), "Performance : 20,15/20");
}

// On each exercise page, at 1024 by 768 and at 1920 by 1080, the calculator opens where
// it covers no answer slot: box, arrows, Valider, nor the value a validation reveals.
TEST_F(Cour2pTest, TheCalculatorOpensClearOfEverySlotAtBothScreenSizes) {
    for (const QSize ecran : {QSize(1024, 768), QSize(1920, 1080)}) {
        for (const int page : courses::kPagesExercices) {
            SCOPED_TRACE(testing::Message() << ecran.width() << " page " << page);
            Cour2p& c = ouvrir<Cour2p>();
            // Width and height are given in twips, so a 1024 pixel screen becomes 15360.
            c.Move(0, 0, ecran.width() * 15, ecran.height() * 15);
            // The layout is redone for the new window size before the page is shown, so the
            // calculator is placed for that size.
            c.MisEnPage();
            for (const courses::Exercice& e : courses::kExercices)
                if (e.page < page) c.ExerciceFait[e.drapeau] = true;
            c.NumPage = page;
            c.AfficherPage();
            ASSERT_TRUE(plat::IsLoaded<Calculatrice>());
            const Calculatrice& calc = plat::Default<Calculatrice>();
            // With a few pixels to spare (twips, on the screen = in the course window).
            const QRect fenetre =
                QRect(calc.Left(), calc.Top(), calc.Width(), calc.Height()).adjusted(-4 * 15, -4 * 15, 4 * 15, 4 * 15);
            EXPECT_TRUE(QRect(0, 0, c.Width(), c.Height()).contains(fenetre));
            const auto surEcran = [&](const plat::Control* w) {
                // Slot controls sit inside Picture1, so they are shifted by Picture1's origin to
                // compare them in window coordinates with the calculator.
                return rect(w).translated(c.Picture1->Left(), c.Picture1->Top());
            };
            int cases = 0;
            for (const courses::Exercice& e : courses::kExercices) {
                if (e.page != page) continue;
                const int i = e.slot - 1;
                ++cases;
                const plat::Control* controles[] = {c.Text[i], c.VScroll[i], c.Valider[i]};
                for (const plat::Control* w : controles) {
                    EXPECT_TRUE(w->widget()->isVisible()) << w->Name().toStdString();
                    EXPECT_FALSE(fenetre.intersects(surEcran(w))) << w->Name().toStdString();
                }
                // The revealed value only appears after validation, so it is checked after
                // answering.
                repondre(c, e.slot, e.valeurBarre);
                EXPECT_FALSE(fenetre.intersects(surEcran(c.Revelation[i]))) << e.slot;
            }
            // Guards against a page with no exercise, which would otherwise pass with nothing
            // checked.
            EXPECT_GT(cases, 0);
            if (ecran.width() == 1024) grab(c, QStringLiteral("Cour2p_%1_calculatrice.png").arg(page));
            // The course is unloaded so each screen size and page starts from a freshly opened
            // course.
            c.Unload();
        }
    }
}

// No slide up to an exercise page writes the value that exercise expects: a worked
// example on a lesson slide must not give the answer away.
TEST(Cour2pSlides, NoSlideGivesAnExerciseItsAnswer) {
    const auto texteDe = [](int diapo) {
        // The slide number is padded to two digits, so slide 7 is read from diapo07.svg.
        QFile f(QStringLiteral(B2_SOURCE_DIR "/assets/courses/seance2/diapo%1.svg").arg(diapo, 2, 10, QLatin1Char('0')));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << f.fileName().toStdString();
        QXmlStreamReader x(&f);
        QString texte;
        // dansTexte counts open <text> elements, so characters of elements nested inside a text
        // element are collected too.
        int dansTexte = 0;
        while (!x.atEnd()) {
            x.readNext();
            if (x.isStartElement() && x.name() == QLatin1String("text")) ++dansTexte;
            // Each closing text element ends a line, so text from separate elements is never
            // joined into a false number.
            if (x.isEndElement() && x.name() == QLatin1String("text")) --dansTexte, texte += QLatin1Char('\n');
            if (x.isCharacters() && dansTexte > 0) texte += x.text();
        }
        return texte;
    };
    int verifies = 0;
    for (const courses::Exercice& e : courses::kExercices) {
        // The value is the revelation up to its first space; for example, "53,48 Ohm" gives
        // "53,48".
        const QString valeur = QString::fromUtf8(e.revelation).section(QLatin1Char(' '), 0, 0);
        if (!valeur.contains(QLatin1Char(','))) continue;  // a bare "20" is in every "220 V"
        ++verifies;
        // Slides from 1 up to and including the exercise's own page are searched.
        for (int diapo = 1; diapo <= e.page; ++diapo)
            EXPECT_FALSE(texteDe(diapo).contains(valeur)) << "slide " << diapo << " writes " << valeur.toStdString();
    }
    // Ensures the comma filter still leaves most of the answers checked.
    EXPECT_GT(verifies, 10);
}

TEST_F(Cour2pTest, EachSlotIsJudgedOnItsOwnBar) {
    // Each case gives the page, the slot, the bar value, the text the box must show and whether
    // that answer is right. The bar's divisor depends on the exercise: 5348 shows as "53,48" on
    // page 6, but 200 shows as "20" on page 15.
    const struct {
        int page, slot, barre;
        const char* boite;
        bool juste;
    } cas[] = {
        {6, 1, 5348, "53,48", true},  {6, 1, 5347, "53,47", false}, {6, 1, 5349, "53,49", false},
        {6, 2, 522, "5,22", true},    {10, 1, 106, "1,06", true},   {10, 2, 120, "1,2", false},
        {11, 2, 1008, "10,08", true}, {15, 1, 200, "20", true},     {15, 4, 600, "60", true},
        {15, 5, 30, "3", false},      {15, 8, 300, "30", true},     {18, 4, 1995, "19,95", true},
        {18, 5, 1719, "171,9", true}, {18, 7, 905, "9,05", true},   {19, 1, 2197, "219,7", true},
        {19, 1, 2191, "219,1", false},
    };
    for (const auto& k : cas) {
        // Each case opens a fresh course with a score of 0, so a right answer scores exactly the
        // exercise's points and a wrong one takes nothing.
        Cour2p& c = surLaPage(k.page);
        repondre(c, k.slot, k.barre);
        EXPECT_EQ(c.Text[k.slot - 1]->Text().toStdString(), k.boite);
        EXPECT_EQ(sounds.back(), k.juste ? "Bravo.wav" : "SonMCM.wav") << k.page << "/" << k.slot;
        const courses::Exercice* e = courses::TrouverExercice(k.page, k.slot);
        EXPECT_EQ(c.Performance.centiemes(), k.juste ? e->points : 0) << k.page << "/" << k.slot;
        EXPECT_TRUE(c.ExerciceFait[e->drapeau]);
        EXPECT_FALSE(c.Valider[k.slot - 1]->isEnabled());
        EXPECT_TRUE(c.Revelation[k.slot - 1]->isVisible());
        // Unloaded so the next surLaPage opens a new course with its own score.
        c.Unload();
    }
}

TEST_F(Cour2pTest, TwoBarsMovedOnOnePageKeepTheirOwnValues) {
    Cour2p& c = surLaPage(6);
    // Both boxes show their bar's value from the start.
    EXPECT_EQ(c.Text[0]->Text(), "1,68");
    EXPECT_EQ(c.Text[1]->Text(), "0,24");
    // Both bars are set before either slot is validated, so each validation must read its own bar
    // and not the last one moved.
    c.VScroll[0]->setValeur(5348);
    c.VScroll[1]->setValeur(522);
    click("B_Valider");
    EXPECT_EQ(legende(c.Label2), "53,48 Ohm");
    // The revealed value sits 30 pixels below slot 1's box.
    EXPECT_EQ(c.Label2->Top(), c.Text[0]->Top() + 30 * 15);
    // With one of the two exercises answered, the page is not yet finished.
    EXPECT_FALSE(c.B_Pag_S->isEnabled());  // one of two done
    EXPECT_TRUE(plat::IsLoaded<Calculatrice>());
    click("B_valider2");
    // Together, the two page-6 exercises bring 2 points.
    EXPECT_EQ(legende(c.Label9), "Performance : 2/20");
    EXPECT_TRUE(c.B_Pag_S->isEnabled());
    EXPECT_FALSE(plat::IsLoaded<Calculatrice>());
    // The arrows move by their step, the upper one raising the value.
    Cour2p& d = surLaPage(19);
    EXPECT_EQ(d.Text[0]->Text(), "40,3");
    // On page 19 the step is 13 tenths: 40,3 goes to 41,6.
    d.VScroll[0]->fleche(true);
    EXPECT_EQ(d.Text[0]->Text(), "41,6");
    // 138 steps in all: 403 + 138 × 13 = 2197 tenths, shown as "219,7".
    for (int n = 1; n < 138; ++n) d.VScroll[0]->fleche(true);
    EXPECT_EQ(d.Text[0]->Text(), "219,7");
    EXPECT_EQ(d.VScroll[0]->haut(), 2379);
    EXPECT_EQ(d.VScroll[0]->bas(), 195);
}

TEST_F(Cour2pTest, WrongAnswersTakeHalfAPointOnlyFromAScoreAboveZero) {
    Cour2p& c = surLaPage(15);
    // Each right answer adds 85 hundredths and each wrong one takes 50 while the score is above 0:
    // 255 → 205 → 155 → 105 → 55 → 5, shown as 0,05.
    const int barres[8] = {200, 250, 150, 0, 0, 0, 0, 0};  // three right, five wrong
    for (int s = 1; s <= 8; ++s) repondre(c, s, barres[s - 1]);
    EXPECT_EQ(legende(c.Label9), "Performance : 0,05/20");
    // Label4 is placed 5 pixels right of slot 3's Valider button.
    EXPECT_EQ(c.Label4->Left(), c.Valider[2]->Left() + c.Valider[2]->Width() + 5 * 15);  // slot 3's reveal
    EXPECT_EQ(c.Revelation[0]->FontName(), c.Revelation[7]->FontName());
    EXPECT_EQ(legende(c.Revelation[0]), QString::fromUtf8("20 Ω"));
}

TEST_F(Cour2pTest, HelpCostsATenthAndShowsItsPictures) {
    Cour2p& c = surLaPage(10);
    // With the score at 0, asking for help charges nothing.
    click("B_Aide");  // at 0 nothing is charged
    EXPECT_EQ(legende(c.Label9), "Performance : 0/20");
    EXPECT_TRUE(c.Picture2->isVisible());
    EXPECT_EQ(c.Picture2->Left(), c.Picture1->Left() + 5 * 15);
    EXPECT_EQ(c.Picture2->Top(), c.Picture1->Top() + 370 * 15);
    EXPECT_TRUE(QRect(rect(c.Picture1)).contains(rect(c.Picture2)));
    EXPECT_FALSE(c.B_Aide->isEnabled());
    grab(c, "Cour2p_10_aide.png");
    c.Unload();

    Cour2p& d = surLaPage(11);
    // 300 hundredths is 3 points; help takes 10 hundredths, leaving 2,9.
    d.Performance = courses::Points::Centiemes(300);
    click("B_Aide");
    EXPECT_EQ(legende(d.Label9), "Performance : 2,9/20");
    EXPECT_TRUE(d.Picture4->isVisible());
    EXPECT_TRUE(d.Picture3->isVisible());
    EXPECT_EQ(d.Picture3->Left(), d.Picture4->Left());
    EXPECT_LE(d.Picture4->Top() + d.Picture4->Height(), d.Picture3->Top());
    // The help pictures leave the answer slots uncovered.
    for (int s = 0; s < 2; ++s) {
        // The slot area runs from the box's left edge to Valider's right edge, and is the box's
        // height plus 30 pixels for the revealed value below it.
        const QRect slot(d.Picture1->Left() + d.Text[s]->Left(), d.Picture1->Top() + d.Text[s]->Top(),
                         d.Valider[s]->Left() + d.Valider[s]->Width() - d.Text[s]->Left(), d.Text[s]->Height() + 30 * 15);
        EXPECT_FALSE(slot.intersects(rect(d.Picture4)));
        EXPECT_FALSE(slot.intersects(rect(d.Picture3)));
    }
    grab(d, "Cour2p_11_aide.png");
    // 0,05 becomes -0,05.
    d.Performance = courses::Points::Centiemes(5);
    // Called directly because the help button is disabled after its first use.
    d.B_Aide_Click();
    EXPECT_EQ(legende(d.Label9), "Performance : -0,05/20");
}

TEST_F(Cour2pTest, Page7ShowsItsInstructionAfterAboutASecond) {
    Cour2p& c = surLaPage(7);
    // At 1150 ms the label is still hidden; at 1450 ms it is shown, so the instruction appears
    // between the two.
    advance(1150);
    EXPECT_FALSE(c.Label6->isVisible());
    advance(300);
    EXPECT_TRUE(c.Label6->isVisible());
    EXPECT_EQ(legende(c.Label6), "Copiez le contenu de ce tableau.");
    EXPECT_EQ(c.Label6->Left(), 111 * 15);
    EXPECT_EQ(c.Label6->Top(), 660 * 15);
    EXPECT_EQ(c.Label6->Width(), 170 * 15);
    grab(c, "Cour2p_7.png");
    // Left before its tick, the instruction never comes.
    c.NumPage = 7;
    c.AfficherPage();
    click("B_Pag_P");
    advance(3000);
    EXPECT_FALSE(c.Label6->isVisible());
}

TEST_F(Cour2pTest, ClosingTheCourseClosesTheCalculatorAndEndsItsPage) {
    surLaPage(6);
    ASSERT_TRUE(plat::IsLoaded<Calculatrice>());
    // Closing the course with its button must unload the calculator too.
    click("B_Fermer");
    EXPECT_FALSE(plat::IsLoaded<Calculatrice>());
    Cour2p& c = surLaPage(2);
    advance(50);
    c.Unload();  // closed by another path than its button
    // 5 s is longer than the 4 s page timer, so a timer left running after Unload would have fired
    // by now.
    advance(5000);
    EXPECT_FALSE(plat::IsLoaded<Cour2p>());
    // Opened again: title slide, score 0, every exercise undone.
    Cour2p& d = ouvrir<Cour2p>();
    EXPECT_EQ(d.NumPage, 1);
    EXPECT_EQ(d.Performance.centiemes(), 0);
    for (bool f : d.ExerciceFait) EXPECT_FALSE(f);
}

// A slide turned leaves no pixels behind: the course holds its slides, but only the one
// shown is decoded, from the title to the end page; the closed course keeps none.
TEST_F(Cour2pTest, OnlyTheSlideShownIsKeptDecoded) {
    // The baseline is taken before the course opens, so only the course's own pixels are counted.
    const qsizetype avant = plat::ShownPictureBytes();
    Cour2p& c = ouvrir<Cour2p>();
    const auto montree = [&] {
        (void)c.grab();  // painted as on the screen
        return plat::ShownPictureBytes() - avant;
    };
    const qsizetype titre = montree();
    // One slide of 1000 × 750 pixels at 3 bytes per pixel is 2,250,000 bytes.
    const qsizetype uneDiapo = 1000 * 750 * 3;
    // The title page must hold at least one decoded slide.
    ASSERT_GE(titre, uneDiapo);
    for (int page = 2; page <= 22; ++page) {
        for (const courses::Exercice& e : courses::kExercices)
            if (e.page < page) c.ExerciceFait[e.drapeau] = true;
        c.NumPage = page;
        c.AfficherPage();
        finDePage(c);
        if (page < 22) {
            // Every page but the end page has a slide; on page 22 Picture1 is empty.
            EXPECT_FALSE(c.diapositive().isEmpty()) << page;
        }
        // The slide shown, the course's own pictures, nothing of the slides before.
        EXPECT_LT(montree(), titre + uneDiapo / 2) << "page " << page;
    }
    c.Unload();
    // After the unload, 100 ms of harness time passes before counting.
    advance(100);
    EXPECT_LT(plat::ShownPictureBytes() - avant, uneDiapo / 2);
}

TEST_F(Cour2pTest, Page19OpensTheCalculatorBesideTheSlideAndShowsTheWorkedSolution) {
    Cour2p& c = surLaPage(19);
    Calculatrice& calc = plat::Default<Calculatrice>();
    const QRect calculatrice(calc.Left(), calc.Top(), calc.Width(), calc.Height());
    // The calculator is placed 441 pixels right of and 520 pixels below the slide's corner.
    EXPECT_EQ(calc.Left(), c.Picture1->Left() + 441 * 15);
    EXPECT_EQ(calc.Top(), c.Picture1->Top() + 520 * 15);
    repondre(c, 1, 2197);
    EXPECT_EQ(legende(c.Label2), "219,7 V");
    EXPECT_TRUE(c.Picture7->isVisible());
    // Under the drawing, left of the calculator, above the slide's footer line (712 pixels
    // down the slide).
    EXPECT_EQ(c.Picture7->Left(), c.Picture1->Left() + 101 * 15);
    EXPECT_EQ(c.Picture7->Top(), c.Picture1->Top() + 460 * 15);
    EXPECT_LE(c.Picture7->Top() + c.Picture7->Height(), c.Picture1->Top() + 712 * 15);
    EXPECT_FALSE(rect(c.Picture7).intersects(calculatrice.adjusted(-4 * 15, -4 * 15, 4 * 15, 4 * 15)));
    EXPECT_LE(c.Picture7->Width(), 335 * 15);
    // On a fresh score, 1,25 is the points of page 19's single exercise.
    EXPECT_EQ(legende(c.Label9), "Performance : 1,25/20");
    grab(c, "Cour2p_19_fait.png");
}

}  // namespace
