#include "exercises/simple_lighting/Installation.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "exercises/common/Jonctions.h"

namespace simple_lighting {

namespace {

// The 220 V readings of each fault: the point, and whether the switch must be closed too.
struct Lecture {
    int16_t panne;
    PointMesure point;
    bool avecInterrupteur;
};
constexpr Lecture kLectures[] = {
    {1, PointMesure::Boite, false},
    {1, PointMesure::Spot, true},
    {2, PointMesure::Boite, false},
    {2, PointMesure::Interrupteur, false},
};

// The never-right diagnoses each fault's readings rule out (see DiagnosticEcarte).
struct Ecartes {
    int16_t panne;
    int diagnostics[3];
};
constexpr Ecartes kEcartes[] = {
    {1, {188, 189, 190}},
    {2, {188, 189, 190}},
    {3, {189, 0, 0}},
};

// A whole number from 0 to n - 1.
int Tirer(const std::function<double()>& rnd, int n) { return std::clamp(static_cast<int>(n * rnd()), 0, n - 1); }

}  // namespace

bool Installation::LampeAlimentee() const {
    // What joins two terminals now: the conductors laid and the switch's contact.
    exercises::Jonctions<8> j;
    const struct {
        int a, b;
        bool relie;
    } liens[] = {
        {1, 6, Fil1_6()}, {2, 4, Fil2_4()}, {2, 5, Fil2_5()}, {3, 8, Fil3_8()}, {4, 5, EtatInterrupteur == 1},
        {4, 7, Fil4_7()}, {5, 7, Fil5_7()},
    };
    for (const auto& l : liens)
        if (l.relie) j.unir(l.a, l.b);
    // The lamp lies between the spot's terminals 7 and 8; the phase is 2, the neutral 3.
    return (j.joints(7, 2) && j.joints(8, 3)) || (j.joints(8, 2) && j.joints(7, 3));
}

bool Installation::InstallationComplete() const {
    return Fil1_6() + Fil2_4() + Fil2_5() + Fil3_8() + Fil4_7() + Fil5_7() == 4;
}

int16_t Installation::SommeAppareils() const {
    return static_cast<int16_t>(EtatInterrupteur - (DisjoncteurFerme ? 1 : 0) - (CourantCoupe ? 1 : 0));
}

bool Installation::Lit220V(PointMesure p) const {
    const bool mesure = p == PointMesure::Boite ? MesureBoite : p == PointMesure::Spot ? MesureSpot : MesureInterrupteur;
    if (!mesure) return false;
    for (const Lecture& l : kLectures)
        if (l.panne == Panne && l.point == p) return SousTension() && (!l.avecInterrupteur || EtatInterrupteur == 1);
    return false;
}

bool DiagnosticEcarte(int panne, int diagnostic) {
    for (const Ecartes& e : kEcartes)
        if (e.panne == panne) return std::find(std::begin(e.diagnostics), std::end(e.diagnostics), diagnostic) != std::end(e.diagnostics);
    return false;
}

std::array<int, 4> Installation::OptionsDiagnostic(const std::function<double()>& rnd) const {
    const int juste = std::clamp<int>(Panne, 1, 3) - 1;
    std::array<int, 4> o{};
    o[0] = kDiagnosticJuste[juste];
    int n = 1;
    for (int i = 0; i < 3; ++i)
        if (i != juste) o[static_cast<size_t>(n++)] = kDiagnosticJuste[i];
    // The fourth: one the readings of every fault rule out.
    int communs[3] = {};
    int k = 0;
    for (int d : kDiagnosticsJamaisJustes)
        if (DiagnosticEcarte(1, d) && DiagnosticEcarte(2, d) && DiagnosticEcarte(3, d)) communs[k++] = d;
    o[3] = communs[Tirer(rnd, k)];
    // The three wrong ones shuffled (Fisher-Yates over o[1..3]).
    for (int i = 3; i > 1; --i) std::swap(o[static_cast<size_t>(i)], o[static_cast<size_t>(1 + Tirer(rnd, i))]);
    return o;
}

}  // namespace simple_lighting
