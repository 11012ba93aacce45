#pragma once
// The manager password of the settings record, never kept in clear.
//
// The record keeps its 60 bytes and its layout; the password uses the 27 bytes it
// already gives: the reserved text Reserve23 (offset 23, 15 bytes) and MotDePasse
// (offset 42, 12 bytes).
//
//   Reserve23[0]       0xB2, the mark of the hashed form
//   Reserve23[1..2]    iteration count, 16-bit little-endian
//   Reserve23[3..14]   salt, 12 random bytes
//   MotDePasse[0..11]  the first 12 bytes of PBKDF2-HMAC-SHA256 over the password
//                      with that salt and count
//
// The password hashed is the typed text as the manager's password has always been
// compared: upper case (Windows-1252 upper-casing, accents included), cut after 12
// characters and padded with spaces, in Windows-1252. Case and trailing spaces thus
// never matter, leading spaces do.
//
// Settings written by earlier versions hold the password in clear in MotDePasse
// (upper case, padded with spaces) and no mark. That form is still accepted; the
// caller replaces it by the hashed form as soon as it has been typed right. A record
// whose MotDePasse is blank (spaces or never written) and carries no mark has no
// password: the manager must choose one before any manager tool opens.
#include <QByteArray>
#include <QString>

#include "shell/Fiches.h"

namespace shell {

enum class EtatMotDePasse {
    Aucun,     // nothing set yet (a fresh settings file)
    EnClair,   // the old clear form
    Chiffre,   // salted hash
};

// The typed text as it is compared: upper case, fitted to 12 characters.
QString MotDePasseAjuste(const QString& tape);
// A blank password (nothing but spaces) is never accepted as a new password.
bool MotDePasseVide(const QString& tape);

EtatMotDePasse EtatDuMotDePasse(const FichePilote& p);
// True when `tape` is the password the record holds (never true for Aucun).
bool VerifierMotDePasse(const FichePilote& p, const QString& tape);
// Stores `tape` in `p` in the hashed form, with a new salt and the current count.
void FixerMotDePasse(FichePilote& p, const QString& tape);

// Writes the two password fields of `p` (MotDePasse and Reserve23) into "pilote.kvx",
// every other byte of the file's record left as it is. False when the file could not
// be read or written; the user has then been told.
bool EcrireMotDePasse(const FichePilote& p);

// Iteration count of new hashes: about 40 ms on a current machine. Tests lower it.
int IterationsMotDePasse();
void DefinirIterationsMotDePasse(int n);  // 1 to 65535

// PBKDF2 with HMAC-SHA256 (RFC 8018), `longueur` bytes.
QByteArray Pbkdf2Sha256(const QByteArray& motDePasse, const QByteArray& sel, int iterations, int longueur);

}  // namespace shell
