#include "platform/Records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstring>
#include <utility>
#include <vector>

namespace plat {

QString AjusterTexte(const QString& text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
}

bool CaractereDeTexte(QChar c) {
    return c.category() != QChar::Other_Control || c == QLatin1Char('\t') || c == QLatin1Char('\n') ||
           c == QLatin1Char('\r');
}

bool TexteLisible(const unsigned char* octets, int largeur) {
    int fin = largeur;
    while (fin > 0 && octets[fin - 1] == 0) --fin;
    for (int i = 0; i < fin; ++i)
        if (octets[i] == 0 || !CaractereDeTexte(Cp1252ToUnicode(octets[i]))) return false;
    return true;
}

// ---------------------------------------------------------------- codec
namespace {
void poser16(char* p, int16_t v) {
    const auto u = static_cast<uint16_t>(v);
    p[0] = static_cast<char>(u & 0xFF);
    p[1] = static_cast<char>(u >> 8);
}
int16_t lire16(const unsigned char* p) { return static_cast<int16_t>(p[0] | (p[1] << 8)); }
}  // namespace

void CodecBrut::decoder(const QByteArray& octets, void* fiche) const {
    QByteArray b = octets.left(longueur_);
    if (b.size() < longueur_) b.append(QByteArray(longueur_ - b.size(), '\0'));
    const auto* d = reinterpret_cast<const unsigned char*>(b.constData());
    for (const Champ& c : champs_) {
        for (int i = 0; i < c.nombre; ++i) {
            const unsigned char* p = d + c.offset + i * c.pas;
            void* m = c.memoire(fiche, i);
            switch (c.type) {
                case TypeChamp::Entier16: *static_cast<int16_t*>(m) = lire16(p); break;
                case TypeChamp::Booleen16: *static_cast<bool*>(m) = lire16(p) != 0; break;
                case TypeChamp::Reel32: {
                    const uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
                    std::memcpy(m, &u, 4);
                    break;
                }
                case TypeChamp::Texte:
                case TypeChamp::Octets: std::memcpy(m, p, static_cast<size_t>(c.largeur)); break;
            }
        }
    }
}

namespace {
// Occurrence by occurrence, field `c` of `fiche` into the record bytes at `d`.
void encoderChamp(const Champ& c, void* fiche, char* d) {
    for (int i = 0; i < c.nombre; ++i) {
        char* p = d + c.offset + i * c.pas;
        const void* m = c.memoire(fiche, i);
        switch (c.type) {
            case TypeChamp::Entier16: poser16(p, *static_cast<const int16_t*>(m)); break;
            case TypeChamp::Booleen16: poser16(p, *static_cast<const bool*>(m) ? -1 : 0); break;
            case TypeChamp::Reel32: {
                uint32_t u;
                std::memcpy(&u, m, 4);
                for (int k = 0; k < 4; ++k) p[k] = static_cast<char>((u >> (8 * k)) & 0xFF);
                break;
            }
            case TypeChamp::Texte:
            case TypeChamp::Octets: std::memcpy(p, m, static_cast<size_t>(c.largeur)); break;
        }
    }
}
}  // namespace

QByteArray CodecBrut::encoder(const void* fiche) const {
    QByteArray b(longueur_, '\0');
    // The field table only reads through `memoire`; the record is not changed.
    for (const Champ& c : champs_) encoderChamp(c, const_cast<void*>(fiche), b.data());
    return b;
}

bool CodecBrut::encoderChamps(const void* fiche, std::initializer_list<std::string_view> noms, QByteArray& octets) const {
    std::vector<const Champ*> choisis;
    for (std::string_view n : noms) {
        const auto it = std::find_if(champs_.begin(), champs_.end(), [&](const Champ& c) { return n == c.nom; });
        if (it == champs_.end()) return false;
        choisis.push_back(&*it);
    }
    if (octets.size() < longueur_) octets.append(QByteArray(longueur_ - octets.size(), '\0'));
    for (const Champ* c : choisis) encoderChamp(*c, const_cast<void*>(fiche), octets.data());
    return true;
}

const Champ* CodecBrut::champInvalide(const QByteArray& octets, std::initializer_list<std::string_view> sauf) const {
    QByteArray b = octets.left(longueur_);
    if (b.size() < longueur_) b.append(QByteArray(longueur_ - b.size(), '\0'));
    const auto* d = reinterpret_cast<const unsigned char*>(b.constData());
    for (const Champ& c : champs_) {
        if (std::find(sauf.begin(), sauf.end(), std::string_view(c.nom)) != sauf.end()) continue;
        for (int i = 0; i < c.nombre; ++i) {
            const unsigned char* p = d + c.offset + i * c.pas;
            bool valide = true;
            switch (c.type) {
                case TypeChamp::Booleen16: valide = lire16(p) == 0 || lire16(p) == -1; break;
                case TypeChamp::Reel32: {
                    const uint32_t u = p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t{p[3]} << 24);
                    float f;
                    std::memcpy(&f, &u, 4);
                    valide = std::isfinite(f);
                    break;
                }
                case TypeChamp::Texte: valide = TexteLisible(p, c.largeur); break;
                case TypeChamp::Entier16:
                case TypeChamp::Octets: break;
            }
            if (!valide) return &c;
        }
    }
    return nullptr;
}

