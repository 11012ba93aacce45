// The wiring protocol on a small board of four terminals, in the forms the other wiring
// exercises take: the pending terminal by name, two alternatives of one position, a refusal
// that pauses, "already done", an explanation page and the immediate live-terminal danger.
#include <algorithm>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "exercises/common/Cablage.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/CX_Danger.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "support/Harness.h"

using namespace shell;

using namespace exercises;

namespace {

enum : int8_t { A = 0, B = 1 };
constexpr Borne kBornes[] = {
    {1, "ImgA", 300, 300, 150, 150, A, 75, 75},
    {2, "ImgB", 3000, 300, 150, 150, B, 75, 75},
    {3, "ImgC", 3000, 3000, 150, 150, B, 75, 75},
    {4, "ImgD", 300, 3000, 150, 150, B, 75, 75},
};
constexpr Pas kAB[] = {{1000, 0}};
constexpr Pas kAC[] = {{0, 1500}};
// Two alternatives of one position: either one marks both, the other then answers "done".
constexpr Conducteur kConducteurs[] = {
    {1, 2, 0, kAB, 0b11, 0b11, SiBloque::DejaFait},
    {1, 3, 1, kAC, 0b11, 0b11, SiBloque::DejaFait},
};
constexpr PageErreur kPages[] = {{"CX_Inf7.rtf", 0.59f, 0.32f, "Notify.wav"}};
constexpr Issue Sel{Issue::Selection}, R{Issue::Refus}, S{Issue::CourtCircuit}, E{Issue::TerreNeutre};
constexpr Issue kPaires[] = {
    Sel,           {Issue::Fil, 0}, {Issue::Fil, 1}, {Issue::Info, 0},
    {Issue::Fil, 0}, Sel,           R,               S,
    {Issue::Fil, 1}, R,             Sel,             E,
    {Issue::Info, 0}, S,            E,               Sel,
};

class Planche : public plat::Form {
public:
    Planche() {
        Picture1 = addControl<plat::PictureBox>("Picture1");
        Picture1->setBackColor(Qt::white);
        Picture1->Move(0, 0, 6000, 6000);
        Picture2 = addControl<plat::PictureBox>("Picture2");
        Picture2->Move(6000, 0, 1305, 1590);
        Label1 = addControl<plat::Label>("Label1");
        // The countdown timer of a window whose countdowns would cut a refusal short.
        Timer1 = addTimer("Timer1", 1000, false);
        Image9 = new plat::Image(Picture1, "Image9");
        Image9->setVisible(false);
        for (const Borne& b : kBornes) new plat::Image(Picture1, QString::fromLatin1(b.nom));
        cablage = std::make_unique<CablageBornes>(fenetre(), kBornes, kConducteurs, kPaires,
                                                  std::vector<const QColor*>{&rouge, &bleu}, kPages);
        brancher();
        for (const Borne& b : kBornes) {
            const int T = b.numero;
            plat::FindControl(this, QString::fromLatin1(b.nom))->MouseDown = [this, T](int, int, float, float) {
                cablage->ClicBorne(T);
            };
        }
        Move(0, 0, 8000, 6500);
    }
    plat::PictureBox* Picture1;
    plat::PictureBox* Picture2;
    plat::Label* Label1;
    plat::Image* Image9;
    plat::Timer* Timer1;
    // What a board acts on in this window.
    CablageBornes::Fenetre fenetre() {
        return {.form = this, .dessin = Picture1, .visage = Picture2, .message = Label1, .bandeau = Image9};
    }
    // The board of the tables made anew, set as `r` says, its outcomes scored.
    void refaire(CablageBornes::Reglages r, plat::Timer* minuterie = nullptr) {
        CablageBornes::Fenetre f = fenetre();
        f.minuterie = minuterie;
        cablage = std::make_unique<CablageBornes>(f, kBornes, kConducteurs, kPaires,
                                                  std::vector<const QColor*>{&rouge, &bleu}, kPages, std::move(r));
        brancher();
    }
    // The board's outcomes scored on this window's points, as the two-way wiring's.
    void brancher() {
        cablage->Repondre([this](Evenement e, int) { RepondreUsuel(*cablage, points, Famille::VaEtVient, {}, e); });
    }
    QColor rouge{128, 0, 0}, bleu{0, 0, 255};
    PointsAction points;
    std::unique_ptr<CablageBornes> cablage;
};

class CablageTest : public test::AppTest {
protected:
    void SetUp() override {
        test::AppTest::SetUp();
        shell::ReinitialiserEtatPartage();
        ChargerCouleurs();
        ChargerVisages();
        Vrok().TabImages[12] = plat::Picture::Load("CX_Visage1.bmp");
        Vrok().TabImages[14] = plat::Picture::Load("CX_Visage3.bmp");
        p = &plat::Default<Planche>();
        p->points.enJeu = 10;
        p->Show();
    }
    void TearDown() override {
        test::AppTest::TearDown();
        shell::ReinitialiserEtatPartage();
    }
    void clic(const char* nom) { click(QString::fromLatin1(nom)); }
    bool visage(int slot) {
        const QImage face = Vrok().TabImages[static_cast<size_t>(slot)].image().convertToFormat(QImage::Format_RGB32);
        return !face.isNull() && p->Picture2->Composite().copy(face.rect()).convertToFormat(QImage::Format_RGB32) == face;
    }
    QString enAttente() { return p->cablage->nomEnAttente(); }
    Planche* p = nullptr;
};

TEST_F(CablageTest, ATerminalHeldByNameWiresOnePositionThroughEitherAlternative) {
    clic("ImgA");
    EXPECT_EQ(enAttente(), QStringLiteral("ImgA"));
    EXPECT_EQ(p->cablage->enAttente(), 1);
    EXPECT_EQ(p->MousePointer(), 99);
    clic("ImgA");  // this board keeps it pending
    EXPECT_EQ(enAttente(), QStringLiteral("ImgA"));

    clic("ImgB");
    EXPECT_TRUE(p->cablage->pose(0) && p->cablage->pose(1));
    EXPECT_EQ(enAttente(), QString());
    EXPECT_EQ(p->MousePointer(), 0);
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 10);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 10);
    EXPECT_EQ(Vrok().QuestionEnCours, 1);
    // From the centre of A (375, 375) right by 1000, then to the centre of B.
    EXPECT_EQ(p->Picture1->Point(1000, 375), p->rouge);
    EXPECT_EQ(p->Picture1->Point(2500, 375), p->rouge);
    // The drawing painted again: the conductor drawn comes back, its alternative never was.
    p->Picture1->Cls();
    p->cablage->RetracerFils();
    EXPECT_EQ(p->Picture1->Point(2500, 375), p->rouge);
    EXPECT_NE(p->Picture1->Point(375, 1500), p->bleu);
}

