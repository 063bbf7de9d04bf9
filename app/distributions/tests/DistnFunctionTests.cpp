// DistnFunctionTests.cpp - the distribution functions' table, argument checks, defaults and special cases.
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/distributions/zo_UDistnFunctions.h"
#include "framework/core/zan_CStringList.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

using Arg = zo_SDistnArgument;
using Result = zo_SDistnResult;

// Builds a numeric argument, so a case row can list plain values next to the three non-number
// constants below.
Arg N(double iValue) {
    return {Arg::EKind::kNumber, iValue};
}
// In the cases below text leads to an error code, while a missing or error argument is reported by
// its position; the 0.0 only fills the number field.
const Arg kText{Arg::EKind::kNotNumber, 0.0};
const Arg kMissing{Arg::EKind::kMissing, 0.0};
const Arg kError{Arg::EKind::kError, 0.0};

// Finds the function by name, so no test depends on its table index, and copies the list into a
// vector to hand Evaluate a pointer and a count. An empty list gives count 0, which is how a call
// that relies on the defaults alone is made.
Result Call(const char* iName, std::initializer_list<Arg> iArguments) {
    const int32_t index = zo_UDistnFunctions::FindByName(iName);
    EXPECT_GE(index, 0) << iName;
    const std::vector<Arg> arguments(iArguments);
    return zo_UDistnFunctions::Evaluate(index, arguments.data(), static_cast<int32_t>(arguments.size()));
}

// Pins the layout index = 4 * family + kind, with the kinds in the order cumulative, density or
// probability, quantile, random. Binomial is family 10 and so starts at 40. Both enums are
// compared as integers, so reordering the table or either enum breaks this test.
TEST(DistnFunctions, TableHoldsFourFunctionsPerFamilyInOrder) {
    const auto& table = zo_UDistnFunctions::GetTable();
    const char* const families[] = {
        "normal", "uniformLattice", "beta",     "cauchy",    "chiSquare", "exponential", "f", "gamma",
        "t",      "uniform",        "binomial", "geometric", "poisson",   "hyperGeom"};
    // Runs parallel to the family names: true selects the "Probability" suffix, false "Density". A
    // family added to one array needs its entry in the other and a new loop bound.
    const bool lattice[] = {false, true,  false, false, false, false, false,
                            false, false, false, true,  true,  true,  true};
    for (int f = 0; f < 14; ++f) {
        const std::string family = families[f];
        std::string capital = family;
        // Shifts an ASCII lower-case letter to upper case, so "uniformLattice" gives
        // "randomUniformLattice"; it needs each family name to start in lower case.
        capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
        const std::string names[] = {family + "Cumulative", family + (lattice[f] ? "Probability" : "Density"),
                                     family + "Quantile", "random" + capital};
        for (int k = 0; k < 4; ++k) {
            const zo_SDistnFunctionInfo& info = table[4 * f + k];
            EXPECT_EQ(info.mName, names[k]);
            EXPECT_EQ(static_cast<int>(info.mFamily), f);
            EXPECT_EQ(static_cast<int>(info.mKind), k);
        }
        // The random draw takes the parameters alone: one argument fewer at both ends.
        EXPECT_EQ(table[4 * f + 3].mMinArgCount, table[4 * f].mMinArgCount - 1);
        // For binomial, where the cumulative takes 2 to 5 arguments, this makes the draw take 1 to
        // 4.
        EXPECT_EQ(table[4 * f + 3].mMaxArgCount, table[4 * f].mMaxArgCount - 1);
    }
    EXPECT_EQ(table[0].mMaxArgCount, 3);
    EXPECT_EQ(table[40].mMinArgCount, 2); // binomialCumulative 2-5
    EXPECT_EQ(table[40].mMaxArgCount, 5);
    EXPECT_EQ(table[52].mMinArgCount, 4); // hyperGeomCumulative 4-4
    // An unknown name gives -1, the value that the index check in Call detects.
    EXPECT_EQ(zo_UDistnFunctions::FindByName("noSuchFunction"), -1);
}

