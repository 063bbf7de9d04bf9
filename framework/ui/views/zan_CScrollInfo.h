// zan_CScrollInfo: the scrolling state of one orientation over a set of views.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/ui/zan_UiCodes.h"

#include <cstdint>
#include <vector>

class zan_CView;

/// One orientation (1 horizontal, 2 vertical) of scrolling over up to 8 views that move together. The
/// position is minus the first view's transform offset in the orientation; the maximum is the minimum
/// plus the first view's extent; the visible size is its size. Scrolling sets every view's offset and
/// tells the views their transform changed. Directions of a step: 1 forward, 2 backward.
class zan_CScrollInfo : public zan_MNotifier {
public:
    explicit zan_CScrollInfo(std::int32_t iOrientation) : mOrientation(iOrientation) {}
    ~zan_CScrollInfo() override;

    [[nodiscard]] std::int32_t GetOrientation() const noexcept { return mOrientation; }
    /// Adds the view unless it is there or 8 are held; answers whether it was added.
    bool AddView(zan_CView* iView);
    [[nodiscard]] bool HoldsView(const zan_CView* iView) const;
    [[nodiscard]] const std::vector<zan_CView*>& GetViews() const noexcept { return mViews; }
    /// Forgets the view (a view that goes away).
    void RemoveView(const zan_CView* iView);

    [[nodiscard]] virtual double GetPosition() const;
    [[nodiscard]] double GetMinimum() const noexcept { return mMinimum; }
    void SetMinimum(double iMinimum) noexcept { mMinimum = iMinimum; }
    [[nodiscard]] virtual double GetMaximum() const { return mMinimum + GetExtent(); }
    [[nodiscard]] virtual double GetVisibleSize() const;
    [[nodiscard]] virtual double GetExtent() const;
    [[nodiscard]] virtual double GetLineStep(std::int32_t iDirection) const;
    [[nodiscard]] virtual double GetPageStep(std::int32_t iDirection) const;
    /// Moves to the position kept within the minimum and the maximum less the visible size; answers
    /// whether the position changed.
    virtual bool ScrollTo(double iPosition);
    bool ScrollBy(double iDelta) { return ScrollTo(GetPosition() + iDelta); }

private:
    std::int32_t mOrientation;
    std::vector<zan_CView*> mViews;
    double mMinimum = 0.0;
};