TEST_F(CablageTest, APlacedPositionIsAlreadyDoneAndATerminalTakenMeanwhileIsKept) {
    clic("ImgA");
    clic("ImgB");
    sounds.clear();
    bool sourire = false, attente = false;
    QString pendant;
    at(1000, [&] {
        sourire = visage(14);
        clic("ImgD");  // taken during the pauses: no step of the answer lets it go
        pendant = enAttente();
    });
    at(3000, [&] { attente = visage(19); });
    clic("ImgC");
    clic("ImgA");  // the alternative: done already, over after 5 s
    advance(5000);
    EXPECT_EQ(p->Label1->Caption(), QStringLiteral("Déjà fait"));
    EXPECT_EQ(sounds, QStringList{"Reflechir.wav"});
    EXPECT_TRUE(sourire);
    EXPECT_TRUE(attente);
    EXPECT_EQ(pendant, QStringLiteral("ImgD"));
    EXPECT_EQ(enAttente(), QStringLiteral("ImgD"));
    EXPECT_EQ(p->MousePointer(), 99);
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 10);
    EXPECT_EQ(Vrok().QuestionEnCours, 1);
    EXPECT_NE(p->Picture1->Point(375, 1500), p->bleu);

    // Closing the frame during its pause ends it within a beat, the window left as it is.
    p->cablage->Annuler();
    at(500, [] { Vrok().Arret = true; });
    clic("ImgC");
    clic("ImgA");
    advance(700);
    EXPECT_FALSE(p->cablage->enCours());
    EXPECT_TRUE(visage(14));
    EXPECT_EQ(enAttente(), QString());
    advance(5000);
    EXPECT_TRUE(visage(14));
}

TEST_F(CablageTest, ARefusalLetsItsFirstTerminalGoAtOnce) {
    p->refaire({.style = {.refusVisageApres = 20}});
    QString pendant = QStringLiteral("?");
    int pointeur = -1;
    at(1000, [&] { pendant = enAttente(), pointeur = p->MousePointer(); });
    clic("ImgB");
    clic("ImgC");
    advance(4000);
    EXPECT_EQ(pendant, QString());
    EXPECT_EQ(pointeur, 0);
    EXPECT_EQ(enAttente(), QString());
    EXPECT_EQ(p->MousePointer(), 0);
    EXPECT_TRUE(visage(20));
    EXPECT_EQ(p->Label1->Caption(), QStringLiteral("Doucement, réfléchissez."));
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 10);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 0);
}

TEST_F(CablageTest, AnExplanationPageAndTheOtherMisses) {
    clic("ImgD");
    clic("ImgA");
    EXPECT_EQ(sounds.first(), QStringLiteral("Notify.wav"));
    EXPECT_EQ(Vrok().PageAide.fichier, QStringLiteral("CX_Inf7.rtf"));
    EXPECT_FLOAT_EQ(Vrok().PageAide.largeur, 0.59f);
    EXPECT_FLOAT_EQ(Vrok().PageAide.hauteur, 0.32f);
    EXPECT_EQ(enAttente(), QString());
    clic("ImgC");
    clic("ImgD");
    EXPECT_EQ(p->Label1->Caption(), QStringLiteral("Méfiez vous, il est dangereux de relier la terre et le neutre."));
    EXPECT_TRUE(visage(12));
    clic("ImgD");
    clic("ImgB");
    EXPECT_EQ(p->Label1->Caption(), QStringLiteral("Vous m'avez fait peur !"));
    EXPECT_TRUE(p->Image9->Visible());
    EXPECT_EQ(p->cablage->delaiBandeauMs(), 3000);
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 30);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 0);
    EXPECT_EQ(Vrok().QuestionEnCours, 0);
}

