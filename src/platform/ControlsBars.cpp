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

#include "platform/Interne.h"

namespace plat {

using namespace interne;

// ---------------------------------------------------------------- menus

Menu::Menu(Form* form, const QString& name, const QString& caption, Menu* parent)
    : QObject(parent ? static_cast<QObject*>(parent) : form), form_(form), parent_(parent), action_(new QAction(caption, this)) {
    setObjectName(name);
    action_->setObjectName(name);
    if (caption == "-") {
        action_->setSeparator(true);
        action_->setText(QString());  // a separator with a text shows it beside the line
    }
    if (parent) {
        parent->ensureMenu()->addAction(action_);
        parent->entries_.push_back(this);
    } else {
        form->MenuBar()->addAction(action_);
    }
    // An entry without sub-entries acts when chosen, on the menu bar as in a drop-down.
    // Chosen without its drop-down having opened (a screen reader's Press), it is chosen
    // as a user does it: each enclosing menu's Click first, then its own.
    connect(action_, &QAction::triggered, this, [this] {
        if (menu_) return;
        // Chosen on the menu bar at the keyboard (Alt, the arrows, Enter): the bar gives
        // the keyboard back to where it was before it acts, so that what the entry opens
        // and closes leaves the focus there, not on a bar with nothing highlighted.
        if (!parent_) {
            QMenuBar* barre = form_->MenuBar();
            if (barre && barre->hasFocus()) {
                QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
                QCoreApplication::sendEvent(barre, &echap);
            }
        }
        if (parent_ && !parent_->listeOuverte_)
            choose();
        else
            fireClick();
    });
}

// The drop-down comes with the first sub-entry: an entry of the menu bar that has none
// (such as "Quitter") acts at once instead of opening an empty list.
QMenu* Menu::ensureMenu() {
    if (menu_) return menu_;
    menu_ = new QMenu(form_);
    action_->setMenu(menu_);
    connect(menu_, &QMenu::aboutToShow, this, [this] {
        Form* avant = Form::ActiveForm();
        listeOuverte_ = true;
        fireClick();
        // A window opened as the list opens (the sign-in under "Exercices") would lose
        // the keyboard to this window when the list closes: it gets it back then.
        QPointer<Form> ouverte = Form::ActiveForm();
        if (!ouverte || ouverte == avant || ouverte == form_ || !menu_) return;
        connect(
            menu_, &QMenu::aboutToHide, this,
            [ouverte] {
                QTimer::singleShot(0, ouverte, [ouverte] {
                    if (ouverte) ouverte->comeForward();
                });
            },
            Qt::SingleShotConnection);
    });
    // The list hides before the entry chosen in it acts: it counts as closed only after.
    connect(menu_, &QMenu::aboutToHide, this, [this] {
        QMetaObject::invokeMethod(this, [this] { listeOuverte_ = false; }, Qt::QueuedConnection);
    });
    return menu_;
}

void Menu::setChecked(bool on) {
    action_->setCheckable(true);
    action_->setChecked(on);
}

void Menu::fireClick() {
    if (!Click) return;
    HandlerGuard g(form_);
    auto h = Click;
    RunToStop(h);
}

bool Menu::choose() {
    if (action_->isSeparator() || !form_->isEnabled()) return false;
    std::vector<Menu*> chain;
    for (Menu* m = this; m; m = m->parent_) chain.insert(chain.begin(), m);
    QPointer<Menu> self(this);
    for (Menu* m : chain) {
        if (!self || !m->Enabled() || !m->Visible()) return false;
        m->fireClick();
    }
    return true;
}

// ---------------------------------------------------------------- ImageList

ImageList::ImageList(QWidget* container, const QString& name) : QObject(container) { setObjectName(name); }

void ImageList::Add(const QString& key, const Picture& pic) { pics_.emplace_back(key, pic); }

Picture ImageList::ListImages(int index) const {
    return index >= 1 && index <= Count() ? pics_[size_t(index - 1)].second : Picture();
}

int ImageList::IndexOf(const QString& key) const {
    for (size_t i = 0; i < pics_.size(); ++i)
        if (QString::compare(pics_[i].first, key, Qt::CaseInsensitive) == 0) return int(i) + 1;
    return 0;
}

Picture ImageList::ListImages(const QString& key) const { return ListImages(IndexOf(key)); }

// ---------------------------------------------------------------- Toolbar

ToolbarButton::ToolbarButton(QWidget* parent, const QString& key) : QToolButton(parent) {
    setObjectName(key);
    setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    setAutoRaise(true);
}

// A caption padded to space the bar ("&Fermer  ") is read as its word.
void ToolbarButton::setCaption(const QString& c) {
    setText(c);
    setAccessibleName(nomDeLegende(c));
}

Toolbar::Toolbar(QWidget* container, const QString& name) : QWidget(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    // Without a spring panel the room left stays empty at the right end.
    row->addStretch(0);
    setAutoFillBackground(true);
    if (auto* f = qobject_cast<Form*>(container)) f->dock(this, align_);
}

ToolbarButton* Toolbar::Add(const QString& key, const QString& caption, const QString& image, const QString& toolTip) {
    auto* b = new ToolbarButton(this, key);
    b->setCaption(caption);
    b->setToolTip(toolTip);
    b->Index = ButtonCount() + 1;
    if (images_ && !image.isEmpty()) {
        const Picture pic = images_->ListImages(image);
        if (!pic.isNull()) {
            b->setIcon(QIcon(QPixmap::fromImage(pic.image())));
            b->setIconSize(pic.size());
        }
    }
    static_cast<QHBoxLayout*>(layout())->insertWidget(ButtonCount(), b);
    b->show();
    buttons_.push_back(b);
    connect(b, &QAbstractButton::clicked, this, [this, b] { fire(ButtonClick, *b); });
    if (auto* f = qobject_cast<Form*>(parentWidget())) f->layoutDocked();
    return b;
}

ToolbarButton* Toolbar::Buttons(int index) const {
    return index >= 1 && index <= ButtonCount() ? buttons_[size_t(index - 1)] : nullptr;
}

ToolbarButton* Toolbar::Buttons(const QString& key) const {
    for (auto* b : buttons_)
        if (b->Key() == key) return b;
    return nullptr;
}

// ---------------------------------------------------------------- StatusBar

Panel::Panel(QWidget* parent, int style) : QFrame(parent), style_(style) { setBevel(1); }

QString Panel::Text() const {
    switch (style_) {
        case sbrDate: return Today().toString("dd/MM/yyyy");
        case sbrTime: return TimeOfDay().toString("HH:mm");
        case sbrCaps: return QStringLiteral("Maj");
        case sbrNum: return QStringLiteral("Num");
        case sbrIns: return QStringLiteral("Ins");
        case sbrScrl: return QStringLiteral("Défil");
        default: return text_;
    }
}

void Panel::setText(const QString& t) {
    if (t == text_) return;  // a lesson writes its panels on every tick: repaint only a change
    text_ = t;
    relayout();
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

QString Panel::SpokenText() const {
    QStringList parts;
    if (!picture_.isNull() && DescribePicture) parts << DescribePicture(picture_);
    if (style_ == sbrText || style_ == sbrDate || style_ == sbrTime) parts << Text().trimmed();
    parts.removeAll(QString());
    return parts.isEmpty() ? toolTip() : parts.join(QStringLiteral(" "));
}

void Panel::setStyle(int s) {
    style_ = s;
    relayout();
}

void Panel::setMinWidth(int twips) {
    minWidth_ = twips;
    relayout();
}

void Panel::setWidthTwips(int twips) {
    widthTw_ = twips;
    relayout();
}

void Panel::setPicture(const Picture& p) {
    picture_ = p;
    relayout();
    QAccessibleEvent e(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&e);
}

void Panel::setAlignment(int a) {
    alignment_ = a;
    update();
}

void Panel::setAutoSize(int a) {
    autoSize_ = a;
    relayout();
}

void Panel::setBevel(int b) {
    bevel_ = b;
    setFrameStyle(b == 0 ? QFrame::NoFrame : (QFrame::Panel | (b == 1 ? QFrame::Sunken : QFrame::Raised)));
    setLineWidth(1);
    update();
}

void Panel::relayout() {
    int w = TwipsToPixels(std::max(widthTw_, minWidth_));
    if (autoSize_ == 2) {
        const int content = fontMetrics().horizontalAdvance(Text()) + 8 + (picture_.isNull() ? 0 : picture_.size().width() + 2);
        w = std::max(TwipsToPixels(minWidth_), content);
    }
    if (autoSize_ == 1)
        setMinimumWidth(TwipsToPixels(minWidth_)), setMaximumWidth(QWIDGETSIZE_MAX);
    else
        setFixedWidth(w);
    // A spring panel takes the room the others leave on the bar.
    if (auto* rangee = qobject_cast<QBoxLayout*>(parentWidget() ? parentWidget()->layout() : nullptr))
        rangee->setStretchFactor(this, autoSize_ == 1 ? 1 : 0);
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QString text = Text();
    painted_ = text;
    QRect r = contentsRect().adjusted(2, 0, -2, 0);
    if (!picture_.isNull()) {
        // The picture on the left, the text after it in the room left; a narrow panel
        // (the face beside "Maj") draws its text narrower rather than cut.
        r = contentsRect().adjusted(1, 0, -1, 0);
        const QSize s = picture_.size();
        picture_.paint(p, QPoint(r.left(), r.top() + (r.height() - s.height()) / 2));
        r.setLeft(r.left() + s.width() + 1);
        const int need = fontMetrics().horizontalAdvance(text);
        if (need > r.width() && r.width() > 0) {
            p.translate(r.left(), 0);
            p.scale(double(r.width()) / need, 1.0);
            r = QRect(0, r.top(), need, r.height());
        }
    }
    static constexpr Qt::AlignmentFlag kAlign[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(r, kAlign[std::clamp(alignment_, 0, 2)] | Qt::AlignVCenter, text);
}

StatusBar::StatusBar(QWidget* container, const QString& name)
    : QWidget(container), Control(this, container, name), clock_(new QTimer(this)) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(1, 2, 1, 1);
    row->setSpacing(2);
    // Without a spring panel the room left stays empty at the right end.
    row->addStretch(0);
    setMinimumHeight(fontMetrics().height() + 10);
    setAutoFillBackground(true);
    // Date and time panels show the clock when painted. The clock is read as the minute it
    // shows passes (a day ends with a minute), not every second: a program that waits for
    // the trainee then wakes once a minute for it.
    clock_->setSingleShot(true);
    clock_->setTimerType(Qt::CoarseTimer);
    auto armer = [this] {
        const QTime t = TimeOfDay();
        clock_->start(60000 - (t.second() * 1000 + t.msec()) + 50);
    };
    connect(clock_, &QTimer::timeout, this, [this, armer] {
        for (Panel* p : panels_)
            if ((p->Style() == Panel::sbrTime || p->Style() == Panel::sbrDate) && p->Text() != p->paintedText())
                p->update();
        armer();
    });
    armer();
    if (auto* f = qobject_cast<Form*>(container)) f->dock(this, 2);
}

Panel* StatusBar::AddPanel(int style, const QString& text, int widthTwips) {
    auto* p = new Panel(this, style);
    p->Index = PanelCount() + 1;
    p->setText(text);
    static_cast<QHBoxLayout*>(layout())->insertWidget(PanelCount(), p);
    p->setWidthTwips(widthTwips);
    p->show();
    panels_.push_back(p);
    return p;
}

Panel* StatusBar::Panels(int index) const {
    return index >= 1 && index <= PanelCount() ? panels_[size_t(index - 1)] : nullptr;
}

Panel* StatusBar::Panels(const QString& key) const {
    for (auto* p : panels_)
        if (p->Key == key) return p;
    return nullptr;
}

}  // namespace plat
