// zan_CTableControlTextView: the control text view of a table control text.
#pragma once

#include "framework/ui/text/zan_CControlTextView.h"

#include "framework/graphics/zan_STextStyle.h"

/// Shows the nuggets of a table control text's blocks in a fixed-pitch style ("Courier New" 14.0 unless
/// set otherwise) and all others in the ordinary style; the blanks of a tab after a bold nugget are bold
/// too. The text it shows must be a zan_CTableControlText.
class zan_CTableControlTextView : public zan_CControlTextView {
public:
    zan_CTableControlTextView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, const zan_CString& iText,
                              const zan_STextStyle& iStyle, const zan_CTextAlignment& iAlignment,
                              std::uint32_t iId, std::int16_t iMaxLength, std::uint16_t iEditFlags);
    ~zan_CTableControlTextView() override;

    void SetTableTextStyle(const zan_STextStyle& iStyle) { mTableTextStyle = iStyle; }
    [[nodiscard]] const zan_STextStyle& GetTableTextStyle() const noexcept { return mTableTextStyle; }

    /// The ordinary style; the table style takes its size and keeps its font.
    void SetTextStyle(const zan_STextStyle& iStyle) override;
    [[nodiscard]] std::int32_t GetNuggetFaceStyle(const zan_CTextNugget& iNugget) override;
    void InsertNugget(zan_CTextNugget& iNugget) override;
    void RebuildText() override;

private:
    zan_STextStyle mTextStyle;
    zan_STextStyle mTableTextStyle;
    bool mLastStyled = false;
};
