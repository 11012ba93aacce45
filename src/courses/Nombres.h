#pragma once
// The numbers of the courses: the score kept exact in hundredths of a point, the values
// of the answer bars (single precision) and the calculator's numbers, all written with a
// decimal comma and without trailing zeros.
#include <QString>

#include <cstdint>
#include <optional>

namespace courses {

// A course score, held as a whole number of hundredths so that 0.85, 1.25 and 0.1
// steps add up exactly (0.05 - 0.1 is -0.05, never -0.0500000000000002).
class Points {
public:
    constexpr Points() = default;
    static constexpr Points Centiemes(int32_t c) {
        Points p;
        p.c_ = c;
        return p;
    }
    constexpr int32_t centiemes() const { return c_; }
    constexpr bool positif() const { return c_ > 0; }

    constexpr void ajouter(int32_t centiemes) { c_ += centiemes; }
    // Takes the amount only from a score above 0; the result may fall below 0.
    constexpr void retirerSiPositif(int32_t centiemes) {
        if (c_ > 0) c_ -= centiemes;
    }
    // Takes the amount only from a score above 0, never below 0.
    constexpr void retirerSansDescendreSousZero(int32_t centiemes) {
        if (c_ > 0) c_ = c_ > centiemes ? c_ - centiemes : 0;
    }

    // "12,5", "5,95", "20", "-0,05": a decimal comma, no trailing zeros.
    QString texte() const;

    friend constexpr bool operator==(Points a, Points b) { return a.c_ == b.c_; }

private:
    int32_t c_ = 0;
};

// A single-precision value in its shortest form of at most 7 significant digits, with
// a decimal comma: 53.48f gives "53,48", 20.f gives "20", 40.3f gives "40,3".
QString EcrireSimple(float v);

// A double in its shortest form of at most 15 significant digits, with a decimal
// comma and no thousands separator: 7 gives "7", 0.05 gives "0,05", 1/3 gives "0,"
// and fifteen 3s.
QString EcrireDouble(double v);

// The calculator's readout read as a number: "12," is 12, "-0," is 0, "12,5" is 12.5,
// "07," is 7. Nothing for a text that is not a number ("-", "Erreur", "").
std::optional<double> LireNombre(const QString& texte);

}  // namespace courses
