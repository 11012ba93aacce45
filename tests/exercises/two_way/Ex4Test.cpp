// The two-way wiring driven as a trainee would: the board's answers to every pair, the
// conductors drawn, the test, the troubleshooting with its bet, the record and the chain.
#include <QImage>

#include <utility>
#include <vector>

#include "exercises/common/Cablage.h"
#include "exercises/common/ReponsesSuccessives.h"
#include "Eleve.h"
#include "shell/QuestionTenue.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "exercises/two_way/Planche.h"
#include "platform/Pictures.h"
#include "shell/CX_Danger.h"
#include "shell/CX_Info.h"
#include "shell/Chaine.h"
#include "resources/StringTable.h"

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
    // A click on terminal T, its answer followed on the clock to its end.
    void borne(int T) {
        click(QString::fromLatin1(kNoms[T - 1]));
        finRetour();
    }
    void finRetour() {
        EXPECT_TRUE(runUntil([] {
            auto* f = plat::Existing<Ex4_CabDepVV>();
            return !f || !f->IsLoaded() || !f->cablage().enCours();
        }));
    }
    void paire(int a, int b) {
        borne(a);
        borne(b);
    }
    // What a voltmeter's display shows: "220 V", "0 V", nothing when hidden, "?" for any
    // other picture.
    QString lu(const plat::Image& lecture) {
        if (!lecture.isVisible()) return {};
        const QImage montre = lecture.picture().image().convertToFormat(QImage::Format_RGB32);
        for (const auto& [fichier, valeur] : {std::pair{"Ressources/101.bmp", "220 V"}, std::pair{"CX_Mes0v.bmp", "0 V"}})
            if (montre == QImage(appPath(QString::fromLatin1(fichier))).convertToFormat(QImage::Format_RGB32))
                return QString::fromLatin1(valeur);
        return QStringLiteral("?");
    }
    // The colour drawn at a point of the drawing, give or take a pixel.
    // The colour within a pixel of the point; the earth, green and yellow both within 5.
    bool trace(double x, double y, const QColor& c) {
        if (c == exercises::kVertTerre)
            return trace(x, y, exercises::kVertTerre, 5) && trace(x, y, exercises::kJauneTerre, 5);
        return trace(x, y, c, 1);
    }
    bool trace(double x, double y, const QColor& c, int rayon) {
        for (int dx = -rayon; dx <= rayon; ++dx)
            for (int dy = -rayon; dy <= rayon; ++dy)
                if (ex().Picture1->Point(x + 15 * dx, y + 15 * dy) == c) return true;
        return false;
    }
    // Conductor k is laid, as the board (and so the installation) has it.
    bool pose(int k) { return ex().cablage().pose(k); }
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
    for (int presse = 1; presse <= 12; ++presse)
        for (int attente = 1; attente <= 12; ++attente) {
            w.cablage().setPoses(0);  // the board keeps which conductors are laid
            NommerPage({});
            w.cablage().Reinitialiser();
            w.Label1->setCaption(QString());
            sounds.clear();
            const int max0 = v.Utilisateur.MaxVV, pts0 = v.Utilisateur.PointsVV;
            paire(attente, presse);
            const QString a = QString::fromLatin1(kAttendu[presse - 1][attente - 1]);
            const QString cas = QStringLiteral("%1 then %2").arg(kNoms[attente - 1], kNoms[presse - 1]);
            const int mise = v.Utilisateur.MaxVV - max0, gain = v.Utilisateur.PointsVV - pts0;
            if (a == "s") {
                EXPECT_EQ(w.cablage().nomEnAttente(), QString::fromLatin1(kNoms[presse - 1])) << cas.toStdString();
                EXPECT_EQ(mise, 0) << cas.toStdString();
            } else if (a.startsWith('w')) {
                const int k = a.mid(1).toInt() - 1;
                EXPECT_TRUE(pose(k)) << cas.toStdString();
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
                    EXPECT_EQ(v.PageAide.fichier, QStringLiteral("CX_Inf%1.rtf").arg(a)) << cas.toStdString();
                    // Pages 9, 11 and 13 chime; the others notify.
                    const bool carillon = a == "9" || a == "11" || a == "13";
                    EXPECT_EQ(sounds.value(0), carillon ? QStringLiteral("Chimes.wav") : QStringLiteral("Notify.wav"))
                        << cas.toStdString();
                }
                EXPECT_TRUE(w.cablage().nomEnAttente().isEmpty()) << cas.toStdString();
            }
        }
}

TEST_F(Ex4Test, AConductorLaidAgainIsAlreadyDone) {
    Ex4_CabDepVV& w = planche();
    const struct {
        int a1, b1, a2, b2;
    } cas[] = {{VVg_C, BD_P, BD_P, VVg_C}, {VVg_Ng, VVd_Ng, VVd_Ng, VVg_Ng}, {Sp_P, VVd_C, Sp_P, VVd_C}};
    for (const auto& c : cas) {
        paire(c.a1, c.b1);
        const int q = Vrok().QuestionEnCours, max = Vrok().Utilisateur.MaxVV;
        paire(c.a2, c.b2);
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Déjà fait"));
        EXPECT_EQ(Vrok().QuestionEnCours, q);
        EXPECT_EQ(Vrok().Utilisateur.MaxVV, max);
        EXPECT_TRUE(w.cablage().nomEnAttente().isEmpty());
    }
}

