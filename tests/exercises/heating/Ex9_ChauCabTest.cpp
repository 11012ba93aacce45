// The heating wiring as a trainee meets it: the 22 conductors in either order, their
// routes and colours, the wrong pairs, the live terminals, "Dejà fait", the completion.
#include <QColor>

#include <set>
#include <utility>

#include "exercises/common/Cablage.h"
#include "exercises/common/ReponsesSuccessives.h"
#include "HeatingFixture.h"
#include "Legendes.h"
#include "resources/StringTable.h"
#include "shell/CX_Info.h"
#include "shell/Chaine.h"
#include "shell/Fiches.h"

using namespace shell;
using namespace heating;
using heating::test_support::HeatingTest;

namespace {

const QColor kNeutre(0, 0, 255), kPhase(255, 0, 0), kRetour(0, 0, 0), kPuissance(140, 70, 20),
    kTerre = exercises::kVertTerre;

// The 22 conductors: their terminals, colour and a point (pixels of the board) in the
// middle of their longest run.
struct Attendu {
    int a, b;
    QColor couleur;
    double x, y;
};
const Attendu kAttendus[] = {
    {11, 26, kNeutre, 289.0, 226.3}, {12, 32, kPhase, 389.3, 152.7}, {13, 42, kNeutre, 84.0, 301.3},
    {14, 22, kPhase, 141.7, 186.3}, {15, 45, kNeutre, 232.7, 416.0}, {16, 23, kPhase, 183.0, 166.0},
    {17, 48, kNeutre, 300.0, 382.0}, {18, 24, kPhase, 224.3, 171.7}, {19, 51, kNeutre, 367.3, 348.0},
    {20, 25, kPhase, 265.7, 177.3}, {21, 37, kRetour, 260.8, 235.3}, {21, 39, kRetour, 436.0, 325.3},
    {27, 43, kPuissance, 202.5, 438.7}, {28, 46, kPuissance, 272.5, 404.7}, {29, 49, kPuissance, 342.5, 370.7},
    {30, 52, kPuissance, 412.5, 336.7}, {31, 41, kTerre, 36.0, 347.7}, {31, 44, kTerre, 200.3, 427.3},
    {31, 47, kTerre, 267.7, 393.3}, {31, 50, kTerre, 335.0, 359.3}, {33, 35, kRetour, 410.0, 218.3},
    {34, 36, kRetour, 532.3, 218.3},
};

// The colour is drawn at the point given in pixels, or within a pixel of it.
// The colour is drawn at the point given in pixels, or within a pixel of it; the earth,
// green and yellow both within 5.
bool trace(plat::PictureBox& dessin, double x, double y, const QColor& couleur, int rayon = 1) {
    if (couleur == exercises::kVertTerre && rayon == 1)
        return trace(dessin, x, y, exercises::kVertTerre, 5) && trace(dessin, x, y, exercises::kJauneTerre, 5);
    for (int dx = -rayon; dx <= rayon; ++dx)
        for (int dy = -rayon; dy <= rayon; ++dy)
            if (dessin.Point((x + dx) * 15, (y + dy) * 15) == couleur) return true;
    return false;
}

bool paireAcceptee(int p, int t) {
    for (const Attendu& c : kAttendus)
        if ((c.a == p && c.b == t) || (c.a == t && c.b == p)) return true;
    return false;
}

class Ex9CablageTest : public HeatingTest {};

}  // namespace

