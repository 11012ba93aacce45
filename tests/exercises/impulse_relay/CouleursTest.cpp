// The impulse-relay board draws each conductor in the colour of its role, the same role in
// the same colour as on every wiring board: the phase red, the neutral blue, the earth
// green-and-yellow, the lamp return (contact to the lamps) orange, the push buttons'
// command to the coil black. Whichever terminal of each push button the trainee puts on
// the phase, and whether the buttons are fed one by one or chained, a conductor shows
// the network it belongs to.
#include <gtest/gtest.h>

#include <QColor>

#include <utility>
#include <vector>

#include "exercises/impulse_relay/Planche.h"

using namespace impulse_relay;

namespace {

struct Role {
    const char* nom;
    QColor couleur;
    bool terre;
};
// By network, as Reseau numbers them: earth, neutral, lamp return, phase, command.
const Role kRoles[] = {
    {"earth", exercises::kVertTerre, true},  {"neutral", QColor(0, 0, 255), false},
    {"lamp return", QColor(255, 128, 0), false}, {"phase", QColor(255, 0, 0), false},
    {"command", QColor(0, 0, 0), false},
};

// The terminal of push button i (0 for 14-15, 1 for 16-17, 2 for 18-19) on the phase
// side in layout L, and its partner.
int CotePhase(int i, int L) {
    const int pair = 14 + 2 * i;
    return Reseau(pair, L) == 3 ? pair : pair + 1;
}

// A whole installation in layout L: the buttons fed one by one from 2 and 4, or chained
// from the first button fed.
std::vector<std::pair<int, int>> Installation(int L, bool chaine) {
    std::vector<std::pair<int, int>> f = {{1, 8}, {1, 11}, {3, 6}, {3, 10}, {3, 13}, {7, 9}, {7, 12}, {2, 5}};
    for (int i = 0; i < 3; ++i) {
        const int p = CotePhase(i, L), c = Partenaire(p);
        if (chaine && i > 0) {
            f.push_back({CotePhase(i - 1, L), p});
            f.push_back({Partenaire(CotePhase(i - 1, L)), c});
        } else {
            f.push_back({2, p});
            f.push_back({4, c});
        }
    }
    return f;
}

}  // namespace

TEST(ImpulseRelayBoardColours, EachConductorShowsItsRole) {
    for (int L = 0; L < 8; ++L)
        for (bool chaine : {false, true}) {
            SCOPED_TRACE(testing::Message() << "layout " << L << (chaine ? ", chained" : ", fed one by one"));
            Regles r;
            exercises::Juge juge = JugePlanche(r);
            // The board's model lays what the judge accepts.
            exercises::ModeleCablage m(kBornes, juge.issue, juge.poser, juge.accords, {});
            for (auto [a, b] : Installation(L, chaine)) {
                const int k = FilEntre(a, b);
                ASSERT_GE(k, 0) << a << "-" << b;
                ASSERT_EQ(m.Poser(k).genre, exercises::Accord::Pose) << a << "-" << b;
            }
            ASSERT_TRUE(InstallationCorrecte(m.poses()));
            for (int k = 0; k < kNbFils; ++k) {
                if (!m.pose(k)) continue;
                const Extremites e = kFils[static_cast<size_t>(k)];
                const Role& role = kRoles[Reseau(e.a, L)];
                const exercises::Dessin d = juge.dessin(k);
                EXPECT_EQ(d.couleur, role.couleur) << int{e.a} << "-" << int{e.b} << ", " << role.nom;
                EXPECT_EQ(d.terre, role.terre) << int{e.a} << "-" << int{e.b} << ", " << role.nom;
            }
        }
}
