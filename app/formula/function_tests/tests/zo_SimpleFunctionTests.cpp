// Arithmetic, logical, random and text functions, bin, and the registrations of the whole library.
#include "FunctionTestSupport.h"

#include "app/formula/functions/zo_CFunctionRegistration.h"
#include "app/formula/functions/zo_CFunctionRegistry.h"

#include "framework/core/zan_CStringList.h"

#include <cmath>
#include <set>

using namespace function_test;

namespace {

// One table row: a function name, arguments that are already evaluated, and the result as Show
// writes it, for instance "E7" for error 7, "M" for missing or "T:" before text.
struct SCall {
    const char* mName;
    std::vector<zo_CAttributeValue> mArguments;
    const char* mExpected;
};

// Runs functions directly through the registry on ready values, with no formula or column in
// between.
class SimpleFunctions : public FunctionTest {
protected:
    // Looks the name up, calls by id and turns the result into text, so that numbers, texts,
    // errors and missing values can all be compared as strings. Where two entries share a name,
    // the lookup settles which one is run.
    std::string Apply(const char* iName, const std::vector<zo_CAttributeValue>& iArguments) {
        int32_t id = -1;
        EXPECT_TRUE(zo_CFunctionRegistry::Instance().FindByName(iName, id)) << iName;
        zo_CAttributeValue result;
        zo_CFunctionRegistry::Instance().Call(result, id, iArguments.data(),
                                              static_cast<int32_t>(iArguments.size()));
        return Show(result);
    }
    void RunTable(std::initializer_list<SCall> iCalls) {
        for (const SCall& call : iCalls) {
            // The trace adds the function name and argument count to a failure, since all rows
            // report from the same line.
            SCOPED_TRACE(std::string(call.mName) + " #" + std::to_string(call.mArguments.size()));
            EXPECT_EQ(Apply(call.mName, call.mArguments), call.mExpected);
        }
    }
};

} // namespace

TEST_F(SimpleFunctions, ArithmeticAndLogical) {
    // A fractional number is neither even nor odd: both functions return an error for it instead
    // of false.
    const zo_CAttributeValue x = Num(7.5);
    // Ties round to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The digit count is cut to a
    // whole number, so 0.9 acts as 0, and a negative count rounds left of the point. modulo takes
    // the divisor's sign: -7 - 3 * floor(-7/3) = 2, and 7 by -3 gives -2. atan2 takes x before y,
    // the reverse of the C function. combinations rejects fractions and negatives and overflows to
    // infinity. inRange includes its lower bound but not its upper, and does not take a boolean as
    // a number.
    RunTable({
        {"exists", {Error(7)}, "false"},
        {"exists", {Bool(false)}, "true"},
        {"exists", {Missing()}, "false"},
        {"isNumber", {Text("3")}, "false"},
        {"isNumber", {Error(0)}, "false"},
        {"isNumber", {Int(3)}, "true"},
        {"round", {Num(2.5)}, "2"},
        {"round", {Num(3.5)}, "4"},
        {"round", {Num(-2.5)}, "-2"},
        {"round", {Num(121.65)}, "122"},
        {"round", {Num(0.125), Num(2)}, "0.12"},
        {"round", {Num(2.5), Num(0.9)}, "2"},
        {"round", {Num(1234), Num(-2)}, "1200"},
        {"round", {Num(1.5), Missing()}, "M"},
        {"round", {Num(1.5), Text("2")}, "E4"},
        {"round", {Num(1), Num(2), Num(3)}, "E5"},
        {"floor", {Num(-10.7)}, "-11"},
        {"trunc", {Num(-10.7)}, "-10"},
        {"trunc", {Num(66.89)}, "66"},
        {"sqrt", {Num(-4)}, "E7"},
        {"sqrt", {Num(9)}, "3"},
        {"abs", {Missing()}, "M"},
        {"abs", {Num(-3)}, "3"},
        {"abs", {Text("a")}, "E4"},
        {"even", {x}, "E7"},
        {"odd", {x}, "E7"},
        {"even", {Num(-4)}, "true"},
        {"odd", {Num(-3)}, "true"},
        {"even", {Num(0)}, "true"},
        {"odd", {Num(4)}, "false"},
        {"modulo", {Num(8), Num(3)}, "2"},
        {"modulo", {Num(10.5), Num(3)}, "1.5"},
        {"modulo", {Num(-7), Num(3)}, "2"},
        {"modulo", {Num(7), Num(-3)}, "-2"},
        {"modulo", {Num(5), Num(0)}, "E7"},
        {"atan2", {Num(0.5), Num(-1)}, "-1.107148718"},
        {"atan2", {Num(-1), Num(0)}, "3.141592654"},
        {"atan2", {Num(0), Num(0)}, "0"},
        {"combinations", {Num(5), Num(2)}, "10"},
        {"combinations", {Num(3), Num(5)}, "0"},
        {"combinations", {Num(0), Num(0)}, "1"},
        {"combinations", {Num(7), Num(0)}, "1"},
        {"combinations", {Num(5), Num(2.5)}, "E7"},
        {"combinations", {Num(-1), Num(0)}, "E7"},
        {"combinations", {Num(1e10), Num(1)}, "1e+10"},
        {"combinations", {Num(2000), Num(1000)}, "inf"},
        {"inRange", {Num(3), Num(1), Num(5)}, "true"},
        {"inRange", {Num(5), Num(1), Num(5)}, "false"},
        {"inRange", {Num(1), Num(1), Num(5)}, "true"},
        {"inRange", {Bool(true), Num(1), Num(5)}, "E4"},
        {"inRange", {Num(1), Num(5)}, "E5"},
        {"inRange", {Num(1), Error(7), Missing()}, "E7"},
    });
}

