// The one reader of the lessons' rows, as the trainee answers: a click question and its
// answer rows, the answer boxes and their verdict.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "exercises/common/FenetreExercice.h"
#include "shell/CX_Info.h"
#include "platform/Clock.h"
#include "platform/Controls.h"
#include "platform/Pump.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"
#include "support/Harness.h"

using namespace shell;
using namespace exercises;

namespace {

// A window whose lesson notes what it shows and when, with the answer boxes beside a drawing.
struct FenetreTemoin : FenetreExercice {
    explicit FenetreTemoin(int battement = 0) {
        CreerFaceGuide();
        CreerColonne(1, {});
        dessin = addControl<plat::PictureBox>("Picture1");
        dessin->Move(0, 0, 6000, 6000);
        Move(0, 0, 11000, 8000);
        CreerCases(12, QColor(255, 255, 255), {510, 3, 100}, *dessin, LigneMessage());
        static constexpr ActionLiee<FenetreTemoin> kActions[] = {{0, &FenetreTemoin::Propre}};
        DeclarerLecon({.etapes = {}, .attente = {}, .battement = battement}, kActions);
    }
    void PlacerLigne(const Etape& e, plat::Label& L) override {
        note("texte " + std::to_string(e.texte));
        FenetreExercice::PlacerLigne(e, L);
    }
    void MontrerImage(const Etape& e) override { note("image " + std::to_string(e.boite)); }
    void MontrerAnimation(const Etape& e) override { note("animation " + std::to_string(e.animation)); }
    void Montrer(int n) override { note("montrer " + std::to_string(n)); }
    void Masquer(uint32_t m) override {
        masques |= m;
        note("masquer " + std::to_string(m));
    }
    void ApresVerdict(const Etape&, bool juste) override { verdicts.push_back(juste); }
    bool TestLecon(int) override { return Vrok().Suite; }
    void Propre() { note("action"); }
    bool Lire(std::span<const Etape> lecon) {
        debut = plat::GetTickCount();
        faits.clear();
        return DeroulerLecon(lecon);
    }
    void note(std::string quoi) { faits.emplace_back(plat::TicksSince(debut), std::move(quoi)); }

    plat::PictureBox* dessin;
    std::vector<std::pair<uint32_t, std::string>> faits;
    std::vector<bool> verdicts;
    uint32_t masques = 0;
    uint32_t debut = 0;
};


class LectureLeconTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        shell::ReinitialiserEtatPartage();
    }
    void plusTard(uint32_t ms, std::function<void()> f) { plat::Pump::instance().scheduleIn(ms, std::move(f)); }
};

// A question, then the click that answers it: the points back to 0 and the question's
// number as the question shows; the answer goes on at the right or the wrong row by the
// points the click made, taking the flag; each verdict in its colour, with its sound.
TEST_F(LectureLeconTest, AClickQuestionGoesOnByThePointsItsAnswerMade) {
    M_Vrok2& v = Vrok();
    v.CouleurQuestion = QColor(0, 255, 255);
    v.CouleurBravo = QColor(0, 255, 0);
    v.CouleurErreur = QColor(255, 0, 0);
    const Etape lecon[] = {
        lignes::Question(1, 2, 116, 2, 4, true),
        lignes::Reponse(2, 3, 5),
        {.numero = 3, .op = Op::Texte, .suivante = 6, .texte = 130, .son = "Bravo.wav", .couleur = CouleurTexte::Bravo},
        lignes::Texte(5, 6, 120, CouleurTexte::Erreur),
        lignes::Pause(6, 100),
    };
    struct Cas {
        int16_t gagnes;
        int texte;
        QColor couleur;
    };
    for (const Cas& c : {Cas{10, 130, QColor(0, 255, 0)}, Cas{5, 120, QColor(255, 0, 0)}}) {
        FenetreTemoin f(50);
        plat::Label& texte = f.LigneMessage();
        f.points().enJeu = 10;
        f.points().gagnes = 7;
        plusTard(400, [&] {
            EXPECT_EQ(v.QuestionEnCours, 4);
            EXPECT_EQ(f.points().gagnes, 0);
            EXPECT_EQ(texte.Caption(), TexteLangue(116));
            EXPECT_EQ(texte.ForeColor(), v.CouleurQuestion);
            EXPECT_EQ(texte.Alignment(), 2);
            f.points().gagnes = c.gagnes;
            v.Suite = true;
        });
        EXPECT_TRUE(f.Lire(lecon));
        EXPECT_FALSE(v.Suite);
        EXPECT_EQ(f.faits[1], (std::pair<uint32_t, std::string>{450, "texte " + std::to_string(c.texte)}));
        EXPECT_EQ(plat::TicksSince(f.debut), 450u + 50 + 100 + 50);
        EXPECT_EQ(texte.ForeColor(), c.couleur);
        EXPECT_EQ(texte.Alignment(), 2);  // kept from the question
    }
    EXPECT_EQ(sounds.count("Bravo.wav"), 1);
}

