// The exercise frame: its tool bar, its status bar, its load, activation and unload,
// and the tool bar protocol with a lesson that waits.
#include <QApplication>
#include <QFile>
#include <QTest>

#include "BouchonsExercices.h"
#include "shell/CX_Info.h"
#include "shell/CX_MM.h"
#include "shell/Fiches.h"
#include "support/Inscription.h"

using namespace shell;

using namespace bouchons;

class CablotrixTest : public FixtureCadre {};

TEST_F(CablotrixTest, ToolbarButtonsAsTheTrainerSeesThem) {
    Cablotrix& c = ouvrirSur(1);
    struct Attendu {
        const char* cle;
        QString legende, bulle;
        const char* image;
        bool actif;
    };
    const Attendu attendus[] = {
        {"FERMER", "&Fermer  ", "Sortir", "supprimer", true},
        {"SUITE", "&Suite  ", "Continuer", "continuer", false},
        {"AIDE", "&Aide  ", "Aide", "Aide", false},
        {"VALIDER", "&Valider", "Valider votre réponse", "Valider", false},
    };
    ASSERT_EQ(c.Toolbar1->ButtonCount(), 4);
    for (int i = 0; i < 4; ++i) {
        const Attendu& a = attendus[i];
        plat::ToolbarButton* b = c.Toolbar1->Buttons(i + 1);
        SCOPED_TRACE(a.cle);
        EXPECT_EQ(b->Key(), QString::fromLatin1(a.cle));
        EXPECT_EQ(b->Caption(), a.legende);
        EXPECT_EQ(b->ToolTipText(), a.bulle);
        EXPECT_FALSE(b->icon().isNull());
        EXPECT_FALSE(c.ImageList1->ListImages(QString::fromLatin1(a.image)).isNull());
        EXPECT_EQ(b->isEnabled(), a.actif);
    }
    EXPECT_EQ(c.ImageList1->Count(), 9);
    EXPECT_EQ(c.ImageList1->IndexOf("Normal"), 7);
    EXPECT_EQ(c.ImageList1->IndexOf("Valider"), 9);
}

TEST_F(CablotrixTest, StatusPanelsAtLoad) {
    Vrok().Utilisateur.Nom = QStringLiteral("MARTIN");  // six letters and nine spaces
    Cablotrix& c = ouvrirSur(1);
    struct Attendu {
        QString texte, cle, bulle;
        int largeur, biseau;
    };
    const Attendu attendus[] = {
        {{}, {}, "Date", 0, 0},
        {{}, {}, "Heure actuelle", 0, 1},
        {"   Utilisateur :", "Utilisateur", {}, 1240, 0},
        {"MARTIN", "Nom", "Votre nom", 1440, 1},
        {"  Points :", "Points", {}, 850, 0},
        {"0", "puntos", "Votre score", 1440, 1},
        {"       Efficacité :", "performance", {}, 1400, 0},
        {" 0 %", "perfo", "Votre efficacité", 750, 1},
        {"Maj", {}, "Je veux être content", 510, 0},
        {{}, {}, {}, 0, 0},
        {{}, {}, {}, 144, 0},
        {"Question :", {}, {}, 970, 0},
        {"0", {}, "Question en cours", 0, 1},
    };
    ASSERT_EQ(c.StatusBar1->PanelCount(), 13);
    for (int i = 0; i < 13; ++i) {
        const Attendu& a = attendus[i];
        plat::Panel* p = c.StatusBar1->Panels(i + 1);
        SCOPED_TRACE(i + 1);
        if (i >= 2) { EXPECT_EQ(p->Text(), a.texte); }
        EXPECT_EQ(p->Key, a.cle);
        EXPECT_EQ(p->ToolTipText(), a.bulle);
        EXPECT_EQ(p->Bevel(), a.biseau);
        if (a.largeur) { EXPECT_NEAR(p->Width(), a.largeur, 8); }
    }
    // The date and the time follow the clock.
    EXPECT_EQ(c.StatusBar1->Panels(1)->Text(), clock.now().date().toString("dd/MM/yyyy"));
    EXPECT_EQ(c.StatusBar1->Panels(2)->Text(), clock.now().time().toString("HH:mm"));
    EXPECT_GE(c.StatusBar1->Panels(1)->Width(), 400);
    advance(61000);
    EXPECT_EQ(c.StatusBar1->Panels(2)->Text(), clock.now().time().toString("HH:mm"));
    // The mood face at rest, and the panel the scoring paints it in.
    EXPECT_EQ(c.StatusBar1->Panels(9)->picture(), c.ImageList1->ListImages("Normal"));
    EXPECT_EQ(Vrok().PanneauVisage.data(), c.StatusBar1->Panels(9));
}

