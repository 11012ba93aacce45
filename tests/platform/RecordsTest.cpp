#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <unistd.h>

#include <functional>
#include <optional>

#include "platform/Records.h"

using namespace plat;

namespace {

// A small record with one field of each kind and a run of integers.
struct Essai {
    int16_t Entier = 0;
    bool Drapeau = false;
    float Reel = 0;
    TexteFixe<6> Nom;
    Octets<3> Brut;
    std::array<int16_t, 3> Suite{};
};
constexpr Champ kChampsEssai[] = {
    ChampDe<&Essai::Entier>("Entier", 0),
    ChampDe<&Essai::Drapeau>("Drapeau", 2),
    ChampDe<&Essai::Reel>("Reel", 4),
    ChampDe<&Essai::Nom>("Nom", 8),
    ChampDe<&Essai::Brut>("Brut", 14),
    ChampRepete<Essai>("Suite", 17, 3, 2, [](Essai& e, int i) { return &e.Suite[i]; }),
};
const Codec<Essai> kCodec{23, kChampsEssai};

QByteArray hex(const char* h) { return QByteArray::fromHex(h); }

struct Fichiers : ::testing::Test {
    QTemporaryDir dir;
    QString chemin(const QString& nom) const { return dir.filePath(nom); }
};

}  // namespace

TEST(TexteFixe, FitsTextsAndKeepsNeverAssignedFieldsAsZeroBytes) {
    TexteFixe<6> t;
    EXPECT_TRUE(t.jamaisAssigne());
    EXPECT_EQ(t.texte(), QString());
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t.octets.data()), 6), QByteArray(6, '\0'));

    t = QStringLiteral("Élodie Martin");  // cut to its width
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t.octets.data()), 6), hex("C96C6F646965"));
    EXPECT_EQ(t.texte(), QStringLiteral("Élodie"));

    t = QStringLiteral("€ ");  // padded with spaces, in Windows-1252
    EXPECT_EQ(QByteArray(reinterpret_cast<const char*>(t.octets.data()), 6), hex("802020202020"));
    EXPECT_TRUE(t == QStringLiteral("€     "));
    EXPECT_FALSE(t == QStringLiteral("€"));  // compared at full width
    t = QString();
    EXPECT_EQ(t.texte(), QStringLiteral("      "));
    EXPECT_FALSE(t.jamaisAssigne());
    EXPECT_EQ(AjusterTexte(QStringLiteral("ab"), 3), QStringLiteral("ab "));
    EXPECT_EQ(AjusterTexte(QStringLiteral("abcd"), 3), QStringLiteral("abc"));
}

TEST(RecordCodec, WritesEveryKindAtItsOffsetLittleEndian) {
    Essai e;
    e.Entier = -2;
    e.Drapeau = true;
    e.Reel = 0.7f;
    e.Nom = QStringLiteral("Zoé");
    e.Brut.octets = {1, 2, 3};
    e.Suite = {1, -1, 256};
    const QByteArray b = kCodec.encoder(e);
    EXPECT_EQ(b, hex("FEFF" "FFFF" "3333333F" "5A6FE9202020" "010203" "0100" "FFFF" "0001"));
    const Essai r = kCodec.decoder(b);
    EXPECT_EQ(kCodec.encoder(r), b);
    EXPECT_EQ(r.Entier, -2);
    EXPECT_EQ(r.Reel, 0.7f);
    EXPECT_EQ(r.Suite[2], 256);
}

TEST(RecordCodec, ShortInputReadsAsZerosAndAnyNonZeroBooleanIsTrue) {
    const Essai r = kCodec.decoder(hex("0500" "0100"));
    EXPECT_EQ(r.Entier, 5);
    EXPECT_TRUE(r.Drapeau);  // 1 counts as true; it is written back as -1
    EXPECT_EQ(r.Reel, 0.0f);
    EXPECT_TRUE(r.Nom.jamaisAssigne());
    EXPECT_EQ(kCodec.encoder(r), hex("0500FFFF") + QByteArray(19, '\0'));
    // Bytes beyond the record are ignored.
    EXPECT_EQ(kCodec.encoder(kCodec.decoder(QByteArray(40, '\x11'))).size(), 23);
}

