#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QLockFile>
#include <QSysInfo>

#include <functional>
#include <thread>
#include <optional>

#include "platform/Records.h"
#include "support/DeuxPostes.h"
#include "support/ModeFichiers.h"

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

// Each test of files runs on a file system that makes hard links and on one that makes
// none (a FAT key, some shared drives): the same promises hold on both.
struct Fichiers : ::testing::TestWithParam<bool> {
    test::ModeFichiers mode{GetParam()};
    QTemporaryDir dir;
    QString chemin(const QString& nom) const { return dir.filePath(nom); }
    void TearDown() override {
        setCrochetEcriture({});
        setCrochetVerrou({});
        setSansRenommageExclusif(false);
    }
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

TEST_P(Fichiers, MissingFileReadsAsZerosWithoutCreatingIt) {
    QByteArray b;
    const Acces a = LireEnregistrement(chemin("absent.dat"), 10, 3, b);
    EXPECT_TRUE(a.ok) << a.raison.toStdString();
    EXPECT_EQ(b, QByteArray(10, '\0'));
    EXPECT_FALSE(QFileInfo::exists(chemin("absent.dat")));
}

TEST_P(Fichiers, WritingRecordKExtendsWithZerosAndKeepsOtherRecords) {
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

TEST_P(Fichiers, FailuresAreReturnedWithAReason) {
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

TEST_P(Fichiers, FullDiskIsReported) {
    if (!QFileInfo::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
    const Acces a = EcrireEnregistrement("/dev/full", 4, 1, "xxxx");
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.raison, QStringLiteral("le disque est plein"));
}

TEST_P(Fichiers, ReadOnlyFileIsReported) {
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
// The file as last written ten seconds ago.
void vieillir(const QString& chemin) {
    struct timespec t[2] {};
    ::clock_gettime(CLOCK_REALTIME, &t[0]);
    t[0].tv_sec -= 10;
    t[1] = t[0];
    ASSERT_EQ(::utimensat(AT_FDCWD, QFile::encodeName(chemin).constData(), t, 0), 0);
}

}  // namespace

// Whatever step a save is stopped at, the file on disk is the old one or the new one:
// never empty, never some records new and others old.
TEST_P(Fichiers, ASaveStoppedAtAnyStepLeavesTheOldFileOrTheNewOne) {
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
        {"a new file", std::nullopt,
         [&] {
             bool existe = false;
             return CreerFichier(f, "NNNN", existe);
         },
         "NNNN"},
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

TEST_P(Fichiers, AFileKeepsItsPermissionsAndALinkItsFile) {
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

// A new file is made under a free name only: a name taken, by a file or by a link even
// to nothing, is said taken and left as it is; a missing folder is named. Nothing is
// left beside it.
TEST_P(Fichiers, ANewFileIsMadeUnderAFreeNameOnly) {
    struct Cas {
        const char* nom;
        const char* fichier;
        std::function<void(const QString&)> avant;
        bool fait, existe;
        std::optional<QByteArray> apres;  // none: still no file
        const char* raison;               // a failure's, in part
    };
    const Cas cas[] = {
        {"a free name", "R.KVX", [](const QString&) {}, true, false, "neuf", ""},
        {"a file of that name", "R.KVX", [](const QString& f) { poser(f, "ancien"); }, false, true, "ancien", ""},
        {"a link to nothing", "R.KVX", [](const QString& f) { ASSERT_TRUE(QFile::link("nulle-part", f)); }, false, true,
         std::nullopt, ""},
        {"no folder", "Résultats/R.KVX", [](const QString&) {}, false, false, std::nullopt, "n'existe pas"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        QTemporaryDir d;
        const QString f = d.filePath(c.fichier);
        c.avant(f);
        bool existe = !c.existe;
        const Acces a = CreerFichier(f, "neuf", existe);
        EXPECT_EQ(a.ok, c.fait) << a.raison.toStdString();
        EXPECT_TRUE(a.raison.contains(QString::fromUtf8(c.raison))) << a.raison.toStdString();
        EXPECT_EQ(existe, c.existe);
        EXPECT_EQ(QFileInfo::exists(f), c.apres.has_value());
        if (c.apres) {
            EXPECT_EQ(lire(f), *c.apres);
        }
        EXPECT_EQ(QDir(d.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
                  QFileInfo::exists(f) || QFileInfo(f).isSymLink() ? QStringList{"R.KVX"} : QStringList{});
    }
}

TEST_P(Fichiers, ADamagedFileIsSetAsideUnderAFreeName) {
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

// ---------------------------------------------------------------- files read with checks
namespace {

// A named pipe at `chemin`, held open for reading and writing while it lives, with
// `octets` waiting in it: a reader that opened it would find those bytes, then wait
// for more without end.
struct TubeOuvert {
    int fd = -1;
    TubeOuvert(const QString& chemin, const QByteArray& octets) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(chemin).constData(), 0600), 0);
        fd = ::open(QFile::encodeName(chemin).constData(), O_RDWR | O_NONBLOCK);
        EXPECT_GE(fd, 0);
        EXPECT_EQ(::write(fd, octets.constData(), size_t(octets.size())), octets.size());
    }
    ~TubeOuvert() {
        if (fd >= 0) ::close(fd);
    }
};

// A file of `taille` bytes (zeros), made at once.
void creerTaille(const QString& chemin, qint64 taille) {
    QFile f(chemin);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_TRUE(f.resize(taille));
}

}  // namespace

// A file that holds one record and nothing else is that record whole, or damaged: a
// file cut short (even to nothing) or grown is never read as zeros filling the rest.
TEST_P(Fichiers, AOneRecordFileIsReadWholeOrNamedDamaged) {
    const QString f = chemin("pilote.kvx");
    const QByteArray entier = QByteArray("0123456789").repeated(6);  // 60 bytes
    struct Cas {
        int taille;  // bytes kept of the record (then zeros past it when longer)
        const char* defaut;
    };
    const Cas cas[] = {
        {0, "il est vide au lieu de tenir 60 octets"}, {1, "il fait 1 octet au lieu de 60"},
        {30, "il fait 30 octets au lieu de 60"},         {59, "il fait 59 octets au lieu de 60"},
        {61, "il fait 61 octets au lieu de 60"},         {120, "il fait 120 octets au lieu de 60"},
        {60, nullptr},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        poser(f, (entier + QByteArray(100, '\0')).left(c.taille));
        QByteArray b("avant");
        const Acces a = LireEnregistrementUnique(f, 60, b);
        if (!c.defaut) {
            EXPECT_TRUE(a.ok) << a.raison.toStdString();
            EXPECT_EQ(b, entier);
            continue;
        }
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.endommage, QString::fromUtf8(c.defaut));
        EXPECT_TRUE(b.isEmpty());
        EXPECT_EQ(lire(f), (entier + QByteArray(100, '\0')).left(c.taille));  // left as it is
    }
    // No file: zeros, as a settings file never written.
    QFile::remove(f);
    QByteArray b;
    EXPECT_TRUE(LireEnregistrementUnique(f, 60, b).ok);
    EXPECT_EQ(b, QByteArray(60, '\0'));
    EXPECT_FALSE(QFileInfo::exists(f));
}

// A named pipe or a device is never read as a file: opening a pipe waits for a writer
// and a device may never end. It is damaged, and said to be what it is.
TEST_P(Fichiers, APipeOrADeviceIsNamedAndNeverRead) {
    const QString tube = chemin("pilote.kvx");
    const TubeOuvert ouvert(tube, QByteArray(60, 'A'));
    QByteArray b;
    Acces a = LireEnregistrement(tube, 60, 1, b);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.endommage, QStringLiteral("ce n'est pas un fichier ordinaire mais un tube nommé"));
    a = LireEnregistrementUnique(tube, 60, b);
    EXPECT_EQ(a.endommage, QStringLiteral("ce n'est pas un fichier ordinaire mais un tube nommé"));
    EXPECT_TRUE(b.isEmpty());
    if (!QFileInfo::exists("/dev/null")) GTEST_SKIP() << "no /dev/null here";
    ASSERT_TRUE(QFile::link("/dev/null", chemin("G.TZ2")));
    a = LireFichier(chemin("G.TZ2"), b);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.endommage, QStringLiteral("ce n'est pas un fichier ordinaire mais un périphérique"));
    for (SorteFichier s : {SorteFichier::Page, SorteFichier::Image, SorteFichier::Son})
        EXPECT_EQ(ControlerFichier(chemin("G.TZ2"), s).endommage, a.endommage);
}

// Each kind of file is read up to a size far beyond the biggest the program ships; a
// bigger one is named with its size and not read.
TEST_P(Fichiers, AFileFarBeyondItsKindIsNamedWithItsSizeAndNotRead) {
    struct Cas {
        SorteFichier sorte;
        qint64 taille;
        const char* defaut;  // nullptr: read
    };
    const Cas cas[] = {
        {SorteFichier::Page, 256 * 1024, nullptr},
        {SorteFichier::Page, 5 * 1024 * 1024, "il fait 5,0 Mo, alors qu'une page du programme fait au plus 256 Ko"},
        {SorteFichier::Image, 16 * 1024 * 1024 + 1, "il fait 16,0 Mo, alors qu'une image du programme fait au plus 16,0 Mo"},
        {SorteFichier::Son, 40 * 1024 * 1024, "il fait 40,0 Mo, alors qu'un son du programme fait au plus 8,0 Mo"},
        {SorteFichier::Enregistrements, 17 * 1024 * 1024,
         "il fait 17,0 Mo, alors qu'un fichier de données du programme fait au plus 16,0 Mo"},
    };
    const QString f = chemin("grand");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.taille);
        creerTaille(f, c.taille);
        EXPECT_EQ(TailleMaximale(c.sorte) >= c.taille, c.defaut == nullptr);
        QByteArray b;
        const Acces a = LireFichier(f, b, c.sorte);
        EXPECT_EQ(ControlerFichier(f, c.sorte).endommage, a.endommage);
        if (!c.defaut) {
            EXPECT_TRUE(a.ok);
            EXPECT_EQ(b.size(), c.taille);
            continue;
        }
        EXPECT_FALSE(a.ok);
        EXPECT_EQ(a.endommage, QString::fromUtf8(c.defaut));
        EXPECT_TRUE(b.isEmpty());
    }
}