TEST_F(SimpleFunctions, RandomDrawsStayInRange) {
    // A fixed seed makes the draws repeat from run to run, so the checks on sets below don't pass
    // or fail by chance.
    CSeededSource source(77);
    // The source is set for the whole library, so the old one is kept to be put back.
    zo_MRandomSource* previous = zo_SetRandomSource(&source);
    std::set<std::string> dice;
    std::set<std::string> reversed;
    std::set<std::string> picks;
    // 2000 rounds are plenty for each outcome to turn up: a given die face is missed with
    // probability (5/6)^2000. Comparing whole sets then proves both that each value is reached and
    // that nothing else appears.
    for (int i = 0; i < 2000; ++i) {
        const double u = std::stod(Apply("random", {}));
        EXPECT_TRUE(u >= 0 && u < 1);
        const double hundred = std::stod(Apply("random", {Num(100)}));
        EXPECT_TRUE(hundred >= 0 && hundred < 100);
        const double symmetric = std::stod(Apply("random", {Num(-10), Num(10)}));
        EXPECT_TRUE(symmetric >= -10 && symmetric < 10);
        dice.insert(Apply("randomInteger", {Num(1), Num(6)}));
        // Bounds given high to low are accepted and cover the same six values.
        reversed.insert(Apply("randomInteger", {Num(6), Num(1)}));
        // A missing argument is a choice like any other and can be picked.
        picks.insert(Apply("randomPick", {Num(1), Text("b"), Missing()}));
    }
    EXPECT_EQ(dice, (std::set<std::string>{"1", "2", "3", "4", "5", "6"}));
    EXPECT_EQ(reversed, dice);
    EXPECT_EQ(picks, (std::set<std::string>{"1", "T:b", "M"}));
    std::set<std::string> bits;
    for (int i = 0; i < 200; ++i)
        bits.insert(Apply("randomInteger", {}));
    // Without arguments the draw is between 0 and 1, both included.
    EXPECT_EQ(bits, (std::set<std::string>{"0", "1"}));
    // No whole number lies between these bounds, yet the result is 1 and not an error.
    EXPECT_EQ(Apply("randomInteger", {Num(0.2), Num(0.8)}), "1");
    EXPECT_EQ(Apply("random", {Text("a")}), "E4");
    EXPECT_EQ(Apply("random", {Missing()}), "M");
    EXPECT_EQ(Apply("randomPick", {Text("only")}), "T:only");
    EXPECT_EQ(Apply("randomPick", {Missing()}), "M");
    // The seeded source is a local object, so the library must stop pointing at it before the test
    // returns. A failed EXPECT does not leave the function, so this line is still reached.
    zo_SetRandomSource(previous);
}

