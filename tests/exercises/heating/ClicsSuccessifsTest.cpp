// Two clicks in a row on the heating board, the second before the first's pause is over:
// the danger of a live terminal keeps its text and picture their full time whatever was
// clicked before it, and the danger's own later steps leave a later click's answer alone.
#include <vector>

#include "HeatingFixture.h"
#include "resources/StringTable.h"

using namespace shell;
using namespace heating;
using heating::test_support::HeatingTest;

namespace {

class ClicsSuccessifsTest : public HeatingTest {
protected:
    // A click on terminal T now, its answer left to the clock.
    void clic(int T) { click(fenetre(), QString::fromLatin1(kBornes[static_cast<size_t>(T - 1)].nom)); }
    void attendreFin() {
        runUntil([] {
            auto* f = plat::Existing<Ex9_ChauCab>();
            return !f || !f->IsLoaded() || !f->cablage().enCours();
        });
    }
};

const QString kDanger = QStringLiteral("DANGER, borne sous tension.");

}  // namespace

TEST_F(ClicsSuccessifsTest, ADangerLastsItsFullTimeWhateverWasClickedBefore) {
    Ex9_ChauCab& f = cablage();
    struct Premier {
        const char* nom;
        std::vector<int> clics;
    };
    // 11-26 is laid first, so that the pair again is "Dejà fait".
    const Premier premiers[] = {
        {"a terminal taken", {14}},
        {"a wrong pair", {38}},
        {"a conductor laid", {12, 32}},
        {"already done", {11, 26}},
        {"another danger", {2}},
    };
    clic(11);
    clic(26);
    attendreFin();
    for (const Premier& p : premiers)
        for (uint32_t ecart : {300u, 1500u, 1900u}) {
            SCOPED_TRACE(testing::Message() << p.nom << ", then live terminal 4 " << ecart << " ms later");
            for (int T : p.clics) clic(T);
            advance(ecart);
            const uint32_t debut = plat::GetTickCount();
            clic(4);
            struct Vu {
                uint32_t ms;
                bool texte, image;
            };
            // The text from 1.1 s until 2 s after the picture has gone (about 6.1 s).
            const Vu attendus[] = {{1200, true, true},  {2500, true, true},  {5900, true, true},
                                   {6300, true, false}, {8000, true, false}, {8300, false, false}};
            for (const Vu& a : attendus) {
                advance(a.ms - std::min(a.ms, plat::TicksSince(debut)));
                SCOPED_TRACE(a.ms);
                EXPECT_EQ(f.Label1->Visible() && f.Label1->Caption() == kDanger, a.texte);
                EXPECT_EQ(plat::IsLoaded<CX_Danger>(), a.image);
                // The first click's banners went after its own pause.
                if (a.ms >= 2500) {
                    EXPECT_FALSE(f.Image2->Visible());
                    EXPECT_FALSE(f.Image3->Visible());
                }
            }
            attendreFin();
            EXPECT_EQ(f.cablage().enAttente(), 0);
        }
}

// Clicked during a danger, a terminal is answered as ever: its text is not covered by the
// danger's once its own has shown, and a terminal taken keeps its pointer when the picture goes.
TEST_F(ClicsSuccessifsTest, AClickDuringADangerKeepsItsAnswer) {
    Ex9_ChauCab& f = cablage();
    clic(4);
    advance(3000);  // the danger's text has shown
    clic(38);
    advance(500);
    EXPECT_EQ(f.Label1->Caption(), TexteLangue(348));
    EXPECT_TRUE(f.Image2->Visible());
    advance(1600);  // its pause over: text and banner go
    EXPECT_EQ(f.Label1->Caption(), TexteLangue(349));  // the instructions' first line back
    EXPECT_FALSE(f.Image2->Visible());
    clic(14);  // taken in hand, 5.1 s into the danger
    advance(1500);
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
    EXPECT_EQ(f.cablage().enAttente(), 14);
    EXPECT_EQ(f.MousePointer(), 99);
    clic(22);  // and its partner still takes the conductor
    attendreFin();
    EXPECT_TRUE(f.cablage().pose(3));
}