// The panels fill the status bar from end to end at any width of the frame: each one
// follows the one before it, and the last one reaches the bar's right end.
TEST_F(CablotrixTest, StatusPanelsSpanTheBarAtAnyWidth) {
    Cablotrix& c = ouvrirSur(1);
    c.setWindowState(0);
    for (const int largeur : {1024, 1920}) {
        SCOPED_TRACE(largeur);
        c.Move(0, 0, plat::PixelsToTwips(largeur), plat::PixelsToTwips(700));
        QApplication::processEvents();
        const QWidget* barre = c.StatusBar1->widget();
        ASSERT_EQ(barre->width(), c.width());
        int droite = 0;
        for (int i = 1; i <= 13; ++i) {
            const QRect r = c.StatusBar1->Panels(i)->geometry();
            EXPECT_LE(r.left() - droite, 3) << "panel " << i;
            droite = r.right() + 1;
        }
        EXPECT_GE(droite, barre->width() - 2);
        EXPECT_GE(c.StatusBar1->Panels(13)->Width(), 495);
    }
}

TEST_F(CablotrixTest, LoadLocksTheMenuAndSetsColoursAndFaces) {
    // The colours every lesson starts from.
    ChargerCouleurs();
    const M_Vrok2 depart = Vrok();
    // A lesson may change any of them (the two-way study writes its statements in green).
    for (QColor M_Vrok2::*couleur : {&M_Vrok2::CouleurErreur, &M_Vrok2::CouleurQuestion, &M_Vrok2::CouleurEnonce,
                                     &M_Vrok2::CouleurConsigne, &M_Vrok2::CouleurBravo})
        Vrok().*couleur = QColor(0, 255, 0);
    Vrok().CouleurEnonce = QColor(1, 2, 3);
    for (int slot : {11, 19, 20}) Vrok().TabImages[slot] = plat::Picture();
    Cablotrix& c = ouvrirSur(1);
    EXPECT_TRUE(MenuVerrouille());
    EXPECT_TRUE(Vrok().MdiCharge);
    for (QColor M_Vrok2::*couleur : {&M_Vrok2::CouleurErreur, &M_Vrok2::CouleurQuestion, &M_Vrok2::CouleurEnonce,
                                     &M_Vrok2::CouleurConsigne, &M_Vrok2::CouleurBravo})
        EXPECT_EQ(Vrok().*couleur, depart.*couleur);
    for (int slot : {11, 13, 15, 17, 18, 19, 20}) EXPECT_FALSE(Vrok().TabImages[slot].isNull()) << slot;
    // The activation loaded the sound window.
    EXPECT_TRUE(plat::IsLoaded<CX_MM>());

    // Closed by FERMER and opened again in the same run: locked again, three buttons
    // off again, the faces loaded again.
    answerNextBox(plat::vbYes);
    click("FERMER");
    EXPECT_FALSE(MenuVerrouille());
    Vrok().TabImages[19] = plat::Picture();
    ActiverCommande("SUITE");  // nothing: the frame is closed
    Cablotrix& c2 = ouvrirSur(1);
    EXPECT_NE(&c, &c2);
    EXPECT_TRUE(MenuVerrouille());
    EXPECT_FALSE(Vrok().TabImages[19].isNull());
    for (const char* cle : {"SUITE", "AIDE", "VALIDER"}) EXPECT_FALSE(bouton(cle)->isEnabled()) << cle;
    EXPECT_TRUE(bouton("FERMER")->isEnabled());
}

