#include "platform/Form.h"

#include <QAbstractButton>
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

// ---------------------------------------------------------------- Form

Form::Form(QWidget* parent) : QWidget(parent) {
    ensureSetup();
    reg().all.push_back(this);
    setFont(QFont("MS Sans Serif", 8));
    setAttribute(Qt::WA_DeleteOnClose, false);
    // The keyboard goes to the window's controls: the window itself is no stop of the
    // Tab key (a screen reader would meet a nameless pane there), and a window without
    // a control still gets the keys typed while it is active.
    setFocusPolicy(Qt::NoFocus);
}

Form::~Form() {
    // The focus leaves while the window and its controls are whole.
    if (QWidget* fw = QApplication::focusWidget(); fw && isAncestorOf(fw)) fw->clearFocus();
    auto& r = reg();
    eraseValue(r.all, this);
    eraseValue(r.loaded, this);
    eraseValue(r.pending, this);
    if (hasKey_) {
        auto it = r.defaults.find(key_);
        if (it != r.defaults.end() && it->second == this) r.defaults.erase(it);
    }
    if (frame_) frame_->removeChild(this);
}

void Form::initialize() {
    if (initialized_) return;
    initialized_ = true;
    guarded([this] { Form_Initialize(); });
}

Timer* Form::addTimer(const QString& name, int intervalMs, bool enabled) {
    auto* t = new Timer(this);
    t->setObjectName(name);
    t->setInterval(intervalMs);
    t->setEnabled(enabled);
    t->setHeld(!loaded_);
    return t;
}

void Form::rawSetVisible(bool v) {
    const bool was = internalVis_;
    internalVis_ = true;
    QWidget::setVisible(v);
    internalVis_ = was;
}

void Form::setVisible(bool visible) {
    if (internalVis_) {
        QWidget::setVisible(visible);
        return;
    }
    visible ? Show() : Hide();
}

bool Form::Visible() const { return loaded_ && !isHidden(); }

void Form::Load() {
    if (loaded_ || released_) return;
    initialize();
    loaded_ = true;
    reg().loaded.push_back(this);
    if (mdiChild_) {
        frame_ = MdiForm::current();
        if (frame_ && frame_ != this) {
            frame_->Load();
            const bool was = internalVis_;
            internalVis_ = true;
            setParent(frame_->clientArea(), Qt::Widget);
            QWidget::setVisible(false);  // explicitly hidden: showing the frame must not show it
            internalVis_ = was;
        } else {
            frame_ = nullptr;
        }
    } else {
        applyWindowFlags();
    }
    for (Timer* t : findChildren<Timer*>()) t->setHeld(false);
    guarded([this] { Form_Load(); });
}

void Form::Show() {
    if (released_) return;
    Load();
    if (!loaded_) return;  // unloaded by its own Form_Load
    if (frame_) {
        if (!frame_->Visible()) frame_->Show();
        if (!loaded_) return;
        if (windowState_ == 2) setGeometry(frame_->clientArea()->rect());
        rawSetVisible(true);
        bringToFront(this);
        frame_->activateChild(this);
        return;
    }
    attachToMainWindow();
    fixBorderSize();
    const bool was = internalVis_;
    internalVis_ = true;
    if (windowState_ == 2 && isHidden()) setGeometry(maximizedGeometry());
    QWidget::setWindowState(windowState_ == 2 ? Qt::WindowMaximized
                            : windowState_ == 1 ? Qt::WindowMinimized
                                                : Qt::WindowNoState);
    QWidget::setVisible(true);
    internalVis_ = was;
    bringToFront(this);
    // Shown beside the active window, which keeps the keyboard, also where the window
    // system would hand it to the window just shown.
    if (Form* actif = reg().active; withoutActivation_ && !systemActivation_ && actif && actif != this &&
                                    actif->isVisible()) {
        reg().requested = actif;
        reg().requestedAt.start();
        actif->activateWindow();
        return;
    }
    if (reg().active != this) {
        reg().requested = this;
        reg().requestedAt.start();
        activateWindow();
    }
    activateTop();
}

