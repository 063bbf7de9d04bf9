// The root node of a case-data graph: a name and no upstream node.
#include "zo_CCaseDataSource.h"

#include "app/data/attributes/zo_CAttribute.h"
#include "app/data/attributes/zo_CCaseAttribute.h"

#include "framework/core/zan_CNotifierBracketGuard.h"
#include "framework/core/zan_CReadStream.h"
#include "framework/core/zan_CWriteStream.h"

#include <vector>

// Answers for a node that has no upstream node, so a case index is passed through as its own root
// index. The three run-wise edits break their sets into calls on single ranges or cases, and each
// holds one notifier bracket on this node around all of them. The stream level is the name alone,
// written and read in the same form.
int32_t zo_CCaseDataSource::GetRootLocation(int32_t iCase, zo_SCaseLocation& oLocation) const {
    oLocation = {const_cast<zo_CCaseDataSource*>(this), iCase};
    return iCase;
}

int32_t zo_CCaseDataSource::GetValueCount(const zo_CAttributeReference& iReference) const {
    const zo_CAttribute* attribute = iReference.GetAttribute();
    const zo_CCaseAttribute* column = attribute ? attribute->AsCaseAttribute() : nullptr;
    return column ? column->GetCaseCount() : 0;
}

void zo_CCaseDataSource::InsertCaseRuns(const zan_CRunSet& iRuns) {
    zan_CNotifierBracketGuard bracket(this);
    zo_ForEachRun(iRuns, [&](int32_t first, int32_t count) { InsertCases(first, count); });
}

void zo_CCaseDataSource::CopyAllCaseValueRuns(zo_CCaseDataNode& iOther, const zan_CRunSet& iOtherRuns,
                                              const zan_CRunSet& iRuns) {
    zan_CNotifierBracketGuard bracket(this);
    int32_t x = iOtherRuns.First();
    int32_t y = iRuns.First();
    // Pairs the members of both sets in increasing order, and stops when either set runs out.
    while (x != iOtherRuns.GetEndValue() && y != iRuns.GetEndValue()) {
        CopyAllCaseValues(iOther, x, y, 1);
        x = iOtherRuns.NextAfter(x);
        y = iRuns.NextAfter(y);
    }
}

void zo_CCaseDataSource::RemoveCaseRuns(const zan_CRunSet& iRuns) {
    zan_CNotifierBracketGuard bracket(this);
    std::vector<zan_CRunSet::SRun> runs;
    zo_ForEachRun(iRuns, [&](int32_t first, int32_t count) { runs.push_back({first, count}); });
    // Going from the back keeps the indices of the runs still to come valid. With runs 2 and 5-6,
    // removing 5-6 first leaves case 2 in place; removing 2 first would move the others to 4-5.
    for (auto it = runs.rbegin(); it != runs.rend(); ++it)
        RemoveCases(it->mFirst, it->mCount);
}

bool zo_CCaseDataSource::FindAttributeLike(const zo_CAttributeReference& iModel,
                                           zo_CAttributeReference& oReference, bool iRecursive) {
    const zo_CAttribute* model = iModel.GetAttribute();
    return FindAttribute(model ? model->Name() : iModel.Name(), oReference, iRecursive);
}

void zo_CCaseDataSource::WriteLevel(zan_CWriteStream& iStream) const {
    mName.WriteTo(iStream);
}

void zo_CCaseDataSource::ReadLevel(zan_CReadStream& iStream) {
    mName.Clear();
    mName.ReadFrom(iStream);
}