QString DefautDuChamp(const Champ& c, const QString& mots) {
    switch (c.type) {
        case TypeChamp::Booleen16: return QStringLiteral("%1 n'est ni vrai ni faux").arg(mots);
        case TypeChamp::Reel32: return QStringLiteral("%1 n'est pas un nombre").arg(mots);
        case TypeChamp::Texte: return QStringLiteral("%1 contient des caractères qui ne sont pas du texte").arg(mots);
        case TypeChamp::Entier16:
        case TypeChamp::Octets: break;
    }
    return QStringLiteral("%1 n'a pas une valeur possible").arg(mots);
}

// ---------------------------------------------------------------- file access
namespace {

std::function<void(const QString&)> g_crochet;
void avantEcriture(const QString& chemin) {
    if (g_crochet) g_crochet(chemin);
}

QString guillemets(const QString& s) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(s)); }

// Why `chemin` could not be opened, read or written (system error `err`, or `detail`
// when there is none), in words the user can act on.
QString raison(const QString& chemin, int err, bool ecriture, bool refuse = false, const QString& detail = {}) {
    const QFileInfo fi(chemin);
    const QString dossier = fi.absolutePath();
    if (!QFileInfo(dossier).isDir())
        return QStringLiteral("le dossier %1 n'existe pas").arg(guillemets(dossier));
    if (fi.isDir()) return QStringLiteral("%1 est un dossier, pas un fichier").arg(guillemets(chemin));
    if (err == ENOSPC || err == EDQUOT)
        return QStringLiteral("le disque est plein");
    if (err == EACCES || err == EPERM || err == EROFS || refuse)
        return ecriture ? QStringLiteral("accès refusé : le fichier ou son dossier est en lecture seule")
                        : QStringLiteral("accès refusé : le fichier ne peut pas être lu");
    const QString texte = err ? QString::fromLocal8Bit(std::strerror(err)) : detail;
    return (ecriture ? QStringLiteral("l'écriture a échoué (%1)") : QStringLiteral("la lecture a échoué (%1)"))
        .arg(texte);
}

QString raisonEchec(const QFile& f, const QString& chemin, int err, bool ecriture) {
    // Qt keeps the system's reason only as text: find its error number again.
    for (int e : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS})
        if (f.errorString() == QString::fromLocal8Bit(std::strerror(e))) err = e;
    return raison(chemin, err, ecriture, f.error() == QFileDevice::PermissionsError, f.errorString());
}

Acces verifierNumero(int longueur, int numero) {
    if (longueur <= 0 || numero < 1)
        return Acces::echec(QStringLiteral("numéro d'enregistrement %1 incorrect").arg(numero));
    return {};
}

}  // namespace

Acces LireEnregistrement(const QString& chemin, int longueur, int numero, QByteArray& octets) {
    octets.clear();
    if (Acces a = verifierNumero(longueur, numero); !a) return a;
    const QFileInfo fi(chemin);
    if (!fi.exists()) {  // a file never written reads as zeros
        octets = QByteArray(longueur, '\0');
        return {};
    }
    QFile f(chemin);
    errno = 0;
    if (fi.isDir() || !f.open(QIODevice::ReadOnly))
        return Acces::echec(raisonEchec(f, chemin, errno, false));
    const qint64 debut = static_cast<qint64>(numero - 1) * longueur;
    QByteArray b;
    if (debut < f.size()) {
        errno = 0;
        if (!f.seek(debut)) return Acces::echec(raisonEchec(f, chemin, errno, false));
        b = f.read(longueur);
        if (f.error() != QFileDevice::NoError) return Acces::echec(raisonEchec(f, chemin, errno, false));
    }
    if (b.size() < longueur) b.append(QByteArray(longueur - b.size(), '\0'));
    octets = b;
    return {};
}

