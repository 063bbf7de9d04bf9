// zo_CStackAttributesPanelView: the "Stack" tab of a stacked collection's inspector.
#pragma once

#include "app/origins/zo_COriginPanelView.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/core/zan_UFourCC.h"

class zan_CSimpleEditView;
class zan_CTextButtonView;
class zo_CStackAttributesOrigin;

/// The explanation, the group and value name fields (filled once, as typed; an accepted edit stores both
/// names) and "Stack Again" at (150, 150, 250, 174), which stores the names and stacks again; nothing
/// reacts while the collection is locked. An explanation that wraps to more lines than its place holds
/// grows, and the fields and the button move down by as much.
class zo_CStackAttributesPanelView : public zo_COriginPanelView, public zan_MReceiver {
public:
    static constexpr std::uint32_t kStackButtonId = zan_FourCC("Stck");

    zo_CStackAttributesPanelView(zan_CSuperView* iSuperView, const zan_SRect& iBounds,
                                 zo_CStackAttributesOrigin& ioOrigin);
    ~zo_CStackAttributesPanelView() override;

    void CreateSubViews() override;
    void Draw(zan_CCanvas& ioCanvas) override;
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] zan_CSimpleEditView* GetGroupField() const noexcept { return mGroupField; }
    [[nodiscard]] zan_CSimpleEditView* GetValueField() const noexcept { return mValueField; }
    [[nodiscard]] zan_CTextButtonView* GetStackButton() const noexcept { return mStackButton; }

private:
    void PrivTakeNames();
    void PrivUpdateButton();

    zo_CStackAttributesOrigin& mStacker;
    zan_CSimpleEditView* mGroupField = nullptr;  // a subview
    zan_CSimpleEditView* mValueField = nullptr;  // a subview
    zan_CTextButtonView* mStackButton = nullptr; // a subview
};
