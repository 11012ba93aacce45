#pragma once
// The controls of the windows, each a thin Qt widget named as the windows name them.
//
//   Label1 = addControl<Label>("Label1");            // child of the window
//   Check1 = new CheckBox(Frame1, "Check1");         // child of a container
//   Label1->Move(6000, 120, 4000, 300);              // twips, in the container
//   Label1->setCaption(TexteLangue(120));            // AutoSize: Height() is right at once
//   Picture1->MouseDown = [this](int Button, int Shift, float X, float Y) { ... };
//
// Every control carries objectName = its name, twips geometry (Left, Top, Width, Height,
// Move), Visible() / Enabled() (set with QWidget::setVisible / setEnabled), ToolTipText,
// ForeColor, BackColor, font (SetFont or FontName/FontSize/FontBold/FontItalic),
// MousePointer / MouseIcon, Tag. Events are std::function members named as the windows
// name them (Click, DblClick, MouseDown/MouseMove/MouseUp with X, Y in twips, Change,
// KeyPress(int& KeyAscii), GotFocus, LostFocus); each runs under the owning window's
// handler guard. Mouse Button: 1 left, 2 right, 4 middle; Shift: 1 shift, 2 ctrl, 4 alt.
// Click follows MouseUp, for the left button, when the press was on the control.
#include <QAction>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QToolButton>

#include <functional>
#include <map>
#include <vector>

#include "platform/Form.h"

QT_FORWARD_DECLARE_CLASS(QLineEdit)
QT_FORWARD_DECLARE_CLASS(QMenu)
QT_FORWARD_DECLARE_CLASS(QPlainTextEdit)
QT_FORWARD_DECLARE_CLASS(QTimer)

namespace plat {

class ControlFilter;

// ---------------------------------------------------------------- Control
class Control : public PlaceTwips<Control> {
public:
    Control(QWidget* self, QWidget* container, const QString& name);
    virtual ~Control();

    QWidget* widget() const { return self_; }
    Form* form() const { return form_; }  // the owning window
    QString Name() const { return self_->objectName(); }
    // The owning window's screen scale (see Form::setScreenScale).
    double scale() const { return form_ ? form_->ScreenScale() : 1.0; }
    // Placed again at `tw` (twips) after the window's scale changed by `ratio`.
    virtual void placeAgain(const QRect& tw, double ratio);

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void Move(int left, int top, int width, int height);
    using PlaceTwips<Control>::Move;  // and setLeft, setTop, setWidth, setHeight

    // The control's own flag (true although its window is hidden).
    bool Visible() const;
    bool Enabled() const { return self_->isEnabled(); }
    QString ToolTipText() const { return self_->toolTip(); }
    void setToolTipText(const QString& t) { self_->setToolTip(t); }
    QColor ForeColor() const;
    virtual void setForeColor(QColor c);
    QColor BackColor() const;
    virtual void setBackColor(QColor c);
    void SetFont(const QString& name, double size, bool bold = false, bool italic = false);
    QString FontName() const { return self_->font().family(); }
    void setFontName(const QString& n);
    double FontSize() const { return self_->font().pointSizeF() / scale(); }
    void setFontSize(double s);
    bool FontBold() const { return self_->font().bold(); }
    void setFontBold(bool b);
    bool FontItalic() const { return self_->font().italic(); }
    void setFontItalic(bool b);
    bool FontUnderline() const { return self_->font().underline(); }
    void setFontUnderline(bool b);
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int p);
    void setMouseIcon(const QCursor& c);
    // Gives the control the focus. GotFocus runs at once, also in a window that is not
    // the active one (the focus is then there when the window comes to the front).
    void SetFocus();
    void ZOrder(int position = 0);  // 0 in front, 1 behind
    // A control that only shows (a banner over a drawing): the mouse goes through it to
    // whatever lies beneath, as if it were not there.
    void setMouseTransparent(bool on) { self_->setAttribute(Qt::WA_TransparentForMouseEvents, on); }
    void Refresh() { self_->repaint(); }
    QString Tag;

    std::function<void()> Click, DblClick, GotFocus, LostFocus;
    std::function<void(int Button, int Shift, float X, float Y)> MouseDown, MouseMove, MouseUp;
    std::function<void(int& KeyAscii)> KeyPress;

