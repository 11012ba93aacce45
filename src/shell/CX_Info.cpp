#include "shell/CX_Info.h"

#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QTextBrowser>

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

void CX_Info::disposer() {
    const M_Vrok2& v = Vrok();
    Move(Left(), Top(), LargeurInfoDefaut, HauteurInfoDefaut);
    if (v.LargeurInfo > 0 && v.LargeurInfo < 1) {
        setWidth(static_cast<int>(plat::RoundHalfEven(Width() * static_cast<double>(v.LargeurInfo))));
        // The height follows the width as the window holds it now.
        setHeight(static_cast<int>(plat::RoundHalfEven(Width() * static_cast<double>(v.HauteurInfo))));
    }
    const QSize ecran = ecranTwips();
    Move(divEntiere(ecran.width() - Width(), 2), divEntiere(ecran.height() - Height(), 4));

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
