// The distribution functions as formulas see them: registration, argument checks, edge cases, draws and
// re-randomizing a collection.
#include "app/distributions/zan_CRandomGenerator.h"
#include "app/distributions/zo_CDistnFunc.h"
#include "app/distributions/zo_ReRandomizeCollection.h"
#include "app/distributions/zo_RegisterDistributions.h"
#include "app/distributions/zo_UDistnFunctions.h"

#include "app/formula/tests/FormulaTestSupport.h"
#include "app/formula/namespaces/zo_CCaseDataNamespace.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"
#include "app/formula/zo_RegisterFormulaLanguage.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/zo_ErrorValues.h"
#include "app/data/zo_RegisterDataModel.h"

#include "framework/core/zan_MReceiver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>
#include <string>
#include <vector>

using namespace formula_test;

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kMissing = -2; // expected result: the empty value
// Both markers are negative because they share a field with error codes such as 4, 5 and 7.
// ErrorCode also answers -1 for a plain number, which is why the number checks below compare it
// with -1.
constexpr int kNumber = -1;  // expected result: a number

// The static local is initialised once per process, so any test may call this first and repeated
// calls cost nothing. The function library has to be registered before the distributions, as the
// tests expect ids 0 to 58 for the library and 59 onwards for the distributions.
void RegisterAll() {
    static const bool sRegistered = [] {
        zo_RegisterDataModel();
        zo_RegisterFormulaLanguage();
        zo_RegisterDistributions();
        return true;
    }();
    (void)sRegistered;
}

// Wraps the number in a minus node, so Neg(1) reaches a function as the result of a negation, not
// as a signed literal.
std::string Neg(double iValue) {
    return Node("minus", {N(iValue)});
}

/// A collection of one case with an empty attribute "blank", a text attribute "word" ("a") and "inf"
/// (+infinity), for formulas evaluated at that case.
class DistnFormulas : public ::testing::Test {
protected:
    void SetUp() override {
        RegisterAll();
        mCollection = std::make_unique<zo_CCollection>(0);
        mCollection->AddAttribute(mBlank, zan_CString("blank"), 0);
        mCollection->AddAttribute(mWord, zan_CString("word"), 0);
        mCollection->AddAttribute(mInf, zan_CString("inf"), 0);
        // The case is appended after all three attributes exist. Nothing is ever stored for
        // "blank" in it, and that is what makes the attribute read as the empty value.
        mCollection->AppendCases(1);
        mCollection->SetCaseValue(0, mWord, Text("a"));
        mCollection->SetCaseValue(0, mInf, Num(kInf));
    }

    // Builds a new formula for each call and evaluates it at case 0 of the fixture's collection,
    // so Id("word") in the text reads "a". Formulas share nothing between calls except the
    // collection and the program's random generator, which is why tests of draws seed it first.
    zo_CAttributeValue Run(const std::string& iText) {
        zo_CFormula formula(new zo_CCaseDataNamespace(0, mCollection.get()));
        formula.SetText(zan_CString(iText));
        zo_CAttributeValue value;
        formula.Evaluate(value, 0);
        return value;
    }

    std::unique_ptr<zo_CCollection> mCollection;
    zo_CAttributeReference mBlank;
    zo_CAttributeReference mWord;
    zo_CAttributeReference mInf;
};

// Asks the data model for the code instead of writing a number, so the table of edge cases can
// list this error next to its literal codes.
int EvaluationErrorCode() {
    return zo_ErrorCodeOf(zo_EvaluationErrorValue());
}

} // namespace

