#!/usr/bin/env python3
"""Writes TailReference.inc: upper tails of the gamma and F distributions and binomial quantiles in p.
Run once by hand beside this file (python3-mpmath): python3 tail_reference.py"""
import mpmath as mp

mp.mp.dps = 40
out = open("TailReference.inc", "w")
out.write("// Written by tail_reference.py (mpmath %s); do not edit.\n" % mp.__version__)
out.write("constexpr STailCase kGammaUpperCases[] = {\n")
for a, x in ((1, 5), (0.5, 1.920729410347062), (1.5, 0.3), (10, 60), (2.5, 1e-3), (50, 20)):
    out.write("    {%r, %r, %.17g},\n" % (float(a), float(x), float(mp.gammainc(a, x, mp.inf, regularized=True))))
out.write("};\nconstexpr SFCase kFUpperCases[] = {\n")
for d1, d2, f in ((2, 6, 27), (1, 3, 4.5), (5, 10, 0.5), (3, 40, 12), (2.5, 7.5, 3)):
    d1m, d2m = mp.mpf(d1), mp.mpf(d2)
    p = mp.betainc(d2m / 2, d1m / 2, 0, d2m / (d2m + d1m * f), regularized=True)
    out.write("    {%r, %r, %r, %.17g},\n" % (float(d1), float(d2), float(f), float(p)))
out.write("};\nconstexpr SBinomialCase kBinomialQuantileCases[] = {\n")
for k, n, y in ((3, 20, 0.975), (4, 20, 0.025), (15, 20, 0.95), (0, 20, 0.025), (10, 20, 0.5), (0, 1, 0.3)):
    # p with P(X <= k; n, p) = y.
    lo, hi = mp.mpf(0), mp.mpf(1)
    for _ in range(200):  # P(X <= k) falls as p grows
        mid = (lo + hi) / 2
        lo, hi = (mid, hi) if mp.betainc(n - k, k + 1, 0, 1 - mid, regularized=True) > y else (lo, mid)
    p = (lo + hi) / 2
    out.write("    {%d, %d, %r, %.17g},\n" % (k, n, y, float(p)))
out.write("};\n")
