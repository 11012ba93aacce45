#include "platform/Form.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QWindow>

#include <algorithm>
#include <map>

#include "platform/Controls.h"

#include "platform/Interne.h"

namespace plat {

using namespace interne;

// ---------------------------------------------------------------- canvas

namespace {
// The canvas covers the widget's client area and whatever was drawn beyond it (up to a
// bound): it never shrinks, so a window made smaller and larger again keeps its drawing.
QSize CanvasSize(QSize drawn, const QWidget* w, QPoint origin, const QRect& needPx) {
    constexpr int kMax = 4096;
    const int cw = std::max({drawn.width(), w->width() - origin.x(), needPx.isValid() ? needPx.right() + 1 : 0});
    const int ch = std::max({drawn.height(), w->height() - origin.y(), needPx.isValid() ? needPx.bottom() + 1 : 0});
    return {std::clamp(cw, 1, kMax), std::clamp(ch, 1, kMax)};
}

// A background that covers the whole canvas is kept as its painting rather than as
// pixels (see Draw); a drawing on top of it first lays it down as pixels.
void LayDown(QImage& drawn, std::pair<std::function<void(QPainter&)>, QSize>& cover) {
    if (!cover.first) return;
    QImage img(cover.second, QImage::Format_ARGB32_Premultiplied);
    {
        QPainter p(&img);
        cover.first(p);
    }
    drawn = std::move(img);
    cover = {};
}

void PaintCover(QPainter& p, QPoint at, const std::pair<std::function<void(QPainter&)>, QSize>& cover) {
    if (!cover.first) return;
    p.save();
    p.setClipRect(QRect(at, cover.second), Qt::IntersectClip);
    p.translate(at);
    cover.first(p);
    p.restore();
}
}  // namespace

void Canvas::ensureCanvas() { ensureCanvas(QRect()); }

void Canvas::ensureCanvas(const QRect& needPx) {
    LayDown(drawn_, cover_);
    const QSize size = CanvasSize(drawn_.size(), canvasWidget(), canvasOrigin(), needPx);
    if (!drawn_.isNull() && size == drawn_.size()) return;
    QImage grown(size, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!drawn_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, drawn_);
    }
    drawn_ = std::move(grown);
}

void Canvas::growCanvas() {
    // Nothing drawn yet: no pixels to keep (a lesson's drawing box often only shows its
    // picture); the first stroke makes a canvas that covers the widget.
    if (!drawn_.isNull()) ensureCanvas();
}

void Canvas::changed() {
    lastOpaque_.reset();
    if (!canvasPainting_) canvasWidget()->update();
}