// Every conductor, first in one order, then (a new opening) in the other: it is drawn
// along its route in its colour and scores 10; the pair again says "Dejà fait" and
// scores nothing; the last one completes the wiring, and closing the frame then shows
// the balance of the path.
TEST_F(Ex9CablageTest, EveryConductorInEitherOrder) {
    for (bool inverse : {false, true}) {
        SCOPED_TRACE(inverse ? "B then A" : "A then B");
        Ex9_ChauCab& f = cablage();
        M_Vrok2& v = Vrok();
        ASSERT_EQ(v.QuestionEnCours, 37);
        int n = 0;
        for (const Attendu& c : kAttendus) {
            SCOPED_TRACE(testing::Message() << c.a << "-" << c.b);
            const int premier = inverse ? c.b : c.a, second = inverse ? c.a : c.b;
            borne(premier);
            EXPECT_EQ(f.cablage().enAttente(), premier);
            EXPECT_EQ(f.MousePointer(), 99);
            const Vu vu = pendant(500, [&] { borne(second); });
            ++n;
            EXPECT_FALSE(vu.erreur);
            EXPECT_EQ(f.cablage().enAttente(), 0);
            EXPECT_EQ(f.MousePointer(), 0);
            EXPECT_EQ(f.cablage().pose(n - 1), true);
            EXPECT_TRUE(trace(*f.Picture1, c.x, c.y, c.couleur));
            EXPECT_EQ(v.QuestionEnCours, 37 + n);
            EXPECT_EQ(TextePanneau(13), QString::number(37 + n));
            EXPECT_EQ(v.Utilisateur.PointsChauf, 10 * n);
            EXPECT_EQ(v.Utilisateur.MaxChauf, 10 * n);
            if (n == 22) break;  // the completion follows within 3 s
            // The pair again, in the other order: the done banner, nothing scored.
            borne(second);
            const Vu deja = pendant(500, [&] { borne(premier); });
            EXPECT_TRUE(deja.dejaFait);
            EXPECT_FALSE(deja.erreur);
            EXPECT_EQ(v.QuestionEnCours, 37 + n);
            EXPECT_EQ(v.Utilisateur.PointsChauf, 10 * n);
        }
        EXPECT_EQ(std::count(sounds.begin(), sounds.end(), QStringLiteral("Bravo.wav")), 22);
        ASSERT_TRUE(runUntil([&] { return !f.isEnabled(); }, 4000));
        EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Voila, vous venez de terminer cet exercice. Cliquez sur Fermer."));
        EXPECT_TRUE(f.Label1->Visible());
        EXPECT_EQ(f.Label2->Caption(), TexteLangue(500));
        for (plat::Label* l : {f.Label3, f.Label4, f.Label5, f.Label6}) EXPECT_FALSE(l->Visible());
        EXPECT_TRUE(v.Utilisateur.Ex9Fait);
        EXPECT_FALSE(Demande(10));
        for (const char* cle : {"SUITE", "AIDE", "VALIDER"})
            EXPECT_FALSE(plat::Default<Cablotrix>().Toolbar1->Buttons(QString::fromLatin1(cle))->isEnabled()) << cle;
        // Nothing happens until FERMER; its closing shows the end of the path.
        advance(10000);
        EXPECT_TRUE(plat::IsLoaded<Ex9_ChauCab>());
        EXPECT_FALSE(plat::IsLoaded<CX_Fin>());
        fermer();
        ASSERT_TRUE(plat::IsLoaded<CX_Fin>());
        EXPECT_EQ(plat::Existing<CX_Fin>()->Label3->Caption(), QStringLiteral("220 points"));
        EXPECT_EQ(plat::Existing<CX_Fin>()->Label5->Caption(), QStringLiteral("100 %"));
        plat::UnloadIfLoaded<CX_Fin>();
        propre();
        EnregistrerFenetreExercice(9, FenetreDe<Ex9_Chauffage>());
        EnregistrerFenetreExercice(10, FenetreDe<Ex9_ChauCab>());
        sounds.clear();
    }
}

// Every pair but the 22 is wrong: "ERREUR" with its banner for the pause, a miss, and
// nothing stays pending; 38 and 40 are wrong even as a first click.
TEST_F(Ex9CablageTest, WrongPairs) {
    Ex9_ChauCab& f = cablage();
    M_Vrok2& v = Vrok();
    std::vector<std::pair<int, int>> paires;  // 0: a first click
    for (int p = 11; p <= 52; ++p) {
        if (p == 38 || p == 40) continue;
        for (int t : {p, p == 52 ? 11 : p + 1, 11 + (p * 7) % 42})
            if (!paireAcceptee(p, t)) paires.emplace_back(p, t);
    }
    for (int t : {38, 40}) paires.emplace_back(0, t);
    paires.emplace_back(21, 38);
    int manques = 0;
    for (auto [p, t] : paires) {
        SCOPED_TRACE(testing::Message() << p << " then " << t);
        if (p) borne(p);
        const Vu vu = pendant(1000, [&] { borne(t); });
        ++manques;
        EXPECT_EQ(vu.message, QStringLiteral("ERREUR"));
        EXPECT_TRUE(vu.erreur);
        EXPECT_EQ(f.cablage().enAttente(), 0);
        EXPECT_EQ(f.MousePointer(), 0);
        EXPECT_FALSE(f.Label1->Visible() && f.Label1->Caption() == QStringLiteral("ERREUR"));
        EXPECT_FALSE(f.Image2->Visible());
    }
    EXPECT_EQ(v.Utilisateur.MaxChauf, 10 * manques);
    EXPECT_EQ(v.Utilisateur.PointsChauf, 0);
    EXPECT_EQ(v.QuestionEnCours, 37);
    EXPECT_FALSE(f.Complet());
    for (bool fait : f.FilsPoses()) EXPECT_FALSE(fait);
    // 12 was the wrong second click of 11: the next click on 32 is a first click.
    borne(11);
    borne(12);
    borne(32);
    EXPECT_EQ(f.cablage().enAttente(), 32);
}