void Form::setShowWithoutActivation(bool on) {
    withoutActivation_ = on;
    setAttribute(Qt::WA_ShowWithoutActivating, on);
}

void Form::activatedBySystem() {
    const bool was = systemActivation_;
    systemActivation_ = true;
    Show();
    systemActivation_ = was;
}

void Form::Hide() {
    if (!loaded_ || isHidden()) {
        if (loaded_) rawSetVisible(false);
        return;
    }
    rawSetVisible(false);
    if (frame_)
        frame_->removeChild(this);
    else
        removeFromFront(true);
}

void Form::activateTop() {
    auto& r = reg();
    eraseValue(r.front, QPointer<Form>(this));
    r.front.emplace_back(this);
    if (r.active == this) return;
    QPointer<Form> prev = r.active;
    r.active = this;
    if (prev && prev->loaded_) prev->fireDeactivate();
    fireActivate();
}

void Form::removeFromFront(bool deactivate) {
    auto& r = reg();
    eraseValue(r.front, QPointer<Form>(this));
    if (r.active != this) return;
    r.active = nullptr;
    if (deactivate) fireDeactivate();
    // The window shown before this one comes to the front again.
    for (auto it = r.front.rbegin(); it != r.front.rend(); ++it) {
        Form* f = *it;
        if (f && f->loaded_ && !f->isHidden()) {
            r.active = f;
            if (r.followSystem) {
                r.requested = f;
                r.requestedAt.start();
                f->activateWindow();
            }
            f->fireActivate();
            return;
        }
    }
}

void Form::fireActivate() {
    if (!loaded_) return;
    guarded([this] { Form_Activate(); });
}

void Form::fireDeactivate() {
    if (!loaded_) return;
    guarded([this] { Form_Deactivate(); });
}

void Form::Unload() { unloadImpl(false); }

bool Form::unloadImpl(bool force) {
    if (!loaded_ || unloading_) return !loaded_;
    unloading_ = true;
    HandlerGuard g(this);  // the object outlives this call even when released here
    if (!unloadChildren() && !force) {
        unloading_ = false;
        return false;
    }
    int cancel = 0;
    RunToStop([&] { Form_Unload(cancel); });
    if (cancel && !force) {
        unloading_ = false;
        return false;
    }
    loaded_ = false;
    focusControl_ = nullptr;
    eraseValue(reg().loaded, this);
    for (Timer* t : findChildren<Timer*>()) t->setHeld(true);
    const bool shown = !isHidden();
    rawSetVisible(false);
    if (frame_) {
        MdiForm* fr = frame_;
        frame_ = nullptr;
        if (shown) fr->removeChild(this);
        eraseValue(fr->order_, QPointer<Form>(this));
        // Out of the frame, so that releasing the frame never deletes this window under
        // a handler of its own still running.
        const bool was = internalVis_;
        internalVis_ = true;
        setParent(nullptr, Qt::Window);
        internalVis_ = was;
    } else {
        removeFromFront(false);
    }
    unloading_ = false;
    if (!keepInstance_) release();
    return true;
}

void Form::release() {
    if (released_) return;
    released_ = true;
    auto& r = reg();
    if (hasKey_) {
        auto it = r.defaults.find(key_);
        if (it != r.defaults.end() && it->second == this) r.defaults.erase(it);
    }
    r.pending.push_back(this);
    if (depth_ == 0) postFlush();
}

void Form::Discard() {
    if (loaded_) Unload();
    if (loaded_) return;
    release();
}

void Form::flushReleased() {
    auto& r = reg();
    bool gone = false;
    for (bool again = true; again;) {
        again = false;
        for (Form* f : r.pending) {
            if (f->depth_ > 0) continue;
            eraseValue(r.pending, f);
            delete f;
            again = gone = true;
            break;
        }
    }
    if (gone) ReleaseUnshownPixels();
}

