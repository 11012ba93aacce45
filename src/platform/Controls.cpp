#include "platform/Controls.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>

#include <algorithm>

namespace plat {

namespace {
Form* owningForm(QObject* o) {
    for (; o; o = o->parent())
        if (auto* f = qobject_cast<Form*>(o)) return f;
    return nullptr;
}
// Where (0, 0) of a container lies in pixels: below the menu bar of a window.
QPoint originOf(const QWidget* container) {
    if (auto* f = qobject_cast<const Form*>(container)) return f->clientOriginPx();
    return {};
}
int buttonOf(Qt::MouseButtons b) {
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) | (b & Qt::MiddleButton ? 4 : 0);
}
int shiftOf(Qt::KeyboardModifiers m) {
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) | (m & Qt::AltModifier ? 4 : 0);
}
Qt::MouseButton qtButton(int b) { return b == 2 ? Qt::RightButton : b == 4 ? Qt::MiddleButton : Qt::LeftButton; }
}  // namespace

// ---------------------------------------------------------------- Control

class ControlFilter : public QObject {
public:
    ControlFilter(Control* c, QObject* parent) : QObject(parent), c_(c) {}
    bool eventFilter(QObject* o, QEvent* e) override { return c_->onEvent(o, e); }

private:
    Control* c_;
};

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

void Control::watch(QObject* o) {
    o->installEventFilter(filter_);
    if (o->isWidgetType()) static_cast<QWidget*>(o)->setMouseTracking(true);
}

int Control::Left() const { return PixelsToTwips(self_->x() - originOf(self_->parentWidget()).x()); }
int Control::Top() const { return PixelsToTwips(self_->y() - originOf(self_->parentWidget()).y()); }
int Control::Width() const { return PixelsToTwips(self_->width()); }
int Control::Height() const { return PixelsToTwips(self_->height()); }

void Control::Move(int left, int top, int width, int height) {
    self_->setGeometry(QRect(TwipsPoint(left, top) + originOf(self_->parentWidget()),
                             TwipsSize(std::max(0, width), std::max(0, height))));
}

bool Control::Visible() const {
    return !(self_->testAttribute(Qt::WA_WState_ExplicitShowHide) && self_->testAttribute(Qt::WA_WState_Hidden));
}

QColor Control::ForeColor() const { return self_->palette().color(QPalette::WindowText); }

void Control::setForeColor(QColor c) {
    QPalette pal = self_->palette();
    for (auto role : {QPalette::WindowText, QPalette::ButtonText, QPalette::Text}) pal.setColor(role, c);
    self_->setPalette(pal);
}

QColor Control::BackColor() const { return self_->palette().color(QPalette::Window); }

void Control::setBackColor(QColor c) {
    QPalette pal = self_->palette();
    for (auto role : {QPalette::Window, QPalette::Button, QPalette::Base}) pal.setColor(role, c);
    self_->setPalette(pal);
    self_->setAutoFillBackground(true);
}

void Control::SetFont(const QString& name, double size, bool bold, bool italic) {
    QFont f(name);
    f.setPointSizeF(size);
    f.setBold(bold);
    f.setItalic(italic);
    self_->setFont(f);
}

namespace {
template <class Fn>
void editFont(QWidget* w, Fn fn) {
    QFont f = w->font();
    fn(f);
    w->setFont(f);
}
}  // namespace
void Control::setFontName(const QString& n) { editFont(self_, [&](QFont& f) { f.setFamily(n); }); }
void Control::setFontSize(double s) { editFont(self_, [&](QFont& f) { f.setPointSizeF(s); }); }
void Control::setFontBold(bool b) { editFont(self_, [&](QFont& f) { f.setBold(b); }); }
void Control::setFontItalic(bool b) { editFont(self_, [&](QFont& f) { f.setItalic(b); }); }
void Control::setFontUnderline(bool b) { editFont(self_, [&](QFont& f) { f.setUnderline(b); }); }

void Control::setMousePointer(int p) {
    mousePointer_ = p;
    if (p == 0)
        self_->unsetCursor();
    else
        self_->setCursor(CursorFor(p, mouseIcon_));
}

