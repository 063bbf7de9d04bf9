// The estimate kind "Estimate Proportion".
#include "zo_CEstimateProp.h"

#include "zo_CCategoryChoiceNugget.h"
#include "zo_CFormulaValue.h"
#include "zo_CReportTemplate.h"
#include "zo_UProportions.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/data/zo_ErrorValues.h"
#include "app/formula/evaluation/zo_COperandList.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/ui/table/zan_CTableControlText.h"

#include <cmath>
#include <memory>

namespace {

// Estimates the population share of one category and gives the ends of its confidence interval.
// The counts come from the nominal engine, which SetSlot and ClearSlot keep in step with the
// chosen attribute, or from the typed operands when there is no data source. Compute guards the
// counts, then stores the proportion and the bounds. The reports show these operands around a
// category chooser that works on mCategoryIndex and the same engine.
constexpr int32_t kTextList = 850;
constexpr int32_t kValueList = 843;

} // namespace

zo_CEstimateProp::zo_CEstimateProp(uint32_t iContext) : zo_CStatEstimate(iContext) {
    auto attribute = std::make_unique<zo_COperand>(kNameList, 3, kValueList, 1, 4, true);
    auto category = std::make_unique<zo_COperand>(kNameList, 23, kValueList, 10, 3, true);
    auto index = std::make_unique<zo_COperand>(kNameList, 61, 0.0, 3, true);
    auto proportion = std::make_unique<zo_COperand>(kNameList, 26, 0.55, 1, true);
    std::unique_ptr<zo_CFormulaValue> inCategory(MakeFormulaValue(kNameList, 60, zan_CString("10"), 1));
    // All five operands exist before the first one is released, so an exception while making one
    // still frees those made earlier.
    mAttribute = attribute.release();
    AddOperand(mAttribute, true);
    mCategory = category.release();
    AddOperand(mCategory, true);
    mCategoryIndex = index.release();
    AddOperand(mCategoryIndex, true);
    mCountInCategory = inCategory.release();
    AddOperand(mCountInCategory, true);
    mSampleProportion = proportion.release();
    AddOperand(mSampleProportion, true);
    // The interval is given by its ends only.
    GetOperandList()->RemoveOperand(mConfidenceWidth);
    // The operand must be out of the list and no longer listened to before it is deleted, or both
    // would be left with a dangling pointer. The inherited member remains visible, so it is set to
    // null afterwards and must not be used in this kind.
    StopListeningToAll(mConfidenceWidth);
    delete mConfidenceWidth;
    mConfidenceWidth = nullptr;
}

zo_CEstimateProp::~zo_CEstimateProp() = default;

std::unique_ptr<zo_CStatTest> zo_CEstimateProp::Create(uint32_t iContext) {
    return std::make_unique<zo_CEstimateProp>(iContext);
}

zo_CNominalAnalysisEngine* zo_CEstimateProp::PrivEngine() const {
    // The cast relies on CreateEngine making this engine type; change the two together. The result
    // can be null, which the callers that dereference it check first.
    return static_cast<zo_CNominalAnalysisEngine*>(GetEngine());
}

std::unique_ptr<zo_CAnalysisEngine> zo_CEstimateProp::CreateEngine() {
    return std::make_unique<zo_CNominalAnalysisEngine>(GetContext());
}

void zo_CEstimateProp::SetSlot(uint32_t iSlot, const zo_CAttributeReference& iReference) {
    // The engine learns of the attribute before the base class does, so whatever the base does
    // with the slot already finds the engine up to date.
    zo_CNominalAnalysisEngine* engine = PrivEngine();
    if (engine != nullptr && IsOwnSlot(iSlot))
        engine->SetCategoryAttribute(iReference);
    zo_CStatEstimate::SetSlot(iSlot, iReference);
}

void zo_CEstimateProp::ClearSlot(uint32_t iSlot) {
    // An empty reference takes the attribute away from the engine, again before the base class is
    // told.
    if (zo_CNominalAnalysisEngine* engine = PrivEngine())
        engine->SetCategoryAttribute(zo_CAttributeReference());
    zo_CStatEstimate::ClearSlot(iSlot);
}

void zo_CEstimateProp::GetSlotPrompt(uint32_t iSlot, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kTextList);
    // For a slot other than 0 only the list is set, and oItem keeps the caller's value.
    if (iSlot == 0)
        oItem = 1;
}

void zo_CEstimateProp::GetSlotKindText(uint32_t /*iSlot*/, int16_t& oList, int32_t& oItem) const {
    oList = static_cast<int16_t>(kWordList);
    oItem = 16;
}

int32_t zo_CEstimateProp::CheckAttributes() {
    // Typed counts need no attribute, so the slot matters only with a data source. The slot count
    // is tested first so that GetSlot(0) is not asked for a slot that does not exist.
    if (HasDataSource() && (GetSlotCount() == 0 || !GetSlot(0).IsResolved()))
        return 1;
    return zo_CStatEstimate::CheckAttributes();
}

