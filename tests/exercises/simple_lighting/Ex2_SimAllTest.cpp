// The wiring exercise driven as a trainee would: the frame opens it, the script runs in
// virtual time, the trainee clicks terminals, devices, buttons and the tool bar.
#include <QFile>
#include <algorithm>
#include <functional>
#include <utility>
#include <vector>
#include <QImage>

#include "exercises/common/Cablage.h"
#include "exercises/common/ReponsesSuccessives.h"
#include "support/Inscription.h"
#include "support/ProgrammeTest.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "platform/Pictures.h"
#include "shell/CX_Danger.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"

using namespace shell;

using namespace exercises;
using namespace simple_lighting;

namespace {

// The earth conductor, drawn green-and-yellow.
bool estTerre(const QColor& c) { return c == exercises::kVertTerre || c == exercises::kJauneTerre; }
const QColor kBleu(0, 0, 255), kRouge(255, 0, 0), kOrange(255, 128, 0);

// The pixels of `r` where a picture laid over the board (`apres`) does not go on with the
// conductors of `avant`: on its edges a conductor (in a role's colour) not shown the same,
// anywhere a conductor's colour where the board has another. One a line.
std::string ConducteursCoupes(const QImage& avant, const QImage& apres, const QRect& r) {
    const auto conducteur = [](const QColor& c) { return estTerre(c) || c == kBleu || c == kRouge || c == kOrange; };
    std::string d;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) {
            const bool bord = y == r.top() || y == r.bottom() || x == r.left() || x == r.right();
            const QColor a = avant.pixelColor(x, y), b = apres.pixelColor(x, y);
            if (a != b && ((bord && conducteur(a)) || conducteur(b)))
                d += QStringLiteral("%1,%2\n").arg(x).arg(y).toStdString();
        }
    return d;
}

// The meters of the junction box and of the spot, shown over the wired board (`cable`
// before them), go on with the conductors they cover: at their pictures' edges each
// conductor shows the very pixels the board drew, stripes in step, and inside them a
// conductor's colour only where the board has it. (The switch's meter covers the ends of
// conductors that land on either terminal, as the switch was wired.)
void MesuresSurLesConducteurs(Ex2_SimAll& w, const QImage& cable) {
    const QImage vu = w.GrabClient();
    for (plat::Image* m : {w.Image1, w.Image3})
        EXPECT_EQ(ConducteursCoupes(cable, vu, QRect(m->widget()->mapTo(&w, QPoint(0, 0)), m->widget()->size())), "")
            << m->Name().toStdString();
    // The earth conductor, green-and-yellow, under both.
    for (const QPoint p : {QPoint(200, 45), QPoint(240, 46), QPoint(438, 106), QPoint(439, 112)})
        EXPECT_TRUE(estTerre(vu.pixelColor(p))) << p.x() << "," << p.y();
}

