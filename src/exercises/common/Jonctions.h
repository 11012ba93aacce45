#pragma once
// What the installation models share about their terminals: which are joined now (by the
// conductors laid and the closed contacts), and which of them the phase reaches, also
// across a lamp or a coil whose other end no neutral holds (and the neutral the same way):
// the one rule of what a terminal is at. A terminal the phase reaches is live: touching
// it is a danger.
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace exercises {

// Terminals 1 to N joined (union-find).
template <int N>
class Jonctions {
public:
    Jonctions() {
        for (int i = 0; i <= N; ++i) p_[static_cast<size_t>(i)] = static_cast<int8_t>(i);
    }
    int racine(int x) const {
        while (p_[static_cast<size_t>(x)] != x) x = p_[static_cast<size_t>(x)];
        return x;
    }
    bool joints(int a, int b) const { return racine(a) == racine(b); }
    // False when they were joined already (a loop).
    bool unir(int a, int b) {
        a = racine(a), b = racine(b);
        if (a == b) return false;
        p_[static_cast<size_t>(a)] = static_cast<int8_t>(b);
        return true;
    }

private:
    std::array<int8_t, N + 1> p_{};
};

// A device current flows through between two terminals: a lamp, a coil.
struct Recepteur {
    int a, b;
};

// The terminals a supply conductor reaches: those joined to `depuis`, then, across a
// device whose other end no conductor joins to `autre` (the other supply conductor), that
// end and what it is joined to, and on. A cold lamp carries no current: its far end is
// at the potential of the near one.
template <int N>
std::array<bool, N + 1> BornesAtteintes(const Jonctions<N>& j, std::initializer_list<Recepteur> recepteurs, int depuis,
                                        int autre) {
    std::array<bool, N + 1> a{};
    const auto atteindre = [&](int de) {
        for (int u = 1; u <= N; ++u)
            if (j.joints(u, de)) a[static_cast<size_t>(u)] = true;
    };
    atteindre(depuis);
    for (bool change = true; change;) {
        change = false;
        for (const Recepteur& r : recepteurs)
            for (auto [de, vers] : {std::array{r.a, r.b}, std::array{r.b, r.a}}) {
                if (!a[static_cast<size_t>(de)] || a[static_cast<size_t>(vers)] || j.joints(vers, autre)) continue;
                atteindre(vers);
                change = true;
            }
    }
    return a;
}

// The terminals at the phase: those joined to `phase`, then, across a device whose other
// end no conductor joins to `neutre`, that end and what it is joined to, and on.
template <int N>
std::array<bool, N + 1> BornesALaPhase(const Jonctions<N>& j, std::initializer_list<Recepteur> recepteurs, int phase,
                                       int neutre) {
    return BornesAtteintes(j, recepteurs, phase, neutre);
}

// What a terminal is at, for a voltmeter: the phase, the neutral, or neither (it floats).
enum class Potentiel : uint8_t { Flottant, Phase, Neutre };

// Each terminal's potential with the supply on: at the phase where the phase reaches it;
// otherwise at the neutral where the neutral reaches it, by the same rule; otherwise
// floating. A terminal joined to both (a short circuit) is at the phase.
template <int N>
std::array<Potentiel, N + 1> Potentiels(const Jonctions<N>& j, std::initializer_list<Recepteur> recepteurs, int phase,
                                        int neutre) {
    const std::array<bool, N + 1> aLaPhase = BornesAtteintes(j, recepteurs, phase, neutre);
    const std::array<bool, N + 1> auNeutre = BornesAtteintes(j, recepteurs, neutre, phase);
    std::array<Potentiel, N + 1> p{};
    for (size_t t = 1; t <= static_cast<size_t>(N); ++t)
        p[t] = aLaPhase[t] ? Potentiel::Phase : auNeutre[t] ? Potentiel::Neutre : Potentiel::Flottant;
    return p;
}

}  // namespace exercises
