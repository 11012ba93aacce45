// The thermostat and contactor lessons run by a scripted trainee in virtual time,
// inside the exercise frame: every text in order, where it stands and in which colour,
// the waits answered by the continue button and by the tool bar's SUITE, FERMER in a
// pause and in a wait, missing pictures, and the chain from the impulse-relay wiring
// to the heating project with the record on disk.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPointer>

#include <cmath>
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

#include "exercises/thermostat_contactor/Ex7_Thermostat.h"
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"
#include "resources/StringTable.h"
#include "app/AAAB2.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "support/Inscription.h"
#include "support/ProgrammeTest.h"

using namespace shell;
using app::AAAB2;

namespace {

using thermostat_contactor::Ex7_Thermostat;
using thermostat_contactor::Ex8_Contacteur;

// Stand-ins for the neighbours in the chain: the impulse-relay wiring, which ends as
// soon as it opens with its last question reached, and the heating project.
class TemoinEx6 : public plat::Form {
public:
    void Form_Activate() override {
        if (fini_) return;
        fini_ = true;
        Vrok().QuestionEnCours = 36;
        FinExercice(6);
    }

private:
    bool fini_ = false;
};
class TemoinEx9 : public plat::Form {};
// A lesson that stays a second before anything else (the one before it has unloaded
// by then, its last texts still to be seen).
class TemoinLecon : public plat::Form {
public:
    void Form_Activate() override { ExecuterScript([] { Temporiser(1000); }); }
};

// A text as the trainee saw it appear: the label's number and its text.
struct Apparition {
    int label;
    QString texte;
    bool operator==(const Apparition&) const = default;
};
std::ostream& operator<<(std::ostream& o, const Apparition& a) {
    return o << "Label" << a.label << " \"" << a.texte.toStdString() << "\"";
}
std::vector<Apparition> Attendu(std::initializer_list<std::pair<int, int>> ids) {
    std::vector<Apparition> v;
    for (auto [l, id] : ids) v.push_back({l, LoadResString(id)});
    return v;
}

// What a wait looked like: the texts of the column then shown, top to bottom.
struct Attente {
    QStringList colonne;
    bool suiteActive = false;
};

class LeconsTest : public test::ProgrammeTest {
protected:
    void SetUp() override {
        ProgrammeTest::SetUp();
        EnregistrerFenetreExercice(6, FenetreDe<TemoinEx6>());
        EnregistrerFenetreExercice(7, FenetreDe<Ex7_Thermostat>());
        EnregistrerFenetreExercice(8, FenetreDe<Ex8_Contacteur>());
        EnregistrerFenetreExercice(9, FenetreDe<TemoinEx9>());
        plat::Default<AAAB2>().Show();
    }

    // The trainee chooses a lesson in the main menu: the action returns at once, and the
    // lesson runs from the event loop, here to its end as the scripted trainee answers it.
    void choisir(const char* entree) {
        chooseMenu(entree);
        EXPECT_TRUE(runUntil([] { return !OuvertureEnAttente(); }));
    }
    bool entreeMenu(const char* nom) { return plat::FindMenu(&plat::Default<AAAB2>(), nom)->Enabled(); }

    // ---- the scripted trainee: every 100 ms of virtual time it looks at the lesson
    // on screen, notes each text that appeared since, and at a wait (after `reflexion`
    // ms) checks the column and the button, notes the column and goes on, by the
    // button and by SUITE in turn.
    QPointer<Ex7_Thermostat> ex7;
    QPointer<Ex8_Contacteur> ex8;
    std::vector<Apparition> apparitions7, apparitions8;
    std::vector<Attente> attentes7, attentes8;
    std::map<const plat::Label*, QString> vus;
    uint32_t reflexion = 300;
    uint32_t enAttenteDepuis = 0;
    bool repond = true;
    size_t reponsesMax = SIZE_MAX;  // the trainee stops answering after this many waits
    int reponses = 0;
    bool imageVue = false;
    QStringList defauts;  // texts cut off, controls out of place