// The answer boxes and VALIDER: nothing ticked asks again from the row named; the verdict by
// the points ticked, scored, a wrong answer offering its page; all or nothing keeps the
// stake or nothing.
TEST_F(LectureLeconTest, TheAnswerBoxesAndTheirVerdict) {
    M_Vrok2& v = Vrok();
    struct Cas {
        bool toutOuRien;
        int coche;  // 0: nothing ticked first, then box 1
        int texte;
        int16_t gagnes;
        bool page;
    };
    const Cas cas[] = {
        {false, 0, 153, 10, false},
        {false, 1, 153, 10, false},
        {false, 2, 152, -5, true},
        {true, 2, 157, 0, false},  // the half taken off is not kept
    };
    for (const Cas& c : cas) {
        const Etape lecon[] = {
            lignes::Cases(1, 148, 149, 150, 151),
            {.numero = 2, .op = Op::Verdict, .suivante = 10, .siFaux = 20, .siVide = 1, .texte = 153,
             .texteFaux = c.toutOuRien ? 157 : 152, .page = c.toutOuRien ? nullptr : "CX_Inf1.rtf", .masque = 4,
             .toutOuRien = c.toutOuRien},
            {.numero = 10, .op = Op::Fin},
            {.numero = 20, .op = Op::Fin},
        };
        FenetreTemoin f;
        f.points().enJeu = 10;
        NommerPage({});
        int poses = 0;
        plusTard(300, [&] {
            poses += f.Check1->Visible() && f.Check1->Caption() == TexteLangue(148);
            if (c.coche == 0) {
                v.Valider = true;  // nothing ticked
                plusTard(300, [&] {
                    EXPECT_EQ(f.LigneMessage().Caption(), TexteLangue(223));
                    poses += f.Check1->Visible();
                    f.Check1->setValue(1);
                    v.Valider = true;
                });
                return;
            }
            (c.coche == 1 ? f.Check1 : f.Check2)->setValue(1);
            v.Valider = true;
        });
        EXPECT_TRUE(f.Lire(lecon));
        EXPECT_EQ(poses, c.coche == 0 ? 2 : 1);
        EXPECT_FALSE(v.Valider);
        EXPECT_EQ(f.LigneMessage().Caption(), TexteLangue(c.texte));
        EXPECT_EQ(f.points().gagnes, c.gagnes);
        EXPECT_EQ(v.PageAide.fichier, c.page ? QStringLiteral("CX_Inf1.rtf") : QString());
        EXPECT_EQ(f.verdicts, std::vector<bool>{c.texte == 153});
        EXPECT_EQ(f.masques, 4u);
    }
}

// A pause that counts from an earlier wait shares its count: what the wait took is taken
// off; a wait that ran out of time used its count up, and the pause holds whole.
TEST_F(LectureLeconTest, APauseCountedFromAWaitSharesItsCount) {
    M_Vrok2& v = Vrok();
    const Etape lecon[] = {
        {.numero = 1, .op = Op::Attendre, .duree = 10000, .test = 1},
        lignes::Depuis(1, {.numero = 2, .op = Op::Masquer, .duree = 3000, .masque = 2}),
        {.op = Op::Texte, .texte = 130},
    };
    struct Cas {
        int suite;  // ms after the start SUITE is pressed (-1: never)
        uint32_t texte;
    };
    for (const Cas& c : {Cas{1000, 3000}, Cas{5000, 5000}, Cas{-1, 13000}}) {
        FenetreTemoin f;
        v.Suite = false;
        if (c.suite >= 0) plusTard(static_cast<uint32_t>(c.suite), [&v] { v.Suite = true; });
        EXPECT_TRUE(f.Lire(lecon));
        EXPECT_EQ(f.faits.back(), (std::pair<uint32_t, std::string>{c.texte, "texte 130"})) << c.suite;
    }
}

// A step of a lesson paced by a beat written as two rows holds one beat, not two.
TEST_F(LectureLeconTest, TwoRowsOfOneStepHoldOneBeat) {
    const Etape lecon[] = {
        lignes::Enchaine({.op = Op::Action, .action = 0}),
        {.op = Op::Texte, .texte = 130},
        {.op = Op::Action, .action = 0},
        {.op = Op::Texte, .texte = 131},
    };
    FenetreTemoin f(50);
    EXPECT_TRUE(f.Lire(lecon));
    EXPECT_EQ(f.faits, (std::vector<std::pair<uint32_t, std::string>>{
                           {0, "action"}, {0, "texte 130"}, {50, "action"}, {100, "texte 131"}}));
}

}  // namespace