TEST(DistnRegistration, FunctionsFollowTheLibraryInFamilyOrder) {
    RegisterAll();
    zo_RegisterDistributions(); // a second call registers nothing more
    const zo_CFunctionRegistry& registry = zo_CFunctionRegistry::Instance();
    const auto& table = zo_UDistnFunctions::GetTable();
    constexpr int32_t kFirstId = 59; // after the function library's 0 to 58
    // The position in the table fixes the id: normalQuantile, at index 2, must get 61. IndexOf has
    // to lead back from family and kind to the same position, so reordering the table breaks both
    // checks.
    for (int32_t i = 0; i < zo_UDistnFunctions::kFunctionCount; ++i) {
        const zo_SDistnFunctionInfo& info = table[static_cast<size_t>(i)];
        SCOPED_TRACE(info.mName);
        int32_t id = -1;
        ASSERT_TRUE(registry.FindByName(info.mName, id));
        EXPECT_EQ(id, kFirstId + i);
        EXPECT_EQ(zo_CDistnFunc::IndexOf(info.mFamily, info.mKind), i);
        const zo_CFunctionRegistry::SEntry& entry = registry.GetEntries()[static_cast<size_t>(id)];
        EXPECT_EQ(entry.mNameList, 1158);
        EXPECT_EQ(entry.mNameItem, info.mNameItem);
        EXPECT_EQ(entry.mHelpItem, info.mHelpItem);
        EXPECT_EQ(entry.mCategory, info.mKind == zo_EDistnKind::kRandom ? 2 : 6);
        EXPECT_EQ(entry.mSubcategory, info.mSubcategory);
        const zo_CFormulaFunction* function = registry.GetFunction(id);
        // dynamic_cast gives null for a null pointer as well as for another type, so this one
        // assertion guards the dereferences that follow.
        ASSERT_NE(dynamic_cast<const zo_CDistnFunc*>(function), nullptr);
        EXPECT_EQ(function->GetMinArgCount(), info.mMinArgCount);
        EXPECT_EQ(function->GetMaxArgCount(), info.mMaxArgCount);
        EXPECT_FALSE(registry.IsAggregateFunction(id));
        EXPECT_FALSE(registry.IsSummaryFunction(id));
    }
    // The ids below 59 must still belong to the function library, which shows that no distribution
    // took over one of its slots.
    for (int32_t id = 0; id < kFirstId; ++id) {
        EXPECT_EQ(dynamic_cast<const zo_CDistnFunc*>(registry.GetFunction(id)), nullptr) << id;
    }
    // With 56 distribution functions the registry holds 59 + 56 = 115 entries. This is the check
    // that fails if the second registration call above appends anything.
    EXPECT_EQ(registry.GetEntries().size(),
              static_cast<size_t>(kFirstId + zo_UDistnFunctions::kFunctionCount));

    // The registry refuses counts outside the range; the function itself answers error 5 for none.
    int32_t id = -1;
    ASSERT_TRUE(registry.FindByName("normalCumulative", id));
    zo_CAttributeValue result;
    const zo_CAttributeValue four[4] = {Num(1), Num(2), Num(3), Num(4)};
    // The numbers themselves would be acceptable (x 1, mean 2, sd 3), so error 5 can only come
    // from the fourth argument. The call after it goes to the function directly and bypasses the
    // registry's own count check.
    registry.Call(result, id, four, 4);
    EXPECT_EQ(ErrorCode(result), 5);
    EXPECT_EQ(ErrorCode(registry.GetFunction(id)->Evaluate(nullptr, 0)), 5);
}

