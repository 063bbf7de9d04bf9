// zo_CDeleteComponentCommand: the undoable removal of a component and its frame from a document.
#pragma once

#include "framework/core/zan_CStreamedObjectCommand.h"
#include "framework/ui/zo_CComponentLink.h"

#include <cstdint>
#include <memory>

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_CComponent;
class zan_CComponentFrame;
using zan_HWND = struct zan_win_SWindowTag*; // as platform/zan_win_UMessages.h has it

/// Takes the frame's component out of the document and destroys the frame; undo gives the component back
/// under its key and makes the frame again from its streamed state, at its old place, as the current
/// frame. While the deletion is in effect the command owns the component. Texts "&Undo Delete <1>" /
/// "&Redo Delete <1>" with the component's type name.
class zo_CDeleteComponentCommand : public zan_CStreamedObjectCommand {
public:
    zo_CDeleteComponentCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                               zan_CComponentFrame& ioFrame);
    ~zo_CDeleteComponentCommand() override;

    void DoIt() override;
    void RestoreBefore() override;
    void RestoreAfter() override;

    /// The frame shown for the component now (none while the deletion is in effect).
    [[nodiscard]] zan_CComponentFrame* FindFrame() const { return mLink.FindFrame(); }

private:
    cdc_CComponentContainer& mComponents;
    zo_CComponentLink mLink;
    zan_CComponent* mComponent;
    std::unique_ptr<zan_CComponent> mHeld; // while the deletion is in effect
    std::uint32_t mFrameClassCode;
    zan_HWND mWindow;
    cdc_CFrameContainer* mFrames;
};
