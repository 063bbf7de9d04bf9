// Evaluation values: propagation of missing and error operands, operators, domains, factorial.
#include "FormulaTestSupport.h"

#include "app/formula_editor_library/ME_Instruction.h"

#include <gtest/gtest.h>

#include <limits>
#include <numbers>

using namespace formula_test;

namespace {

// Applies each operator to a receiver in place and compares what the receiver then holds with the
// expected value. The binary and unary tables each run through a loop of their own, and ExpectSame
// picks the comparison from the kind of the expected value. The default-constructed value below
// serves the tables as the missing operand. Choose, EqualsValue, Sign and the factorial are called
// directly.
const zo_CAttributeValue kMissing;

struct SBinaryCase {
    const char* name;
    uint32_t opcode;
    zo_CAttributeValue left;
    zo_CAttributeValue right;
    zo_CAttributeValue expected;
};

void ExpectSame(const zo_CAttributeValue& iActual, const zo_CAttributeValue& iExpected)
{
    // An error is carried as a double, so it must be recognised before the number branch; there it
    // would be compared as a number instead of by its code.
    if (zo_UValue::IsError(iExpected)) {
        EXPECT_EQ(ErrorCode(iActual), ErrorCode(iExpected));
    } else if (iExpected.IsNumber()) {
        // A wrong kind ends only this helper, before GetDouble is asked of a non-number; the table
        // loop goes on with its next row.
        ASSERT_TRUE(iActual.IsNumber());
        EXPECT_DOUBLE_EQ(iActual.GetDouble(), iExpected.GetDouble());
    } else {
        EXPECT_TRUE(iActual == iExpected) << "kind " << iActual.GetFlagWord();
    }
}

} // namespace

// A missing operand wins over an error on either side, and of two errors the right one is kept: 7
// on the left and 1 on the right give 1.
TEST(ValueOperators, BinaryTable)
{
    const double inf = std::numeric_limits<double>::infinity();
    // Text compares without regard to case. Operands of different kinds give error 4 rather than
    // false, even for <>, and a number is no operand for "and". Dividing 1 by 0 gives infinity,
    // but 0 / 0 is an error.
    const SBinaryCase cases[] = {
        {"1 + missing", OP_ADD, Num(1), kMissing, kMissing},
        {"missing + error", OP_ADD, kMissing, Error(7), kMissing},
        {"error + missing", OP_ADD, Error(7), kMissing, kMissing},
        {"\"a\" + 1", OP_ADD, Text("a"), Num(1), Error(4)},
        {"error 7 + 1", OP_ADD, Error(7), Num(1), Error(7)},
        {"right error first", OP_ADD, Error(7), Error(1), Error(1)},
        {"6 / 3", OP_DIV, Num(6), Num(3), Num(2)},
        {"1 / 0", OP_DIV, Num(1), Num(0), Num(inf)},
        {"0 / 0", OP_DIV, Num(0), Num(0), Error(0)},
        {"2 ^ 10", OP_POW, Num(2), Num(10), Num(1024)},
        {"atan2(1, 0)", OP_ATAN2, Num(1), Num(0), Num(std::numbers::pi / 2)},
        {"hypot(3, 4)", OP_HYPOT, Num(3), Num(4), Num(5)},
        {"\"abc\" = \"ABC\"", OP_EQ, Text("abc"), Text("ABC"), Bool(true)},
        {"\"abc\" < \"abd\"", OP_LT, Text("abc"), Text("abd"), Bool(true)},
        {"\"b\" > \"A\"", OP_GT, Text("b"), Text("A"), Bool(true)},
        {"1 = \"1\"", OP_EQ, Num(1), Text("1"), Error(4)},
        {"true > false", OP_GT, Bool(true), Bool(false), Bool(true)},
        {"false < true", OP_LT, Bool(false), Bool(true), Bool(true)},
        {"2 <= 2", OP_LE, Num(2), Num(2), Bool(true)},
        {"3 >= 4", OP_GE, Num(3), Num(4), Bool(false)},
        {"1 <> \"x\" keeps the error", OP_NE, Num(1), Text("x"), Error(4)},
        {"\"long text here\" <> \"LONG TEXT HERE\"", OP_NE, Text("long text here"), Text("LONG TEXT HERE"),
         Bool(false)},
        {"true and 1", OP_AND, Bool(true), Num(1), Error(4)},
        {"true or false", OP_OR, Bool(true), Bool(false), Bool(true)},
        {"missing and error", OP_AND, kMissing, Error(9), kMissing},
    };
    for (const SBinaryCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The receiver starts as the right operand and the left one is passed in: for 6 / 3 it
        // holds 3, is given 6 and ends as 2. Swapping them would break the operators that depend
        // on order.
        zo_CAttributeValue receiver = c.right;
        ASSERT_TRUE(zo_UValue::ApplyBinary(c.opcode, receiver, c.left));
        ExpectSame(receiver, c.expected);
    }
}

