// The test kind "Test Mean".
#include "zo_CTestMean.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "app/analysis/zo_CAnalysisEngine.h"
#include "app/analysis/zo_UAnalysis.h"
#include "app/formula/namespaces/zo_CNamespaceNotification.h"
#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"
#include "app/data/zo_DataCodes.h"

#include <cmath>
#include <memory>

namespace {

// Runs the one-sample t test: the distance between a sample mean and a hypothesized mean, measured
// in standard errors. Compute gets mean, count and standard error from CollectSample of the
// one-mean base, fills the operands for standard error, df and t, and leaves the p-value to
// ComputePValue. The report builders tie the same operands to numbered places in text templates,
// and the level methods store the inputs but not the results.
constexpr int32_t kTextList = 844;
constexpr int32_t kChoiceList = 843;

} // namespace

zo_CTestMean::zo_CTestMean(uint32_t iContext) : zo_LOneMeanKind(iContext) {
    std::unique_ptr<zo_CFormulaValue> count(MakeFormulaValue(kNameList, 6, zan_CString("20"), 3));
    mSampleCount = count.release();
    // The count is added before the operands of AddSampleOperands and the hypothesized mean after
    // them; the stream order in WriteLevel is a different one, with the attribute first.
    AddOperand(mSampleCount, true);
    AddSampleOperands(1, 1, 1.0);
    std::unique_ptr<zo_CFormulaValue> nullMean(MakeFormulaValue(kNameList, 34, zan_CString("0"), 3));
    mNullMean = nullMean.release();
    AddOperand(mNullMean, true);
}

zo_CTestMean::~zo_CTestMean() = default;

std::unique_ptr<zo_CStatTest> zo_CTestMean::Create(uint32_t iContext) {
    return std::make_unique<zo_CTestMean>(iContext);
}

void zo_CTestMean::ListenToFormulas(zan_MReceiver& ioReceiver) {
    ioReceiver.ListenTo(mNullMean, zo_kNamespaceDataChanged);
}

void zo_CTestMean::Compute() {
    // The count is handed over because it is a member of this class, not of the one-mean base.
    const auto [m, s, n, se] = CollectSample(*mSampleCount, false);
    // The hypothesized mean is read before the standard error is set.
    const double mu0 = mNullMean->GetValue().GetDouble();
    mStdError->SetDoubleValue(se);
    mDF->SetDoubleValue(n - 1);
    // An error in the standard error is t's too, also beside a mean that is no number (no numeric value).
    mTValue->SetDoubleValue(std::isnan(se) ? se : (m - mu0) / se);
    // Needs df and t already set, since it takes both from the operands.
    ComputePValue();
}

void zo_CTestMean::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 2, VerboseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    // Starts at place 2, and the next place filled here is 6, so a nugget added to the sample
    // group would shift every later number.
    AddSampleNuggets(report, 2, mSampleCount);
    AddValueNugget(6, mAttribute, report, true, false, -1, false);
    report.InsertNugget(7, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddFormulaNugget(8, mNullMean, report, false, false);
    AddValueNugget(9, mTValue, report, false, true, 4, false);
    AddValueNugget(10, mDF, report, false, true, -1, false);
    // The attribute is shown at places 1, 6 and 11, and each place gets a nugget of its own over
    // the one operand.
    AddValueNugget(11, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(12, mNullMean, report, false, false);
    report.InsertNugget(13, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 5, 3, true));
    AddPValueNugget(14, GetPValue(), report, false, true);
}

void zo_CTestMean::BuildTerseReport() {
    zo_CReportTemplate report(kTextList, 5, TerseText());
    AddValueNugget(1, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(2, mNullMean, report, false, false);
    AddValueNugget(3, mAttribute, report, true, false, -1, false);
    report.InsertNugget(4, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddFormulaNugget(5, mNullMean, report, false, false);
    // Here the sample group starts at 6 and the next place used is 10, the same span of four as in
    // the verbose report.
    AddSampleNuggets(report, 6, mSampleCount);
    AddValueNugget(10, mTValue, report, false, true, 4, false);
    AddValueNugget(11, mDF, report, false, true, -1, false);
    AddPValueNugget(12, GetPValue(), report, false, true);
}

int32_t zo_CTestMean::GetLevelSize() const {
    // Has to cover the same five values as WriteLevel, or the stated size and the written bytes
    // differ.
    return mAttribute->GetStreamedSize() + mSampleCount->GetStreamedSize() + mSampleMean->GetStreamedSize() +
           mSampleStdDev->GetStreamedSize() + mNullMean->GetStreamedSize();
}

void zo_CTestMean::WriteLevel(zan_CWriteStream& ioStream) const {
    mAttribute->WriteTo(ioStream);
    mSampleCount->WriteTo(ioStream);
    mSampleMean->WriteTo(ioStream);
    mSampleStdDev->WriteTo(ioStream);
    mNullMean->WriteTo(ioStream);
}

void zo_CTestMean::ReadLevel(zan_CReadStream& ioStream) {
    zan_CNotifierBracketGuard guard(this);
    mAttribute->ReadFrom(ioStream);
    // The order in this list is the stream order and must match WriteLevel. Each formula is
    // checked right after its own read; the attribute is read without that step.
    for (zo_CFormulaValue* value : {mSampleCount, mSampleMean, mSampleStdDev, mNullMean}) {
        value->ReadFrom(ioStream);
        value->GetFormula().Check();
    }
}
