#pragma once
// The arithmetic the windows rely on: 16-bit integers and their overflow, Int (floor),
// rounding half to even, single precision, and whole percentages.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace plat {

constexpr int kInt16Min = -32768;
constexpr int kInt16Max = 32767;

// a + b, or nothing when the sum leaves -32768..32767 (where the old runtime stopped
// with "Overflow"; the caller decides what stays unchanged).
constexpr std::optional<int16_t> AddInt16Checked(int a, int b) {
    const long s = static_cast<long>(a) + b;
    if (s < kInt16Min || s > kInt16Max) return std::nullopt;
    return static_cast<int16_t>(s);
}

// a + b held at -32768 or 32767 when it goes past them.
constexpr int16_t AddInt16Saturated(int a, int b) {
    return static_cast<int16_t>(std::clamp(static_cast<long>(a) + b, long{kInt16Min}, long{kInt16Max}));
}

// Left to right, every partial sum checked, as the old runtime added Integers:
// 30000 + 10000 - 10000 overflows although the result would fit.
constexpr std::optional<int16_t> SumInt16Checked(std::initializer_list<int> terms) {
    int16_t s = 0;
    for (int t : terms) {
        const auto next = AddInt16Checked(s, t);
        if (!next) return std::nullopt;
        s = *next;
    }
    return s;
}

// The exact sum, held at the 16-bit limits.
constexpr int16_t SumInt16Saturated(std::initializer_list<int> terms) {
    long s = 0;
    for (int t : terms) s += t;
    return static_cast<int16_t>(std::clamp(s, long{kInt16Min}, long{kInt16Max}));
}

// Int(x): the greatest whole number not above x (Int(-2.5) = -3).
inline double Int(double x) { return std::floor(x); }

// Nearest whole number, halves to the even one (2.5 -> 2, 3.5 -> 4, -2.5 -> -2),
// whatever the floating-point rounding mode.
inline double RoundHalfEven(double x) {
    const double f = std::floor(x);
    const double d = x - f;
    if (d < 0.5) return f;
    if (d > 0.5) return f + 1;
    return std::fmod(f, 2.0) == 0 ? f : f + 1;
}

// CInt(x): rounded half to even; nothing when it leaves the 16-bit range ("Overflow").
inline std::optional<int16_t> CInt(double x) {
    const double r = RoundHalfEven(x);
    if (!(r >= kInt16Min && r <= kInt16Max)) return std::nullopt;  // NaN too
    return static_cast<int16_t>(r);
}

// The value as a 32-bit float holds it (0.7 becomes 0.699999988...).
constexpr float Single(double x) { return static_cast<float>(x); }

// a / b taken in double precision and stored in single precision, as an Integer
// quotient assigned to a Single. b must not be 0.
inline float QuotientSingle(int a, int b) { return static_cast<float>(static_cast<double>(a) / b); }

// Whole quotient rounded towards minus infinity (-7 / 2 = -4). b must not be 0.
constexpr int64_t FloorDiv(int64_t a, int64_t b) {
    const int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

// Whole part (towards minus infinity) of 100 x a / b computed exactly in integers:
// 7 of 10 gives 70, 57 of 100 gives 57, 1 of 3 gives 33, -5 of 10 gives -50.
// Not capped. b must be above 0.
constexpr int WholePercent(int a, int b) { return static_cast<int>(FloorDiv(int64_t{100} * a, b)); }

}  // namespace plat
