// The value operations that formula evaluation is made of: checks, propagation, operators, functions.
#include "zo_UValue.h"

#include "app/data/zo_ErrorValues.h"
#include "app/formula_editor_library/ME_Instruction.h"

#include "framework/core/zan_CString.h"
#include "framework/core/zan_UTextUtilities.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace {

using Value = zo_CAttributeValue;

// As an open bound it admits finite numbers and turns an infinite operand into a domain error.
constexpr double kInfinity = std::numeric_limits<double>::infinity();

// Errors are stored as doubles, so an error value is still of number kind; IsError tells it from a
// plain number by its NaN.
void SetError(Value& ioValue, double iError) { ioValue.SetDouble(iError); }

// True for error values as well, since these are NaN numbers. Callers that need a usable number
// rule out errors first.
bool IsNumberKind(const Value& iValue) { return iValue.IsNumber() && !iValue.IsExternal(); }

// Applies a function of one number after the given check.
template <typename Func>
void Unary(Value& ioValue, bool (*iCheck)(Value&), Func iFunc)
{
    // When the check fails it has already left the missing value or error in ioValue, so nothing
    // is written after it.
    if (iCheck(ioValue))
        ioValue.SetDouble(iFunc(ioValue.GetDouble()));
}

// Both bounds are open, so the infinities themselves fail: the sine of an infinity gives a domain
// error, not a NaN from the library. An unfilled argument is converted on the way, through
// CheckNumberArgument.
bool CheckAny(Value& ioValue) { return zo_UValue::CheckInRange(ioValue, true, -kInfinity, true, kInfinity); }

// The three comparisons share the kind rules; iCompare gets -1, 0 or 1 for (left vs right).
enum class ECompare { kEqual, kLess, kGreater };

// The kind of the left operand selects the rule and the right one must match it: 1 against "a"
// gives a type error, not false. The result overwrites the right operand, so both operands are
// read before ioValue is set.
void Compare(Value& ioValue, const Value& iLeft, ECompare iKind)
{
    // Settling errors here keeps NaN out of the number comparison below. The negated relations
    // depend on that, since with a NaN both l < r and l > r would be false.
    if (zo_UValue::TakeMissingOrError(ioValue, iLeft))
        return;
    if (iLeft.IsBoolean()) {
        if (!zo_UValue::CheckBoolean(ioValue))
            return;
        const bool l = iLeft.GetBoolean();
        const bool r = ioValue.GetBoolean();
        // Booleans are ordered with false below true, so less holds just for left false and right
        // true.
        ioValue.SetBoolean(iKind == ECompare::kEqual ? l == r : iKind == ECompare::kLess ? (!l && r) : (l && !r));
        return;
    }
    if (IsNumberKind(iLeft)) {
        if (!zo_UValue::CheckNumber(ioValue))
            return;
        const double l = iLeft.GetDouble();
        const double r = ioValue.GetDouble();
        ioValue.SetBoolean(iKind == ECompare::kEqual ? l == r : iKind == ECompare::kLess ? l < r : l > r);
        return;
    }
    // Kinds other than boolean, number and string have no order: equality goes to operator== and
    // the other two relations give false.
    if (!iLeft.IsString()) {
        ioValue.SetBoolean(iKind == ECompare::kEqual && iLeft == ioValue);
        return;
    }
    if (!zo_UValue::CheckString(ioValue))
        return;
    zan_CString l;
    zan_CString r;
    iLeft.GetText(l);
    ioValue.GetText(r);
    // Texts compare without regard to case, so "abc" equals "ABC". Greater is less with the
    // operands swapped.
    ioValue.SetBoolean(iKind == ECompare::kEqual  ? zan_EqualNoCase(l, r)
                       : iKind == ECompare::kLess ? zan_LessNoCase(l, r)
                                                  : zan_LessNoCase(r, l));
}

