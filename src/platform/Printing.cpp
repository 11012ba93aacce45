/*
 * Prints pages that a callback draws, through a service that can be swapped. PrintImage and
 * PrintPages go to the service given to setPrintService, or else to one static SystemPrintService.
 * That service prints to the default printer when usePrinter_ is set and a printer exists.
 * Otherwise it writes an A4 PDF in the program folder, named from the job name and the clock. The
 * capture service instead draws each page into a white A4 image and records the job. printImage on
 * either service draws its single image as a one-page printPages call.
 */
#include "platform/Printing.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

#include "platform/Clock.h"
#include "platform/Services.h"

namespace plat {

namespace {
constexpr double kScreenDpi = 96.0;  // 15 twips a pixel
}

// The image is sized as on a 96 dpi screen, scaled to the device's dpi, and shrunk with one factor
// only when it would overflow the page. For example, 960x480 on a 1200 dpi device gives
// 12000x6000; on a page 9000 wide the shrink is 0.75, giving 9000x4500. It is never enlarged past
// its dpi-scaled size.
void DrawImageOnPage(QPainter& p, QRectF pageRect, const QImage& img) {
    if (img.isNull() || pageRect.isEmpty()) return;
    // An image with a device pixel ratio of 2 counts as half its pixel size.
    const QSizeF logical = QSizeF(img.size()) / img.devicePixelRatio();
    QPaintDevice* dev = p.device();
    const double sx = dev ? dev->logicalDpiX() / kScreenDpi : 1.0;
    const double sy = dev ? dev->logicalDpiY() / kScreenDpi : 1.0;
    QSizeF target(logical.width() * sx, logical.height() * sy);
    const double shrink = std::min({1.0, pageRect.width() / target.width(), pageRect.height() / target.height()});
    target *= shrink;
    // save/restore keeps the smoothing hint from reaching the caller's later drawing.
    p.save();
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRectF(pageRect.topLeft(), target), img);
    p.restore();
}

PrintResult PrintService::printImage(const QImage& page, const QString& jobName) {
    return printPages([&page](QPainter& p, QRectF r, int) { DrawImageOnPage(p, r, page); }, 1, jobName);
}

// Keeps the first 100 characters and turns control and forbidden characters into '_', so "Bilan:
// 3/4" becomes "Bilan_ 3_4", followed by " - ", the time stamp and ".pdf".
QString PdfFileName(const QString& jobName, const QDateTime& when) {
    static const QString kUnsafe = QStringLiteral("\\/:*?\"<>|");
    QString safe;
    for (QChar c : jobName.left(100))
        safe += (c.unicode() < 0x20 || kUnsafe.contains(c)) ? QLatin1Char('_') : c;
    // No hidden file, no name ending in a dot or a space.
    while (!safe.isEmpty() && (safe.front() == QLatin1Char('.') || safe.front().isSpace())) safe.remove(0, 1);
    while (!safe.isEmpty() && (safe.back() == QLatin1Char('.') || safe.back().isSpace())) safe.chop(1);
    // A name that trims to nothing, such as "...", falls back to this one.
    if (safe.isEmpty()) safe = QStringLiteral("Impression");
    return safe + QStringLiteral(" - ") + when.toString(QStringLiteral("yyyy-MM-dd HH'h'mm'm'ss")) +
           QStringLiteral(".pdf");
}

// ---------------------------------------------------------------- the real printer
namespace {

// A file of that name not yet in the folder (two prints within one second).
QString FreePdfPath(const QString& jobName) {
    const QString base = QDir(ProgramFolder()).filePath(PdfFileName(jobName, clock().now()));
    QString path = base;
    // Drops ".pdf" (4 characters) and tries the suffixes " (2)" up to " (999)".
    for (int n = 2; QFileInfo::exists(path) && n < 1000; ++n)
        path = base.left(base.size() - 4) + QStringLiteral(" (%1).pdf").arg(n);
    return path;
}

}  // namespace

