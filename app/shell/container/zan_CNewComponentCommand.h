// zan_CNewComponentCommand: the undoable creation of a component and its frame on a document page.
#pragma once

#include "framework/core/zan_CCommand.h"
#include "framework/graphics/zan_SRect.h"
#include "framework/ui/zo_CComponentLink.h"
#include "platform/zan_win_UMessages.h"
#include "framework/ui/zan_UiCodes.h"

#include <cstdint>
#include <memory>

class cdc_CComponentContainer;
class cdc_CFrameContainer;
class zan_CComponent;
class zan_CComponentFrame;
class zan_CStorageSpec;

/// Creates a component of a class code in a document and its frame in a rectangle of the page. While the
/// command is in effect the document owns the component and its frame; undone, the frame is gone and the
/// command owns the component, which keeps its key, so references to it resolve again after redo. The
/// frame is found again through the component each time.
class zan_CNewComponentCommand : public zan_CCommand {
public:
    /// Flags: collapse the new frame; leave the active frame as it is instead of activating the new one.
    static constexpr std::uint32_t kCollapseFlag = 1;
    static constexpr std::uint32_t kKeepActiveFlag = 2;
    /// Posted to the new frame's window once the frame is shown; typing frames make their text the target.
    static constexpr std::uint16_t kShowNewFrameCommand = zan_kCmdBeginTyping;

    zan_CNewComponentCommand(zan_MCommandOwner* iOwner, cdc_CComponentContainer& ioComponents,
                             cdc_CFrameContainer& ioFrames, std::uint32_t iClassCode, const zan_SRect& iRect,
                             std::uint32_t iFlags);
    /// An undone command deletes the component it holds; one in effect leaves it to the document.
    ~zan_CNewComponentCommand() override;

    /// Makes the component and its frame; when no frame can be made, the component leaves the document
    /// again and DoIt throws, so that nothing is recorded.
    void DoIt() override;
    void UndoIt() override;
    void RedoIt() override;

    /// The component archiver's component for the code (the unrecognized placeholder for unknown codes).
    [[nodiscard]] virtual std::unique_ptr<zan_CComponent> CreateComponent(std::uint32_t iClassCode,
                                                                          const zan_CStorageSpec& iSpec);
    /// After the texts are set; nothing here.
    virtual void InitComponent(zan_CComponent&) {}
    /// "&Undo New " and "&Redo New " with the component's kind name.
    virtual void SetTexts(const zan_CComponent& iComponent);
    /// Adds the component to the document (under its old key after an undo) and the frame to the page;
    /// collapses and activates the frame as the flags say.
    virtual zan_CComponentFrame* CreateFrame(zan_CComponent& ioComponent, const zan_SRect& iRect);
    /// Scrolls the new frame into view and posts the show command to its window.
    virtual void ShowNewFrame();
    /// At the start of an undo; nothing here.
    virtual void PrepareUndo() {}

    /// The document window that holds the window (a document view or a window inside one), or none.
    [[nodiscard]] static zan_HWND GetDocumentViewOf(zan_HWND iWindow);
    /// The frame container of that document window, or none.
    [[nodiscard]] static cdc_CFrameContainer* GetFrameContainerOf(zan_HWND iWindow);
    /// The rectangle that the frame container of the window's document gives a new frame of the
    /// rectangle's size asked at the origin point (0, 0), not fitted to the window: the size at the
    /// container's top-left corner. The rectangle unchanged when the window has no frame container.
    static void NewFrameRectFor(zan_SRect& oRect, zan_HWND iWindow, const zan_SRect& iRect);
    /// The window new frames are made for: the frame container's host window.
    [[nodiscard]] zan_HWND GetWindowArgument() const;

    /// The component made by the first do (none before).
    [[nodiscard]] zan_CComponent* GetComponent() const noexcept { return mComponent; }
    [[nodiscard]] const zo_CComponentLink& GetLink() const noexcept { return mLink; }
    [[nodiscard]] zan_CComponentFrame* FindFrame() const;

private:
    void PrivWithdraw();

    cdc_CComponentContainer* mComponents;
    cdc_CFrameContainer* mFrames;
    zan_CComponent* mComponent = nullptr;
    std::unique_ptr<zan_CComponent> mHeld; // the component while it is out of the document
    zo_CComponentLink mLink;
    std::uint32_t mClassCode;
    zan_SRect mRect;
    zan_SPoint mScrollOrigin; // the page's scroll origin when the rectangle was taken
    std::uint32_t mFlags;
};