// Inverts a comparison result in place. A missing value or an error left by the comparison is not
// a boolean and passes through unchanged, which is why Not with its type check isn't needed here.
void NegateBoolean(Value& ioValue)
{
    if (ioValue.IsBoolean())
        ioValue.SetBoolean(!ioValue.GetBoolean());
}

// Arc sine by atan2, which needs no division: at 1 the second operand is 0 and the result is still
// pi / 2. The caller must keep iX within -1 to 1, or the root is of a negative number.
double ArcSinOf(double iX) { return std::atan2(iX, std::sqrt(1.0 - iX * iX)); }

// Works on the magnitude and restores the sign, so results for x and -x differ in sign alone.
double TanhOf(double iX) { return iX >= 0 ? std::tanh(iX) : -std::tanh(-iX); }

} // namespace

// The kind is tested first, so GetDouble is not called on texts, booleans or external values.
bool zo_UValue::IsError(const Value& iValue) { return IsNumberKind(iValue) && std::isnan(iValue.GetDouble()); }

bool zo_UValue::IsMissingOrError(const Value& iValue) { return iValue.IsEmpty() || IsError(iValue); }

bool zo_UValue::GetDoubleChecked(const Value& iValue, double& oDouble)
{
    // An error value also takes this branch: the caller gets true together with a NaN, so true
    // alone doesn't mean a usable number.
    if (IsNumberKind(iValue)) {
        oDouble = iValue.GetDouble();
        return true;
    }
    oDouble = std::numeric_limits<double>::quiet_NaN();
    return false;
}

bool zo_UValue::GetBooleanChecked(const Value& iValue, bool& oBoolean)
{
    if (!iValue.IsBoolean())
        return false;
    oBoolean = iValue.GetBoolean();
    return true;
}

bool zo_UValue::EqualsValue(const Value& iValue, const Value& iOther)
{
    // Equal writes its result over its receiver, hence the copy. A comparison that ends missing or
    // in an error counts as not equal, so two missing values don't equal each other here.
    Value copy(iValue);
    Equal(copy, iOther);
    return copy.IsBoolean() && copy.GetBoolean();
}

// The pattern of the single-operand checks: a missing value or an error fails but stays as it is,
// and a wrong kind is replaced by the type error. After false, ioValue already holds the final
// result and the caller just returns.
bool zo_UValue::CheckNumber(Value& ioValue)
{
    if (IsMissingOrError(ioValue))
        return false;
    if (IsNumberKind(ioValue))
        return true;
    SetError(ioValue, zo_TypeErrorValue());
    return false;
}

bool zo_UValue::CheckBoolean(Value& ioValue)
{
    if (IsMissingOrError(ioValue))
        return false;
    if (ioValue.IsBoolean())
        return true;
    SetError(ioValue, zo_TypeErrorValue());
    return false;
}

bool zo_UValue::CheckString(Value& ioValue)
{
    if (IsMissingOrError(ioValue))
        return false;
    if (ioValue.IsString())
        return true;
    SetError(ioValue, zo_TypeErrorValue());
    return false;
}

bool zo_UValue::CheckNumberArgument(Value& ioValue)
{
    if (IsError(ioValue)) {
        // Code 3 marks an argument that was not filled in; here it becomes the argument count
        // error. Other errors keep their codes.
        if (zo_ErrorCodeOf(ioValue.GetDouble()) == 3)
            SetError(ioValue, zo_ArgCountErrorValue());
        return false;
    }
    return CheckNumber(ioValue);
}

// Each bound is open or closed by its own flag. With closed bounds -1 and 1, the value 1 passes
// and 1.5 becomes the domain error. A NaN can't reach the comparisons, because the argument check
// has already stopped errors.
bool zo_UValue::CheckInRange(Value& ioValue, bool iLowOpen, double iLow, bool iHighOpen, double iHigh)
{
    if (!CheckNumberArgument(ioValue))
        return false;
    const double x = ioValue.GetDouble();
    const bool aboveLow = iLowOpen ? iLow < x : iLow <= x;
    const bool belowHigh = iHighOpen ? x < iHigh : x <= iHigh;
    if (aboveLow && belowHigh)
        return true;
    SetError(ioValue, zo_DomainErrorValue());
    return false;
}