void Control::setMouseIcon(const QCursor& c) {
    mouseIcon_ = c;
    if (mousePointer_ == 99) self_->setCursor(c);
}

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
            auto* me = static_cast<QMouseEvent*>(e);
            const QPointF at = watched == self_ ? me->position()
                                                : QPointF(static_cast<QWidget*>(watched)->mapTo(self_, me->position().toPoint()));
            const float X = float(at.x() * kTwipsPerPixel), Y = float(at.y() * kTwipsPerPixel);
            const int shift = shiftOf(me->modifiers());
            QPointer<QWidget> alive(self_);
            if (e->type() == QEvent::MouseButtonPress) {
                pressed_ = true;
                fire(MouseDown, buttonOf(me->button()), shift, X, Y);
            } else if (e->type() == QEvent::MouseMove) {
                fire(MouseMove, buttonOf(me->buttons()), shift, X, Y);
            } else if (e->type() == QEvent::MouseButtonRelease) {
                const bool click = pressed_ && clickOnRelease_ && me->button() == Qt::LeftButton &&
                                   self_->rect().contains(at.toPoint());
                pressed_ = false;
                fire(MouseUp, buttonOf(me->button()), shift, X, Y);
                if (click && alive) fire(Click);
            } else {
                pressed_ = false;
                fire(DblClick);
            }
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
                if (e->type() == QEvent::FocusOut || (form_ && form_->focusControl() == self_)) return false;
            }
            if (e->type() == QEvent::FocusIn)
                focusGained();
            else
                focusLost();
            return false;
        }
        case QEvent::KeyPress: {
            if (!KeyPress) return false;
            auto* ke = static_cast<QKeyEvent*>(e);
            if (ke->text().isEmpty()) return false;
            int k = ke->text().at(0).unicode();
            fire(KeyPress, k);
            return k == 0;
        }
        default:
            return false;
    }
}

void Control::focusGained() {
    if (form_) {
        if (form_->focusControl() == self_) return;
        if (auto* before = dynamic_cast<Control*>(form_->focusControl())) before->focusLost();
        form_->setFocusControl(self_);
    }
    fire(GotFocus);
}

void Control::focusLost() {
    if (form_ && form_->focusControl() == self_) form_->setFocusControl(nullptr);
    fire(LostFocus);
}

void Control::SetFocus() {
    QPointer<QWidget> alive(self_);
    self_->setFocus(Qt::OtherFocusReason);
    // A window that is not the active one gets no focus event now.
    if (alive && self_->isEnabled() && Visible() && (!form_ || form_->focusControl() != self_)) focusGained();
}

void Control::userMouse(int kind, float x, float y, int button, int shift) {
    static constexpr QEvent::Type kTypes[] = {QEvent::MouseButtonPress, QEvent::MouseMove, QEvent::MouseButtonRelease};
    const QPointF local(x / kTwipsPerPixel, y / kTwipsPerPixel);
    const Qt::MouseButton b = kind == 1 ? Qt::NoButton : qtButton(button);
    const Qt::MouseButtons held = kind == 0 || (kind == 1 && button) ? Qt::MouseButtons(qtButton(button)) : Qt::NoButton;
    Qt::KeyboardModifiers mods;
    if (shift & 1) mods |= Qt::ShiftModifier;
    if (shift & 2) mods |= Qt::ControlModifier;
    if (shift & 4) mods |= Qt::AltModifier;
    QMouseEvent ev(kTypes[kind], local, self_->mapToGlobal(local), b, held, mods);
    QCoreApplication::sendEvent(self_, &ev);
}

void Control::userClickAt(float x, float y, int button) {
    QPointer<QWidget> alive(self_);
    userMouse(0, x, y, button);
    if (alive) userMouse(2, x, y, button);
}

void Control::userClick() { userClickAt(Width() / 2.0f, Height() / 2.0f); }

// ---------------------------------------------------------------- Label

Label::Label(QWidget* container, const QString& name) : QLabel(container), Control(this, container, name) {
    setMargin(0);
    setIndent(0);
    setTextFormat(Qt::PlainText);
    QLabel::setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
}