// With the power on, a terminal the supply feeds is never worked on. Touched with nothing
// in hand or with a terminal pending (the earth bar's included): the danger picture at
// once, the scream, the danger text in the error colour, nothing left in hand, the picture
// gone after about 6 s, and nothing scored. Behind the open breakers every other terminal
// is dead and workable, the earth bar too.
TEST_F(Ex9CablageTest, SupplyTerminalsAreADangerThatScoresNothing) {
    Ex9_ChauCab& f = cablage();
    M_Vrok2& v = Vrok();
    struct Instant {
        uint32_t ms;
        bool danger, message;
    };
    const Instant instants[] = {{50, true, false}, {1200, true, true}, {5900, true, true}, {6300, false, true}, {8000, false, true}};
    const int enMain[] = {0, 14, 31, 26};  // the terminal pending first (0: none)
    for (int T = 1; T <= 10; ++T) {
        const int P = enMain[T % 4];
        SCOPED_TRACE(testing::Message() << P << " then " << T);
        if (P) {
            borne(P);
            ASSERT_EQ(f.cablage().enAttente(), P);
        }
        sounds.clear();
        std::vector<Instant> vus;
        QString texte;
        for (const Instant& i : instants)
            at(i.ms, [&, i] {
                vus.push_back({i.ms, plat::IsLoaded<CX_Danger>(),
                               f.Label1->Visible() && f.Label1->Caption() == TexteLangue(347)});
                if (i.ms == 1200) texte = f.Label1->Caption();
            });
        borne(T);
        ASSERT_EQ(vus.size(), std::size(instants));
        for (size_t i = 0; i < vus.size(); ++i) {
            SCOPED_TRACE(instants[i].ms);
            EXPECT_EQ(vus[i].danger, instants[i].danger);
            EXPECT_EQ(vus[i].message, instants[i].message);
        }
        EXPECT_EQ(texte, QStringLiteral("DANGER, borne sous tension."));
        EXPECT_EQ(sounds, QStringList{QStringLiteral("Cri.wav")});
        EXPECT_EQ(f.cablage().enAttente(), 0);
        EXPECT_EQ(f.MousePointer(), 0);
        EXPECT_FALSE(f.Label1->Visible() && f.Label1->Caption() == TexteLangue(347));
        EXPECT_EQ(v.Utilisateur.MaxChauf, 0);
        EXPECT_EQ(v.Utilisateur.PointsChauf, 0);
        EXPECT_EQ(v.QuestionEnCours, 37);
    }
    // The danger colour stays for the later messages, centred.
    const Vu apres = pendant(500, [&] { borne(38); });
    EXPECT_EQ(apres.message, QStringLiteral("ERREUR"));
    EXPECT_EQ(apres.couleur, v.CouleurErreur);
    EXPECT_EQ(f.Label1->Alignment(), 2);
    // The earth bar and the breakers' outputs take their conductors.
    for (auto [a, b] : {std::pair{31, 41}, std::pair{12, 32}}) {
        borne(a);
        borne(b);
    }
    EXPECT_TRUE(f.cablage().pose(16));
    EXPECT_TRUE(f.cablage().pose(1));
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
}

