// zan_CTextFrame: the page frame of a text component, a scrolling rich edit view of its text.
#pragma once

#include "framework/ui/zan_CComponentFrame.h"
#include "framework/ui/views/zan_CScrollerView.h"
#include "framework/ui/zan_UiCodes.h"

#include "framework/core/zan_MReceiver.h"

#include <memory>

class zan_CRichEditView;
class zan_CTextContent;

/// Shows the text component's text in a rich edit view (id 'edit', margins 4) inside an edit-text
/// scroller (id 'TxSV') inset by 1 from the frame. The content takes the view's whole text when it
/// changes and when an edit is accepted, cancelled or a text command done ('EDch', 'EDac', 'EDcn',
/// 'EDcm'), so the model holds what the control shows whenever it is saved, an edit in progress too. Command
/// 34306 puts the caret into the text. An empty inactive frame draws a grey outline. Never collapses; at
/// least 50 by 25. Class code 'TxtF', an empty level.
class zan_CTextFrame : public zan_CComponentFrame, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zan_CTextFrame, zan_CComponentFrame, zan_FourCC("TxtF"))

    /// The command that gives the new text box the caret.
    static constexpr std::uint16_t kCmdBeginTyping = zan_kCmdBeginTyping;
    static constexpr std::uint32_t kScrollerId = zan_FourCC("TxSV");
    static constexpr std::uint32_t kEditViewId = zan_FourCC("edit");

    /// The archiver's frame.
    explicit zan_CTextFrame(zan_HWND iWindow);
    zan_CTextFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zan_CTextFrame() override;

    /// The creator the frame archiver registers under 'TxtF'.
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] zan_CRichEditView* GetEditView() const noexcept { return mEditView; }

    bool DoMenuCommand(zan_CMenuEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    /// Makes the scroller and the edit view again, with the content's text.
    void CreateSubViews() override;
    /// Then makes the edit view the scroller's scrolled view and registers the native windows.
    void BuildTree() override;
    /// Active frames are the target.
    void Activate() override;
    void GetSizeLimits(zan_SRect& oLimits) const override;
    void Collapse() override {}
    void Expand(const zan_SPoint& /*iSize*/) override {}
    void RefreshCollapsed() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    /// The text content of the frame's component, if it has one.
    [[nodiscard]] zan_CTextContent* PrivTextContent() const;
    void PrivUnregisterEditWindow();

    zan_CRichEditView* mEditView = nullptr; // a subview of the scroller
    zan_CScrollerView* mScroller = nullptr; // a subview of the frame
    std::unique_ptr<zan_CScrollerView::ScrollBarRegistration> mScrollBarRegistration;
};