TEST_F(CablageTest, ALiveTerminalAnswersAtOnceWithTheDangerWhichClosingCutsShort) {
    p->refaire({.sousTension = [](int T) { return T == 4; }, .dangerImmediat = true});
    bool danger = false, cri = false;
    QString pendant = QStringLiteral("?");
    at(1000, [&] {
        danger = plat::IsLoaded<CX_Danger>();
        cri = sounds.contains("Cri.wav");
        pendant = enAttente();
        Vrok().Arret = true;
    });
    clic("ImgA");
    clic("ImgD");
    advance(1100);  // closing cuts the danger short within a beat
    EXPECT_TRUE(danger);
    EXPECT_TRUE(cri);
    EXPECT_EQ(pendant, QString());
    EXPECT_FALSE(p->cablage->enCours());
    EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
    EXPECT_EQ(p->Label1->Caption(), QStringLiteral("Coupez le courant"));
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 0);
}

TEST_F(CablageTest, ABoardTakesNoPendingTerminalFromAnotherAndNoneOnceOver) {
    // Another board on the window, its terminal A pending: B on this one only selects.
    CablageBornes autre(p->fenetre(), kBornes, kConducteurs, kPaires, {&p->rouge, &p->bleu});
    autre.ClicBorne(1);
    ASSERT_EQ(autre.enAttente(), 1);
    clic("ImgB");
    EXPECT_EQ(p->cablage->enAttente(), 2);
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 0);
    p->cablage->Terminer();
    EXPECT_EQ(p->cablage->enAttente(), 0);
    clic("ImgA");
    EXPECT_EQ(p->cablage->enAttente(), 0);
    EXPECT_EQ(enAttente(), QString());
}

TEST_F(CablageTest, ABoardWithItsOwnJudgeLaysRefusesExplainsAndRedrawsAsItSays) {
    // The judge refuses the first conductor tried, explains the second by the page, then
    // lays them both; the second turns the first blue, so the drawing is made again.
    const Accord reponses[] = {{Accord::Refus}, {Accord::Info, 0}, {Accord::Pose}, {Accord::Pose, 0, true}};
    size_t n = 0;
    QColor couleur0 = p->rouge;
    Juge juge{
        .issue = [](int P, int T) { return kPaires[static_cast<size_t>((P - 1) * 4 + (T - 1))]; },
        .poser = [&](int, uint64_t) { return reponses[n++]; },
        .dessin =
            [&](int k) {
                const Conducteur& c = kConducteurs[k];
                return Dessin{c.depart, c.arrivee, c.route, k == 0 ? couleur0 : p->bleu};
            },
    };
    p->cablage = std::make_unique<CablageBornes>(p->fenetre(), kBornes, std::move(juge), kPages,
                                                 CablageBornes::Reglages{.style = {.refusPauseMs = 1000}});
    p->brancher();
    const QColor fond = p->Picture1->Point(1000, 375);

    // The pair let both terminals go: one clicked during the refusal stays pending after it.
    at(500, [&] { clic("ImgD"); });
    clic("ImgA");
    clic("ImgB");
    advance(1000);
    EXPECT_EQ(p->Label1->Caption(), QStringLiteral("Doucement, réfléchissez."));
    EXPECT_EQ(p->Picture1->Point(1000, 375), fond);
    EXPECT_EQ(enAttente(), QStringLiteral("ImgD"));
    p->cablage->Annuler();
    clic("ImgA");
    clic("ImgC");
    EXPECT_EQ(Vrok().PageAide.fichier, QStringLiteral("CX_Inf7.rtf"));
    EXPECT_EQ(p->Picture1->Point(375, 1500), fond);
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 20);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 0);

    clic("ImgB");
    clic("ImgA");
    EXPECT_EQ(p->Picture1->Point(1000, 375), p->rouge);
    couleur0 = p->bleu;
    clic("ImgC");
    clic("ImgA");
    EXPECT_EQ(p->Picture1->Point(1000, 375), p->bleu);
    EXPECT_EQ(p->Picture1->Point(375, 1500), p->bleu);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 20);
    EXPECT_EQ(Vrok().QuestionEnCours, 2);
    EXPECT_EQ(enAttente(), QString());
}

