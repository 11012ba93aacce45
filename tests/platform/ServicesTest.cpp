// The real wave player: part of the program, it plays each sound through the system's
// player in a process of its own, which never outlives the program nor holds it.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <link.h>
#include <poll.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTimer>
#include <QtEndian>

#include <atomic>
#include <functional>
#include <thread>

#include "platform/LecteurSon.h"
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

// The program's event loop runs (the next sound of the line starts from it) until `fait`
// holds, or for 20 s at most.
bool PompeJusqua(const std::function<bool()>& fait) {
    QElapsedTimer t;
    t.start();
    QTimer reveil;  // the loop wakes to look at the clock when nothing else comes
    reveil.start(100);
    while (!fait()) {
        if (t.elapsed() > 20000) return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

// What the players sent to the device, read while the program's event loop runs, until
// `octets` bytes came or none for 20 s.
QByteArray EntenduEnJouant(const QString& tube, qsizetype octets) {
    std::atomic<bool> fini = false;
    QByteArray lu;
    std::thread lecteur([&] {
        while (lu.size() < octets) {
            const QByteArray b = Entendu(tube);
            if (b.isEmpty()) break;
            lu += b;
        }
        fini = true;
    });
    PompeJusqua([&] { return fini.load(); });
    lecteur.join();
    return lu;
}

// The system's sound device, while it lives: a named pipe `tube` of the program folder,
// which a player opens for writing and where it then waits until someone reads.
struct SonVersTube {
    QString tube;
    QByteArray avant = qgetenv("ALSA_CONFIG_PATH");
    explicit SonVersTube(const test::AppTest& t) : tube(t.appPath("son.raw")) {
        const QString config = t.appPath("asound.conf");
        EXPECT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
        QFile f(config);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("pcm.!default { type file; slave.pcm { type null }; file \"%1\"; format \"raw\" }\n")
                    .arg(tube)
                    .toUtf8());
        qputenv("ALSA_CONFIG_PATH", QFile::encodeName(config));
    }
    ~SonVersTube() {
        if (avant.isNull())
            qunsetenv("ALSA_CONFIG_PATH");
        else
            qputenv("ALSA_CONFIG_PATH", avant);
    }
};

// PATH pointing at one folder while it lives.
struct Chemins {
    QByteArray avant = qgetenv("PATH");
    explicit Chemins(const QString& dossier) { qputenv("PATH", QFile::encodeName(dossier)); }
    ~Chemins() { qputenv("PATH", avant); }
};

// Whether process `pid` ends within `ms` milliseconds (true when it is already gone).
bool FinitDans(pid_t pid, int ms) {
    const int fd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
    if (fd < 0) return errno == ESRCH;
    pollfd p{fd, POLLIN, 0};
    const bool fini = ::poll(&p, 1, ms) > 0;
    ::close(fd);
    return fini;
}

struct LecteurReel : test::AppTest {
    void SetUp() override {
        AppTest::SetUp();
        plat::setSoundService(nullptr);  // the program's own player, not the harness's record
    }
    // A stand-in for the system's player in folder `dossier`: it writes its arguments
    // into the named pipe `tube` (waiting there until someone reads) and ends.
    void fauxLecteur(const QString& dossier, const QString& tube) {
        QDir().mkpath(dossier);
        QFile f(dossier + "/aplay");
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(QStringLiteral("#!/bin/sh\nprintf '%s\\n' \"$*\" > '%1'\n").arg(tube).toUtf8());
        f.close();
        f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
};

// A machine without the system's player (alsa-utils not installed): silent, as without
// a sound device, and never held up.
TEST_F(LecteurReel, WithoutTheSystemsPlayerTheProgramIsSilentAndCarriesOn) {
    Chemins sansLecteur(appDir());  // no player there
    plat::LecteurSysteme lecteur;
    lecteur.play(appPath("Bravo.wav"));
    lecteur.play(appPath("Chimes.wav"));
    lecteur.stop();
    lecteur.play(appPath("Bravo.wav"));
    EXPECT_TRUE(boxes.empty());
}

// The system's player is looked for once, when the device is opened (or at the first
// sound): a player that comes or goes later changes nothing for this run.
TEST_F(LecteurReel, TheSystemsPlayerIsLookedForOnce) {
    const QString tube = appPath("joue");
    ASSERT_EQ(::mkfifo(QFile::encodeName(tube).constData(), 0600), 0);
    fauxLecteur(appPath("outils"), tube);
    plat::LecteurSysteme lecteur;
    {
        Chemins avecLecteur(appPath("outils"));
        lecteur.open();
    }
    Chemins ailleurs(appDir());
    lecteur.play(appPath("Bravo.wav"));
    EXPECT_EQ(Entendu(tube), QByteArray("-q -- ") + QFile::encodeName(appPath("Bravo.wav")) + "\n");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LecteurReel, PlayedSoundsLeaveNoSoundLibraryInTheProgram) {
    plat::StopWave();  // nothing plays yet
    plat::PlayWave(appPath("Absent.wav"));  // a missing file plays nothing
    plat::PlayWave(appPath("Bravo.wav"));
    plat::PlayWave(appPath("Chimes.wav"));  // the next sound cuts the first one short
    plat::StopWave();
    EXPECT_TRUE(boxes.empty());
    for (const char* b : kBibliothequesSon) EXPECT_FALSE(Charge(QString::fromLatin1(b))) << b;
}

// The sound device the system's player opens is, here, a named pipe that this test reads
// while the program's event loop runs: each sound reaches it whole, one after the other,
// and a sound stopped sends nothing more once the call has returned.
TEST_F(LecteurReel, EachSoundReachesTheDeviceWholeInTurnAndASoundStoppedNoMore) {
    SonVersTube appareil(*this);
    const QString tube = appareil.tube;
    const auto jouer = [&](const char* fichier) { plat::PlayWave(appPath(QString::fromLatin1(fichier))); };
    const auto echantillons = [&](const char* fichier) { return Echantillons(appPath(QString::fromLatin1(fichier))); };
    const struct {
        const char* cas;
        std::function<void()> faire;
        std::vector<const char*> entendus;  // in this order, each whole
        const char* coupe;  // the sound stopped before the device was read, if any
    } cas[] = {
        {"one sound", [&] { jouer("Bravo.wav"); }, {"Bravo.wav"}, nullptr},
        {"a sound asked while another plays", [&] { jouer("Explosion.wav"), jouer("SonMCM.wav"); },
         {"Explosion.wav", "SonMCM.wav"}, nullptr},
        {"a sound stopped", [&] { jouer("Explosion.wav"), plat::StopWave(), jouer("Cri.wav"); }, {"Cri.wav"}, "Explosion.wav"},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.cas);
        c.faire();
        qsizetype total = 0;
        for (const char* e : c.entendus) total += echantillons(e).size();
        const QByteArray lu = EntenduEnJouant(tube, total);
        qsizetype depuis = 0;
        for (const char* e : c.entendus) {
            const QByteArray attendu = echantillons(e);
            ASSERT_FALSE(attendu.isEmpty());
            const qsizetype a = lu.indexOf(attendu, depuis);
            EXPECT_GE(a, depuis) << e << " not heard whole after what came before; " << lu.size() << " bytes heard";
            if (depuis == 0) {
                EXPECT_EQ(a, 0) << e;  // the first from the start
            }
            depuis = a < 0 ? depuis : a + attendu.size();
        }
        if (!c.coupe) continue;
        const QByteArray coupe = echantillons(c.coupe);
        EXPECT_FALSE(lu.contains(coupe.mid(coupe.size() / 2, 4096)));
    }
    EXPECT_TRUE(boxes.empty());
}

// A sound's player starts once the player of the sound before it has ended, and the
// program never waits for either: here a player that takes its time and says when it
// starts and ends.
TEST_F(LecteurReel, EachPlayerStartsWhenTheOneBeforeHasEnded) {
    const QString dossier = appPath("outils");
    QDir().mkpath(dossier);
    QFile f(dossier + "/aplay");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QStringLiteral("#!/bin/sh\nPATH=/usr/bin:/bin\nfor a; do son=$a; done\n"
                           "echo \"joue ${son##*/}\" >> '%1'\nsleep 0.3\necho \"fini ${son##*/}\" >> '%1'\n")
                .arg(appPath("journal"))
                .toUtf8());
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    Chemins avecLecteur(dossier);
    plat::LecteurSysteme lecteur;
    QElapsedTimer t;
    t.start();
    lecteur.play(appPath("Explosion.wav"));
    lecteur.play(appPath("SonMCM.wav"));
    EXPECT_LT(t.elapsed(), 250);  // nothing waited for a player
    const auto journal = [&] {
        QFile j(appPath("journal"));
        return j.open(QIODevice::ReadOnly) ? QString::fromUtf8(j.readAll()).split('\n', Qt::SkipEmptyParts) : QStringList();
    };
    EXPECT_TRUE(PompeJusqua([&] { return journal().size() >= 4; }));
    EXPECT_EQ(journal(), (QStringList{"joue Explosion.wav", "fini Explosion.wav", "joue SonMCM.wav", "fini SonMCM.wav"}));
    EXPECT_TRUE(boxes.empty());
}

