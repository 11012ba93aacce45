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

namespace plat {

// ---------------------------------------------------------------- colours

QColor QBColor(int n) {
    static constexpr int kPalette[16][3] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255}};
    if (n < 0 || n > 15) return QColor(0, 0, 0);
    return QColor(kPalette[n][0], kPalette[n][1], kPalette[n][2]);
}

// ---------------------------------------------------------------- mouse pointers

QCursor CursorFor(int mousePointer, const QCursor& mouseIcon) {
    struct Entry { int value; Qt::CursorShape shape; };
    static constexpr Entry kShapes[] = {
        {1, Qt::ArrowCursor},     {2, Qt::CrossCursor},     {3, Qt::IBeamCursor},   {5, Qt::SizeAllCursor},
        {6, Qt::SizeBDiagCursor}, {7, Qt::SizeVerCursor},   {8, Qt::SizeFDiagCursor}, {9, Qt::SizeHorCursor},
        {10, Qt::UpArrowCursor},  {11, Qt::WaitCursor},     {12, Qt::ForbiddenCursor}, {13, Qt::BusyCursor},
        {14, Qt::WhatsThisCursor}, {15, Qt::SizeAllCursor}, {16, Qt::PointingHandCursor}};
    if (mousePointer == 99) return mouseIcon;
    for (const auto& e : kShapes)
        if (e.value == mousePointer) return QCursor(e.shape);
    return QCursor(Qt::ArrowCursor);
}

QCursor HandCursor() { return QCursor(Qt::PointingHandCursor); }

// ---------------------------------------------------------------- registry

struct FormRegistry {
    std::map<std::type_index, Form*> defaults;
    std::vector<Form*> all;            // every live window object
    std::vector<Form*> loaded;         // loaded windows, in load order
    std::vector<QPointer<Form>> front;  // shown top-level windows, the active one last
    QPointer<Form> active;
    std::vector<Form*> pending;  // released, waiting for their handlers to return
    bool flushPosted = false;
    bool followSystem = true;
    QPointer<Form> requested;  // our last activation request to the window system
    QElapsedTimer requestedAt;
    QPointer<MdiForm> lastFrame;
    std::function<MdiForm*()> frameProvider;
    QPointer<Form> mainWindow;
};

namespace {
// The offscreen platform of the tests cannot stack windows and says so each time.
void bringToFront(QWidget* w) {
    static const bool canRaise = QGuiApplication::platformName() != QLatin1String("offscreen");
    if (canRaise || !w->isWindow()) w->raise();
}

FormRegistry& reg() {
    static FormRegistry* r = new FormRegistry;  // lives for the run
    return *r;
}

template <class V, class T>
void eraseValue(V& v, const T& x) {
    v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

Form* owningForm(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<Form*>(o)) return f;
    return nullptr;
}

void postFlush() {
    if (reg().flushPosted || !qApp) return;
    reg().flushPosted = true;
    QMetaObject::invokeMethod(
        qApp,
        [] {
            reg().flushPosted = false;
            Form::flushReleased();
        },
        Qt::QueuedConnection);
}

// Follows the window system's activation and the user's clicks into child windows.
class ActivationFilter : public QObject {
public:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::WindowActivate) {
            auto* f = qobject_cast<Form*>(o);
            if (f && f->isWindow() && f->IsLoaded() && f->isVisible()) {
                // A window disabled while another holds it (the main menu under the group
                // editor): the user reaching for it is sent to the window holding it.
                if (!f->isEnabled())
                    f->bringFrontWindowForward();
                else
                    systemActivated(f);
            }
        } else if (e->type() == QEvent::MouseButtonPress && o->isWidgetType()) {
            auto* top = qobject_cast<Form*>(static_cast<QWidget*>(o)->window());
            if (top && !top->isEnabled() && top->IsLoaded()) {
                top->bringFrontWindowForward();
                return false;
            }
            for (Form* f = owningForm(o); f; f = owningForm(f->parent())) {
                if (f->isMdiChild() && f->mdiFrame() && f->IsLoaded()) {
                    if (f->mdiFrame()->ActiveChild() != f) f->Show();
                    break;
                }
            }
        }
        return false;
    }

private:
    static void systemActivated(Form* f) {
        auto& r = reg();
        if (!r.followSystem) return;
        if (f == r.active) {
            if (f == r.requested) r.requested = nullptr;
            return;
        }
        // An activation we asked for is still on its way: an older one arriving now is stale.
        if (r.requested && r.requested != f && r.requestedAt.isValid() && r.requestedAt.elapsed() < 1000) return;
        f->Show();
    }
};