// A terminal click never waits inside its handler: it returns at once, and what its answer
// does after a pause (a sound, the score, the face, the terminal let go, the danger picture
// taken down) follows on the clock at the times it always had.
TEST_F(CablageTest, AClickReturnsAtOnceAndItsAnswerFollowsOnTheClock) {
    struct Moment {
        uint32_t ms;  // from the second click
        std::function<void(Planche&)> verifier;
    };
    struct Cas {
        const char* nom;
        CablageBornes::Reglages reglages;
        const char *premiere, *seconde;
        std::vector<Moment> moments;
    };
    const Cas cas[] = {
        {"a refused pair, its sound and its pause late",
         {.style = {.refusVisageApres = 20, .refusPauseMs = 3800, .refusSonApresMs = 50}},
         "ImgB", "ImgC",
         {{0, [&](Planche& f) {
               EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Doucement, réfléchissez."));
               EXPECT_TRUE(sounds.isEmpty());
               EXPECT_EQ(Vrok().Utilisateur.MaxVV, 0);
           }},
          {60, [&](Planche& f) {
               EXPECT_EQ(sounds, QStringList{"Reflechir.wav"});
               EXPECT_EQ(Vrok().Utilisateur.MaxVV, 10);
               EXPECT_TRUE(visage(20));
               EXPECT_EQ(f.cablage->nomEnAttente(), QString());
               EXPECT_EQ(f.MousePointer(), 0);
           }}}},
        {"a short circuit, its explosion late",
         {.style = {.courtSonApresMs = 100}},
         "ImgD", "ImgB",
         {{0, [&](Planche& f) {
               EXPECT_EQ(f.Label1->Caption(), TexteLangue(160));
               EXPECT_TRUE(f.Image9->Visible());
               EXPECT_TRUE(sounds.isEmpty());
               EXPECT_EQ(f.cablage->nomEnAttente(), QStringLiteral("ImgD"));
           }},
          {110, [&](Planche& f) {
               EXPECT_EQ(sounds, QStringList{"Explosion.wav"});
               EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Vous m'avez fait peur !"));
               EXPECT_EQ(Vrok().Utilisateur.MaxVV, 10);
               EXPECT_EQ(f.cablage->nomEnAttente(), QString());
           }}}},
        {"a live terminal, its message a second late",
         {.sousTension = [](int T) { return T == 4; }, .dangerImmediat = true, .style = {.dangerAvantMs = 1000}},
         "ImgA", "ImgD",
         {{0, [&](Planche& f) {
               EXPECT_TRUE(plat::IsLoaded<CX_Danger>());
               EXPECT_EQ(sounds, QStringList{"Cri.wav"});
               EXPECT_NE(f.Label1->Caption(), QStringLiteral("Coupez le courant"));
               EXPECT_EQ(f.cablage->nomEnAttente(), QStringLiteral("ImgA"));
           }},
          {1010, [&](Planche& f) {
               EXPECT_EQ(f.Label1->Caption(), QStringLiteral("Coupez le courant"));
               EXPECT_EQ(f.cablage->nomEnAttente(), QString());
               EXPECT_TRUE(plat::IsLoaded<CX_Danger>());
           }},
          {5990, [&](Planche&) { EXPECT_TRUE(plat::IsLoaded<CX_Danger>()); }},
          {6010, [&](Planche&) { EXPECT_FALSE(plat::IsLoaded<CX_Danger>()); }}}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        p->refaire(c.reglages);
        Vrok().Utilisateur.MaxVV = 0;
        p->Label1->setCaption(QString());
        p->Image9->setVisible(false);
        clic(c.premiere);
        sounds.clear();
        const uint32_t debut = plat::GetTickCount();
        clic(c.seconde);
        EXPECT_LT(plat::TicksSince(debut), 50u);  // the handler has returned at once
        EXPECT_TRUE(p->cablage->enCours());
        for (const Moment& m : c.moments) {
            advance(m.ms - std::min(m.ms, plat::TicksSince(debut)));
            SCOPED_TRACE(m.ms);
            m.verifier(*p);
        }
        advance(10000);
        EXPECT_FALSE(p->cablage->enCours());
    }

    // Already laid: the smile, the waiting face 2 s later, the terminal let go after 5 s.
    p->cablage = std::make_unique<CablageBornes>(p->fenetre(), kBornes, kConducteurs, kPaires,
                                                 std::vector<const QColor*>{&p->rouge, &p->bleu}, kPages);
    p->brancher();
    clic("ImgA");
    clic("ImgB");
    sounds.clear();
    clic("ImgC");
    const uint32_t debut = plat::GetTickCount();
    clic("ImgA");
    EXPECT_LT(plat::TicksSince(debut), 50u);
    EXPECT_EQ(p->Label1->Caption(), QStringLiteral("Déjà fait"));
    EXPECT_EQ(sounds, QStringList{"Reflechir.wav"});
    EXPECT_TRUE(visage(14));
    clic("ImgD");  // taken meanwhile: kept when the answer ends
    advance(1990);
    EXPECT_TRUE(visage(14));
    advance(20);
    EXPECT_TRUE(visage(19));
    EXPECT_EQ(enAttente(), QStringLiteral("ImgD"));
    advance(3000);
    EXPECT_EQ(enAttente(), QStringLiteral("ImgD"));
    EXPECT_FALSE(p->cablage->enCours());
}

// The steps still to come of an answer are dropped when the board starts again, when its
// window closes, and with the board itself: nothing is heard or scored after.
TEST_F(CablageTest, AnAnswersStepsToComeGoWithTheBoardItsOpeningAndItsWindow) {
    const std::function<void()> fins[] = {
        [&] { p->cablage->Reinitialiser(); },
        [&] { p->Unload(); },
        [&] { p->cablage.reset(); },
    };
    p->setKeepInstance(true);  // the window closed stays, to be looked at
    int n = 0;
    for (const auto& fin : fins) {
        SCOPED_TRACE(n++);
        if (!p->IsLoaded()) p->Show();
        p->refaire({.style = {.refusPauseMs = 3800, .refusSonApresMs = 50}});
        Vrok().Utilisateur.MaxVV = 0;
        clic("ImgB");
        sounds.clear();
        clic("ImgC");
        fin();
        advance(5000);
        EXPECT_TRUE(sounds.isEmpty());
        EXPECT_EQ(Vrok().Utilisateur.MaxVV, 0);
        if (p->cablage) {
            EXPECT_FALSE(p->cablage->enCours());
            EXPECT_EQ(enAttente(), QString());
        }
    }
}

// The board reports each outcome once, as its signal, at the moment it counts, and scores
// nothing itself: a board no window has connected leaves the points and the question number
// as they were, and shows nothing for "already done" nor for a live terminal.
TEST_F(CablageTest, EachOutcomeIsReportedAsItsSignalAndTheBoardScoresNothingItself) {
    struct Cas {
        const char* nom;
        std::vector<const char*> clics;
        QStringList signaux;
        CablageBornes::Mode mode;  // after the clicks
    };
    const Cas cas[] = {
        {"a terminal held", {"ImgA"}, {}, CablageBornes::Mode::BorneTenue},
        {"a conductor laid", {"ImgA", "ImgB"}, {"pose(0)"}, CablageBornes::Mode::Libre},
        {"a refused pair", {"ImgB", "ImgC"}, {"refus"}, CablageBornes::Mode::Libre},
        {"a short circuit", {"ImgD", "ImgB"}, {"court"}, CablageBornes::Mode::Libre},
        {"earth and neutral", {"ImgC", "ImgD"}, {"terre"}, CablageBornes::Mode::Libre},
        {"an explanation page", {"ImgD", "ImgA"}, {"page(0)"}, CablageBornes::Mode::Libre},
        {"the alternative of a laid position", {"ImgA", "ImgB", "ImgC", "ImgA"}, {"pose(0)", "deja"},
         CablageBornes::Mode::Libre},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        p->cablage = std::make_unique<CablageBornes>(p->fenetre(), kBornes, kConducteurs, kPaires,
                                                     std::vector<const QColor*>{&p->rouge, &p->bleu}, kPages);
        CablageBornes& b = *p->cablage;
        QObject ecoute;
        QStringList vu;
        const auto noter = [&vu](const char* nom) { return [&vu, nom] { vu.append(QString::fromLatin1(nom)); }; };
        QObject::connect(&b, &CablageBornes::conducteurPose, &ecoute, [&vu](int k) { vu.append(QStringLiteral("pose(%1)").arg(k)); });
        QObject::connect(&b, &CablageBornes::pageErreur, &ecoute, [&vu](int n) { vu.append(QStringLiteral("page(%1)").arg(n)); });
        QObject::connect(&b, &CablageBornes::danger, &ecoute, [&vu](int T) { vu.append(QStringLiteral("danger(%1)").arg(T)); });
        QObject::connect(&b, &CablageBornes::paireRefusee, &ecoute, noter("refus"));
        QObject::connect(&b, &CablageBornes::courtCircuit, &ecoute, noter("court"));
        QObject::connect(&b, &CablageBornes::terreNeutre, &ecoute, noter("terre"));
        QObject::connect(&b, &CablageBornes::dejaFait, &ecoute, noter("deja"));
        QObject::connect(&b, &CablageBornes::annule, &ecoute, noter("annule"));
        const int16_t question = Vrok().QuestionEnCours, max = Vrok().Utilisateur.MaxVV;
        p->Label1->setCaption(QString());
        for (const char* nom : c.clics) clic(nom);
        advance(10000);
        EXPECT_EQ(vu, c.signaux);
        EXPECT_EQ(b.mode(), c.mode);
        EXPECT_EQ(Vrok().QuestionEnCours, question);
        EXPECT_EQ(Vrok().Utilisateur.MaxVV, max);
        if (c.signaux.endsWith(QStringLiteral("deja"))) {
            EXPECT_EQ(p->Label1->Caption(), QString());
        }
        p->cablage.reset();
    }

    // A live terminal: held for the window's watch, or reported at once; a click beside
    // the terminals cancels.
    for (bool immediat : {false, true}) {
        SCOPED_TRACE(immediat);
        p->cablage = std::make_unique<CablageBornes>(
            p->fenetre(), kBornes, kConducteurs, kPaires, std::vector<const QColor*>{&p->rouge, &p->bleu}, kPages,
            CablageBornes::Reglages{.sousTension = [](int T) { return T == 4; }, .dangerImmediat = immediat});
        CablageBornes& b = *p->cablage;
        QObject ecoute;
        QStringList vu;
        QObject::connect(&b, &CablageBornes::danger, &ecoute, [&vu](int T) { vu.append(QStringLiteral("danger(%1)").arg(T)); });
        QObject::connect(&b, &CablageBornes::annule, &ecoute, [&vu] { vu.append(QStringLiteral("annule")); });
        clic("ImgD");
        EXPECT_EQ(b.mode(), immediat ? CablageBornes::Mode::Libre : CablageBornes::Mode::BorneSousTension);
        EXPECT_EQ(b.enDanger(), !immediat);
        EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
        b.Annuler();
        EXPECT_EQ(b.mode(), CablageBornes::Mode::Libre);
        const QStringList attendu = immediat ? QStringList{"danger(4)", "annule"} : QStringList{"annule"};
        EXPECT_EQ(vu, attendu);
        p->cablage.reset();
    }
}

// The window's timer counts the countdowns down by its interval: N ticks of a 1 s timer are
// N * 1000 ms, run out at the tick after the Nth, and stay run out until set again; a part of
// an interval counts as a whole tick; a held countdown never runs out.
TEST(CablageDelais, ACountdownRunsOutAtTheTickThatFindsItAtZeroAndAHeldOneNever) {
    struct Cas {
        std::optional<int> delai;
        int intervalle;
        std::vector<bool> ecoule;  // tick by tick
    };
    const Cas cas[] = {
        {3000, 1000, {false, false, false, true, true}},
        {0, 1000, {true, true}},
        {1500, 1000, {false, false, true}},
        {3000, 3000, {false, true}},
        {CablageBornes::kTenu, 1000, {false, false, false}},
    };
    for (const Cas& c : cas) {
        std::optional<int> d = c.delai;
        for (size_t i = 0; i < c.ecoule.size(); ++i)
            EXPECT_EQ(CablageBornes::Ecouler(d, c.intervalle), c.ecoule[i])
                << c.delai.value_or(-1) << " ms by " << c.intervalle << ", tick " << i + 1;
        EXPECT_EQ(d, c.delai ? std::optional<int>(0) : std::nullopt);
    }
}

}  // namespace

