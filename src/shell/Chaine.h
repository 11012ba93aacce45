#pragma once
// The chain of exercises: one row per exercise window, in the order of the path, from
// the study of the simple lighting to the wiring of the heating. Every fact of an
// exercise that somebody else needs lives in its row: its done flag, its main-menu
// entry, how it opens, how it scores, how it ends and which row it hands over to. The sequencer runs the chain, the main menu builds its exercise
// entries from it, the frame clears the requests through it, the application
// registers each window under its row by the window's class name.
//
// The chain also holds each row's request during the run (Demande); whether a row's
// window is loaded is the window's own answer, asked through the sequencer. The rows
// are numbered along the path: 1 to 9 are the exercises of those numbers, 10 is the
// heating wiring, which follows the heating study.
//
// A new exercise is a new row (and its window registered by the application); no
// other file numbers it.
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <string_view>

#include "shell/Fiches.h"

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

// A row. What a row leaves out takes the value written here: no menu entry of its own,
// simply shown, nothing kept or replaced, no end test, nothing recorded, no next row.
struct Exercice {
    int rang;                                    // 1 for the first row
    const char* fenetre;                         // the window's class name, without namespace
    bool FicheUtilisateur::*fait;                // the done flag of the record
    int titre;                                   // string id of the frame caption's title
    // The family whose pair its scoring adds to; none: it scores nothing. An opening
    // takes back the points of its attempt before (shell::CommencerTentative).
    std::optional<Famille> famille{};
    // QuestionEnCours as the exercise starts: the questions of the path are numbered on
    // from one exercise to the next (-1: it keeps the number in play).
    int16_t premiereQuestion = -1;

    // ---- the main menu
    const char* entreeMenu;                      // its entry's name (the heating rows share one)
    const char* legendeMenu = nullptr;           // the entry's caption; nullptr: the entry is another row's
    int16_t etapeMenu = -1;                      // EtapeParcours the entry sets
    bool entreeRelanceScripts = false;           // the entry clears Arret
    bool entreeSiCadreFerme = false;             // with the frame open, the entry only sets the request

    // ---- the opening
    Ouverture ouverture = Ouverture::Afficher;
    bool garderInstance = false;                 // the window keeps its values for the whole run
    int remplace = 0;                            // row whose window closes before this one opens (0: none)
    bool ouvertureRelanceScripts = false;        // Arret is cleared before the window opens
    bool fermeeAvantLeCadre = false;             // closed by the frame itself when the trainee closes it
    bool noteChaqueAppel = false;                // while loaded, every scored call counts, even on one question

    // ---- the end (FinExercice)
    Fin fin = Fin::Enchainer;
    TestFin test = TestFin::Aucun;
    int16_t seuil = 0;                           // QuestionEnCours >= seuil passes
    int16_t questionAvantTest = -1;              // QuestionEnCours set before the test (-1: no)
    bool enregistre = false;                     // a passed test records done flag, step, save
    int16_t FicheUtilisateur::*derniereQuestion = nullptr;  // family's last question, or nullptr
    int16_t etapeFin = -1;                       // EtapeParcours at the end
    int16_t questionApres = -1;                  // QuestionEnCours after the save (-1: no)
    EntreeFinie entreeFinie = EntreeFinie::Toujours;
    int suivante = 0;                            // row requested next (0: none)
};

