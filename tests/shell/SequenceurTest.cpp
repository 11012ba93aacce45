// The chain of exercises: which window the frame opens, how an exercise ends and
// hands over, the caption, and the rules that keep a running exercise alone.
#include "BouchonsExercices.h"
#include "shell/Fiches.h"
#include "support/Inscription.h"

using namespace shell;

using namespace bouchons;

class SequenceurTest : public FixtureCadre {
protected:
    bool& fait(int r) { return Vrok().Utilisateur.*(ExerciceDuRang(r)->fait); }
    // The rows whose windows are loaded.
    std::vector<int> ouvertes() {
        std::vector<int> r;
        for (const Exercice& e : Chaine)
            if (fenetre(e.rang)) r.push_back(e.rang);
        return r;
    }
};

TEST_F(SequenceurTest, EachEndRecordsAndHandsOverToTheNextRow) {
    struct Cas {
        int rang;
        int16_t question;        // QuestionEnCours when the lesson ends
        bool arret;              // Arret at the end (the contactor's test)
        bool fait;               // done flag afterwards
        int16_t etape;           // EtapeParcours afterwards
        int16_t FicheUtilisateur::*derniere;
        int16_t derniereAttendue;
        int16_t questionApres;
        const char* menu;        // its entry, disabled afterwards (nullptr: stays)
        int suivante;            // the row open afterwards (0: the frame closed)
    };
    using F = FicheUtilisateur;
    const Cas cas[] = {
        {1, 7, false, true, 2, &F::DerniereQuestionSimpAll, 7, 7, "M_Ex1_EtuSimAll", 2},
        {1, 6, false, false, 0, &F::DerniereQuestionSimpAll, 0, 6, "M_Ex1_EtuSimAll", 2},
        {2, 13, false, true, 3, &F::DerniereQuestionSimpAll, 13, 13, "M_Ex2_CabDepSimAll", 3},
        {3, 14, false, true, 4, &F::DerniereQuestionVV, 14, 15, "M_Ex3_EtuVaEtVient", 4},
        {3, 13, false, false, 0, &F::DerniereQuestionVV, 0, 13, nullptr, 4},
        {4, 5, false, true, 5, &F::DerniereQuestionVV, 23, 23, "M_Ex4_CabDepVaEtVient", 5},
        {5, 23, false, true, 6, &F::DerniereQuestionTel, 23, 23, "M_Ex5_EtuTelerupteur", 6},
        {6, 36, false, true, 7, &F::DerniereQuestionTel, 36, 36, "M_Ex6_CabTelerupteur", 7},
        {6, 35, false, false, 0, &F::DerniereQuestionTel, 0, 35, nullptr, 7},
        {7, 37, false, true, 8, nullptr, 0, 37, "M_Ex7_thermostat", 8},
        {8, 37, false, true, 9, nullptr, 0, 37, "M_Ex8_contacteur", 9},
        {9, 37, false, false, 0, nullptr, 0, 37, nullptr, 10},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "row " << c.rang << " question " << c.question);
        propre();
        enregistrer();
        MenuBouchon& menu = plat::Default<MenuBouchon>();
        menu.Show();
        M_Vrok2& v = Vrok();
        v.Pilote.NumUtilisateur = 3;
        v.Pilote.FichierGroupe = QStringLiteral("../nulle-part.TZ2");  // each save shows a box
        v.ForcerSauvegarde = true;
        const int boites = boitesDeSauvegarde();
        lecons[c.rang] = [&] {
            v.QuestionEnCours = c.question;
            FinExercice(c.rang);
        };
        // The finished window is closed by the time the next lesson runs.
        bool precedenteOuverte = true;
        lecons[c.suivante] = [&] { precedenteOuverte = fenetre(c.rang) != nullptr; };
        ouvrirSur(c.rang);
        EXPECT_FALSE(precedenteOuverte);

        EXPECT_EQ(fait(c.rang), c.fait);
        EXPECT_EQ(v.Utilisateur.EtapeParcours, c.etape);
        if (c.derniere) { EXPECT_EQ(v.Utilisateur.*c.derniere, c.derniereAttendue); }
        EXPECT_EQ(v.QuestionEnCours, c.questionApres);
        EXPECT_EQ(boitesDeSauvegarde() - boites, c.fait ? 1 : 0);  // saved once when done
        if (c.menu) { EXPECT_FALSE(menu.actif(c.menu)); }
        for (const char* n : {"M_Ex1_EtuSimAll", "M_Ex3_EtuVaEtVient", "M_Ex6_CabTelerupteur", "M_Ex9_chauffage"})
            if (!c.menu || qstrcmp(n, c.menu) != 0) { EXPECT_TRUE(menu.actif(n)) << n; }
        // Its request is cleared and the next one set; the next window is open, alone.
        EXPECT_FALSE(Demande(c.rang));
        EXPECT_TRUE(Demande(c.suivante));
        EXPECT_EQ(ouvertes(), std::vector<int>{c.suivante});
        EXPECT_EQ(compteurs[c.suivante].crees, 1);
        EXPECT_EQ(compteurs[c.rang].decharges, 1);
        EXPECT_TRUE(plat::IsLoaded<Cablotrix>());
        plat::Form::DiscardAll();
    }
}

