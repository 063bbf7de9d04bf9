// zan_CUndoAction: the undo history's record of one action.
#pragma once

#include "framework/core/zan_CString.h"
#include "framework/core/zan_MEditingLevelOwner.h"

#include <cstdint>
#include <utility>
#include <vector>

class zan_CCommand;
class zan_MUndoActionOwner;

/// One entry of an undo history: who undoes it, what kind of entry it is, the command it carries (kind 1),
/// the Undo and Redo menu texts and the undo state flags. Records have value semantics; the actions
/// attached to a record are owned by the history, not by the record.
class zan_CUndoAction {
public:
    /// Action kinds.
    enum : int32_t { kCommand = 1, kGroupStart = 2, kGroupEnd = 3, kMarker = 4 };

    /// State flags.
    enum : uint16_t { kUndone = 1, kWasUndone = 2, kWasRedone = 4, kMarked = 8 };

    zan_CUndoAction(zan_MUndoActionOwner* iOwner, int32_t iKind);
    zan_CUndoAction(zan_MUndoActionOwner* iOwner, int32_t iKind, zan_CCommand* iData,
                    const zan_CString& iUndoText, const zan_CString& iRedoText, bool iMarked);
    zan_CUndoAction(const zan_CUndoAction&) = default;
    zan_CUndoAction& operator=(const zan_CUndoAction&) = default;
    ~zan_CUndoAction() = default;

    [[nodiscard]] zan_MUndoActionOwner* GetOwner() const { return mOwner; }
    [[nodiscard]] int32_t GetKind() const { return mKind; }
    [[nodiscard]] zan_CCommand* GetData() const { return mData; }
    [[nodiscard]] const zan_CString& GetUndoText() const { return mUndoText; }
    [[nodiscard]] const zan_CString& GetRedoText() const { return mRedoText; }
    [[nodiscard]] uint16_t GetFlags() const { return mFlags; }
    /// The id of the editor that opened a marker's editing level (zan_MEditingLevelOwner::Find gives it
    /// while it lives); 0 for other kinds and for a marker posted without one.
    [[nodiscard]] zan_MEditingLevelOwner::Id GetLevelOwner() const { return mLevelOwner; }
    void SetLevelOwner(zan_MEditingLevelOwner::Id iOwner) { mLevelOwner = iOwner; }

    /// Replaces both menu texts.
    void SetTexts(const zan_CString& iUndoText, const zan_CString& iRedoText);

    [[nodiscard]] bool IsMarked() const { return (mFlags & kMarked) != 0; }
    [[nodiscard]] bool IsDone() const { return (mFlags & kUndone) == 0; }
    [[nodiscard]] bool WasUndone() const { return (mFlags & kWasUndone) != 0; }
    [[nodiscard]] bool WasRedone() const { return (mFlags & kWasRedone) != 0; }

    /// The action's effect is now reversed; clears the marked flag.
    void NoteUndone() { mFlags = static_cast<uint16_t>((mFlags & 6) | 3); }
    /// The action's effect is in place again; clears the marked flag.
    void NoteRedone() { mFlags = static_cast<uint16_t>((mFlags & 6) | 4); }

    /// The attached actions, newest first (owned by the history).
    [[nodiscard]] std::vector<zan_CUndoAction*>& GetAttached() { return mAttached; }
    [[nodiscard]] const std::vector<zan_CUndoAction*>& GetAttached() const { return mAttached; }

    /// Moves the actions of ioList, in their order, to the end of the attached list and empties ioList.
    /// An action receives attachments only while its attached list is empty, so in every use the attached
    /// list becomes the given list; appending keeps any earlier attachment from being lost.
    void TakeAttached(std::vector<zan_CUndoAction*>& ioList) noexcept;

private:
    zan_MUndoActionOwner* mOwner;
    int32_t mKind;
    uint16_t mFlags;
    zan_CCommand* mData;
    zan_CString mUndoText;
    zan_CString mRedoText;
    zan_MEditingLevelOwner::Id mLevelOwner = 0;
    std::vector<zan_CUndoAction*> mAttached;
};
