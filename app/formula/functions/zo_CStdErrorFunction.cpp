// stdError aggregate.
#include "zo_CStdErrorFunction.h"

#include "zo_UFunctionLibrary.h"

// Reduces the gathered numbers to univariate sums and reads the standard error from them.
double zo_CStdErrorFunction::ComputeFromValues(std::vector<double>& ioValues) {
    return ComputeSums(ioValues).GetStdError();
}
