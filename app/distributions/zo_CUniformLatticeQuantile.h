// zo_CUniformLatticeQuantile.h - the formula function giving the uniform lattice quantile.
#pragma once

#include "zo_CUniformLatticeDistnFunc.h"

/// The uniform lattice quantile as a formula function.
class zo_CUniformLatticeQuantile : public zo_CUniformLatticeDistnFunc {
public:
    zo_CUniformLatticeQuantile();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
