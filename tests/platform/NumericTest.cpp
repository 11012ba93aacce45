/*
 * Checks the numeric helpers against fixed cases: 16-bit sums that either give no value on
 * overflow or are held at -32768 and 32767, floor and half-to-even rounding, and whole percentages
 * worked out from the integers rather than from a single-precision quotient.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/Numeric.h"

using namespace plat;

TEST(Numeric, Int16SumsOverflowOrSaturateAtTheLimits) {
    // checked is empty once a + b leaves the 16-bit range, while saturated is held at the nearer
    // limit: 32760 + 8 = 32768 gives no checked value and a saturated 32767.
    struct Cas { int a, b; std::optional<int16_t> checked; int16_t saturated; };
    const Cas cas[] = {
        {10, 20, 30, 30},
        {32760, 7, 32767, 32767},
        {32760, 8, std::nullopt, 32767},
        {-32768, 0, -32768, -32768},
        {-32760, -9, std::nullopt, -32768},
        {-5, 32767, 32762, 32762},
    };
    for (const Cas& c : cas) {
        EXPECT_EQ(AddInt16Checked(c.a, c.b), c.checked) << c.a << " + " << c.b;
        EXPECT_EQ(AddInt16Saturated(c.a, c.b), c.saturated) << c.a << " + " << c.b;
    }
}

TEST(Numeric, CheckedSumFailsOnAPartialSumLikeTheOldRuntime) {
    // The running total 30000 + 10000 = 40000 overflows at the second term, so the checked sum
    // fails even though the full total, 30000, fits.
    EXPECT_EQ(SumInt16Checked({30000, 10000, -10000}), std::nullopt);
    EXPECT_EQ(SumInt16Checked({10000, 10000, 10000, 2767}), int16_t{32767});
    // The saturated sum is exact first, held at the limit only at the end.
    EXPECT_EQ(SumInt16Saturated({30000, 10000, -10000}), int16_t{30000});
    // Four times 30000 is 120000, which is held at 32767.
    EXPECT_EQ(SumInt16Saturated({30000, 30000, 30000, 30000}), int16_t{32767});
    EXPECT_EQ(SumInt16Saturated({-30000, -30000}), int16_t{-32768});
}

TEST(Numeric, IntIsFloorAndCIntRoundsHalfToEven) {
    EXPECT_EQ(Int(2.7), 2.0);
    // Int rounds down, not toward zero, so -2.5 gives -3 and -0.0001 gives -1.
    EXPECT_EQ(Int(-2.5), -3.0);
    EXPECT_EQ(Int(-0.0001), -1.0);
    const std::pair<double, double> halves[] = {{0.5, 0}, {1.5, 2}, {2.5, 2}, {3.5, 4}, {-0.5, 0},
                                                {-1.5, -2}, {-2.5, -2}, {2.4999, 2}, {2.5001, 3}};
    // An exact half goes to the even neighbour (2.5 to 2, 3.5 to 4, -0.5 to 0), while 2.4999 and
    // 2.5001 round as usual.
    for (auto [x, r] : halves) EXPECT_EQ(RoundHalfEven(x), r) << x;
    EXPECT_EQ(CInt(32767.4), int16_t{32767});
    // CInt rounds half to even and then checks the range: -32768.5 rounds to the even -32768 and
    // fits, and NaN gives no value.
    EXPECT_EQ(CInt(32767.5), std::nullopt);  // rounds to 32768
    EXPECT_EQ(CInt(-32768.5), int16_t{-32768});
    EXPECT_EQ(CInt(std::nan("")), std::nullopt);
}

TEST(Numeric, SinglePrecisionShowsWhereExactPercentagesDiffer) {
    // 7 / 10 held in single precision is a little below 0.7: its percentage by floor
    // is 69, which is why whole percentages are computed from the integers.
    const float q = QuotientSingle(7, 10);
    EXPECT_EQ(q, Single(0.7));
    EXPECT_EQ(std::floor(static_cast<double>(q) * 100), 69.0);
    const struct { int a, b, pct; } cas[] = {
        {7, 10, 70}, {57, 100, 57}, {9, 10, 90}, {1, 3, 33}, {2, 3, 66}, {15, 20, 75},
        {0, 10, 0}, {12, 10, 120}, {-5, 10, -50}, {-1, 3, -34}, {32767, 32767, 100},
    };
    // The result is floored, so -1/3 (-33.3) gives -34 and 2/3 gives 66.
    for (const auto& c : cas) EXPECT_EQ(WholePercent(c.a, c.b), c.pct) << c.a << "/" << c.b;
    // The quotient rounds toward minus infinity: -7 / 2 is -3 in C++ but -4 here.
    EXPECT_EQ(FloorDiv(-7, 2), -4);
    EXPECT_EQ(FloorDiv(7, -2), -4);
    EXPECT_EQ(FloorDiv(-8, 2), -4);
}
