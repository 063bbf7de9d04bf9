// zo_CDeleteCasesCommand: removes cases from a collection, keeping copies for undo.
#include "zo_CDeleteCasesCommand.h"

#include "app/data/cases/zo_CCaseDataFilter.h"
#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/cases/zo_CCaseDataSorter.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

#include <algorithm>

zo_CDeleteCasesCommand::zo_CDeleteCasesCommand(zan_MCommandOwner* iOwner, zo_CCaseDataNode& ioNode,
                                               const zan_CRunSet& iCases, std::int32_t iKind)
    : zan_CCommand(iOwner, 1, true, true), mNode(ioNode) {
    if (iKind == kCut)
        SetUndoRedoTextFromList(580, 12, 13);
    else if (iKind == kDrag)
        SetUndoRedoTextFromList(580, 8, 9);
    else if (iCases.Count() == 1)
        SetUndoRedoTextFromList(580, 18, 19);
    else
        SetUndoRedoTextFromList(580, 20, 21);

    mCollection = dynamic_cast<zo_CCollection*>(ioNode.GetRootSource(nullptr));
    if (mCollection == nullptr)
        return;
    // Through nodes that keep their sources' numbering the chosen cases are the rows, run for run.
    bool same = true;
    for (const zo_CCaseDataNode* node = &ioNode; same && node != mCollection;
         node = node->NextSource(nullptr))
        same = node &&
               (dynamic_cast<const zo_CCaseDataFilter*>(node) ||
                dynamic_cast<const zo_CCaseDataSorter*>(node)) &&
               !node->RemapsCaseIndices();
    if (same) {
        const std::int32_t count = ioNode.GetCaseCount();
        // A set inside the cases whose runs are apart is the rows as they would be added.
        bool apart = !iCases.IsEmpty() && iCases.First() >= 0 && iCases.Last() < count;
        // A run's end stays below INT32_MAX (members stop at kMaxMember), so the ends compare in 32 bits.
        std::int32_t previousEnd = -1;
        iCases.ForEachRunStretch([&](const zan_CRunSet::SRun* iStretch, std::size_t iCount) {
            if (iCount == 0)
                return;
            std::int32_t touch = iStretch[0].mFirst <= previousEnd;
            for (std::size_t r = 1; r < iCount; ++r)
                touch |= iStretch[r].mFirst <= iStretch[r - 1].mFirst + iStretch[r - 1].mCount;
            apart = apart && touch == 0;
            previousEnd = iStretch[iCount - 1].mFirst + iStretch[iCount - 1].mCount;
        });
        if (apart)
            mRows = iCases;
        else
            zo_ForEachRun(iCases, [&](std::int32_t iFirst, std::int32_t iCount) {
                const std::int32_t begin = std::max(iFirst, 0);
                const auto end =
                    static_cast<std::int32_t>(std::min<std::int64_t>(std::int64_t{iFirst} + iCount, count));
                if (begin < end)
                    mRows.AddRange(begin, end - 1);
            });
        mDeletedCases = mCollection->GetCases().NewCopyOfCases(mRows);
        return;
    }
    // The chosen cases run by run; rows that follow one another go in as one range.
    std::int32_t first = 0;
    std::int32_t next = -1;
    zo_ForEachRun(iCases, [&](std::int32_t iFirst, std::int32_t iCount) {
        for (std::int32_t i = iFirst; i < iFirst + iCount; ++i) {
            if (!ioNode.IsValidCaseIndex(i))
                continue;
            const std::int32_t row = ioNode.ToRootIndex(i);
            if (row < 0)
                continue;
            if (row != next) {
                if (next >= 0)
                    mRows.AddRange(first, next - 1);
                first = row;
            }
            next = row + 1;
        }
    });
    if (next >= 0)
        mRows.AddRange(first, next - 1);
    mDeletedCases = mCollection->GetCases().NewCopyOfCases(mRows);
}

zo_CDeleteCasesCommand::~zo_CDeleteCasesCommand() = default;

void zo_CDeleteCasesCommand::DoIt() {
    if (mCollection == nullptr || mRows.IsEmpty())
        return;
    mCollection->RemoveKeptCaseRuns(mRows);
    mCollection->ClearSelection();
}

void zo_CDeleteCasesCommand::UndoIt() {
    if (mCollection == nullptr || mRows.IsEmpty())
        return;
    mCollection->ClearSelection();
    {
        // One batch, as the removal was: followers that gather a batch's changes act on them at its end.
        const zan_CNotifierBracketGuard batch(mCollection);
        mCollection->InsertCasesFromAtRuns(*mDeletedCases, mRows);
    }
    mCollection->SetSelection(mRows);
}
