// zo_CMoveCasesCommand: moves case icons in the box of case icons by an offset.
#include "zo_CMoveCasesCommand.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/collections/zo_CCollection.h"
#include "app/data/collections/zo_CCollectionAppearances.h"
#include "framework/core/zan_CNotifierBracketGuard.h"

// Shifts the icons of a set of cases by an offset, and shifts them by the negated offset on undo.
// The case set and the offset are copied into the command, so later changes to the caller's
// selection do not alter what undo moves. No old positions are stored: each run reads the current
// geometry and adds to it.
zo_CMoveCasesCommand::zo_CMoveCasesCommand(zan_MCommandOwner* iOwner, zo_CCollection& ioCollection,
                                           const zan_CRunSet& iCases, const zan_SPoint& iOffset)
    : zan_CCommand(iOwner, 1, true, true), mCollection(ioCollection), mCases(iCases), mOffset(iOffset) {
    SetUndoRedoTextFromList(580, 6, 7);
}

zo_CMoveCasesCommand::~zo_CMoveCasesCommand() = default;

void zo_CMoveCasesCommand::DoIt() {
    PrivMoveBy(mOffset.h, mOffset.v);
}

void zo_CMoveCasesCommand::UndoIt() {
    PrivMoveBy(-mOffset.h, -mOffset.v);
}

void zo_CMoveCasesCommand::RedoIt() {
    DoIt();
}

void zo_CMoveCasesCommand::PrivMoveBy(double iDh, double iDv) {
    zo_CCollectionAppearances& appearances = mCollection.GetAppearances();
    // The count is read on each run, because the collection may have changed size since the set
    // was made.
    const std::int32_t count = mCollection.GetCaseCount();
    const zan_CNotifierBracketGuard bracket(mCollection);
    zo_ForEachRun(mCases, [&](std::int32_t iFirst, std::int32_t iCount) {
        // Runs are cut to the existing cases: with 5 cases, a run of 4 from index 3 moves only 3
        // and 4. Negative indexes are skipped below.
        for (std::int32_t i = iFirst; i < iFirst + iCount && i < count; ++i) {
            if (i < 0)
                continue;
            zan_SPoint at = appearances.GetCaseGeometry(i);
            at.h += iDh;
            at.v += iDv;
            appearances.SetCaseGeometry(i, at);
            // The notice follows the new geometry, so a receiver that reads the position gets the
            // moved one.
            mCollection.NotifyCaseData(zo_kCaseValuesChanged, i, 1);
        }
    });
}
