#!/usr/bin/env python3
"""Writes ME_IntegralReference.h: definite integrals, by sympy, of integrands the integration rules take.

Each row holds the integrand's text form for the editor (without its differential), the limits and the
integral's value."""
import sympy as sp

x = sp.Symbol('x', real=True)
X = 'string[(**)"x"]'


def num(v):
    return 'num[%s,"%s"]' % (v, v)


def node(kind, *kids):
    return '%s[%s]' % (kind, ','.join(kids))


def neg(t):
    return node('minus', t)


TABLE = [
    (node('power', X, num(2)), x**2),
    (node('power', X, neg(num(1))), 1/x),
    (num(5), sp.Integer(5)),
    (X, x),
    (node('id', node('plus', X, node('power', X, num(3)), num(4))), x + x**3 + 4),
    (node('times', num(3), node('power', X, num(4))), 3*x**4),
    (node('times', string_a := 'string[(**)"a"]', X), sp.Integer(2)*x),
    (node('power', X, node('over', num(1), num(2))), sp.sqrt(x)),
    (node('id', node('plus', node('power', X, num(2)), neg(node('times', num(2), X)))), x**2 - 2*x),
]

LIMITS = [(sp.Rational(1, 2), 2), (1, 3)]


def main():
    rows = []
    for text, expr in TABLE:
        for a, b in LIMITS:
            value = sp.N(sp.integrate(expr, (x, a, b)), 20)
            rows.append('    {R"t(%s)t", %s, %s, %s},' % (text, float(a), float(b), sp.Float(value, 17)))
    with open('ME_IntegralReference.h', 'w') as out:
        out.write('// ME_IntegralReference.h: definite integrals of integrands in x (a = 2), computed once by\n')
        out.write('// integral_reference.py beside it.\n#pragma once\n\nnamespace me_test {\n\n')
        out.write('struct SIntegralReference {\n    const char* integrand;\n    double low;\n    double high;\n'
                  '    double integral;\n};\n\n')
        out.write('inline constexpr SIntegralReference kIntegralReference[] = {\n')
        out.write('\n'.join(rows))
        out.write('\n};\n\n} // namespace me_test\n')


main()
