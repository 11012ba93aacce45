// The danger picture of a wiring exercise stays in front of the exercise, but never of a
// question: FERMER pressed while it shows asks "Souhaitez-vous fermer ?" in front of it,
// and the answer is followed as ever (Oui closes the frame, Non goes back to the wiring,
// the picture leaving when its own five seconds are up).
#include <gtest/gtest.h>

#include <QWindow>

#include <deque>

#include "app/AAAB2.h"
#include "app/Fenetres.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "platform/Clock.h"
#include "shell/CX_Danger.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Sequenceur.h"
#include "support/ProgrammeTest.h"

namespace {

bool gardeeDevant(plat::Form& f) {
    return (f.windowFlags() & Qt::WindowStaysOnTopHint) && f.windowHandle() &&
           (f.windowHandle()->flags() & Qt::WindowStaysOnTopHint);
}

// What the trainee sees when the question comes, and the answer given after a while.
class QuestionVue final : public plat::MsgBoxService {
public:
    QuestionVue(test::AppTest& t, int reponse, uint32_t reflexionMs) : t_(t), reponse_(reponse), reflexion_(reflexionMs) {}
    int ask(const QString& text, int, const QString&) override {
        textes << text;
        if (textes.size() > 1) return plat::vbYes;  // the frame closed at the end of the case
        shell::CX_Danger* d = plat::Existing<shell::CX_Danger>();
        dangerMontre = d && d->IsLoaded() && d->isVisible();
        dangerDevant = d && gardeeDevant(*d);
        t_.advance(reflexion_);  // the box stays up: timers run beneath it
        return reponse_;
    }
    QStringList textes;
    bool dangerMontre = false, dangerDevant = true;

private:
    test::AppTest& t_;
    int reponse_;
    uint32_t reflexion_;
};

class QuestionSurDangerTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        app::EnregistrerFenetres();
    }
};

TEST_F(QuestionSurDangerTest, FermerDuringTheDangerAsksInFrontAndTheAnswerIsFollowed) {
    const struct {
        int reponse;
        bool cadreOuvert;
    } cas[] = {{plat::vbNo, true}, {plat::vbYes, false}};
    std::deque<QuestionVue> vues;  // installed until the end of the test
    for (const auto& c : cas) {
        SCOPED_TRACE(c.reponse);
        plat::Default<app::AAAB2>().Show();
        QuestionVue& question = vues.emplace_back(*this, c.reponse, 1500);
        plat::setMsgBoxService(&question);
        uint32_t debutDanger = 0, finDanger = 0, reponse = 0;
        bool dangerApresNon = false;
        QString message;
        // The wiring step with both breakers closed: a junction-box terminal, then FERMER
        // two seconds into the danger.
        std::function<void()> guetter = [&] {
            auto* ex = plat::Existing<two_way::Ex4_CabDepVV>();
            if (!ex || !ex->Picture1->isEnabled()) return at(100, guetter);
            at(2000, [&] {
                click(QStringLiteral("FERMER"));
                reponse = plat::GetTickCount();
                auto* d = plat::Existing<shell::CX_Danger>();
                dangerApresNon = d && d->IsLoaded() && gardeeDevant(*d);
            });
            debutDanger = plat::GetTickCount();
            click(QStringLiteral("ImgBD_P"));
            // The click returns at once; the danger goes on by the clock until its picture goes.
            EXPECT_TRUE(runUntil([] { return !plat::IsLoaded<shell::CX_Danger>(); }, 20000));
            finDanger = plat::GetTickCount();
            if (auto* w = plat::Existing<two_way::Ex4_CabDepVV>(); w && w->IsLoaded()) message = w->Label1->Caption();
            if (shell::CadreOuvert()) at(100, [this] { click(QStringLiteral("FERMER")); });
        };
        at(100, guetter);
        shell::DemanderExercice(4);
        ASSERT_TRUE(runUntil([&] { return finDanger != 0 && !shell::CadreOuvert(); }, 120000));
        ASSERT_FALSE(question.textes.isEmpty());
        EXPECT_EQ(question.textes.front(), QStringLiteral("Souhaitez-vous fermer ?"));
        EXPECT_TRUE(question.dangerMontre);
        EXPECT_FALSE(question.dangerDevant) << "the danger picture stays above the question";
        EXPECT_FALSE(plat::IsLoaded<shell::CX_Danger>());
        if (c.cadreOuvert) {
            // Back to the wiring: the picture in front again until its five seconds are up.
            EXPECT_TRUE(dangerApresNon);
            EXPECT_GE(finDanger - debutDanger, 6000u);
            EXPECT_LE(finDanger - debutDanger, 6200u);
            EXPECT_EQ(message, QStringLiteral("Coupez le courant"));
            EXPECT_EQ(question.textes.size(), 2);
        } else {
            // The frame closes at once and takes the picture with it.
            EXPECT_LT(finDanger - reponse, 200u);
            EXPECT_EQ(question.textes.size(), 1);
        }
        plat::Form::DiscardAll();
        propre();
        app::EnregistrerFenetres();
    }
}

}  // namespace