// Checks the resource numbers of an entry against the first entry of its family. Name items run on
// by one and help items by two, so the normal family's help starts at 88, 90, 92 and 94.
TEST(DistnFunctions, RegistrationDataNamesEachFunction) {
    const auto& table = zo_UDistnFunctions::GetTable();
    const zan_CStringList names(zo_UDistnFunctions::kNameList);
    for (int i = 0; i < zo_UDistnFunctions::kFunctionCount; ++i) {
        const zo_SDistnFunctionInfo& info = table[i];
        SCOPED_TRACE(info.mName);
        char name[64] = {};
        // The item must load before the comparison: the buffer starts zeroed, so a failed load
        // would otherwise show up only as an odd name mismatch.
        ASSERT_TRUE(names.TryGetItem(info.mNameItem, name, sizeof name));
        EXPECT_STREQ(name, info.mName);
        // Rounds down to the family's first entry: for i = 42, 42 - 2 gives 40,
        // binomialCumulative.
        const zo_SDistnFunctionInfo& first = table[i - i % 4];
        EXPECT_EQ(info.mNameItem, first.mNameItem + i % 4);
        EXPECT_EQ(info.mHelpItem, first.mHelpItem + 2 * (i % 4));
        const bool random = info.mKind == zo_EDistnKind::kRandom;
        // Random functions sit in category 2 with -1 for no subcategory; the other three kinds
        // share category 6 and their family's subcategory.
        EXPECT_EQ(info.mCategory, random ? 2 : 6);
        EXPECT_EQ(info.mSubcategory, random ? -1 : first.mSubcategory);
        EXPECT_GE(first.mSubcategory, 13);
        EXPECT_LE(first.mSubcategory, 26);
    }
    // Fixed anchors, since the checks in the loop are relative within a family. The families are
    // not evenly spaced: 88 + 2 * 52 would be 192, yet the hypergeometric help starts at 188.
    EXPECT_EQ(table[0].mHelpItem, 88);     // normal
    EXPECT_EQ(table[52].mHelpItem, 188);   // hypergeometric
    EXPECT_EQ(table[32].mSubcategory, 16); // Student's t
}

