#include "exercises/heating/Installation.h"

#include <algorithm>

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

}  // namespace heating
