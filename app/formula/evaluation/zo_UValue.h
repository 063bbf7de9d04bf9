// The value operations that formula evaluation is made of: checks, propagation, operators, functions.
#pragma once

#include "app/data/attributes/zo_CAttributeValue.h"

#include <cstdint>

/**
 * Operations on zo_CAttributeValue for evaluation. A binary operator is an operation of its receiver
 * (the right operand), which takes the result; the left operand is the argument. No operation throws:
 * failures become error values in the receiver (missing beats error, errors pass through, wrong kinds
 * give error 4, domain errors 7, an unfilled argument reaching a checked function 5).
 */
class zo_UValue {
public:
    using Value = zo_CAttributeValue;

    [[nodiscard]] static bool IsError(const Value& iValue);
    [[nodiscard]] static bool IsMissingOrError(const Value& iValue);
    /** A number: true and its double; otherwise false and a NaN. */
    static bool GetDoubleChecked(const Value& iValue, double& oDouble);
    /** A boolean: true and its value; otherwise false with the output unchanged. */
    static bool GetBooleanChecked(const Value& iValue, bool& oBoolean);
    /** True when Equal on a copy of this value with the other as left operand yields boolean true. */
    [[nodiscard]] static bool EqualsValue(const Value& iValue, const Value& iOther);

    static bool CheckNumber(Value& ioValue);
    static bool CheckBoolean(Value& ioValue);
    static bool CheckString(Value& ioValue);
    /** As CheckNumber, but an unfilled argument (error 3) becomes error 5. */
    static bool CheckNumberArgument(Value& ioValue);
    static bool CheckInRange(Value& ioValue, bool iLowOpen, double iLow, bool iHighOpen, double iHigh);
    /** Settles a binary result from missing and error operands; true when settled. */
    static bool TakeMissingOrError(Value& ioValue, const Value& iLeft);
    static bool CheckNumbers(Value& ioValue, const Value& iLeft);
    static bool CheckBooleans(Value& ioValue, const Value& iLeft);

    static void Add(Value& ioValue, const Value& iLeft);
    static void Multiply(Value& ioValue, const Value& iLeft);
    static void Divide(Value& ioValue, const Value& iLeft);
    static void Power(Value& ioValue, const Value& iLeft);
    static void ArcTangent2(Value& ioValue, const Value& iLeft);
    static void Hypotenuse(Value& ioValue, const Value& iLeft);
    static void Equal(Value& ioValue, const Value& iLeft);
    static void Less(Value& ioValue, const Value& iLeft);
    static void Greater(Value& ioValue, const Value& iLeft);
    static void NotEqual(Value& ioValue, const Value& iLeft);
    static void LessOrEqual(Value& ioValue, const Value& iLeft);
    static void GreaterOrEqual(Value& ioValue, const Value& iLeft);
    static void And(Value& ioValue, const Value& iLeft);
    static void Or(Value& ioValue, const Value& iLeft);
    static void Not(Value& ioValue);
    /** The receiver is the condition; it becomes a copy of the then- or else-value. */
    static void Choose(Value& ioValue, const Value& iThen, const Value& iElse);

    static void Negate(Value& ioValue);
    static void Abs(Value& ioValue);
    static void Sign(Value& ioValue);
    static void SquareRoot(Value& ioValue);
    static void Exp(Value& ioValue);
    static void Log10(Value& ioValue);
    static void Ln(Value& ioValue);
    static void Factorial(Value& ioValue);
    static void Sin(Value& ioValue);
    static void Cos(Value& ioValue);
    static void Tan(Value& ioValue);
    static void Cot(Value& ioValue);
    static void Sec(Value& ioValue);
    static void Csc(Value& ioValue);
    static void ArcSin(Value& ioValue);
    static void ArcCos(Value& ioValue);
    static void ArcTan(Value& ioValue);
    static void ArcCot(Value& ioValue);
    static void ArcSec(Value& ioValue);
    static void ArcCsc(Value& ioValue);
    static void Sinh(Value& ioValue);
    static void Cosh(Value& ioValue);
    static void Tanh(Value& ioValue);
    static void Coth(Value& ioValue);
    static void Sech(Value& ioValue);
    static void Csch(Value& ioValue);
    static void ArcSinh(Value& ioValue);
    static void ArcCosh(Value& ioValue);
    static void ArcTanh(Value& ioValue);
    static void ArcCoth(Value& ioValue);
    static void ArcSech(Value& ioValue);
    static void ArcCsch(Value& ioValue);

    /** Applies the binary operator of an interpreter opcode (6 to 12, 46 to 53); false for others. */
    static bool ApplyBinary(uint32_t iOpcode, Value& ioValue, const Value& iLeft);
    /** Applies the unary operation of an interpreter opcode (14 to 45, 54); false for others. */
    static bool ApplyUnary(uint32_t iOpcode, Value& ioValue);
};

/** x!: exact below 30 for whole numbers, else the gamma function of x + 1 (negative x included). */
[[nodiscard]] double zo_Factorial(double iX);