// A player that does not end when it is told to (stuck in its device) never holds the
// program: stopping it returns within a fraction of a second, and the next sound plays.
TEST_F(LecteurReel, StoppingASoundNeverHoldsTheProgram) {
    SonVersTube appareil(*this);  // nobody reads it: each player waits there
    // Its players do not end when told to; the player's own end still ends them.
    struct Tetu final : plat::LecteurSysteme {
        void terminer(QProcess&) override {}
    };
    {
        Tetu lecteur;
        lecteur.play(appPath("Explosion.wav"));
        QElapsedTimer t;
        t.start();
        lecteur.stop();
        lecteur.play(appPath("Bravo.wav"));  // stops nothing more: the first is already let go
        lecteur.stop();
        EXPECT_LT(t.elapsed(), 1000);
    }
    EXPECT_TRUE(boxes.empty());
}

// However the program ends (here as Quitter ends it, at once), its player ends with it:
// no sound plays on after the program.
TEST_F(LecteurReel, NoPlayerOutlivesItsProgram) {
    SonVersTube appareil(*this);  // nobody reads it: the player would wait there for ever
    QProcess programme;
    programme.start(QCoreApplication::applicationDirPath() + "/b2_son_puis_fin", {appPath("Explosion.wav")});
    ASSERT_TRUE(programme.waitForFinished(20000));
    const pid_t lecteur = programme.readAllStandardOutput().trimmed().toInt();
    ASSERT_GT(lecteur, 0) << "the program started no player";
    const bool fini = FinitDans(lecteur, 5000);
    if (!fini) ::kill(lecteur, SIGKILL);
    EXPECT_TRUE(fini) << "the player plays on after its program";
}

TEST(Demarrage, TheProgramLinksNoSoundLibraryAndLoadsNoModule) {
    QFile f(QStringLiteral(B2_APP_DIR) + "/branchor2");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray programme = f.readAll();
    for (const char* b : kBibliothequesSon) EXPECT_FALSE(programme.contains(b)) << b;
    // The player is part of the program: no module of it lies in the program folder.
    EXPECT_TRUE(QDir(QStringLiteral(B2_APP_DIR)).entryList({"*.so", "*.so.*"}, QDir::Files).isEmpty());
}

}  // namespace