TEST_F(SimpleFunctions, BoundedDrawsNeverReachTheirBound) {
    // A source whose uniform draws round up to the largest double below 1.
    class CTopSource : public zo_MRandomSource {
    public:
        double NextUniformDouble() override { return std::nextafter(1.0, 0.0); }
        // Returns the count itself, one more than the last zero-based index.
        int32_t NextBelow16(int32_t iCount) override { return iCount; }
    } top;
    zo_MRandomSource* previous = zo_SetRandomSource(&top);
    // 1e16 is above 2^53, where neighbouring doubles are 2 apart, so scaling a draw this close to
    // 1 involves rounding at the very top of the range.
    EXPECT_EQ(Apply("randomInteger", {Num(1), Num(1e16)}), "1e+16");
    // The pick has to be the last argument and not one beyond the array.
    EXPECT_EQ(Apply("randomPick", {Num(1), Num(2)}), "2");
    zo_SetRandomSource(previous);
}

// Arguments are judged from left to right in bin: a missing width gives a missing result even
// though a text follows it.
TEST_F(SimpleFunctions, TextFunctionsAndBin) {
    // concat skips missing and error values, and gives missing when nothing is left.
    // stringToNumber takes the first number in a text and drops its commas; values that aren't
    // text pass through unchanged. A missing search text is included in anything, yet begins or
    // ends nothing. stringLength counts characters, so the five bytes of the accented word give 4.
    // bin numbers from 1: floor(3.14 / 2) + 1 = 2. Values below the minimum go to bin 0 and those
    // above the maximum to the top bin, whose digit count sets the padding: with ten bins, 6 is
    // written 06.
    RunTable({
        {"concat", {Text("Janice"), Text(" is "), Num(40)}, "T:Janice is 40"},
        {"concat", {}, "M"},
        {"concat", {Missing(), Error(7)}, "M"},
        {"concat", {Num(2.5), Bool(true)}, "T:2.5true"},
        {"stringToNumber", {Text("1941-1945")}, "1941"},
        {"stringToNumber", {Text("$3.50")}, "3.5"},
        {"stringToNumber", {Text("x-5")}, "-5"},
        {"stringToNumber", {Text("1,234")}, "1234"},
        {"stringToNumber", {Text("abc")}, "M"},
        {"stringToNumber", {Num(7)}, "7"},
        {"stringToNumber", {Bool(true)}, "true"},
        {"includes", {Text("Statistics"), Text("is")}, "true"},
        {"includes", {Text("STATISTICS"), Text("Stat")}, "true"},
        {"includes", {Text("abc"), Missing()}, "true"},
        {"includes", {Missing(), Text("a")}, "false"},
        {"stringLength", {Text("hello")}, "5"},
        {"stringLength", {Missing()}, "0"},
        {"stringLength", {Num(2.5)}, "3"},
        {"stringLength", {Text("caf\xc3\xa9")}, "4"},
        {"beginsWith", {Text("mathematics"), Text("MATH")}, "true"},
        {"beginsWith", {Text("mathematics"), Missing()}, "false"},
        {"endsWith", {Text("statistics"), Text("s")}, "true"},
        {"endsWith", {Text("abcabc"), Text("abc")}, "true"},
        {"endsWith", {Text("statistics"), Text("fun")}, "false"},
        {"endsWith", {Text("s"), Text("statistics")}, "false"},
        {"endsWith", {Text("s"), Missing()}, "false"},
        {"bin", {Num(3.14), Num(2), Num(0), Num(10)}, "T:b2"},
        {"bin", {Num(3.14)}, "T:b00004"},
        {"bin", {Num(10), Num(2), Num(0), Num(10)}, "T:b6"},
        {"bin", {Num(100), Num(2), Num(0), Num(10)}, "T:b6"},
        {"bin", {Num(-1), Num(2), Num(0), Num(10)}, "T:b0"},
        {"bin", {Num(-30), Num(2), Num(0), Num(10)}, "T:b0"},
        {"bin", {Num(5), Num(1), Num(0), Num(9)}, "T:b06"},
        {"bin", {Num(3), Num(0)}, "E7"},
        {"bin", {Num(3), Num(1), Num(5), Num(5)}, "E7"},
        {"bin", {Num(3), Text("a")}, "E4"},
        {"bin", {Num(3), Missing(), Text("a")}, "M"},
        {"bin", {Num(1e12)}, "T:b1000000000001"},
    });
}