TEST(DistnRegistration, EveryFunctionKeepsItsNameIdAndArgumentRange) {
    // Written out rather than read from the function table, so that a change of the table shows here.
    struct SExpected {
        const char* mName;
        int32_t mMinArgCount;
        int32_t mMaxArgCount;
    };
    // The order of the rows is part of the test, since ids are counted along them. Each family has
    // four rows: cumulative, density or probability, quantile, random. The random row's bounds are
    // one lower than the others', because a draw takes no x or p: betaCumulative has 3 to 5,
    // randomBeta 2 to 4.
    const SExpected expected[] = {
        {"normalCumulative", 1, 3},
        {"normalDensity", 1, 3},
        {"normalQuantile", 1, 3},
        {"randomNormal", 0, 2},
        {"uniformLatticeCumulative", 3, 4},
        {"uniformLatticeProbability", 3, 4},
        {"uniformLatticeQuantile", 3, 4},
        {"randomUniformLattice", 2, 3},
        {"betaCumulative", 3, 5},
        {"betaDensity", 3, 5},
        {"betaQuantile", 3, 5},
        {"randomBeta", 2, 4},
        {"cauchyCumulative", 1, 3},
        {"cauchyDensity", 1, 3},
        {"cauchyQuantile", 1, 3},
        {"randomCauchy", 0, 2},
        {"chiSquareCumulative", 2, 4},
        {"chiSquareDensity", 2, 4},
        {"chiSquareQuantile", 2, 4},
        {"randomChiSquare", 1, 3},
        {"exponentialCumulative", 1, 3},
        {"exponentialDensity", 1, 3},
        {"exponentialQuantile", 1, 3},
        {"randomExponential", 0, 2},
        {"fCumulative", 3, 5},
        {"fDensity", 3, 5},
        {"fQuantile", 3, 5},
        {"randomF", 2, 4},
        {"gammaCumulative", 2, 4},
        {"gammaDensity", 2, 4},
        {"gammaQuantile", 2, 4},
        {"randomGamma", 1, 3},
        {"tCumulative", 2, 4},
        {"tDensity", 2, 4},
        {"tQuantile", 2, 4},
        {"randomT", 1, 3},
        {"uniformCumulative", 1, 3},
        {"uniformDensity", 1, 3},
        {"uniformQuantile", 1, 3},
        {"randomUniform", 0, 2},
        {"binomialCumulative", 2, 5},
        {"binomialProbability", 2, 5},
        {"binomialQuantile", 2, 5},
        {"randomBinomial", 1, 4},
        {"geometricCumulative", 1, 4},
        {"geometricProbability", 1, 4},
        {"geometricQuantile", 1, 4},
        {"randomGeometric", 0, 3},
        {"poissonCumulative", 1, 4},
        {"poissonProbability", 1, 4},
        {"poissonQuantile", 1, 4},
        {"randomPoisson", 0, 3},
        {"hyperGeomCumulative", 4, 4},
        {"hyperGeomProbability", 4, 4},
        {"hyperGeomQuantile", 4, 4},
        {"randomHyperGeom", 3, 3},
    };
    RegisterAll();
    const zo_CFunctionRegistry& registry = zo_CFunctionRegistry::Instance();
    // Without this check a function added to the table but not listed here would go unnoticed,
    // because the loop below visits only the listed rows.
    ASSERT_EQ(std::size(expected), static_cast<size_t>(zo_UDistnFunctions::kFunctionCount));
    int32_t nextId = 59;
    for (const SExpected& function : expected) {
        SCOPED_TRACE(function.mName);
        int32_t id = -1;
        ASSERT_TRUE(registry.FindByName(function.mName, id));
        // The first row must have id 59 and the last, randomHyperGeom, id 114. A name that isn't
        // found ends the test one step earlier, so the count can't drift away from the rows.
        EXPECT_EQ(id, nextId++);
        EXPECT_EQ(registry.GetFunction(id)->GetMinArgCount(), function.mMinArgCount);
        EXPECT_EQ(registry.GetFunction(id)->GetMaxArgCount(), function.mMaxArgCount);
    }
}

