// The real wave player: a module of the program folder, loaded at the first sound, so
// that starting the program does not load the multimedia libraries.
#include <gtest/gtest.h>

#include <link.h>

#include <QFile>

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

TEST_F(LecteurReel, TheFirstSoundLoadsTheModuleBesideTheProgram) {
    plat::StopWave();  // nothing plays yet: nothing to load
    plat::PlayWave(appPath("Absent.wav"));  // a missing file plays nothing
    EXPECT_FALSE(Charge(appPath(kModule)));
    plat::PlayWave(appPath("Bravo.wav"));
    EXPECT_TRUE(Charge(appPath(kModule)));
    EXPECT_TRUE(Charge(QStringLiteral("libQt6Multimedia")));
    plat::PlayWave(appPath("Chimes.wav"));  // the next sound cuts the first one short
    plat::StopWave();
    EXPECT_TRUE(boxes.empty());
}

TEST_F(LecteurReel, OpeningTheDeviceLoadsTheModuleBeforeTheFirstSound) {
    plat::OpenWave();  // the exercise frame's activation
    EXPECT_TRUE(Charge(appPath(kModule)));
    plat::PlayWave(appPath("Bravo.wav"));
    EXPECT_TRUE(boxes.empty());
}

TEST(Demarrage, TheProgramStartsWithoutTheMultimediaLibrariesWhichOnlyItsPlayerNeeds) {
    const auto contenu = [](const QString& fichier) {
        QFile f(QStringLiteral(B2_APP_DIR) + '/' + fichier);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << fichier.toStdString();
        return f.readAll();
    };
    EXPECT_FALSE(contenu(QStringLiteral("branchor2")).contains("libQt6Multimedia"));
    EXPECT_TRUE(contenu(kModule).contains("libQt6Multimedia"));
}

}  // namespace