class Ex2Test : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        pictures();
    }
    // Stand-ins for the pictures whose presence the tests read, where the program folder
    // does not hold them yet: a shown reading is told from a cleared one by its picture.
    void pictures() {
        const struct {
            const char* nom;
            int l, h;
        } images[] = {{"CX_AD220v.bmp", 51, 18},   {"CX_MesTensInt.bmp", 161, 88}, {"CX_MesTenBoiDer.bmp", 106, 228},
                      {"CX_MesTenSpot.bmp", 150, 90}, {"CX_Spot.bmp", 45, 37},    {"CX_IntOn2.bmp", 17, 22},
                      {"CX_TabGen.bmp", 91, 104},   {"CX_DisAbo3.bmp", 49, 35},   {"CX_ClikSS2.gif", 140, 100},
                      {"CX_CourtCircuit.bmp", 300, 50}, {"CX_Mes0v.bmp", 51, 18}};
        for (const auto& i : images) {
            if (!plat::ResolveFile(QString::fromLatin1(i.nom)).isEmpty()) continue;
            QImage img(i.l, i.h, QImage::Format_RGB32);
            img.fill(QColor(200, 180, 40));
            img.save(appPath(QString::fromLatin1(i.nom)));
        }
        if (plat::ResolveFile(QStringLiteral("cx_info.svg")).isEmpty()) {
            QFile f(appPath(QStringLiteral("cx_info.svg")));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write("<svg xmlns='http://www.w3.org/2000/svg' width='32' height='32'><circle cx='16' cy='16' r='15' "
                    "fill='blue'/></svg>");
        }
    }

    void ouvrir() {
        Demande(2) = true;
        plat::Default<Cablotrix>().Show();
    }
    Ex2_SimAll& fenetre() { return *plat::Existing<Ex2_SimAll>(); }
    int etape() { return plat::IsLoaded<Ex2_SimAll>() ? fenetre().EtapeScript() : -1; }
    // n more ticks of the window's tail (the lesson itself waits meanwhile).
    void ticks(int n) {
        const uint64_t fin = fenetre().Timer1->tickCount() + static_cast<uint64_t>(n);
        ASSERT_TRUE(runUntil([&] { return fenetre().Timer1->tickCount() >= fin; }, 1000u * (n + 2)));
    }

    // ---- the trainee: the lesson runs inside the window's opening, so the trainee's
    // actions are listed first, each with the moment it waits for (at most `borne` ms of
    // virtual time after the one before), and taken as soon as that moment comes, looked
    // at every 50 ms while the lesson runs.
    struct Geste {
        std::function<bool()> quand;
        std::function<void()> faire;
        uint32_t borne;
    };
    std::vector<Geste> gestes;
    size_t prochain = 0;
    uint32_t dernier = 0;  // when the last action was taken
    bool arreter = true;   // the lesson is stopped once the last action is taken
    bool arrete = false;
    void puis(std::function<bool()> quand, std::function<void()> faire, uint32_t borne = 400000) {
        gestes.push_back({std::move(quand), std::move(faire), borne});
    }
    // At step n of the lesson.
    void aLEtape(int n, std::function<void()> faire = [] {}) {
        puis([this, n] { return etape() == n; }, std::move(faire));
    }
    // ms after the action before.
    void apres(uint32_t ms, std::function<void()> faire) {
        puis([this, ms] { return plat::TicksSince(dernier) >= ms; }, std::move(faire));
    }
    void veiller() {
        at(50, [this] {
            while (prochain < gestes.size() && gestes[prochain].quand()) {
                dernier = plat::GetTickCount();
                gestes[prochain++].faire();
                dernier = plat::GetTickCount();
            }
            if (prochain < gestes.size() && plat::TicksSince(dernier) > gestes[prochain].borne) {
                ADD_FAILURE() << "the moment of action " << prochain << " never came (step " << etape() << ")";
                prochain = gestes.size();
                Vrok().Arret = arrete = true;
            } else if (prochain < gestes.size()) {
                veiller();
            } else if (arreter && !Vrok().Arret) {
                Vrok().Arret = arrete = true;
            }
        });
    }
    // The exercise opened and its lesson read with the actions listed, to its end or to
    // the last action (then the lesson is stopped, and the window stays as it is).
    void jouer(bool arreterALaFin = true) {
        arreter = arreterALaFin;
        arrete = false;
        prochain = 0;
        dernier = plat::GetTickCount();
        veiller();
        ouvrir();
        EXPECT_TRUE(runUntil([] { return !OuvertureEnAttente(); }));
        EXPECT_EQ(prochain, gestes.size()) << "step " << etape();
        if (arrete) Vrok().Arret = false;
        gestes.clear();
    }
    void borne(int T, int bouton = 1) {
        const QString nom = QStringLiteral("Image%1").arg(T);
        if (bouton == 1)
            click(nom);
        else
            mouseDown(nom, 10, 10, bouton);
    }
    void paire(int a, int b) {
        borne(a);
        borne(b);
    }
    // The face the guide shows: the face box against the picture of that slot.
    bool visage(int slot) {
        const QImage face = Vrok().TabImages[static_cast<size_t>(slot)].image().convertToFormat(QImage::Format_RGB32);
        if (face.isNull()) return false;
        const QImage vu = fenetre().Picture2->Composite().copy(face.rect()).convertToFormat(QImage::Format_RGB32);
        return vu == face;
    }
    QColor pixel(double x, double y) { return fenetre().Picture1->Point(x, y); }
    bool lecture(plat::Image* i) { return i->picture().fileName().contains(QLatin1String("AD220v")); }
    // A meter that reads nothing shows 0 V, not a blank display.
    bool zeroVolt(plat::Image* i) { return i->picture().fileName().contains(QLatin1String("Mes0v")); }
    const FicheUtilisateur& u() { return Vrok().Utilisateur; }

    // The danger picture watched every 50 ms of virtual time (its 5 s run inside a tick
    // of the script): when it came, when it went, and what to do when it comes.
    struct Veille {
        uint32_t apparu = 0, parti = 0;
        std::function<void()> aLApparition;
    };
    void veillerDanger(Veille& v, uint32_t duree) {
        for (uint32_t t = 50; t <= duree; t += 50)
            at(t, [&v] {
                const bool la = plat::IsLoaded<CX_Danger>();
                if (la && !v.apparu) {
                    v.apparu = plat::GetTickCount();
                    if (v.aLApparition) v.aLApparition();
                } else if (!la && v.apparu && !v.parti) {
                    v.parti = plat::GetTickCount();
                }
            });
    }

    // The danger watch has answered: its cry heard, its picture gone.
    std::function<bool()> dangerRepondu() {
        return [this] { return sounds.contains("Cri.wav") && !plat::IsLoaded<CX_Danger>(); };
    }
    // At the wiring, the power cut at the breaker.
    void jusquAuCablageHorsTension() { aLEtape(7, [this] { click(QStringLiteral("Image11")); }); }
    void cablerTout() {
        paire(1, 6);
        paire(3, 8);
        paire(2, 4);
        paire(7, 5);
    }
    // Wiring, test of the spot, SUITE: on to the measurements with the fault drawn from
    // `panne` (and the boxes' order from `melange`).
    void jusquAuxMesures(double panne, double melange = 0.0) {
        fixRandom({panne, melange});
        jusquAuCablageHorsTension();
        aLEtape(8, [this] { cablerTout(); });
        aLEtape(13, [this] {
            click(QStringLiteral("Image11"));  // the power back
            click(QStringLiteral("Image12"));  // the switch closed: the spot lights
        });
        aLEtape(17, [this] { click(QStringLiteral("SUITE")); });
    }
    void preparerEvaluation() {
        FichePilote p;
        p.ModeEvaluation = true;
        FicheUtilisateur f;
        f.Code = QStringLiteral("ABC");
        f.Nom = QStringLiteral("DUPONT");
        f.Ex1Fait = true;
        Vrok().Pilote = test::EcrireInscription(*this, 4, p, f);
        ASSERT_TRUE(ChargerPilote());  // the program's start reads the trainee's record
    }
};

// ---------------------------------------------------------------- the pair table