// The right button lets go of the terminal pending, on a terminal or beside the terminals,
// and scores nothing; the left button beside the terminals leaves it pending.
TEST_F(Ex9CablageTest, RightButtonCancelsTheSelection) {
    Ex9_ChauCab& f = cablage();
    M_Vrok2& v = Vrok();
    const struct {
        plat::Control* ou;
        int bouton;
        int reste;  // the terminal pending after it
    } cas[] = {
        {f.Bornes[25], 2, 0},   // terminal 26, 11's partner
        {f.Bornes[10], 2, 0},   // terminal 11 itself
        {f.Bornes[11], 2, 0},   // terminal 12: no wrong pair judged
        {f.Picture1, 2, 0},     // the drawing beside the terminals
        {f.Picture1, 1, 11},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << c.ou->Name().toStdString() << " button " << c.bouton);
        borne(11);
        ASSERT_EQ(f.cablage().enAttente(), 11);
        c.ou->userClickAt(90, 90, c.bouton);
        EXPECT_EQ(f.cablage().enAttente(), c.reste);
        EXPECT_EQ(f.MousePointer(), c.reste ? 99 : 0);
        EXPECT_FALSE(f.Image2->Visible());
        f.cablage().Annuler();
    }
    EXPECT_EQ(v.Utilisateur.MaxChauf, 0);
    EXPECT_FALSE(f.cablage().pose(0));
    // The next click on 26 is a first click.
    borne(26);
    EXPECT_EQ(f.cablage().enAttente(), 26);
}

// A right press on a banner over the board (the wrong pair's, the "already done") lets
// the terminal in hand go as the board does; the banner stays, nothing is judged.
TEST_F(Ex9CablageTest, ARightPressOnABannerCancelsTheSelection) {
    cablage();
    Ex9_ChauCab& f = fenetre();
    for (plat::Image* bandeau : {f.Image2, f.Image3}) {
        SCOPED_TRACE(bandeau->Name().toStdString());
        bandeau->setVisible(true);
        borne(11);
        ASSERT_EQ(f.cablage().enAttente(), 11);
        bandeau->userClickAt(30, 30, 2);
        EXPECT_EQ(f.cablage().enAttente(), 0);
        EXPECT_EQ(f.MousePointer(), 0);
        bandeau->setVisible(false);
    }
    EXPECT_EQ(Vrok().Utilisateur.MaxChauf, 0);
}

// FERMER during the danger: the picture goes at once, the miss is not counted and
// nothing more happens to the closed window.
TEST_F(Ex9CablageTest, FermerDuringTheDanger) {
    cablage();
    M_Vrok2& v = Vrok();
    borne(11);
    at(1500, [&] { fermer(); });
    borne(2);
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
    EXPECT_FALSE(plat::IsLoaded<Ex9_ChauCab>());
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_EQ(v.Utilisateur.MaxChauf, 0);
    EXPECT_FALSE(plat::IsLoaded<CX_Fin>());
}

// A conductor laid after a miss at the same question number: no second face, but the
// points and the efficiency shown follow it.
TEST_F(Ex9CablageTest, ScorePanelsFollowEveryScore) {
    cablage();
    borne(11);
    borne(12);  // a miss at question 37
    EXPECT_EQ(TextePanneau(6), QStringLiteral("0"));
    EXPECT_EQ(TextePanneau(8), QStringLiteral(" 0 %"));
    borne(11);
    borne(26);  // still question 37
    EXPECT_EQ(TextePanneau(6), QStringLiteral("10"));
    EXPECT_EQ(TextePanneau(8), QStringLiteral(" 50 %"));
    EXPECT_EQ(TextePanneau(13), QStringLiteral("38"));
}

// The last conductor's pause holding the completion tick does not hide the completion
// text at its end.
TEST_F(Ex9CablageTest, CompletionTextStays) {
    Ex9_ChauCab& f = cablage();
    for (size_t k = 0; k + 1 < std::size(kAttendus); ++k) {
        borne(kAttendus[k].a);
        borne(kAttendus[k].b);
    }
    borne(34);
    const uint64_t tics = f.Timer1->tickCount();
    ASSERT_TRUE(runUntil([&] { return f.Timer1->tickCount() > tics; }, 4000));
    advance(2000);  // the next tick comes 1 s into the pause of the last click
    borne(36);
    EXPECT_FALSE(f.isEnabled());
    EXPECT_TRUE(f.Label1->Visible());
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Voila, vous venez de terminer cet exercice. Cliquez sur Fermer."));
}

