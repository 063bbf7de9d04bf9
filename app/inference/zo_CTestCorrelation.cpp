// The test kind "Test Correlation".
#include "zo_CTestCorrelation.h"

#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_CResourceChoiceNugget.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <memory>

namespace {

// Tests whether two numeric attributes are correlated by turning a correlation r and a pair count
// n into Student's t. With a data source, Compute first overwrites both inputs from the collected
// pairs, and otherwise it takes them as typed, so both paths share the same guards and formula.
// The t and the degrees of freedom go into the operands of the t test base, whose ComputePValue
// reads them back. The report builders bind text templates to these same operands.
constexpr int32_t kTextList = 844;
constexpr int32_t kEstimateList = 850;
constexpr int32_t kChoiceList = 843;

} // namespace

zo_CTestCorrelation::zo_CTestCorrelation(uint32_t iContext) : zo_LPairedSlotsKind(iContext) {
    // The two attributes come from list 850, while the count and r made below take their names
    // from kNameList.
    AddAttributeOperands(kEstimateList, 27);
    // Both values are made before either is released, so the first is freed if making the second
    // throws.
    std::unique_ptr<zo_CFormulaValue> count(MakeFormulaValue(kNameList, 6, zan_CString("20"), 3));
    std::unique_ptr<zo_CFormulaValue> r(MakeFormulaValue(kNameList, 52, zan_CString("0"), 3));
    mSampleCount = count.release();
    AddOperand(mSampleCount, true);
    mCorrelation = r.release();
    AddOperand(mCorrelation, true);
}

zo_CTestCorrelation::~zo_CTestCorrelation() = default;

std::unique_ptr<zo_CStatTest> zo_CTestCorrelation::Create(uint32_t iContext) {
    return std::make_unique<zo_CTestCorrelation>(iContext);
}

void zo_CTestCorrelation::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    // Slot 0 gives item 62 and slot 1 item 63; for a higher slot oItem keeps the caller's value.
    if (iSlot <= 1)
        oItem = 62 + static_cast<int32_t>(iSlot);
}

int32_t zo_CTestCorrelation::CheckAttributes() {
    if (!HasDataSource())
        return zo_CTTest::CheckAttributes();
    if (GetSlotCount() == 0)
        return 1;
    // The count is tested first, so GetSlot(1) is reached only when a second slot exists.
    if (GetSlotCount() == 1 || !GetSlot(0).IsResolved() || !GetSlot(1).IsResolved())
        return 2;
    return zo_CTTest::CheckAttributes();
}

void zo_CTestCorrelation::Compute() {
    // Typed values are replaced here, so the guarded reads below see the data's figures.
    if (HasDataSource()) {
        const zo_UAnalysis::CBivariateSums sums = CollectPairs();
        mSampleCount->SetDoubleValue(sums.GetCount());
        mCorrelation->SetDoubleValue(sums.GetCorrelation());
    }
    const double n = GuardCount(mSampleCount->GetValue().GetDouble());
    const double r = GuardCorrelation(mCorrelation->GetValue().GetDouble());
    double t = zo_CAttributeValue::kMissingDouble;
    // NaN needs its own branch: it would fail n > 1.0 and leave t missing instead of an error.
    if (std::isnan(n))
        t = n; // a count that is no count passes its domain error on
    else if (n > 1.0)
        t = std::sqrt(n - 2.0) * r / std::sqrt(1.0 - r * r);
    mDF->SetDoubleValue(n - 2.0);
    mTValue->SetDoubleValue(t);
    // Must come last, as it reads the df and t set just above.
    ComputePValue();
}

void zo_CTestCorrelation::BuildVerboseReport() {
    // The numbers are places in the template text, not an order of calls: the count stands at 1,
    // before the attributes.
    zo_CReportTemplate report(kTextList, 64, VerboseText());
    AddValueNugget(2, mAttribute1, report, true, false, -1, false);
    AddValueNugget(3, mAttribute2, report, true, false, -1, false);
    AddFormulaNugget(1, mSampleCount, report, true, false);
    AddFormulaNugget(4, mCorrelation, report, true, false);
    report.InsertNugget(5, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddValueNugget(6, mTValue, report, false, true, 4, false);
    AddValueNugget(7, mDF, report, false, true, -1, false);
    report.InsertNugget(8, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 5, 3, true));
    AddPValueNugget(9, GetPValue(), report, false, true);
}

void zo_CTestCorrelation::BuildTerseReport() {
    // The terse template numbers its places differently, so a change to one builder cannot be
    // copied to the other.
    zo_CReportTemplate report(kTextList, 67, TerseText());
    AddValueNugget(1, mAttribute1, report, true, false, -1, false);
    AddValueNugget(2, mAttribute2, report, true, false, -1, false);
    report.InsertNugget(3, std::make_unique<zo_CResourceChoiceNugget>(GetChoice(), kChoiceList, 2, 3, true));
    AddFormulaNugget(4, mSampleCount, report, true, false);
    AddFormulaNugget(5, mCorrelation, report, true, false);
    AddValueNugget(6, mTValue, report, false, true, 4, false);
    AddValueNugget(7, mDF, report, false, true, -1, false);
    AddPValueNugget(8, GetPValue(), report, false, true);
}

int32_t zo_CTestCorrelation::GetLevelSize() const {
    // Must add up exactly the four values that WriteLevel writes; t and df are left out because
    // Compute derives them.
    return mAttribute1->GetStreamedSize() + mAttribute2->GetStreamedSize() + mSampleCount->GetStreamedSize() +
           mCorrelation->GetStreamedSize();
}

void zo_CTestCorrelation::WriteLevel(zan_CWriteStream& ioStream) const {
    mAttribute1->WriteTo(ioStream);
    mAttribute2->WriteTo(ioStream);
    mSampleCount->WriteTo(ioStream);
    mCorrelation->WriteTo(ioStream);
}

void zo_CTestCorrelation::ReadLevel(zan_CReadStream& ioStream) {
    // The guard lives until the function returns, so its bracket spans all four reads, which must
    // keep WriteLevel's order.
    zan_CNotifierBracketGuard guard(this);
    mAttribute1->ReadFrom(ioStream);
    mAttribute2->ReadFrom(ioStream);
    mSampleCount->ReadFrom(ioStream);
    mSampleCount->GetFormula().Check();
    mCorrelation->ReadFrom(ioStream);
    mCorrelation->GetFormula().Check();
}
