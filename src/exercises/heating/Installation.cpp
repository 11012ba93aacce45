#include "exercises/heating/Installation.h"

#include <algorithm>

#include "exercises/common/Jonctions.h"

namespace heating {

void Installation::Demarrer() {
    DisjCommande = ModeNormal = Contact15 = Contact20 = ContacteurFerme = false;
    DisjConv = InterConv = ThermoConv = DemiPas = {};
    ChauffeConv = {};
    temperature_ = kTemperatureDepart;
    enMarche_ = true;
}

void Installation::Arreter() { enMarche_ = false; }

bool* Installation::champ(Appareil a) {
    const int i = static_cast<int>(a);
    if (a == Appareil::DisjCommande) return &DisjCommande;
    if (a == Appareil::Commutateur) return &ModeNormal;
    if (i <= static_cast<int>(Appareil::DisjConv4)) return &DisjConv[static_cast<size_t>(i - 2)];
    if (i <= static_cast<int>(Appareil::InterConv4)) return &InterConv[static_cast<size_t>(i - 6)];
    return &ThermoConv[static_cast<size_t>(i - 10)];
}

bool Installation::Etat(Appareil a) const { return *const_cast<Installation*>(this)->champ(a); }

void Installation::Basculer(Appareil a) {
    bool* f = champ(a);
    *f = !*f;
    Actualiser();
}

void Installation::FixerTemperature(int t) {
    temperature_ = std::clamp(t, kTemperatureMin, kTemperatureMax);
    ChangementTemperature();
}

void Installation::ChangementTemperature() {
    const int t = temperature_;
    // At exactly the setting a contact stays as it was.
    if (t < kReglageReduit) Contact15 = true;
    if (t > kReglageReduit) Contact15 = false;
    if (t < kReglageNormal) Contact20 = true;
    if (t > kReglageNormal) Contact20 = false;
    Actualiser();
}

void Installation::Actualiser() {
    ContacteurFerme = DisjCommande && (ModeNormal ? Contact20 : Contact15);
    for (size_t k = 0; k < ChauffeConv.size(); ++k)
        ChauffeConv[k] = DisjConv[k] && InterConv[k] && ThermoConv[k] && ContacteurFerme ? 1 : 0;
    if (Change) Change();
}

bool Installation::Chauffe() const {
    return std::any_of(ChauffeConv.begin(), ChauffeConv.end(), [](int16_t c) { return c > 0; });
}

void Installation::TicChauffe(int k) {
    bool& demi = DemiPas[static_cast<size_t>(k)];
    // One degree every second tick; a convector that stops keeps its half step.
    if (!demi) {
        demi = true;
    } else {
        demi = false;
        temperature_ = std::min(temperature_ + 1, kTemperatureMax);
    }
    ChangementTemperature();
}

void Installation::TicPerte() {
    if (temperature_ > kTemperatureMin) --temperature_;
    ChangementTemperature();
}

// ---------------------------------------------------------------- the wiring board

std::array<bool, kNbBornesTableau + 1> BornesAlimentees(std::span<const Liaison> poses,
                                                         const std::array<bool, kNbDisjoncteurs>& disjFermes) {
    exercises::Jonctions<kNbBornesTableau> j;
    constexpr int kNeutre = 1, kPhase = 2;
    for (int k = 0; k < kNbDisjoncteurs; ++k) {
        // The supply's own wiring: every breaker's neutral and phase on the same supply.
        j.unir(kNeutre, 1 + 2 * k);
        j.unir(kPhase, 2 + 2 * k);
        if (disjFermes[static_cast<size_t>(k)]) {
            j.unir(1 + 2 * k, 11 + 2 * k);
            j.unir(2 + 2 * k, 12 + 2 * k);
        }
    }
    // The contacts whose state the board does not show (the contactor's four poles, the
    // selector's two ways, each room thermostat's two contacts), and the coil and the four
    // heating elements, through which a terminal is joined to what feeds the other.
    constexpr Liaison kAppareils[] = {{22, 27}, {23, 28}, {24, 29}, {25, 30}, {32, 35}, {32, 36}, {33, 37},
                                      {33, 38}, {34, 39}, {34, 40}, {21, 26}, {42, 43}, {45, 46}, {48, 49}, {51, 52}};
    for (const Liaison& c : kAppareils) j.unir(c.a, c.b);
    for (const Liaison& p : poses) j.unir(p.a, p.b);
    std::array<bool, kNbBornesTableau + 1> alimentees{};
    for (int t = 1; t <= kNbBornesTableau; ++t)
        alimentees[static_cast<size_t>(t)] = j.joints(t, kPhase) || j.joints(t, kNeutre);
    return alimentees;
}

}  // namespace heating