// The instructions show once per opening: a page closing over the window activates it
// again, and neither brings them back over the completion text nor runs them twice.
TEST_F(Ex9CablageTest, ActivatedAgainTheWindowKeepsWhatItShows) {
    Ex9_ChauCab& f = cablage();
    const auto pageOuverteEtFermee = [] {
        OuvrirInfo({QStringLiteral("CX_Inf3.rtf"), 0.61f, 1.1f});
        ASSERT_TRUE(plat::IsLoaded<CX_Info>());
        plat::Existing<CX_Info>()->Unload();
    };
    advance(1500);  // the lesson is in its second pause
    pageOuverteEtFermee();
    advance(10000);
    EXPECT_EQ(f.Label5->Caption(), TexteLangue(353));
    int n = 0;
    for (const Attendu& c : kAttendus) {
        borne(c.a);
        borne(c.b);
        if (++n != 3) continue;
        // Mid-wiring, the question number goes on from the conductors laid.
        pageOuverteEtFermee();
        EXPECT_EQ(Vrok().QuestionEnCours, 40);
        EXPECT_EQ(TextePanneau(13), QStringLiteral("40"));
    }
    ASSERT_TRUE(runUntil([&] { return !f.isEnabled(); }, 4000));
    const uint32_t debut = plat::GetTickCount();
    pageOuverteEtFermee();
    EXPECT_LT(plat::TicksSince(debut), 100u) << "the activation returns at once";
    advance(10000);
    EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Voila, vous venez de terminer cet exercice. Cliquez sur Fermer."));
    EXPECT_EQ(f.Label2->Caption(), TexteLangue(500));
    for (plat::Label* l : {f.Label3, f.Label4, f.Label5, f.Label6}) EXPECT_FALSE(l->Visible());
}

// The finished wiring leaves every caption of the board as it was drawn: no conductor
// runs over a device's name, a mark or a rating.
TEST_F(Ex9CablageTest, FinishedWiringLeavesEveryCaptionClear) {
    Ex9_ChauCab& f = cablage();
    const QImage avant = f.Picture1->Composite();
    for (const Attendu& c : kAttendus) {
        borne(c.a);
        borne(c.b);
    }
    ASSERT_TRUE(f.Complet());
    const QImage apres = f.Picture1->Composite();
    const std::vector<legendes::Legende> legendes = legendes::Lire(QStringLiteral("heating/planche.svg")).legendes;
    ASSERT_GT(legendes.size(), 40u);
    for (const legendes::Legende& l : legendes) {
        // Twips of the board to pixels, one pixel around the letters.
        const QRect zone = QRect(QPoint(int(l.encre.left() / 15) - 1, int(l.encre.top() / 15) - 1),
                                 QPoint(int(l.encre.right() / 15) + 1, int(l.encre.bottom() / 15) + 1));
        int couverts = 0;
        for (int y = zone.top(); y <= zone.bottom(); ++y)
            for (int x = zone.left(); x <= zone.right(); ++x)
                if (avant.valid(x, y) && avant.pixel(x, y) != apres.pixel(x, y)) ++couverts;
        EXPECT_EQ(couverts, 0) << "a conductor runs over \"" << l.texte.toStdString() << "\"";
    }
}

// The instructions appear one by one after their pauses in the column beside the board:
// the first at its top, each next one 130 twips under the one before, all as wide.
TEST_F(Ex9CablageTest, InstructionsStackBesideTheBoard) {
    const struct {
        uint32_t ms;
        int montrees;
    } instants[] = {{500, 0}, {1100, 1}, {2100, 2}, {3100, 3}, {4900, 3}, {5100, 4}, {7900, 4}, {8100, 5}};
    std::vector<int> vues;
    auto montrees = [&] {
        int n = 0;
        for (plat::Label* l : {fenetre().Label1, fenetre().Label2, fenetre().Label3, fenetre().Label4, fenetre().Label5})
            n += l->Visible();
        return n;
    };
    for (const auto& i : instants) at(i.ms, [&] { vues.push_back(montrees()); });
    Ex9_ChauCab& f = cablage();
    ASSERT_TRUE(runUntil([&] { return vues.size() == std::size(instants); }, 10000));
    for (size_t i = 0; i < vues.size(); ++i) EXPECT_EQ(vues[i], instants[i].montrees) << instants[i].ms;
    const plat::Label* colonne[] = {f.Label1, f.Label2, f.Label3, f.Label4, f.Label5};
    EXPECT_NEAR(f.Label1->Left(), f.Picture1->Left() + f.Picture1->Width() + 110, 15);
    EXPECT_NEAR(f.Label1->Top(), 60, 15);
    for (int n = 1; n <= 5; ++n) {
        SCOPED_TRACE(n);
        const plat::Label& L = *colonne[n - 1];
        EXPECT_EQ(L.Caption(), LoadResString(348 + n));
        if (n == 1) continue;
        const plat::Label& dessus = *colonne[n - 2];
        EXPECT_EQ(L.Left(), f.Label1->Left());
        EXPECT_EQ(L.Width(), f.Label1->Width());
        EXPECT_NEAR(L.Top(), dessus.Top() + dessus.Height() + 130, 15);
    }
}

