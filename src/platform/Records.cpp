#include "platform/Records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QCoreApplication>
#include <QDateTime>
#include <QDeadlineTimer>
#include <QRandomGenerator>
#include <QSysInfo>
#include <QThread>

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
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

void CodecBrut::reporterChangements(const QByteArray& base, const QByteArray& mien, QByteArray& disque) const {
    const auto octet = [](const QByteArray& b, qsizetype i) { return i < b.size() ? b.at(i) : '\0'; };
    if (disque.size() < longueur_) disque.append(QByteArray(longueur_ - disque.size(), '\0'));
    for (const Champ& c : champs_)
        for (int i = 0; i < c.nombre; ++i) {
            const qsizetype debut = c.offset + qsizetype(i) * c.pas;
            bool change = false;
            for (qsizetype k = debut; k < debut + c.largeur && !change; ++k) change = octet(base, k) != octet(mien, k);
            for (qsizetype k = debut; change && k < debut + c.largeur; ++k) disque[k] = octet(mien, k);
        }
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

std::atomic<bool> g_sansLiens{false};

// A second name for a file, as the file system makes it: refused, as a FAT key or some
// shared drives refuse it, when the platform runs as on such a file system.
int lier(const char* existant, const char* nouveau) {
    if (g_sansLiens) {
        errno = EPERM;
        return -1;
    }
    return ::link(existant, nouveau);
}

std::atomic<bool> g_sansRenommageExclusif{false};

// Renames `existant` onto `nouveau` in one step that fails (EEXIST) when `nouveau` exists.
// A file system that cannot rename so refuses it (EINVAL), as it does when the platform
// runs as on such a file system.
int renommerSansRemplacer(const char* existant, const char* nouveau) {
    if (g_sansRenommageExclusif) {
        errno = EINVAL;
        return -1;
    }
    return ::renameat2(AT_FDCWD, existant, AT_FDCWD, nouveau, RENAME_NOREPLACE);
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
    if (err == EACCES || err == EPERM || err == EROFS || refuse) {
        if (!ecriture) return QStringLiteral("accès refusé : le fichier ne peut pas être lu");
        // A folder and file this user may write, on a file system that still says no.
        const bool modifiable = err != EROFS && ::access(QFile::encodeName(dossier).constData(), W_OK) == 0 &&
                                (!fi.exists() || ::access(QFile::encodeName(chemin).constData(), W_OK) == 0);
        if (!modifiable) return QStringLiteral("accès refusé : le fichier ou son dossier est en lecture seule");
        return QStringLiteral("le système de fichiers du dossier %1 refuse cette opération, bien que le dossier ne soit pas "
                              "en lecture seule")
            .arg(guillemets(dossier));
    }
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

// ---------------------------------------------------------------- checked reading
namespace {

// What a file that is no plain file is, in French.
QString sorteSpeciale(mode_t m) {
    if (S_ISFIFO(m)) return QStringLiteral("un tube nommé");
    if (S_ISCHR(m)) return QStringLiteral("un périphérique");
    if (S_ISBLK(m)) return QStringLiteral("un disque");
    if (S_ISSOCK(m)) return QStringLiteral("une prise de communication");
    return QStringLiteral("un fichier spécial");
}

QString quoiDeSorte(SorteFichier s) {
    switch (s) {
        case SorteFichier::Enregistrements: return QStringLiteral("un fichier de données du programme");
        case SorteFichier::Page: return QStringLiteral("une page du programme");
        case SorteFichier::Image: return QStringLiteral("une image du programme");
        case SorteFichier::Son: return QStringLiteral("un son du programme");
    }
    return QString();
}

// "12 octets", "300 Ko", "5,0 Mo", "1,2 Go".
QString taille(qint64 n) {
    if (n < 1024) return QStringLiteral("%1 octet%2").arg(n).arg(n > 1 ? QStringLiteral("s") : QString());
    if (n < 1024 * 1024) return QStringLiteral("%1 Ko").arg(n / 1024);
    const double mo = double(n) / (1024.0 * 1024.0);
    if (mo < 1024) return QStringLiteral("%1 Mo").arg(QString::number(mo, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
    return QStringLiteral("%1 Go").arg(QString::number(mo / 1024, 'f', 1).replace(QLatin1Char('.'), QLatin1Char(',')));
}

Acces tropGrand(qint64 n, SorteFichier sorte) {
    return Acces::fichierEndommage(QStringLiteral("il fait %1, alors qu'%2 fait au plus %3")
                                       .arg(taille(n), quoiDeSorte(sorte), taille(TailleMaximale(sorte))));
}

// Checks what `st` (of `chemin`) is: a plain file within its size.
Acces controlerStat(const QString& chemin, const struct stat& st, SorteFichier sorte) {
    if (S_ISDIR(st.st_mode)) return Acces::echec(raison(chemin, 0, false));
    if (!S_ISREG(st.st_mode))
        return Acces::fichierEndommage(QStringLiteral("ce n'est pas un fichier ordinaire mais %1").arg(sorteSpeciale(st.st_mode)));
    if (st.st_size > TailleMaximale(sorte)) return tropGrand(st.st_size, sorte);
    return {};
}

// An open plain file, closed when it goes.
struct Descripteur {
    int fd = -1;
    struct stat st {};
    ~Descripteur() {
        if (fd >= 0) ::close(fd);
    }
};

// Opens `chemin` for reading when it is a plain file within its size; `existe` false
// (and ok) when there is no such file. A pipe or a device is never opened: opening a
// pipe waits for a writer, reading a device may never end.
Acces ouvrirLecture(const QString& chemin, SorteFichier sorte, Descripteur& d, bool& existe) {
    const QByteArray nom = QFile::encodeName(chemin);
    existe = false;
    struct stat st {};
    if (::stat(nom.constData(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return {};
        return Acces::echec(raison(chemin, errno, false));
    }
    existe = true;
    if (Acces a = controlerStat(chemin, st, sorte); !a) return a;
    errno = 0;
    // Without waiting, should the file have become a pipe since.
    d.fd = ::open(nom.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (d.fd < 0) return Acces::echec(raison(chemin, errno, false));
    if (::fstat(d.fd, &d.st) != 0) return Acces::echec(raison(chemin, errno, false));
    return controlerStat(chemin, d.st, sorte);
}

// Up to `n` bytes from `debut`; fewer at the end of the file.
Acces lireA(const QString& chemin, int fd, qint64 debut, qint64 n, QByteArray& b) {
    b.resize(n);
    qint64 fait = 0;
    while (fait < n) {
        const ssize_t r = ::pread(fd, b.data() + fait, static_cast<size_t>(n - fait), debut + fait);
        if (r < 0 && errno == EINTR) continue;
        if (r < 0) return Acces::echec(raison(chemin, errno, false));
        if (r == 0) break;
        fait += r;
    }
    b.resize(fait);
    return {};
}

}  // namespace

qint64 TailleMaximale(SorteFichier sorte) {
    constexpr qint64 Ko = 1024, Mo = 1024 * Ko;
    switch (sorte) {
        case SorteFichier::Enregistrements: return 16 * Mo;
        case SorteFichier::Page: return 256 * Ko;
        case SorteFichier::Image: return 16 * Mo;
        case SorteFichier::Son: return 8 * Mo;
    }
    return 0;
}

Acces ControlerFichier(const QString& chemin, SorteFichier sorte) {
    struct stat st {};
    if (::stat(QFile::encodeName(chemin).constData(), &st) != 0)
        return errno == ENOENT || errno == ENOTDIR ? Acces{} : Acces::echec(raison(chemin, errno, false));
    return controlerStat(chemin, st, sorte);
}

Acces LireEnregistrement(const QString& chemin, int longueur, int numero, QByteArray& octets) {
    octets.clear();
    if (Acces a = verifierNumero(longueur, numero); !a) return a;
    Descripteur d;
    bool existe = false;
    if (Acces a = ouvrirLecture(chemin, SorteFichier::Enregistrements, d, existe); !a) return a;
    QByteArray b;
    if (existe)  // a file never written reads as zeros
        if (Acces a = lireA(chemin, d.fd, static_cast<qint64>(numero - 1) * longueur, longueur, b); !a) return a;
    if (b.size() < longueur) b.append(QByteArray(longueur - b.size(), '\0'));
    octets = b;
    return {};
}

Acces LireEnregistrementUnique(const QString& chemin, int longueur, QByteArray& octets) {
    octets.clear();
    if (Acces a = verifierNumero(longueur, 1); !a) return a;
    Descripteur d;
    bool existe = false;
    if (Acces a = ouvrirLecture(chemin, SorteFichier::Enregistrements, d, existe); !a) return a;
    if (!existe) {
        octets = QByteArray(longueur, '\0');
        return {};
    }
    const auto defaut = [longueur](qint64 n) {
        return Acces::fichierEndommage(n == 0 ? QStringLiteral("il est vide au lieu de tenir %1 octets").arg(longueur)
                                              : QStringLiteral("il fait %1 octet%2 au lieu de %3")
                                                    .arg(n)
                                                    .arg(n > 1 ? QStringLiteral("s") : QString())
                                                    .arg(longueur));
    };
    if (d.st.st_size != longueur) return defaut(d.st.st_size);
    QByteArray b;
    // One byte more than the record: a file that grew since is no more one record.
    if (Acces a = lireA(chemin, d.fd, 0, longueur + 1, b); !a) return a;
    if (b.size() != longueur) return defaut(b.size());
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
    // Appears as `cible`, whole, unless a file of that name exists (EEXIST). A link puts it
    // there in one step that fails when the name is taken (the copy's own name goes with
    // the object); where the file system makes no links, it is renamed onto the name,
    // found free just before: the caller holds the name's lock, so no program of this
    // kind makes that file meanwhile.
    bool placer(const QByteArray& cible) {
        if (lier(chemin_.constData(), cible.constData()) == 0) return true;
        if (errno == EEXIST || errno == ENOENT) return false;
        struct stat st {};
        if (::lstat(cible.constData(), &st) == 0) {
            errno = EEXIST;
            return false;
        }
        if (errno != ENOENT) return false;
        return remplacer(cible);
    }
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

Acces LireFichier(const QString& chemin, QByteArray& contenu, SorteFichier sorte) {
    contenu.clear();
    Descripteur d;
    bool existe = false;
    if (Acces a = ouvrirLecture(chemin, sorte, d, existe); !a || !existe) return a;
    QByteArray b;
    // Up to one byte past the limit: a file that grows while it is read stops there.
    const qint64 limite = TailleMaximale(sorte);
    if (Acces a = lireA(chemin, d.fd, 0, std::min<qint64>(std::max<qint64>(d.st.st_size, 0), limite) + 1, b); !a) return a;
    for (QByteArray suite; b.size() <= limite && b.size() > d.st.st_size;) {  // it grew: the rest of it
        if (Acces a = lireA(chemin, d.fd, b.size(), limite + 1 - b.size(), suite); !a) return a;
        if (suite.isEmpty()) break;
        b += suite;
    }
    if (b.size() > limite) return tropGrand(b.size(), sorte);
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
    const VerrouFichier verrou(chemin);
    if (!verrou) return verrou.acces();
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

Acces CreerFichier(const QString& chemin, const QByteArray& contenu, bool& existe) {
    existe = false;
    const VerrouFichier verrou(chemin);
    if (!verrou) return verrou.acces();
    const QFileInfo fi(chemin);
    if (fi.exists() || fi.isSymLink()) {
        existe = true;
        return Acces::echec(raison(chemin, EEXIST, true));
    }
    Provisoire nouveau(fi.absolutePath());
    errno = 0;
    if (!nouveau.creer(fi.fileName(), 0666)) return Acces::echec(raison(chemin, errno, true));
    avantEcriture(chemin);
    errno = 0;
    if (!nouveau.ecrire(contenu) || !nouveau.terminer()) return Acces::echec(raison(chemin, errno, true));
    avantEcriture(chemin);
    errno = 0;
    if (nouveau.placer(QFile::encodeName(chemin))) return {};
    existe = errno == EEXIST;
    return Acces::echec(raison(chemin, errno, true));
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
    // From what the file holds to the new file in place, nobody else changes it.
    const VerrouFichier verrou(chemin);
    if (!verrou) return verrou.acces();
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

void setSansLiens(bool sansLiens) { g_sansLiens = sansLiens; }
bool SansLiens() { return g_sansLiens; }
void setSansRenommageExclusif(bool sans) { g_sansRenommageExclusif = sans; }
bool SansRenommageExclusif() { return g_sansRenommageExclusif; }

// ---------------------------------------------------------------- locks
// A lock file holds its owner as QLockFile writes it (process number, program, machine,
// machine id, one a line), so that an older program sharing the folder reads it too. It
// appears with its owner already in it: the owner is written into a file of another name
// first, and that file is then put under the lock's name in one step that fails when the
// lock exists: a link, or where the file system makes none (a FAT key, some shared
// drives), a rename that replaces nothing. Only where the file system can do neither is the
// lock made under its name and its owner written a moment later: a lock whose owner cannot
// be read is therefore taken over only once it has stayed so for a few seconds (by its
// age), long after any owner would have been written. The owner also holds an advisory lock
// (flock) on the file while it keeps it: a lock file that nobody holds so is left over once
// its owner has stopped (or is of another machine and old), whatever it says.
namespace {

std::function<void(const QString&)> g_crochetVerrou;
std::function<std::unique_ptr<AttenteVerrou>()> g_attenteVerrou;

const QString kEnCours = QStringLiteral(".en-cours");
const QString kSuffixeVerrou = QStringLiteral(".verrou");
// A lock being made: "<file>.verrou~<random>", linked under "<file>.verrou" once written.
const QString kSuffixeVerrouEnCours = QStringLiteral(".verrou~");

// The locks this thread holds, by lock file, with how many times each is taken.
std::map<QString, int>& tenusParCeFil() {
    thread_local std::map<QString, int> tenus;
    return tenus;
}

// A lock of another machine older than this is taken over: a save holds its lock for a
// moment only, and that machine's program cannot be asked whether it still runs.
constexpr int kPeremptionMs = 30000;
// A lock whose owner cannot be read is taken over once older than this: one being made where
// the file system can neither link nor rename without replacing has its owner a moment
// after it appears.
constexpr int kSansProprietaireMs = 5000;

std::function<void(const QString&)> g_crochetVerrouFait;

QByteArray contenuVerrou() {
    return QByteArray::number(QCoreApplication::applicationPid()) + '\n' +
           QCoreApplication::applicationName().toUtf8() + '\n' + QSysInfo::machineHostName().toUtf8() + '\n' +
           QSysInfo::machineUniqueId() + '\n';
}

bool memeFichier(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

enum class Flock { Pris, Tenu, Impossible };
Flock prendreFlock(int fd) {
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        return errno == EWOULDBLOCK ? Flock::Tenu : Flock::Impossible;
    }
    return Flock::Pris;
}

// Whether the file open on `fd` was last written more than `ms` ago (or as far ahead, by a
// clock set otherwise).
bool plusVieuxQue(int fd, int ms) {
    struct stat st {};
    if (::fstat(fd, &st) != 0) return false;
    const qint64 age = QDateTime::fromSecsSinceEpoch(st.st_mtime).msecsTo(QDateTime::currentDateTime());
    return std::abs(age) > ms;
}

// Whether the lock file open on `fd` is left over by a program that no longer holds it.
bool verrouDelaisse(int fd, Flock flock) {
    if (flock == Flock::Tenu) return false;  // its owner holds it
    QByteArray b(4096, '\0');
    ssize_t n;
    while ((n = ::pread(fd, b.data(), static_cast<size_t>(b.size()), 0)) < 0 && errno == EINTR) {
    }
    const QList<QByteArray> lignes = b.left(std::max<ssize_t>(n, 0)).split('\n');
    bool nombre = false;
    const qint64 pid = lignes.value(0).toLongLong(&nombre);
    // No owner to read: one being made, or one left by a program stopped while making it.
    if (!nombre || pid <= 0 || lignes.size() < 3 || lignes.at(2).isEmpty()) return plusVieuxQue(fd, kSansProprietaireMs);
    const QByteArray id = lignes.value(3);
    const bool ici = QString::fromUtf8(lignes.at(2)) == QSysInfo::machineHostName() &&
                     (id.isEmpty() || id == QSysInfo::machineUniqueId());
    if (ici) return flock == Flock::Pris || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH);
    return plusVieuxQue(fd, kPeremptionMs);
}

// Removes the lock file `chemin` when it is left over; true when it was removed.
bool enleverSiDelaisse(const QByteArray& chemin) {
    const int fd = ::open(chemin.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) return false;
    bool enleve = false;
    const Flock f = prendreFlock(fd);
    // Held so, the file is removed only while it is still the one under that name: another
    // program may have taken it over and made its own meanwhile.
    struct stat ouvert {}, nomme {};
    if (verrouDelaisse(fd, f) && ::fstat(fd, &ouvert) == 0 && ::lstat(chemin.constData(), &nomme) == 0 &&
        memeFichier(ouvert, nomme))
        enleve = ::unlink(chemin.constData()) == 0;
    ::close(fd);
    return enleve;
}

// Flocks a file this program has just made. Another program may be holding it a moment,
// weighing whether it is left over; it lets it go at once. False when it did not.
bool tenirFlock(int fd) {
    for (int essai = 0; essai < 10000; ++essai) {
        if (prendreFlock(fd) != Flock::Tenu) return true;  // taken, or a file system without flock
        QThread::yieldCurrentThread();
    }
    return false;
}

// The lock file open on `fd` is removed, while its name is still that file's.
void enleverSiLeMien(int fd, const QByteArray& chemin) {
    struct stat tenu {}, nomme {};
    if (::fstat(fd, &tenu) == 0 && ::lstat(chemin.constData(), &nomme) == 0 && memeFichier(tenu, nomme))
        ::unlink(chemin.constData());
}

// The lock `chemin` now exists, made by this program.
int verrouFait(const QByteArray& chemin, int fd) {
    if (g_crochetVerrouFait) g_crochetVerrouFait(QFile::decodeName(chemin));
    return fd;
}

// Where the file system can neither link nor rename without replacing: the lock made under
// its name, then flocked and written. Until its owner is in it, another program takes it for
// a lock being made (see kSansProprietaireMs).
int creerVerrouEnPlace(const QByteArray& chemin, const QByteArray& proprietaire) {
    const int fd = ::open(chemin.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    verrouFait(chemin, fd);
    int err = ENOENT;  // held a moment by another program: tried again
    if (tenirFlock(fd)) {
        if (::write(fd, proprietaire.constData(), static_cast<size_t>(proprietaire.size())) == proprietaire.size()) return fd;
        err = errno;
    }
    enleverSiLeMien(fd, chemin);
    ::close(fd);
    errno = err;
    return -1;
}

// Makes the lock `chemin` with its owner in it. The open lock (kept open, and flocked,
// while held), -1 when it exists already (errno EEXIST), could not be made this time
// (ENOENT: its folder went, or a program held the new lock a moment) or cannot be made (errno).
int creerVerrou(const QByteArray& chemin) {
    const QByteArray provisoire = chemin + '~' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
    const int fd = ::open(provisoire.constData(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) return -1;
    const QByteArray c = contenuVerrou();
    int err = ENOENT;  // held a moment by a clean-up of another program: tried again
    bool ecrit = tenirFlock(fd);
    if (ecrit) {
        ecrit = ::write(fd, c.constData(), static_cast<size_t>(c.size())) == c.size() && ::fdatasync(fd) == 0;
        err = errno;
    }
    if (ecrit) {
        if (lier(provisoire.constData(), chemin.constData()) == 0) {
            ::unlink(provisoire.constData());
            return verrouFait(chemin, fd);
        }
        err = errno;
        if (err != EEXIST && err != ENOENT) {  // no links here
            if (renommerSansRemplacer(provisoire.constData(), chemin.constData()) == 0) return verrouFait(chemin, fd);
            err = errno;
            if (err != EEXIST && err != ENOENT) {  // nor such renames
                ::unlink(provisoire.constData());
                ::close(fd);
                return creerVerrouEnPlace(chemin, c);
            }
        }
    }
    ::unlink(provisoire.constData());
    ::close(fd);
    errno = err;
    return -1;
}

}  // namespace

QString CheminVerrou(const QString& chemin) {
    const QFileInfo fi(chemin);
    // A link's changes go to the file it points to: so does its lock.
    const QFileInfo cible(fi.isSymLink() && fi.exists() ? fi.canonicalFilePath() : fi.absoluteFilePath());
    return QDir(cible.absolutePath()).filePath(kEnCours + QLatin1Char('/') + cible.fileName() + kSuffixeVerrou);
}

struct VerrouFichier::Prive {
    QString cle;
    int fd = -1;  // -1: taken again by the thread that holds it
};

VerrouFichier::VerrouFichier(const QString& chemin, int attenteMs) {
    if (fichierSpecial(QFileInfo(chemin))) return;  // a device is written where it is, alone
    const QString cle = CheminVerrou(chemin);
    auto& tenus = tenusParCeFil();
    if (const auto it = tenus.find(cle); it != tenus.end()) {
        ++it->second;
        d_ = new Prive{cle, -1};
        return;
    }
    const QByteArray nom = QFile::encodeName(cle);
    const QByteArray dossier = QFile::encodeName(QFileInfo(cle).absolutePath());
    QDeadlineTimer limite(attenteMs);
    bool attendu = false;
    std::unique_ptr<AttenteVerrou> attente;  // made when the wait begins
    int pauseMs = 2;
    for (int perdu = 0; perdu < 100;) {
        // The folder of the lock may go between its making and the lock's (removed by a
        // save that ends elsewhere): made again.
        if (::mkdir(dossier.constData(), 0777) != 0 && errno != EEXIST) break;  // a read-only folder
        if (const int fd = creerVerrou(nom); fd >= 0) {
            tenus.emplace(cle, 1);
            d_ = new Prive{cle, fd};
            return;
        }
        if (errno == ENOENT) {  // its folder just went, or the new lock was held a moment: again
            ++perdu;
            continue;
        }
        if (errno != EEXIST) break;     // no lock can be made here
        if (enleverSiDelaisse(nom)) continue;
        if (!attendu) {
            attendu = true;
            if (g_crochetVerrou) g_crochetVerrou(chemin);
        }
        if (limite.hasExpired()) {
            acces_ = Acces::echec(QStringLiteral("un autre programme (sur un autre poste ?) l'enregistre depuis plus de %1 secondes ; "
                                                 "réessayez dans un moment")
                                      .arg(std::max(1, attenteMs / 1000)));
            ::rmdir(dossier.constData());
            return;
        }
        if (!attente && g_attenteVerrou) attente = g_attenteVerrou();
        const int pause = static_cast<int>(std::min<qint64>(pauseMs, std::max<qint64>(limite.remainingTime(), 1)));
        if (attente)
            attente->attendre(pause);
        else
            QThread::msleep(static_cast<unsigned long>(pause));
        pauseMs = std::min(pauseMs * 2, 100);
    }
    ::rmdir(dossier.constData());  // no lock can be made here: the save says why it fails
}

VerrouFichier::~VerrouFichier() {
    if (!d_) return;
    auto& tenus = tenusParCeFil();
    if (const auto it = tenus.find(d_->cle); it != tenus.end() && --it->second == 0) tenus.erase(it);
    if (d_->fd >= 0) {
        // Removed while still flocked, and only while the name is still this lock's.
        enleverSiLeMien(d_->fd, QFile::encodeName(d_->cle));
        ::close(d_->fd);
        // Its folder goes with the last lock or copy in it.
        ::rmdir(QFile::encodeName(QFileInfo(d_->cle).absolutePath()).constData());
    }
    delete d_;
}

int NettoyerCopiesInterrompues(const QString& dossier) {
    int enleves = 0;
    QStringList dossiers{dossier};
    for (const QString& d : QDir(dossier).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::Hidden))
        if (d != kEnCours) dossiers << QDir(dossier).filePath(d);
    for (const QString& d : dossiers) {
        const QDir enCours(QDir(d).filePath(kEnCours));
        if (!enCours.exists()) continue;
        for (const QString& nom : enCours.entryList(QDir::Files | QDir::Hidden | QDir::System)) {
            // A lock, or one being made, left by a program stopped goes; one in use stays.
            if (nom.endsWith(kSuffixeVerrou) || nom.contains(kSuffixeVerrouEnCours)) {
                enleverSiDelaisse(QFile::encodeName(enCours.filePath(nom)));
                continue;
            }
            // "<file>.<random>": the copy of <file>, alone while nobody changes <file>.
            const qsizetype point = nom.lastIndexOf(QLatin1Char('.'));
            if (point <= 0) continue;
            const VerrouFichier verrou(QDir(d).filePath(nom.left(point)), 0);
            if (!verrou) continue;  // being saved by another program
            if (::unlink(QFile::encodeName(enCours.filePath(nom)).constData()) == 0) ++enleves;
        }
        ::rmdir(QFile::encodeName(enCours.path()).constData());
    }
    return enleves;
}

void setCrochetVerrou(std::function<void(const QString& chemin)> crochet) { g_crochetVerrou = std::move(crochet); }
void setCrochetVerrouFait(std::function<void(const QString& verrou)> crochet) { g_crochetVerrouFait = std::move(crochet); }

void setAttenteVerrou(std::function<std::unique_ptr<AttenteVerrou>()> fabrique) { g_attenteVerrou = std::move(fabrique); }

}  // namespace plat
