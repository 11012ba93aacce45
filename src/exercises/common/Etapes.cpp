#include "exercises/common/Etapes.h"

#include <QColor>

#include "shell/M_Vrok2.h"
#include "shell/Script.h"

using namespace shell;

namespace exercises {

// Enonce returns the caller's colour; every other named colour is read from the shared Vrok()
// state.
QColor CouleurDe(CouleurTexte c, const QColor& enonce) {
    const M_Vrok2& v = Vrok();
    switch (c) {
        case CouleurTexte::Enonce: return enonce;
        case CouleurTexte::Question: return v.CouleurQuestion;
        case CouleurTexte::Bravo: return v.CouleurBravo;
        case CouleurTexte::Erreur: return v.CouleurErreur;
        case CouleurTexte::Consigne: return v.CouleurConsigne;
        case CouleurTexte::Inchangee: break;
    }
    // Reached only by Inchangee, which gets a default-constructed, invalid QColor.
    return {};
}

}  // namespace exercises