bool zo_UValue::TakeMissingOrError(Value& ioValue, const Value& iLeft)
{
    // The missing test comes before both error tests, so a missing left operand clears even an
    // error on the right.
    if (ioValue.IsEmpty() || iLeft.IsEmpty()) {
        ioValue.Clear();
        return true;
    }
    // The right operand's error is kept ahead of the left's: with error 7 on the left and error 4
    // on the right the result is error 4.
    if (IsError(ioValue))
        return true;
    if (IsError(iLeft)) {
        ioValue = iLeft;
        return true;
    }
    return false;
}

// True means that both operands are plain numbers and ioValue is untouched. Otherwise ioValue is
// the finished result, with a type error even when just the left operand has the wrong kind.
bool zo_UValue::CheckNumbers(Value& ioValue, const Value& iLeft)
{
    if (TakeMissingOrError(ioValue, iLeft))
        return false;
    if (IsNumberKind(ioValue) && IsNumberKind(iLeft))
        return true;
    SetError(ioValue, zo_TypeErrorValue());
    return false;
}

bool zo_UValue::CheckBooleans(Value& ioValue, const Value& iLeft)
{
    if (TakeMissingOrError(ioValue, iLeft))
        return false;
    if (ioValue.IsBoolean() && iLeft.IsBoolean())
        return true;
    SetError(ioValue, zo_TypeErrorValue());
    return false;
}

void zo_UValue::Add(Value& ioValue, const Value& iLeft)
{
    if (CheckNumbers(ioValue, iLeft))
        ioValue.SetDouble(iLeft.GetDouble() + ioValue.GetDouble());
}

void zo_UValue::Multiply(Value& ioValue, const Value& iLeft)
{
    if (CheckNumbers(ioValue, iLeft))
        ioValue.SetDouble(iLeft.GetDouble() * ioValue.GetDouble());
}

// Division by zero is left to floating point: 1 / 0 gives an infinity, while 0 / 0 gives a NaN,
// which IsError then reports. The left operand is the dividend.
void zo_UValue::Divide(Value& ioValue, const Value& iLeft)
{
    if (CheckNumbers(ioValue, iLeft))
        ioValue.SetDouble(iLeft.GetDouble() / ioValue.GetDouble());
}

void zo_UValue::Power(Value& ioValue, const Value& iLeft)
{
    if (CheckNumbers(ioValue, iLeft))
        ioValue.SetDouble(std::pow(iLeft.GetDouble(), ioValue.GetDouble()));
}

// The left operand is the y coordinate and the right one x, so left 1 and right 0 give pi / 2.
void zo_UValue::ArcTangent2(Value& ioValue, const Value& iLeft)
{
    if (CheckNumbers(ioValue, iLeft))
        ioValue.SetDouble(std::atan2(iLeft.GetDouble(), ioValue.GetDouble()));
}

void zo_UValue::Hypotenuse(Value& ioValue, const Value& iLeft)
{
    // std::hypot neither overflows for large operands nor loses the small one.
    if (CheckNumbers(ioValue, iLeft))
        ioValue.SetDouble(std::hypot(iLeft.GetDouble(), ioValue.GetDouble()));
}

void zo_UValue::Equal(Value& ioValue, const Value& iLeft) { Compare(ioValue, iLeft, ECompare::kEqual); }
void zo_UValue::Less(Value& ioValue, const Value& iLeft) { Compare(ioValue, iLeft, ECompare::kLess); }
void zo_UValue::Greater(Value& ioValue, const Value& iLeft) { Compare(ioValue, iLeft, ECompare::kGreater); }

