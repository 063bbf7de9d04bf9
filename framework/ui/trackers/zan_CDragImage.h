// zan_CDragImage: the image that follows the mouse during a drag.
#pragma once

#include "framework/graphics/zan_CIcon.h"
#include "framework/graphics/zan_SPoint.h"

/// An icon shown under the mouse while a drag runs; the platform's drag loop draws it. The origin is
/// where the image's top-left corner lies in the coordinates of the mouse event's point, so the hot spot
/// is the event's point less the origin.
class zan_CDragImage {
public:
    explicit zan_CDragImage(const zan_CIcon& iIcon) : mIcon(iIcon) {}

    void SetOrigin(const zan_SPoint& iOrigin) noexcept { mOrigin = iOrigin; }
    [[nodiscard]] const zan_SPoint& GetOrigin() const noexcept { return mOrigin; }
    [[nodiscard]] const zan_CIcon& GetIcon() const noexcept { return mIcon; }
    /// The point of the image under the mouse for a drag from the point.
    [[nodiscard]] zan_SPoint GetHotSpot(const zan_SPoint& iEventPoint) const noexcept {
        return zan_SPoint(iEventPoint.h - mOrigin.h, iEventPoint.v - mOrigin.v);
    }

private:
    zan_CIcon mIcon;
    zan_SPoint mOrigin;
};
