// The lesson of the two-way wiring: the statement, the wiring, the test, the fault and
// its troubleshooting, the closing words. One linear lesson of rows, declared once and
// run by the window base at the window's first activation; FERMER ends it at its next
// pause or wait (ArretScript), and so does the window no longer requested.
#include "exercises/two_way/Ex4_CabDepVV.h"

#include <functional>
#include <utility>
#include <vector>

#include "exercises/common/Guide.h"
#include "exercises/common/Lecon.h"
#include "exercises/two_way/Installation.h"
#include "platform/Services.h"
#include "shell/CX_Info.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/Score.h"
#include "shell/Script.h"

using namespace shell;

namespace two_way {

using namespace exercises::lignes;
using exercises::lignes::Fin;  // the lesson's end row, not the chain's kind of end
using exercises::Etape;
using exercises::Op;
using exercises::Place;
using C = exercises::CouleurTexte;

namespace {

using E = Ex4_CabDepVV;

constexpr uint32_t kJaune = 0xffffff00;
// The waits' button: its right edge by the column's (Label3).
constexpr int kBord = 3;

// The statement's first line, which the board's messages cover for a while.
constexpr Etape kEntete = EnRgb(T(1, 218, Place::Garde), kJaune);
constexpr Etape kPratique = T(2, 219, C::Enonce);
// What holds now: the installation opens live (said before the order to wire it); the line
// follows the breakers while the wiring's instructions show, the wiring done included.
constexpr Etape kSousTension = T(3, 501, C::Consigne);
constexpr Etape kCourantCoupe = T(3, 503, C::Consigne);
// The installation whole: in place of the order to wire it, the way on.
constexpr Etape kCableTermine = T(4, 504, C::Enonce);

// Every text of this window is centred (its column is); a text row stands under the label
// before it, the first text of a page (Place::Garde) keeps its top.
constexpr Etape kEtapes[] = {
    // Statement: the installation opens live, which is said before the order to wire it,
    // and the rule of working dead after it.
    P(1000), AvecSon(kEntete, "Chimes.wav"), P(1000), kPratique, P(1000), kSousTension, P(1000),
    T(4, 220, C::Enonce), T(5, 500, C::Enonce),
    // Wiring: the instructions stay while it lasts.
    A(E::kCablage), W(5, kBord),
    // Test: each commutator must switch the lamp.
    M(E::kColonne), AvecSon(T(1, 230, C::Enonce, Place::Garde), "Notify.wav"), P(2000), T(2, 231), P(2000),
    T(3, 232), T(4, 502), P(1000), A(E::kEssai),
    // Success.
    T(4, 133, C::Bravo), P(1000), A(E::kSourire), P(1000), AvecSon(T(5, 233, C::Bravo), "Bravo.wav"),
    A(E::kReussite), W(5, kBord),
    // The fault, and its troubleshooting: VALIDER counts once a diagnosis is given and a
    // bet placed.
    A(E::kPanne), AvecSon(T(1, 234, C::Consigne, Place::Garde), "Notify.wav"), P(2000), T(2, 235), P(2000),
    T(3, 236), W(3, kBord),
    A(E::kDepannage), {.op = Op::Attendre, .test = E::kValide}, A(E::kPari),
    // The answer, then the closing words.
    P(1000), A(E::kReponse), W(3, kBord),
    M(E::kColonne), AvecSon(T(1, 256, C::Bravo, Place::Garde), "Chimes.wav"), P(1500), T(2, 257, C::Enonce), P(3000),
    T(3, 258, C::Enonce), P(2000), T(4, 259, C::Bravo), W(4, kBord), Fin(),
};
static_assert(exercises::RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");

}  // namespace

std::span<const Etape> Ex4_CabDepVV::Etapes() { return kEtapes; }

// The study done, its points are the exercise's to start from.
void Ex4_CabDepVV::PreparerLecon() {
    M_Vrok2& v = Vrok();
    if (v.Utilisateur.Ex3Fait) v.PointsExercice = v.Utilisateur.PointsVV;
}

bool Ex4_CabDepVV::LeconDemandee() const { return Demande(Rang()); }

bool Ex4_CabDepVV::TestLecon(int test) {
    M_Vrok2& v = Vrok();
    switch (test) {
        case kValide:
            // A press on VALIDER is taken; it counts once a diagnosis is given and a bet placed.
            if (!v.Valider) return false;
            v.Valider = false;
            return DiagnosticChoisi != 0 && points().enJeu > 0;
        default: return false;
    }
}

// ---------------------------------------------------------------- the lesson's own steps

// The instructions stay while the wiring lasts, and until the test takes the column, the
// line of the state following the breakers; the installation whole, the order to wire
// gives way to the way on.
void Ex4_CabDepVV::Cablage() {
    Picture1->setEnabled(true);
    etatSuivi_ = true;
    DireEtat();
    Clignement();
    exercises::AttendreDansScript([&] { return modele.CablageTermine(); });
    LigneTexte(kCableTermine);
}

void Ex4_CabDepVV::DireEtat() { LigneTexte(modele.SousTension() ? kSousTension : kCourantCoupe); }

void Ex4_CabDepVV::Masquer(uint32_t masque) {
    FenetreExercice::Masquer(masque);
    if (masque & (1u << 3)) etatSuivi_ = false;
}

namespace {

// While the test runs, each device the trainee operates shows the test the circuit it
// leaves: its own click first, then the test's look. The devices' clicks are theirs again
// when the test ends, however it ends.
class EssaiObserve {
public:
    EssaiObserve(std::initializer_list<plat::Image*> appareils, std::function<void()> observer) {
        for (plat::Image* a : appareils) {
            anciens_.push_back({a, a->Click});
            a->Click = [clic = a->Click, observer] {
                if (clic) clic();
                observer();
            };
        }
    }
    ~EssaiObserve() {
        for (auto& [a, clic] : anciens_) a->Click = std::move(clic);
    }
    EssaiObserve(const EssaiObserve&) = delete;
    EssaiObserve& operator=(const EssaiObserve&) = delete;

private:
    std::vector<std::pair<plat::Image*, std::function<void()>>> anciens_;
};

}  // namespace

void Ex4_CabDepVV::Essai() {
    M_Vrok2& v = Vrok();
    ImgVVg_Lev->setEnabled(true);
    ImgVVd_Lev->setEnabled(true);
    ActiverCommande(QStringLiteral("AIDE"), true);
    NommerPage({QStringLiteral("CX_Inf15.rtf"), 0.76f, 0.8f});  // the page AIDE shows
    v.AnimationActive = true;
    // The test succeeds once the lamp has been switched by each commutator.
    EssaiVaEtVient essai;
    essai.Observer(modele.CircuitVV());
    {
        const EssaiObserve observe({ImgDG, ImgTab, ImgVVg_Lev, ImgVVd_Lev},
                                   [this, &essai] { essai.Observer(modele.CircuitVV()); });
        exercises::AttendreDansScript([&] {
            essai.Observer(modele.CircuitVV());
            return essai.Reussi();
        });
    }
    v.AnimationActive = false;
}

// One second on the tick count, which never goes back (midnight changes nothing).
void Ex4_CabDepVV::SourireGuide() {
    exercises::Son("SME.wav");
    exercises::Sourire(*Picture2);
}

void Ex4_CabDepVV::Reussite() {
    Masquer(exercises::lignes::Bits(1, 3));
    ActiverCommande(QStringLiteral("AIDE"), false);
}

// The fault, on the traveller the left blade rests on now (the traveller cut, or the
// commutator's contact over it burnt). The lamp follows it at once: a lamp left lit by
// the test goes out, as "the installation no longer works" says.
void Ex4_CabDepVV::TirerPanne() {
    M_Vrok2& v = Vrok();
    v.QuestionEnCours = 22;
    points() = {};
    Masquer(kColonne);
    plat::Randomize();
    modele.TirerPanne(plat::Rnd());
    AfficherLampe();
}

// The trainee measures as he likes, gives a diagnosis and bets on it, the guide's
// animation on meanwhile.
void Ex4_CabDepVV::Depannage() {
    ActiverCommande(QStringLiteral("VALIDER"), false);
    MenuRacine();
    Vrok().AnimationActive = true;
}

// VALIDER scores the bet once: the last bet is at stake, and it is won when the diagnosis
// is right.
void Ex4_CabDepVV::Pari() {
    Vrok().AnimationActive = false;
    for (plat::OptionButton* o : {Option10p, Option20p, Option30p}) o->setEnabled(false);
    exercises::PointsAction& p = points();
    p.gagnes = DiagnosticChoisi == DiagnosticJuste(modele.Panne()) ? p.enJeu : int16_t{0};
    CompterPoints(Famille::VaEtVient, p.enJeu, p.gagnes);
}

// The right diagnosis, and whether the bet is won.
void Ex4_CabDepVV::Reponse() {
    const bool gagne = points().gagnes > 0;
    Masquer(kColonne);
    EffacerBoutons();
    for (plat::OptionButton* o : {Option10p, Option20p, Option30p}) o->setVisible(false);
    LigneTexte(T(1, 245, C::Enonce, Place::Garde));
    LigneTexte(T(2, DiagnosticJuste(modele.Panne()), C::Bravo));
    LigneTexte(T(3, gagne ? 254 : 255, gagne ? C::Bravo : C::Erreur));
}

}  // namespace two_way