QPainter* Canvas::begin(QPainter& p, QColor color) {
    p.setRenderHint(QPainter::Antialiasing, false);
    const int w = penPx();
    QPen pen(color.isValid() ? color : drawColor_, w);
    if (w > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(pen);
    return &p;
}

void Canvas::Cls() {
    cover_ = {};
    if (!drawn_.isNull()) drawn_.fill(Qt::transparent);
    CurrentX = CurrentY = 0;
    changed();
}

void Canvas::Line(double x1, double y1, double x2, double y2, QColor color) {
    Polyline({QPointF(x1, y1), QPointF(x2, y2)}, color);
}

void Canvas::Polyline(const std::vector<QPointF>& pts, QColor color) {
    if (pts.empty()) return;
    QPolygon poly;
    for (const auto& pt : pts) poly << px(pt.x(), pt.y());
    ensureCanvas(poly.boundingRect().adjusted(0, 0, penPx(), penPx()));
    QPainter p(&drawn_);
    begin(p, color);
    if (poly.size() == 1)
        p.drawPoint(poly[0]);
    else
        p.drawPolyline(poly);
    CurrentX = pts.back().x();
    CurrentY = pts.back().y();
    changed();
}

void Canvas::StripedPolyline(const std::vector<QPointF>& pts, QColor color, QColor stripe) {
    Polyline(pts, color);
    if (pts.size() < 2) return;
    QPolygon poly;
    for (const auto& pt : pts) poly << px(pt.x(), pt.y());
    QPainter p(&drawn_);
    begin(p, stripe);
    QPen pen = p.pen();
    // Stripes about 5 px long whatever the width; flat ends, so that the green shows
    // between them.
    const qreal w = std::max(1, penPx());
    pen.setCapStyle(Qt::FlatCap);
    pen.setDashPattern({5.0 / w, 5.0 / w});
    p.setPen(pen);
    p.drawPolyline(poly);
    changed();
}

void Canvas::Box(double x1, double y1, double x2, double y2, QColor color) {
    const QRect r = QRect(px(x1, y1), px(x2, y2)).normalized();
    ensureCanvas(r.adjusted(0, 0, penPx(), penPx()));
    QPainter p(&drawn_);
    begin(p, color);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    changed();
}

void Canvas::FillBox(double x1, double y1, double x2, double y2, QColor color) {
    const QRect r = QRect(px(x1, y1), px(x2, y2)).normalized();
    ensureCanvas(r);
    QPainter p(&drawn_);
    p.fillRect(r, color.isValid() ? color : drawColor_);
    changed();
}

void Canvas::Circle(double x, double y, double radius, QColor color) {
    const QPoint c = px(x, y);
    const int r = TwipsToPixels(radius, canvasScale());
    ensureCanvas(QRect(c.x() - r, c.y() - r, 2 * r + penPx() + 1, 2 * r + penPx() + 1));
    QPainter p(&drawn_);
    begin(p, color);
    p.drawEllipse(c, r, r);
    changed();
}

void Canvas::PSet(double x, double y, QColor color) {
    const QPoint c = px(x, y);
    ensureCanvas(QRect(c, QSize(1, 1)));
    if (drawn_.rect().contains(c)) drawn_.setPixelColor(c, color.isValid() ? color : drawColor_);
    CurrentX = x;
    CurrentY = y;
    changed();
}

void Canvas::PaintPicture(const Picture& pic, double x, double y, double width, double height) {
    if (pic.isNull()) return;
    const double s = canvasScale();
    const QPoint at = px(x, y);
    const QSize size = (width > 0 && height > 0) ? TwipsSize(width, height, s) : ScaledSize(pic.size(), s);
    const QRect rect(at, size);
    if (lastOpaque_ && lastOpaque_->pic == pic && lastOpaque_->rect == rect) return;
    ensureCanvas(rect);
    const QSize target = (width > 0 && height > 0) || s != 1.0 ? size : QSize();
    QPainter p(&drawn_);
    if (s != 1.0) p.setRenderHint(QPainter::SmoothPixmapTransform);
    pic.paint(p, at, target);
    p.end();
    changed();
    if (drawn_.rect().contains(rect) && pic.coversOpaquely(target)) lastOpaque_ = OpaquePaint{pic, rect};
}

void Canvas::Print(const QString& text) {
    const QFontMetrics fm(canvasWidget()->font());
    const QPoint at = px(CurrentX, CurrentY);
    ensureCanvas(QRect(at, QSize(fm.horizontalAdvance(text) + 1, fm.height())));
    QPainter p(&drawn_);
    p.setFont(canvasWidget()->font());
    p.setPen(drawColor_);
    p.drawText(at.x(), at.y() + fm.ascent(), text);
    CurrentX = 0;
    CurrentY += PixelsToTwips(fm.height(), canvasScale());
    changed();
}

void Canvas::Draw(const std::function<void(QPainter&)>& paint, const QRect& coveredPx) {
    // A drawing that paints every pixel of coveredPx opaquely (a window's background),
    // when that is the whole canvas, hides everything drawn before: it is kept as the
    // painting itself, and replayed whenever the canvas is shown, until something is
    // drawn on top of it. A window's first showing then makes no window-sized image,
    // whose first filling is a large part of the time to show it. Such a painting must
    // hold its data by value.
    const QSize size = CanvasSize(cover_.first ? cover_.second : drawn_.size(), canvasWidget(), canvasOrigin(), QRect());
    if (coveredPx.contains(QRect(QPoint(0, 0), size))) {
        drawn_ = QImage();
        cover_ = {paint, size};
        changed();
        return;
    }
    ensureCanvas();
    QPainter p(&drawn_);
    paint(p);
    changed();
}

void Canvas::paintCanvas(QPainter& p, const QRect&) const {
    const QPoint o = canvasOrigin();
    const QWidget* w = canvasWidget();
    p.fillRect(QRect(o, w->size()), canvasBackColor());
    if (canvasScale() != 1.0) p.setRenderHint(QPainter::SmoothPixmapTransform);
    paintLayers(p, o);
}

void Canvas::paintLayers(QPainter& p, QPoint at) const {
    const Picture pic = canvasPicture();
    if (!pic.isNull()) pic.paint(p, at, ScaledSize(pic.size(), canvasScale()));
    PaintCover(p, at, cover_);
    if (!drawn_.isNull()) p.drawImage(at, drawn_);
}

void Canvas::rescaleCanvas(double ratio) {
    if (ratio == 1.0) return;
    LayDown(drawn_, cover_);
    if (drawn_.isNull()) return;
    drawn_ = drawn_.scaled(ScaledSize(drawn_.size(), ratio), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    changed();
}

QColor Canvas::Point(double x, double y) const {
    const QPoint at = px(x, y);
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&one);
    p.translate(-at);
    p.fillRect(QRect(at, QSize(1, 1)), canvasBackColor());
    paintLayers(p, QPoint(0, 0));
    p.end();
    return one.pixelColor(0, 0);
}

QImage Canvas::Composite() const {
    const QWidget* w = canvasWidget();
    const QSize size = w->size() - QSize(canvasOrigin().x(), canvasOrigin().y());
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(img.rect(), canvasBackColor());
    paintLayers(p, QPoint(0, 0));
    return img;
}

}  // namespace plat
