#include "shell/CX_Info.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/Numeric.h"
#include "platform/Rtf.h"
#include "platform/Twips.h"
#include "shell/Cablotrix.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/PageEntiere.h"
#include "shell/Sequenceur.h"

namespace shell {

namespace {

// Holds (or lets go) the lessons of the exercise windows loaded that ask for it.
void tenirLecons(bool tenue) {
    for (plat::Form* f : FenetresExerciceChargees())
        if (auto* t = dynamic_cast<TenueParPage*>(f)) t->TenirPourPage(tenue);
}

QSize ecranPixels() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->size() : QSize(1024, 768);
}

// Whole part of a quotient of rounded values, as integer division drops the remainder.
int divEntiere(double a, int b) { return static_cast<int>(plat::RoundHalfEven(a)) / b; }

constexpr int kBord = 3;                              // the fixed single border, in pixels
constexpr int kLegende = HauteurLegendeInfo - kBord;  // the caption bar

// The border and caption bar of the page window, a sibling lying just under it in the
// frame's client area. A press on the caption brings the page forward and drags it; the
// close box closes it as the window's own close request.
class BordureInfo : public QWidget {
public:
    BordureInfo(CX_Info* info, QWidget* parent) : QWidget(parent), info_(info) {
        setObjectName(QStringLiteral("BordureInfo"));
        fermer = new QToolButton(this);
        fermer->setObjectName(QStringLiteral("CaseFermeture"));
        fermer->setIcon(style()->standardIcon(QStyle::SP_TitleBarCloseButton));
        fermer->setToolTip(QStringLiteral("Fermer"));
        fermer->setAccessibleName(QStringLiteral("Fermer la page"));
        fermer->setFocusPolicy(Qt::StrongFocus);
        connect(fermer, &QToolButton::clicked, info, [info] { info->close(); });
    }

    QToolButton* fermer;

protected:
    void resizeEvent(QResizeEvent*) override {
        const int cote = kLegende - 4;
        fermer->setGeometry(width() - kBord - 2 - cote, kBord + 2, cote, cote);
    }

    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        const QRect r = rect();
        p.fillRect(r, palette().color(QPalette::Button));
        p.setPen(palette().color(QPalette::Shadow));
        p.drawRect(r.adjusted(0, 0, -1, -1));
        const QRect legende(kBord, kBord, width() - 2 * kBord, kLegende - 1);
        QLinearGradient g(legende.topLeft(), legende.topRight());
        g.setColorAt(0, QColor(0, 0, 128));
        g.setColorAt(1, QColor(16, 132, 208));
        p.fillRect(legende, g);
        QFont f = font();
        f.setBold(true);
        p.setFont(f);
        p.setPen(Qt::white);
        p.drawText(legende.adjusted(4, 0, -kLegende, 0), Qt::AlignVCenter | Qt::AlignLeft, info_->Caption());
    }

    void mousePressEvent(QMouseEvent* e) override {
        if (info_->mdiFrame() && info_->mdiFrame()->ActiveChild() != info_) info_->Show();
        if (e->button() != Qt::LeftButton) return;
        tire_ = true;
        prise_ = e->globalPosition().toPoint() - info_->pos();
    }
    void mouseMoveEvent(QMouseEvent* e) override {
        if (!tire_ || !parentWidget()) return;
        // The caption stays within the frame, where the trainee can take it again.
        const QSize zone = parentWidget()->size();
        const QPoint p = e->globalPosition().toPoint() - prise_;
        info_->move(std::clamp(p.x(), 60 - info_->width(), std::max(0, zone.width() - 60)),
                    std::clamp(p.y(), HauteurLegendeInfo, std::max(HauteurLegendeInfo, zone.height() - kBord)));
    }
    void mouseReleaseEvent(QMouseEvent*) override { tire_ = false; }

private:
    CX_Info* info_;
    bool tire_ = false;
    QPoint prise_;
};

// The screen the standard exercise layout is made for, in pixels: the factor a page takes
// when no exercise window is there to give its own.
constexpr QSize kEcranConcu(800, 600);

