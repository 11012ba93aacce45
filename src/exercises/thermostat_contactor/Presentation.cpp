#include "exercises/thermostat_contactor/Presentation.h"

#include <algorithm>

#include "exercises/common/Disposition.h"
#include "exercises/common/FenetreExercice.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "resources/StringTable.h"
#include "shell/Cablotrix.h"
#include "shell/M_Vrok2.h"
#include "shell/DegradeFond.h"
#include "shell/Script.h"

using namespace shell;

namespace thermostat_contactor {

int PlacerFenetreLecon(plat::Form& fenetre) {
    // The lessons' pictures are up to 560 pixels wide: the layout of a screen 700
    // pixels high holds them.
    static constexpr exercises::ConstantesDisposition kDisposition{.hauteurConcue = 10500};
    const exercises::Disposition d = exercises::PlacerFenetre(fenetre, 0, kDisposition);
    fenetre.Move(d.gauche, d.haut, d.largeur, d.hauteur);
    return d.largeur;
}

void PeindreFondLecon(plat::Form& fenetre) { DegradeFond(fenetre, degrades::Exercice); }

}  // namespace thermostat_contactor
