#!/usr/bin/env python3
"""Writes TTailReference.inc and TMeanReference.inc: Student t reference values for the t tests and the
mean estimates. Run once by hand beside this file (python3-mpmath, python3-scipy): python3 t_reference.py

The values come from mpmath at 40 digits; scipy's t.cdf agrees to 1e-12, and its t.ppf (scipy 1.10) is
only good to about 2e-9, so quantiles are found by root finding on the mpmath distribution function.
"""
import math
import sys

import mpmath as mp
from scipy import stats

mp.mp.dps = 40


class T:
    """Student's t with df degrees of freedom, in mpmath."""

    @staticmethod
    def cdf(t, df):
        t, df = mp.mpf(t), mp.mpf(df)
        p = mp.betainc(df / 2, mp.mpf(1) / 2, 0, df / (df + t * t), regularized=True) / 2
        return float(1 - p if t > 0 else p)

    @staticmethod
    def sf(t, df):
        return T.cdf(-t, df)

    @staticmethod
    def ppf(p, df):
        start = stats.t.ppf(p, df)
        f = lambda t: mp.betainc(mp.mpf(df) / 2, mp.mpf(1) / 2, 0, df / (df + t * t), regularized=True) / 2 - (1 - mp.mpf(p))
        return float(mp.findroot(f, mp.mpf(start)))


HEADER = "// Written by t_reference.py (mpmath %s); do not edit.\n" % mp.__version__
sys.stdout = open("TTailReference.inc", "w")
print(HEADER, end="")

# Lower tail P(T <= t): df, t, p.
print("constexpr STailCase kTailCases[] = {")
for df in (1, 2, 4, 10, 19, 7.5, 2.5, 33.103093, 1.5, 250):
    for t in (-11.62, -2.228, -0.5, 0.0, 0.75, 2.228, 4.242640687119285):
        print("    {%r, %r, %.17g}," % (float(df), t, T.cdf(t, df)))
print("};")

sys.stdout.close()
sys.stdout = open("TMeanReference.inc", "w")
print(HEADER, end="")

# One-sample test from summaries: n, mean, sd, mu0 -> se, t, df, p (two-sided), p less, p greater.
print("constexpr SMeanTestCase kMeanTestCases[] = {")
for n, m, s, mu0 in ((20, 0.5, 1, 0), (5, 3, math.sqrt(2.5), 0), (4, 7.5, math.sqrt(5 / 3), 0),
                     (12, 98.2, 0.7, 98.6), (40, 10.3, 2.5, 10), (2, 1.5, 0.25, 2)):
    se = s / math.sqrt(n)
    t = (m - mu0) / se
    df = n - 1
    lower = T.cdf(t, df)
    print("    {%d, %r, %r, %r, %.17g, %.17g, %d, %.17g, %.17g, %.17g}," %
          (n, m, s, mu0, se, t, df, 2 * min(lower, 1 - lower), lower, T.sf(t, df)))
print("};")

# Interval from summaries: n, mean, sd, confidence % -> se, critical t, lower, upper.
print("constexpr SMeanEstimateCase kMeanEstimateCases[] = {")
for n, m, s, c in ((20, 0.5, 1, 95), (5, 3, math.sqrt(2.5), 95), (20, 0.5, 1, 90), (4, 7.5, math.sqrt(5 / 3), 99),
                   (31, -2.0, 4.5, 80), (2, 10, 2, 50)):
    se = s / math.sqrt(n)
    q = T.ppf((1 + c / 100) / 2, n - 1)
    print("    {%d, %r, %r, %r, %.17g, %.17g, %.17g, %.17g}," % (n, m, s, float(c), se, q, m - q * se, m + q * se))
print("};")
sys.stdout.close()