TEST(ValueOperators, UnaryDomains)
{
    const double inf = std::numeric_limits<double>::infinity();
    struct SCase {
        const char* name;
        uint32_t opcode;
        zo_CAttributeValue argument;
        zo_CAttributeValue expected;
    };
    // Limits differ by side: atanh(1) is infinity, while atanh(-1) and ln(0) are error 7. The
    // inverse cotangent runs from 0 to pi, so -1 gives 3 pi / 4 and not -pi / 4. Error 3 passes
    // through sqrt unchanged but leaves ln as error 5.
    const SCase cases[] = {
        {"not 1", OP_NOT, Num(1), Error(4)},
        {"not missing", OP_NOT, kMissing, kMissing},
        {"sqrt(-1)", OP_SQRT, Num(-1), Error(7)},
        {"sqrt of an unfilled place", OP_SQRT, Error(3), Error(3)},
        {"ln(0)", OP_LN, Num(0), Error(7)},
        {"log(0)", OP_LOG10, Num(0), Error(7)},
        {"ln of an unfilled place", OP_LN, Error(3), Error(5)},
        {"exp(-inf)", OP_EXP, Num(-inf), Num(0)},
        {"asin(1.5)", OP_ASIN, Num(1.5), Error(7)},
        {"asin(1)", OP_ASIN, Num(1), Num(std::numbers::pi / 2)},
        {"acos(-1)", OP_ACOS, Num(-1), Num(std::numbers::pi)},
        {"atanh(1)", OP_ATANH, Num(1), Num(inf)},
        {"atanh(-1)", OP_ATANH, Num(-1), Error(7)},
        {"acot(0)", OP_ACOT, Num(0), Num(std::numbers::pi / 2)},
        {"acot(-1)", OP_ACOT, Num(-1), Num(3 * std::numbers::pi / 4)},
        {"asec(0.5)", OP_ASEC, Num(0.5), Error(7)},
        {"asec(2)", OP_ASEC, Num(2), Num(std::numbers::pi / 3)},
        {"acosh(0.5)", OP_ACOSH, Num(0.5), Error(7)},
        {"sin(inf)", OP_SIN, Num(inf), Error(7)},
        {"sin of text", OP_SIN, Text("x"), Error(4)},
        {"sgn(-3)", OP_SGN, Num(-3), Num(-1)},
        {"tanh(-1)", OP_TANH, Num(-1), Num(-std::tanh(1.0))},
        {"coth(0)", OP_COTH, Num(0), Num(inf)},
        {"5!", OP_FACT, Num(5), Num(120)},
        {"(-1)!", OP_FACT, Num(-1), Error(7)},
        {"-(text)", OP_NEG, Text("a"), Error(4)},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        zo_CAttributeValue receiver = c.argument;
        ASSERT_TRUE(zo_UValue::ApplyUnary(c.opcode, receiver));
        ExpectSame(receiver, c.expected);
    }
    // Negative zero compares equal to zero, so ExpectSame could not see a lost sign; signbit can.
    zo_CAttributeValue negativeZero = Num(-0.0);
    zo_UValue::Sign(negativeZero);
    EXPECT_TRUE(std::signbit(negativeZero.GetDouble()));
}

TEST(ValueOperators, ChooseAndEqualsValue)
{
    zo_CAttributeValue condition = Bool(false);
    zo_UValue::Choose(condition, Num(1), Num(2));
    EXPECT_EQ(condition.GetDouble(), 2);
    // Choose writes its result over the condition, which is therefore set anew before each call.
    // The number 1 does not count as true and gives error 4.
    condition = Num(1);
    zo_UValue::Choose(condition, Num(1), Num(2));
    EXPECT_EQ(ErrorCode(condition), 4);
    condition = Error(7);
    zo_UValue::Choose(condition, Num(1), Num(2));
    EXPECT_EQ(ErrorCode(condition), 7);

    EXPECT_TRUE(zo_UValue::EqualsValue(Text("Yes"), Text("yes")));
    // Two missing values are not equal here, and a number against text is plainly false, where
    // OP_EQ gives error 4.
    EXPECT_FALSE(zo_UValue::EqualsValue(kMissing, kMissing));
    EXPECT_FALSE(zo_UValue::EqualsValue(Num(1), Text("1")));
}

TEST(ValueOperators, Factorial)
{
    // Rounded to double only once, at the end: from 23! on, a factorial no longer fits a double
    // exactly.
    long double product = 1;
    for (int i = 2; i <= 29; ++i)
        product *= i;
    EXPECT_EQ(zo_Factorial(0), 1.0);
    EXPECT_EQ(zo_Factorial(5), 120.0);
    EXPECT_EQ(zo_Factorial(29), static_cast<double>(product));
    // Γ(3.5) = 15√π / 8; the series would miss it from the sixth digit.
    EXPECT_NEAR(zo_Factorial(2.5), 15 * std::sqrt(std::numbers::pi) / 8, 1e-13);
    // Compared as a ratio, because neighbouring doubles near 30! lie about 3.6e16 apart and an
    // absolute tolerance of 1e-13 would mean nothing.
    EXPECT_NEAR(zo_Factorial(30) / 2.652528598121910586e32, 1.0, 1e-13);
}
