// The simple-lighting wiring board's routes: two conductors that are not joined never
// look joined on the drawing.
#include <gtest/gtest.h>

#include "exercises/TracesPlanche.h"
#include "exercises/simple_lighting/Planche.h"

TEST(SimpleLightingBoardRoutes, ConductorsNotJoinedKeepApart) {
    const std::vector<QString> d =
        traces::DefautsPlanche(simple_lighting::BornesPlanche(), simple_lighting::ConducteursPlanche());
    EXPECT_TRUE(d.empty()) << traces::Liste(d).toStdString();
}
