// Pages, pictures and sounds that are no plain file (a named pipe, a link to a device)
// or far bigger than any the program ships: named to the user once, never read, and the
// program goes on at once as with a missing file.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFile>
#include <QTextDocument>

#include "platform/Pictures.h"
#include "platform/Records.h"
#include "platform/Rtf.h"
#include "platform/Services.h"
#include "support/Harness.h"

namespace {

struct FichiersRefusesTest : test::AppTest {
    int tube = -1;  // the write end held open: a reader of the pipe would wait for more
    void TearDown() override {
        if (tube >= 0) ::close(tube);
        plat::setSoundService(nullptr);
        AppTest::TearDown();
    }
    // A named pipe in the program folder, held open so that a reader never sees its end.
    void creerTube(const QString& rel) {
        const QByteArray nom = QFile::encodeName(appPath(rel));
        QFile::remove(appPath(rel));
        ASSERT_EQ(::mkfifo(nom.constData(), 0600), 0);
        tube = ::open(nom.constData(), O_RDWR | O_NONBLOCK);
        ASSERT_GE(tube, 0);
        ASSERT_EQ(::write(tube, "{\\rtf1 x}", 9), 9);
    }
    // The file `rel` made `taille` bytes long, what it held first kept.
    void agrandir(const QString& rel, qint64 taille) {
        QFile f(appPath(rel));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.resize(taille));
    }
    // The boxes asked once the current event is done.
    std::vector<test::BoxAsked> boitesApres() {
        QCoreApplication::processEvents();
        return boxes;
    }
};

}  // namespace

// A page that is a pipe, a link to a device that never ends, or a file of megabytes:
// the page window says why it is not shown, at once.
TEST_F(FichiersRefusesTest, APageThatIsNoPageIsNamedInsteadOfRead) {
    struct Cas {
        const char* nom;
        std::function<void(const QString&)> preparer;
        const char* defaut;
    };
    const Cas cas[] = {
        {"a named pipe", [&](const QString& p) { creerTube(p); }, "ce n'est pas un fichier ordinaire mais un tube nommé"},
        {"a link to /dev/zero",
         [&](const QString& p) {
             QFile::remove(appPath(p));
             ASSERT_TRUE(QFile::link("/dev/zero", appPath(p)));
         },
         "ce n'est pas un fichier ordinaire mais un périphérique"},
        {"5 MB",
         [&](const QString& p) {
             QFile::remove(appPath(p));
             // Copied by hand: a copy of Qt's own would link its file into place.
             QByteArray page;
             ASSERT_TRUE(plat::LireFichier(QStringLiteral(B2_APP_DIR "/") + p, page, plat::SorteFichier::Page));
             ASSERT_TRUE(plat::RemplacerFichier(appPath(p), page));
             agrandir(p, 5 * 1024 * 1024);
         },
         "il fait 5,0 Mo, alors qu'une page du programme fait au plus 256 Ko"},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.nom);
        c.preparer(QStringLiteral("CX_DanElec.rtf"));
        QTextDocument doc;
        EXPECT_FALSE(plat::LoadRtf(QStringLiteral("CX_DanElec.rtf"), doc));
        EXPECT_EQ(doc.toPlainText().toStdString(),
                  QStringLiteral("La page « CX_DanElec.rtf » n'est pas affichée : %1.").arg(QString::fromUtf8(c.defaut)).toStdString());
        if (tube >= 0) ::close(std::exchange(tube, -1));
    }
}

// A picture that is a pipe or far bigger than a picture: not loaded, and named once.
TEST_F(FichiersRefusesTest, APictureThatIsNoPictureIsNamedOnceAndNotLoaded) {
    creerTube(QStringLiteral("CX_Tube.gif"));
    const QString grande = appPath(QStringLiteral("CX_Grande.bmp"));
    QFile::copy(appPath(QStringLiteral("CX_Spot.bmp")), grande);
    agrandir(QStringLiteral("CX_Grande.bmp"), plat::TailleMaximale(plat::SorteFichier::Image) + 1);
    for (int fois = 0; fois < 2; ++fois) {
        EXPECT_TRUE(plat::Picture::Load(QStringLiteral("CX_Tube.gif")).isNull());
        EXPECT_TRUE(plat::Picture::Load(QStringLiteral("CX_Grande.bmp")).isNull());
    }
    const auto boites = boitesApres();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_EQ(boites[0].title, QStringLiteral("Fichier non lu"));
    EXPECT_EQ(boites[0].text, QStringLiteral("Le fichier « %1 » n'est pas lu : ce n'est pas un fichier ordinaire mais un tube "
                                             "nommé.\n\nLe programme continue sans lui.")
                                  .arg(appPath(QStringLiteral("CX_Tube.gif"))));
    EXPECT_TRUE(boites[1].text.contains(QStringLiteral("« %1 » n'est pas lu : il fait 16,0 Mo").arg(grande)))
        << boites[1].text.toStdString();
    // The shipped pictures load as ever.
    EXPECT_FALSE(plat::Picture::Load(QStringLiteral("CX_Spot.bmp")).isNull());
}

// A sound that is a pipe (the player would wait on it) or a link to a device (it would
// play without end) is named and not played.
TEST_F(FichiersRefusesTest, ASoundThatIsNoSoundIsNamedAndNotPlayed) {
    plat::setSoundService(nullptr);  // the program's own player
    creerTube(QStringLiteral("Tube.wav"));
    ASSERT_TRUE(QFile::link("/dev/zero", appPath(QStringLiteral("Zero.wav"))));
    plat::PlayWave(appPath(QStringLiteral("Tube.wav")));
    plat::PlayWave(appPath(QStringLiteral("Zero.wav")));
    plat::StopWave();
    const auto boites = boitesApres();
    ASSERT_EQ(boites.size(), 2u);
    EXPECT_TRUE(boites[0].text.contains(QStringLiteral("mais un tube nommé"))) << boites[0].text.toStdString();
    EXPECT_TRUE(boites[1].text.contains(QStringLiteral("mais un périphérique"))) << boites[1].text.toStdString();
}
