// The max aggregate.
#pragma once

#include "zo_LExtremeFunction.h"

#include <functional>

/**
 * max(x [, filter]): the largest number among the values; every other value is skipped; the evaluation error
 * without numbers.
 */
class zo_CMaxFunction final : public zo_LExtremeFunction<std::greater<double>> {};