// The factor of the exercise window the page explains (the one activated last in the
// frame), so that the page's text is as large as the window's own; with none, the factor
// the standard exercise layout takes in the frame.
double echelleExercice(const CX_Info& info, const plat::MdiForm* cadre) {
    if (!cadre) return 1.0;
    const std::vector<plat::Form*> fenetres = cadre->children();
    for (auto f = fenetres.rbegin(); f != fenetres.rend(); ++f)
        if (*f != &info && (*f)->isVisible()) return (*f)->ScreenScale();
    return plat::ScreenScaleFor(cadre->ClientSize(), kEcranConcu);
}

constexpr double kMargeDocument = 4;  // pixels around the text, Qt's own

}  // namespace

CX_Info::CX_Info() {
    setObjectName(QStringLiteral("CX_Info"));
    setMdiChild(true);
    setBorderStyle(1);
    setBackColor(QColor(128, 128, 128));
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setOpenLinks(false);
    RichTextBox1->setAccessibleName(QStringLiteral("Page d'informations"));
    setEscapeCloses(true);
    Timer1 = addTimer(QStringLiteral("Timer1"), DureeInfo, true);
    Timer1->onTimer = [this] { Timer1_Timer(); };
}

CX_Info::~CX_Info() { delete Bordure.data(); }

// The border follows the window: its place and size, its showing, its rank among the
// frame's windows, the frame it shows in.
bool CX_Info::event(QEvent* e) {
    const bool r = plat::Form::event(e);
    switch (e->type()) {
        case QEvent::Move: case QEvent::Resize: case QEvent::Show: case QEvent::Hide:
        case QEvent::ZOrderChange: case QEvent::ParentChange: case QEvent::WindowTitleChange:
            suivreBordure();
            break;
        default: break;
    }
    return r;
}

void CX_Info::suivreBordure() {
    QWidget* cadre = parentWidget();
    if (!cadre || isWindow() || isHidden()) {
        if (Bordure) Bordure->hide();
        return;
    }
    if (!Bordure) {
        auto* b = new BordureInfo(this, cadre);
        Bordure = b;
        CaseFermeture = b->fermer;
    } else if (Bordure->parentWidget() != cadre) {
        Bordure->setParent(cadre);
    }
    Bordure->setGeometry(geometry().adjusted(-kBord, -HauteurLegendeInfo, kBord, kBord));
    Bordure->show();
    Bordure->stackUnder(this);
    Bordure->update();
}

void CX_Info::disposer() {
    double largeur = LargeurInfoDefaut, hauteur = HauteurInfoDefaut;
    if (page_.largeur > 0 && page_.largeur < 1) {
        largeur = plat::RoundHalfEven(largeur * static_cast<double>(page_.largeur));
        // The height follows the width as the window holds it now.
        hauteur = plat::RoundHalfEven(largeur * static_cast<double>(page_.hauteur));
    }

    // The room the frame gives (its client area less the caption bar and the borders),
    // and the screen, in this window's twips.
    const double s = ScreenScale();
    const plat::MdiForm* cadre = mdiFrame() ? mdiFrame() : plat::MdiForm::current();
    const QSize client = cadre ? cadre->ClientSize() : QSize();
    const double largeurMax = client.isEmpty() ? 1e9 : plat::PixelsToTwipsF(client.width() - 2 * kBord, s);
    const double hauteurMax =
        client.isEmpty() ? 1e9 : plat::PixelsToTwipsF(client.height() - HauteurLegendeInfo - kBord, s);

    // The box's place follows the window's width; its height is the window's less 500
    // twips, both times 0.95. The window grows as high as its whole page needs at that
    // width; where the frame has not that height, it grows wider, its page then
    // wrapping in fewer lines.
    const auto boite = [&] { return 0.95 * largeur; };
    const auto marge = [&] { return (largeur - boite()) / 3; };
    const auto hauteurPourLaPage = [&] {
        const int px = HauteurPage(*RichTextBox1, plat::TwipsToPixels(boite(), s));
        return plat::PixelsToTwipsF(px + 1, s) / 0.95 + 500;  // a pixel lost to rounding
    };
    double besoin = hauteurPourLaPage();
    while (besoin > hauteurMax && largeur < largeurMax) {
        largeur = std::min(largeurMax, largeur * 1.1);
        besoin = hauteurPourLaPage();
    }
    // A page longer than even that (the main menu's danger page, still the page named
    // when no exercise has named one since) is set smaller: the trainee still reads it to
    // its end.
    for (int i = 0; i < 20 && besoin > hauteurMax; ++i) {
        AgrandirPage(*RichTextBox1->document(), 0.95);
        besoin = hauteurPourLaPage();
    }
    hauteur = std::min(std::max(hauteur, besoin), hauteurMax);
    const int w = static_cast<int>(plat::RoundHalfEven(largeur)), h = static_cast<int>(plat::RoundHalfEven(hauteur));

    // A quarter down and half across the screen, kept inside the frame's client area.
    const QSize ecran = ecranPixels();
    int gauche = divEntiere(plat::PixelsToTwipsF(ecran.width(), s) - w, 2);
    int haut = divEntiere(plat::PixelsToTwipsF(ecran.height(), s) - h, 4);
    if (!client.isEmpty()) {
        gauche = std::clamp(gauche, plat::PixelsToTwips(kBord, s),
                            std::max(plat::PixelsToTwips(kBord, s), static_cast<int>(largeurMax) - w));
        haut = std::min(haut, static_cast<int>(plat::PixelsToTwipsF(client.height() - kBord, s)) - h);
    }
    Move(gauche, std::max(haut, plat::PixelsToTwips(HauteurLegendeInfo, s)), w, h);

    const double m = marge();
    RichTextBox1->setGeometry(
        QRect(plat::TwipsPoint(m, m, s), plat::TwipsSize(boite(), 0.95 * (h - 500), s)));
}