void Form::DiscardAll() {
    auto& r = reg();
    for (int guard = 0; !r.loaded.empty() && guard < 1000; ++guard) r.loaded.back()->unloadImpl(true);
    for (Form* f : std::vector<Form*>(r.all)) f->release();
    r.front.clear();
    r.active = nullptr;
    r.requested = nullptr;
    flushReleased();
}

std::vector<Form*> Form::Forms() { return reg().loaded; }
Form* Form::ActiveForm() { return reg().active; }
void Form::setFollowSystemActivation(bool on) { reg().followSystem = on; }

// -- the main window and the windows in front of it

void Form::setMainWindow(Form* main) {
    QPointer<Form> old = reg().mainWindow;
    reg().mainWindow = main;
    for (Form* f : {old.data(), main})
        if (f) f->applyWindowFlags();
}

Form* Form::MainWindow() { return reg().mainWindow; }

// Every other top-level window is a dialog transient for the main window: the window
// system keeps it in front of the main window, which stays maximized behind it.
void Form::attachToMainWindow() {
    Form* m = reg().mainWindow;
    if (!m || m == this || mdiChild_ || !isWindow()) return;
    if (!m->windowHandle()) m->winId();
    if (!windowHandle()) winId();
    if (windowHandle() && windowHandle()->transientParent() != m->windowHandle())
        windowHandle()->setTransientParent(m->windowHandle());
}

Form* Form::FrontWindowOver(const Form* f) {
    const auto& front = reg().front;
    for (auto it = front.rbegin(); it != front.rend(); ++it) {
        Form* g = *it;
        if (g && g != f && g->loaded_ && g->isWindow() && !g->isHidden() && g->isEnabled()) return g;
    }
    return nullptr;
}

void Form::bringFrontWindowForward() {
    Form* w = FrontWindowOver(this);
    if (!w) return;
    auto& r = reg();
    if (r.followSystem && r.active != w) {
        w->Show();
        return;
    }
    bringToFront(w);
    r.requested = w;
    r.requestedAt.start();
    w->activateWindow();
}

void Form::comeForward() {
    if (!loaded_ || isHidden()) return;
    if (frame_ || reg().active != this) {
        Show();
        return;
    }
    bringToFront(this);
    reg().requested = this;
    reg().requestedAt.start();
    activateWindow();
}

void Form::setCaption(const QString& c) {
    caption_ = c;
    setWindowTitle(c.isEmpty() ? QStringLiteral(" ") : c);
}

// -- geometry

QPoint Form::clientOriginPx() const { return menuBar_ ? QPoint(0, menuBar_->sizeHint().height()) : QPoint(); }

// Positions are those of the client area (for a top-level window, on the screen); the
// window system's border lies outside, so that a size set is the size found again.
// On a scaled window a value read back is the one set while its pixels stay as set.
int Form::Left() const { return x() == placePx_.x() && scale_ != 1.0 ? placeTw_.x() : PixelsToTwips(x(), scale_); }
int Form::Top() const { return y() == placePx_.y() && scale_ != 1.0 ? placeTw_.y() : PixelsToTwips(y(), scale_); }
int Form::Width() const {
    return width() == placePx_.width() && scale_ != 1.0 ? placeTw_.width() : PixelsToTwips(width(), scale_);
}
int Form::Height() const {
    return height() == placePx_.height() && scale_ != 1.0 ? placeTw_.height() : PixelsToTwips(height(), scale_);
}

void Form::Move(int left, int top, int w, int h) {
    const QRect r(TwipsPoint(left, top, scale_), TwipsSize(w, h, scale_).expandedTo(QSize(1, 1)));
    if (sizeFixed_) setFixedSize(r.size());  // the program may still size it
    setGeometry(r);
    placeTw_ = QRect(left, top, w, h);
    placePx_ = r;
}

