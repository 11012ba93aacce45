#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>
#include <QTemporaryDir>

#include "platform/Controls.h"
#include "platform/Pictures.h"
#include "platform/Services.h"

using namespace plat;

namespace {

// A looping GIF of 2 x 2 pixels in two frames: all red for 100 ms, then green and
// blue columns for 250 ms (Qt writes no GIF, so the bytes are written out here).
constexpr unsigned char kTwoFrameGif[] = {
    0x47, 0x49, 0x46, 0x38, 0x39, 0x61, 0x02, 0x00, 0x02, 0x00, 0x81, 0x00, 0x00, 0xff, 0x00, 0x00,
    0x00, 0xff, 0x00, 0x00, 0x00, 0xff, 0xff, 0xff, 0xff, 0x21, 0xff, 0x0b, 0x4e, 0x45, 0x54, 0x53,
    0x43, 0x41, 0x50, 0x45, 0x32, 0x2e, 0x30, 0x03, 0x01, 0x00, 0x00, 0x00, 0x21, 0xf9, 0x04, 0x04,
    0x0a, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00, 0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04,
    0x04, 0x41, 0x10, 0x05, 0x00, 0x21, 0xf9, 0x04, 0x04, 0x19, 0x00, 0x00, 0x00, 0x2c, 0x00, 0x00,
    0x00, 0x00, 0x02, 0x00, 0x02, 0x00, 0x00, 0x02, 0x04, 0x0c, 0xc5, 0x50, 0x05, 0x00, 0x3b,
};

constexpr const char* kLampSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20" viewBox="0 0 4 2">)"
    R"(<rect x="0" y="0" width="4" height="2" fill="#ff0000"/></svg>)";

struct ProgramFolderFixture : ::testing::Test {
    QTemporaryDir dir;
    QString saved;
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        saved = ProgramFolder();
        setProgramFolder(dir.path());
    }
    void TearDown() override { setProgramFolder(saved); }

    QString put(const QString& rel, const QByteArray& bytes) {
        const QString path = dir.filePath(rel);
        QDir().mkpath(QFileInfo(path).path());
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QString putImage(const QString& rel, QSize size, QColor colour, const char* format) {
        const QString path = dir.filePath(rel);
        QDir().mkpath(QFileInfo(path).path());
        QImage img(size, QImage::Format_RGB32);
        img.fill(colour);
        EXPECT_TRUE(img.save(path, format));
        return path;
    }
};

using PicturesTest = ProgramFolderFixture;

}  // namespace

