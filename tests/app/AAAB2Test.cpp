#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QWindow>
#include <QFile>
#include <QMenuBar>
#include <QScrollBar>
#include <QTextBrowser>

#include "app/Fenetres.h"
#include "support/Harness.h"
#include "support/Inscription.h"
#include "app/AAAB2.h"
#include "shell/CX_DanElec.h"
#include "shell/CX_Depart.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "shell/Sequenceur.h"
#include "shell/VerrouMenu.h"
#include "users/LoginRes.h"
#include "users/LoginUtil.h"
#include "users/GroupeUtil.h"
#include "shell/MotDePasse.h"

using namespace shell;
using namespace users;
using namespace app;

namespace {

// A stand-in exercise window: it opens in the frame and stays there until closed.
class ExerciceFactice : public plat::Form {
public:
    ExerciceFactice() { setObjectName(QStringLiteral("ExerciceFactice")); }
};

// A stand-in for the window of row R of the chain.
template <int R>
class ExerciceDuRangFactice : public plat::Form {};

// A window that comes in front of the main menu for a moment.
class FenetreDevant : public plat::Form {};

// What the stand-in lesson below saw.
struct VuParLaLecon {
    int debuts = 0;
    bool sousUnAutreGestionnaire = false;  // started inside a handler of a window other than its own and the frame
    bool finie = false;
};
VuParLaLecon lecon;

// A stand-in exercise whose lesson, at its first activation, notes whose handlers it runs
// under and waits for the trainee to go on.
class LeconFactice : public plat::Form {
public:
    void Form_Activate() override {
        if (commencee_) return;
        commencee_ = true;
        ++lecon.debuts;
        for (plat::Form* f : plat::Form::Forms())
            if (f != this && f != CadreOuvert() && f->handlerDepth() > 0) lecon.sousUnAutreGestionnaire = true;
        lecon.finie = Attendre([] { return Vrok().Suite; });
    }

private:
    bool commencee_ = false;
};

QByteArray contenu(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class AAAB2Test : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::ReinitialiserProgramme();
        finOriginale_ = AAAB2::FinDuProgramme();
        AAAB2::FinDuProgramme() = [this] { ++finsDuProgramme; };
    }
    void TearDown() override {
        AppTest::TearDown();
        app::ReinitialiserProgramme();
        AAAB2::FinDuProgramme() = finOriginale_;
    }

    // Settings on disk as a former run left them, with trainee 4 of GROUPE1.TZ2 signed in.
    void preparerDisque(bool evaluation) {
        FichePilote p;
        p.EfficaciteMini = 0.7f;
        p.ModeEvaluation = evaluation;
        p.MotDePasse = QStringLiteral("SECRET");
        FicheUtilisateur u;
        u.Code = QStringLiteral("ABC");
        u.Nom = QStringLiteral("DUPONT");
        u.PointsSimpAll = 40;
        u.MaxSimpAll = 50;
        u.Ex1Fait = true;
        u.Ex3Fait = true;
        test::EcrireInscription(*this, 4, p, u);
    }

    AAAB2& ouvrirMenu() {
        AAAB2& m = plat::Default<AAAB2>();
        m.Show();
        return m;
    }
    // The main menu becomes active again, as when a window in front of it closes.
    void reactiver(AAAB2& m) {
        plat::Default<FenetreDevant>().Show();
        plat::Default<FenetreDevant>().Unload();
        EXPECT_EQ(plat::Form::ActiveForm(), &m);
    }
    static std::vector<bool> actives(const AAAB2& m) {
        std::vector<bool> r;
        for (plat::Menu* e : m.EntreesExercices()) r.push_back(e->Enabled());
        return r;
    }

    int finsDuProgramme = 0;

private:
    std::function<void()> finOriginale_;
};

const std::vector<bool> kToutes(9, true), kAucune(9, false);