TEST_F(SequenceurTest, ContactorStoppedByCloseHandsOverToNothing) {
    lecons[8] = [] {
        Vrok().Arret = true;  // FERMER confirmed while its last step ran
        FinExercice(8);
    };
    ouvrirSur(8);
    EXPECT_FALSE(Vrok().Utilisateur.Ex8Fait);
    EXPECT_TRUE(Demande(8));
    EXPECT_FALSE(Demande(9));
    EXPECT_EQ(ouvertes(), std::vector<int>{8});
}

TEST_F(SequenceurTest, HeatingWiringCompleteWaitsForClose) {
    MenuBouchon& menu = plat::Default<MenuBouchon>();
    menu.Show();
    Vrok().Pilote.NumUtilisateur = 3;
    Vrok().Pilote.FichierGroupe = QStringLiteral("../nulle-part.TZ2");
    Vrok().ForcerSauvegarde = true;
    lecons[10] = [] {
        for (const char* cle : {"SUITE", "AIDE", "VALIDER"}) ActiverCommande(cle);
        FinExercice(10);
    };
    ouvrirSur(10);
    EXPECT_TRUE(Vrok().Utilisateur.Ex9Fait);
    EXPECT_FALSE(Demande(10));
    EXPECT_FALSE(menu.actif("M_Ex9_chauffage"));
    for (const char* cle : {"SUITE", "AIDE", "VALIDER"}) EXPECT_FALSE(bouton(cle)->isEnabled()) << cle;
    EXPECT_EQ(boitesDeSauvegarde(), 0);
    EXPECT_EQ(ouvertes(), std::vector<int>{10});
    // FERMER saves.
    answerNextBox(plat::vbYes);
    click("FERMER");
    EXPECT_EQ(boitesDeSauvegarde(), 1);
}

TEST_F(SequenceurTest, FirstRequestedRowNotDoneOpens) {
    // Done rows are passed over; a done row alone closes the frame at once.
    fait(3) = true;
    Demande(4) = true;
    ouvrirSur(3);
    EXPECT_EQ(ouvertes(), std::vector<int>{4});
    plat::Form::DiscardAll();

    propre();
    enregistrer();
    fait(9) = true;  // the heating project done: neither of its windows opens
    Demande(10) = true;
    ouvrirSur(9);
    EXPECT_TRUE(ouvertes().empty());
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_FALSE(MenuVerrouille());
    EXPECT_FALSE(Demande(9));
}

TEST_F(SequenceurTest, ActivatedAgainWhileAnExerciseRunsLeavesItAlone) {
    // The danger picture, a top-level window, closes in front of the frame.
    class Danger : public plat::Form {};
    lecons[4] = [&] {
        Bouchon& w = *fenetre(4);
        EmpilerTexte(*w.Label1, 228);
        AttendreSuite(*w.Label1, *w.B_OK);
    };
    int activationsCadre = 0;
    at(100, [&] {
        const int avant = compteurs[4].activations;
        plat::Default<Danger>().Show();
        plat::Default<Danger>().Unload();
        activationsCadre = plat::Form::ActiveForm() == CadreOuvert();
        EXPECT_EQ(compteurs[4].crees, 1);
        EXPECT_EQ(compteurs[4].charges, 1);
        EXPECT_EQ(compteurs[4].scripts, 1);
        EXPECT_GE(compteurs[4].activations, avant);
        EXPECT_TRUE(plat::IsLoaded<Cablotrix>());
        click("B_OK");
    });
    ouvrirSur(4);
    EXPECT_EQ(activationsCadre, 1);
    EXPECT_EQ(compteurs[4].crees, 1);
    EXPECT_EQ(ouvertes(), std::vector<int>{4});
    // Once the exercise has closed, an activation runs the sequencer again: nothing
    // is left and the frame closes.
    Demande(4) = false;
    FermerExercice(4);
    plat::Default<Danger>().Show();
    plat::Default<Danger>().Unload();
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
}