bool g_setup = false;
void ensureSetup() {
    if (g_setup) return;
    g_setup = true;
    static constexpr const char* kFonts[][2] = {{"MS Sans Serif", "Liberation Sans"},
                                                {"Microsoft Sans Serif", "Liberation Sans"},
                                                {"Arial", "Liberation Sans"},
                                                {"Times New Roman", "Liberation Serif"},
                                                {"Courier New", "Liberation Mono"}};
    for (const auto& f : kFonts) QFont::insertSubstitution(f[0], f[1]);
    Pump::instance().setTickRunner([](Timer& t, const std::function<void()>& tick) {
        if (Form* f = owningForm(t.parent())) {
            HandlerGuard g(f);
            tick();
        } else {
            tick();
        }
    });
    if (qApp) qApp->installEventFilter(new ActivationFilter);
}
}  // namespace

void SetupToolkit() { ensureSetup(); }

namespace detail {
Form* findDefault(std::type_index k) {
    auto it = reg().defaults.find(k);
    return it == reg().defaults.end() ? nullptr : it->second;
}
void adoptDefault(std::type_index k, Form* f) {
    reg().defaults[k] = f;
    f->setDefaultKey(k);
}
}  // namespace detail

// ---------------------------------------------------------------- handler guard

HandlerGuard::HandlerGuard(Form* f) : f_(f) {
    if (f_) ++f_->depth_;
}

HandlerGuard::~HandlerGuard() {
    if (f_ && --f_->depth_ == 0 && f_->released_) postFlush();
}

// ---------------------------------------------------------------- canvas

void Canvas::ensureCanvas() { ensureCanvas(QRect()); }

void Canvas::ensureCanvas(const QRect& needPx) {
    constexpr int kMax = 4096;
    const QWidget* w = canvasWidget();
    const QPoint o = canvasOrigin();
    int cw = std::max({drawn_.width(), w->width() - o.x(), needPx.isValid() ? needPx.right() + 1 : 0});
    int ch = std::max({drawn_.height(), w->height() - o.y(), needPx.isValid() ? needPx.bottom() + 1 : 0});
    cw = std::clamp(cw, 1, kMax);
    ch = std::clamp(ch, 1, kMax);
    if (!drawn_.isNull() && cw == drawn_.width() && ch == drawn_.height()) return;
    QImage grown(cw, ch, QImage::Format_ARGB32_Premultiplied);
    grown.fill(Qt::transparent);
    if (!drawn_.isNull()) {
        QPainter p(&grown);
        p.drawImage(0, 0, drawn_);
    }
    drawn_ = std::move(grown);
}

void Canvas::changed() {
    if (!canvasPainting_) canvasWidget()->update();
}

QPainter* Canvas::begin(QPainter& p, QColor color) {
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(color.isValid() ? color : drawColor_, drawWidth_);
    if (drawWidth_ > 1) {
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
    }
    p.setPen(pen);
    return &p;
}

