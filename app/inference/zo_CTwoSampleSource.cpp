// Where the two samples of the two-sample mean kinds come from.
#include "zo_CTwoSampleSource.h"

#include "zo_CComputeGroupStatsFunc.h"
#include "zo_CFormulaValue.h"
#include "zo_CStatTest.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CUnivariateAE.h"
#include "app/data/zo_UCaseValueFunctions.h"

namespace {

void Publish(const zo_UAnalysis::CUnivariateSums& iSums, zo_CFormulaValue& ioCount, zo_CFormulaValue& ioMean,
             zo_CFormulaValue& ioStdDev) {
    ioCount.SetIntegerValue(iSums.mCount);
    ioMean.SetDoubleValue(iSums.mCount != 0 ? iSums.mSum / iSums.mCount : zo_CAttributeValue::kMissingDouble);
    ioStdDev.SetDoubleValue(iSums.GetStdDev());
}

} // namespace

zo_CTwoSampleSource::zo_CTwoSampleSource() = default;

zo_CTwoSampleSource::~zo_CTwoSampleSource() = default;

std::unique_ptr<zo_CAnalysisEngine> zo_CTwoSampleSource::CreateEngine(uint32_t iContext,
                                                                      zo_CCaseDataNode* iNode) {
    auto engine = std::make_unique<zo_CUnivariateAE>(iContext);
    mGroupEngine = std::make_unique<zo_CNominalAnalysisEngine>(iContext);
    engine->SetCellPosition(1);
    engine->SetCategoryEngine(1, mGroupEngine.get());
    if (iNode != nullptr)
        mGroupEngine->SetSource(iNode);
    return engine;
}

void zo_CTwoSampleSource::SetSource(zo_CCaseDataNode* iNode) {
    if (mGroupEngine)
        mGroupEngine->SetSource(iNode);
}

void zo_CTwoSampleSource::SetSecondAttribute(zo_CCaseDataNode* iNode,
                                             const zo_CAttributeReference& iReference) {
    if (!mGroupEngine)
        return;
    const bool numeric = iNode != nullptr && zo_AllIteratedItemsPass(*iNode, iReference);
    mGroupEngine->SetCategoryAttribute(numeric ? zo_CAttributeReference() : iReference);
}

bool zo_CTwoSampleSource::HasGroupAttribute() const {
    if (!mGroupEngine)
        return false;
    zo_CAttributeReference reference;
    mGroupEngine->GetRoleAttributeRef(0, reference);
    return reference.IsResolved();
}

bool zo_CTwoSampleSource::IsGrouped() const {
    return HasGroupAttribute() && mGroupEngine->GetCategoryCount() == 2;
}

int32_t zo_CTwoSampleSource::CheckSlots(const zo_CStatTest& iKind) const {
    if (!iKind.HasDataSource())
        return 0;
    if (iKind.GetSlotCount() == 0)
        return 1;
    if (iKind.GetSlotCount() == 1 || !iKind.GetSlot(0).IsResolved() || !iKind.GetSlot(1).IsResolved())
        return 2;
    if (HasGroupAttribute() && mGroupEngine->GetCategoryCount() != 2)
        return 3;
    return 0;
}

void zo_CTwoSampleSource::Collect(zo_CAnalysisEngine& ioEngine, const SSummaries& iSummaries,
                                  zo_COperand& ioCat1Name, zo_COperand& ioCat2Name) const {
    zo_UAnalysis::CUnivariateSums sums1;
    zo_UAnalysis::CUnivariateSums sums2;
    const bool grouped = IsGrouped();
    if (grouped) {
        zo_CComputeGroupStatsFunc collect;
        static_cast<zo_CUnivariateAE&>(ioEngine).DoToEachValue(collect);
        collect.GetGroupSums(sums1, sums2);
    } else {
        ioEngine.ComputeAttributeStats(0, sums1);
        ioEngine.ComputeAttributeStats(1, sums2);
    }
    Publish(sums1, *iSummaries.mCount1, *iSummaries.mMean1, *iSummaries.mStdDev1);
    Publish(sums2, *iSummaries.mCount2, *iSummaries.mMean2, *iSummaries.mStdDev2);
    if (grouped) {
        zan_CString name;
        mGroupEngine->GetCategoryName(0, name);
        ioCat1Name.SetTextValue(name);
        mGroupEngine->GetCategoryName(1, name);
        ioCat2Name.SetTextValue(name);
    }
}
