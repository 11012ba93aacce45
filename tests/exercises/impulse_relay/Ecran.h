#pragma once
// The impulse-relay wiring window scaled to the frame a screen shows maximised, as the
// program shows it there: opened by the chain, and what the test does once the trainee may wire.
#include <functional>

#include "Lecon.h"
#include "exercises/PixelsPlanche.h"
#include "exercises/impulse_relay/Ex6_TelRup2.h"
#include "shell/Cablotrix.h"
#include "shell/Chaine.h"

class Ex6EcranTest : public LeconTest {
protected:
    void SetUp() override {
        LeconTest::SetUp();
        plat::SetScreenScaling(true);
        EnregistrerFenetreExercice(6, FenetreDe<impulse_relay::Ex6_TelRup2>());
    }
    void TearDown() override {
        plat::SetScreenScaling(false);
        LeconTest::TearDown();
    }
    impulse_relay::Ex6_TelRup2* w() { return plat::Existing<impulse_relay::Ex6_TelRup2>(); }
    // The window opened in the frame as a largeur x hauteur screen shows it maximised;
    // `cabler` runs once the board takes clicks, and the lesson stops after it.
    void ouvrirA(int largeur, int hauteur, std::function<void()> cabler) {
        Cablotrix& cadre = plat::Default<Cablotrix>();
        pixels::PlacerCadre(cadre, QSize(largeur, hauteur));
        puis([this] { return w() && w()->Picture1->isEnabled(); }, [this, cabler] {
            cabler();
            Vrok().Arret = true;
        });
        Demande(6) = true;
        Vrok().Utilisateur.EtapeParcours = 6;
        veiller();
        cadre.Show();
    }
};
