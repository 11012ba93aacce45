// Sounds: JouerSon through the hidden sound window, silent once Arret is set; the
// direct players are not.
#include "BouchonsExercices.h"
#include "shell/CX_MM.h"
#include "shell/Son.h"

using namespace shell;

using namespace bouchons;

class SonTest : public FixtureCadre {};

TEST_F(SonTest, FirstSoundLoadsTheSoundWindowAndPlaysTheNamedFile) {
    EXPECT_FALSE(plat::IsLoaded<CX_MM>());
    JouerSon(QStringLiteral("Bravo.wav"));  // a course's sound, before any exercise
    ASSERT_TRUE(plat::IsLoaded<CX_MM>());
    EXPECT_FALSE(plat::Default<CX_MM>().Visible());
    EXPECT_EQ(plat::Default<CX_MM>().MMC1.DeviceType, "WaveAudio");
    EXPECT_TRUE(plat::Default<CX_MM>().MMC1.ouvert());
    EXPECT_EQ(sounds, QStringList{"Bravo.wav"});
    EXPECT_EQ(plat::Default<CX_MM>().MMC1.FileName, "Bravo.wav");  // kept by the player
    // A file that does not exist is asked for all the same, and nothing is reported.
    JouerSon(QStringLiteral("Absent.wav"));
    EXPECT_EQ(sounds, (QStringList{"Bravo.wav", "Absent.wav"}));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(SonTest, StopSilencesJouerSonButNotTheDirectPlayers) {
    JouerSon(QStringLiteral("Notify.wav"));
    Vrok().Arret = true;
    JouerSon(QStringLiteral("Chimes.wav"));
    EXPECT_EQ(sounds, QStringList{"Notify.wav"});
    EXPECT_EQ(plat::Default<CX_MM>().MMC1.FileName, "Notify.wav");  // untouched
    SonDirect(QStringLiteral("Bravo.wav"));
    EXPECT_EQ(sounds, (QStringList{"Notify.wav", "Bravo.wav"}));
    Vrok().Arret = false;
    JouerSon(QStringLiteral("Chimes.wav"));
    EXPECT_EQ(sounds.back(), "Chimes.wav");
}

TEST_F(SonTest, LoadingTheSoundWindowGetsThePlayerReadyOnce) {
    // The exercise frame loads the sound window before its first sound, so the player
    // is ready when the first verdict sounds.
    struct Ouvertures final : plat::SoundService {
        int n = 0;
        void play(const QString&) override {}
        void stop() override {}
        void open() override { ++n; }
    } ouvertures;
    plat::setSoundService(&ouvertures);
    ChargerCX_MM();
    EXPECT_EQ(ouvertures.n, 1);
    ChargerCX_MM();  // the window stays loaded: opened once
    JouerSon(QStringLiteral("Bravo.wav"));
    EXPECT_EQ(ouvertures.n, 1);
    plat::setSoundService(nullptr);
}
