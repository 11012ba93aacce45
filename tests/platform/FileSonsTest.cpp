// The order in which sounds are heard: one after the other, each whole, the program never
// waiting for them. Played here by a stand-in player whose sounds last their files'
// lengths in virtual time.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/LecteurSon.h"
#include "platform/Pump.h"
#include "support/Harness.h"

namespace {

// A player that plays each file for its length on the virtual clock and writes down,
// at each tick, what started, ended on its own, or was cut.
struct JoueurFictif final : plat::JoueurSon {
    struct Evenement {
        uint32_t tick;
        QString quoi;  // "joue", "fini", "coupe"
        QString son;
        bool operator==(const Evenement&) const = default;
    };
    std::vector<Evenement> journal;
    bool bloque = false;  // its sounds never end (a device that hangs)
    QString enCours;
    int fin = 0;

    ~JoueurFictif() override {
        if (fin) plat::Pump::instance().cancel(fin);
    }
    void noter(const char* quoi, const QString& son) {
        journal.push_back({plat::GetTickCount(), QString::fromLatin1(quoi), son});
    }
    void demarrer(const QString& path, std::function<void()> fini) override {
        enCours = QFileInfo(path).fileName();
        noter("joue", enCours);
        if (bloque) return;
        const int duree = plat::DureeSonMs(path).value_or(0);
        fin = plat::Pump::instance().scheduleIn(static_cast<uint32_t>(duree), [this, fini] {
            fin = 0;
            noter("fini", std::exchange(enCours, QString()));
            fini();
        });
    }
    void couper() override {
        if (fin) plat::Pump::instance().cancel(std::exchange(fin, 0));
        if (!enCours.isEmpty()) noter("coupe", std::exchange(enCours, QString()));
    }
};

struct FileSonsTest : test::AppTest {
    JoueurFictif joueur;
    plat::FileSons file{joueur};

