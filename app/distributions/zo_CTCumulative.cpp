// zo_CTCumulative.cpp - the formula function giving the Student's t cumulative probability.
#include "zo_CTCumulative.h"

zo_CTCumulative::zo_CTCumulative() : zo_CTDistnFunc(zo_EDistnKind::kCumulative) {}

zo_CAttributeValue zo_CTCumulative::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    return EvaluateFamily(zo_EDistnKind::kCumulative, iArguments, iCount);
}