// One answer on show at a time: every pair (earlier answer, later answer), the later one
// 0.3 s and 1.5 s after. From the later click on, the short-circuit picture, the danger
// picture and the message line show only what the later answer shows; a terminal taken
// during an answer stays in hand with its pointer.
TEST_F(Ex4Test, EachAnswerEndsTheOneBeforeWholeAndKeepsATerminalTaken) {
    Ex4_CabDepVV& w = planche();
    enum Genre { Refus, Court, Page, Deja, Danger, Prise };
    static const char* const kGenres[] = {"a refusal", "a short circuit", "a page", "already done", "a danger",
                                          "a terminal taken"};
    // The clicks of each answer, the power off (a danger: the power back for its click).
    const std::vector<int> kClics[] = {{VVg_C, VVg_Ng}, {BD_N, BD_P}, {VVg_Ng, BD_P}, {BD_N, Sp_N}, {BD_T}, {VVd_Nd}};
    const QString kTextes[] = {TexteLangue(163), TexteLangue(161), TexteLangue(221), TexteLangue(170)};
    paire(BD_N, Sp_N);  // laid once: the pair again is already done
    const reponses::Table t{
        .noms = kGenres,
        .refus = Refus,
        .danger = Danger,
        .borneTenue = VVd_Nd,
        .repondre =
            [&](int g) {
                if (g == Danger) click(QStringLiteral("ImgDG"));  // the power back
                for (int T : kClics[g]) click(QString::fromLatin1(kNoms[T - 1]));
                if (g == Danger) click(QStringLiteral("ImgDG"));  // and off again, nothing touched
            },
        .avancer = [this](uint32_t ms) { advance(ms); },
        .planche = w.cablage(),
        .pointeur = [&w] { return w.MousePointer(); },
    };
    reponses::Parcourir(
        t,
        [&](int apres, uint32_t ms) {
            EXPECT_EQ(w.ImgCourtCircuit->Visible(), apres == Court);
            EXPECT_EQ(plat::IsLoaded<CX_Danger>(), apres == Danger);
            // The answer's text on the message line, none shown after a page (nor before
            // the danger's comes).
            const QString attendu = apres == Refus    ? kTextes[0]
                                    : apres == Court  ? kTextes[1]
                                    : apres == Deja   ? kTextes[2]
                                    : apres == Danger && ms >= 1200 ? kTextes[3]
                                                      : QString();
            const bool texte = std::find(std::begin(kTextes), std::end(kTextes), w.Label1->Caption()) != std::end(kTextes);
            EXPECT_EQ(w.Label1->Visible() && texte ? w.Label1->Caption() : QString(), attendu);
        },
        [&] {
            finRetour();
            plat::UnloadIfLoaded<CX_Info>();
        });
}

// A refused pair lets its first terminal go at once: a right pair clicked while the refusal
// shows is laid and scored (the box's earth to the lamp's, then the neutrals), and only the
// refusal and the pair are at stake.
TEST_F(Ex4Test, ARightPairClickedDuringARefusalIsLaidAndScored) {
    Ex4_CabDepVV& w = planche();
    const auto clic = [&](int T) { click(QString::fromLatin1(kNoms[T - 1])); };
    const auto score = [] { return reponses::Score{Vrok().Utilisateur.MaxVV, Vrok().Utilisateur.PointsVV}; };
    const std::pair<int, int> justes[] = {{BD_T, Sp_T}, {BD_N, Sp_N}};
    reponses::RefusPuisPaireJuste({w.cablage(), [&w] { return w.MousePointer(); }, [&] { clic(VVg_C), clic(VVg_Ng); },
                                   clic, [this](uint32_t ms) { advance(ms); }, score},
                                  justes, w.points().enJeu);
    EXPECT_TRUE(pose(W2_Terre) && pose(W1_Neutre));
}

// A point on each conductor's route (twips), by conductor.
// Where two conductors that are never laid together share a stretch (the phase leaving the
// box, a traveller leaving its terminal), each one's point lies on a stretch of its own.
const QPointF kSurLaRoute[kNombreFils] = {{3650, 1072}, {4747, 1200}, {2600, 3797}, {5000, 3597}, {6890, 4100},
                                          {7250, 4000}, {7250, 4200}, {6800, 5000}, {3700, 2040}, {6000, 2040}};

// The troubleshooting's buttons and bets act on what their menu offered: a caption only
// shows it, so that a text mended in the string table (here, every caption rewritten)
// changes nothing of what a click does.
TEST_F(Ex4Test, TheTroubleshootingButtonsAndBetsActOnTheirOfferNotOnTheirCaption) {
    Ex4_CabDepVV& w = planche();
    const auto reecrire = [&w] {
        for (plat::CommandButton* b : {w.Command1, w.Command2, w.Command3, w.Command4, w.Command5})
            b->setCaption(QStringLiteral("?"));
        for (plat::OptionButton* o : {w.Option10p, w.Option20p, w.Option30p}) o->setCaption(QStringLiteral("?"));
    };
    w.MenuRacine();
    reecrire();
    click("Command2");  // measure first
    EXPECT_EQ(w.Label1->Caption(), TexteLangue(246));
    reecrire();
    click("Command3");  // across the left travellers
    EXPECT_TRUE(w.Image5->isVisible());
    EXPECT_TRUE(w.Command6->isVisible());
    click("Command6");
    reecrire();
    click("Command3");  // a traveller cut
    EXPECT_EQ(w.DiagnosticChoisi, 239);
    EXPECT_TRUE(w.Label6->isVisible());
    reecrire();
    click("Option30p");
    EXPECT_EQ(w.points().enJeu, 30);
    click("Option20p");
    EXPECT_EQ(w.points().enJeu, 20);
}

