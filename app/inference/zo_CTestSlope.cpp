// The test kind "Test Slope".
#include "zo_CTestSlope.h"

#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "app/analysis/zo_CBivariateAE.h"
#include "app/formula/evaluation/zo_COperand.h"
#include "framework/core/zan_UNumberText.h"
#include "framework/ui/text/zan_CNotifyingStringNugget.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <memory>

namespace {

constexpr int32_t kTextList = 844;
constexpr int32_t kEstimateList = 850;
constexpr int32_t kChoiceList = 843;
// Compute starts each estimate from this value, so a result that cannot be worked out is published
// as missing and not as zero.
constexpr double kMissing = zo_CAttributeValue::kMissingDouble;

} // namespace

// The three operands are released from their owners here and kept as plain pointers, which Compute
// fills and the reports read; nothing in this class deletes them.
zo_CTestSlope::zo_CTestSlope(uint32_t iContext) : zo_LPairedSlotsKind(iContext) {
    AddAttributeOperands(kEstimateList, 27);
    auto count = std::make_unique<zo_COperand>(kNameList, 6, kMissing, 3, true);
    auto slope = std::make_unique<zo_COperand>(kNameList, 50, kMissing, 0, true);
    auto intercept = std::make_unique<zo_COperand>(kNameList, 51, kMissing, 0, true);
    mSampleCount = count.release();
    AddOperand(mSampleCount, true);
    mSlope = slope.release();
    AddOperand(mSlope, true);
    mIntercept = intercept.release();
    AddOperand(mIntercept, true);
}

zo_CTestSlope::~zo_CTestSlope() = default;

std::unique_ptr<zo_CStatTest> zo_CTestSlope::Create(uint32_t iContext) {
    return std::make_unique<zo_CTestSlope>(iContext);
}

// Collects the numeric pairs afresh on each call, fits the line, derives t and then publishes
// everything at the end. The operands are therefore written even when too few pairs leave the
// estimates missing.
void zo_CTestSlope::Compute() {
    const zo_UAnalysis::CBivariateSums sums = CollectPairs();
    const int32_t n = sums.GetCount();
    double b = kMissing;
    double a = kMissing;
    double t = kMissing;
    // One point does not fix a line, so slope and intercept stay missing below two pairs.
    if (n > 1)
        (void)sums.GetLeastSquaresLine(b, a);
    // Two points lie exactly on their line and leave n - 2 = 0 degrees of freedom, so the division
    // below needs at least three pairs.
    if (n > 2) {
        double residuals = 0.0;
        (void)sums.GetSumOfSquaredResiduals(residuals);
        const double s = zo_UAnalysis::Sqrt(residuals / (n - 2));
        // The divisor is the slope's standard error. For the pairs (1,1), (2,2), (3,4), b is 1.5,
        // the squared residuals add up to 1/6, s is 0.408 and the x deviations' squares add up to
        // 2, so t = 1.5 / 0.289 = 5.20 with 1 degree of freedom.
        t = b / (s / std::sqrt(sums.mX.mSumOfSquares));
    }
    mSampleCount->SetIntegerValue(n);
    mDF->SetIntegerValue(n - 2);
    mSlope->SetDoubleValue(b);
    mIntercept->SetDoubleValue(a);
    mTValue->SetDoubleValue(t);
    SetIntercept(a);
    // Takes no arguments, so the statistic and the degrees of freedom are stored first.
    ComputePValue();
}

// Fills positions 1 to 9, which both report templates share; each caller goes on from 10. A change
// in the number of nuggets here shifts the positions in both reports.
void zo_CTestSlope::PrivFillEquation(zo_CReportTemplate& ioReport) {
    AddValueNugget(1, mAttribute1, ioReport, true, false, -1, false);
    AddValueNugget(2, mAttribute2, ioReport, true, false, -1, false);
    AddValueNugget(3, mSampleCount, ioReport, true, false, -1, false);
    AddValueNugget(4, mAttribute2, ioReport, true, false, -1, false);
    AddValueNugget(5, mSlope, ioReport, false, true, -1, false);
    AddValueNugget(6, mAttribute1, ioReport, true, false, -1, false);
    // The intercept comes from two notifying strings and not from mIntercept, so that a negative
    // one reads as a minus and a magnitude.
    ioReport.InsertNugget(7, std::make_unique<zan_CNotifyingStringNugget>(&mInterceptSignText, false));
    ioReport.InsertNugget(8, std::make_unique<zan_CNotifyingStringNugget>(&mInterceptText, false));
    ioReport.InsertNugget(9,
                          std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
}

void zo_CTestSlope::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 58, VerboseText());
    PrivFillEquation(report);
    AddValueNugget(10, mTValue, report, false, true, 4, false);
    AddValueNugget(11, mDF, report, false, true, -1, false);
    report.InsertNugget(12, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 5, 3, true));
    AddPValueNugget(13, GetPValue(), report, false, true);
}

// Has no second choice nugget, so the p-value sits at 12 here and at 13 in the verbose report.
void zo_CTestSlope::BuildTerseReport() {
    zo_CReportTemplate report(kTextList, 61, TerseText());
    PrivFillEquation(report);
    AddValueNugget(10, mTValue, report, false, true, 4, false);
    AddValueNugget(11, mDF, report, false, true, -1, false);
    AddPValueNugget(12, GetPValue(), report, false, true);
}