TEST_F(Ex2Test, EveryPairOfTerminalsGetsTheAnswerOfThePairTable) {
    // Row: the first terminal; column: the second. D deselect, S short circuit, E earth
    // and neutral joined, R refusal, W the conductor; s and e: S or E once the earth
    // conductor 1-6 is placed, R before.
    const char* const grille[8] = {
        "DSERRWRR", "SDSWWsRR", "ESDRReRW", "RWRDRRWR",
        "RWRRDRWR", "WSRRRDRR", "RRRWWRDR", "RRWRRRRD",
    };
    jusquAuCablageHorsTension();
    aLEtape(8, [&] {
        Ex2_SimAll& w = fenetre();
        // The conductor between terminals a and b, in the board's order (-1: none).
        auto fil = [](int a, int b) {
            const int p = std::min(a, b) * 10 + std::max(a, b);
            switch (p) {
                case 16: return 0;
                case 38: return 1;
                case 24: return 2;
                case 25: return 3;
                case 47: return 4;
                case 57: return 5;
                default: return -1;
            }
        };
        for (bool terre : {false, true}) {
            for (int a = 1; a <= 8; ++a) {
                for (int b = 1; b <= 8; ++b) {
                    SCOPED_TRACE(QStringLiteral("%1 then %2, earth %3").arg(a).arg(b).arg(terre).toStdString());
                    w.cablage().setPoses(terre ? 1u : 0u);  // the board keeps which are laid: 1-6 first
                    w.Label1->setCaption(QString());
                    w.Image9->setVisible(false);
                    sounds.clear();
                    const int16_t max = u().MaxSimpAll, gagnes = u().PointsSimpAll, question = Vrok().QuestionEnCours;

                    paire(a, b);

                    char attendu = grille[a - 1][b - 1];
                    if (attendu == 's') attendu = terre ? 'S' : 'R';
                    if (attendu == 'e') attendu = terre ? 'E' : 'R';
                    if (attendu == 'W' && fil(a, b) == 0 && terre)
                        attendu = 'N';  // placed: nothing more
                    EXPECT_EQ(fenetre().cablage().enAttente(), 0);
                    EXPECT_EQ(w.MousePointer(), 0);
                    const int enJeu = u().MaxSimpAll - max, gagne = u().PointsSimpAll - gagnes;
                    switch (attendu) {
                        case 'D':
                        case 'N':
                            EXPECT_TRUE(sounds.isEmpty());
                            EXPECT_EQ(enJeu, 0);
                            EXPECT_EQ(w.Label1->Caption(), QString());
                            break;
                        case 'S':
                            EXPECT_TRUE(sounds.contains("Explosion.wav"));
                            EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Vous m'avez fait peur !"));
                            EXPECT_TRUE(w.Image9->Visible());
                            EXPECT_EQ(enJeu, 10);
                            EXPECT_EQ(gagne, 0);
                            break;
                        case 'E':
                            EXPECT_FALSE(sounds.contains("Explosion.wav") || sounds.contains("Reflechir.wav"));
                            EXPECT_EQ(w.Label1->Caption(),
                                      QStringLiteral("Méfiez vous, il est dangereux de relier la terre et le neutre."));
                            EXPECT_EQ(enJeu, 10);
                            EXPECT_EQ(gagne, 0);
                            break;
                        case 'R':
                            EXPECT_TRUE(sounds.contains("Reflechir.wav"));
                            EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Doucement, réfléchissez."));
                            EXPECT_EQ(enJeu, 10);
                            EXPECT_EQ(gagne, 0);
                            break;
                        case 'W':
                            ASSERT_GE(fil(a, b), 0);
                            EXPECT_TRUE(w.modele.Pose(fil(a, b)));
                            EXPECT_TRUE(sounds.contains("Bravo.wav"));
                            EXPECT_EQ(enJeu, 10);
                            EXPECT_EQ(gagne, 10);
                            EXPECT_EQ(Vrok().QuestionEnCours, question + 1);
                            break;
                    }
                }
            }
        }
    });
    jouer();
}

// ---------------------------------------------------------------- wiring

TEST_F(Ex2Test, ATraineeWiresTheInstallationWithEveryKindOfAnswer) {
    Ex2_SimAll* f = nullptr;
    puis([] { return true; }, [&] {
        f = &fenetre();
        EXPECT_EQ(Vrok().QuestionEnCours, 8);
    });
    Veille danger;
    bool cri = false, inquiet = false;
    QString texte;
    int enAttente = -1;
    aLEtape(7, [&] {
        Ex2_SimAll& w = *f;
        EXPECT_EQ(w.Label7->Caption(), QStringLiteral("Un clic sur le bouton droit annule la sélection."));
        // As the wiring starts, the rule of working dead.
        EXPECT_EQ(w.Label8->Caption(), TexteLangue(500));
        EXPECT_TRUE(w.Label8->Visible());
        EXPECT_GT(w.Label8->Top(), w.Label7->Top() + w.Label7->Height());

        // A live terminal: held without the pointer, then the danger at the next second.
        borne(1);
        EXPECT_EQ(fenetre().cablage().enAttente(), 1);
        EXPECT_EQ(w.MousePointer(), 0);
        danger.aLApparition = [&] {
            cri = sounds.contains("Cri.wav");
            inquiet = visage(12);
            texte = w.Label1->Caption();
            enAttente = fenetre().cablage().enAttente();
        };
        veillerDanger(danger, 7000);
    });
    apres(7000, [&] {
        ASSERT_NE(danger.apparu, 0u);
        EXPECT_NEAR(double(danger.parti - danger.apparu), 5000.0, 60.0);
        EXPECT_TRUE(cri);
        EXPECT_TRUE(inquiet);
        EXPECT_EQ(texte, QStringLiteral("Coupez le courant"));
        EXPECT_EQ(enAttente, 0);
        EXPECT_EQ(u().MaxSimpAll, 0);
        EXPECT_EQ(etape(), 7);  // the power is still on

        click(QStringLiteral("Image11"));  // the breaker opened
    });
    aLEtape(8, [&] {
        Ex2_SimAll& w = *f;
        // The power is off: "Coupez le courant" has been done and goes, long before its
        // countdown would end; the top line it covered is back.
        ticks(1);
        EXPECT_EQ(w.Label1->Caption(), TexteLangue(164));
        EXPECT_TRUE(w.Label1->Visible());
        // A first click selects and shows the terminal pointer; the drawing cancels.
        borne(6);
        EXPECT_EQ(fenetre().cablage().enAttente(), 6);
        EXPECT_EQ(w.MousePointer(), 99);
        clickAt(QStringLiteral("Picture1"), 8000, 8000);
        EXPECT_EQ(fenetre().cablage().enAttente(), 0);
        EXPECT_EQ(w.MousePointer(), 0);
        // As the instructions say, a right click cancels too: no conductor from 4 to 7.
        borne(4);
        borne(7, 2);
        EXPECT_EQ(fenetre().cablage().enAttente(), 0);
        EXPECT_EQ(w.MousePointer(), 0);
        EXPECT_FALSE(w.modele.Fil4_7());
        EXPECT_EQ(u().MaxSimpAll, 0);

        // Refused before the earth is placed; the earth clicked from the spot's side.
        paire(2, 6);
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Doucement, réfléchissez."));
        EXPECT_TRUE(visage(17));
        EXPECT_TRUE(sounds.contains("Reflechir.wav"));
        EXPECT_EQ(u().MaxSimpAll, 10);
        EXPECT_EQ(u().PointsSimpAll, 0);
        paire(6, 1);
        EXPECT_TRUE(w.modele.Fil1_6());
        EXPECT_EQ(Vrok().QuestionEnCours, 9);

        // A short circuit: frightened face, the picture 3 ticks, the message 4.
        sounds.clear();
        paire(1, 2);
        EXPECT_EQ(sounds.first(), QStringLiteral("Explosion.wav"));
        EXPECT_TRUE(visage(15));
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Vous m'avez fait peur !"));
        EXPECT_TRUE(w.Image9->Visible());
        ticks(3);
        EXPECT_TRUE(w.Image9->Visible());
        EXPECT_TRUE(w.Label1->Visible());
        ticks(1);
        EXPECT_FALSE(w.Image9->Visible());
        EXPECT_TRUE(w.Label1->Visible());
        ticks(1);
        // Its time over, the message gives the top line back to the instruction it covered.
        EXPECT_EQ(w.Label1->Caption(), TexteLangue(164));
        EXPECT_TRUE(w.Label1->Visible());

        paire(3, 8);
        paire(2, 4);
        paire(2, 5);  // the phase is already on the switch
        EXPECT_FALSE(w.modele.Fil2_5());
        sounds.clear();
        paire(1, 6);  // placed: nothing more
        EXPECT_TRUE(sounds.isEmpty());
        paire(4, 2);  // placed: refused
        EXPECT_TRUE(sounds.contains("Reflechir.wav"));
        EXPECT_EQ(u().MaxSimpAll, 70);
        paire(7, 5);
        EXPECT_EQ(Vrok().QuestionEnCours, 12);
        EXPECT_EQ(u().MaxSimpAll, 80);
        EXPECT_EQ(u().PointsSimpAll, 40);

        // The routes in their colours: each from its slot-A terminal to its slot-B one.
        EXPECT_TRUE(estTerre(pixel(4000, 690)));
        EXPECT_TRUE(estTerre(pixel(6585, 1300)));
        EXPECT_EQ(pixel(5000, 1230), kBleu);
        EXPECT_EQ(pixel(6000, 1500), kBleu);
        EXPECT_EQ(pixel(2800, 3000), kRouge);
        EXPECT_EQ(pixel(4000, 2100), kOrange);
        EXPECT_EQ(pixel(3000, 3000), kOrange);
        EXPECT_EQ(pixel(3000, 5100), kOrange);
        grab(w, QStringLiteral("ex2_cable.png"));
    });
    // Complete: the test begins, and the terminal images are no longer judged.
    aLEtape(9, [&] {
        borne(1);
        EXPECT_EQ(fenetre().cablage().enAttente(), 0);
        EXPECT_EQ(f->MousePointer(), 0);
    });
    jouer();
}

