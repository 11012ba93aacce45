#pragma once
// Form: the base of every window of the program, a QWidget.
//
// A window class derives from Form (or MdiForm for the exercise frame), creates its
// controls in its constructor (addControl<Label>("Label1"), addTimer("Timer1", 50),
// new Menu(this, "M_Quitter", "&Quitter")) and overrides the Form_* handlers it needs.
//
//   auto& f = plat::Default<Ex1_SimAll>();   // the one instance, created on first use
//   f.Show();                                // Form_Load (once per load), then Form_Activate
//   f.Unload();                              // Form_Unload(Cancel); if not cancelled the
//                                            // window closes and the instance is released
//
// No window is destroyed while one of its handlers runs: every handler (Form_*, control
// events, ticks of the window's timers) runs under a guard; an Unload requested while a
// handler of that window is on the stack, even further up below a nested DoEvents loop,
// runs Form_Unload and hides at once, and the object is deleted only once the outermost
// handler of that window has returned. Code of a window that runs from a raw Qt signal
// should hold a HandlerGuard itself.
//
// Activation is the program's own, deterministic even headless: Show() of a top-level
// window makes it active (Form_Deactivate of the previous one, then its Form_Activate);
// when the active window hides or unloads, the one shown before it becomes active again
// and gets Form_Activate. Inside the MDI frame, child windows keep their own order the
// same way; switching children never activates the frame.
//
// Screen scale: a window may be scaled to its screen (setScreenScale). Its handlers keep
// speaking twips (places, sizes, mouse X/Y); its controls, fonts, pictures and drawing
// are shown that many times larger. setScreenScale lays out again what is already
// there; windows that never call it are shown at 15 twips per pixel.
//
// Positions and sizes are in twips. Drawing methods (Cls, Line, FillBox, PaintPicture,
// Print...) paint on a persistent canvas: what is drawn stays until painted over or Cls.
#include <QCursor>
#include <QImage>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>
#include <typeindex>
#include <vector>

#include "platform/Pictures.h"
#include "platform/Pump.h"
#include "platform/Twips.h"

class QMenuBar;
class QPainter;

namespace plat {

class Form;
class MdiForm;

// What a window and a control both derive from their place (Left, Top, Width, Height and
// the four-figure Move, each their own): one figure changed, the others kept.
template <class Place>
class PlaceTwips {
public:
    void setLeft(int v) { place().Move(v, place().Top(), place().Width(), place().Height()); }
    void setTop(int v) { place().Move(place().Left(), v, place().Width(), place().Height()); }
    void setWidth(int v) { place().Move(place().Left(), place().Top(), v, place().Height()); }
    void setHeight(int v) { place().Move(place().Left(), place().Top(), place().Width(), v); }
    void Move(int left, int top) { place().Move(left, top, place().Width(), place().Height()); }

protected:
    ~PlaceTwips() = default;

private:
    Place& place() { return static_cast<Place&>(*this); }
};

// Sets up the toolkit once at start: the old forms' fonts ("MS Sans Serif", "Times New
// Roman"...) mapped to metric-compatible ones, and the handling of window activation.
void SetupToolkit();

// ---------------------------------------------------------------- screen scale
// Windows that ask for it (the exercise windows) may be scaled to their screen. Off by
// default, so that 15 twips are one pixel (the tests); the program turns it on.
void SetScreenScaling(bool on);
bool ScreenScaling();
// A fixed factor for every window that asks, whatever its screen (0: none).
void SetFixedScreenScale(double s);
// The one factor that fits a layout made for `designPx` into `availablePx` whole:
// 1 while scaling is off, the fixed factor when one is set.
double ScreenScaleFor(QSize availablePx, QSize designPx);

// ---------------------------------------------------------------- mouse pointers
// MousePointer values: 0 default, 1 arrow, 2 cross, 3 I-beam, 10 up arrow, 11 hourglass,
// 12 no drop, 13 arrow and hourglass, 15 size all, 99 the custom pointer (MouseIcon).
QCursor CursorFor(int mousePointer, const QCursor& mouseIcon);
// The hand with a raised index finger (hot spot at the fingertip) used as the custom
// pointer over terminals and devices.
QCursor HandCursor();

// ---------------------------------------------------------------- canvas
// A persistent drawing surface in twips: Form and PictureBox. Paint order: BackColor,
// then Picture at (0, 0), then what was drawn. Cls clears what was drawn.
class Canvas {
public:
    virtual ~Canvas() = default;

