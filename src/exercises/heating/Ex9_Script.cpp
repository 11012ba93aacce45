// The heating lessons as rows: the project's statement and its study, each text after
// its pause, the two waits for the trainee; then the wiring's instructions, which appear
// one by one while the terminals already answer. Each lesson is read by DeroulerLecon
// from its window's activation; FERMER ends it at its next pause or wait (ArretScript).
#include "exercises/heating/Ex9_ChauCab.h"
#include "exercises/heating/Ex9_Chauffage.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/Script.h"

using namespace shell;

namespace heating {

using exercises::Etape;
using exercises::Op;
using exercises::Place;

namespace {

using E = Ex9_Chauffage;

constexpr int kUnPas = 1000;  // the lessons' usual pause, ms
constexpr int kEcart = 130;   // a text under the one before, twips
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

constexpr Etape P(int ms = kUnPas) { return {.op = Op::Pause, .duree = ms}; }
// A text in label n: the title at the column's top (Place::Titre), else `ecart` twips
// under label n - 1, indented for an item of a list (Place::Retrait).
constexpr Etape T(int n, int id, int ecart = kEcart, Place p = Place::Colonne) {
    return {.op = Op::Texte, .cible = n, .texte = id, .place = p, .ecart = ecart};
}
constexpr Etape Titre(int id) { return T(1, id, 0, Place::Titre); }
constexpr Etape Item(int n, int id) { return T(n, id, kEcart, Place::Retrait); }
// The wait for the trainee, the continue button `ecart` twips under label n.
constexpr Etape W(int n, int ecart) { return {.op = Op::Attente, .ecart = ecart, .ancre = n}; }
constexpr Etape A(E::Action a) { return {.op = Op::Action, .cible = a}; }
// A picture of the window's folder in box 1 (the drawing) or 2 (the room's view): centred
// `ecart` twips from the top (Place::Haut), framed at its place beside the diagram
// (Place::Fixe), or as it is.
constexpr int kSchema = 1, kVue = 2;
constexpr Etape Img(int boite, const char* fichier, Place p = Place::Garde, int ecart = 0) {
    return {.op = Op::Image, .cible = boite, .fichier = fichier, .place = p, .ecart = ecart};
}

constexpr Etape kLecon[] = {
    // The statement, beside the view of the meeting room.
    P(), Titre(332), P(), Img(kVue, "Local.jpg", Place::Haut, 600),
    P(), T(2, 333), P(), T(3, 334), P(2000), T(4, 335), P(3000), T(5, 336, kAlinea), P(),
    Item(6, 337), P(), Item(7, 338), P(), Item(8, 339), P(), Item(9, 340), P(), Item(10, 341), P(), Item(11, 342),
    W(11, 30), P(), {.op = Op::Masquer, .masque = E::kVueLocal}, P(),
    // The study: the trainee operates the installation while the room cools or warms.
    Img(kSchema, "Schema.jpg"), Img(kVue, "LOCAL2.jpg", Place::Fixe), A(E::kEtude), P(), A(E::kThermostats), P(),
    T(12, 343, kAlinea), P(), T(13, 344), P(), T(14, 345), W(14, 100),
};

constexpr Etape kConsignes[] = {
    P(), Titre(349), P(), T(2, 350), P(), T(3, 351), P(2000), T(4, 352), P(3000), T(5, 353),
};

// A text row's label in a heating window's column, beside the drawing: the title at the
// column's top, the others under the label before (indented for an item of a list).
void PlacerDansColonne(exercises::FenetreExercice& f, const plat::PictureBox& dessin, const Etape& e,
                       plat::Label& L) {
    const std::vector<plat::Label*>& colonne = f.Colonne();
    if (e.place == Place::Titre) {
        L.Move(dessin.Left() + dessin.Width() + kColonneGauche, kColonneHaut,
               static_cast<int>(kPartColonne * (f.Width() - dessin.Width())), L.Height());
    } else {
        const plat::Label& titre = *colonne.front();
        const plat::Label& dessus = *colonne.at(static_cast<size_t>(e.cible - 2));
        L.Move(titre.Left() + (e.place == Place::Retrait ? kRetrait : 0), dessus.Top() + dessus.Height() + e.ecart,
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

std::span<const Etape> Ex9_Chauffage::Etapes() { return kLecon; }

void Ex9_Chauffage::PlacerLigne(const Etape& e, plat::Label& L) { PlacerDansColonne(*this, *Picture1, e, L); }

void Ex9_Chauffage::Lecon() {
    static constexpr void (E::*kActions[])() = {&E::Etude, &E::Thermostats};
    static_assert(std::size(kActions) == E::kNombreActions);
    DefinirActions(kActions);
    DefinirStyleAttente(kAttente);
    if (!DeroulerLecon(Etapes())) return;
    // The hand-over: the wiring opens, then this window goes.
    PasserAuCablage();
    Unload();
}

void Ex9_Chauffage::Masquer(uint32_t masque) {
    FenetreExercice::Masquer(masque);
    if (masque & kVueLocal) Picture2->setVisible(false);
}

void Ex9_Chauffage::MontrerImage(const Etape& e) {
    plat::PictureBox& B = e.cible == kSchema ? *Picture1 : *Picture2;
    B.setPicture(ImageLecon(e.fichier));
    if (e.place == Place::Haut) B.Move((Picture1->Width() - B.Width()) / 2, e.ecart);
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

// ---------------------------------------------------------------- the wiring's instructions

std::span<const Etape> Ex9_ChauCab::Etapes() { return kConsignes; }

void Ex9_ChauCab::PlacerLigne(const Etape& e, plat::Label& L) { PlacerDansColonne(*this, *Picture1, e, L); }

}  // namespace heating