// The conductors the board accepts on an empty board but refuses once a rival is laid
// (the phase and the lamp return on one common, the phase on both commons or the return
// from both, two travellers on one traveller terminal): a miss with the page on how a
// two-way is wired, in either order, and nothing drawn.
TEST_F(Ex4Test, AConductorThatNoWorkingInstallationHoldsIsRefusedWithTheWiringPage) {
    Ex4_CabDepVV& w = planche();
    M_Vrok2& v = Vrok();
    const QColor phase(255, 0, 0), navette(128, 0, 128);
    const struct {
        int pose, refuse;
    } cas[] = {{W3_PhaseG, W4_PhaseD},  {W3_PhaseG, W9_RetourG},  {W4_PhaseD, W3_PhaseG},  {W4_PhaseD, W10_RetourD},
               {W9_RetourG, W10_RetourD}, {W9_RetourG, W3_PhaseG}, {W10_RetourD, W9_RetourG}, {W10_RetourD, W4_PhaseD},
               {W5_NgNg, W6_NgNd},      {W5_NgNg, W8_NdNg},      {W6_NgNd, W5_NgNg},      {W6_NgNd, W7_NdNd},
               {W7_NdNd, W8_NdNg},      {W7_NdNd, W6_NgNd},      {W8_NdNg, W7_NdNd},      {W8_NdNg, W5_NgNg}};
    for (const auto& c : cas)
        for (bool inverse : {false, true}) {
            w.cablage().setPoses(Bit(c.pose));
            NommerPage({});
            sounds.clear();
            const int max0 = v.Utilisateur.MaxVV, pts0 = v.Utilisateur.PointsVV, q = v.QuestionEnCours;
            const Extremites e = kExtremites[c.refuse];
            if (inverse)
                paire(e.arrivee, e.depart);
            else
                paire(e.depart, e.arrivee);
            const std::string nom = std::to_string(c.refuse + 1) + " after " + std::to_string(c.pose + 1);
            EXPECT_EQ(v.PageAide.fichier, QStringLiteral("CX_Inf14.rtf")) << nom;
            EXPECT_EQ(sounds.value(0), QStringLiteral("Notify.wav")) << nom;
            EXPECT_EQ(v.Utilisateur.MaxVV - max0, 10) << nom;
            EXPECT_EQ(v.Utilisateur.PointsVV, pts0) << nom;
            EXPECT_EQ(v.QuestionEnCours, q) << nom;
            EXPECT_FALSE(pose(c.refuse)) << nom;
            EXPECT_TRUE(w.cablage().nomEnAttente().isEmpty()) << nom;
            const QPointF p = kSurLaRoute[c.refuse];
            EXPECT_FALSE(trace(p.x(), p.y(), c.refuse >= W5_NgNg && c.refuse <= W8_NdNg ? navette : phase)) << nom;
        }
    EXPECT_FALSE(w.modele.CablageTermine());
}

TEST_F(Ex4Test, ThePhaseAndTheReturnOnOneCommonOrTwoTravellersOnOneTerminalNeverComplete) {
    Ex4_CabDepVV& w = planche();
    paire(BD_P, VVd_C);   // the phase to the right common
    paire(Sp_P, VVd_C);   // the lamp return to the right common too: refused
    EXPECT_EQ(Vrok().PageAide.fichier, QStringLiteral("CX_Inf14.rtf"));
    paire(VVg_Ng, VVd_Ng);
    paire(VVg_Nd, VVd_Ng);  // the second left traveller to the same right terminal: refused
    paire(BD_N, Sp_N);
    paire(BD_T, Sp_T);
    EXPECT_FALSE(pose(W10_RetourD));
    EXPECT_FALSE(pose(W8_NdNg));
    EXPECT_FALSE(w.modele.CablageTermine());
    EXPECT_EQ(Vrok().QuestionEnCours, 19);
    // Finished as a two-way is wired, it completes.
    paire(VVg_C, Sp_P);
    paire(VVd_Nd, VVg_Nd);
    EXPECT_TRUE(w.modele.CablageTermine());
    EXPECT_EQ(Vrok().QuestionEnCours, 21);
}

TEST_F(Ex4Test, EachConductorRunsAlongItsRouteInItsColour) {
    const QColor couleurs[] = {exercises::kVertTerre, QColor(0, 0, 255), QColor(255, 0, 0), QColor(128, 0, 128),
                               QColor(255, 128, 0)};
    const Couleur couleur[kNombreFils] = {CNeutre,   CTerre,    CPhase,    CPhase,  CNavettes,
                                         CNavettes, CNavettes, CNavettes, CRetour, CRetour};
    // Two installations that use the ten conductors between them, the second one's pairs
    // pressed from the other end.
    const std::vector<int> installations[] = {{W1_Neutre, W2_Terre, W3_PhaseG, W5_NgNg, W7_NdNd, W10_RetourD},
                                              {W4_PhaseD, W6_NgNd, W8_NdNg, W9_RetourG}};
    bool inverse = false;
    for (const auto& fils : installations) {
        Ex4_CabDepVV& w = planche();
        for (int k : fils) {
            const QPointF p = kSurLaRoute[k];
            const QColor c = couleurs[couleur[k]];
            EXPECT_FALSE(trace(p.x(), p.y(), c)) << k + 1 << " before";
            const Extremites e = kExtremites[k];
            if (inverse)
                paire(e.arrivee, e.depart);
            else
                paire(e.depart, e.arrivee);
            EXPECT_TRUE(trace(p.x(), p.y(), c)) << k + 1;
        }
        if (!inverse) {
            EXPECT_EQ(Vrok().QuestionEnCours, 21);
            EXPECT_TRUE(w.modele.CablageTermine());
        }
        w.Unload();
        inverse = true;
    }
}

// The lamp follows the travellers laid: straight, it lights with both levers at rest
// (both blades on the Ng terminals); crossed, with one lever operated. Each blade is
// drawn where its lever puts it.
TEST_F(Ex4Test, TheLampFollowsTheTravellersLaidAndTheBlades) {
    for (bool croisees : {false, true}) {
        Ex4_CabDepVV& w = planche();
        paire(BD_N, Sp_N);
        paire(BD_T, Sp_T);
        paire(BD_P, VVg_C);
        paire(VVd_C, Sp_P);
        paire(VVg_Ng, croisees ? VVd_Nd : VVd_Ng);
        paire(VVg_Nd, croisees ? VVd_Ng : VVd_Nd);
        EXPECT_TRUE(w.ImgSpot->picture().isNull());
        click(QStringLiteral("ImgDG"));  // the power back
        EXPECT_EQ(!w.ImgSpot->picture().isNull(), !croisees) << croisees;
        w.ImgVVg_Lev->setEnabled(true);
        w.ImgVVd_Lev->setEnabled(true);
        const struct {
            const char* levier;
            bool allumeeDroites;
        } clics[] = {{"ImgVVd_Lev", false}, {"ImgVVg_Lev", true}, {"ImgVVd_Lev", false}, {"ImgVVg_Lev", true}};
        for (const auto& c : clics) {
            click(QString::fromLatin1(c.levier));
            EXPECT_EQ(!w.ImgSpot->picture().isNull(), c.allumeeDroites != croisees) << croisees << " " << c.levier;
            // The operated picture (blade on Nd) while the left lever is 0 or the right one 1.
            EXPECT_EQ(!w.ImgVVg_Lev->picture().isNull(), w.modele.LevierGauche() == 0);
            EXPECT_EQ(!w.ImgVVd_Lev->picture().isNull(), w.modele.LevierDroit() == 1);
        }
        click(QStringLiteral("ImgTab"));  // the board's breaker opened
        EXPECT_TRUE(w.ImgSpot->picture().isNull());
        w.Unload();
    }
}

