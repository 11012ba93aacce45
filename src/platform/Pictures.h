#pragma once
// Pictures loaded by file name from the program folder.
#include <QPoint>
#include <QSize>
#include <QString>

#include <memory>
#include <vector>

QT_FORWARD_DECLARE_CLASS(QImage)
QT_FORWARD_DECLARE_CLASS(QPainter)

namespace plat {

// Finds a file under the program folder (or under an absolute folder) whatever the
// case of each part of its path; returns the absolute path, or an empty string when
// no such file exists. Accepts '\' and '/' as separators.
QString ResolveFile(const QString& name);

// A picture: BMP, GIF (animated or not), JPEG, PNG; a name ending in .wmf or .emf is
// served from the SVG of the same base name (our vector pictures are SVG). Cheap to
// copy (shared data); the pictures of one file, loaded while one is held, share it. A
// picture that cannot be loaded is null. A file that is no plain file, or far bigger
// than a picture (see ControlerFichier), is not read: the user is told once.
class Picture {
public:
    Picture() = default;
    static Picture Load(const QString& name);
    static Picture FromImage(const QImage& img, const QString& name = QString());

    bool isNull() const { return !d_; }
    QString fileName() const;
    // Natural size in pixels (15 twips per pixel).
    QSize size() const;
    int widthTwips() const { return size().width() * 15; }
    int heightTwips() const { return size().height() * 15; }

    // The picture at its natural size (the first frame of an animation).
    QImage image() const;
    bool isAnimated() const;
    int frameCount() const;
    QImage frame(int i) const;
    int frameDelayMs(int i) const;

    // Paints at topLeft (pixels), at the natural size or stretched to target;
    // vector pictures are rendered at the target size, not scaled from a bitmap.
    void paint(QPainter& p, QPoint topLeft, QSize target = QSize()) const;
    // Whether paint(), on a painter that maps pixels to pixels, covers every pixel of its
    // rectangle opaquely, so that painting it again at the same place changes nothing.
    bool coversOpaquely(QSize target = QSize()) const;

    bool operator==(const Picture& o) const { return d_ == o.d_; }

    struct Data;

private:
    friend class ShownPicture;
    std::shared_ptr<const Data> d_;
};

// The picture a control shows (a picture box, an image, a window's background): while
// some control shows a picture its pixels are kept, and as soon as none does any more
// (another picture put in its place, the control gone) they go, rather than wait for the
// bound: slides turned one after the other leave nothing behind them.
class ShownPicture : public Picture {
public:
    ShownPicture() = default;
    ShownPicture(const ShownPicture&) = delete;
    ShownPicture& operator=(const ShownPicture& o) { return *this = static_cast<const Picture&>(o); }
    ShownPicture& operator=(const Picture& p);
    ~ShownPicture();
};

inline Picture LoadPicture(const QString& name) { return Picture::Load(name); }

// Bytes of pixels kept for the pictures being shown: a still bitmap is decoded, and a
// drawing rendered at a size, when shown; they are kept within a bound, the least
// recently shown leaving first, and go with the last holder of their picture or the last
// control that shows it.
qsizetype ShownPictureBytes();
constexpr qsizetype kShownPictureBound = 24 * 1024 * 1024;

// A window has gone: the pixels kept for pictures that no control shows (pictures of a
// shared table painted on the canvas of the window gone) go too, and the memory freed
// is given back. A picture painted again afterwards is decoded again.
void ReleaseUnshownPixels();

}  // namespace plat