void zo_UValue::NotEqual(Value& ioValue, const Value& iLeft)
{
    Equal(ioValue, iLeft);
    NegateBoolean(ioValue);
}

// Negating greater is sound because numbers that reach the comparison are not NaN. Missing and
// error results are passed on unnegated.
void zo_UValue::LessOrEqual(Value& ioValue, const Value& iLeft)
{
    Greater(ioValue, iLeft);
    NegateBoolean(ioValue);
}

void zo_UValue::GreaterOrEqual(Value& ioValue, const Value& iLeft)
{
    Less(ioValue, iLeft);
    NegateBoolean(ioValue);
}

// Both operands are checked first, so there is no short cut: false and a missing value give
// missing, not false.
void zo_UValue::And(Value& ioValue, const Value& iLeft)
{
    if (CheckBooleans(ioValue, iLeft))
        ioValue.SetBoolean(iLeft.GetBoolean() && ioValue.GetBoolean());
}

void zo_UValue::Or(Value& ioValue, const Value& iLeft)
{
    if (CheckBooleans(ioValue, iLeft))
        ioValue.SetBoolean(iLeft.GetBoolean() || ioValue.GetBoolean());
}

void zo_UValue::Not(Value& ioValue)
{
    if (CheckBoolean(ioValue))
        ioValue.SetBoolean(!ioValue.GetBoolean());
}

// The condition is read before the assignment overwrites it. A condition that is missing, an error
// or not a boolean becomes the result, and neither branch value is looked at.
void zo_UValue::Choose(Value& ioValue, const Value& iThen, const Value& iElse)
{
    if (CheckBoolean(ioValue))
        ioValue = ioValue.GetBoolean() ? iThen : iElse;
}

void zo_UValue::Negate(Value& ioValue) { Unary(ioValue, CheckNumber, [](double x) { return -x; }); }
void zo_UValue::Abs(Value& ioValue) { Unary(ioValue, CheckNumber, [](double x) { return std::fabs(x); }); }

void zo_UValue::Sign(Value& ioValue)
{
    // Zero returns x itself, so a negative zero keeps its sign.
    Unary(ioValue, CheckNumber, [](double x) { return x > 0 ? 1.0 : x < 0 ? -1.0 : x; });
}

// Uses CheckNumber, so an unfilled argument keeps error 3 here, unlike in Exp or Ln. Negative zero
// passes the test and gives negative zero.
void zo_UValue::SquareRoot(Value& ioValue)
{
    if (!CheckNumber(ioValue))
        return;
    const double x = ioValue.GetDouble();
    if (x >= 0)
        ioValue.SetDouble(std::sqrt(x));
    else
        SetError(ioValue, zo_DomainErrorValue());
}

void zo_UValue::Exp(Value& ioValue) { Unary(ioValue, CheckNumberArgument, [](double x) { return std::exp(x); }); }

void zo_UValue::Log10(Value& ioValue)
{
    if (CheckNumberArgument(ioValue)) {
        const double x = ioValue.GetDouble();
        // Zero is rejected with the negative numbers, so no negative infinity results.
        ioValue.SetDouble(x > 0 ? std::log10(x) : zo_DomainErrorValue());
    }
}

void zo_UValue::Ln(Value& ioValue)
{
    if (CheckNumberArgument(ioValue)) {
        const double x = ioValue.GetDouble();
        ioValue.SetDouble(x > 0 ? std::log(x) : zo_DomainErrorValue());
    }
}

void zo_UValue::Factorial(Value& ioValue)
{
    if (!CheckNumber(ioValue))
        return;
    const double x = ioValue.GetDouble();
    // Negative input is refused here, before zo_Factorial, which would itself hand it to the gamma
    // function.
    ioValue.SetDouble(x < 0 ? zo_DomainErrorValue() : zo_Factorial(x));
}

void zo_UValue::Sin(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return std::sin(x); }); }
void zo_UValue::Cos(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return std::cos(x); }); }
void zo_UValue::Tan(Value& ioValue) { Unary(ioValue, CheckNumberArgument, [](double x) { return std::tan(x); }); }

