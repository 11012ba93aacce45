#include "platform/Form.h"

#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleWidget>
#include <QApplication>
#include <QElapsedTimer>
#include <QFont>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QScreen>
#include <QStyleOption>
#include <QTextEdit>
#include <QThread>
#include <QWindow>

#include <algorithm>
#include <map>

#include "platform/Accessibility.h"
#include "platform/Controls.h"

#include "platform/Interne.h"
#include "platform/Pump.h"
#include "platform/Records.h"

namespace plat {

using namespace interne;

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

// ---------------------------------------------------------------- registry and set-up

namespace interne {

FormRegistry& reg() {
    static FormRegistry* r = new FormRegistry;  // lives for the run
    return *r;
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

}  // namespace interne

namespace {

// Follows the window system's activation and the user's clicks into child windows.
class ActivationFilter : public QObject {
public:
    using QObject::QObject;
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
        f->activatedBySystem();
    }
};

// A key held with Alt is a command, never a character: when no access key took it (one
// whose control is hidden or disabled, a letter no caption declares), the box that has
// the keyboard does not type its letter. Qt's boxes type nothing held with Ctrl alone,
// and keep their editing commands (copy, paste, undo).
class FiltreCombinaisons : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress || !o->isWidgetType()) return false;
        const auto* k = static_cast<QKeyEvent*>(e);
        if (!(k->modifiers() & Qt::AltModifier)) return false;
        const QString t = k->text();
        return !t.isEmpty() && t.at(0).isPrint() && estUneBoite(static_cast<QWidget*>(o));
    }

private:
    static bool estUneBoite(QWidget* w) {
        if (auto* l = qobject_cast<QLineEdit*>(w)) return !l->isReadOnly();
        if (auto* p = qobject_cast<QPlainTextEdit*>(w)) return !p->isReadOnly();
        if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
        return qobject_cast<QAbstractSpinBox*>(w) != nullptr;
    }
};

bool g_setup = false;

}  // namespace

namespace {
// The program's style: the platform's own, but for the picture of the button a menu bar
// shows when its entries overflow ("»"), which is drawn here. The style's own picture
// is a file, and reading it makes Qt load every image-format plugin at the start of
// the program, when the main menu's bar is made.
class StyleProgramme : public QProxyStyle {
public:
    QIcon standardIcon(StandardPixmap sp, const QStyleOption* opt, const QWidget* w) const override {
        if (sp != SP_ToolBarHorizontalExtensionButton) return QProxyStyle::standardIcon(sp, opt, w);
        QPixmap chevrons(16, 16);
        chevrons.fill(Qt::transparent);
        QPainter p(&chevrons);
        p.setRenderHint(QPainter::Antialiasing, true);
        p.setPen(QPen(QColor(60, 60, 60), 1.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        for (double x : {4.0, 9.0}) p.drawPolyline(QPolygonF{{x, 4.5}, {x + 3.5, 8.0}, {x, 11.5}});
        return QIcon(chevrons);
    }

    // The focus shows plainly where the keyboard is: on a button, even one whose picture
    // covers it whole (the page arrows of the courses), a frame in the highlight colour;
    // on the menu bar, the title the Alt key or the arrows reached, highlighted as when
    // its list is open.
    void drawControl(ControlElement ce, const QStyleOption* opt, QPainter* p, const QWidget* w) const override {
        if (ce == CE_MenuBarItem && (opt->state & State_Selected) && !(opt->state & State_Sunken) && w &&
            w->hasFocus()) {
            if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(opt)) {
                QStyleOptionMenuItem choisi = *item;
                choisi.state |= State_Sunken;
                QProxyStyle::drawControl(ce, &choisi, p, w);
                return;
            }
        }
        QProxyStyle::drawControl(ce, opt, p, w);
        if (ce == CE_PushButton) marqueFocus(opt, p);
    }
    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w) const override {
        QProxyStyle::drawComplexControl(cc, opt, p, w);
        if (cc == CC_ToolButton) marqueFocus(opt, p);
    }

private:
    static void marqueFocus(const QStyleOption* opt, QPainter* p) {
        // Also where the program put the keyboard (SUITE when the lesson waits for it),
        // before any key was pressed in the window.
        if (!(opt->state & State_HasFocus)) return;
        p->save();
        p->setRenderHint(QPainter::Antialiasing, false);
        p->setBrush(Qt::NoBrush);
        p->setPen(QPen(opt->palette.color(QPalette::Highlight), 2));
        p->drawRect(QRectF(opt->rect).adjusted(2, 2, -2, -2));
        p->setPen(QPen(Qt::black, 1, Qt::DotLine));
        p->drawRect(QRectF(opt->rect).adjusted(3.5, 3.5, -4.5, -4.5));
        p->restore();
    }
};

// A panel of a status bar reads as a text: what it shows.
class PanelAccessible : public QAccessibleWidget {
public:
    explicit PanelAccessible(Panel* p) : QAccessibleWidget(p, QAccessible::StaticText) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return static_cast<const Panel*>(widget())->SpokenText();
    }
};

