#include "platform/Controls.h"

#include <QApplication>
#include <QDir>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProxyStyle>

#include <algorithm>

#include "platform/Cp1252.h"
#include "platform/Interne.h"

namespace plat {

using namespace interne;

// ---------------------------------------------------------------- TextBox

namespace {
// A box of several lines shows the keyboard in it as a box of one line does: a frame in
// the highlight colour round its text, which the style draws for no box but a line.
class BoiteLignes : public QPlainTextEdit {
public:
    using QPlainTextEdit::QPlainTextEdit;

protected:
    void paintEvent(QPaintEvent* e) override {
        QPlainTextEdit::paintEvent(e);
        if (!hasFocus()) return;
        QPainter p(viewport());
        p.setPen(QPen(palette().color(QPalette::Highlight), 2));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(viewport()->rect()).adjusted(1, 1, -1, -1));
    }
    void focusInEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusInEvent(e);
        viewport()->update();
    }
    void focusOutEvent(QFocusEvent* e) override {
        QPlainTextEdit::focusOutEvent(e);
        viewport()->update();
    }
};
}  // namespace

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
        if (!multiLine_ && tenirLigne()) fire(Change);
    });
}

QWidget* TextBox::editor() const { return multiLine_ ? static_cast<QWidget*>(multi_) : line_; }

QString TextBox::Text() const { return multiLine_ ? multi_->toPlainText() : line_->text(); }

void TextBox::setText(const QString& t) {
    if (!multiLine_) {
        line_->setText(maxLength_ > 0 ? t.left(maxLength_) : t);
        return;
    }
    const QString propre = maxLength_ > 0 ? t.left(maxLength_) : t;
    if (propre != multi_->toPlainText()) multi_->setPlainText(propre);
}

void TextBox::setMaxLength(int n) {
    maxLength_ = std::max(0, n);
    line_->setMaxLength(maxLength_ > 0 ? maxLength_ : 32767);
    if (multi_) tenirLignes();
}

// Every text box of the program feeds a file in the Windows-1252 code page: whatever
// brings a text in (keys, a paste, an assistive tool setting the value), a character the
// file cannot hold never stays in the box, and a box of several lines holds no more than
// MaxLength characters, as a box of one line does by itself. Returns whether the text
// was already within these bounds (otherwise it is corrected, and the correction itself
// is the change that tells the window).
bool TextBox::tenirLigne() {
    const QString t = line_->text();
    const QString propre = TexteCp1252(t);
    if (propre == t) return true;
    const int curseur = line_->cursorPosition() - int(t.left(line_->cursorPosition()).size() -
                                                      TexteCp1252(t.left(line_->cursorPosition())).size());
    line_->setText(propre);
    line_->setCursorPosition(curseur);
    return false;
}

bool TextBox::tenirLignes() {
    const QString t = multi_->toPlainText();
    QString propre = TexteCp1252(t, true);
    QTextCursor c = multi_->textCursor();
    int curseur = c.position() - int(t.left(c.position()).size() - TexteCp1252(t.left(c.position()), true).size());
    // Too long: what was just put in at the caret goes, else the end.
    if (maxLength_ > 0 && propre.size() > maxLength_) {
        const int trop = int(propre.size()) - maxLength_;
        const int debut = curseur >= trop ? curseur - trop : maxLength_;
        propre.remove(debut, trop);
        curseur = std::min(debut, maxLength_);
    }
    if (propre == t) return true;
    multi_->setPlainText(propre);
    c = multi_->textCursor();
    c.setPosition(std::clamp(curseur, 0, int(propre.size())));
    multi_->setTextCursor(c);
    return false;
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
        multi_ = new BoiteLignes(this);
        multi_->setGeometry(rect());
        multi_->setReadOnly(locked_);
        multi_->setPalette(line_->palette());
        watch(multi_);
        watch(multi_->viewport());
        connect(multi_, &QPlainTextEdit::textChanged, this, [this] {
            if (multiLine_ && tenirLignes()) fire(Change);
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

}  // namespace plat