void zo_UValue::Cot(Value& ioValue)
{
    Unary(ioValue, CheckNumberArgument, [](double x) { return 1.0 / std::tan(x); });
}

void zo_UValue::Sec(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return 1.0 / std::cos(x); }); }
void zo_UValue::Csc(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return 1.0 / std::sin(x); }); }

void zo_UValue::ArcSin(Value& ioValue)
{
    if (CheckInRange(ioValue, false, -1.0, false, 1.0))
        ioValue.SetDouble(ArcSinOf(ioValue.GetDouble()));
}

void zo_UValue::ArcCos(Value& ioValue)
{
    // Subtracting from pi / 2 gives results from 0 at 1 to pi at -1.
    if (CheckInRange(ioValue, false, -1.0, false, 1.0))
        ioValue.SetDouble(std::numbers::pi / 2 - ArcSinOf(ioValue.GetDouble()));
}

void zo_UValue::ArcTan(Value& ioValue)
{
    Unary(ioValue, CheckNumberArgument, [](double x) { return std::atan(x); });
}

void zo_UValue::ArcCot(Value& ioValue)
{
    Unary(ioValue, CheckNumberArgument, [](double x) {
        // Adding pi for negative x keeps the results between 0 and pi without a jump at 0: for -1
        // it is -pi / 4 + pi = 3 pi / 4. Zero is handled apart because of the reciprocal.
        return x > 0 ? std::atan(1.0 / x) : x < 0 ? std::atan(1.0 / x) + std::numbers::pi : std::numbers::pi / 2;
    });
}

void zo_UValue::ArcSec(Value& ioValue)
{
    if (CheckNumberArgument(ioValue)) {
        // The reciprocal replaces the argument and ArcCos does the range check: 2 becomes 0.5 and
        // gives pi / 3, while 0.5 becomes 2 and ends as a domain error. Zero becomes an infinity
        // and fails the same way.
        ioValue.SetDouble(1.0 / ioValue.GetDouble());
        ArcCos(ioValue);
    }
}

void zo_UValue::ArcCsc(Value& ioValue)
{
    if (CheckNumberArgument(ioValue)) {
        ioValue.SetDouble(1.0 / ioValue.GetDouble());
        ArcSin(ioValue);
    }
}

void zo_UValue::Sinh(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return std::sinh(x); }); }
void zo_UValue::Cosh(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return std::cosh(x); }); }
void zo_UValue::Tanh(Value& ioValue) { Unary(ioValue, CheckAny, TanhOf); }
void zo_UValue::Coth(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return 1.0 / TanhOf(x); }); }
void zo_UValue::Sech(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return 1.0 / std::cosh(x); }); }
void zo_UValue::Csch(Value& ioValue) { Unary(ioValue, CheckAny, [](double x) { return 1.0 / std::sinh(x); }); }

void zo_UValue::ArcSinh(Value& ioValue)
{
    Unary(ioValue, CheckNumberArgument, [](double x) {
        // For negative x the formula runs on -x and the sign is restored, because x and the root
        // would otherwise nearly cancel and lose digits.
        return x >= 0 ? std::log(x + std::sqrt(x * x + 1)) : -std::log(-x + std::sqrt(x * x + 1));
    });
}

void zo_UValue::ArcCosh(Value& ioValue)
{
    // The lower bound is closed: 1 gives log(1 + 0) = 0. Below it the root would be of a negative
    // number.
    if (CheckInRange(ioValue, false, 1.0, true, kInfinity)) {
        const double x = ioValue.GetDouble();
        ioValue.SetDouble(std::log(x + std::sqrt(x * x - 1)));
    }
}

void zo_UValue::ArcTanh(Value& ioValue)
{
    if (CheckInRange(ioValue, true, -1.0, false, 1.0)) {
        const double x = ioValue.GetDouble();
        ioValue.SetDouble(0.5 * std::log((1 + x) / (1 - x)));
    }
}