void zo_CEstimateProp::Compute() {
    double n = 0.0;
    double k = 0.0;
    // Stays missing when there is a data source but no engine or no category to count.
    double proportion = zo_CAttributeValue::kMissingDouble;
    if (HasDataSource()) {
        CopySlotNameTo(0, *mAttribute);
        const int32_t index = mCategoryIndex->GetValue().GetInteger();
        zan_CString name;
        zo_CNominalAnalysisEngine* engine = PrivEngine();
        if (engine != nullptr && zo_UProportions::CountCategory(*engine, index, n, k, name))
            mCategory->SetTextValue(name);
        if (engine != nullptr && engine->GetCategoryCount() > 0) {
            n = GuardCount(n);
            k = GuardNonNegativeInteger(k);
            proportion = GuardProportion(k, n);
        }
        // Counts taken from data are written back so that the reports show them. The typed branch
        // guards local copies only and leaves what the user entered as it is.
        mSampleCount->SetDoubleValue(n);
        mCountInCategory->SetDoubleValue(k);
    } else {
        n = GuardCount(mSampleCount->GetValue().GetDouble());
        k = GuardNonNegativeInteger(mCountInCategory->GetValue().GetDouble());
        proportion = GuardProportion(k, n);
    }
    mSampleProportion->SetDoubleValue(proportion);
    const double c = mConfidence->GetValue().GetDouble();
    // Both ends start as the domain error and are replaced only if the test below passes. A NaN
    // proportion or confidence fails every comparison and so keeps the error. For k 40, n 100 and
    // confidence 95 the proportion is 0.4, and 40 in and 60 out both reach 5, so the normal
    // interval applies: 0.4 +/- 1.96 * 0.049, about 0.304 to 0.496.
    double lower = zo_DomainErrorValue();
    double upper = lower;
    if (proportion >= 0 && proportion <= 1 && c >= 0 && c <= 100)
        zo_UProportions::ProportionInterval(k, n, c * 0.01, lower, upper);
    mLowerBound->SetDoubleValue(lower);
    mUpperBound->SetDoubleValue(upper);
}

std::unique_ptr<zan_CTextNugget> zo_CEstimateProp::PrivCategoryNugget() const {
    // Makes a new chooser on each call because InsertNugget takes ownership, and the verbose
    // report needs three of them.
    return std::make_unique<zo_CCategoryChoiceNugget>(mCategoryIndex, PrivEngine(), mCategory, true);
}

void zo_CEstimateProp::BuildVerboseReport() {
    zo_CReportTemplate report(kTextList, 18, VerboseText());
    report.InsertNugget(1, PrivCategoryNugget());
    AddValueNugget(2, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(3, mCountInCategory, report, true, false);
    AddFormulaNugget(4, mSampleCount, report, true, false);
    AddValueNugget(5, mSampleProportion, report, false, true, -1, false);
    report.InsertNugget(6, PrivCategoryNugget());
    AddFixedFormulaNugget(7, mConfidence, report);
    report.InsertNugget(8, PrivCategoryNugget());
    AddValueNugget(9, mAttribute, report, true, false, -1, false);
    AddValueNugget(10, mLowerBound, report, false, true, 4, false);
    AddValueNugget(11, mUpperBound, report, false, true, 4, false);
    AddFixedFormulaNugget(12, mConfidence, report);
}

void zo_CEstimateProp::BuildTerseReport() {
    // The category chooser and the attribute appear once here, where the verbose template repeats
    // them.
    zo_CReportTemplate report(kTextList, 20, TerseText());
    report.InsertNugget(1, PrivCategoryNugget());
    AddValueNugget(2, mAttribute, report, true, false, -1, false);
    AddFormulaNugget(3, mCountInCategory, report, true, false);
    AddFormulaNugget(4, mSampleCount, report, true, false);
    AddValueNugget(5, mSampleProportion, report, false, true, -1, false);
    AddFixedFormulaNugget(6, mConfidence, report);
    AddValueNugget(7, mLowerBound, report, false, true, 4, false);
    AddValueNugget(8, mUpperBound, report, false, true, 4, false);
}

int32_t zo_CEstimateProp::GetLevelSize() const {
    return mAttribute->GetStreamedSize() + mCategory->GetStreamedSize() +
           mSampleProportion->GetStreamedSize() + mCategoryIndex->GetStreamedSize() +
           mCountInCategory->GetStreamedSize();
}

void zo_CEstimateProp::WriteLevel(zan_CWriteStream& ioStream) const {
    // This order is the stored format. It differs from the order in which the constructor adds the
    // operands: the proportion comes third here, not last.
    mAttribute->WriteTo(ioStream);
    mCategory->WriteTo(ioStream);
    mSampleProportion->WriteTo(ioStream);
    mCategoryIndex->WriteTo(ioStream);
    mCountInCategory->WriteTo(ioStream);
}

void zo_CEstimateProp::ReadLevel(zan_CReadStream& ioStream) {
    // Held in a named variable so that it spans all five reads and the formula check; a temporary
    // would end at once.
    zan_CNotifierBracketGuard guard(this);
    mAttribute->ReadFrom(ioStream);
    mCategory->ReadFrom(ioStream);
    mSampleProportion->ReadFrom(ioStream);
    mCategoryIndex->ReadFrom(ioStream);
    mCountInCategory->ReadFrom(ioStream);
    mCountInCategory->GetFormula().Check();
}
