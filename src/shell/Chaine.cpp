#include "shell/Chaine.h"

#include <cstring>

namespace shell {

namespace {

constexpr bool rangsDansLOrdre() {
    for (size_t i = 0; i < chaine_detail::kChaine.size(); ++i) {
        const Exercice& e = chaine_detail::kChaine[i];
        if (e.rang != static_cast<int>(i) + 1) return false;
        if (e.suivante < 0 || e.suivante > NombreExercices || e.remplace < 0 || e.remplace >= e.rang) return false;
        if (!e.fenetre || !e.demande || !e.fait || !e.entreeMenu) return false;
    }
    return true;
}
static_assert(rangsDansLOrdre(), "every row of the chain has its rank, its window, its flags and its menu entry");

}  // namespace

const Exercice* ExerciceDeFenetre(const char* fenetre) {
    if (!fenetre) return nullptr;
    for (const Exercice& e : Chaine)
        if (std::strcmp(e.fenetre, fenetre) == 0) return &e;
    return nullptr;
}

bool NotationDeChaqueAppel() {
    const M_Vrok2& v = Vrok();
    for (const Exercice& e : Chaine)
        if (e.noteChaqueAppel && e.charge && v.*(e.charge)) return true;
    return false;
}

}  // namespace shell