void zo_UValue::ArcCoth(Value& ioValue)
{
    if (CheckNumberArgument(ioValue)) {
        ioValue.SetDouble(1.0 / ioValue.GetDouble());
        ArcTanh(ioValue);
    }
}

void zo_UValue::ArcSech(Value& ioValue)
{
    if (CheckNumberArgument(ioValue)) {
        // The bounds of ArcCosh apply to the reciprocal, so arguments above 0 and up to 1 pass:
        // 0.5 becomes 2 and gives log(2 + sqrt(3)), about 1.317.
        ioValue.SetDouble(1.0 / ioValue.GetDouble());
        ArcCosh(ioValue);
    }
}

void zo_UValue::ArcCsch(Value& ioValue)
{
    if (CheckNumberArgument(ioValue)) {
        ioValue.SetDouble(1.0 / ioValue.GetDouble());
        ArcSinh(ioValue);
    }
}

bool zo_UValue::ApplyBinary(uint32_t iOpcode, Value& ioValue, const Value& iLeft)
{
    using Op = void (*)(Value&, const Value&);
    // Indexed by the distance from OP_ADD, so the entries must stay in opcode order. The null
    // entry keeps the later ones aligned; its opcode is reported as not handled and ioValue stays
    // unchanged.
    static constexpr Op kOps[] = {Add,    nullptr, Multiply, Divide,    Power,     ArcTangent2, Hypotenuse};
    static constexpr Op kRelations[] = {Equal, Less, Greater, NotEqual, LessOrEqual, GreaterOrEqual, And, Or};
    Op op = nullptr;
    if (iOpcode >= OP_ADD && iOpcode <= OP_HYPOT)
        op = kOps[iOpcode - OP_ADD];
    else if (iOpcode >= OP_EQ && iOpcode <= OP_OR)
        op = kRelations[iOpcode - OP_EQ];
    if (!op)
        return false;
    op(ioValue, iLeft);
    return true;
}

bool zo_UValue::ApplyUnary(uint32_t iOpcode, Value& ioValue)
{
    using Op = void (*)(Value&);
    static constexpr Op kOps[] = {
        Negate, Abs,    Sign,   SquareRoot, Exp,     Log10,   Ln,      Factorial, Sin,     Cos,    Tan,
        Cot,    Sec,    Csc,    ArcSin,     ArcCos,  ArcTan,  ArcCot,  ArcSec,    ArcCsc,  Sinh,   Cosh,
        Tanh,   Coth,   Sech,   Csch,       ArcSinh, ArcCosh, ArcTanh, ArcCoth,   ArcSech, ArcCsch};
    // Catches an entry missing from or added to the table, but not two entries in the wrong order.
    static_assert(sizeof(kOps) / sizeof(kOps[0]) == OP_ACSCH - OP_NEG + 1);
    if (iOpcode >= OP_NEG && iOpcode <= OP_ACSCH) {
        kOps[iOpcode - OP_NEG](ioValue);
        return true;
    }
    // OP_NOT lies outside the contiguous range that the table covers, so it is matched on its own.
    if (iOpcode == OP_NOT) {
        Not(ioValue);
        return true;
    }
    return false;
}

// Whole numbers from 1 to 29 are multiplied out, so 5 gives 2 * 3 * 4 * 5 = 120. Fractions and
// larger numbers use the gamma function, where 0.5 gives about 0.886.
double zo_Factorial(double iX)
{
    if (iX == 0)
        return 1.0;
    if (iX > 0 && iX < 30 && iX == std::trunc(iX)) {
        long double product = 1;
        for (int i = 2; i <= static_cast<int>(iX); ++i)
            product *= i;
        return static_cast<double>(product);
    }
    // The four-term Stirling series is wrong from the sixth digit at small arguments; gamma is exact.
    return std::tgamma(iX + 1);
}
