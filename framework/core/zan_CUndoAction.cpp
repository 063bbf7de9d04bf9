// zan_CUndoAction: the undo history's record of one action.
#include "zan_CUndoAction.h"

zan_CUndoAction::zan_CUndoAction(zan_MUndoActionOwner* iOwner, int32_t iKind)
    : mOwner(iOwner), mKind(iKind), mFlags(0), mData(nullptr) {}

zan_CUndoAction::zan_CUndoAction(zan_MUndoActionOwner* iOwner, int32_t iKind, zan_CCommand* iData,
                                 const zan_CString& iUndoText, const zan_CString& iRedoText, bool iMarked)
    : mOwner(iOwner), mKind(iKind), mFlags(iMarked ? kMarked : 0), mData(iData), mUndoText(iUndoText),
      mRedoText(iRedoText) {}

void zan_CUndoAction::SetTexts(const zan_CString& iUndoText, const zan_CString& iRedoText) {
    mUndoText = iUndoText;
    mRedoText = iRedoText;
}

void zan_CUndoAction::TakeAttached(std::vector<zan_CUndoAction*>& ioList) noexcept {
    if (mAttached.empty()) {
        mAttached.swap(ioList);
    } else {
        // Only reached when an action with attachments is given more; the vector may need to grow.
        try {
            mAttached.insert(mAttached.end(), ioList.begin(), ioList.end());
        } catch (...) {
            return; // ioList keeps the actions, and its owner still disposes of them
        }
    }
    ioList.clear();
}
