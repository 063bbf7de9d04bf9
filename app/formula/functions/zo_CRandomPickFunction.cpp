// The randomPick function.
#include "zo_CRandomPickFunction.h"

#include "app/formula/evaluation/zo_MRandomSource.h"
#include "zo_USimpleFunctions.h"

#include <algorithm>

// Draws an index and returns a copy of that argument without looking at its kind.
zo_CAttributeValue zo_CRandomPickFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    const int32_t index = zo_GetRandomSource().NextBelow16(iCount);
    // The clamp keeps the index inside the array, given an iCount of at least 1.
    return iArguments[std::clamp(index, 0, iCount - 1)];
}
