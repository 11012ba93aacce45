// Every wiring board of the program, as its window makes it: the outcomes the board can
// report are read from its pair table, its judge and its rules, over every pair of terminals
// and every state (each window answers every outcome in a switch the compiler checks).
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exercises/common/Cablage.h"
#include "exercises/heating/Ex9_ChauCab.h"
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "platform/Form.h"
#include "support/ProgrammeTest.h"

using exercises::CablageBornes;
using exercises::Evenement;
using exercises::Evenements;

namespace {

class ReponsesPlanchesTest : public test::ProgrammeTest {};

template <class W>
CablageBornes& PlancheDe() {
    return plat::Default<W>().cablage();
}

std::string Noms(Evenements e) {
    std::string s;
    for (int i = 0; i < exercises::kNombreEvenements; ++i)
        if ((e >> i) & 1u) s += std::string(s.empty() ? "" : ", ") + exercises::NomEvenement(static_cast<Evenement>(i));
    return s;
}

TEST_F(ReponsesPlanchesTest, TheOutcomesABoardCanReportAreSeenFromItsTablesAndRules) {
    using exercises::Bit;
    using E = Evenement;
    const struct Cas {
        const char* fenetre;
        std::function<CablageBornes&()> planche;
        // The outcomes the board's tables and rules report, and no other.
        Evenements attendus;
    } cas[] = {
        // Nothing is ever laid twice nor explained by a page.
        {"Ex2_SimAll", PlancheDe<simple_lighting::Ex2_SimAll>,
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::CourtCircuit) | Bit(E::TerreNeutre) |
             Bit(E::Annule)},
        // The installation's rule refuses a conductor with its page; a conductor laid again is
        // "already done".
        {"Ex4_CabDepVV", PlancheDe<two_way::Ex4_CabDepVV>,
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::CourtCircuit) | Bit(E::PageErreur) |
             Bit(E::DejaFait) | Bit(E::Danger) | Bit(E::Annule)},
        // The wire rules lay or refuse; a live terminal is answered at once.
        {"Ex6_TelRup2", PlancheDe<impulse_relay::Ex6_TelRup2>,
         Bit(E::ConducteurPose) | Bit(E::PaireRefusee) | Bit(E::CourtCircuit) | Bit(E::PageErreur) |
             Bit(E::Danger) | Bit(E::Annule)},
        // A board of banners: wrong pairs and "already done", no refusal.
        {"Ex9_ChauCab", PlancheDe<heating::Ex9_ChauCab>,
         Bit(E::ConducteurPose) | Bit(E::Erreur) | Bit(E::DejaFait) | Bit(E::Danger) | Bit(E::Annule)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre);
        const CablageBornes& b = c.planche();
        EXPECT_EQ(b.Possibles(), c.attendus)
            << "reported: " << Noms(b.Possibles()) << "; expected: " << Noms(c.attendus);
    }
}

}  // namespace
