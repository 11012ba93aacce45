/*
 * Gives every control its shared behaviour: an event filter on its widget turns Qt mouse, focus,
 * tool tip and key events into the window's handlers, each run through fire under the window's
 * guard. Places are kept in twips and turned into pixels by the owning window's scale, and the
 * twips last set are remembered so that reading them back returns the same values. Colours and
 * fonts are edited on the widget's palette and font. Scripted clicks are sent as real mouse
 * events, so they take the same filter path as a user's, and lookups find controls and menus of a
 * window by name.
 */
#include "platform/Controls.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>

#include <algorithm>

#include "platform/Accessibility.h"
#include "platform/Interne.h"

namespace plat {

using namespace interne;

// ---------------------------------------------------------------- Control

class ControlFilter : public QObject {
public:
    // Parented to the control's widget, it forwards every event of each watched object to onEvent,
    // and a true result swallows the event.
    ControlFilter(Control* c, QObject* parent) : QObject(parent), c_(c) {}
    bool eventFilter(QObject* o, QEvent* e) override { return c_->onEvent(o, e); }

private:
    Control* c_;
};

// The filter is built in the initialiser list so that watch can install it at once. form_ may be
// null, and scale() then reads 1.
Control::Control(QWidget* self, QWidget* container, const QString& name)
    : self_(self), form_(owningForm(container)), filter_(new ControlFilter(this, self)) {
    self_->setObjectName(name);
    self_->setMouseTracking(true);
    watch(self_);
    self_->move(originOf(container));
    self_->show();
}

// The control's events stop here: what its widget still gets while it is destroyed
// reaches no handler.
Control::~Control() { delete filter_; }

// Gives the readable words only when they differ from the caption stripped of its '&', and an
// empty string otherwise.
QString interne::nomDeLegende(const QString& legende) {
    const QString lu = sansLettreDAcces(legende);
    const QString mots = NomLisible(lu);
    return mots == lu ? QString() : mots;
}

// Only buttons are named here, and never one marked with kGivenName. The name is set only when it
// differs from the current one.
void Control::nameByUse() {
    auto* b = qobject_cast<QAbstractButton*>(self_);
    if (!b || self_->property(kGivenName).toBool()) return;
    // An empty name lets the caption speak, its access letter's '&' left out; a caption
    // padded with blanks is read as its words.
    const QString name = b->text().isEmpty() ? self_->toolTip() : nomDeLegende(b->text());
    if (self_->accessibleName() != name) self_->setAccessibleName(name);
}

// Children that are watched also get mouse tracking, so MouseMove fires over them with no button
// held.
void Control::watch(QObject* o) {
    o->installEventFilter(filter_);
    if (o->isWidgetType()) static_cast<QWidget*>(o)->setMouseTracking(true);
}

// At scale 1 a place is read from its pixels (whole pixels of 15 twips). On a scaled
// window the place set is read back as long as its pixels are those it gave.
int Control::Left() const {
    // The position is measured from the container's origin, not from the parent widget's corner.
    // For example, with a placeTw_.x() of 1000 whose pixels have not moved, a scaled window
    // returns exactly 1000 rather than a rounded conversion of the pixels.
    const int x = self_->x() - originOf(self_->parentWidget()).x();
    const double s = scale();
    return s != 1.0 && x == placePx_.x() ? placeTw_.x() : PixelsToTwips(x, s);
}
int Control::Top() const {
    const int y = self_->y() - originOf(self_->parentWidget()).y();
    const double s = scale();
    return s != 1.0 && y == placePx_.y() ? placeTw_.y() : PixelsToTwips(y, s);
}
int Control::Width() const {
    const double s = scale();
    return s != 1.0 && self_->width() == placePx_.width() ? placeTw_.width() : PixelsToTwips(self_->width(), s);
}
int Control::Height() const {
    const double s = scale();
    return s != 1.0 && self_->height() == placePx_.height() ? placeTw_.height() : PixelsToTwips(self_->height(), s);
}

// A negative width or height is clamped to 0. The twips and the pixels they produced are both
// stored, and Left, Top, Width and Height compare against them.
void Control::Move(int left, int top, int width, int height) {
    const double s = scale();
    const QRect px(TwipsPoint(left, top, s), TwipsSize(std::max(0, width), std::max(0, height), s));
    self_->setGeometry(px.translated(originOf(self_->parentWidget())));
    placeTw_ = QRect(left, top, std::max(0, width), std::max(0, height));
    placePx_ = px;
}

// The ratio is unused here: the control is placed again from its twips at the window's new scale.
void Control::placeAgain(const QRect& tw, double) { Move(tw.x(), tw.y(), tw.width(), tw.height()); }

// This is false only when the widget itself was explicitly hidden, so a hidden parent or window
// does not change it.
bool Control::Visible() const {
    return !(self_->testAttribute(Qt::WA_WState_ExplicitShowHide) && self_->testAttribute(Qt::WA_WState_Hidden));
}

QColor Control::ForeColor() const { return self_->palette().color(QPalette::WindowText); }

// Three roles are set so that labels, buttons and edit text all take the colour, while ForeColor
// reads back WindowText only.
void Control::setForeColor(QColor c) {
    QPalette pal = self_->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) pal.setColor(role, c);
    self_->setPalette(pal);
}

