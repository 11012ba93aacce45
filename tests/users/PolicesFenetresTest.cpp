#include "UsersFixture.h"

#include <QFont>

#include "users/LoginRes.h"
#include "users/ResGrp.h"

namespace {

using PolicesFenetres = usr::UsersTest;

// Window fonts of 9.75 points keep their fraction (QFont's constructor takes whole points
// and would give 9), and every control left on the window's font reads it so.
TEST_F(PolicesFenetres, WindowFontsKeepTheirQuarterPoints) {
    const struct {
        const char* fenetre;
        QFont police;
        bool gras;
    } cas[] = {
        {"LoginRes", plat::Default<users::LoginRes>().font(), false},
        {"ResGrp", plat::Default<users::ResGrp>().font(), true},
    };
    for (const auto& c : cas) {
        SCOPED_TRACE(c.fenetre);
        EXPECT_EQ(c.police.family(), QStringLiteral("MS Sans Serif"));
        EXPECT_DOUBLE_EQ(c.police.pointSizeF(), 9.75);
        EXPECT_EQ(c.police.bold(), c.gras);
    }
}

}  // namespace