// Evaluates each function twice, directly by table index and as a formula by name, and requires
// the same double. A name bound to the wrong index shows up because the second loop proves that
// the computed kinds of a family give different answers.
TEST_F(DistnFormulas, EveryNamedFunctionComputesItsOwnFamilyAndKind) {
    // Arguments that give each family's cumulative, density and quantile distinct numbers: x, p, then the
    // parameters after them (the random draw takes the parameters alone).
    struct SFamily {
        double mX;
        std::vector<double> mParameters;
    };
    // Indexed by the numeric value of mFamily, so the rows must stay in family order. The second
    // row, for example, is the uniform lattice from 1 to 6 with x = 3, and the last is the
    // hypergeometric with parameters 20, 10 and 6.
    const SFamily families[] = {
        {0.3, {}},  {3, {1, 6}}, {0.3, {2, 3}}, {0.5, {}}, {2, {4}},   {0.5, {}}, {1.2, {3, 7}},
        {1.5, {2}}, {0.7, {5}},  {0.4, {}},     {4, {10}}, {2, {0.4}}, {2, {}},   {2, {20, 10, 6}},
    };
    constexpr double kP = 0.3;
    const auto& table = zo_UDistnFunctions::GetTable();
    for (int32_t i = 0; i < zo_UDistnFunctions::kFunctionCount; ++i) {
        const zo_SDistnFunctionInfo& info = table[static_cast<size_t>(i)];
        SCOPED_TRACE(info.mName);
        const SFamily& family = families[static_cast<size_t>(info.mFamily)];
        std::vector<double> numbers;
        // For the F family this gives 1.2, 3, 7 for the cumulative and the density, 0.3, 3, 7 for
        // the quantile, and just 3, 7 for the draw.
        if (info.mKind != zo_EDistnKind::kRandom)
            numbers.push_back(info.mKind == zo_EDistnKind::kQuantile ? kP : family.mX);
        numbers.insert(numbers.end(), family.mParameters.begin(), family.mParameters.end());
        std::vector<std::string> texts;
        std::vector<zo_SDistnArgument> arguments;
        for (double x : numbers) {
            texts.push_back(N(x));
            arguments.push_back({zo_SDistnArgument::EKind::kNumber, x});
        }
        // Seeded again before the formula runs, so that both evaluations of a random function
        // start from the same generator state. Any extra draw between a seed and its evaluation
        // would make the exact comparison fail.
        zan_GetRandomGenerator().Seed(7, 8);
        const zo_SDistnResult direct =
            zo_UDistnFunctions::Evaluate(i, arguments.data(), static_cast<int32_t>(arguments.size()));
        ASSERT_EQ(direct.mKind, zo_SDistnResult::EKind::kNumber);
        // A NaN would not compare equal even to itself, and two different functions could both
        // answer infinity, so the test arguments must give finite numbers.
        ASSERT_TRUE(std::isfinite(direct.mNumber));
        zan_GetRandomGenerator().Seed(7, 8);
        const zo_CAttributeValue value = Run(Call(info.mName, texts));
        ASSERT_TRUE(value.IsNumber());
        EXPECT_EQ(value.GetDouble(), direct.mNumber);
    }
    // The three computed functions of a family differ at these arguments, so that a swap shows above.
    for (int32_t family = 0; family < zo_UDistnFunctions::kFunctionCount / 4; ++family) {
        std::set<double> answers;
        for (int32_t kind = 0; kind < 3; ++kind) {
            const zo_SDistnFunctionInfo& info = table[static_cast<size_t>(4 * family + kind)];
            std::vector<std::string> texts{N(kind == 2 ? kP : families[static_cast<size_t>(family)].mX)};
            for (double x : families[static_cast<size_t>(family)].mParameters)
                texts.push_back(N(x));
            answers.insert(Run(Call(info.mName, texts)).GetDouble());
        }
        EXPECT_EQ(answers.size(), 3u) << table[static_cast<size_t>(4 * family)].mName;
    }
}