QColor Control::BackColor() const { return self_->palette().color(QPalette::Window); }

// Without autoFillBackground the Window colour would not be painted behind the widget.
void Control::setBackColor(QColor c) {
    QPalette pal = self_->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) pal.setColor(role, c);
    self_->setPalette(pal);
    self_->setAutoFillBackground(true);
}

// The point size is multiplied by the scale and FontSize divides it back: 10 at scale 1.5 gives a
// 15 pt font and reads as 10.
void Control::SetFont(const QString& name, double size, bool bold, bool italic) {
    QFont f(name);
    f.setPointSizeF(size * scale());
    f.setBold(bold);
    f.setItalic(italic);
    self_->setFont(f);
}

namespace {
// Copies the widget's font, changes one attribute and sets it back, so the other attributes are
// kept.
template <class Fn>
void editFont(QWidget* w, Fn fn) {
    QFont f = w->font();
    fn(f);
    w->setFont(f);
}
}  // namespace
void Control::setFontName(const QString& n) { editFont(self_, [&](QFont& f) { f.setFamily(n); }); }
void Control::setFontSize(double s) { editFont(self_, [&](QFont& f) { f.setPointSizeF(s * scale()); }); }
void Control::setFontBold(bool b) { editFont(self_, [&](QFont& f) { f.setBold(b); }); }
void Control::setFontItalic(bool b) { editFont(self_, [&](QFont& f) { f.setItalic(b); }); }
void Control::setFontUnderline(bool b) { editFont(self_, [&](QFont& f) { f.setUnderline(b); }); }

// 0 restores the default cursor. Any other value goes through CursorFor, which also receives the
// stored icon.
void Control::setMousePointer(int p) {
    mousePointer_ = p;
    if (p == 0)
        self_->unsetCursor();
    else
        self_->setCursor(CursorFor(p, mouseIcon_));
}

// The icon takes effect at once only when the pointer is 99; otherwise it is kept for a later
// setMousePointer.
void Control::setMouseIcon(const QCursor& c) {
    mouseIcon_ = c;
    if (mousePointer_ == 99) self_->setCursor(c);
}

// 0 raises the control, and any other value lowers it.
void Control::ZOrder(int position) {
    if (position == 0)
        self_->raise();
    else
        self_->lower();
}

bool Control::onEvent(QObject* watched, QEvent* e) {
    switch (e->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick: {
            // A disabled control answers no mouse: the press goes to what lies under it.
            if (!self_->isEnabled()) {
                pressed_ = false;
                return false;
            }
            auto* me = static_cast<QMouseEvent*>(e);
            // Events from watched children are mapped into the control's own coordinates before
            // they are turned into twips.
            const QPointF at = watched == self_ ? me->position()
                                                : QPointF(static_cast<QWidget*>(watched)->mapTo(self_, me->position().toPoint()));
            const float X = float(PixelsToTwipsF(at.x(), scale())), Y = float(PixelsToTwipsF(at.y(), scale()));
            const int shift = shiftOf(me->modifiers());
            // A handler may destroy the widget; Click then fires only while the pointer is still
            // alive.
            QPointer<QWidget> alive(self_);
            if (e->type() == QEvent::MouseButtonPress) {
                pressed_ = true;
                fire(MouseDown, buttonOf(me->button()), shift, X, Y);
            } else if (e->type() == QEvent::MouseMove) {
                fire(MouseMove, buttonOf(me->buttons()), shift, X, Y);
            } else if (e->type() == QEvent::MouseButtonRelease) {
                // A press on the control followed by a drag off it gives MouseUp but no Click,
                // because the release point falls outside rect().
                const bool click = pressed_ && clickOnRelease_ && me->button() == Qt::LeftButton &&
                                   self_->rect().contains(at.toPoint());
                pressed_ = false;
                fire(MouseUp, buttonOf(me->button()), shift, X, Y);
                if (click && alive) fire(Click);
            } else {
                // A double click clears pressed_, so the release that follows it fires no Click.
                pressed_ = false;
                fire(DblClick);
            }
            // When consumeMouse_ is false the event goes on to Qt's own handling, for example a
            // button's click.
            if (consumeMouse_) {
                e->accept();
                return true;
            }
            return false;
        }
        case QEvent::FocusIn:
        case QEvent::FocusOut: {
            // A window coming back to the front, or a menu closing, gives the focus back
            // to the control that had it: no new focus for the window's handlers.
            const Qt::FocusReason reason = static_cast<QFocusEvent*>(e)->reason();
            if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) {
                // A FocusOut for these reasons is always ignored, and a FocusIn is ignored only
                // when this control already holds the window's focus.
                if (e->type() == QEvent::FocusOut || (form_ && form_->focusControl() == self_)) return false;
            }
            if (e->type() == QEvent::FocusIn)
                focusGained();
            else
                focusLost();
            return false;
        }
        case QEvent::ToolTipChange:
            if (watched == self_) nameByUse();
            return false;
        case QEvent::KeyPress: {
            if (!KeyPress) return false;
            auto* ke = static_cast<QKeyEvent*>(e);
            // Keys without text, such as arrows, never reach KeyPress.
            if (ke->text().isEmpty()) return false;
            int k = ke->text().at(0).unicode();
            // k is passed as an lvalue, so a handler that takes int& can change it, and setting it
            // to 0 swallows the key.
            fire(KeyPress, k);
            return k == 0;
        }
        default:
            return false;
    }
}

