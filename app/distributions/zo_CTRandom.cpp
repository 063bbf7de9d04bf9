// zo_CTRandom.cpp - the formula function giving the Student's t random draw.
#include "zo_CTRandom.h"

zo_CTRandom::zo_CTRandom() : zo_CTDistnFunc(zo_EDistnKind::kRandom) {}

zo_CAttributeValue zo_CTRandom::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kRandom, iArguments, iCount);
}