TEST_F(DistnFormulas, EdgeCases) {
    struct SCase {
        const char* mFunction;
        std::vector<std::string> mArguments;
        // Among the cases below, 4 answers a text where a number belongs and 7 a parameter or
        // probability that the function rejects. Where a text and a bad sd meet, 7 wins.
        int mExpected; // kNumber, kMissing or an error code
        double mValue = 0;
        // Zero asks for exact equality. The infinite answers depend on that, since the difference
        // of two equal infinities is NaN and not 0.
        double mTolerance = 0;
    };
    const std::string blank = Id("blank");
    const std::string word = Id("word");
    const std::string inf = Id("inf");
    // Some expected numbers can be checked by hand. An sd of 0 puts all the probability on the
    // mean: cumulative 0 at 4.9 and 1 at 5. The lattice 0 to 10 has 11 values, and 7/11 is the
    // first share to reach 0.6, so the quantile is the seventh value, 6. geometricProbability(2)
    // with its defaults is 0.5 cubed, 0.125; with a smallest value of 1 the cumulative at 2 is 0.5
    // + 0.25.
    const SCase cases[] = {
        {"normalCumulative", {N(120), N(100), N(20)}, kNumber, 0.841344746068542949, 1e-14},
        {"normalQuantile", {N(0.9), N(100), N(20)}, kNumber, 125.631031310892009, 1e-12},
        {"normalQuantile", {N(0)}, kNumber, -kInf},
        {"normalQuantile", {N(1)}, kNumber, kInf},
        {"normalCumulative", {N(5), N(5), N(0)}, kNumber, 1},
        {"normalCumulative", {N(4.9), N(5), N(0)}, kNumber, 0},
        {"normalDensity", {N(5), N(5), N(0)}, kNumber, kInf},
        {"normalDensity", {N(4), N(5), N(0)}, kNumber, 0},
        {"normalQuantile", {N(0.3), N(5), N(0)}, kNumber, 5},
        {"randomNormal", {N(5), N(0)}, kNumber, 5},
        {"normalCumulative", {N(1), N(0), Neg(1)}, 7},
        {"normalCumulative", {N(1), word}, 4},
        {"normalCumulative", {blank}, kMissing},
        {"normalCumulative", {N(1), word, Neg(1)}, 7}, // the sd is checked before the mean
        {"normalCumulative", {word, N(0), Neg(1)}, 7}, // and the parameters before x
        {"normalQuantile", {N(1.5)}, 7},
        {"normalDensity", {N(1), inf}, 7},
        {"normalDensity", {N(1), N(0), inf}, 7},
        {"normalCumulative", {inf}, kNumber, 1},
        {"normalCumulative", {Node("minus", {inf})}, kNumber, 0},
        {"uniformLatticeQuantile", {N(0.6), N(0), N(10)}, kNumber, 6},
        {"uniformLatticeCumulative", {N(3), N(3), N(3.5)}, kNumber, 0.5}, // n raised to 2
        {"uniformLatticeCumulative", {N(3), N(3), N(3)}, 7},
        {"uniformLatticeCumulative", {N(3), N(0), N(10), N(1)}, 7},
        {"binomialCumulative", {N(10), N(21)}, kNumber, 0.5, 1e-14},
        {"binomialProbability", {N(10), N(21), N(0.4)}, kNumber, 0.134180321523501367, 1e-14},
        {"binomialQuantile", {N(0.4), N(20)}, kNumber, 9},
        {"binomialCumulative", {N(3), N(2.5)}, 7},
        {"binomialCumulative", {N(3), N(10), N(1.5)}, 7},
        {"tQuantile", {N(0.95), N(20)}, kNumber, 1.72471824292078724, 1e-12},
        {"tCumulative", {N(1), N(0)}, 7},
        {"chiSquareCumulative", {N(1), N(4)}, kNumber, 0.0902040104310498646, 1e-14},
        {"chiSquareQuantile", {N(0.5), N(4)}, kNumber, 3.35669398003332131, 1e-12},
        // The density takes df of 1 or more; the cumulative takes any df above 0.
        {"chiSquareDensity", {N(2), N(0.5)}, 7},
        {"chiSquareDensity", {N(1), N(1)}, kNumber, 0.2419707245191434, 1e-14},
        {"chiSquareDensity", {N(1), inf}, 7},
        {"chiSquareCumulative", {N(2), N(0.5)}, kNumber, 0.932078867989891193, 1e-13},
        {"exponentialCumulative", {N(1)}, kNumber, 0.632120558828557679, 1e-14},
        {"exponentialQuantile", {N(0.5)}, kNumber, 0.693147180559945309, 1e-14},
        {"uniformCumulative", {N(1), N(0), N(3)}, kNumber, 1.0 / 3, 1e-15},
        {"uniformQuantile", {N(0.4), N(0), N(3)}, kNumber, 1.2, 1e-15},
        {"uniformCumulative", {N(1), N(3), N(3)}, 7},
        {"geometricCumulative", {N(2), N(0.5), N(1), N(1)}, kNumber, 0.75, 1e-15},
        {"geometricProbability", {N(2)}, kNumber, 0.125, 1e-15},
        {"geometricProbability", {N(2), N(1)}, 7},
        {"geometricProbability", {N(2), N(0)}, 7},
        {"hyperGeomCumulative", {N(1), N(10), N(3), N(20)}, 7},
        {"hyperGeomProbability", {N(1), N(10), N(3.5), N(5)}, 7},
        {"hyperGeomProbability", {N(1), N(10), word, N(5)}, 4},
        {"hyperGeomCumulative", {N(0), N(0), N(0), N(0)}, EvaluationErrorCode()},
        {"betaCumulative", {N(0.5), N(2), N(2), N(1), N(1)}, 7},
        {"fCumulative", {N(1), N(2), Neg(2)}, 7},
        {"gammaCumulative", {N(1), N(2), N(0)}, 7},
        {"cauchyCumulative", {N(1), N(1), N(1)}, kNumber, 0.5, 1e-15},
        {"poissonCumulative", {N(1), N(0)}, 7},
    };
    for (const SCase& c : cases) {
        const std::string text = Call(c.mFunction, c.mArguments);
        SCOPED_TRACE(std::string(c.mFunction) + " with " + std::to_string(c.mArguments.size()) +
                     " arguments");
        const zo_CAttributeValue value = Run(text);
        if (c.mExpected == kMissing) {
            EXPECT_TRUE(value.IsEmpty());
        } else if (c.mExpected == kNumber) {
            // Asserting here ends the whole test at the first case that gives no number, so later
            // rows are not reported until that one passes.
            ASSERT_TRUE(value.IsNumber());
            ASSERT_EQ(ErrorCode(value), -1);
            if (c.mTolerance == 0) {
                EXPECT_EQ(value.GetDouble(), c.mValue);
            } else {
                EXPECT_NEAR(value.GetDouble(), c.mValue, c.mTolerance);
            }
        } else {
            EXPECT_EQ(ErrorCode(value), c.mExpected);
        }
    }
}

