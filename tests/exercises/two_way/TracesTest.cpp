// The two-way wiring board's routes: two conductors that are not joined (the two
// travellers, the phase and the lamp return, ...) never look joined on the drawing.
#include <gtest/gtest.h>

#include "exercises/TracesPlanche.h"
#include "exercises/two_way/Planche.h"

TEST(TwoWayBoardRoutes, ConductorsNotJoinedKeepApart) {
    const std::vector<QString> d = traces::DefautsPlanche(two_way::BornesVV(), two_way::ConducteursVV());
    EXPECT_TRUE(d.empty()) << traces::Liste(d).toStdString();
}
