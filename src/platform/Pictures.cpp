#include "platform/Pictures.h"

#include <QCache>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include "platform/Services.h"

namespace plat {

// ---------------------------------------------------------------- file names
namespace {

// The entry of dir whose name equals part whatever its case; an exact match wins
// over a case-folded one so that two spellings on disk resolve predictably.
QString MatchEntry(const QDir& dir, const QString& part) {
    if (QFileInfo::exists(dir.filePath(part))) return part;
    const QString want = part.normalized(QString::NormalizationForm_C);
    QStringList names = dir.entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                      QDir::Name);
    for (const QString& n : names)
        if (QString::compare(n.normalized(QString::NormalizationForm_C), want, Qt::CaseInsensitive) == 0)
            return n;
    return {};
}

}  // namespace

QString ResolveFile(const QString& name) {
    QString norm = name.trimmed();
    if (norm.isEmpty()) return {};
    norm.replace(QLatin1Char('\\'), QLatin1Char('/'));
    QString path = QDir::isAbsolutePath(norm) ? QStringLiteral("/") : ProgramFolder();
    if (path.isEmpty()) path = QDir::currentPath();
    for (const QString& part : norm.split(QLatin1Char('/'), Qt::SkipEmptyParts)) {
        if (part == QLatin1String(".")) continue;
        if (part == QLatin1String("..")) {
            path = QDir::cleanPath(path + QStringLiteral("/.."));
            continue;
        }
        const QString found = MatchEntry(QDir(path), part);
        if (found.isEmpty()) return {};
        path = QDir(path).filePath(found);
    }
    const QFileInfo fi(path);
    return fi.exists() ? fi.absoluteFilePath() : QString();
}

// ---------------------------------------------------------------- pictures
struct Picture::Data {
    QString file;
    QSize size;
    std::vector<QImage> frames;  // raster pictures: one, or every frame of an animation
    std::vector<int> delays;     // milliseconds each frame stays, beside frames
    QByteArray svg;              // vector pictures: the SVG, rendered at each paint; a
                                 // bitmap made from an SVG: that SVG, for larger sizes
    mutable std::unique_ptr<QSvgRenderer> renderer;
    mutable QImage rendered;  // the vector picture at its natural size, made on first ask
    mutable QImage atSize;    // the vector drawing rendered at the size it was last shown
    mutable qint64 opaqueKey = 0;  // the image last asked whether it is opaque, and the answer
    mutable bool opaque = false;

    // The size a paint at `target` shows: the natural size when none is given.
    QSize sizeFor(QSize target) const { return target.isValid() && !target.isEmpty() ? target : size; }
    // Whether a paint at `sz` shows the vector drawing (rendered at that size) rather than
    // the bitmap.
    bool vectorAt(QSize sz) const { return frames.empty() || (sz != size && !svg.isEmpty()); }

    // The vector drawing at `sz`, rendered once per size: a window repaints its pictures
    // often (a face that blinks, a box uncovered), and rendering the drawing is far
    // dearer than copying it.
    const QImage& renderedAt(QSize sz) const {
        if (atSize.size() != sz) atSize = render(sz);
        return atSize;
    }
    QImage render(QSize sz) const {
        QImage img(sz, QImage::Format_ARGB32_Premultiplied);
        img.fill(Qt::transparent);
        QPainter p(&img);
        svgRenderer()->render(&p, QRectF(QPointF(0, 0), QSizeF(sz)));
        return img;
    }

    QSvgRenderer* svgRenderer() const {
        if (!renderer) renderer = std::make_unique<QSvgRenderer>(svg);
        return renderer.get();
    }
};

namespace {

bool IsMetafileName(const QString& name) {
    return name.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive);
}

std::shared_ptr<Picture::Data> LoadSvg(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return nullptr;
    auto d = std::make_shared<Picture::Data>();
    d->svg = f.readAll();
    d->file = path;
    QSvgRenderer* r = d->svgRenderer();
    if (!r->isValid()) return nullptr;
    d->size = r->defaultSize();
    if (d->size.isEmpty()) return nullptr;
    return d;
}

std::shared_ptr<Picture::Data> LoadRaster(const QString& path) {
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead()) return nullptr;
    if (reader.format() == "svg" || reader.format() == "svgz") return LoadSvg(path);
    auto d = std::make_shared<Picture::Data>();
    d->file = path;
    // An animation is read to its end; a still picture is its first image only.
    const bool animated = reader.supportsAnimation();
    do {
        QImage img = reader.read();
        if (img.isNull()) break;
        d->frames.push_back(std::move(img));
        d->delays.push_back(std::max(0, reader.nextImageDelay()));
    } while (animated && reader.canRead());
    if (d->frames.empty()) return nullptr;
    d->size = d->frames.front().size();
    return d;
}

// A bitmap of the program folder made from a drawing may have that drawing beside it,
// "Vecteurs/<its path>.svg" at the bitmap's natural size: a window shown larger than
// 15 twips per pixel paints the drawing at its size instead of a blown-up bitmap.
void AttachVectorSource(Picture::Data& d, const QString& path) {
    const QString folder = ProgramFolder();
    if (folder.isEmpty()) return;
    const QString rel = QDir(folder).relativeFilePath(path);
    if (rel.startsWith(QLatin1String("..")) || QDir::isAbsolutePath(rel)) return;
    QFile f(ResolveFile(QStringLiteral("Vecteurs/") + rel + QStringLiteral(".svg")));
    if (f.fileName().isEmpty() || !f.open(QIODevice::ReadOnly)) return;
    d.svg = f.readAll();
    if (!d.svgRenderer()->isValid()) {
        d.svg.clear();
        d.renderer.reset();
    }
}

