// The combinations function.
#include "zo_CCombinationsFunction.h"

#include "zo_USimpleFunctions.h"

#include "app/data/zo_ErrorValues.h"
#include "framework/core/zan_UNumberText.h"

#include <algorithm>
#include <cmath>
#include <limits>

zo_CAttributeValue zo_CCombinationsFunction::Evaluate(const zo_CAttributeValue* iArguments, int32_t iCount) {
    zo_CAttributeValue result;
    double numbers[2] = {0.0, 0.0};
    if (!zo_USimpleFunctions::ScanNumbers(iArguments, iCount, numbers, result))
        return result;
    const double n = numbers[0];
    const double k = numbers[1];
    if (n < 0 || k < 0 || n != std::trunc(n) || k != std::trunc(k) || std::isinf(n) || std::isinf(k))
        return zo_UFunctionLibrary::MakeNumber(zo_DomainErrorValue());
    if (k > n)
        return zo_UFunctionLibrary::MakeNumber(0.0);
    constexpr double kLargest = std::numeric_limits<int32_t>::max();
    if (n <= kLargest)
        return zo_UFunctionLibrary::MakeNumber(
            static_cast<double>(zan_BinomialCoefficient(static_cast<int32_t>(n), static_cast<int32_t>(k))));
    // Beyond the 32-bit range: a product over the smaller count of factors, else through the logarithm of
    // the gamma function (where the result is far beyond a double anyway).
    const double factors = std::min(k, n - k);
    if (factors <= 10000) {
        long double product = 1.0L;
        for (double i = 1; i <= factors; ++i)
            product = product * static_cast<long double>(n - factors + i) / static_cast<long double>(i);
        return zo_UFunctionLibrary::MakeNumber(static_cast<double>(std::round(product)));
    }
    const double logResult = std::lgamma(n + 1) - std::lgamma(k + 1) - std::lgamma(n - k + 1);
    return zo_UFunctionLibrary::MakeNumber(std::round(std::exp(logResult)));
}
