#pragma once
// The shared state of the program: one set of variables for the whole run, reached by
// every window through Vrok(). Windows never call into each other's scripts; they
// meet here (flags a script polls, numbers a handler sets and a procedure reads).
//
// Everything starts at zero, false or empty; Reinitialiser() puts it all back.
// Integers are 16-bit as the records hold them; tick counts are the 32-bit
// millisecond count of plat::GetTickCount (differences via plat::TicksSince).
#include <QColor>
#include <QPointer>
#include <QString>

#include <array>
#include <cstdint>
#include <span>

#include "platform/Pictures.h"
#include "platform/Twips.h"
#include "shell/Fiches.h"

QT_FORWARD_DECLARE_CLASS(QObject)

namespace shell {

// A page and the size factors of its window: the width factor (taken when 0 < x < 1) and
// the height as a fraction of that width.
struct PageInfo {
    QString fichier;  // relative to the program folder
    float largeur = 0;
    float hauteur = 0;
};

// Slots of the shared picture table TabImages. The frame loads the guide's faces at
// its load; each exercise window fills the other slots with its own pictures (and
// may put a face of its own in a face slot the frame leaves free).
namespace images {
inline constexpr int Dessin = 0;     // the exercise's drawing
inline constexpr int Ouvert = 11;    // eyes open (CX_Visage)
inline constexpr int Inquiet = 12;   // worried: a wrong answer (CX_Visage1)
inline constexpr int Neutre = 13;    // at rest (CX_Visage2)
inline constexpr int Sourire = 14;   // the smile (CX_Visage3)
inline constexpr int Effraye = 15;   // frightened: the short circuit (CX_Visage4)
inline constexpr int Decu = 16;      // dismayed: a wrong verdict (CX_Visage5)
inline constexpr int Pensif = 17;    // thinking (CX_Visage6)
inline constexpr int Ferme = 18;     // eyes closed: the blink (CX_Visage7)
inline constexpr int Attente = 19;   // waiting (CX_Visage9)
inline constexpr int Attente2 = 20;  // waiting, looking aside (CX_Visage10)
inline constexpr int Suite = 26;     // points at the tool bar's SUITE (CX_Visage8)
inline constexpr int Nombre = 27;
}  // namespace images

struct M_Vrok2 {
    // ------------------------------------------------------------ records and files
    FichePilote Pilote;               // the settings
    // The settings as this program last read or wrote them: a save writes into the file
    // only the fields where Pilote differs from them, what this post changed (see
    // SauverPilote). Whoever takes fields of the file into Pilote takes them here too.
    FichePilote PiloteLu;
    FicheUtilisateur Utilisateur;     // the signed-in trainee (or the cleared anonymous record)
    // Utilisateur as this post last read or wrote it, and the attempts it started again
    // since: a save writes into the record only what this post changed (SauverResultats).
    // Whoever takes a record from the file into Utilisateur takes it here too
    // (PrendreUtilisateur).
    FicheUtilisateur UtilisateurLu;
    Reprises TentativesReprises{};
    QString DossierGroupes;           // program folder + "/Groupes/", set by the main menu at load
    QString NomFichierQCM;            // questionnaire file in use

    // ------------------------------------------------------------ exercise frame
    // (each exercise's request is the chain's, shell/Chaine.h; whether its window is
    // loaded is the window's own answer, asked through shell/Sequenceur.h)
    bool MdiCharge = false;           // the exercise frame loaded

    // ------------------------------------------------------------ script control
    bool Arret = false;               // stop: every pause and wait ends, no sound plays
    bool Suite = false;               // the trainee asked the waiting script to go on
    bool Valider = false;             // toolbar VALIDER pressed
    bool AnimationActive = false;     // the guide's face may be animated

    // ------------------------------------------------------------ scoring
    int16_t PointsExercice = 0;       // running total of the points won
    int16_t PointsAuChargement = 0;   // TotalObtenu right after the record was read
    int16_t QuestionEnCours = 0;      // question number along the whole path (panel 13)
    QPointer<QObject> PanneauVisage;  // status panel 9 of the frame (the mood face)

    // ------------------------------------------------------------ pages
    PageInfo PageAide;                // the page last named, which AIDE shows again

    // ------------------------------------------------------------ users and modes
    QString NomUtilisateur;           // the signed-in name, 15 characters; empty = nobody this run
    QString CodeAttendu;              // code of the user found by name (3 characters)
    bool DejaConnecte = false;        // somebody signed in during this run; never cleared
    bool ForcerSauvegarde = false;    // set by a sign-in: every later save writes; never cleared
    QString ModeTexte;                // "Mode formation" or "Mode évaluation"

    // ------------------------------------------------------------ display
    QColor CouleurErreur{0, 0, 0};    // the five text colours, set by ChargerCouleurs()
    QColor CouleurQuestion{0, 0, 0};
    QColor CouleurEnonce{0, 0, 0};    // the frame's; an exercise window may give its own
    QColor CouleurConsigne{0, 0, 0};
    QColor CouleurBravo{0, 0, 0};
    int HauteurEcran = 0;             // screen size in twips, taken by the main menu
    int LargeurEcran = 0;
    std::array<plat::Picture, images::Nombre> TabImages{};  // the shared picture table, slots 0 to 26 (see images::)

    // Everything back to its start value (between tests).
    void Reinitialiser() { *this = M_Vrok2{}; }
};

// The one shared state of the run.
M_Vrok2& Vrok();

// Puts the shell's whole shared state back as it is at the start of a run: M_Vrok2,
// the main menu's lock, what the scoring remembers, the chain's requests, the
// registered exercise windows.
void ReinitialiserEtatPartage();

// The 16-colour palette is the platform's.
using plat::QBColor;

// The five text colours, as the exercise frame sets them at its load.
void ChargerCouleurs();
// The guide's faces that the exercise frame loads at its load (the images:: face
// slots but Inquiet, Sourire, Decu and Suite, which the exercise windows fill).
void ChargerVisages();

// A picture of the shared table: its slot and its file, relative to the program folder.
struct ImageDuTableau {
    int slot;
    const char* fichier;
};
// Loads each picture into its slot of TabImages.
void ChargerImages(std::span<const ImageDuTableau> images);

// The string-table text of id + Pilote.Langue; an offset for which no text exists
// falls back to the bare id.
QString TexteLangue(int id);

}  // namespace shell