// Two answers one after the other, the power off: only the later one's picture and text
// show, for their whole time, whatever the earlier one still had to show; a terminal taken
// during an answer stays in hand with its pointer. (The live terminals are answered by the
// lesson's own danger watch, between its steps, not by the board.)
TEST_F(Ex2Test, EachAnswerOfTheBoardEndsTheOneBeforeItWhole) {
    jusquAuCablageHorsTension();
    aLEtape(8, [&] {
        Ex2_SimAll& w = fenetre();
        enum { Refus, Court, TerreNeutre, Prise };
        static constexpr const char* kGenres[] = {"a refusal", "a short circuit", "earth joined to neutral",
                                                  "a terminal taken"};
        const std::vector<int> kClics[] = {{2, 7}, {2, 1}, {3, 1}, {6}};
        const QString kTextes[] = {TexteLangue(163), TexteLangue(160), TexteLangue(161), TexteLangue(162)};
        const reponses::Table t{
            .noms = kGenres,
            .refus = Refus,
            .danger = -1,
            .borneTenue = 6,
            .repondre = [&](int g) { for (int T : kClics[g]) borne(T); },
            .avancer = [this](uint32_t ms) { advance(ms); },
            .planche = w.cablage(),
            .pointeur = [&w] { return w.MousePointer(); },
        };
        reponses::Parcourir(
            t,
            [&](int apres, uint32_t) {
                EXPECT_EQ(w.Image9->Visible(), apres == Court);
                const QString vu = w.Label1->Visible() && std::find(std::begin(kTextes), std::end(kTextes),
                                                                   w.Label1->Caption()) != std::end(kTextes)
                                       ? w.Label1->Caption()
                                       : QString();
                if (apres == Court)
                    EXPECT_TRUE(vu == kTextes[1] || vu == kTextes[2]) << vu.toStdString();
                else
                    EXPECT_EQ(vu, apres == Refus ? kTextes[0] : kTextes[3]);
            },
            [&] {
                advance(6000);
                w.cablage().Annuler();
            });
        EXPECT_EQ(w.cablage().poses(), 0u);
        // A later answer with no face of its own, a conductor laid, ends the earlier one's
        // face too: the short circuit's fright goes with its picture and text.
        paire(1, 2);
        advance(300);
        ASSERT_TRUE(visage(exercises::visages::Effraye));
        paire(1, 6);
        advance(200);
        EXPECT_TRUE(w.modele.Fil1_6());
        EXPECT_FALSE(visage(exercises::visages::Effraye));
        EXPECT_FALSE(w.Image9->Visible());
    });
    jouer();
}

// A refused pair lets its first terminal go at once: a right pair clicked while the refusal
// shows is laid and scored, and only the refusal and the pair are at stake.
TEST_F(Ex2Test, ARightPairClickedDuringARefusalIsLaidAndScored) {
    jusquAuCablageHorsTension();
    aLEtape(8, [&] {
        Ex2_SimAll& w = fenetre();
        const auto score = [] { return reponses::Score{Vrok().Utilisateur.MaxSimpAll, Vrok().Utilisateur.PointsSimpAll}; };
        const std::pair<int, int> justes[] = {{1, 6}, {3, 8}};
        reponses::RefusPuisPaireJuste({w.cablage(), [&w] { return w.MousePointer(); }, [&] { paire(2, 7); },
                                       [&](int T) { borne(T); }, [this](uint32_t ms) { advance(ms); }, score},
                                      justes, w.points().enJeu);
    });
    jouer();
}