struct LigneMenu {
    const char* nom;
    const char* legende;
    const char* titre;  // "" on the menu bar
};
const LigneMenu kArbre[] = {
    {"MenuQuitter", "Quitter", ""},
    {"MenuGestion", "Gestion", ""},
    {"M_NouvelUtilisateur", "Nouvel utilisateur", "MenuGestion"},
    {"M_VoirRésultats", "Voir les résultats", "MenuGestion"},
    {"M_BilanQCM", "Voir le bilan des QCM", "MenuGestion"},
    {"separation", "-", "MenuGestion"},
    {"M_CréerQCM", "Créer ou modifier un QCM", "MenuGestion"},
    {"M_ModifierGroupe", "Modifier les groupes", "MenuGestion"},
    {"MenuCours", "Cours", ""},
    {"MenuCour_CourantElec", "1 - Le courant électrique", "MenuCours"},
    {"menuCour_CircElec", "2 - Le circuit électrique", "MenuCours"},
    {"MenuCour_Puissance", "3 - Puissance électrique", "MenuCours"},
    {"MenuDangelec", "4 - Danger électrique", "MenuCours"},
    {"MenuExercices", "Exercices", ""},
    {"M_Ex1_EtuSimAll", "1 - Etude simple allumage", "MenuExercices"},
    {"M_Ex2_CabDepSimAll", "2 - Câblage, dépannage simple allumage", "MenuExercices"},
    {"M_Ex3_EtuVaEtVient", "3 - Etude va et vient", "MenuExercices"},
    {"M_Ex4_CabDepVaEtVient", "4 - Câblage, dépannage va et vient", "MenuExercices"},
    {"M_Ex5_EtuTelerupteur", "5 - Etude télérupteur", "MenuExercices"},
    {"M_Ex6_CabTelerupteur", "6 - Câblage télérupteur", "MenuExercices"},
    {"M_Ex7_thermostat", "7 - Thermostat", "MenuExercices"},
    {"M_Ex8_contacteur", "8 - Contacteur", "MenuExercices"},
    {"M_Ex9_chauffage", "9 - Câblage chauffage électrique", "MenuExercices"},
    {"M_QCM", "Test QCM", ""},
    {"M_TestQCM", "Répondre à un questionnaire à choix multiple", "M_QCM"},
    {"MenuAide", "?", ""},
    {"MenuApropos", "A propos", "MenuAide"},
};

TEST_F(AAAB2Test, MenuTreeInMenuBarOrder) {
    AAAB2& m = ouvrirMenu();
    QStringList vus, attendus;
    for (QAction* barre : m.MenuBar()->actions()) {
        vus << barre->objectName() + "=" + barre->text();
        if (barre->menu())
            for (QAction* a : barre->menu()->actions())
                vus << barre->objectName() + "/" + (a->isSeparator() ? "separation=-" : a->objectName() + "=" + a->text());
    }
    for (const auto& l : kArbre) {
        const QString nom = QString::fromUtf8(l.nom), titre = QString::fromUtf8(l.titre);
        attendus << (titre.isEmpty() ? "" : titre + "/") + nom + "=" + QString::fromUtf8(l.legende);
    }
    EXPECT_EQ(vus, attendus);
    // No course on electrical power: its entry cannot be chosen.
    EXPECT_FALSE(m.MenuCour_Puissance->Enabled());
    EXPECT_FALSE(m.MenuCour_Puissance->choose());
}

TEST_F(AAAB2Test, FreshProgramFolderStartsInFormationMode) {
    AAAB2& m = ouvrirMenu();
    EXPECT_EQ(m.Caption(), " BRANCHOR 2   -   Mode formation");
    EXPECT_EQ(actives(m), kToutes);
    EXPECT_FALSE(m.M_NouvelUtilisateur->Enabled());
    EXPECT_TRUE(m.Enabled());
    EXPECT_EQ(Vrok().DossierGroupes, appDir() + "/Groupes/");
    EXPECT_EQ(QDir::currentPath(), QDir(appDir()).canonicalPath());
    // The settings were read (and rewritten) once: the file exists, 60 bytes.
    EXPECT_EQ(contenu(appPath("pilote.kvx")).size(), 60);
    // Once the window has its maximized size, the gradient covers it: first band
    // 85, 85, 170, last band near 175, 175, 80.
    plat::DoEvents();
    ASSERT_GT(m.ScaleHeight(), 3000);
    EXPECT_EQ(m.Point(100, 5), QColor(85, 85, 170));
    const QColor bas = m.Point(100, m.ScaleHeight() - 5);
    EXPECT_NEAR(bas.red(), 175, 1);
    EXPECT_NEAR(bas.blue(), 80, 1);
    // Timer1 ticks once, a second after the first activation.
    EXPECT_TRUE(m.Timer1->Enabled());
    advance(1000);
    EXPECT_FALSE(m.Timer1->Enabled());
    EXPECT_EQ(m.Timer1->tickCount(), 1u);
    grab(m, "AAAB2_formation.png");
}

