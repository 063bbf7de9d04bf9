// The base of the views that show one axis of a graph.
#pragma once

#include "framework/core/zan_MNotifier.h"
#include "framework/core/zan_MReceiver.h"
#include "framework/graphics/zan_STextStyle.h"
#include "framework/ui/views/zan_CView.h"
#include "framework/ui/text/zan_MMakesControlText.h"

#include <cstdint>
#include <memory>

class zan_CControlText;
class zan_CSuperView;
class zan_CTracker;
class zo_CAxis;
class zo_MAxisOwner;

inline constexpr std::int32_t zo_kVerticalAxis = 0;
inline constexpr std::int32_t zo_kHorizontalAxis = 1;

/// The text style in which axis labels are measured and drawn: the program's plain style.
[[nodiscard]] const zan_STextStyle& zo_GetAxisLabelStyle();

/// Raises the extent (width h, height v) to the largest tick label a numeric axis from the lower to the
/// upper bound with the spacing draws; spacing 0 replaces the extent with the lower bound's label.
void zo_FindMaxTickLabelExtent(double iLower, double iUpper, double iSpacing, zan_SPoint& ioExtent);
/// Decimals of the tick labels of a spacing: ceil(|log10 spacing|) below 1, else 0.
[[nodiscard]] std::int32_t zo_TickLabelDecimals(double iSpacing);

/**
 * An axis strip of a graph: orientation (1 horizontal, 0 vertical), the axis model it shows (not owned;
 * the view deletes itself when the model dies), the pixel range the axis occupies along the view, and the
 * axis owner and index its drag commands find the axis by. Pixels along a horizontal axis are h, the low
 * end left; along a vertical axis v, the low end at the bottom (the larger number). Owned by its axis
 * wrapper view.
 */
class zo_CAxisView : public zan_CView,
                     public zan_MNotifier,
                     public zan_MReceiver,
                     public zan_MMakesControlText {
public:
    zo_CAxisView();
    zo_CAxisView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, zo_MAxisOwner* iAxisOwner,
                 std::int32_t iAxisIndex, zo_CAxis* iAxis, std::int32_t iOrientation);
    zo_CAxisView(const zo_CAxisView&) = delete;
    zo_CAxisView& operator=(const zo_CAxisView&) = delete;
    ~zo_CAxisView() override;

    /// Joins the super view, stores owner and index, takes the axis, then the (virtual) orientation.
    virtual void SetUp(zan_CSuperView* iSuperView, zo_MAxisOwner* iAxisOwner, std::int32_t iAxisIndex,
                       zo_CAxis* iAxis, std::int32_t iOrientation);
    /// Stores the axis and listens to its 'AXch' and end.
    void SetAxis(zo_CAxis* iAxis);
    void SetPixelRange(double iLow, double iHigh);
    void GetPixelRange(double& oLow, double& oHigh) const;
    [[nodiscard]] double GetLowPixel() const { return mLowPixel; }
    [[nodiscard]] double GetHighPixel() const { return mHighPixel; }
    [[nodiscard]] zo_CAxis* GetAxis() const { return mAxis; }
    [[nodiscard]] std::int32_t GetOrientation() const { return mOrientation; }
    [[nodiscard]] std::int32_t GetAxisIndex() const { return mAxisIndex; }
    [[nodiscard]] zo_MAxisOwner* GetAxisOwner() const { return mAxisOwner; }
    /// The axis length: high − low horizontally, low − high vertically.
    [[nodiscard]] double GetAxisLength() const;

    /// The extent across the axis the view needs (width of a vertical view, height of a horizontal one).
    [[nodiscard]] virtual double GetThickness() = 0;
    /// A tracker for a drag from the local point, owned by the caller; none in the base.
    [[nodiscard]] virtual std::unique_ptr<zan_CTracker> MakeTracker(double iLow, double iHigh,
                                                                    const zan_SPoint& iPoint);
    /// 1 the low-value third, 2 the middle, 3 the high-value third of the view, 0 beyond it.
    [[nodiscard]] virtual std::int32_t GetThirdAt(const zan_SPoint& iPoint);
    virtual void SetOrientation(std::int32_t iOrientation) { mOrientation = iOrientation; }
    [[nodiscard]] virtual std::int32_t CountCells() const { return 1; }
    /// Appends the axis sentence; the generic one in the base.
    virtual void MakeControlText(zan_CControlText& ioText);
    /// The event's point inside the view and within the pixel range along the axis, ends included.
    [[nodiscard]] virtual bool IsOnAxis(const zan_CMouseEvent& iEvent) const;

    void FillControlText(zan_CControlText& ioText) override { MakeControlText(ioText); }
    /// 'AXch' redraws the view; the axis's end deletes it.
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// On the axis: the tracker's drag as one "Drag Axis" step; handled unless a second click.
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;

protected:
    /// The axis model's attribute name (its label for axes without categories).
    void GetAxisName(zan_CString& oName) const;

private:
    std::int32_t mOrientation = zo_kHorizontalAxis;
    zo_MAxisOwner* mAxisOwner = nullptr;
    std::int32_t mAxisIndex = -1;
    zo_CAxis* mAxis = nullptr;
    double mLowPixel = 0.0;
    double mHighPixel = 0.0;
};