TEST_F(SimpleFunctions, Registrations) {
    // What a registry entry must hold. mSubcategory is -1 for entries outside category 4, and mMin
    // and mMax bound the number of arguments, filter included.
    struct SExpected {
        const char* mName;
        int32_t mCategory;
        int32_t mSubcategory;
        bool mSummary;
        int32_t mMin;
        int32_t mMax;
    };
    // Ids are positions in this table.
    const SExpected expected[] = {
        {"mean", 4, 27, true, 1, 2},
        {"first", 4, 27, true, 1, 2},
        {"last", 4, 27, true, 1, 2},
        {"max", 4, 27, true, 1, 2},
        {"min", 4, 27, true, 1, 2},
        {"count", 4, 27, true, 0, 2},
        {"proportion", 4, 27, true, 0, 2},
        {"sum", 4, 27, true, 1, 2},
        {"popVariance", 4, 27, true, 1, 2},
        {"variance", 4, 27, true, 1, 2},
        {"sampleVariance", 4, 27, true, 1, 2},
        {"popStdDev", 4, 27, true, 1, 2},
        {"stdDev", 4, 27, true, 1, 2},
        {"sampleStdDev", 4, 27, true, 1, 2},
        {"s", 4, 27, true, 1, 2},
        {"stdError", 4, 27, true, 1, 2},
        {"popZScore", 4, 29, false, 1, 2},
        {"zScore", 4, 29, false, 1, 2},
        {"sampleZScore", 4, 29, false, 1, 2},
        {"correlation", 4, 28, true, 2, 3},
        {"covariance", 4, 28, true, 2, 3},
        {"rSquared", 4, 28, true, 2, 3},
        {"linRegrSlope", 4, 28, true, 2, 3},
        {"linRegrIntercept", 4, 28, true, 2, 3},
        {"uniqueValues", 4, 27, true, 1, 2},
        {"rank", 4, 29, false, 1, 2},
        {"uniqueRank", 4, 29, false, 1, 2},
        {"prev", 4, 29, false, 1, 3},
        {"next", 4, 29, false, 1, 3},
        {"median", 4, 27, true, 1, 2},
        {"Q1", 4, 27, true, 1, 2},
        {"Q3", 4, 27, true, 1, 2},
        {"iqr", 4, 27, true, 1, 2},
        {"percentile", 4, 27, true, 2, 3},
        {"runLength", 4, 29, false, 1, 2},
        {"exists", 0, -1, true, 1, 1},
        {"isNumber", 0, -1, true, 1, 1},
        {"round", 1, -1, false, 1, 2},
        {"floor", 1, -1, true, 1, 1},
        {"trunc", 1, -1, true, 1, 1},
        {"abs", 1, -1, true, 1, 1},
        {"sqrt", 1, -1, true, 1, 1},
        {"even", 0, -1, true, 1, 1},
        {"odd", 0, -1, true, 1, 1},
        {"modulo", 1, -1, false, 2, 2},
        {"atan2", 5, -1, false, 2, 2},
        {"combinations", 1, -1, false, 2, 2},
        {"random", 2, -1, false, 0, 2},
        {"randomPick", 2, -1, false, 1, 1000},
        {"randomInteger", 2, -1, false, 0, 2},
        {"inRange", 0, -1, false, 3, 3},
        {"concat", 3, -1, false, 0, 1000},
        {"stringToNumber", 3, -1, false, 1, 1},
        {"includes", 0, -1, false, 2, 2},
        {"includes", 3, -1, false, 2, 2},
        {"stringLength", 3, -1, false, 1, 1},
        {"beginsWith", 3, -1, false, 2, 2},
        {"endsWith", 3, -1, false, 2, 2},
        {"bin", 4, 29, false, 1, 4},
    };
    // A reference to the shared instance, so entries registered further down show up through it.
    const zo_CFunctionRegistry& registry = zo_CFunctionRegistry::Instance();
    // This has to be an ASSERT: the loop indexes the entries by table position and would run past
    // their end if there were fewer.
    ASSERT_EQ(registry.GetEntries().size(), std::size(expected));
    for (size_t id = 0; id < std::size(expected); ++id) {
        const SExpected& e = expected[id];
        const zo_CFunctionRegistry::SEntry& entry = registry.GetEntries()[id];
        SCOPED_TRACE(e.mName);
        // A function's id is its place in registration order, so inserting or moving a
        // registration shifts the ids after it and fails here.
        EXPECT_STREQ(registry.GetName(static_cast<int32_t>(id)), e.mName);
        EXPECT_EQ(entry.mCategory, e.mCategory);
        EXPECT_EQ(entry.mSubcategory, e.mSubcategory);
        // The first 35 entries, up to runLength, are the aggregates. bin shares category 4 with
        // them but is not one.
        EXPECT_EQ(entry.mFunction->IsAggregate(), id < 35);
        EXPECT_EQ(entry.mFunction->IsSummary(), e.mSummary);
        EXPECT_EQ(entry.mFunction->GetMinArgCount(), e.mMin);
        EXPECT_EQ(entry.mFunction->GetMaxArgCount(), e.mMax);
        zan_CString help;
        zan_CStringList(1166).GetItem(entry.mHelpItem, help);
        // The help text must mention the function's name. stringLength, id 55, is the exception:
        // its text says numChars.
        EXPECT_NE(help.ToStdString().find(id == 55 ? "numChars" : e.mName), std::string::npos)
            << help.ToStdString();
    }
    const auto function = [&](int32_t iId) {
        return registry.GetEntries()[static_cast<size_t>(iId)].mFunction;
    };
    // Names that are synonyms share one function object instead of having copies: variance, stdDev
    // and zScore with their sample forms, s with stdDev, and the two entries for includes.
    EXPECT_EQ(function(9), function(10));
    EXPECT_EQ(function(12), function(13));
    EXPECT_EQ(function(12), function(14));
    EXPECT_EQ(function(17), function(18));
    EXPECT_EQ(function(53), function(54));
    std::set<const zo_CFormulaFunction*> objects;
    for (const auto& entry : registry.GetEntries())
        objects.insert(entry.mFunction);
    // The 35 aggregate entries have 4 synonyms, which leaves 31 objects; the other 24 have one,
    // which leaves 23.
    EXPECT_EQ(objects.size(), 31u + 23u);

    int32_t id = -1;
    // Lookup ignores upper and lower case.
    EXPECT_TRUE(registry.FindByName("MEAN", id));
    EXPECT_EQ(id, 0);
    EXPECT_TRUE(registry.FindByName("q1", id));
    EXPECT_EQ(id, 30);
    EXPECT_TRUE(registry.FindByName("includes", id));
    // Of the two entries named includes, 53 and 54, the lookup yields the first.
    EXPECT_EQ(id, 53);
    EXPECT_FALSE(registry.FindByName("linRegrPredicted", id));

    zo_RegisterFunctionLibrary();
    EXPECT_EQ(registry.GetEntries().size(), std::size(expected)) << "registering again does nothing";
    {
        // A new registration gets the next free id, 59, since the table fills 0 to 58. This comes
        // last because it adds to the shared registry, which would upset the size checks above.
        zo_CFunctionRegistration next(1158, 65, 0, 6, function(0), 13);
        EXPECT_EQ(next.GetId(), 59);
    }
}