// Loaded pictures by resolved path. An entry is used again only while the file keeps
// its date and size, so a picture replaced on disk (a questionnaire's picture chosen
// again in the editor) is read afresh. The cache is bounded by decoded bytes; a
// picture dropped from it stays valid for whoever holds it.
struct CacheEntry {
    std::shared_ptr<const Picture::Data> data;
    QDateTime modified;
    qint64 fileSize = 0;
};
QCache<QString, CacheEntry>& Cache() {
    static QCache<QString, CacheEntry> cache(256 * 1024);  // cost in KiB
    return cache;
}

qsizetype CostKiB(const Picture::Data& d) {
    qsizetype bytes = d.svg.size();
    for (const QImage& f : d.frames) bytes += f.sizeInBytes();
    return bytes / 1024 + 1;
}

}  // namespace

Picture Picture::Load(const QString& name) {
    // Our vector pictures are authored as SVG beside the metafile name the lessons use.
    const bool metafile = IsMetafileName(name);
    const QString path =
        ResolveFile(metafile ? name.left(name.size() - 4) + QStringLiteral(".svg") : name);
    if (path.isEmpty()) return {};

    const QFileInfo fi(path);
    if (!fi.isFile()) return {};
    if (CacheEntry* e = Cache().object(path);
        e && e->modified == fi.lastModified() && e->fileSize == fi.size()) {
        Picture p;
        p.d_ = e->data;
        return p;
    }

    std::shared_ptr<Data> d = metafile ? LoadSvg(path) : LoadRaster(path);
    if (!d) return {};
    if (!metafile && d->frames.size() == 1) AttachVectorSource(*d, path);
    Picture p;
    p.d_ = d;
    Cache().insert(path, new CacheEntry{d, fi.lastModified(), fi.size()}, CostKiB(*d));
    return p;
}

Picture Picture::FromImage(const QImage& img, const QString& name) {
    if (img.isNull()) return {};
    auto d = std::make_shared<Data>();
    d->file = name;
    d->size = img.size();
    d->frames.push_back(img);
    d->delays.push_back(0);
    Picture p;
    p.d_ = d;
    return p;
}

QString Picture::fileName() const { return d_ ? d_->file : QString(); }
QSize Picture::size() const { return d_ ? d_->size : QSize(); }

QImage Picture::image() const {
    if (!d_) return {};
    if (!d_->frames.empty()) return d_->frames.front();
    if (d_->rendered.isNull()) d_->rendered = d_->render(d_->size);
    return d_->rendered;
}

bool Picture::isAnimated() const { return d_ && d_->frames.size() > 1; }
int Picture::frameCount() const {
    if (!d_) return 0;
    return d_->frames.empty() ? 1 : static_cast<int>(d_->frames.size());
}
QImage Picture::frame(int i) const {
    if (!d_ || i < 0 || i >= frameCount()) return {};
    return d_->frames.empty() ? image() : d_->frames[static_cast<size_t>(i)];
}
int Picture::frameDelayMs(int i) const {
    if (!d_ || i < 0 || static_cast<size_t>(i) >= d_->delays.size()) return 0;
    return d_->delays[static_cast<size_t>(i)];
}

void Picture::paint(QPainter& p, QPoint topLeft, QSize target) const {
    if (!d_) return;
    const QSize sz = d_->sizeFor(target);
    const QRect r(topLeft, sz);
    // On a painter that maps pixels to pixels, the drawing rendered once at that size is
    // copied; any other painter gets it rendered through its transformation.
    const bool pixelAPixel = p.worldTransform().type() == QTransform::TxNone;
    if (d_->vectorAt(sz)) {
        if (pixelAPixel)
            p.drawImage(topLeft, d_->renderedAt(sz));
        else
            d_->svgRenderer()->render(&p, QRectF(r));
    } else if (sz == d_->size) {
        p.drawImage(topLeft, d_->frames.front());
    } else {
        p.drawImage(r, d_->frames.front());  // smoothed when the painter says so
    }
}

bool Picture::coversOpaquely(QSize target) const {
    if (!d_) return false;
    const QSize sz = d_->sizeFor(target);
    // The image paint() copies pixel for pixel; a stretched bitmap is not known.
    const QImage* img = nullptr;
    if (d_->vectorAt(sz))
        img = &d_->renderedAt(sz);
    else if (sz == d_->size && d_->frames.size() == 1)
        img = &d_->frames.front();
    if (!img || img->isNull()) return false;
    if (img->cacheKey() != d_->opaqueKey) {
        d_->opaqueKey = img->cacheKey();
        bool all = true;
        if (img->hasAlphaChannel()) {
            const QImage argb = img->convertToFormat(QImage::Format_ARGB32);
            for (int y = 0; y < argb.height() && all; ++y) {
                const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
                for (int x = 0; x < argb.width(); ++x)
                    if (qAlpha(line[x]) != 255) {
                        all = false;
                        break;
                    }
            }
        }
        d_->opaque = all;
    }
    return d_->opaque;
}

}  // namespace plat