// Puts an empty value or an error in turn at each position of the longest argument list. Either
// must win over the range checks: uniformCumulative with 0.5 three times has equal bounds, which
// would be error 7 by itself, yet an empty or failing argument still decides the answer.
TEST_F(DistnFormulas, MissingAndErrorArgumentsPassThroughEveryFunction) {
    // An error of its own code (4) that no distribution check would make in the positions it is put.
    const std::string error = Call("normalCumulative", {N(1), Id("word")});
    for (const zo_SDistnFunctionInfo& info : zo_UDistnFunctions::GetTable()) {
        SCOPED_TRACE(info.mName);
        const int32_t count = info.mMaxArgCount;
        for (int32_t at = 0; at < count; ++at) {
            std::vector<std::string> arguments(static_cast<size_t>(count), N(0.5));
            arguments[static_cast<size_t>(at)] = Id("blank");
            EXPECT_TRUE(Run(Call(info.mName, arguments)).IsEmpty()) << "missing at " << at;
            // The last position has no neighbour to its right, so the pairing of an empty value
            // with a later error is skipped there.
            if (at + 1 < count) {
                arguments[static_cast<size_t>(at + 1)] = error;
                EXPECT_TRUE(Run(Call(info.mName, arguments)).IsEmpty()) << "missing before an error";
            }
            // Replaces the empty value while the error to its right stays. With three arguments
            // and at = 0 the lists are blank, 0.5, 0.5, then blank, error, 0.5, then error, error,
            // 0.5. Only the last position is tested with a single error.
            arguments[static_cast<size_t>(at)] = error;
            EXPECT_EQ(ErrorCode(Run(Call(info.mName, arguments))), 4) << "error at " << at;
        }
    }
}

TEST_F(DistnFormulas, RandomDrawsStayInTheirRangeAndFollowTheSeed) {
    zan_GetRandomGenerator().Seed(12345, 678);
    std::set<double> faces;
    std::vector<double> first;
    for (int i = 0; i < 300; ++i) {
        const zo_CAttributeValue face = Run(Call("randomUniformLattice", {N(1), N(6)}));
        ASSERT_TRUE(face.IsNumber());
        faces.insert(face.GetDouble());
        const double heads = Run(Call("randomBinomial", {N(10)})).GetDouble();
        EXPECT_TRUE(heads >= 0 && heads <= 10 && heads == std::trunc(heads)) << heads;
        // Packs both draws into one number without ambiguity, as heads is at most 10: a face of 4
        // with 7 heads becomes 407.
        first.push_back(face.GetDouble() * 100 + heads);
    }
    // With 300 throws, a face that never turns up is practically impossible for a fair lattice,
    // and the fixed seed makes the outcome the same on every run.
    EXPECT_EQ(faces, (std::set<double>{1, 2, 3, 4, 5, 6}));

    zan_GetRandomGenerator().Seed(12345, 678);
    std::vector<double> second;
    for (int i = 0; i < 300; ++i) {
        // The face is drawn in a statement of its own because C++ doesn't fix the order in which
        // the operands of + are evaluated. Both loops must draw face before heads for the
        // sequences to match.
        const double face = Run(Call("randomUniformLattice", {N(1), N(6)})).GetDouble();
        second.push_back(face * 100 + Run(Call("randomBinomial", {N(10)})).GetDouble());
    }
    EXPECT_EQ(first, second);
}