namespace {

// The record grown or cut to its length.
QByteArray ajuste(const QByteArray& octets, int longueur) {
    QByteArray b = octets.left(longueur);
    if (b.size() < longueur) b.append(QByteArray(longueur - b.size(), '\0'));
    return b;
}

// A file that is no plain file (a device such as /dev/full), written where it is.
Acces ecrireEnPlace(const QString& chemin, qint64 debut, const QByteArray& b) {
    QFile f(chemin);
    errno = 0;
    // Unbuffered, so that a full disk shows at the write and not at a silent close.
    if (!f.open(QIODevice::ReadWrite | QIODevice::Unbuffered)) return Acces::echec(raisonEchec(f, chemin, errno, true));
    errno = 0;
    avantEcriture(chemin);
    if ((f.pos() != debut && !f.seek(debut)) || f.write(b) != b.size()) return Acces::echec(raisonEchec(f, chemin, errno, true));
    errno = 0;
    f.close();
    if (f.error() != QFileDevice::NoError) return Acces::echec(raisonEchec(f, chemin, errno, true));
    return {};
}

bool fichierSpecial(const QFileInfo& fi) { return fi.exists() && !fi.isDir() && !fi.isFile(); }

// The new content of a file, being written beside it: removed again, with its folder when
// that is left empty, unless it took the file's place.
class Provisoire {
public:
    explicit Provisoire(const QString& dossier) : dossier_(QFile::encodeName(QDir(dossier).filePath(QStringLiteral(".en-cours")))) {}
    ~Provisoire() {
        if (fd_ >= 0) ::close(fd_);
        if (!chemin_.isEmpty()) ::unlink(chemin_.constData());
        ::rmdir(dossier_.constData());  // fails, and stays, while another save uses it
    }
    // Creates it, a name no other file has, for the file named `nom`; errno on failure.
    bool creer(const QString& nom, mode_t mode) {
        for (int essai = 0; essai < 100; ++essai) {
            if (::mkdir(dossier_.constData(), 0777) != 0 && errno != EEXIST) return false;
            const QByteArray c = dossier_ + '/' + QFile::encodeName(nom) + '.' +
                                 QByteArray::number(QRandomGenerator::global()->generate(), 36);
            fd_ = ::open(c.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
            if (fd_ >= 0) {
                chemin_ = c;
                return true;
            }
            if (errno != EEXIST && errno != ENOENT) return false;  // ENOENT: its folder just went
        }
        return false;
    }
    bool ecrire(const QByteArray& b) {
        for (qsizetype fait = 0; fait < b.size();) {
            const ssize_t n = ::write(fd_, b.constData() + fait, static_cast<size_t>(b.size() - fait));
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) return false;
            fait += n;
        }
        return true;
    }
    // The bytes on the disk, then closed.
    bool terminer() {
        const bool ok = ::fsync(fd_) == 0;
        const int fd = std::exchange(fd_, -1);
        return ::close(fd) == 0 && ok;
    }
    int fd() const { return fd_; }
    // Takes the place of `cible`.
    bool remplacer(const QByteArray& cible) {
        if (::rename(chemin_.constData(), cible.constData()) != 0) return false;
        chemin_.clear();
        return true;
    }

private:
    QByteArray dossier_;
    QByteArray chemin_;
    int fd_ = -1;
};

}  // namespace

Acces LireFichier(const QString& chemin, QByteArray& contenu) {
    contenu.clear();
    const QFileInfo fi(chemin);
    if (!fi.exists()) return {};
    QFile f(chemin);
    errno = 0;
    if (fi.isDir() || !f.open(QIODevice::ReadOnly)) return Acces::echec(raisonEchec(f, chemin, errno, false));
    errno = 0;
    QByteArray b = f.readAll();
    if (f.error() != QFileDevice::NoError) return Acces::echec(raisonEchec(f, chemin, errno, false));
    contenu = std::move(b);
    return {};
}

