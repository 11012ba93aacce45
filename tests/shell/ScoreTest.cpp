// Scoring: faces, sounds, the points and efficiency panels, the once-per-question rule.
#include "BouchonsExercices.h"

using namespace shell;

using namespace bouchons;

// cadre() reuses the open frame or opens it on row 2. The face is read from status bar panel 9 and
// compared with ImageList1 pictures by key.
class ScoreTest : public FixtureCadre {
protected:
    Cablotrix& cadre() {
        if (Cablotrix* c = CadreOuvert()) return *c;
        return ouvrirSur(2);
    }
    plat::Picture visage() { return cadre().StatusBar1->Panels(9)->picture(); }
    plat::Picture image(const char* cle) { return cadre().ImageList1->ListImages(QString::fromLatin1(cle)); }
    void noter(int16_t question, int16_t enJeu, int16_t gagnes, Famille f = Famille::VaEtVient) {
        // The question number is set before scoring because the once-per-question rule keys on
        // QuestionEnCours.
        Vrok().QuestionEnCours = question;
        CompterPoints(f, enJeu, gagnes);
    }
};

TEST_F(ScoreTest, FaceAndSoundFollowThePointsWon) {
    struct Cas {
        int16_t enJeu, gagnes;
        const char* visage;
        QStringList sons;
    };
    const Cas cas[] = {
        {10, 10, "risa", {"SonMM.wav"}},
        {0, 0, "risa", {"SonMM.wav"}},  // full marks are tested first
        {10, 0, "triste", {"SonMCM.wav"}},
        {10, -5, "triste", {"SonMCM.wav"}},
        {30, 20, "sonrisa", {}},
        {10, 12, "sonrisa", {}},
    };
    cadre();
    // Each case gets a new question number, so each is scored in full.
    int16_t question = 1;
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.gagnes << " of " << c.enJeu);
        sounds.clear();
        noter(question++, c.enJeu, c.gagnes);
        EXPECT_EQ(visage(), image(c.visage));
        EXPECT_EQ(sounds, c.sons);
        // The face shows a moment, then the neutral face comes back by itself.
        advance(DureeVisageHumeur - 10);
        EXPECT_EQ(visage(), image(c.visage));
        advance(20);
        EXPECT_EQ(visage(), image("Normal"));
    }
}

TEST_F(ScoreTest, EfficiencyInWholePercent) {
    struct Cas {
        int16_t gagnes, enJeu;
        QString texte;
        float barre;
    };
    // Percentages are floored, so 1/3 gives 33 and -1/3 gives -34. A sign or a space leads the
    // text. 12 of 10 shows 100 with a bar of 1, while a negative bar is kept as it is.
    const Cas cas[] = {
        {7, 10, " 70 %", 0.7f},    {9, 10, " 90 %", 0.9f},    {57, 100, " 57 %", 0.57f},
        {1, 3, " 33 %", 1 / 3.0f}, {15, 20, " 75 %", 0.75f},  {10, 10, " 100 %", 1.0f},
        {0, 10, " 0 %", 0.0f},     {12, 10, " 100 %", 1.0f},  {-5, 10, "-50 %", -0.5f},
        {-1, 3, "-34 %", -1 / 3.0f},
    };
    cadre();
    for (const Cas& c : cas) {
        SCOPED_TRACE(testing::Message() << c.gagnes << " of " << c.enJeu);
        // A fresh record per case makes the totals this case's alone.
        Vrok().Utilisateur = FicheUtilisateur{};
        // The offset 100 gives each case its own question number; gagnes differ in every case.
        noter(static_cast<int16_t>(100 + c.gagnes), c.enJeu, c.gagnes, Famille::SimpleAllumage);
        EXPECT_EQ(TextePanneau(8), c.texte);
        EXPECT_EQ(TextePanneau(6), QString::number(c.gagnes));
        EXPECT_FLOAT_EQ(Vrok().Utilisateur.EfficaciteBarre, c.barre);
        EXPECT_EQ(Vrok().Utilisateur.TotalPossible, c.enJeu);
    }
}

TEST_F(ScoreTest, FamiliesAddUpIntoTheTotals) {
    cadre();
    noter(1, 10, 10, Famille::SimpleAllumage);
    noter(2, 10, 0, Famille::VaEtVient);
    noter(3, 20, 20, Famille::Telerupteur);
    noter(4, 10, 5, Famille::Chauffage);
    const FicheUtilisateur& u = Vrok().Utilisateur;
    EXPECT_EQ(u.MaxSimpAll, 10);
    EXPECT_EQ(u.PointsVV, 0);
    EXPECT_EQ(u.MaxVV, 10);
    EXPECT_EQ(u.PointsTel, 20);
    EXPECT_EQ(u.PointsChauf, 5);
    // The stakes add up to 10 + 10 + 20 + 10 = 50 and the points to 10 + 0 + 20 + 5 = 35, which is
    // 70 %.
    EXPECT_EQ(u.TotalPossible, 50);
    EXPECT_EQ(u.TotalObtenu, 35);
    EXPECT_EQ(Vrok().PointsExercice, 35);
    EXPECT_EQ(TextePanneau(6), "35");
    EXPECT_EQ(TextePanneau(8), " 70 %");
}

