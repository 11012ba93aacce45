/*
 * Tests the printing layer through three paths: PDF file names built from a job name and a time,
 * the fallback that writes pages into a PDF in the program folder when there is no printer, and a
 * capturing service that renders each page to an image. The tests replace global state (the
 * program folder, the clock, the print service) and restore it afterwards, so each one sets that
 * state before printing and clears it at the end.
 */
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>

#include "platform/Clock.h"
#include "platform/Printing.h"
#include "platform/Services.h"
#include "platform/VirtualClock.h"

using namespace plat;

namespace {

// A page drawn as a window draws its table: a frame and one line of text.
void DrawTable(QPainter& p, QRectF page, int pageNo) {
    // The frame colour (0, 0, 159) is what later pixel checks look for to find the frame.
    p.setPen(QPen(QColor(0, 0, 159), 3));
    // The frame sits 10 pixels inside the area given, so the margin test expects it at the margin
    // plus 10.
    p.drawRect(page.adjusted(10, 10, -10, -10));
    p.drawText(page.adjusted(20, 20, -20, -20), Qt::AlignLeft | Qt::AlignTop,
               QString("Tableau des résultats, page %1").arg(pageNo));
}

// A solid image of one colour: pixel checks on the printed page then show where the image landed
// and how big it is.
QImage Filled(QSize size, QColor c) {
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

}  // namespace

TEST(Printing, PdfNamesComeFromTheJobAndTheTime) {
    // A fixed time makes every expected name end in "2026-01-05 09h07m03".
    const QDateTime when(QDate(2026, 1, 5), QTime(9, 7, 3));
    const struct {
        QString job, file;
    } cases[] = {
        {"Tableau des résultats", "Tableau des résultats - 2026-01-05 09h07m03.pdf"},
        {"Groupes/CAP 1:\"élec\"*?<>|", "Groupes_CAP 1__élec______ - 2026-01-05 09h07m03.pdf"},
        {"..\\..\\etc", "_.._etc - 2026-01-05 09h07m03.pdf"},
        {"  . ", "Impression - 2026-01-05 09h07m03.pdf"},
        {"", "Impression - 2026-01-05 09h07m03.pdf"},
        {QString("a\nb\tc"), "a_b_c - 2026-01-05 09h07m03.pdf"},
    };
    // In these cases each forbidden or control character becomes an underscore, and a blank or
    // empty job is named "Impression".
    for (const auto& c : cases) EXPECT_EQ(PdfFileName(c.job, when), c.file) << c.job.toStdString();
}

struct PdfFallback : ::testing::Test {
    QTemporaryDir dir;
    QString saved;
    // The virtual clock reads 09:00:00, which is the time the fallback puts into the file name.
    VirtualClock clk{1000, QDateTime(QDate(2026, 1, 5), QTime(9, 0, 0))};
    SystemPrintService noPrinter{false};
    void SetUp() override {
        saved = ProgramFolder();
        // The program folder is saved first so that TearDown can put it back for later tests.
        setProgramFolder(dir.path());
        setClock(&clk);
    }
    void TearDown() override {
        setClock(nullptr);
        setProgramFolder(saved);
    }
};

TEST_F(PdfFallback, PagesGoToAPdfInTheProgramFolderAndSayWhere) {
    std::vector<int> drawn;
    QRectF seen;
    const PrintResult r = noPrinter.printPages(
        [&](QPainter& p, QRectF page, int n) {
            drawn.push_back(n);
            seen = page;
            DrawTable(p, page, n);
        },
        2, "Tableau des résultats");
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_TRUE(r.toPdf);
    EXPECT_EQ(r.path, dir.filePath("Tableau des résultats - 2026-01-05 09h00m00.pdf"));
    EXPECT_EQ(drawn, (std::vector<int>{1, 2}));
    EXPECT_GT(seen.width(), 1000);  // a printer's resolution, not the screen's
    EXPECT_GT(seen.height(), seen.width());

    QFile f(r.path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray pdf = f.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF"));
    EXPECT_TRUE(pdf.contains("/Count 2"));

    // The same job within the same second does not overwrite the first file.
    const PrintResult again = noPrinter.printImage(Filled({300, 200}, Qt::red), "Tableau des résultats");
    ASSERT_TRUE(again.ok);
    // The clock has not moved, so the same name is taken; the second file gets " (2)" instead of
    // replacing the first.
    EXPECT_EQ(again.path, dir.filePath("Tableau des résultats - 2026-01-05 09h00m00 (2).pdf"));
    EXPECT_GT(QFileInfo(again.path).size(), 0);
}

TEST_F(PdfFallback, AFolderThatCannotBeWrittenIsAFailure) {
    setProgramFolder(dir.filePath("no/such/folder"));
    const PrintResult r = noPrinter.printImage(Filled({30, 20}, Qt::red), "Résultat");
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());

    setProgramFolder(dir.path());
    // A job of zero pages fails and must leave no file behind.
    const PrintResult none = noPrinter.printPages(DrawTable, 0, "Rien");
    EXPECT_FALSE(none.ok);
    EXPECT_TRUE(QDir(dir.path()).entryList(QDir::Files).isEmpty());  // no empty file left behind
}

TEST(Printing, TheCapturingServiceKeepsEachPage) {
    CapturePrintService capture;
    setPrintService(&capture);

    ASSERT_TRUE(PrintPages(DrawTable, 2, "Tableau").ok);
    // A window smaller than the page prints at its size on screen from the top-left corner.
    const QImage window = Filled({300, 200}, Qt::red);
    ASSERT_TRUE(PrintImage(window, "Résultat QCM").ok);
    // A wider one is shrunk to the page's width, keeping its proportions.
    ASSERT_TRUE(PrintImage(Filled({1588, 1000}, Qt::blue), "Large").ok);

    ASSERT_EQ(capture.jobs.size(), 3u);
    const auto& table = capture.jobs[0];
    EXPECT_EQ(table.name, QString("Tableau"));
    ASSERT_EQ(table.pages.size(), 2u);
    // A4 at 96 dpi: 210 / 25.4 * 96 ≈ 793.7 and 297 / 25.4 * 96 ≈ 1122.5.
    EXPECT_NEAR(table.pages[0].width(), 794, 1);  // A4 at 96 pixels an inch
    EXPECT_NEAR(table.pages[0].height(), 1123, 1);
    // x = 10 falls on the 3-pixel frame drawn 10 pixels in from the edge; x = 400 is inside the
    // frame, on white.
    EXPECT_EQ(table.pages[1].pixelColor(10, 500), QColor(0, 0, 159));
    EXPECT_EQ(table.pages[1].pixelColor(400, 500), QColor(Qt::white));

    const auto& report = capture.jobs[1];
    ASSERT_EQ(report.pages.size(), 1u);
    EXPECT_EQ(report.source, window);
    EXPECT_EQ(report.pages[0].pixelColor(299, 199), QColor(Qt::red));
    // The 300×200 image covers pixels 0..299 × 0..199, so (301, 201) lies outside it.
    EXPECT_EQ(report.pages[0].pixelColor(301, 201), QColor(Qt::white));

    const QImage& large = capture.jobs[2].pages.at(0);
    // 1588 wide shrunk to about 794 is a scale of about one half, so 1000 high becomes about 500:
    // y = 495 is still blue and y = 505 is below the image.
    EXPECT_EQ(large.pixelColor(790, 495), QColor(Qt::blue));
    EXPECT_EQ(large.pixelColor(400, 505), QColor(Qt::white));

    capture.failWith = "Impossible d'imprimer la feuille.";
    const PrintResult failed = PrintImage(window, "Résultat QCM");
    EXPECT_FALSE(failed.ok);
    EXPECT_EQ(failed.error, capture.failWith);
    EXPECT_EQ(capture.jobs.size(), 3u);
    // The failed job counts as an attempt, so there are 4 attempts, yet it adds no job.
    EXPECT_EQ(capture.attempts, 4);
    setPrintService(nullptr);
}

// A printer that cannot print to the edge: the page is drawn in the printable area,
// with its origin at that area's corner, and nothing lands in the margins.
TEST(Printing, TheCapturingServiceKeepsThePrintersMargins) {
    // The two values are 96 pixels an inch and a 10 mm margin, matching the margin computed below.
    CapturePrintService capture(96, 10);
    setPrintService(&capture);
    ASSERT_TRUE(PrintPages(DrawTable, 1, "Tableau").ok);
    setPrintService(nullptr);
    ASSERT_EQ(capture.jobs.size(), 1u);
    const QImage& page = capture.jobs[0].pages.at(0);
    const double marge = 10 / 25.4 * 96;  // 37.8 pixels
    EXPECT_NEAR(capture.jobs[0].printable.left(), marge, 0.01);
    EXPECT_NEAR(capture.jobs[0].printable.right(), page.width() - marge, 0.01);
    const int bord = int(marge) + 10;  // the table's frame, 10 pixels inside the area
    EXPECT_EQ(page.pixelColor(bord, 500), QColor(0, 0, 159));
    EXPECT_EQ(page.pixelColor(page.width() - bord - 1, 500), QColor(0, 0, 159));
    // x = 10 lies inside the 37.8-pixel margin, where nothing may be drawn.
    EXPECT_EQ(page.pixelColor(10, 500), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(page.width() - 20, 500), QColor(Qt::white));
}