TEST_F(Fichiers, MissingFileReadsAsZerosWithoutCreatingIt) {
    QByteArray b;
    const Acces a = LireEnregistrement(chemin("absent.dat"), 10, 3, b);
    EXPECT_TRUE(a.ok) << a.raison.toStdString();
    EXPECT_EQ(b, QByteArray(10, '\0'));
    EXPECT_FALSE(QFileInfo::exists(chemin("absent.dat")));
}

TEST_F(Fichiers, WritingRecordKExtendsWithZerosAndKeepsOtherRecords) {
    const QString f = chemin("g.dat");
    ASSERT_TRUE(EcrireEnregistrement(f, 4, 3, "CCCC").ok);
    QFile lu(f);
    ASSERT_TRUE(lu.open(QIODevice::ReadOnly));
    EXPECT_EQ(lu.readAll(), QByteArray(8, '\0') + "CCCC");
    lu.close();
    ASSERT_TRUE(EcrireEnregistrement(f, 4, 1, "AAAA").ok);
    QByteArray b;
    ASSERT_TRUE(LireEnregistrement(f, 4, 1, b).ok);
    EXPECT_EQ(b, "AAAA");
    ASSERT_TRUE(LireEnregistrement(f, 4, 3, b).ok);
    EXPECT_EQ(b, "CCCC");
    EXPECT_EQ(QFileInfo(f).size(), 12);
    // Past the end, or in a record cut short, the missing bytes are zeros.
    ASSERT_TRUE(EcrireEnregistrement(f, 4, 4, "DD").ok);  // a short buffer is padded
    ASSERT_TRUE(LireEnregistrement(f, 4, 4, b).ok);
    EXPECT_EQ(b, QByteArray("DD") + QByteArray(2, '\0'));
    ASSERT_TRUE(lu.open(QIODevice::ReadWrite));
    lu.resize(14);  // half of record 4
    lu.close();
    ASSERT_TRUE(LireEnregistrement(f, 4, 4, b).ok);
    EXPECT_EQ(b, QByteArray("DD") + QByteArray(2, '\0'));
    ASSERT_TRUE(LireEnregistrement(f, 4, 9, b).ok);
    EXPECT_EQ(b, QByteArray(4, '\0'));
}

TEST_F(Fichiers, FailuresAreReturnedWithAReason) {
    QByteArray b;
    // Record numbers start at 1.
    EXPECT_FALSE(LireEnregistrement(chemin("g.dat"), 4, 0, b).ok);
    EXPECT_FALSE(EcrireEnregistrement(chemin("g.dat"), 4, -1, "xxxx").ok);
    // A missing folder is not created.
    Acces a = EcrireEnregistrement(chemin("Groupes/G.TZ2"), 4, 1, "xxxx");
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.raison.contains(QStringLiteral("n'existe pas"))) << a.raison.toStdString();
    EXPECT_TRUE(a.raison.contains(QStringLiteral("Groupes"))) << a.raison.toStdString();
    EXPECT_FALSE(QFileInfo::exists(chemin("Groupes")));
    // A folder where the file should be.
    ASSERT_TRUE(QDir(dir.path()).mkdir("dossier.kvx"));
    a = EcrireEnregistrement(chemin("dossier.kvx"), 4, 1, "xxxx");
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.raison.contains(QStringLiteral("dossier"))) << a.raison.toStdString();
    EXPECT_FALSE(LireEnregistrement(chemin("dossier.kvx"), 4, 1, b).ok);
    EXPECT_TRUE(b.isEmpty());
}

TEST_F(Fichiers, FullDiskIsReported) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const Acces a = EcrireEnregistrement("/dev/full", 4, 1, "xxxx");
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.raison, QStringLiteral("le disque est plein"));
}

