// The asset generator (run as the build runs it) and the files it lays out in the
// program folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageReader>
#include <QPainter>
#include <QProcess>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QtEndian>

#include <cmath>

namespace {

// The generator sits in a tools folder beside the program folder that the build passes in as
// B2_APP_DIR.
QString AssetgenPath() { return QStringLiteral(B2_APP_DIR "/../tools/assetgen"); }

// Parent folders are made first; the ASSERT only ends this helper, so a failed open still lets the
// calling test go on.
void Write(const QString& path, const QByteArray& bytes) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Gives empty bytes when the file is missing, so checks on absent output compare against an empty
// array.
QByteArray Read(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// A scratch assets folder and program folder, and assetgen run on a manifest.
class Assetgen : public ::testing::Test {
protected:
    // Standard output carries the "made" report and standard error the messages; both are kept.
    struct Run {
        int code;
        QString out, err;
    };
    // --state always points at the same scratch folder, so successive runs within one test share
    // it, which is what lets a repeated run find nothing to do.
    Run run(const QByteArray& manifest) {
        Write(src("manifest.txt"), manifest);
        QProcess p;
        p.start(AssetgenPath(), {"--manifest", src("manifest.txt"), "--out", app(""), "--state", dir.filePath("state")});
        p.waitForFinished(60000);
        return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()), QString::fromUtf8(p.readAllStandardError())};
    }
    QString src(const QString& name) const { return dir.filePath("assets/" + name); }
    // app("") is the output folder itself.
    QString app(const QString& name) const { return dir.filePath("app/" + name); }

    QTemporaryDir dir;
};

// A 40x30 picture split into four 20x15 quadrants: red, green, blue and white.
constexpr char kQuadrants[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="30" viewBox="0 0 40 30">
  <rect x="0" y="0" width="20" height="15" fill="#ff0000"/><rect x="20" y="0" width="20" height="15" fill="#00ff00"/>
  <rect x="0" y="15" width="20" height="15" fill="#0000ff"/><rect x="20" y="15" width="20" height="15" fill="#ffffff"/>
</svg>)svg";

// Many colours: the palette must be reduced, and the long rows overflow the LZW table.
constexpr char kGradient[] = R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200" viewBox="0 0 300 200">
  <defs><linearGradient id="h"><stop offset="0" stop-color="#ff0000"/><stop offset="1" stop-color="#0000ff"/></linearGradient>
  <linearGradient id="v" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#00ff00" stop-opacity="0"/>
  <stop offset="1" stop-color="#00ff00" stop-opacity="1"/></linearGradient></defs>
  <rect width="300" height="200" fill="url(#h)"/><rect width="300" height="200" fill="url(#v)"/>
  <circle cx="150" cy="100" r="60" fill="#ffffff" fill-opacity="0.5"/>
</svg>)svg";

TEST_F(Assetgen, GifRoundTripsItsColoursAndSize) {
    Write(src("q.svg"), kQuadrants);
    Write(src("g.svg"), kGradient);
    ASSERT_EQ(run("q.gif q.svg 40x30\ng.gif g.svg 300x200\n").code, 0);

    // Each sampled point is at least five pixels from a quadrant edge, so smoothing along the
    // borders cannot change it.
    QImage q = QImageReader(app("q.gif")).read();
    ASSERT_EQ(q.size(), QSize(40, 30));
    EXPECT_EQ(q.pixel(5, 5), qRgb(255, 0, 0));
    EXPECT_EQ(q.pixel(35, 5), qRgb(0, 255, 0));
    EXPECT_EQ(q.pixel(5, 25), qRgb(0, 0, 255));
    EXPECT_EQ(q.pixel(35, 25), qRgb(255, 255, 255));

    // Converted to RGB32 so each pixel compares as a plain colour with the reference.
    QImage g = QImageReader(app("g.gif")).read().convertToFormat(QImage::Format_RGB32);
    ASSERT_EQ(g.size(), QSize(300, 200));
    // The reference is the same SVG drawn by Qt's renderer over white.
    QImage want(300, 200, QImage::Format_RGB32);
    want.fill(Qt::white);
    QPainter p(&want);
    QSvgRenderer(QByteArray(kGradient)).render(&p);
    p.end();
    double sum = 0;
    int worst = 0;
    for (int y = 0; y < 200; ++y)
        for (int x = 0; x < 300; ++x) {
            const QRgb a = g.pixel(x, y), b = want.pixel(x, y);
            // A pixel's error is its largest channel difference, from 0 to 255.
            const int d = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
            sum += d;
            worst = std::max(worst, d);
        }
    // 256 colours for a two-way gradient: close everywhere, never far off.
    EXPECT_LT(sum / (300 * 200), 6.0);
    // A mean under 6 allows the palette reduction to shift colours slightly everywhere, and a
    // worst case under 64 allows no pixel to be off by a quarter of the range.
    EXPECT_LT(worst, 64);
}

