// The contactor lesson, step by step. The arc at a contact: the circuit, the slow
// experiment, its teachings, direct against alternating current, the problem. Then
// the quick make and break and the rest of the course, one screen per topic.
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"

namespace thermostat_contactor {

namespace {

using E = Ex8_Contacteur;

constexpr Etape P = kPause;
// A text of the column in label n, `ecart` twips under label n - 1.
constexpr Etape T(int n, int id, int ecart = 100, bool gras = false) {
    return {.op = Op::Texte, .cible = n, .texte = id, .place = Place::Colonne, .ecart = ecart, .gras = gras};
}
// A heading in Label1, which keeps its place at the top of the column.
constexpr Etape Titre(int id) { return {.op = Op::Texte, .cible = 1, .texte = id, .place = Place::Garde}; }
// A text in the panel.
constexpr Etape TP(int n, int id, Place p, int ancre = 0, int ecart = 0, bool gras = false) {
    return {.op = Op::Texte, .cible = n, .texte = id, .place = p, .ecart = ecart, .gras = gras, .ancre = ancre};
}
constexpr Etape Img(const char* fichier, Place p, int ancre = 0, int ecart = 0) {
    return {.op = Op::Image, .cible = 2, .fichier = fichier, .place = p, .ecart = ecart, .ancre = ancre};
}
constexpr Etape Anim(const char* fichier, Place p, int ancre = 0, int ecart = 0) {
    return {.op = Op::Animation, .cible = 1, .fichier = fichier, .place = p, .ecart = ecart, .ancre = ancre};
}
constexpr Etape W(int ancre, int reference = 1) { return {.op = Op::Attente, .ancre = ancre, .reference = reference}; }
constexpr Etape M(uint32_t masque) { return {.op = Op::Masquer, .masque = masque}; }
constexpr Etape Montrer(int n) { return {.op = Op::Montrer, .cible = n}; }
constexpr uint32_t L(int n) { return 1u << n; }
constexpr uint32_t kTout = E::kMessages | E::kIllustrations;
// Pictures of the course stand at this height in the panel, centred.
constexpr int kHautImage = 240;

constexpr Etape kEtapes[] = {
    // The electric circuit, and the arc at its contacts.
    {.op = Op::Texte, .cible = 1, .texte = 377, .place = Place::Titre}, P, T(2, 364), P, Img("CirElec.jpg", Place::Fixe), P, T(3, 365), P, T(4, 366), P, T(5, 367), P,
    W(5),
    // The experiment, slowly.
    TP(13, 368, Place::CentreSous, E::kAncrePicture2, 400), P, Anim("AnContact.gif", Place::CentreSous, 13, 100), P,
    T(6, 368, 200, true), P, T(7, 369), P, T(8, 370), P, T(9, 371), P, W(9),
    // What it teaches; direct current against alternating current.
    M(E::kPicture2), TP(14, 372, Place::PanneauTitre, 0, 0, true), P, TP(15, 373, Place::Panneau), P,
    TP(16, 374, Place::Panneau), P, TP(17, 375, Place::Panneau), P, TP(18, 376, Place::Panneau), P,
    TP(19, 382, Place::Panneau), P, M(L(13) | E::kGif1), P, Img("CouConAlt.jpg", Place::CentreSous, 19, 100), P,
    W(E::kAncrePicture2, 19),
    // The problem, and the question.
    M(E::kMessages), Montrer(1), T(2, 378, 100, true), P, T(3, 379), P, T(4, 380), P, T(5, 381, 200, true), P,
    W(5, 5),
    // The experiment again, with a quick make and break.
    M(E::kIllustrations), T(6, 383), P, Anim("AnContact2.gif", Place::Haut, 0, 100), P,
    T(7, 384), P, T(8, 385), P, T(9, 386), P, T(10, 387), W(10),
    // Contact materials; self-cleaning contacts.
    M(kTout), P, Titre(388), P, Img("Contacts.jpg", Place::Haut, 0, kHautImage), P, T(2, 389), P, T(3, 390), P,
    T(4, 391), P, T(5, 392), W(5),
    T(6, 393, 200, true), P, T(7, 394), P, T(8, 395), P, T(9, 396), W(9),
    // The choice of a device by its rated current.
    M(kTout), P, Titre(397), P, Img("Calibres.jpg", Place::Haut, 0, kHautImage), P, T(2, 398), P, T(3, 399), P,
    T(4, 400), P, T(5, 401), P, T(6, 402), W(6),
    // Command and power circuits.
    M(kTout), P, Titre(403), P, Img("Circuits.jpg", Place::Haut, 0, kHautImage), P, T(2, 404), P, T(3, 405), P,
    T(4, 406), P, T(5, 407), W(5),
    // The contactor.
    M(kTout), P, Titre(408), P, Img("Contacteur.jpg", Place::Haut, 0, kHautImage), P, T(2, 409), P, T(3, 410), P,
    T(4, 411), P, T(5, 412), P, T(6, 413), W(6),
    M(E::kMessages), Montrer(1), P, T(2, 414), P, T(3, 415), P, T(4, 416), W(4),
    M(E::kPicture2), Anim("AnContacteur.gif", Place::Haut, 0, kHautImage), P, T(5, 417), P, T(6, 418), W(6),
    // In short; the closing line in the panel.
    M(kTout), Montrer(1), P, T(2, 419), P, T(3, 420), P, TP(13, 421, Place::Haut, 0, 3000), W(3),
    {.op = Op::Fin},
};

}  // namespace

std::span<const Etape> Ex8_Contacteur::Etapes() { return kEtapes; }

}  // namespace thermostat_contactor
