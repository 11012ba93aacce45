/*
 * Builds the two widgets the lesson windows share: a column of hidden text labels stacked down the
 * form and a hidden picture button. Each is created through the form's addControl and handed back
 * to the caller, which fills and shows it.
 */
#include "exercises/two_way/Lecon.h"

#include "platform/Controls.h"
#include "platform/Form.h"
#include "platform/Pictures.h"

namespace two_way {

void CreerTextes(plat::Form& f, std::initializer_list<plat::Label**> labels, const QColor& couleur, bool gras) {
    int i = 0;
    for (plat::Label** p : labels) {
        // Names follow the list order, so the first pointer gets "Label1".
        plat::Label* l = f.addControl<plat::Label>(QStringLiteral("Label%1").arg(i + 1));
        l->SetFont("MS Sans Serif", 12, gras);
        l->setBackStyle(0);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setForeColor(couleur);
        // Each label sits 600 below the previous one, starting at 1800: the third (i = 2) is at
        // 3000.
        l->Move(0, 1800 + 600 * i, 4000, 300);
        l->setVisible(false);
        *p = l;
        ++i;
    }
}

plat::CommandButton* CreerBoutonSuite(plat::Form& f) {
    auto* b = f.addControl<plat::CommandButton>("B_OK");
    b->Move(0, 0, 500, 400);
    b->setStyle(1);
    b->setBackColor(QColor(192, 192, 192));
    b->setPicture(plat::Picture::Load(QStringLiteral("Fenetres/Ex3_EtuVV_B_OK.png")));
    b->setToolTipText(QStringLiteral("Cliquer pour continuer"));
    b->setMouseIcon(plat::HandCursor());
    b->setMousePointer(99);
    b->setVisible(false);
    return b;
}

}  // namespace two_way