TEST_F(Assetgen, AnimatedGifHasItsFramesDelayAndLoops) {
    // One template listed three times: frame k picks its own variant.
    Write(src("t.svg"), R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="20" height="20">
      <rect width="20" height="20" fill="#ff0000" variant="frame:1,3"/>
      <rect width="20" height="20" fill="#0000ff" variant="frame:2"/></svg>)svg");
    // Listing the template three times with commas makes three frames, and delay=150 is in
    // milliseconds, the unit nextImageDelay reports; frame:1,3 is red and frame:2 is blue, so the
    // frames run red, blue, red.
    ASSERT_EQ(run("anim.gif t.svg,t.svg,t.svg 20x20 delay=150\n").code, 0);

    QImageReader r(app("anim.gif"));
    EXPECT_EQ(r.imageCount(), 3);
    EXPECT_EQ(r.loopCount(), -1);  // forever
    const QRgb want[] = {qRgb(255, 0, 0), qRgb(0, 0, 255), qRgb(255, 0, 0)};
    for (QRgb w : want) {
        const QImage f = r.read();
        ASSERT_FALSE(f.isNull());
        EXPECT_EQ(f.pixel(10, 10), w);
        // Each of the three frames must carry the same 150 ms delay.
        EXPECT_EQ(r.nextImageDelay(), 150);
    }

    // A transparent GIF: where the drawing is empty the picture is clear, elsewhere opaque.
    Write(src("hole.svg"), R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10">
      <rect x="5" width="5" height="10" fill="#00ff00"/></svg>)svg");
    // Here "transparent" takes the place of a delay.
    ASSERT_EQ(run("hole.gif hole.svg 10x10 transparent\n").code, 0);
    const QImage h = QImageReader(app("hole.gif")).read().convertToFormat(QImage::Format_ARGB32);
    // The left half of hole.svg is undrawn, so it must come out fully clear, while the green right
    // half stays opaque.
    EXPECT_EQ(qAlpha(h.pixel(1, 5)), 0);
    EXPECT_EQ(h.pixel(8, 5), qRgb(0, 255, 0));
}

TEST_F(Assetgen, BitmapsAre24BitAndMetafilesBecomeSvgOfTheirSize) {
    Write(src("q.svg"), kQuadrants);
    // A .WMF name in the manifest produces an .svg of the same base name at the listed size, and
    // no .WMF is written.
    ASSERT_EQ(run("pic.BMP q.svg 40x30\nCX_Sym.WMF q.svg 80x60\n").code, 0);

    const QByteArray bmp = Read(app("pic.BMP"));
    // 54 bytes is the 14-byte file header plus the 40-byte info header; offset 28 holds the bits
    // per pixel.
    ASSERT_GE(bmp.size(), 54);
    EXPECT_EQ(bmp.left(2), "BM");
    EXPECT_EQ(qFromLittleEndian<quint16>(bmp.constData() + 28), 24);
    EXPECT_EQ(QImage(app("pic.BMP")).pixel(35, 25), qRgb(255, 255, 255));

    EXPECT_FALSE(QFile::exists(app("CX_Sym.WMF")));
    QSvgRenderer svg(app("CX_Sym.svg"));
    ASSERT_TRUE(svg.isValid());
    EXPECT_EQ(svg.defaultSize(), QSize(80, 60));
}

