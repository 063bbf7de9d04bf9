// zan_mfc_CSimpleEdit: the edit view helper over a plain multi-line text control.
#pragma once

#include "zan_mfc_CEditHelper.h"

class QPlainTextEdit;

/// The plain edit control adapter: one font for the whole text, no per-range formats, no printing of
/// its own (the simple edit view draws its text itself). It scrolls by moving its text up by whole
/// lines.
class zan_mfc_CSimpleEdit : public zan_mfc_CEditHelper {
public:
    /// The control at the rectangle (window coordinates) in the view's window, with the text.
    zan_mfc_CSimpleEdit(const zan_SRect& iFrame, zan_CEditView* iView, const zan_CString& iText,
                        const zan_STextStyle& iUnused, const zan_CTextAlignment& iAlignment,
                        std::uint16_t iEditFlags);
    ~zan_mfc_CSimpleEdit() override;

    void SetSelectionStyle(const std::int32_t&, const zan_SColor&) override {}
    void SetTextStyle(const zan_STextStyle& iStyle) override;
    /// The layout's height of a line; the last line reaches from its top to the bottom of the control's
    /// text area, never less than its own height.
    [[nodiscard]] std::int32_t GetLineHeight(std::int32_t iLine) const override;
    /// The sum of the line heights.
    [[nodiscard]] std::int32_t GetTextHeight() const override;
    zan_SPoint& GetScrollPosition(zan_SPoint& oPoint) const override;
    void ScrollTo(const zan_SPoint& iPoint) override;
    [[nodiscard]] QPlainTextEdit* GetPlainEditor() const noexcept { return mEdit; }

protected:
    [[nodiscard]] QTextDocument* PrivDocument() const override;
    [[nodiscard]] QTextCursor PrivCursor() const override;
    void PrivSetCursor(const QTextCursor& iCursor) override;
    void PrivEnsureCursorVisible() override;
    void PrivSetCaretWidth(int iWidth) override;

private:
    QPlainTextEdit* mEdit;
};

/// The Qt font of a text style, as the edit controls show it.
[[nodiscard]] QFont zan_mfc_FontOfStyle(const zan_STextStyle& iStyle);