    void Cls();  // also sets CurrentX = CurrentY = 0
    // A line in ForeColor (or the colour given), DrawWidth pixels wide.
    void Line(double x1, double y1, double x2, double y2, QColor color = QColor());
    void Polyline(const std::vector<QPointF>& pointsTwips, QColor color = QColor());
    // The same line striped: dashes of `stripe` over `color` along its length, as the
    // protective conductor's green-and-yellow insulation is drawn.
    void StripedPolyline(const std::vector<QPointF>& pointsTwips, QColor color, QColor stripe);
    // Outline (Box) or filled (FillBox) rectangle between two corners.
    void Box(double x1, double y1, double x2, double y2, QColor color = QColor());
    void FillBox(double x1, double y1, double x2, double y2, QColor color = QColor());
    void Circle(double x, double y, double radius, QColor color = QColor());
    void PSet(double x, double y, QColor color = QColor());
    // The picture at (x, y), at its natural size or stretched to width x height (twips).
    void PaintPicture(const Picture& pic, double x, double y, double width = -1, double height = -1);
    // Text at CurrentX, CurrentY in ForeColor and the widget's font; then moves to the next line.
    void Print(const QString& text);
    // Colour seen at (x, y): drawing over picture over back colour.
    QColor Point(double x, double y) const;
    // Custom painting on the canvas, in pixels.
    void Draw(const std::function<void(QPainter&)>& paint, const QRect& coveredPx = QRect());

    int DrawWidth() const { return drawWidth_; }
    void setDrawWidth(int px) { drawWidth_ = px < 1 ? 1 : px; }
    QColor DrawColor() const { return drawColor_; }
    void setDrawColor(QColor c) { drawColor_ = c; }
    double CurrentX = 0, CurrentY = 0;

    // The whole client area as seen (for checks and printing).
    QImage Composite() const;
    // Bytes of pixels kept for what was drawn: none until something is drawn.
    qsizetype canvasBytes() const { return drawn_.sizeInBytes(); }

protected:
    virtual QWidget* canvasWidget() const = 0;
    virtual QColor canvasBackColor() const = 0;
    virtual Picture canvasPicture() const = 0;
    virtual QPoint canvasOrigin() const { return {}; }  // pixels, within the widget
    virtual double canvasScale() const { return 1.0; }
    void paintCanvas(QPainter& p, const QRect& clip) const;
    // The box's picture, its kept background and what was drawn, from `at`.
    void paintLayers(QPainter& p, QPoint at) const;
    void ensureCanvas();
    // The widget has grown: a canvas, when something was drawn, grows to cover it.
    void growCanvas();
    // What is drawn, brought to a new scale (ratio = new factor / old factor).
    void rescaleCanvas(double ratio);

    // Set while the widget paints itself: drawing then needs no further repaint.
    bool canvasPainting_ = false;

private:
    void changed();
    void ensureCanvas(const QRect& needPx);
    QPainter* begin(QPainter& p, QColor color);
    QPoint px(double x, double y) const { return TwipsPoint(x, y, canvasScale()); }
    int penPx() const { return ScaledPen(drawWidth_, canvasScale()); }
    QImage drawn_;
    std::pair<std::function<void(QPainter&)>, QSize> cover_;  // a background kept as its painting
    // The last thing drawn, when it was a picture that covers its place opaquely: the
    // same picture painted there again changes nothing (a face an animation paints on
    // several ticks in a row).
    struct OpaquePaint {
        Picture pic;
        QRect rect;
    };
    std::optional<OpaquePaint> lastOpaque_;
    int drawWidth_ = 1;
    QColor drawColor_ = Qt::black;
};

// ---------------------------------------------------------------- handler guard
// Held for the duration of every handler of a window; see the header comment.
class HandlerGuard {
public:
    explicit HandlerGuard(Form* f);
    ~HandlerGuard();
    HandlerGuard(const HandlerGuard&) = delete;
    HandlerGuard& operator=(const HandlerGuard&) = delete;

private:
    Form* f_;
};

// ---------------------------------------------------------------- Form
class Form : public QWidget, public Canvas, public PlaceTwips<Form> {
    Q_OBJECT
public:
    explicit Form(QWidget* parent = nullptr);
    ~Form() override;

