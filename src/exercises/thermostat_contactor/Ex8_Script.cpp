// The contactor lesson, step by step. The arc at a contact: the circuit, the slow
// experiment, its teachings, direct against alternating current, the problem. Then
// the quick make and break and the rest of the course, one screen per topic.
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"

namespace thermostat_contactor {

namespace {

using E = Ex8_Contacteur;
using namespace exercises::lignes;

// A text of the column stands 100 twips under the one before unless its row gives a gap;
// a text centred under something stands under the picture unless its row names another
// anchor (Ex8_Contacteur::PlacerLigne). A wait's button takes its right edge from the
// label its row names (`reference`), label 1 on most pages.
constexpr uint32_t kTout = E::kMessages | E::kIllustrations;
// Pictures of the course stand at this height in the panel, centred.
constexpr int kHautImage = 240;

constexpr Etape kEtapes[] = {
    // The electric circuit, and the arc at its contacts.
    T(1, 377, Place::Titre), P(kPauseLecon), T(2, 364), P(kPauseLecon), Img(2, "CirElec.jpg", Place::Fixe),
    P(kPauseLecon), T(3, 365), P(kPauseLecon), T(4, 366), P(kPauseLecon), T(5, 367), P(kPauseLecon), W(5, 1),
    // The experiment, slowly.
    T(13, 368, Place::CentreSous, 400), P(kPauseLecon), Anim(1, "AnContact.gif", Place::CentreSous, 100, 13),
    P(kPauseLecon), Gras(T(6, 368, Place::Colonne, 200)), P(kPauseLecon), T(7, 369), P(kPauseLecon), T(8, 370),
    P(kPauseLecon), T(9, 371), P(kPauseLecon), W(9, 1),
    // What it teaches; direct current against alternating current.
    M(E::kPicture2), Gras(T(14, 372, Place::PanneauTitre)), P(kPauseLecon), T(15, 373, Place::Panneau),
    P(kPauseLecon), T(16, 374, Place::Panneau), P(kPauseLecon), T(17, 375, Place::Panneau), P(kPauseLecon),
    T(18, 376, Place::Panneau), P(kPauseLecon), T(19, 382, Place::Panneau), P(kPauseLecon),
    M(Bits(13, 13) | E::kGif1), P(kPauseLecon), Img(2, "CouConAlt.jpg", Place::CentreSous, 100, 19), P(kPauseLecon),
    W(E::kAncrePicture2, 19),
    // The problem, and the question.
    M(E::kMessages), Montrer(1), Gras(T(2, 378)), P(kPauseLecon), T(3, 379), P(kPauseLecon), T(4, 380),
    P(kPauseLecon), Gras(T(5, 381, Place::Colonne, 200)), P(kPauseLecon), W(5, 5),
    // The experiment again, with a quick make and break.
    M(E::kIllustrations), T(6, 383), P(kPauseLecon), Anim(1, "AnContact2.gif", Place::Haut, 100), P(kPauseLecon),
    T(7, 384), P(kPauseLecon), T(8, 385), P(kPauseLecon), T(9, 386), P(kPauseLecon), T(10, 387), W(10, 1),
    // Contact materials; self-cleaning contacts.
    M(kTout), P(kPauseLecon), T(1, 388, Place::Garde), P(kPauseLecon), Img(2, "Contacts.jpg", Place::Haut, kHautImage),
    P(kPauseLecon), T(2, 389), P(kPauseLecon), T(3, 390), P(kPauseLecon), T(4, 391), P(kPauseLecon), T(5, 392),
    W(5, 1),
    Gras(T(6, 393, Place::Colonne, 200)), P(kPauseLecon), T(7, 394), P(kPauseLecon), T(8, 395), P(kPauseLecon),
    T(9, 396), W(9, 1),
    // The choice of a device by its rated current.
    M(kTout), P(kPauseLecon), T(1, 397, Place::Garde), P(kPauseLecon), Img(2, "Calibres.jpg", Place::Haut, kHautImage),
    P(kPauseLecon), T(2, 398), P(kPauseLecon), T(3, 399), P(kPauseLecon), T(4, 400), P(kPauseLecon), T(5, 401),
    P(kPauseLecon), T(6, 402), W(6, 1),
    // Command and power circuits.
    M(kTout), P(kPauseLecon), T(1, 403, Place::Garde), P(kPauseLecon), Img(2, "Circuits.jpg", Place::Haut, kHautImage),
    P(kPauseLecon), T(2, 404), P(kPauseLecon), T(3, 405), P(kPauseLecon), T(4, 406), P(kPauseLecon), T(5, 407),
    W(5, 1),
    // The contactor.
    M(kTout), P(kPauseLecon), T(1, 408, Place::Garde), P(kPauseLecon),
    Img(2, "Contacteur.jpg", Place::Haut, kHautImage), P(kPauseLecon), T(2, 409), P(kPauseLecon), T(3, 410),
    P(kPauseLecon), T(4, 411), P(kPauseLecon), T(5, 412), P(kPauseLecon), T(6, 413), W(6, 1),
    M(E::kMessages), Montrer(1), P(kPauseLecon), T(2, 414), P(kPauseLecon), T(3, 415), P(kPauseLecon), T(4, 416),
    W(4, 1),
    M(E::kPicture2), Anim(1, "AnContacteur.gif", Place::Haut, kHautImage), P(kPauseLecon), T(5, 417), P(kPauseLecon),
    T(6, 418), W(6, 1),
    // In short; the closing line in the panel.
    M(kTout), Montrer(1), P(kPauseLecon), T(2, 419), P(kPauseLecon), T(3, 420), P(kPauseLecon),
    T(13, 421, Place::Haut, 3000), W(3, 1),
    Fin(),
};
static_assert(exercises::RenvoiFaux(kEtapes) == -1, "a row names a label that not exactly one row bears");

}  // namespace

std::span<const Etape> Ex8_Contacteur::Etapes() { return kEtapes; }

}  // namespace thermostat_contactor