    // A user's click as the scripted user (and the tests) make it: what the control
    // does on a real click, at the centre or at (x, y) twips.
    virtual void userClick();
    void userClickAt(float x, float y, int button = 1);
    void userMouse(int kind, float x, float y, int button = 1, int shift = 0);  // 0 down, 1 move, 2 up

    // Runs a handler with its arguments under the window's guard; a stop ends it there.
    template <class Fn, class... A>
    void fire(const Fn& handler, A&&... args) {
        if (!handler) return;
        HandlerGuard g(form_);
        auto h = handler;  // a handler may replace itself while it runs
        RunToStop([&] { h(std::forward<A>(args)...); });
    }

protected:
    friend class ControlFilter;
    // Returns true to swallow the event.
    virtual bool onEvent(QObject* watched, QEvent* e);
    void watch(QObject* o);
    // The focus as the window's handlers see it: GotFocus when the focus comes to the
    // control, not when its window merely comes back to the front with it.
    void focusGained();
    void focusLost();
    // Whether a left press and release on the control fires Click (labels, images,
    // picture boxes, frames); buttons and lists fire Click themselves.
    bool clickOnRelease_ = true;
    // Whether the control keeps its mouse events to itself (passive controls: the window
    // or box beneath must not see a click meant for a label or an image).
    bool consumeMouse_ = true;

    // A button that shows no caption, only its picture, is named by what it does (its tool
    // tip), so that a screen reader says more than "button"; a caption names it otherwise.
    void nameByUse();

    // The place last set, in exact (unrounded) pixels of its own widget.
    QRectF exactPlace() const {
        const double k = scale() / kTwipsPerPixel;
        return {placeTw_.x() * k - placePx_.x(), placeTw_.y() * k - placePx_.y(), placeTw_.width() * k, placeTw_.height() * k};
    }
    // Pixels within the container of a place in twips, and back.
    QPoint pixelsOf(double x, double y) const { return TwipsPoint(x, y, scale()); }

private:
    QWidget* self_;
    Form* form_ = nullptr;
    ControlFilter* filter_;
    // On a scaled window: the place last set (twips) and the pixels it gave (within the
    // container), so that a place read back is the one set while its pixels stay.
    QRect placeTw_, placePx_;
    int mousePointer_ = 0;
    QCursor mouseIcon_;
    bool pressed_ = false;
};

// ---------------------------------------------------------------- Label
class Label : public QLabel, public Control {
public:
    Label(QWidget* container, const QString& name);
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    int Alignment() const { return alignment_; }  // 0 left, 1 right, 2 centre
    void setAlignment(int a);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    bool WordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);
    int BackStyle() const { return backStyle_; }  // 0 transparent, 1 opaque
    void setBackStyle(int s);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single
    void setBorderStyle(int s);
    void setBackColor(QColor c) override;
    using Control::Move;
    void Move(int left, int top, int width, int height) override;
    // A label the keyboard reaches: the Tab key stops on it, Enter or Space clicks it, it
    // shows the focus, and a screen reader announces a button. Called when the label is
    // made (false there for a label that takes the focus only later).
    bool TakesFocus() const { return focusPolicy() != Qt::NoFocus; }
    void setTakesFocus(bool on);
    // A text that changes away from the focus (a score, a verdict, a display): a screen
    // reader meets a status text, and is told of each new text as it shows.
    bool Announced() const;
    void setAnnounced(bool on);
    // Tells the reader of the text now, although it did not change (as it shows, if hidden).
    void Announce();

protected:
    void changeEvent(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void fit();
    void annoncer(bool nomDit);
    void montrer(bool aDire);
    bool annoncePendante_ = false;
    bool nomDu_ = false;  // the new name is still to be sent
    QString caption_;
    int alignment_ = 0;
    bool autoSize_ = false, wordWrap_ = false;
    int backStyle_ = 1, borderStyle_ = 0;
};

// ---------------------------------------------------------------- Image
// A picture; with no picture it is an invisible click zone (still visible as a control).
class Image : public QWidget, public Control {
public:
    Image(QWidget* container, const QString& name);
    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);  // without Stretch the control takes the picture's size
    bool Stretch() const { return stretch_; }
    void setStretch(bool on);

    void placeAgain(const QRect& tw, double ratio) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    ShownPicture picture_;
    bool stretch_ = false;
};