TEST_F(CablotrixTest, ToolbarProtocolWithALessonThatWaits) {
    // The lesson runs inside the frame's opening; the trainee acts while it waits.
    int etape = 0;
    lecons[3] = [&] {
        Bouchon& w = *fenetre(3);
        EmpilerTexte(*w.Label1, 227);
        AttendreSuite(*w.Label1, *w.B_OK);
        etape = 1;
        NommerPage({"CX_InfAbsente.rtf"});
        ActiverCommande("AIDE");
        ActiverCommande("VALIDER");
        while (!Vrok().Valider) {
            plat::DoEvents();
            if (Vrok().Arret) throw ArretScript{};
        }
        Vrok().Valider = false;
        etape = 2;
        AttendreSuite(*w.Label1, *w.B_OK);
        etape = 3;
    };
    at(100, [&] {
        EXPECT_EQ(etape, 0);
        EXPECT_TRUE(bouton("SUITE")->isEnabled());
        EXPECT_FALSE(bouton("AIDE")->isEnabled());
        click("SUITE");
        EXPECT_FALSE(bouton("SUITE")->isEnabled());
    });
    at(200, [&] {
        EXPECT_EQ(etape, 1);
        EXPECT_FALSE(Vrok().Suite);
        // AIDE shows the page last named and disables itself.
        click("AIDE");
        EXPECT_FALSE(bouton("AIDE")->isEnabled());
        EXPECT_TRUE(plat::IsLoaded<CX_Info>() && plat::Default<CX_Info>().Visible());
        EXPECT_EQ(etape, 1);  // help answers no wait
        click("VALIDER");
        EXPECT_FALSE(bouton("VALIDER")->isEnabled());
    });
    at(300, [&] {
        EXPECT_EQ(etape, 2);
        // The window's own continue button answers the wait as SUITE does.
        EXPECT_TRUE(bouton("SUITE")->isEnabled());
        click("B_OK");
        EXPECT_FALSE(bouton("SUITE")->isEnabled());
    });
    ouvrirSur(3);
    EXPECT_EQ(etape, 3);
    EXPECT_EQ(compteurs[3].scriptsFinis, 1);
}

TEST_F(CablotrixTest, AccessKeysWorkFromTheKeyboard) {
    lecons[1] = [] {
        Bouchon& w = *fenetre(1);
        EmpilerTexte(*w.Label1, 222);
        AttendreSuite(*w.Label1, *w.B_OK);
    };
    at(100, [&] {
        EXPECT_EQ(bouton("SUITE")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_S));
        EXPECT_EQ(bouton("FERMER")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_F));
        EXPECT_EQ(bouton("AIDE")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_A));
        EXPECT_EQ(bouton("VALIDER")->shortcut(), QKeySequence(Qt::ALT | Qt::Key_V));
        Cablotrix* c = CadreOuvert();
        QApplication::setActiveWindow(c);
        QTest::keyClick(c, Qt::Key_S, Qt::AltModifier);
    });
    ouvrirSur(1);
    EXPECT_EQ(compteurs[1].scriptsFinis, 1);
    EXPECT_FALSE(bouton("SUITE")->isEnabled());
}

