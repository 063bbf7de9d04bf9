// zo_LDistnFunc.h - one distribution function of the formula language: a family and a kind.
#pragma once

#include "zo_LDistnFamilyFunc.h"

/// The function of kind Kind of the family Family; its argument range is the function table's row.
template <zo_EDistnFamily Family, zo_EDistnKind Kind>
class zo_LDistnFunc final : public zo_LDistnFamilyFunc<Family> {
public:
    zo_LDistnFunc() : zo_LDistnFamilyFunc<Family>(Kind) {}

    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override {
        return zo_LDistnFamilyFunc<Family>::EvaluateFamily(Kind, iArguments, iCount);
    }
};
