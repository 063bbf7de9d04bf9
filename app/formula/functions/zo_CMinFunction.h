// The min aggregate.
#pragma once

#include "zo_LExtremeFunction.h"

#include <functional>

/**
 * min(x [, filter]): the smallest number among the values; every other value is skipped; the evaluation error
 * without numbers.
 */
class zo_CMinFunction final : public zo_LExtremeFunction<std::less<double>> {};