// "Non" leaves the exercise running and the tool bar as it was: SUITE stays off while
// nothing waits for it (a press would answer a later wait), and stays on during a wait,
// whose press still ends it.
TEST_F(CablotrixTest, CloseAnsweredNoLeavesTheToolBarAsItWas) {
    auto etats = [this] {
        std::vector<bool> e;
        for (const char* cle : {"FERMER", "SUITE", "AIDE", "VALIDER"}) e.push_back(bouton(cle)->isEnabled());
        return e;
    };
    // Nothing waits: a lesson between two steps (its pause), AIDE and VALIDER on.
    int apres = 0;
    std::vector<bool> avant, pendantLaPause, pendantLAttente;
    lecons[2] = [&] {
        Bouchon& w = *fenetre(2);
        ActiverCommande(QStringLiteral("AIDE"));
        ActiverCommande(QStringLiteral("VALIDER"));
        Temporiser(1000);
        ActiverCommande(QStringLiteral("VALIDER"), false);
        EmpilerTexte(*w.Label1, 184);
        AttendreSuite(*w.Label1, *w.B_OK);
        ++apres;
    };
    at(500, [&] {
        avant = etats();
        answerNextBox(plat::vbNo);
        click("FERMER");
        pendantLaPause = etats();
        EXPECT_FALSE(Vrok().Suite);
    });
    at(1500, [&] {
        // In the wait: SUITE on; "Non" keeps it on, and its press ends the wait.
        const std::vector<bool> dansLAttente = etats();
        EXPECT_TRUE(dansLAttente[1]);
        answerNextBox(plat::vbNo);
        click("FERMER");
        pendantLAttente = etats();
        EXPECT_EQ(pendantLAttente, dansLAttente);
        EXPECT_EQ(apres, 0);
        click("SUITE");
    });
    ouvrirSur(2);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Souhaitez-vous fermer ?");
    EXPECT_EQ(boxes[0].title, "TESSAVOR");
    EXPECT_EQ(boxes[0].style, 276);
    for (const auto& b : boxes) {
        EXPECT_EQ(b.answer, plat::vbNo);
        EXPECT_FALSE(b.defaulted);
        EXPECT_EQ(b.style, 276);
    }
    EXPECT_EQ(avant, (std::vector<bool>{true, false, true, true}));
    EXPECT_EQ(pendantLaPause, avant);
    EXPECT_EQ(apres, 1);
    EXPECT_TRUE(plat::IsLoaded<Cablotrix>());
    EXPECT_TRUE(plat::IsLoaded<Ex<2>>());
    EXPECT_FALSE(Vrok().Arret);
    EXPECT_FALSE(Vrok().Suite);
    EXPECT_FALSE(bouton("SUITE")->isEnabled());
}

TEST_F(CablotrixTest, TheTitleBarCloseBoxAsksAsFermerDoes) {
    Cablotrix& cadre = ouvrirSur(2);
    for (int reponse : {plat::vbNo, plat::vbYes}) {
        SCOPED_TRACE(reponse);
        boxes.clear();
        answerNextBox(reponse);
        cadre.close();
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, "Souhaitez-vous fermer ?");
        EXPECT_EQ(boxes[0].style, 276);
        const bool garde = reponse == plat::vbNo;
        EXPECT_EQ(plat::IsLoaded<Cablotrix>(), garde);
        EXPECT_EQ(plat::IsLoaded<Ex<2>>(), garde);
        EXPECT_EQ(Vrok().Arret, !garde);
    }
}

TEST_F(CablotrixTest, CloseAnsweredYesDuringAWaitStopsSavesOnceAndGivesTheMenuBack) {
    // A signed-in trainee whose group file name cannot be used: every save attempt
    // says so in a box, which counts the saves.
    M_Vrok2& v = Vrok();
    v.Pilote.NumUtilisateur = 4;
    v.Pilote.FichierGroupe = QStringLiteral("../GROUPE1.TZ2");
    v.ForcerSauvegarde = true;
    v.Utilisateur.EtapeParcours = 6;
    int apres = 0;
    lecons[6] = [&] {
        Bouchon& w = *fenetre(6);
        EmpilerTexte(*w.Label1, 288);
        AttendreSuite(*w.Label1, *w.B_OK);
        ++apres;
    };
    at(100, [&] {
        // An Ex1 open beside it, for the order of closing.
        plat::Default<Ex<1>>().setMdiChild(true);
        plat::Default<Ex<1>>().Show();
        Demande(3) = true;
        answerNextBox(plat::vbYes);
        click("FERMER");
        EXPECT_TRUE(v.Arret);
        EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    });
    ouvrirSur(6);
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_EQ(ordreDecharges, (std::vector<int>{6, 1}));
    EXPECT_EQ(compteurs[6].scripts, 1);
    EXPECT_EQ(compteurs[6].scriptsFinis, 0);
    EXPECT_EQ(apres, 0);
    EXPECT_EQ(boitesDeSauvegarde(), 1);
    EXPECT_EQ(v.Utilisateur.EtapeParcours, 1);
    for (const Exercice& e : Chaine) EXPECT_FALSE(Demande(e.rang)) << e.rang;
    EXPECT_FALSE(MenuVerrouille());
    EXPECT_FALSE(v.MdiCharge);
    advance(1000);
    EXPECT_EQ(apres, 0);
    EXPECT_EQ(boitesDeSauvegarde(), 1);
}