    // -- lifecycle
    void Load();
    void Show();
    void Hide();
    void Unload();
    bool IsLoaded() const { return loaded_; }
    // A window kept for the whole run: Unload closes it and runs Form_Load again at the
    // next opening, but the object (and its fields) stays. Discard() releases it.
    void setKeepInstance(bool keep) { keepInstance_ = keep; }
    void Discard();
    bool isReleased() const { return released_; }
    int handlerDepth() const { return depth_; }

    // -- handlers (empty by default)
    virtual void Form_Initialize() {}
    virtual void Form_Load() {}
    virtual void Form_Activate() {}
    virtual void Form_Deactivate() {}
    virtual void Form_Unload(int& Cancel) { (void)Cancel; }
    // The user asks to close the window (its close box, Alt+F4: UnloadMode 0), before
    // Form_Unload; Cancel keeps the window open.
    virtual void Form_QueryUnload(int& Cancel, int UnloadMode) { (void)Cancel, (void)UnloadMode; }
    virtual void Form_Resize() {}
    virtual void Form_Paint() {}
    virtual void Form_Click() {}
    virtual void Form_MouseDown(int Button, int Shift, float X, float Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_MouseMove(int Button, int Shift, float X, float Y) { (void)Button, (void)Shift, (void)X, (void)Y; }
    virtual void Form_MouseUp(int Button, int Shift, float X, float Y) { (void)Button, (void)Shift, (void)X, (void)Y; }

    // Runs fn under this window's handler guard; a stop (HandlerStop) ends it there.
    template <class F>
    void guarded(F&& fn) {
        HandlerGuard g(this);
        RunToStop(fn);
    }

    // -- controls: a child control named as the window names it.
    template <class T, class... A>
    T* addControl(const QString& name, A&&... args) {
        return new T(this, name, std::forward<A>(args)...);
    }
    Timer* addTimer(const QString& name, int intervalMs = 0, bool enabled = true);
    // The window's menu bar, created on first use (the client area starts below it).
    QMenuBar* MenuBar();

    // -- properties, in twips. For a top-level window Left/Top are on the screen; the
    // window system's border is outside Width/Height (a size set is the size read back).
    // ScaleWidth/ScaleHeight: the client area (below the menu bar; for the MDI frame,
    // the area between the tool bar and the status bar).
    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    void Move(int left, int top, int width, int height);
    using PlaceTwips<Form>::Move;  // and setLeft, setTop, setWidth, setHeight
    int ScaleWidth() const;
    int ScaleHeight() const;

    // Screen scale (see the header comment): 1 unless the window asks for another.
    double ScreenScale() const { return scale_; }
    void setScreenScale(double s);

    // An empty caption shows an empty title bar (the window system would otherwise put
    // the program's name there).
    QString Caption() const { return caption_; }
    void setCaption(const QString& c);
    bool Enabled() const { return isEnabled(); }  // set with setEnabled
    bool Visible() const;
    void setVisible(bool visible) override;  // true = Show(), false = Hide()

    int WindowState() const { return windowState_; }  // 0 normal, 1 minimized, 2 maximized
    void setWindowState(int s);
    QColor BackColor() const { return backColor_; }
    void setBackColor(QColor c);
    QColor ForeColor() const { return DrawColor(); }
    void setForeColor(QColor c) { setDrawColor(c); }
    int MousePointer() const { return mousePointer_; }
    void setMousePointer(int p);
    void setMouseIcon(const QCursor& c);
    Picture picture() const { return picture_; }
    void setPicture(const Picture& p);

    // Top-level window looks: 0 none, 1 fixed single, 2 sizable (default), 3 fixed dialog.
    int BorderStyle() const { return borderStyle_; }
    void setBorderStyle(int s);
    // In front of every other window (the danger picture, the calculator), except of a
    // question the program asks: see QuestionOpen.
    void setAlwaysOnTop(bool on);
    bool AlwaysOnTop() const { return onTop_; }
    void setCloseBox(bool on);
    void setMinMaxButtons(bool minButton, bool maxButton);
    // Escape closes the window as its close box does (the page windows, which have no
    // button of their own to cancel them).
    void setEscapeCloses(bool on) { escapeCloses_ = on; }
    bool EscapeCloses() const { return escapeCloses_; }
    // A window shown beside the one the user works in (the calculator beside a course):
    // showing it leaves the keyboard where it is. The user reaches it when he wants (a
    // click, the window manager's keys), and it is then the active window as any other.
    void setShowWithoutActivation(bool on);
    // The window system made this window active (a click, the window manager's keys).
    void activatedBySystem();

    // -- MDI: a child shows inside the frame, frameless, at its Left/Top/Width/Height.
    void setMdiChild(bool on) { mdiChild_ = on; }
    bool isMdiChild() const { return mdiChild_; }
    MdiForm* mdiFrame() const { return frame_; }

    // The client area as an image (the window's own look and its controls).
    QImage GrabClient();
    // A user's left click at a pixel of the window, delivered to the widget that lies
    // there as the window system would; returns that widget (nullptr: the window's own).
    QWidget* userClickAtPixel(QPoint px);

    // All loaded windows, oldest first.
    static std::vector<Form*> Forms();
    // The active top-level window, or nullptr.
    static Form* ActiveForm();
    // Deletes now every released window none of whose handlers is running (normally
    // done by the event loop soon after the release).
    static void flushReleased();
    // Unloads every window and releases every instance (end of a test, end of the run).
    static void DiscardAll();
    // Whether real window activation by the window system is followed (true by default;
    // tests switch it off for determinism).
    static void setFollowSystemActivation(bool on);
    // The program's main window. Every other top-level window stays in front of it (a
    // dialog window transient for it); while it is disabled, a click on it or its
    // activation brings the window in front of it (the one holding it) to the front.
    static void setMainWindow(Form* main);
    static Form* MainWindow();
    // The window shown most recently in front of `f` that is still open, or nullptr.
    static Form* FrontWindowOver(const Form* f);

    // Internal to the window layer.
    void setDefaultKey(std::type_index k) { key_ = k; hasKey_ = true; }
    void initialize();
    QPoint clientOriginPx() const;
    virtual QWidget* dockParent() { return this; }
    void dock(QWidget* w, int align);  // aligned tool bar / status bar: 1 top, 2 bottom
    void layoutDocked();
    // The control of this window that has the focus as the window's own handlers see
    // it (GotFocus/LostFocus), kept while the window is inactive.
    QWidget* focusControl() const { return focusControl_; }
    void setFocusControl(QWidget* w) { focusControl_ = w; }
    // Hands the activation on to the window in front of this disabled one.
    void bringFrontWindowForward();
    // Brings this open window to the front and gives it the keyboard.
    void comeForward();

protected:
    void paintEvent(QPaintEvent*) override;
    void resizeEvent(QResizeEvent*) override;
    void mousePressEvent(QMouseEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent*) override;
    void keyPressEvent(QKeyEvent*) override;
    void changeEvent(QEvent*) override;
    bool event(QEvent*) override;

    QWidget* canvasWidget() const override { return const_cast<Form*>(this); }
    QColor canvasBackColor() const override { return backColor_; }
    Picture canvasPicture() const override { return picture_; }
    QPoint canvasOrigin() const override { return clientOriginPx(); }
    double canvasScale() const override { return scale_; }

    // Called by MdiForm::Unload before the frame's own handler: its children go first.
    virtual bool unloadChildren() { return true; }
    void applyWindowFlags();
    // Whether the window system keeps the window above the others now.
    bool keptOnTop() const;
    void applyOnTop();

private:
    friend class HandlerGuard;
    friend class MdiForm;
    friend struct FormRegistry;
    friend class QuestionOpen;
    void activateTop();
    QRect maximizedGeometry() const;
    void removeFromFront(bool fireDeactivate);
    void rawSetVisible(bool v);
    void attachToMainWindow();
    void fixBorderSize();
    bool unloadImpl(bool force);
    void release();
    void fireActivate();
    void fireDeactivate();
    void mouse(QMouseEvent* e, int kind);

    bool loaded_ = false;
    bool loading_ = false;
    bool unloading_ = false;
    bool released_ = false;
    bool keepInstance_ = false;
    bool initialized_ = false;
    int depth_ = 0;
    bool hasKey_ = false;
    std::type_index key_ = typeid(void);

    bool mdiChild_ = false;
    MdiForm* frame_ = nullptr;
    int windowState_ = 0;
    QColor backColor_ = QColor(212, 208, 200);
    int mousePointer_ = 0;
    QCursor mouseIcon_;
    ShownPicture picture_;
    int borderStyle_ = 2;
    bool onTop_ = false, closeBox_ = true, minButton_ = true, maxButton_ = true;
    bool escapeCloses_ = false, withoutActivation_ = false, systemActivation_ = false;
    QMenuBar* menuBar_ = nullptr;
    QString caption_;
    QPointer<QWidget> focusControl_;
    std::vector<std::pair<QPointer<QWidget>, int>> docked_;
    bool pressed_ = false;
    bool internalVis_ = false;
    bool painting_ = false;
    bool sizeFixed_ = false;
    double scale_ = 1.0;
    // On a scaled window: the place last set (twips) and the pixels it gave, so that
    // reading the place back gives what was set while the pixels are unchanged.
    QRect placeTw_, placePx_;
};

// ---------------------------------------------------------------- questions
// A question the program asks (a message box) is in front of every window and answerable
// with the mouse: while one is open, the windows kept above the others (the danger
// picture, the calculator) stand with the rest, below it, and a window shown meanwhile
// opens below it too. Held by the message box service for as long as the box is open;
// boxes may nest.
class QuestionOpen {
public:
    QuestionOpen();
    ~QuestionOpen();
    QuestionOpen(const QuestionOpen&) = delete;
    QuestionOpen& operator=(const QuestionOpen&) = delete;
    static bool any();
};

// ---------------------------------------------------------------- MdiForm
// The frame of child windows: tool bars docked on top, the client area, the status bar
// docked at the bottom (Toolbar and StatusBar created on it dock themselves).
class MdiForm : public Form {
    Q_OBJECT
public:
    explicit MdiForm(QWidget* parent = nullptr);
    ~MdiForm() override;

