// The heating lessons as rows: the project's statement and its study, each text after
// its pause, the two waits for the trainee, the hand-over to the wiring; then the
// wiring's instructions, which appear one by one while the terminals already answer.
// Each window declares its lesson (Declaration) and the window base reads it once per
// opening; FERMER ends it at its next pause or wait (ArretScript).
#include <vector>

#include "exercises/heating/Ex9_ChauCab.h"
#include "exercises/heating/Ex9_Chauffage.h"
#include "platform/Controls.h"
#include "shell/Chaine.h"

namespace heating {

using exercises::Etape;
using exercises::Place;
using namespace exercises::lignes;

namespace {

using E = Ex9_Chauffage;

constexpr int kUnPas = 1000;  // the lessons' usual pause, ms
constexpr int kEcart = 130;   // a text under the one before, unless its row gives a gap (twips)
constexpr int kAlinea = 390;  // a new paragraph
constexpr int kRetrait = 100; // an item of a list is indented
// The column beside the drawing: its left edge off the drawing, its top, its share of the
// width the drawing leaves (twips).
constexpr int kColonneGauche = 110, kColonneHaut = 60;
constexpr double kPartColonne = 0.951;
// The continue button: shown after the first second of a wait, its right edge inside the
// window's.
constexpr int kAvantBouton = 1000;
constexpr int kMargeBouton = 80;

// The question each window's lesson starts at, as the chain numbers them, shown as it opens.
constexpr int8_t PremiereQuestionDe(const char* fenetre) {
    return static_cast<int8_t>(shell::ExerciceDeFenetre(fenetre)->premiereQuestion);
}
constexpr int8_t kPremiereQuestionEtude = PremiereQuestionDe("Ex9_Chauffage");
constexpr int8_t kPremiereQuestionCablage = PremiereQuestionDe("Ex9_ChauCab");
// A picture of the window's folder goes in box 1 (the drawing) or 2 (the room's view):
// centred `haut` twips from the top (Place::Haut), framed at its place beside the
// diagram (Place::Fixe), or as it is.
constexpr int kSchema = 1, kVue = 2;

constexpr Etape kLecon[] = {
    // The statement, beside the view of the meeting room.
    P(kUnPas), T(1, 332, Place::Titre), P(kUnPas), Img(kVue, "Local.jpg", Place::Haut, 600), P(kUnPas), T(2, 333),
    P(kUnPas), T(3, 334), P(2000), T(4, 335), P(3000), T(5, 336, Place::Colonne, kAlinea), P(kUnPas),
    T(6, 337, Place::Retrait), P(kUnPas), T(7, 338, Place::Retrait), P(kUnPas), T(8, 339, Place::Retrait), P(kUnPas),
    T(9, 340, Place::Retrait), P(kUnPas), T(10, 341, Place::Retrait), P(kUnPas), T(11, 342, Place::Retrait),
    W(11, 0, 30), P(kUnPas), M(E::kVueLocal), P(kUnPas),
    // The study: the trainee operates the installation while the room cools or warms.
    Img(kSchema, "Schema.jpg"), Img(kVue, "LOCAL2.jpg", Place::Fixe), A(E::kEtude), P(kUnPas), A(E::kThermostats),
    P(kUnPas), T(12, 343, Place::Colonne, kAlinea), P(kUnPas), T(13, 344), P(kUnPas), T(14, 345), W(14, 0, 100),
    // The hand-over: the wiring opens, then this window goes.
    A(E::kCablage),
};
static_assert(exercises::RenvoiFaux(kLecon) == -1, "a row names a label that not exactly one row bears");

constexpr Etape kConsignes[] = {
    P(kUnPas), T(1, 349, Place::Titre), P(kUnPas), T(2, 350), P(kUnPas), T(3, 351), P(2000), T(4, 352), P(3000),
    T(5, 353), P(kUnPas), T(6, 500),
};
static_assert(exercises::RenvoiFaux(kConsignes) == -1, "a row names a label that not exactly one row bears");

// The wiring's last word, once every conductor is laid: the message line, where it stands,
// and the rule of working dead just under it.
constexpr Etape kTermine = T(1, 354, Place::Garde);
constexpr Etape kRegle = T(2, 500);

// A text row's label in a heating window's column, beside the drawing: the title at the
// column's top, the others under the label before (indented for an item of a list); a
// text that keeps its place stays where it is.
void PlacerDansColonne(exercises::FenetreExercice& f, const plat::PictureBox& dessin, const Etape& e,
                       plat::Label& L) {
    const std::vector<plat::Label*>& colonne = f.Colonne();
    if (e.place == Place::Titre) {
        L.Move(dessin.Left() + dessin.Width() + kColonneGauche, kColonneHaut,
               static_cast<int>(kPartColonne * (f.Width() - dessin.Width())), L.Height());
    } else if (e.place == Place::Colonne || e.place == Place::Retrait) {
        const plat::Label& titre = *colonne.front();
        const plat::Label& dessus = *colonne.at(static_cast<size_t>(e.label - 2));
        const int ecart = e.ecart > 0 ? e.ecart : kEcart;
        L.Move(titre.Left() + (e.place == Place::Retrait ? kRetrait : 0), dessus.Top() + dessus.Height() + ecart,
               titre.Width(), L.Height());
    }
}

// SUITE is enabled at once, the continue button shows a second later under its label, its
// right edge inside the window's; either ends the wait.
const exercises::StyleAttente kAttente{.bord = exercises::StyleAttente::Bord::Fenetre,
                                       .marge = kMargeBouton,
                                       .reglage = {.oublierAvant = true, .avantBouton = kAvantBouton}};

}  // namespace

// ---------------------------------------------------------------- the project's lesson

exercises::Lecon Ex9_Chauffage::Declaration() {
    return {.etapes = kLecon, .attente = kAttente, .premiereQuestion = kPremiereQuestionEtude};
}

void Ex9_Chauffage::PlacerLigne(const Etape& e, plat::Label& L) { PlacerDansColonne(*this, *Picture1, e, L); }

void Ex9_Chauffage::Masquer(uint32_t masque) {
    FenetreExercice::Masquer(masque);
    if (masque & kVueLocal) Picture2->setVisible(false);
}

void Ex9_Chauffage::MontrerImage(const Etape& e) {
    plat::PictureBox& B = e.boite == kSchema ? *Picture1 : *Picture2;
    B.setPicture(ImageLecon(e.fichier));
    if (e.place == Place::Haut) B.Move((Picture1->Width() - B.Width()) / 2, e.haut);
    if (e.place == Place::Fixe) {
        B.setBorderStyle(1);
        B.Move(kVueEtude.x(), kVueEtude.y());
    }
    B.setVisible(true);
}

// The devices answer the trainee's clicks, the room's temperature shows beside its view.
void Ex9_Chauffage::Etude() {
    for (plat::Image* im : ImgAppareils) im->setEnabled(true);
    ImgTh15->setEnabled(true);
    ImgTh20->setEnabled(true);
    Text1->setVisible(true);
    VScroll1->setVisible(true);
    Afficher();
    ImgTh15->setVisible(true);
    ImgTh20->setVisible(true);
}

void Ex9_Chauffage::Thermostats() { installation_->ChangementTemperature(); }

void Ex9_Chauffage::Cabler() {
    PasserAuCablage();
    Unload();
}

// ---------------------------------------------------------------- the wiring's instructions

// Its waits keep the default style: the wiring has none.
exercises::Lecon Ex9_ChauCab::Declaration() {
    return {.etapes = kConsignes, .attente = {}, .premiereQuestion = kPremiereQuestionCablage};
}

void Ex9_ChauCab::PlacerLigne(const Etape& e, plat::Label& L) { PlacerDansColonne(*this, *Picture1, e, L); }

void Ex9_ChauCab::Terminer() {
    Masquer(kColonne);
    LigneTexte(kTermine);
    LigneTexte(kRegle);
}

}  // namespace heating