// Two answers in a row, the second given while steps of the first are still to come, on
// the board as each wiring exercise sets it: the second's text and face stay as it shows
// them, whatever the first had still to do (hide its text, change its face).
TEST_F(CablageTest, ALaterStepOfAnEarlierAnswerNeverCutsTheNextAnswerShort) {
    using S = StyleRetours;
    struct Planches {
        const char* nom;
        bool minuterie;       // the window's countdowns stop while a refusal shows
        bool imageDanger;     // a live terminal is answered by the danger picture's answer
        void (*regler)(S&);
    };
    const Planches planches[] = {
        {"simple lighting", false, false, [](S&) {}},
        {"two-way", false, false,
         [](S& s) {
             s.refusDelaiVisageMs = 13000, s.refusDelaiMessageMs = 5000, s.refusVisageApres = 20;
             s.refusPauseMs = 4000, s.courtDelaiVisageMs = 2000, s.dangerAvantMs = 1000;
             s.dangerDelaiMessageMs = 6000, s.dangerVisage = -1;
         }},
        {"impulse relay", true, true,
         [](S& s) {
             s.filSonApresMs = 70, s.refusSonApresMs = 50, s.courtSonApresMs = 100;
             s.refusDelaiVisageMs = s.refusDelaiMessageMs = std::nullopt;
             s.refusVisageApres = visages::Attente2, s.refusPauseMs = 3800;
             s.dangerMessage = 170, s.dangerDelaiMessageMs = 5000;
         }},
        {"heating", false, true, [](S& s) { s.dangerDelaiMessageMs = std::nullopt; }},
    };
    struct Reponse {
        const char* nom;
        std::vector<const char*> clics;
    };
    // A-B is laid already; D is live for the second answer only.
    const Reponse premieres[] = {{"refusal", {"ImgB", "ImgC"}}, {"already done", {"ImgA", "ImgB"}},
                                 {"short circuit", {"ImgB", "ImgD"}}, {"earth to neutral", {"ImgC", "ImgD"}}};
    const Reponse secondes[] = {{"danger", {"ImgD"}}, {"refusal", {"ImgB", "ImgC"}}, {"already done", {"ImgA", "ImgB"}}};
    bool vivant = false;
    for (const Planches& pl : planches)
        for (const Reponse& premiere : premieres)
            for (const Reponse& seconde : secondes)
                for (uint32_t ecart : {300u, 1500u}) {
                    SCOPED_TRACE(testing::Message() << pl.nom << ": " << premiere.nom << ", " << ecart << " ms later "
                                                    << seconde.nom);
                    S style;
                    pl.regler(style);
                    vivant = false;
                    p->refaire({.sousTension = [&vivant](int T) { return vivant && T == 4; },
                                .dangerImmediat = true,
                                .style = style},
                               pl.minuterie ? p->Timer1 : nullptr);
                    CablageBornes& c = *p->cablage;
                    if (pl.imageDanger) {
                        QObject::disconnect(&c, &CablageBornes::danger, nullptr, nullptr);
                        QObject::connect(&c, &CablageBornes::danger, &c, [&c] { c.DangerSousTension(); });
                    }
                    c.setPoses(0b11);
                    p->Timer1->setEnabled(pl.minuterie);
                    p->Label1->setCaption(QString());

                    for (const char* b : premiere.clics) clic(b);
                    advance(ecart);
                    c.Annuler();  // the right button: nothing in hand
                    vivant = std::string_view(seconde.nom) == "danger";
                    const uint32_t debut = plat::GetTickCount();
                    for (const char* b : seconde.clics) clic(b);

                    // What the second answer shows, from when it shows it.
                    QString texte;
                    uint32_t montre = 0;
                    int visage = -1;
                    if (vivant) {
                        texte = TexteLangue(pl.imageDanger ? c.style().dangerMessage : 170);
                        montre = pl.imageDanger ? 1100 : static_cast<uint32_t>(c.style().dangerAvantMs);
                        if (!pl.imageDanger) visage = c.style().dangerVisage;
                    } else if (std::string_view(seconde.nom) == "refusal") {
                        texte = QStringLiteral("Doucement, réfléchissez.");
                        visage = c.style().refusVisageApres >= 0 ? c.style().refusVisageApres : visages::Pensif;
                    } else {
                        texte = QStringLiteral("Déjà fait");
                        visage = visages::Sourire;  // until its own waiting face, 2 s on
                    }
                    for (uint32_t t : {montre + 100, 1900u, 3000u}) {
                        advance(t - std::min(t, plat::TicksSince(debut)));
                        SCOPED_TRACE(t);
                        EXPECT_TRUE(p->Label1->Visible());
                        EXPECT_EQ(p->Label1->Caption(), texte);
                        if (visage >= 0 && t < 2000) {
                            EXPECT_TRUE(this->visage(visage)) << "face " << visage;
                        }
                    }
                    advance(10000);
                    ASSERT_FALSE(c.enCours());
                }
}

