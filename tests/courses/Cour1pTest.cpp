#include <QStyle>

#include "CoursFixture.h"

namespace {

using coursetest::CoursTest;
using courses::Cour1p;

class Cour1pTest : public CoursTest {
protected:
    // The box around every pixel that differs from the background.
    static QRect encreDe(const QImage& img, QColor fond) {
        QRect r;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor p = img.pixelColor(x, y);
                const int ecart =
                    std::abs(p.red() - fond.red()) + std::abs(p.green() - fond.green()) + std::abs(p.blue() - fond.blue());
                if (ecart > 60)
                    r |= QRect(x, y, 1, 1);
            }
        return r;
    }
    // From the title slide to the first question.
    Cour1p& jusquAuQuestionnaire() {
        Cour1p& c = ouvrir<Cour1p>();
        for (int p = 1; p <= 7; ++p) click("B_Pag_S");
        click("B_Pag_S");
        return c;
    }
    // Answers the question on screen (the right one is always option 0) and waits for
    // the next one.
    void repondre(Cour1p& c, bool juste) {
        const int q = c.NumQuestion, page = c.NumPage;
        click(juste ? "Option1(0)" : "Option1(2)");
        click("B_Valider");
        ASSERT_TRUE(runUntil([&] { return c.NumQuestion != q || c.NumPage != page; }, 4000));
    }
};

TEST_F(Cour1pTest, RunsFromTheTitleSlideThroughTheTimedPagesToTheEvaluation) {
    Cour1p& c = ouvrir<Cour1p>();
    EXPECT_EQ(legende(c.Label1), "0");
    EXPECT_EQ(c.diapositive(), "Seance1/Diapo0.emf");
    EXPECT_EQ(c.Picture1->picture().size(), QSize(1000, 750));
    // The caption line inside the title slide, above its bottom edge.
    EXPECT_TRUE(c.Label4->isVisible());
    EXPECT_EQ(c.Label4->Top() + c.Label4->Height() + 101 * 15, c.Picture1->Height());
    EXPECT_TRUE(QRect(0, 0, c.Picture1->Width(), c.Picture1->Height()).contains(rect(c.Label4)));
    // Only the lightning flash until the first performance update.
    EXPECT_FALSE(c.Label9->isVisible());
    EXPECT_EQ(c.Picture5->Width(), c.Image1->Width());
    grab(c, "Cour1p_0.png");

    click("B_Pag_P");  // nothing before the title slide
    EXPECT_EQ(c.NumPage, 0);

    const int illustrations[8] = {0, 3, 3, 2, 0, 0, 0, 0};
    for (int p = 1; p <= 7; ++p) {
        click("B_Pag_S");
        EXPECT_EQ(legende(c.Label1), QString::number(p));
        finDePage(c);
        EXPECT_EQ(c.diapositive(), QStringLiteral("Seance1/Diapo%1.emf").arg(p));
        EXPECT_FALSE(c.Label4->isVisible());
        // Each illustration shows inside the slide, clear of the others.
        std::vector<QRect> vues;
        for (plat::PictureBox* b : {c.Picture2, c.Picture3, c.Picture4})
            if (b->isVisible()) vues.push_back(rect(b));
        EXPECT_EQ(int(vues.size()), illustrations[p]) << "page " << p;
        for (size_t i = 0; i < vues.size(); ++i) {
            EXPECT_TRUE(rect(c.Picture1).contains(vues[i])) << "page " << p;
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(vues[i].intersects(vues[j])) << "page " << p;
        }
        grab(c, QStringLiteral("Cour1p_%1.png").arg(p));
    }
    EXPECT_TRUE(boxes.empty());

    click("B_Pag_S");
    EXPECT_EQ(c.NumPage, 19);
    EXPECT_FALSE(c.B_Pag_P->isEnabled());
    EXPECT_FALSE(c.B_Pag_S->isEnabled());
    EXPECT_TRUE(c.Picture1->picture().isNull());  // question 1 empties the slide area
    EXPECT_EQ(legende(c.Label2), "EVALUATION");
    EXPECT_EQ(legende(c.Label6), "1");
    EXPECT_EQ(legende(c.Label3), QString::fromUtf8(courses::kQuestions[0].texte));
    EXPECT_EQ(legende(c.Label9), "Performance : 0/20");
    EXPECT_FALSE(c.B_Valider->isEnabled());
    grab(c, "Cour1p_19.png");
}