void PoserEnregistrement(QByteArray& contenu, int longueur, int numero, const QByteArray& octets) {
    const qint64 debut = static_cast<qint64>(numero - 1) * longueur;
    if (contenu.size() < debut + longueur) contenu.append(QByteArray(debut + longueur - contenu.size(), '\0'));
    contenu.replace(debut, longueur, ajuste(octets, longueur));
}

Acces RemplacerFichier(const QString& chemin, const QByteArray& contenu) {
    const QFileInfo fi(chemin);
    if (fi.isDir() || !QFileInfo(fi.absolutePath()).isDir()) return Acces::echec(raison(chemin, 0, true));
    if (fichierSpecial(fi)) return ecrireEnPlace(chemin, 0, contenu);
    // A link keeps pointing at its file, which takes the new content.
    const QString cible = fi.isSymLink() && fi.exists() ? fi.canonicalFilePath() : chemin;
    struct stat avant {};
    const bool existe = ::stat(QFile::encodeName(cible).constData(), &avant) == 0;
    if (existe && ::access(QFile::encodeName(cible).constData(), W_OK) != 0)
        return Acces::echec(raison(chemin, errno, true));
    Provisoire nouveau(QFileInfo(cible).absolutePath());
    errno = 0;
    if (!nouveau.creer(QFileInfo(cible).fileName(), existe ? (avant.st_mode & 07777) : 0666))
        return Acces::echec(raison(chemin, errno, true));
    if (existe) {
        // The old file's owner and permissions, as far as this user may give them.
        [[maybe_unused]] const int proprietaire = ::fchown(nouveau.fd(), avant.st_uid, avant.st_gid);
        ::fchmod(nouveau.fd(), avant.st_mode & 07777);
    }
    avantEcriture(chemin);
    errno = 0;
    if (!nouveau.ecrire(contenu) || !nouveau.terminer()) return Acces::echec(raison(chemin, errno, true));
    avantEcriture(chemin);
    errno = 0;
    if (!nouveau.remplacer(QFile::encodeName(cible))) return Acces::echec(raison(chemin, errno, true));
    return {};
}

Acces EcrireEnregistrements(const QString& chemin, int longueur, std::span<const Modification> modifications) {
    for (const Modification& m : modifications)
        if (Acces a = verifierNumero(longueur, m.numero); !a) return a;
    const QFileInfo fi(chemin);
    if (fichierSpecial(fi)) {
        for (const Modification& m : modifications)
            if (Acces a = ecrireEnPlace(chemin, static_cast<qint64>(m.numero - 1) * longueur, ajuste(m.octets, longueur)); !a)
                return a;
        return {};
    }
    QByteArray contenu;
    if (Acces a = LireFichier(chemin, contenu); !a) {
        // Nothing can be read where nothing could be written either: say why it cannot be written.
        return fi.isDir() || !QFileInfo(fi.absolutePath()).isDir() ? Acces::echec(raison(chemin, 0, true)) : a;
    }
    for (const Modification& m : modifications) PoserEnregistrement(contenu, longueur, m.numero, m.octets);
    return RemplacerFichier(chemin, contenu);
}

Acces EcrireEnregistrement(const QString& chemin, int longueur, int numero, const QByteArray& octets) {
    const Modification m{numero, octets};
    return EcrireEnregistrements(chemin, longueur, std::span<const Modification>(&m, 1));
}

QString MettreDeCote(const QString& chemin, Acces& a) {
    a = {};
    const QFileInfo fi(chemin);
    for (int n = 1; n <= 100; ++n) {
        QString nom = fi.fileName() + QStringLiteral(".endommagé");
        if (n > 1) nom += QStringLiteral("-%1").arg(n);
        const QString cote = fi.dir().filePath(nom);
        if (QFileInfo::exists(cote) || QFileInfo(cote).isSymLink()) continue;
        errno = 0;
        if (::rename(QFile::encodeName(chemin).constData(), QFile::encodeName(cote).constData()) == 0) return cote;
        a = Acces::echec(raison(cote, errno, true));
        return QString();
    }
    a = Acces::echec(QStringLiteral("trop de fichiers endommagés portent déjà ce nom"));
    return QString();
}

void setCrochetEcriture(std::function<void(const QString& chemin)> crochet) { g_crochet = std::move(crochet); }

}  // namespace plat
