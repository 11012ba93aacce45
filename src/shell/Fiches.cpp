#include "shell/Fiches.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>
#include <QtGlobal>

#include <algorithm>

#include "platform/Numeric.h"
#include "platform/Services.h"
#include "shell/Chaine.h"
#include "shell/M_Vrok2.h"
#include "shell/MotDePasse.h"

namespace shell {

using plat::Champ;
using plat::ChampDe;
using plat::ChampRepete;

// ---------------------------------------------------------------- layouts
namespace {

using P = FichePilote;
constexpr Champ kChampsPilote[] = {
    ChampDe<&P::Reserve0>("Reserve0", 0),
    ChampDe<&P::EfficaciteMini>("EfficaciteMini", 2),
    ChampDe<&P::FichierGroupe>("FichierGroupe", 6),
    ChampDe<&P::Langue>("Langue", 21),
    ChampDe<&P::Reserve23>("Reserve23", 23),
    ChampDe<&P::Reserve38>("Reserve38", 38),
    ChampDe<&P::ModeEvaluation>("ModeEvaluation", 40),
    ChampDe<&P::MotDePasse>("MotDePasse", 42),
    ChampDe<&P::NumUtilisateur>("NumUtilisateur", 54),
    ChampDe<&P::DernierNumQCM>("DernierNumQCM", 56),
    ChampDe<&P::Reserve58>("Reserve58", 58),
};

using U = FicheUtilisateur;
// Reserved blocks: 26 bytes from offset 122; the eighth, cut by the end of the record,
// holds its first integer only.
constexpr int kBlocs = 122, kPasBloc = 26;
constexpr Champ kChampsUtilisateur[] = {
    ChampDe<&U::Code>("Code", 0),
    ChampDe<&U::Nom>("Nom", 3),
    ChampDe<&U::TotalPossible>("TotalPossible", 18),
    ChampDe<&U::TotalObtenu>("TotalObtenu", 20),
    ChampDe<&U::Efficacite>("Efficacite", 22),
    ChampDe<&U::EfficaciteBarre>("EfficaciteBarre", 26),
    ChampDe<&U::EtapeParcours>("EtapeParcours", 30),
    ChampDe<&U::DerniereQuestionSimpAll>("DerniereQuestionSimpAll", 32),
    ChampDe<&U::PointsSimpAll>("PointsSimpAll", 34),
    ChampDe<&U::MaxSimpAll>("MaxSimpAll", 36),
    ChampDe<&U::Ex1Fait>("Ex1Fait", 38),
    ChampDe<&U::Ex2Fait>("Ex2Fait", 40),
    ChampDe<&U::DerniereQuestionVV>("DerniereQuestionVV", 42),
    ChampDe<&U::PointsVV>("PointsVV", 44),
    ChampDe<&U::MaxVV>("MaxVV", 46),
    ChampDe<&U::Ex3Fait>("Ex3Fait", 48),
    ChampDe<&U::Ex4Fait>("Ex4Fait", 50),
    ChampDe<&U::DerniereQuestionTel>("DerniereQuestionTel", 52),
    ChampDe<&U::PointsTel>("PointsTel", 54),
    ChampDe<&U::MaxTel>("MaxTel", 56),
    ChampDe<&U::Ex5Fait>("Ex5Fait", 58),
    ChampDe<&U::Ex6Fait>("Ex6Fait", 60),
    ChampDe<&U::Ex7Fait>("Ex7Fait", 62),
    ChampDe<&U::Ex8Fait>("Ex8Fait", 64),
    ChampDe<&U::Reserve66>("Reserve66", 66),
    ChampDe<&U::PointsChauf>("PointsChauf", 68),
    ChampDe<&U::MaxChauf>("MaxChauf", 70),
    ChampDe<&U::Ex9Fait>("Ex9Fait", 72),
    ChampRepete<U>("ReserveEntiers", 74, 24, 2, [](U& f, int i) { return &f.ReserveEntiers[i]; }),
    ChampRepete<U>("ReserveBlocs.Texte6", kBlocs, 8, kPasBloc, [](U& f, int i) { return &f.ReserveBlocs[i].Texte6; }),
    ChampRepete<U>("ReserveBlocs.Texte10", kBlocs + 6, 8, kPasBloc, [](U& f, int i) { return &f.ReserveBlocs[i].Texte10; }),
    ChampRepete<U>("ReserveBlocs.Reel", kBlocs + 16, 8, kPasBloc, [](U& f, int i) { return &f.ReserveBlocs[i].Reel; }),
    ChampRepete<U>("ReserveBlocs.Entiers(1)", kBlocs + 20, 8, kPasBloc, [](U& f, int i) { return &f.ReserveBlocs[i].Entiers[0]; }),
    ChampRepete<U>("ReserveBlocs.Entiers(2)", kBlocs + 22, 7, kPasBloc, [](U& f, int i) { return &f.ReserveBlocs[i].Entiers[1]; }),
    ChampRepete<U>("ReserveBlocs.Entiers(3)", kBlocs + 24, 7, kPasBloc, [](U& f, int i) { return &f.ReserveBlocs[i].Entiers[2]; }),
};

constexpr plat::Codec<FichePilote> kCodecPilote{LongueurPilote, kChampsPilote};
constexpr plat::Codec<FicheUtilisateur> kCodecUtilisateur{LongueurUtilisateur, kChampsUtilisateur};

}  // namespace

const plat::Codec<FichePilote>& CodecPilote() { return kCodecPilote; }
const plat::Codec<FicheUtilisateur>& CodecUtilisateur() { return kCodecUtilisateur; }

// ---------------------------------------------------------------- attempts
namespace {
constexpr size_t kIndiceMarque = 2 * NombreTentatives;
static_assert(kIndiceMarque < std::tuple_size_v<decltype(FicheUtilisateur::ReserveEntiers)>);
size_t indiceTentative(int exercice) {
    if (exercice < 1 || exercice > NombreTentatives) qFatal("No attempt for exercise %d", exercice);
    return 2 * static_cast<size_t>(exercice - 1);
}
}  // namespace

int16_t& EnJeuTentative(FicheUtilisateur& f, int exercice) { return f.ReserveEntiers[indiceTentative(exercice)]; }
int16_t& GagnesTentative(FicheUtilisateur& f, int exercice) { return f.ReserveEntiers[indiceTentative(exercice) + 1]; }
bool TentativesTenues(const FicheUtilisateur& f) { return f.ReserveEntiers[kIndiceMarque] == MarqueTentatives; }
void TenirTentatives(FicheUtilisateur& f) {
    std::fill_n(f.ReserveEntiers.begin(), kIndiceMarque, int16_t{0});
    f.ReserveEntiers[kIndiceMarque] = MarqueTentatives;
}

// ---------------------------------------------------------------- files
QString CheminPilote() { return QDir(plat::ProgramFolder()).filePath(QStringLiteral("pilote.kvx")); }

bool NomGroupeValide(const QString& fichierGroupe) {
    const QString n = fichierGroupe.trimmed();
    if (n.isEmpty() || n.contains(QLatin1Char('/')) || n.contains(QLatin1Char('\\')) || n.contains(QLatin1String("..")))
        return false;
    if (n.contains(QLatin1Char(':')) || n.contains(QChar(0)) || QDir::isAbsolutePath(n)) return false;  // "C:x.TZ2"
    return n.endsWith(QLatin1String(".TZ2"), Qt::CaseInsensitive) && n.size() > 4;
}

namespace {
QString dossierGroupes() {
    QString d = Vrok().DossierGroupes;
    if (d.isEmpty()) d = QDir(plat::ProgramFolder()).filePath(QStringLiteral("Groupes"));
    d.replace(QLatin1Char('\\'), QLatin1Char('/'));  // a folder written the Windows way
    return d;
}
// The entry of `dossier` named `nom` whatever its case ("Groupe1.tz2" for "GROUPE1.TZ2").
QString trouverSansCasse(const QString& dossier, const QString& nom) {
    const QDir dir(dossier);
    if (dir.exists(nom) && QFileInfo(dir.filePath(nom)).isFile()) return dir.filePath(nom);
    const QStringList fichiers = dir.entryList(QDir::Files | QDir::Hidden);
    for (const QString& f : fichiers)
        if (f.compare(nom, Qt::CaseInsensitive) == 0) return dir.filePath(f);
    return QString();
}
}  // namespace

QString CheminGroupe(const QString& fichierGroupe) {
    if (!NomGroupeValide(fichierGroupe)) return QString();
    const QString nom = fichierGroupe.trimmed();
    const QString existant = trouverSansCasse(dossierGroupes(), nom);
    return existant.isEmpty() ? QDir(dossierGroupes()).filePath(nom) : existant;
}

QString GroupeExistant(const QString& fichierGroupe) {
    if (!NomGroupeValide(fichierGroupe)) return QString();
    return trouverSansCasse(dossierGroupes(), fichierGroupe.trimmed());
}

// ---------------------------------------------------------------- checks
namespace {

struct MotsDuChamp {
    const char* champ;
    const char* mots;
};
constexpr MotsDuChamp kMotsPilote[] = {
    {"EfficaciteMini", "l'efficacité minimum"}, {"FichierGroupe", "le nom du fichier de groupe"},
    {"Reserve23", "le mot de passe"},           {"ModeEvaluation", "le mode d'utilisation"},
    {"MotDePasse", "le mot de passe"},
};
constexpr MotsDuChamp kMotsUtilisateur[] = {
    {"Code", "le code"}, {"Nom", "le nom"}, {"Efficacite", "l'efficacité"}, {"EfficaciteBarre", "l'efficacité"},
};

// The field champInvalide found, said in French: its words, or "le champ X".
QString defautDuChamp(const Champ& c, std::span<const MotsDuChamp> mots) {
    QString m = QStringLiteral("le champ %1").arg(QString::fromUtf8(c.nom));
    for (const MotsDuChamp& n : mots)
        if (qstrcmp(n.champ, c.nom) == 0) m = QString::fromUtf8(n.mots);
    return plat::DefautDuChamp(c, m);
}

constexpr unsigned char kMarqueMotDePasse = 0xB2;  // see MotDePasse.h

QString defautMotDePasse(const FichePilote& p) {
    const auto& r = p.Reserve23.octets;
    // Hashed: the salt and the hash are any bytes, the count is not 0.
    if (r[0] == kMarqueMotDePasse) return (r[1] | r[2]) ? QString() : QStringLiteral("le mot de passe est illisible");
    // In clear, or none: texts, the password in upper case as it is always compared.
    if (!plat::TexteLisible(p.Reserve23) || !plat::TexteLisible(p.MotDePasse))
        return QStringLiteral("le mot de passe contient des caractères qui ne sont pas du texte");
    const QString clair = p.MotDePasse.texte();
    if (clair != plat::UpperCp1252(clair)) return QStringLiteral("le mot de passe n'est pas en majuscules");
    return QString();
}

}  // namespace

QString DefautPilote(const QByteArray& octets) {
    if (const Champ* c = kCodecPilote.champInvalide(octets, {"Reserve23", "MotDePasse"}))
        return defautDuChamp(*c, kMotsPilote);
    const FichePilote p = kCodecPilote.decoder(octets);
    if (!(p.EfficaciteMini >= 0.0f && p.EfficaciteMini <= 1.0f))
        return QStringLiteral("l'efficacité minimum vaut %1").arg(double(p.EfficaciteMini));
    if (p.Langue != 0) return QStringLiteral("la langue vaut %1 au lieu de 0 (le français)").arg(p.Langue);
    if (p.NumUtilisateur < 0 || p.NumUtilisateur > NombreUtilisateurs)
        return QStringLiteral("le numéro du stagiaire vaut %1 au lieu de 0 à %2").arg(p.NumUtilisateur).arg(NombreUtilisateurs);
    if (p.DernierNumQCM < 0) return QStringLiteral("le numéro du dernier questionnaire vaut %1").arg(p.DernierNumQCM);
    return defautMotDePasse(p);
}

QString DefautUtilisateur(const QByteArray& octets) {
    if (const Champ* c = kCodecUtilisateur.champInvalide(octets)) return defautDuChamp(*c, kMotsUtilisateur);
    const FicheUtilisateur u = kCodecUtilisateur.decoder(octets);
    if (u.EtapeParcours < 0 || u.EtapeParcours > 9)
        return QStringLiteral("l'étape du parcours vaut %1 au lieu de 0 à 9").arg(u.EtapeParcours);
    return QString();
}

namespace {
// A group file holds whole records: one of another size was cut short (or grown) inside a
// record, and what that record holds is not known.
QString defautTailleGroupe(qint64 taille) {
    if (taille % LongueurUtilisateur == 0) return QString();
    return QStringLiteral("il fait %1 octets, ce qui coupe l'utilisateur n° %2 : chaque utilisateur en occupe %3")
        .arg(taille)
        .arg(taille / LongueurUtilisateur + 1)
        .arg(LongueurUtilisateur);
}
}  // namespace

QString DefautGroupe(const QByteArray& contenu) {
    if (const QString d = defautTailleGroupe(contenu.size()); !d.isEmpty()) return d;
    for (int k = 1; k <= NombreUtilisateurs && qint64(k - 1) * LongueurUtilisateur < contenu.size(); ++k)
        if (const QString d = DefautUtilisateur(contenu.mid((k - 1) * LongueurUtilisateur, LongueurUtilisateur)); !d.isEmpty())
            return QStringLiteral("dans l'utilisateur n° %1, %2").arg(k).arg(d);
    return QString();
}

// ---------------------------------------------------------------- reads and writes
namespace {

plat::Acces lirePiloteBrut(QByteArray& octets) {
    // One whole record, or damaged: a file cut short never reads as zeros filling the rest.
    if (plat::Acces a = plat::LireEnregistrementUnique(CheminPilote(), LongueurPilote, octets); !a) return a;
    if (const QString d = DefautPilote(octets); !d.isEmpty()) return plat::Acces::fichierEndommage(d);
    return {};
}

}  // namespace

plat::Acces LirePilote(FichePilote& f) {
    QByteArray b;
    plat::Acces a = lirePiloteBrut(b);
    if (a) f = kCodecPilote.decoder(b);
    return a;
}
plat::Acces EcrirePilote(const FichePilote& f) {
    return ModifierPilote([&f](FichePilote& p) { p = f; });
}
plat::Acces ModifierPilote(const std::function<void(FichePilote&)>& changer, FichePilote* ecrit) {
    // From what the file holds to the new file in place, no other post changes it.
    const plat::VerrouFichier verrou(CheminPilote());
    if (!verrou) return verrou.acces();
    QByteArray b;
    if (QFileInfo(CheminPilote()).isFile())
        if (plat::Acces a = lirePiloteBrut(b); !a) return a;
    FichePilote f = kCodecPilote.decoder(b);
    changer(f);
    // A manager password still in the old clear form is never written again as it
    // is: the file takes its hash.
    if (EtatDuMotDePasse(f) == EtatMotDePasse::EnClair) FixerMotDePasse(f, f.MotDePasse.texte());
    if (plat::Acces a = plat::RemplacerFichier(CheminPilote(), kCodecPilote.encoder(f)); !a) return a;
    if (ecrit) *ecrit = f;
    return {};
}
plat::Acces LireUtilisateur(const QString& chemin, int numero, FicheUtilisateur& f) {
    if (const QFileInfo fi(chemin); fi.isFile())
        if (const QString d = defautTailleGroupe(fi.size()); !d.isEmpty()) return plat::Acces::fichierEndommage(d);
    QByteArray b;
    if (plat::Acces a = plat::LireEnregistrement(chemin, LongueurUtilisateur, numero, b); !a) return a;
    if (const QString d = DefautUtilisateur(b); !d.isEmpty())
        return plat::Acces::fichierEndommage(QStringLiteral("dans l'utilisateur n° %1, %2").arg(numero).arg(d));
    f = kCodecUtilisateur.decoder(b);
    return {};
}

plat::Acces LireGroupe(const QString& chemin, std::array<FicheUtilisateur, NombreUtilisateurs>& fiches) {
    QByteArray contenu;
    if (plat::Acces a = plat::LireFichier(chemin, contenu); !a) return a;
    if (const QString d = DefautGroupe(contenu); !d.isEmpty()) return plat::Acces::fichierEndommage(d);
    for (int k = 1; k <= NombreUtilisateurs; ++k)
        fiches[k - 1] = kCodecUtilisateur.decoder(contenu.mid((k - 1) * LongueurUtilisateur, LongueurUtilisateur));
    return {};
}

namespace {

enum class SiAbsent : uint8_t { Refuser, Creer };

// The records `numeros` of a group file changed under its lock and the file put back in one
// step; `changer` returning false for any of them leaves the file as it is (nothing written).
plat::Acces changerGroupe(const QString& chemin, std::span<const int> numeros, SiAbsent absent,
                          const std::function<bool(int numero, FicheUtilisateur& f)>& changer) {
    for (int k : numeros)
        if (k < 1) return plat::Acces::echec(QStringLiteral("numéro d'enregistrement %1 incorrect").arg(k));
    // From what the file holds to the new file in place, no other post changes it.
    const plat::VerrouFichier verrou(chemin);
    if (!verrou) return verrou.acces();
    const QFileInfo fi(chemin);
    QByteArray contenu;
    if (fi.exists()) {
        if (plat::Acces a = plat::LireFichier(chemin, contenu); !a) return a;
    } else if (absent == SiAbsent::Refuser) {
        // Removed since it was read: made again, it would hold only what this change gives it.
        if (!QFileInfo(fi.absolutePath()).isDir())
            return plat::Acces::echec(
                QStringLiteral("le dossier « %1 » n'existe pas").arg(QDir::toNativeSeparators(fi.absolutePath())));
        return plat::Acces::echec(QStringLiteral("ce fichier n'existe plus ; il n'est pas créé à nouveau"));
    }
    if (const QString d = DefautGroupe(contenu); !d.isEmpty()) return plat::Acces::fichierEndommage(d);
    for (int k : numeros) {
        FicheUtilisateur f = kCodecUtilisateur.decoder(contenu.mid(qint64(k - 1) * LongueurUtilisateur, LongueurUtilisateur));
        if (!changer(k, f)) return {};
        plat::PoserEnregistrement(contenu, LongueurUtilisateur, k, kCodecUtilisateur.encoder(f));
    }
    return plat::RemplacerFichier(chemin, contenu);
}

}  // namespace

plat::Acces ModifierUtilisateurs(const QString& chemin, std::span<const int> numeros,
                                 const std::function<void(int numero, FicheUtilisateur& f)>& changer) {
    return changerGroupe(chemin, numeros, SiAbsent::Refuser, [&changer](int k, FicheUtilisateur& f) {
        changer(k, f);
        return true;
    });
}

plat::Acces EcrireUtilisateur(const QString& chemin, int numero, const FicheUtilisateur& f) {
    return changerGroupe(chemin, std::span<const int>(&numero, 1), SiAbsent::Creer, [&f](int, FicheUtilisateur& u) {
        u = f;
        return true;
    });
}

namespace {
// A code as the sign-in compares it: upper case, without the spaces (or zeros) after it.
QString codeCompare(const FicheUtilisateur& f) {
    QString c = plat::UpperCp1252(f.Code.texte());
    while (!c.isEmpty() && (c.back() == QLatin1Char(' ') || c.back().isNull())) c.chop(1);
    return c;
}
}  // namespace

bool MemeStagiaire(const FicheUtilisateur& lu, const FicheUtilisateur& disque) {
    const QString code = codeCompare(disque);
    return !code.isEmpty() && code == codeCompare(lu);
}

// ---------------------------------------------------------------- results
void RecalculerTotaux(FicheUtilisateur& f) {
    f.TotalPossible = plat::SumInt16Saturated({f.MaxSimpAll, f.MaxVV, f.MaxTel, f.MaxChauf});
    f.TotalObtenu = plat::SumInt16Saturated({f.PointsSimpAll, f.PointsVV, f.PointsTel, f.PointsChauf});
}

void EffacerResultats(FicheUtilisateur& f) {
    FicheUtilisateur vide;
    vide.Code = f.Code;
    vide.Nom = f.Nom;
    for (BlocReserve& b : vide.ReserveBlocs) {
        b.Texte6 = QString();   // spaces
        b.Texte10 = QString();
    }
    f = vide;
}

FicheUtilisateur ReporterChangementsUtilisateur(const FicheUtilisateur& lu, const FicheUtilisateur& mien,
                                                const FicheUtilisateur& disque, const Reprises& reprises) {
    QByteArray octets = kCodecUtilisateur.encoder(disque);
    kCodecUtilisateur.reporterChangements(kCodecUtilisateur.encoder(lu), kCodecUtilisateur.encoder(mien), octets);
    FicheUtilisateur r = kCodecUtilisateur.decoder(octets);

    // Points are counts: each family gets what this post added to it, whatever another
    // post added or reset meanwhile.
    for (const PaireFamille& p : PairesFamilles)
        for (auto champ : {p.enJeu, p.gagnes})
            r.*champ = plat::AddInt16Saturated(disque.*champ, mien.*champ - lu.*champ);

    // Attempts likewise; a record that does not keep them holds none that count.
    if (TentativesTenues(mien) || TentativesTenues(disque)) {
        FicheUtilisateur l = lu, m = mien, d = disque;
        for (FicheUtilisateur* f : {&l, &m, &d})
            if (!TentativesTenues(*f)) TenirTentatives(*f);
        TenirTentatives(r);
        for (const Exercice& e : Chaine) {
            if (!e.famille || e.rang > NombreTentatives) continue;
            const PaireFamille& p = PairesFamilles[static_cast<int>(*e.famille)];
            const bool reprise = reprises[static_cast<size_t>(e.rang - 1)];
            const struct {
                int16_t& (*tentative)(FicheUtilisateur&, int);
                int16_t FicheUtilisateur::*famille;
            } cotes[] = {{&EnJeuTentative, p.enJeu}, {&GagnesTentative, p.gagnes}};
            for (const auto& c : cotes) {
                const int avant = c.tentative(l, e.rang), ici = c.tentative(m, e.rang), la = c.tentative(d, e.rang);
                // Started again here: this post took back the attempt it had read, but the
                // one to take back is the file's.
                if (reprise) r.*c.famille = plat::AddInt16Saturated(r.*c.famille, avant - la);
                c.tentative(r, e.rang) = reprise ? static_cast<int16_t>(ici) : plat::AddInt16Saturated(la, ici - avant);
            }
        }
    }

    RecalculerTotaux(r);
    FicheUtilisateur avantEcriture = disque;
    RecalculerTotaux(avantEcriture);
    const bool memesPoints =
        r.TotalObtenu == avantEcriture.TotalObtenu && r.TotalPossible == avantEcriture.TotalPossible;
    if (!memesPoints && r.TotalPossible > 0)
        r.EfficaciteBarre = std::min(1.0f, plat::QuotientSingle(r.TotalObtenu, r.TotalPossible));
    return r;
}

int PourcentageEntier(int obtenu, int possible) {
    if (possible <= 0) return 0;
    return std::min(100, plat::WholePercent(obtenu, possible));
}

// ---------------------------------------------------------------- procedures
namespace {

void prevenir(const QString& titre, const QStringList& lignes) {
    plat::MsgBox(lignes.join(QStringLiteral("\n\n")), plat::vbExclamation, titre);
}

// "de Paul", "d'Élodie".
QString deNom(const QString& nom) {
    const QChar base = nom.normalized(QString::NormalizationForm_D).at(0).toLower();
    return (QStringLiteral("aeiouyh").contains(base) ? QStringLiteral("d'") : QStringLiteral("de ")) + nom;
}

QString echec(const QString& quoi, const QString& chemin, const plat::Acces& a) {
    return QStringLiteral("%1 dans le fichier\n« %2 » :\n%3.")
        .arg(quoi, QDir::toNativeSeparators(chemin), a.raison);
}

// What this post changed in the settings since it last read or wrote them, written into
// the file as it is now; Pilote then takes the rest of the file (another post's manager
// may have changed the mode or the password), all but this post's own signed-in trainee.
plat::Acces enregistrerChangementsPilote() {
    M_Vrok2& v = Vrok();
    const QByteArray base = kCodecPilote.encoder(v.PiloteLu);
    const QByteArray mien = kCodecPilote.encoder(v.Pilote);
    FichePilote ecrit;
    const plat::Acces a = ModifierPilote(
        [&](FichePilote& p) {
            if (!QFileInfo::exists(CheminPilote())) {
                p = v.Pilote;
                return;
            }
            const FichePilote avant = p;
            QByteArray disque = kCodecPilote.encoder(p);
            kCodecPilote.reporterChangements(base, mien, disque);
            p = kCodecPilote.decoder(disque);
            // The group file and the number name one trainee: never one post's file with
            // another post's number. A post whose trainee is gone leaves the one another
            // post has signed in since.
            const bool paireChangee = v.Pilote.FichierGroupe != v.PiloteLu.FichierGroupe ||
                                      v.Pilote.NumUtilisateur != v.PiloteLu.NumUtilisateur;
            const bool autrePaire = avant.FichierGroupe != v.PiloteLu.FichierGroupe ||
                                    avant.NumUtilisateur != v.PiloteLu.NumUtilisateur;
            const bool paire = paireChangee && !(v.Pilote.NumUtilisateur == 0 && autrePaire);
            p.FichierGroupe = paire ? v.Pilote.FichierGroupe : avant.FichierGroupe;
            p.NumUtilisateur = paire ? v.Pilote.NumUtilisateur : avant.NumUtilisateur;
        },
        &ecrit);
    if (!a) return a;
    ecrit.NumUtilisateur = v.Pilote.NumUtilisateur;
    ecrit.FichierGroupe = v.Pilote.FichierGroupe;
    v.Pilote = ecrit;
    v.PiloteLu = ecrit;
    return a;
}

// What this post changed in its trainee's record since it read it, written into the
// record as the group file holds it now; Utilisateur then takes the rest of the record (a
// manager's reset or new name on another post). Nothing is written when nothing changed.
// A record that is no longer the trainee's (another code, or none) takes nothing:
// `placePerdue` is then set.
plat::Acces enregistrerChangementsUtilisateur(const QString& chemin, int num, bool& placePerdue) {
    M_Vrok2& v = Vrok();
    FicheUtilisateur lu = v.UtilisateurLu;
    RecalculerTotaux(lu);
    const bool reprise = std::ranges::find(v.TentativesReprises, true) != v.TentativesReprises.end();
    if (!reprise && kCodecUtilisateur.encoder(lu) == kCodecUtilisateur.encoder(v.Utilisateur)) {
        // Nothing to write; a place given to someone else is still found, before the
        // trainee does more that could not be recorded.
        FicheUtilisateur disque;
        placePerdue = LireUtilisateur(chemin, num, disque) && !MemeStagiaire(lu, disque);
        return {};
    }
    FicheUtilisateur ecrit;
    const plat::Acces a =
        changerGroupe(chemin, std::span<const int>(&num, 1), SiAbsent::Refuser, [&](int, FicheUtilisateur& f) {
            placePerdue = !MemeStagiaire(lu, f);
            if (!placePerdue) f = ecrit = ReporterChangementsUtilisateur(lu, v.Utilisateur, f, v.TentativesReprises);
            return !placePerdue;
        });
    if (!a || placePerdue) return a;
    PrendreUtilisateur(ecrit);
    if (!v.NomUtilisateur.isEmpty()) v.NomUtilisateur = v.Utilisateur.Nom.texte();
    return a;
}

// The trainee `nom` of this post no longer has his place in `groupe`: nobody is signed in
// on this post any more, the settings say so, and he is told.
void perdrePlace(const QString& nom, const QString& groupe) {
    DeconnecterStagiaire();
    SauverPilote();
    const QString place = QStringLiteral("otre place dans le groupe « %1 » a été changée par le gestionnaire.").arg(groupe);
    prevenir(QStringLiteral("Place changée"),
             {(nom.isEmpty() ? QStringLiteral("V") : nom + QStringLiteral(", v")) + place,
              QStringLiteral("Ce que vous avez fait depuis votre dernier enregistrement n'a pas pu être enregistré."),
              QStringLiteral("Veuillez vous connecter à nouveau.")});
}

// Damaged settings: named, and renamed aside as they are, so that the program starts as
// it does with no settings file. False when they could not be set aside: they then stay
// where they are, and nothing is written over them.
bool reglagesEndommages(const QString& defaut) {
    const QString chemin = CheminPilote();
    plat::Acces a;
    const QString cote = plat::MettreDeCote(chemin, a);
    QStringList lignes{QStringLiteral("Le fichier de réglages « %1 » est endommagé : %2.")
                           .arg(QDir::toNativeSeparators(chemin), defaut)};
    if (cote.isEmpty()) {
        lignes << QStringLiteral("Il n'a pas pu être mis de côté (%1) : il reste tel quel, et les réglages de cette séance "
                                 "ne sont pas enregistrés.")
                      .arg(a.raison);
        Vrok().Pilote = FichePilote{};
    } else {
        lignes << QStringLiteral("Il est gardé tel quel sous le nom « %1 », et le programme démarre avec des réglages "
                                 "neufs : mode formation, aucun stagiaire connecté ; le mot de passe du gestionnaire "
                                 "sera demandé à sa première action.")
                      .arg(QFileInfo(cote).fileName());
    }
    prevenir(QStringLiteral("Réglages endommagés"), lignes);
    return !cote.isEmpty();
}

}  // namespace

bool ChargerPilote() {
    M_Vrok2& v = Vrok();
    bool ok = true;
    FichePilote lu;
    if (plat::Acces a = LirePilote(lu); !a.endommage.isEmpty()) {
        if (!reglagesEndommages(a.endommage)) return false;
        lu = FichePilote{};  // as with no settings file
    } else if (!a) {
        // Nothing read, so nothing written back over it: the settings in memory stay.
        prevenir(QStringLiteral("Lecture impossible"),
                 {echec(QStringLiteral("Impossible de lire les réglages"), CheminPilote(), a)});
        return false;
    }
    // Only what changes here is written back (SauverPilote): whatever another post saves
    // meanwhile stays.
    v.Pilote = lu;
    v.PiloteLu = lu;
    v.Pilote.Reserve0 = 0;
    // An old clear-form password becomes its hash at once, in memory and on disk, so
    // that every later save writes the same bytes.
    if (EtatDuMotDePasse(v.Pilote) == EtatMotDePasse::EnClair) FixerMotDePasse(v.Pilote, v.Pilote.MotDePasse.texte());
    if (!SauverPilote()) ok = false;

    const int num = v.Pilote.NumUtilisateur;
    if (num == 0) return ok;
    // The trainee last signed in, when his group file can still be trusted; otherwise
    // nobody is signed in and his record is never overwritten by another.
    const QString chemin = GroupeExistant(v.Pilote.FichierGroupe);
    if (num < 1 || num > NombreUtilisateurs || chemin.isEmpty()) {
        v.Pilote.NumUtilisateur = 0;
        return ok;
    }
    FicheUtilisateur u;
    if (plat::Acces a = LireUtilisateur(chemin, num, u); !a) {
        v.Pilote.NumUtilisateur = 0;
        prevenir(QStringLiteral("Lecture impossible"),
                 {echec(QStringLiteral("Impossible de lire le stagiaire n° %1").arg(num), chemin, a)});
        return false;
    }
    PrendreUtilisateur(u);
    v.PointsAuChargement = v.Utilisateur.TotalObtenu;
    return ok;
}

bool SauverResultats(Sauvegarde quand) {
    M_Vrok2& v = Vrok();
    const int num = v.Pilote.NumUtilisateur;
    if (num < 1 || num > NombreUtilisateurs) return true;  // nobody signed in: nothing to save
    const bool forcee = quand == Sauvegarde::Toujours || v.ForcerSauvegarde;
    if (!forcee && v.PointsExercice == v.PointsAuChargement) return true;

    RecalculerTotaux(v.Utilisateur);
    const QString nom = v.Utilisateur.Nom.trimmed();
    const QString resultats = QStringLiteral("Impossible d'enregistrer les résultats ")
                              + (nom.isEmpty() ? QStringLiteral("du stagiaire n° %1").arg(num) : deNom(nom));
    QStringList echecs;
    const QString chemin = CheminGroupe(v.Pilote.FichierGroupe);
    bool placePerdue = false;
    if (chemin.isEmpty()) {
        echecs << QStringLiteral("%1 : le nom du fichier de groupe « %2 » n'est pas valide.")
                      .arg(resultats, v.Pilote.FichierGroupe.trimmed());
    } else if (plat::Acces a = enregistrerChangementsUtilisateur(chemin, num, placePerdue); !a) {
        echecs << echec(resultats, chemin, a);
    }
    if (placePerdue) {
        // His points are not his place's: nothing of his is written, and he signs in again.
        perdrePlace(nom, v.Pilote.FichierGroupe.trimmed());
        return false;
    }
    // The group file first, then the settings, as ever.
    if (plat::Acces a = enregistrerChangementsPilote(); !a)
        echecs << echec(QStringLiteral("Impossible d'enregistrer les réglages"), CheminPilote(), a);
    if (echecs.isEmpty()) return true;
    echecs << QStringLiteral("Les résultats restent en mémoire jusqu'à la fin de la séance.");
    prevenir(QStringLiteral("Enregistrement impossible"), echecs);
    return false;
}

bool SauverPilote() {
    if (plat::Acces a = enregistrerChangementsPilote(); !a) {
        prevenir(QStringLiteral("Enregistrement impossible"),
                 {echec(QStringLiteral("Impossible d'enregistrer les réglages"), CheminPilote(), a)});
        return false;
    }
    return true;
}

void PrendreUtilisateur(const FicheUtilisateur& u) {
    M_Vrok2& v = Vrok();
    v.Utilisateur = u;
    RecalculerTotaux(v.Utilisateur);
    v.UtilisateurLu = v.Utilisateur;
    v.TentativesReprises = {};
}

void DeconnecterStagiaire() {
    M_Vrok2& v = Vrok();
    v.Pilote.NumUtilisateur = 0;
    v.NomUtilisateur.clear();
    v.DejaConnecte = false;
    PrendreUtilisateur(FicheUtilisateur{});
}

bool ControlerPlace() {
    M_Vrok2& v = Vrok();
    const int num = v.Pilote.NumUtilisateur;
    if (num < 1 || num > NombreUtilisateurs) return true;
    FicheUtilisateur disque;
    // A file that cannot be read now is told by the next save that needs it.
    if (const QString chemin = GroupeExistant(v.Pilote.FichierGroupe); chemin.isEmpty() || !LireUtilisateur(chemin, num, disque))
        return true;
    if (!MemeStagiaire(v.UtilisateurLu, disque)) {
        perdrePlace(v.Utilisateur.Nom.trimmed(), v.Pilote.FichierGroupe.trimmed());
        return false;
    }
    // The same trainee under a new name.
    for (FicheUtilisateur* u : {&v.Utilisateur, &v.UtilisateurLu}) u->Nom = disque.Nom;
    if (!v.NomUtilisateur.isEmpty()) v.NomUtilisateur = disque.Nom.texte();
    return true;
}

void EffacerUtilisateur() {
    FicheUtilisateur& u = Vrok().Utilisateur;
    u.Nom = QString();  // fifteen spaces
    EffacerResultats(u);
}

}  // namespace shell
