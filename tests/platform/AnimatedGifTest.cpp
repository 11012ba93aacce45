// The animated picture: its frames on the program's clock, its size for the window to
// place it, a missing file, and its stop when hidden or when its window unloads.
#include <QDir>
#include <QFile>

#include "support/Harness.h"
#include "platform/AnimatedGif.h"

namespace {

// A small animated GIF: 4 x 4 pixels, one plain colour per frame, each frame with its
// delay in hundredths of a second; it loops for ever.
QByteArray MakeGif(const std::vector<std::pair<QRgb, int>>& frames) {
    QByteArray g("GIF89a");
    auto u16 = [&g](int v) {
        g.append(char(v & 0xff));
        g.append(char((v >> 8) & 0xff));
    };
    u16(4);
    u16(4);
    g.append(char(0x81));  // a global table of 4 colours
    g.append('\0');
    g.append('\0');
    for (int i = 0; i < 4; ++i) {
        const QRgb c = i < int(frames.size()) ? frames[size_t(i)].first : qRgb(0, 0, 0);
        g.append(char(qRed(c)));
        g.append(char(qGreen(c)));
        g.append(char(qBlue(c)));
    }
    g.append(QByteArray::fromHex("21FF0B") + "NETSCAPE2.0" + QByteArray::fromHex("0301000000"));
    for (size_t f = 0; f < frames.size(); ++f) {
        g.append(QByteArray::fromHex("21F90404"));
        u16(frames[f].second);
        g.append(QByteArray::fromHex("0000"));
        g.append(char(0x2c));
        u16(0), u16(0), u16(4), u16(4);
        g.append('\0');
        // Uncompressed LZW: a clear code before each pixel keeps every code 3 bits wide.
        std::vector<int> codes;
        for (int p = 0; p < 16; ++p) codes.insert(codes.end(), {4, int(f)});
        codes.push_back(5);
        QByteArray data;
        int acc = 0, bits = 0;
        for (int c : codes) {
            acc |= c << bits;
            bits += 3;
            while (bits >= 8) {
                data.append(char(acc & 0xff));
                acc >>= 8;
                bits -= 8;
            }
        }
        if (bits) data.append(char(acc & 0xff));
        g.append(char(2));
        g.append(char(data.size()));
        g.append(data);
        g.append('\0');
    }
    g.append(char(0x3b));
    return g;
}

class FenetreGif : public plat::Form {
public:
    FenetreGif() {
        Gif89a1 = addControl<plat::AnimatedGif>("Gif89a1");
        Move(0, 0, 6000, 4000);
    }
    plat::AnimatedGif* Gif89a1;
};

struct AnimatedGifTest : test::AppTest {
    void SetUp() override {
        AppTest::SetUp();
        QDir(appDir()).mkpath("ImCont");
        QFile f(appPath("ImCont/Essai.gif"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Red 100 ms, green 300 ms, blue 50 ms.
        f.write(MakeGif({{qRgb(255, 0, 0), 10}, {qRgb(0, 255, 0), 30}, {qRgb(0, 0, 255), 5}}));
    }
    FenetreGif& ouvrir() {
        FenetreGif& w = plat::Default<FenetreGif>();
        w.Show();
        return w;
    }
    static QRgb couleur(plat::AnimatedGif& g) { return g.grab().toImage().pixel(1, 1); }
};

TEST_F(AnimatedGifTest, FramesFollowTheirOwnDelaysOnTheClockAndLoop) {
    FenetreGif& w = ouvrir();
    plat::AnimatedGif& g = *w.Gif89a1;
    g.setFileName("imcont\\ESSAI.GIF");  // names as the lessons write them
    g.setVisible(true);
    EXPECT_EQ(g.Width(), 4 * 15);
    EXPECT_EQ(g.Height(), 4 * 15);
    ASSERT_TRUE(g.Playing());

    // Elapsed ms since shown -> the frame on show and its colour.
    const struct {
        uint32_t t;
        int frame;
        QRgb colour;
    } cases[] = {
        {0, 0, qRgb(255, 0, 0)},   {99, 0, qRgb(255, 0, 0)},  {100, 1, qRgb(0, 255, 0)},
        {399, 1, qRgb(0, 255, 0)}, {400, 2, qRgb(0, 0, 255)}, {450, 0, qRgb(255, 0, 0)},
        {550, 1, qRgb(0, 255, 0)},
    };
    uint32_t now = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.t);
        advance(c.t - now);
        now = c.t;
        EXPECT_EQ(g.CurrentFrame(), c.frame);
        EXPECT_EQ(couleur(g), c.colour);
    }
}

TEST_F(AnimatedGifTest, HidingStopsItAndShowingStartsAgainFromTheFirstFrame) {
    FenetreGif& w = ouvrir();
    plat::AnimatedGif& g = *w.Gif89a1;
    g.setFileName("ImCont/Essai.gif");
    g.setVisible(true);
    advance(150);
    ASSERT_EQ(g.CurrentFrame(), 1);
    g.setVisible(false);
    EXPECT_FALSE(g.Playing());
    advance(1000);
    EXPECT_EQ(g.CurrentFrame(), 1);
    g.setVisible(true);
    EXPECT_EQ(g.CurrentFrame(), 0);
    advance(100);
    EXPECT_EQ(g.CurrentFrame(), 1);
    // A new file starts at its first frame too.
    g.setFileName("ImCont/Essai.gif");
    EXPECT_EQ(g.CurrentFrame(), 0);
    EXPECT_TRUE(g.Playing());
}

TEST_F(AnimatedGifTest, AMissingOrUnreadableFileLeavesItEmpty) {
    QFile bad(appPath("Casse.gif"));
    ASSERT_TRUE(bad.open(QIODevice::WriteOnly));
    bad.write("GIF89a but nothing after");
    bad.close();
    FenetreGif& w = ouvrir();
    plat::AnimatedGif& g = *w.Gif89a1;
    for (const char* name : {"Absent.gif", "Casse.gif", ""}) {
        SCOPED_TRACE(name);
        g.setFileName("ImCont/Essai.gif");
        g.setFileName(QString::fromLatin1(name));
        g.setVisible(true);
        EXPECT_EQ(g.FileName(), QString::fromLatin1(name));
        EXPECT_TRUE(g.picture().isNull());
        EXPECT_EQ(g.Width(), 0);
        EXPECT_EQ(g.Height(), 0);
        EXPECT_FALSE(g.Playing());
        advance(500);
        EXPECT_EQ(g.CurrentFrame(), 0);
    }
}

TEST_F(AnimatedGifTest, StopsWhenItsWindowUnloadsAndNothingTicksAfterward) {
    FenetreGif& w = ouvrir();
    QPointer<plat::AnimatedGif> g = w.Gif89a1;
    g->setFileName("ImCont/Essai.gif");
    g->setVisible(true);
    advance(150);
    w.Unload();
    if (g) { EXPECT_FALSE(g->Playing()); }
    plat::Form::flushReleased();
    EXPECT_TRUE(g.isNull());
    advance(2000);  // no timer of the released window may fire
}

}  // namespace
