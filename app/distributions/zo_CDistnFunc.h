// zo_CDistnFunc.h - base of the distribution functions of the formula language.
#pragma once

#include "zo_UDistnFunctions.h"

#include "app/formula/functions/zo_CFormulaFunction.h"

#include <cstdint>

/**
 * A distribution function: one of four (cumulative, density or probability, quantile, random draw) of a
 * family. It takes its argument range from the function table, turns its arguments into plain numbers,
 * missing values, errors and non-numbers, and lets zo_UDistnFunctions check and compute; the answer comes
 * back as a number, the argument that was missing or an error, or an error value. Holds no data.
 */
class zo_CDistnFunc : public zo_CFormulaFunction {
public:
    /// The position of the family's function of the kind in the function table and in registration order.
    [[nodiscard]] static constexpr int32_t IndexOf(zo_EDistnFamily iFamily, zo_EDistnKind iKind) {
        return static_cast<int32_t>(iFamily) * 4 + static_cast<int32_t>(iKind);
    }

    /// How a distribution function sees one argument: the empty value is missing, a number whose double
    /// is NaN an error, any other number (integer or double, infinities included) a number, anything else
    /// not a number.
    [[nodiscard]] static zo_SDistnArgument ToArgument(const zo_CAttributeValue& iValue);

protected:
    zo_CDistnFunc(zo_EDistnFamily iFamily, zo_EDistnKind iKind);

    /// The function's result for the arguments; a count outside 0 to 5 gives error 5. A NaN answer
    /// becomes the evaluation error.
    [[nodiscard]] static zo_CAttributeValue EvaluateFunction(zo_EDistnFamily iFamily, zo_EDistnKind iKind,
                                                             const zo_CAttributeValue* iArguments,
                                                             int32_t iCount);
};
