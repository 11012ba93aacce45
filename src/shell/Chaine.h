#pragma once
// The chain of exercises: one row per exercise window, in the order of the path, from
// the study of the simple lighting to the wiring of the heating. Every fact of an
// exercise that somebody else needs lives in its row: its request, loaded and done
// flags, its main-menu entry, how it opens, how it scores, how it ends and which row
// it hands over to. The sequencer runs the chain, the main menu builds its exercise
// entries from it, the frame clears the requests through it, the application
// registers each window under its row by the window's class name.
//
// A new exercise is a new row (and its window registered by the application); no
// other file numbers it.
#include <array>
#include <cstdint>
#include <span>

#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"

namespace shell {

// How a row's window opens: loaded first (its Form_Load finishes before it shows),
// or simply shown.
enum class Ouverture : uint8_t { ChargerPuisAfficher, Afficher };
// The test its end passes (FinExercice).
enum class TestFin : uint8_t {
    QuestionAuMoins,  // QuestionEnCours >= seuil
    Aucun,            // always passes
    PasArret,         // passes unless the trainee stopped it (a lesson cut short hands over to nothing)
};
// When a row disables its main-menu entry at its end.
enum class EntreeFinie : uint8_t { Toujours, SiReussi, Jamais };
// What the end of a row does.
enum class Fin : uint8_t {
    Enchainer,     // test, record, close and open the next row
    FinDuParcours  // the last row: record the done flag, wait for the trainee to close the frame
};

struct Exercice {
    int rang;                                    // 1 for the first row
    const char* fenetre;                         // the window's class name, without namespace
    bool M_Vrok2::*demande;                      // the request flag
    bool M_Vrok2::*charge;                       // the loaded flag the window keeps, or nullptr
    bool FicheUtilisateur::*fait;                // the done flag of the record
    int titre;                                   // string id of the frame caption's title

    // ---- the main menu
    const char* entreeMenu;                      // its entry's name (the heating rows share one)
    const char* legendeMenu;                     // the entry's caption; nullptr: the entry is another row's
    int16_t etapeMenu;                           // EtapeParcours the entry sets
    bool entreeRelanceScripts;                   // the entry clears Arret
    bool entreeSiCadreFerme;                     // with the frame open, the entry only sets the request

    // ---- the opening
    Ouverture ouverture;
    bool garderInstance;                         // the window keeps its values for the whole run
    int remplace;                                // row whose window closes before this one opens (0: none)
    bool ouvertureRelanceScripts;                // Arret is cleared before the window opens
    bool fermeeAvantLeCadre;                     // closed by the frame itself when the trainee closes it
    bool noteChaqueAppel;                        // while loaded, every scored call counts, even on one question

