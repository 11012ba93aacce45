#include "shell/CX_DanElec.h"

#include <QTextBrowser>

#include <algorithm>

#include "platform/Rtf.h"
#include "shell/CX_Depart.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/PageEntiere.h"
#include "shell/VerrouMenu.h"

namespace shell {

CX_DanElec::CX_DanElec() {
    setObjectName(QStringLiteral("CX_DanElec"));
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    setBackColor(Qt::white);
    setCaption(QStringLiteral(" A SAVOIR"));
    setEscapeCloses(true);
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setOpenLinks(false);
    RichTextBox1->setReadOnly(true);
    // A caret the arrow keys move line by line, as in a document: a screen reader reads
    // the line it reaches (the page stays read-only).
    RichTextBox1->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse |
                                          Qt::LinksAccessibleByKeyboard | Qt::LinksAccessibleByMouse);
    RichTextBox1->setAccessibleName(QStringLiteral("Page sur le danger électrique"));
}

namespace {
// The box lies 100 twips from the window's left and top; these are what the window has
// beside it across and down.
constexpr int kHorsBoiteLargeur = 300;
constexpr int kHorsBoiteHauteur = 600;
}  // namespace

void CX_DanElec::Form_Initialize() {
    disposer(11000, static_cast<int>(0.94 * Vrok().HauteurEcran));
}

void CX_DanElec::disposer(int largeur, int hauteur) {
    resize(plat::TwipsSize(largeur, hauteur));
    RichTextBox1->setGeometry(plat::TwipsRect(100, 100, largeur - kHorsBoiteLargeur, hauteur - kHorsBoiteHauteur));
}

// The page is read whole, without a scroll bar, as every other page: where the window's
// height (fixed by the screen) does not hold it, the window grows wider, up to as much of
// the screen's width as it takes of its height, the page then wrapping in fewer lines;
// where even that is not enough (a small screen), the page is set smaller.
void CX_DanElec::montrerEntiere() {
    const int hauteur = plat::PixelsToTwips(height());
    const int hauteurBoite = plat::TwipsToPixels(hauteur - kHorsBoiteHauteur);
    if (hauteurBoite <= 0) return;
    int largeur = plat::PixelsToTwips(width());
    const int largeurMax = std::max(largeur, static_cast<int>(0.94 * Vrok().LargeurEcran));
    const auto besoin = [&] {
        return HauteurPage(*RichTextBox1, plat::TwipsToPixels(largeur - kHorsBoiteLargeur));
    };
    while (besoin() > hauteurBoite && largeur < largeurMax)
        largeur = std::min(largeurMax, static_cast<int>(largeur * 1.1));
    if (besoin() > hauteurBoite) {
        // The largest size, within half a hundredth, at which the page holds in the box.
        double tient = 0.5, deborde = 1.0, facteur = 1.0;
        const auto regler = [&](double f) {
            AgrandirPage(*RichTextBox1->document(), f / facteur);
            facteur = f;
        };
        for (int i = 0; i < 7; ++i) {
            const double essai = (tient + deborde) / 2;
            regler(essai);
            (besoin() > hauteurBoite ? deborde : tient) = essai;
        }
        regler(tient);
    }
    disposer(largeur, hauteur);
}

void CX_DanElec::Form_Load() {
    VerrouMenu(this, true);
    const QString nom = QString::fromLatin1(PageDanger);
    plat::LoadRtf(nom, *RichTextBox1->document());
    if (RichTextBox1->document()->isEmpty()) RichTextBox1->setPlainText(QStringLiteral("Page introuvable : %1").arg(nom));
    montrerEntiere();
    RichTextBox1->moveCursor(QTextCursor::Start);  // the page is read from its title
    setCaption(QStringLiteral("INFORMATIONS               "));
    // The blanks only widen the title bar; a screen reader reads the word.
    setAccessibleName(QStringLiteral("INFORMATIONS"));
    CentrerSurEcran(*this);
}

void CX_DanElec::Form_Activate() { DegradeFond(*this, degrades::PageInfo); }

void CX_DanElec::Form_Unload(int& Cancel) {
    (void)Cancel;
    // The window object is released with its unloading: the next opening is a fresh one.
    VerrouMenu(this, false);
}

}  // namespace shell