// The outcomes a board can report are read from its tables and its judge, over every pair
// and every state: a window that leaves one without an answer is named.
TEST_F(CablageTest, TheOutcomesABoardCanReportAreReadFromItsTablesItsRulesAndItsJudge) {
    using E = Evenement;
    constexpr Evenements kFixture = Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::CourtCircuit) |
                                    Bit(E::TerreNeutre) | Bit(E::PageErreur) | Bit(E::DejaFait) | Bit(E::Annule);
    // A table of one conductor and one pair: a conditional answer, refused until conductor 0 is laid.
    constexpr Issue kCondition{Issue::Fil, 0, 0, Issue::Refus};
    static constexpr Issue kUnePaire[] = {Sel, kCondition, Sel, Sel,  kCondition, Sel, Sel, Sel,
                                          Sel, Sel,        Sel, Sel,  Sel,        Sel, Sel, Sel};
    constexpr Conducteur kUnSeul[] = {{1, 2, 0, kAB, 0, 0b1, SiBloque::DejaFait}};
    // Terminal D belongs to no conductor: clicked, it is a wrong pair.
    constexpr Borne kSansAncre[] = {kBornes[0], kBornes[1], kBornes[2], {4, "ImgD", 300, 3000, 150, 150, -1, 75, 75}};
    const std::vector<const QColor*> couleurs{&p->rouge, &p->bleu};
    // The board of one conductor, set as `regler` says.
    const auto uneSeule = [&](CablageBornes::Reglages reglages) {
        return [&, reglages] {
            return std::make_unique<CablageBornes>(p->fenetre(), kBornes, kUnSeul, kUnePaire, couleurs,
                                                   std::span<const PageErreur>{}, reglages);
        };
    };
    struct Cas {
        const char* nom;
        std::function<std::unique_ptr<CablageBornes>()> faire;
        Evenements attendus;
    } cas[] = {
        {"the pair table's answers", [&] { return std::make_unique<CablageBornes>(p->fenetre(), kBornes, kConducteurs, kPaires, couleurs, kPages); },
         kFixture},
        {"both ways of a conditional answer; a conductor nothing blocks is never already done",
         uneSeule({}),
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::Annule)},
        {"a terminal of no conductor",
         [&] { return std::make_unique<CablageBornes>(p->fenetre(), kSansAncre, kUnSeul, kUnePaire, couleurs); },
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::Erreur) | Bit(E::Annule)},
        {"a live terminal held for the window's watch reports nothing",
         uneSeule({.sousTension = [](int) { return true; }}),
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::Annule)},
        {"a live terminal answered at once",
         uneSeule({.sousTension = [](int) { return true; }, .dangerImmediat = true}),
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::Danger) | Bit(E::Annule)},
        {"the installation's rule, which may refuse the conductor with its page",
         uneSeule({.regle = {.refuse = [](int) { return false; }, .peutRefuser = [](int) { return true; }}}),
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::PageErreur) | Bit(E::Annule)},
        {"a rule that never refuses",
         uneSeule({.regle = {.refuse = [](int) { return false; }, .peutRefuser = [](int) { return false; }}}),
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::Annule)},
        {"a judge of its own that says nothing of its answers may give any",
         [&] {
             Juge j{.issue = [](int P, int T) { return kUnePaire[static_cast<size_t>((P - 1) * 4 + (T - 1))]; },
                    .poser = [](int, uint64_t) { return Accord{}; },
                    .dessin = [](int) { return Dessin{}; }};
             return std::make_unique<CablageBornes>(p->fenetre(), kBornes, std::move(j));
         },
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::DejaFait) | Bit(E::PageErreur) | Bit(E::Annule)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        p->cablage = c.faire();
        EXPECT_EQ(p->cablage->Possibles(), c.attendus);
        p->cablage.reset();
    }
}