    uint32_t duree(const char* son) const {
        const auto d = plat::DureeSonMs(appPath(QString::fromLatin1(son)));
        EXPECT_TRUE(d.has_value()) << son;
        EXPECT_GT(d.value_or(0), 0) << son;
        return static_cast<uint32_t>(d.value_or(0));
    }
    void jouer(const char* son) { file.jouer(appPath(QString::fromLatin1(son))); }
    // Virtual time runs until the line is done.
    void entendre() { ASSERT_TRUE(runUntil([&] { return !file.joue(); }, 60000)); }
    static JoueurFictif::Evenement E(uint32_t tick, const char* quoi, const char* son) {
        return {tick, QString::fromLatin1(quoi), QString::fromLatin1(son)};
    }
};

std::ostream& operator<<(std::ostream& os, const JoueurFictif::Evenement& e) {
    return os << e.tick << ' ' << e.quoi.toStdString() << ' ' << e.son.toStdString();
}

// A short circuit's bang and the guide's sigh, full marks' applause and the guide's
// arpeggio, a page's ding and the sigh: each event's sounds are asked in one go.
TEST_F(FileSonsTest, TheSoundsOfOneEventAreHeardOneAfterTheOtherEachWhole) {
    const struct {
        const char* premier;
        const char* second;
    } cas[] = {{"Explosion.wav", "SonMCM.wav"}, {"Bravo.wav", "SonMM.wav"}, {"Notify.wav", "SonMCM.wav"}};
    for (const auto& c : cas) {
        SCOPED_TRACE(c.premier);
        joueur.journal.clear();
        const uint32_t t0 = plat::GetTickCount();
        jouer(c.premier);
        jouer(c.second);
        EXPECT_EQ(plat::GetTickCount(), t0);  // nobody waited
        entendre();
        const uint32_t t1 = t0 + duree(c.premier);
        EXPECT_EQ(joueur.journal, (std::vector{E(t0, "joue", c.premier), E(t1, "fini", c.premier),
                                               E(t1, "joue", c.second), E(t1 + duree(c.second), "fini", c.second)}));
    }
}

TEST_F(FileSonsTest, ASoundAskedWhileAnotherPlaysWaitsForItsEndAndOneAskedLaterStartsAtOnce) {
    const uint32_t t0 = plat::GetTickCount();
    jouer("Explosion.wav");
    advance(400);
    jouer("Cri.wav");
    EXPECT_EQ(file.enAttente().size(), 1);
    entendre();
    const uint32_t t1 = t0 + duree("Explosion.wav"), t2 = t1 + duree("Cri.wav");
    advance(5000);
    jouer("Declenche.wav");  // much later: heard at once
    EXPECT_EQ(joueur.journal, (std::vector{E(t0, "joue", "Explosion.wav"), E(t1, "fini", "Explosion.wav"),
                                           E(t1, "joue", "Cri.wav"), E(t2, "fini", "Cri.wav"),
                                           E(t2 + 5000, "joue", "Declenche.wav")}));
}

TEST_F(FileSonsTest, StoppingCutsTheSoundPlayingAndForgetsThoseWaiting) {
    const uint32_t t0 = plat::GetTickCount();
    jouer("Explosion.wav");
    jouer("SonMCM.wav");
    jouer("Chimes.wav");
    advance(100);
    file.arreter();
    EXPECT_FALSE(file.joue());
    EXPECT_TRUE(file.enAttente().isEmpty());
    advance(10000);
    jouer("Bravo.wav");
    EXPECT_EQ(joueur.journal, (std::vector{E(t0, "joue", "Explosion.wav"), E(t0 + 100, "coupe", "Explosion.wav"),
                                           E(t0 + 10100, "joue", "Bravo.wav")}));
}

// Clicks faster than the sounds: the line never grows into a backlog heard long after;
// the sound playing and the latest ones are kept.
TEST_F(FileSonsTest, TheLineKeepsTheLatestSoundsOnly) {
    const char* const sons[] = {"Explosion.wav", "Declenche.wav", "Type.wav", "SonMCM.wav", "Cri.wav", "Bravo.wav"};
    for (const char* s : sons) jouer(s);
    ASSERT_EQ(file.enAttente().size(), plat::FileSons::kAttenteMax);
    entendre();
    QStringList entendus;
    for (const auto& e : joueur.journal)
        if (e.quoi == "fini") entendus << e.son;
    EXPECT_EQ(entendus, (QStringList{"Explosion.wav", "SonMCM.wav", "Cri.wav", "Bravo.wav"}));
}

// A player that never ends (its device hangs) holds the line only a moment past its
// sound's length.
TEST_F(FileSonsTest, APlayerThatHangsIsCutAndTheNextSoundPlays) {
    joueur.bloque = true;
    const uint32_t t0 = plat::GetTickCount();
    jouer("Explosion.wav");
    jouer("SonMCM.wav");
    advance(duree("Explosion.wav") + plat::FileSons::kMargeMs);
    const uint32_t t1 = t0 + duree("Explosion.wav") + plat::FileSons::kMargeMs;
    EXPECT_EQ(joueur.journal,
              (std::vector{E(t0, "joue", "Explosion.wav"), E(t1, "coupe", "Explosion.wav"), E(t1, "joue", "SonMCM.wav")}));
}

TEST_F(FileSonsTest, TheLengthOfAWaveIsReadFromItsHeader) {
    // 44 100 samples a second of 16-bit mono: 88 200 bytes a second.
    auto wave = [&](const QString& nom, const QByteArray& avantData, quint32 octets) {
        QByteArray b = "RIFF____WAVE";
        auto u32 = [](quint32 v) { return QByteArray(reinterpret_cast<const char*>(&v), 4); };
        auto u16 = [](quint16 v) { return QByteArray(reinterpret_cast<const char*>(&v), 2); };
        b += "fmt " + u32(16) + u16(1) + u16(1) + u32(44100) + u32(88200) + u16(2) + u16(16);
        b += avantData;
        b += "data" + u32(octets) + QByteArray(static_cast<int>(octets), '\0');
        QFile f(appPath(nom));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(b);
        return appPath(nom);
    };
    const QByteArray liste = "LIST" + QByteArray("\x05\0\0\0", 4) + "INFOx" + QByteArray(1, '\0');  // odd: padded
    EXPECT_EQ(plat::DureeSonMs(wave("a.wav", {}, 44100)), 500);
    EXPECT_EQ(plat::DureeSonMs(wave("b.wav", liste, 88200)), 1000);
    EXPECT_EQ(plat::DureeSonMs(appPath("Absent.wav")), std::nullopt);
    QFile texte(appPath("texte.wav"));
    ASSERT_TRUE(texte.open(QIODevice::WriteOnly));
    texte.write("pas un son");
    texte.close();
    EXPECT_EQ(plat::DureeSonMs(appPath("texte.wav")), std::nullopt);
}

}  // namespace