// ---------------------------------------------------------------- two programs, one file

// Two programs on one program folder (a classroom's posts) save two records of one file
// at the same moment: the second waits for the first, and the file keeps both.
TEST_P(Fichiers, TwoSavesOfOneFileAtOnceBothSurvive) {
    const QString f = chemin("G.TZ2");
    const Modification un[] = {{1, "aaaa"}};
    struct Cas {
        const char* nom;
        std::function<Acces()> premier, second;
        QByteArray apres;
    };
    const Cas cas[] = {
        {"two records", [&] { return EcrireEnregistrement(f, 4, 1, "aaaa"); },
         [&] { return EcrireEnregistrement(f, 4, 3, "cccc"); }, "aaaaBBBBcccc"},
        {"records then records", [&] { return EcrireEnregistrements(f, 4, un); },
         [&] { return EcrireEnregistrement(f, 4, 2, "bbbb"); }, "aaaabbbbCCCC"},
        {"a record, then the whole file", [&] { return EcrireEnregistrement(f, 4, 2, "bbbb"); },
         [&] { return RemplacerFichier(f, "tout neuf"); }, "tout neuf"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        poser(f, "AAAABBBBCCCC");
        const auto [premiere, deuxieme, lance] = DeuxEnregistrementsALaFois(c.premier, c.second);
        EXPECT_TRUE(lance);
        EXPECT_TRUE(premiere.ok) << premiere.raison.toStdString();
        EXPECT_TRUE(deuxieme.ok) << deuxieme.raison.toStdString();
        EXPECT_EQ(lire(f), c.apres);
        // No lock and no copy left beside it.
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"G.TZ2"});
    }
}