void Canvas::Cls() {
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
    for (const auto& pt : pts) poly << TwipsPoint(pt.x(), pt.y());
    ensureCanvas(poly.boundingRect().adjusted(0, 0, drawWidth_, drawWidth_));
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

void Canvas::Box(double x1, double y1, double x2, double y2, QColor color) {
    const QRect r = QRect(TwipsPoint(x1, y1), TwipsPoint(x2, y2)).normalized();
    ensureCanvas(r.adjusted(0, 0, drawWidth_, drawWidth_));
    QPainter p(&drawn_);
    begin(p, color);
    p.drawRect(r.adjusted(0, 0, -1, -1));
    changed();
}

void Canvas::FillBox(double x1, double y1, double x2, double y2, QColor color) {
    const QRect r = QRect(TwipsPoint(x1, y1), TwipsPoint(x2, y2)).normalized();
    ensureCanvas(r);
    QPainter p(&drawn_);
    p.fillRect(r, color.isValid() ? color : drawColor_);
    changed();
}

void Canvas::Circle(double x, double y, double radius, QColor color) {
    const QPoint c = TwipsPoint(x, y);
    const int r = TwipsToPixels(radius);
    ensureCanvas(QRect(c.x() - r, c.y() - r, 2 * r + drawWidth_ + 1, 2 * r + drawWidth_ + 1));
    QPainter p(&drawn_);
    begin(p, color);
    p.drawEllipse(c, r, r);
    changed();
}

void Canvas::PSet(double x, double y, QColor color) {
    const QPoint c = TwipsPoint(x, y);
    ensureCanvas(QRect(c, QSize(1, 1)));
    if (drawn_.rect().contains(c)) drawn_.setPixelColor(c, color.isValid() ? color : drawColor_);
    CurrentX = x;
    CurrentY = y;
    changed();
}

void Canvas::PaintPicture(const Picture& pic, double x, double y, double width, double height) {
    if (pic.isNull()) return;
    const QPoint at = TwipsPoint(x, y);
    const QSize size = (width > 0 && height > 0) ? TwipsSize(width, height) : pic.size();
    ensureCanvas(QRect(at, size));
    QPainter p(&drawn_);
    pic.paint(p, at, (width > 0 && height > 0) ? size : QSize());
    changed();
}

void Canvas::Print(const QString& text) {
    const QFontMetrics fm(canvasWidget()->font());
    const QPoint at = TwipsPoint(CurrentX, CurrentY);
    ensureCanvas(QRect(at, QSize(fm.horizontalAdvance(text) + 1, fm.height())));
    QPainter p(&drawn_);
    p.setFont(canvasWidget()->font());
    p.setPen(drawColor_);
    p.drawText(at.x(), at.y() + fm.ascent(), text);
    CurrentX = 0;
    CurrentY += PixelsToTwips(fm.height());
    changed();
}

void Canvas::Draw(const std::function<void(QPainter&)>& paint) {
    ensureCanvas();
    QPainter p(&drawn_);
    paint(p);
    changed();
}

void Canvas::paintCanvas(QPainter& p, const QRect&) const {
    const QPoint o = canvasOrigin();
    const QWidget* w = canvasWidget();
    p.fillRect(QRect(o, w->size()), canvasBackColor());
    const Picture pic = canvasPicture();
    if (!pic.isNull()) pic.paint(p, o);
    if (!drawn_.isNull()) p.drawImage(o, drawn_);
}

QColor Canvas::Point(double x, double y) const {
    const QPoint at = TwipsPoint(x, y);
    QImage one(1, 1, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&one);
    p.translate(-at);
    p.fillRect(QRect(at, QSize(1, 1)), canvasBackColor());
    const Picture pic = canvasPicture();
    if (!pic.isNull()) pic.paint(p, QPoint(0, 0));
    if (!drawn_.isNull()) p.drawImage(0, 0, drawn_);
    p.end();
    return one.pixelColor(0, 0);
}

QImage Canvas::Composite() const {
    const QWidget* w = canvasWidget();
    const QSize size = w->size() - QSize(canvasOrigin().x(), canvasOrigin().y());
    QImage img(size.expandedTo(QSize(1, 1)), QImage::Format_ARGB32_Premultiplied);
    QPainter p(&img);
    p.fillRect(img.rect(), canvasBackColor());
    const Picture pic = canvasPicture();
    if (!pic.isNull()) pic.paint(p, QPoint(0, 0));
    if (!drawn_.isNull()) p.drawImage(0, 0, drawn_);
    return img;
}

// ---------------------------------------------------------------- Form

Form::Form(QWidget* parent) : QWidget(parent) {
    ensureSetup();
    reg().all.push_back(this);
    setFont(QFont("MS Sans Serif", 8));
    setAttribute(Qt::WA_DeleteOnClose, false);
    setFocusPolicy(Qt::StrongFocus);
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
    HandlerGuard g(this);
    Form_Initialize();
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
    HandlerGuard g(this);
    Form_Load();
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
    if (reg().active != this) {
        reg().requested = this;
        reg().requestedAt.start();
        activateWindow();
    }
    activateTop();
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
    HandlerGuard g(this);
    Form_Activate();
}

void Form::fireDeactivate() {
    if (!loaded_) return;
    HandlerGuard g(this);
    Form_Deactivate();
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
    Form_Unload(cancel);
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
    for (bool again = true; again;) {
        again = false;
        for (Form* f : r.pending) {
            if (f->depth_ > 0) continue;
            eraseValue(r.pending, f);
            delete f;
            again = true;
            break;
        }
    }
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
int Form::Left() const { return PixelsToTwips(x()); }
int Form::Top() const { return PixelsToTwips(y()); }
int Form::Width() const { return PixelsToTwips(width()); }
int Form::Height() const { return PixelsToTwips(height()); }

void Form::Move(int left, int top, int w, int h) {
    const QRect r(TwipsPoint(left, top), TwipsSize(w, h).expandedTo(QSize(1, 1)));
    if (sizeFixed_) setFixedSize(r.size());  // the program may still size it
    setGeometry(r);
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
    if (auto* m = qobject_cast<const MdiForm*>(this)) return PixelsToTwips(m->clientArea()->width());
    return PixelsToTwips(width());
}
int Form::ScaleHeight() const {
    if (auto* m = qobject_cast<const MdiForm*>(this)) return PixelsToTwips(m->clientArea()->height());
    return PixelsToTwips(height() - clientOriginPx().y());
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
    if (onTop_) f |= Qt::WindowStaysOnTopHint;
    if (f == windowFlags()) return;
    const bool shown = !isHidden();
    const bool was = internalVis_;
    internalVis_ = true;
    setWindowFlags(f);  // hides the window
    if (shown) QWidget::setVisible(true);
    internalVis_ = was;
}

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

// -- events

void Form::paintEvent(QPaintEvent* e) {
    canvasPainting_ = true;
    if (loaded_) {
        HandlerGuard g(this);
        Form_Paint();
    }
    canvasPainting_ = false;
    QPainter p(this);
    paintCanvas(p, e->rect());
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    layoutDocked();
    if (loaded_) {
        HandlerGuard g(this);
        Form_Resize();
    }
}

namespace {
int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
}  // namespace

void Form::mouse(QMouseEvent* e, int kind) {
    if (!loaded_) return;
    const QPointF pos = e->position() - QPointF(clientOriginPx());
    const float X = float(pos.x() * kTwipsPerPixel), Y = float(pos.y() * kTwipsPerPixel);
    const int shift = shiftOf(e->modifiers());
    HandlerGuard g(this);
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
    }
    QWidget::keyPressEvent(e);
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
        {
            HandlerGuard g(this);
            Form_QueryUnload(cancel, 0);
        }
        if (!cancel && loaded_ && !released_) Unload();
        return true;
    }
    return QWidget::event(e);
}