void Label::setCaption(const QString& c) {
    caption_ = c;
    setText(c);
    fit();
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
    if (!stretch_ && !p.isNull()) resize(p.size());
    update();
}

void Image::setStretch(bool on) {
    stretch_ = on;
    if (!on && !picture_.isNull()) resize(picture_.size());
    update();
}

void Image::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter p(this);
    picture_.paint(p, QPoint(0, 0), stretch_ ? size() : QSize());
}

// ---------------------------------------------------------------- PictureBox

PictureBox::PictureBox(QWidget* container, const QString& name) : QWidget(container), Control(this, container, name) {}

void PictureBox::setPicture(const Picture& p) {
    picture_ = p;
    if (autoSize_ && !p.isNull()) resize(p.size());
    update();
}

void PictureBox::setAutoSize(bool on) {
    autoSize_ = on;
    if (on && !picture_.isNull()) resize(picture_.size());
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
    ensureCanvas();
}

// ---------------------------------------------------------------- buttons

CommandButton::CommandButton(QWidget* container, const QString& name)
    : QPushButton(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    setAutoDefault(false);
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
}

void CommandButton::setPicture(const Picture& p) {
    setIcon(p.isNull() ? QIcon() : QIcon(QPixmap::fromImage(p.image())));
    if (!p.isNull()) setIconSize(p.size());
}

void CommandButton::setBackColor(QColor c) {
    QPalette pal = palette();
    pal.setColor(QPalette::Button, c);
    setPalette(pal);
}

OptionButton::OptionButton(QWidget* container, const QString& name)
    : QRadioButton(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
}

void OptionButton::setValue(bool on) {
    if (on == isChecked()) return;
    setChecked(on);
    if (on) fire(Click);
}

CheckBox::CheckBox(QWidget* container, const QString& name) : QCheckBox(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    connect(this, &QAbstractButton::clicked, this, [this] { fire(Click); });
}

int CheckBox::Value() const {
    switch (checkState()) {
        case Qt::Checked: return 1;
        case Qt::PartiallyChecked: return 2;
        default: return 0;
    }
}

void CheckBox::setValue(int v) {
    if (v == Value()) return;
    if (v == 2) setTristate(true);
    setCheckState(v == 1 ? Qt::Checked : v == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
    fire(Click);
}

void CheckBox::nextCheckState() { setCheckState(checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked); }

Frame::Frame(QWidget* container, const QString& name) : QGroupBox(container), Control(this, container, name) {}

void Frame::setBorderStyle(int s) {
    borderStyle_ = s;
    setFlat(s == 0);
}

void Frame::setBackColor(QColor c) {
    Control::setBackColor(c);
}

// ---------------------------------------------------------------- TextBox

TextBox::TextBox(QWidget* container, const QString& name)
    : QWidget(container), Control(this, container, name), line_(new QLineEdit(this)) {
    consumeMouse_ = false;
    // The focus given to the box (SetFocus, a click, the tab key) goes to its editor.
    setFocusPolicy(Qt::StrongFocus);
    setFocusProxy(line_);
    line_->setGeometry(rect());
    line_->show();
    watch(line_);
    connect(line_, &QLineEdit::textChanged, this, [this] {
        if (!multiLine_) fire(Change);
    });
}

QWidget* TextBox::editor() const { return multiLine_ ? static_cast<QWidget*>(multi_) : line_; }

QString TextBox::Text() const { return multiLine_ ? multi_->toPlainText() : line_->text(); }

void TextBox::setText(const QString& t) {
    if (!multiLine_) {
        line_->setText(maxLength_ > 0 ? t.left(maxLength_) : t);
        return;
    }
    if (t != multi_->toPlainText()) multi_->setPlainText(t);
}

void TextBox::setMaxLength(int n) {
    maxLength_ = std::max(0, n);
    line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
}

namespace {
// The look of a password box: the platform's bullets replaced by the window's own mask
// character, shown at once for every character typed.
class MaskStyle : public QProxyStyle {
public:
    QChar mask = '*';
    int styleHint(StyleHint hint, const QStyleOption* opt, const QWidget* w, QStyleHintReturn* ret) const override {
        if (hint == SH_LineEdit_PasswordCharacter) return mask.unicode();
        if (hint == SH_LineEdit_PasswordMaskDelay) return 0;
        return QProxyStyle::styleHint(hint, opt, w, ret);
    }
};
}  // namespace

void TextBox::setPasswordChar(const QString& c) {
    passwordChar_ = c.left(1);
    if (!passwordChar_.isEmpty()) {
        auto* style = dynamic_cast<MaskStyle*>(line_->style());
        if (!style) {
            style = new MaskStyle;
            style->setParent(this);  // outlives the line edit, created before it
            style->mask = passwordChar_.at(0);
            line_->setStyle(style);
        } else {
            style->mask = passwordChar_.at(0);
            QEvent changed(QEvent::StyleChange);  // the line edit reads its mask again
            QCoreApplication::sendEvent(line_, &changed);
        }
    }
    line_->setEchoMode(passwordChar_.isEmpty() ? QLineEdit::Normal : QLineEdit::Password);
    line_->update();
}

void TextBox::setLocked(bool on) {
    locked_ = on;
    line_->setReadOnly(on);
    if (multi_) multi_->setReadOnly(on);
}

void TextBox::setMultiLine(bool on) {
    if (on == multiLine_) return;
    if (on && !multi_) {
        multi_ = new QPlainTextEdit(this);
        multi_->setGeometry(rect());
        multi_->setReadOnly(locked_);
        multi_->setPalette(line_->palette());
        watch(multi_);
        watch(multi_->viewport());
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
            if (multiLine_) fire(Change);
        });
    }
    const QString text = Text();
    const bool focused = editor()->hasFocus();
    multiLine_ = on;
    line_->setVisible(!on);
    multi_->setVisible(on);
    setFocusProxy(editor());
    if (focused) editor()->setFocus(Qt::OtherFocusReason);
    setText(text);
}