TEST_F(SequenceurTest, NothingOpensWhileTheFrameCloses) {
    // The heating study's unload, unless stopping, requests its wiring and runs the
    // sequencer: during the frame's close that must open nothing.
    aDecharge[9] = [] {
        if (Vrok().Arret) return;
        Demande(9) = false;
        Demande(10) = true;
        LancerExercice();
    };
    ouvrirSur(9);
    answerNextBox(plat::vbYes);
    click("FERMER");
    EXPECT_EQ(compteurs[10].crees, 0);
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());

    // The frame's own close box, with Arret clear when it is clicked.
    propre();
    enregistrer();
    aDecharge[9] = [] {
        if (Vrok().Arret) return;
        Demande(9) = false;
        Demande(10) = true;
        LancerExercice();
    };
    answerNextBox(plat::vbYes);  // "Souhaitez-vous fermer ?"
    ouvrirSur(9).close();
    EXPECT_EQ(compteurs[10].crees, 0);
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_FALSE(MenuVerrouille());
}

TEST_F(SequenceurTest, TwoWayWiringTakesThePlaceOfTheStudyOnce) {
    // The study's unload requests the wiring again and runs the sequencer, which opens
    // it; the sequencer that closed the study must not open a second one.
    aDecharge[3] = [] {
        if (Vrok().Arret) return;
        Demande(4) = true;
        LancerExercice();
    };
    lecons[3] = [] {
        Demande(3) = false;
        Demande(4) = true;
        LancerExercice();  // as the study's end would, with the study still open
    };
    ouvrirSur(3);
    EXPECT_EQ(compteurs[3].decharges, 1);
    EXPECT_EQ(compteurs[4].crees, 1);
    EXPECT_EQ(compteurs[4].charges, 1);
    EXPECT_EQ(ouvertes(), std::vector<int>{4});
}

TEST_F(SequenceurTest, EveryOpeningIsFreshButTheImpulseRelayStudys) {
    for (int fois = 1; fois <= 2; ++fois) {
        SCOPED_TRACE(fois);
        Vrok().Arret = true;  // left by the previous close: row 5 clears it
        lecons[5] = [&] { fenetre(5)->valeur += 1; };
        lecons[2] = [&] { fenetre(2)->valeur += 1; };
        ouvrirSur(5);
        EXPECT_FALSE(Vrok().Arret);
        EXPECT_EQ(fenetre(5)->valeur, fois);  // kept from one opening to the next
        Demande(2) = true;
        FermerExercice(5);
        LancerExercice();
        EXPECT_EQ(fenetre(2)->valeur, 1);  // fresh each time
        answerNextBox(plat::vbYes);
        click("FERMER");
    }
    EXPECT_EQ(compteurs[5].crees, 1);
    EXPECT_EQ(compteurs[5].charges, 2);
    EXPECT_EQ(compteurs[2].crees, 2);
}

TEST_F(SequenceurTest, CaptionNamesExerciseModeTraineeAndMinimumEfficiency) {
    M_Vrok2& v = Vrok();
    v.Pilote.EfficaciteMini = 0.7f;
    v.ModeTexte = QStringLiteral("Mode évaluation");
    v.Utilisateur.Nom = QStringLiteral("DUPONT");
    Cablotrix& c = ouvrirSur(2);
    EXPECT_EQ(c.Caption(), QStringLiteral(" BRANCHOR 2   -   Installation simple allumage   -   Mode évaluation   -   "
                                          "DUPONT   -   Efficacité minimum attendue : 70 %"));
    // An anonymous trainee, a setting never made.
    v.Utilisateur = FicheUtilisateur{};
    v.Pilote.EfficaciteMini = 0;
    v.ModeTexte = QStringLiteral("Mode formation");
    EXPECT_EQ(LegendeCadre(9), QStringLiteral(" BRANCHOR 2   -   Chauffage électrique   -   Mode formation   -      -   "
                                             "Efficacité minimum attendue : 0 %"));
    for (float mini : {0.5f, 0.6f, 0.8f, 0.9f}) {
        v.Pilote.EfficaciteMini = mini;
        EXPECT_TRUE(LegendeCadre(1).endsWith(QStringLiteral(": %1 %").arg(qRound(mini * 100)))) << mini;
    }
}

