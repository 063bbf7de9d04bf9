// The estimate kind "Estimate Mean".
#include "zo_CEstimateMean.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"

#include "framework/core/zan_CStringList.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <limits>
#include <memory>

namespace {

// Builds a Student t confidence interval for one mean and the two reports that show it. Compute
// takes the sample from CollectSample and writes the standard error, degrees of freedom, bounds
// and half width into operands. The report builders hand those operands to numbered places in a
// text template, and the axis defaults read the mean and standard error back, so they reflect the
// last Compute. The level methods store the inputs only.
constexpr int32_t kDensityList = 837;
constexpr int32_t kTextList = 850;

} // namespace

zo_CEstimateMean::zo_CEstimateMean(uint32_t iContext) : zo_LOneMeanKind(iContext) {
    auto df = std::make_unique<zo_COperand>(kNameList, 0, -1.0, 3, true);
    mDF = df.release();
    AddOperand(mDF, true);
    AddSampleOperands(0, 2, zo_CAttributeValue::kMissingDouble);
}

zo_CEstimateMean::~zo_CEstimateMean() = default;

std::unique_ptr<zo_CStatTest> zo_CEstimateMean::Create(uint32_t iContext) {
    return std::make_unique<zo_CEstimateMean>(iContext);
}

void zo_CEstimateMean::GetDensityFormula(zan_CString& oText) const {
    if (!zan_CStringList(kDensityList).TryGetItem(1, oText))
        oText = zan_CString();
}

void zo_CEstimateMean::GetXAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    const double m = mSampleMean->GetValue().GetDouble();
    const double se = mStdError->GetValue().GetDouble();
    // A mean of 10 with a standard error of 0.5 gives an axis from 8 to 12.
    oLower = m - 4 * se;
    oUpper = m + 4 * se;
    mAttribute->GetValue().GetText(oLabel);
}

void zo_CEstimateMean::GetYAxisDefaults(double& oLower, double& oUpper, zan_CString& oLabel) const {
    zo_CStatEstimate::GetYAxisDefaults(oLower, oUpper, oLabel);
    // The t density peaks just below 0.399 however many degrees of freedom it has, so 0.4 leaves
    // room for the whole curve.
    oUpper = 0.4;
}

void zo_CEstimateMean::Compute() {
    const auto [m, s, n, se] = CollectSample(*mSampleCount, true);
    mStdError->SetDoubleValue(se);
    // A whole count stores df as an integer; one beyond the integers (or NaN) stays a double.
    if (n >= 1 && n <= static_cast<double>(std::numeric_limits<int32_t>::max()))
        mDF->SetIntegerValue(static_cast<int32_t>(n) - 1);
    else
        mDF->SetDoubleValue(n - 1);
    const double c = mConfidence->GetValue().GetDouble() / 100.0;
    // CriticalT takes the confidence as a fraction, hence the division by 100 above. With n 25, a
    // standard error of 2 and 95 percent, t for 24 degrees of freedom is about 2.064 and w about
    // 4.13, so a mean of 50 gives 45.87 to 54.13.
    const double w = CriticalT(n - 1.0, c) * se;
    // An error in the width is the bounds' too, also beside a mean that is no number (no numeric value).
    mLowerBound->SetDoubleValue(std::isnan(w) ? w : m - w);
    mUpperBound->SetDoubleValue(std::isnan(w) ? w : m + w);
    // This is the half width, the amount after the plus-or-minus sign, not the distance between
    // the bounds.
    mConfidenceWidth->SetDoubleValue(w);
}

void zo_CEstimateMean::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 2, VerboseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    // Starts at place 2, and the next call takes 6, so places 2 to 5 are left to the sample
    // nuggets.
    AddSampleNuggets(report, 2, mSampleCount);
    AddFixedFormulaNugget(6, mConfidence, report);
    AddValueNugget(7, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(8, mSampleMean, report, true, false);
    AddValueNugget(9, mConfidenceWidth, report, false, true, -1, false);
    AddValueNugget(10, mLowerBound, report, false, true, -1, false);
    AddValueNugget(11, mUpperBound, report, false, true, -1, false);
    AddFixedFormulaNugget(12, mConfidence, report);
}

void zo_CEstimateMean::BuildTerseReport() {
    zo_CReportTemplate report(kTextList, 4, TerseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    AddSampleNuggets(report, 2, mSampleCount);
    AddFixedFormulaNugget(6, mConfidence, report);
    AddFormulaNugget(7, mSampleMean, report, true, false);
    AddValueNugget(8, mConfidenceWidth, report, false, true, -1, false);
    AddValueNugget(9, mLowerBound, report, false, true, -1, false);
    AddValueNugget(10, mUpperBound, report, false, true, -1, false);
}

int32_t zo_CEstimateMean::GetLevelSize() const {
    // Must add up exactly the operands that WriteLevel writes.
    return mAttribute->GetStreamedSize() + mSampleMean->GetStreamedSize() + mSampleStdDev->GetStreamedSize();
}

void zo_CEstimateMean::WriteLevel(zan_CWriteStream& ioStream) const {
    mAttribute->WriteTo(ioStream);
    mSampleMean->WriteTo(ioStream);
    mSampleStdDev->WriteTo(ioStream);
}

void zo_CEstimateMean::ReadLevel(zan_CReadStream& ioStream) {
    // The reads repeat the order of WriteLevel. Each formula is checked right after it is read;
    // the attribute has none.
    mAttribute->ReadFrom(ioStream);
    mSampleMean->ReadFrom(ioStream);
    mSampleMean->GetFormula().Check();
    mSampleStdDev->ReadFrom(ioStream);
    mSampleStdDev->GetFormula().Check();
}
