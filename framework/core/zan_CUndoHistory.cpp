// zan_CUndoHistory: the undo list of one document.
#include "zan_CUndoHistory.h"

#include "zan_MEditingLevelOwner.h"
#include "zan_MUndoActionOwner.h"
#include "zan_SendEscapeToFocusWindow.h"

#include <exception>
#include <iterator>
#include <utility>

namespace {

/// Counts an Undo or Redo running, until it returns or throws.
class CReplayScope {
public:
    explicit CReplayScope(int32_t& ioDepth) : mDepth(ioDepth) { ++mDepth; }
    CReplayScope(const CReplayScope&) = delete;
    CReplayScope& operator=(const CReplayScope&) = delete;
    ~CReplayScope() { --mDepth; }

private:
    int32_t& mDepth;
};

} // namespace

zan_CUndoHistory::zan_CUndoHistory()
    : mCurrent(mActions.end()), mDefaultUndoText("&Undo"), mDefaultRedoText("&Redo"),
      mNoUndoText("Can't &Undo"), mNoRedoText("Can't &Redo") {}

zan_CUndoHistory::~zan_CUndoHistory() {
    PrivGiveBackHeldRedoTail();
    DisposeAll();
    while (!mPending.empty()) {
        std::unique_ptr<zan_CUndoAction> action(mPending.back());
        mPending.pop_back();
        PrivDisposeRecord(std::move(action));
    }
}

void zan_CUndoHistory::PostAction(zan_MUndoActionOwner* iOwner, int32_t iKind, zan_CCommand* iCommand,
                                  const zan_CString& iUndoText, const zan_CString& iRedoText, bool iMarked) {
    AddAction(zan_CUndoAction(iOwner, iKind, iCommand, iUndoText, iRedoText, iMarked));
}

void zan_CUndoHistory::AddAction(const zan_CUndoAction& iAction) {
    // A dependent object that saves its state while an undo or redo reaches it adds no step of its own,
    // so the steps after the one being undone or redone stay.
    if (!iAction.IsMarked() || mReplayDepth == 0) {
        DisposeRedoTail();
        if (iAction.GetKind() != zan_CUndoAction::kGroupStart)
            PrivDisposeHeldRedoTail();
    }

    // Everything that can fail comes before the history changes, so that a failure records nothing.
    auto copy = std::make_unique<zan_CUndoAction>(iAction);
    copy->GetAttached().clear(); // attachments belong to the record they were given to
    if (copy->IsMarked()) {
        mPending.insert(mPending.begin(), copy.get());
        copy.release();
        return;
    }
    mActions.push_back(std::move(copy));
    zan_CUndoAction& added = *mActions.back();
    added.TakeAttached(mPending);
    PrivCount(added, +1);
    mCurrent = mActions.end();
}

void zan_CUndoHistory::BeginGroup(zan_MUndoActionOwner* iOwner) {
    AddAction(zan_CUndoAction(iOwner, zan_CUndoAction::kGroupStart));
}

void zan_CUndoHistory::BeginGroupKeepingRedo(zan_MUndoActionOwner* iOwner) {
    if (!mHeldRedoTail.empty()) {
        BeginGroup(iOwner); // an outer group holds the tail already
        return;
    }
    for (auto it = mCurrent; it != mActions.end(); ++it) {
        PrivCount(**it, -1);
    }
    mHeldRedoTail.splice(mHeldRedoTail.end(), mActions, mCurrent, mActions.end());
    mCurrent = mActions.end();
    try {
        BeginGroup(iOwner);
    } catch (...) {
        PrivGiveBackHeldRedoTail();
        throw;
    }
    mHeldRedoGroupCount = mOpenGroupCount;
}

