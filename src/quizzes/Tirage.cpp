/*
 * Random draws for the questionnaire runner: a Mersenne Twister seeded from the clock, the tick
 * count and a call counter; a draw without replacement that removes each number from a vector; and
 * a pick between 1 and k.
 */
#include "quizzes/Tirage.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

#include "platform/Clock.h"

namespace quizzes {

namespace {
// Two windows made in the same millisecond still differ.
uint32_t graine() {
    static uint32_t compteur = 0;
    const auto ms = static_cast<uint64_t>(plat::clock().now().toMSecsSinceEpoch());
    return static_cast<uint32_t>(ms ^ (ms >> 32)) ^ plat::GetTickCount() ^ (++compteur * 0x9E3779B9u);
}
// Values at or above 1 become the largest double below 1; negative values and NaN become 0.
double borner(double u) { return u >= 1.0 ? std::nextafter(1.0, 0.0) : (u < 0.0 || std::isnan(u) ? 0.0 : u); }
}  // namespace

Generateur::Generateur() : gen_(graine()) {}
double Generateur::next() { return dist_(gen_); }

Tirage::Tirage(int64_t n) { recommencer(n); }

void Tirage::recommencer(int64_t n) {
    restants_.clear();
    for (int64_t i = 1; i <= n; ++i) restants_.push_back(i);
}

int64_t Tirage::tirer(plat::RandomSource& g) {
    if (restants_.empty()) return 0;
    // Example: 4 left, u = 0.6 gives k = 2, the third number left; min guards rounding.
    const auto k = std::min<size_t>(static_cast<size_t>(std::floor(restants() * borner(g.next()))), restants_.size() - 1);
    const int64_t n = restants_[k];
    restants_.erase(restants_.begin() + static_cast<std::ptrdiff_t>(k));
    return n;
}

int TirerEntre1Et(int k, plat::RandomSource& g) {
    return std::clamp(static_cast<int>(std::floor(k * borner(g.next()) + 1)), 1, k);
}

}  // namespace quizzes
