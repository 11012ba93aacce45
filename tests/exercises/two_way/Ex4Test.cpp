// The two-way wiring driven as a trainee would: the board's answers to every pair, the
// conductors drawn, the test, the troubleshooting with its bet, the record and the chain.
#include <QImage>

#include "Eleve.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "exercises/two_way/Planche.h"
#include "platform/Pictures.h"
#include "shell/CX_Danger.h"
#include "shell/CX_Info.h"

using namespace shell;

using namespace two_way;

namespace {

const char* const kNoms[] = {"ImgBD_P", "ImgBD_N", "ImgBD_T", "ImgVVg_C", "ImgVVg_Ng", "ImgVVg_Nd",
                             "ImgVVd_C", "ImgVVd_Ng", "ImgVVd_Nd", "ImgSp_P", "ImgSp_N", "ImgSp_T"};

// Stands for the impulse-relay study, next in the chain.
class Temoin5 : public plat::Form {};

class Ex4Test : public two_way_test::LeconTest {
protected:
    void SetUp() override {
        LeconTest::SetUp();
        EnregistrerFenetreExercice(4, FenetreDe<Ex4_CabDepVV>());
        EnregistrerFenetreExercice(5, FenetreDe<Temoin5>());
    }
    Ex4_CabDepVV& ex() { return *plat::Existing<Ex4_CabDepVV>(); }
    bool ouvert() { return plat::IsLoaded<Ex4_CabDepVV>(); }
    void borne(int T) { click(QString::fromLatin1(kNoms[T - 1])); }
    void paire(int a, int b) {
        borne(a);
        borne(b);
    }
    // The colour drawn at a point of the drawing, give or take a pixel.
    bool trace(double x, double y, const QColor& c) {
        for (int dx : {-15, 0, 15})
            for (int dy : {-15, 0, 15})
                if (ex().Picture1->Point(x + dx, y + dy) == c) return true;
        return false;
    }
    // The board alone (no lesson runs: the exercise is not requested), off power.
    Ex4_CabDepVV& planche() {
        Ex4_CabDepVV& w = plat::Default<Ex4_CabDepVV>();
        w.setMdiChild(false);
        w.Load();
        w.Picture1->setEnabled(true);
        w.show();
        click(QStringLiteral("ImgDG"));  // the subscriber breaker opened
        return w;
    }
};

// The answer to each pair, row: the terminal clicked second, column: the terminal pending
// (BD_P BD_N BD_T VVg_C VVg_Ng VVg_Nd VVd_C VVd_Ng VVd_Nd Sp_P Sp_N Sp_T).
// s select, cc short circuit, r refusal, wN wire N, a number: the explanation page.
const char* const kAttendu[12][12] = {
    {"s", "cc", "cc", "w3", "9", "9", "w4", "9", "9", "11", "11", "10"},
    {"cc", "s", "cc", "6", "6", "6", "6", "6", "6", "8", "w1", "7"},
    {"cc", "cc", "s", "12", "9", "9", "12", "9", "9", "10", "12", "w2"},
    {"w3", "6", "12", "s", "9", "9", "14", "9", "9", "w9", "8", "r"},
    {"14", "6", "12", "r", "s", "r", "r", "w5", "w6", "14", "8", "10"},
    {"14", "6", "12", "r", "r", "s", "r", "w8", "w7", "14", "8", "9"},
    {"w4", "6", "10", "r", "9", "9", "s", "9", "9", "w10", "8", "10"},
    {"14", "6", "12", "14", "w5", "w8", "14", "s", "r", "14", "r", "r"},
    {"r", "r", "12", "14", "w6", "w7", "r", "r", "s", "r", "8", "10"},
    {"11", "8", "r", "w9", "9", "9", "w10", "9", "9", "s", "r", "r"},
    {"11", "w1", "7", "8", "9", "9", "8", "9", "9", "r", "s", "r"},
    {"13", "7", "w2", "10", "9", "9", "10", "9", "9", "r", "r", "s"},
};

TEST_F(Ex4Test, EveryPairIsAnsweredAsTheBoardSays) {
    Ex4_CabDepVV& w = planche();
    M_Vrok2& v = Vrok();
    bool* drapeaux[] = {&w.RelieBD_N_Sp_N, &w.RelieBD_T_Sp_T, &w.RelieBD_P_VVg_C, &w.RelieBD_P_VVd_C,
                        &w.RelieVVg_Ng_VVd_Ng, &w.RelieVVg_Ng_VVd_Nd, &w.RelieVVg_Nd_VVd_Nd, &w.RelieVVg_Nd_VVd_Ng,
                        &w.RelieSp_P_VVg_C, &w.RelieSp_P_VVd_C};
    for (int presse = 1; presse <= 12; ++presse)
        for (int attente = 1; attente <= 12; ++attente) {
            for (bool* d : drapeaux) *d = false;
            v.FichierInfo.clear();
            v.NomBorneEnAttente.clear();
            w.Label1->setCaption(QString());
            sounds.clear();
            const int max0 = v.Utilisateur.MaxVV, pts0 = v.Utilisateur.PointsVV;
            paire(attente, presse);
            const QString a = QString::fromLatin1(kAttendu[presse - 1][attente - 1]);
            const QString cas = QStringLiteral("%1 then %2").arg(kNoms[attente - 1], kNoms[presse - 1]);
            const int mise = v.Utilisateur.MaxVV - max0, gain = v.Utilisateur.PointsVV - pts0;
            if (a == "s") {
                EXPECT_EQ(v.NomBorneEnAttente, QString::fromLatin1(kNoms[presse - 1])) << cas.toStdString();
                EXPECT_EQ(mise, 0) << cas.toStdString();
            } else if (a.startsWith('w')) {
                const int k = a.mid(1).toInt() - 1;
                EXPECT_TRUE(*drapeaux[k]) << cas.toStdString();
                EXPECT_EQ(mise, 10) << cas.toStdString();
                EXPECT_EQ(gain, 10) << cas.toStdString();
                EXPECT_TRUE(sounds.contains("Bravo.wav")) << cas.toStdString();
            } else {
                EXPECT_EQ(mise, 10) << cas.toStdString();
                EXPECT_EQ(gain, 0) << cas.toStdString();
                if (a == "cc") {
                    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Vous m'avez fait peur !")) << cas.toStdString();
                    EXPECT_TRUE(sounds.contains("Explosion.wav")) << cas.toStdString();
                } else if (a == "r") {
                    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Doucement, réfléchissez.")) << cas.toStdString();
                } else {
                    EXPECT_EQ(v.FichierInfo, QStringLiteral("CX_Inf%1.rtf").arg(a)) << cas.toStdString();
                    // Pages 9, 11 and 13 chime; the others notify.
                    const bool carillon = a == "9" || a == "11" || a == "13";
                    EXPECT_EQ(sounds.value(0), carillon ? QStringLiteral("Chimes.wav") : QStringLiteral("Notify.wav"))
                        << cas.toStdString();
                }
                EXPECT_TRUE(v.NomBorneEnAttente.isEmpty()) << cas.toStdString();
            }
        }
}

TEST_F(Ex4Test, TheOtherAlternativeOfAPlacedPositionIsAlreadyDone) {
    Ex4_CabDepVV& w = planche();
    const struct {
        int a1, b1, a2, b2;
    } cas[] = {{VVg_C, BD_P, VVd_C, BD_P}, {VVg_Ng, VVd_Ng, VVd_Nd, VVg_Ng}, {Sp_P, VVg_C, VVd_C, Sp_P},
               {VVg_Nd, VVd_Nd, VVg_Nd, VVd_Ng}};
    for (const auto& c : cas) {
        paire(c.a1, c.b1);
        const int q = Vrok().QuestionEnCours, max = Vrok().Utilisateur.MaxVV;
        paire(c.a2, c.b2);
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Déjà fait"));
        EXPECT_EQ(Vrok().QuestionEnCours, q);
        EXPECT_EQ(Vrok().Utilisateur.MaxVV, max);
        EXPECT_TRUE(Vrok().NomBorneEnAttente.isEmpty());
    }
}

TEST_F(Ex4Test, EachConductorRunsAlongItsRouteInItsColour) {
    const QColor terre(0, 128, 0), neutre(0, 0, 255), phase(128, 0, 0), navette(128, 0, 128);
    // A point on each route (twips), by wire, with the terminals in either order.
    const struct {
        int a, b;
        double x, y;
        QColor couleur;
    } fils[] = {
        {BD_N, Sp_N, 3650, 735, neutre},   {Sp_T, BD_T, 4670, 1200, terre},  {BD_P, VVg_C, 2500, 3000, phase},
        {VVg_Ng, VVd_Ng, 7167, 3000, navette}, {VVd_Nd, VVg_Nd, 2557, 3000, navette},
        {Sp_P, VVg_C, 3700, 852, phase},
    };
    {
        Ex4_CabDepVV& w = planche();
        for (const auto& f : fils) {
            EXPECT_FALSE(trace(f.x, f.y, f.couleur)) << f.a << "-" << f.b << " before";
            paire(f.a, f.b);
            EXPECT_TRUE(trace(f.x, f.y, f.couleur)) << f.a << "-" << f.b;
        }
        EXPECT_EQ(Vrok().QuestionEnCours, 21);
        EXPECT_TRUE(w.CablageTermine());
        w.Unload();
    }
    const struct {
        int a, b;
        double x, y;
        QColor couleur;
    } autres[] = {{VVd_C, BD_P, 7120, 3000, phase}, {VVd_Nd, VVg_Ng, 7187, 3000, navette},
                  {VVg_Nd, VVd_Ng, 7227, 3000, navette}, {VVd_C, Sp_P, 4615, 1400, phase}};
    planche();
    for (const auto& f : autres) {
        EXPECT_FALSE(trace(f.x, f.y, f.couleur)) << f.a << "-" << f.b << " before";
        paire(f.a, f.b);
        EXPECT_TRUE(trace(f.x, f.y, f.couleur)) << f.a << "-" << f.b;
    }
}

TEST_F(Ex4Test, ALiveJunctionBoxTerminalIsRefusedWithTheDanger) {
    Ex4_CabDepVV& w = plat::Default<Ex4_CabDepVV>();
    w.setMdiChild(false);
    w.Load();
    w.Picture1->setEnabled(true);
    w.show();
    borne(Sp_N);  // pending
    bool vu = false;
    at(500, [&] {
        vu = plat::IsLoaded<CX_Danger>();
        EXPECT_EQ(Vrok().NomBorneEnAttente, QStringLiteral("ImgSp_N"));  // until the first pause ends
    });
    borne(BD_N);  // the right partner, but live
    EXPECT_TRUE(vu);
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
    EXPECT_FALSE(w.RelieBD_N_Sp_N);
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 0);
    EXPECT_TRUE(Vrok().NomBorneEnAttente.isEmpty());
    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Coupez le courant"));
    EXPECT_TRUE(sounds.contains("Cri.wav"));
}

