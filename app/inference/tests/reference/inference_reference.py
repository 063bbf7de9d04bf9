#!/usr/bin/env python3
"""Writes the reference tables of the two-sample, chi-square, proportion, ANOVA and regression kinds.
Run once by hand beside this file (python3-mpmath): python3 inference_reference.py

Distribution functions come from mpmath at 40 digits.
"""
import math
import sys

import mpmath as mp

mp.mp.dps = 40
HEADER = "// Written by inference_reference.py (mpmath %s); do not edit.\n" % mp.__version__


def t_cdf(t, df):
    t, df = mp.mpf(t), mp.mpf(df)
    p = mp.betainc(df / 2, mp.mpf(1) / 2, 0, df / (df + t * t), regularized=True) / 2
    return 1 - p if t > 0 else p


def t_ppf(p, df):
    f = lambda t: t_cdf(t, df) - mp.mpf(p)
    return mp.findroot(f, mp.mpf(2))


def t_sides(t, df):
    """(two-sided, less, greater)."""
    lower = t_cdf(t, df)
    return 2 * min(lower, 1 - lower), lower, 1 - lower


def chi2_sf(x, df):
    return mp.gammainc(mp.mpf(df) / 2, mp.mpf(x) / 2, mp.inf, regularized=True)


def f_sf(f, d1, d2):
    f, d1, d2 = mp.mpf(f), mp.mpf(d1), mp.mpf(d2)
    return mp.betainc(d2 / 2, d1 / 2, 0, d2 / (d2 + d1 * f), regularized=True)


def norm_cdf(z):
    return mp.ncdf(z)


def norm_ppf(p):
    return mp.findroot(lambda z: mp.ncdf(z) - mp.mpf(p), mp.mpf(0))


def g(x):
    return "%.17g" % float(x)


def open_table(name):
    sys.stdout = open(name, "w")
    print(HEADER, end="")


def close_table():
    sys.stdout.close()


# Two samples from summaries: n1, m1, s1, n2, m2, s2 -> se1, se2; unpooled t, df, p (3 sides);
# pooled t, df, sp, p (not equal to).
open_table("CompareMeansReference.inc")
print("constexpr SCompareMeansCase kCompareMeansCases[] = {")
for n1, m1, s1, n2, m2, s2 in ((20, 100, 10, 20, 110, 15), (5, 3, 1, 10, 5, 2), (12, 4.5, 1.25, 7, 3.75, 2.5),
                               (30, -1, 0.5, 31, -1.2, 0.45), (2, 10, 1, 3, 12, 2)):
    n1, m1, s1, n2, m2, s2 = map(mp.mpf, (n1, m1, s1, n2, m2, s2))
    se1, se2 = s1 / mp.sqrt(n1), s2 / mp.sqrt(n2)
    a, b = s1 ** 2 / n1, s2 ** 2 / n2
    tu = (m1 - m2) / mp.sqrt(a + b)
    dfu = (a + b) ** 2 / (b ** 2 / (n2 - 1) + a ** 2 / (n1 - 1))
    dfp = n1 + n2 - 2
    v = ((n2 - 1) * s2 ** 2 + (n1 - 1) * s1 ** 2) / dfp
    tp = (m1 - m2) / mp.sqrt((1 / n2 + 1 / n1) * v)
    two, less, greater = t_sides(tu, dfu)
    print("    {%s}," % ", ".join(g(x) for x in (n1, m1, s1, n2, m2, s2, se1, se2, tu, dfu, two, less, greater,
                                              tp, dfp, mp.sqrt(v), t_sides(tp, dfp)[0])))
print("};")
close_table()

