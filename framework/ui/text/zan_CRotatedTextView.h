// zan_CRotatedTextView: one line of text, possibly turned by a quarter turn, cut short to fit.
#pragma once

#include "framework/ui/views/zan_CView.h"

#include "framework/core/zan_CString.h"
#include "framework/graphics/zan_CRotatedTextShape.h"

/// Draws its text anchored in its bounds by the alignment, turned by the rotation; a text longer than the
/// view (its height when turned) is shown cut with "...", the whole text kept so that a larger view shows
/// more again. Graph axes use it for their labels.
class zan_CRotatedTextView : public zan_CView {
public:
    zan_CRotatedTextView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, const zan_CString& iText,
                         const zan_STextStyle& iStyle, const zan_STextRotation& iRotation, std::uint32_t iId,
                         const zan_CTextAlignment& iAlignment, std::int32_t iPaintMode,
                         const zan_SFillStyle& iFill, const zan_SPenStyle& iPen);
    ~zan_CRotatedTextView() override;

    /// A different text is kept whole, fitted and shown; an equal one changes nothing.
    void SetText(const zan_CString& iText);
    /// A different style is measured, fitted and shown; an equal one changes nothing.
    void SetTextStyle(const zan_STextStyle& iStyle);
    [[nodiscard]] const zan_CString& GetFullText() const noexcept { return mFullText; }
    /// The text as drawn, perhaps cut.
    [[nodiscard]] const zan_CString& GetShownText() const noexcept { return mTextShape.GetText(); }
    /// The shape's measured size, width and height exchanged when the text is turned.
    void GetPreferredSize(zan_SPoint& oSize) const;
    [[nodiscard]] const zan_CRotatedTextShape& GetTextShape() const noexcept { return mTextShape; }

    void Draw(zan_CCanvas& ioCanvas) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;

private:
    /// Anchors the text in the view's bounds.
    void PlaceText();
    /// Cuts the whole text to the view's length along the text.
    void FitText();

    zan_CString mFullText;
    zan_CRotatedTextShape mTextShape;
};