// The installation opens live, which its instructions say before the order to wire it and
// before any terminal is touched; while the wiring lasts they say what holds now (the line
// of the state follows the breaker) and none is left blank: once the danger's message has
// had its time, the top line is back.
TEST_F(Ex2Test, TheInstructionsSayWhatHoldsWhileTheWiringLasts) {
    const QString sousTension = TexteLangue(501), coupe = TexteLangue(503);
    Veille danger;
    // The lines under the state line follow its height: each just under the one before,
    // with no blank line left by a longer state line, nor one written over (to a pixel).
    auto serrees = [](Ex2_SimAll& w) {
        const plat::Label* dessus = w.Label3;
        for (const plat::Label* l : {w.Label4, w.Label5, w.Label6, w.Label7, w.Label8}) {
            EXPECT_NEAR(l->Top(), dessus->Top() + dessus->Height() + 100, 15) << l->Name().toStdString();
            dessus = l;
        }
    };
    int hauteurSousTension = 0;
    aLEtape(3, [&] {
        Ex2_SimAll& w = fenetre();
        EXPECT_TRUE(w.modele.SousTension());
        EXPECT_EQ(w.cablage().enAttente(), 0);
        EXPECT_TRUE(w.Label3->Visible());
        EXPECT_EQ(w.Label3->Caption(), sousTension);
    });
    aLEtape(7, [&] {
        Ex2_SimAll& w = fenetre();
        EXPECT_EQ(w.Label4->Caption(), TexteLangue(166));  // the order to wire comes after it
        EXPECT_GT(w.Label4->Top(), w.Label3->Top() + w.Label3->Height());
        borne(1);  // live: the danger at the next second
        veillerDanger(danger, 3000);
    });
    apres(3000, [&] {
        ASSERT_NE(danger.apparu, 0u);
        EXPECT_EQ(fenetre().Label1->Caption(), TexteLangue(170));
    });
    // The danger's message has had its time (12 s), the power still on.
    apres(12000, [&] {
        Ex2_SimAll& w = fenetre();
        EXPECT_TRUE(w.Label1->Visible());
        EXPECT_EQ(w.Label1->Caption(), TexteLangue(164));
        EXPECT_EQ(w.Label3->Caption(), sousTension);
        hauteurSousTension = w.Label3->Height();
        serrees(w);
        click(QStringLiteral("Image11"));  // the breaker opened
    });
    apres(1500, [&] {
        Ex2_SimAll& w = fenetre();
        EXPECT_EQ(w.Label3->Caption(), coupe);
        EXPECT_LT(w.Label3->Height(), hauteurSousTension);  // a line shorter
        serrees(w);
        for (plat::Label* l : {w.Label1, w.Label3, w.Label4, w.Label8}) EXPECT_TRUE(l->Visible()) << l->Name().toStdString();
        paire(1, 6);
        click(QStringLiteral("Image11"));  // closed again
    });
    apres(1500, [&] {
        Ex2_SimAll& w = fenetre();
        EXPECT_EQ(w.Label3->Caption(), sousTension);
        serrees(w);
        EXPECT_TRUE(w.Label8->Visible());
        EXPECT_TRUE(w.Label1->Visible());
    });
    jouer();
}

// The order to cut the power goes once the power is cut, and the top line is back; the same
// words on the line that are not the board's order (the line's own text) stay.
TEST_F(Ex2Test, TheOrderToCutThePowerGoesWithThePowerAndNoOtherText) {
    Veille danger;
    aLEtape(7, [&] {
        borne(1);  // live: the danger at the next second
        veillerDanger(danger, 3000);
    });
    apres(3000, [&] {
        ASSERT_NE(danger.apparu, 0u);
        EXPECT_EQ(fenetre().Label1->Caption(), TexteLangue(170));
        click(QStringLiteral("Image11"));  // the breaker opened
    });
    // Within a second the order goes, the next second the top line is back and held.
    apres(2500, [&] {
        Ex2_SimAll& w = fenetre();
        EXPECT_TRUE(w.Label1->Visible());
        EXPECT_EQ(w.Label1->Caption(), TexteLangue(164));
        w.Label1->setCaption(TexteLangue(170));
    });
    apres(2500, [&] {
        EXPECT_TRUE(fenetre().Label1->Visible());
        EXPECT_EQ(fenetre().Label1->Caption(), TexteLangue(170));
    });
    jouer();
}

TEST_F(Ex2Test, ATerminalPendingWhenTheFrameClosesIsForgottenAtTheNextOpening) {
    // A supply terminal left pending: kept, it would be live at the next opening's step 7
    // (the danger) and joined to the next terminal clicked.
    jusquAuCablageHorsTension();
    aLEtape(8, [this] {
        borne(2);
        EXPECT_EQ(fenetre().cablage().enAttente(), 2);
        answerNextBox(plat::vbYes);
        click(QStringLiteral("FERMER"));
    });
    jouer();
    ASSERT_FALSE(plat::IsLoaded<Cablotrix>());
    sounds.clear();
    Vrok().Arret = false;  // as the Exercices menu does, opened again
    aLEtape(7);
    apres(2000, [this] {
        EXPECT_FALSE(sounds.contains("Cri.wav"));
        EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
        click(QStringLiteral("Image11"));
    });
    aLEtape(8, [this] {
        borne(4);  // selects 4: no conductor 2-4 with the old value
        EXPECT_EQ(fenetre().cablage().enAttente(), 4);
        EXPECT_FALSE(fenetre().modele.Fil2_4());
    });
    jouer();
}

TEST_F(Ex2Test, NoConductorIsJoinedToALiveTerminalBeforeTheDangerAnswersIt) {
    // Within the second before the danger watch: a terminal held while live (it has no
    // anchor), the same once the power is cut meanwhile, and one selected while the power
    // was off that is live again. The click on the partner joins nothing, scores nothing.
    // `tenue`: the terminal the danger watch finds held, the last live one touched.
    struct Cas {
        const char* quoi;
        int borne, partenaire;
        bool horsTensionAvant, coupeApres, retablitApres;
        int tenue;
    };
    const Cas cas[] = {
        {"held while live", 1, 6, false, false, false, 6},
        {"held, then the power cut", 1, 6, false, true, false, 1},
        {"selected, then the power back", 2, 4, true, false, true, 4},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        propre();
        sounds.clear();
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        if (c.horsTensionAvant) jusquAuCablageHorsTension();
        aLEtape(c.horsTensionAvant ? 8 : 7, [&] {
            borne(c.borne);
            if (c.coupeApres || c.retablitApres) click(QStringLiteral("Image11"));
            borne(c.partenaire);
            Ex2_SimAll& w = fenetre();
            EXPECT_FALSE(w.modele.Fil1_6() || w.modele.Fil2_4());
            EXPECT_EQ(u().MaxSimpAll, 0);
            EXPECT_EQ(fenetre().cablage().enAttente(), c.tenue);
            EXPECT_EQ(w.MousePointer(), c.horsTensionAvant ? 99 : 0);
            EXPECT_TRUE(!estTerre(w.Picture1->Point(4000, 720)) && w.Picture1->Point(2800, 3000) != kRouge);
        });
        // The danger watch answers at its second (from step 8, one second later), its 5 s
        // inside it: heard, and then the picture gone.
        puis(dangerRepondu(), [this] {
            EXPECT_FALSE(plat::IsLoaded<CX_Danger>());
            EXPECT_EQ(fenetre().cablage().enAttente(), 0);
        }, 8000 + 5000);
        jouer();
        plat::Form::DiscardAll();
    }
}