// At rest the drawing shows each blade on its commutator's left traveller terminal; the
// operated-lever picture, over either lever box, shows it on the right one.
TEST_F(Ex4Test, TheBladeIsDrawnOnTheTravellerItsLeverPutsItOn) {
    auto lame = [](const QImage& im, QPoint p) {
        const QColor c = im.pixelColor(p);
        return c.blue() > 100 && c.red() < 90 && c.green() < 110;
    };
    // Halfway from the pivot (4, 3) of a lever box to its left contact (2, 19) or its
    // right one (13, 19), in pixels.
    const QPoint versNg(3, 11), versNd(8, 11);
    const QImage actionne = plat::Picture::Load(QStringLiteral("Fenetres/Ex4_CabDepVV_LevierActionne.bmp")).image();
    const QImage dessin = plat::Picture::Load(QStringLiteral("Fenetres/Ex4_CabDepVV_Picture1.bmp")).image();
    ASSERT_EQ(actionne.size(), QSize(17, 22));
    EXPECT_TRUE(lame(actionne, versNd));
    EXPECT_FALSE(lame(actionne, versNg));
    for (QPoint boite : {QPoint(164, 333), QPoint(472, 333)}) {
        EXPECT_TRUE(lame(dessin, boite + versNg)) << boite.x();
        EXPECT_FALSE(lame(dessin, boite + versNd)) << boite.x();
    }
}

TEST_F(Ex4Test, ALiveJunctionBoxTerminalIsRefusedWithTheDanger) {
    Ex4_CabDepVV& w = plat::Default<Ex4_CabDepVV>();
    w.setMdiChild(false);
    w.Load();
    w.Picture1->setEnabled(true);
    w.show();
    click(QStringLiteral("ImgDG"));  // the power off
    borne(Sp_N);                     // pending
    click(QStringLiteral("ImgDG"));  // the power back
    bool vu = false;
    at(500, [&] {
        vu = plat::IsLoaded<CX_Danger>();
        EXPECT_EQ(w.cablage().nomEnAttente(), QStringLiteral("ImgSp_N"));  // until the first pause ends
    });
    borne(BD_N);  // the right partner, but live
    EXPECT_TRUE(vu);
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
    EXPECT_FALSE(pose(W1_Neutre));
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 0);
    EXPECT_TRUE(w.cablage().nomEnAttente().isEmpty());
    EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Coupez le courant"));
    EXPECT_TRUE(sounds.contains("Cri.wav"));
}

// With both breakers closed no terminal may be worked on: a lamp terminal joined to the
// box's neutral or earth, a traveller no blade rests on, a terminal joined to nothing yet
// are as live as the phase. Touching one, first or second, or touching anything with a
// conductor held from before the power came back, is the danger: nothing is laid or
// scored, nothing stays selected, the lamp stays as it was. With the board's breaker
// open the same pair is answered as usual.
TEST_F(Ex4Test, EveryTerminalIsLiveWhileThePowerIsOn) {
    struct Cas {
        const char* quoi;
        std::vector<std::pair<int, int>> avant;  // laid with the power off
        int premiere, seconde;                   // clicked with the power on
        bool premiereAvant;                      // the first one clicked before the power came back
        int fil;                                 // the conductor the pair lays once the power is off (-1: a page)
        const char* page;                        // or the page it opens
    };
    const Cas cas[] = {
        {"the lamp's neutral joined to the box's", {{BD_N, Sp_N}}, Sp_N, VVg_C, false, -1, "CX_Inf8.rtf"},
        {"the lamp's earth joined to the box's", {{BD_T, Sp_T}}, Sp_T, VVd_Nd, false, -1, "CX_Inf10.rtf"},
        {"terminals joined to nothing yet", {}, Sp_N, BD_N, false, W1_Neutre, nullptr},
        {"a traveller no blade rests on", {{BD_P, VVg_C}}, VVg_Nd, VVd_Nd, false, W7_NdNd, nullptr},
        {"a traveller on the phase, its live end second", {{BD_P, VVg_C}}, VVd_Ng, VVg_Ng, false, W5_NgNg, nullptr},
        {"the lamp's neutral held from before the power came back", {}, Sp_N, BD_N, true, W1_Neutre, nullptr},
        {"the last conductor, the return, through both blades",
         {{BD_N, Sp_N}, {BD_T, Sp_T}, {BD_P, VVg_C}, {VVg_Ng, VVd_Ng}, {VVg_Nd, VVd_Nd}}, VVd_C, Sp_P, false,
         W10_RetourD, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        Ex4_CabDepVV& w = planche();
        M_Vrok2& v = Vrok();
        for (auto [a, b] : c.avant) paire(a, b);
        if (c.premiereAvant) borne(c.premiere);
        const int max0 = v.Utilisateur.MaxVV, pts0 = v.Utilisateur.PointsVV, q0 = v.QuestionEnCours;
        const Poses poses0 = w.modele.PosesVV();
        sounds.clear();
        NommerPage({});
        w.Label1->setCaption(QString());
        click(QStringLiteral("ImgDG"));  // the power back
        ASSERT_TRUE(w.modele.SousTension());
        bool vu = false;
        at(500, [&] { vu = plat::IsLoaded<CX_Danger>(); });
        if (!c.premiereAvant) {
            borne(c.premiere);
            EXPECT_EQ(w.cablage().enAttente(), 0) << "after the first";
        }
        borne(c.seconde);
        advance(600);
        EXPECT_TRUE(vu);
        EXPECT_TRUE(sounds.contains("Cri.wav"));
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Coupez le courant"));
        EXPECT_EQ(w.cablage().enAttente(), 0);
        EXPECT_EQ(v.Utilisateur.MaxVV, max0);
        EXPECT_EQ(v.Utilisateur.PointsVV, pts0);
        EXPECT_EQ(v.QuestionEnCours, q0);
        EXPECT_EQ(w.modele.PosesVV(), poses0);
        EXPECT_TRUE(v.PageAide.fichier.isEmpty());
        EXPECT_TRUE(w.ImgSpot->picture().isNull());
        EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
        // Behind the board's open breaker the pair is wired or explained.
        click(QStringLiteral("ImgTab"));
        sounds.clear();
        paire(c.premiere, c.seconde);
        EXPECT_FALSE(sounds.contains("Cri.wav"));
        if (c.fil >= 0) {
            EXPECT_TRUE(pose(c.fil));
            EXPECT_EQ(v.Utilisateur.PointsVV, pts0 + 10);
        } else {
            EXPECT_EQ(v.PageAide.fichier, QString::fromLatin1(c.page));
            EXPECT_EQ(v.Utilisateur.MaxVV, max0 + 10);
        }
        w.Unload();
    }
}

// A right-click anywhere on the board lets the pending terminal go and costs nothing: on
// the terminal that would complete a conductor, on a wrong partner, on the pending
// terminal itself, beside the terminals, on every device's picture (which it does not
// work). The next click starts a new pair.
TEST_F(Ex4Test, ARightClickCancelsThePendingTerminal) {
    const struct {
        const char* quoi;
        int attente;
        const char* droit;  // the control right-clicked
    } cas[] = {
        {"the right partner", VVg_Ng, "ImgVVd_Ng"},
        {"a wrong partner", VVg_Ng, "ImgVVg_C"},
        {"a short circuit's partner", BD_P, "ImgBD_N"},
        {"the pending terminal itself", Sp_N, "ImgSp_N"},
        {"the drawing beside the terminals", Sp_P, "Picture1"},
        {"the board's breaker", VVg_Ng, "ImgTab"},
        {"the subscriber breaker", VVg_Ng, "ImgDG"},
        {"the lamp", BD_N, "ImgSpot"},
    };
    Ex4_CabDepVV& w = planche();
    M_Vrok2& v = Vrok();
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        borne(c.attente);
        ASSERT_EQ(w.cablage().enAttente(), c.attente);
        const int max0 = v.Utilisateur.MaxVV, pts0 = v.Utilisateur.PointsVV;
        sounds.clear();
        NommerPage({});
        w.Label1->setCaption(QString());
        const bool dessin = QByteArray(c.droit) == "Picture1";
        mouseDown(QString::fromLatin1(c.droit), dessin ? 3500 : 10, dessin ? 3500 : 10, 2);
        mouseUp(QString::fromLatin1(c.droit), dessin ? 3500 : 10, dessin ? 3500 : 10, 2);
        EXPECT_EQ(w.cablage().enAttente(), 0);
        EXPECT_EQ(w.MousePointer(), 0);
        EXPECT_EQ(w.modele.PosesVV(), 0);
        EXPECT_EQ(v.Utilisateur.MaxVV, max0);
        EXPECT_EQ(v.Utilisateur.PointsVV, pts0);
        EXPECT_TRUE(sounds.isEmpty());
        EXPECT_TRUE(v.PageAide.fichier.isEmpty());
        EXPECT_TRUE(w.Label1->Caption().isEmpty());
        EXPECT_TRUE(w.modele.DisjoncteurAbonneOuvert());
        EXPECT_FALSE(w.modele.DisjoncteurTableauOuvert());
    }
    // The next left click selects; the pair after it is judged on its own.
    borne(VVd_Ng);
    EXPECT_EQ(w.cablage().enAttente(), VVd_Ng);
    borne(VVg_Ng);
    EXPECT_TRUE(pose(W5_NgNg));
}