// A board is made only with the controls its answers show: one missing is named at once,
// not met when an answer first needs it. Each board below gives one answer to its one pair,
// so that each control is asked for by that answer alone.
TEST_F(CablageTest, ABoardIsNotMadeWithoutAControlItsAnswersShow) {
    static constexpr Borne kDeux[] = {kBornes[0], kBornes[1]};
    static constexpr Conducteur kUnSeul[] = {{1, 2, 0, kAB, 0, 0b1, SiBloque::Rien}};
    static constexpr Issue kFil[] = {Sel, {Issue::Fil, 0}, {Issue::Fil, 0}, Sel};
    static constexpr Issue kRefus[] = {Sel, R, R, Sel};
    static constexpr Issue kCourt[] = {Sel, S, S, Sel};
    static constexpr Issue kTerreNeutre[] = {Sel, E, E, Sel};
    static constexpr Issue kDejaFait[] = {Sel, {Issue::DejaFait}, {Issue::DejaFait}, Sel};
    static constexpr Issue kErreur[] = {Sel, {Issue::Erreur}, {Issue::Erreur}, Sel};
    plat::Image* bandeauDejaFait = new plat::Image(p->Picture1, QStringLiteral("ImageDejaFait"));
    const std::vector<const QColor*> couleurs{&p->rouge, &p->bleu};
    using Retrait = std::function<void(CablageBornes::Fenetre&)>;
    const Retrait sansVisage = [](CablageBornes::Fenetre& f) { f.visage = nullptr; };
    const Retrait sansBandeau = [](CablageBornes::Fenetre& f) { f.bandeau = nullptr; };
    struct Cas {
        const char* nom;
        std::span<const Issue> paires;
        Retrait retirer;
        const char* manque;  // nullptr: the board is made
    } cas[] = {
        {"every control", kRefus, [](CablageBornes::Fenetre&) {}, nullptr},
        {"no face nor banner, conductors only", kFil,
         [](CablageBornes::Fenetre& f) {
             f.visage = nullptr;
             f.bandeau = nullptr;
         },
         nullptr},
        {"no face, with refusals", kRefus, sansVisage, "the face"},
        {"no banner, with refusals", kRefus, sansBandeau, nullptr},
        {"no face, with short circuits", kCourt, sansVisage, "the face"},
        {"no banner, with short circuits", kCourt, sansBandeau, "the banner"},
        {"no face, with the earth-neutral warning", kTerreNeutre, sansVisage, "the face"},
        {"no face, with \"already done\"", kDejaFait, sansVisage, "the face"},
        {"no face, with \"already done\" on its banner", kDejaFait,
         [bandeauDejaFait](CablageBornes::Fenetre& f) {
             f.visage = nullptr;
             f.dejaFait = bandeauDejaFait;
         },
         nullptr},
        {"no banner, with wrong pairs", kErreur, sansBandeau, "the banner"},
        {"no face, with wrong pairs", kErreur, sansVisage, nullptr},
        {"no message line", kFil, [](CablageBornes::Fenetre& f) { f.message = nullptr; }, "the message line"},
        {"no drawing", kFil, [](CablageBornes::Fenetre& f) { f.dessin = nullptr; }, "the drawing"},
        {"no window", kFil, [](CablageBornes::Fenetre& f) { f.form = nullptr; }, "the window"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        p->cablage.reset();
        CablageBornes::Fenetre f = p->fenetre();
        c.retirer(f);
        std::string manque;
        try {
            p->cablage = std::make_unique<CablageBornes>(f, kDeux, kUnSeul, c.paires, couleurs);
        } catch (const ControleManquant& e) {
            manque = e.what();
        }
        EXPECT_EQ(manque, c.manque ? c.manque : "");
    }
}

// The window's answer takes each outcome, with its number.
TEST_F(CablageTest, EachAnswerTakesItsOutcomeWithItsNumber) {
    p->cablage = std::make_unique<CablageBornes>(
        p->fenetre(), kBornes, kConducteurs, kPaires, std::vector<const QColor*>{&p->rouge, &p->bleu}, kPages,
        CablageBornes::Reglages{.sousTension = [](int T) { return T == 4 && Vrok().QuestionEnCours == 99; },
                                .dangerImmediat = true});
    CablageBornes& b = *p->cablage;
    QStringList vu;
    b.Repondre([&vu](Evenement e, int n) { vu.append(QStringLiteral("%1(%2)").arg(NomEvenement(e)).arg(n)); });
    for (const char* nom : {"ImgA", "ImgB", "ImgB", "ImgC", "ImgD", "ImgB", "ImgC", "ImgD", "ImgD", "ImgA", "ImgC", "ImgA"})
        clic(nom);
    b.Annuler();
    Vrok().QuestionEnCours = 99;
    clic("ImgD");
    advance(10000);
    EXPECT_EQ(vu, (QStringList{"conducteurPose(0)", "paireRefusee(0)", "courtCircuit(0)", "terreNeutre(0)",
                               "pageErreur(0)", "dejaFait(0)", "annule(0)", "danger(4)"}));
}

// The installation's rule refuses a conductor the tables let through: its page, a miss,
// nothing laid nor drawn; once the rule lets it, it is laid.
TEST_F(CablageTest, TheInstallationsRuleRefusesAConductorWithItsPage) {
    bool refuse = true;
    p->refaire({.regle = {.refuse = [&refuse](int k) { return refuse && k == 0; }, .page = 0}});
    const QColor fond = p->Picture1->Point(1000, 375);
    clic("ImgA");
    clic("ImgB");
    EXPECT_EQ(Vrok().PageAide.fichier, QStringLiteral("CX_Inf7.rtf"));
    EXPECT_FALSE(p->cablage->pose(0));
    EXPECT_EQ(p->Picture1->Point(1000, 375), fond);
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 10);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 0);
    EXPECT_EQ(enAttente(), QString());
    refuse = false;
    clic("ImgB");
    clic("ImgA");
    EXPECT_TRUE(p->cablage->pose(0));
    EXPECT_EQ(p->Picture1->Point(1000, 375), p->rouge);
    EXPECT_EQ(Vrok().Utilisateur.PointsVV, 10);
}
