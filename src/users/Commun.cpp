/*
 * Sizes and centres the users' windows from twips. Points a file list at the "Groupes" folder,
 * counts the whole records a group file holds, and builds the warning boxes for a missing, short
 * or unreadable group. It also normalises and checks trainee codes. ListerGroupes, FichesPresentes
 * and SignalerGroupeIncomplet are meant to be used in turn: list, count, then warn with that
 * count.
 */
#include "users/Commun.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>

#include <algorithm>

#include "platform/Controls.h"
#include "platform/Cp1252.h"
#include "platform/Records.h"
#include "platform/Services.h"
#include "shell/Fiches.h"
#include "shell/M_Vrok2.h"

namespace users {

using namespace shell;

namespace {

void centrer(plat::Form& f) {
    const QScreen* ecran = QGuiApplication::primaryScreen();
    if (!ecran) return;
    const QRect zone = ecran->availableGeometry();
    // frameGeometry includes the title bar and borders, so the whole window is centred, not just
    // its inner area.
    const QSize taille = f.frameGeometry().size();
    // Example: a zone 1920 wide at x 0 and a window 800 wide gives x 560. A window 2000 wide gives
    // -60, clamped to 0, so its left edge stays on screen.
    f.move(zone.x() + std::max(0, (zone.width() - taille.width()) / 2),
           zone.y() + std::max(0, (zone.height() - taille.height()) / 2));
}

}  // namespace

void DisposerFenetre(plat::Form& f, int largeurInterieure, int hauteurInterieure) {
    // The height adds the inner area's vertical offset as the form reports it, so the requested
    // twips stay usable below the menu bar.
    f.setFixedSize(plat::TwipsToPixels(largeurInterieure),
                   plat::TwipsToPixels(hauteurInterieure) + f.clientOriginPx().y());
    centrer(f);
}

void DisposerFenetreExterieur(plat::Form& f, int largeur, int hauteur) {
    // Border and title thickness, taken from the window as it is now, so the outer size in twips
    // becomes the inner size setFixedSize expects.
    const QSize cadre = f.frameGeometry().size() - f.size();
    f.setFixedSize(plat::TwipsSize(largeur, hauteur) - cadre);
    centrer(f);
}

bool ListerGroupes(plat::FileListBox& liste, const QString& titre) {
    const QString dossier = Vrok().DossierGroupes;
    liste.setPattern(QStringLiteral("*.TZ2"));
    liste.setPath(dossier);
    // A missing folder also lists nothing, which is why the message below checks which case it is.
    if (liste.ListCount() > 0) return true;
    const QString texte =
        QDir(dossier).exists()
            ? QStringLiteral("Le dossier « Groupes » du programme ne contient aucun fichier de groupe (.TZ2).")
            : QStringLiteral("Le dossier « Groupes » est introuvable dans le dossier du programme.");
    plat::MsgBox(texte + QStringLiteral("\n\nAucun groupe d'utilisateurs ne peut être ouvert."), plat::vbExclamation,
                 titre);
    return false;
}

int FichesPresentes(const QString& chemin) {
    const QFileInfo fi(chemin);
    if (!fi.isFile()) return 0;
    // Integer division drops a partly written record at the end: a file of 3 records plus a few
    // bytes counts 3. min caps an oversized file at NombreUtilisateurs.
    return static_cast<int>(std::min<qint64>(NombreUtilisateurs, fi.size() / LongueurUtilisateur));
}

void SignalerGroupeIncomplet(const QString& nomFichier, int fiches, const QString& titre) {
    if (fiches >= NombreUtilisateurs) return;
    // Zero or less reads "aucun", 1 gets the singular wording, anything else the count.
    const QString contenu = fiches <= 0 ? QStringLiteral("ne contient aucun utilisateur")
                            : fiches == 1 ? QStringLiteral("ne contient qu'un utilisateur sur 20")
                                          : QStringLiteral("ne contient que %1 utilisateurs sur 20").arg(fiches);
    plat::MsgBox(QStringLiteral("Le fichier de groupe « %1 » %2 : les utilisateurs manquants sont montrés vides.")
                     .arg(nomFichier, contenu),
                 plat::vbExclamation, titre);
}

void SignalerLecture(const QString& chemin, const plat::Acces& a, const QString& titre) {
    // A non-empty endommage takes priority over raison: a damaged file gets its own wording, and
    // raison is not shown.
    if (!a.endommage.isEmpty()) {
        plat::MsgBox(QStringLiteral("Le fichier de groupe\n« %1 »\nest endommagé : %2.\n\nIl n'est ni montré ni modifié ; "
                                    "remplacez-le par une copie en bon état.")
                         .arg(QDir::toNativeSeparators(chemin), a.endommage),
                     plat::vbExclamation, titre);
        return;
    }
    plat::MsgBox(QStringLiteral("Impossible de lire le fichier de groupe\n« %1 » :\n%2.")
                     .arg(QDir::toNativeSeparators(chemin), a.raison),
                 plat::vbExclamation, titre);
}

const QString kConfirmerMotDePasse =
    QStringLiteral("Veuillez taper le nouveau mot de passe une seconde fois, dans la case du dessous, pour le confirmer.");

// Upper-cased in the Cp1252 sense, then fitted to 3 characters by AjusterTexte.
QString CodeAjuste(const QString& code) { return plat::AjusterTexte(plat::UpperCp1252(code), 3); }

bool CodeValide(const QString& code) {
    // Null characters are refused like spaces, so a code read from a never-written record is never
    // valid.
    return code.size() == 3 && std::none_of(code.begin(), code.end(), [](QChar c) { return c.isSpace() || c.isNull(); });
}

bool Blanc(const QString& texte) {
    // An empty string counts as blank, as does one mixing spaces and null characters.
    return std::all_of(texte.begin(), texte.end(), [](QChar c) { return c == QLatin1Char(' ') || c.isNull(); });
}

}  // namespace users
