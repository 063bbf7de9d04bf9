// Where the two samples of the two-sample mean kinds come from.
#include "zo_CTwoSampleSource.h"

#include "zo_CComputeGroupStatsFunc.h"
#include "zo_CFormulaValue.h"
#include "zo_CStatTest.h"

#include "app/analysis/zo_CNominalAnalysisEngine.h"
#include "app/analysis/zo_CUnivariateAE.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseIterator.h"
#include "app/data/cases/zo_UCaseValueFunctions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <vector>

namespace {

// Writes one sample's count, mean and standard deviation. An empty sample gets a missing mean,
// which avoids dividing by zero.
void Publish(const zo_UAnalysis::CUnivariateSums& iSums, zo_CFormulaValue& ioCount, zo_CFormulaValue& ioMean,
             zo_CFormulaValue& ioStdDev) {
    ioCount.SetIntegerValue(iSums.mCount);
    ioMean.SetDoubleValue(iSums.mCount != 0 ? iSums.mSum / iSums.mCount : zo_CAttributeValue::kMissingDouble);
    ioStdDev.SetDoubleValue(iSums.GetStdDev());
}

} // namespace

zo_CTwoSampleSource::zo_CTwoSampleSource() = default;

zo_CTwoSampleSource::~zo_CTwoSampleSource() = default;

// The caller owns the returned engine, while the grouping engine stays owned here and is handed
// over as a plain pointer. This object must therefore keep it alive for as long as the returned
// engine uses it. A second call replaces the grouping engine.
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

// Does nothing until CreateEngine has made the grouping engine.
void zo_CTwoSampleSource::SetSource(zo_CCaseDataNode* iNode) {
    if (mGroupEngine)
        mGroupEngine->SetSource(iNode);
}

void zo_CTwoSampleSource::SetSecondAttribute(zo_CCaseDataNode* iNode,
                                             const zo_CAttributeReference& iReference) {
    if (!mGroupEngine)
        return;
    // When all cases pass, the attribute is a second sample of numbers and the grouping engine
    // gets an empty reference; otherwise its categories split the first attribute. With no node
    // the check cannot run, and the reference is taken as a grouping one.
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

// Only exactly two categories define two samples; with one or three the data is not treated as
// grouped.
bool zo_CTwoSampleSource::IsGrouped() const {
    return HasGroupAttribute() && mGroupEngine->GetCategoryCount() == 2;
}

// Returns 0 when nothing is wrong or no data source is used, 1 with no slots, 2 when either
// attribute is absent or unresolved, and 3 when a grouping attribute lacks exactly two categories.
// The slot count is tested first, so slot 1 is read only if it exists.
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

// The direct route over an array of doubles. Each false return comes before the sums are touched,
// so Collect can then fall back on the engine's walk.
bool zo_CTwoSampleSource::PrivGatherPacked(zo_CCaseDataNode& ioNode, const zo_CAttributeReference& iResponse,
                                           zo_UAnalysis::CUnivariateSums& oSums1,
                                           zo_UAnalysis::CUnivariateSums& oSums2) const {
    zo_CAttributeReference response = iResponse;
    if (!ioNode.ResolveAttribute(response))
        return false;
    const std::unique_ptr<zo_CCaseIterator> iterator = ioNode.NewValueIterator(response);
    if (!iterator)
        return false;
    iterator->First();
    int64_t count = 0;
    uint64_t emptyBits = 0;
    const double* packed = iterator->GetPackedDoubles(count, emptyBits);
    if (packed == nullptr)
        return false;
    zo_UAnalysis::CUnivariateSums* sums[] = {&oSums1, &oSums2};
    for (int32_t group = 0; group < 2; ++group) {
        const int32_t size = mGroupEngine->GetCellCaseCount(group);
        // One buffer serves both groups and later calls. A negative size is raised to 0, as it
        // would turn into a huge unsigned length.
        mValues.resize(static_cast<size_t>(std::max(0, size)));
        size_t n = 0;
        double sum = 0.0;
        // Each category's cases are in case order, as the engine's walk visits them.
        for (int32_t position = 0; position < size; ++position) {
            const int32_t at = mGroupEngine->GetCategoryCase(group, position);
            // The case number indexes the packed array directly, so one outside it is skipped.
            if (at < 0 || at >= count)
                continue;
            const double x = packed[at];
            // The empty marker is compared by its bits, since a NaN never equals itself under ==.
            // Other non-finite values are dropped as well, so n can end up below the group's size.
            if (std::bit_cast<uint64_t>(x) != emptyBits && std::isfinite(x)) {
                mValues[n++] = x;
                sum += x;
            }
        }
        // The corrected two-pass form over the group's values, as CUnivariateSums::Fill gives it.
        sums[group]->Clear();
        sums[group]->SetCountAndSum(static_cast<int32_t>(n), sum);
        // An empty group has no mean to measure from. For the values 2, 4 and 9 the sum is 15, the
        // mean 5 and the squared deviations add up to 9 + 1 + 16 = 26.
        if (n != 0)
            sums[group]->SetSumOfSquares(zo_UAnalysis::SumSquaredDeviations(
                mValues.data(), static_cast<int64_t>(n), sum / static_cast<double>(n)));
    }
    return true;
}

// Grouped data splits one response by category, through the packed array if there is one and
// otherwise by visiting each value. Ungrouped data takes one attribute for each sample.
void zo_CTwoSampleSource::Collect(zo_CAnalysisEngine& ioEngine, zo_CCaseDataNode& ioNode,
                                  const zo_CAttributeReference& iResponse, const SSummaries& iSummaries,
                                  zo_COperand& ioCat1Name, zo_COperand& ioCat2Name) const {
    zo_UAnalysis::CUnivariateSums sums1;
    zo_UAnalysis::CUnivariateSums sums2;
    const bool grouped = IsGrouped();
    if (grouped) {
        if (!PrivGatherPacked(ioNode, iResponse, sums1, sums2)) {
            zo_CComputeGroupStatsFunc collect;
            collect.Reserve(static_cast<size_t>(std::max(0, mGroupEngine->GetCellCaseCount(0))),
                            static_cast<size_t>(std::max(0, mGroupEngine->GetCellCaseCount(1))));
            // The cast is unchecked, so ioEngine must be a zo_CUnivariateAE, the type CreateEngine
            // returns.
            static_cast<zo_CUnivariateAE&>(ioEngine).DoToEachValue(collect);
            collect.GetGroupSums(sums1, sums2);
        }
    } else {
        ioEngine.ComputeAttributeStats(0, sums1);
        ioEngine.ComputeAttributeStats(1, sums2);
    }
    Publish(sums1, *iSummaries.mCount1, *iSummaries.mMean1, *iSummaries.mStdDev1);
    Publish(sums2, *iSummaries.mCount2, *iSummaries.mMean2, *iSummaries.mStdDev2);
    // Category 0 names the first sample and category 1 the second, in the same order as the sums.
    // Ungrouped data leaves both names as they were.
    if (grouped) {
        zan_CString name;
        mGroupEngine->GetCategoryName(0, name);
        ioCat1Name.SetTextValue(name);
        mGroupEngine->GetCategoryName(1, name);
        ioCat2Name.SetTextValue(name);
    }
}