// ---------------------------------------------------------------- MdiForm

MdiForm::MdiForm(QWidget* parent) : Form(parent), client_(new QWidget(this)) {
    client_->setObjectName("MdiClient");
    client_->setAutoFillBackground(true);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, QColor(128, 128, 128));
    client_->setPalette(pal);
    reg().lastFrame = this;
    layoutDocked();
}

MdiForm::~MdiForm() {
    // Child windows never die with the frame: they are released on their own.
    for (Form* f : client_->findChildren<Form*>(Qt::FindDirectChildrenOnly)) {
        f->frame_ = nullptr;
        f->internalVis_ = true;
        f->setParent(nullptr, Qt::Window);
        f->internalVis_ = false;
    }
}

MdiForm* MdiForm::current() {
    if (reg().frameProvider) return reg().frameProvider();
    return reg().lastFrame;
}

void MdiForm::setProvider(std::function<MdiForm*()> provider) { reg().frameProvider = std::move(provider); }

void MdiForm::setBackColor(QColor c) {
    Form::setBackColor(c);
    QPalette pal = client_->palette();
    pal.setColor(QPalette::Window, c);
    client_->setPalette(pal);
}

std::vector<Form*> MdiForm::children() const {
    std::vector<Form*> out;
    for (Form* f : reg().loaded)
        if (f->frame_ == this) out.push_back(f);
    return out;
}

Form* MdiForm::ActiveChild() const { return activeChild_; }

bool MdiForm::unloadChildren() {
    for (Form* f : children()) {
        f->Unload();
        if (f->IsLoaded()) return false;
    }
    return true;
}

void MdiForm::resizeEvent(QResizeEvent* e) { Form::resizeEvent(e); }

void MdiForm::addChild(Form* f) {
    eraseValue(order_, QPointer<Form>(f));
    order_.emplace_back(f);
}

void MdiForm::activateChild(Form* f) {
    addChild(f);
    if (activeChild_ == f) return;
    QPointer<Form> prev = activeChild_;
    activeChild_ = f;
    if (prev && prev->IsLoaded()) prev->fireDeactivate();
    f->fireActivate();
}

void MdiForm::removeChild(Form* f) {
    eraseValue(order_, QPointer<Form>(f));
    if (activeChild_ != f) return;
    activeChild_ = nullptr;
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
        Form* c = *it;
        if (c && c->IsLoaded() && !c->isHidden()) {
            activeChild_ = c;
            bringToFront(c);
            c->fireActivate();
            return;
        }
    }
}

}  // namespace plat
