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