# Compare Means over a collection: Height by Sex (female 160, 168, 158; male 175, 181; one case with no
# sex), and Height against Weight as two attributes. -> n1, n2, m1, m2, s1, s2, unpooled t, df, p.
open_table("CompareMeansDataReference.inc")
print("constexpr SCompareMeansDataCase kCompareMeansDataCases[] = {")
height = [160, 175, 168, 181, 170, 158]
sex = ["female", "male", "female", "male", "", "female"]
weight = [55, 70, 61, 80, 66, 52]
for x, y in (([h for h, s in zip(height, sex) if s == "female"], [h for h, s in zip(height, sex) if s == "male"]),
             (height, weight)):
    n1, n2 = len(x), len(y)
    m1, m2 = mp.fsum(x) / n1, mp.fsum(y) / n2
    s1 = mp.sqrt(mp.fsum((v - m1) ** 2 for v in x) / (n1 - 1))
    s2 = mp.sqrt(mp.fsum((v - m2) ** 2 for v in y) / (n2 - 1))
    a, b = s1 ** 2 / n1, s2 ** 2 / n2
    t = (m1 - m2) / mp.sqrt(a + b)
    df = (a + b) ** 2 / (b ** 2 / (n2 - 1) + a ** 2 / (n1 - 1))
    print("    {%d, %d, %s}," % (n1, n2, ", ".join(g(v) for v in (m1, m2, s1, s2, t, df, t_sides(t, df)[0]))))
print("};")
close_table()

# Chi-square: goodness of fit (counts, probabilities or equal shares) and independence (rows of counts)
# -> statistic, df, upper-tail p.
open_table("ChiSquareReference.inc")
print("constexpr SGoodnessCase kGoodnessCases[] = {")
for counts, probs in (((10, 20, 30), None), ((10, 20, 30), (0.2, 0.3, 0.5)), ((5, 9, 14, 22), None),
                      ((5, 9, 14, 22), (0.1, 0.2, 0.3, 0.4)), ((48, 52), None), ((0, 7, 1), (0.25, 0.5, 0.25))):
    n = mp.fsum(counts)
    k = len(counts)
    e = [n * mp.mpf(p) for p in probs] if probs else [n / k] * k
    x = mp.fsum((o - ei) ** 2 / ei for o, ei in zip(counts, e))
    cells = ", ".join(str(c) for c in counts) + ", " + ", ".join("0" for _ in range(6 - k))
    shares = ", ".join(repr(p) for p in probs) + ", " + ", ".join("0" for _ in range(6 - k)) if probs else "0"
    print("    {%d, {%s}, %s, {%s}, %s, %d, %s}," % (k, cells.rstrip(", "), "true" if probs else "false",
                                                   shares.rstrip(", "), g(x), k - 1, g(chi2_sf(x, k - 1))))
print("};")
print("constexpr SIndependenceCase kIndependenceCases[] = {")
for table in (((10, 20), (30, 40)), ((12, 18, 10), (8, 22, 30)), ((2, 3), (4, 1)), ((20, 15, 5), (10, 25, 12), (7, 8, 30))):
    r, c = len(table), len(table[0])
    rows = [mp.fsum(row) for row in table]
    cols = [mp.fsum(table[i][j] for i in range(r)) for j in range(c)]
    n = mp.fsum(rows)
    x = mp.fsum((table[i][j] - rows[i] * cols[j] / n) ** 2 / (rows[i] * cols[j] / n) for i in range(r) for j in range(c))
    small = sum(1 for i in range(r) for j in range(c) if rows[i] * cols[j] / n < 5)
    df = (r - 1) * (c - 1)
    cells = ", ".join(str(v) for row in table for v in row)
    print("    {%d, %d, {%s}, %s, %d, %s, %d}," % (r, c, cells, g(x), df, g(chi2_sf(x, df)), small))
print("};")
close_table()


def binom_cdf(x, n, p):
    """P(X <= x) for n trials; 0 below 0, 1 at or above n."""
    if x < 0:
        return mp.mpf(0)
    if x >= n:
        return mp.mpf(1)
    p = mp.mpf(p)
    return mp.fsum(mp.binomial(n, j) * p ** j * (1 - p) ** (n - j) for j in range(int(x) + 1))


def binom_quantile_p(k, n, y):
    """The p at which P(X <= k) = y (falls as p grows)."""
    lo, hi = mp.mpf(0), mp.mpf(1)
    for _ in range(200):
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if binom_cdf(k, n, mid) > y else (lo, mid)
    return (lo + hi) / 2