// The lesson answers at once: its first words after their one-second pause, the continue
// button the moment it is pressed, even while the guide blinks (every 10 s of a wait,
// five seconds with the eyes open) or a face countdown of the board runs out.
TEST_F(Ex4Test, TheLessonAnswersWithinABeatWhileTheGuideBlinks) {
    test::InscrireStagiaire(*this);
    fixRandom({0.2, 0.0});
    const uint32_t debut = plat::GetTickCount();
    uint32_t bien = 0, pressee = 0, essai = 0;
    std::function<void()> guetter = [&] {
        if (ouvert()) {
            const QString l1 = ex().Label1->isVisible() ? ex().Label1->Caption() : QString();
            if (!bien && l1 == TexteLangue(218)) bien = plat::GetTickCount();
            if (pressee && !essai && l1 == TexteLangue(230)) essai = plat::GetTickCount();
        }
        if (!essai) at(10, guetter);
    };
    at(10, guetter);
    puis("wiring", [&] { return ouvert() && ex().Picture1->isEnabled(); }, [&] {
        click(QStringLiteral("ImgDG"));
        paire(BD_P, BD_N);  // a short circuit: its face countdown runs
        for (auto [a, b] : {std::pair{BD_N, Sp_N}, {BD_T, Sp_T}, {BD_P, VVg_C}, {VVg_Ng, VVd_Ng}, {VVg_Nd, VVd_Nd},
                            {Sp_P, VVd_C}})
            paire(a, b);
    });
    // Pressed once the guide has started blinking in the wait.
    puis("wired", [&] { return visible("B_OK"); }, [&] {
        at(10500, [&] {
            pressee = plat::GetTickCount();
            click("B_OK");
        });
    });
    puis("tested", [&] { return essai != 0; }, [&] { fermer(); });
    jouer([&] { DemanderExercice(4); });
    ASSERT_NE(bien, 0u);
    EXPECT_LE(bien - debut, 1100u);
    ASSERT_NE(essai, 0u);
    EXPECT_LE(essai - pressee, 100u);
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
    test::InscrireStagiaire(*this);
    fixRandom({d.panne, 0.0});
    M_Vrok2& v = Vrok();
    // Wiring: a short circuit, a refusal, a page, a straight two-way with the phase on the
    // left common (one conductor from the lamp's end), a conductor no working installation
    // holds, one laid again.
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
    // The instructions stay while the wiring lasts.
    puis("wiring on", [&] { return true; }, [&] {
        for (plat::Label* l : {ex().Label3, ex().Label4, ex().Label5}) EXPECT_TRUE(l->isVisible());
        paire(VVg_Ng, VVd_Ng);
        paire(VVg_Nd, VVd_Nd);
        paire(VVd_C, BD_P);  // the phase to the other common as well
        EXPECT_EQ(v.PageAide.fichier, QStringLiteral("CX_Inf14.rtf"));
        borne(BD_P);
        click(QString::fromLatin1(kNoms[VVg_C - 1]));
        EXPECT_EQ(ex().Label1->Caption(), QStringLiteral("Déjà fait"));
        finRetour();
        paire(Sp_P, VVd_C);
        EXPECT_EQ(v.QuestionEnCours, 21);
        EXPECT_EQ(v.Utilisateur.MaxVV, 100);
        EXPECT_EQ(v.Utilisateur.PointsVV, 60);
    });
    puis("wired", [&] { return visible("B_OK"); }, [&] { click("B_OK"); });
    // Test: power back; the travellers are straight, so the lamp lights with the levers at
    // rest (both blades on Ng); the right lever puts it out, the left one lights it again
    // (both blades on Nd).
    puis("test", [&] { return ex().ImgVVd_Lev->isEnabled(); }, [&] {
        EXPECT_TRUE(CommandeActive("AIDE"));
        click(QStringLiteral("ImgDG"));
        EXPECT_FALSE(ex().ImgSpot->picture().isNull());
        click(QStringLiteral("ImgVVd_Lev"));
        EXPECT_TRUE(ex().ImgSpot->picture().isNull());
        click(QStringLiteral("ImgVVg_Lev"));
        EXPECT_FALSE(ex().ImgSpot->picture().isNull());
    });
    puis("works", [&] { return visible("B_OK") && ex().Label5->isVisible(); }, [&] {
        EXPECT_EQ(ex().Label5->Caption(), QStringLiteral("Votre installation fonctionne."));
        click("B_OK");
    });
    puis("fault", [&] { return visible("B_OK") && ex().modele.Panne() != 0; }, [&] {
        EXPECT_EQ(ex().Label3->Caption(), QStringLiteral("Vous constatez que l'installation ne fonctionne plus."));
        // Either fault lies on the traveller the left blade rests on: the lamp lit by the
        // test went out with it.
        EXPECT_TRUE(ex().ImgSpot->picture().isNull());
        // A wrong pair with nothing at stake, the board's breaker open: no face, no
        // sound, nothing scored.
        click(QStringLiteral("ImgTab"));
        sounds.clear();
        paire(Sp_T, VVd_Nd);
        EXPECT_FALSE(sounds.contains("SonMM.wav"));
        EXPECT_EQ(v.Utilisateur.MaxVV, 100);
        click(QStringLiteral("ImgTab"));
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
        EXPECT_EQ(v.PageAide.fichier, QStringLiteral("CX_Inf16.rtf"));
        EXPECT_FALSE(ex().Command6->isVisible());
        click("Command1");  // in the junction box
        click("Command2");  // at the lamp
        click("Command3");  // the left travellers
        click("Command4");  // the right travellers
        // The levers, (left, right), from (0, 1), the fault on the Nd traveller; the
        // readings across each commutator's travellers tell a cut traveller (one at a
        // time) from a damaged commutator (both).
        const bool coupee = ex().modele.Panne() == NavetteCoupee;
        const struct {
            const char* levier;  // clicked first, or none
            bool lampe, gauche, droite;
        } etapes[] = {{nullptr, false, false, false},
                      {"ImgVVd_Lev", false, coupee, false},   // (0, 0)
                      {"ImgVVg_Lev", true, false, false},     // (1, 0): both blades on the sound traveller
                      {"ImgVVd_Lev", false, !coupee, true}};  // (1, 1)
        for (const auto& e : etapes) {
            if (e.levier) click(QString::fromLatin1(e.levier));
            const char* apres = e.levier ? e.levier : "rest";
            advance(200);
            // Every voltmeter put on shows its reading, 0 V where there is no voltage.
            const auto volts = [](bool tension) { return QString::fromLatin1(tension ? "220 V" : "0 V"); };
            EXPECT_EQ(lu(*ex().Image2), volts(true)) << apres;
            EXPECT_EQ(!ex().ImgSpot->picture().isNull(), e.lampe) << apres;
            EXPECT_EQ(lu(*ex().Image4), volts(e.lampe)) << apres;
            EXPECT_EQ(lu(*ex().Image6), volts(e.gauche)) << apres;
            EXPECT_EQ(lu(*ex().Image8), volts(e.droite)) << apres;
        }
        click("Command6");
    });
    puis("diagnosis", [&] { return visible("Command5") && ex().Label1->Caption() == "Quel est votre diagnostic ?"; },
         [&] {
             const int juste = ex().modele.Panne() == 1 ? 3 : 4;
             click(QStringLiteral("Command%1").arg(d.juste ? juste : 5));
             EXPECT_TRUE(ex().Label6->isVisible());
             EXPECT_EQ(ex().Option30p->text(), QString::fromUtf8(d.mesurer ? "30 points" : "60 points"));
             click(QString::fromLatin1(d.pari1));
             click(QString::fromLatin1(d.pari2));
             sounds.clear();
             click(QStringLiteral("VALIDER"));
         });
    puis("answer", [&] { return visible("B_OK") && ex().Label1->Caption() == "La réponse était :"; }, [&] {
        EXPECT_EQ(ex().Label2->Caption(), TexteLangue(ex().modele.Panne() == 1 ? 239 : 240));
        EXPECT_EQ(ex().Label3->Caption(), TexteLangue(d.gagne > 0 ? 254 : 255));
        EXPECT_TRUE(sounds.contains(d.gagne > 0 ? "SonMM.wav" : "SonMCM.wav"));
        click("B_OK");
    });
    puis("closing words", [&] { return visible("B_OK") && ex().Label4->Caption() == "A bientôt !"; },
         [&] { click("B_OK"); });
    jouer([&] { DemanderExercice(4); });

    EXPECT_EQ(d.panne < 0.5 ? 1 : 2, 0 + (d.panne < 0.5 ? 1 : 2));
    const FicheUtilisateur f = test::FicheStagiaire();
    EXPECT_TRUE(f.Ex4Fait);
    EXPECT_EQ(f.DerniereQuestionVV, 23);
    EXPECT_EQ(f.EtapeParcours, 5);
    EXPECT_EQ(f.MaxVV, 100 + d.enJeu);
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
                             Deroulement{0.2, false, false, "Option30p", "Option20p", 0, 30},
                             // measured, right, 20
                             Deroulement{0.7, true, true, "Option20p", "Option20p", 20, 20}));

