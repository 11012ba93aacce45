#pragma once
// The files of the questionnaires: their folders under the program folder, the names
// of new questionnaires and of result files, counts taken from file lengths, and one
// question or one result read or written per access (the file is opened and closed
// each time; nothing stays open between two events).
//
//   "Qcm"        questionnaires "<name>.KVX", FicheQuestion records
//   "ImQcm"      the pictures the questions name, and the editor's banner
//   "Résultats"  one file of FicheResultat records per run in evaluation mode
//
// Folder and file names are matched whatever their case ("QCM" is the folder "Qcm").
// Lengths and counts are 64-bit: a file of any size is counted without overflow. A
// file whose length is not a whole number of records is damaged: its count is the
// length divided by the record length, rounded to the nearest (halves to even), and
// its incomplete last record reads as blank.
#include <QDateTime>
#include <QString>

#include "platform/Records.h"
#include "quizzes/FichesQCM.h"

namespace quizzes {

// ---------------------------------------------------------------- shared buffers
// The question buffer of the runner, the chooser and the editor, and the result
// buffer of the runner and the report: one of each for the whole run.
FicheQuestion& QuestionQCM();
FicheResultat& Resultat();
// Both back to zero bytes (between tests).
void ReinitialiserTampons();

// ---------------------------------------------------------------- folders
// The folder of that name directly under the program folder, the existing one
// whatever its case, else spelt as given. No separator at the end.
QString DossierProgramme(const QString& nom);
QString DossierQcm();
QString DossierImages();
QString DossierResultats();
// Makes the folder when it is missing. When it cannot be made the user is told, in a
// box titled `titre`, and false is returned.
bool AssurerDossier(const QString& chemin, const QString& titre);

// ---------------------------------------------------------------- names
// A plain file name: not blank, not "." or "..", no folder part, no drive, no control character.
bool NomDeFichierSimple(const QString& nom);
// `nom` in `dossier`: the existing entry whatever its case, else spelt as given; empty
// when `nom` is not a plain file name.
QString CheminDans(const QString& dossier, const QString& nom);
// "QCMV" n ".KVX".
QString NomNouveauQCM(int n);
// The questionnaire's name as a result records it: the name less its last four
// characters (the extension), cut to 10 characters.
QString NomCourtQCM(const QString& nomFichier);

// "13/12/2009 - 14:23:05": the date and time a result record carries.
QString DateHeureRun(const QDateTime& quand);
// The number of a run's file name: year + 10 x month + 7 x day + 6 x hours +
// 3 x minutes + the tens of the seconds.
int NumeroRun(const QDateTime& quand);
// The user part of a result file name: the first 9 characters of the 15-character
// name field (trailing spaces kept), each character a file name cannot hold (folder
// separators, ':', '*', '?', '"', '<', '>', '|', control characters) and a leading
// '.' (a hidden file) replaced by '_'.
QString PartieUtilisateur(const QString& nom15);
// The file name of a run by the rule: user part, run number, ".KVX".
QString NomFichierResultat(const QString& nom15, const QDateTime& quand);
// The name a new run takes in `dossier`: the rule's name when no file has it, else
// the same with the next free number, so that an earlier run is never written over.
// Empty when no safe name exists inside `dossier`.
QString NomResultatLibre(const QString& dossier, const QString& nom15, const QDateTime& quand);
// The result file of a new run made in `dossier` with its first answer `premiere` as record
// `numero` (the records before it blank), under
// the folder's lock, in one step that fails when a file of that name exists: the next free
// name is then taken. So two posts answering at the same moment for trainees whose names
// begin alike never share one file, and a file is never left empty. Its name, or empty
// when none could be made (`a` then says why, when something failed).
QString CreerResultat(const QString& dossier, const QString& nom15, const QDateTime& quand, qint64 numero,
                      const FicheResultat& premiere, plat::Acces& a);

// ---------------------------------------------------------------- counts
struct Compte {
    qint64 longueur = 0;   // bytes; 0 for a missing file
    qint64 nombre = 0;     // records, rounded as above
    qint64 complets = 0;   // whole records
    bool endommage = false;
};
Compte CompterEnregistrements(const QString& chemin, int longueurEnregistrement);

// ---------------------------------------------------------------- records
// Record n (from 1). Past the end, or incomplete, it reads as zero bytes (blank).
plat::Acces LireQuestion(const QString& chemin, qint64 n, FicheQuestion& q);
plat::Acces EcrireQuestion(const QString& chemin, qint64 n, const FicheQuestion& q);
plat::Acces LireResultat(const QString& chemin, qint64 n, FicheResultat& r);
plat::Acces EcrireResultat(const QString& chemin, qint64 n, const FicheResultat& r);

// ---------------------------------------------------------------- checks
// Whether a file reads as a questionnaire: every record, the incomplete last one as
// far as it goes, holds texts (printable Windows-1252 characters, tabs and line
// breaks, padded with spaces, or zero bytes after the text as in a field never set)
// and a right letter a to d (or A to D, which never scores, or none). A picture, a
// program or random bytes fail at their first record; a file of nothing but zero
// bytes fails as a whole.
struct Controle {
    qint64 question = 0;  // the first record that does not read as one (from 1); 0: the file as a whole
    QString raison;       // what is wrong with it; empty when the file reads as it should
    bool ok() const { return raison.isEmpty(); }
};
// A file that cannot be opened is not judged here: the reading says why it fails. One
// that is no plain file (a pipe, a device) or far too big is not read: that is what is
// wrong with it.
Controle ControlerQuestionnaire(const QString& chemin);
// Whether a file reads as the result of a run (made with its first answer): not empty,
// not nothing but zero bytes, and every whole record holding texts as above, a question number from 1, an answer given a to d, a
// right letter as in a questionnaire, and 0 or 10 points (`question` is then the answer's
// number). An incomplete last record is not judged here (SignalerEndommage).
Controle ControlerResultats(const QString& chemin);
// The text with every character a question may not hold (a control character other
// than the tab and the line breaks a box of several lines gives) made a space.
QString TexteAdmis(const QString& t);
// Tells the user that the file `nom` of the folder "Qcm" is not a questionnaire and
// why; it is not used.
void SignalerPasUnQuestionnaire(const QString& nom, const Controle& c, const QString& titre);
// Tells the user that the result file `chemin` is damaged and why; it is not shown.
void SignalerResultatsEndommages(const QString& chemin, const Controle& c, const QString& titre);

// Tells the user, in a box titled `titre`, that `quoi` could not be done with the
// file `chemin`, and why.
void SignalerEchec(const QString& quoi, const QString& chemin, const plat::Acces& a, const QString& titre);
// Tells the user that the file is damaged (its last record is incomplete).
void SignalerEndommage(const QString& chemin, const QString& titre);

// A text without the spaces and zero bytes around it.
QString Nettoye(const QString& t);
template <int N>
QString Nettoye(const TexteFixe<N>& t) {
    return Nettoye(t.texte());
}

}  // namespace quizzes