TEST_F(SequenceurTest, MenuEntryRequestsItsExercise) {
    M_Vrok2& v = Vrok();
    v.Pilote.ModeEvaluation = false;
    v.Pilote.NumUtilisateur = 5;
    v.Arret = true;
    DemanderExercice(3);
    EXPECT_EQ(v.Pilote.NumUtilisateur, 0);  // formation: anonymous, nothing saved
    EXPECT_EQ(v.CodeAttendu, "0  ");
    EXPECT_FALSE(v.Arret);
    EXPECT_EQ(v.Utilisateur.EtapeParcours, 3);
    EXPECT_EQ(ouvertes(), std::vector<int>{3});
    EXPECT_TRUE(MenuVerrouille());
    answerNextBox(plat::vbYes);
    click("FERMER");

    // Entry 1 writes step 0 and shows the frame only while it is closed.
    v.Pilote.ModeEvaluation = true;
    v.Pilote.NumUtilisateur = 5;
    DemanderExercice(1);
    EXPECT_EQ(v.Pilote.NumUtilisateur, 5);
    EXPECT_EQ(v.Utilisateur.EtapeParcours, 0);
    EXPECT_EQ(ouvertes(), std::vector<int>{1});
    v.Arret = true;
    DemanderExercice(1);  // the frame is open: the flag only
    EXPECT_TRUE(Demande(1));
    EXPECT_TRUE(v.Arret);
    EXPECT_EQ(compteurs[1].crees, 1);
}

// An exercise done is written whatever its points; the saves after it write only what
// changed: its forcing ends with its own save.
TEST_F(SequenceurTest, AnExerciseDoneForcesItsOwnSaveOnly) {
    M_Vrok2& v = Vrok();
    v.Pilote.NumUtilisateur = 3;
    v.Pilote.FichierGroupe = QStringLiteral("../nulle-part.TZ2");  // each save shows a box
    lecons[4] = [] {
        Vrok().QuestionEnCours = 22;
        FinExercice(4);
    };
    ouvrirSur(4);
    ASSERT_TRUE(v.Utilisateur.Ex4Fait);
    EXPECT_EQ(boitesDeSauvegarde(), 1);
    ASSERT_NE(CadreOuvert(), nullptr);
    answerNextBox(plat::vbYes);
    click("FERMER");
    EXPECT_EQ(CadreOuvert(), nullptr);
    EXPECT_EQ(boitesDeSauvegarde(), 1);  // the points did not change: the frame writes nothing
    EXPECT_FALSE(v.ForcerSauvegarde);
}

TEST_F(SequenceurTest, LastExerciseDoneClosesTheFrameAndSavesTwice) {
    M_Vrok2& v = Vrok();
    v.Pilote.NumUtilisateur = 3;
    v.Pilote.FichierGroupe = QStringLiteral("../nulle-part.TZ2");
    v.ForcerSauvegarde = true;
    v.Utilisateur.Ex5Fait = true;
    lecons[4] = [] {
        Vrok().QuestionEnCours = 22;
        FinExercice(4);
    };
    ouvrirSur(4);
    EXPECT_TRUE(v.Utilisateur.Ex4Fait);
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_EQ(boitesDeSauvegarde(), 2);  // at the end, and in the frame's unload
    EXPECT_FALSE(MenuVerrouille());
}

// A save at an exercise's end that finds the trainee's place given to someone else signs
// him out: the path stops there, the frame closes and the next exercise does not open.
TEST_F(SequenceurTest, AnEndThatFindsThePlaceGivenAwayStopsThePath) {
    FicheUtilisateur u;
    u.Code = QStringLiteral("DUP");
    u.Nom = QStringLiteral("DUPONT");
    test::Inscrire(*this, 3, u);
    lecons[4] = [this] {
        FicheUtilisateur autre;
        autre.Code = QStringLiteral("55L");
        autre.Nom = QStringLiteral("Lucas");
        test::EcrireFiche(*this, 3, autre);  // the manager, on another post
        Vrok().QuestionEnCours = 22;
        FinExercice(4);
    };
    ouvrirSur(4);
    EXPECT_FALSE(plat::IsLoaded<Cablotrix>());
    EXPECT_EQ(compteurs[5].crees, 0);
    EXPECT_EQ(Vrok().Pilote.NumUtilisateur, 0);
    ASSERT_FALSE(boxes.empty());
    EXPECT_EQ(boxes.back().title, QStringLiteral("Place changée"));
    EXPECT_EQ(test::FicheDuGroupe(3).Code.texte(), QStringLiteral("55L"));
    EXPECT_FALSE(test::FicheDuGroupe(3).Ex4Fait);
}
