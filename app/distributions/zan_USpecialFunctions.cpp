// zan_USpecialFunctions.cpp - the special functions behind the distributions, over Boost.Math.
#include "zan_USpecialFunctions.h"

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>

#include <algorithm>
#include <cmath>

namespace {

/// The one error policy of the distributions: every error is ignored (domain errors give NaN, which the
/// wrappers turn into 0; overflow gives infinity), and doubles are computed as doubles.
using zan_MathPolicy = boost::math::policies::policy<
    boost::math::policies::domain_error<boost::math::policies::ignore_error>,
    boost::math::policies::pole_error<boost::math::policies::ignore_error>,
    boost::math::policies::overflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::underflow_error<boost::math::policies::ignore_error>,
    boost::math::policies::denorm_error<boost::math::policies::ignore_error>,
    boost::math::policies::evaluation_error<boost::math::policies::ignore_error>,
    boost::math::policies::rounding_error<boost::math::policies::ignore_error>,
    boost::math::policies::indeterminate_result_error<boost::math::policies::ignore_error>,
    boost::math::policies::promote_float<false>, boost::math::policies::promote_double<false>>;

using Normal = boost::math::normal_distribution<double, zan_MathPolicy>;
using StudentT = boost::math::students_t_distribution<double, zan_MathPolicy>;
using FisherF = boost::math::fisher_f_distribution<double, zan_MathPolicy>;
using Binomial = boost::math::binomial_distribution<double, zan_MathPolicy>;
using Poisson = boost::math::poisson_distribution<double, zan_MathPolicy>;
using HyperGeom = boost::math::hypergeometric_distribution<double, zan_MathPolicy>;

/// A domain error's NaN becomes the classic routines' 0.
double PrivOrZero(double iValue) {
    // Only NaN is replaced. An infinity passes through, so overflow still reaches the caller as
    // infinity.
    return std::isnan(iValue) ? 0.0 : iValue;
}

} // namespace

double zan_Ndtr(double iZ) {
    // Uses Phi(z) = erfc(-z / sqrt 2) / 2. For a very negative z, erfc yields the small tail
    // directly, where 1 - Phi(-z) would round to 0. At z = 0 this is 0.5 * 1 = 0.5.
    return PrivOrZero(0.5 * boost::math::erfc(-iZ / std::sqrt(2.0), zan_MathPolicy()));
}

