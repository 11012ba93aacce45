/*
 * Fixture shared by the course tests: it resets the program before and after each test, opens a
 * course through its default instance, waits out timed pages, and reads control rectangles and
 * captions.
 */
#pragma once
#include <QFile>

#include "courses/Calculatrice.h"
#include "courses/Cours.h"
#include "courses/Donnees.h"
#include "shell/M_Vrok2.h"
#include "app/Fenetres.h"
#include "support/Harness.h"

using namespace shell;

namespace coursetest {

class CoursTest : public test::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        app::ReinitialiserProgramme();
    }
    void TearDown() override {
        AppTest::TearDown();
        app::ReinitialiserProgramme();
    }
    template <class T>
    T& ouvrir() {
        T& c = plat::Default<T>();
        c.Show();
        return c;
    }
    // Lets a timed page run to its end (4 s).
    void finDePage(courses::Cours& c) {
        // Fails the test if the 4 s page timer is still running after 6 s.
        ASSERT_TRUE(runUntil([&] { return !c.pageMinuteeEnCours(); }, 6000));
    }
    static QRect rect(const plat::Control* w) { return {w->Left(), w->Top(), w->Width(), w->Height()}; }
    static QString legende(const plat::Label* l) { return l->Caption(); }
};

}  // namespace coursetest