// On a 1024 by 768 screen the slide nearly fills the window and the page panel lies over
// its top edge: the illustrations of the slide's top right corner are placed below it.
TEST_F(Cour1pTest, IllustrationsStayClearOfThePagePanelOnALowScreen) {
    Cour1p& c = ouvrir<Cour1p>();
    c.Move(0, 0, 1024 * 15, 768 * 15);  // the window covers the screen
    c.MisEnPage();
    for (int p = 1; p <= 3; ++p) {
        SCOPED_TRACE(p);
        click("B_Pag_S");
        finDePage(c);
        ASSERT_LT(c.Picture1->Top(), c.Picture6->Top() + c.Picture6->Height());
        std::vector<QRect> vues;
        for (plat::PictureBox* b : {c.Picture2, c.Picture3, c.Picture4})
            if (b->isVisible()) vues.push_back(rect(b));
        ASSERT_FALSE(vues.empty());
        for (size_t i = 0; i < vues.size(); ++i) {
            EXPECT_FALSE(vues[i].intersects(rect(c.Picture6)));
            EXPECT_TRUE(rect(c.Picture1).contains(vues[i]));
            for (size_t j = 0; j < i; ++j) EXPECT_FALSE(vues[i].intersects(vues[j]));
        }
    }
}

TEST_F(Cour1pTest, LeavingATimedPageEndsItsScript) {
    Cour1p& c = ouvrir<Cour1p>();
    click("B_Pag_S");
    ASSERT_TRUE(runUntil([&] { return c.Picture2->isVisible(); }, 1500));
    EXPECT_FALSE(c.Picture3->isVisible());
    click("B_Pag_P");  // between the first and second illustration
    EXPECT_FALSE(c.Picture2->isVisible());
    advance(5000);
    EXPECT_FALSE(c.Picture3->isVisible());
    EXPECT_FALSE(c.Picture4->isVisible());
    EXPECT_EQ(c.diapositive(), "Seance1/Diapo0.emf");
    EXPECT_TRUE(c.Label4->isVisible());

    // Next on page 7 before its first tick: its slide never comes over the question.
    for (int p = 1; p <= 7; ++p) click("B_Pag_S");
    click("B_Pag_S");
    advance(5000);
    EXPECT_TRUE(c.Picture1->picture().isNull());
    EXPECT_EQ(c.NumPage, 19);
}

TEST_F(Cour1pTest, EvaluationScoresEachQuestionOnceAndEndsOnTheClosingText) {
    Cour1p& c = jusquAuQuestionnaire();
    // Wrong answers at 0 keep 0; right, wrong, right gives 1,5.
    const struct {
        bool juste;
        const char* score;
    } suite[] = {{false, "0"}, {false, "0"}, {true, "1"}, {false, "0,5"}, {true, "1,5"}, {false, "1"},
                 {false, "0,5"}, {false, "0"}, {true, "1"}, {true, "2"}};
    int q = 1;
    for (const auto& s : suite) {
        EXPECT_EQ(legende(c.Label6), QString::number(q));
        repondre(c, s.juste);
        EXPECT_EQ(sounds.back(), s.juste ? "Bravo.wav" : "SonMCM.wav");
        EXPECT_EQ(legende(c.Label9).toStdString(), std::string("Performance : ") + s.score + "/20");
        ++q;
    }
    for (; q <= 20; ++q) repondre(c, true);
    EXPECT_EQ(legende(c.Label9), "Performance : 12/20");
    EXPECT_EQ(c.NumPage, 20);
    EXPECT_EQ(c.NumQuestion, 20);
    EXPECT_EQ(legende(c.Label2), QString::fromUtf8(courses::kTexteFinal));
    EXPECT_TRUE(c.Label2->isVisible());
    EXPECT_EQ(c.Label2->Width(), 550 * 15);
    EXPECT_EQ(c.Label2->Left(), (c.Picture1->Width() - c.Label2->Width()) / 2);
    EXPECT_EQ(c.Label2->Top(), 140 * 15);
    for (plat::Control* w : std::initializer_list<plat::Control*>{c.B_Valider, c.Option1[0], c.Option1[3], c.Label3, c.Label6})
        EXPECT_FALSE(w->widget()->isVisible()) << w->Name().toStdString();
    EXPECT_FALSE(c.B_Pag_S->isEnabled());
    grab(c, "Cour1p_20.png");
}

