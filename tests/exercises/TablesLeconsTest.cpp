// The ten lessons of the program as their windows declare them, checked as the reader
// reads them: every label a row names (to go to, or to count from) is borne by exactly one
// row, and every own step an Action or Repeter row names is bound. The tables written as
// constants are checked as they are compiled too; this also checks what a window builds
// or chooses as it is made.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "exercises/common/Etapes.h"
#include "exercises/common/FenetreExercice.h"
#include "exercises/heating/Ex9_ChauCab.h"
#include "exercises/heating/Ex9_Chauffage.h"
#include "exercises/impulse_relay/Ex5_TelRup.h"
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "exercises/simple_lighting/Ex1_SimAll.h"
#include "exercises/simple_lighting/Ex2_SimAll.h"
#include "exercises/thermostat_contactor/Ex7_Thermostat.h"
#include "exercises/thermostat_contactor/Ex8_Contacteur.h"
#include "exercises/two_way/Ex3_EtuVV.h"
#include "exercises/two_way/Ex4_CabDepVV.h"
#include "platform/Form.h"
#include "support/ProgrammeTest.h"

using exercises::Etape;
using exercises::FenetreExercice;
using exercises::Op;

namespace {

class TablesLeconsTest : public test::ProgrammeTest {};

template <class W>
FenetreExercice& FenetreFaite() {
    return plat::Default<W>();
}

TEST_F(TablesLeconsTest, EveryLessonNamesLabelsBorneOnceAndStepsBound) {
    const struct Lecon {
        const char* fenetre;
        std::function<FenetreExercice&()> faire;
    } lecons[] = {
        {"Ex1_SimAll", FenetreFaite<simple_lighting::Ex1_SimAll>},
        {"Ex2_SimAll", FenetreFaite<simple_lighting::Ex2_SimAll>},
        {"Ex3_EtuVV", FenetreFaite<two_way::Ex3_EtuVV>},
        {"Ex4_CabDepVV", FenetreFaite<two_way::Ex4_CabDepVV>},
        {"Ex5_TelRup", FenetreFaite<impulse_relay::Ex5_TelRup>},
        {"Ex6_TelRup2", FenetreFaite<impulse_relay::Ex6_TelRup2>},
        {"Ex7_Thermostat", FenetreFaite<thermostat_contactor::Ex7_Thermostat>},
        {"Ex8_Contacteur", FenetreFaite<thermostat_contactor::Ex8_Contacteur>},
        {"Ex9_Chauffage", FenetreFaite<heating::Ex9_Chauffage>},
        {"Ex9_ChauCab", FenetreFaite<heating::Ex9_ChauCab>},
    };
    for (const Lecon& l : lecons) {
        SCOPED_TRACE(l.fenetre);
        // A window declares its lesson as it is made, and a label named wrong throws there.
        const FenetreExercice* f = nullptr;
        ASSERT_NO_THROW(f = &l.faire());
        const std::span<const Etape> etapes = f->LeconDeclaree().etapes;
        EXPECT_FALSE(etapes.empty());
        for (size_t i = 0; i < etapes.size(); ++i) {
            const Etape& e = etapes[i];
            if (e.op == Op::Action || e.op == Op::Repeter) {
                EXPECT_GE(e.action, 0) << "row " << i;
                EXPECT_LT(static_cast<size_t>(e.action), f->NombreActions()) << "row " << i;
            }
        }
    }
}

}  // namespace
