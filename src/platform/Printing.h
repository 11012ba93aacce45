#pragma once
// Printing a window or a page a window draws: on the default printer, or, on a
// machine without one, into a PDF file in the program folder. Tests install a
// capturing service that keeps each page as an image.
#include <QImage>
#include <QRectF>
#include <QString>

#include <functional>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QDateTime)
QT_FORWARD_DECLARE_CLASS(QPainter)

namespace plat {

// Where a print went. ok false: nothing was printed, error says why (in French).
// toPdf: no printer, the pages are in the PDF file named by path; otherwise path
// names the printer.
struct PrintResult {
    bool ok = false;
    bool toPdf = false;
    QString path;
    QString error;
};

// Draws page pageNo (from 1) inside pageRect, the printable area in device pixels
// with its origin at the area's top-left corner.
using DrawPage = std::function<void(QPainter& p, QRectF pageRect, int pageNo)>;

class PrintService {
public:
    virtual ~PrintService() = default;
    virtual PrintResult printPages(const DrawPage& drawPage, int pageCount, const QString& jobName) = 0;
    // One page: the picture at its size on screen (96 pixels an inch) from the top-left
    // corner of the printable area, shrunk to fit when it is larger.
    virtual PrintResult printImage(const QImage& page, const QString& jobName);
};

// Places a window's picture on a page as printImage does.
void DrawImageOnPage(QPainter& p, QRectF pageRect, const QImage& img);

// The real printing: the default printer, else a PDF named from the job and the date
// and time in the program folder. usePrinter false always writes the PDF.
class SystemPrintService final : public PrintService {
public:
    explicit SystemPrintService(bool usePrinter = true) : usePrinter_(usePrinter) {}
    PrintResult printPages(const DrawPage& drawPage, int pageCount, const QString& jobName) override;

private:
    bool usePrinter_;
};

// For tests: every page is drawn on a white A4 image (at dpi pixels an inch) and kept.
// The printable area is the whole sheet, or the sheet less `marginMm` on every side, as
// a printer that cannot print to the edge of the paper has it. failWith set: each print
// fails with that text and keeps nothing.
class CapturePrintService final : public PrintService {
public:
    struct Job {
        QString name;
        std::vector<QImage> pages;
        QImage source;  // the picture handed to printImage, as it was given
        QRectF printable;  // the area the pages were drawn in, in the pages' pixels
    };
    explicit CapturePrintService(int dpi = 96, double marginMm = 0) : dpi_(dpi), marginMm_(marginMm) {}
    PrintResult printPages(const DrawPage& drawPage, int pageCount, const QString& jobName) override;
    PrintResult printImage(const QImage& page, const QString& jobName) override;

    std::vector<Job> jobs;
    int attempts = 0;
    QString failWith;

private:
    int dpi_;
    double marginMm_;
};

PrintResult PrintImage(const QImage& page, const QString& jobName);
PrintResult PrintPages(const DrawPage& drawPage, int pageCount, const QString& jobName);
// nullptr restores the real printing. Not owned.
void setPrintService(PrintService* s);

// The name of a PDF for a job printed at a given time: the job's name with the
// characters a file name cannot hold replaced, then the date and time.
QString PdfFileName(const QString& jobName, const QDateTime& when);

}  // namespace plat
