/*
 * Keeps each row's request flag for the run, indexed by rank, and checks at compile time that the
 * chain's rows are numbered in order and hand over validly.
 */
#include "shell/Chaine.h"

#include <QtGlobal>

#include <array>
#include <iterator>

namespace shell {

namespace {

std::array<bool, NombreExercices> g_demandes;

constexpr bool rangsDansLOrdre() {
    for (size_t i = 0; i < std::size(chaine_detail::kChaine); ++i) {
        const Exercice& e = chaine_detail::kChaine[i];
        if (e.rang != static_cast<int>(i) + 1) return false;
        // The next row runs from 0 (none) to the last rank, and a replaced row must come earlier:
        // row 4 may replace row 3.
        if (e.suivante < 0 || e.suivante > NombreExercices || e.remplace < 0 || e.remplace >= e.rang) return false;
        if (!e.fenetre || !e.fait || !e.entreeMenu) return false;
    }
    return true;
}
static_assert(rangsDansLOrdre(), "every row of the chain has its rank, its window, its flags and its menu entry");

}  // namespace

bool& Demande(int rang) {
    if (!ExerciceDuRang(rang)) qFatal("No row %d in the chain of exercises", rang);
    // Rank 1 is index 0.
    return g_demandes[static_cast<size_t>(rang - 1)];
}
void ReinitialiserEtatsExercices() { g_demandes = {}; }

}  // namespace shell
