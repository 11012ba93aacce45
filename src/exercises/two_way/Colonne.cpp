#include "exercises/two_way/Colonne.h"

#include "platform/Controls.h"
#include "platform/Form.h"

namespace two_way {

void CreerTextes(plat::Form& f, std::initializer_list<plat::Label**> labels, const QColor& couleur, bool gras) {
    int i = 0;
    for (plat::Label** p : labels) {
        plat::Label* l = f.addControl<plat::Label>(QStringLiteral("Label%1").arg(i + 1));
        l->SetFont("MS Sans Serif", 12, gras);
        l->setBackStyle(0);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setForeColor(couleur);
        l->Move(0, 1800 + 600 * i, 4000, 300);
        l->setVisible(false);
        *p = l;
        ++i;
    }
}

}  // namespace two_way