    // ---- the end (FinExercice)
    Fin fin;
    TestFin test;
    int16_t seuil;                               // QuestionEnCours >= seuil passes
    int16_t questionAvantTest;                   // QuestionEnCours set before the test (-1: no)
    bool enregistre;                             // a passed test records done flag, step, save
    int16_t FicheUtilisateur::*derniereQuestion; // family's last question, or nullptr
    int16_t etapeFin;                            // EtapeParcours at the end
    int16_t questionApres;                       // QuestionEnCours after the save (-1: no)
    EntreeFinie entreeFinie;
    int suivante;                                // row requested next (0: none)
};

namespace chaine_detail {
using F = FicheUtilisateur;
using M = M_Vrok2;
using O = Ouverture;
using T = TestFin;
using E = EntreeFinie;
// clang-format off
inline constexpr std::array<Exercice, 10> kChaine{{
    // rang fenetre          demande                chargée         fait        titre
    //      entree menu / legende                                  etape relance siFerme
    //      ouverture   garder remplace relance fermeeAvant chaqueAppel
    //      fin  test  seuil avantTest enregistre derniereQuestion  etapeFin apres entreeFinie suivante
    {1, "Ex1_SimAll", &M::DemandeEx1, &M::Ex1Charge, &F::Ex1Fait, 222,
     "M_Ex1_EtuSimAll", "1 - Etude simple allumage", 0, false, true,
     O::ChargerPuisAfficher, false, 0, false, true, false,
     Fin::Enchainer, T::QuestionAuMoins, 7, -1, true, &F::DerniereQuestionSimpAll, 2, -1, E::Toujours, 2},
    {2, "Ex2_SimAll", &M::DemandeEx2, &M::Ex2Charge, &F::Ex2Fait, 226,
     "M_Ex2_CabDepSimAll", "2 - Câblage, dépannage simple allumage", 2, false, false,
     O::ChargerPuisAfficher, false, 0, false, false, false,
     Fin::Enchainer, T::QuestionAuMoins, 13, -1, true, &F::DerniereQuestionSimpAll, 3, -1, E::Toujours, 3},
    {3, "Ex3_EtuVV", &M::DemandeEx3, nullptr, &F::Ex3Fait, 227,
     "M_Ex3_EtuVaEtVient", "3 - Etude va et vient", 3, true, false,
     O::ChargerPuisAfficher, false, 0, false, false, false,
     Fin::Enchainer, T::QuestionAuMoins, 14, -1, true, &F::DerniereQuestionVV, 4, 15, E::SiReussi, 4},
    // The two-way wiring takes the place of the two-way study.
    {4, "Ex4_CabDepVV", &M::DemandeEx4, nullptr, &F::Ex4Fait, 228,
     "M_Ex4_CabDepVaEtVient", "4 - Câblage, dépannage va et vient", 4, true, false,
     O::ChargerPuisAfficher, false, 3, false, false, false,
     Fin::Enchainer, T::QuestionAuMoins, 22, 23, true, &F::DerniereQuestionVV, 5, -1, E::SiReussi, 5},
    // The impulse-relay study keeps its values from one opening to the next.
    {5, "Ex5_TelRup", &M::DemandeEx5, nullptr, &F::Ex5Fait, 288,
     "M_Ex5_EtuTelerupteur", "5 - Etude télérupteur", 5, true, false,
     O::Afficher, true, 0, true, false, false,
     Fin::Enchainer, T::QuestionAuMoins, 23, -1, true, &F::DerniereQuestionTel, 6, -1, E::SiReussi, 6},
    // The impulse-relay wiring scores every wire, even several under one question.
    {6, "Ex6_TelRup2", &M::DemandeEx6, &M::Ex6Charge, &F::Ex6Fait, 288,
     "M_Ex6_CabTelerupteur", "6 - Câblage télérupteur", 6, true, false,
     O::Afficher, false, 0, false, true, true,
     Fin::Enchainer, T::QuestionAuMoins, 36, -1, true, &F::DerniereQuestionTel, 7, -1, E::SiReussi, 7},
    {7, "Ex7_Thermostat", &M::DemandeEx7, nullptr, &F::Ex7Fait, 300,
     "M_Ex7_thermostat", "7 - Thermostat", 7, true, false,
     O::Afficher, false, 0, false, false, false,
     Fin::Enchainer, T::Aucun, 0, -1, true, nullptr, 8, -1, E::Toujours, 8},
    // The contactor lesson cut short by FERMER hands over to nothing.
    {8, "Ex8_Contacteur", &M::DemandeEx8, nullptr, &F::Ex8Fait, 363,
     "M_Ex8_contacteur", "8 - Contacteur", 8, true, false,
     O::Afficher, false, 0, false, false, false,
     Fin::Enchainer, T::PasArret, 0, -1, true, nullptr, 9, -1, E::SiReussi, 9},
    // The heating study records nothing: the project is done when its wiring is.
    {9, "Ex9_Chauffage", &M::DemandeEx9, nullptr, &F::Ex9Fait, 422,
     "M_Ex9_chauffage", "9 - Câblage chauffage électrique", 9, true, false,
     O::Afficher, false, 0, false, false, false,
     Fin::Enchainer, T::Aucun, 0, -1, false, nullptr, -1, -1, E::Jamais, 10},
    // The heating wiring, the end of the path: the trainee closes the frame, which saves.
    {10, "Ex9_ChauCab", &M::DemandeEx9Cablage, nullptr, &F::Ex9Fait, 422,
     "M_Ex9_chauffage", nullptr, -1, false, false,
     O::Afficher, false, 0, false, false, false,
     Fin::FinDuParcours, T::Aucun, 0, -1, false, nullptr, -1, -1, E::Toujours, 0},
}};
// clang-format on
}  // namespace chaine_detail

// The rows, in the order of the path.
inline constexpr std::span<const Exercice> Chaine{chaine_detail::kChaine};
inline constexpr int NombreExercices = static_cast<int>(chaine_detail::kChaine.size());

// Row `rang` (1 to NombreExercices), or nullptr.
constexpr const Exercice* ExerciceDuRang(int rang) {
    return rang >= 1 && rang <= NombreExercices ? &Chaine[static_cast<size_t>(rang - 1)] : nullptr;
}

// The row of the window class `fenetre` (its name without namespace), or nullptr.
const Exercice* ExerciceDeFenetre(const char* fenetre);

// True while a row that scores every call has its window loaded.
bool NotationDeChaqueAppel();

}  // namespace shell