namespace chaine_detail {
using F = FicheUtilisateur;
using O = Ouverture;
using T = TestFin;
using E = EntreeFinie;
// As many rows as written: the size follows them.
inline constexpr Exercice kChaine[] = {
    {.rang = 1, .fenetre = "Ex1_SimAll", .fait = &F::Ex1Fait, .titre = 222, .famille = Famille::SimpleAllumage,
     .premiereQuestion = 0,
     .entreeMenu = "M_Ex1_EtuSimAll", .legendeMenu = "1 - Etude simple allumage", .etapeMenu = 0,
     .entreeSiCadreFerme = true,
     .ouverture = O::ChargerPuisAfficher, .fermeeAvantLeCadre = true,
     .test = T::QuestionAuMoins, .seuil = 7, .enregistre = true, .derniereQuestion = &F::DerniereQuestionSimpAll,
     .etapeFin = 2, .entreeFinie = E::Toujours, .suivante = 2},
    {.rang = 2, .fenetre = "Ex2_SimAll", .fait = &F::Ex2Fait, .titre = 226, .famille = Famille::SimpleAllumage,
     .premiereQuestion = 8,
     .entreeMenu = "M_Ex2_CabDepSimAll", .legendeMenu = "2 - Câblage, dépannage simple allumage", .etapeMenu = 2,
     .ouverture = O::ChargerPuisAfficher,
     .test = T::QuestionAuMoins, .seuil = 13, .enregistre = true, .derniereQuestion = &F::DerniereQuestionSimpAll,
     .etapeFin = 3, .entreeFinie = E::Toujours, .suivante = 3},
    {.rang = 3, .fenetre = "Ex3_EtuVV", .fait = &F::Ex3Fait, .titre = 227, .famille = Famille::VaEtVient,
     .premiereQuestion = 14,
     .entreeMenu = "M_Ex3_EtuVaEtVient", .legendeMenu = "3 - Etude va et vient", .etapeMenu = 3,
     .entreeRelanceScripts = true,
     .ouverture = O::ChargerPuisAfficher,
     .test = T::QuestionAuMoins, .seuil = 14, .enregistre = true, .derniereQuestion = &F::DerniereQuestionVV,
     .etapeFin = 4, .questionApres = 15, .entreeFinie = E::SiReussi, .suivante = 4},
    // The two-way wiring takes the place of the two-way study.
    {.rang = 4, .fenetre = "Ex4_CabDepVV", .fait = &F::Ex4Fait, .titre = 228, .famille = Famille::VaEtVient,
     .premiereQuestion = 15,
     .entreeMenu = "M_Ex4_CabDepVaEtVient", .legendeMenu = "4 - Câblage, dépannage va et vient", .etapeMenu = 4,
     .entreeRelanceScripts = true,
     .ouverture = O::ChargerPuisAfficher, .remplace = 3,
     .test = T::QuestionAuMoins, .seuil = 22, .questionAvantTest = 23, .enregistre = true,
     .derniereQuestion = &F::DerniereQuestionVV, .etapeFin = 5, .entreeFinie = E::SiReussi, .suivante = 5},
    // The impulse-relay study keeps its values from one opening to the next.
    {.rang = 5, .fenetre = "Ex5_TelRup", .fait = &F::Ex5Fait, .titre = 288,
     .premiereQuestion = 23,
     .entreeMenu = "M_Ex5_EtuTelerupteur", .legendeMenu = "5 - Etude télérupteur", .etapeMenu = 5,
     .entreeRelanceScripts = true,
     .garderInstance = true, .ouvertureRelanceScripts = true,
     .test = T::QuestionAuMoins, .seuil = 23, .enregistre = true, .derniereQuestion = &F::DerniereQuestionTel,
     .etapeFin = 6, .entreeFinie = E::SiReussi, .suivante = 6},
    // The impulse-relay wiring scores every wire, even several under one question.
    {.rang = 6, .fenetre = "Ex6_TelRup2", .fait = &F::Ex6Fait, .titre = 288, .famille = Famille::Telerupteur,
     .premiereQuestion = 23,
     .entreeMenu = "M_Ex6_CabTelerupteur", .legendeMenu = "6 - Câblage télérupteur", .etapeMenu = 6,
     .entreeRelanceScripts = true,
     .fermeeAvantLeCadre = true, .noteChaqueAppel = true,
     .test = T::QuestionAuMoins, .seuil = 36, .enregistre = true, .derniereQuestion = &F::DerniereQuestionTel,
     .etapeFin = 7, .entreeFinie = E::SiReussi, .suivante = 7},
    {.rang = 7, .fenetre = "Ex7_Thermostat", .fait = &F::Ex7Fait, .titre = 300,
     .premiereQuestion = 37,
     .entreeMenu = "M_Ex7_thermostat", .legendeMenu = "7 - Thermostat", .etapeMenu = 7,
     .entreeRelanceScripts = true,
     .enregistre = true, .etapeFin = 8, .entreeFinie = E::Toujours, .suivante = 8},
    // The contactor lesson cut short by FERMER hands over to nothing.
    {.rang = 8, .fenetre = "Ex8_Contacteur", .fait = &F::Ex8Fait, .titre = 363,
     .entreeMenu = "M_Ex8_contacteur", .legendeMenu = "8 - Contacteur", .etapeMenu = 8,
     .entreeRelanceScripts = true,
     .test = T::PasArret, .enregistre = true, .etapeFin = 9, .entreeFinie = E::SiReussi, .suivante = 9},
    // The heating study records nothing: the project is done when its wiring is.
    {.rang = 9, .fenetre = "Ex9_Chauffage", .fait = &F::Ex9Fait, .titre = 422,
     .premiereQuestion = 37,
     .entreeMenu = "M_Ex9_chauffage", .legendeMenu = "9 - Câblage chauffage électrique", .etapeMenu = 9,
     .entreeRelanceScripts = true,
     .entreeFinie = E::Jamais, .suivante = 10},
    // The heating wiring, the end of the path: the trainee closes the frame, which saves.
    {.rang = 10, .fenetre = "Ex9_ChauCab", .fait = &F::Ex9Fait, .titre = 422, .famille = Famille::Chauffage,
     .premiereQuestion = 37,
     .entreeMenu = "M_Ex9_chauffage",
     .fin = Fin::FinDuParcours, .entreeFinie = E::Toujours},
};
}  // namespace chaine_detail

// The rows, in the order of the path.
inline constexpr std::span<const Exercice> Chaine{chaine_detail::kChaine};
inline constexpr int NombreExercices = static_cast<int>(std::size(chaine_detail::kChaine));

// Row `rang` (1 to NombreExercices), or nullptr.
constexpr const Exercice* ExerciceDuRang(int rang) {
    return rang >= 1 && rang <= NombreExercices ? &Chaine[static_cast<size_t>(rang - 1)] : nullptr;
}

// The row of the window class `fenetre` (its name without namespace), or nullptr.
constexpr const Exercice* ExerciceDeFenetre(const char* fenetre) {
    if (!fenetre) return nullptr;
    for (const Exercice& e : Chaine)
        if (std::string_view(e.fenetre) == fenetre) return &e;
    return nullptr;
}

// The question number row `rang` starts at (QuestionEnCours as its exercise opens), or -1:
// it keeps the number in play.
constexpr int16_t PremiereQuestion(int rang) {
    const Exercice* e = ExerciceDuRang(rang);
    return e ? e->premiereQuestion : int16_t{-1};
}

// ---- each row's state during the run (rang: 1 to NombreExercices; any other rank is a
// fault of the program and stops it)

// Requested: the sequencer opens the first requested row that is not done. The main
// menu's entry, an exercise handing over and the sequencer set and clear it.
bool& Demande(int rang);
// Every row not requested (ReinitialiserEtatPartage).
void ReinitialiserEtatsExercices();

}  // namespace shell
