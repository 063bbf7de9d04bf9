// zan_CBorderedView: a selectable view with a background and a plain or bevelled border.
#pragma once

#include "zan_CSelectableView.h"

#include "framework/graphics/zan_SColor.h"

/// Fills its area with the background colour and draws a border: none below width 1.0, a one-unit frame
/// at exactly 1.0, a two-ring bevel above. Subclasses draw their content inside.
class zan_CBorderedView : public zan_CSelectableView {
public:
    zan_CBorderedView(zan_CSuperView* iSuperView, const zan_SRect& iBounds, std::uint32_t iId,
                      double iBorderWidth, const zan_SColor& iTopLeft, const zan_SColor& iBottomRight,
                      const zan_SColor& iBackground);
    void Draw(zan_CCanvas& ioCanvas) override;
    [[nodiscard]] double GetBorderWidth() const noexcept { return mBorderWidth; }
    /// Stores the width; neither redraws nor lays out.
    virtual void SetBorderWidth(double iWidth) { mBorderWidth = iWidth; }
    /// Replaces the edge and background colours.
    void SetColors(const zan_SColor& iTopLeft, const zan_SColor& iBottomRight, const zan_SColor& iBackground) {
        mTopLeftColor = iTopLeft;
        mBottomRightColor = iBottomRight;
        mBackgroundColor = iBackground;
    }

private:
    double mBorderWidth;
    zan_SColor mBottomRightColor;
    zan_SColor mTopLeftColor;
    zan_SColor mBackgroundColor;
};