// With the power on no terminal may be worked on: joined to the phase, to the neutral (an
// active conductor), to the earth or to nothing yet, a terminal clicked is only held, the
// danger watch answers it, and nothing is joined, scored or left selected.
TEST_F(Ex2Test, WithThePowerOnEveryTerminalIsLive) {
    struct Cas {
        const char* quoi;
        std::vector<std::pair<int, int>> avant;  // laid with the power off
        std::vector<int> clics;                   // with the power back
    };
    const Cas cas[] = {
        {"a switch terminal joined to nothing yet", {}, {4}},
        {"the switch's terminal fed by 2-4", {{2, 4}}, {4}},
        {"its other terminal, the switch open", {{2, 4}}, {5}},
        {"the spot's phase, the switch open", {{2, 4}, {5, 7}}, {7}},
        {"the spot's neutral joined to the box's", {{3, 8}}, {8}},
        {"the spot's earth joined to the box's", {{1, 6}}, {6}},
        {"the spot's neutral, then its earth", {{3, 8}, {1, 6}}, {8, 6}},
        {"the return, from the spot to the switch", {}, {7, 5}},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.quoi);
        propre();
        sounds.clear();
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        jusquAuCablageHorsTension();
        int16_t max0 = 0, question0 = 0;
        uint32_t avant = 0;  // the conductors laid
        aLEtape(8, [&] {
            for (auto [a, b] : c.avant) paire(a, b);
            sounds.clear();
            max0 = u().MaxSimpAll, question0 = Vrok().QuestionEnCours;
            avant = fenetre().cablage().poses();
            click(QStringLiteral("Image11"));  // the power back
        });
        aLEtape(7, [&] {
            for (int t : c.clics) borne(t);
            EXPECT_EQ(fenetre().cablage().enAttente(), c.clics.back());
            EXPECT_EQ(fenetre().MousePointer(), 0);
        });
        // The watch answers at its second, its 5 s inside it.
        puis(dangerRepondu(), [] {}, 8000 + 8000);
        jouer();
        Ex2_SimAll& w = fenetre();
        EXPECT_EQ(w.Label1->Caption(), QStringLiteral("Coupez le courant"));
        EXPECT_EQ(fenetre().cablage().enAttente(), 0);
        EXPECT_EQ(w.MousePointer(), 0);
        EXPECT_EQ(u().MaxSimpAll, max0);
        EXPECT_EQ(Vrok().QuestionEnCours, question0);
        EXPECT_FALSE(sounds.contains("Reflechir.wav") || sounds.contains("Bravo.wav"));
        EXPECT_EQ(w.cablage().poses(), avant);
        plat::Form::DiscardAll();
    }
}

// Before the test the switch is not the trainee's: pressed with the mouse during the wiring
// (it is disabled, but the press still reaches it), it stays open and the spot dark, on an
// empty board as with the phase and the return laid; nor is the board before the wiring.
TEST_F(Ex2Test, TheSpotStaysDarkWhileTheWiringIsUnderWay) {
    aLEtape(2, [this] {
        ASSERT_FALSE(fenetre().Image10->Enabled());
        control(QStringLiteral("Image10"))->userClick();
        EXPECT_FALSE(fenetre().modele.CourantCoupe);
    });
    jouer();
    plat::Form::DiscardAll();

    const std::vector<std::pair<int, int>> poses[] = {{}, {{2, 4}, {7, 5}}};
    for (const auto& pose : poses) {
        SCOPED_TRACE(pose.size());
        propre();
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        jusquAuCablageHorsTension();
        aLEtape(8, [&] {
            for (auto [a, b] : pose) paire(a, b);
            click(QStringLiteral("Image11"));  // the power back
        });
        aLEtape(7, [&] {
            ASSERT_FALSE(fenetre().Image12->Enabled());
            control(QStringLiteral("Image12"))->userClick();
        });
        apres(2000, [&] {
            Ex2_SimAll& w = fenetre();
            EXPECT_EQ(w.modele.EtatInterrupteur, 0);
            EXPECT_TRUE(w.Image13->picture().isNull());
            EXPECT_EQ(w.SpotAllume, 0);
        });
        jouer();
        plat::Form::DiscardAll();
    }
}

// A right click anywhere on the board cancels the terminal pending and scores nothing: on
// every terminal, whatever is pending, on the drawing and on the devices, with the power
// off and on (no terminal is then touched: nothing is held for the danger watch).
TEST_F(Ex2Test, ARightClickAnywhereOnTheBoardCancelsAndScoresNothing) {
    jusquAuCablageHorsTension();
    int16_t max0 = 0;
    aLEtape(8, [&] {
        Ex2_SimAll& w = fenetre();
        paire(1, 6);
        max0 = u().MaxSimpAll;
        const int16_t gagnes0 = u().PointsSimpAll, question0 = Vrok().QuestionEnCours;
        const Installation avant = w.modele;
        const uint32_t posesAvant = w.cablage().poses();
        auto rien = [&] {
            EXPECT_EQ(fenetre().cablage().enAttente(), 0);
            EXPECT_EQ(w.MousePointer(), 0);
            EXPECT_EQ(u().MaxSimpAll, max0);
            EXPECT_EQ(u().PointsSimpAll, gagnes0);
            EXPECT_EQ(Vrok().QuestionEnCours, question0);
            EXPECT_EQ(w.cablage().poses(), posesAvant);
            EXPECT_TRUE(w.modele.Fil1_6());
            EXPECT_TRUE(w.modele.DisjoncteurFerme == avant.DisjoncteurFerme &&
                        w.modele.CourantCoupe == avant.CourantCoupe);
        };
        for (int P = 0; P <= 8; ++P) {
            for (int T = 1; T <= 9; ++T) {  // 9: the drawing beside the terminals
                SCOPED_TRACE(testing::Message() << P << " pending, right click on " << T);
                if (P) borne(P);
                sounds.clear();
                if (T <= 8)
                    borne(T, 2);
                else
                    clickAt(QStringLiteral("Picture1"), 8000, 8000, 2);
                EXPECT_TRUE(sounds.isEmpty());
                rien();
            }
        }
        // The board, the breaker, the switch (not yet the trainee's: the press reaches it all
        // the same), the spot: a right click operates none of them.
        for (const char* appareil : {"Image10", "Image11", "Image12", "Image13"}) {
            SCOPED_TRACE(appareil);
            borne(3);
            ASSERT_EQ(fenetre().cablage().enAttente(), 3);
            control(QString::fromLatin1(appareil))->userClickAt(100, 100, 2);
            rien();
            EXPECT_EQ(w.modele.EtatInterrupteur, 0);
        }
        click(QStringLiteral("Image11"));  // the power back
    });
    aLEtape(7, [&] {
        for (int T = 1; T <= 8; ++T) {
            SCOPED_TRACE(testing::Message() << "power on, right click on " << T);
            borne(T, 2);
            EXPECT_EQ(fenetre().cablage().enAttente(), 0);
            EXPECT_EQ(u().MaxSimpAll, max0);
        }
    });
    apres(2000, [this] { EXPECT_FALSE(sounds.contains("Cri.wav")); });
    jouer();
}

