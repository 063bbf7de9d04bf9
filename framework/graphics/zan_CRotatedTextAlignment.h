// zan_CRotatedTextAlignment: a text alignment for text turned by a quarter turn.
#pragma once

#include "zan_CTextAlignment.h"
#include "zan_STextRotation.h"

/// The alignment of text turned by its rotation: the text's box and anchor are read in the text's own
/// directions. With no rotation it answers as the plain alignment.
class zan_CRotatedTextAlignment : public zan_CTextAlignment {
public:
    zan_CRotatedTextAlignment(const zan_CTextAlignment& iAlignment,
                              const zan_STextRotation& iRotation) noexcept
        : zan_CTextAlignment(iAlignment.GetHorizontalKind(), iAlignment.GetVerticalKind()),
          mRotation(iRotation) {}
    ~zan_CRotatedTextAlignment() override;

    [[nodiscard]] const zan_STextRotation& GetRotation() const noexcept { return mRotation; }

    /// Middle text moves by half its height towards the text's top: right for down, left for up.
    void AdjustDrawPoint(const zan_SPoint& iSize, double iAscent, zan_SPoint& ioPoint) const override;
    void GetTextBounds(zan_SRect& oRect, const zan_SPoint& iAnchor, const zan_SPoint& iSize,
                       double iAscent) const override;
    void GetAnchorInRect(zan_SPoint& oPoint, const zan_SRect& iRect) const override;

private:
    zan_STextRotation mRotation;
};
