// The real wave player: a module of the program folder, loaded at the first sound, that
// plays each sound through the system's player in a process of its own.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <unistd.h>

#include <QFile>
#include <QtEndian>

#include <functional>

#include "platform/Services.h"
#include "support/Harness.h"

namespace {

// Whether a shared object whose path contains part is loaded in this process.
bool Charge(const QString& part) {
    struct Recherche {
        QByteArray part;
        bool trouve = false;
    } r{part.toLocal8Bit()};
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* data) {
            auto* r = static_cast<Recherche*>(data);
            if (info->dlpi_name && QByteArray(info->dlpi_name).contains(r->part)) r->trouve = true;
            return 0;
        },
        &r);
    return r.trouve;
}

const QString kModule = QStringLiteral("libb2son.so");
// The libraries of a sound stack, none of which the program keeps.
const char* const kBibliothequesSon[] = {"libQt6Multimedia", "libpulse", "libasound"};

// The samples of a wave file: its "data" chunk.
QByteArray Echantillons(const QString& wav) {
    QFile f(wav);
    if (!f.open(QIODevice::ReadOnly)) return {};
    const QByteArray b = f.readAll();
    for (qsizetype at = 12; at + 8 <= b.size();) {
        const auto taille = qFromLittleEndian<quint32>(b.constData() + at + 4);
        if (b.mid(at, 4) == "data") return b.mid(at + 8, taille);
        at += 8 + taille + (taille & 1);
    }
    return {};
}

// What the players sent to the sound device, a named pipe, until the last of them closed
// it (a player's opening waits for this reader); empty when none came within 20 s.
QByteArray Entendu(const QString& tube) {
    const int fd = ::open(QFile::encodeName(tube).constData(), O_RDONLY | O_NONBLOCK);
    if (fd < 0) return {};
    QByteArray lu;
    pollfd p{fd, POLLIN, 0};
    while (::poll(&p, 1, 20000) > 0) {
        char bloc[4096];
        const ssize_t n = ::read(fd, bloc, sizeof bloc);
        if (n <= 0) break;  // every player that came has closed it
        lu.append(bloc, n);
    }
    ::close(fd);
    return lu;
}

struct LecteurReel : test::AppTest {
    void SetUp() override {
        AppTest::SetUp();
        plat::setSoundService(nullptr);  // the program's own player, not the harness's record
    }
};

TEST_F(LecteurReel, WithoutItsModuleTheProgramIsSilentAndCarriesOn) {
    ASSERT_TRUE(QFile::remove(appPath(kModule)));
    plat::OpenWave();
    plat::PlayWave(appPath("Bravo.wav"));
    plat::StopWave();
    plat::PlayWave(appPath("Chimes.wav"));
    EXPECT_FALSE(Charge(appDir()));
    EXPECT_TRUE(boxes.empty());
}

// A machine without the system's player (alsa-utils not installed): silent, as without
// a sound device, and never held up.
TEST_F(LecteurReel, WithoutTheSystemsPlayerTheProgramIsSilentAndCarriesOn) {
    const QByteArray chemin = qgetenv("PATH");
    qputenv("PATH", QFile::encodeName(appDir()));  // no player there
    plat::PlayWave(appPath("Bravo.wav"));
    plat::PlayWave(appPath("Chimes.wav"));
    plat::StopWave();
    plat::PlayWave(appPath("Bravo.wav"));
    qputenv("PATH", chemin);
    EXPECT_TRUE(Charge(appPath(kModule)));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LecteurReel, TheFirstSoundLoadsTheModuleBesideTheProgram) {
    plat::StopWave();  // nothing plays yet: nothing to load
    plat::PlayWave(appPath("Absent.wav"));  // a missing file plays nothing
    EXPECT_FALSE(Charge(appPath(kModule)));
    plat::PlayWave(appPath("Bravo.wav"));
    EXPECT_TRUE(Charge(appPath(kModule)));
    plat::PlayWave(appPath("Chimes.wav"));  // the next sound cuts the first one short
    plat::StopWave();
    EXPECT_TRUE(boxes.empty());
    // Played, the sounds leave no sound library in the program's memory.
    for (const char* b : kBibliothequesSon) EXPECT_FALSE(Charge(QString::fromLatin1(b))) << b;
}

// The sound device the system's player opens is, here, a named pipe that this test reads:
// each sound reaches it whole, and a sound cut short (by the next one, or stopped) sends
// nothing more once the call has returned.
TEST_F(LecteurReel, EachSoundReachesTheDeviceWholeAndASoundCutShortNoMore) {
    const QString tube = appPath("son.raw"), config = appPath("asound.conf");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    QFile f(config);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("pcm.!default { type file; slave.pcm { type null }; file \"%1\"; format \"raw\" }\n")
                .arg(tube)
                .toUtf8());
    f.close();
    const QByteArray avant = qgetenv("ALSA_CONFIG_PATH");
    qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config));
    const auto jouer = [&](const char* fichier) { plat::PlayWave(appPath(QString::fromLatin1(fichier))); };
    const struct {
        const char* cas;
        std::function<void()> faire;
        const char* entendu;
        const char* coupe;  // the sound cut short before the device was read, if any
    } cas[] = {
        {"one sound", [&] { jouer("Bravo.wav"); }, "Bravo.wav", nullptr},
        {"a sound cut short by the next", [&] { jouer("Explosion.wav"), jouer("Chimes.wav"); }, "Chimes.wav", "Explosion.wav"},
        {"a sound stopped", [&] { jouer("Explosion.wav"), plat::StopWave(), jouer("Cri.wav"); }, "Cri.wav", "Explosion.wav"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        c.faire();
        const QByteArray attendu = Echantillons(appPath(QString::fromLatin1(c.entendu)));
        ASSERT_FALSE(attendu.isEmpty());
        const QByteArray lu = Entendu(tube);
        EXPECT_GE(lu.size(), attendu.size());
        EXPECT_TRUE(lu.startsWith(attendu)) << lu.size() << " bytes heard";
        if (!c.coupe) continue;
        const QByteArray coupe = Echantillons(appPath(QString::fromLatin1(c.coupe)));
        EXPECT_FALSE(lu.contains(coupe.mid(coupe.size() / 2, 4096)));
    }
    if (avant.isNull())
        qunsetenv("ALSA_CONFIG_PATH");
    else
        qputenv("ALSA_CONFIG_PATH", avant);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LecteurReel, OpeningTheDeviceLoadsTheModuleBeforeTheFirstSound) {
    plat::OpenWave();  // the exercise frame's activation
    EXPECT_TRUE(Charge(appPath(kModule)));
    plat::PlayWave(appPath("Bravo.wav"));
    EXPECT_TRUE(boxes.empty());
}

TEST(Demarrage, NeitherTheProgramNorItsPlayerLinksASoundLibrary) {
    const auto contenu = [](const QString& fichier) {
        QFile f(QStringLiteral(B2_APP_DIR) + '/' + fichier);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
        return f.readAll();
    };
    for (const QString& fichier : {QStringLiteral("branchor2"), kModule})
        for (const char* b : kBibliothequesSon) EXPECT_FALSE(contenu(fichier).contains(b)) << fichier.toStdString() << " " << b;
}

}  // namespace
