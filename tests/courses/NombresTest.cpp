/*
 * Checks the course score arithmetic in Points against the exact text the score panel shows,
 * including the rule that help and course-2 wrong answers only take from a score above zero while
 * course-1 wrong answers stop at zero. Also checks that the 22 exercises add up to 20,15, that
 * numbers are written with a comma, and which displayed strings are read back as numbers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "courses/Donnees.h"
#include "courses/Nombres.h"

namespace {

using courses::Points;

// A learner's action on the score of a course.
enum class Pas { Juste100, Juste85, Juste125, Faux2, Aide, Faux1 };

// Replays the steps from an empty score. Amounts are in hundredths, so 100 is one point and 50 is
// half a point.
Points appliquer(const std::vector<Pas>& pas) {
    Points p;
    // For example, Juste85 then two Faux2: 85 → 35, then 35 is still above 0, so 50 more is taken,
    // giving -15, shown as "-0,15".
    for (Pas s : pas) switch (s) {
        case Pas::Juste100: p.ajouter(100); break;
        case Pas::Juste85: p.ajouter(85); break;
        case Pas::Juste125: p.ajouter(125); break;
        case Pas::Faux2: p.retirerSiPositif(50); break;            // course 2: may go below 0
        case Pas::Aide: p.retirerSiPositif(10); break;
        case Pas::Faux1: p.retirerSansDescendreSousZero(50); break;  // course 1: never below 0
        }
    return p;
}

TEST(Points, ScoreSequencesGiveExactPanelTexts) {
    using enum Pas;
    const struct {
        std::vector<Pas> pas;
        const char* texte;
    } cas[] = {
        {{}, "0"},
        // Page 15: slots 1-3 right, 4-8 wrong; then one help (0.05 becomes -0.05).
        {{Juste85, Juste85, Juste85, Faux2, Faux2, Faux2, Faux2, Faux2}, "0,05"},
        {{Juste85, Juste85, Juste85, Faux2, Faux2, Faux2, Faux2, Faux2, Aide}, "-0,05"},
        // 0.85 right, page 19 right, four wrong, one help: exactly 0, so a further wrong
        // answer takes nothing.
        {{Juste85, Juste125, Faux2, Faux2, Faux2, Faux2}, "0,1"},
        {{Juste85, Juste125, Faux2, Faux2, Faux2, Faux2, Aide}, "0"},
        {{Juste85, Juste125, Faux2, Faux2, Faux2, Faux2, Aide, Faux2}, "0"},
        {{Juste85, Juste85, Juste85, Juste85, Juste85, Juste85, Juste85}, "5,95"},
        {{Juste85, Faux2}, "0,35"},
        {{Juste85, Faux2, Faux2}, "-0,15"},
        {{Juste100, Aide, Aide, Aide}, "0,7"},
        // Course 1: right, wrong, right; twelve and a half; never below 0.
        {{Juste100, Faux1, Juste100}, "1,5"},
        {{Faux1, Faux1}, "0"},
        {{Juste100, Faux1, Faux1, Faux1}, "0"},
        {std::vector<Pas>(20, Juste100), "20"},
    };
    for (const auto& c : cas) EXPECT_EQ(appliquer(c.pas).texte().toStdString(), c.texte);

    // Thirteen right answers minus half a point for one wrong answer give 12,5.
    std::vector<Pas> douze(13, Pas::Juste100);
    douze.push_back(Pas::Faux1);
    EXPECT_EQ(appliquer(douze).texte(), "12,5");
}

TEST(Points, TheTwentyTwoExercisesSumToTwentyAndFifteenHundredths) {
    Points p;
    // Adds every exercise's points.
    for (const courses::Exercice& e : courses::kExercices) p.ajouter(e.points);
    EXPECT_EQ(p.texte(), "20,15");
}

TEST(Nombres, BarValuesAndCalculatorNumbersAreWrittenWithAComma) {
    const struct {
        float v;
        const char* texte;
    } simples[] = {{5348 / 100.f, "53,48"}, {200 / 10.f, "20"},   {403 / 10.f, "40,3"},
                   {0.f, "0"},             {2197 / 10.f, "219,7"}, {1995 / 100.f, "19,95"}};
    // Bar values are divided by their divisor as floats, yet they must print as the short decimal,
    // for example 53,48 and not a nearby float's longer digits.
    for (const auto& c : simples) EXPECT_EQ(courses::EcrireSimple(c.v), c.texte);

    EXPECT_EQ(courses::EcrireDouble(7), "7");
    EXPECT_EQ(courses::EcrireDouble(0.05), "0,05");
    // Up to 15 significant digits are written, and -0 is written as "0".
    EXPECT_EQ(courses::EcrireDouble(1.0 / 3.0), "0,333333333333333");
    EXPECT_EQ(courses::EcrireDouble(-0.0), "0");
    EXPECT_EQ(courses::EcrireDouble(1234567.5), "1234567,5");

    const struct {
        const char* texte;
        std::optional<double> v;
    } lus[] = {{"12,", 12}, {"-0,", 0}, {"12,5", 12.5}, {"07,", 7}, {"0,", 0}, {"-4,", -4},
               {"1e+20", 1e20}, {"-", std::nullopt}, {"Erreur", std::nullopt}, {"", std::nullopt},
               {"inf", std::nullopt}, {"1,2,3", std::nullopt}};
    // LireNombre reads calculator displays that end in a comma, such as "12," as 12 and "-0," as
    // 0. It returns no value for a lone "-", "Erreur", an empty string, "inf" or two commas.
    for (const auto& c : lus) EXPECT_EQ(courses::LireNombre(QString::fromUtf8(c.texte)), c.v) << c.texte;
}

}  // namespace
