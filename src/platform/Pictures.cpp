#include "platform/Pictures.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDateTime>
#include <QHash>
#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QSvgRenderer>
#include <QTimer>

#include <list>
#include <utility>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/Records.h"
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
namespace {

// Freed memory handed back to the system once the current event is done: a window
// closed, its pictures and drawings freed, leaves holes in the heap that the allocator
// keeps for itself otherwise (big pictures are freed in a burst, when a window goes).
void GiveBackFreedMemory() {
#ifdef __GLIBC__
    static bool pending = false;
    if (pending) return;
    if (!QCoreApplication::instance()) {
        malloc_trim(0);
        return;
    }
    pending = true;
    QTimer::singleShot(0, [] {
        pending = false;
        malloc_trim(0);
    });
#endif
}

// The pixels decoded or rendered for the pictures being shown. A window repaints its
// pictures often (a face that blinks, a box uncovered), and decoding a bitmap or
// rendering a drawing is far dearer than copying it; but a picture held and not shown
// (the slides of a course, the pictures of a lesson's later steps) needs no pixels. So
// they are kept here, within a bound, the least recently shown leaving first, and a
// picture nobody holds any more takes its pixels with it.
class ShownPixels {
public:
    // The pixels of `owner` at `size`, its bitmap or its drawing; made when not kept.
    template <class Make>
    QImage get(const void* owner, QSize size, bool drawing, Make&& make) {
        for (auto it = lru_.begin(); it != lru_.end(); ++it)
            if (it->owner == owner && it->size == size && it->drawing == drawing) {
                lru_.splice(lru_.begin(), lru_, it);  // shown again: the most recent
                return it->image;
            }
        QImage img = make();
        if (img.isNull() || img.sizeInBytes() > kShownPictureBound) return img;
        lru_.push_front({owner, size, drawing, img});
        bytes_ += img.sizeInBytes();
        while (bytes_ > kShownPictureBound) {
            bytes_ -= lru_.back().image.sizeInBytes();
            lru_.pop_back();
        }
        return img;
    }

    // Drops the pixels of `owner`; true when there were any.
    bool forget(const void* owner) {
        return forgetIf([owner](const void* o) { return o == owner; });
    }
    // Drops the pixels of every owner that `pred` names; true when there were any.
    template <class Pred>
    bool forgetIf(Pred&& pred) {
        bool any = false;
        for (auto it = lru_.begin(); it != lru_.end();) {
            if (!pred(it->owner)) {
                ++it;
                continue;
            }
            bytes_ -= it->image.sizeInBytes();
            it = lru_.erase(it);
            any = true;
        }
        return any;
    }

    qsizetype bytes() const { return bytes_; }

private:
    struct Entry {
        const void* owner;
        QSize size;
        bool drawing;
        QImage image;
    };
    std::list<Entry> lru_;  // the most recently shown first
    qsizetype bytes_ = 0;
};

// Never destroyed: pictures held in static tables may go after it at the program's end.
ShownPixels& Shown() {
    static auto* shown = new ShownPixels;
    return *shown;
}

// An animation's frame in one byte a pixel where its colours allow it exactly (a GIF's
// frames never have more than 256): a long animation is many window-sized frames.
QImage Compact(const QImage& frame) {
    if (frame.format() == QImage::Format_Indexed8) return frame;
    const QImage indexed = frame.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
    return indexed.convertToFormat(frame.format()) == frame ? indexed : frame;
}

}  // namespace

struct Picture::Data {
    ~Data() {
        if (Shown().forget(this) || !frames.empty()) GiveBackFreedMemory();
    }

    QString file;
    QSize size;
    QByteArray encoded;          // a still bitmap: its file's bytes, decoded when shown
    std::vector<QImage> frames;  // every frame of an animation; a picture made from an image
    std::vector<int> delays;     // milliseconds each frame stays, beside frames
    QByteArray svg;              // vector pictures: the SVG, rendered at each paint; a
                                 // bitmap made from an SVG: that SVG, for larger sizes
    mutable qint64 opaqueKey = 0;  // the image last asked whether it is opaque, and the answer
    mutable bool opaque = false;
    mutable int controls = 0;      // the controls that show it