# Test Proportion: k, n, p0 -> normal (n p0 > 5 and n (1 - p0) > 5), statistic, p (not equal, less, greater).
open_table("ProportionReference.inc")
print("constexpr STestPropCase kTestPropCases[] = {")
for k, n, p0 in ((26, 40, 0.5), (2, 10, 0.5), (10, 20, 0.5), (3, 20, 0.25), (0, 8, 0.3), (12, 12, 0.8),
                 (45, 100, 0.3), (7, 30, 0.1)):
    p0m = mp.mpf(p0)
    ph = mp.mpf(k) / n
    normal = n * p0 > 5 and n * (1 - p0) > 5
    if normal:
        z = (ph - p0m) / mp.sqrt(p0m * (1 - p0m) / n)
        lower = mp.ncdf(z)
        two, less, greater, stat = 2 * min(lower, 1 - lower), lower, 1 - lower, z
    else:
        e, j = round(n * p0), k
        d = abs(j - e)
        two = 1 if d == 0 else binom_cdf(e - d, n, p0) + 1 - binom_cdf(e + d - 1, n, p0)
        less, greater, stat = binom_cdf(j, n, p0), 1 - binom_cdf(j - 1, n, p0), ph - p0m
    print("    {%d, %d, %r, %s, %s, %s, %s, %s}," % (k, n, p0, "true" if normal else "false", g(stat), g(two),
                                                   g(less), g(greater)))
print("};")

# Estimate Proportion: k, n, c -> lower, upper (normal at n p and n (1 - p) >= 5, else the inverse binomial at k;
# 0 or n of n take the whole of 1 - c on their one open side).
print("constexpr SEstimatePropCase kEstimatePropCases[] = {")
for k, n, c in ((10, 20, 95), (4, 20, 95), (16, 20, 90), (0, 20, 95), (20, 20, 95), (5, 20, 95), (1, 3, 80),
                (37, 50, 99)):
    ph = mp.mpf(k) / n
    tail = (1 - mp.mpf(c) / 100) / 2
    if n * ph >= 5 and n * (1 - ph) >= 5:
        z = -norm_ppf(tail)
        sd = mp.sqrt(ph * (1 - ph) / n)
        lo, hi = ph - z * sd, ph + z * sd
    else:
        if k == n:
            lo, hi = 1 - binom_quantile_p(0, n, 2 * tail), 1
        elif k == 0:
            lo, hi = 0, binom_quantile_p(0, n, 2 * tail)
        else:
            lo, hi = binom_quantile_p(k, n, 1 - tail), binom_quantile_p(k, n, tail)
    print("    {%d, %d, %r, %s, %s}," % (k, n, float(c), g(lo), g(hi)))
print("};")
close_table()

# Two proportions: x1, n1, x2, n2 -> z (pooled), p (not equal, less, greater); and at confidence c the
# unpooled normal interval of p1 - p2.
open_table("TwoProportionReference.inc")
print("constexpr STwoPropCase kTwoPropCases[] = {")
for x1, n1, x2, n2, c in ((30, 50, 20, 50, 95), (10, 20, 10, 20, 95), (45, 80, 30, 75, 90), (12, 40, 25, 45, 99),
                          (60, 100, 48, 100, 80)):
    p1, p2 = mp.mpf(x1) / n1, mp.mpf(x2) / n2
    pool = mp.mpf(x1 + x2) / (n1 + n2)
    z = (p1 - p2) / mp.sqrt(pool * (1 - pool) * (mp.mpf(1) / n1 + mp.mpf(1) / n2))
    lower = mp.ncdf(z)
    se = mp.sqrt(p1 * (1 - p1) / n1 + p2 * (1 - p2) / n2)
    q = -norm_ppf((1 - mp.mpf(c) / 100) / 2)
    print("    {%d, %d, %d, %d, %r, %s}," % (x1, n1, x2, n2, float(c), ", ".join(
        g(v) for v in (z, 2 * min(lower, 1 - lower), lower, 1 - lower, p1 - p2 - q * se, p1 - p2 + q * se))))
print("};")
close_table()

