// zo_LDistnFamilyFunc.h - base of the four formula functions of one distribution family.
#pragma once

#include "zo_CDistnFunc.h"

/// The family of the distribution functions named by Family: its four functions evaluate through it.
template <zo_EDistnFamily Family> class zo_LDistnFamilyFunc : public zo_CDistnFunc {
protected:
    explicit zo_LDistnFamilyFunc(zo_EDistnKind iKind) : zo_CDistnFunc(Family, iKind) {}

    /// The family's function of the kind, for the arguments.
    [[nodiscard]] static zo_CAttributeValue
    EvaluateFamily(zo_EDistnKind iKind, const zo_CAttributeValue* iArguments, int32_t iCount) {
        return EvaluateFunction(Family, iKind, iArguments, iCount);
    }
};
