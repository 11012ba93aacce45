#include "quizzes/Questionnaires.h"

#include <QByteArrayView>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <limits>

#include "platform/Cp1252.h"
#include "platform/Numeric.h"
#include "platform/Services.h"

namespace quizzes {

namespace {

struct Tampons {
    FicheQuestion question;
    FicheResultat resultat;
};
Tampons& tampons() {
    static Tampons t;
    return t;
}

QString guillemets(const QString& s) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(s)); }

}  // namespace

FicheQuestion& QuestionQCM() { return tampons().question; }
FicheResultat& Resultat() { return tampons().resultat; }
void ReinitialiserTampons() { tampons() = Tampons{}; }

// ---------------------------------------------------------------- folders
QString DossierProgramme(const QString& nom) {
    const QDir programme(plat::ProgramFolder());
    for (const QString& d : programme.entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (d.compare(nom, Qt::CaseInsensitive) == 0) return programme.filePath(d);
    return programme.filePath(nom);
}
QString DossierQcm() { return DossierProgramme(QStringLiteral("Qcm")); }
QString DossierImages() { return DossierProgramme(QStringLiteral("ImQcm")); }
QString DossierResultats() { return DossierProgramme(QStringLiteral("Résultats")); }

bool AssurerDossier(const QString& chemin, const QString& titre) {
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
    return !QDir::isAbsolutePath(nom);
}

QString CheminDans(const QString& dossier, const QString& nom) {
    if (!NomDeFichierSimple(nom)) return QString();
    const QDir d(dossier);
    if (QFileInfo(d.filePath(nom)).isFile()) return d.filePath(nom);
    for (const QString& f : d.entryList(QDir::Files | QDir::Hidden))
        if (f.compare(nom, Qt::CaseInsensitive) == 0) return d.filePath(f);
    return d.filePath(nom);
}

QString NomNouveauQCM(int n) { return QStringLiteral("QCMV%1.KVX").arg(n); }

QString NomCourtQCM(const QString& nomFichier) { return nomFichier.left(std::max<qsizetype>(0, nomFichier.size() - 4)).left(10); }

QString DateHeureRun(const QDateTime& quand) {
    return plat::AjusterTexte(quand.toString(QStringLiteral("dd/MM/yyyy - HH:mm:ss")), 21);
}

int NumeroRun(const QDateTime& quand) {
    const QDate d = quand.date();
    const QTime t = quand.time();
    return d.year() + 10 * d.month() + 7 * d.day() + 6 * t.hour() + 3 * t.minute() + t.second() / 10;
}

QString PartieUtilisateur(const QString& nom15) {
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
    const QString racine = QFileInfo(dossier).absoluteFilePath();
    // Names already taken, whatever their case (a file "eleve    2373.kvx" holds that run).
    QStringList pris = d.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (QString& p : pris) p = p.toLower();
    const QString partie = PartieUtilisateur(nom15);
    for (int n = NumeroRun(quand); n < NumeroRun(quand) + 100000; ++n) {
        const QString nom = partie + QString::number(n) + QStringLiteral(".KVX");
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
    c.complets = c.longueur / longueurEnregistrement;
    c.nombre = static_cast<qint64>(plat::RoundHalfEven(static_cast<double>(c.longueur) / longueurEnregistrement));
    c.endommage = c.longueur % longueurEnregistrement != 0;
    return c;
}

// ---------------------------------------------------------------- records
namespace {

template <class Fiche>
plat::Acces lire(const QString& chemin, const plat::Codec<Fiche>& codec, qint64 n, Fiche& f) {
    if (n < 1 || n > std::numeric_limits<int>::max() / codec.longueur())
        return plat::Acces::echec(QStringLiteral("numéro d'enregistrement %1 incorrect").arg(n));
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
    if (n < 1 || n > std::numeric_limits<int>::max() / codec.longueur())
        return plat::Acces::echec(QStringLiteral("numéro d'enregistrement %1 incorrect").arg(n));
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

// ---------------------------------------------------------------- checks
namespace {

bool caractereAdmis(QChar c) {
    return c.category() != QChar::Other_Control || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

// A text field: characters the code page shows, then nothing but zero bytes, if any.
template <int N>
bool texteLisible(const TexteFixe<N>& t) {
    int fin = N;
    while (fin > 0 && t.octets[fin - 1] == 0) --fin;
    for (int i = 0; i < fin; ++i)
        if (t.octets[i] == 0 || !caractereAdmis(plat::Cp1252ToUnicode(t.octets[i]))) return false;
    return true;
}

// What is wrong with a question; empty when it reads as one.
QString defautQuestion(const FicheQuestion& q) {
    struct Texte { bool lisible; const char* nom; };
    const Texte textes[] = {
        {texteLisible(q.Question), "le texte de la question"}, {texteLisible(q.ReponseA), "la réponse A"},
        {texteLisible(q.ReponseB), "la réponse B"},            {texteLisible(q.ReponseC), "la réponse C"},
        {texteLisible(q.ReponseD), "la réponse D"},            {texteLisible(q.Image), "le nom de l'image"},
        {texteLisible(q.Theme), "le thème"},
    };
    for (const Texte& t : textes)
        if (!t.lisible)
            return QStringLiteral("%1 contient des caractères qui ne sont pas du texte").arg(QString::fromUtf8(t.nom));
    // A letter in upper case never scores but is still a letter; a blank one marks none.
    const unsigned char lettre = q.BonneReponse.octets[0];
    if (lettre != 0 && lettre != ' ' && !QByteArrayView("abcdABCD").contains(static_cast<char>(lettre)))
        return QStringLiteral("la lettre de la bonne réponse n'est pas a, b, c ou d");
    return QString();
}

}  // namespace

QString TexteAdmis(const QString& t) {
    QString s = t;
    for (QChar& c : s)
        if (!caractereAdmis(c)) c = QLatin1Char(' ');
    return s;
}

Controle ControlerQuestionnaire(const QString& chemin) {
    QFile f(chemin);
    if (!f.open(QIODevice::ReadOnly)) return {};
    for (qint64 n = 1;; ++n) {
        QByteArray b = f.read(LongueurQuestion);
        if (b.isEmpty()) return {};
        // The incomplete last record as far as it goes: a questionnaire cut short passes.
        b.append(QByteArray(LongueurQuestion - b.size(), '\0'));
        if (const QString d = defautQuestion(CodecQuestion().decoder(b)); !d.isEmpty()) return {n, d};
    }
}

void SignalerPasUnQuestionnaire(const QString& nom, const Controle& c, const QString& titre) {
    plat::MsgBox(QStringLiteral("Le fichier « %1 » n'est pas un questionnaire : dans sa question %2, %3.\n\n"
                                "Choisissez un autre questionnaire.")
                     .arg(nom)
                     .arg(c.question)
                     .arg(c.raison),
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
    auto blanc = [](QChar c) { return c.isSpace() || c.unicode() == 0; };
    while (debut < fin && blanc(t[debut])) ++debut;
    while (fin > debut && blanc(t[fin - 1])) --fin;
    return t.mid(debut, fin - debut);
}

}  // namespace quizzes