TEST_F(Fichiers, ReadOnlyFileIsReported) {
    const QString f = chemin("ro.dat");
    ASSERT_TRUE(EcrireEnregistrement(f, 4, 1, "AAAA").ok);
    QFile::setPermissions(f, QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    if (::geteuid() == 0) GTEST_SKIP() << "the superuser writes read-only files";
    const Acces a = EcrireEnregistrement(f, 4, 1, "BBBB");
    EXPECT_FALSE(a.ok);
    EXPECT_TRUE(a.raison.contains(QStringLiteral("lecture seule"))) << a.raison.toStdString();
    QByteArray b;
    ASSERT_TRUE(LireEnregistrement(f, 4, 1, b).ok);
    EXPECT_EQ(b, "AAAA");
}

TEST(Codec, ChosenFieldsAreWrittenOverTheirBytesOnly) {
    Essai e;
    e.Reel = 1.5f;
    e.Suite = {1, -2, 3};
    const QByteArray avant(23, '\x55');
    struct Cas { std::initializer_list<std::string_view> noms; QByteArray attendu; bool ok; };
    const Cas cas[] = {
        {{"Reel"}, hex("555555550000c03f") + QByteArray(15, '\x55'), true},
        {{"Suite", "Drapeau"}, hex("55550000") + QByteArray(13, '\x55') + hex("0100feff0300"), true},
        {{"Reel", "Inconnu"}, avant, false},  // nothing written for a name the table lacks
    };
    for (const Cas& c : cas) {
        QByteArray b = avant;
        EXPECT_EQ(kCodec.encoderChamps(e, c.noms, b), c.ok);
        EXPECT_EQ(b.toHex(), c.attendu.toHex());
    }
    QByteArray court = hex("0700");  // a short record grows with zeros
    ASSERT_TRUE(kCodec.encoderChamps(e, {"Drapeau"}, court));
    EXPECT_EQ(court.toHex(), (hex("07000000") + QByteArray(19, '\0')).toHex());
}

namespace {

// A program stopped in the middle of a save: what the write hook throws.
struct Arret {};

// Runs `enregistrer` stopped before its 1st, 2nd... step that changes the disk, until it
// runs to its end; each time `verifier` looks at what the disk holds then. The number
// of steps.
int ArreterAChaquePas(const std::function<void()>& avant, const std::function<void()>& enregistrer,
                      const std::function<void(int pas)>& verifier) {
    for (int arret = 1; arret < 100; ++arret) {
        avant();
        int pas = 0;
        setCrochetEcriture([&](const QString&) {
            if (++pas == arret) throw Arret{};
        });
        bool arrete = false;
        try {
            enregistrer();
        } catch (const Arret&) {
            arrete = true;
        }
        setCrochetEcriture({});
        verifier(arrete ? arret : 0);
        if (!arrete) return arret - 1;
    }
    ADD_FAILURE() << "the save never ends";
    return 0;
}

QByteArray lire(const QString& chemin) {
    QFile f(chemin);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
void poser(const QString& chemin, const QByteArray& b) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(b);
}

}  // namespace

// Whatever step a save is stopped at, the file on disk is the old one or the new one:
// never empty, never some records new and others old.
TEST_F(Fichiers, ASaveStoppedAtAnyStepLeavesTheOldFileOrTheNewOne) {
    const QString f = chemin("G.TZ2");
    const QByteArray ancien = QByteArray("AAAA") + "BBBB" + "CCCC";
    const Modification deux[] = {{1, "aaaa"}, {3, "cccc"}};
    const Modification loin[] = {{5, "eeee"}};
    struct Cas {
        const char* nom;
        std::optional<QByteArray> avant;  // none: no file yet
        std::function<Acces()> enregistrer;
        QByteArray apres;
    };
    const Cas cas[] = {
        {"a new file", std::nullopt, [&] { return EcrireEnregistrement(f, 4, 1, "NNNN"); }, "NNNN"},
        {"one record", ancien, [&] { return EcrireEnregistrement(f, 4, 2, "bbbb"); }, "AAAAbbbbCCCC"},
        {"two records", ancien, [&] { return EcrireEnregistrements(f, 4, deux); }, "aaaaBBBBcccc"},
        {"a record past the end", ancien, [&] { return EcrireEnregistrements(f, 4, loin); },
         ancien + QByteArray(4, '\0') + "eeee"},
        {"a whole file", ancien, [&] { return RemplacerFichier(f, "court"); }, "court"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        const int pas = ArreterAChaquePas(
            [&] {
                QFile::remove(f);
                if (c.avant) poser(f, *c.avant);
            },
            [&] { EXPECT_TRUE(c.enregistrer().ok); },
            [&](int arret) {
                SCOPED_TRACE(arret);
                const QByteArray attendu = arret ? c.avant.value_or(QByteArray()) : c.apres;
                EXPECT_EQ(QFileInfo::exists(f), arret == 0 || c.avant.has_value());
                EXPECT_EQ(lire(f), attendu);
                // Nothing else is left in the folder, hidden or not.
                EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                          QStringList{"G.TZ2"}.mid(0, QFileInfo::exists(f) ? 1 : 0));
            });
        EXPECT_GE(pas, 2);
    }
}

TEST_F(Fichiers, AFileKeepsItsPermissionsAndALinkItsFile) {
    const QString f = chemin("g.dat"), lien = chemin("lien.dat");
    ASSERT_TRUE(EcrireEnregistrement(f, 4, 1, "AAAA").ok);
    const auto droits = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup;
    ASSERT_TRUE(QFile::setPermissions(f, droits));
    ASSERT_TRUE(QFile::link(f, lien));
    ASSERT_TRUE(EcrireEnregistrement(lien, 4, 2, "BBBB").ok);
    EXPECT_TRUE(QFileInfo(lien).isSymLink());
    EXPECT_EQ(lire(f), "AAAABBBB");
    const auto bits = [](QFileDevice::Permissions p) { return p.toInt() & 0x7077; };  // owner, group, others
    EXPECT_EQ(bits(QFile::permissions(f)), bits(droits));
}

TEST_F(Fichiers, ADamagedFileIsSetAsideUnderAFreeName) {
    const QString f = chemin("pilote.kvx");
    for (const char* attendu : {"pilote.kvx.endommagé", "pilote.kvx.endommagé-2", "pilote.kvx.endommagé-3"}) {
        poser(f, attendu);
        Acces a;
        const QString cote = MettreDeCote(f, a);
        EXPECT_TRUE(a.ok) << a.raison.toStdString();
        EXPECT_EQ(cote, chemin(QString::fromUtf8(attendu)));
        EXPECT_EQ(lire(cote), attendu);
        EXPECT_FALSE(QFileInfo::exists(f));
    }
    Acces a;
    EXPECT_TRUE(MettreDeCote(chemin("absent"), a).isEmpty());
    EXPECT_FALSE(a.ok);
}

TEST(Codec, EachFieldIsCheckedForAValueOfItsKind) {
    Essai e;
    e.Nom = QStringLiteral("Zoé");
    const QByteArray bon = kCodec.encoder(e);
    const QByteArray vierge(23, '\0');  // texts never assigned, numbers 0
    auto avec = [&](int at, const QByteArray& b) { return QByteArray(bon).replace(at, b.size(), b); };
    struct Cas { const char* nom; QByteArray octets; const char* champ; };
    const Cas cas[] = {
        {"whole record", bon, nullptr},
        {"never written", vierge, nullptr},
        {"short record", bon.left(9), nullptr},
        {"any integer, any raw bytes", avec(0, hex("FF7F")).replace(14, 3, hex("FF0007")), nullptr},
        {"true", avec(2, hex("FFFF")), nullptr},
        {"a Boolean 1", avec(2, hex("0100")), "Drapeau"},
        {"a Boolean 0xFF00", avec(2, hex("00FF")), "Drapeau"},
        {"a float that is no number", avec(4, hex("0000C07F")), "Reel"},
        {"an infinite float", avec(4, hex("0000807F")), "Reel"},
        {"a text and the zeros after it", avec(8, hex("5A6F00000000")), nullptr},
        {"a zero inside a text", avec(8, hex("5A006F000000")), "Nom"},
        {"a control character", avec(8, hex("5A6F07202020")), "Nom"},
        {"a byte the code page leaves undefined", avec(8, hex("81")), "Nom"},
        {"tab and line breaks", avec(8, hex("5A090D0A2020")), nullptr},
    };
    for (const Cas& c : cas) {
        const Champ* f = kCodec.champInvalide(c.octets);
        EXPECT_EQ(f ? QString::fromUtf8(f->nom) : QString(), QString::fromUtf8(c.champ ? c.champ : "")) << c.nom;
    }
    EXPECT_EQ(kCodec.champInvalide(avec(2, hex("0100")), {"Drapeau"}), nullptr);
    EXPECT_EQ(DefautDuChamp(kChampsEssai[1], QStringLiteral("le drapeau")), QStringLiteral("le drapeau n'est ni vrai ni faux"));
    EXPECT_EQ(DefautDuChamp(kChampsEssai[3], QStringLiteral("le nom")),
              QStringLiteral("le nom contient des caractères qui ne sont pas du texte"));
}