// Two programs making a file of one name at the same moment: one makes it, the other is
// told that the name is taken; the file is the first one's, whole.
TEST_P(Fichiers, TwoProgramsMakingOneFileAtOnceNeverBothMakeIt) {
    const QString f = chemin("R.KVX");
    bool existe1 = false, existe2 = false;
    const auto [premiere, deuxieme, lance] = DeuxEnregistrementsALaFois([&] { return CreerFichier(f, "premier", existe1); },
                                                                       [&] { return CreerFichier(f, "second", existe2); });
    EXPECT_TRUE(lance);
    EXPECT_TRUE(premiere.ok) << premiere.raison.toStdString();
    EXPECT_FALSE(deuxieme.ok);
    EXPECT_FALSE(existe1);
    EXPECT_TRUE(existe2);
    EXPECT_EQ(lire(f), "premier");
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot), QStringList{"R.KVX"});
}

// Two programs taking one file's lock again and again at the same moment, as two posts
// saving into one group file do, each slowed a moment once its lock is under its name (as a
// shared drive slows it): never do both hold it at once, whatever the file system allows.
TEST_P(Fichiers, TwoProgramsTakingOneLockAgainAndAgainNeverHoldItTogether) {
    for (const bool sansRenommage : {false, true}) {
        if (sansRenommage && !GetParam()) continue;  // such renames stand in for links only
        SCOPED_TRACE(sansRenommage ? "nor renames that replace nothing" : "");
        setSansRenommageExclusif(sansRenommage);
        Poste un(dir.path(), {"100"}, "b2_verrou"), deux(dir.path(), {"100"}, "b2_verrou");
        ASSERT_EQ(un.ligne(), "pret");
        ASSERT_EQ(deux.ligne(), "pret");
        un.continuer();
        deux.continuer();
        EXPECT_EQ(un.ligne(), "ensemble 0");
        EXPECT_EQ(deux.ligne(), "ensemble 0");
        EXPECT_EQ(un.fin(), 0);
        EXPECT_EQ(deux.fin(), 0);
    }
}

