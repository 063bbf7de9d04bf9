// The estimate kind "Linear Regression".
#include "zo_CEstimateRegression.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/ui/text/zan_CNotifyingStringNugget.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <memory>

namespace {

// Fits the attribute of slot 1 on that of slot 0 by least squares and reports the line with its
// uncertainties. Compute gets the sums of all pairs from CollectPairs, derives every result from
// them together with the typed confidence level and x value, and stores the results in operands
// and in two r-squared texts. The report builders place both sorts in numbered positions of a
// template. The level holds just the two typed inputs, since the rest can be computed again.
constexpr int32_t kVerboseList = 851;
constexpr int32_t kTerseList = 852;
constexpr double kMissing = zo_CAttributeValue::kMissingDouble;

} // namespace

zo_CEstimateRegression::zo_CEstimateRegression(uint32_t iContext) : zo_LPairedSlotsKind(iContext) {
    AddAttributeOperands(kVerboseList, 11);
    auto slope = std::make_unique<zo_COperand>(kNameList, 50, kMissing, 0, true);
    auto intercept = std::make_unique<zo_COperand>(kNameList, 51, kMissing, 0, true);
    auto r = std::make_unique<zo_COperand>(kNameList, 52, kMissing, 0, true);
    std::unique_ptr<zo_CFormulaValue> level(MakeFormulaValue(kNameList, 54, zan_CString("95"), 3));
    auto slopeHalf = std::make_unique<zo_COperand>(kNameList, 55, kMissing, 2, true);
    std::unique_ptr<zo_CFormulaValue> x0(MakeFormulaValue(kNameList, 56, zan_CString("0"), 2));
    auto predicted = std::make_unique<zo_COperand>(kNameList, 57, kMissing, 1, true);
    auto predictedHalf = std::make_unique<zo_COperand>(kNameList, 59, kMissing, 2, true);
    // Generic because the members have two pointer types, plain operand and formula value. It
    // moves ownership out of the unique_ptr, sets the member and adds the operand, so the calls
    // below fix the order of the operands.
    const auto add = [this](auto& ioField, auto& ioMade) {
        ioField = ioMade.release();
        AddOperand(ioField, true);
    };
    add(mSlope, slope);
    add(mIntercept, intercept);
    add(mCorrelation, r);
    add(mSlopeConfidenceLevel, level);
    add(mSlopeHalfWidth, slopeHalf);
    add(mIndependentValue, x0);
    add(mPredictedValue, predicted);
    add(mPredictedHalfWidth, predictedHalf);
    // The interval operands of the base are not this kind's; its confidence stays, owned here, for the
    // base's level.
    zo_COperandList& operands = *GetOperandList();
    // Loops over the addresses of the members so that the inherited pointers themselves can be set
    // to null. Each operand leaves the list and is no longer listened to before it is deleted.
    for (zo_COperand** bound : {&mLowerBound, &mUpperBound, &mConfidenceWidth}) {
        operands.RemoveOperand(*bound);
        StopListeningToAll(*bound);
        delete *bound;
        *bound = nullptr;
    }
    operands.RemoveOperand(mConfidence);
    // mConfidence still points at the operand, but since the list no longer holds it, this member
    // has to free it.
    mOwnedConfidence.reset(mConfidence);
}

zo_CEstimateRegression::~zo_CEstimateRegression() = default;

std::unique_ptr<zo_CStatTest> zo_CEstimateRegression::Create(uint32_t iContext) {
    return std::make_unique<zo_CEstimateRegression>(iContext);
}

void zo_CEstimateRegression::Compute() {
    const zo_UAnalysis::CBivariateSums sums = CollectPairs();
    const int32_t n = sums.GetCount();
    // Results that need more pairs than there are stay missing: the line and correlation need two,
    // the half widths three.
    double b = kMissing;
    double a = kMissing;
    double r = kMissing;
    double predicted = kMissing;
    double slopeHalf = kMissing;
    double predictedHalf = kMissing;
    const double level = mSlopeConfidenceLevel->GetValue().GetDouble();
    const double x0 = mIndependentValue->GetValue().GetDouble();
    if (n > 1) {
        (void)sums.GetLeastSquaresLine(b, a);
        r = sums.GetCorrelation();
        predicted = b * x0 + a;
    }
    // The residual variance divides by n - 2, which is zero for two pairs, as a line through two
    // points leaves no scatter to measure.
    if (n > 2) {
        double residuals = 0.0;
        (void)sums.GetSumOfSquaredResiduals(residuals);
        // Residuals of 12 over 5 pairs give s = sqrt(12 / 3) = 2.
        const double s = std::sqrt(residuals / (n - 2));
        // Two degrees of freedom go to the slope and the intercept. With 5 pairs at 95 percent, t
        // for 3 degrees of freedom is about 3.182.
        const double t = CriticalT(n - 2, level / 100.0);
        // If the sum of squares of x is 16, the half width is 3.182 * (2 / 4), about 1.59.
        slopeHalf = t * (s / std::sqrt(sums.mX.mSumOfSquares));
        const double meanX = sums.mX.mCount != 0 ? sums.mX.mSum / sums.mX.mCount : kMissing;
        const double d = x0 - meanX;
        // The added 1.0 is the scatter of a single new observation; without it this would be the
        // narrower interval for the mean response. The numbers above give 6.364 * sqrt(0.2 + 1),
        // about 6.97, when x0 is the mean of x, and about 9.44 when it is 4 away, so predictions
        // get less certain far from the data.
        predictedHalf = t * (s * std::sqrt(d * d / sums.mX.mSumOfSquares + (1.0 / n + 1.0)));
    }
    mSampleCount->SetIntegerValue(n);
    mSlope->SetDoubleValue(b);
    mCorrelation->SetDoubleValue(r);
    mPredictedValue->SetDoubleValue(predicted);
    mIntercept->SetDoubleValue(a);
    SetIntercept(a);
    mSlopeHalfWidth->SetDoubleValue(slopeHalf);
    mPredictedHalfWidth->SetDoubleValue(predictedHalf);
    zan_CString squared;
    zan_CString percent;
    // A missing or erroneous r leaves both texts empty. An r of 0.8 gives 0.64 and 64 percent.
    if (std::isfinite(r)) {
        zan_NumberToText(r * r, 5, squared);
        zan_NumberToText(100.0 * (r * r), 5, percent);
    }
    // Set even when empty, so that texts of an earlier fit do not linger, and before the
    // broadcasts below, which make the reports lay them out.
    mRSquaredText.SetValue(squared);
    mRSquaredPercentText.SetValue(percent);
    // The report views lay both texts out again with the new widths.
    VerboseText().BroadcastCode(zan_kControlTextChanged);
    TerseText().BroadcastCode(zan_kControlTextChanged);
}

