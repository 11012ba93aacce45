#include "exercises/thermostat_contactor/Presentation.h"

#include "exercises/common/Disposition.h"
#include "platform/Form.h"

namespace thermostat_contactor {

int PlacerFenetreLecon(plat::Form& fenetre) {
    // The lessons' pictures are up to 560 pixels wide: the layout of a screen 700
    // pixels high holds them.
    static constexpr exercises::ConstantesDisposition kDisposition{.hauteurConcue = 10500};
    const exercises::Disposition d = exercises::PlacerFenetre(fenetre, 0, kDisposition);
    fenetre.Move(d.gauche, d.haut, d.largeur, d.hauteur);
    return d.largeur;
}

}  // namespace thermostat_contactor
