#pragma once
// The two records the program keeps between runs, their layouts on disk, and the
// procedures that move them between disk and the shared state:
//  - FichePilote, the settings: record 1 of "pilote.kvx" in the program folder (60 bytes);
//  - FicheUtilisateur, one trainee of a group: record k (1 to 20) of a group file
//    "<name>.TZ2" in the folder "Groupes" (326 bytes).
// In memory, Booleans are bool (any non-zero value on disk reads as true and is
// written back as -1); texts are TexteFixe fields (never assigned = zero bytes).
#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <span>

#include "platform/Records.h"

namespace shell {

using plat::TexteFixe;

struct FichePilote {
    int16_t Reserve0 = 0;                 // set to 0 at every loading
    float EfficaciteMini = 0;             // minimum expected efficiency: 0.5 to 0.9
    TexteFixe<15> FichierGroupe;          // group file name, no folder
    int16_t Langue = 0;                   // offset added to string ids; 0 = French
    TexteFixe<15> Reserve23;
    int16_t Reserve38 = 0;
    bool ModeEvaluation = false;          // true: evaluation (results saved); false: formation
    TexteFixe<12> MotDePasse;             // manager password, upper case, padded
    int16_t NumUtilisateur = 0;           // record 1 to 20 of the signed-in trainee; 0 = nobody
    int16_t DernierNumQCM = 0;            // last number given to a new questionnaire file
    int16_t Reserve58 = 0;
};

// A reserved block of the user record: 26 bytes (the eighth, at the end of the
// record, has room for its first integer only: 22 bytes).
struct BlocReserve {
    TexteFixe<6> Texte6;
    TexteFixe<10> Texte10;
    float Reel = 0;
    std::array<int16_t, 3> Entiers{};
};

struct FicheUtilisateur {
    TexteFixe<3> Code;                    // sign-in code
    TexteFixe<15> Nom;
    int16_t TotalPossible = 0;            // MaxSimpAll + MaxVV + MaxTel + MaxChauf
    int16_t TotalObtenu = 0;              // PointsSimpAll + PointsVV + PointsTel + PointsChauf
    float Efficacite = 0;                 // TotalObtenu / TotalPossible (results table)
    float EfficaciteBarre = 0;            // the same, at most 1 (status bar)
    int16_t EtapeParcours = 0;            // step of the trainee's path
    int16_t DerniereQuestionSimpAll = 0;  // simple lighting family
    int16_t PointsSimpAll = 0;
    int16_t MaxSimpAll = 0;
    bool Ex1Fait = false;
    bool Ex2Fait = false;
    int16_t DerniereQuestionVV = 0;       // two-way family
    int16_t PointsVV = 0;
    int16_t MaxVV = 0;
    bool Ex3Fait = false;
    bool Ex4Fait = false;
    int16_t DerniereQuestionTel = 0;      // impulse-relay family
    int16_t PointsTel = 0;
    int16_t MaxTel = 0;
    bool Ex5Fait = false;
    bool Ex6Fait = false;
    bool Ex7Fait = false;
    bool Ex8Fait = false;
    int16_t Reserve66 = 0;
    int16_t PointsChauf = 0;              // heating family
    int16_t MaxChauf = 0;
    bool Ex9Fait = false;
    std::array<int16_t, 24> ReserveEntiers{};   // ReserveEntiers(1 to 24) at [0] to [23]
    std::array<BlocReserve, 8> ReserveBlocs{};  // ReserveBlocs(1 to 8) at [0] to [7]
};

// The four families of exercises and their pairs in the record: simple lighting
// (MaxSimpAll, PointsSimpAll), two-way (MaxVV, PointsVV), impulse relay (MaxTel,
// PointsTel), heating (MaxChauf, PointsChauf).
enum class Famille { SimpleAllumage, VaEtVient, Telerupteur, Chauffage };
struct PaireFamille {
    int16_t FicheUtilisateur::*enJeu;
    int16_t FicheUtilisateur::*gagnes;
};
// By Famille.
inline constexpr PaireFamille PairesFamilles[] = {
    {&FicheUtilisateur::MaxSimpAll, &FicheUtilisateur::PointsSimpAll},
    {&FicheUtilisateur::MaxVV, &FicheUtilisateur::PointsVV},
    {&FicheUtilisateur::MaxTel, &FicheUtilisateur::PointsTel},
    {&FicheUtilisateur::MaxChauf, &FicheUtilisateur::PointsChauf},
};

// ---------------------------------------------------------------- attempts
// The record keeps, for each exercise of the path (1 to NombreTentatives, the rows of the
// chain), what its last attempt added to its family's pair: the points at stake in
// ReserveEntiers[2 (n - 1)], those won in ReserveEntiers[2 (n - 1) + 1]. A record keeps
// them once ReserveEntiers[20] holds MarqueTentatives; one written before holds zeros, or
// anything, there, and its attempts are unknown.
constexpr int NombreTentatives = 10;
constexpr int16_t MarqueTentatives = 0x4232;
int16_t& EnJeuTentative(FicheUtilisateur& f, int exercice);
int16_t& GagnesTentative(FicheUtilisateur& f, int exercice);
bool TentativesTenues(const FicheUtilisateur& f);
// Marks the record as keeping its attempts, every one at 0.
void TenirTentatives(FicheUtilisateur& f);
// The exercises (index n - 1) whose attempt a post started again, taking back what the
// attempt before had added.
using Reprises = std::array<bool, NombreTentatives>;

constexpr int LongueurPilote = 60;
constexpr int LongueurUtilisateur = 326;
constexpr int NombreUtilisateurs = 20;  // records of a group file

// The layouts, field by field at their offsets on disk.
const plat::Codec<FichePilote>& CodecPilote();
const plat::Codec<FicheUtilisateur>& CodecUtilisateur();

// ---------------------------------------------------------------- files
// "pilote.kvx" in the program folder.
QString CheminPilote();
// True for a plain file name ending in .TZ2 (any case): no folder part ('/' or '\'),
// no "..", not absolute, no drive letter. Spaces around it do not count.
bool NomGroupeValide(const QString& fichierGroupe);
// The group file `fichierGroupe` (spaces around it removed) in DossierGroupes (the
// program folder's "Groupes" while DossierGroupes is not set yet): the
// existing file whatever the case of its name, else the name as given. Empty when
// the name is not valid.
QString CheminGroupe(const QString& fichierGroupe);
// The same, but only when the file exists; empty otherwise.
QString GroupeExistant(const QString& fichierGroupe);

// ---------------------------------------------------------------- checks
// A file read from disk is checked field by field before it is used. What is wrong with
// it, in French ("la langue vaut -1 au lieu de 0"), or empty when every field holds a
// value of its kind (see plat::CodecBrut::champInvalide) within its range:
//  - settings: an efficiency from 0 to 1, language 0, a user number from 0 to 20, a
//    questionnaire counter from 0, and a password either hashed (marked, with a count)
//    or blank or in clear in upper case (a group file name that is no valid one is
//    never followed: see ChargerPilote);
//  - a user record: its texts, flags and floats, and a path step from 0 to 9;
//  - a group file: whole records (a size that is not a multiple of 326 bytes cuts one),
//    the first 20 of them.
// The reserved integers hold any value.
QString DefautPilote(const QByteArray& octets);
QString DefautUtilisateur(const QByteArray& octets);
QString DefautGroupe(const QByteArray& contenu);

// Each read is checked: a damaged record or file gives a failure marked `endommage`,
// and the record in memory is left as it was.
plat::Acces LirePilote(FichePilote& f);
// Refuses (nothing written) when the file on disk is damaged: it is never written over.
plat::Acces EcrirePilote(const FichePilote& f);
// Changes the settings as the file holds them now: `changer` gets them, read under the
// file's lock, and they are put back in one step before the lock goes, so that no change
// another post made meanwhile is lost. A missing file starts from zeros; a damaged one
// is refused and stays as it is. `ecrit`, when given, receives what the file now holds.
plat::Acces ModifierPilote(const std::function<void(FichePilote&)>& changer, FichePilote* ecrit = nullptr);
// Record `numero` of the group file at `chemin` (a full path, see CheminGroupe); a file
// that does not hold whole records is damaged.
plat::Acces LireUtilisateur(const QString& chemin, int numero, FicheUtilisateur& f);
// The 20 users of a group file, the whole file checked.
plat::Acces LireGroupe(const QString& chemin, std::array<FicheUtilisateur, NombreUtilisateurs>& fiches);
// Changes the records `numeros` of a group file as it holds them now (`changer` gets
// each record's number and the record), then puts the file back in one step: the file
// holds every change or none. A damaged file is refused and stays as it is; a file that
// is gone is not made again.
plat::Acces ModifierUtilisateurs(const QString& chemin, std::span<const int> numeros,
                                 const std::function<void(int numero, FicheUtilisateur& f)>& changer);
// Writes record `numero` whole, making the group file when there is none (a new group).
plat::Acces EcrireUtilisateur(const QString& chemin, int numero, const FicheUtilisateur& f);
// A record belongs to its trainee by its code: true when `disque`, a record as the file
// holds it now, is still the trainee's whose record this post read as `lu` (the same code,
// whatever the case of its letters and the spaces after it, and not blank). A new name
// under the same code is the same trainee renamed.
bool MemeStagiaire(const FicheUtilisateur& lu, const FicheUtilisateur& disque);

// ---------------------------------------------------------------- results
// TotalPossible and TotalObtenu from the four families, held at the 16-bit limits.
void RecalculerTotaux(FicheUtilisateur& f);
// Clears every result (totals, efficiencies, path step, family fields, done flags,
// reserves; reserved texts to spaces); Code and Nom are kept.
void EffacerResultats(FicheUtilisateur& f);
// A trainee's record that several posts may change: `lu` as this post last read or wrote
// it, `mien` as it holds it now, `disque` as the file holds it now. The record to write:
// `disque` with what this post changed since `lu` and nothing else. The stake and
// winnings of each family and of each attempt take what this post added to them (an
// attempt it started again, in `reprises`, replaces the file's attempt, whose points
// leave its family); every other field where `mien` differs from `lu` (a done flag, the
// path step...) takes `mien`'s value, and the name, the code and whatever this post did
// not change stay as the file holds them. The totals, and the efficiency when the points
// moved, follow the families.
FicheUtilisateur ReporterChangementsUtilisateur(const FicheUtilisateur& lu, const FicheUtilisateur& mien,
                                                const FicheUtilisateur& disque, const Reprises& reprises);
// Efficiency in whole percent for display: the whole part of 100 x obtenu / possible,
// exact (7 of 10 shows 70), at most 100; 0 when nothing was at stake.
int PourcentageEntier(int obtenu, int possible);

// ---------------------------------------------------------------- procedures
// They work on the shared state (Vrok()). Each returns false when something could
// not be read or saved; the user has then been told in a message box, and the
// records stay in memory.

// Reads the settings, sets Reserve0 to 0 and writes them back; when they name a
// signed-in trainee (1 to 20, in a valid existing group file) reads his record into
// Utilisateur (PrendreUtilisateur) and sets PointsAuChargement. A trainee that
// cannot be found leaves nobody signed in (NumUtilisateur 0 in memory).
// Damaged settings are named to the user and kept aside as they are
// ("pilote.kvx.endommagé"); the program then starts as with no settings file.
bool ChargerPilote();
// When a save writes: only when the points changed, or whatever they are (a caller that
// records what the points do not show: a sign-in, an exercise done).
enum class Sauvegarde : uint8_t { SiChangee, Toujours };
// Writes what this post changed in Utilisateur since it read it (UtilisateurLu) into the
// trainee's record as the group file holds it now, under the file's lock
// (ReporterChangementsUtilisateur), then the settings (as SauverPilote), when a trainee
// is signed in and (`quand` is Toujours, or a sign-in of this run set ForcerSauvegarde, or
// PointsExercice differs from PointsAuChargement). A record this post did not change is
// not written. The totals are recomputed first; Utilisateur then holds the record as
// written, another post's changes included. A record that is no longer the trainee's
// (MemeStagiaire: the manager gave his place to someone else, or emptied it) takes
// nothing: the trainee is told, in a message naming the group, that what he did since his
// last save could not be recorded and that he must sign in again, and nobody is signed in
// on this post any more (DeconnecterStagiaire). A group file gone is not made again, nor
// a damaged one written over: the message names it and the results stay in memory.
bool SauverResultats(Sauvegarde quand = Sauvegarde::SiChangee);
// Writes into the settings file what this post changed: the fields where Pilote differs
// from PiloteLu (the signed-in trainee, a manager's choice made here...), read and written
// under the file's lock. Every other field stays as the file holds it, another post's
// change included, and Pilote takes it: a manager's mode or password changed on another
// post is never undone here. The signed-in trainee (group file and number) stays this
// post's own; the group file and the number are one: a post that changed either writes
// both. A missing file takes the whole of Pilote.
bool SauverPilote();
// `u`, read from its group file (or written there) by this post, becomes the trainee's
// record in memory and the base of what later saves write (UtilisateurLu), totals
// recomputed; no attempt started again.
void PrendreUtilisateur(const FicheUtilisateur& u);
// Nobody is signed in on this post any more: the number 0, NomUtilisateur empty, the
// record in memory cleared (and the base of later saves with it); the next exercise or
// questionnaire in evaluation mode asks for a sign-in. Writes nothing; the next settings
// save names nobody, unless another post has signed its own trainee in since.
void DeconnecterStagiaire();
// The signed-in trainee's place, looked at in his group file now (a questionnaire run
// does so before it starts and before each answer it records): true while his record
// there is his (MemeStagiaire), whose new name, if any, this post then takes. A record
// given to someone else or emptied: told as SauverResultats tells it, nobody is signed in
// any more, the settings are saved, and false. True when nobody is signed in, and when the
// file cannot be read now (the next save that needs it says why).
bool ControlerPlace();
// Clears Utilisateur in memory, all but its Code; Nom becomes spaces. Writes nothing.
void EffacerUtilisateur();

}  // namespace shell
