// The cases an aggregate call runs over, and its per-case result store.
#include "zo_CCaseRange.h"

#include "app/formula/namespaces/zo_CNamespace.h"
#include "zo_RunFormula.h"

#include "app/data/attributes/zo_CAttributeValue.h"

#include <algorithm>

namespace {

// Cases of the filter argument evaluated together.
constexpr int32_t kFilterBlock = 4096;

} // namespace

// Keeps its own copy of the context and fills the list block by block, running the filter over up
// to 4096 cases at a time. Blocks run in ascending order and are compacted in order, so the list
// stays sorted. A null namespace gives zero cases, and the loop that dereferences it never runs.
void zo_CCaseRange::Build(const zo_SAggregateContext& iContext, int32_t iMaxArgCount)
{
    mContext = iContext;
    mCases.clear();
    mHasList = false;
    mCaseCount = mContext.mNamespace ? mContext.mNamespace->GetCaseCount() : 0;
    // A filter is recognised only by position: the call must use its maximum number of arguments.
    // The early return leaves mHasList false, so GetCase maps an index to itself.
    if (mContext.mArgCount != iMaxArgCount || mContext.mArgCount <= 0)
        return;
    mHasList = true;
    const ME_Program* filter = mContext.mArguments[mContext.mArgCount - 1];
    zo_CNamespace* space = mContext.mNamespace;
    std::vector<uint8_t> passing(static_cast<size_t>(std::min(mCaseCount, kFilterBlock)));
    for (int32_t first = 0; first < mCaseCount; first += kFilterBlock) {
        const int32_t n = std::min(kFilterBlock, mCaseCount - first);
        try {
            zo_RunFormulaPassing(filter, space->GetData(), space, first, n, passing.data());
        } catch (...) {
            // Case by case, each failure becomes that case's error value.
            for (int32_t k = 0; k < n; ++k) {
                // The whole block is redone, overwriting whatever the block call left in the
                // buffer. A result that is not a boolean, an error value included, leaves the case
                // out.
                const zo_CAttributeValue value = zo_RunFormula(filter, space->GetData(), space, first + k);
                passing[static_cast<size_t>(k)] = value.IsBoolean() && value.GetBoolean();
            }
        }
        // Written without a branch per case: each case is stored, and kept when it passes.
        size_t kept = mCases.size();
        mCases.resize(kept + static_cast<size_t>(n));
        for (int32_t k = 0; k < n; ++k) {
            mCases[kept] = first + k;
            // The flag is added as a number, so it must be 0 or 1. For cases 0 to 2 with flags 1,
            // 0, 1, case 1 is written at index 1 and then overwritten by case 2, leaving 0 and 2.
            kept += passing[static_cast<size_t>(k)];
        }
        mCases.resize(kept);
    }
    // Lowered only after the filter has been read from the last position, and only in the copy.
    --mContext.mArgCount;
}

int32_t zo_CCaseRange::GetValueCount() const
{
    return mContext.mNamespace->GetResultCount(mContext.mFunctionId, mContext.mSlot);
}

bool zo_CCaseRange::GetValue(int32_t iCase, zo_CAttributeValue& oValue) const
{
    return mContext.mNamespace->LookupResult(mContext.mFunctionId, mContext.mSlot, iCase, oValue);
}

void zo_CCaseRange::SetValue(int32_t iCase, const zo_CAttributeValue& iValue) const
{
    mContext.mNamespace->StoreResult(mContext.mFunctionId, mContext.mSlot, iCase, iValue);
}

// Unlike GetValue and SetValue, the packed-number calls address the store by slot alone, without
// the function id.
void zo_CCaseRange::SetNumbers(int32_t iFirstCase, int32_t iCount, const double* iNumbers) const {
    mContext.mNamespace->StoreResultNumbers(mContext.mSlot, iFirstCase, iCount, iNumbers);
}

double* zo_CCaseRange::ClaimNumbers(int32_t iFirstCase, int32_t iCount) const {
    return mContext.mNamespace->ClaimResultNumbers(mContext.mSlot, iFirstCase, iCount);
}

void zo_CCaseRange::CommitNumbers(int32_t iFirstCase, int32_t iCount) const {
    mContext.mNamespace->CommitResultNumbers(mContext.mSlot, iFirstCase, iCount);
}

void zo_EvaluateCaseArgument(const zo_CCaseRange& iRange, int32_t iArgument, int32_t iCase, zo_CAttributeValue& oValue)
{
    const zo_SAggregateContext& context = iRange.GetContext();
    oValue = zo_RunFormula(context.mArguments[iArgument], context.mNamespace->GetData(), context.mNamespace, iCase);
}

void zo_EvaluateCaseArgumentBlock(const zo_CCaseRange& iRange, int32_t iArgument, int32_t iFirstCase, int32_t iCount,
                                  zo_CAttributeValue* oValues)
{
    const zo_SAggregateContext& context = iRange.GetContext();
    zo_RunFormulaBlock(context.mArguments[iArgument], context.mNamespace->GetData(), context.mNamespace, iFirstCase,
                       iCount, oValues);
}
