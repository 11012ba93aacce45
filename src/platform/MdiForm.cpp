#include "platform/Form.h"

#include <QApplication>
#include <QGuiApplication>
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
#include <optional>

#include "platform/Controls.h"

#include "platform/Interne.h"

namespace plat {

using namespace interne;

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

namespace {
// The frame the window system gives a maximized window of this program: that of `propre`
// once it is framed; before (the window system frames a window a moment after it is
// shown), that of another window of the program it has framed, a maximized one first:
// the same title bar and borders. Nothing when none is known.
std::optional<QMargins> MargesSysteme(const QWindow* propre) {
    if (propre && propre->isVisible() && !propre->frameMargins().isNull()) return propre->frameMargins();
    std::optional<QMargins> autre;
    for (const QWindow* w : QGuiApplication::topLevelWindows()) {
        if (w == propre || !w->isVisible() || w->frameMargins().isNull()) continue;
        if (w->windowStates() & Qt::WindowMaximized) return w->frameMargins();
        if (!autre) autre = w->frameMargins();
    }
    return autre;
}
}  // namespace

QSize MdiForm::ClientSize() const {
    QSize room = size();
    // Restored by the user through the window system, the frame has its own size.
    if (windowState_ == 2 && (isHidden() || (QWidget::windowState() & Qt::WindowMaximized))) {
        // Maximized: the work area less the frame, whether the window system has framed
        // the window yet or not, so that the first child laid out as the frame appears
        // has the room of those laid out later.
        const QScreen* s = screen() ? screen() : QGuiApplication::primaryScreen();
        if (s) {
            room = s->availableGeometry().size();
            if (const std::optional<QMargins> m = MargesSysteme(windowHandle())) {
                room -= QSize(m->left() + m->right(), m->top() + m->bottom());
            } else {
                // No window framed yet: room for a title bar where a window system frames windows.
                static const bool cadreSysteme = QGuiApplication::platformName() != QLatin1String("offscreen");
                if (cadreSysteme) room -= QSize(0, 30);
            }
        }
    }
    int barres = menuBar_ ? menuBar_->sizeHint().height() : 0;
    for (const auto& [w, align] : docked_)
        if (w && !w->isHidden() && (align == 1 || align == 2)) barres += std::max(w->sizeHint().height(), w->minimumHeight());
    return room - QSize(0, barres);
}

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
