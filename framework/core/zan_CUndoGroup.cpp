// zan_CUndoGroup: scope object that makes several commands one undo step.
#include "zan_CUndoGroup.h"

#include "zan_CUndoHistory.h"

zan_CUndoGroup::zan_CUndoGroup(zan_CUndoHistory* iHistory, zan_MUndoActionOwner* iOwner)
    : mHistory(iHistory), mOwner(iOwner) {
    if (mHistory != nullptr) {
        mHistory->BeginGroup(mOwner);
    }
}

zan_CUndoGroup::~zan_CUndoGroup() {
    if (!mClosed && mHistory != nullptr) {
        try {
            mHistory->CancelGroup();
        } catch (...) {
            // A destructor may run while an exception unwinds; the group is closed in any case.
        }
    }
}

void zan_CUndoGroup::Close() {
    CloseWithText(zan_CString(), zan_CString());
}

void zan_CUndoGroup::CloseWithText(const zan_CString& iUndoText, const zan_CString& iRedoText) {
    if (mClosed) {
        return;
    }
    if (mHistory != nullptr) {
        mHistory->EndGroup(mOwner, iUndoText, iRedoText);
    }
    mClosed = true;
}