TEST_F(Assetgen, WaveHasAValidHeaderLengthAndPitch) {
    // One command per line with # for comments: a 250 ms tone then a 50 ms rest, 300 ms in all.
    Write(src("la.sound"), "# an A, then a short silence\ntone freq=440 ms=250 vol=0.5\nrest ms=50\n");
    ASSERT_EQ(run("La.wav la.sound\n").code, 0);
    const QByteArray w = Read(app("La.wav"));
    ASSERT_GE(w.size(), 44);
    const char* b = w.constData();
    EXPECT_EQ(w.left(4), "RIFF");
    // The RIFF size counts everything after its own first 8 bytes.
    EXPECT_EQ(qFromLittleEndian<quint32>(b + 4), quint32(w.size() - 8));
    EXPECT_EQ(w.mid(8, 8), "WAVEfmt ");
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 20), 1);  // PCM
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 22), 1);  // mono
    const quint32 rate = qFromLittleEndian<quint32>(b + 24);
    // Mono at 16 bits means two bytes per sample, so the data size divided by 2 is the sample
    // count.
    EXPECT_EQ(rate, 22050u);
    EXPECT_EQ(qFromLittleEndian<quint16>(b + 34), 16);
    EXPECT_EQ(w.mid(36, 4), "data");
    const quint32 bytes = qFromLittleEndian<quint32>(b + 40);
    ASSERT_EQ(bytes, quint32(w.size() - 44));
    const int n = int(bytes / 2);
    // 0.300 × 22050 = 6615 samples, with 2 either way allowed for rounding at each part's end.
    EXPECT_NEAR(n, 0.300 * rate, 2);

    auto sample = [&](int i) { return qFromLittleEndian<qint16>(b + 44 + 2 * i); };
    int crossings = 0;
    // A 440 Hz tone crosses zero twice per cycle: over 0.25 s that is 220 crossings, and counting
    // only to sample 5512 keeps inside the tone.
    for (int i = 1; i < int(0.25 * rate); ++i) crossings += (sample(i - 1) < 0) != (sample(i) < 0);
    EXPECT_NEAR(crossings, 2 * 440 * 0.25, 4);
    // From sample 5733 (0.26 s) onward, well past the tone's end at 5512, every sample must be
    // exactly zero.
    for (int i = int(0.26 * rate); i < n; ++i) ASSERT_EQ(sample(i), 0) << "the rest is silent";
}

TEST_F(Assetgen, BadManifestLinesAreNamedAndNothingIsMade) {
    Write(src("q.svg"), kQuadrants);
    const struct {
        const char* lines;
        const char* at;
        const char* says;
    } cases[] = {
        {"pic.bmp q.svg", "line 3", "needs a size"},
        {"../pic.bmp q.svg 10x10", "line 3", "stay inside"},
        {"pic.bmp ../q.svg 10x10", "line 3", "stay inside"},
        {"pic.bmp q.svg 0x10", "line 3", "bad size"},
        {"pic.bmp", "line 3", "no source"},
        {"group Groupes/G.TZ2", "line 3", "number of users"},
        {"pilote", "line 3", "needs a path"},
        {"pic.bmp q.svg 10x10 label=\"open", "line 3", "quote"},
        {"page.rtf q.svg 10x10", "line 3", "no size or option"},
        // the program finds files whatever their case: one name, one line
        {"a.bmp q.svg 10x10\nA.BMP q.svg 10x10", "line 4", "second line"},
        {"x.wmf q.svg\nX.svg q.svg", "line 4", "second line"},
    };
    for (const auto& c : cases) {
        const char* line = c.lines;
        const Run r = run(QByteArray("# comment\n\n") + c.lines + "\n");
        // Manifest errors exit with 2, while errors found in the sources exit with 1.
        EXPECT_EQ(r.code, 2) << line;
        EXPECT_TRUE(r.err.contains(c.at)) << line << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << line << ": " << r.err.toStdString();
        // Passes only if app/ is absent or empty: a bad manifest line stops the run before any
        // file is written.
        EXPECT_FALSE(QDir(app("")).exists() && !QDir(app("")).isEmpty()) << line;
    }
}

