// zan_CControlTextFrame: the page frame of a control text component, a read-only control text view.
#pragma once

#include "framework/ui/zan_CComponentFrame.h"

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"

#include <memory>

class zan_CControlTextContent;
class zan_CControlTextView;

/// Shows its component's control text in a control text view inset by 5 from the frame that follows the
/// frame's size; when the content replaces the text (code 0) the view shows the new one. Class code
/// 'CTxF', an empty level.
class zan_CControlTextFrame : public zan_CComponentFrame, public zan_MNotifier, public zan_MReceiver {
    ZAN_ARCHIVABLE_CLASS(zan_CControlTextFrame, zan_CComponentFrame, zan_FourCC("CTxF"))

    /// The archiver's frame.
    explicit zan_CControlTextFrame(zan_HWND iWindow);
    zan_CControlTextFrame(zan_CComponent& iComponent, zan_HWND iWindow, const zan_SRect& iBounds);
    ~zan_CControlTextFrame() override;

    /// The creator the frame archiver registers under 'CTxF'.
    [[nodiscard]] static std::unique_ptr<zan_CComponentFrame> Create(zan_HWND iWindow);

    [[nodiscard]] zan_CControlTextView* GetControlTextView() const noexcept { return mView; }

    void Draw(zan_CCanvas& ioCanvas) override;
    void CreateSubViews() override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] std::int32_t GetLevelSize() const noexcept { return 0; }
    void WriteLevel(zan_CWriteStream& /*ioStream*/) const {}
    void ReadLevel(zan_CReadStream& /*ioStream*/) {}

private:
    /// Follows the content of the component (replacements of its text).
    void PrivFollowContent();
    /// Gives the view the component's control text again.
    void PrivBindText();

    zan_CControlTextView* mView = nullptr; // a subview
    zan_CControlTextContent* mContent = nullptr;
};
