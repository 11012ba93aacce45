#include "exercises/common/Etapes.h"

#include <QColor>

#include "shell/M_Vrok2.h"
#include "shell/Script.h"

using namespace shell;

namespace exercises {

QColor CouleurDe(CouleurTexte c) {
    const M_Vrok2& v = Vrok();
    switch (c) {
        case CouleurTexte::Enonce: return v.CouleurEnonce;
        case CouleurTexte::Question: return v.CouleurQuestion;
        case CouleurTexte::Bravo: return v.CouleurBravo;
        case CouleurTexte::Erreur: return v.CouleurErreur;
        case CouleurTexte::Consigne: return v.CouleurConsigne;
        case CouleurTexte::Inchangee: break;
    }
    return {};
}

bool DeroulerLecon(std::span<const Etape> etapes, const std::function<void(const Etape&)>& faire,
                   const std::function<bool(const Etape&)>& tester) {
    return ExecuterScript([&] {
        for (size_t i = 0; i < etapes.size(); ++i) {
            const Etape& e = etapes[i];
            if (e.op == Op::Pause) {
                Temporiser(e.duree);
            } else if (e.op == Op::Saut) {
                if (e.cible != 0 && !(tester && tester(e))) continue;
                for (size_t j = 0; j < etapes.size(); ++j)
                    if (etapes[j].numero == e.suivante) i = j - 1;  // the loop's ++ lands on it
            } else {
                faire(e);
            }
        }
    });
}

}  // namespace exercises