// The wiring opens live: the instructions say so before the order to wire, naming the
// breaker that cuts the power, and recall the rule of working dead; a terminal touched live
// leaves them in place. At the test, the power alone or one commutator alone passes
// nothing: the test succeeds once each commutator has switched the lamp.
TEST_F(Ex4Test, TheWiringStartsLiveAndTheTestNeedsEachCommutator) {
    test::InscrireStagiaire(*this);
    auto texte = [](int id) { return LoadResString(id); };
    puis("statement", [&] { return ouvert() && ex().Picture1->isEnabled(); }, [&] {
        Ex4_CabDepVV& w = ex();
        EXPECT_TRUE(w.modele.SousTension());
        EXPECT_EQ(w.Label3->Caption(), texte(501));
        EXPECT_TRUE(w.Label3->Caption().contains(QStringLiteral("disjoncteur du tableau")));
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("Réalisez le câblage de cette installation."));
        EXPECT_EQ(w.Label5->Caption(), texte(500));
        for (plat::Label* l : {w.Label3, w.Label4, w.Label5}) EXPECT_TRUE(l->isVisible());
        EXPECT_LT(w.Label3->Top() + w.Label3->Height(), w.Label4->Top());
        EXPECT_LT(w.Label4->Top() + w.Label4->Height(), w.Label5->Top());
        // A terminal touched live: the danger, and the instructions stay.
        borne(VVg_C);
        EXPECT_TRUE(sounds.contains("Cri.wav"));
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Coupez le courant"));
        for (plat::Label* l : {w.Label3, w.Label4, w.Label5}) EXPECT_TRUE(l->isVisible());
        // The power cut at the board's breaker, the whole installation wired.
        click(QStringLiteral("ImgTab"));
        EXPECT_FALSE(w.modele.SousTension());
        paire(BD_N, Sp_N);
        paire(BD_T, Sp_T);
        paire(BD_P, VVg_C);
        paire(VVg_Ng, VVd_Ng);
        paire(VVg_Nd, VVd_Nd);
        paire(VVd_C, Sp_P);
    });
    puis("wired", [&] { return visible("B_OK"); }, [&] { click("B_OK"); });
    // The power back: the straight travellers and the levers at rest light the lamp. Each
    // move waits a while, the lesson looking meanwhile: nothing is passed by the power
    // alone, nor by one commutator switching the lamp back and forth.
    uint32_t depuis = 0;
    auto sansSucces = [&] {
        EXPECT_EQ(ex().Label4->Caption(), texte(502));
        EXPECT_NE(ex().Label4->Caption(), QStringLiteral("Super !"));
        EXPECT_FALSE(ex().Label5->isVisible());
    };
    puis("test", [&] { return ex().ImgVVd_Lev->isEnabled(); }, [&] {
        sansSucces();
        click(QStringLiteral("ImgTab"));
        EXPECT_FALSE(ex().ImgSpot->picture().isNull());
        depuis = plat::GetTickCount();
    });
    puis("right lever", [&] { return plat::TicksSince(depuis) >= 3000; }, [&] {
        sansSucces();
        click(QStringLiteral("ImgVVd_Lev"));
        EXPECT_TRUE(ex().ImgSpot->picture().isNull());
        depuis = plat::GetTickCount();
    });
    puis("right lever back", [&] { return plat::TicksSince(depuis) >= 2000; }, [&] {
        sansSucces();
        click(QStringLiteral("ImgVVd_Lev"));
        EXPECT_FALSE(ex().ImgSpot->picture().isNull());
        depuis = plat::GetTickCount();
    });
    puis("left lever", [&] { return plat::TicksSince(depuis) >= 2000; }, [&] {
        sansSucces();
        click(QStringLiteral("ImgVVg_Lev"));
        EXPECT_TRUE(ex().ImgSpot->picture().isNull());
    });
    puis("works", [&] { return visible("B_OK") && ex().Label5->isVisible(); }, [&] {
        EXPECT_EQ(ex().Label4->Caption(), QStringLiteral("Super !"));
        EXPECT_EQ(ex().Label5->Caption(), QStringLiteral("Votre installation fonctionne."));
        fermer();
    });
    jouer([&] { DemanderExercice(4); });
}

