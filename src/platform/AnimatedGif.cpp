#include "platform/AnimatedGif.h"

#include <QPainter>

#include "platform/Pump.h"

namespace plat {

namespace {
// Below this a frame is not meant to be seen for its delay: viewers show it 100 ms.
constexpr int kDelaiMinimum = 20;
constexpr int kDelaiParDefaut = 100;
}  // namespace

AnimatedGif::AnimatedGif(QWidget* container, const QString& name)
    : QWidget(container), Control(this, container, name), timer_(new Timer(this)) {
    resize(0, 0);
    timer_->setEnabled(false);
    // Like the window's own timers: nothing moves before the window is loaded.
    timer_->setHeld(form() && !form()->IsLoaded());
    timer_->onTimer = [this] { nextFrame(); };
}

void AnimatedGif::setFileName(const QString& name) {
    fileName_ = name;
    picture_ = name.isEmpty() ? Picture() : Picture::Load(name);
    resize(picture_.isNull() ? QSize(0, 0) : ScaledSize(picture_.size(), scale()));
    restart();
}

void AnimatedGif::placeAgain(const QRect& tw, double ratio) {
    Control::placeAgain(tw, ratio);
    resize(picture_.isNull() ? QSize(0, 0) : ScaledSize(picture_.size(), scale()));
}

bool AnimatedGif::Playing() const { return timer_->Enabled() && !timer_->isHeld(); }

int AnimatedGif::FrameDelay(int i) const {
    const int d = picture_.frameDelayMs(i);
    return d < kDelaiMinimum ? kDelaiParDefaut : d;
}

void AnimatedGif::restart() {
    frame_ = 0;
    const bool anime = isVisible() && picture_.frameCount() > 1;
    if (anime) timer_->setInterval(FrameDelay(0));
    timer_->setEnabled(anime);
    update();
}

void AnimatedGif::nextFrame() {
    const int n = picture_.frameCount();
    if (n < 2) {
        timer_->setEnabled(false);
        return;
    }
    frame_ = (frame_ + 1) % n;
    timer_->setInterval(FrameDelay(frame_));
    update();
}

void AnimatedGif::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    const QSize taille = ScaledSize(picture_.size(), scale());
    if (!picture_.isAnimated()) {
        picture_.paint(p, QPoint(0, 0), taille);
        return;
    }
    // The frames of an animation are bitmaps: smoothed when the window is scaled.
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.drawImage(QRect(QPoint(0, 0), taille), picture_.frame(frame_));
}

void AnimatedGif::showEvent(QShowEvent*) { restart(); }

void AnimatedGif::hideEvent(QHideEvent*) { timer_->setEnabled(false); }

}  // namespace plat