TEST_F(AAAB2Test, FormationModeClearsTheLastTraineeOnceAndSavesNothing) {
    preparerDisque(false);
    const QByteArray groupeAvant = contenu(appPath("Groupes/GROUPE1.TZ2"));
    AAAB2& m = ouvrirMenu();
    const FicheUtilisateur& u = Vrok().Utilisateur;
    EXPECT_EQ(m.Caption(), " BRANCHOR 2   -   Mode formation");
    EXPECT_EQ(u.Code.texte(), "ABC");                 // the code is kept
    EXPECT_EQ(u.Nom.texte(), QString(15, ' '));
    EXPECT_FALSE(u.Ex1Fait);
    EXPECT_EQ(u.PointsSimpAll, 0);
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
    EXPECT_EQ(actives(m), kToutes);

    // Cleared once only: what the run puts in the record afterwards stays.
    Vrok().Utilisateur.Ex2Fait = true;
    m.M_Ex2_CabDepSimAll->setEnabled(false);  // as the end of the exercise does
    reactiver(m);
    EXPECT_TRUE(Vrok().Utilisateur.Ex2Fait);
    std::vector<bool> attendu = kToutes;
    attendu[1] = false;
    EXPECT_EQ(actives(m), attendu);

    // "Voir les résultats" saves first, but the anonymous trainee writes nothing.
    chooseMenu("M_VoirRésultats");
    EXPECT_EQ(contenu(appPath("Groupes/GROUPE1.TZ2")), groupeAvant);
}

TEST_F(AAAB2Test, SettingsAreReadAtTheFirstActivationOnly) {
    preparerDisque(true);
    AAAB2& m = ouvrirMenu();
    EXPECT_EQ(m.Caption(), " BRANCHOR 2   -   Mode évaluation");
    EXPECT_EQ(Vrok().Utilisateur.Nom.texte(), "DUPONT         ");  // evaluation: not cleared
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 4);

    // The settings on disk change (formation); the next activation does not read them.
    FichePilote p = Vrok().Pilote;
    p.ModeEvaluation = false;
    ASSERT_TRUE(EcrirePilote(p).ok);
    reactiver(m);
    EXPECT_EQ(m.Caption(), " BRANCHOR 2   -   Mode évaluation");

    // The group editor switches the mode in memory: the next activation applies it and,
    // formation being found for the first time, clears the record then.
    Vrok().Pilote.ModeEvaluation = false;
    reactiver(m);
    EXPECT_EQ(m.Caption(), " BRANCHOR 2   -   Mode formation");
    EXPECT_EQ(Vrok().Utilisateur.Nom.texte(), QString(15, ' '));
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
    // The entries are enabled after the done flags of the record as it stood before
    // the clearing (exercises 1 and 3 done); the menu "Exercices" enables them all.
    EXPECT_EQ(actives(m), (std::vector<bool>{false, true, false, true, true, true, true, true, true}));
    chooseMenu("MenuExercices");
    EXPECT_EQ(actives(m), kToutes);
}

