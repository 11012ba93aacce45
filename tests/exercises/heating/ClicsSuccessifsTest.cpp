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
    EXPECT_FALSE(f.Label1->Visible());
    EXPECT_FALSE(f.Image2->Visible());
    clic(14);  // taken in hand, 5.1 s into the danger
    advance(1500);
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
    EXPECT_EQ(f.cablage().enAttente(), 14);
    EXPECT_EQ(f.MousePointer(), 99);
    clic(22);  // and its partner still takes the conductor
    attendreFin();
    EXPECT_TRUE(f.FilFait[3]);
}