// While the wiring lasts its instructions stay and say what holds now: the line of the
// state follows the breakers, the statement's first lines come back once a message of the
// board (the danger's, a refusal's) has had its time, and the installation whole, the order
// to wire gives way to the way on.
TEST_F(Ex4Test, TheInstructionsStayAndSayWhatHoldsWhileTheWiringLasts) {
    test::InscrireStagiaire(*this);
    auto texte = [](int id) { return LoadResString(id); };
    uint32_t depuis = 0;
    auto colonne = [&](const char* vu) {
        SCOPED_TRACE(vu);
        Ex4_CabDepVV& w = ex();
        for (plat::Label* l : {w.Label1, w.Label2, w.Label3, w.Label4, w.Label5})
            EXPECT_TRUE(l->isVisible()) << l->Name().toStdString();
        EXPECT_EQ(w.Label1->Caption(), texte(218));
        EXPECT_EQ(w.Label2->Caption(), texte(219));
        EXPECT_EQ(w.Label5->Caption(), texte(500));
    };
    puis("live", [&] { return ouvert() && ex().Picture1->isEnabled(); }, [&] {
        EXPECT_EQ(ex().Label3->Caption(), texte(501));
        borne(VVg_C);  // the danger, followed to its end
        EXPECT_EQ(ex().Label1->Caption(), texte(170));
        depuis = plat::GetTickCount();
    });
    // The lines under the state line follow its height: each keeps its gap to the one
    // above, with no blank line left by the longer live line, nor one written over.
    std::vector<int> ecarts;
    auto lesEcarts = [&] {
        Ex4_CabDepVV& w = ex();
        std::vector<int> e;
        const plat::Label* dessus = w.Label3;
        for (const plat::Label* l : {w.Label4, w.Label5}) {
            e.push_back(l->Top() - (dessus->Top() + dessus->Height()));
            dessus = l;
        }
        return e;
    };
    auto serrees = [&](const char* vu) {
        const std::vector<int> e = lesEcarts();
        for (size_t i = 0; i < e.size(); ++i) EXPECT_NEAR(e[i], ecarts[i], 15) << vu << ", line " << i + 4;
    };
    puis("after the danger", [&] { return plat::TicksSince(depuis) >= 3000; }, [&] {
        colonne("after the danger");
        EXPECT_EQ(ex().Label3->Caption(), texte(501));
        ecarts = lesEcarts();
        const int hauteurSousTension = ex().Label3->Height();
        click(QStringLiteral("ImgTab"));
        EXPECT_EQ(ex().Label3->Caption(), texte(503));
        EXPECT_LT(ex().Label3->Height(), hauteurSousTension);  // a line shorter
        serrees("power cut");
        click(QStringLiteral("ImgTab"));
        EXPECT_EQ(ex().Label3->Caption(), texte(501));
        serrees("power on again");
        click(QStringLiteral("ImgDG"));  // the subscriber breaker cuts it as well
        EXPECT_EQ(ex().Label3->Caption(), texte(503));
        paire(BD_N, Sp_N);
        paire(BD_T, Sp_T);
        paire(VVg_C, VVg_Ng);  // refused
        EXPECT_EQ(ex().Label1->Caption(), QStringLiteral("Doucement, réfléchissez."));
        depuis = plat::GetTickCount();
    });
    puis("after the refusal", [&] { return plat::TicksSince(depuis) >= 6000; }, [&] {
        colonne("after the refusal");
        EXPECT_EQ(ex().Label4->Caption(), texte(220));
        paire(BD_P, VVg_C);
        paire(VVg_Ng, VVd_Ng);
        paire(VVg_Nd, VVd_Nd);
        paire(VVd_C, Sp_P);
    });
    puis("wired", [&] { return visible("B_OK"); }, [&] {
        Ex4_CabDepVV& w = ex();
        EXPECT_EQ(w.Label3->Caption(), texte(503));
        EXPECT_EQ(w.Label4->Caption(), texte(504));
        for (plat::Label* l : {w.Label3, w.Label4, w.Label5}) EXPECT_TRUE(l->isVisible()) << l->Name().toStdString();
        EXPECT_GT(w.B_OK->Top(), w.Label5->Top() + w.Label5->Height());
        // The wiring done, the line still follows the breakers until the test takes the
        // column, the button under the lines as they move.
        click(QStringLiteral("ImgDG"));
        EXPECT_EQ(w.Label3->Caption(), texte(501));
        serrees("wired, the power back");
        EXPECT_GT(w.B_OK->Top(), w.Label5->Top() + w.Label5->Height());
        paire(VVg_C, VVg_Ng);  // refused: its message has its time, then the heading is back
        advance(7000);
        colonne("wired, after a refusal");
        click(QStringLiteral("B_OK"));
    });
    puis("the test", [&] { return ex().Label4->isVisible() && ex().Label4->Caption() == texte(502); }, [&] {
        click(QStringLiteral("ImgDG"));  // the state is no longer said
        EXPECT_EQ(ex().Label3->Caption(), texte(232));
        fermer();
    });
    jouer([&] { DemanderExercice(4); });
}