void zan_CUndoHistory::EndGroup(zan_MUndoActionOwner* iOwner, const zan_CString& iUndoText,
                                const zan_CString& iRedoText) {
    zan_CUndoAction* last = LastDone();
    if (mOpenGroupCount <= 0 || last == nullptr) {
        return; // no group to end
    }

    if (last->GetKind() == zan_CUndoAction::kGroupStart) {
        std::unique_ptr<zan_CUndoAction> start = PrivRemove(std::prev(mCurrent));
        // Marked actions that came before the group wait again for the next action.
        std::vector<zan_CUndoAction*>& attached = start->GetAttached();
        mPending.insert(mPending.end(), attached.begin(), attached.end());
        attached.clear();
        mCurrent = mActions.end();
        if (mOpenGroupCount < mHeldRedoGroupCount) {
            PrivGiveBackHeldRedoTail();
        }
    } else {
        zan_CString undoText = iUndoText;
        zan_CString redoText = iRedoText;
        if (undoText.IsEmpty() && redoText.IsEmpty()) {
            undoText = last->GetUndoText();
            redoText = last->GetRedoText();
        }
        AddAction(zan_CUndoAction(iOwner, zan_CUndoAction::kGroupEnd, nullptr, undoText, redoText, false));

        int32_t level = 0;
        for (auto it = mActions.end(); it != mActions.begin();) {
            --it;
            const int32_t kind = (*it)->GetKind();
            if (kind == zan_CUndoAction::kGroupEnd) {
                ++level;
            } else if (kind == zan_CUndoAction::kGroupStart && --level == 0) {
                (*it)->SetTexts(undoText, redoText);
                break;
            }
        }
    }

    if (mOpenGroupCount == 0 && mForgetPending) {
        DisposeAll();
        mForgetPending = false;
    }
}