// ---------------------------------------------------------------- PictureBox
// A persistent canvas (see Canvas in Form.h) that may hold other controls.
class PictureBox : public QWidget, public Control, public Canvas {
public:
    PictureBox(QWidget* container, const QString& name);
    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);
    bool AutoSize() const { return autoSize_; }
    void setAutoSize(bool on);
    int BorderStyle() const { return borderStyle_; }  // 0 none, 1 fixed single (default)
    void setBorderStyle(int s);
    void setBackColor(QColor c) override;
    void setForeColor(QColor c) override { Control::setForeColor(c); setDrawColor(c); }
    int ScaleWidth() const { return Width(); }
    int ScaleHeight() const { return Height(); }
    void placeAgain(const QRect& tw, double ratio) override;

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    double canvasScale() const override { return scale(); }
    QWidget* canvasWidget() const override { return const_cast<PictureBox*>(this); }
    QColor canvasBackColor() const override { return back_; }
    Picture canvasPicture() const override { return picture_; }

private:
    ShownPicture picture_;
    QColor back_ = QColor(212, 208, 200);
    bool autoSize_ = false;
    int borderStyle_ = 1;
};

// ---------------------------------------------------------------- buttons
// Caption with '&' before the access letter. Default: Enter anywhere in the window
// clicks it; Cancel: Escape does.
class CommandButton : public QPushButton, public Control {
public:
    CommandButton(QWidget* container, const QString& name);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) {
        setText(c);
        nameByUse();
    }
    bool Default() const { return default_; }
    void setDefault(bool on) { default_ = on; }
    bool Cancel() const { return cancel_; }
    void setCancel(bool on) { cancel_ = on; }
    void setPicture(const Picture& p);  // shown with Style 1 (graphical)
    int Style() const { return style_; }
    void setStyle(int s) { style_ = s; }
    void setBackColor(QColor c) override;
    void userClick() override { click(); }

private:
    bool default_ = false, cancel_ = false;
    int style_ = 0;
};

// Option buttons with the same container form one group. Setting Value to True by
// code fires Click when it changes the choice.
// The user's change of state, by whatever means, fires Click once: a click or a key
// goes through Qt's click (which says so with clicked); any other change that the
// program did not make (an assistive tool's Toggle action) is heard on toggled.
class UserToggle {
protected:
    bool inClick_ = false;    // inside Qt's click: clicked follows
    bool byProgram_ = false;  // the program is setting the value
};

class OptionButton : public QRadioButton, public Control, private UserToggle {
public:
    OptionButton(QWidget* container, const QString& name);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) {
        setText(c);
        nameByUse();
    }
    bool Value() const { return isChecked(); }
    void setValue(bool on);
    void userClick() override { click(); }

protected:
    void nextCheckState() override;
    // The Tab key enters a group of options at the one chosen, when one is.
    void focusInEvent(QFocusEvent* e) override;
};

// Value 0 unchecked, 1 checked, 2 greyed. Setting Value by code fires Click when it changes.
class CheckBox : public QCheckBox, public Control, private UserToggle {
public:
    CheckBox(QWidget* container, const QString& name);
    QString Caption() const { return text(); }
    void setCaption(const QString& c) {
        setText(c);
        nameByUse();
    }
    int Value() const;
    void setValue(int v);
    void userClick() override { click(); }

protected:
    void nextCheckState() override;  // a user's click toggles 0 and 1 only
};

// A group box; option buttons inside form one group.
class Frame : public QGroupBox, public Control {
public:
    Frame(QWidget* container, const QString& name);
    QString Caption() const { return title(); }
    void setCaption(const QString& c) { setTitle(c); }
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    void setBackColor(QColor c) override;

private:
    int borderStyle_ = 1;
};

// ---------------------------------------------------------------- TextBox
// Holds only characters the Windows-1252 code page has, no control character (a line
// break only in a box of several lines), and at most MaxLength characters, whatever
// brings the text in: keys, a paste, an assistive tool.
class TextBox : public QWidget, public Control {
public:
    TextBox(QWidget* container, const QString& name);
    QString Text() const;
    void setText(const QString& t);
    int MaxLength() const { return maxLength_; }  // 0: no limit
    void setMaxLength(int n);
    QString PasswordChar() const { return passwordChar_; }
    void setPasswordChar(const QString& c);
    bool Locked() const { return locked_; }
    void setLocked(bool on);
    bool MultiLine() const { return multiLine_; }
    void setMultiLine(bool on);
    int Alignment() const { return alignment_; }
    void setAlignment(int a);
    int SelStart() const;
    void setSelStart(int s);
    int SelLength() const;
    void setSelLength(int n);
    QString SelText() const;
    void setBackColor(QColor c) override;
    void setForeColor(QColor c) override;