namespace {

// The instructions in the column, each line on show and just under the one before (as
// they first stacked): the first line at the column's top, none left blank or apart.
void ConsignesEmpilees(Ex9_ChauCab& f, std::initializer_list<int> textes) {
    const plat::Label* dessus = nullptr;
    size_t n = 0;
    for (int id : textes) {
        const plat::Label& L = *f.Colonne()[n++];
        SCOPED_TRACE(L.Name().toStdString());
        EXPECT_TRUE(L.Visible());
        EXPECT_EQ(L.Caption(), LoadResString(id));
        if (dessus)
            EXPECT_NEAR(L.Top(), dessus->Top() + dessus->Height() + 130, 15);
        else
            EXPECT_NEAR(L.Top(), 60, 15);
        dessus = &L;
    }
}

}  // namespace

// Nothing an answer shows over the board takes a click from a terminal beneath it: while
// "ERREUR" or "Dejà fait" is up, a click at each terminal's centre reaches the terminal.
// The "Dejà fait" of a pair that ended on coil terminal A stays until the next answer, and
// the terminals under it work meanwhile: 12 taken, then 32 lays the phase to the switch.
TEST_F(Ex9CablageTest, TheTerminalsUnderTheBannersTakeTheirClicks) {
    Ex9_ChauCab& f = cablage();
    const struct {
        const char* nom;
        int p, t;
        plat::Image* Ex9_ChauCab::*bandeau;
    } cas[] = {{"a wrong pair", 22, 13, &Ex9_ChauCab::Image2}, {"a conductor laid again", 21, 37, &Ex9_ChauCab::Image3}};
    borne(37);
    borne(21);
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        borne(c.p);
        click(f, QString::fromLatin1(kBornes[static_cast<size_t>(c.t - 1)].nom));
        reponses::BornesAtteintesSous(f, kBornes, *(f.*c.bandeau));
        advance(3000);  // the click's pause over
    }
    borne(37);
    click(f, QString::fromLatin1(kBornes[20].nom));  // 21: "Dejà fait"
    advance(5000);
    ASSERT_TRUE(f.Image3->Visible());  // kept, the pair having ended on 21
    const auto clic = [&](int T) {
        const QWidget* zone = f.Bornes[static_cast<size_t>(T - 1)]->widget();
        EXPECT_EQ(f.userClickAtPixel(zone->mapTo(&f, zone->rect().center())), zone) << T;
    };
    const int16_t points = Vrok().Utilisateur.PointsChauf;
    clic(12);
    EXPECT_EQ(f.cablage().enAttente(), 12);
    clic(32);
    EXPECT_EQ(f.cablage().enAttente(), 0);
    EXPECT_EQ(Vrok().Utilisateur.PointsChauf, points + 10);
}

// Once an answer's text is over, the instructions read as the lesson shows them, stacked as
// they first were: the first line, which the answer's text took, is back. At the end, the
// rule of working dead stands just under the last word.
TEST_F(Ex9CablageTest, TheInstructionsComeBackWholeAfterEachAnswer) {
    Ex9_ChauCab& f = cablage();
    ASSERT_TRUE(runUntil([&] { return f.Label6->Visible(); }, 20000));
    const struct {
        const char* nom;
        std::vector<int> clics;
    } cas[] = {{"a wrong pair", {22, 13}}, {"a conductor laid", {37, 21}}, {"a conductor laid again", {21, 37}},
               {"a terminal taken", {14}}, {"a danger", {3}}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.nom);
        for (int T : c.clics) borne(T);
        advance(8000);
        ConsignesEmpilees(f, {349, 350, 351, 352, 353, 500});
        f.cablage().Annuler();
    }
    for (const Attendu& c : kAttendus) {
        borne(c.a);
        borne(c.b);
    }
    ASSERT_TRUE(runUntil([&] { return !f.isEnabled(); }, 4000));
    ConsignesEmpilees(f, {354, 500});
    for (plat::Label* l : {f.Label3, f.Label4, f.Label5, f.Label6}) EXPECT_FALSE(l->Visible());
}
