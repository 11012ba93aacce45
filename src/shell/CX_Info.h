#pragma once
// The page window of the exercises: a rich-text explanation page shown inside the
// exercise frame for 13.5 seconds, sized from two factors set by the caller, under its
// caption "INFORMATIONS" with a close box that ends it early. While it is open the
// lessons that ask for it stand still (TenueParPage). The page is scaled as the exercise window it
// explains, and the window is as high as its whole page needs (within the frame), so
// nothing of it hides below a scroll bar during its short life.
#include <QPointer>
#include <QString>

#include "platform/Form.h"
#include "shell/M_Vrok2.h"

class QTextBrowser;
class QToolButton;

namespace shell {

class CX_Info : public plat::Form {
    Q_OBJECT
public:
    CX_Info();
    ~CX_Info() override;

    QTextBrowser* RichTextBox1;
    plat::Timer* Timer1;  // 13.5 s from the loading (or from the last page shown)

    // The window's fixed single border and caption bar, drawn around the client area in
    // the frame (Left/Top/Width/Height stay those of the client area), and its close box.
    // Both exist while the window shows in the frame.
    QPointer<QWidget> Bordure;
    QPointer<QToolButton> CaseFermeture;

    void Form_Load() override;
    void Form_Activate() override;
    void Form_Unload(int& Cancel) override;
    void Timer1_Timer();

    // Shows `page`: loads the window with it, or puts it in place of the one shown and
    // counts the 13.5 s again.
    void Afficher(const PageInfo& page);

protected:
    bool event(QEvent* e) override;

private:
    void mettreEnPage();
    void chargerPage();
    void disposer();
    void suivreBordure();

    PageInfo page_;  // the page shown
};

// Names the page that AIDE shows next, with the size of its window.
void NommerPage(const PageInfo& page);
// Shows a page (OuvrirInfo): names it, then shows the window with it, modeless; the
// caller does not wait. A page asked for while the window is open replaces the one shown,
// so the trainee always reads the explanation of his last action. Without a page it
// shows the page last named (toolbar AIDE).
void OuvrirInfo(const PageInfo& page);
void OuvrirInfo();

// An exercise window whose lesson stands still while the page window is open (the
// simple-lighting study). The page asks the exercise windows loaded in the frame: it
// holds them at its load and each time it shows another page, and lets them go at
// its unload.
class TenueParPage {
public:
    virtual void TenirPourPage(bool tenue) = 0;

protected:
    ~TenueParPage() = default;
};

// Window size before any factor, in twips.
constexpr int LargeurInfoDefaut = 10905;
constexpr int HauteurInfoDefaut = 8205;
constexpr int DureeInfo = 13500;  // ms
// Height of the caption bar with the border above it, in pixels: the window never sits
// so high in the frame that its caption and close box would leave the frame.
constexpr int HauteurLegendeInfo = 24;

}  // namespace shell