PrintResult SystemPrintService::printPages(const DrawPage& drawPage, int pageCount, const QString& jobName) {
    PrintResult r;
    if (pageCount < 1 || !drawPage) {
        r.error = QStringLiteral("Aucune page à imprimer.");
        return r;
    }
    // With usePrinter_ off, the info is null, so a PDF is written even when a printer exists.
    const QPrinterInfo info = usePrinter_ ? QPrinterInfo::defaultPrinter() : QPrinterInfo();
    std::unique_ptr<QPrinter> printer;
    if (!info.isNull()) {
        printer = std::make_unique<QPrinter>(info, QPrinter::HighResolution);
        r.path = info.printerName();
    } else {
        printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer->setOutputFormat(QPrinter::PdfFormat);
        printer->setPageSize(QPageSize(QPageSize::A4));
        r.toPdf = true;
        r.path = FreePdfPath(jobName);
        printer->setOutputFileName(r.path);
    }
    printer->setDocName(jobName);

    // Returns a copy of r with the error set; a PDF started for this job is removed.
    auto fail = [&](const QString& why) {
        r.error = why;
        if (r.toPdf) QFile::remove(r.path);  // no half-written file left behind
        return r;
    };
    QPainter p;
    if (!p.begin(printer.get()))
        return fail(r.toPdf ? QStringLiteral("Impossible d'écrire le fichier %1.").arg(r.path)
                            : QStringLiteral("Impossible d'imprimer sur %1.").arg(r.path));
    // drawPage receives the printable area's size in device pixels, with its origin at 0,0.
    const QRectF page(QPointF(0, 0), printer->pageLayout().paintRectPixels(printer->resolution()).size());
    for (int i = 1; i <= pageCount; ++i) {
        // Each page after the first needs newPage; on failure the painter is ended first, so the
        // file is closed before fail removes it.
        if (i > 1 && !printer->newPage()) {
            p.end();
            return fail(QStringLiteral("L'impression s'est arrêtée à la page %1.").arg(i));
        }
        // Each page starts from the same painter state, whatever the previous page changed.
        p.save();
        drawPage(p, page, i);
        p.restore();
    }
    if (!p.end()) return fail(QStringLiteral("L'impression n'a pas pu être terminée."));
    r.ok = true;
    return r;
}

// ---------------------------------------------------------------- capture for tests
PrintResult CapturePrintService::printPages(const DrawPage& drawPage, int pageCount, const QString& jobName) {
    // Counted even for a forced or refused job.
    ++attempts;
    // A set failWith makes every job fail before any other check.
    if (!failWith.isEmpty()) return {false, false, {}, failWith};
    if (pageCount < 1 || !drawPage) return {false, false, {}, QStringLiteral("Aucune page à imprimer.")};
    const QSize a4 = QPageSize(QPageSize::A4).sizePixels(dpi_);
    // Millimetres to pixels: 10 mm at 300 dpi is about 118 pixels.
    const double marge = marginMm_ / 25.4 * dpi_;
    Job job{jobName, {}, {}, QRectF(QPointF(0, 0), QSizeF(a4)).adjusted(marge, marge, -marge, -marge)};
    for (int i = 1; i <= pageCount; ++i) {
        QImage img(a4, QImage::Format_ARGB32_Premultiplied);
        // 300 dpi gives about 11811 dots per metre, so the image's logical dpi reads back as dpi_,
        // the value DrawImageOnPage scales by.
        const int dpm = qRound(dpi_ / 0.0254);
        img.setDotsPerMeterX(dpm);
        img.setDotsPerMeterY(dpm);
        img.fill(Qt::white);
        QPainter p(&img);
        p.translate(job.printable.topLeft());  // as a printer does: the origin at the area's corner
        drawPage(p, QRectF(QPointF(0, 0), job.printable.size()), i);
        p.end();
        job.pages.push_back(std::move(img));
    }
    jobs.push_back(std::move(job));
    return {true, false, QStringLiteral("capture"), {}};
}

PrintResult CapturePrintService::printImage(const QImage& page, const QString& jobName) {
    PrintResult r = PrintService::printImage(page, jobName);
    // The base printImage goes through printPages, so when r is ok, jobs.back() is the job just
    // recorded.
    if (r.ok) jobs.back().source = page;
    return r;
}

// ---------------------------------------------------------------- the door
namespace {
PrintService* g_print = nullptr;
// Passing nullptr to setPrintService returns calls to the real service, which is built on first
// use.
PrintService& Service() {
    static SystemPrintService real;
    return g_print ? *g_print : real;
}
}  // namespace

PrintResult PrintImage(const QImage& page, const QString& jobName) { return Service().printImage(page, jobName); }
PrintResult PrintPages(const DrawPage& drawPage, int pageCount, const QString& jobName) {
    return Service().printPages(drawPage, pageCount, jobName);
}
void setPrintService(PrintService* s) { g_print = s; }

}  // namespace plat
