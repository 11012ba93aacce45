/*
 * Finds the program's three data folders, builds and checks file names, counts and reads or writes
 * fixed-length records, and checks whole files before they are used. The only shared state is one
 * pair of record buffers, a question and a result, made on first use and handed out by reference.
 * Single records pass through `lire` and `ecrire`, which check the record number before the
 * platform codec is reached. CreerResultat takes the folder's lock, picks a free name through
 * NomResultatLibre and makes the file with its first record in one step. The two Controler
 * functions read the whole file through `lireTout` and then decode it record by record.
 */
#include "quizzes/Questionnaires.h"

#include <QByteArrayView>
#include <QDir>
#include <QFileInfo>

#include <algorithm>
#include <limits>
#include <optional>

#include "platform/Numeric.h"
#include "platform/Services.h"

namespace quizzes {

namespace {

struct Tampons {
    FicheQuestion question;
    FicheResultat resultat;
};
// A function-local static is built on the first call, and every later caller gets the same object.
// ReinitialiserTampons assigns a fresh Tampons over it, so references taken earlier stay valid and
// simply see zero bytes.
Tampons& tampons() {
    static Tampons t;
    return t;
}

// Wraps the path in French quotes, spaced as French typography wants, with the platform's own
// separators.
QString guillemets(const QString& s) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(s)); }

}  // namespace

FicheQuestion& QuestionQCM() { return tampons().question; }
FicheResultat& Resultat() { return tampons().resultat; }
void ReinitialiserTampons() { tampons() = Tampons{}; }

// ---------------------------------------------------------------- folders
QString DossierProgramme(const QString& nom) {
    const QDir programme(plat::ProgramFolder());
    // Hidden folders are listed too, and the first name that matches whatever its case wins.
    // Otherwise the name is joined as given, so the path may not exist yet.
    for (const QString& d : programme.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (d.compare(nom, Qt::CaseInsensitive) == 0) return programme.filePath(d);
    return programme.filePath(nom);
}
QString DossierQcm() { return DossierProgramme(QStringLiteral("Qcm")); }
QString DossierImages() { return DossierProgramme(QStringLiteral("ImQcm")); }
QString DossierResultats() { return DossierProgramme(QStringLiteral("Résultats")); }

bool AssurerDossier(const QString& chemin, const QString& titre) {
    // mkpath also makes any missing parent folders. A path held by a plain file is not a folder
    // and cannot be made, so it reaches the message.
    if (QFileInfo(chemin).isDir() || QDir().mkpath(chemin)) return true;
    plat::MsgBox(QStringLiteral("Le dossier %1 n'existe pas et ne peut pas être créé.").arg(guillemets(chemin)),
                 plat::vbExclamation, titre);
    return false;
}

// ---------------------------------------------------------------- names
bool NomDeFichierSimple(const QString& nom) {
    if (nom.trimmed().isEmpty() || nom == QLatin1String(".") || nom == QLatin1String("..")) return false;
    for (QChar c : nom)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 32) return false;
    // Catches absolute forms the character loop lets through.
    return !QDir::isAbsolutePath(nom);
}

QString CheminDans(const QString& dossier, const QString& nom) {
    if (!NomDeFichierSimple(nom)) return QString();
    const QDir d(dossier);
    // The exact spelling is tried first. The case-insensitive scan only runs when no file has that
    // spelling, and the final fallback may name a file that does not exist yet.
    if (QFileInfo(d.filePath(nom)).isFile()) return d.filePath(nom);
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden))
        if (f.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return d.filePath(nom);
}

QString NomNouveauQCM(int n) { return QStringLiteral("QCMV%1.KVX").arg(n); }

// For example, "ABCDEFGHIJKL.KVX" gives "ABCDEFGHIJ". A name of four characters or fewer gives an
// empty string because of the `max`.
QString NomCourtQCM(const QString& nomFichier) { return nomFichier.left(std::max<qsizetype>(0, nomFichier.size() - 4)).left(10); }

