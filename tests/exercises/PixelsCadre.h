#pragma once
// A wiring board tried alone in the exercise frame, scaled to the screen the frame is
// shown on, for the boards' pixel tests: the board's window is registered as exercise
// `Rang` and a witness window keeps the frame open; each click lands where a terminal
// is seen and its answer is followed to its end.
#include <gtest/gtest.h>

#include <span>

#include "exercises/common/Cablage.h"
#include "platform/Controls.h"
#include "platform/Form.h"
#include "shell/Sequenceur.h"

namespace pixels {

template <class Fenetre, class Base, int Rang>
class CadreDePlanche : public Base {
protected:
    // Keeps the frame open (the chain's window requested) while the board is tried alone.
    class Temoin : public plat::Form {};

    void SetUp() override {
        Base::SetUp();
        shell::EnregistrerFenetreExercice(Rang, shell::FenetreDe<Fenetre>());
        shell::EnregistrerFenetreExercice(5, shell::FenetreDe<Temoin>());
        plat::SetScreenScaling(true);
    }
    void TearDown() override {
        plat::SetScreenScaling(false);
        Base::TearDown();
    }
    // A click where terminal T of `bornes` is seen, its answer followed to its end.
    void cliquerBorne(Fenetre& w, std::span<const exercises::Borne> bornes, int T) {
        const plat::Control* zone = plat::FindControl(&w, QString::fromLatin1(bornes[static_cast<size_t>(T - 1)].nom));
        ASSERT_TRUE(zone);
        EXPECT_EQ(w.userClickAtPixel(zone->widget()->mapTo(&w, zone->widget()->rect().center())), zone->widget()) << T;
        ASSERT_TRUE(this->runUntil([&w] { return !w.IsLoaded() || !w.cablage().enCours(); }, 20000)) << T;
    }
};

}  // namespace pixels