double zan_Ndtri(double iP) {
    // The test is written as a negated "inside", so NaN is refused too. At p = 0 and p = 1 the
    // true quantile is infinite, but the answer here is 0, so a caller that needs the infinite
    // ends must handle them first.
    if (!(iP > 0.0 && iP < 1.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::quantile(Normal(0.0, 1.0), iP));
}

double zan_Stdtr(double iDF, double iT) {
    if (!(iDF > 0.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::cdf(StudentT(iDF), iT));
}

double zan_Stdtri(double iDF, double iP) {
    if (!(iDF > 0.0) || !(iP > 0.0 && iP < 1.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::quantile(StudentT(iDF), iP));
}

double zan_StudentDensity(double iDF, double iT) {
    if (!(iDF > 0.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::pdf(StudentT(iDF), iT));
}

double zan_Fdtr(double iNumeratorDF, double iDenominatorDF, double iX) {
    if (!(iNumeratorDF > 0.0 && iDenominatorDF > 0.0) || !(iX >= 0.0)) {
        return 0.0;
    }
    // The limit at infinity is answered before Boost is called, because a domain error there would
    // come out of PrivOrZero as 0 instead of 1.
    if (std::isinf(iX)) {
        return 1.0;
    }
    return PrivOrZero(boost::math::cdf(FisherF(iNumeratorDF, iDenominatorDF), iX));
}

double zan_Fdtrc(double iNumeratorDF, double iDenominatorDF, double iX) {
    if (!(iNumeratorDF > 0.0 && iDenominatorDF > 0.0) || !(iX >= 0.0)) {
        return 0.0;
    }
    if (std::isinf(iX)) {
        return 0.0;
    }
    // The complement asks Boost for the upper tail itself. Computing 1 - zan_Fdtr would give 0
    // once the tail drops below the rounding of a double near 1.
    return PrivOrZero(boost::math::cdf(boost::math::complement(FisherF(iNumeratorDF, iDenominatorDF), iX)));
}

double zan_Fdtri(double iNumeratorDF, double iDenominatorDF, double iP) {
    if (!(iNumeratorDF > 0.0 && iDenominatorDF > 0.0) || !(iP > 0.0 && iP < 1.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::quantile(FisherF(iNumeratorDF, iDenominatorDF), iP));
}

double zan_FDensity(double iNumeratorDF, double iDenominatorDF, double iX) {
    if (!(iNumeratorDF > 0.0 && iDenominatorDF > 0.0) || !(iX >= 0.0) || std::isinf(iX)) {
        return 0.0;
    }
    // Near 0 the density goes like x^(d/2 - 1), where d is the numerator df. It is therefore
    // infinite for d < 2, exactly 1 for d = 2 and 0 for larger d, whatever the denominator df.
    if (iX == 0.0) {
        if (iNumeratorDF < 2.0) {
            return HUGE_VAL;
        }
        return iNumeratorDF == 2.0 ? 1.0 : 0.0;
    }
    return PrivOrZero(boost::math::pdf(FisherF(iNumeratorDF, iDenominatorDF), iX));
}

double zan_Igam(double iA, double iX) {
    if (!(iA > 0.0) || !(iX >= 0.0)) {
        return 0.0;
    }
    if (std::isinf(iX)) {
        return 1.0;
    }
    return PrivOrZero(boost::math::gamma_p(iA, iX, zan_MathPolicy()));
}

double zan_Igamc(double iA, double iX) {
    if (!(iA > 0.0) || !(iX >= 0.0)) {
        return 0.0;
    }
    if (std::isinf(iX)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::gamma_q(iA, iX, zan_MathPolicy()));
}

double zan_IgamInverse(double iA, double iP) {
    if (!(iA > 0.0) || !(iP > 0.0 && iP < 1.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::gamma_p_inv(iA, iP, zan_MathPolicy()));
}

double zan_GammaDensity(double iA, double iX) {
    if (!(iA > 0.0) || !(iX >= 0.0) || std::isinf(iX)) {
        return 0.0;
    }
    // The density x^(a-1) e^(-x) / Gamma(a) is settled by hand at 0: infinite for a < 1, 1 for a =
    // 1 (the exponential case) and 0 for a > 1.
    if (iX == 0.0) {
        if (iA < 1.0) {
            return HUGE_VAL;
        }
        return iA == 1.0 ? 1.0 : 0.0;
    }
    // The derivative of P(a, x) in x is the standard gamma density, so no separate formula is
    // needed.
    return PrivOrZero(boost::math::gamma_p_derivative(iA, iX, zan_MathPolicy()));
}

double zan_Incbet(double iA, double iB, double iX) {
    if (!(iA > 0.0 && iB > 0.0) || !(iX >= 0.0 && iX <= 1.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::ibeta(iA, iB, iX, zan_MathPolicy()));
}

double zan_Incbi(double iA, double iB, double iP) {
    // Unlike the normal, t, F and gamma quantiles above, p = 0 and p = 1 are accepted, because the
    // beta support is bounded and its end quantiles are the finite values 0 and 1.
    if (!(iA > 0.0 && iB > 0.0) || !(iP >= 0.0 && iP <= 1.0)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::ibeta_inv(iA, iB, iP, zan_MathPolicy()));
}

double zan_BetaDensity(double iA, double iB, double iX) {
    if (!(iA > 0.0 && iB > 0.0) || !(iX >= 0.0 && iX <= 1.0)) {
        return 0.0;
    }
    if (iX == 0.0 || iX == 1.0) {
        // At either end only one power of x^(a-1) (1-x)^(b-1) can vanish or blow up: a decides at
        // 0, b at 1. With a = 0.5 and b = 3 the density is infinite at 0 and 0 at 1.
        const double shape = iX == 0.0 ? iA : iB;
        if (shape < 1.0) {
            return HUGE_VAL;
        }
        if (shape > 1.0) {
            return 0.0;
        }
        // A shape of 1 at its own end: the density there is b (or a).
        return iX == 0.0 ? iB : iA;
    }
    return PrivOrZero(boost::math::ibeta_derivative(iA, iB, iX, zan_MathPolicy()));
}

double zan_Lgam(double iX) {
    return boost::math::lgamma(iX, zan_MathPolicy());
}

double zan_Gamma(double iX) {
    return PrivOrZero(boost::math::tgamma(iX, zan_MathPolicy()));
}

double zan_Bdtr(double iK, double iTrials, double iP) {
    if (!(iTrials >= 1.0) || !(iP >= 0.0 && iP <= 1.0)) {
        return 0.0;
    }
    // Flooring comes before the range tests, so a fractional k counts the whole successes up to
    // it: 2.7 acts as 2, and -0.5 becomes -1 and gives probability 0.
    const double k = std::floor(iK);
    if (k < 0.0) {
        return 0.0;
    }
    if (k >= iTrials) {
        return 1.0;
    }
    return PrivOrZero(boost::math::cdf(Binomial(iTrials, iP), k));
}

double zan_Bdtrc(double iK, double iTrials, double iP) {
    if (!(iTrials >= 1.0) || !(iP >= 0.0 && iP <= 1.0)) {
        return 0.0;
    }
    const double k = std::floor(iK);
    // The end answers mirror those of zan_Bdtr, so the two add up to 1 there. Arguments refused
    // above give 0 from both.
    if (k < 0.0) {
        return 1.0;
    }
    if (k >= iTrials) {
        return 0.0;
    }
    return PrivOrZero(boost::math::cdf(boost::math::complement(Binomial(iTrials, iP), k)));
}

double zan_Bdtri(double iK, double iTrials, double iY) {
    const double k = std::floor(iK);
    if (!(k >= 0.0 && k < iTrials) || !(iY >= 0.0 && iY <= 1.0)) {
        return 0.0;
    }
    // P(X <= k) equals I_(1-p)(n - k, k + 1), so the inverse yields 1 - p, and subtracting from 1
    // gives p. For k = 0, n = 2, y = 0.25, I_x(2, 1) = x^2 gives x = 0.5 and p = 0.5; as a check,
    // (1 - 0.5)^2 = 0.25.
    return 1.0 - zan_Incbi(iTrials - k, k + 1.0, iY);
}

double zan_BinomialDensity(double iK, double iTrials, double iP) {
    // k is not floored here, unlike in the cumulative forms, so the caller must pass a whole
    // number.
    if (!(iTrials >= 1.0) || !(iP >= 0.0 && iP <= 1.0) || !(iK >= 0.0 && iK <= iTrials)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::pdf(Binomial(iTrials, iP), iK));
}

double zan_Pdtr(double iK, double iLambda) {
    if (!(iLambda > 0.0)) {
        return 0.0;
    }
    const double k = std::floor(iK);
    if (k < 0.0) {
        return 0.0;
    }
    // Only +infinity can get this far, as -infinity was caught by the test for k < 0.
    if (std::isinf(k)) {
        return 1.0;
    }
    // The Poisson sum up to k equals the upper incomplete gamma Q(k + 1, lambda), so the cost does
    // not come from adding k terms. For k = 0 it is Q(1, lambda) = e^(-lambda).
    return PrivOrZero(boost::math::gamma_q(k + 1.0, iLambda, zan_MathPolicy()));
}

double zan_PoissonDensity(double iK, double iLambda) {
    if (!(iLambda > 0.0) || !(iK >= 0.0) || std::isinf(iK)) {
        return 0.0;
    }
    return PrivOrZero(boost::math::pdf(Poisson(iLambda), iK));
}

namespace {

// Finds the smallest and largest possible success counts. On false the outputs stay unset, so
// callers must test the result before reading them.
bool PrivHyperGeomSupport(int32_t iPopulation, int32_t iSuccesses, int32_t iSample, int64_t& oLow,
                          int64_t& oHigh) {
    if (iPopulation < 1 || iSuccesses < 0 || iSuccesses > iPopulation || iSample < 0 ||
        iSample > iPopulation) {
        return false;
    }
    // The sample must hold successes once the failures run out: N = 10, S = 5, n = 8 leaves at
    // least 8 + 5 - 10 = 3. The sum is taken in 64 bits because n + S can exceed int32_t.
    oLow = std::max<int64_t>(0, static_cast<int64_t>(iSample) + iSuccesses - iPopulation);
    oHigh = std::min(iSuccesses, iSample);
    return true;
}

} // namespace

namespace {

// Above this population Boost's exact hypergeometric forms grow slow (prime factorisations up to N); the
// probability is then taken as a ratio of binomial probabilities at p = n / N, in which the powers of p
// cancel: C(S, k) C(N - S, n - k) / C(N, n) = b(k; S, p) b(n - k; N - S, p) / b(n; N, p).
constexpr int32_t kExactHyperGeomPopulation = 170;

double PrivHyperGeomRatio(int64_t iK, int32_t iPopulation, int32_t iSuccesses, int32_t iSample) {
    // With p = n / N the divisor c is a binomial probability at its own mean, which keeps it well
    // away from 0. For N = 4, S = 2, n = 2, k = 1: p = 0.5, a = b = 0.5, c = 0.375, giving 2/3,
    // the same as 2 * 2 / 6.
    const double p = static_cast<double>(iSample) / iPopulation;
    const double a = boost::math::pdf(Binomial(iSuccesses, p), static_cast<double>(iK));
    const double b = boost::math::pdf(Binomial(static_cast<double>(iPopulation) - iSuccesses, p),
                                      static_cast<double>(iSample - iK));
    const double c = boost::math::pdf(Binomial(iPopulation, p), static_cast<double>(iSample));
    return PrivOrZero(a * b / c);
}

} // namespace

double zan_HyperGeomDensity(int64_t iK, int32_t iPopulation, int32_t iSuccesses, int32_t iSample) {
    int64_t low, high;
    // The range test must precede the cast to unsigned below, where a negative k would wrap to a
    // huge count. The || order also keeps low and high from being read when unset.
    if (!PrivHyperGeomSupport(iPopulation, iSuccesses, iSample, low, high) || iK < low || iK > high) {
        return 0.0;
    }
    if (iPopulation > kExactHyperGeomPopulation) {
        return PrivHyperGeomRatio(iK, iPopulation, iSuccesses, iSample);
    }
    // Boost takes successes, sample, population, while this function takes the population first.
    // Swapping them would still compile.
    const HyperGeom distribution(static_cast<unsigned>(iSuccesses), static_cast<unsigned>(iSample),
                                 static_cast<unsigned>(iPopulation));
    return PrivOrZero(boost::math::pdf(distribution, static_cast<unsigned>(iK)));
}

double zan_HyperGeomCumulative(int64_t iK, int32_t iPopulation, int32_t iSuccesses, int32_t iSample) {
    int64_t low, high;
    if (!PrivHyperGeomSupport(iPopulation, iSuccesses, iSample, low, high) || iK < low) {
        return 0.0;
    }
    if (iK >= high) {
        return 1.0;
    }
    // Same boundary as in zan_HyperGeomDensity: a population of 170 is still exact, 171 uses the
    // ratio.
    if (iPopulation <= kExactHyperGeomPopulation) {
        const HyperGeom distribution(static_cast<unsigned>(iSuccesses), static_cast<unsigned>(iSample),
                                     static_cast<unsigned>(iPopulation));
        return PrivOrZero(boost::math::cdf(distribution, static_cast<unsigned>(iK)));
    }
    // Sum the shorter tail with the ratio of neighbouring probabilities, until the terms no longer count.
    const double population = iPopulation;
    const double successes = iSuccesses;
    const double sample = iSample;
    const double failures = population - successes;
    const double mean = sample * successes / population;
    double term = PrivHyperGeomRatio(iK, iPopulation, iSuccesses, iSample);
    double k = static_cast<double>(iK);
    // Moving away from the mean on either side, the probabilities keep shrinking, which is what
    // makes stopping early valid.
    if (k <= mean) {
        double sum = term;
        // A term below 1e-17 of the sum is too small to change a double. If the first term
        // underflowed to 0, the loop does not run and the result is 0.
        while (k > static_cast<double>(low) && term > sum * 1e-17) {
            // Steps from P(k) to P(k - 1), so k must be lowered only afterwards. For N = 200, S =
            // 100, n = 2, k = 1: P(1) = 0.5025, the factor is 1 * 99 / (100 * 2) = 0.495, P(0) =
            // 0.2487, and the sum is 0.7513.
            term *= k * (failures - sample + k) / ((successes - k + 1.0) * (sample - k + 1.0));
            k -= 1.0;
            sum += term;
        }
        return std::min(sum, 1.0);
    }
    // Starts at 0 rather than at term, because P(k) belongs to the lower side; the first amount
    // added is P(k + 1).
    double upper = 0.0;
    while (k < static_cast<double>(high)) {
        term *= (successes - k) * (sample - k) / ((k + 1.0) * (failures - sample + k + 1.0));
        k += 1.0;
        upper += term;
        if (term <= upper * 1e-17) {
            break;
        }
    }
    // The upper tail P(X > k) is turned into P(X <= k), with rounding kept from pushing the result
    // below 0.
    return std::max(0.0, 1.0 - upper);
}