    std::function<void()> Change;

    // Types text as a user would: each character goes through KeyPress first.
    void typeText(const QString& text);
    QWidget* editor() const;

protected:
    bool onEvent(QObject* watched, QEvent* e) override;
    void resizeEvent(QResizeEvent*) override;

private:
    bool tenirLigne();
    bool tenirLignes();
    QLineEdit* line_;
    QPlainTextEdit* multi_ = nullptr;
    int maxLength_ = 0;
    QString passwordChar_;
    bool locked_ = false, multiLine_ = false;
    int alignment_ = 0;
};

// ---------------------------------------------------------------- lists
// Indexes from 0; ListIndex -1 when nothing is chosen; setting ListIndex fires Click.
class ListBox : public QListWidget, public Control {
public:
    ListBox(QWidget* container, const QString& name);
    void AddItem(const QString& item, int index = -1);
    void RemoveItem(int index);
    void Clear();
    QString List(int i) const;
    void setList(int i, const QString& text);
    int ListCount() const { return count(); }
    int ListIndex() const { return currentRow(); }
    void setListIndex(int i);
    QString Text() const;  // the chosen item, or ""
    bool Sorted() const { return sorted_; }
    void setSorted(bool on);
    int ItemData(int i) const;
    void setItemData(int i, int v);
    int NewIndex() const { return newIndex_; }
    void userClick() override;
    void userChoose(int i);  // a user's click on item i
    // For a list whose choice acts at once (starts a run, moves the focus on): the arrow
    // keys move the highlight only, and Enter, Space or a click on the highlighted item
    // choose it. Otherwise the highlight the keys move is the choice.
    bool KeysHighlight() const { return keysHighlight_; }
    void setKeysHighlight(bool on) { keysHighlight_ = on; }

protected:
    // The focus alone chooses nothing: the list gets it without a current item, and shows
    // it as a dotted line inside its edge until an item is current.
    void focusInEvent(QFocusEvent* e) override;
    void focusOutEvent(QFocusEvent* e) override;
    void paintEvent(QPaintEvent* e) override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool sorted_ = false;
    int newIndex_ = -1;

private:
    bool keysHighlight_ = false;
    bool highlighted_ = false;  // the keys moved the highlight since the last choice
};

// The files of a folder matching a pattern ("*.TZ2", or several separated by ';'),
// case-insensitively, sorted by name. Path accepts '\' or '/'.
class FileListBox : public ListBox {
public:
    FileListBox(QWidget* container, const QString& name);
    QString Path() const { return path_; }
    void setPath(const QString& p);
    QString Pattern() const { return pattern_; }
    void setPattern(const QString& p);
    void Refresh();
    QString FileName() const { return Text(); }
    void setFileName(const QString& name);  // chooses that file when listed

private:
    QString path_, pattern_ = "*.*";
};

// ---------------------------------------------------------------- scroll bars
class ScrollBar : public QScrollBar, public Control {
public:
    ScrollBar(Qt::Orientation o, QWidget* container, const QString& name);
    int Min() const { return minimum(); }
    void setMin(int v) { setMinimum(v); }
    int Max() const { return maximum(); }
    void setMax(int v) { setMaximum(v); }
    int Value() const { return value(); }
    void setValue(int v) { QScrollBar::setValue(v); }
    int SmallChange() const { return singleStep(); }
    void setSmallChange(int v) { setSingleStep(v); }
    int LargeChange() const { return pageStep(); }
    void setLargeChange(int v) { setPageStep(v); }
    std::function<void()> Change, Scroll;
};
class HScrollBar : public ScrollBar {
public:
    HScrollBar(QWidget* container, const QString& name) : ScrollBar(Qt::Horizontal, container, name) {}
};
class VScrollBar : public ScrollBar {
public:
    VScrollBar(QWidget* container, const QString& name) : ScrollBar(Qt::Vertical, container, name) {}
};