TEST_F(Cour1pTest, AnswersStandInOneOfTheFourRotations) {
    // The draw r gives the rotation int(4r + 1); the right answer (option 0) stands first,
    // fourth, third or second; the button stands under the last option.
    const struct {
        double r;
        int rangJuste;  // 0 = top
        int derniere;
    } cas[] = {{0.0, 0, 3}, {0.3, 3, 0}, {0.6, 2, 1}, {0.99, 1, 2}};
    Cour1p& c = jusquAuQuestionnaire();
    for (const auto& k : cas) {
        fixRandom({k.r});
        c.AfficherPage();
        std::vector<std::pair<int, int>> ordre;  // (top, index)
        for (int i = 0; i < 4; ++i) ordre.push_back({c.Option1[i]->Top(), i});
        std::sort(ordre.begin(), ordre.end());
        for (int n = 0; n < 4; ++n) EXPECT_EQ(ordre[n].second, (ordre[0].second + n) % 4);  // cyclic order kept
        EXPECT_EQ(ordre[k.rangJuste].second, 0) << k.r;
        EXPECT_EQ(ordre[3].second, k.derniere);
        EXPECT_EQ(ordre[1].first - ordre[0].first, 70 * 15);
        const plat::OptionButton* bas = c.Option1[k.derniere];
        EXPECT_EQ(c.B_Valider->Top(), bas->Top() + bas->Height() + 30 * 15);
        EXPECT_EQ(c.B_Valider->Left(), bas->Left() + c.B_Valider->Width());
        for (const plat::OptionButton* o : c.Option1) EXPECT_FALSE(o->Value());
    }
}

// Every answer of every question shows whole, in each of the four orders, on a 1024 by
// 768 screen and on a 1920 by 1080 one, and where the text takes more room than here (a
// wider font on another machine, drawn as a narrower slide): a long answer wraps within
// its option, the four options keep one font and one height, nothing leaves the slide.
TEST_F(Cour1pTest, EveryAnswerShowsWholeInEachOrderAtBothScreenSizes) {
    Cour1p& c = jusquAuQuestionnaire();
    const QStyle* st = c.Option1[0]->style();
    const int marque = st->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, c.Option1[0]) +
                       st->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, c.Option1[0]);
    const struct {
        QSize ecran;
        int largeurDiapo;  // pixels; 0: as shown
    } cas[] = {{{1024, 768}, 0}, {{1920, 1080}, 0}, {{1024, 768}, 600}};
    for (const auto& k : cas) {
        c.Move(0, 0, k.ecran.width() * 15, k.ecran.height() * 15);
        c.MisEnPage();
        if (k.largeurDiapo) c.Picture1->setWidth(k.largeurDiapo * 15);
        int deuxLignes = 0;
        for (int q = 1; q <= 20; ++q) {
            for (const double r : {0.0, 0.3, 0.6, 0.99}) {
                SCOPED_TRACE(testing::Message() << k.ecran.width() << "/" << k.largeurDiapo << " q" << q << " r" << r);
                c.NumQuestion = static_cast<int16_t>(q);
                fixRandom({r});
                c.AfficherPage();
                const QRect zone(0, 0, c.Picture1->Width(), c.Picture1->Height());
                EXPECT_TRUE(QRect(0, 0, c.Width(), c.Height()).contains(rect(c.Picture1)));
                EXPECT_TRUE(zone.contains(rect(c.Label3)));
                for (courses::OptionReponse* o : c.Option1) {
                    EXPECT_EQ(o->font(), c.Option1[0]->font());
                    EXPECT_EQ(o->height(), c.Option1[0]->height());
                    EXPECT_TRUE(zone.contains(rect(o)));
                    EXPECT_FALSE(rect(o).intersects(rect(c.Label3)));
                    // The text, wrapped beside the round box, fits the option.
                    const int largeur = o->width() - marque;
                    const QRect texte = o->fontMetrics().boundingRect(QRect(0, 0, largeur, 10000),
                                                                      Qt::TextWordWrap | Qt::AlignLeft, o->Caption());
                    EXPECT_LE(texte.width(), largeur) << o->Caption().toStdString();
                    EXPECT_LE(texte.height(), o->height()) << o->Caption().toStdString();
                    if (o->lignes().size() > 1) ++deuxLignes;
                    // And so it draws: no ink on the option's right or bottom edge.
                    if (r == 0.0) {
                        const QRect encre = encreDe(o->grab().toImage(), o->palette().color(QPalette::Window));
                        EXPECT_LT(encre.right(), o->width() - 2) << o->Caption().toStdString();
                        EXPECT_LT(encre.bottom(), o->height() - 1) << o->Caption().toStdString();
                    }
                    for (const courses::OptionReponse* autre : c.Option1)
                        if (autre != o) {
                            EXPECT_FALSE(rect(o).intersects(rect(autre)));
                        }
                }
                EXPECT_TRUE(zone.contains(rect(c.B_Valider)));
            }
        }
        // Here the answers keep to one line; on the narrow slide the long ones wrap.
        EXPECT_EQ(deuxLignes > 0, k.largeurDiapo > 0);
    }
}

