// The attempts: an exercise opened again takes back the points of its unfinished
// attempt, won and at stake, whatever the other exercises of its family, also after a
// restart; the once-per-question rule holds within one exercise.
#include <QDir>

#include <functional>

#include "BouchonsExercices.h"
#include "shell/Fiches.h"

using namespace shell;

using namespace bouchons;

class TentativesTest : public FixtureCadre {
protected:
    // The lesson of row `rang` scores a question `enJeu` / `gagnes` for each pair given,
    // under the question numbers from `question` on, then waits for the trainee.
    void scorer(int rang, std::vector<std::pair<int16_t, int16_t>> points, int16_t question = 1) {
        lecons[rang] = [rang, points, question] {
            int16_t q = question;
            for (auto [enJeu, gagnes] : points) {
                Vrok().QuestionEnCours = q++;
                CompterPoints(*ExerciceDuRang(rang)->famille, enJeu, gagnes);
            }
        };
    }
    // FERMER, "Oui": the attempt stays unfinished.
    void fermer() {
        answerNextBox(plat::vbYes);
        click("FERMER");
        ASSERT_EQ(CadreOuvert(), nullptr);
        Vrok().Arret = false;
    }
};

// Each scoring exercise, with the other exercise of its family done (or none), left
// unfinished and opened again: its first attempt is gone from its family's pair, the
// record's totals and the panels; the second counts alone.
TEST_F(TentativesTest, AnExerciseOpenedAgainTakesBackItsUnfinishedAttempt) {
    struct Cas {
        int rang;
        bool FicheUtilisateur::*autreFait;  // the family's other exercise, done before
    };
    using F = FicheUtilisateur;
    const Cas cas[] = {
        {1, &F::Ex2Fait}, {1, nullptr}, {2, &F::Ex1Fait}, {2, nullptr}, {3, &F::Ex4Fait},
        {4, &F::Ex3Fait}, {6, &F::Ex5Fait}, {10, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.rang << (c.autreFait ? ", the other one done" : ""));
        propre();
        enregistrer();
        const Famille famille = *ExerciceDuRang(c.rang)->famille;
        const Paire p = paireDe(famille);
        FicheUtilisateur& u = Vrok().Utilisateur;
        TenirTentatives(u);
        // What the family and another family hold already.
        u.*(p.enJeu) = 40;
        u.*(p.gagnes) = 30;
        if (c.autreFait) u.*(c.autreFait) = true;
        const Paire autre = paireDe(famille == Famille::VaEtVient ? Famille::Chauffage : Famille::VaEtVient);
        u.*(autre.enJeu) = 100;
        u.*(autre.gagnes) = 50;
        RecalculerTotaux(u);

        scorer(c.rang, {{10, 10}, {10, 10}, {10, 0}});
        ouvrirSur(c.rang);
        EXPECT_EQ(u.*(p.enJeu), 70);
        EXPECT_EQ(u.*(p.gagnes), 50);
        fermer();

        // Opened again: the pair as it was before the attempt, before anything scores.
        int16_t enJeuAlOuverture = -1, gagnesAlOuverture = -1;
        QString panneau;
        lecons[c.rang] = [&] {
            enJeuAlOuverture = u.*(p.enJeu);
            gagnesAlOuverture = u.*(p.gagnes);
            panneau = TextePanneau(6);
            Vrok().QuestionEnCours = 1;
            CompterPoints(famille, 10, 10);
        };
        ouvrirSur(c.rang);
        EXPECT_EQ(enJeuAlOuverture, 40);
        EXPECT_EQ(gagnesAlOuverture, 30);
        EXPECT_EQ(panneau, "80");
        EXPECT_EQ(u.*(p.enJeu), 50);
        EXPECT_EQ(u.*(p.gagnes), 40);
        EXPECT_EQ(u.*(autre.enJeu), 100);
        EXPECT_EQ(u.*(autre.gagnes), 50);
        EXPECT_EQ(u.TotalPossible, 150);
        EXPECT_EQ(u.TotalObtenu, 90);
        EXPECT_EQ(TextePanneau(6), "90");
        EXPECT_EQ(TextePanneau(8), " 60 %");
        fermer();
        plat::Form::DiscardAll();
    }
}