// ---------------------------------------------------------------- the whole exercise

struct Deroulement {
    double panne;           // the draw: below 0.5 a traveller cut, else a commutator damaged
    bool mesurer;           // measure first, or diagnose straight away
    bool juste;             // the right diagnosis, or "Manque le neutre"
    const char* pari1;      // the first bet, then the one validated
    const char* pari2;
    int16_t gagne, enJeu;   // scored at VALIDER
};

class Ex4Scenario : public Ex4Test, public ::testing::WithParamInterface<Deroulement> {};

TEST_P(Ex4Scenario, WiringTestTroubleshootingAndEnd) {
    const Deroulement d = GetParam();
    inscrire();
    fixRandom({d.panne, 0.0});
    M_Vrok2& v = Vrok();
    // Wiring: a short circuit, a refusal, a page, the six positions (one from the lamp's
    // end), an alternative already done.
    puis("wiring", [&] { return ouvert() && ex().Picture1->isEnabled(); }, [&] {
        click(QStringLiteral("ImgDG"));
        paire(BD_P, BD_N);
        paire(VVg_Ng, VVg_C);
        advance(4100);
        paire(Sp_P, BD_N);
        paire(BD_N, Sp_N);
        paire(BD_T, Sp_T);
        paire(VVg_C, BD_P);
        EXPECT_TRUE(ex().Label2->isVisible());
    });
    // The instructions go once more than one wire is placed.
    puis("wiring on", [&] { return !ex().Label2->isVisible(); }, [&] {
        paire(VVg_Ng, VVd_Ng);
        paire(VVg_Nd, VVd_Nd);
        paire(VVd_C, BD_P);  // the phase's other alternative
        EXPECT_EQ(ex().Label1->Caption(), QStringLiteral("Déjà fait"));
        paire(Sp_P, VVd_C);
        EXPECT_EQ(v.QuestionEnCours, 21);
        EXPECT_EQ(v.Utilisateur.MaxVV, 90);
        EXPECT_EQ(v.Utilisateur.PointsVV, 60);
    });
    puis("wired", [&] { return visible("B_OK"); }, [&] { click("B_OK"); });
    // Test: power back, the right lever lights the lamp.
    puis("test", [&] { return ex().ImgVVd_Lev->isEnabled(); }, [&] {
        EXPECT_TRUE(CommandeActive("AIDE"));
        click(QStringLiteral("ImgDG"));
        EXPECT_TRUE(ex().ImgSpot->picture().isNull());
        click(QStringLiteral("ImgVVd_Lev"));
        EXPECT_FALSE(ex().ImgSpot->picture().isNull());
    });
    puis("works", [&] { return visible("B_OK") && ex().Label5->isVisible(); }, [&] {
        EXPECT_EQ(ex().Label5->Caption(), QStringLiteral("Votre installation fonctionne."));
        click("B_OK");
    });
    puis("fault", [&] { return visible("B_OK") && ex().Panne != 0; }, [&] {
        EXPECT_EQ(ex().Label3->Caption(), QStringLiteral("Vous constatez que l'installation ne fonctionne plus."));
        // Both levers at 1: the lamp lit by the test went out with the fault.
        EXPECT_TRUE(ex().ImgSpot->picture().isNull());
        // A wrong pair with nothing at stake: no face, no sound, nothing scored.
        sounds.clear();
        paire(Sp_T, VVd_Nd);
        EXPECT_FALSE(sounds.contains("SonMM.wav"));
        EXPECT_EQ(v.Utilisateur.MaxVV, 90);
        click("B_OK");
    });
    puis("root", [&] { return visible("Command2") && ex().Label1->Caption() == "Que désirez-vous ?"; }, [&] {
        if (!d.mesurer) {
            click("Command1");
            return;
        }
        click("Command2");
        EXPECT_FALSE(ex().Command6->isVisible());
        click("Command5");  // between the commons: a page, no reading
        EXPECT_EQ(v.FichierInfo, QStringLiteral("CX_Inf16.rtf"));
        EXPECT_FALSE(ex().Command6->isVisible());
        click("Command1");  // in the junction box
        click("Command3");  // the left travellers
        advance(200);
        EXPECT_TRUE(ex().Image2->isVisible());
        // Left lever operated (0), right at 1: the left travellers read 220 V for either fault.
        click(QStringLiteral("ImgVVg_Lev"));
        advance(200);
        EXPECT_TRUE(ex().Image6->isVisible());
        click("Command6");
    });
    puis("diagnosis", [&] { return visible("Command5") && ex().Label1->Caption() == "Quel est votre diagnostic ?"; },
         [&] {
             const int juste = ex().Panne == 1 ? 3 : 4;
             click(QStringLiteral("Command%1").arg(d.juste ? juste : 5));
             EXPECT_TRUE(ex().Label6->isVisible());
             EXPECT_EQ(ex().Option30p->text(), QString::fromUtf8(d.mesurer ? "30 points" : "60 points"));
             click(QString::fromLatin1(d.pari1));
             click(QString::fromLatin1(d.pari2));
             sounds.clear();
             click(QStringLiteral("VALIDER"));
         });
    puis("answer", [&] { return visible("B_OK") && ex().Label1->Caption() == "La réponse était :"; }, [&] {
        EXPECT_EQ(ex().Label2->Caption(), TexteLangue(ex().Panne == 1 ? 239 : 240));
        EXPECT_EQ(ex().Label3->Caption(), TexteLangue(d.gagne > 0 ? 254 : 255));
        EXPECT_TRUE(sounds.contains(d.gagne > 0 ? "SonMM.wav" : "SonMCM.wav"));
        click("B_OK");
    });
    puis("closing words", [&] { return visible("B_OK") && ex().Label4->Caption() == "A bientôt !"; },
         [&] { click("B_OK"); });
    jouer([&] { DemanderExercice(4); });

    EXPECT_EQ(d.panne < 0.5 ? 1 : 2, 0 + (d.panne < 0.5 ? 1 : 2));
    const FicheUtilisateur f = ficheEnregistree();
    EXPECT_TRUE(f.Ex4Fait);
    EXPECT_EQ(f.DerniereQuestionVV, 23);
    EXPECT_EQ(f.EtapeParcours, 5);
    EXPECT_EQ(f.MaxVV, 90 + d.enJeu);
    EXPECT_EQ(f.PointsVV, 60 + d.gagne);
    // The window handed over to the impulse-relay study.
    EXPECT_FALSE(ouvert());
    EXPECT_TRUE(plat::IsLoaded<Temoin5>());
}

