#!/usr/bin/env python3
"""Writes ME_DerivativeReference.h: derivatives of a table of expressions in x at fixed points, by sympy.

Each row holds the expression's text form for the editor, a point and the derivative's value there."""
import sympy as sp

x = sp.Symbol('x', real=True)


def num(v):
    return 'num[%s,"%s"]' % (v, v)


X = 'string[(**)"x"]'


def node(kind, *kids):
    return '%s[%s]' % (kind, ','.join(kids))


def fn(kind, u):
    return node(kind, u)


def pw(a, b):
    return node('power', a, b)


def tm(*f):
    return node('times', *f)


def pl(*t):
    return node('plus', *t)


def ov(a, b):
    return node('over', a, b)


SMALL = [0.3, 0.55, 0.8]      # inside (-1, 1) and positive
LARGE = [1.4, 2.2, 3.7]       # above 1
WIDE = [0.7, 1.3, 2.9]

# (text form, sympy expression, points)
TABLE = [
    (pw(X, num(3)), x**3, WIDE),
    (pl(pw(X, num(4)), tm(num(3), pw(X, num(2))), X, num(7)), x**4 + 3*x**2 + x + 7, WIDE),
    (tm(X, fn('sin', X)), x*sp.sin(x), WIDE),
    (ov(pl(X, num(1)), pl(pw(X, num(2)), num(1))), (x + 1)/(x**2 + 1), WIDE),
    (pw(X, X), x**x, WIDE),
    (pw(fn('sin', X), X), sp.sin(x)**x, SMALL),
    (fn('sqrt', pl(num(1), pw(X, num(2)))), sp.sqrt(1 + x**2), WIDE),
    (fn('abs', pl(X, node('minus', num(5)))), sp.Abs(x - 5), WIDE),
    (fn('log', X), sp.log(x, 10), WIDE),
    (fn('ln', tm(num(2), X)), sp.log(2*x), WIDE),
    (fn('sin', pw(X, num(2))), sp.sin(x**2), WIDE),
    (fn('cos', tm(num(3), X)), sp.cos(3*x), WIDE),
    (fn('tan', X), sp.tan(x), SMALL),
    (fn('cot', X), sp.cot(x), SMALL),
    (fn('sec', X), sp.sec(x), SMALL),
    (fn('csc', X), sp.csc(x), SMALL),
    (fn('asin', X), sp.asin(x), SMALL),
    (fn('acos', X), sp.acos(x), SMALL),
    (fn('atan', X), sp.atan(x), WIDE),
    (fn('acot', X), sp.acot(x), WIDE),
    (fn('acsc', X), sp.acsc(x), LARGE),
    (fn('asec', X), sp.asec(x), LARGE),
    (fn('sinh', X), sp.sinh(x), WIDE),
    (fn('cosh', X), sp.cosh(x), WIDE),
    (fn('tanh', X), sp.tanh(x), WIDE),
    (fn('coth', X), sp.coth(x), WIDE),
    (fn('csch', X), sp.csch(x), WIDE),
    (fn('sech', X), sp.sech(x), WIDE),
    (fn('asinh', X), sp.asinh(x), WIDE),
    (fn('acosh', X), sp.acosh(x), LARGE),
    (fn('atanh', X), sp.atanh(x), SMALL),
    (fn('acoth', X), sp.acoth(x), LARGE),
    (fn('acsch', X), sp.acsch(x), WIDE),
    (fn('asech', X), sp.asech(x), SMALL),
    (fn('sin', fn('cos', pw(X, num(2)))), sp.sin(sp.cos(x**2)), WIDE),
    (fn('ln', fn('cosh', tm(X, fn('atan', X)))), sp.log(sp.cosh(x*sp.atan(x))), WIDE),
]


def main():
    rows = []
    for text, expr, points in TABLE:
        d = sp.diff(expr, x)
        for p in points:
            value = sp.N(d.subs(x, sp.Rational(str(p))), 20)
            rows.append('    {R"t(%s)t", %r, %s},' % (text, p, sp.Float(value, 17)))
    with open('ME_DerivativeReference.h', 'w') as out:
        out.write('// ME_DerivativeReference.h: derivatives of expressions in x at fixed points, computed once by\n')
        out.write('// derivative_reference.py beside it.\n#pragma once\n\nnamespace me_test {\n\n')
        out.write('struct SDerivativeReference {\n    const char* text;\n    double x;\n    double derivative;\n};\n\n')
        out.write('inline constexpr SDerivativeReference kDerivativeReference[] = {\n')
        out.write('\n'.join(rows))
        out.write('\n};\n\n} // namespace me_test\n')


main()
