// zan_win_CFlightOverlay: a see-through layer over part of a window, for icons flying across it.
#pragma once

#include "zan_win_UMessages.h"

#include <cstdint>
#include <memory>

class zan_win_CImageSurface;

/// A child of the window over the rectangle (client coordinates), above the window's other children,
/// passing every mouse event through. It shows what is drawn on its surface (surface coordinates start
/// at the rectangle's top-left corner) except the surface's white, which stays see-through; the surface
/// starts white. Present paints it at once. A dead window gives an overlay without surface.
class zan_win_CFlightOverlay {
public:
    zan_win_CFlightOverlay(zan_HWND iWindow, std::int32_t iLeft, std::int32_t iTop, std::int32_t iRight,
                           std::int32_t iBottom);
    zan_win_CFlightOverlay(const zan_win_CFlightOverlay&) = delete;
    zan_win_CFlightOverlay& operator=(const zan_win_CFlightOverlay&) = delete;
    ~zan_win_CFlightOverlay();

    [[nodiscard]] zan_win_CImageSurface* GetSurface() const noexcept;
    [[nodiscard]] std::int32_t GetLeft() const noexcept { return mLeft; }
    [[nodiscard]] std::int32_t GetTop() const noexcept { return mTop; }
    void Present();

private:
    class CLayer;
    std::unique_ptr<zan_win_CImageSurface> mSurface;
    CLayer* mLayer = nullptr; // a child widget of the window, deleted with the overlay
    std::int32_t mLeft;
    std::int32_t mTop;
};
