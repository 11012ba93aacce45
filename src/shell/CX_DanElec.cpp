#include "shell/CX_DanElec.h"

#include <QTextBrowser>

#include "platform/Rtf.h"
#include "shell/CX_Depart.h"
#include "shell/DegradeFond.h"
#include "shell/M_Vrok2.h"
#include "shell/VerrouMenu.h"

namespace shell {

CX_DanElec::CX_DanElec() {
    setObjectName(QStringLiteral("CX_DanElec"));
    setBorderStyle(1);
    setMinMaxButtons(false, false);
    setBackColor(Qt::white);
    setCaption(QStringLiteral(" A SAVOIR"));
    RichTextBox1 = new QTextBrowser(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setOpenLinks(false);
    RichTextBox1->setReadOnly(true);
}

void CX_DanElec::Form_Initialize() {
    const int largeur = 11000;
    const int hauteur = static_cast<int>(0.94 * Vrok().HauteurEcran);
    resize(plat::TwipsSize(largeur, hauteur));
    RichTextBox1->setGeometry(plat::TwipsRect(100, 100, largeur - 300, hauteur - 600));
}

void CX_DanElec::Form_Load() {
    VerrouMenu(this, true);
    const QString nom = Vrok().FichierInfo;
    plat::LoadRtf(nom, *RichTextBox1->document());
    if (RichTextBox1->document()->isEmpty()) RichTextBox1->setPlainText(QStringLiteral("Page introuvable : %1").arg(nom));
    RichTextBox1->moveCursor(QTextCursor::Start);  // the page is read from its title
    setCaption(QStringLiteral("INFORMATIONS               "));
    CentrerSurEcran(*this);
}

void CX_DanElec::Form_Activate() { DegradeFond(*this, degrades::PageInfo); }

void CX_DanElec::Form_Unload(int& Cancel) {
    (void)Cancel;
    // The window object is released with its unloading: the next opening is a fresh one.
    VerrouMenu(this, false);
}

}  // namespace shell
