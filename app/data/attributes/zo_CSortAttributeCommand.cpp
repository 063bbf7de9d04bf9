// The undoable sort of a sorter's cases by one attribute.
#include "zo_CSortAttributeCommand.h"

#include "app/data/cases/zo_CCaseDataNotification.h"
#include "app/data/cases/zo_CCaseDataSorter.h"

// Sorts the cases through a base command that keeps the sorter's state for undo; the sorter is
// held by reference and must outlive the command.
zo_CSortAttributeCommand::zo_CSortAttributeCommand(zan_MCommandOwner* iOwner, zo_CCaseDataSorter& iSorter,
                                                   const zo_CAttributeReference& iAttribute, bool iAscending)
    : zan_CStreamedObjectCommand(&iSorter, iOwner, 642, 32, 33, 1, true, true), mSorter(iSorter),
      mAttribute(iAttribute), mAscending(iAscending) {}

zo_CSortAttributeCommand::~zo_CSortAttributeCommand() = default;

void zo_CSortAttributeCommand::DoIt() {
    // The base goes first, so that the state kept for undo predates the sort.
    zan_CStreamedObjectCommand::DoIt();
    mSorter.Sort(mAttribute, mAscending);
}

void zo_CSortAttributeCommand::BroadcastChanged() {
    zan_CStreamedObjectCommand::BroadcastChanged();
    // A sort can move any case, so the range covers them all.
    mSorter.NotifyCaseData(zo_kCaseValuesChanged, 0, mSorter.GetCaseCount());
}