// The other exercise of the family opened meanwhile, and even done, takes nothing of an
// attempt that is not its own.
TEST_F(TentativesTest, OnlyTheExerciseOpenedGivesBackItsAttempt) {
    FicheUtilisateur& u = Vrok().Utilisateur;
    scorer(1, {{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}});  // the study left at 50 / 50
    ouvrirSur(1);
    fermer();
    // The wiring, done: its points join the study's.
    lecons[2] = [] {
        Vrok().QuestionEnCours = 1;
        CompterPoints(Famille::SimpleAllumage, 20, 10);
        Vrok().QuestionEnCours = 13;
        FinExercice(2);
    };
    ouvrirSur(2);
    EXPECT_TRUE(u.Ex2Fait);
    EXPECT_EQ(u.MaxSimpAll, 70);
    EXPECT_EQ(u.PointsSimpAll, 60);
    if (CadreOuvert()) fermer();
    // The study again: only its own 50 / 50 go.
    scorer(1, {{10, 0}});
    ouvrirSur(1);
    EXPECT_EQ(u.MaxSimpAll, 30);
    EXPECT_EQ(u.PointsSimpAll, 10);
}

// Points land in the attempt of the exercise whose window is open as they are scored: none
// while no exercise of the family is open, whichever opened last.
TEST_F(TentativesTest, PointsScoredWithNoExerciseOpenJoinNoAttempt) {
    FicheUtilisateur& u = Vrok().Utilisateur;
    scorer(1, {{10, 10}});
    ouvrirSur(1);
    fermer();
    ASSERT_EQ(u.MaxSimpAll, 10);
    Vrok().QuestionEnCours = 50;
    CompterPoints(Famille::SimpleAllumage, 20, 20);
    EXPECT_EQ(EnJeuTentative(u, 1), 10);
    EXPECT_EQ(GagnesTentative(u, 1), 10);
    // The study opened again gives back its own attempt only.
    scorer(1, {});
    ouvrirSur(1);
    EXPECT_EQ(u.MaxSimpAll, 20);
    EXPECT_EQ(u.PointsSimpAll, 20);
}

// Saved by the frame's closing and read again by a new run: the attempt is still known,
// and the group file never holds it twice.
TEST_F(TentativesTest, AnAttemptLeftInAnEarlierRunIsTakenBackToo) {
    const QString groupes = QDir(plat::ProgramFolder()).filePath("Groupes");
    QDir().mkpath(groupes);
    const QString chemin = QDir(groupes).filePath("ESSAI.TZ2");
    FicheUtilisateur martin;
    martin.Code = QStringLiteral("12A");
    martin.Nom = QStringLiteral("Martin");
    martin.Ex5Fait = true;
    ASSERT_TRUE(EcrireUtilisateur(chemin, 2, martin));
    auto signer = [] {
        M_Vrok2& v = Vrok();
        v.Pilote.ModeEvaluation = true;
        v.Pilote.FichierGroupe = QStringLiteral("ESSAI.TZ2");
        v.Pilote.NumUtilisateur = 2;
    };
    signer();
    ASSERT_TRUE(SauverPilote());
    ASSERT_TRUE(ChargerPilote());

    // Eight conductors and a miss, then FERMER.
    scorer(6, {{10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 10}, {10, 0}}, 24);
    ouvrirSur(6);
    fermer();
    FicheUtilisateur lu;
    ASSERT_TRUE(LireUtilisateur(chemin, 2, lu));
    EXPECT_EQ(lu.MaxTel, 90);
    EXPECT_EQ(lu.PointsTel, 80);

    // A new run.
    propre();
    enregistrer();
    ASSERT_TRUE(ChargerPilote());
    ASSERT_EQ(Vrok().Utilisateur.PointsTel, 80);
    // The whole wiring, fourteen conductors.
    std::vector<std::pair<int16_t, int16_t>> toutes(14, {10, 10});
    scorer(6, toutes, 24);
    // Nothing at stake as it opens: no points, and not the efficiency of the attempt gone.
    QStringList panneaux;
    lecons[6] = [&, cablage = lecons[6]] {
        panneaux = {TextePanneau(6), TextePanneau(8)};
        cablage();
    };
    ouvrirSur(6);
    EXPECT_EQ(panneaux, (QStringList{"0", " 0 %"}));
    EXPECT_EQ(Vrok().Utilisateur.MaxTel, 140);
    EXPECT_EQ(Vrok().Utilisateur.PointsTel, 140);
    fermer();
    ASSERT_TRUE(LireUtilisateur(chemin, 2, lu));
    EXPECT_EQ(lu.MaxTel, 140);
    EXPECT_EQ(lu.PointsTel, 140);
    EXPECT_EQ(lu.TotalPossible, 140);
    EXPECT_EQ(lu.TotalObtenu, 140);
    EXPECT_EQ(EnJeuTentative(lu, 6), 140);  // the attempt of this opening, kept for the next
}