TEST_F(Assetgen, SourceErrorsFailTheBuildAndNameTheLine) {
    Write(src("q.svg"), kQuadrants);
    // The template has a {{label}} placeholder, a default of eyes:open and two eye variants, so
    // each faulty case leaves out or misnames exactly one of these.
    Write(src("tpl.svg"), R"svg(<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" defaults="eyes:open">
      <text>{{label}}</text><rect variant="eyes:open" width="1" height="1"/><rect variant="eyes:closed" width="1" height="1"/></svg>)svg");
    Write(src("bad.sound"), "tone freq=440\n");
    const struct {
        const char* line;
        const char* says;
    } cases[] = {
        {"a.bmp missing.svg 10x10", "no source"},
        {"a.bmp tpl.svg 10x10", "label"},                          // placeholder left unfilled
        {"a.bmp tpl.svg 10x10 label=x eyes=shut", "no variant"},   // a value the template lacks
        {"a.bmp tpl.svg 10x10 label=x mouth=smile", "neither"},    // an option nobody reads
        {"a.wav bad.sound", "ms="},
        {"a.gif q.svg 40x30 delay=fast", "whole number"},
    };
    for (const auto& c : cases) {
        const Run r = run(QByteArray("\n") + c.line + "\n");
        EXPECT_EQ(r.code, 1) << c.line;
        EXPECT_TRUE(r.err.contains("line 2")) << c.line << ": " << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(c.says)) << c.line << ": " << r.err.toStdString();
    }
    // When every option is valid the same template builds: a quoted value may hold a space, and
    // eyes=closed picks a variant that exists.
    EXPECT_EQ(run("a.bmp tpl.svg 10x10 label=\"220 V\" eyes=closed\n").code, 0);
}

TEST_F(Assetgen, RemakesOnlyWhatChangedAndNeverOverwritesAGroup) {
    Write(src("q.svg"), kQuadrants);
    // "dir" makes an empty folder and "group" a group file of 20 records; both lines come before
    // the pictures.
    const QByteArray manifest = "dir Résultats\ngroup Groupes/GROUPE1.TZ2 20\na.png q.svg 40x30\nb.png q.svg 20x15\n";
    ASSERT_EQ(run(manifest).code, 0);
    EXPECT_TRUE(QDir(app("Résultats")).exists());

    const QByteArray group = Read(app("Groupes/GROUPE1.TZ2"));
    // Each 326-byte record starts with 18 spaces (code and name), and all its remaining bytes are
    // zero.
    ASSERT_EQ(group.size(), 20 * 326);
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(group.mid(k * 326, 18), QByteArray(18, ' ')) << "code and name blank, record " << k + 1;
        EXPECT_EQ(group.mid(k * 326 + 18, 326 - 18), QByteArray(326 - 18, '\0')) << "record " << k + 1;
    }

    // Nothing to do on a second run; a changed line remakes its file alone.
    EXPECT_FALSE(run(manifest).out.contains("made"));
    // Only b.png's size changes, so exactly one file is remade, and it has the new size.
    const Run r = run("dir Résultats\ngroup Groupes/GROUPE1.TZ2 20\na.png q.svg 40x30\nb.png q.svg 30x15\n");
    EXPECT_TRUE(r.out.contains("1 file(s) made")) << r.out.toStdString();
    EXPECT_EQ(QImage(app("b.png")).size(), QSize(30, 15));

    // The manager's group is kept; a deleted picture comes back.
    Write(app("Groupes/GROUPE1.TZ2"), "edited");
    // With the manifest unchanged, a deleted output is still made again, so it is remade because
    // the file is gone.
    QFile::remove(app("a.png"));
    ASSERT_EQ(run(manifest).code, 0);
    // The hand-edited group file survives a run that remakes another file.
    EXPECT_EQ(Read(app("Groupes/GROUPE1.TZ2")), "edited");
    EXPECT_EQ(QImage(app("a.png")).size(), QSize(40, 30));
}