    void stagiaire() {
        at(100, [this] {
            regarder();
            stagiaire();
        });
    }
    template <class W>
    void noter(W* w, int dernier, std::vector<Apparition>& log) {
        for (int i = 1; i <= dernier; ++i) {
            const plat::Label* l = w->Label[i];
            if (!l->isVisibleTo(w) || l->Caption().isEmpty()) {
                vus.erase(l);
                continue;
            }
            if (vus[l] == l->Caption()) continue;
            vus[l] = l->Caption();
            log.push_back({i, l->Caption()});
            if (l->WordWrap() && l->heightForWidth(l->width()) > l->height())
                defauts << l->objectName() + " cut off: " + l->Caption();
            if (l->Left() + l->Width() > w->Width()) defauts << l->objectName() + " past the window: " + l->Caption();
        }
        imageVue |= w->Picture2->isVisibleTo(w) && w->Picture2->Width() > 0;
    }
    static int bas(const plat::Control& c) { return c.Top() + c.Height(); }
    // Twips as the screen holds them: whole pixels of 15 twips.
    static bool loin(int a, int b) { return std::abs(a - b) > 15; }
    void defaut(bool faux, const QString& quoi) {
        if (faux) defauts << quoi;
    }
    // The column of a waiting lesson, top to bottom; each label under the one before
    // by its own gap; the button where the lesson puts it.
    QStringList colonneThermostat() {
        QStringList textes;
        const plat::Label* dessus = nullptr;
        for (int i = 1; i <= 10; ++i) {
            const plat::Label* l = ex7->Label[i];
            if (!l->isVisibleTo(ex7) || l->Caption().isEmpty()) continue;
            textes << l->Caption();
            defaut(l->ForeColor() != QColor(255, 255, 255), l->objectName() + " colour");
            if (dessus) {
                const int ecart = l->Caption() == LoadResString(320) ? 230 : 130;
                defaut(loin(l->Top(), bas(*dessus) + ecart), l->objectName() + " not " + QString::number(ecart) + " under");
                const int retrait = l->Left() - ex7->Label[1]->Left();
                defaut(loin(retrait, i >= 4 && l->Caption().startsWith('-') ? 200 : 0), l->objectName() + " indent");
            }
            dessus = l;
        }
        const plat::CommandButton& b = *ex7->B_OK;
        defaut(loin(b.Left(), ex7->Width() - b.Width() - 80) || loin(b.Top(), bas(*dessus) + 20), "B_OK out of place");
        return textes;
    }
    QStringList colonneContacteur() {
        QStringList textes;
        const plat::Label* dessus = nullptr;
        for (int i = 1; i <= 12; ++i) {
            const plat::Label* l = ex8->Label[i];
            if (!l->isVisibleTo(ex8) || l->Caption().isEmpty()) continue;
            textes << l->Caption();
            if (dessus) {
                const int ecart = l->FontBold() && i != 2 ? 200 : 100;
                defaut(loin(l->Top(), bas(*dessus) + ecart), l->objectName() + " not " + QString::number(ecart) + " under");
                defaut(loin(l->Left(), ex8->Label[1]->Left()) || loin(l->Width(), ex8->LargeurColonne), l->objectName() + " column");
            }
            defaut(l->ForeColor() != QColor(255, 224, 192), l->objectName() + " colour");
            dessus = l;
        }
        // The panel: the red caption, the black teachings, the last one on white.
        for (int i = 13; i <= 19; ++i) {
            const plat::Label* l = ex8->Label[i];
            if (!l->isVisibleTo(ex8)) continue;
            defaut(l->ForeColor() != (i == 13 ? QColor(255, 0, 0) : QColor(0, 0, 0)), l->objectName() + " colour");
            defaut(l->Left() < 0 || l->Left() + l->Width() > ex8->Picture1->Width(), l->objectName() + " outside the panel");
        }
        defaut(ex8->Label[19]->BackStyle() != 1, "Label19 not on white");
        const plat::CommandButton& b = *ex8->B_Continuer;
        // The third wait stands under the picture of the panel, every other one under
        // the last text of the column.
        const bool sousImage = attentes8.size() == 2;
        const plat::Control& ancre = sousImage ? static_cast<const plat::Control&>(*ex8->Picture2) : *dessus;
        defaut(loin(b.Top(), bas(ancre) + 100), "B_Continuer not under its anchor at wait " + QString::number(attentes8.size() + 1));
        defaut(bas(b) > ex8->Height() || b.Left() < 0 || b.Left() + b.Width() > ex8->Width(), "B_Continuer outside");
        // Its right edge a button's width inside the right edge of the column's first label
        // (the third wait: the panel's last teaching, the fourth: the question).
        const int reference = attentes8.size() == 2 ? 19 : attentes8.size() == 3 ? 5 : 1;
        const plat::Label& bord = *ex8->Label[reference];
        defaut(loin(b.Left() + b.Width(), bord.Left() + bord.Width() - b.Width()),
               "B_Continuer not inside Label" + QString::number(reference) + " at wait " + QString::number(attentes8.size() + 1));
        // The red caption of the slow experiment stands 400 twips under the circuit's picture.
        if (attentes8.size() == 1) defaut(loin(ex8->Label[13]->Top(), bas(*ex8->Picture2) + 400), "Label13 not under the picture");
        return textes;
    }
    void regarder() {
        if (!ex7) ex7 = plat::Existing<Ex7_Thermostat>();
        if (!ex8) ex8 = plat::Existing<Ex8_Contacteur>();
        // A window that has just unloaded still holds its last texts.
        if (ex7) noter(ex7.data(), 10, apparitions7);
        if (ex8) noter(ex8.data(), 19, apparitions8);
        plat::Form* w = nullptr;
        plat::CommandButton* b = nullptr;
        if (ex7 && ex7->IsLoaded() && ex7->B_OK->isVisibleTo(ex7))
            w = ex7, b = ex7->B_OK;
        else if (ex8 && ex8->IsLoaded() && ex8->B_Continuer->isVisibleTo(ex8))
            w = ex8, b = ex8->B_Continuer;
        if (!w) {
            enAttenteDepuis = 0;
            return;
        }
        if (!enAttenteDepuis) enAttenteDepuis = plat::GetTickCount();
        if (!repond || size_t(reponses) >= reponsesMax || plat::TicksSince(enAttenteDepuis) < reflexion) return;
        Attente a;
        a.suiteActive = CommandeActive("SUITE");
        a.colonne = w == ex7 ? colonneThermostat() : colonneContacteur();
        (w == ex7 ? attentes7 : attentes8).push_back(a);
        enAttenteDepuis = 0;
        if (reponses++ % 2 == 0)
            click(*w, b->Name());
        else
            click("SUITE");
    }
    static QStringList Textes(std::initializer_list<int> ids) {
        QStringList l;
        for (int id : ids) l << LoadResString(id);
        return l;
    }
    void verifierDefauts() { EXPECT_TRUE(defauts.isEmpty()) << defauts.join('\n').toStdString(); }
};

const auto kApparitionsThermostat = {
    std::pair{1, 299}, {2, 301}, {3, 303}, {4, 309}, {1, 302}, {2, 304}, {3, 305}, {4, 312}, {5, 313},
    {6, 314},          {7, 315}, {8, 316}, {9, 317}, {10, 310}, {1, 318}, {2, 319}, {3, 306}, {4, 307},
    {5, 308},          {6, 320}, {7, 311}, {1, 321}, {2, 322}, {3, 323}, {4, 324}, {5, 325}};

// The thermostat lesson from its menu entry to the hand-over: every text in its label
// and in order, each wait with its column, SUITE on and the button in place, and the
// end recorded on disk.
TEST_F(LeconsTest, ThermostatLessonRunsToItsEndAndHandsOverToTheContactor) {
    test::InscrireStagiaire(*this);
    EnregistrerFenetreExercice(8, FenetreDe<TemoinLecon>());  // the next lesson stays out of this run
    stagiaire();
    choisir("M_Ex7_thermostat");

    EXPECT_EQ(apparitions7, Attendu(kApparitionsThermostat));
    ASSERT_EQ(attentes7.size(), 8u);
    const std::vector<QStringList> colonnes = {
        Textes({299, 301, 303, 309}),
        Textes({302, 304, 305, 312}),
        Textes({302, 304, 305, 312, 313, 314, 315, 316, 317}),
        Textes({302, 304, 305, 312, 313, 314, 315, 316, 317, 310}),
        Textes({318, 319, 306, 307, 308}),
        Textes({318, 319, 306, 307, 308}),
        Textes({318, 319, 306, 307, 308, 320, 311}),
        Textes({321, 322, 323, 324, 325}),
    };
    for (size_t i = 0; i < attentes7.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(attentes7[i].colonne, colonnes[i]);
        EXPECT_TRUE(attentes7[i].suiteActive);
    }
    verifierDefauts();
    EXPECT_EQ(Vrok().QuestionEnCours, 37);

    // The end: done, step 8 of the path, saved, its entry off, the next lesson asked for.
    const FicheUtilisateur f = test::FicheStagiaire();
    EXPECT_TRUE(f.Ex7Fait);
    EXPECT_EQ(f.EtapeParcours, 8);
    EXPECT_FALSE(entreeMenu("M_Ex7_thermostat"));
    EXPECT_FALSE(Demande(7));
    EXPECT_TRUE(Demande(8));
    EXPECT_FALSE(plat::IsLoaded<Ex7_Thermostat>());
    EXPECT_TRUE(plat::IsLoaded<TemoinLecon>());
    EXPECT_FALSE(CommandeActive("SUITE"));
}

// The thermostat lesson's last page (the kinds of thermostats) stays as long as the
// trainee reads it: the lesson waits under it, nothing is recorded and the contactor
// lesson does not open until the trainee goes on.
TEST_F(LeconsTest, ThermostatLessonWaitsUnderItsLastPage) {
    test::InscrireStagiaire(*this);
    EnregistrerFenetreExercice(8, FenetreDe<TemoinLecon>());
    reponsesMax = 7;
    stagiaire();
    bool lu = false;
    std::function<void()> lire = [&] {
        if (!(ex7 && ex7->IsLoaded() && ex7->B_OK->isVisibleTo(ex7) && reponses == 7)) {
            at(100, lire);
            return;
        }
        // Two minutes on the last page.
        at(120000, [&] {
            lu = true;
            EXPECT_TRUE(plat::IsLoaded<Ex7_Thermostat>());
            EXPECT_EQ(colonneThermostat(), Textes({321, 322, 323, 324, 325}));
            EXPECT_TRUE(ex7->B_OK->isVisibleTo(ex7));
            EXPECT_TRUE(CommandeActive("SUITE"));
            EXPECT_FALSE(plat::IsLoaded<TemoinLecon>());
            EXPECT_FALSE(Vrok().Utilisateur.Ex7Fait);
            EXPECT_FALSE(Demande(8));
            click("SUITE");
        });
    };
    lire();
    choisir("M_Ex7_thermostat");
    EXPECT_TRUE(lu);
    verifierDefauts();
    EXPECT_FALSE(plat::IsLoaded<Ex7_Thermostat>());
    EXPECT_TRUE(plat::IsLoaded<TemoinLecon>());
    EXPECT_TRUE(test::FicheStagiaire().Ex7Fait);
}

// The contactor lesson from its menu entry: the arc lesson's texts in order with the
// column starting again under the title, the teachings in the panel, then the course
// to its closing line, each of its texts once and in order; the end on disk.
TEST_F(LeconsTest, ContactorLessonRunsThroughTheCourseToItsEnd) {
    test::InscrireStagiaire(*this);
    stagiaire();
    choisir("M_Ex8_contacteur");

    const auto arc = Attendu({{1, 377}, {2, 364}, {3, 365}, {4, 366}, {5, 367}, {13, 368}, {6, 368}, {7, 369},
                              {8, 370}, {9, 371}, {14, 372}, {15, 373}, {16, 374}, {17, 375}, {18, 376},
                              {19, 382}, {2, 378}, {3, 379}, {4, 380}, {5, 381}, {6, 383}});
    ASSERT_GT(apparitions8.size(), arc.size());
    EXPECT_EQ(std::vector<Apparition>(apparitions8.begin(), apparitions8.begin() + long(arc.size())), arc);
    QStringList cours;
    for (size_t i = arc.size(); i < apparitions8.size(); ++i) cours << apparitions8[i].texte;
    QStringList attendu;
    for (int id = 384; id <= 421; ++id) attendu << LoadResString(id);
    EXPECT_EQ(cours, attendu);
    EXPECT_EQ(apparitions8.back().label, 13);  // the closing line, in red in the panel

    ASSERT_GE(attentes8.size(), 4u);
    EXPECT_EQ(attentes8[0].colonne, Textes({377, 364, 365, 366, 367}));
    EXPECT_EQ(attentes8[1].colonne, Textes({377, 364, 365, 366, 367, 368, 369, 370, 371}));
    EXPECT_EQ(attentes8[2].colonne, attentes8[1].colonne);
    EXPECT_EQ(attentes8[3].colonne, Textes({377, 378, 379, 380, 381}));
    for (const Attente& a : attentes8) EXPECT_TRUE(a.suiteActive);
    verifierDefauts();

    const FicheUtilisateur f = test::FicheStagiaire();
    EXPECT_TRUE(f.Ex8Fait);
    EXPECT_EQ(f.EtapeParcours, 9);
    EXPECT_FALSE(entreeMenu("M_Ex8_contacteur"));
    EXPECT_FALSE(Demande(8));
    EXPECT_TRUE(Demande(9));
    EXPECT_TRUE(plat::IsLoaded<TemoinEx9>());
}

// The whole chain in evaluation mode: the impulse-relay wiring ends, the thermostat
// lesson follows, then the contactor lesson, then the heating project; the record on
// disk says both lessons are done and the path is at step 9.
TEST_F(LeconsTest, ChainFromTheImpulseRelayWiringToTheHeatingProject) {
    test::InscrireStagiaire(*this);
    reflexion = 100;
    stagiaire();
    choisir("M_Ex6_CabTelerupteur");

    EXPECT_EQ(apparitions7, Attendu(kApparitionsThermostat));
    EXPECT_EQ(apparitions8.back().texte, LoadResString(421));
    EXPECT_EQ(attentes7.size(), 8u);
    const FicheUtilisateur f = test::FicheStagiaire();
    EXPECT_TRUE(f.Ex6Fait);
    EXPECT_TRUE(f.Ex7Fait);
    EXPECT_TRUE(f.Ex8Fait);
    EXPECT_EQ(f.EtapeParcours, 9);
    for (const char* e : {"M_Ex7_thermostat", "M_Ex8_contacteur"}) EXPECT_FALSE(entreeMenu(e)) << e;
    EXPECT_TRUE(plat::IsLoaded<TemoinEx9>());
    EXPECT_TRUE(CadreOuvert()->Caption().contains(LoadResString(422)));
}

// FERMER confirmed in a pause or in a wait of either lesson: nothing more is shown, the
// lesson is not done, its entry stays on, nothing is requested after it.
TEST_F(LeconsTest, FermerInAPauseOrAWaitStopsTheLessonWithoutEndingIt) {
    struct Cas {
        int rang;
        uint32_t instant;  // ms after the opening: 3.5 s is in a pause, 20 s in the first wait
        bool enAttente;
    };
    for (const Cas c : {Cas{7, 3500, false}, Cas{7, 20000, true}, Cas{8, 3500, false}, Cas{8, 20000, true}}) {
        SCOPED_TRACE(::testing::Message() << "lesson " << c.rang << " at " << c.instant);
        test::InscrireStagiaire(*this);
        repond = false;
        apparitions7.clear(), apparitions8.clear(), vus.clear();
        ex7.clear(), ex8.clear();
        stagiaire();
        bool attendait = false;
        size_t vusAvant = 0;
        at(c.instant, [&] {
            attendait = CommandeActive("SUITE");
            vusAvant = apparitions7.size() + apparitions8.size();
            answerNextBox(plat::vbYes);
            click("FERMER");
        });
        chooseMenu(c.rang == 7 ? "M_Ex7_thermostat" : "M_Ex8_contacteur");
        advance(60000);

        EXPECT_EQ(attendait, c.enAttente);
        EXPECT_GT(vusAvant, 0u);
        EXPECT_EQ(apparitions7.size() + apparitions8.size(), vusAvant);
        EXPECT_EQ(CadreOuvert(), nullptr);
        EXPECT_FALSE(plat::IsLoaded<Ex7_Thermostat>() || plat::IsLoaded<Ex8_Contacteur>());
        const FicheUtilisateur& u = Vrok().Utilisateur;
        EXPECT_FALSE(u.Ex7Fait || u.Ex8Fait);
        EXPECT_FALSE(test::FicheStagiaire().Ex7Fait || test::FicheStagiaire().Ex8Fait);
        chooseMenu("MenuExercices");
        EXPECT_TRUE(entreeMenu(c.rang == 7 ? "M_Ex7_thermostat" : "M_Ex8_contacteur"));
        EXPECT_FALSE(Demande(7) || Demande(8) || Demande(9));
        EXPECT_FALSE(plat::IsLoaded<TemoinEx9>());
    }
}

// Without its pictures and animations each lesson leaves their places empty and runs
// to its end all the same.
TEST_F(LeconsTest, MissingPicturesAndAnimationsLeaveEmptyPlaces) {
    for (const char* d : {"ImgTher", "ImCont"}) ASSERT_TRUE(QDir(appPath(d)).removeRecursively());
    for (const char* f : {"AnTrainThermo.gif", "AnTherCh0.gif"}) {
        QFile::remove(appPath(f));
        ASSERT_FALSE(QFile::exists(appPath(f)));
    }
    reflexion = 100;
    stagiaire();
    choisir("M_Ex7_thermostat");
    EXPECT_EQ(apparitions7, Attendu(kApparitionsThermostat));
    EXPECT_EQ(apparitions8.back().texte, LoadResString(421));
    EXPECT_FALSE(imageVue);
    EXPECT_TRUE(Vrok().Utilisateur.Ex7Fait);
    EXPECT_TRUE(Vrok().Utilisateur.Ex8Fait);
    EXPECT_TRUE(plat::IsLoaded<TemoinEx9>());
}

// A press of SUITE left over from before does not answer the first wait, and the
// lesson window activated again while it waits (another window of the frame opening
// and closing over it) goes on where it was instead of starting again.
TEST_F(LeconsTest, AStalePressAndASecondActivationChangeNothing) {
    class Intrus : public plat::Form {};
    for (int rang : {7, 8}) {
        SCOPED_TRACE(rang);
        repond = false;
        ex7.clear(), ex8.clear(), vus.clear();
        attentes7.clear(), attentes8.clear();
        stagiaire();
        at(1500, [] { Vrok().Suite = true; });
        bool attendToujours = false;
        at(15000, [&] {
            attendToujours = CommandeActive("SUITE");
            plat::Form& intrus = plat::Default<Intrus>();
            intrus.setMdiChild(true);
            intrus.Show();
            intrus.Unload();
            repond = true;
        });
        EnregistrerFenetreExercice(8, rang == 7 ? FenetreDe<TemoinEx9>() : FenetreDe<Ex8_Contacteur>());
        choisir(rang == 7 ? "M_Ex7_thermostat" : "M_Ex8_contacteur");
        EXPECT_TRUE(attendToujours);
        auto& attentes = rang == 7 ? attentes7 : attentes8;
        ASSERT_GE(attentes.size(), 2u);
        EXPECT_EQ(attentes[1].colonne, rang == 7 ? Textes({302, 304, 305, 312})
                                                 : Textes({377, 364, 365, 366, 367, 368, 369, 370, 371}));
        if (rang == 7) {
            EXPECT_EQ(attentes7.size(), 8u);
        }
        EXPECT_TRUE(plat::IsLoaded<TemoinEx9>());
        answerNextBox(plat::vbYes);
        click("FERMER");
        Vrok().Utilisateur = {};
    }
}

// A lesson window opened while the frame is closing (Arret set) lays nothing out,
// shows nothing and changes nothing: no text, no wait, the question number kept.
TEST_F(LeconsTest, ALessonOpenedWithArretSetDoesNothing) {
    plat::Default<Cablotrix>().Show();
    Vrok().QuestionEnCours = 5;
    Vrok().Arret = true;
    auto ouvrir = [](plat::Form& w) {
        w.setMdiChild(true);
        w.Show();
    };
    Ex7_Thermostat& e7 = plat::Default<Ex7_Thermostat>();
    ouvrir(e7);
    Ex8_Contacteur& e8 = plat::Default<Ex8_Contacteur>();
    ouvrir(e8);
    advance(5000);
    EXPECT_EQ(Vrok().QuestionEnCours, 5);
    for (int i = 1; i <= 10; ++i) EXPECT_TRUE(e7.Label[i]->Caption().isEmpty()) << i;
    for (int i = 1; i <= 19; ++i) EXPECT_TRUE(e8.Label[i]->Caption().isEmpty()) << i;
    EXPECT_FALSE(e7.B_OK->isVisibleTo(&e7));
    EXPECT_FALSE(e8.B_Continuer->isVisibleTo(&e8));
    EXPECT_FALSE(Vrok().Utilisateur.Ex7Fait || Vrok().Utilisateur.Ex8Fait);
}

}  // namespace