TEST_F(Ex2Test, ASupplyTerminalPendingWhenThePowerComesBackRaisesTheDanger) {
    jusquAuCablageHorsTension();
    Veille danger;
    uint32_t ferme = 0;
    aLEtape(8, [&] {
        borne(3);
        EXPECT_EQ(fenetre().MousePointer(), 99);
        click(QStringLiteral("Image11"));  // the power back
        // FERMER during the danger's wait ends it at once and takes the picture away.
        danger.aLApparition = [&] {
            EXPECT_EQ(fenetre().MousePointer(), 0);
            EXPECT_EQ(fenetre().cablage().enAttente(), 0);
            answerNextBox(plat::vbYes);
            click(QStringLiteral("FERMER"));
            ferme = plat::GetTickCount();
        };
        veillerDanger(danger, 4000);
    });
    jouer(false);
    advance(4000);
    ASSERT_NE(ferme, 0u);
    EXPECT_LE(danger.parti - ferme, 50u);
    EXPECT_FALSE(plat::IsLoaded<Ex2_SimAll>());
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
}

TEST_F(Ex2Test, ActivationKeepsTheConductorsAndThePointsOfTheOpening) {
    preparerEvaluation();
    jusquAuCablageHorsTension();
    aLEtape(8, [this] {
        EXPECT_EQ(u().Nom.trimmed(), QStringLiteral("DUPONT"));  // the trainee's record in play
        paire(1, 6);
        EXPECT_EQ(u().MaxSimpAll, 10);
        // A page opens over the window and closes: the window is activated again.
        OuvrirInfo({QStringLiteral("CX_Inf3.rtf"), 0.61f, 1.1f});
        ASSERT_TRUE(plat::IsLoaded<CX_Info>());
        plat::Existing<CX_Info>()->Unload();
        EXPECT_TRUE(estTerre(pixel(4000, 690)));
        EXPECT_EQ(u().MaxSimpAll, 10);
        EXPECT_EQ(u().PointsSimpAll, 10);
    });
    jouer();
}

// ---------------------------------------------------------------- test and troubleshooting