TEST_F(DistnFormulas, LibraryRandomFunctionsDrawFromTheProgramsGenerator) {
    // random, randomInteger and randomPick share the generator with the distributions: one seeded
    // sequence of mixed draws repeats as a whole, and random() is the generator's next uniform double.
    const std::vector<std::string> formulas = {
        Call("random", {}),
        Call("randomInteger", {N(1), N(1000000)}),
        Call("randomPick", {N(1), N(2), N(3), N(4), N(5), N(6), N(7), N(8)}),
        Call("randomNormal", {}),
    };
    std::vector<double> runs[2];
    for (auto& run : runs) {
        // Both runs start from the same state and evaluate the formulas in the same order. One
        // function drawing from another source would break the equality of the runs.
        zan_GetRandomGenerator().Seed(99, 100);
        for (int i = 0; i < 50; ++i) {
            for (const std::string& text : formulas) {
                const zo_CAttributeValue value = Run(text);
                ASSERT_TRUE(value.IsNumber());
                ASSERT_EQ(ErrorCode(value), -1) << text;
                run.push_back(value.GetDouble());
            }
        }
    }
    EXPECT_EQ(runs[0], runs[1]);
    // Equality alone would also hold for functions that return constants. Of the 200 values
    // randomPick can add only 8 different ones, so more than 100 distinct numbers need the other
    // three to vary as well.
    EXPECT_EQ(std::set<double>(runs[0].begin(), runs[0].end()).size() > 100, true);

    zan_GetRandomGenerator().Seed(5, 6);
    const double expected = zan_GetRandomGenerator().NextUniformDouble();
    // The direct draw has moved the generator on, so it is put back to the same state before the
    // formula takes its first number.
    zan_GetRandomGenerator().Seed(5, 6);
    EXPECT_EQ(Run(Call("random", {})).GetDouble(), expected);
}

namespace {

/// Counts the 'Ccvl' announcements of a collection and the cases they cover.
class CValuesChangedLog : public zan_MReceiver {
public:
    explicit CValuesChangedLog(zan_MNotifier& iNotifier) { ListenTo(iNotifier, zo_kCaseValuesChanged); }
    void ReceiveNotification(zan_CNotification& ioNotification) override {
        // Notifications of other types are passed over, so the log holds nothing but case data
        // announcements.
        if (auto* notification = dynamic_cast<zo_CCaseDataNotification*>(&ioNotification)) {
            mAnnounced.emplace_back(notification->GetFirst(), notification->GetCount());
        }
    }
    // First case and number of cases, in the order announced; a change to the whole test
    // collection is (0, 6).
    std::vector<std::pair<int32_t, int32_t>> mAnnounced;
};

/// A collection of typed-in x = 1 .. 6, a random column r, a column s of x plus a random draw, and a
/// column y = 2x without random functions.
struct SRandomCollection {
    SRandomCollection() {
        mCollection.AddAttribute(mX, zan_CString("x"), 0);
        mCollection.AppendCases(kCases);
        for (int32_t i = 0; i < kCases; ++i) {
            mCollection.SetCaseValue(i, mX, Num(i + 1));
        }
        SetFormula(mR, "r", Call("randomNormal", {N(100), N(15)}));
        // The draw sits inside a sum, so re-randomizing must recognise a random function below the
        // top of the formula.
        SetFormula(mS, "s", Node("plus", {Id("x"), Call("randomPoisson", {N(4)})}));
        SetFormula(mY, "y", Node("times", {N(2), Id("x")}));
        // Uses the library's own random instead of a distribution function, so that both sources
        // of random columns are covered.
        SetFormula(mU, "u", Call("random", {N(10)}));
    }
    // AddAttribute comes first because it fills in oReference, which SetAttributeFormula then
    // needs to find the attribute. The formula is moved into the collection and must not be used
    // here afterwards.
    void SetFormula(zo_CAttributeReference& oReference, const char* iName, const std::string& iText) {
        mCollection.AddAttribute(oReference, zan_CString(iName), 0);
        auto formula = zo_MFormula::New();
        formula->SetText(zan_CString(iText));
        mCollection.SetAttributeFormula(oReference, std::move(formula));
    }
    std::vector<double> Column(const zo_CAttributeReference& iReference) {
        std::vector<double> values;
        for (int32_t i = 0; i < kCases; ++i) {
            zo_CAttributeValue value;
            mCollection.GetCaseValue(i, iReference, value);
            // A case without a number becomes -999. A random column that fails before and after
            // re-randomizing therefore compares equal, and the checks for changed values catch it.
            values.push_back(value.IsNumber() ? value.GetDouble() : -999);
        }
        return values;
    }