// Runs one row per call through the name lookup and Evaluate. Several rows hold two bad arguments
// on purpose: they pin which one is reported, and so the order in which the arguments are read and
// checked.
TEST(DistnFunctions, EdgeCases) {
    const double nan = std::nan("");
    // Selects how mValue is read: compared exactly, compared within a relative tolerance, taken as
    // an error code, or taken as a zero-based argument index.
    enum class EExpect { kNumber, kNear, kError, kArgument };
    struct SCase {
        const char* mName;
        // The list does not own its elements. They live as long as the array below because the
        // rows are initialised in place; an SCase built elsewhere and copied in would be left
        // pointing at dead storage.
        std::initializer_list<Arg> mArguments;
        EExpect mExpect;
        double mValue; // the number, the error code or the argument index
    };
    // Rows with code 4 pass text where a number is needed, those with 7 a number out of range, and
    // the one with 5 too few arguments. A standard deviation of 0 is accepted as a step at the
    // mean: cumulative 0 at 4.9 and 1 at 5, infinite density at 5. In the binomial row with
    // minimum 10, the value 15 is count 5, and 1 + 10 + 45 + 120 + 210 + 252 = 638 of 1024
    // outcomes.
    const SCase cases[] = {
        {"normalCumulative", {N(120), N(100), N(20)}, EExpect::kNear, 0.8413447460685429},
        {"normalQuantile", {N(0.9), N(100), N(20)}, EExpect::kNear, 125.63103131089201},
        {"normalQuantile", {N(0)}, EExpect::kNumber, -HUGE_VAL},
        {"normalCumulative", {N(5), N(5), N(0)}, EExpect::kNumber, 1},
        {"normalCumulative", {N(4.9), N(5), N(0)}, EExpect::kNumber, 0},
        {"normalDensity", {N(5), N(5), N(0)}, EExpect::kNumber, HUGE_VAL},
        {"normalDensity", {N(4), N(5), N(0)}, EExpect::kNumber, 0},
        {"normalQuantile", {N(0.3), N(5), N(0)}, EExpect::kNumber, 5},
        {"randomNormal", {N(5), N(0)}, EExpect::kNumber, 5},
        {"normalCumulative", {N(1), N(0), N(-1)}, EExpect::kError, 7},
        {"normalCumulative", {N(1), kText}, EExpect::kError, 4},
        {"normalCumulative", {kMissing, N(0), N(1)}, EExpect::kArgument, 0},
        {"normalCumulative", {N(1), kError, kMissing}, EExpect::kArgument, 1}, // first in argument order
        {"normalCumulative", {N(1), kText, N(-1)}, EExpect::kError, 7}, // the sd is read before the mean
        {"normalCumulative", {kText, N(0), N(1)}, EExpect::kError, 4},
        {"normalQuantile", {N(1.5)}, EExpect::kError, 7},
        {"normalQuantile", {N(0.5), N(0), N(-1)}, EExpect::kError, 7}, // parameters before p
        {"normalDensity", {N(1), N(HUGE_VAL), N(1)}, EExpect::kError, 7},
        {"normalDensity", {N(1), N(0), N(HUGE_VAL)}, EExpect::kError, 7},
        {"normalCumulative", {N(-HUGE_VAL)}, EExpect::kNumber, 0},
        {"normalCumulative", {N(HUGE_VAL)}, EExpect::kNumber, 1},
        {"normalCumulative", {}, EExpect::kError, 5},
        {"uniformLatticeQuantile", {N(0.6), N(0), N(10)}, EExpect::kNumber, 6},      // n = 11 by default
        {"uniformLatticeCumulative", {N(3.2), N(3), N(3.5)}, EExpect::kNumber, 0.5}, // n = 2
        {"uniformLatticeCumulative", {N(3), N(0), N(3), N(1)}, EExpect::kError, 7},
        {"uniformLatticeCumulative", {N(3), N(0), N(3), N(2.5)}, EExpect::kError, 7},
        {"uniformLatticeCumulative", {N(3), N(0), N(3), kText}, EExpect::kError, 4},
        {"uniformLatticeCumulative", {N(3), N(3), N(3)}, EExpect::kError, 7},
        {"binomialCumulative", {N(10), N(21)}, EExpect::kNear, 0.5},
        {"binomialProbability", {N(10), N(21), N(0.4)}, EExpect::kNear, 0.13418032152350139},
        {"binomialQuantile", {N(0.4), N(20)}, EExpect::kNumber, 9},
        {"binomialCumulative", {N(3), N(2.5)}, EExpect::kError, 7},
        {"binomialCumulative", {N(3), N(0)}, EExpect::kError, 7},
        {"binomialCumulative", {N(3), N(10), N(1.5)}, EExpect::kError, 7},
        {"binomialCumulative",
         {N(15), N(10), N(0.5), N(10)},
         EExpect::kNear,
         638.0 / 1024.0}, // min 10, max 20
        {"binomialCumulative", {N(3), N(10), N(0.5), N(5), N(5)}, EExpect::kError, 7},
        {"tQuantile", {N(0.95), N(20)}, EExpect::kNear, 1.7247182429207868},
        {"tCumulative", {N(1), N(20), N(0), N(0)}, EExpect::kError, 7},
        {"tCumulative", {N(1), N(0)}, EExpect::kError, 7},
        {"chiSquareCumulative", {N(1), N(4)}, EExpect::kNear, 0.090204010431049865},
        {"chiSquareQuantile", {N(0.5), N(4)}, EExpect::kNear, 3.3566939800333213},
        // The density refuses df under 1, where the cumulative takes it.
        {"chiSquareDensity", {N(2), N(0.5)}, EExpect::kError, 7},
        {"chiSquareDensity", {N(2), N(1)}, EExpect::kNear, 0.10377687435514868},
        {"chiSquareCumulative", {N(2), N(0.5)}, EExpect::kNear, 0.93207886798989119},
        {"chiSquareDensity", {N(1), N(HUGE_VAL)}, EExpect::kError, 7},
        {"exponentialCumulative", {N(1)}, EExpect::kNear, 0.63212055882855767},
        {"exponentialQuantile", {N(0.5)}, EExpect::kNear, 0.69314718055994531},
        {"uniformCumulative", {N(1), N(0), N(3)}, EExpect::kNear, 1.0 / 3.0},
        {"uniformQuantile", {N(0.4), N(0), N(3)}, EExpect::kNear, 1.2},
        {"uniformCumulative", {N(1), N(3), N(3)}, EExpect::kError, 7},
        {"uniformCumulative", {N(1.5), N(1)}, EExpect::kNear, 0.5}, // max = min + 1
        {"geometricCumulative", {N(2), N(0.5), N(1), N(1)}, EExpect::kNumber, 0.75},
        {"geometricProbability", {N(2)}, EExpect::kNumber, 0.125},
        {"geometricProbability", {N(2), N(1)}, EExpect::kError, 7},
        {"geometricProbability", {N(2), N(0)}, EExpect::kError, 7},
        {"poissonProbability", {N(2), N(2.5)}, EExpect::kNear, 0.25651562069968376},
        {"poissonCumulative", {N(0)}, EExpect::kNear, 0.36787944117144233}, // lambda 1 by default
        {"betaCumulative", {N(0.2), N(2), N(3)}, EExpect::kNear, 0.1808},
        {"betaCumulative", {N(1.2), N(2), N(3), N(1)}, EExpect::kNear, 0.1808}, // max = min + 1
        {"betaCumulative", {N(0.2), N(2), N(3), N(1), N(1)}, EExpect::kError, 7},
        {"betaCumulative", {N(0.2), N(-2), N(3)}, EExpect::kError, 7},
        {"fCumulative", {N(2), N(5), N(12)}, EExpect::kNear, 0.84907392090706300},
        {"fCumulative", {N(2), N(5), N(12), N(0)}, EExpect::kError, 7},
        {"cauchyQuantile", {N(0.75)}, EExpect::kNear, 1.0},
        {"gammaCumulative", {N(1), N(2), N(2)}, EExpect::kNear, 0.090204010431049865},
        {"hyperGeomCumulative", {N(1), N(10), N(3), N(20)}, EExpect::kError, 7},
        {"hyperGeomProbability", {N(1), N(10), N(3.5), N(5)}, EExpect::kError, 7},
        {"hyperGeomProbability", {N(1), N(-10), kText, N(5)}, EExpect::kError, 4}, // each is a number first
        {"hyperGeomProbability", {N(1), N(10), N(3), N(5)}, EExpect::kNear, 0.41666666666666667},
        {"hyperGeomCumulative", {N(0), N(0), N(0), N(0)}, EExpect::kNumber, nan}, // an invalid distribution
    };
    for (const SCase& c : cases) {
        // Spells out the call for the failure message, because all rows fail at the same source
        // lines.
        std::string trace = c.mName;
        for (const Arg& a : c.mArguments) {
            trace += a.mKind == Arg::EKind::kNumber ? " " + std::to_string(a.mNumber) : " (not a number)";
        }
        SCOPED_TRACE(trace);
        const Result r = Call(c.mName, c.mArguments);
        switch (c.mExpect) {
        case EExpect::kNumber:
            // The kind is asserted before the matching field is read. A wrong kind ends the whole
            // test, so the rows after it do not run.
            ASSERT_EQ(r.mKind, Result::EKind::kNumber);
            // NaN compares unequal to itself, so the row expecting it needs its own check.
            if (std::isnan(c.mValue)) {
                EXPECT_TRUE(std::isnan(r.mNumber));
            } else {
                // Exact equality also serves the rows that expect an infinity, for which a
                // relative tolerance would itself be infinite.
                EXPECT_EQ(r.mNumber, c.mValue);
            }
            break;
        case EExpect::kNear:
            ASSERT_EQ(r.mKind, Result::EKind::kNumber);
            // The tolerance scales with the expected value: 5e-13 for 0.5. An expected 0 would
            // leave no tolerance, so such rows use kNumber.
            EXPECT_NEAR(r.mNumber, c.mValue, 1e-12 * std::fabs(c.mValue));
            break;
        case EExpect::kError:
            ASSERT_EQ(r.mKind, Result::EKind::kError);
            EXPECT_EQ(r.mErrorCode, static_cast<int32_t>(c.mValue));
            break;
        case EExpect::kArgument:
            ASSERT_EQ(r.mKind, Result::EKind::kArgument);
            EXPECT_EQ(r.mArgumentIndex, static_cast<int32_t>(c.mValue));
            break;
        }
    }
}

