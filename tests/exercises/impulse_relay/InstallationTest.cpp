// The impulse-relay installations without their windows: the relay's coil and latched
// contact, the study's electromagnet and lamps, the wired installation's live terminals
// and lamps.
#include <gtest/gtest.h>

#include "exercises/impulse_relay/Installation.h"

using namespace impulse_relay;

namespace {

// One action on the relay and what it shows afterwards.
struct Geste {
    char action;  // 'v' press, '^' release
    int bouton;
    bool alimente;
    bool bascule;  // the press changed the contact over
    bool bobine;   // the coil energised afterwards
    bool contact;  // the contact closed afterwards
};

TEST(ImpulseRelay, TheCoilCarriesCurrentWhileAButtonIsHeldAndTheContactStaysWhereTheImpulseLeftIt) {
    const Geste gestes[] = {
        {'v', 0, true, true, true, true},     // an impulse closes the contact
        {'^', 0, true, false, false, true},   // let go: the coil idle, the contact stays closed
        {'v', 2, true, true, true, false},    // another button: the contact opens
        {'v', 1, true, true, true, true},     // a second button while the first is held: another impulse
        {'^', 2, true, false, true, true},    // one button still held: the coil still energised
        {'^', 1, true, false, false, true},
        {'v', 1, false, false, false, true},  // no supply: no impulse, the coil idle
        {'^', 1, false, false, false, true},
    };
    Telerupteur r;
    for (const Geste& g : gestes) {
        SCOPED_TRACE(testing::Message() << g.action << g.bouton << (g.alimente ? " powered" : " unpowered"));
        bool bascule = false;
        if (g.action == 'v')
            bascule = r.Appuyer(g.bouton, g.alimente);
        else
            r.Relacher(g.bouton);
        EXPECT_EQ(bascule, g.bascule);
        EXPECT_EQ(r.BobineExcitee(g.alimente), g.bobine);
        EXPECT_EQ(r.ContactFerme(), g.contact);
    }
}

TEST(ImpulseRelayStudy, ThePlateFollowsTheButtonAndTheBreakerUntilTheRelayTakesOver) {
    const struct {
        bool disjoncteur, bouton, relais, plaque;
    } cas[] = {
        {false, false, false, false}, {true, false, false, false}, {false, true, false, false},
        {true, true, false, true},    {true, true, true, false},
    };
    for (const auto& c : cas) {
        Etude e;
        if (c.relais) e.PasserEnModeTelerupteur();
        e.DisjoncteurFerme = c.disjoncteur;
        e.BoutonEnfonce = c.bouton;
        EXPECT_EQ(e.PlaqueAttiree(), c.plaque) << c.disjoncteur << c.bouton << c.relais;
    }
}

TEST(ImpulseRelayStudy, TheRelaysLampAndCoilNeedTheBreakerAndItsButtonsOnlyWorkOnTheSchematic) {
    Etude e;
    e.BasculerInterrupteur();
    e.BasculerInterrupteur();
    e.BasculerInterrupteur();
    EXPECT_TRUE(e.LampeEscalier);  // three switches: the lamp changed over three times
    e.DisjoncteurFerme = true;
    EXPECT_FALSE(e.AppuyerBoutonRelais(0));  // still the montage
    e.PasserEnModeTelerupteur();
    EXPECT_TRUE(e.AppuyerBoutonRelais(0));
    EXPECT_TRUE(e.BobineExcitee());
    EXPECT_TRUE(e.LampeAllumee());
    e.BasculerDisjoncteur();  // breaker open: the lamp goes out, the contact stays closed
    EXPECT_FALSE(e.LampeAllumee());
    EXPECT_FALSE(e.BobineExcitee());
    EXPECT_TRUE(e.relais.ContactFerme());
    e.RelacherBoutonRelais(0);
    EXPECT_FALSE(e.AppuyerBoutonRelais(1));
    e.BasculerDisjoncteur();
    EXPECT_TRUE(e.LampeAllumee());
    // A new schematic starts with the contact open.
    e.PasserEnModeTelerupteur();
    EXPECT_FALSE(e.LampeAllumee());
}

TEST(ImpulseRelayInstallation, TheJunctionBoxIsLiveAndTheLampsLightOnlyWithBothBreakersClosed) {
    const struct {
        bool abonne, tableau, sousTension;
    } cas[] = {{false, false, false}, {true, false, false}, {false, true, false}, {true, true, true}};
    for (const auto& c : cas) {
        SCOPED_TRACE(testing::Message() << "subscriber " << c.abonne << ", board " << c.tableau);
        Installation i;
        i.DisjoncteurAbonneFerme = c.abonne;
        i.DisjoncteurTableauFerme = c.tableau;
        for (int t = 1; t <= kNbBornes; ++t) EXPECT_EQ(i.BorneSousTension(t), c.sousTension && t <= 3) << t;
        // A press changes the relay over only with the supply on; the lamps follow the
        // contact while it is on.
        EXPECT_EQ(i.Appuyer(1), c.sousTension);
        i.Relacher(1);
        EXPECT_EQ(i.LampesAllumees(), c.sousTension);
        i.DisjoncteurAbonneFerme = i.DisjoncteurTableauFerme = true;
        EXPECT_EQ(i.LampesAllumees(), c.sousTension);
    }
}

}  // namespace