    bool hasBitmap() const { return !frames.empty() || !encoded.isEmpty(); }
    // The size a paint at `target` shows: the natural size when none is given.
    QSize sizeFor(QSize target) const { return target.isValid() && !target.isEmpty() ? target : size; }
    // Whether a paint at `sz` shows the vector drawing (rendered at that size) rather than
    // the bitmap.
    bool vectorAt(QSize sz) const { return !hasBitmap() || (sz != size && !svg.isEmpty()); }

    // The bitmap at its natural size (an animation's first frame).
    QImage bitmap() const {
        if (!frames.empty()) return frames.front();
        if (encoded.isEmpty()) return {};
        return Shown().get(this, size, false, [this] {
            QBuffer in;
            in.setData(encoded);
            QImageReader reader(&in);
            return reader.read();
        });
    }
    // The vector drawing rendered at `sz`, once while it is shown at that size.
    QImage renderedAt(QSize sz) const {
        return Shown().get(this, sz, true, [this, sz] {
            QImage img(sz, QImage::Format_ARGB32_Premultiplied);
            img.fill(Qt::transparent);
            QPainter p(&img);
            renderOn(p, QRectF(QPointF(0, 0), QSizeF(sz)));
            return img;
        });
    }
    // The drawing parsed for each rendering, not kept: its parsed form is larger than
    // its text, and a rendering is kept while shown.
    void renderOn(QPainter& p, const QRectF& r) const { QSvgRenderer(svg).render(&p, r); }
};

