/*
 * Creates the n labels of the impulse-relay text column on the window, each hidden and given a
 * provisional place.
 */
#include "exercises/impulse_relay/Colonne.h"

#include "platform/Controls.h"
#include "platform/Form.h"

namespace impulse_relay {

std::vector<plat::Label*> CreerColonne(plat::Form& fenetre, int n) {
    std::vector<plat::Label*> r;
    for (int i = 0; i < n; ++i) {
        plat::Label* l = fenetre.addControl<plat::Label>(QStringLiteral("Label%1").arg(i + 1));
        l->SetFont("MS Sans Serif", 12, true);
        l->setBackStyle(0);
        l->setWordWrap(true);
        l->setAutoSize(true);
        l->setForeColor(QColor(255, 255, 255));
        // Stacked 600 twips apart from 1800: the third label (i = 2) starts at 3000.
        l->Move(9000, 1800 + 600 * i, 4000, 300);
        l->setVisible(false);
        r.push_back(l);
    }
    return r;
}

}  // namespace impulse_relay
