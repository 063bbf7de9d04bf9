// zan_CStaticTextView: a bordered, selectable view that shows a text the user does not edit.
#pragma once

#include "framework/ui/views/zan_CBorderedView.h"

#include "framework/graphics/zan_CTextBoxShape.h"

#include <memory>

/// Draws a text box shape inside its border: the box lies two border widths in from the left, right and
/// bottom and one from the top. With auto-size on, a new text makes the view as tall as the text (its
/// width stays). Labels use it; the one-line and popup-menu views build on it.
class zan_CStaticTextView : public zan_CBorderedView {
public:
    zan_CStaticTextView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, const zan_CString& iText,
                        const zan_STextStyle& iStyle, std::uint32_t iId, const zan_CTextAlignment& iAlignment,
                        const zan_SFillStyle& iFill);
    /// An empty frame and a copy of the shape.
    zan_CStaticTextView(zan_CSuperView* iSuperView, const zan_CTextBoxShape& iShape, std::uint32_t iId);
    ~zan_CStaticTextView() override;

    virtual void SetText(const zan_CString& iText);
    /// The text's size measured on the screen; a text holding a CR LF counts as two lines.
    virtual void GetTextSize(zan_SPoint& oSize) const;
    virtual void SetAutoSize(bool iAutoSize) { mAutoSize = iAutoSize; }
    virtual void LayoutText();
    /// Makes the view tall enough for its whole text word-wrapped at the box's width, as it is drawn; the
    /// width stays, and a view already as tall keeps its height.
    void GrowToWrappedText();

    [[nodiscard]] const zan_CTextBoxShape& GetTextShape() const noexcept { return *mTextShape; }
    [[nodiscard]] zan_CTextBoxShape& GetTextShape() noexcept { return *mTextShape; }
    [[nodiscard]] bool IsAutoSize() const noexcept { return mAutoSize; }

    void Draw(zan_CCanvas& ioCanvas) override;
    void SizeChanged(const zan_SPoint& iOldSize) override;
    void SetBorderWidth(double iWidth) override;

private:
    std::unique_ptr<zan_CTextBoxShape> mTextShape;
    bool mAutoSize = false;
};