// ---------------------------------------------------------------- Shape and Line
// Drawn figures; the mouse goes through them.
class Shape : public QWidget, public Control {
public:
    Shape(QWidget* container, const QString& name);
    // 0 rectangle, 1 square, 2 oval, 3 circle, 4 rounded rectangle, 5 rounded square.
    int shape() const { return shape_; }
    void setShape(int s) { shape_ = s; update(); }
    QColor BorderColor() const { return borderColor_; }
    void setBorderColor(QColor c) { borderColor_ = c; update(); }
    int BorderWidth() const { return borderWidth_; }
    void setBorderWidth(int px) { borderWidth_ = px; update(); }
    // 0 transparent, 1 solid, 2 dash, 3 dot, 4 dash-dot, 5 dash-dot-dot, 6 inside solid.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s) { borderStyle_ = s; update(); }
    QColor FillColor() const { return fillColor_; }
    void setFillColor(QColor c) { fillColor_ = c; update(); }
    // 0 solid, 1 transparent (default), 2..7 hatches.
    int FillStyle() const { return fillStyle_; }
    void setFillStyle(int s) { fillStyle_ = s; update(); }
    int BackStyle() const { return backStyle_; }  // 0 transparent (default), 1 opaque
    void setBackStyle(int s) { backStyle_ = s; update(); }
    void setBackColor(QColor c) override { back_ = c; update(); }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int shape_ = 0, borderWidth_ = 1, borderStyle_ = 1, fillStyle_ = 1, backStyle_ = 0;
    QColor borderColor_ = Qt::black, fillColor_ = Qt::black, back_ = Qt::white;
};

class LineControl : public QWidget, public Control {
public:
    LineControl(QWidget* container, const QString& name);
    int X1() const { return x1_; }
    int Y1() const { return y1_; }
    int X2() const { return x2_; }
    int Y2() const { return y2_; }
    void setX1(int v) { setEnds(v, y1_, x2_, y2_); }
    void setY1(int v) { setEnds(x1_, v, x2_, y2_); }
    void setX2(int v) { setEnds(x1_, y1_, v, y2_); }
    void setY2(int v) { setEnds(x1_, y1_, x2_, v); }
    void setEnds(int x1, int y1, int x2, int y2);  // twips, in the container
    QColor BorderColor() const { return color_; }
    void setBorderColor(QColor c) { color_ = c; update(); }
    int BorderWidth() const { return width_; }
    void setBorderWidth(int px);
    void placeAgain(const QRect& tw, double ratio) override;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    int x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0, width_ = 1;
    QColor color_ = Qt::black;
};

// ---------------------------------------------------------------- menus
// A menu entry. With no parent entry it goes on the window's menu bar. Caption "-" is a
// separator. Opening an entry that has sub-entries fires its Click (before it shows);
// an entry without sub-entries, on the menu bar or in a drop-down, fires its Click when
// chosen. menu() is nullptr until the first sub-entry is added.
class Menu : public QObject {
    Q_OBJECT
public:
    Menu(Form* form, const QString& name, const QString& caption, Menu* parent = nullptr);
    Menu* add(const QString& name, const QString& caption) { return new Menu(form_, name, caption, this); }
    void addSeparator() { new Menu(form_, QString(), "-", this); }

    QString Caption() const { return action_->isSeparator() ? QStringLiteral("-") : action_->text(); }
    void setCaption(const QString& c) { action_->setText(c); }
    bool Enabled() const { return action_->isEnabled(); }
    void setEnabled(bool on) { action_->setEnabled(on); }
    bool Checked() const { return action_->isChecked(); }
    void setChecked(bool on);
    bool Visible() const { return action_->isVisible(); }
    void setVisible(bool on) { action_->setVisible(on); }
    QString Name() const { return objectName(); }
    Menu* parentEntry() const { return parent_; }
    std::vector<Menu*> entries() const { return entries_; }
    QAction* action() const { return action_; }
    QMenu* menu() const { return menu_; }

    std::function<void()> Click;

    // A user's choice of this entry: each enclosing menu opens (its Click), then the
    // entry's own Click. Returns false (and does nothing) when a step is disabled or hidden.
    bool choose();

private:
    QMenu* ensureMenu();
    void fireClick();
    Form* form_;
    Menu* parent_;
    QAction* action_;
    QMenu* menu_ = nullptr;
    // Its drop-down is open for a choice (its Click has run): set as the list opens,
    // cleared once the list has closed and the entry chosen in it has acted.
    bool listeOuverte_ = false;
    std::vector<Menu*> entries_;
};