void zan_CUndoHistory::CancelGroup() {
    if (mOpenGroupCount <= 0) {
        return;
    }
    // Every action of the group is undone and dropped even when one of them fails, so that the group is
    // closed in any case; the first failure is passed on afterwards.
    std::exception_ptr failure;
    int32_t level = 1;
    while (!mActions.empty()) {
        const Position last = std::prev(mActions.end());
        const int32_t kind = (*last)->GetKind();
        try {
            PrivUndoAction(**last);
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
        try {
            PrivDisposeRecord(PrivRemove(last));
        } catch (...) {
            if (!failure) {
                failure = std::current_exception();
            }
        }
        if (kind == zan_CUndoAction::kGroupEnd) {
            ++level;
        } else if (kind == zan_CUndoAction::kGroupStart && --level == 0) {
            break;
        }
    }
    mCurrent = mActions.end();
    if (mOpenGroupCount < mHeldRedoGroupCount) {
        PrivGiveBackHeldRedoTail();
    }
    if (failure) {
        std::rethrow_exception(failure);
    }
}

int32_t zan_CUndoHistory::CountOpenGroupActions() const {
    if (mOpenGroupCount <= 0) {
        return 0;
    }
    int32_t count = 0;
    for (auto it = mActions.rbegin(); it != mActions.rend(); ++it) {
        ++count;
        if ((*it)->GetKind() == zan_CUndoAction::kGroupStart) {
            break;
        }
    }
    return count;
}

void zan_CUndoHistory::PostMarker(zan_MEditingLevelOwner* iOwner) {
    zan_CUndoAction marker(nullptr, zan_CUndoAction::kMarker);
    if (iOwner != nullptr) {
        marker.SetLevelOwner(iOwner->GetLevelOwnerId());
    }
    AddAction(marker);
}

void zan_CUndoHistory::PrivUndoGroup() {
    if (mMarkerCount <= 0) {
        return;
    }
    DisposeRange(FindLastMarker(), mActions.end());
    mCurrent = mActions.end();
}

void zan_CUndoHistory::ForgetUndoableActions() {
    if (CountOpenGroupActions() > 0) {
        mForgetPending = true;
        return;
    }
    if (mMarkerCount > 0) {
        DisposeRange(std::next(FindLastMarker()), mActions.end());
        mCurrent = mActions.end();
    } else {
        DisposeAll();
    }
}

bool zan_CUndoHistory::CanUndo() const {
    // Asked on every menu update: decided from the neighbours of the current position, without counting.
    if (mCurrent == mActions.begin() || mOpenGroupCount > 0) {
        return false;
    }
    const auto last = std::prev(Position(mCurrent));
    if ((*last)->GetKind() == zan_CUndoAction::kMarker) {
        return last != mActions.begin();
    }
    return true;
}

bool zan_CUndoHistory::CanRedo() const {
    return mCurrent != mActions.end();
}

void zan_CUndoHistory::Undo() {
    if (!CanUndo()) {
        return;
    }
    const CReplayScope replaying(mReplayDepth);
    zan_CUndoAction* action = LastDone();

    if (action->GetKind() == zan_CUndoAction::kMarker) {
        const int32_t markers = mMarkerCount;
        const zan_MEditingLevelOwner::Id editor = action->GetLevelOwner();
        zan_SendEscapeToFocusWindow();
        // The focus may be elsewhere than on the editor (a menu bar keeps it after its menu closed), or
        // nowhere: the editor then cancels its edit itself, so that it does not stay open on the screen
        // with its level gone.
        if (zan_MEditingLevelOwner* owner = zan_MEditingLevelOwner::Find(editor);
            owner != nullptr && mMarkerCount == markers) {
            owner->CancelEditingLevel();
        }
        // Without an editor that answers, the level is closed here, since undoing over a marker as if it
        // ended a group would walk back through the whole history.
        if (mMarkerCount == markers) {
            PrivUndoGroup();
        }
        if (mActions.empty()) {
            return;
        }
        mCurrent = mActions.end();
        action = mActions.back().get();
    }

    if (action->GetKind() == zan_CUndoAction::kCommand) {
        const Position position = std::prev(mCurrent);
        // The position moves once the action is undone, so that a command posted meanwhile cuts only the
        // redo tail behind it, never the action being undone.
        try {
            PrivUndoAction(*action);
        } catch (...) {
            mCurrent = position;
            throw;
        }
        mCurrent = position;
    } else if (action->GetKind() == zan_CUndoAction::kGroupEnd) {
        Position position = mCurrent;
        int32_t level = 0;
        while (position != mActions.begin()) {
            --position;
            zan_CUndoAction& walked = **position;
            PrivUndoAction(walked);
            if (walked.GetKind() == zan_CUndoAction::kGroupEnd) {
                ++level;
            } else if (walked.GetKind() == zan_CUndoAction::kGroupStart && --level == 0) {
                break;
            }
        }
        mCurrent = position;
    }
}

void zan_CUndoHistory::Redo() {
    if (!CanRedo()) {
        return;
    }
    const CReplayScope replaying(mReplayDepth);
    zan_CUndoAction* action = NextToRedo();

    if (action->GetKind() == zan_CUndoAction::kGroupStart) {
        const Position start = mCurrent;
        Position stop = mCurrent;
        int32_t level = 0;
        while (stop != mActions.end()) {
            const int32_t kind = (*stop)->GetKind();
            ++stop;
            if (kind == zan_CUndoAction::kGroupStart) {
                ++level;
            } else if (kind == zan_CUndoAction::kGroupEnd && --level == 0) {
                break;
            }
        }
        // The position stands behind the group while it is redone, so that a command posted meanwhile
        // cuts only the redo tail behind the group.
        mCurrent = stop;
        try {
            for (Position position = start; position != stop; ++position) {
                PrivRedoAction(**position);
                (*position)->TakeAttached(mPending);
            }
        } catch (...) {
            mCurrent = start;
            throw;
        }
    } else {
        ++mCurrent;
        PrivRedoAction(*action);
        action->TakeAttached(mPending);
    }
}

void zan_CUndoHistory::GetMenuTexts(zan_CString& oUndoText, zan_CString& oRedoText) const {
    if (CanUndo()) {
        auto position = std::prev(Position(mCurrent));
        if ((*position)->GetKind() == zan_CUndoAction::kMarker) {
            --position;
        }
        const zan_CString& text = (*position)->GetUndoText();
        oUndoText = text.IsEmpty() ? mDefaultUndoText : text;
    } else {
        oUndoText = mNoUndoText;
    }
    if (CanRedo()) {
        const zan_CString& text = (*mCurrent)->GetRedoText();
        oRedoText = text.IsEmpty() ? mDefaultRedoText : text;
    } else {
        oRedoText = mNoRedoText;
    }
}

int32_t zan_CUndoHistory::CountDone() const {
    return static_cast<int32_t>(std::distance(mActions.begin(), ActionList::const_iterator(mCurrent)));
}

zan_CUndoAction* zan_CUndoHistory::LastDone() const {
    if (mCurrent == mActions.begin()) {
        return nullptr;
    }
    return std::prev(mCurrent)->get();
}

zan_CUndoAction* zan_CUndoHistory::NextToRedo() const {
    if (mCurrent == mActions.end()) {
        return nullptr;
    }
    return mCurrent->get();
}

zan_CUndoHistory::Position zan_CUndoHistory::FindLastMarker() {
    for (auto it = mActions.end(); it != mActions.begin();) {
        --it;
        if ((*it)->GetKind() == zan_CUndoAction::kMarker) {
            return it;
        }
    }
    return mActions.end();
}

void zan_CUndoHistory::DisposeRange(Position iFirst, Position iLast) {
    while (iFirst != iLast) {
        const Position next = std::next(iFirst);
        PrivDisposeRecord(PrivRemove(iFirst));
        iFirst = next;
    }
}

void zan_CUndoHistory::DisposeRedoTail() {
    while (mCurrent != mActions.end()) {
        PrivDisposeRecord(PrivRemove(std::prev(mActions.end())));
    }
}

void zan_CUndoHistory::DisposeAll() {
    DisposeRedoTail();
    DisposeRange(mActions.begin(), mActions.end());
    mCurrent = mActions.end();
}

void zan_CUndoHistory::PrivUndoAction(zan_CUndoAction& ioAction) {
    if (zan_MUndoActionOwner* owner = ioAction.GetOwner()) {
        owner->UndoAction(ioAction);
    }
    ioAction.NoteUndone();
    std::vector<zan_CUndoAction*>& attached = ioAction.GetAttached();
    while (!attached.empty()) {
        zan_CUndoAction* first = attached.front();
        PrivUndoAction(*first);
        attached.erase(attached.begin());
        PrivDisposeRecord(std::unique_ptr<zan_CUndoAction>(first));
    }
}

void zan_CUndoHistory::PrivRedoAction(zan_CUndoAction& ioAction) {
    if (zan_MUndoActionOwner* owner = ioAction.GetOwner()) {
        owner->RedoAction(ioAction);
    }
    ioAction.NoteRedone();
}

void zan_CUndoHistory::PrivDisposeAction(zan_CUndoAction& ioAction) {
    std::vector<zan_CUndoAction*> attached;
    attached.swap(ioAction.GetAttached());
    auto disposeAttached = [this, &attached] {
        while (!attached.empty()) {
            std::unique_ptr<zan_CUndoAction> last(attached.back());
            attached.pop_back();
            PrivDisposeRecord(std::move(last));
        }
    };
    try {
        if (zan_MUndoActionOwner* owner = ioAction.GetOwner()) {
            owner->DisposeAction(ioAction);
        }
    } catch (...) {
        disposeAttached();
        throw;
    }
    disposeAttached();
}

void zan_CUndoHistory::PrivDisposeRecord(std::unique_ptr<zan_CUndoAction> iAction) {
    PrivDisposeAction(*iAction);
}

std::unique_ptr<zan_CUndoAction> zan_CUndoHistory::PrivRemove(Position iPosition) {
    std::unique_ptr<zan_CUndoAction> action = std::move(*iPosition);
    if (iPosition == mCurrent) {
        ++mCurrent;
    }
    mActions.erase(iPosition);
    PrivCount(*action, -1);
    return action;
}

void zan_CUndoHistory::PrivCount(const zan_CUndoAction& iAction, int32_t iSign) {
    switch (iAction.GetKind()) {
    case zan_CUndoAction::kGroupStart:
        mOpenGroupCount += iSign;
        break;
    case zan_CUndoAction::kGroupEnd:
        mOpenGroupCount -= iSign;
        break;
    case zan_CUndoAction::kMarker:
        mMarkerCount += iSign;
        break;
    default:
        break;
    }
}

void zan_CUndoHistory::PrivDisposeHeldRedoTail() {
    mHeldRedoGroupCount = 0;
    while (!mHeldRedoTail.empty()) {
        std::unique_ptr<zan_CUndoAction> action = std::move(mHeldRedoTail.back());
        mHeldRedoTail.pop_back();
        PrivDisposeRecord(std::move(action));
    }
}

void zan_CUndoHistory::PrivGiveBackHeldRedoTail() {
    mHeldRedoGroupCount = 0;
    if (mHeldRedoTail.empty()) {
        return;
    }
    const Position first = mHeldRedoTail.begin();
    for (const auto& action : mHeldRedoTail) {
        PrivCount(*action, +1);
    }
    mActions.splice(mActions.end(), mHeldRedoTail);
    mCurrent = first;
}