TEST_F(AAAB2Test, EvaluationModeAsksForASignInThenEnablesTheExercisesNotDone) {
    preparerDisque(true);
    AAAB2& m = ouvrirMenu();
    EXPECT_EQ(actives(m), kAucune);
    EXPECT_TRUE(m.M_NouvelUtilisateur->Enabled());

    // Nobody signed in this run: "Exercices" opens the sign-in and leaves the entries off.
    Vrok().Arret = true;
    plat::Default<LoginUtil>().Ouvrir([] {});  // an opening before, with a follow-up
    plat::Default<LoginUtil>().Unload();
    chooseMenu("MenuExercices");
    EXPECT_FALSE(Vrok().Arret);
    EXPECT_TRUE(plat::IsLoaded<LoginUtil>());
    EXPECT_FALSE(plat::Default<LoginUtil>().ApresConnexion());
    EXPECT_EQ(actives(m), kAucune);
    plat::Default<LoginUtil>().Unload();

    // A sign-in as the sign-in window makes it: record, name, flags.
    FicheUtilisateur u;
    u.Code = QStringLiteral("XYZ");
    u.Nom = QStringLiteral("MARTIN");
    u.Ex2Fait = true;
    u.Ex9Fait = true;
    Vrok().Utilisateur = u;
    Vrok().Pilote.NumUtilisateur = 7;
    Vrok().NomUtilisateur = u.Nom.texte();
    Vrok().DejaConnecte = true;

    chooseMenu("MenuExercices");
    EXPECT_EQ(actives(m), (std::vector<bool>{true, false, true, true, true, true, true, true, false}));
    // Each activation disables them again and shows the name as stored.
    reactiver(m);
    EXPECT_EQ(m.Caption(), " BRANCHOR 2   -   Mode évaluation   -   MARTIN         ");
    EXPECT_EQ(actives(m), kAucune);
    EXPECT_TRUE(m.M_NouvelUtilisateur->Enabled());
    chooseMenu("MenuExercices");
    EXPECT_TRUE(m.M_Ex1_EtuSimAll->Enabled());
}

TEST_F(AAAB2Test, NewUserAndQuestionnaireEntries) {
    preparerDisque(true);
    ouvrirMenu();
    // Evaluation, nobody signed in: the questionnaire waits for a sign-in.
    int questionnaires = 0;
    EnregistrerFenetre(Fenetre::QCMTZ2, [&] { ++questionnaires; });
    chooseMenu("M_TestQCM");
    EXPECT_TRUE(plat::IsLoaded<LoginUtil>());
    EXPECT_EQ(questionnaires, 0);
    // After a sign-in, the questionnaire runner opens.
    ASSERT_TRUE(plat::Default<LoginUtil>().ApresConnexion());
    plat::Default<LoginUtil>().ApresConnexion()();
    EXPECT_EQ(questionnaires, 1);
    plat::Default<LoginUtil>().Unload();
    chooseMenu("M_NouvelUtilisateur");
    EXPECT_TRUE(plat::IsLoaded<LoginUtil>());
    EXPECT_FALSE(plat::Default<LoginUtil>().ApresConnexion());
    plat::Default<LoginUtil>().Unload();

    // Formation: the questionnaire is answered anonymously.
    Vrok().Pilote.ModeEvaluation = false;
    Vrok().Pilote.NumUtilisateur = 4;
    Vrok().Arret = true;
    chooseMenu("M_TestQCM");
    EXPECT_EQ(Vrok().CodeAttendu, "0  ");
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
    EXPECT_FALSE(Vrok().Arret);
    EXPECT_EQ(questionnaires, 2);
}

TEST_F(AAAB2Test, ExerciseEntryOpensTheFrameWhichHoldsTheMenu) {
    EnregistrerFenetreExercice(3, FenetreDe<ExerciceFactice>());
    AAAB2& m = ouvrirMenu();
    chooseMenu("M_Ex3_EtuVaEtVient");
    EXPECT_EQ(Vrok().Utilisateur.EtapeParcours, 3);
    EXPECT_TRUE(Demande(3));
    EXPECT_TRUE(plat::IsLoaded<Cablotrix>());
    EXPECT_TRUE(runUntil([] { return plat::IsLoaded<ExerciceFactice>(); }, 1000));  // once the action has returned
    EXPECT_FALSE(m.Enabled());
    EXPECT_FALSE(m.M_Ex4_CabDepVaEtVient->choose());

    // An about box opened and closed meanwhile does not free the menu the frame holds.
    plat::Default<CX_Depart>().Show();
    plat::Default<CX_Depart>().Unload();
    EXPECT_FALSE(m.Enabled());

    plat::Default<Cablotrix>().Fermer();
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_TRUE(m.Enabled());
}