void TextBox::setAlignment(int a) {
    alignment_ = a;
    static constexpr Qt::AlignmentFlag kAlign[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    line_->setAlignment(kAlign[std::clamp(a, 0, 2)] | Qt::AlignVCenter);
}

int TextBox::SelStart() const {
    if (multiLine_) return multi_->textCursor().selectionStart();
    return line_->hasSelectedText() ? line_->selectionStart() : line_->cursorPosition();
}

void TextBox::setSelStart(int s) {
    if (multiLine_) {
        QTextCursor c = multi_->textCursor();
        c.setPosition(std::clamp(s, 0, int(Text().size())));
        multi_->setTextCursor(c);
    } else {
        line_->setCursorPosition(s);
    }
}

int TextBox::SelLength() const {
    if (multiLine_) return multi_->textCursor().selectionEnd() - multi_->textCursor().selectionStart();
    return int(line_->selectedText().size());
}

void TextBox::setSelLength(int n) {
    const int s = SelStart();
    if (multiLine_) {
        QTextCursor c = multi_->textCursor();
        c.setPosition(s);
        c.setPosition(std::clamp(s + n, 0, int(Text().size())), QTextCursor::KeepAnchor);
        multi_->setTextCursor(c);
    } else {
        line_->setSelection(s, n);
    }
}

QString TextBox::SelText() const {
    return multiLine_ ? multi_->textCursor().selectedText() : line_->selectedText();
}

void TextBox::setBackColor(QColor c) {
    Control::setBackColor(c);
    for (QWidget* w : {static_cast<QWidget*>(line_), static_cast<QWidget*>(multi_)})
        if (w) w->setPalette(palette());
}

void TextBox::setForeColor(QColor c) {
    Control::setForeColor(c);
    for (QWidget* w : {static_cast<QWidget*>(line_), static_cast<QWidget*>(multi_)})
        if (w) w->setPalette(palette());
}

void TextBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    line_->setGeometry(rect());
    if (multi_) multi_->setGeometry(rect());
}

