#include "exercises/two_way/BoutonsReponse.h"

#include <QColor>

#include "platform/Controls.h"
#include "platform/Form.h"

namespace two_way {

void CreerBoutonsReponse(plat::Form& f, std::initializer_list<plat::CommandButton**> boutons, double taille,
                         int largeur, std::initializer_list<int> hauteurs) {
    static const QColor kFondBouton(193, 213, 207);
    auto h = hauteurs.begin();
    int i = 0;
    for (plat::CommandButton** p : boutons) {
        plat::CommandButton* b = f.addControl<plat::CommandButton>(QStringLiteral("Command%1").arg(++i));
        b->SetFont("MS Sans Serif", taille, true);
        b->setBackColor(kFondBouton);
        b->Move(0, 0, largeur, h != hauteurs.end() ? *h++ : 400);
        b->setMouseIcon(plat::HandCursor());
        b->setMousePointer(99);
        b->setVisible(false);
        *p = b;
    }
}

}  // namespace two_way