# Difference of means from summaries: n1, m1, s1, n2, m2, s2, c -> half-width unpooled (Welch df) and pooled
# (n1 + n2 - 2 df); the standard error is sqrt(s1^2/n1 + s2^2/n2) under both.
open_table("DifferenceOfMeansReference.inc")
print("constexpr SDiffMeansCase kDiffMeansCases[] = {")
for n1, m1, s1, n2, m2, s2, c in ((20, 100, 10, 20, 110, 15, 95), (5, 3, 1, 10, 5, 2, 95), (12, 4.5, 1.25, 7, 3.75, 2.5, 90),
                                  (30, -1, 0.5, 31, -1.2, 0.45, 99), (2, 10, 1, 3, 12, 2, 80)):
    n1m, s1m, n2m, s2m = map(mp.mpf, (n1, s1, n2, s2))
    a, b = s1m ** 2 / n1m, s2m ** 2 / n2m
    welch = (a + b) ** 2 / (b ** 2 / (n2m - 1) + a ** 2 / (n1m - 1))
    level = (1 + mp.mpf(c) / 100) / 2
    halves = [t_ppf(level, df) * mp.sqrt(a + b) for df in (welch, n1m + n2m - 2)]
    print("    {%r, %r, %r, %r, %r, %r, %r, %s, %s}," % (float(n1), float(m1), float(s1), float(n2), float(m2),
                                                       float(s2), float(c), g(halves[0]), g(halves[1])))
print("};")
close_table()

# Regression, slope and correlation over pairs: n, slope, intercept, r, t (slope = r test), p (not equal),
# and at 95 % the slope half width and the prediction half width at x0.
open_table("RegressionReference.inc")
print("constexpr SRegressionCase kRegressionCases[] = {")
for xs, ys, x0 in (((1, 2, 3, 4, 5), (2, 4, 5, 4, 5), 6), ((0, 0, 2, 2.5), (1, 1.5, 5, 5.5), 1),
                   ((1, 3, 4, 6, 8, 9, 11, 14), (1, 2, 4, 4, 5, 7, 8, 9), 7.5), ((-2, -1, 0, 1), (4, 1, 0.5, -3), -5)):
    n = len(xs)
    x, y = [mp.mpf(v) for v in xs], [mp.mpf(v) for v in ys]
    mx, my = mp.fsum(x) / n, mp.fsum(y) / n
    sxx = mp.fsum((v - mx) ** 2 for v in x)
    syy = mp.fsum((v - my) ** 2 for v in y)
    sxy = mp.fsum((a - mx) * (b - my) for a, b in zip(x, y))
    b = sxy / sxx
    a = my - b * mx
    r = sxy / mp.sqrt(sxx * syy)
    ssr = syy - b * sxy
    s = mp.sqrt(ssr / (n - 2))
    t = b / (s / mp.sqrt(sxx))
    q = t_ppf(mp.mpf("0.975"), n - 2)
    pred_half = q * s * mp.sqrt((x0 - mx) ** 2 / sxx + 1 + mp.mpf(1) / n)
    cells = ", ".join(repr(float(v)) for v in xs) + ", 0" * (8 - n)
    cells_y = ", ".join(repr(float(v)) for v in ys) + ", 0" * (8 - n)
    print("    {%d, {%s}, {%s}, %r, %s}," % (n, cells, cells_y, float(x0), ", ".join(g(v) for v in (
        b, a, r, t, t_sides(t, n - 2)[0], q * s / mp.sqrt(sxx), b * x0 + a, pred_half))))
print("};")

# One-way analysis of variance: groups -> df between, df within, SS between, SS within, F, p.
print("constexpr SAnovaCase kAnovaCases[] = {")
for groups in (((1, 2, 3), (4, 5, 6), (7, 8, 9)), ((2, 4, 3, 5), (6, 5, 9), (1, 2, 2, 3, 2)), ((10, 12), (11, 13))):
    values = [mp.mpf(v) for grp in groups for v in grp]
    grand = mp.fsum(values) / len(values)
    within = mp.fsum(mp.fsum((v - mp.fsum(grp) / len(grp)) ** 2 for v in grp) for grp in groups)
    total = mp.fsum((v - grand) ** 2 for v in values)
    between = total - within
    d1, d2 = len(groups) - 1, len(values) - len(groups)
    f = (between / d1) / (within / d2)
    tags = ["group%d" % i for i in range(len(groups))]
    flat = ", ".join("{%r, %d}" % (float(v), i) for i, grp in enumerate(groups) for v in grp)
    print("    {%d, {%s}, %d, %d, %s}," % (len(values), flat, d1, d2, ", ".join(g(v) for v in (between, within, f, f_sf(f, d1, d2)))))
print("};")
close_table()