void zo_CEstimateRegression::BuildVerboseReport() {
    zo_CReportTemplate report(kVerboseList, 15, VerboseText());
    const auto input = [&](int32_t iAt, zo_COperand* iOperand) {
        AddValueNugget(iAt, iOperand, report, true, false, -1, false);
    };
    const auto result = [&](int32_t iAt, zo_COperand* iOperand) {
        AddValueNugget(iAt, iOperand, report, false, true, -1, false);
    };
    // The r-squared and intercept texts are notifying strings, not operands, so they need a nugget
    // of their own kind, which is given the address of the member and not a copy.
    const auto text = [&](int32_t iAt, zan_LNotifyingValue<zan_CString>& ioText) {
        report.InsertNugget(iAt, std::make_unique<zan_CNotifyingStringNugget>(&ioText, false));
    };
    input(1, mAttribute1);
    input(2, mAttribute2);
    input(3, mSampleCount);
    input(4, mAttribute2);
    result(5, mSlope);
    input(6, mAttribute1);
    // The intercept is shown as a separate sign and text; the mIntercept operand itself has no
    // place in either report.
    text(7, mInterceptSignText);
    text(8, mInterceptText);
    input(9, mCorrelation);
    text(10, mRSquaredText);
    text(11, mRSquaredPercentText);
    input(12, mAttribute2);
    input(13, mAttribute1);
    result(14, mSlope);
    result(15, mSlopeHalfWidth);
    AddFormulaNugget(16, mSlopeConfidenceLevel, report, false, false);
    input(17, mAttribute1);
    AddFormulaNugget(18, mIndependentValue, report, false, false);
    input(19, mAttribute2);
    result(20, mPredictedValue);
    result(21, mPredictedHalfWidth);
}

void zo_CEstimateRegression::BuildTerseReport() {
    // This template has 18 places against 21. It drops the r-squared percentage and the second
    // naming of the two attributes, so from the slope at 11 onward each place is the verbose one
    // less 3.
    zo_CReportTemplate report(kTerseList, 1, TerseText());
    const auto input = [&](int32_t iAt, zo_COperand* iOperand) {
        AddValueNugget(iAt, iOperand, report, true, false, -1, false);
    };
    const auto result = [&](int32_t iAt, zo_COperand* iOperand) {
        AddValueNugget(iAt, iOperand, report, false, true, -1, false);
    };
    const auto text = [&](int32_t iAt, zan_LNotifyingValue<zan_CString>& ioText) {
        report.InsertNugget(iAt, std::make_unique<zan_CNotifyingStringNugget>(&ioText, false));
    };
    input(1, mAttribute1);
    input(2, mAttribute2);
    input(3, mSampleCount);
    input(4, mAttribute2);
    result(5, mSlope);
    input(6, mAttribute1);
    text(7, mInterceptSignText);
    text(8, mInterceptText);
    input(9, mCorrelation);
    text(10, mRSquaredText);
    result(11, mSlope);
    result(12, mSlopeHalfWidth);
    AddFormulaNugget(13, mSlopeConfidenceLevel, report, false, false);
    input(14, mAttribute1);
    AddFormulaNugget(15, mIndependentValue, report, false, false);
    input(16, mAttribute2);
    result(17, mPredictedValue);
    result(18, mPredictedHalfWidth);
}

int32_t zo_CEstimateRegression::GetLevelSize() const {
    return mSlopeConfidenceLevel->GetStreamedSize() + mIndependentValue->GetStreamedSize();
}

void zo_CEstimateRegression::WriteLevel(zan_CWriteStream& ioStream) const {
    // The size above and the reads below must keep to these two operands, and the reads to this
    // order.
    mSlopeConfidenceLevel->WriteTo(ioStream);
    mIndependentValue->WriteTo(ioStream);
}

void zo_CEstimateRegression::ReadLevel(zan_CReadStream& ioStream) {
    // Spans both reads and both formula checks, until the method returns.
    zan_CNotifierBracketGuard guard(this);
    mSlopeConfidenceLevel->ReadFrom(ioStream);
    mSlopeConfidenceLevel->GetFormula().Check();
    mIndependentValue->ReadFrom(ioStream);
    mIndependentValue->GetFormula().Check();
}
