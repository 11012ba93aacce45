// The impulse-relay wiring board's routes: two conductors of different networks (the
// phase and the coil command, the lamp return, the neutral, the earth) never look joined
// on the drawing, whichever terminal of each push button the trainee gives the phase and
// whichever colour a conductor between push buttons is drawn in meanwhile.
#include <gtest/gtest.h>

#include <set>

#include "exercises/TracesPlanche.h"
#include "exercises/impulse_relay/Planche.h"

using namespace impulse_relay;

namespace {

std::vector<traces::Trace> RoutesDe(int k) {
    std::vector<traces::Trace> t;
    for (Teinte c : {Teinte::Rouge, Teinte::Noir}) {
        const Route& r = RouteDe(k, c);
        if (!t.empty() && r.pas.data() == RouteDe(k, Teinte::Rouge).pas.data()) break;
        t.push_back({QStringLiteral("%1-%2").arg(r.depart).arg(r.arrivee) +
                         (c == Teinte::Noir ? QStringLiteral(" (brown)") : QString()),
                     Trace(r, Centre(r.depart), Centre(r.arrivee)), r.depart, r.arrivee});
    }
    return t;
}

}  // namespace

TEST(ImpulseRelayBoardRoutes, ConductorsOfTwoNetworksKeepApart) {
    std::vector<traces::Ancre> ancres;
    for (int t = 1; t <= kNbBornes; ++t) ancres.push_back({t, Centre(t)});
    std::set<QString> d;
    for (int k = 0; k < kNbFils; ++k)
        for (const traces::Trace& t : RoutesDe(k))
            for (const QString& s : traces::SurBornes(t, ancres)) d.insert(s);
    // Each layout of the push buttons: which of each button's terminals is on the phase.
    for (int L = 0; L < 8; ++L) {
        const uint64_t internes = FilsInternes(L);
        for (int i = 0; i < kNbFils; ++i)
            for (int j = i + 1; j < kNbFils; ++j) {
                if (!((internes >> i) & 1u) || !((internes >> j) & 1u)) continue;
                if (Reseau(kFils[static_cast<size_t>(i)].a, L) == Reseau(kFils[static_cast<size_t>(j)].a, L)) continue;
                for (const traces::Trace& p : RoutesDe(i))
                    for (const traces::Trace& q : RoutesDe(j))
                        for (const QString& s : traces::Defauts(p, q)) d.insert(s);
            }
    }
    EXPECT_TRUE(d.empty()) << traces::Liste({d.begin(), d.end()}).toStdString();
}
