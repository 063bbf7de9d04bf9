// ME_IntegralReference.h: definite integrals of integrands in x (a = 2), computed once by
// integral_reference.py beside it.
#pragma once

namespace me_test {

// One row is an integrand as tree text in the editor's bracket notation, the two limits, and the
// value of the integral from low to high.
struct SIntegralReference {
    const char* integrand;
    double low;
    double high;
    double integral;
};

// Each integrand appears twice, over 0.5 to 2 and over 1 to 3; both intervals are positive, so 1/x
// and the root of x are defined throughout. For x^2 the first row is (8 - 0.125) / 3 = 2.625, and
// for ax with a = 2 the second interval gives 9 - 1 = 8. The raw strings need their t delimiter,
// because the text itself contains a closing parenthesis followed by a quote.
inline constexpr SIntegralReference kIntegralReference[] = {
    {R"t(power[string[(**)"x"],num[2,"2"]])t", 0.5, 2.0, 2.6250000000000000},
    {R"t(power[string[(**)"x"],num[2,"2"]])t", 1.0, 3.0, 8.6666666666666667},
    {R"t(power[string[(**)"x"],minus[num[1,"1"]]])t", 0.5, 2.0, 1.3862943611198906},
    {R"t(power[string[(**)"x"],minus[num[1,"1"]]])t", 1.0, 3.0, 1.0986122886681097},
    {R"t(num[5,"5"])t", 0.5, 2.0, 7.5000000000000000},
    {R"t(num[5,"5"])t", 1.0, 3.0, 10.000000000000000},
    {R"t(string[(**)"x"])t", 0.5, 2.0, 1.8750000000000000},
    {R"t(string[(**)"x"])t", 1.0, 3.0, 4.0000000000000000},
    {R"t(id[plus[string[(**)"x"],power[string[(**)"x"],num[3,"3"]],num[4,"4"]]])t", 0.5, 2.0, 11.859375000000000},
    {R"t(id[plus[string[(**)"x"],power[string[(**)"x"],num[3,"3"]],num[4,"4"]]])t", 1.0, 3.0, 32.000000000000000},
    {R"t(times[num[3,"3"],power[string[(**)"x"],num[4,"4"]]])t", 0.5, 2.0, 19.181250000000000},
    {R"t(times[num[3,"3"],power[string[(**)"x"],num[4,"4"]]])t", 1.0, 3.0, 145.20000000000000},
    {R"t(times[string[(**)"a"],string[(**)"x"]])t", 0.5, 2.0, 3.7500000000000000},
    {R"t(times[string[(**)"a"],string[(**)"x"]])t", 1.0, 3.0, 8.0000000000000000},
    {R"t(power[string[(**)"x"],over[num[1,"1"],num[2,"2"]]])t", 0.5, 2.0, 1.6499158227686109},
    {R"t(power[string[(**)"x"],over[num[1,"1"],num[2,"2"]]])t", 1.0, 3.0, 2.7974349484710879},
    {R"t(id[plus[power[string[(**)"x"],num[2,"2"]],minus[times[num[2,"2"],string[(**)"x"]]]]])t", 0.5, 2.0, -1.1250000000000000},
    {R"t(id[plus[power[string[(**)"x"],num[2,"2"]],minus[times[num[2,"2"],string[(**)"x"]]]]])t", 1.0, 3.0, 0.66666666666666667},
};

} // namespace me_test
