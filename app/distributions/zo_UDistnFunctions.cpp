// zo_UDistnFunctions.cpp - the 56 distribution functions of the formula language, over plain arguments.
#include "zo_UDistnFunctions.h"

#include "zan_CBetaDistribution.h"
#include "zan_CBinomialDistribution.h"
#include "zan_CCauchyDistribution.h"
#include "zan_CExponentialDistribution.h"
#include "zan_CFDistribution.h"
#include "zan_CGammaDistribution.h"
#include "zan_CGeometricDistribution.h"
#include "zan_CHyperGeomDistribution.h"
#include "zan_CNormalDistribution.h"
#include "zan_CPoissonDistribution.h"
#include "zan_CTDistribution.h"
#include "zan_CUniformDistribution.h"
#include "zan_CUniformLatticeDistribution.h"

#include <cmath>
#include <cstring>
#include <limits>

namespace {

using Arg = zo_SDistnArgument;
using Result = zo_SDistnResult;
using Family = zo_EDistnFamily;
using Kind = zo_EDistnKind;

// Row order is part of the contract: registration pairs row i with the function object of family i
// / 4 and kind i % 4, so randomBeta in row 11 is family 2, kind 3. Moving a row would put a name
// on the wrong function. The two numbers after the kind are the smallest and largest argument
// counts, point included; a random row has no point, so both are one less than in its family's
// other rows.
constexpr std::array<zo_SDistnFunctionInfo, zo_UDistnFunctions::kFunctionCount> kTable = {{
    {"normalCumulative", Family::kNormal, Kind::kCumulative, 1, 3, 67, 88, 6, 13},
    {"normalDensity", Family::kNormal, Kind::kDensity, 1, 3, 68, 90, 6, 13},
    {"normalQuantile", Family::kNormal, Kind::kQuantile, 1, 3, 69, 92, 6, 13},
    {"randomNormal", Family::kNormal, Kind::kRandom, 0, 2, 70, 94, 2, -1},
    {"uniformLatticeCumulative", Family::kUniformLattice, Kind::kCumulative, 3, 4, 71, 95, 6, 14},
    {"uniformLatticeProbability", Family::kUniformLattice, Kind::kDensity, 3, 4, 72, 97, 6, 14},
    {"uniformLatticeQuantile", Family::kUniformLattice, Kind::kQuantile, 3, 4, 73, 99, 6, 14},
    {"randomUniformLattice", Family::kUniformLattice, Kind::kRandom, 2, 3, 74, 101, 2, -1},
    {"betaCumulative", Family::kBeta, Kind::kCumulative, 3, 5, 95, 142, 6, 20},
    {"betaDensity", Family::kBeta, Kind::kDensity, 3, 5, 96, 144, 6, 20},
    {"betaQuantile", Family::kBeta, Kind::kQuantile, 3, 5, 97, 146, 6, 20},
    {"randomBeta", Family::kBeta, Kind::kRandom, 2, 4, 98, 148, 2, -1},
    {"cauchyCumulative", Family::kCauchy, Kind::kCumulative, 1, 3, 111, 173, 6, 24},
    {"cauchyDensity", Family::kCauchy, Kind::kDensity, 1, 3, 112, 175, 6, 24},
    {"cauchyQuantile", Family::kCauchy, Kind::kQuantile, 1, 3, 113, 177, 6, 24},
    {"randomCauchy", Family::kCauchy, Kind::kRandom, 0, 2, 114, 179, 2, -1},
    {"chiSquareCumulative", Family::kChiSquare, Kind::kCumulative, 2, 4, 91, 134, 6, 19},
    {"chiSquareDensity", Family::kChiSquare, Kind::kDensity, 2, 4, 92, 136, 6, 19},
    {"chiSquareQuantile", Family::kChiSquare, Kind::kQuantile, 2, 4, 93, 138, 6, 19},
    {"randomChiSquare", Family::kChiSquare, Kind::kRandom, 1, 3, 94, 140, 2, -1},
    {"exponentialCumulative", Family::kExponential, Kind::kCumulative, 1, 3, 87, 126, 6, 18},
    {"exponentialDensity", Family::kExponential, Kind::kDensity, 1, 3, 88, 128, 6, 18},
    {"exponentialQuantile", Family::kExponential, Kind::kQuantile, 1, 3, 89, 130, 6, 18},
    {"randomExponential", Family::kExponential, Kind::kRandom, 0, 2, 90, 132, 2, -1},
    {"fCumulative", Family::kF, Kind::kCumulative, 3, 5, 99, 149, 6, 21},
    {"fDensity", Family::kF, Kind::kDensity, 3, 5, 100, 151, 6, 21},
    {"fQuantile", Family::kF, Kind::kQuantile, 3, 5, 101, 153, 6, 21},
    {"randomF", Family::kF, Kind::kRandom, 2, 4, 102, 155, 2, -1},
    {"gammaCumulative", Family::kGamma, Kind::kCumulative, 2, 4, 83, 119, 6, 17},
    {"gammaDensity", Family::kGamma, Kind::kDensity, 2, 4, 84, 121, 6, 17},
    {"gammaQuantile", Family::kGamma, Kind::kQuantile, 2, 4, 85, 123, 6, 17},
    {"randomGamma", Family::kGamma, Kind::kRandom, 1, 3, 86, 125, 2, -1},
    {"tCumulative", Family::kT, Kind::kCumulative, 2, 4, 79, 111, 6, 16},
    {"tDensity", Family::kT, Kind::kDensity, 2, 4, 80, 113, 6, 16},
    {"tQuantile", Family::kT, Kind::kQuantile, 2, 4, 81, 115, 6, 16},
    {"randomT", Family::kT, Kind::kRandom, 1, 3, 82, 117, 2, -1},
    {"uniformCumulative", Family::kUniform, Kind::kCumulative, 1, 3, 103, 157, 6, 22},
    {"uniformDensity", Family::kUniform, Kind::kDensity, 1, 3, 104, 159, 6, 22},
    {"uniformQuantile", Family::kUniform, Kind::kQuantile, 1, 3, 105, 161, 6, 22},
    {"randomUniform", Family::kUniform, Kind::kRandom, 0, 2, 106, 163, 2, -1},
    {"binomialCumulative", Family::kBinomial, Kind::kCumulative, 2, 5, 75, 103, 6, 15},
    {"binomialProbability", Family::kBinomial, Kind::kDensity, 2, 5, 76, 105, 6, 15},
    {"binomialQuantile", Family::kBinomial, Kind::kQuantile, 2, 5, 77, 107, 6, 15},
    {"randomBinomial", Family::kBinomial, Kind::kRandom, 1, 4, 78, 109, 2, -1},
    {"geometricCumulative", Family::kGeometric, Kind::kCumulative, 1, 4, 107, 165, 6, 23},
    {"geometricProbability", Family::kGeometric, Kind::kDensity, 1, 4, 108, 167, 6, 23},
    {"geometricQuantile", Family::kGeometric, Kind::kQuantile, 1, 4, 109, 169, 6, 23},
    {"randomGeometric", Family::kGeometric, Kind::kRandom, 0, 3, 110, 171, 2, -1},
    {"poissonCumulative", Family::kPoisson, Kind::kCumulative, 1, 4, 115, 180, 6, 25},
    {"poissonProbability", Family::kPoisson, Kind::kDensity, 1, 4, 116, 182, 6, 25},
    {"poissonQuantile", Family::kPoisson, Kind::kQuantile, 1, 4, 117, 184, 6, 25},
    {"randomPoisson", Family::kPoisson, Kind::kRandom, 0, 3, 118, 186, 2, -1},
    {"hyperGeomCumulative", Family::kHyperGeom, Kind::kCumulative, 4, 4, 119, 188, 6, 26},
    {"hyperGeomProbability", Family::kHyperGeom, Kind::kDensity, 4, 4, 120, 190, 6, 26},
    {"hyperGeomQuantile", Family::kHyperGeom, Kind::kQuantile, 4, 4, 121, 192, 6, 26},
    {"randomHyperGeom", Family::kHyperGeom, Kind::kRandom, 3, 3, 122, 194, 2, -1},
}};

// The code alone identifies the failure; the number in the result keeps its default and means
// nothing here.
Result PrivError(int32_t iCode) {
    Result result;
    result.mKind = Result::EKind::kError;
    result.mErrorCode = iCode;
    return result;
}

// Sets no kind, so it relies on a default result already being marked as a number.
Result PrivNumber(double iNumber) {
    Result result;
    result.mNumber = iNumber;
    return result;
}

/// The parameters after x or p: the argument checks of the formula functions. Each check leaves the
/// first failure in mFailure; later checks then do nothing.
class PrivReader {
public:
    // Index 0 is the first parameter after the point, not the first formula argument. The array is
    // borrowed and has to outlive the reader.
    PrivReader(const Arg* iParameters, int32_t iCount) : mParameters(iParameters), mCount(iCount) {}

