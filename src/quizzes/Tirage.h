#pragma once
// The draws of the questionnaire runner: its own generator, seeded once from the
// clock when the window is made (draws within one second differ), and a draw of
// question numbers without replacement, so that every question of the file can come
// and none comes twice.
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/Services.h"

namespace quizzes {

// A generator of uniform numbers in [0, 1), seeded once.
class Generateur final : public plat::RandomSource {
public:
    Generateur();  // seeded from the clock
    double next() override;
    void seed(uint32_t s) override { gen_.seed(s); }

private:
    std::mt19937 gen_;
    std::uniform_real_distribution<double> dist_{0.0, 1.0};
};

// Question numbers 1 to n, each drawn once.
class Tirage {
public:
    explicit Tirage(int64_t n = 0);
    void recommencer(int64_t n);
    int64_t restants() const { return static_cast<int64_t>(restants_.size()); }
    // The next number, the whole part of (numbers left x u) choosing among those left;
    // 0 when none is left.
    int64_t tirer(plat::RandomSource& g);

private:
    std::vector<int64_t> restants_;
};

// 1 to k: the whole part of (k x u + 1), u taken from g.
int TirerEntre1Et(int k, plat::RandomSource& g);

}  // namespace quizzes