namespace {

bool IsMetafileName(const QString& name) {
    return name.endsWith(QLatin1String(".wmf"), Qt::CaseInsensitive) ||
           name.endsWith(QLatin1String(".emf"), Qt::CaseInsensitive);
}

// The bytes of a picture file; one that is no plain file or far bigger than a picture
// is named to the user and not read.
bool LireImage(const QString& path, QByteArray& bytes) {
    const Acces a = LireFichier(path, bytes, SorteFichier::Image);
    if (!a.endommage.isEmpty()) SignalerFichierRefuse(path, a);
    return a.ok;
}

std::shared_ptr<Picture::Data> LoadSvg(const QString& path) {
    QByteArray bytes;
    if (!LireImage(path, bytes)) return nullptr;
    auto d = std::make_shared<Picture::Data>();
    d->svg = std::move(bytes);
    d->file = path;
    const QSvgRenderer r(d->svg);
    if (!r.isValid()) return nullptr;
    d->size = r.defaultSize();
    if (d->size.isEmpty()) return nullptr;
    return d;
}

std::shared_ptr<Picture::Data> LoadRaster(const QString& path) {
    QByteArray bytes;
    if (!LireImage(path, bytes)) return nullptr;
    QBuffer in(&bytes);
    in.open(QIODevice::ReadOnly);
    QImageReader reader(&in);
    if (!reader.canRead()) return nullptr;
    if (reader.format() == "svg" || reader.format() == "svgz") return LoadSvg(path);
    auto d = std::make_shared<Picture::Data>();
    d->file = path;
    // A still picture keeps its file's bytes and is decoded when shown, when its size
    // can be read from its header; an animation is read to its end.
    const bool animated = reader.supportsAnimation() && reader.imageCount() != 1;
    if (!animated && reader.size().isValid() && !reader.size().isEmpty()) {
        d->size = reader.size();
        d->encoded = bytes;
        return d;
    }
    do {
        QImage img = reader.read();
        if (img.isNull()) break;
        d->frames.push_back(animated ? Compact(img) : std::move(img));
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
    const QString svg = ResolveFile(QStringLiteral("Vecteurs/") + rel + QStringLiteral(".svg"));
    if (svg.isEmpty() || !LireImage(svg, d.svg)) return;
    if (!QSvgRenderer(d.svg).isValid()) d.svg.clear();
}

// Loaded pictures by resolved path, while somebody holds them: the same faces and
// pictures are loaded by many windows and steps, and share one copy. An entry is used
// again only while the file keeps its date and size, so a picture replaced on disk (a
// questionnaire's picture chosen again in the editor) is read afresh.
struct CacheEntry {
    std::weak_ptr<const Picture::Data> data;
    QDateTime modified;
    qint64 fileSize = 0;
};
QHash<QString, CacheEntry>& Cache() {
    static QHash<QString, CacheEntry> cache;
    return cache;
}

}  // namespace

Picture Picture::Load(const QString& name) {
    // Our vector pictures are authored as SVG beside the metafile name the lessons use.
    const bool metafile = IsMetafileName(name);
    const QString path =
        ResolveFile(metafile ? name.left(name.size() - 4) + QStringLiteral(".svg") : name);
    if (path.isEmpty()) return {};

    const QFileInfo fi(path);
    if (!fi.isFile()) {
        SignalerFichierRefuse(path, ControlerFichier(path, SorteFichier::Image));
        return {};
    }
    auto& cache = Cache();
    if (const auto e = cache.constFind(path);
        e != cache.cend() && e->modified == fi.lastModified() && e->fileSize == fi.size()) {
        if (auto held = e->data.lock()) {
            Picture p;
            p.d_ = std::move(held);
            return p;
        }
    }

    std::shared_ptr<Data> d = metafile ? LoadSvg(path) : LoadRaster(path);
    if (!d) return {};
    if (!metafile && d->hasBitmap() && d->frames.size() <= 1) AttachVectorSource(*d, path);
    Picture p;
    p.d_ = d;
    cache.removeIf([](const auto& e) { return e.value().data.expired(); });
    cache.insert(path, CacheEntry{d, fi.lastModified(), fi.size()});
    return p;
}

qsizetype ShownPictureBytes() { return Shown().bytes(); }

void ReleaseUnshownPixels() {
    // Pixels and drawings in Qt's own cache (a style's rendered buttons and frames, at
    // the sizes of the window gone) go the same way.
    QPixmapCache::clear();
    Shown().forgetIf([](const void* o) { return static_cast<const Picture::Data*>(o)->controls == 0; });
    GiveBackFreedMemory();
}

ShownPicture& ShownPicture::operator=(const Picture& p) {
    if (p == *this) return *this;
    const std::shared_ptr<const Data> avant = std::exchange(d_, p.d_);
    if (d_) ++d_->controls;
    if (avant && --avant->controls == 0 && Shown().forget(avant.get())) GiveBackFreedMemory();
    return *this;
}

ShownPicture::~ShownPicture() { *this = Picture(); }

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
    return d_->hasBitmap() ? d_->bitmap() : d_->renderedAt(d_->size);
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
            d_->renderOn(p, QRectF(r));
    } else if (sz == d_->size) {
        p.drawImage(topLeft, d_->bitmap());
    } else {
        p.drawImage(r, d_->bitmap());  // smoothed when the painter says so
    }
}

bool Picture::coversOpaquely(QSize target) const {
    if (!d_) return false;
    const QSize sz = d_->sizeFor(target);
    // The image paint() copies pixel for pixel; a stretched bitmap is not known.
    QImage img;
    if (d_->vectorAt(sz))
        img = d_->renderedAt(sz);
    else if (sz == d_->size && !isAnimated())
        img = d_->bitmap();
    if (img.isNull()) return false;
    if (img.cacheKey() != d_->opaqueKey) {
        d_->opaqueKey = img.cacheKey();
        bool all = true;
        if (img.hasAlphaChannel()) {
            const QImage argb = img.convertToFormat(QImage::Format_ARGB32);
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
