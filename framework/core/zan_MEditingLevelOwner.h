// zan_MEditingLevelOwner: interface of the in-place editors that open editing levels in an undo history.
#pragma once

#include <cstdint>

/// Implemented by an in-place editor that opens an editing level (a marker) in an undo history. When
/// Undo finds the level still open after its Escape to the window with the focus, which need not be the
/// editor, it asks the level's owner to cancel the edit. The marker keeps the owner's id, which finds the
/// owner only while it lives.
class zan_MEditingLevelOwner {
public:
    using Id = std::uint64_t;

    zan_MEditingLevelOwner();
    zan_MEditingLevelOwner(const zan_MEditingLevelOwner&) = delete;
    zan_MEditingLevelOwner& operator=(const zan_MEditingLevelOwner&) = delete;
    virtual ~zan_MEditingLevelOwner();

    /// Cancels the edit, as Escape does: closes the level (PrivUndoGroup) and ends the edit on the screen.
    virtual void CancelEditingLevel() = 0;

    /// Never 0, and never given to another owner.
    [[nodiscard]] Id GetLevelOwnerId() const { return mId; }
    /// The owner with the id while it lives; null for 0 or an owner destroyed since.
    [[nodiscard]] static zan_MEditingLevelOwner* Find(Id iId);

private:
    Id mId;
};