// A screen reader waits for the reply to its Press on a menu entry until the menu action
// ends. Choosing an exercise returns at once, with the frame open and holding the menu;
// the lesson runs after, from the event loop, never inside another window's handler that
// processes events meanwhile (a question asked), and waits for the trainee as usual.
TEST_F(AAAB2Test, ExerciseEntryReturnsBeforeTheLessonWhichRunsFromTheEventLoop) {
    struct Cas {
        int rang;
        const char* entree;
    };
    // Loaded then shown, shown at once, and the entry that shows the frame only while closed.
    for (const Cas c : {Cas{3, "M_Ex3_EtuVaEtVient"}, Cas{7, "M_Ex7_thermostat"}, Cas{1, "M_Ex1_EtuSimAll"}}) {
        SCOPED_TRACE(c.entree);
        EnregistrerFenetreExercice(c.rang, FenetreDe<LeconFactice>());
        lecon = {};
        Vrok().Suite = false;
        AAAB2& m = ouvrirMenu();
        at(5000, [] { Vrok().Suite = true; });  // the trainee goes on after 5 s
        chooseMenu(c.entree);

        EXPECT_EQ(lecon.debuts, 0);
        ASSERT_NE(CadreOuvert(), nullptr);
        EXPECT_FALSE(m.Enabled());
        EXPECT_FALSE(m.M_Ex8_contacteur->choose());  // no second exercise meanwhile
        EXPECT_TRUE(OuvertureEnAttente());

        plat::Form& autre = plat::Default<FenetreDevant>();
        autre.Load();
        autre.guarded([&] { advance(1000); });
        EXPECT_EQ(lecon.debuts, 0);
        autre.Unload();

        ASSERT_TRUE(runUntil([] { return lecon.debuts > 0; }, 1000));
        EXPECT_EQ(lecon.debuts, 1);
        EXPECT_FALSE(lecon.sousUnAutreGestionnaire);
        EXPECT_FALSE(OuvertureEnAttente());
        EXPECT_TRUE(plat::IsLoaded<LeconFactice>());
        EXPECT_TRUE(CadreOuvert()->Caption().contains(TexteLangue(ExerciceDuRang(c.rang)->titre)));
        EXPECT_TRUE(lecon.finie);  // it waited until the trainee went on
        EXPECT_FALSE(m.Enabled());
        CadreOuvert()->Fermer();
        EXPECT_TRUE(m.Enabled());
    }
}

// The frame activated again while the exercise chosen waits to open (a window in front
// of it closed by another window's handler) leaves the opening to come: the lesson never
// starts inside that handler.
TEST_F(AAAB2Test, TheFrameActivatedWhileTheExerciseWaitsLeavesItToTheEventLoop) {
    EnregistrerFenetreExercice(7, FenetreDe<LeconFactice>());
    lecon = {};
    Vrok().Suite = false;
    ouvrirMenu();
    at(5000, [] { Vrok().Suite = true; });
    chooseMenu("M_Ex7_thermostat");
    ASSERT_TRUE(OuvertureEnAttente());
    plat::Form& devant = plat::Default<FenetreDevant>();
    devant.Show();
    plat::Default<AAAB2>().guarded([&] { devant.Unload(); });
    EXPECT_EQ(lecon.debuts, 0);
    EXPECT_TRUE(OuvertureEnAttente());
    ASSERT_TRUE(runUntil([] { return lecon.debuts > 0; }, 1000));
    EXPECT_FALSE(lecon.sousUnAutreGestionnaire);
    EXPECT_TRUE(runUntil([] { return lecon.finie; }, 10000));
    CadreOuvert()->Fermer();
}

