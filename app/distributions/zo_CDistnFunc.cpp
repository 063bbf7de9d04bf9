// zo_CDistnFunc.cpp - base of the distribution functions of the formula language.
#include "zo_CDistnFunc.h"

#include "app/data/zo_ErrorValues.h"

#include <array>
#include <cmath>

namespace {

// Sizes the fixed argument buffer in EvaluateFunction, so a function taking more arguments needs
// this raised first.
constexpr int32_t kMaxArguments = 5;

// Relies on the table being laid out by IndexOf, four kinds in a row per family: family value 2
// with kind value 3 reads entry 2 * 4 + 3 = 11.
const zo_SDistnFunctionInfo& PrivInfo(zo_EDistnFamily iFamily, zo_EDistnKind iKind) {
    return zo_UDistnFunctions::GetTable()[static_cast<size_t>(zo_CDistnFunc::IndexOf(iFamily, iKind))];
}

double PrivErrorValue(int32_t iCode) {
    switch (iCode) {
    case zo_UDistnFunctions::kErrorIncompatibleTypes:
        return zo_TypeErrorValue();
    case zo_UDistnFunctions::kErrorArgumentCount:
        return zo_ArgCountErrorValue();
    case zo_UDistnFunctions::kErrorDomain:
        return zo_DomainErrorValue();
    default:
        // Other codes keep only their low eight bits, so they must lie in 0 to 255 to stay
        // distinct.
        return zo_MakeErrorValue(static_cast<uint8_t>(iCode));
    }
}

} // namespace

zo_CDistnFunc::zo_CDistnFunc(zo_EDistnFamily iFamily, zo_EDistnKind iKind)
    : zo_CFormulaFunction(false, false, PrivInfo(iFamily, iKind).mMinArgCount,
                          PrivInfo(iFamily, iKind).mMaxArgCount) {}

zo_SDistnArgument zo_CDistnFunc::ToArgument(const zo_CAttributeValue& iValue) {
    zo_SDistnArgument argument;
    // Emptiness is tested first, so a missing argument is never classed as a non-number.
    if (iValue.IsEmpty()) {
        argument.mKind = zo_SDistnArgument::EKind::kMissing;
    } else if (!iValue.IsNumber()) {
        argument.mKind = zo_SDistnArgument::EKind::kNotNumber;
    } else {
        argument.mNumber = iValue.GetDouble();
        // Errors travel as NaN doubles, so this test is what separates them from ordinary numbers.
        argument.mKind = std::isnan(argument.mNumber) ? zo_SDistnArgument::EKind::kError
                                                      : zo_SDistnArgument::EKind::kNumber;
    }
    return argument;
}

zo_CAttributeValue zo_CDistnFunc::EvaluateFunction(zo_EDistnFamily iFamily, zo_EDistnKind iKind,
                                                   const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue value;
    // Must come before the copy loop, which would write past the buffer at a count of 6. A null
    // pointer is accepted only with a count of 0.
    if (iCount < 0 || iCount > kMaxArguments || (iCount > 0 && iArguments == nullptr)) {
        value.SetDouble(zo_ArgCountErrorValue());
        return value;
    }
    std::array<zo_SDistnArgument, kMaxArguments> arguments{};
    for (int32_t i = 0; i < iCount; ++i) {
        arguments[static_cast<size_t>(i)] = ToArgument(iArguments[i]);
    }
    const zo_SDistnResult result =
        zo_UDistnFunctions::Evaluate(IndexOf(iFamily, iKind), arguments.data(), iCount);
    switch (result.mKind) {
    case zo_SDistnResult::EKind::kArgument:
        // Positions in the converted array match iArguments, so the index picks the caller's own
        // value, and an argument's error reaches the result as it was given.
        value = iArguments[result.mArgumentIndex];
        break;
    case zo_SDistnResult::EKind::kError:
        value.SetDouble(PrivErrorValue(result.mErrorCode));
        break;
    case zo_SDistnResult::EKind::kNumber:
        value.SetDouble(std::isnan(result.mNumber) ? zo_EvaluationErrorValue() : result.mNumber);
        break;
    }
    return value;
}
