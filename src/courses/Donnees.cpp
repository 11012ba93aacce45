/*
 * Holds the fixed tables both courses read (twenty evaluation questions, eight illustration
 * placements, twenty-two numeric exercises with the layout of their answer slots, and the
 * statements of each exercise page) and the small lookups over them. Each lookup scans its table
 * in order, keyed on page and, where the table has one, slot, so the page numbers of kExercices,
 * kCases, kEnonces, kPlacesCalculatrice and kPagesExercices must agree on 6, 10, 11, 15, 18 and
 * 19. A slot's start value plus whole arrow steps reaches its exercise's bar value, and that value
 * over the divisor gives the expected one: on page 6 slot 1, 168 + 370 × 14 = 5348, and 5348 / 100
 * gives 53.48. Every table is constant for the whole run, so the pointers and references returned
 * stay valid.
 */
#include "courses/Donnees.h"

#include <algorithm>

namespace courses {

// Each entry is the question text, then its four choices in field order a to d. The count of 20 is
// part of the type here and in the header's extern declaration, so adding or removing a question
// means changing both.
const std::array<Question, 20> kQuestions = {{
    {"La plus petite particule physique qu'on puisse obtenir en divisant un élément est...", "un atome", "un noyau",
     "un neutron", "une molécule"},
    {"La combinaison de deux atomes ou plus est...", "une molécule", "un électron", "une masse atomique",
     "un noyau atomique"},
    {"La partie lourde inerte et électriquement positive d'un atome est...", "le noyau", "le proton", "le neutron",
     "l'électron"},
    {"La particule minuscule et électriquement négative qui n'a pratiquement pas de masse et qui tourne autour du "
     "noyau est...",
     "l'électron", "le proton", "le neutron", "l'atome"},
    {"Quand les électrons libres se déplacent, ils donnent naissance à...", "de l'électricité", "de l'hydrogène",
     "de l'oxygène", "de la chaleur"},
    {"Un excès d'électrons dans une matière est appelé ...", "charge négative", "charge positive", "intensité",
     "charge neutre"},
    {"Deux charges de même signe que l'on approche ...", "se repoussent", "n'ont aucune action l'une sur l'autre",
     "s'attirent", "ajoutent leurs effets"},
    {"Le courant qui se dirige de la charge négative vers la charge positive est le courant...", "électronique",
     "magnétique", "alternatif", "conventionnel"},
    {"Quelle est l'unité employée pour mesurer l'intensité d'un courant ?", "L'ampère", "Le watt", "Le coulomb",
     "Le volt"},
    {"L'appareil qui sert à mesurer l'intensité d'un courant s'appelle :", "ampèremètre", "générateur",
     "intensimètre", "voltmètre"},
    {"La différence de potentiel entre deux charges porte encore le nom de...", "tension aux bornes",
     "différence de niveau", "résistance", "quantité d'électricité"},
    {"Avec quel appareil mesure-t-on la tension entre les bornes d'un récepteur ?", "Un voltmètre", "Un ohmmètre",
     "Un ampèremètre", "Un voltamètre"},
    {"Le dispositif qui sert à ouvrir et à fermer à volonté un circuit électrique est", "Un interrupteur",
     "Un fusible", "Un potentiomètre", "Un court-circuit"},
    {"Que désigne la lettre U dans la représentation des circuits ?", "La tension", "L'intensité", "La résistance",
     "La capacité"},
    {"Que désigne la lettre I dans la représentation des circuits ? Avec quelles unités ?", "L'intensité en ampères",
     "La résistance en ohms", "La tension en volts", "L'induction en coulombs"},
    {"Qu'est-ce qu'une pile ?",
     "Une pile transforme l'énergie chimique en énergie électrique (deux métaux différents dans un électrolyte)",
     "Une pile est un appareil qui sert à produire de l'électricité pour les lampes de poche",
     "Une pile est un petit accumulateur de poche",
     "Une pile c'est une boîte métallique avec une borne positive et une borne négative"},
    {"Sens du courant électrique ?",
     "Le courant conventionnel va de la borne + à la borne - ; le courant électronique de la borne - à la borne +",
     "Le courant conventionnel va de la borne + à la borne - ; de même pour le courant électronique",
     "Le courant conventionnel va de la borne négative à la borne + ; alors que le courant électronique va dans le "
     "sens inverse",
     "Le sens du courant conventionnel est basé sur la théorie des électrons et celui du courant électronique ne "
     "l'est pas."},
    {"Qu'est-ce que le coulomb ?",
     "Le coulomb représente un certain nombre d'électrons en repos ou en mouvement.",
     "C'est l'unité servant à mesurer le courant électrique.",
     "Le coulomb sert à mesurer la différence de potentiel.", "1 ampère par seconde = 1 coulomb"},
    {"Qu'est-ce que l'ampère ?",
     "C'est l'unité servant à mesurer l'intensité d'un courant. 1 coulomb par seconde = 1 ampère.",
     "C'est l'unité servant à mesurer la quantité d'électricité qui passe dans un conducteur.",
     "L'ampère sert à indiquer la puissance dans un compteur.",
     "C'est l'unité qui sert à graduer les ampèremètres."},
    {"Qu'est-ce que le volt ?",
     "Le volt est l'unité servant à mesurer la tension ou différence de potentiel aux bornes d'un générateur.",
     "Le volt est utilisé dans un voltamètre à eau acidulé pour mesurer le dégagement d'hydrogène.",
     "Le volt est l'unité  qui sert à mesurer l'intensité d'un courant.",
     "Le volt est l'unité qui sert à graduer les voltamètres. Il a des multiples et des sous-multiples."},
}};

// The entries are grouped by page: pages 1 and 2 each place boxes 2, 3 and 4, and page 3 only
// boxes 2 and 3. Within a page, tic rises 10, 20, 30 with the box. Box 2 is placed from the top,
// box 3 under Picture2, and box 4 from the bottom with apresPicture3 set, following the header's
// formulas. The size 8 is fixed in the header's declaration too.
const std::array<Illustration, 8> kIllustrations = {{
    {1, 2, 10, "Img1.jpg", 100, false, Haut::DuHaut, 100},
    {1, 3, 20, "Img2.jpg", 300, false, Haut::SousPicture2, 300},
    {1, 4, 30, "Img3.jpg", 600, true, Haut::DuBas, 120},
    {2, 2, 10, "Img6.jpg", 300, false, Haut::DuHaut, 300},
    {2, 3, 20, "Img7.jpg", 2700, false, Haut::SousPicture2, 1000},
    {2, 4, 30, "Img8.jpg", 900, true, Haut::DuBas, 500},
    {3, 2, 10, "Img9.jpg", 150, false, Haut::DuHaut, 150},
    {3, 3, 20, "Img10.jpg", 400, false, Haut::SousPicture2, 200},
}};

// The ohm sign is written as such (the old forms drew it with a symbol font).
const std::array<Exercice, 22> kExercices = {{
    {1, 6, 1, 100, 53.48f, 5348, 100, "53,48 Ohm", Police::Dessin, 0},
    {2, 6, 2, 100, 5.22f, 522, 100, "5,22 Ampère", Police::Dessin, 0},
    {3, 10, 1, 100, 1.06f, 106, 100, "1,06 Ohm", Police::Dessin, 0},
    {4, 10, 2, 100, 1.19f, 119, 100, "1,19 Ohm", Police::Dessin, 0},
    {5, 11, 1, 100, 11.32f, 1132, 100, "11,32 A", Police::Dessin, 0},
    {6, 11, 2, 100, 10.08f, 1008, 100, "10,08 A", Police::Dessin, 0},
    {7, 15, 1, 10, 20.f, 200, 85, "20 Ω", Police::Ohm, 14},
    {8, 15, 2, 10, 25.f, 250, 85, "25 Ω", Police::Ohm, 14},
    {9, 15, 3, 10, 15.f, 150, 85, "15 Ω", Police::Ohm, 14},
    {10, 15, 4, 10, 60.f, 600, 85, "60 Ω", Police::Ohm, 14},
    {11, 15, 5, 10, 2.f, 20, 85, "2 A", Police::Ohm, 14},
    {12, 15, 6, 10, 2.f, 20, 85, "2 A", Police::Ohm, 14},
    {13, 15, 7, 10, 2.f, 20, 85, "2 A", Police::Ohm, 14},
    {14, 15, 8, 10, 30.f, 300, 100, "30 V", Police::Times, 15},
    {15, 18, 1, 100, 9.97f, 997, 85, "9,97 A", Police::Times, 14},
    {16, 18, 2, 100, 4.98f, 498, 85, "4,98 A", Police::Times, 14},
    {17, 18, 3, 100, 3.99f, 399, 85, "3,99 A", Police::Times, 14},
    {18, 18, 4, 100, 19.95f, 1995, 85, "19,95 V", Police::Times, 14},
    {19, 18, 5, 10, 171.9f, 1719, 85, "171,9 V", Police::Times, 14},
    {20, 18, 6, 100, 1.05f, 105, 85, "1,05 Ω", Police::Ohm, 14},
    {21, 18, 7, 100, 9.05f, 905, 85, "9,05 Ω", Police::Ohm, 14},
    // The cable of the last exercise is 18 m long: 219,7 V at the appliance.
    {22, 19, 1, 10, 219.7f, 2197, 125, "219,7 V", Police::Times, 14},
}};

// Returns the entry matching both page and slot. For (6, 1) that is the entry whose bar value 5348
// over divisor 100 gives 53.48f, revealed as "53,48 Ohm" and worth 100 hundredths, one point. A
// page without exercises, such as 7, or a slot past the page's last, such as (15, 9), gives
// nullptr, so the caller has to check before dereferencing.
const Exercice* TrouverExercice(int page, int slot) {
    // Each (page, slot) pair occurs once in the table, so the first match is the only one. The
    // pointer refers into the static table and stays valid for the whole run.
    for (const Exercice& e : kExercices)
        if (e.page == page && e.slot == slot) return &e;
    // Slot 0 also ends here, since every slot in the table is 1 or more.
    return nullptr;
}

// Slots of the exercise pages: box place (slide pixels); bar top and bottom values,
// arrow step and start value. The answers lie on the arrow steps from the start.
const std::array<Case, 22> kCases = {{
    {6, 1, 800, 213, 9940, 56, 14, 168,
     "1. Valeur de la résistance, en ohms, arrondie au centième : R =", "R"},
    {6, 2, 800, 571, 900, 12, 6, 24,
     "2. Intensité du courant, en ampères, arrondie au centième : I =", "I"},
    {10, 1, 760, 236, 500, 0, 1, 0,
     "1. Résistance du conducteur de 156 m et 2,5 mm², en ohms, au centième : R1 =", "R1"},
    {10, 2, 760, 306, 500, 0, 1, 0,
     "2. Résistance du conducteur de 105 m et 1,5 mm², en ohms, au centième : R2 =", "R2"},
    {11, 1, 780, 206, 2000, 0, 4, 800,
     "1. Intensité du radiateur branché sur la prise, en ampères, au centième : I1 =", "I1"},
    {11, 2, 780, 290, 2000, 0, 4, 800,
     "2. Intensité du radiateur au bout de la rallonge, en ampères, au centième : I2 =", "I2"},
    {15, 1, 470, 290, 1500, 0, 10, 0,
     "1. Résistance R1 (en Ω) :", "R1"},
    {15, 2, 470, 338, 1500, 0, 10, 0,
     "2. Résistance R2 (en Ω) :", "R2"},
    {15, 3, 470, 386, 1500, 0, 10, 0,
     "3. Résistance R3 (en Ω) :", "R3"},
    {15, 4, 470, 434, 1500, 0, 10, 0,
     "4. Résistance totale R (en Ω) :", "R totale"},
    {15, 5, 470, 482, 1500, 0, 10, 0,
     "5. Intensité dans R1 (en A) :", "intensité dans R1"},
    {15, 6, 470, 530, 1500, 0, 10, 0,
     "6. Intensité dans R2 (en A) :", "intensité dans R2"},
    {15, 7, 470, 578, 1500, 0, 10, 0,
     "7. Intensité dans R3 (en A) :", "intensité dans R3"},
    {15, 8, 470, 626, 1500, 0, 10, 0,
     "8. Tension U3 aux bornes de R3 (en V) :", "U3"},
    {18, 1, 470, 206, 2000, 0, 1, 800,
     "1. Intensité dans R1 (en A) :", "intensité dans R1"},
    {18, 2, 470, 251, 2000, 0, 1, 300,
     "2. Intensité dans R2 (en A) :", "intensité dans R2"},
    {18, 3, 470, 296, 2000, 0, 1, 200,
     "3. Intensité dans R3 (en A) :", "intensité dans R3"},
    {18, 4, 470, 476, 3000, 0, 1, 1800,
     "4. Chute de tension dans la ligne (V) :", "chute de tension"},
    {18, 5, 470, 521, 2500, 1000, 1, 1500,
     "5. Tension du récepteur (V, au dixième) :", "tension du récepteur"},
    {18, 6, 470, 566, 500, 0, 1, 0,
     "6. Résistance de la ligne (Ω) :", "résistance de la ligne"},
    {18, 7, 470, 611, 2000, 0, 1, 700,
     "7. Résistance du récepteur (Ω) :", "résistance du récepteur"},
    {19, 1, 760, 527, 2379, 195, 13, 403,
     "Tension aux bornes de l'appareil (en V, arrondir au dixième) :", "tension de l'appareil"},
}};

namespace {
// Page 6 gives each of its two boxes its own text; every other page has one shared text under slot
// 0. The expected values in kExercices follow from these figures: 220 / 4,114 ≈ 53,476, rounded to
// the hundredth, is exercise 1's 53.48f, and 220 / 42,15 ≈ 5,219 is exercise 2's 5.22f. The
// anonymous namespace makes EnonceDe the only way in.
constexpr Enonce kEnonces[] = {
    {6, 1, "Une résistance branchée sous 220 V est traversée par un courant de 4,114 A. Calculez la valeur de "
           "cette résistance en ohms (arrondir au centième)."},
    {6, 2, "Un récepteur de résistance 42,15 Ω est branché sous 220 V. Calculez l'intensité du courant en "
           "ampères (arrondir au centième)."},
    {10, 0, "Résistivité du cuivre : 0,017 Ω·mm²/m. Calculez la résistance de chaque conducteur en cuivre "
            "(arrondir au centième). 1. Longueur 156 m, section 2,5 mm². 2. Longueur 105 m, section 1,5 mm²."},
    {11, 0, "Un radiateur de résistance R = 19,43 Ω est alimenté par le réseau 220 V. Calculez l'intensité dans "
            "chaque cas (arrondir au centième). 1. Il est branché directement sur la prise. 2. Il est branché au "
            "bout d'une rallonge dont les deux conducteurs ont ensemble une résistance de 2,39 Ω."},
    {15, 0, "Trois résistances R1, R2 et R3 sont montées en série sur une source de 120 V. L'ampèremètre indique "
            "2 A. Le voltmètre indique 40 V aux bornes de R1 et 50 V aux bornes de R2. Résultats entiers."},
    {18, 0, "A. Trois récepteurs sont branchés en parallèle sur le réseau 220 V : R1 = 22,06 Ω, R2 = 44,2 Ω, "
            "R3 = 55,1 Ω. B. Au départ d'une ligne, le voltmètre indique 191,85 V. Chacun des deux conducteurs "
            "de la ligne a une résistance de 0,525 Ω. L'ampèremètre indique 19 A. Arrondir au centième, sauf la "
            "question 5."},
    {19, 0, "Un appareil est alimenté sous 220 V par un câble de 18 m à deux conducteurs en cuivre de section "
            "1,5 mm² (ρ = 0,017 Ω·mm²/m). Il absorbe un courant de 0,75 A. Calculez la résistance de chaque "
            "conducteur, la chute de tension dans chacun, puis la tension aux bornes de l'appareil."},
};
}  // namespace

// Returns the first entry of the page whose slot is 0 or the one asked for, in table order. A
// slot-0 entry placed before a page's own slot entries would therefore hide them. EnonceDe(15, 4)
// gives page 15's shared text, and EnonceDe(6, 2) gives the second page-6 entry.
const char* EnonceDe(int page, int slot) {
    for (const Enonce& e : kEnonces)
        if (e.page == page && (e.slot == 0 || e.slot == slot)) return e.texte;
    // A page with no statement, such as 7, gets this empty literal rather than nullptr.
    return "";
}

// Scans the six places in the header's constexpr table and returns a reference into it.
const PlaceCalculatrice& PlaceCalculatriceSur(int page) {
    for (const PlaceCalculatrice& p : kPlacesCalculatrice)
        if (p.page == page) return p;
    // A page without its own place falls back to the first entry, page 6's (748, 311), instead of
    // failing, so any page number still yields a position.
    return kPlacesCalculatrice.front();
}

// True only for the six pages of kPagesExercices; page 1 or 7 gives false. A page added to the
// other tables is reported here only once it is listed there as well.
bool EstPageExercice(int page) {
    return std::find(kPagesExercices.begin(), kPagesExercices.end(), page) != kPagesExercices.end();
}

}  // namespace courses