// Another post changes the trainee's record while this one has him signed in: its
// manager resets the group, or his family scores there. This post opens an
// exercise again and saves: its new attempt replaces the one the file holds then, and
// the rest of the file stays.
TEST_F(TentativesTest, AnAttemptStartedAgainReplacesTheOneTheFileHoldsWhateverAnotherPostDid) {
    const QString groupes = QDir(plat::ProgramFolder()).filePath("Groupes");
    QDir().mkpath(groupes);
    const QString chemin = QDir(groupes).filePath("ESSAI.TZ2");
    const int deux = 2;
    const struct {
        const char* quoi;
        std::function<void(FicheUtilisateur&)> ailleurs;
        int16_t enJeu, gagnes;  // the family in the file afterwards
        bool ex5;
    } cas[] = {
        {"nothing there", [](FicheUtilisateur&) {}, 140, 140, true},
        {"the group reset there", [](FicheUtilisateur& f) { EffacerResultats(f); }, 140, 140, false},
        {"the family scored there",
         [](FicheUtilisateur& f) {
             f.MaxTel = static_cast<int16_t>(f.MaxTel + 20);
             f.PointsTel = static_cast<int16_t>(f.PointsTel + 5);
         },
         160, 145, true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        propre();
        enregistrer();
        // Martin's last wiring, left unfinished: 80 of 90.
        FicheUtilisateur martin;
        martin.Code = QStringLiteral("12A");
        martin.Nom = QStringLiteral("Martin");
        martin.Ex5Fait = true;
        martin.MaxTel = 90, martin.PointsTel = 80;
        TenirTentatives(martin);
        EnJeuTentative(martin, 6) = 90, GagnesTentative(martin, 6) = 80;
        ASSERT_TRUE(EcrireUtilisateur(chemin, 2, martin));
        Vrok().Pilote.ModeEvaluation = true;
        Vrok().Pilote.FichierGroupe = QStringLiteral("ESSAI.TZ2");
        Vrok().Pilote.NumUtilisateur = 2;
        ASSERT_TRUE(SauverPilote());
        ASSERT_TRUE(ChargerPilote());

        ASSERT_TRUE(ModifierUtilisateurs(chemin, std::span<const int>(&deux, 1), [&](int, FicheUtilisateur& f) {
            c.ailleurs(f);
            RecalculerTotaux(f);
        }));
        // The whole wiring this time, fourteen conductors.
        scorer(6, std::vector<std::pair<int16_t, int16_t>>(14, {10, 10}), 24);
        ouvrirSur(6);
        fermer();

        FicheUtilisateur lu;
        ASSERT_TRUE(LireUtilisateur(chemin, 2, lu));
        EXPECT_EQ(lu.MaxTel, c.enJeu);
        EXPECT_EQ(lu.PointsTel, c.gagnes);
        EXPECT_EQ(lu.TotalObtenu, c.gagnes);
        EXPECT_EQ(EnJeuTentative(lu, 6), 140);
        EXPECT_EQ(GagnesTentative(lu, 6), 140);
        EXPECT_EQ(lu.Ex5Fait, c.ex5);
        EXPECT_EQ(Vrok().Utilisateur.PointsTel, c.gagnes);  // this post takes the file's record
        plat::Form::DiscardAll();
    }
}

// A record written before attempts were kept: a family none of whose scoring exercises
// is done holds only unfinished attempts, all given back by its first exercise; where
// one is done nothing can be told apart and nothing goes. Whatever the reserved
// integers held, they are read as attempts only once the record keeps them.
TEST_F(TentativesTest, ARecordFromBeforeGivesBackWhatCanBeToldApart) {
    struct Cas {
        int rang;                           // opened
        bool FicheUtilisateur::*fait;       // done in the record, or nullptr
        int16_t enJeu, gagnes;              // the family's pair afterwards
    };
    using F = FicheUtilisateur;
    const Cas cas[] = {
        {1, nullptr, 0, 0},        {2, nullptr, 60, 50},  // the study's, left for the study
        {1, &F::Ex2Fait, 60, 50},  {3, nullptr, 0, 0},    {4, &F::Ex3Fait, 60, 50},
        {6, &F::Ex5Fait, 0, 0},    {6, nullptr, 0, 0},    {10, nullptr, 0, 0},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << "exercise " << c.rang);
        propre();
        enregistrer();
        const Paire p = paireDe(*ExerciceDuRang(c.rang)->famille);
        FicheUtilisateur& u = Vrok().Utilisateur;
        u.*(p.enJeu) = 60;
        u.*(p.gagnes) = 50;
        for (int16_t& r : u.ReserveEntiers) r = 7;  // anything, no mark
        if (c.fait) u.*(c.fait) = true;
        RecalculerTotaux(u);
        ouvrirSur(c.rang);
        EXPECT_EQ(u.*(p.enJeu), c.enJeu);
        EXPECT_EQ(u.*(p.gagnes), c.gagnes);
        EXPECT_EQ(u.TotalPossible, c.enJeu);
        EXPECT_TRUE(TentativesTenues(u));
        EXPECT_EQ(u.ReserveEntiers[21], 7);  // past the attempts: as it was
        fermer();
        plat::Form::DiscardAll();
    }
}

// Each exercise scores its questions afresh: the heating wiring's first question shares
// its number with the impulse-relay wiring's last, and still shows its face and sound.
TEST_F(TentativesTest, EachExerciseNotesItsOwnQuestions) {
    M_Vrok2& v = Vrok();
    lecons[6] = [] {
        Vrok().QuestionEnCours = 37;
        CompterPoints(Famille::Telerupteur, 10, 10);
        FinExercice(6);
    };
    lecons[7] = [] { FinExercice(7); };
    lecons[8] = [] { FinExercice(8); };
    lecons[9] = [] { FinExercice(9); };
    bool ouvert = false;
    lecons[10] = [&] {
        ouvert = true;
        sounds.clear();
        Vrok().QuestionEnCours = 37;
        CompterPoints(Famille::Chauffage, 10, 0);
    };
    ouvrirSur(6);
    ASSERT_TRUE(ouvert);
    EXPECT_EQ(sounds, QStringList{"SonMCM.wav"});
    EXPECT_EQ(v.Utilisateur.MaxChauf, 10);
    EXPECT_EQ(DerniereQuestionNotee(), 37);
}
