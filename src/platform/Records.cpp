#include "platform/Records.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace plat {

QString AjusterTexte(const QString& text, int width) {
    return text.left(width).leftJustified(width, QLatin1Char(' '));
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

// ---------------------------------------------------------------- file access
namespace {

QString guillemets(const QString& s) { return QStringLiteral("« %1 »").arg(QDir::toNativeSeparators(s)); }

// Why `chemin` could not be opened or written, in words the user can act on.
QString raisonEchec(const QFile& f, const QString& chemin, int err, bool ecriture) {
    // Qt keeps the system's reason only as text: find its error number again.
    for (int e : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS})
        if (f.errorString() == QString::fromLocal8Bit(std::strerror(e))) err = e;
    const QFileInfo fi(chemin);
    const QString dossier = fi.absolutePath();
    if (!QFileInfo(dossier).isDir())
        return QStringLiteral("le dossier %1 n'existe pas").arg(guillemets(dossier));
    if (fi.isDir()) return QStringLiteral("%1 est un dossier, pas un fichier").arg(guillemets(chemin));
    if (err == ENOSPC || err == EDQUOT)
        return QStringLiteral("le disque est plein");
    if (err == EACCES || err == EPERM || err == EROFS || f.error() == QFileDevice::PermissionsError)
        return ecriture ? QStringLiteral("accès refusé : le fichier ou son dossier est en lecture seule")
                        : QStringLiteral("accès refusé : le fichier ne peut pas être lu");
    const QString detail = err ? QString::fromLocal8Bit(std::strerror(err)) : f.errorString();
    return (ecriture ? QStringLiteral("l'écriture a échoué (%1)") : QStringLiteral("la lecture a échoué (%1)"))
        .arg(detail);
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

Acces EcrireEnregistrement(const QString& chemin, int longueur, int numero, const QByteArray& octets) {
    if (Acces a = verifierNumero(longueur, numero); !a) return a;
    QByteArray b = octets.left(longueur);
    if (b.size() < longueur) b.append(QByteArray(longueur - b.size(), '\0'));
    QFile f(chemin);
    errno = 0;
    // Unbuffered, so that a full disk shows at the write and not at a silent close.
    if (QFileInfo(chemin).isDir() || !f.open(QIODevice::ReadWrite | QIODevice::Unbuffered))
        return Acces::echec(raisonEchec(f, chemin, errno, true));
    const qint64 debut = static_cast<qint64>(numero - 1) * longueur;
    errno = 0;
    // The records before it, never written, are zero bytes.
    if (f.size() < debut && !f.resize(debut)) return Acces::echec(raisonEchec(f, chemin, errno, true));
    errno = 0;
    if ((f.pos() != debut && !f.seek(debut)) || f.write(b) != b.size()) return Acces::echec(raisonEchec(f, chemin, errno, true));
    errno = 0;
    f.close();
    if (f.error() != QFileDevice::NoError) return Acces::echec(raisonEchec(f, chemin, errno, true));
    return {};
}

}  // namespace plat
