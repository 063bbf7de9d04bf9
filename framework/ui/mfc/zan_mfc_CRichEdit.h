// zan_mfc_CRichEdit: the edit view helper over a rich text control.
#pragma once

#include "zan_mfc_CEditHelper.h"

class QTextEdit;

/// The rich edit control adapter: a default character format from a text style, faces and colour on the
/// selection, `EDsc` whenever the selection changes, pixel line metrics and line-wise scrolling, the
/// character at a point, and drawing of its text into a graphics context.
class zan_mfc_CRichEdit : public zan_mfc_CEditHelper {
public:
    zan_mfc_CRichEdit(const zan_SRect& iFrame, zan_CEditView* iView, const zan_CString& iText,
                      const zan_STextStyle& iUnused, const zan_CTextAlignment& iAlignment,
                      std::uint16_t iEditFlags);
    ~zan_mfc_CRichEdit() override;

    /// The base's, then a shown control that wraps at its width lays its text out at that width.
    void SetFrame(const zan_SRect& iRect) override;
    void SetSelectionStyle(const std::int32_t& iFaceBits, const zan_SColor& iColor) override;
    void SetSelectionFont(const zan_STextStyle& iStyle) override;
    void SetTextStyle(const zan_STextStyle& iStyle) override;
    /// The default format read back into a copy of the first standard style.
    void GetTextStyle(zan_STextStyle& oStyle) const;
    /// 14 for a one-line text; the last line is as high as the one above it.
    [[nodiscard]] std::int32_t GetLineHeight(std::int32_t iLine) const override;
    [[nodiscard]] std::int32_t GetTextHeight() const override;
    zan_SPoint& GetScrollPosition(zan_SPoint& oPoint) const override;
    /// Scrolls to the first line whose bottom lies below -v.
    void ScrollTo(const zan_SPoint& iPoint) override;
    [[nodiscard]] std::int32_t CharFromPos(const zan_SPoint& iPoint) const override;
    /// Draws the characters from first to last (-1: to the end) with their formats, word-wrapped into the
    /// rectangle and in whole lines; answers the first character that did not fit (last when all did).
    std::int32_t Draw(zan_CGraphicsContext& ioContext, const zan_SRect& iRect, std::int32_t iFirst,
                      std::int32_t iLast) override;
    [[nodiscard]] QTextEdit* GetRichEditor() const noexcept { return mEdit; }

protected:
    [[nodiscard]] QTextDocument* PrivDocument() const override;
    [[nodiscard]] QTextCursor PrivCursor() const override;
    void PrivSetCursor(const QTextCursor& iCursor) override;
    void PrivEnsureCursorVisible() override;
    void PrivSetCaretWidth(int iWidth) override;

private:
    void PrivSelectionMoved();
    /// The line heights with the rich control's rules: 14 for a single line, the last line as high as
    /// the one above it.
    void PrivRichLineHeights(std::vector<std::int32_t>& oHeights) const;

    QTextEdit* mEdit;
    zan_STextStyle mStyle;
    std::int32_t mLastStart = -1;
    std::int32_t mLastEnd = -1;
};