// Everything already placed is placed again at the new factor: each control at the twips
// it has, fonts and pen widths grown by the ratio, what is drawn redrawn larger.
void Form::setScreenScale(double s) {
    if (!(s > 0) || s == scale_) return;
    const double ratio = s / scale_;
    struct Place {
        QPointer<QWidget> w;
        Control* c;
        QRect tw;
    };
    std::vector<Place> places;
    for (QWidget* w : findChildren<QWidget*>()) {
        auto* c = dynamic_cast<Control*>(w);
        if (c && c->form() == this) places.push_back({w, c, QRect(c->Left(), c->Top(), c->Width(), c->Height())});
    }
    const QRect me(Left(), Top(), Width(), Height());
    std::vector<QWidget*> fonts{this};
    for (QWidget* w : findChildren<QWidget*>()) fonts.push_back(w);
    for (QWidget* w : fonts) {
        if (auto* b = qobject_cast<QAbstractButton*>(w); b && !b->icon().isNull())
            b->setIconSize(ScaledSize(b->iconSize(), ratio));
        if (!w->testAttribute(Qt::WA_SetFont) || w->font().pointSizeF() <= 0) continue;
        QFont f = w->font();
        f.setPointSizeF(f.pointSizeF() * ratio);
        w->setFont(f);
    }
    scale_ = s;
    rescaleCanvas(ratio);
    for (const Place& p : places)
        if (p.w) p.c->placeAgain(p.tw, ratio);
    Move(me.x(), me.y(), me.width(), me.height());
}

// A window with a fixed border keeps the size the program gives it: the user cannot
// resize (nor, with most window managers, maximize) it.
void Form::fixBorderSize() {
    const bool fixe = (borderStyle_ == 1 || borderStyle_ == 3) && !mdiChild_ && isWindow() && windowState_ == 0 &&
                      this != reg().mainWindow;
    if (fixe)
        setFixedSize(size());
    else if (sizeFixed_)
        setMinimumSize(0, 0), setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    sizeFixed_ = fixe;
}

int Form::ScaleWidth() const {
    if (auto* m = qobject_cast<const MdiForm*>(this)) return PixelsToTwips(m->clientArea()->width(), scale_);
    return width() == placePx_.width() && scale_ != 1.0 ? placeTw_.width() : PixelsToTwips(width(), scale_);
}
int Form::ScaleHeight() const {
    if (auto* m = qobject_cast<const MdiForm*>(this)) return PixelsToTwips(m->clientArea()->height(), scale_);
    if (height() == placePx_.height() && scale_ != 1.0 && clientOriginPx().y() == 0) return placeTw_.height();
    return PixelsToTwips(height() - clientOriginPx().y(), scale_);
}

void Form::setWindowState(int s) {
    windowState_ = s;
    if (!loaded_ || isHidden()) return;
    if (frame_) {
        if (s == 2) setGeometry(frame_->clientArea()->rect());
        return;
    }
    if (s == 2 && !(QWidget::windowState() & Qt::WindowMaximized)) setGeometry(maximizedGeometry());
    QWidget::setWindowState(s == 2 ? Qt::WindowMaximized : s == 1 ? Qt::WindowMinimized : Qt::WindowNoState);
}

// Maximized is the screen's available area on every platform: left to itself, the
// offscreen platform (and a window manager that has not answered yet) keeps a window
// without a size of its own at the size of its contents, a menu bar alone. Set once,
// as the window becomes maximized; the window manager may then fit it to its frame.
QRect Form::maximizedGeometry() const {
    const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : geometry();
}

void Form::setBackColor(QColor c) {
    backColor_ = c;
    update();
}

void Form::setMousePointer(int p) {
    mousePointer_ = p;
    setCursor(CursorFor(p, mouseIcon_));
}

void Form::setMouseIcon(const QCursor& c) {
    mouseIcon_ = c;
    if (mousePointer_ == 99) setCursor(c);
}

void Form::setPicture(const Picture& p) {
    picture_ = p;
    update();
}