TEST_F(PicturesTest, ResolvesEachPartOfAPathWhateverItsCase) {
    const QString face = putImage("cx_visage.BMP", {87, 106}, Qt::yellow, "BMP");
    const QString bottles = putImage("ImQcm/bouteilles.jpg", {8, 8}, Qt::gray, "JPG");
    const QString result = put("Résultats/Durand 1.res", "x");
    const QString upper = put("DUP.bmp", "x");
    put("dup.bmp", "x");

    const struct {
        QString asked, expected;
    } cases[] = {
        {"CX_Visage.bmp", face},
        {"imqcm/BOUTEILLES.JPG", bottles},
        {"IMQCM\\bouteilles.jpg", bottles},
        {"ImQcm\\\\bouteilles.jpg", bottles},  // a doubled separator, as folder + "\" + name gives
        {"RÉSULTATS/durand 1.RES", result},
        {"./ImQcm/../cx_visage.bmp", face},
        {dir.path().toUpper() + "\\CX_VISAGE.BMP", face},  // an absolute name, from its root
        {"DUP.bmp", upper},                                 // the exact spelling wins
        {"ImQcm", QFileInfo(bottles).path()},               // a folder is found too
        {"missing.bmp", ""},
        {"ImQcm/missing.jpg", ""},
        {"cx_visage.BMP/more", ""},
        {"", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ResolveFile(c.asked), c.expected) << c.asked.toStdString();
}

TEST_F(PicturesTest, LoadsRasterPicturesByContentAndSharesTheLoadedCopy) {
    putImage("cx_visage.BMP", {87, 106}, Qt::yellow, "BMP");
    putImage("Schema.jpg", {30, 20}, Qt::white, "JPG");
    putImage("disguised.gif", {5, 7}, Qt::blue, "PNG");  // a PNG under a GIF name

    const Picture face = Picture::Load("CX_Visage.bmp");
    ASSERT_FALSE(face.isNull());
    EXPECT_EQ(face.size(), QSize(87, 106));
    EXPECT_EQ(face.widthTwips(), 87 * 15);
    EXPECT_EQ(face.image().pixelColor(40, 50), QColor(Qt::yellow));
    EXPECT_FALSE(face.isAnimated());
    EXPECT_EQ(face.frameCount(), 1);
    EXPECT_EQ(Picture::Load("cx_visage.bmp"), face);  // the same faces are loaded many times

    EXPECT_EQ(LoadPicture("SCHEMA.JPG").size(), QSize(30, 20));
    const Picture png = Picture::Load("disguised.gif");
    ASSERT_FALSE(png.isNull());
    EXPECT_EQ(png.image().pixelColor(2, 3), QColor(Qt::blue));
}

TEST_F(PicturesTest, APictureReplacedOnDiskIsReadAgain) {
    putImage("CX_Lampe.bmp", {4, 4}, Qt::red, "BMP");
    const Picture before = Picture::Load("CX_Lampe.bmp");
    putImage("CX_Lampe.bmp", {6, 6}, Qt::blue, "BMP");
    const Picture after = Picture::Load("CX_Lampe.bmp");
    EXPECT_EQ(after.size(), QSize(6, 6));
    EXPECT_EQ(after.image().pixelColor(5, 5), QColor(Qt::blue));
    // A copy in use stays as it was, though it is decoded only now.
    EXPECT_EQ(before.size(), QSize(4, 4));
    EXPECT_EQ(before.image().size(), QSize(4, 4));
    EXPECT_EQ(before.image().pixelColor(0, 0), QColor(Qt::red));
}

// Pictures held but not shown (a course's slides, a lesson's later pictures) cost no
// pixels; shown, their pixels are kept while they are shown, within a bound; a picture
// nobody holds any more gives its pixels back; loaded again meanwhile, it is the same.
TEST_F(PicturesTest, PixelsAreKeptWhileShownWithinABoundAndGoWithThePicture) {
    const qsizetype avant = ShownPictureBytes();
    constexpr int n = 12;
    const QSize taille(1000, 750);  // a slide: 3 MB of pixels
    std::vector<Picture> diapos;
    for (int k = 0; k < n; ++k) {
        putImage(QString("Diapo%1.jpg").arg(k), taille, QColor(20 * k, 0, 0), "JPG");
        diapos.push_back(Picture::Load(QString("Diapo%1.jpg").arg(k)));
        ASSERT_FALSE(diapos.back().isNull());
        EXPECT_EQ(diapos.back().size(), taille);
    }
    EXPECT_EQ(ShownPictureBytes(), avant);

    QImage ecran(taille, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&ecran);
    diapos[0].paint(p, {0, 0});
    const qsizetype uneDiapo = ShownPictureBytes() - avant;
    EXPECT_GE(uneDiapo, 1000 * 750 * 3);
    // Shown again: the same pixels, not decoded afresh.
    EXPECT_EQ(diapos[0].image().cacheKey(), diapos[0].image().cacheKey());
    EXPECT_EQ(Picture::Load("diapo0.JPG"), diapos[0]);
    // Each shown in turn: never more than the bound, the last shown kept.
    for (const Picture& d : diapos) d.paint(p, {0, 0});
    p.end();
    EXPECT_LE(ShownPictureBytes(), kShownPictureBound);
    EXPECT_GT(ShownPictureBytes(), avant);
    const qint64 derniere = diapos.back().image().cacheKey();
    EXPECT_EQ(diapos.back().image().cacheKey(), derniere);
    EXPECT_EQ(ecran.pixelColor(500, 400).red(), diapos.back().image().pixelColor(500, 400).red());

    // The window that held them closes.
    diapos.clear();
    EXPECT_EQ(ShownPictureBytes(), avant);

    // A drawing rendered at the size it is shown at, the same.
    put("CX_Grand.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="800" height="600">)"
                        R"(<rect width="800" height="600" fill="#2040a0"/></svg>)");
    {
        const Picture dessin = Picture::Load("CX_Grand.wmf");
        QImage grand(QSize(1200, 900), QImage::Format_ARGB32_Premultiplied);
        QPainter q(&grand);
        dessin.paint(q, {0, 0}, grand.size());
        EXPECT_EQ(grand.pixelColor(1199, 899), QColor(0x20, 0x40, 0xa0));
        EXPECT_GE(ShownPictureBytes() - avant, 1200 * 900 * 4);
    }
    EXPECT_EQ(ShownPictureBytes(), avant);
}

// A picture that controls show keeps its pixels while one of them shows it and gives
// them back as soon as none does, though its holder (a course's list of slides) keeps
// the picture: slides turned one after the other in one box cost one slide's pixels.
TEST_F(PicturesTest, PixelsGoAsSoonAsNoControlShowsThePicture) {
    const qsizetype avant = ShownPictureBytes();
    const QSize taille(1000, 750);
    std::vector<Picture> diapos;
    for (int k = 0; k < 4; ++k) {
        putImage(QString("Seance/Diapo%1.jpg").arg(k), taille, QColor(40 * k, 90, 0), "JPG");
        diapos.push_back(Picture::Load(QString("Seance/Diapo%1.jpg").arg(k)));
        ASSERT_FALSE(diapos.back().isNull());
    }
    QWidget fenetre;
    fenetre.resize(taille);
    auto* boite = new PictureBox(&fenetre, "Picture1");
    boite->setAutoSize(true);
    auto* image = new Image(&fenetre, "Image1");
    const auto montrer = [&] { (void)fenetre.grab(); };

    boite->setPicture(diapos[0]);
    montrer();
    const qsizetype uneDiapo = ShownPictureBytes() - avant;
    EXPECT_GE(uneDiapo, 1000 * 750 * 3);
    for (int k = 1; k < 4; ++k) {
        boite->setPicture(diapos[k]);
        montrer();
        EXPECT_EQ(ShownPictureBytes() - avant, uneDiapo) << "slide " << k;
        EXPECT_EQ(fenetre.grab().toImage().pixelColor(500, 400).red(), diapos[k].image().pixelColor(500, 400).red());
    }
    // Shown by two controls, the pixels stay until the last lets it go.
    image->setPicture(diapos[3]);
    montrer();
    boite->setPicture(Picture());
    montrer();
    EXPECT_EQ(ShownPictureBytes() - avant, uneDiapo);
    delete image;
    EXPECT_EQ(ShownPictureBytes(), avant);
    // Shown again, the same picture is decoded afresh.
    boite->setPicture(diapos[0]);
    montrer();
    EXPECT_EQ(ShownPictureBytes() - avant, uneDiapo);
    delete boite;
    EXPECT_EQ(ShownPictureBytes(), avant);
}

// A picture of a shared table painted on a window's canvas keeps its pixels for the next
// painting while that window lives; once a window has gone, they go, and the pixels of a
// picture still on show stay.
TEST_F(PicturesTest, AWindowGoneTakesThePixelsOfPicturesNoControlShows) {
    const qsizetype avant = ShownPictureBytes();
    putImage("CX_Schema.png", {800, 600}, Qt::darkGreen, "PNG");
    putImage("Fenetres/Diapo.jpg", {1000, 750}, Qt::darkBlue, "JPG");
    const Picture table = Picture::Load("CX_Schema.png");  // held by the shared table
    QWidget fenetre;
    auto* boite = new PictureBox(&fenetre, "Picture1");
    boite->setAutoSize(true);
    boite->setPicture(Picture::Load("Fenetres/Diapo.jpg"));
    (void)fenetre.grab();
    const qsizetype montree = ShownPictureBytes() - avant;
    QImage toile(800, 600, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&toile);
    table.paint(p, {0, 0});
    p.end();
    EXPECT_GE(ShownPictureBytes() - avant, montree + 800 * 600 * 3);

    ReleaseUnshownPixels();
    EXPECT_EQ(ShownPictureBytes() - avant, montree);
    EXPECT_EQ(table.image().pixelColor(400, 300), QColor(Qt::darkGreen));  // decoded again
}

TEST_F(PicturesTest, MetafileNamesAreServedFromTheSvgAndRenderedAtTheTargetSize) {
    put("CX_Lampe.svg", kLampSvg);
    for (const char* name : {"cx_lampe.WMF", "CX_Lampe.emf"}) {
        const Picture pic = Picture::Load(name);
        ASSERT_FALSE(pic.isNull()) << name;
        EXPECT_EQ(pic.size(), QSize(40, 20));
        EXPECT_EQ(pic.frameCount(), 1);
        EXPECT_EQ(pic.image().pixelColor(39, 19), QColor(Qt::red));
    }
    const Picture pic = Picture::Load("CX_Lampe.wmf");
    QImage canvas(100, 60, QImage::Format_ARGB32);
    canvas.fill(Qt::white);
    QPainter p(&canvas);
    pic.paint(p, {10, 10}, {80, 40});
    pic.paint(p, {0, 0});
    p.end();
    EXPECT_EQ(canvas.pixelColor(89, 49), QColor(Qt::red));    // the far corner of the stretched copy
    EXPECT_EQ(canvas.pixelColor(90, 50), QColor(Qt::white));  // and nothing beyond it
    EXPECT_EQ(canvas.pixelColor(5, 5), QColor(Qt::red));      // the natural-size copy

    put("CX_Seul.wmf", "not an svg");  // a real metafile without its SVG
    EXPECT_TRUE(Picture::Load("CX_Seul.wmf").isNull());
}

TEST_F(PicturesTest, AnimatedGifKeepsEveryFrameAndItsDelay) {
    put("AnTherCh0.gif", QByteArray(reinterpret_cast<const char*>(kTwoFrameGif), sizeof kTwoFrameGif));
    const Picture gif = Picture::Load("antherch0.GIF");
    ASSERT_FALSE(gif.isNull());
    EXPECT_TRUE(gif.isAnimated());
    ASSERT_EQ(gif.frameCount(), 2);
    EXPECT_EQ(gif.size(), QSize(2, 2));
    EXPECT_EQ(gif.frame(0).pixelColor(1, 1), QColor(Qt::red));
    EXPECT_EQ(gif.frame(1).pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(gif.frame(1).pixelColor(1, 0), QColor(Qt::blue));
    EXPECT_EQ(gif.frameDelayMs(0), 100);
    EXPECT_EQ(gif.frameDelayMs(1), 250);
    EXPECT_EQ(gif.image(), gif.frame(0));
    // Each frame in one byte a pixel: a long animation is many frames.
    EXPECT_EQ(gif.frame(1).depth(), 8);
    EXPECT_TRUE(gif.frame(2).isNull());
    EXPECT_TRUE(gif.frame(-1).isNull());
}

// Every bitmap the program ships shows exactly what its file holds, at the size read
// from its header before it is decoded; every animation each of its frames, kept in
// one byte a pixel (their colours allow it): the lessons' animations are long.
TEST(PicturesShipped, EveryBitmapAndAnimationShowsExactlyItsFile) {
    QDirIterator it(QStringLiteral(B2_APP_DIR), {"*.gif", "*.bmp", "*.jpg", "*.png"}, QDir::Files,
                    QDirIterator::Subdirectories);
    int animations = 0;
    while (it.hasNext()) {
        const QString path = it.next();
        const Picture gif = Picture::Load(path);
        ASSERT_FALSE(gif.isNull()) << path.toStdString();
        if (!gif.isAnimated()) {
            const QImage attendue = QImageReader(path).read();
            EXPECT_EQ(gif.size(), attendue.size()) << path.toStdString();
            EXPECT_EQ(gif.image(), attendue) << path.toStdString();
            continue;
        }
        ++animations;
        EXPECT_EQ(gif.frame(1).depth(), 8) << path.toStdString();
        QImageReader reader(path);
        for (int i = 0; i < gif.frameCount(); ++i) {
            const QImage attendue = reader.read();
            ASSERT_EQ(gif.frame(i).convertToFormat(attendue.format()), attendue) << path.toStdString() << " " << i;
        }
    }
    EXPECT_GE(animations, 5);
}

TEST_F(PicturesTest, MissingOrUnreadablePicturesAreNull) {
    put("broken.bmp", "BM this is no bitmap");
    put("empty.gif", "");
    put("bad.svg", "<svg");
    QDir(dir.path()).mkdir("Folder.bmp");
    for (const char* name : {"missing.bmp", "broken.bmp", "empty.gif", "bad.wmf", "Folder.bmp", ""}) {
        const Picture pic = Picture::Load(name);
        EXPECT_TRUE(pic.isNull()) << name;
        EXPECT_EQ(pic.size(), QSize());
        EXPECT_EQ(pic.frameCount(), 0);
        EXPECT_TRUE(pic.image().isNull());
        QImage canvas(4, 4, QImage::Format_ARGB32);
        QPainter p(&canvas);
        pic.paint(p, {0, 0}, {4, 4});  // painting nothing, quietly
    }
}

// A vector drawing is rendered once per size it is shown at: painted at one size, then
// another, then the first again, each copy is exactly the drawing rendered at its size,
// on a plain painter as on a transformed one.
TEST_F(PicturesTest, AVectorDrawingShownAtSeveralSizesInTurnIsExactAtEach) {
    put("CX_Rond.svg",
        R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="40" viewBox="0 0 40 40">)"
        R"(<rect width="40" height="40" fill="#e0f0ff"/><circle cx="20" cy="20" r="13" fill="#204080"/></svg>)");
    const Picture pic = Picture::Load("CX_Rond.svg");
    ASSERT_FALSE(pic.isNull());
    const QString fichier = dir.filePath("CX_Rond.svg");
    auto direct = [&](QSize sz) {
        QImage img(sz, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        QSvgRenderer(fichier).render(&p, QRectF(QPointF(0, 0), QSizeF(sz)));
        return img;
    };
    for (QSize sz : {QSize(55, 55), QSize(80, 80), QSize(55, 55), QSize(40, 40)}) {
        SCOPED_TRACE(sz.width());
        QImage img(sz, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::white);
        QPainter p(&img);
        pic.paint(p, {0, 0}, sz);
        p.end();
        EXPECT_EQ(img, direct(sz));
    }
    // Through a painter that scales, the drawing is rendered through it, not copied.
    QImage deux(QSize(80, 80), QImage::Format_ARGB32_Premultiplied);
    deux.fill(Qt::white);
    QPainter p(&deux);
    p.scale(2, 2);
    pic.paint(p, {0, 0}, QSize(40, 40));
    p.end();
    EXPECT_EQ(deux, direct(QSize(80, 80)));
}