// ---------------------------------------------------------------- common controls
// Pictures addressed by index (from 1) or key.
class ImageList : public QObject {
    Q_OBJECT
public:
    ImageList(QWidget* container, const QString& name);
    void Add(const QString& key, const Picture& pic);
    int Count() const { return int(pics_.size()); }
    Picture ListImages(int index) const;  // from 1
    Picture ListImages(const QString& key) const;
    int IndexOf(const QString& key) const;  // 0 when absent

private:
    std::vector<std::pair<QString, Picture>> pics_;
};

class ToolbarButton : public QToolButton {
    Q_OBJECT
public:
    ToolbarButton(QWidget* parent, const QString& key);
    QString Key() const { return objectName(); }
    int Index = 0;  // from 1
    QString Caption() const { return text(); }
    void setCaption(const QString& c);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& t) { setToolTip(t); }
    bool Enabled() const { return isEnabled(); }
    bool Visible() const { return !isHidden(); }
};

// A row of keyed buttons docked at the top of its window; pictures from an ImageList.
class Toolbar : public QWidget, public Control {
public:
    Toolbar(QWidget* container, const QString& name);
    void setImageList(ImageList* list) { images_ = list; }
    // Adds a button; image is a key of the image list (or empty).
    ToolbarButton* Add(const QString& key, const QString& caption, const QString& image = QString(),
                       const QString& toolTip = QString());
    ToolbarButton* Buttons(int index) const;  // from 1; nullptr when absent
    ToolbarButton* Buttons(const QString& key) const;
    int ButtonCount() const { return int(buttons_.size()); }
    int Align() const { return align_; }

    std::function<void(ToolbarButton& Button)> ButtonClick;

private:
    ImageList* images_ = nullptr;
    std::vector<ToolbarButton*> buttons_;
    int align_ = 1;
};

// One panel of a StatusBar.
class Panel : public QFrame {
    Q_OBJECT
public:
    enum { sbrText = 0, sbrCaps = 1, sbrNum = 2, sbrIns = 3, sbrScrl = 4, sbrTime = 5, sbrDate = 6 };
    Panel(QWidget* parent, int style);
    int Index = 0;  // from 1
    QString Key;
    // What the panel shows: its text, or the date, the time, "Maj" by its style.
    QString Text() const;
    void setText(const QString& t);
    // The text as last painted.
    const QString& paintedText() const { return painted_; }
    int Style() const { return style_; }
    void setStyle(int s);
    int Width() const { return PixelsToTwips(width()); }
    int MinWidth() const { return minWidth_; }
    void setMinWidth(int twips);
    void setWidthTwips(int twips);
    QString ToolTipText() const { return toolTip(); }
    void setToolTipText(const QString& t) { setToolTip(t); }
    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);
    int Alignment() const { return alignment_; }  // 0 left, 1 centre, 2 right
    void setAlignment(int a);
    int AutoSize() const { return autoSize_; }  // 0 none, 1 spring, 2 contents
    void setAutoSize(int a);
    int Bevel() const { return bevel_; }  // 0 flat, 1 inset, 2 raised
    void setBevel(int b);
    // What a screen reader reads of the panel: the words for its picture (given by
    // DescribePicture), then its text (the clock's for the date and time); the tool tip
    // when it shows neither.
    QString SpokenText() const;
    std::function<QString(const Picture&)> DescribePicture;

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void relayout();
    QString text_;
    QString painted_;
    int style_, minWidth_ = 0, widthTw_ = 1440, alignment_ = 0, autoSize_ = 0, bevel_ = 1;
    Picture picture_;
};

// Panels side by side, docked at the bottom of its window. Date and time panels
// follow the platform clock.
class StatusBar : public QWidget, public Control {
public:
    StatusBar(QWidget* container, const QString& name);
    Panel* AddPanel(int style = Panel::sbrText, const QString& text = QString(), int widthTwips = 1440);
    Panel* Panels(int index) const;  // from 1; nullptr when absent
    Panel* Panels(const QString& key) const;
    int PanelCount() const { return int(panels_.size()); }
    int Align() const { return 2; }

private:
    std::vector<Panel*> panels_;
    QTimer* clock_;
};

// Finds a control (or menu entry, or timer) of a window by name; nullptr when none.
Control* FindControl(const Form* form, const QString& name);
Menu* FindMenu(const Form* form, const QString& name);

}  // namespace plat
