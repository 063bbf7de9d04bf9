// zo_CUniformLatticeDensity.h - the formula function giving the uniform lattice probability.
#pragma once

#include "zo_CUniformLatticeDistnFunc.h"

/// The uniform lattice probability as a formula function.
class zo_CUniformLatticeDensity : public zo_CUniformLatticeDistnFunc {
public:
    zo_CUniformLatticeDensity();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
