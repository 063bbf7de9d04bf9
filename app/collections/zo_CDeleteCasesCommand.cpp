// zo_CDeleteCasesCommand: removes cases from a collection, keeping copies for undo.
#include "zo_CDeleteCasesCommand.h"

#include "app/data/cases/zo_CCaseDataNode.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/cases/zo_CCollectionCases.h"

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
    zo_ForEachMember(iCases, [&](std::int32_t i) {
        if (ioNode.IsValidCaseIndex(i)) {
            const std::int32_t row = ioNode.ToRootIndex(i);
            if (row >= 0)
                mRows.Add(row);
        }
    });
    mDeletedCases = std::make_unique<zo_CCollectionCases>();
    mDeletedCases->CopyCasesFrom(mCollection->GetCases(), mRows);
}

zo_CDeleteCasesCommand::~zo_CDeleteCasesCommand() = default;

void zo_CDeleteCasesCommand::DoIt() {
    if (mCollection == nullptr || mRows.IsEmpty())
        return;
    mCollection->RemoveCaseRuns(mRows);
    mCollection->ClearSelection();
}

void zo_CDeleteCasesCommand::UndoIt() {
    if (mCollection == nullptr || mRows.IsEmpty())
        return;
    mCollection->ClearSelection();
    mCollection->InsertCasesFromAtRuns(*mDeletedCases, mRows);
    mCollection->SetSelection(mRows);
}
