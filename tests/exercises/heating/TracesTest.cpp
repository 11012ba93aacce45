// The heating wiring board's routes: two conductors that are not joined never look
// joined on the drawing.
#include <gtest/gtest.h>

#include "exercises/TracesPlanche.h"
#include "exercises/heating/Planche.h"

TEST(HeatingBoardRoutes, ConductorsNotJoinedKeepApart) {
    const std::vector<QString> d = traces::DefautsPlanche(heating::kBornes, heating::kFils);
    EXPECT_TRUE(d.empty()) << traces::Liste(d).toStdString();
}