void Form::setBorderStyle(int s) {
    borderStyle_ = s;
    applyWindowFlags();
}
void Form::setAlwaysOnTop(bool on) {
    onTop_ = on;
    applyWindowFlags();
}
void Form::setCloseBox(bool on) {
    closeBox_ = on;
    applyWindowFlags();
}
void Form::setMinMaxButtons(bool minButton, bool maxButton) {
    minButton_ = minButton;
    maxButton_ = maxButton;
    applyWindowFlags();
}

void Form::applyWindowFlags() {
    if (mdiChild_ || !isWindow()) return;
    Qt::WindowFlags f = this == reg().mainWindow ? Qt::Window : Qt::Dialog;
    if (borderStyle_ == 0) {
        f |= Qt::FramelessWindowHint;
    } else {
        f |= Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint;
        if (closeBox_) f |= Qt::WindowCloseButtonHint;
        if (minButton_ && borderStyle_ == 2) f |= Qt::WindowMinimizeButtonHint;
        if (maxButton_ && borderStyle_ == 2) f |= Qt::WindowMaximizeButtonHint;
        if (borderStyle_ != 2) f |= Qt::MSWindowsFixedSizeDialogHint;
    }
    if (keptOnTop()) f |= Qt::WindowStaysOnTopHint;
    if (f == windowFlags()) return;
    const bool shown = !isHidden();
    const bool was = internalVis_;
    internalVis_ = true;
    setWindowFlags(f);  // hides the window
    if (shown) QWidget::setVisible(true);
    internalVis_ = was;
}

bool Form::keptOnTop() const { return onTop_ && reg().questions == 0; }

// A window on the screen changes its layer in place: setting the widget's flags again
// would unmap and map it, and the window system would hand it the focus.
void Form::applyOnTop() {
    if (mdiChild_ || !isWindow() || bool(windowFlags() & Qt::WindowStaysOnTopHint) == keptOnTop()) return;
    if (isHidden() || !windowHandle()) {
        applyWindowFlags();
        return;
    }
    Qt::WindowFlags f = windowFlags();
    f.setFlag(Qt::WindowStaysOnTopHint, keptOnTop());
    overrideWindowFlags(f);
    windowHandle()->setFlags(f);
}

QuestionOpen::QuestionOpen() {
    if (reg().questions++ > 0) return;
    for (Form* f : std::vector<Form*>(reg().loaded)) f->applyOnTop();
}

QuestionOpen::~QuestionOpen() {
    if (--reg().questions > 0) return;
    for (Form* f : std::vector<Form*>(reg().loaded)) f->applyOnTop();
}

bool QuestionOpen::any() { return reg().questions > 0; }

QMenuBar* Form::MenuBar() {
    if (menuBar_) return menuBar_;
    menuBar_ = new QMenuBar(this);
    menuBar_->setNativeMenuBar(false);
    const int h = menuBar_->sizeHint().height();
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (w != menuBar_) w->move(w->pos() + QPoint(0, h));
    layoutDocked();
    return menuBar_;
}

void Form::dock(QWidget* w, int align) {
    docked_.emplace_back(w, align);
    layoutDocked();
}

void Form::layoutDocked() {
    int top = 0;
    if (menuBar_) {
        const int h = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, width(), h);
        top = h;
    }
    int bottom = height();
    for (auto& [w, align] : docked_) {
        if (!w || w->isHidden()) continue;
        const int h = std::max(w->sizeHint().height(), w->minimumHeight());
        if (align == 1) {
            w->setGeometry(0, top, width(), h);
            top += h;
        } else if (align == 2) {
            bottom -= h;
            w->setGeometry(0, bottom, width(), h);
        }
    }
    if (auto* m = qobject_cast<MdiForm*>(this)) {
        m->client_->setGeometry(0, top, width(), std::max(0, bottom - top));
        for (Form* c : m->children())
            if (c->windowState_ == 2) c->setGeometry(m->client_->rect());
    }
}

QImage Form::GrabClient() { return grab().toImage(); }