// The frame closed (FERMER, "Oui") before the exercise chosen has opened: nothing opens
// after, and the menu is free again.
TEST_F(AAAB2Test, FrameClosedBeforeTheExerciseOpensOpensNothing) {
    EnregistrerFenetreExercice(7, FenetreDe<LeconFactice>());
    lecon = {};
    AAAB2& m = ouvrirMenu();
    at(5000, [] { Vrok().Suite = true; });
    chooseMenu("M_Ex7_thermostat");
    answerNextBox(plat::vbYes);
    click("FERMER");
    advance(10000);
    EXPECT_EQ(lecon.debuts, 0);
    EXPECT_FALSE(plat::IsLoaded<LeconFactice>());
    EXPECT_EQ(CadreOuvert(), nullptr);
    EXPECT_FALSE(OuvertureEnAttente());
    EXPECT_TRUE(m.Enabled());
}

TEST_F(AAAB2Test, EachExerciseEntryOpensItsOwnExerciseUnderItsTitle) {
    EnregistrerFenetreExercice(1, FenetreDe<ExerciceDuRangFactice<1>>());
    EnregistrerFenetreExercice(2, FenetreDe<ExerciceDuRangFactice<2>>());
    EnregistrerFenetreExercice(3, FenetreDe<ExerciceDuRangFactice<3>>());
    EnregistrerFenetreExercice(4, FenetreDe<ExerciceDuRangFactice<4>>());
    EnregistrerFenetreExercice(5, FenetreDe<ExerciceDuRangFactice<5>>());
    EnregistrerFenetreExercice(6, FenetreDe<ExerciceDuRangFactice<6>>());
    EnregistrerFenetreExercice(7, FenetreDe<ExerciceDuRangFactice<7>>());
    EnregistrerFenetreExercice(8, FenetreDe<ExerciceDuRangFactice<8>>());
    EnregistrerFenetreExercice(9, FenetreDe<ExerciceDuRangFactice<9>>());
    struct Cas {
        const char* entree;
        const char* titre;        // in the frame's caption
        int16_t etape;            // EtapeParcours the entry sets
        bool (*ouverte)();        // the stand-in that opened
    };
    const Cas cas[] = {
        {"M_Ex1_EtuSimAll", "Schéma simple allumage", 0, plat::IsLoaded<ExerciceDuRangFactice<1>>},
        {"M_Ex2_CabDepSimAll", "Installation simple allumage", 2, plat::IsLoaded<ExerciceDuRangFactice<2>>},
        {"M_Ex3_EtuVaEtVient", "Schéma va-et-vient", 3, plat::IsLoaded<ExerciceDuRangFactice<3>>},
        {"M_Ex4_CabDepVaEtVient", "Installation va-et-vient", 4, plat::IsLoaded<ExerciceDuRangFactice<4>>},
        {"M_Ex5_EtuTelerupteur", "Installation avec télérupteur", 5, plat::IsLoaded<ExerciceDuRangFactice<5>>},
        {"M_Ex6_CabTelerupteur", "Installation avec télérupteur", 6, plat::IsLoaded<ExerciceDuRangFactice<6>>},
        {"M_Ex7_thermostat", "Thermostat", 7, plat::IsLoaded<ExerciceDuRangFactice<7>>},
        {"M_Ex8_contacteur", "Contacteur", 8, plat::IsLoaded<ExerciceDuRangFactice<8>>},
        {"M_Ex9_chauffage", "Chauffage électrique", 9, plat::IsLoaded<ExerciceDuRangFactice<9>>},
    };
    AAAB2& m = ouvrirMenu();
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.entree);
        chooseMenu(c.entree);
        Cablotrix* cadre = CadreOuvert();
        ASSERT_NE(cadre, nullptr);
        ASSERT_TRUE(runUntil(c.ouverte, 1000));  // the exercise opens once the action has returned
        EXPECT_TRUE(cadre->Caption().contains(QStringLiteral("   -   %1   -   ").arg(QString::fromUtf8(c.titre))))
            << cadre->Caption().toStdString();
        EXPECT_TRUE(c.ouverte());
        EXPECT_EQ(Vrok().Utilisateur.EtapeParcours, c.etape);
        cadre->Fermer();
        EXPECT_TRUE(m.Enabled());
    }
}