TEST_F(Ex2Test, EachFaultIsTroubleshotWithOrWithoutMeasurementsAndDiagnosed) {
    struct Cas {
        double tirage;
        int panne;
        bool mesures;
        bool juste;
        int enJeu, gagne;  // the diagnosis's
        const char* diagnostic;
        const char* page;
    };
    const Cas cas[] = {
        {0.1, 1, true, true, 10, 10, "La lampe est grillée", "CX_Inf3.rtf"},
        {0.2, 1, false, false, 40, -20, "La lampe est grillée", "CX_Inf3.rtf"},
        {0.5, 2, true, false, 10, -5, "L'interrupteur est détérioré", "CX_Inf4.rtf"},
        {0.6, 2, false, true, 40, 40, "L'interrupteur est détérioré", "CX_Inf4.rtf"},
        {0.9, 3, true, true, 10, 10, "Absence de tension d'alimentation", "CX_Inf5.rtf"},
        {0.7, 3, false, false, 40, -20, "Absence de tension d'alimentation", "CX_Inf5.rtf"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(QStringLiteral("fault %1, measurements %2").arg(c.panne).arg(c.mesures).toStdString());
        propre();
        EnregistrerFenetreExercice(2, FenetreDe<Ex2_SimAll>());
        jusquAuxMesures(c.tirage, 0.3);  // second rotation: Check2 first
        int16_t max = 0, gagnes = 0;
        aLEtape(29, [&] {
            Ex2_SimAll& w = fenetre();
            ASSERT_EQ(w.modele.Panne, c.panne);
            EXPECT_EQ(w.points().enJeu, 40);
            EXPECT_TRUE(w.Image13->picture().isNull());  // the spot stays dark
            EXPECT_EQ(w.Command4->Caption(), QStringLiteral("Donner mon diagnostic"));
            if (c.mesures) {
                const QImage cable = w.GrabClient();
                for (const char* b : {"Command1", "Command2", "Command3"}) click(QString::fromLatin1(b));
                MesuresSurLesConducteurs(w, cable);
                EXPECT_EQ(w.points().enJeu, 10);
                EXPECT_FALSE(w.Command2->Enabled());
                ticks(1);
                // All switched on: the readings of the fault.
                EXPECT_EQ(lecture(w.Image4), c.panne != 3);
                EXPECT_EQ(lecture(w.Image5), c.panne == 1);
                EXPECT_EQ(lecture(w.Image6), c.panne == 2);
                EXPECT_EQ(zeroVolt(w.Image4), c.panne == 3);
                EXPECT_EQ(zeroVolt(w.Image5), c.panne != 1);
                EXPECT_EQ(zeroVolt(w.Image6), c.panne != 2);
                for (plat::Image* i : {w.Image4, w.Image5, w.Image6}) EXPECT_TRUE(i->Visible());
                if (c.panne == 1) grab(w, QStringLiteral("ex2_mesures.png"));
                if (c.panne == 1) {
                    click(QStringLiteral("Image12"));  // the switch opened: no reading at the spot
                    ticks(1);
                    EXPECT_TRUE(lecture(w.Image4));
                    EXPECT_FALSE(lecture(w.Image5));
                    EXPECT_TRUE(zeroVolt(w.Image5));
                    click(QStringLiteral("Image12"));
                    click(QStringLiteral("Image10"));  // the supply cut: every meter reads 0 V
                    ticks(1);
                    EXPECT_FALSE(lecture(w.Image4));
                    EXPECT_FALSE(lecture(w.Image5));
                    EXPECT_TRUE(zeroVolt(w.Image4));
                    EXPECT_TRUE(zeroVolt(w.Image5));
                }
            }
            max = u().MaxSimpAll, gagnes = u().PointsSimpAll;
            click(QStringLiteral("Command4"));
        });
        if (&c == &cas[1]) {
            // VALIDER with nothing ticked asks again and scores nothing.
            aLEtape(31, [this] { click(QStringLiteral("VALIDER")); });
            apres(2000, [&] {
                Ex2_SimAll& w = fenetre();
                EXPECT_EQ(etape(), 31);
                EXPECT_EQ(w.Label3->Caption(), QStringLiteral("Veuillez cocher une case."));
                EXPECT_EQ(u().MaxSimpAll, max);
                EXPECT_TRUE(w.Check1->Enabled());
            });
        }
        aLEtape(31, [&] {
            Ex2_SimAll& w = fenetre();
            EXPECT_FALSE(w.Command1->Visible());
            EXPECT_EQ(w.Label2->Caption(), QStringLiteral("Quel est votre diagnostic ?"));
            EXPECT_EQ(w.Check1->Caption(), QString::fromUtf8(c.diagnostic));
            // No wrong box is one the readings cannot tell from the right answer: with no
            // supply, neither a damaged breaker nor a missing neutral.
            for (plat::CheckBox* b : {w.Check2, w.Check3, w.Check4}) {
                EXPECT_NE(b->Caption(), w.Check1->Caption());
                if (c.panne == 3) {
                    for (const char* d : {"Disjonteur détérioré", "Manque le neutre"})
                        EXPECT_NE(b->Caption(), QString::fromUtf8(d));
                }
            }
            EXPECT_LT(w.Check2->Top(), w.Check1->Top());  // the right answer is not first
            EXPECT_GT(w.Check2->Top(), w.Label2->Top() + w.Label2->Height());
            if (&c == &cas[0]) grab(w, QStringLiteral("ex2_diagnostic.png"));
            click(QString::fromLatin1(c.juste ? "Check1" : "Check3"));
            click(QStringLiteral("VALIDER"));
        });
        aLEtape(36, [&] {
            Ex2_SimAll& w = fenetre();
            EXPECT_EQ(u().MaxSimpAll - max, c.enJeu);
            EXPECT_EQ(u().PointsSimpAll - gagnes, c.gagne);
            EXPECT_EQ(Vrok().QuestionEnCours, 14);
            EXPECT_EQ(w.Label3->Caption(), QString::fromLatin1(c.juste ? "BIEN !" : "Hou la la !"));
            EXPECT_TRUE(w.Label3->Visible());
            EXPECT_FALSE(w.Check1->Enabled());
            if (&c == &cas[0]) grab(w, QStringLiteral("ex2_apres_diagnostic.png"));
            // The info icon opens the explanation page of the fault.
            click(QStringLiteral("Image15"));
            ASSERT_TRUE(plat::IsLoaded<CX_Info>());
            EXPECT_EQ(Vrok().PageAide.fichier, QString::fromLatin1(c.page));
            click(QStringLiteral("SUITE"));
        });
        jouer(false);
        ASSERT_TRUE(runUntil([] { return !plat::IsLoaded<Ex2_SimAll>(); }, 3000));
        EXPECT_TRUE(u().Ex2Fait);
        EXPECT_FALSE(plat::IsLoaded<Cablotrix>());  // nothing further is requested here
        plat::Form::DiscardAll();
    }
}

TEST_F(Ex2Test, TheWholeExerciseIsRecordedInTheGroupFile) {
    preparerEvaluation();
    fixRandom({0.5, 0.0});
    jusquAuCablageHorsTension();
    aLEtape(8, [this] { cablerTout(); });
    aLEtape(13);
    // Left alone at the test, the trainee is reminded to operate the devices.
    aLEtape(14, [this] {
        EXPECT_EQ(fenetre().Label3->Caption(), QStringLiteral("Actionnez l'interrupteur et les disjoncteurs."));
        click(QStringLiteral("Image11"));
        click(QStringLiteral("Image12"));
    });
    aLEtape(16, [this] {
        Ex2_SimAll& w = fenetre();
        EXPECT_FALSE(w.Image13->picture().isNull());  // the spot lit
        EXPECT_TRUE(sounds.contains("Bravo.wav"));
        EXPECT_EQ(w.Label4->Caption(), QStringLiteral("Parfait, vous avez réussi."));
        EXPECT_EQ(Vrok().QuestionEnCours, 13);
    });
    aLEtape(17, [this] {
        EXPECT_TRUE(fenetre().Image14->Visible());
        EXPECT_TRUE(visage(26));
        click(QStringLiteral("SUITE"));
    });
    aLEtape(29, [this] {
        click(QStringLiteral("Command2"));
        click(QStringLiteral("Command4"));
    });
    aLEtape(31, [this] {
        click(QStringLiteral("Check1"));
        click(QStringLiteral("VALIDER"));
    });
    aLEtape(36, [this] { click(QStringLiteral("SUITE")); });
    jouer(false);
    ASSERT_TRUE(runUntil([] { return !plat::IsLoaded<Ex2_SimAll>(); }, 3000));

    const FicheUtilisateur f = test::FicheDuGroupe(4);
    EXPECT_EQ(f.Nom.trimmed(), QStringLiteral("DUPONT"));
    EXPECT_TRUE(f.Ex2Fait);
    EXPECT_EQ(f.DerniereQuestionSimpAll, 14);
    EXPECT_EQ(f.EtapeParcours, 3);
    // Four conductors and the spot (10 each), the diagnosis with one measurement (30).
    EXPECT_EQ(f.MaxSimpAll, 80);
    EXPECT_EQ(f.PointsSimpAll, 80);
    EXPECT_EQ(f.TotalObtenu, 80);
}

}  // namespace