TEST_F(ScoreTest, AQuestionIsScoredOnceExceptDuringTheImpulseRelayWiring) {
    cadre();
    noter(8, 10, 10);
    sounds.clear();
    for (int essai = 0; essai < 3; ++essai) noter(9, 10, 0);
    // The stake grew three times; the face and the sound came once, the panels follow
    // every call.
    EXPECT_EQ(Vrok().Utilisateur.MaxVV, 40);
    EXPECT_EQ(sounds, QStringList{"SonMCM.wav"});
    EXPECT_EQ(Vrok().Utilisateur.TotalPossible, 40);
    EXPECT_EQ(TextePanneau(8), " 25 %");
    EXPECT_EQ(DerniereQuestionNotee(), 9);
    // A number met again after another one was scored counts again.
    noter(8, 10, 10);
    EXPECT_EQ(sounds, (QStringList{"SonMCM.wav", "SonMM.wav"}));

    // With this window loaded, NotationDeChaqueAppel is true and every call plays its sound. The
    // total goes from 50 to 50 + 3 × 10 = 80.
    plat::Default<Ex<6>>().Load();  // the impulse-relay wiring's window loaded
    ASSERT_TRUE(NotationDeChaqueAppel());
    sounds.clear();
    for (int essai = 0; essai < 3; ++essai) noter(30, 10, 0, Famille::Telerupteur);
    EXPECT_EQ(sounds, (QStringList{"SonMCM.wav", "SonMCM.wav", "SonMCM.wav"}));
    EXPECT_EQ(Vrok().Utilisateur.TotalPossible, 80);
}

// A refused pair, then a conductor laid under the same question number: no second face,
// but the panels show the totals the record holds.
TEST_F(ScoreTest, APointScoredUnderAQuestionNotedAlreadyReachesThePanels) {
    cadre();
    noter(12, 10, 10, Famille::SimpleAllumage);
    noter(13, 10, 0, Famille::SimpleAllumage);
    EXPECT_EQ(TextePanneau(6), "10");
    // 10 won of 20 at stake is 50 %. After the rescore, 20 of 30 floors to 66 %.
    EXPECT_EQ(TextePanneau(8), " 50 %");
    sounds.clear();
    noter(13, 10, 10, Famille::SimpleAllumage);
    EXPECT_TRUE(sounds.isEmpty());
    EXPECT_EQ(Vrok().Utilisateur.TotalPossible, 30);
    EXPECT_EQ(Vrok().Utilisateur.TotalObtenu, 20);
    EXPECT_EQ(TextePanneau(6), "20");
    EXPECT_EQ(TextePanneau(8), " 66 %");
}

// Arret keeps the sound but not the face.
TEST_F(ScoreTest, StoppedScriptsGetTheFaceButNoSound) {
    cadre();
    Vrok().Arret = true;
    noter(5, 10, 10);
    EXPECT_EQ(visage(), image("risa"));
    EXPECT_TRUE(sounds.isEmpty());
}

TEST_F(ScoreTest, NothingAtStakeShowsTheStoredEfficiency) {
    cadre();
    FicheUtilisateur& u = Vrok().Utilisateur;
    u.EfficaciteBarre = 1.5f;
    // The fresh record has nothing at stake, so the stored efficiency is shown. 1.5 is clamped to
    // 1 and written back.
    AfficherScore();
    EXPECT_EQ(TextePanneau(8), " 100 %");
    EXPECT_FLOAT_EQ(u.EfficaciteBarre, 1.0f);
    u.EfficaciteBarre = 0.7f;
    AfficherScore();
    EXPECT_EQ(TextePanneau(8), " 70 %");
}

TEST_F(ScoreTest, SumsOutOfRangeLeaveTheirTotals) {
    cadre();
    M_Vrok2& v = Vrok();
    FicheUtilisateur& u = v.Utilisateur;
    v.PointsExercice = 32760;
    u.MaxChauf = 32760;
    u.PointsChauf = 16380;
    noter(1, 10, 10, Famille::VaEtVient);  // 32760 + 10 + 10 overflows everywhere but VV
    EXPECT_EQ(v.PointsExercice, 32760);
    // 32760 + 10 exceeds 32767, so PointsExercice stays. MaxChauf 32760 plus MaxVV 10 overflows,
    // so TotalPossible stays 0. The points, 16380 + 10 = 16390, fit.
    EXPECT_EQ(u.TotalPossible, 0);
    EXPECT_EQ(u.TotalObtenu, 16390);
    EXPECT_EQ(TextePanneau(6), "16390");

    // Totals that cannot be added leave the panels as they were.
    u.PointsSimpAll = 20000;
    // 20000 + 20000 exceeds 32767.
    u.PointsTel = 20000;
    AfficherScore();
    EXPECT_EQ(TextePanneau(6), "16390");
    EXPECT_EQ(u.TotalObtenu, 16390);

    // A family pair is held at its limit.
    u.MaxTel = 32765;
    // 32765 + 10 would be 32775, so it is held at 32767.
    noter(2, 10, 0, Famille::Telerupteur);
    EXPECT_EQ(u.MaxTel, 32767);
}

TEST_F(ScoreTest, ScoringWithTheFrameClosedTouchesOnlyTheRecord) {
    // No frame is open here; only the record changes.
    noter(1, 10, 10);
    EXPECT_EQ(Vrok().Utilisateur.TotalObtenu, 10);
    EXPECT_FLOAT_EQ(Vrok().Utilisateur.EfficaciteBarre, 1.0f);
    advance(DureeVisageHumeur * 2);  // the face's return finds no frame: nothing happens
}