QWidget* Form::userClickAtPixel(QPoint px) {
    QWidget* under = childAt(px);
    QPointer<QWidget> target(under ? under : this);
    const QPointF local = target->mapFrom(this, QPointF(px));
    for (auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        if (!target) break;
        QMouseEvent e(type, local, target->mapToGlobal(local), Qt::LeftButton,
                      type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(target, &e);
    }
    return under;
}

// -- events

void Form::paintEvent(QPaintEvent* e) {
    canvasPainting_ = true;
    if (loaded_) {
        guarded([this] { Form_Paint(); });
    }
    canvasPainting_ = false;
    QPainter p(this);
    paintCanvas(p, e->rect());
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutDocked();
    if (loaded_) {
        guarded([this] { Form_Resize(); });
    }
}


void Form::mouse(QMouseEvent* e, int kind) {
    if (!loaded_) return;
    const QPointF pos = e->position() - QPointF(clientOriginPx());
    const float X = float(PixelsToTwipsF(pos.x(), scale_)), Y = float(PixelsToTwipsF(pos.y(), scale_));
    const int shift = shiftOf(e->modifiers());
    guarded([&] {
        if (kind == 0) {
            pressed_ = true;
            Form_MouseDown(buttonOf(e->button()), shift, X, Y);
        } else if (kind == 1) {
            Form_MouseMove(buttonOf(e->buttons()), shift, X, Y);
        } else {
            const bool click = pressed_ && e->button() == Qt::LeftButton && rect().contains(e->position().toPoint());
            pressed_ = false;
            Form_MouseUp(buttonOf(e->button()), shift, X, Y);
            if (click && loaded_) Form_Click();
        }
    });
}

void Form::mousePressEvent(QMouseEvent* e) { mouse(e, 0); }
void Form::mouseMoveEvent(QMouseEvent* e) { mouse(e, 1); }
void Form::mouseReleaseEvent(QMouseEvent* e) { mouse(e, 2); }

void Form::keyPressEvent(QKeyEvent* e) {
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool escape = e->key() == Qt::Key_Escape;
    if (enter || escape) {
        for (CommandButton* b : findChildren<CommandButton*>()) {
            if ((enter ? b->Default() : b->Cancel()) && b->isEnabled() && b->isVisible()) {
                b->click();
                return;
            }
        }
        if (escape && escapeCloses_ && loaded_) {
            close();
            return;
        }
    }
    QWidget::keyPressEvent(e);
}

// A window that offers no minimise box is never left minimised: the window manager may
// still minimise it (a key, its window menu), and with it the main window it belongs to,
// leaving nothing on the screen and the main window held by a window out of sight. Both
// come back at once.
void Form::changeEvent(QEvent* e) {
    QWidget::changeEvent(e);
    if (e->type() != QEvent::WindowStateChange || !isWindow() || !loaded_) return;
    if (!(QWidget::windowState() & Qt::WindowMinimized) || (minButton_ && borderStyle_ == 2)) return;
    if (windowState_ == 1) return;  // the program's own choice
    QMetaObject::invokeMethod(
        this,
        [this] {
            for (Form* f : {this, reg().mainWindow.data()}) {
                if (!f || !f->loaded_ || f->isHidden() || !(f->QWidget::windowState() & Qt::WindowMinimized)) continue;
                f->QWidget::setWindowState(f->QWidget::windowState() & ~Qt::WindowMinimized);
            }
        },
        Qt::QueuedConnection);
}

bool Form::event(QEvent* e) {
    if (e->type() == QEvent::Close) {
        // The close box: the window unloads itself (Form_QueryUnload and Form_Unload may
        // cancel). A disabled window is held by another, which is shown instead.
        e->ignore();
        if (!loaded_) return true;
        if (!isEnabled()) {
            bringFrontWindowForward();
            return true;
        }
        int cancel = 0;
        guarded([&] { Form_QueryUnload(cancel, 0); });
        if (!cancel && loaded_ && !released_) Unload();
        return true;
    }
    return QWidget::event(e);
}

}  // namespace plat