TEST_F(Ex4Test, ClosingTheFrameDuringTheWiringEndsTheExercise) {
    test::InscrireStagiaire(*this);
    puis("wiring", [&] { return ouvert() && ex().Picture1->isEnabled(); }, [&] {
        click(QStringLiteral("ImgDG"));
        paire(BD_N, Sp_N);
        borne(VVg_C);  // left waiting for its partner: the next opening must not complete it
        EXPECT_EQ(ex().cablage().nomEnAttente(), QStringLiteral("ImgVVg_C"));
        fermer();
    });
    jouer([&] { DemanderExercice(4); });
    EXPECT_FALSE(ouvert());
    EXPECT_FALSE(Vrok().Utilisateur.Ex4Fait);
    EXPECT_FALSE(Demande(5));
    EXPECT_EQ(plat::Existing<Ex4_CabDepVV>(), nullptr);  // its board, the pending terminal with it, went too
    // The frame's closing saved the wire's points; the exercise is not done.
    const FicheUtilisateur f = test::FicheStagiaire();
    EXPECT_FALSE(f.Ex4Fait);
    EXPECT_EQ(f.PointsVV, 10);
}

// FERMER pressed as the exercise opens, Oui given while the guide's first blink waits
// inside the question: the frame goes at once, and a second press finds nothing to ask.
TEST_F(Ex4Test, OuiClosesTheFrameAtOnceEvenDuringTheOpeningBlink) {
    struct Cas {
        uint32_t fermer, reflexion;  // ms after the opening; ms the question stays open
    };
    test::QuestionTenue question;
    plat::setMsgBoxService(&question);
    for (const Cas c : {Cas{800, 700}, Cas{800, 3500}, Cas{2500, 400}}) {
        SCOPED_TRACE(::testing::Message() << "FERMER at " << c.fermer << ", Oui " << c.reflexion << " ms later");
        test::InscrireStagiaire(*this);
        question.posees = 0;
        question.reflexion = c.reflexion;
        const uint32_t debut = plat::GetTickCount();
        uint32_t fermeA = 0;
        std::function<void()> guetter = [&] {
            if (CadreOuvert() == nullptr && fermeA == 0) fermeA = plat::GetTickCount();
            if (fermeA == 0) at(10, guetter);
        };
        at(10, guetter);
        at(c.fermer, [&] { click(QStringLiteral("FERMER")); });
        at(c.fermer + c.reflexion + 300, [&] {
            if (canClick(QStringLiteral("FERMER"))) click(QStringLiteral("FERMER"));
        });
        DemanderExercice(4);
        EXPECT_TRUE(runUntil([&] { return fermeA != 0; }, 20000));
        advance(1000);
        ASSERT_NE(question.repondueA, 0u);
        EXPECT_EQ(question.repondueA - debut, c.fermer + c.reflexion);
        EXPECT_LE(fermeA - question.repondueA, 1000u);
        EXPECT_EQ(question.posees, 1);
        EXPECT_FALSE(ouvert());
        EXPECT_FALSE(Vrok().Utilisateur.Ex4Fait);
    }
    plat::setMsgBoxService(nullptr);
}

}  // namespace