    // The frame that MDI children open in: the latest frame created, or the one the
    // provider gives (set once by the program: the frame is a default instance).
    static MdiForm* current();
    static void setProvider(std::function<MdiForm*()> provider);

    QWidget* clientArea() const { return client_; }
    // Loaded children, in activation order (the active one last).
    std::vector<Form*> children() const;
    Form* ActiveChild() const;
    QWidget* dockParent() override { return this; }

    void setBackColor(QColor c);  // the client area's colour

    // The client area (pixels) the frame's children have: the frame's size less its
    // docked bars; maximized, the screen's work area less the window system's title bar
    // and borders and the bars, the same before the window system has framed the frame
    // (its frame is then read on a window of the program it has framed, or room is kept
    // for a title bar) as after.
    QSize ClientSize() const;

protected:
    bool unloadChildren() override;
    void resizeEvent(QResizeEvent*) override;

private:
    friend class Form;
    void addChild(Form* f);
    void removeChild(Form* f);
    void activateChild(Form* f);
    QWidget* client_;
    std::vector<QPointer<Form>> order_;  // shown children, oldest first
    QPointer<Form> activeChild_;
};

// ---------------------------------------------------------------- default instances
namespace detail {
Form* findDefault(std::type_index k);
void adoptDefault(std::type_index k, Form* f);
}  // namespace detail

// The one instance of window class T, created (and Form_Initialize run) on first use.
template <class T>
T& Default() {
    if (Form* f = detail::findDefault(typeid(T))) return static_cast<T&>(*f);
    T* f = new T();
    detail::adoptDefault(typeid(T), f);
    f->initialize();
    return *f;
}
// The instance of T when there is one (loaded or not), else nullptr.
template <class T>
T* Existing() {
    return static_cast<T*>(detail::findDefault(typeid(T)));
}
template <class T>
bool IsLoaded() {
    T* f = Existing<T>();
    return f && f->IsLoaded();
}
// Unload T when it is loaded (never creates it).
template <class T>
void UnloadIfLoaded() {
    if (T* f = Existing<T>(); f && f->IsLoaded()) f->Unload();
}

}  // namespace plat
