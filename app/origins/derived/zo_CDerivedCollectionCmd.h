// zo_CDerivedCollectionCmd: the undoable change of a collection into a derived one, its own inverse.
#pragma once

#include "framework/core/zan_CByteBuffer.h"
#include "framework/core/zan_CCommand.h"
#include "framework/core/zan_CComponentReference.h"
#include "platform/zan_win_UMessages.h"

#include <memory>

class zo_CCollection;
class zo_CCollectionContent;
class zo_CCollectionOrigin;

/// Owned by the target collection's component (its command owner). Keeps the origin that is not
/// installed: do, undo and redo all exchange it with the installed one, enable the installed origin's
/// receiving and disable the parked one's, run the installed origin and play sound 257. The do and the
/// redo first keep the target's cases, which the derived origin's run replaces; the undo gives them back
/// after the former origin's run. The name the derived origin gave stays through the undo.
class zo_CDerivedCollectionCmd : public zan_CCommand {
public:
    zo_CDerivedCollectionCmd(zan_MCommandOwner* iOwner, zan_HWND iWindow,
                             const zan_CComponentReference& iSource);
    ~zo_CDerivedCollectionCmd() override;

    void DoIt() override;
    void UndoIt() override { DoIt(); }
    void RedoIt() override { DoIt(); }
    /// Runs the origin the exchange has just installed, with the window and the owner.
    virtual void RunInstalledOrigin(zo_CCollectionOrigin& ioOrigin);

protected:
    [[nodiscard]] zo_CCollectionContent* GetContent() const;
    [[nodiscard]] zo_CCollection* GetTargetCollection() const;
    [[nodiscard]] const zan_CComponentReference& GetSourceReference() const noexcept { return mSourceRef; }
    [[nodiscard]] zan_HWND GetWindow() const noexcept { return mWindow; }
    void SetParkedOrigin(std::unique_ptr<zo_CCollectionOrigin> iOrigin);

private:
    /// The target's case storage takes the kept state.
    void PrivGiveBackCases(zo_CCollection& ioCollection);

    zan_HWND mWindow;
    zan_CComponentReference mSourceRef;
    std::unique_ptr<zo_CCollectionOrigin> mOrigin;
    bool mDerivedInstalled = false;
    zan_CByteBuffer mKeptCases;
};