TEST_F(AAAB2Test, EveryRowOfTheChainHasItsWindowAndNoOtherWindowTakesOne) {
    EnregistrerFenetres();
    for (const Exercice& e : Chaine) EXPECT_TRUE(FenetreExerciceEnregistree(e.rang)) << e.fenetre;

    // A window class that no row names is refused and takes no row's place.
    ReinitialiserProgramme();
    EXPECT_EQ(EnregistrerFenetreExercice(FenetreDe<ExerciceFactice>()), 0);
    for (const Exercice& e : Chaine) EXPECT_FALSE(FenetreExerciceEnregistree(e.rang)) << e.fenetre;
}

TEST_F(AAAB2Test, AboutBoxLeavesTheMenuUsableAndDangerPageHoldsIt) {
    AAAB2& m = ouvrirMenu();
    chooseMenu("MenuApropos");
    EXPECT_TRUE(plat::IsLoaded<CX_Depart>());
    EXPECT_TRUE(m.Enabled());
    click("B_OK");
    EXPECT_FALSE(plat::IsLoaded<CX_Depart>());
    EXPECT_TRUE(m.Enabled());

    // Another window holds the menu: closing the about box leaves it disabled.
    QObject autre;
    VerrouMenu(&autre, true);
    plat::Default<CX_Depart>().Show();
    click("B_OK");
    EXPECT_FALSE(m.Enabled());
    VerrouMenu(&autre, false);
    EXPECT_TRUE(m.Enabled());

    chooseMenu("MenuDangelec");
    ASSERT_TRUE(plat::IsLoaded<CX_DanElec>());
    CX_DanElec& page = plat::Default<CX_DanElec>();
    EXPECT_EQ(Vrok().PageAide.fichier, "CX_DanElec.rtf");
    EXPECT_EQ(page.Caption(), "INFORMATIONS               ");
    EXPECT_TRUE(page.RichTextBox1->toPlainText().startsWith(QString::fromUtf8("Le danger électrique")));
    EXPECT_TRUE(page.RichTextBox1->toPlainText().contains(QString::fromUtf8("différentiel")));
    // Whole on the screen it is shown on, at least as wide as drawn.
    EXPECT_GE(page.Width(), 11000);
    EXPECT_LE(page.Width(), Vrok().LargeurEcran);
    EXPECT_EQ(page.RichTextBox1->verticalScrollBar()->maximum(), 0);
    const QColor haut = page.Point(50, 0);  // the page windows' gradient starts red
    EXPECT_GE(haut.red(), 250);
    EXPECT_LE(haut.green() + haut.blue(), 10);
    EXPECT_FALSE(m.Enabled());
    grab(page, "CX_DanElec.png");
    page.Unload();
    EXPECT_TRUE(m.Enabled());
}

TEST_F(AAAB2Test, GroupEditingPathHoldsTheMenuThroughThePasswordPrompt) {
    AAAB2& m = ouvrirMenu();
    chooseMenu("M_ModifierGroupe");
    EXPECT_TRUE(plat::IsLoaded<LoginRes>());
    EXPECT_EQ(plat::Default<LoginRes>().Outil(), OutilGestion::Groupes);
    EXPECT_FALSE(m.Enabled());
    plat::Default<LoginRes>().Unload();
    EXPECT_TRUE(m.Enabled());
    // For the questionnaire editor the prompt leaves the menu usable.
    chooseMenu("M_CréerQCM");
    EXPECT_TRUE(plat::IsLoaded<LoginRes>());
    EXPECT_EQ(plat::Default<LoginRes>().Outil(), OutilGestion::Questionnaires);
    EXPECT_TRUE(m.Enabled());
}

TEST_F(AAAB2Test, QuitterAsksAndEndsOnlyOnYesWithoutSaving) {
    preparerDisque(false);
    ouvrirMenu();
    const QByteArray piloteAvant = contenu(appPath("pilote.kvx"));
    const QByteArray groupeAvant = contenu(appPath("Groupes/GROUPE1.TZ2"));
    Vrok().ForcerSauvegarde = true;  // even a save forced by a sign-in is not made

    answerNextBox(plat::vbNo);
    chooseMenu("MenuQuitter");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Souhaitez-vous QUITTER ?");
    EXPECT_EQ(boxes[0].title, "Branchor");
    EXPECT_EQ(boxes[0].style, 276);
    EXPECT_EQ(finsDuProgramme, 0);
    EXPECT_TRUE(plat::IsLoaded<AAAB2>());

    // A click on the menu bar's "Quitter" opens no drop-down: it asks at once.
    AAAB2& m = plat::Default<AAAB2>();
    EXPECT_EQ(m.MenuQuitter->action()->menu(), nullptr);
    answerNextBox(plat::vbYes);
    m.MenuQuitter->action()->trigger();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(finsDuProgramme, 1);
    EXPECT_EQ(contenu(appPath("pilote.kvx")), piloteAvant);
    EXPECT_EQ(contenu(appPath("Groupes/GROUPE1.TZ2")), groupeAvant);
}

