// The base of the t tests.
#include "zo_CTTest.h"

#include "app/data/zo_ErrorValues.h"
#include "app/distributions/zan_USpecialFunctions.h"
#include "app/formula/evaluation/zo_COperand.h"

#include "framework/core/zan_CStringList.h"
#include "framework/core/zan_UNumberText.h"

#include <cmath>
#include <memory>

namespace {

constexpr int32_t kDensityList = 837;
constexpr int32_t kLabelList = 844;

void SetFlag(zo_COperand& ioOperand, bool iValue)
{
    zo_CAttributeValue flag;
    flag.SetBoolean(iValue);
    ioOperand.SetValue(flag);
}

} // namespace

zo_CTTest::zo_CTTest(uint32_t iContext) : zo_CStatTestHypothesis(iContext)
{
    const double missing = zo_CAttributeValue::kMissingDouble;
    auto df = std::make_unique<zo_COperand>(kNameList, 0, -1.0, 3, true);
    auto t = std::make_unique<zo_COperand>(kNameList, 31, missing, 0, true);
    mDF = df.release();
    AddOperand(mDF, true);
    mTValue = t.release();
    AddOperand(mTValue, false);
}

zo_CTTest::~zo_CTTest() = default;

void zo_CTTest::GetDensityFormula(zan_CString& oText) const
{
    if (!zan_CStringList(kDensityList).TryGetItem(5, oText))
        oText = zan_CString();
}

void zo_CTTest::GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const
{
    zo_CStatTestHypothesis::GetXAxisDefaults(oLower, oUpper, oLabel);
    oLower = -4.0;
    oUpper = 4.0;
    zan_CStringList(kLabelList).GetItem(1, oLabel);
}

void zo_CTTest::GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const
{
    zo_CStatTestHypothesis::GetYAxisDefaults(oLower, oUpper, oLabel);
    oUpper = 0.4;
}

double zo_CTTest::LowerTail(double iDF, double iT)
{
    // An error value passes through, as it would through the arithmetic.
    if (std::isnan(iDF))
        return iDF;
    if (std::isnan(iT))
        return iT;
    if (zan_ClassifyReal(iDF))
        return zan_Stdtr(iDF, iT);
    if (std::isinf(iT))
        return iT > 0 ? 1.0 : 0.0;
    double p = 0.5 * zan_Incbet(0.5 * iDF, 0.5, iDF / (iDF + iT * iT));
    if (iT > 0)
        p = 1 - p;
    return p;
}

double zo_CTTest::UpperTail(double iDF, double iT) {
    // The lower tail at -t, computed as itself: no 1 - P loses the far tail.
    return LowerTail(iDF, std::isnan(iT) ? iT : -iT);
}

void zo_CTTest::ComputePValue()
{
    const double d = mDF->GetValue().GetDouble();
    const double t = mTValue->GetValue().GetDouble();
    const int32_t choice = GetChoice()->GetValue().GetInteger();
    const double missing = zo_CAttributeValue::kMissingDouble;
    // A df below 1 has no t distribution. For a whole one the distribution function answers 0 whatever t
    // is: the lower tail is 0 and the upper 1. A fractional one is a domain error; NaN passes as NaN.
    const bool outside = zan_ClassifyReal(d) && d < 1;
    const bool valid = !(d < 1);
    double p = zo_DomainErrorValue();
    double lower = missing;
    double upper = missing;
    bool shadeLower = false;
    bool shadeUpper = false;
    switch (choice) {
    case 0:
        lower = t;
        shadeLower = true;
        if (outside)
            p = 0.0;
        else if (valid)
            p = LowerTail(d, t);
        break;
    case 1:
        lower = -std::fabs(t);
        upper = std::fabs(t);
        shadeLower = true;
        shadeUpper = true;
        if (outside) {
            p = 0.0; // twice the smaller tail
        } else if (valid) {
            p = UpperTail(d, std::isnan(t) ? t : std::fabs(t));
            if (!std::isnan(p))
                p *= 2;
        }
        break;
    case 2:
        upper = t;
        shadeUpper = true;
        if (outside)
            p = 1.0;
        else if (valid)
            p = UpperTail(d, t);
        break;
    default:
        break;
    }
    GetLower()->SetDoubleValue(lower);
    GetUpper()->SetDoubleValue(upper);
    SetFlag(*GetShadeLower(), shadeLower);
    SetFlag(*GetShadeUpper(), shadeUpper);
    GetPValue()->SetDoubleValue(p);
}