// The first settings record: formation, 70 %, the sample group, French, nobody signed
// in, questionnaires numbered from 3, and no password (blank, no mark of a hashed one).
// Once there it is the manager's: a rebuild never writes it again.
// Each part of the program may keep its own list: the lists make one folder, and a
// file named by two of them is refused rather than made twice.
TEST_F(Assetgen, SeveralManifestsMakeOneFolderButNeverTheSameFile) {
    Write(src("q.svg"), kQuadrants);
    Write(src("manifest.txt"), "dir Qcm\na.png q.svg 40x30\n");
    // Paths in a second manifest are relative to the same output folder, so Qcm/b.png lands in the
    // folder that "dir Qcm" makes in the first.
    Write(src("part/manifest.txt"), "Qcm/b.png q.svg 20x15\n");
    QProcess p;
    // One QProcess is reused so its error output can be read after each run.
    const auto runWith = [&](const QString& second) {
        p.start(AssetgenPath(), {"--manifest", src("manifest.txt"), "--manifest", second, "--out", app(""),
                                 "--state", dir.filePath("state")});
        p.waitForFinished(60000);
        return p.exitCode();
    };
    ASSERT_EQ(runWith(src("part/manifest.txt")), 0) << p.readAllStandardError().constData();
    EXPECT_EQ(QImage(app("a.png")).size(), QSize(40, 30));
    EXPECT_EQ(QImage(app("Qcm/b.png")).size(), QSize(20, 15));

    // A.PNG clashes with a.png from the first manifest because names compare regardless of case;
    // this is a manifest error, so the exit code is 2.
    Write(src("clash/manifest.txt"), "A.PNG q.svg 10x10\n");
    EXPECT_EQ(runWith(src("clash/manifest.txt")), 2);
    EXPECT_TRUE(QString::fromUtf8(p.readAllStandardError()).contains("already made by"));
}

TEST_F(Assetgen, SettingsAreShippedOnceAndNeverOverwritten) {
    ASSERT_EQ(run("pilote pilote.kvx\n").code, 0);
    QByteArray expected;
    // The expected 60 bytes are built field by field; the two-byte fields are little-endian.
    expected += QByteArray::fromHex("0000");                      // Reserve0
    expected += QByteArray::fromHex("3333333f");                  // EfficaciteMini 0.7f
    expected += "GROUPE1.TZ2    ";                                // FichierGroupe
    expected += QByteArray::fromHex("0000");                      // Langue
    expected += QByteArray(15, ' ');                              // Reserve23
    expected += QByteArray::fromHex("0000") + QByteArray::fromHex("0000");  // Reserve38, ModeEvaluation
    expected += QByteArray(12, ' ');                              // MotDePasse
    expected += QByteArray::fromHex("0000") + QByteArray::fromHex("0200") + QByteArray::fromHex("0000");
    ASSERT_EQ(expected.size(), 60);
    // Compared as spaced hex so a failure shows which byte differs.
    EXPECT_EQ(Read(app("pilote.kvx")).toHex(' '), expected.toHex(' '));

    // An existing file is left as it is; once removed, the next run writes the default bytes
    // again.
    Write(app("pilote.kvx"), "the manager's");
    ASSERT_EQ(run("pilote pilote.kvx\n").code, 0);
    EXPECT_EQ(Read(app("pilote.kvx")), "the manager's");
    QFile::remove(app("pilote.kvx"));
    ASSERT_EQ(run("pilote pilote.kvx\n").code, 0);
    EXPECT_EQ(Read(app("pilote.kvx")), expected);
}

// ------------------------------------------------------------ the shipped program folder

QString Shipped(const QString& name) { return QStringLiteral(B2_APP_DIR "/") + name; }