// The close box of the main menu is "Quitter": the same question, No keeps the window,
// Yes ends the run without saving. While another window holds the menu, the close box
// does nothing but bring that window to the front.
TEST_F(AAAB2Test, CloseBoxAsksAsQuitterDoes) {
    preparerDisque(false);
    EnregistrerFenetreExercice(3, FenetreDe<ExerciceFactice>());
    AAAB2& m = ouvrirMenu();
    const QByteArray piloteAvant = contenu(appPath("pilote.kvx"));

    answerNextBox(plat::vbNo);
    EXPECT_FALSE(m.close());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, "Souhaitez-vous QUITTER ?");
    EXPECT_EQ(boxes[0].title, "Branchor");
    EXPECT_EQ(boxes[0].style, 276);
    EXPECT_TRUE(m.IsLoaded());
    EXPECT_TRUE(m.isVisible());
    EXPECT_EQ(finsDuProgramme, 0);

    chooseMenu("M_Ex3_EtuVaEtVient");  // the frame holds the menu
    ASSERT_FALSE(m.Enabled());
    EXPECT_FALSE(m.close());
    EXPECT_EQ(boxes.size(), 1u);
    QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &plat::Default<Cablotrix>());
    plat::Default<Cablotrix>().Fermer();

    answerNextBox(plat::vbYes);
    m.close();
    EXPECT_EQ(boxes.size(), 2u);
    EXPECT_EQ(finsDuProgramme, 1);
    EXPECT_EQ(contenu(appPath("pilote.kvx")), piloteAvant);
}

// The manager's path at the keyboard alone: the prompt opens in front of the main menu
// with the focus in its box, the password typed at once and Enter open the group
// editor, whose first code box has the focus with its text selected. A click on the
// main menu meanwhile brings the window holding it back to the front.
TEST_F(AAAB2Test, GroupEditingPathWorksAtTheKeyboardAndStaysInFront) {
    DefinirIterationsMotDePasse(50);
    preparerDisque(false);
    FicheUtilisateur premier;
    premier.Code = QStringLiteral("ZZZ");
    premier.Nom = QStringLiteral("Durand");
    test::EcrireFiche(*this, 1, premier);
    AAAB2& m = ouvrirMenu();
    chooseMenu("M_ModifierGroupe");
    LoginRes& prompt = plat::Default<LoginRes>();
    ASSERT_TRUE(prompt.IsLoaded());
    ASSERT_NE(prompt.windowHandle(), nullptr);
    EXPECT_EQ(prompt.windowHandle()->transientParent(), m.windowHandle());

    m.activateWindow();  // the user clicks the locked main menu
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    EXPECT_EQ(QApplication::activeWindow(), &prompt);

    typeKeys("secre");
    EXPECT_EQ(prompt.txtPassword->Text(), "secre");
    typeKeys("t\r");
    ASSERT_TRUE(plat::IsLoaded<GroupeUtil>());
    GroupeUtil& g = plat::Default<GroupeUtil>();
    EXPECT_EQ(g.windowHandle()->transientParent(), m.windowHandle());
    ASSERT_EQ(g.File1->FileName(), "GROUPE1.TZ2");
    ASSERT_EQ(g.Text[21]->Text(), "ZZZ");
    typeKeys("XY");
    EXPECT_EQ(g.Text[21]->Text(), "XY") << "the loaded code was selected, typing replaced it";
    EXPECT_EQ(focused(), g.Text[21]);
}

}  // namespace
