#pragma once
// The fixture of every test that runs the program's windows: the program's whole shared
// state fresh before and after each test, and a lesson stuck past the time bound
// stopped as FERMER stops it.
#include "app/Fenetres.h"
#include "shell/M_Vrok2.h"
#include "support/Harness.h"

namespace test {

class ProgrammeTest : public AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::ReinitialiserProgramme();
        onStuck = [] { shell::Vrok().Arret = true; };
    }
    void TearDown() override {
        AppTest::TearDown();
        app::ReinitialiserProgramme();
    }
    // The same fresh state between the cases of a table.
    static void propre() { app::ReinitialiserProgramme(); }
};

}  // namespace test