    // Arguments are positional, so when index 3 is present, 0 to 2 are present too. The checks
    // below do not test the count themselves: optional parameters need this call first, and
    // required ones rely on the caller passing at least the row's smallest count.
    [[nodiscard]] bool Has(int32_t iIndex) const { return iIndex < mCount; }
    [[nodiscard]] bool Failed() const { return mFailed; }
    [[nodiscard]] const Result& GetFailure() const { return mFailure; }

    /// A number, infinities included.
    void Number(int32_t iIndex, double& oValue) {
        // On failure the output is left as it was, so a caller's default survives here and in the
        // other checks.
        if (!mFailed && PrivIsNumber(mParameters[iIndex])) {
            oValue = mParameters[iIndex].mNumber;
        }
    }
    void NonNegative(int32_t iIndex, double& oValue) {
        PrivChecked(iIndex, oValue, [](double x) { return x >= 0.0; });
    }
    void Positive(int32_t iIndex, double& oValue) {
        PrivChecked(iIndex, oValue, [](double x) { return x > 0.0; });
    }
    void Probability(int32_t iIndex, double& oValue) {
        PrivChecked(iIndex, oValue, [](double x) { return x >= 0.0 && x <= 1.0; });
    }
    /// Two numbers, the second greater than the first.
    void Bounds(int32_t iMin, int32_t iMax, double& oMin, double& oMax) {
        // Both types are checked before the values are compared, so a non-number in either place
        // gives the type error rather than the domain error.
        if (mFailed || !PrivIsNumber(mParameters[iMin]) || !PrivIsNumber(mParameters[iMax])) {
            return;
        }
        // Written as a negated "greater than" so that NaN in either bound fails as well as equal
        // or reversed bounds.
        if (!(mParameters[iMax].mNumber > mParameters[iMin].mNumber)) {
            PrivFail(zo_UDistnFunctions::kErrorDomain);
            return;
        }
        oMin = mParameters[iMin].mNumber;
        oMax = mParameters[iMax].mNumber;
    }
    /// A whole number of at least iLeast that a 32-bit integer holds.
    void Whole(int32_t iIndex, double iLeast, int32_t& oValue) {
        // Goes through a local double because the range has to be proved before the cast:
        // converting an out-of-range double to an integer is undefined. 3000000000 is whole but
        // above 2147483647, so it ends as a domain error, as do 2.5, NaN and the infinities.
        double value = 0.0;
        PrivChecked(iIndex, value, [iLeast](double x) {
            return x == std::trunc(x) && x >= iLeast && x >= std::numeric_limits<int32_t>::min() &&
                   x <= std::numeric_limits<int32_t>::max();
        });
        if (!mFailed) {
            oValue = static_cast<int32_t>(value);
        }
    }
    // For rules that span several parameters or come from the point's own reader. It keeps an
    // earlier failure if there is one.
    void Fail(int32_t iCode) { PrivFail(iCode); }

private:
    // More than a test: a non-number is recorded as the reader's failure.
    bool PrivIsNumber(const Arg& iArgument) {
        if (iArgument.mKind != Arg::EKind::kNumber) {
            PrivFail(zo_UDistnFunctions::kErrorIncompatibleTypes);
            return false;
        }
        return true;
    }
    // Type comes first, then the value rule. The rules passed in are comparisons that are false
    // for NaN, so NaN gives a domain error here, while Number lets it through.
    template <typename Accepts> void PrivChecked(int32_t iIndex, double& oValue, Accepts iAccepts) {
        if (mFailed || !PrivIsNumber(mParameters[iIndex])) {
            return;
        }
        if (!iAccepts(mParameters[iIndex].mNumber)) {
            PrivFail(zo_UDistnFunctions::kErrorDomain);
            return;
        }
        oValue = mParameters[iIndex].mNumber;
    }
    void PrivFail(int32_t iCode) {
        // Only the first failure counts, which makes the order of the reads in PrivEvaluate decide
        // the error that the user sees.
        if (!mFailed) {
            mFailed = true;
            mFailure = PrivError(iCode);
        }
    }