// KeyPress sees each typed character first: KeyAscii 0 drops it, another value types
// that character instead.
bool TextBox::onEvent(QObject* watched, QEvent* e) {
    if (e->type() != QEvent::KeyPress || !KeyPress) return Control::onEvent(watched, e);
    auto* ke = static_cast<QKeyEvent*>(e);
    if (ke->text().isEmpty()) return false;
    const int original = ke->text().at(0).unicode();
    int k = original;
    fire(KeyPress, k);
    if (k == original) return false;
    if (k > 31 && !locked_) {
        if (multiLine_)
            multi_->insertPlainText(QString(QChar(k)));
        else
            line_->insert(QString(QChar(k)));
    }
    return true;
}

void TextBox::typeText(const QString& text) {
    for (const QChar ch : text) {
        int key = ch.toUpper().unicode();
        if (ch == '\r' || ch == '\n') key = Qt::Key_Return;
        if (ch == '\b') key = Qt::Key_Backspace;
        if (ch == QChar(27)) key = Qt::Key_Escape;
        QPointer<QWidget> target(editor());
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &press);
        if (!target) return;
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(target, &release);
    }
}

// ---------------------------------------------------------------- ListBox

namespace {
// Guards list changes made by code (adding, clearing) from firing Click.
struct Quiet {
    explicit Quiet(QObject* o) : o_(o), was_(o->blockSignals(true)) {}
    ~Quiet() { o_->blockSignals(was_); }
    QObject* o_;
    bool was_;
};
}  // namespace

ListBox::ListBox(QWidget* container, const QString& name) : QListWidget(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    setSelectionMode(QAbstractItemView::SingleSelection);
    watch(viewport());
    connect(this, &QListWidget::currentRowChanged, this, [this](int) { fire(Click); });
}

void ListBox::AddItem(const QString& item, int index) {
    Quiet q(this);
    int at = index < 0 || index > count() ? count() : index;
    if (sorted_) {
        at = 0;
        while (at < count() && QString::compare(this->item(at)->text(), item, Qt::CaseInsensitive) <= 0) ++at;
    }
    insertItem(at, item);
    newIndex_ = at;
}

void ListBox::RemoveItem(int index) {
    if (index < 0 || index >= count()) return;
    Quiet q(this);
    delete takeItem(index);
}

void ListBox::Clear() {
    Quiet q(this);
    clear();
    setCurrentRow(-1);
}

QString ListBox::List(int i) const { return i >= 0 && i < count() ? item(i)->text() : QString(); }

void ListBox::setList(int i, const QString& text) {
    if (i >= 0 && i < count()) item(i)->setText(text);
}

void ListBox::setListIndex(int i) { setCurrentRow(i < count() ? i : -1); }

QString ListBox::Text() const { return List(currentRow()); }

void ListBox::setSorted(bool on) {
    sorted_ = on;
    if (!on) return;
    Quiet q(this);
    const QString chosen = Text();
    std::vector<std::pair<QString, QVariant>> items;
    for (int i = 0; i < count(); ++i) items.emplace_back(item(i)->text(), item(i)->data(Qt::UserRole));
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) {
        return QString::compare(a.first, b.first, Qt::CaseInsensitive) < 0;
    });
    clear();
    for (const auto& [text, data] : items) {
        addItem(text);
        item(count() - 1)->setData(Qt::UserRole, data);
    }
    if (!chosen.isEmpty()) setCurrentRow(int(findItems(chosen, Qt::MatchExactly).isEmpty() ? -1 : row(findItems(chosen, Qt::MatchExactly).first())));
}

int ListBox::ItemData(int i) const { return i >= 0 && i < count() ? item(i)->data(Qt::UserRole).toInt() : 0; }

void ListBox::setItemData(int i, int v) {
    if (i >= 0 && i < count()) item(i)->setData(Qt::UserRole, v);
}

void ListBox::userChoose(int i) {
    if (i < 0 || i >= count()) return;
    if (i == currentRow())
        fire(Click);
    else
        setCurrentRow(i);
}

void ListBox::userClick() { userChoose(currentRow() < 0 ? 0 : currentRow()); }

FileListBox::FileListBox(QWidget* container, const QString& name) : ListBox(container, name) {
    // A file list scrolls down only: a name too long for it is cut at the edge (not
    // shortened with an ellipsis), never hidden behind a scroll bar taking a line's height.
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setTextElideMode(Qt::ElideNone);
    path_ = QDir::currentPath();
    sorted_ = false;
    Refresh();
}