// One answer on show at a time: every pair (earlier answer, later answer), the later one
// 0.3 s and 1.5 s after. From the later click on, only the later answer's banners, picture
// and text show, for its whole time; a terminal taken during an answer is part of it: it
// stays in hand with its pointer, and never two banners show.
TEST_F(ClicsSuccessifsTest, EachAnswerEndsTheOneBeforeWholeAndKeepsATerminalTaken) {
    Ex9_ChauCab& f = cablage();
    enum Genre { Erreur, DejaFait, Danger, Prise };
    const char* const kNoms[] = {"a wrong pair", "already done", "a danger", "a terminal taken"};
    // The clicks of each answer; 11-26 is laid first, so that the pair again is "Dejà fait".
    const std::vector<int> kClics[] = {{38}, {11, 26}, {4}, {14}};
    const QString kErreur = TexteLangue(348);
    // What shows at a moment after the later answer's click: the error banner, the
    // "already done" banner, the danger picture, and the text of the line ("" hidden or
    // not the board's).
    struct Vu {
        uint32_t ms;
        bool erreur, deja, image;
        QString texte;
    };
    const std::vector<Vu> kVus[] = {
        {{200, true, false, false, kErreur}, {1900, true, false, false, kErreur}, {2200, false, false, false, ""}},
        {{200, false, true, false, ""}, {1900, false, true, false, ""}, {2200, false, false, false, ""}},
        {{200, false, false, true, ""},
         {1200, false, false, true, kDanger},
         {5900, false, false, true, kDanger},
         {6300, false, false, false, kDanger},
         {8300, false, false, false, ""}},
        {},
    };
    const auto texte = [&f, &kErreur]() -> QString {
        const QString t = f.Label1->Caption();
        return f.Label1->Visible() && (t == kErreur || t == kDanger) ? t : QString();
    };
    clic(11);
    clic(26);
    attendreFin();
    for (const Genre avant : {Erreur, DejaFait, Danger, Prise})
        for (const Genre apres : {Erreur, DejaFait, Danger, Prise})
            for (uint32_t ecart : {300u, 1500u}) {
                // With a terminal in hand, "already done" and a second take are other pairs.
                if (avant == Prise && (apres == DejaFait || apres == Prise)) continue;
                SCOPED_TRACE(testing::Message() << kNoms[avant] << ", then " << kNoms[apres] << " " << ecart << " ms later");
                for (int T : kClics[avant]) clic(T);
                advance(ecart);
                const uint32_t debut = plat::GetTickCount();
                for (int T : kClics[apres]) clic(T);
                if (apres == Prise) {
                    // The earlier answer goes on; the terminal stays in hand all along.
                    for (uint32_t ms : {200u, 1200u, 2500u, 7000u}) {
                        advance(ms - std::min(ms, plat::TicksSince(debut)));
                        SCOPED_TRACE(ms);
                        EXPECT_EQ(f.cablage().enAttente(), 14);
                        EXPECT_EQ(f.MousePointer(), 99);
                        EXPECT_FALSE(f.Image2->Visible() && f.Image3->Visible());
                        if (plat::IsLoaded<CX_Danger>() && ms >= 1200) {
                            EXPECT_EQ(texte(), kDanger);
                        }
                    }
                } else {
                    for (const Vu& v : kVus[apres]) {
                        advance(v.ms - std::min(v.ms, plat::TicksSince(debut)));
                        SCOPED_TRACE(v.ms);
                        EXPECT_EQ(f.Image2->Visible(), v.erreur);
                        EXPECT_EQ(f.Image3->Visible(), v.deja);
                        EXPECT_EQ(plat::IsLoaded<CX_Danger>(), v.image);
                        EXPECT_EQ(texte(), v.texte);
                        // A conductor in hand when the danger came goes once its text shows.
                        if (apres != Danger || v.ms >= 1200) {
                            EXPECT_EQ(f.cablage().enAttente(), 0);
                        }
                    }
                }
                attendreFin();
                f.cablage().Annuler();
            }
}