// A click on the second line of a wrapped answer chooses it, as on its first line.
TEST_F(Cour1pTest, TheSecondLineOfAWrappedAnswerChoosesIt) {
    Cour1p& c = jusquAuQuestionnaire();
    c.Picture1->setWidth(600 * 15);
    c.NumQuestion = 17;
    fixRandom({0.0});
    c.AfficherPage();
    const courses::OptionReponse* o = c.Option1[0];
    ASSERT_GE(o->lignes().size(), 2);
    // Near the foot of the second line's first words (the lines stand centred).
    const int y = o->height() / 2 + o->fontMetrics().lineSpacing() - 3;
    clickAt("Option1(0)", 40 * 15.0f, y * 15.0f);
    EXPECT_TRUE(o->Value());
    EXPECT_TRUE(c.B_Valider->isEnabled());
    EXPECT_TRUE(c.ReponseJuste);
    grab(c, "Cour1p_19_q17_etroit.png");
}

TEST_F(Cour1pTest, ClicksDuringThePauseScoreNothingMore) {
    Cour1p& c = jusquAuQuestionnaire();
    click("Option1(0)");
    click("B_Valider");
    EXPECT_TRUE(c.enPause());
    click("Option1(0)");
    EXPECT_FALSE(c.B_Valider->isEnabled());
    c.B_Valider_Click();  // even reached directly, the question is scored once
    ASSERT_TRUE(runUntil([&] { return c.NumQuestion == 2; }, 4000));
    EXPECT_EQ(legende(c.Label9), "Performance : 1/20");
    EXPECT_EQ(sounds, QStringList{"Bravo.wav"});
    advance(5000);
    EXPECT_EQ(c.NumQuestion, 2);
}

TEST_F(Cour1pTest, ThePauseLastsMoreThanTwoSecondsAndAtMostThree) {
    Cour1p& c = jusquAuQuestionnaire();
    click("Option1(1)");
    const uint32_t debut = plat::GetTickCount();
    click("B_Valider");
    ASSERT_TRUE(runUntil([&] { return c.NumQuestion == 2; }, 4000));
    const uint32_t duree = plat::TicksSince(debut);
    EXPECT_GT(duree, 2000u);
    EXPECT_LE(duree, 3100u);
}

TEST_F(Cour1pTest, ClosingDuringATimedPageOrThePauseEndsCleanly) {
    {
        Cour1p& c = ouvrir<Cour1p>();
        click("B_Pag_S");
        advance(1500);
        EXPECT_TRUE(c.pageMinuteeEnCours());
        click("B_Fermer");
        advance(5000);
        EXPECT_FALSE(plat::IsLoaded<Cour1p>());
    }
    {
        jusquAuQuestionnaire();
        click("Option1(0)");
        click("B_Valider");
        click("B_Fermer");
        advance(5000);
        EXPECT_FALSE(plat::IsLoaded<Cour1p>());
    }
    // Opened again: the title slide, a score of 0, the first question to come.
    Cour1p& c = ouvrir<Cour1p>();
    EXPECT_EQ(c.NumPage, 0);
    EXPECT_EQ(c.NumQuestion, 1);
    EXPECT_EQ(c.textePerformance(), "Performance : 0/20");
    EXPECT_TRUE(c.Label4->isVisible());
}

TEST_F(Cour1pTest, AMissingSlideIsNamedOnceAndThePageGoesOn) {
    ASSERT_TRUE(QFile::remove(appPath("Seance1/Diapo1.svg")));
    Cour1p& c = ouvrir<Cour1p>();
    click("B_Pag_S");
    finDePage(c);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_TRUE(boxes[0].text.contains("Seance1\\Diapo1.emf")) << boxes[0].text.toStdString();
    EXPECT_TRUE(c.Picture1->picture().isNull());
    EXPECT_TRUE(c.Picture2->isVisible());
    EXPECT_TRUE(c.Picture4->isVisible());
    click("B_Pag_P");
    click("B_Pag_S");
    finDePage(c);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(Cour1pTest, TheTickCounterNeverWraps) {
    Cour1p& c = ouvrir<Cour1p>();
    c.Tic = 32767;
    advance(250);
    EXPECT_EQ(c.Tic, 32769);
    click("B_Pag_S");
    finDePage(c);
    EXPECT_TRUE(c.Picture4->isVisible());
}

TEST_F(Cour1pTest, AlternatingCurrentAnimationRunsOnlyOnPage14) {
    Cour1p& c = ouvrir<Cour1p>();
    c.Picture3->hide();
    c.AnimCourantAlternatif();
    EXPECT_FALSE(c.animationEnCours());  // not page 14
    c.NumPage = 14;
    c.AnimCourantAlternatif();
    advance(56 * 230 - 100);
    EXPECT_FALSE(c.Picture3->isVisible());
    advance(200);
    EXPECT_TRUE(c.Picture3->isVisible());
    EXPECT_TRUE(c.Label3->isVisible());
    EXPECT_EQ(c.Picture2->picture().size(), QSize(268, 54));
    c.NumPage = 15;
    advance(230);
    EXPECT_FALSE(c.animationEnCours());
}

}  // namespace
