/*
 * Stores and checks the manager password of the settings record. The typed text is normalized to
 * 12 upper-case Windows-1252 bytes and hashed with PBKDF2-HMAC-SHA256, with a random 12-byte salt
 * and the iteration count packed into Reserve23. EtatDuMotDePasse decides the form (none, clear or
 * hashed), and VerifierMotDePasse compares according to that form. FixerMotDePasse changes only
 * the in-memory record; EcrireMotDePasse then writes those two fields into the file under its
 * lock. The count used for new hashes is module state set by DefinirIterationsMotDePasse.
 */
#include "shell/MotDePasse.h"

#include <QCryptographicHash>
#include <QDir>
#include <QRandomGenerator>

#include <algorithm>
#include <array>

#include "platform/Cp1252.h"
#include "platform/Records.h"
#include "platform/Services.h"

namespace shell {

namespace {

constexpr unsigned char kMarque = 0xB2;
constexpr int kLargeur = 12;       // MotDePasse
constexpr int kTailleSel = 12;
// Used only for new hashes; a stored hash keeps the count written beside it, so changing this
// value leaves older passwords verifiable.
int g_iterations = 20000;

// For example, "abc" becomes "ABC" followed by 9 spaces: 12 bytes.
QByteArray octetsDe(const QString& tape) { return plat::ToCp1252(MotDePasseAjuste(tape)); }

QByteArray derive(const QString& tape, const QByteArray& sel, int iterations) {
    return Pbkdf2Sha256(octetsDe(tape), sel, iterations, kLargeur);
}

bool blanc(const TexteFixe<kLargeur>& t) {
    return std::all_of(t.octets.begin(), t.octets.end(), [](unsigned char c) { return c == 0 || c == ' '; });
}

// Little-endian: octets[1] = 0x20 and octets[2] = 0x4E give 0x4E20, which is 20000.
int iterationsDe(const FichePilote& p) { return p.Reserve23.octets[1] | (p.Reserve23.octets[2] << 8); }

// Compares every byte, whatever the first difference, so the time taken says nothing.
bool egaux(const QByteArray& a, const QByteArray& b) {
    if (a.size() != b.size()) return false;
    unsigned char d = 0;
    for (qsizetype i = 0; i < a.size(); ++i) d |= static_cast<unsigned char>(a[i] ^ b[i]);
    return d == 0;
}

}  // namespace

QString MotDePasseAjuste(const QString& tape) { return plat::AjusterTexte(plat::UpperCp1252(tape), kLargeur); }

bool MotDePasseVide(const QString& tape) { return MotDePasseAjuste(tape).trimmed().isEmpty(); }

EtatMotDePasse EtatDuMotDePasse(const FichePilote& p) {
    // The mark alone is not enough; a zero count sends the record to the blank-or-clear test
    // instead.
    if (p.Reserve23.octets[0] == kMarque && iterationsDe(p) > 0) return EtatMotDePasse::Chiffre;
    return blanc(p.MotDePasse) ? EtatMotDePasse::Aucun : EtatMotDePasse::EnClair;
}

bool VerifierMotDePasse(const FichePilote& p, const QString& tape) {
    switch (EtatDuMotDePasse(p)) {
    case EtatMotDePasse::Aucun:
        return false;
    case EtatMotDePasse::EnClair:
        // The clear form holds the adjusted text, so the typed text is adjusted the same way
        // before comparing.
        return p.MotDePasse.texte() == MotDePasseAjuste(tape);
    case EtatMotDePasse::Chiffre: {
        // The salt is bytes 3 to 14 of Reserve23; the expected value is all 12 bytes of
        // MotDePasse.
        const QByteArray sel(reinterpret_cast<const char*>(p.Reserve23.octets.data()) + 3, kTailleSel);
        const QByteArray attendu(reinterpret_cast<const char*>(p.MotDePasse.octets.data()), kLargeur);
        return egaux(derive(tape, sel, iterationsDe(p)), attendu);
    }
    }
    // Reached only for a value outside the three enumerators.
    return false;
}

void FixerMotDePasse(FichePilote& p, const QString& tape) {
    std::array<quint32, 3> alea{};
    // Three 32-bit values make exactly the 12 salt bytes.
    QRandomGenerator::system()->fillRange(alea.data(), alea.size());
    const QByteArray sel(reinterpret_cast<const char*>(alea.data()), kTailleSel);
    const QByteArray h = derive(tape, sel, g_iterations);

    p.Reserve23.octets[0] = kMarque;
    // 20000 is stored as 0x20 then 0x4E; the clamp to 65535 keeps every count within these two
    // bytes.
    p.Reserve23.octets[1] = static_cast<unsigned char>(g_iterations & 0xFF);
    p.Reserve23.octets[2] = static_cast<unsigned char>(g_iterations >> 8);
    for (int i = 0; i < kTailleSel; ++i) p.Reserve23.octets[3 + i] = static_cast<unsigned char>(sel[i]);
    for (int i = 0; i < kLargeur; ++i) p.MotDePasse.octets[i] = static_cast<unsigned char>(h[i]);
}

namespace {
bool echecMotDePasse(const QString& chemin, const plat::Acces& a) {
    plat::MsgBox(QStringLiteral("Impossible d'enregistrer le mot de passe dans le fichier\n« %1 » :\n%2.")
                     .arg(QDir::toNativeSeparators(chemin), a.raison),
                 plat::vbExclamation, QStringLiteral("Enregistrement impossible"));
    return false;
}
}  // namespace

bool EcrireMotDePasse(const FichePilote& p) {
    const QString chemin = CheminPilote();
    // The settings are read whole and written back under the file's lock, as every save.
    const plat::VerrouFichier verrou(chemin);
    if (!verrou) return echecMotDePasse(chemin, verrou.acces());
    QByteArray rec;
    plat::Acces a = plat::LireEnregistrementUnique(chemin, LongueurPilote, rec);
    if (a) {
        // Only these two fields are encoded into the record as read from the file, so every other
        // field keeps what the file holds now, even if another post changed it.
        CodecPilote().encoderChamps(p, {"Reserve23", "MotDePasse"}, rec);
        a = plat::EcrireEnregistrement(chemin, LongueurPilote, 1, rec);
    }
    if (a) return true;
    return echecMotDePasse(chemin, a);
}

int IterationsMotDePasse() { return g_iterations; }
void DefinirIterationsMotDePasse(int n) { g_iterations = std::clamp(n, 1, 65535); }

QByteArray Pbkdf2Sha256(const QByteArray& motDePasse, const QByteArray& sel, int iterations, int longueur) {
    constexpr int kBloc = 64, kSortie = 32;
    // As HMAC requires, a key longer than the 64-byte block is hashed first, then zero-padded to
    // the block size.
    QByteArray cle = motDePasse.size() > kBloc ? QCryptographicHash::hash(motDePasse, QCryptographicHash::Sha256)
                                                 : motDePasse;
    cle.resize(kBloc, '\0');
    QByteArray ipad(kBloc, '\0'), opad(kBloc, '\0');
    // 0x36 and 0x5c are the HMAC inner and outer pad bytes.
    for (int i = 0; i < kBloc; ++i) {
        ipad[i] = static_cast<char>(cle[i] ^ 0x36);
        opad[i] = static_cast<char>(cle[i] ^ 0x5c);
    }
    QCryptographicHash h(QCryptographicHash::Sha256);
    auto hmac = [&](const QByteArray& message) {
        h.reset();
        h.addData(ipad);
        h.addData(message);
        const QByteArray interieur = h.result();
        h.reset();
        h.addData(opad);
        h.addData(interieur);
        return h.result();
    };

    QByteArray sortie;
    // Each block yields 32 bytes and the 12 bytes asked for here need only block 1; the block
    // number follows the salt as four big-endian bytes.
    for (quint32 bloc = 1; sortie.size() < longueur; ++bloc) {
        QByteArray s = sel;
        s.append(static_cast<char>(bloc >> 24)).append(static_cast<char>(bloc >> 16));
        s.append(static_cast<char>(bloc >> 8)).append(static_cast<char>(bloc));
        QByteArray u = hmac(s);
        QByteArray t = u;
        // With 1 iteration the block is U1 alone; each further round hashes the previous U and
        // XORs it into T.
        for (int j = 1; j < iterations; ++j) {
            u = hmac(u);
            for (int k = 0; k < kSortie; ++k) t[k] = static_cast<char>(t[k] ^ u[k]);
        }
        sortie.append(t);
    }
    // Trims the last block, for example 32 bytes down to 12.
    return sortie.left(longueur);
}

}  // namespace shell
