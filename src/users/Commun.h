#pragma once
// What the users' windows share: placing a window, the group files of "Groupes"
// and what to tell when one is missing or incomplete.
#include <QString>

namespace plat {
class Form;
class FileListBox;
struct Acces;
}  // namespace plat

namespace users {

// A fixed top-level window: inner area (below its menu bar) of the given size in
// twips, centred on the screen.
void DisposerFenetre(plat::Form& f, int largeurInterieure, int hauteurInterieure);
// The same for a window whose outer size is given.
void DisposerFenetreExterieur(plat::Form& f, int largeur, int hauteur);

// Points a file list at the folder of the group files ("*.TZ2"). When it lists no
// file the user is told, in a box titled `titre`, what is missing (the folder or any
// group file) and false is returned.
bool ListerGroupes(plat::FileListBox& liste, const QString& titre);

// Whole user records the group file holds (0 when it is missing).
int FichesPresentes(const QString& chemin);
// Tells the user that a group file holds fewer than its 20 users, so that the missing
// ones show as empty. Nothing is said for a complete file.
void SignalerGroupeIncomplet(const QString& nomFichier, int fiches, const QString& titre);
// Tells the user that a group file could not be read, and why; a damaged one is named
// as such, and is neither shown nor changed.
void SignalerLecture(const QString& chemin, const plat::Acces& a, const QString& titre);

// Said when a new manager password was typed once and its second box left empty.
extern const QString kConfirmerMotDePasse;

// A code as it is stored: upper case, 3 characters.
QString CodeAjuste(const QString& code);
// A code a trainee can sign in with: exactly 3 characters, none of them a space.
bool CodeValide(const QString& code);
// A name or code made of spaces only, or never written.
bool Blanc(const QString& texte);

}  // namespace users