void CX_Info::chargerPage() {
    const QString& nom = page_.fichier;
    QTextDocument& doc = *RichTextBox1->document();
    doc.setDefaultFont(RichTextBox1->font());
    plat::LoadRtf(nom, doc);
    if (doc.isEmpty()) RichTextBox1->setPlainText(QStringLiteral("Page introuvable : %1").arg(nom));
    doc.setDocumentMargin(kMargeDocument * ScreenScale());
    AgrandirPage(doc, ScreenScale());
    // A page opens at its beginning, not where loading left the cursor.
    RichTextBox1->moveCursor(QTextCursor::Start);
}

// The page at the scale of the exercise it explains, in a window that holds it whole.
void CX_Info::mettreEnPage() {
    setScreenScale(echelleExercice(*this, mdiFrame() ? mdiFrame() : plat::MdiForm::current()));
    chargerPage();
    disposer();
}

void CX_Info::Form_Load() {
    mettreEnPage();
    tenirLecons(true);
    setCaption(QStringLiteral("INFORMATIONS               "));
    // The blanks only widen the title bar; a screen reader reads the word.
    setAccessibleName(QStringLiteral("INFORMATIONS"));
}

void CX_Info::Form_Activate() { DegradeFond(*this, degrades::PageInfo); }

void CX_Info::Timer1_Timer() { Unload(); }

void CX_Info::Form_Unload(int&) {
    tenirLecons(false);
    // The keyboard that read the page goes back to the tool bar, not to wherever the
    // frame's order of controls leads.
    QWidget* focus = window()->focusWidget();
    if (focus && (isAncestorOf(focus) || focus == CaseFermeture)) RendreClavierALaBarre();
}

void CX_Info::Afficher(const PageInfo& page) {
    page_ = page;
    if (IsLoaded()) {
        mettreEnPage();
        tenirLecons(true);
        Timer1->setEnabled(true);  // the 13.5 s count again
        DegradeFond(*this, degrades::PageInfo);
    }
    Show();
}

void NommerPage(const PageInfo& page) { Vrok().PageAide = page; }

void OuvrirInfo(const PageInfo& page) {
    NommerPage(page);
    OuvrirInfo();
}

void OuvrirInfo() {
    // The page belongs to the frame: nothing shows while the frame is closed.
    if (!CadreOuvert()) return;
    plat::Default<CX_Info>().Afficher(Vrok().PageAide);
}

}  // namespace shell