// A lock held by a program (here, one that is not this thread's) keeps a second save
// waiting; past the wait, the save fails with a reason and the file is as it was.
TEST_P(Fichiers, ASaveWaitsForAFileLockedElsewhereThenSaysWhy) {
    const QString f = chemin("G.TZ2");
    poser(f, "AAAA");
    QDir(dir.path()).mkdir(".en-cours");
    QLockFile autre(CheminVerrou(f));
    ASSERT_TRUE(autre.tryLock(0));
    int attentes = 0;
    setCrochetVerrou([&](const QString& c) {
        EXPECT_EQ(c, f);
        ++attentes;
        autre.unlock();  // the other post ends its save
    });
    EXPECT_TRUE(EcrireEnregistrement(f, 4, 1, "aaaa").ok);
    EXPECT_EQ(attentes, 1);
    EXPECT_EQ(lire(f), "aaaa");

    setCrochetVerrou({});
    QDir(dir.path()).mkdir(".en-cours");  // gone with the save's lock
    ASSERT_TRUE(autre.tryLock(0));
    const VerrouFichier court(f, 0);
    EXPECT_FALSE(court);
    EXPECT_TRUE(court.acces().raison.contains(QStringLiteral("un autre programme"))) << court.acces().raison.toStdString();
    autre.unlock();
}

// A lock whose owner cannot be read is being made (where the file system lets its owner be
// written only after it appears) or was left by a program stopped while making it: it is
// taken over once it has stayed so for a few seconds, where a lock held by a live owner
// (flocked, as every owner holds its lock, even one still empty) keeps the save out.
TEST_P(Fichiers, ALockWithNoOwnerToReadIsTakenOverOnceSecondsOldOneHeldIsNot) {
    struct Cas {
        const char* nom;
        QByteArray contenu;
        bool vieux;  // made seconds ago
        bool tenu;   // a live program holds it
        bool pris;
    };
    const QByteArray moi = QByteArray::number(QCoreApplication::applicationPid()) + "\nb2\n" +
                           QSysInfo::machineHostName().toUtf8() + "\n";
    const Cas cas[] = {
        {"empty, just made", "", false, false, false},
        {"empty", "", true, false, true},
        {"not an owner", QByteArray("\0\x01zz\n", 4), true, false, true},
        {"a number only, just written", "1234\n", false, false, false},
        {"a number only", "1234\n", true, false, true},
        {"empty, held by a program making it", "", true, true, false},
        {"this program's own, held", moi, true, true, false},
    };
    const QString f = chemin("pilote.kvx");
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        poser(f, "AAAA");
        QDir(dir.path()).mkpath(".en-cours");
        poser(CheminVerrou(f), c.contenu);
        if (c.vieux) vieillir(CheminVerrou(f));
        std::optional<int> fd;
        if (c.tenu) {
            fd = ::open(QFile::encodeName(CheminVerrou(f)).constData(), O_RDONLY);
            ASSERT_EQ(::flock(*fd, LOCK_EX | LOCK_NB), 0);
        }
        int attentes = 0;
        setCrochetVerrou([&](const QString&) { ++attentes; });
        {
            const VerrouFichier v(f, 0);  // no wait: taken over at once, or not at all
            EXPECT_EQ(bool(v), c.pris) << v.acces().raison.toStdString();
            EXPECT_EQ(attentes, c.pris ? 0 : 1);
            if (v) {
                EXPECT_TRUE(EcrireEnregistrement(f, 4, 1, "aaaa").ok);
            }
        }
        EXPECT_EQ(lire(f), c.pris ? "aaaa" : "AAAA");
        if (fd) ::close(*fd);
        QFile::remove(CheminVerrou(f));
    }
}