// Checks the range and lattice of draws made through the function table, then the argument checks,
// then that seeding repeats a run.
TEST(DistnFunctions, RandomDrawsFallOnTheirFamilysValues) {
    // The draws below share one generator, so a fixed seed makes the test repeatable; adding or
    // moving a draw changes the values that follow.
    zan_GetRandomGenerator().Seed(2026, 12);
    // Indexed by the face itself, 1 to 6, so slot 0 stays unused.
    bool seen[7] = {};
    for (int i = 0; i < 600; ++i) {
        const Result die = Call("randomUniformLattice", {N(1), N(6)});
        ASSERT_EQ(die.mKind, Result::EKind::kNumber);
        // This and the two range checks must be assertions that stop the test, because the value
        // is used as an array index below.
        ASSERT_EQ(die.mNumber, std::trunc(die.mNumber));
        ASSERT_GE(die.mNumber, 1);
        ASSERT_LE(die.mNumber, 6);
        seen[static_cast<int>(die.mNumber)] = true;
        const Result count = Call("randomBinomial", {N(10)});
        ASSERT_EQ(count.mNumber, std::trunc(count.mNumber));
        ASSERT_GE(count.mNumber, 0);
        ASSERT_LE(count.mNumber, 10);
        // No arguments at all: the defaults give the interval from 0 up to but not including 1.
        const Result u = Call("randomUniform", {});
        ASSERT_GE(u.mNumber, 0);
        ASSERT_LT(u.mNumber, 1);
        // Half a degree of freedom is accepted for a draw, although chiSquareDensity refuses it.
        const Result chi = Call("randomChiSquare", {N(0.5)});
        ASSERT_GE(chi.mNumber, 0);
    }
    // With 600 rolls, the chance of missing a given face is (5/6)^600, far below 1e-40, so a gap
    // points to the draw and not to luck.
    for (int k = 1; k <= 6; ++k) {
        EXPECT_TRUE(seen[k]) << k;
    }
    EXPECT_EQ(Call("randomCauchy", {N(0), N(-1)}).mErrorCode, 7);
    // An argument passed as missing is reported, unlike one left off the end of the list, which
    // takes its default.
    EXPECT_EQ(Call("randomNormal", {kMissing}).mKind, Result::EKind::kArgument);

    // A seeded run gives the same values twice.
    zan_GetRandomGenerator().Seed(3, 4);
    // The two draws come from the one generator, so the second depends on how much the first
    // consumed. They must be repeated in the same order after seeding again.
    const double first = Call("randomGamma", {N(2)}).mNumber;
    const double second = Call("randomPoisson", {N(7)}).mNumber;
    zan_GetRandomGenerator().Seed(3, 4);
    EXPECT_EQ(Call("randomGamma", {N(2)}).mNumber, first);
    EXPECT_EQ(Call("randomPoisson", {N(7)}).mNumber, second);
}

} // namespace