    static constexpr int32_t kCases = 6;
    zo_CCollection mCollection{0};
    zo_CAttributeReference mX, mR, mS, mY, mU;
};

} // namespace

TEST(ReRandomize, EveryRandomFormulaDrawsAgainAndASeededRunRepeats) {
    RegisterAll();
    zan_GetRandomGenerator().Seed(2024, 7);
    std::vector<std::vector<double>> runs[2];
    for (auto& run : runs) {
        // Seeded before the collection is built, so that draws made while formulas are set or
        // first read are repeated too. The columns must be read in the same order in both runs.
        zan_GetRandomGenerator().Seed(2024, 7);
        SRandomCollection data;
        // Declared after the collection, so it is destroyed first, while the collection it listens
        // to still exists.
        CValuesChangedLog log(data.mCollection);
        const std::vector<double> x = data.Column(data.mX);
        const std::vector<double> y = data.Column(data.mY);
        // The positions in run are fixed from here: 0 to 2 hold r, s and u as first read, 3 to 5
        // the same columns after re-randomizing.
        run.push_back(data.Column(data.mR));
        run.push_back(data.Column(data.mS));
        run.push_back(data.Column(data.mU));
        EXPECT_EQ(data.Column(data.mR), run[0]) << "values stay until re-randomized";
        // Drops whatever was announced up to this point, so the checks below see only what
        // re-randomizing and the reads after it caused.
        log.mAnnounced.clear();

        zo_ReRandomizeCollection(&data.mCollection);
        const std::vector<double> r = data.Column(data.mR);
        const std::vector<double> s = data.Column(data.mS);
        const std::vector<double> u = data.Column(data.mU);
        for (int32_t i = 0; i < SRandomCollection::kCases; ++i) {
            EXPECT_NE(r[static_cast<size_t>(i)], run[0][static_cast<size_t>(i)]) << "case " << i;
        }
        // Compared as a whole column and not case by case, because Poisson draws are whole
        // numbers: with mean 4, two draws agree about one time in seven. The columns r and u are
        // continuous, so there a repeated value in a single case is practically ruled out.
        EXPECT_NE(s, run[1]);
        for (int32_t i = 0; i < SRandomCollection::kCases; ++i) {
            EXPECT_NE(u[static_cast<size_t>(i)], run[2][static_cast<size_t>(i)]) << "case " << i;
        }
        // Typed-in values and a formula without random functions must come through unchanged, even
        // though the whole case range is announced.
        EXPECT_EQ(data.Column(data.mX), x);
        EXPECT_EQ(data.Column(data.mY), y);
        // Calling back() on an empty vector is undefined, so the test has to stop here if nothing
        // was announced.
        ASSERT_FALSE(log.mAnnounced.empty());
        EXPECT_EQ(log.mAnnounced.back(), std::make_pair(0, SRandomCollection::kCases));
        run.push_back(r);
        run.push_back(s);
        run.push_back(u);
    }
    // Compares all six columns, so the redrawn values must repeat under the same seed just as the
    // first ones do.
    EXPECT_EQ(runs[0], runs[1]);

    zo_ReRandomizeCollection(nullptr); // nothing to do
}
