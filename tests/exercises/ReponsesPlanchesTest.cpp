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
    const struct Cas {
        const char* fenetre;
        std::function<CablageBornes&()> planche;
        // Outcomes the board's tables and rules are known to report: the derivation sees them.
        Evenements vus;
    } cas[] = {
        {"Ex2_SimAll", PlancheDe<simple_lighting::Ex2_SimAll>,
         Bit(Evenement::ConducteurPose) | Bit(Evenement::PaireRefusee) | Bit(Evenement::CourtCircuit) |
             Bit(Evenement::TerreNeutre)},
        // The installation's rule refuses a conductor with its page.
        {"Ex4_CabDepVV", PlancheDe<two_way::Ex4_CabDepVV>,
         Bit(Evenement::ConducteurPose) | Bit(Evenement::PageErreur) | Bit(Evenement::PaireRefusee) |
             Bit(Evenement::CourtCircuit) | Bit(Evenement::DejaFait) | Bit(Evenement::Danger)},
        {"Ex6_TelRup2", PlancheDe<impulse_relay::Ex6_TelRup2>,
         Bit(Evenement::ConducteurPose) | Bit(Evenement::PageErreur) | Bit(Evenement::CourtCircuit) |
             Bit(Evenement::Danger)},
        {"Ex9_ChauCab", PlancheDe<heating::Ex9_ChauCab>,
         Bit(Evenement::ConducteurPose) | Bit(Evenement::Erreur) | Bit(Evenement::DejaFait) | Bit(Evenement::Danger)},
    };
    for (const Cas& c : cas) {
        SCOPED_TRACE(c.fenetre);
        const CablageBornes& b = c.planche();
        RecordProperty(c.fenetre, Noms(b.Possibles()));
        EXPECT_EQ(b.Possibles() & c.vus, c.vus) << "reported: " << Noms(b.Possibles());
    }
}

}  // namespace
