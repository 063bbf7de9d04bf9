// The axis view of a numeric attribute: one numeric scale per cell.
#pragma once

#include "zo_CCellAxisView.h"

#include "framework/core/zan_CString.h"

#include <vector>

class zan_CKeyEvent;
class zo_CCellLinearAxis;
class zo_CDrawOneCellScale;

/// The smallest whole step k (1, 2, 3, ...) such that the labels at every k-th tick, at the positions along
/// the axis with the sizes given, do not collide: horizontally each label claims 0.625 of its width on either
/// side of its centre, vertically a label's centre lies more than half its height beyond the previous one's
/// far edge. A step that leaves one label always fits.
[[nodiscard]] std::int32_t zo_ChooseLabelStep(const std::vector<double>& iPositions,
                                              const std::vector<zan_SPoint>& iSizes, bool iVertical);

/**
 * A numeric axis (kind 'axcl'): one copy of the scale per cell of a categorical attribute sharing the
 * axis. Maps values to pixels and back for every plot view: horizontally pixels count from the low end
 * P0, vertically they are the view's v. Draws ticks at every multiple of the spacing with a label at
 * every k-th, k the smallest step whose labels do not collide. Dragging rescales (a tracker), Control-
 * click halves the range about the point ("Dilate Axis"), Control-Shift-click doubles it ("Shrink Axis").
 */
class zo_CCellLinearAxisView : public zo_CCellAxisView {
public:
    zo_CCellLinearAxisView() = default;
    zo_CCellLinearAxisView(zan_CSuperView* iSuperView, const zan_SRect& iFrame, zo_MAxisOwner* iAxisOwner,
                           std::int32_t iAxisIndex, zo_CAxis* iAxis, std::int32_t iOrientation);
    ~zo_CCellLinearAxisView() override;

    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool DoKeyDown(zan_CKeyEvent& iEvent) override;
    bool DoKeyUp(zan_CKeyEvent& iEvent) override;
    void Draw(zan_CCanvas& ioCanvas) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// 'AXch' redraws the view and the room its labels took and now take across it, past its bounds too.
    void ReceiveNotification(zan_CNotification& ioNotification) override;

    [[nodiscard]] double GetThickness() override;
    [[nodiscard]] std::unique_ptr<zan_CTracker> MakeTracker(double iLow, double iHigh,
                                                            const zan_SPoint& iPoint) override;
    /// The part of the cell under the local point: 1 low end (3/8), 2 middle, 3 high end, 0 beyond.
    [[nodiscard]] std::int32_t GetThirdAt(const zan_SPoint& iPoint) override;
    void SetOrientation(std::int32_t iOrientation) override;
    void MakeControlText(zan_CControlText& ioText) override;
    [[nodiscard]] double PixelToCell(double iPixel) override;
    [[nodiscard]] double CellToPixel(double iValue) override;
    [[nodiscard]] std::int32_t PixelToCellIndex(double iPixel) override;
    [[nodiscard]] double GetBarWidth() override { return GetCellLength(); }

    /// The pixel of the value in the cell; NaN for a value that is not finite.
    [[nodiscard]] virtual double ValueToPixel(std::int32_t iCell, double iValue);
    /// The value at the pixel in the cell; 0 when the cell has no length.
    [[nodiscard]] virtual double PixelToValue(std::int32_t iCell, double iPixel);

    [[nodiscard]] double GetLowerBound() const;
    [[nodiscard]] double GetUpperBound() const;
    /// The pixels one unit of value spans in cell 0, the slope of `ValueToPixel` (negative on a vertical
    /// axis), also where the range between the bounds passes the largest double.
    [[nodiscard]] double GetPixelsPerValue();
    void GetValuePixelRange(std::int32_t iCell, double& oLow, double& oHigh);
    [[nodiscard]] zo_CCellLinearAxis* GetLinearAxis() const;
    void GetPrefix(zan_CString& oPrefix) const { oPrefix = mPrefix; }
    void GetSuffix(zan_CString& oSuffix) const { oSuffix = mSuffix; }
    void SetSuffix(const zan_CString& iSuffix) { mSuffix = iSuffix; }
    /// Where the last drawing's tick labels ended (vertical: left edge; horizontal: bottom edge).
    [[nodiscard]] double GetLabelExtent() const { return mLabelExtent; }

    /// Whether the local point lies on the ticks and tick labels (the whole view with one cell).
    [[nodiscard]] bool IsOnScale(const zan_SPoint& iPoint);
    /// Mode 1 halves the range about the value under the mouse in ten steps, mode 3 doubles it; one undo
    /// step ("Dilate Axis" or "Shrink Axis"), then 'AXsc'.
    bool ZoomAtMouse(const zan_CMouseEvent& iEvent, std::int32_t iMode);

protected:
    friend class zo_CDrawOneCellScale;

    /// The text of a tick label: prefix, the value with the decimals, suffix.
    void MakeLabelText(double iValue, std::int32_t iDecimals, zan_CString& oText) const;
    [[nodiscard]] zan_CCursor* GetMiddleCursor() const { return mMiddleCursor.get(); }
    void SetLabelExtent(double iExtent) { mLabelExtent = iExtent; }

private:
    [[nodiscard]] double PrivMid() const;
    bool PrivRefreshCursor(const zan_CKeyEvent& iEvent);
    /// Invalidates the view together with a strip across it from the axis line as deep as the thickest
    /// of the labels last drawn and the labels of the present bounds.
    void PrivInvalidateWithLabels();

    double mLabelExtent = 0.0;
    // The thickness of the scale when last drawn: labels wider than the view are drawn past its side.
    double mDrawnThickness = 0.0;
    std::unique_ptr<zan_CCursor> mMiddleCursor;
    zan_CString mPrefix;
    zan_CString mSuffix;
    mutable const zo_CAxis* mCastAxis = nullptr;
    mutable zo_CCellLinearAxis* mLinearAxis = nullptr;
};
