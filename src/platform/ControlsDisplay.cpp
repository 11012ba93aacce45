#include "platform/Controls.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>

#include <algorithm>
#include <utility>

#include "platform/Accessibility.h"
#include "platform/Interne.h"

namespace plat {

using namespace interne;

// ---------------------------------------------------------------- Label

Label::Label(QWidget* container, const QString& name) : QLabel(container), Control(this, container, name) {
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void Label::setCaption(const QString& c) {
    const bool nouveau = c != caption_;
    // Qt tells a reader of a label's new text itself, unless the label has a name of its own.
    const bool nomDit = c != text() && accessibleName().isEmpty();
    caption_ = c;
    setText(c);
    fit();
    if (nouveau && Announced() && !c.trimmed().isEmpty()) annoncer(nomDit);
}

bool Label::Announced() const { return property(kAnnounced).toBool(); }

void Label::setAnnounced(bool on) { setProperty(kAnnounced, on); }

void Label::Announce() { annoncer(false); }

// The reader is told of a new text once, as of a status text that appears: its name
// changed to the text, then shown. Qt sends the name of a new text as it is set, and the
// show of a label as it shows; only what Qt does not send goes out here (the observer is
// told of both). A hidden label is announced as it shows.
void Label::annoncer(bool nomDit) {
    if (nomDit) {
        QAccessibleEvent nom(this, QAccessible::NameChanged);
        interne::signaler(nom, false);
    } else {
        nomDu_ = true;
    }
    annoncePendante_ = true;
    if (isVisible()) montrer(true);
}

void Label::montrer(bool aDire) {
    annoncePendante_ = false;
    if (std::exchange(nomDu_, false)) {
        QAccessibleEvent nom(this, QAccessible::NameChanged);
        interne::signaler(nom);
    }
    QAccessibleEvent montre(this, QAccessible::ObjectShow);
    interne::signaler(montre, aDire);
}

void Label::showEvent(QShowEvent* e) {
    QLabel::showEvent(e);
    // Shown by the program, the label's show goes to the reader from Qt once this returns.
    if (annoncePendante_) montrer(e->spontaneous());
}

void Label::setAlignment(int a) {
    alignment_ = a;
    static constexpr Qt::AlignmentFlag kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    QLabel::setAlignment(kAlign[std::clamp(a, 0, 2)] | Qt::AlignTop);
    fit();
}

void Label::setAutoSize(bool on) {
    autoSize_ = on;
    fit();
}

void Label::setWordWrap(bool on) {
    wordWrap_ = on;
    QLabel::setWordWrap(on);
    fit();
}

void Label::setBackStyle(int s) {
    backStyle_ = s;
    setAutoFillBackground(s != 0);
    update();
}

void Label::setBorderStyle(int s) {
    borderStyle_ = s;
    setFrameStyle(s ? (QFrame::Box | QFrame::Plain) : QFrame::NoFrame);
    setLineWidth(1);
    fit();
}

void Label::setBackColor(QColor c) {
    Control::setBackColor(c);
    setAutoFillBackground(backStyle_ != 0);
}

void Label::Move(int left, int top, int width, int height) {
    Control::Move(left, top, width, height);
    fit();
}

void Label::setTakesFocus(bool on) {
    setFocusPolicy(on ? Qt::StrongFocus : Qt::NoFocus);
    if (!on && hasFocus()) clearFocus();
    update();
}

void Label::keyPressEvent(QKeyEvent* e) {
    const int k = e->key();
    if (TakesFocus() && (k == Qt::Key_Return || k == Qt::Key_Enter || k == Qt::Key_Space)) {
        e->accept();
        fire(Click);
        return;
    }
    QLabel::keyPressEvent(e);
}

// The focus as a dotted line inside the label's edge, in its text colour.
void Label::paintEvent(QPaintEvent* e) {
    QLabel::paintEvent(e);
    if (!hasFocus()) return;
    QPainter p(this);
    p.setPen(QPen(palette().color(QPalette::WindowText), 1, Qt::DotLine));
    p.drawRect(rect().adjusted(2, 2, -3, -3));
}

void Label::changeEvent(QEvent* e) {
    QLabel::changeEvent(e);
    if (e->type() == QEvent::FontChange) fit();
}

// Auto-size: without word wrap the label takes the size of its text; with word wrap
// its width stays and its height follows the text. Done at once, so that a script can
// stack the next label under this one.
void Label::fit() {
    if (!autoSize_) return;
    const int frame = 2 * frameWidth();
    const QFontMetrics fm(font());
    if (wordWrap_) {
        const int w = std::max(1, width() - frame);
        const QRect r = fm.boundingRect(QRect(0, 0, w, 1 << 20), Qt::TextWordWrap | Qt::AlignLeft, caption_);
        resize(width(), std::max(r.height(), fm.height()) + frame);
    } else {
        const QRect r = fm.boundingRect(QRect(0, 0, 1 << 20, 1 << 20), Qt::AlignLeft, caption_);
        resize(std::max(r.width(), 1) + frame, std::max(r.height(), fm.height()) + frame);
    }
}

// ---------------------------------------------------------------- Image

Image::Image(QWidget* container, const QString& name) : QWidget(container), Control(this, container, name) {}

void Image::setPicture(const Picture& p) {
    picture_ = p;
    if (!stretch_ && !p.isNull()) resize(ScaledSize(p.size(), scale()));
    update();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    if (!on && !picture_.isNull()) resize(ScaledSize(picture_.size(), scale()));
    update();
}

// Without Stretch the picture keeps its natural size, scaled with its window.
void Image::placeAgain(const QRect& tw, double ratio) {
    Control::placeAgain(tw, ratio);
    if (!stretch_ && !picture_.isNull()) resize(ScaledSize(picture_.size(), scale()));
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    if (scale() != 1.0) p.setRenderHint(QPainter::SmoothPixmapTransform);
    if (scale() != 1.0 && !size().isEmpty()) {
        // Where the place set falls between pixels, the picture is drawn there, in step
        // with the drawing it lies on, not at its rounded corner.
        const QRectF e = exactPlace();
        const QSizeF vrai = stretch_ ? e.size() : QSizeF(picture_.size()) * scale();
        p.translate(e.topLeft());
        p.scale(vrai.width() / width(), vrai.height() / height());
    }
    picture_.paint(p, QPoint(0, 0), stretch_ || scale() != 1.0 ? size() : QSize());
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* container, const QString& name) : QWidget(container), Control(this, container, name) {}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    if (autoSize_ && !p.isNull()) resize(ScaledSize(p.size(), scale()));
    update();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    if (on && !picture_.isNull()) resize(ScaledSize(picture_.size(), scale()));
}

void PictureBox::placeAgain(const QRect& tw, double ratio) {
    Control::placeAgain(tw, ratio);
    if (autoSize_ && !picture_.isNull()) resize(ScaledSize(picture_.size(), scale()));
    rescaleCanvas(ratio);
}

void PictureBox::setBorderStyle(int s) {
    borderStyle_ = s;
    update();
}

void PictureBox::setBackColor(QColor c) {
    back_ = c;
    update();
}

void PictureBox::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    paintCanvas(p, e->rect());
    if (borderStyle_) {
        p.setPen(QColor(64, 64, 64));
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    growCanvas();
}

// ---------------------------------------------------------------- Shape and Line

Shape::Shape(QWidget* container, const QString& name) : QWidget(container), Control(this, container, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Shape::paintEvent(QPaintEvent*) {
    static constexpr Qt::PenStyle kPens[] = {Qt::NoPen,       Qt::SolidLine,      Qt::DashLine, Qt::DotLine,
                                             Qt::DashDotLine, Qt::DashDotDotLine, Qt::SolidLine};
    static constexpr Qt::BrushStyle kBrushes[] = {Qt::SolidPattern, Qt::NoBrush,        Qt::HorPattern,
                                                  Qt::VerPattern,   Qt::BDiagPattern,   Qt::FDiagPattern,
                                                  Qt::CrossPattern, Qt::DiagCrossPattern};
    QPainter p(this);
    QRect r = rect();
    if (shape_ == 1 || shape_ == 3 || shape_ == 5) {  // square figures, centred
        const int side = std::min(r.width(), r.height());
        r = QRect(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side, side);
    }
    const int bw = borderStyle_ == 0 ? 0 : ScaledPen(std::max(1, borderWidth_), scale());
    const QRectF body = QRectF(r).adjusted(bw / 2.0, bw / 2.0, -bw / 2.0, -bw / 2.0);
    auto draw = [&](QPainter& q) {
        const qreal round = std::min(body.width(), body.height()) / 6;
        if (shape_ == 2 || shape_ == 3)
            q.drawEllipse(body);
        else if (shape_ == 4 || shape_ == 5)
            q.drawRoundedRect(body, round, round);
        else
            q.drawRect(body);
    };
    p.setPen(Qt::NoPen);
    if (backStyle_ == 1) {
        p.setBrush(back_);
        draw(p);
    }
    if (fillStyle_ != 1) {
        p.setBrush(QBrush(fillColor_, kBrushes[std::clamp(fillStyle_, 0, 7)]));
        draw(p);
    }
    if (bw > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(borderColor_, bw, kPens[std::clamp(borderStyle_, 0, 6)]));
        draw(p);
    }
}

LineControl::LineControl(QWidget* container, const QString& name) : QWidget(container), Control(this, container, name) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void LineControl::setBorderWidth(int px) {
    width_ = std::max(1, px);
    setEnds(x1_, y1_, x2_, y2_);
}

// The widget covers the line's bounding box, widened by the pen.
void LineControl::setEnds(int x1, int y1, int x2, int y2) {
    x1_ = x1, y1_ = y1, x2_ = x2, y2_ = y2;
    const int w = ScaledPen(width_, scale());
    const QRect box = QRect(pixelsOf(x1, y1), pixelsOf(x2, y2)).normalized().adjusted(-w, -w, w, w);
    setGeometry(box.translated(originOf(parentWidget())));
    update();
}

void LineControl::placeAgain(const QRect&, double) { setEnds(x1_, y1_, x2_, y2_); }

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, ScaledPen(width_, scale())));
    const QPoint o = geometry().topLeft() - originOf(parentWidget());
    p.drawLine(pixelsOf(x1_, y1_) - o, pixelsOf(x2_, y2_) - o);
}

}  // namespace plat
