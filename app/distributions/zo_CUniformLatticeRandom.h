// zo_CUniformLatticeRandom.h - the formula function giving the uniform lattice random draw.
#pragma once

#include "zo_CUniformLatticeDistnFunc.h"

/// The uniform lattice random draw as a formula function.
class zo_CUniformLatticeRandom : public zo_CUniformLatticeDistnFunc {
public:
    zo_CUniformLatticeRandom();
    [[nodiscard]] zo_CAttributeValue Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) override;
};
