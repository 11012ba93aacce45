#include "shell/CX_Info.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>
#include <QToolButton>

#include <algorithm>

#include "platform/Numeric.h"
#include "platform/Rtf.h"
#include "platform/Twips.h"
#include "shell/Cablotrix.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"

namespace shell {

namespace {

QPointer<plat::Timer> g_minuterieEtude;

void tenirEtude(bool tenue) {
    if (Vrok().Ex1Charge && g_minuterieEtude) g_minuterieEtude->setEnabled(!tenue);
}

QSize ecranTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    const QSize px = s ? s->size() : QSize(1024, 768);
    return {plat::PixelsToTwips(px.width()), plat::PixelsToTwips(px.height())};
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
        fermer->setFocusPolicy(Qt::NoFocus);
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

}  // namespace

CX_Info::CX_Info() {
    setObjectName(QStringLiteral("CX_Info"));
    setMdiChild(true);
    setBorderStyle(1);
    setBackColor(QColor(128, 128, 128));
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setOpenLinks(false);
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
    const M_Vrok2& v = Vrok();
    Move(Left(), Top(), LargeurInfoDefaut, HauteurInfoDefaut);
    if (v.LargeurInfo > 0 && v.LargeurInfo < 1) {
        setWidth(static_cast<int>(plat::RoundHalfEven(Width() * static_cast<double>(v.LargeurInfo))));
        // The height follows the width as the window holds it now.
        setHeight(static_cast<int>(plat::RoundHalfEven(Width() * static_cast<double>(v.HauteurInfo))));
    }
    const QSize ecran = ecranTwips();
    Move(divEntiere(ecran.width() - Width(), 2),
         std::max(divEntiere(ecran.height() - Height(), 4), plat::PixelsToTwips(HauteurLegendeInfo)));

    const double largeur = 0.95 * Width();
    const double hauteur = 0.95 * (Height() - 500);
    const double gauche = (Width() - largeur) / 3;
    RichTextBox1->setGeometry(plat::TwipsRect(gauche, gauche, largeur, hauteur));
}

void CX_Info::chargerPage() {
    const QString nom = Vrok().FichierInfo;
    plat::LoadRtf(nom, *RichTextBox1->document());
    if (RichTextBox1->document()->isEmpty())
        RichTextBox1->setPlainText(QStringLiteral("Page introuvable : %1").arg(nom));
    // A page opens at its beginning, not where loading left the cursor.
    RichTextBox1->moveCursor(QTextCursor::Start);
}

void CX_Info::Form_Load() {
    disposer();
    tenirEtude(true);
    chargerPage();
    setCaption(QStringLiteral("INFORMATIONS               "));
}

void CX_Info::Form_Activate() { DegradeFond(*this, degrades::PageInfo); }

void CX_Info::Timer1_Timer() { Unload(); }

void CX_Info::Form_Unload(int&) { tenirEtude(false); }

void CX_Info::Remplacer() {
    disposer();
    tenirEtude(true);
    chargerPage();
    Timer1->setEnabled(true);  // the 13.5 s count again
    DegradeFond(*this, degrades::PageInfo);
}

void OuvrirInfo(const QString& fichier, float largeur, float hauteur) {
    M_Vrok2& v = Vrok();
    v.FichierInfo = fichier;
    v.LargeurInfo = largeur;
    v.HauteurInfo = hauteur;
    OuvrirInfo();
}

void OuvrirInfo() {
    // The page belongs to the frame: nothing shows while the frame is closed.
    if (!CadreOuvert()) return;
    CX_Info& info = plat::Default<CX_Info>();
    if (info.IsLoaded()) info.Remplacer();
    info.Show();
}

void DefinirMinuterieEtude(plat::Timer* minuterie) { g_minuterieEtude = minuterie; }

}  // namespace shell