TEST_F(CablotrixTest, ClosingSavesTheTraineesRecord) {
    FicheUtilisateur fiche;
    fiche.Nom = QStringLiteral("DURAND");
    fiche.Code = QStringLiteral("DUR");
    fiche.PointsVV = 30;
    fiche.MaxVV = 40;
    fiche.EtapeParcours = 4;
    test::Inscrire(*this, 2, fiche);
    M_Vrok2& v = Vrok();
    v.ForcerSauvegarde = false;  // saved for the points alone, not for the sign-in
    v.PointsExercice = 30;       // differs from the total at loading: saved
    ouvrirSur(4);
    answerNextBox(plat::vbYes);
    click("FERMER");
    const FicheUtilisateur lu = test::FicheDuGroupe(2);
    EXPECT_EQ(lu.Nom.trimmed(), "DURAND");
    EXPECT_EQ(lu.PointsVV, 30);
    EXPECT_EQ(lu.EtapeParcours, 4);  // saved before the step goes back to 1
    EXPECT_EQ(v.Utilisateur.EtapeParcours, 1);
}

TEST_F(CablotrixTest, ScreenshotWithAStandInLesson) {
    Vrok().Utilisateur.Nom = QStringLiteral("DUPONT");
    Vrok().Pilote.EfficaciteMini = 0.7f;
    Vrok().ModeTexte = QStringLiteral("Mode évaluation");
    lecons[3] = [] {
        Bouchon& w = *fenetre(3);
        w.setBackColor(QColor(90, 0, 165));
        w.Label1->setForeColor(Vrok().CouleurEnonce);
        EmpilerTexte(*w.Label1, 227);
        Vrok().QuestionEnCours = 14;
        CompterPoints(Famille::VaEtVient, 10, 7);
        EcrirePanneau(13, "14");
        AttendreSuite(*w.Label1, *w.B_OK);
    };
    at(100, [&] {
        Cablotrix* c = CadreOuvert();
        c->resize(1024, 700);
        EXPECT_EQ(TextePanneau(8), " 70 %");
        grab(*c, "cablotrix.png");
        click("B_OK");
    });
    ouvrirSur(3);
    EXPECT_EQ(compteurs[3].scriptsFinis, 1);
}

// The frame maximized, then restored by the window system to the size it had before, the
// whole work area: it comes back within the work area with room for its borders, its
// status bar on the screen. The program's own choice of a normal size is left alone.
TEST_F(CablotrixTest, RestoredByTheWindowSystemTheFrameFitsTheWorkArea) {
    Cablotrix& c = ouvrirSur(1);
    ASSERT_EQ(c.WindowState(), 2);
    ASSERT_TRUE(c.QWidget::windowState() & Qt::WindowMaximized);
    const QRect zone = c.screen()->availableGeometry();
    c.QWidget::setWindowState(Qt::WindowNoState);
    c.setGeometry(zone);
    QApplication::processEvents();
    EXPECT_TRUE(zone.contains(c.geometry())) << c.geometry().x() << "," << c.geometry().y() << " "
                                             << c.geometry().width() << "x" << c.geometry().height();
    EXPECT_LT(c.geometry().height(), zone.height());
    const QRect barre(c.StatusBar1->widget()->mapToGlobal(QPoint(0, 0)), c.StatusBar1->widget()->size());
    EXPECT_TRUE(zone.contains(barre));

    c.setWindowState(0);
    c.Move(0, 0, plat::PixelsToTwips(zone.width()), plat::PixelsToTwips(zone.height()));
    QApplication::processEvents();
    EXPECT_EQ(c.geometry().size(), zone.size());
}