// A repeated gain is ignored. The previous focus control gets LostFocus before this one is
// recorded and fires GotFocus.
void Control::focusGained() {
    if (form_) {
        if (form_->focusControl() == self_) return;
        if (auto* before = dynamic_cast<Control*>(form_->focusControl())) before->focusLost();
        form_->setFocusControl(self_);
    }
    fire(GotFocus);
}

// The window's record is cleared only when it names this control.
void Control::focusLost() {
    if (form_ && form_->focusControl() == self_) form_->setFocusControl(nullptr);
    fire(LostFocus);
}

void Control::SetFocus() {
    // setFocus can deliver FocusIn, and so run handlers that destroy the control, before the check
    // below.
    QPointer<QWidget> alive(self_);
    self_->setFocus(Qt::OtherFocusReason);
    // A window that is not the active one gets no focus event now.
    if (alive && self_->isEnabled() && Visible() && (!form_ || form_->focusControl() != self_)) focusGained();
}

void Control::userMouse(int kind, float x, float y, int button, int shift) {
    static constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    // Twips are turned back into widget pixels: at scale 1, x = 150 gives 10 px.
    const QPointF local(x * scale() / kTwipsPerPixel, y * scale() / kTwipsPerPixel);
    const Qt::MouseButton b = kind == 1 ? Qt::NoButton : qtButton(button);
    // A press holds its button. A move holds the button only when one is given, and a release
    // holds none.
    const Qt::MouseButtons held = kind == 0 || (kind == 1 && button) ? Qt::MouseButtons(qtButton(button)) : Qt::NoButton;
    Qt::KeyboardModifiers mods;
    if (shift & 1) mods |= Qt::ShiftModifier;
    if (shift & 2) mods |= Qt::ControlModifier;
    if (shift & 4) mods |= Qt::AltModifier;
    QMouseEvent ev(kTypes[kind], local, self_->mapToGlobal(local), b, held, mods);
    // Sent through Qt, the event passes the control's filter just as a real mouse does.
    QCoreApplication::sendEvent(self_, &ev);
}

void Control::userClickAt(float x, float y, int button) {
    QPointer<QWidget> alive(self_);
    userMouse(0, x, y, button);
    // The release is sent only if the press left the control alive.
    if (alive) userMouse(2, x, y, button);
}

// Width and Height are in twips, so this targets the control's centre.
void Control::userClick() { userClickAt(Width() / 2.0f, Height() / 2.0f); }

// ---------------------------------------------------------------- lookup

Control* FindControl(const Form* form, const QString& name) {
    if (!form) return nullptr;
    // The search is recursive by object name and returns the first widget that is a Control. Menus
    // are not widgets, so FindMenu looks them up as objects instead.
    for (QWidget* w : form->findChildren<QWidget*>(name))
        if (auto* c = dynamic_cast<Control*>(w)) return c;
    return nullptr;
}

// A null form gives nullptr.
Menu* FindMenu(const Form* form, const QString& name) { return form ? form->findChild<Menu*>(name) : nullptr; }

}  // namespace plat