QString DateHeureRun(const QDateTime& quand) {
    // The pattern gives exactly 21 characters for a four-digit year. AjusterTexte fits the result
    // to that width.
    return plat::AjusterTexte(quand.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss")), 21);
}

int NumeroRun(const QDateTime& quand) {
    const QDate d = quand.date();
    const QTime t = quand.time();
    // The sum is not one-to-one: month 3 adds 30, and second 59 adds only 5. Different moments can
    // therefore give the same number, which is why NomResultatLibre moves on to later numbers.
    return d.year() + 10 * d.month() + 7 * d.day() + 6 * t.hour() + 3 * t.minute() + t.second() / 10;
}

QString PartieUtilisateur(const QString& nom15) {
    // For example, "eleve" fitted to 15 and cut to 9 gives "eleve" followed by four spaces, the
    // user part seen in "eleve    2373.kvx".
    QString p = plat::AjusterTexte(nom15, 15).left(9);
    static const QString kInterdits = QStringLiteral("/\\:*?\"<>|");
    for (QChar& c : p)
        if (c.unicode() < 32 || c.unicode() == 127 || kInterdits.contains(c)) c = QLatin1Char('_');
    if (p.startsWith(QLatin1Char('.'))) p[0] = QLatin1Char('_');
    return p;
}

QString NomFichierResultat(const QString& nom15, const QDateTime& quand) {
    return PartieUtilisateur(nom15) + QString::number(NumeroRun(quand)) + QStringLiteral(".KVX");
}

QString NomResultatLibre(const QString& dossier, const QString& nom15, const QDateTime& quand) {
    const QDir d(dossier);
    // The absolute form of the folder, used to check that each candidate's parent is this very
    // folder.
    const QString racine = QFileInfo(dossier).absoluteFilePath();
    // Names already taken, whatever their case (a file "eleve    2373.kvx" holds that run).
    QStringList pris = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    // Lowering both sides makes the lookup case-blind, so "ELEVE    2373.KVX" and "eleve
    // 2373.kvx" count as the same name.
    for (QString& p : pris) p = p.toLower();
    const QString partie = PartieUtilisateur(nom15);
    // Tries the run number and then up to 99,999 numbers after it. The first name not already
    // listed is returned, and an empty string comes back when all are taken.
    for (int n = NumeroRun(quand); n < NumeroRun(quand) + 100000; ++n) {
        const QString nom = partie + QString::number(n) + QStringLiteral(".KVX");
        // The user part could make a name that is not plain. It then stays so for every number, so
        // the search stops here.
        if (!NomDeFichierSimple(nom)) return QString();
        // Never outside the folder, whatever the name holds.
        if (QFileInfo(d.filePath(nom)).absolutePath() != racine) return QString();
        if (!pris.contains(nom.toLower())) return nom;
    }
    return QString();
}

// ---------------------------------------------------------------- counts
Compte CompterEnregistrements(const QString& chemin, int longueurEnregistrement) {
    Compte c;
    const QFileInfo fi(chemin);
    if (!fi.isFile()) return c;
    c.longueur = fi.size();
    // `longueurEnregistrement` must be positive. For example, 250 bytes with records of 100 give 2
    // whole records and a count of 2, since 2.5 rounds to even, and are damaged. 350 bytes give 3
    // whole records and a count of 4.
    c.complets = c.longueur / longueurEnregistrement;
    c.nombre = static_cast<qint64>(plat::RoundHalfEven(static_cast<double>(c.longueur) / longueurEnregistrement));
    c.endommage = c.longueur % longueurEnregistrement != 0;
    return c;
}

// ---------------------------------------------------------------- records
namespace {

plat::Acces numeroValide(qint64 n, int longueur) {
    // Keeps n×longueur within int. The narrowing to int in `lire` and `ecrire` then loses nothing:
    // with 100-byte records the highest number is 21,474,836.
    if (n < 1 || n > std::numeric_limits<int>::max() / longueur)
        return plat::Acces::echec(QStringLiteral("numéro d'enregistrement %1 incorrect").arg(n));
    return {};
}

template <class Fiche>
plat::Acces lire(const QString& chemin, const plat::Codec<Fiche>& codec, qint64 n, Fiche& f) {
    if (plat::Acces a = numeroValide(n, codec.longueur()); !a) return a;
    const QFileInfo fi(chemin);
    // An incomplete last record is blank, not half a question.
    if (fi.isFile() && n * codec.longueur() > fi.size()) {
        f = Fiche{};
        return {};
    }
    return plat::LireFiche(chemin, codec, static_cast<int>(n), f);
}

template <class Fiche>
plat::Acces ecrire(const QString& chemin, const plat::Codec<Fiche>& codec, qint64 n, const Fiche& f) {
    if (plat::Acces a = numeroValide(n, codec.longueur()); !a) return a;
    // No length check is made here, so writing past the end is left to EcrireFiche.
    return plat::EcrireFiche(chemin, codec, static_cast<int>(n), f);
}

}  // namespace

plat::Acces LireQuestion(const QString& chemin, qint64 n, FicheQuestion& q) { return lire(chemin, CodecQuestion(), n, q); }
plat::Acces EcrireQuestion(const QString& chemin, qint64 n, const FicheQuestion& q) {
    return ecrire(chemin, CodecQuestion(), n, q);
}
plat::Acces LireResultat(const QString& chemin, qint64 n, FicheResultat& r) { return lire(chemin, CodecResultat(), n, r); }
plat::Acces EcrireResultat(const QString& chemin, qint64 n, const FicheResultat& r) {
    return ecrire(chemin, CodecResultat(), n, r);
}

QString CreerResultat(const QString& dossier, const QString& nom15, const QDateTime& quand, qint64 numero,
                      const FicheResultat& premiere, plat::Acces& a) {
    if (a = numeroValide(numero, LongueurResultat); !a) return QString();
    QByteArray contenu;
    // The first answer is encoded at position `numero` in the new file's content. Per the header,
    // the records before it stay blank.
    plat::PoserEnregistrement(contenu, LongueurResultat, static_cast<int>(numero), CodecResultat().encoder(premiere));
    // The listing (names taken whatever their case) and the making of the file, alone.
    const plat::VerrouFichier verrou(QDir::cleanPath(dossier));
    // When the lock cannot be had, its own reason is handed back and nothing is created.
    if (!verrou) {
        a = verrou.acces();
        return QString();
    }
    for (int essai = 0; essai < 100; ++essai) {
        const QString nom = NomResultatLibre(dossier, nom15, quand);
        if (nom.isEmpty()) {
            // An empty name with a successful Acces means that no name was free. The caller can
            // tell this apart from a failed access.
            a = {};
            return QString();
        }
        bool existe = false;
        // CreerFichier fails and sets `existe` when the name is already taken. The loop then lists
        // the folder again and tries the next free name, up to 100 times.
        a = plat::CreerFichier(QDir(dossier).filePath(nom), contenu, existe);
        if (a) return nom;
        // Any other failure ends the search, with `a` saying why.
        if (!existe) return QString();
    }
    return QString();
}

// ---------------------------------------------------------------- checks
namespace {

// A right answer's letter: a to d, or in upper case (which never scores but is still a
// letter); a blank one marks none.
bool lettreAdmise(unsigned char lettre) {
    // A zero byte or a space means that no right answer is marked.
    return lettre == 0 || lettre == ' ' || QByteArrayView("abcdABCD").contains(static_cast<char>(lettre));
}

// What is wrong with a question; empty when it reads as one.
QString defautQuestion(const FicheQuestion& q) {
    struct Texte { bool lisible; const char* nom; };
    const Texte textes[] = {
        {plat::TexteLisible(q.Question), "le texte de la question"}, {plat::TexteLisible(q.ReponseA), "la réponse A"},
        {plat::TexteLisible(q.ReponseB), "la réponse B"},            {plat::TexteLisible(q.ReponseC), "la réponse C"},
        {plat::TexteLisible(q.ReponseD), "la réponse D"},            {plat::TexteLisible(q.Image), "le nom de l'image"},
        {plat::TexteLisible(q.Theme), "le thème"},
    };
    // The texts are checked in the order listed, and only the first unreadable one is reported.
    for (const Texte& t : textes)
        if (!t.lisible)
            return QStringLiteral("%1 contient des caractères qui ne sont pas du texte").arg(QString::fromUtf8(t.nom));
    // Only the first byte of the letter field is judged.
    if (!lettreAdmise(q.BonneReponse.octets[0])) return QStringLiteral("la lettre de la bonne réponse n'est pas a, b, c ou d");
    return QString();
}

// What is wrong with a scored answer; empty when it reads as one.
QString defautResultat(const QByteArray& octets) {
    struct Nom { const char* champ; const char* mots; };
    static constexpr Nom kNoms[] = {
        {"NomUtilisateur", "le nom de l'utilisateur"}, {"Questionnaire", "le nom du questionnaire"},
        {"DateHeure", "la date"}, {"Theme", "le thème"}, {"BonneReponse", "la bonne réponse"},
        {"ReponseUtilisateur", "la réponse donnée"},
    };
    // The codec names the first field that does not read as text. Its name is turned into French
    // words when it is listed, and shown raw otherwise.
    if (const plat::Champ* c = CodecResultat().champInvalide(octets)) {
        QString mots = QString::fromUtf8(c->nom);
        for (const Nom& n : kNoms)
            if (qstrcmp(n.champ, c->nom) == 0) mots = QString::fromUtf8(n.mots);
        return QStringLiteral("%1 contient des caractères qui ne sont pas du texte").arg(mots);
    }
    const FicheResultat r = CodecResultat().decoder(octets);
    // These checks only run on a record whose texts all read. The first one that fails is the one
    // reported.
    if (r.NumQuestion < 1) return QStringLiteral("le numéro de la question vaut %1").arg(r.NumQuestion);
    if (!QByteArrayView("abcd").contains(static_cast<char>(r.ReponseUtilisateur.octets[0])))
        return QStringLiteral("la réponse donnée n'est pas a, b, c ou d");
    if (!lettreAdmise(r.BonneReponse.octets[0])) return QStringLiteral("la lettre de la bonne réponse n'est pas a, b, c ou d");
    if (r.Points != 0 && r.Points != 10) return QStringLiteral("les points valent %1 au lieu de 0 ou 10").arg(r.Points);
    return QString();
}

bool queDesZeros(const QByteArray& b) {
    // An empty array passes as well, since `all_of` over nothing is true. Each caller therefore
    // tests emptiness first.
    return std::all_of(b.begin(), b.end(), [](char c) { return c == 0; });
}

}  // namespace

QString TexteAdmis(const QString& t) {
    QString s = t;
    for (QChar& c : s)
        if (!plat::CaractereDeTexte(c)) c = QLatin1Char(' ');
    return s;
}

namespace {
// The whole file, when it may be read: a file that is no plain file or far too big is
// judged on that alone; a missing or unreadable one is not judged (its reading says why).
std::optional<Controle> lireTout(const QString& chemin, QByteArray& tout) {
    if (const plat::Acces a = plat::LireFichier(chemin, tout); !a)
        return a.endommage.isEmpty() ? Controle{} : Controle{0, a.endommage};
    if (!QFileInfo(chemin).isFile()) return Controle{};
    // `nullopt` means the content in `tout` must now be inspected record by record.
    return std::nullopt;
}
}  // namespace

Controle ControlerQuestionnaire(const QString& chemin) {
    QByteArray tout;
    if (const auto c = lireTout(chemin, tout)) return *c;
    // Zeros where a whole file was: what a disk gives back of a file it lost.
    if (!tout.isEmpty() && queDesZeros(tout)) return {0, QStringLiteral("il ne contient que des octets nuls")};
    // The condition lets in the incomplete last record. An empty file makes no pass and is
    // accepted.
    for (qint64 n = 1; (n - 1) * LongueurQuestion < tout.size(); ++n) {
        QByteArray b = tout.mid((n - 1) * LongueurQuestion, LongueurQuestion);
        // The incomplete last record as far as it goes: a questionnaire cut short passes.
        b.append(QByteArray(LongueurQuestion - b.size(), '\0'));
        if (const QString d = defautQuestion(CodecQuestion().decoder(b)); !d.isEmpty()) return {n, d};
    }
    return {};
}

Controle ControlerResultats(const QString& chemin) {
    QByteArray tout;
    if (const auto c = lireTout(chemin, tout)) return *c;
    // A run's file is made with its first answer: an empty one is what a disk gives back
    // of a file it lost, not a run.
    if (tout.isEmpty()) return {0, QStringLiteral("il est vide : il ne contient aucune réponse")};
    if (queDesZeros(tout)) return {0, QStringLiteral("il ne contient que des octets nuls")};
    // Whole records only: an incomplete last one is said apart (SignalerEndommage).
    for (qint64 n = 1; n * LongueurResultat <= tout.size(); ++n)
        if (const QString d = defautResultat(tout.mid((n - 1) * LongueurResultat, LongueurResultat)); !d.isEmpty())
            return {n, d};
    return {};
}

namespace {
// "Le fichier « X » n'est pas un questionnaire : dans sa question 2, la réponse B..."
QString motifDuControle(const Controle& c, const char* enregistrement) {
    // For example, record 2 gives "dans sa question 2, …", while 0 leaves the reason alone.
    return c.question > 0 ? QStringLiteral("dans sa %1 %2, %3").arg(QString::fromUtf8(enregistrement)).arg(c.question).arg(c.raison)
                          : c.raison;
}
}  // namespace

void SignalerPasUnQuestionnaire(const QString& nom, const Controle& c, const QString& titre) {
    plat::MsgBox(QStringLiteral("Le fichier « %1 » n'est pas un questionnaire : %2.\n\n"
                                "Choisissez un autre questionnaire.")
                     .arg(nom, motifDuControle(c, "question")),
                 plat::vbExclamation, titre);
}

void SignalerResultatsEndommages(const QString& chemin, const Controle& c, const QString& titre) {
    plat::MsgBox(QStringLiteral("Le fichier de résultats %1 est endommagé : %2.\n\n"
                                "Il n'est pas montré et reste tel quel.")
                     .arg(guillemets(chemin), motifDuControle(c, "réponse")),
                 plat::vbExclamation, titre);
}

void SignalerEchec(const QString& quoi, const QString& chemin, const plat::Acces& a, const QString& titre) {
    plat::MsgBox(QStringLiteral("%1 le fichier %2 :\n%3.").arg(quoi, guillemets(chemin), a.raison), plat::vbExclamation,
                 titre);
}

void SignalerEndommage(const QString& chemin, const QString& titre) {
    plat::MsgBox(QStringLiteral("Le fichier %1 est endommagé : son dernier enregistrement est incomplet et se lit "
                                "comme un enregistrement vide.")
                     .arg(guillemets(chemin)),
                 plat::vbExclamation, titre);
}

QString Nettoye(const QString& t) {
    qsizetype debut = 0, fin = t.size();
    // NUL counts as blank here, so "  Oui" followed by zero bytes gives "Oui". A text with nothing
    // but blanks gives an empty string.
    auto blanc = [](QChar c) { return c.isSpace() || c.unicode() == 0; };
    while (debut < fin && blanc(t[debut])) ++debut;
    while (fin > debut && blanc(t[fin - 1])) --fin;
    return t.mid(debut, fin - debut);
}

}  // namespace quizzes