// A held lock names its owner from the moment it exists, and stays while its owner holds
// it; the next start's clean-up removes an empty one left for seconds, and its first save
// goes through.
TEST_P(Fichiers, AHeldLockNamesItsOwnerAndAnEmptyOneGoesAtTheNextStart) {
    const QString f = chemin("pilote.kvx");
    poser(f, "AAAA");
    {
        const VerrouFichier tenu(f);
        ASSERT_TRUE(tenu);
        QFile l(CheminVerrou(f));
        ASSERT_TRUE(l.open(QIODevice::ReadOnly));
        const QList<QByteArray> lignes = l.readAll().split('\n');
        EXPECT_EQ(lignes.value(0).toLongLong(), QCoreApplication::applicationPid());
        EXPECT_EQ(QString::fromUtf8(lignes.value(2)), QSysInfo::machineHostName());
        // Another thread of this program is another owner: it is kept out.
        std::thread([&] { EXPECT_FALSE(VerrouFichier(f, 0)); }).join();
        NettoyerCopiesInterrompues(dir.path());
        EXPECT_TRUE(QFileInfo::exists(CheminVerrou(f)));
    }
    EXPECT_FALSE(QFileInfo::exists(CheminVerrou(f)));
    QDir(dir.path()).mkpath(".en-cours");
    poser(CheminVerrou(f), "");
    vieillir(CheminVerrou(f));
    NettoyerCopiesInterrompues(dir.path());
    EXPECT_FALSE(QFileInfo::exists(CheminVerrou(f)));
    EXPECT_TRUE(EcrireEnregistrement(f, 4, 1, "bbbb").ok);
    EXPECT_EQ(lire(f), "bbbb");
}

// The copies that saves stopped half-way left are removed at the next start, in the
// program folder and in its folders; a copy another program is writing stays.
TEST_P(Fichiers, CopiesLeftByStoppedSavesAreRemovedAtTheNextStart) {
    QDir d(dir.path());
    ASSERT_TRUE(d.mkpath("Groupes/.en-cours") && d.mkpath(".en-cours") && d.mkpath("Résultats/.en-cours"));
    poser(chemin("Groupes/G.TZ2"), "AAAA");
    poser(chemin("Groupes/.en-cours/G.TZ2.x3k9z"), "aa");  // a save stopped half-way
    poser(chemin(".en-cours/pilote.kvx.abc12"), "pp");
    poser(chemin("Résultats/.en-cours/ELEVE    2373.KVX.q1"), "rr");  // being written elsewhere
    QLockFile ailleurs(CheminVerrou(chemin("Résultats/ELEVE    2373.KVX")));
    ASSERT_TRUE(ailleurs.tryLock(0));
    // The lock of a program killed during its save: its process is gone.
    const QString mort = CheminVerrou(chemin("Groupes/G.TZ2"));
    poser(mort, QByteArray::number(0x7FFFFFF0) + "\nbranchor2\n" + QSysInfo::machineHostName().toUtf8() + "\n");
    EXPECT_EQ(NettoyerCopiesInterrompues(dir.path()), 2);
    EXPECT_FALSE(QFileInfo::exists(mort));
    EXPECT_FALSE(QFileInfo::exists(chemin("Groupes/.en-cours")));
    EXPECT_FALSE(QFileInfo::exists(chemin(".en-cours")));
    EXPECT_EQ(lire(chemin("Groupes/G.TZ2")), "AAAA");
    EXPECT_EQ(lire(chemin("Résultats/.en-cours/ELEVE    2373.KVX.q1")), "rr");
    ailleurs.unlock();
    EXPECT_EQ(NettoyerCopiesInterrompues(dir.path()), 1);
    EXPECT_FALSE(QFileInfo::exists(chemin("Résultats/.en-cours")));
}

INSTANTIATE_TEST_SUITE_P(SystemesDeFichiers, Fichiers, AvecEtSansLiens);
