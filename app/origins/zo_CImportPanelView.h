// zo_CImportPanelView: the inspector panel of an imported collection's origin.
#pragma once

#include "zo_COriginPanelView.h"

#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

class zan_CCheckBoxView;
class zan_CString;
class zan_CTextButtonView;

/// A grey pane naming where the cases came from, the check box "Replace existing cases" (the origin's
/// replace flag, written at once) and the button "Import Again", which runs the origin and is clickable
/// only while the collection exists and is not locked (it follows 'Tlkc').
class zo_CImportPanelView : public zo_COriginPanelView, public zan_MReceiver {
public:
    static constexpr std::uint32_t kReplaceBoxId = zan_FourCC("RepB");
    static constexpr std::uint32_t kImportButtonId = zan_FourCC("ImpB");

    zo_CImportPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, zo_CCollectionOrigin* iOrigin);
    ~zo_CImportPanelView() override;

    /// The check box at (4, 40, 200, 60) and the button at (150, 70, 250, 94), fixed.
    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    /// The text the pane shows.
    virtual void GetDescription(zan_CString& oText) const = 0;
    /// Acts on the sending view: the check box sets the replace flag, the button runs the origin.
    virtual void ButtonClicked(zan_CNotification& ioNotification);

    [[nodiscard]] zan_CCheckBoxView* GetReplaceBox() const noexcept { return mReplaceBox; }
    [[nodiscard]] zan_CTextButtonView* GetImportButton() const noexcept { return mImportButton; }

private:
    void PrivUpdateButton();

    zan_CCheckBoxView* mReplaceBox = nullptr;    // a subview
    zan_CTextButtonView* mImportButton = nullptr; // a subview
};
