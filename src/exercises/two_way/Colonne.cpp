/*
 * Creates the hidden column labels and answer buttons of a form, storing each new control through
 * the pointer the caller passes for it.
 */
#include "exercises/two_way/Colonne.h"

#include "platform/Controls.h"
#include "platform/Form.h"

namespace two_way {

void CreerTextes(plat::Form& f, std::initializer_list<plat::Label**> labels, const QColor& couleur, bool gras) {
    int i = 0;
    for (plat::Label** p : labels) {
        // Names run Label1, Label2 and onward in the order of the list.
        plat::Label* l = f.addControl<plat::Label>(QStringLiteral("Label%1").arg(i + 1));
        l->SetFont("MS Sans Serif", 12, gras);
        l->setBackStyle(0);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setForeColor(couleur);
        // Labels are stacked 600 twips apart from Top 1800, so the third one starts at 1800 + 2 ×
        // 600 = 3000, at 4000 × 300 until auto-size resizes it.
        l->Move(0, 1800 + 600 * i, 4000, 300);
        l->setVisible(false);
        *p = l;
        ++i;
    }
}

void CreerBoutonsReponse(plat::Form& f, std::initializer_list<plat::CommandButton**> boutons, double taille,
                         int largeur, std::initializer_list<int> hauteurs) {
    static const QColor kFondBouton(193, 213, 207);
    auto h = hauteurs.begin();
    int i = 0;
    for (plat::CommandButton** p : boutons) {
        plat::CommandButton* b = f.addControl<plat::CommandButton>(QStringLiteral("Command%1").arg(++i));
        b->SetFont("MS Sans Serif", taille, true);
        b->setBackColor(kFondBouton);
        // A button left without a height in the list gets 400 twips.
        b->Move(0, 0, largeur, h != hauteurs.end() ? *h++ : 400);
        b->setMouseIcon(plat::HandCursor());
        b->setMousePointer(99);
        b->setVisible(false);
        *p = b;
    }
}

}  // namespace two_way