// QImageReader::size reads the dimensions from the header without decoding the picture.
TEST(ShippedAssets, PicturesHaveTheSizesTheWindowsExpect) {
    const struct {
        const char* file;
        QSize size;
    } cases[] = {
        {"CX_Visage.bmp", {87, 106}},   {"CX_Visage1.bmp", {87, 106}},  {"CX_Visage2.bmp", {87, 106}},
        {"CX_Visage3.bmp", {87, 106}},  {"CX_Visage4.bmp", {87, 106}},  {"CX_Visage5.bmp", {87, 106}},
        {"CX_Visage6.bmp", {87, 106}},  {"CX_Visage7.bmp", {87, 106}},  {"CX_Visage8.bmp", {87, 106}},
        {"CX_Visage9.bmp", {87, 106}},  {"CX_Visage10.bmp", {87, 106}},
        {"Fenetres/Cablotrix_ImageList1_supprimer.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_continuer.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_Aide.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_sonrisa.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_risa.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_Carcajada.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_Normal.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_triste.png", {16, 16}},
        {"Fenetres/Cablotrix_ImageList1_Valider.png", {16, 16}},
        {"Fenetres/Cablotrix_Icon32.png", {32, 32}},    {"Fenetres/Cablotrix_Icon16.png", {16, 16}},
        {"Fenetres/CX_Depart_Image1.gif", {195, 44}},   {"Fenetres/CX_Danger_Picture.bmp", {470, 441}},
    };
    for (const auto& c : cases) EXPECT_EQ(QImageReader(Shipped(c.file)).size(), c.size) << c.file;
}

TEST(ShippedAssets, BlinkChangesOnlyTheEyes) {
    // 11 -> 18 -> 11 is a blink: outside the eyes the two faces are the same pixels.
    const QImage open(Shipped("CX_Visage.bmp")), shut(Shipped("CX_Visage7.bmp"));
    ASSERT_EQ(open.size(), shut.size());
    // The eye box covers x 28 to 59 and y 48 to 61; every pixel outside it must match exactly, and
    // more than 40 inside must differ so that the blink can be seen.
    const QRect eyes(28, 48, 32, 14);
    int eyePixelsChanged = 0;
    for (int y = 0; y < open.height(); ++y)
        for (int x = 0; x < open.width(); ++x) {
            const bool same = open.pixel(x, y) == shut.pixel(x, y);
            if (eyes.contains(x, y)) eyePixelsChanged += !same;
            else ASSERT_TRUE(same) << "at " << x << ", " << y;
        }
    EXPECT_GT(eyePixelsChanged, 40);
}

TEST(ShippedAssets, SoundsArePcmWavesShortEnoughForTheirMoment) {
    const struct {
        const char* file;
        double maxSeconds;
    } cases[] = {
        {"SonMM.wav", 1.0},     {"SonMCM.wav", 1.0}, {"Bravo.wav", 1.0},     {"Reflechir.wav", 1.5},
        {"Explosion.wav", 1.5}, {"Cri.wav", 2.0},    {"Notify.wav", 1.0},    {"Chimes.wav", 1.5},
        {"Declenche.wav", 0.3}, {"Sifler.wav", 1.5}, {"SME.wav", 1.0},       {"Type.wav", 0.5},
    };
    for (const auto& c : cases) {
        const QByteArray w = Read(Shipped(c.file));
        ASSERT_GE(w.size(), 44) << c.file;
        EXPECT_EQ(w.mid(8, 4), "WAVE") << c.file;
        EXPECT_EQ(qFromLittleEndian<quint16>(w.constData() + 20), 1) << c.file;
        // Duration is the data size at offset 40 divided by the byte rate at offset 28, which
        // assumes the data chunk follows the 44-byte header.
        const double seconds = qFromLittleEndian<quint32>(w.constData() + 40) /
                               double(qFromLittleEndian<quint32>(w.constData() + 28));
        // At least 50 ms, so no sound is empty or just a click.
        EXPECT_GE(seconds, 0.05) << c.file;
        EXPECT_LE(seconds, c.maxSeconds) << c.file;
    }
}

TEST(ShippedAssets, FoldersAndSampleGroupExist) {
    // The names are built with fromUtf8 so that the accented folder name is matched.
    for (const char* folder : {"Groupes", "Qcm", "ImQcm", "Résultats"})
        EXPECT_TRUE(QDir(Shipped(QString::fromUtf8(folder))).exists()) << folder;
    // The sample group holds 20 records of 326 bytes, and the settings file is 60 bytes, the same
    // sizes the generator tests above expect.
    EXPECT_EQ(QFileInfo(Shipped("Groupes/GROUPE1.TZ2")).size(), 20 * 326);
    EXPECT_EQ(QFileInfo(Shipped("pilote.kvx")).size(), 60);
}

}  // namespace