// A text box is its editor to a screen reader: the box around it hands the keyboard on
// at once and is read under the editor's name, not as a nameless stop of its own.
class TextBoxAccessible : public QAccessibleWidget {
public:
    explicit TextBoxAccessible(TextBox* t) : QAccessibleWidget(t, QAccessible::Client) {}
    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        QAccessibleInterface* e = QAccessible::queryAccessibleInterface(static_cast<const TextBox*>(widget())->editor());
        return e ? e->text(QAccessible::Name) : QString();
    }
    QAccessible::State state() const override {
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = false;
        st.focused = false;
        return st;
    }
};

QAccessibleInterface* accessibleOf(const QString&, QObject* o) {
    if (auto* p = qobject_cast<Panel*>(o)) return new PanelAccessible(p);
    if (auto* b = dynamic_cast<StatusBar*>(o)) return new QAccessibleWidget(b, QAccessible::StatusBar);
    if (auto* t = dynamic_cast<TextBox*>(o)) return new TextBoxAccessible(t);
    return nullptr;
}
}  // namespace

namespace {
// A save waiting for the lock another post holds: the program shows that it is busy and
// repaints, but handles nothing else meanwhile (what a screen reader asks to do waits too).
class AttenteAffichee final : public AttenteVerrou {
public:
    AttenteAffichee() {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        placerRelaisLecteur();
    }
    ~AttenteAffichee() override { QApplication::restoreOverrideCursor(); }
    void attendre(int ms) override { Pump::instance().waitHoldingHandlers(ms); }
};
}  // namespace

namespace interne {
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
    QAccessible::installFactory(accessibleOf);
    setAttenteVerrou([]() -> std::unique_ptr<AttenteVerrou> {
        if (!qApp || QThread::currentThread() != qApp->thread()) return nullptr;
        return std::make_unique<AttenteAffichee>();
    });
    if (qApp) {
        QApplication::setStyle(new StyleProgramme);
        qApp->installEventFilter(new ActivationFilter(qApp));  // goes with the application
        qApp->installEventFilter(new FiltreCombinaisons(qApp));
    }
    installAccessibility();
}
}  // namespace interne

void SetupToolkit() { ensureSetup(); }

// ---------------------------------------------------------------- screen scale

namespace {
bool g_scaling = false;
double g_fixedScale = 0;
}  // namespace

void SetScreenScaling(bool on) { g_scaling = on; }
bool ScreenScaling() { return g_scaling; }
void SetFixedScreenScale(double s) { g_fixedScale = s > 0 ? s : 0; }

double ScreenScaleFor(QSize availablePx, QSize designPx) {
    if (!g_scaling) return 1.0;
    if (g_fixedScale > 0) return g_fixedScale;
    if (availablePx.isEmpty() || designPx.isEmpty()) return 1.0;
    return std::min(double(availablePx.width()) / designPx.width(), double(availablePx.height()) / designPx.height());
}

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
    Pump::instance().handlerStarts();
}

HandlerGuard::~HandlerGuard() {
    if (f_ && --f_->depth_ == 0 && f_->released_) postFlush();
}

}  // namespace plat