INSTANTIATE_TEST_SUITE_P(Paris, Ex4Scenario,
                         ::testing::Values(
                             // measured, right, 30 then 10: 10 at stake, 10 won
                             Deroulement{0.2, true, true, "Option30p", "Option10p", 10, 10},
                             // straight away, right, 10 then 60
                             Deroulement{0.7, false, true, "Option10p", "Option30p", 60, 60},
                             // straight away, wrong, 60 then 30
                             Deroulement{0.2, false, false, "Option30p", "Option20p", 0, 30}));

TEST_F(Ex4Test, ClosingTheFrameDuringTheWiringEndsTheExercise) {
    inscrire();
    puis("wiring", [&] { return ouvert() && ex().Picture1->isEnabled(); }, [&] {
        click(QStringLiteral("ImgDG"));
        paire(BD_N, Sp_N);
        fermer();
    });
    jouer([&] { DemanderExercice(4); });
    EXPECT_FALSE(ouvert());
    EXPECT_FALSE(Vrok().Utilisateur.Ex4Fait);
    EXPECT_FALSE(Vrok().DemandeEx5);
    EXPECT_TRUE(Vrok().NomBorneEnAttente.isEmpty());
    // The frame's closing saved the wire's points; the exercise is not done.
    const FicheUtilisateur f = ficheEnregistree();
    EXPECT_FALSE(f.Ex4Fait);
    EXPECT_EQ(f.PointsVV, 10);
}

}  // namespace