void FileListBox::setPath(const QString& p) {
    path_ = QString(p).replace('\\', '/');
    Refresh();
}

void FileListBox::setPattern(const QString& p) {
    pattern_ = p.isEmpty() ? QStringLiteral("*.*") : p;
    Refresh();
}

void FileListBox::Refresh() {
    Quiet q(this);
    clear();
    QStringList filters = pattern_.split(';', Qt::SkipEmptyParts);
    for (QString& f : filters) {
        f = f.trimmed();
        if (f == "*.*") f = "*";
    }
    const QDir dir(path_);
    // Name filters without QDir::CaseSensitive match whatever the case: "*.TZ2" finds "a.tz2".
    const QStringList files = dir.entryList(filters, QDir::Files | QDir::Hidden, QDir::Name | QDir::IgnoreCase);
    for (const QString& f : files) addItem(f);
    setCurrentRow(-1);
}

void FileListBox::setFileName(const QString& name) {
    for (int i = 0; i < count(); ++i)
        if (QString::compare(item(i)->text(), name, Qt::CaseInsensitive) == 0) {
            setListIndex(i);
            return;
        }
}

// ---------------------------------------------------------------- scroll bars

ScrollBar::ScrollBar(Qt::Orientation o, QWidget* container, const QString& name)
    : QScrollBar(o, container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    connect(this, &QAbstractSlider::valueChanged, this, [this](int) {
        if (isSliderDown())
            fire(Scroll);
        else
            fire(Change);
    });
    connect(this, &QAbstractSlider::sliderReleased, this, [this] { fire(Change); });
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
    const int bw = borderStyle_ == 0 ? 0 : std::max(1, borderWidth_);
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
    const QRect box = QRect(TwipsPoint(x1, y1), TwipsPoint(x2, y2)).normalized().adjusted(-width_, -width_, width_, width_);
    setGeometry(box.translated(originOf(parentWidget())));
    update();
}

void LineControl::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setPen(QPen(color_, width_));
    const QPoint o = geometry().topLeft() - originOf(parentWidget());
    p.drawLine(TwipsPoint(x1_, y1_) - o, TwipsPoint(x2_, y2_) - o);
}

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
    connect(action_, &QAction::triggered, this, [this] {
        if (!menu_) fireClick();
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
    h();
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

Toolbar::Toolbar(QWidget* container, const QString& name) : QWidget(container), Control(this, container, name) {
    clickOnRelease_ = false;
    consumeMouse_ = false;
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(2, 2, 2, 2);
    row->setSpacing(2);
    row->addStretch(1);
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
    text_ = t;
    relayout();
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
    update();
}

void Panel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    drawFrame(&p);
    const QString text = Text();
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
    row->addStretch(1);
    setMinimumHeight(fontMetrics().height() + 10);
    setAutoFillBackground(true);
    // Date and time panels show the clock when painted; repaint them now and then.
    connect(clock_, &QTimer::timeout, this, [this] {
        for (Panel* p : panels_)
            if (p->Style() == Panel::sbrTime || p->Style() == Panel::sbrDate) p->update();
    });
    clock_->start(1000);
    if (auto* f = qobject_cast<Form*>(container)) f->dock(this, 2);
}

Panel* StatusBar::AddPanel(int style, const QString& text, int widthTwips) {
    auto* p = new Panel(this, style);
    p->Index = PanelCount() + 1;
    p->setText(text);
    p->setWidthTwips(widthTwips);
    static_cast<QHBoxLayout*>(layout())->insertWidget(PanelCount(), p);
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

// ---------------------------------------------------------------- lookup

Control* FindControl(const Form* form, const QString& name) {
    if (!form) return nullptr;
    for (QWidget* w : form->findChildren<QWidget*>(name))
        if (auto* c = dynamic_cast<Control*>(w)) return c;
    return nullptr;
}

Menu* FindMenu(const Form* form, const QString& name) { return form ? form->findChild<Menu*>(name) : nullptr; }

}  // namespace plat
