/*
 * Tests password storage: PBKDF2-HMAC-SHA256 against known answers, and FixerMotDePasse writing a
 * salted hash into the 12-byte MotDePasse field with a marker and iteration count in Reserve23. It
 * also checks VerifierMotDePasse's comparison rules and the states EtatDuMotDePasse reports for
 * fresh, blank and clear-text records.
 */
#include <gtest/gtest.h>

#include "shell/MotDePasse.h"

using namespace shell;

namespace {

// Copies the twelve raw bytes, so hashed content can be compared and searched without any text
// conversion.
QByteArray octets(const TexteFixe<12>& t) { return QByteArray(reinterpret_cast<const char*>(t.octets.data()), 12); }

}  // namespace

TEST(MotDePasse, Pbkdf2MatchesTheStandardVectors) {
    struct Cas {
        const char* mdp;
        const char* sel;
        int iterations;
        const char* attendu;
    };
    const Cas cas[] = {
        {"password", "salt", 1, "1205e6fc161dddfb14f8287977a37bcd63783cab6d92f937beb974ae29ac28af"},
        {"password", "salt", 2, "ae47278a53b4057655595c429dcdabb20d3bd8ece4dcaa1d80193424c1e15c69"},
        {"password", "salt", 4096, "c5e99f135ad1f1ab1a7a8b1647f2e6c444cbc2788dc83cdd2b05aa5405d79f43"},
        {"passwordPASSWORDpassword", "saltSALTsaltSALTsaltSALTsaltSALTsalt", 4096,
         "348c89dbcbd32b2f32d814b8116e84cf2b17347ebc1800181c4e2a1fb8dd53e1c635518c7dac47e9"},
    };
    for (const Cas& c : cas) {
        const QByteArray attendu = QByteArray::fromHex(c.attendu);
        // The requested length is the expected size: 32 bytes, or 40 for the last case, which
        // needs a second hash block. Hex strings make a mismatch readable.
        EXPECT_EQ(Pbkdf2Sha256(c.mdp, c.sel, c.iterations, attendu.size()).toHex(), attendu.toHex()) << c.iterations;
    }
}

TEST(MotDePasse, HashedFormKeepsNoClearTextAndFollowsTheOldComparison) {
    // A small count keeps the test quick. It is stored little-endian in bytes 1 and 2: 300 is 0x2C
    // low and 0x01 high.
    DefinirIterationsMotDePasse(300);
    FichePilote p;
    FixerMotDePasse(p, QStringLiteral("Sécurité"));
    EXPECT_EQ(EtatDuMotDePasse(p), EtatMotDePasse::Chiffre);
    EXPECT_EQ(p.Reserve23.octets[0], 0xB2);
    EXPECT_EQ(p.Reserve23.octets[1] | (p.Reserve23.octets[2] << 8), 300);
    // Even the upper-cased fragment of the password is absent from the stored bytes.
    EXPECT_FALSE(octets(p.MotDePasse).contains("CURIT"));

    struct Cas {
        const char* tape;
        bool juste;
    };
    // Case and accented capitals match and trailing spaces are ignored. A leading space, a missing
    // accent, an empty entry and a prefix are all refused.
    const Cas cas[] = {
        {"Sécurité", true},   {"SÉCURITÉ", true},  {"sécurité", true}, {"sécurité  ", true},
        {" sécurité", false}, {"securite", false}, {"", false},         {"sécurit", false},
    };
    for (const Cas& c : cas) EXPECT_EQ(VerifierMotDePasse(p, QString::fromUtf8(c.tape)), c.juste) << c.tape;

    // A new salt each time: the same password never gives the same bytes.
    FichePilote q;
    FixerMotDePasse(q, QStringLiteral("Sécurité"));
    EXPECT_NE(octets(p.MotDePasse), octets(q.MotDePasse));
    // A hash made with another count is still checked with its own count.
    DefinirIterationsMotDePasse(50);
    // The global count is now 50, but the record still holds 300, and the check uses that stored
    // count.
    EXPECT_TRUE(VerifierMotDePasse(p, QStringLiteral("sécurité")));
}

TEST(MotDePasse, StatesOfOldAndFreshSettings) {
    FichePilote neuf;  // never written: zero bytes
    EXPECT_EQ(EtatDuMotDePasse(neuf), EtatMotDePasse::Aucun);
    // With no password stored, an empty entry is still refused.
    EXPECT_FALSE(VerifierMotDePasse(neuf, QString()));

    FichePilote blanc;
    // Twelve spaces also count as no password.
    blanc.MotDePasse = QString(12, ' ');
    EXPECT_EQ(EtatDuMotDePasse(blanc), EtatMotDePasse::Aucun);
    EXPECT_FALSE(VerifierMotDePasse(blanc, QString()));

    FichePilote clair;
    clair.MotDePasse = QStringLiteral("BRANCHE");
    clair.Reserve23 = QStringLiteral("reserve");  // any old content without the mark
    EXPECT_EQ(EtatDuMotDePasse(clair), EtatMotDePasse::EnClair);
    // Clear-text records follow the same rules: a trailing space is accepted, a leading one is
    // not.
    EXPECT_TRUE(VerifierMotDePasse(clair, QStringLiteral("branche ")));
    EXPECT_FALSE(VerifierMotDePasse(clair, QStringLiteral(" branche")));

    // A password made only of spaces is empty; one letter makes it not empty.
    EXPECT_TRUE(MotDePasseVide(QStringLiteral("   ")));
    EXPECT_FALSE(MotDePasseVide(QStringLiteral(" a")));
}