    const Arg* mParameters;
    int32_t mCount;
    // A separate flag is needed because an untouched mFailure is a default result and does not
    // look like an error.
    bool mFailed = false;
    Result mFailure;
};

// The point is x for the cumulative and density kinds and p for the quantile; a random draw
// ignores it.
Result PrivAsk(const zan_LDistribution<double>& iDistribution, Kind iKind, double iPoint) {
    switch (iKind) {
    case Kind::kCumulative:
        return PrivNumber(iDistribution.Cumulative(iPoint));
    case Kind::kDensity:
        return PrivNumber(iDistribution.Density(iPoint));
    case Kind::kQuantile:
        return PrivNumber(iDistribution.Quantile(iPoint));
    case Kind::kRandom:
        return PrivNumber(iDistribution.Random());
    }
    // Reached only by a kind outside the four cases.
    return PrivError(0);
}

/// Reads the family's parameters, then the point, applies the special cases and asks the distribution.
Result PrivEvaluate(Family iFamily, Kind iKind, const Arg* iArguments, int32_t iCount) {
    // Every kind but the random draw has x or p as its first argument, so the parameters start one
    // later. For normalQuantile(0.5, 10, 2) the reader sees two parameters, 10 at index 0 and 2 at
    // index 1, the same indexes as in randomNormal(10, 2).
    const bool hasPoint = iKind != Kind::kRandom;
    PrivReader read(iArguments + (hasPoint ? 1 : 0), iCount - (hasPoint ? 1 : 0));
    // Reads x or p after the parameters; true when it is acceptable.
    double point = 0.0;
    const auto readPoint = [&]() {
        // Bad parameters win over a bad point, which is not even looked at then. A random draw has
        // no point, so only its parameters decide.
        if (read.Failed() || !hasPoint) {
            return !read.Failed();
        }
        // The main reader begins after the point, so the point gets a reader of its own over the
        // one argument.
        PrivReader pointReader(iArguments, 1);
        if (iKind == Kind::kQuantile) {
            pointReader.Probability(0, point);
        } else {
            pointReader.Number(0, point);
        }
        if (pointReader.Failed()) {
            // Copied into the main reader so that the single return at the end reports parameter
            // and point failures alike.
            read.Fail(pointReader.GetFailure().mErrorCode);
            return false;
        }
        return true;
    };

    switch (iFamily) {
    case Family::kNormal: {
        double mean = 0.0, sd = 1.0;
        // The deviation is read before the mean, so if both are bad the deviation's error is the
        // one reported. Zero is accepted here and handled below.
        if (read.Has(1))
            read.NonNegative(1, sd);
        if (read.Has(0))
            read.Number(0, mean);
        if (!readPoint())
            break;
        // With no spread all the mass sits at the mean. The cumulative steps from 0 to 1 there,
        // the mean included: for mean 5, x = 4.9 gives 0 and x = 5 gives 1. The density is
        // infinite at the mean and 0 elsewhere, and a quantile for any p, like a random draw, is
        // the mean itself.
        if (sd == 0.0) {
            switch (iKind) {
            case Kind::kCumulative:
                return PrivNumber(point < mean ? 0.0 : 1.0);
            case Kind::kDensity:
                return PrivNumber(point == mean ? HUGE_VAL : 0.0);
            default:
                return PrivNumber(mean);
            }
        }
        // Only the density refuses an infinite mean or deviation; the other kinds pass them on to
        // the distribution.
        if (iKind == Kind::kDensity && !(std::isfinite(mean) && std::isfinite(sd))) {
            return PrivError(zo_UDistnFunctions::kErrorDomain);
        }
        return PrivAsk(zan_CNormalDistribution(mean, sd), iKind, point);
    }
    case Family::kUniformLattice: {
        double min = 0.0, max = 0.0;
        int32_t count = 0;
        // The count is optional but must be at least 2 when given.
        if (read.Has(2))
            read.Whole(2, 2.0, count);
        read.Bounds(0, 1, min, max);
        if (!readPoint())
            break;
        // Without a count the default follows the width of the range: 1 to 6 gives floor(5) + 1 =
        // 6 points, and 0 to 0.5 gives 1, raised to the minimum of 2. An infinite or huge width is
        // held at the largest 32-bit integer before the cast.
        if (!read.Has(2)) {
            const double n = std::floor(max - min) + 1.0;
            count = n < 2.0 ? 2
                            : (n > std::numeric_limits<int32_t>::max() ? std::numeric_limits<int32_t>::max()
                                                                       : static_cast<int32_t>(n));
        }
        return PrivAsk(zan_CUniformLatticeDistribution(min, max, count), iKind, point);
    }
    case Family::kBinomial: {
        int32_t trials = 0;
        double p = 0.5, min = 0.0, max = 0.0;
        read.Whole(0, 1.0, trials);
        // A minimum and maximum are checked as a pair; a minimum alone only has to be a number, as
        // its maximum is derived below.
        if (read.Has(3)) {
            read.Bounds(2, 3, min, max);
        } else if (read.Has(2)) {
            read.Number(2, min);
        }
        if (read.Has(1))
            read.Probability(1, p);
        if (!readPoint())
            break;
        // Has to wait until the reads have succeeded, since it needs a valid number of trials.
        // With 10 trials and a minimum of 3 the range becomes 3 to 13.
        if (!read.Has(3)) {
            max = min + trials;
        }
        return PrivAsk(zan_CBinomialDistribution(min, max, trials, p), iKind, point);
    }
    case Family::kT: {
        double df = 0.0, center = 0.0, scale = 1.0;
        if (read.Has(2))
            read.Positive(2, scale);
        if (read.Has(1))
            read.Number(1, center);
        // The degrees of freedom are required and need not be whole: 2.5 is accepted.
        read.Positive(0, df);
        if (!readPoint())
            break;
        return PrivAsk(zan_CTDistribution(df, center, scale), iKind, point);
    }
    case Family::kGamma:
    case Family::kChiSquare: {
        // For the chi-square family this holds the degrees of freedom, which become a gamma shape
        // only at the end.
        double shape = 0.0, scale = 1.0, min = 0.0;
        if (read.Has(2))
            read.Number(2, min);
        if (read.Has(1))
            read.Positive(1, scale);
        read.Positive(0, shape);
        if (!readPoint())
            break;
        if (iFamily == Family::kGamma) {
            return PrivAsk(zan_CGammaDistribution(shape, scale, min), iKind, point);
        }
        // The limit is on the density alone: 0.5 degrees of freedom is a domain error for
        // chiSquareDensity but goes through for the cumulative, quantile and random draw.
        if (iKind == Kind::kDensity && (shape < 1.0 || !std::isfinite(shape))) {
            return PrivError(zo_UDistnFunctions::kErrorDomain);
        }
        // Chi-square with k degrees of freedom is a gamma of shape k / 2 and scale 2, stretched
        // here by the user's scale. 4 degrees and scale 1 give shape 2 and scale 2.
        return PrivAsk(zan_CGammaDistribution(shape / 2.0, 2.0 * scale, min), iKind, point);
    }
    case Family::kExponential: {
        double scale = 1.0, min = 0.0;
        if (read.Has(1))
            read.Number(1, min);
        if (read.Has(0))
            read.Positive(0, scale);
        if (!readPoint())
            break;
        return PrivAsk(zan_CExponentialDistribution(scale, min), iKind, point);
    }
    case Family::kBeta: {
        double p = 0.0, q = 0.0, min = 0.0, max = 1.0;
        // The range is 0 to 1 by default. A minimum alone moves it without changing its length, so
        // a minimum of 5 means 5 to 6.
        if (read.Has(3)) {
            read.Bounds(2, 3, min, max);
        } else if (read.Has(2)) {
            read.Number(2, min);
            max = min + 1.0;
        }
        read.Positive(1, q);
        read.Positive(0, p);
        if (!readPoint())
            break;
        return PrivAsk(zan_CBetaDistribution(p, q, min, max), iKind, point);
    }
    case Family::kF: {
        double numerator = 0.0, denominator = 0.0, scale = 1.0, min = 0.0;
        if (read.Has(3))
            read.Number(3, min);
        if (read.Has(2))
            read.Positive(2, scale);
        // Both degrees of freedom are required, so they are read without asking Has, the
        // denominator first.
        read.Positive(1, denominator);
        read.Positive(0, numerator);
        if (!readPoint())
            break;
        return PrivAsk(zan_CFDistribution(numerator, denominator, scale, min), iKind, point);
    }
    case Family::kUniform: {
        double min = 0.0, max = 1.0;
        // One argument is the lower bound of a range of length 1: randomUniform(5) draws from 5 to
        // 6, and no argument at all means 0 to 1.
        if (read.Has(1)) {
            read.Bounds(0, 1, min, max);
        } else if (read.Has(0)) {
            read.Number(0, min);
            max = min + 1.0;
        }
        if (!readPoint())
            break;
        return PrivAsk(zan_CUniformDistribution(min, max), iKind, point);
    }
    case Family::kGeometric: {
        double p = 0.5, scale = 1.0, min = 0.0;
        if (read.Has(2))
            read.Number(2, min);
        if (read.Has(1))
            read.Positive(1, scale);
        if (read.Has(0)) {
            read.Probability(0, p);
            // Probability accepts both ends, but this family needs p strictly between them, so 0
            // and 1 are turned into domain errors here.
            if (!read.Failed() && (p == 0.0 || p == 1.0)) {
                read.Fail(zo_UDistnFunctions::kErrorDomain);
            }
        }
        if (!readPoint())
            break;
        return PrivAsk(zan_CGeometricDistribution(p, scale, min), iKind, point);
    }
    case Family::kCauchy: {
        double mode = 0.0, scale = 1.0;
        if (read.Has(1))
            read.Positive(1, scale);
        if (read.Has(0))
            read.Number(0, mode);
        if (!readPoint())
            break;
        return PrivAsk(zan_CCauchyDistribution(mode, scale), iKind, point);
    }
    case Family::kPoisson: {
        // These defaults serve calls that leave the parameters out, such as randomPoisson() with
        // mean 1.
        double lambda = 1.0, scale = 1.0, min = 0.0;
        if (read.Has(2))
            read.Number(2, min);
        if (read.Has(1))
            read.Positive(1, scale);
        if (read.Has(0))
            read.Positive(0, lambda);
        if (!readPoint())
            break;
        return PrivAsk(zan_CPoissonDistribution(lambda, scale, min), iKind, point);
    }
    case Family::kHyperGeom: {
        int32_t population = 0, successes = 0, sample = 0;
        // Minus infinity as the least value leaves only the whole-number and 32-bit checks;
        // negative values are caught below, after all three reads. A non-number in a later place
        // is therefore reported ahead of a negative number in an earlier one.
        read.Whole(0, -HUGE_VAL, population);
        read.Whole(1, -HUGE_VAL, successes);
        read.Whole(2, -HUGE_VAL, sample);
        // Zero is allowed for all three. Neither the successes nor the sample may exceed the
        // population: a sample of 21 from 20 is a domain error.
        if (!read.Failed() && (population < 0 || successes < 0 || sample < 0 || successes > population ||
                               sample > population)) {
            read.Fail(zo_UDistnFunctions::kErrorDomain);
        }
        if (!readPoint())
            break;
        return PrivAsk(zan_CHyperGeomDistribution(population, successes, sample), iKind, point);
    }
    }
    // Each break above follows a failed readPoint, so the reader holds an error by now.
    return read.GetFailure();
}

} // namespace

