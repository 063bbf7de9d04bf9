// zan_USpecialFunctions.h - the special functions behind the distributions, over Boost.Math.
#pragma once

#include <cstdint>

// Every function here is computed by Boost.Math under one error policy (zan_MathPolicy, in the .cpp):
// nothing throws. Where an argument lies outside a routine's domain the routine answers 0, as the classic
// routines of these names do; the distributions test their own edges before calling. Degrees of freedom,
// shapes and rates are real numbers. Callers never pass NaN.

/// The standard normal cumulative probability.
[[nodiscard]] double zan_Ndtr(double iZ);
/// The standard normal quantile of p in (0, 1).
[[nodiscard]] double zan_Ndtri(double iP);
/// Student's t cumulative probability with df degrees of freedom (df > 0, +inf allowed).
[[nodiscard]] double zan_Stdtr(double iDF, double iT);
/// Student's t quantile of p in (0, 1).
[[nodiscard]] double zan_Stdtri(double iDF, double iP);
/// Student's t density.
[[nodiscard]] double zan_StudentDensity(double iDF, double iT);
/// The F cumulative probability at x >= 0.
[[nodiscard]] double zan_Fdtr(double iNumeratorDF, double iDenominatorDF, double iX);
/// The F upper-tail probability P(F > x) at x >= 0, accurate in the far tail (1 at x = 0).
[[nodiscard]] double zan_Fdtrc(double iNumeratorDF, double iDenominatorDF, double iX);
/// The F lower-tail quantile of p in (0, 1).
[[nodiscard]] double zan_Fdtri(double iNumeratorDF, double iDenominatorDF, double iP);
/// The F density at x >= 0 (+inf at 0 when the numerator df is below 2).
[[nodiscard]] double zan_FDensity(double iNumeratorDF, double iDenominatorDF, double iX);
/// The regularised lower incomplete gamma function P(a, x).
[[nodiscard]] double zan_Igam(double iA, double iX);
/// The regularised upper incomplete gamma function Q(a, x) = 1 - P(a, x), accurate in the far tail.
[[nodiscard]] double zan_Igamc(double iA, double iX);
/// The inverse of P(a, x) in x for a lower-tail probability p in (0, 1).
[[nodiscard]] double zan_IgamInverse(double iA, double iP);
/// The standard gamma density of shape a at x >= 0.
[[nodiscard]] double zan_GammaDensity(double iA, double iX);
/// The regularised incomplete beta function I_x(a, b).
[[nodiscard]] double zan_Incbet(double iA, double iB, double iX);
/// The inverse of I_x(a, b) in x for p in (0, 1).
[[nodiscard]] double zan_Incbi(double iA, double iB, double iP);
/// The standard beta density on [0, 1].
[[nodiscard]] double zan_BetaDensity(double iA, double iB, double iX);
/// ln |Gamma(x)|.
[[nodiscard]] double zan_Lgam(double iX);
/// Gamma(x) (+inf above about 171.6).
[[nodiscard]] double zan_Gamma(double iX);
/// Binomial cumulative probability: the sum over j <= k of C(n, j) p^j (1 - p)^(n - j); 0 for k < 0, 1
/// for k >= n.
[[nodiscard]] double zan_Bdtr(double iK, double iTrials, double iP);
/// Binomial upper-tail probability P(X > k), accurate in the far tail: 1 for k < 0, 0 for k >= n.
[[nodiscard]] double zan_Bdtrc(double iK, double iTrials, double iP);
/// The binomial success probability p at which the probability of at most k successes in n trials is y:
/// 1 - I_y(n - k, k + 1) inverted (0 <= k < n whole, y in [0, 1]).
[[nodiscard]] double zan_Bdtri(double iK, double iTrials, double iY);
/// Binomial probability of exactly k successes (k whole, 0 <= k <= n).
[[nodiscard]] double zan_BinomialDensity(double iK, double iTrials, double iP);
/// Poisson cumulative probability of at most k events with mean lambda; 0 for k < 0.
[[nodiscard]] double zan_Pdtr(double iK, double iLambda);
/// Poisson probability of exactly k events (k whole, k >= 0).
[[nodiscard]] double zan_PoissonDensity(double iK, double iLambda);
/// Hypergeometric probability of k successes in a sample of n from N holding S successes; 0 outside the
/// support.
[[nodiscard]] double zan_HyperGeomDensity(int64_t iK, int32_t iPopulation, int32_t iSuccesses,
                                          int32_t iSample);
/// Hypergeometric cumulative probability of at most k successes.
[[nodiscard]] double zan_HyperGeomCumulative(int64_t iK, int32_t iPopulation, int32_t iSuccesses,
                                             int32_t iSample);
