// popZScore aggregate.
#include "zo_CPopulationZScoreFunction.h"

#include "zo_UFunctionLibrary.h"

#include <cmath>

// Takes the centre and the scale of the z-scores from one set of univariate sums: the mean and the
// population standard deviation.
void zo_CPopulationZScoreFunction::ComputeParameters(const std::vector<double>& iNumbers, double& oScale,
                                                     double& oCenter) {
    const zo_UFunctionLibrary::SUnivariateSums sums = zo_UFunctionLibrary::ComputeUnivariateSums(iNumbers);
    // With no numbers there is no mean, so the centre becomes NaN whatever mMean holds.
    oCenter = sums.mCount > 0 ? sums.mMean : std::nan("");
    oScale = sums.GetPopulationStdDev();
}
