// zan_CTextButtonView: a button with a title.
#pragma once

#include "framework/ui/controls/zan_CButtonView.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_STextStyle.h"

/// A button that shows its title centred in the standard text style; momentary unless it toggles.
class zan_CTextButtonView : public zan_CButtonView {
public:
    zan_CTextButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                        const zan_CString& iTitle, bool iToggles = false);
    /// The title from item iItem of string list iList.
    zan_CTextButtonView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                        std::int32_t iList, std::int32_t iItem, bool iToggles = false);

    void SetTitle(const zan_CString& iTitle);
    void SetTitleFromList(std::int32_t iList, std::int32_t iItem);
    [[nodiscard]] const zan_CString& GetTitle() const noexcept { return mTitle; }
    /// The title's width in the button's style, times 1.2.
    [[nodiscard]] double GetTitleWidth() const;
    [[nodiscard]] const zan_STextStyle& GetTextStyle() const noexcept { return mStyle; }
    void DrawFace(zan_CCanvas& ioCanvas) override;

private:
    zan_CString mTitle;
    zan_STextStyle mStyle;
};
