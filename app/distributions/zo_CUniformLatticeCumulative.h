// zo_CUniformLatticeCumulative.h - the formula function giving the uniform lattice cumulative probability.
#pragma once

#include "zo_CUniformLatticeDistnFunc.h"

/// The uniform lattice cumulative probability as a formula function.
class zo_CUniformLatticeCumulative : public zo_CUniformLatticeDistnFunc {
public:
    zo_CUniformLatticeCumulative();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