const std::array<zo_SDistnFunctionInfo, zo_UDistnFunctions::kFunctionCount>& zo_UDistnFunctions::GetTable() {
    return kTable;
}

// The comparison is exact, case included, and the name must not be null. The result is the row
// index that Evaluate takes; Evaluate answers the -1 of an unknown name with an error.
int32_t zo_UDistnFunctions::FindByName(const char* iName) {
    for (int32_t i = 0; i < kFunctionCount; ++i) {
        if (std::strcmp(kTable[i].mName, iName) == 0) {
            return i;
        }
    }
    return -1;
}

zo_SDistnResult zo_UDistnFunctions::Evaluate(int32_t iIndex, const zo_SDistnArgument* iArguments,
                                             int32_t iCount) {
    if (iIndex < 0 || iIndex >= kFunctionCount) {
        return PrivError(0);
    }
    const zo_SDistnFunctionInfo& info = kTable[iIndex];
    // The first missing or error argument from the left decides the result before any other check.
    // The result carries its position rather than a value, counting the point as 0.
    for (int32_t i = 0; i < iCount; ++i) {
        if (iArguments[i].mKind == Arg::EKind::kMissing || iArguments[i].mKind == Arg::EKind::kError) {
            Result result;
            result.mKind = Result::EKind::kArgument;
            result.mArgumentIndex = i;
            return result;
        }
    }
    // Guards the read of the point. The upper limits and the required parameters of the table row
    // are not checked here, so the caller must already have held the count to the row's range.
    if (info.mKind != Kind::kRandom && iCount < 1) {
        return PrivError(kErrorArgumentCount);
    }
    return PrivEvaluate(info.mFamily, info.mKind, iArguments, iCount);
}
