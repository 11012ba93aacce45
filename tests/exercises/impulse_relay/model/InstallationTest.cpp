// The impulse-relay installations without their windows: the relay's coil and latched
// contact, the study's electromagnet and lamps, the wired installation's coil, lamps and
// live terminals.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "exercises/impulse_relay/Installation.h"

using namespace impulse_relay;

namespace {

// The coil's current over time and what the relay does: the contact changes over each
// time the current starts, and only then.
TEST(ImpulseRelay, TheContactChangesOverEachTimeCurrentStartsInTheCoil) {
    const struct {
        bool courant;
        bool bascule, contact;
    } pas[] = {
        {false, false, false}, {true, true, true},    // current starts: the contact closes
        {true, false, true},                          // it lasts: nothing more
        {false, false, true},                         // it stops: the contact stays
        {false, false, true}, {true, true, false},    // starts again: the contact opens
        {false, false, false},
    };
    Telerupteur r;
    int n = 0;
    for (const auto& p : pas) {
        SCOPED_TRACE(n++);
        EXPECT_EQ(r.Alimenter(p.courant), p.bascule);
        EXPECT_EQ(r.BobineExcitee(), p.courant);
        EXPECT_EQ(r.ContactFerme(), p.contact);
    }
}

// The study's schematic: three push buttons in parallel on the coil, behind the breaker.
// 'v' b presses button b, '^' b lets it go, 'd' operates the breaker.
TEST(ImpulseRelayStudy, TheSchematicsRelayChangesOverWhenItsCoilCurrentStarts) {
    struct Geste {
        char action;
        int bouton;
        bool bascule, bobine, contact, lampe;
    };
    const struct {
        const char* quoi;
        bool disjoncteur;
        std::vector<Geste> gestes;
    } cas[] = {
        {"a press, then another", true,
         {{'v', 0, true, true, true, true}, {'^', 0, false, false, true, true}, {'v', 2, true, true, false, false},
          {'^', 2, false, false, false, false}}},
        {"a second button while the first holds the coil", true,
         {{'v', 0, true, true, true, true}, {'v', 1, false, true, true, true}, {'^', 0, false, true, true, true},
          {'^', 1, false, false, true, true}}},
        {"no supply: no impulse", false, {{'v', 1, false, false, false, false}, {'^', 1, false, false, false, false}}},
        {"the breaker closed while a button is held", false,
         {{'v', 1, false, false, false, false}, {'d', 0, true, true, true, true}, {'d', 0, false, false, true, false},
          {'d', 0, true, true, false, false}, {'^', 1, false, false, false, false}}},
        {"no such button", true, {{'v', 3, false, false, false, false}, {'v', -1, false, false, false, false},
                                  {'v', 40, false, false, false, false}, {'^', 40, false, false, false, false}}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.quoi);
        Etude e;
        e.PasserEnModeTelerupteur();
        e.DisjoncteurFerme = c.disjoncteur;
        int n = 0;
        for (const Geste& g : c.gestes) {
            SCOPED_TRACE(n++);
            bool bascule = false;
            if (g.action == 'v') bascule = e.AppuyerBoutonRelais(g.bouton);
            if (g.action == '^') e.RelacherBoutonRelais(g.bouton);
            if (g.action == 'd') bascule = e.BasculerDisjoncteur();
            EXPECT_EQ(bascule, g.bascule);
            EXPECT_EQ(e.BobineExcitee(), g.bobine);
            EXPECT_EQ(e.relais.ContactFerme(), g.contact);
            EXPECT_EQ(e.LampeAllumee(), g.lampe);
        }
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
    e.RelacherBoutonRelais(1);
    e.BasculerDisjoncteur();
    EXPECT_TRUE(e.LampeAllumee());
    // A new schematic starts with the contact open.
    e.PasserEnModeTelerupteur();
    EXPECT_FALSE(e.LampeAllumee());
}

// A correct installation: earth, neutral, lamp return, the phase to the contact and to
// the even terminal of each button, the coil command from the odd one.
const std::vector<std::pair<int, int>> kComplete = {
    {1, 8}, {1, 11}, {3, 6}, {3, 10}, {3, 13}, {7, 9}, {7, 12},
    {2, 5}, {2, 14}, {2, 16}, {2, 18}, {4, 15}, {4, 17}, {4, 19},
};
std::vector<std::pair<int, int>> Sauf(std::initializer_list<std::pair<int, int>> retires) {
    std::vector<std::pair<int, int>> r;
    for (auto f : kComplete)
        if (std::find(retires.begin(), retires.end(), f) == retires.end()) r.push_back(f);
    return r;
}

// What the trainee does with the wired installation: 'v' b presses button b, '^' b lets it
// go, 'a' and 't' operate the subscriber's and the board's breaker.
struct Scenario {
    const char* quoi;
    std::vector<std::pair<int, int>> fils;
    bool abonneFerme;
    std::vector<std::pair<char, int>> gestes;
};

// The conductors are laid in `poses`, where the installation reads them (in the window, the
// board's model), each accepted by its rules.
void Jouer(Installation& i, uint64_t& poses, const Scenario& s, int* bascules = nullptr) {
    i.LirePoses([&poses] { return poses; });
    i.DisjoncteurAbonneFerme = s.abonneFerme;
    i.DisjoncteurTableauFerme = true;
    for (auto [a, b] : s.fils) {
        const int k = FilEntre(a, b);
        ASSERT_TRUE(i.regles.juger(poses, k).accepte) << a << "-" << b;
        poses |= uint64_t{1} << k;
    }
    for (auto [action, b] : s.gestes) {
        bool bascule = false;
        if (action == 'v') bascule = i.Appuyer(b);
        if (action == '^') i.Relacher(b);
        if (action == 'a') bascule = i.BasculerDisjoncteurAbonne();
        if (action == 't') bascule = i.BasculerDisjoncteurTableau();
        if (bascules && bascule) ++*bascules;
    }
}

// The command circuit alone (the phase to button 3, its return to the coil, the coil's
// neutral) and the contact's input: what each lamp's own conductors are laid over.
const std::vector<std::pair<int, int>> kCircuitCommande = {{2, 14}, {4, 15}, {3, 6}, {2, 5}};
std::vector<std::pair<int, int>> Avec(std::initializer_list<std::pair<int, int>> ajoutes) {
    std::vector<std::pair<int, int>> r = kCircuitCommande;
    r.insert(r.end(), ajoutes.begin(), ajoutes.end());
    return r;
}

// The installation answers as its circuit does: the coil takes current through the
// conductors laid and a button held, the contact changes over when that current starts
// (from a press or a breaker), and each lamp, in parallel with the other, lights through
// its own conductors and the closed contact, whether the other is wired or not.
TEST(ImpulseRelayInstallation, TheRelayAndEachLampAnswerAsTheCircuitDoes) {
    const struct {
        Scenario s;
        int bascules;
        bool bobine, contact, lampe1, lampe2;
    } cas[] = {
        {{"nothing laid: a press changes nothing, nothing lights", {}, true, {{'v', 0}}}, 0, false, false, false, false},
        {{"the coil command missing", Sauf({{4, 15}, {4, 17}, {4, 19}}), true, {{'v', 0}, {'^', 0}, {'v', 2}}},
         0, false, false, false, false},
        {{"the coil's neutral missing", Sauf({{3, 6}}), true, {{'v', 1}}}, 0, false, false, false, false},
        {{"wired: a press closes the contact and lights both lamps", kComplete, true, {{'v', 0}, {'^', 0}}}, 1, false,
         true, true, true},
        {{"wired, the button held: the coil carries current", kComplete, true, {{'v', 0}}}, 1, true, true, true, true},
        {{"each button", kComplete, true, {{'v', 0}, {'^', 0}, {'v', 1}, {'^', 1}, {'v', 2}, {'^', 2}}}, 3, false, true,
         true, true},
        {{"a second button while the first holds the coil", kComplete, true, {{'v', 0}, {'v', 2}, {'^', 0}, {'^', 2}}},
         1, false, true, true, true},
        {{"the breaker closed while a button is held", kComplete, false, {{'v', 1}, {'a', 0}}}, 1, true, true, true,
         true},
        {{"opened and closed again while held", kComplete, true, {{'v', 1}, {'t', 0}, {'t', 0}, {'^', 1}}}, 2, false,
         false, false, false},
        {{"lamp 2's return missing", Sauf({{7, 12}}), true, {{'v', 0}}}, 1, true, true, true, false},
        {{"lamp 1's neutral missing", Sauf({{3, 10}}), true, {{'v', 0}}}, 1, true, true, false, true},
        {{"lamp 1 alone wired", Avec({{7, 9}, {3, 10}}), true, {{'v', 2}, {'^', 2}}}, 1, false, true, true, false},
        {{"lamp 2 alone wired", Avec({{7, 12}, {3, 13}}), true, {{'v', 2}, {'^', 2}}}, 1, false, true, false, true},
        {{"lamp 2 fed through lamp 1's terminals", Avec({{7, 9}, {9, 12}, {3, 10}, {10, 13}}), true, {{'v', 2}, {'^', 2}}},
         1, false, true, true, true},
        {{"lamp 1's neutral from the coil's", Avec({{7, 9}, {6, 10}}), true, {{'v', 2}, {'^', 2}}}, 1, false, true, true,
         false},
        {{"lamp 1 without its return", Avec({{3, 10}, {7, 12}, {3, 13}}), true, {{'v', 2}, {'^', 2}}}, 1, false, true,
         false, true},
        {{"the other button's terminals are not the command", Avec({{7, 9}, {3, 10}}), true, {{'v', 0}, {'^', 0}}}, 0,
         false, false, false, false},
        {{"no such button", kComplete, true, {{'v', 3}, {'v', -1}, {'v', 31}, {'v', 64}, {'^', 64}}}, 0, false, false,
         false, false},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.s.quoi);
        Installation i;
        uint64_t poses = 0;
        int bascules = 0;
        Jouer(i, poses, c.s, &bascules);
        EXPECT_EQ(bascules, c.bascules);
        EXPECT_EQ(i.BobineExcitee(), c.bobine);
        EXPECT_EQ(i.relais.ContactFerme(), c.contact);
        EXPECT_EQ(i.LampeAllumee(0), c.lampe1);
        EXPECT_EQ(i.LampeAllumee(1), c.lampe2);
        // Without the supply nothing lights and the coil carries nothing, whatever the contact.
        i.BasculerDisjoncteurTableau();
        EXPECT_FALSE(i.LampeAllumee(0) || i.LampeAllumee(1) || i.BobineExcitee());
        EXPECT_EQ(i.relais.ContactFerme(), c.contact);
    }
}

// With the supply on, no terminal may be touched, whatever it is joined to: the phase,
// the neutral (an active conductor), the earth, or nothing yet. Behind a breaker open,
// every one is workable.
TEST(ImpulseRelayInstallation, WithTheSupplyOnEveryTerminalIsLive) {
    std::set<int> toutes;
    for (int t = 1; t <= kNbBornes; ++t) toutes.insert(t);
    const struct {
        Scenario s;
        bool tableauFerme;
        std::set<int> vivantes;
    } cas[] = {
        {{"nothing laid", {}, true, {}}, true, toutes},
        {{"the lamps' neutral and earth laid", {{3, 10}, {10, 13}, {1, 8}, {8, 11}}, true, {}}, true, toutes},
        {{"wired, contact open", kComplete, true, {}}, true, toutes},
        {{"wired, a button held", kComplete, true, {{'v', 0}}}, true, toutes},
        {{"the subscriber breaker open", kComplete, false, {}}, true, {}},
        {{"the board's breaker open", kComplete, true, {{'v', 0}, {'^', 0}}}, false, {}},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.s.quoi);
        Installation i;
        uint64_t poses = 0;
        Jouer(i, poses, c.s);
        i.DisjoncteurTableauFerme = c.tableauFerme;
        for (int t = 0; t <= kNbBornes + 1; ++t) EXPECT_EQ(i.BorneSousTension(t), c.vivantes.count(t) > 0) << t;
    }
}

}  // namespace
