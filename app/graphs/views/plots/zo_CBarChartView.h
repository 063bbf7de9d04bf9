// The view of a bar chart: one bar per category, stacked by the legend's categories, red selected parts.
#pragma once

#include "zo_CCellPlotView.h"

#include <cstdint>
#include <memory>
#include <vector>

class zan_CCursor;
class zo_CBarChart;
class zo_CCellAxisView;
class zo_CCellCaseList;
class zo_CCellLinearAxisView;

/**
 * Draws for every category a bar as long as the category's value (its count, or the plotted value), split
 * into one segment per legend category stacked outward from the baseline, each segment's selected share
 * in red at its far end, and a zero line where the count axis crosses 0. Hit-tests segments, their side
 * bands and red parts; a click selects a segment's cases (Shift or Control to add or remove them), a
 * marquee the segments it meets, and a drag of a side sets the width of every bar (one undo step). The
 * count axis is whichever axis view is numeric; the bars stand upright when it is vertical.
 */
class zo_CBarChartView : public zo_CCellPlotView {
public:
    /// What every pass over the cells shares: the axes, the orientation, the half bar width and one stack
    /// offset per category.
    class CBarGeometry {
    public:
        CBarGeometry(zo_CCellLinearAxisView& ioCounts, zo_CCellAxisView& ioCategories, bool iUpright,
                     double iWidthFraction);
        /// The rectangle of the part of row r's bar from one value to the other above its offset.
        [[nodiscard]] zan_SRect ComputeBarRect(std::int32_t iRow, double iFrom, double iTo) const;
        void AddToOffset(std::int32_t iRow, double iValue);
        /// Whether the point lies between the long sides of row r's bar: no part of another row's bar holds
        /// it.
        [[nodiscard]] bool IsAcrossRow(std::int32_t iRow, const zan_SPoint& iPoint) const;
        [[nodiscard]] bool IsUpright() const { return mUpright; }

    private:
        zo_CCellLinearAxisView& mCounts;
        zo_CCellAxisView& mCategories;
        bool mUpright;
        double mHalfWidth;
        std::vector<double> mOffsets;
    };

    zo_CBarChartView();
    ~zo_CBarChartView() override;

    /// A fill legend: the key to the segments' fills.
    [[nodiscard]] zo_CNominalLegendView* MakeLegendView(zan_CSuperView* iLayoutView) override;
    /// The legend, then (when WantsValueFormulaView) the field of the bar formula (formula 0).
    void AddLayoutViews(zan_CSuperView* iLayoutView, std::vector<zan_CView*>& ioViews) override;
    /// The legend's visibility, and the formula field drawn again.
    void GraphChanged() override;
    /// True: the bars' formula has a field in the layout.
    [[nodiscard]] virtual bool WantsValueFormulaView() const { return true; }
    /// The bar formula's field while the layout view keeps it; else null.
    [[nodiscard]] zan_CView* GetValueFormulaView() const;
    /// Also listens to the plot for 'FLfc'.
    void SetPlot(zo_CPlot* iPlot) override;
    /// Each stores the view as the base does, then configures the count axis, keeping the bounds it has
    /// when it is the count axis already (a reopened document's, a user's).
    void SetPrimaryAxisView(zo_CAxisView* iView) override;
    void SetSecondaryAxisView(zo_CAxisView* iView) override;
    /// 'FLfc' configures the count axis again; every code then redraws as the base does.
    void ReceiveNotification(zan_CNotification& ioNotification) override;
    /// Adds the cases of every segment the rectangle meets (after clearing, unless extending).
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    /// The side cursors over a side band, the hand over a bar; elsewhere not handled.
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    /// The cell's text over a bar, else the base's.
    bool ShowStatusText(const zan_SPoint& iPoint) override;

    /// The count axis's label, whole-number ticks, zero pin and bounds from the plot's values.
    virtual void ConfigureCountAxis();
    /// The segment under the point (local): its row and column, -1 when none.
    virtual bool HitBar(const zan_SPoint& iPoint, std::int32_t& oRow, std::int32_t& oColumn);
    /// A side band of a segment: its category and side (1 the bottom or left side, 2 the top or right).
    bool HitBarSide(const zan_SPoint& iPoint, std::int32_t& oCategory, std::int32_t& oSide);
    bool HitBarSelection(const zan_SPoint& iPoint);
    /// "<n> cases (<share>%) are <row> and <column>" (1474/8, one case or none 1474/9).
    void MakeCellStatusText(std::int32_t iRow, std::int32_t iColumn, zan_CString& oText);
    void ShowCellStatus(std::int32_t iRow, std::int32_t iColumn);

    [[nodiscard]] zo_CBarChart* GetBarChart() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetCountAxisView() const;
    [[nodiscard]] zo_CCellAxisView* GetCategoryAxisView() const;
    /// Whether the count axis is vertical.
    [[nodiscard]] bool IsUpright() const;
    [[nodiscard]] bool IsPlottable() const;
    /// The segment's value, NaN when it has none.
    [[nodiscard]] static double GetCellValue(const zo_CCellCaseList& iCell);

protected:
    /// What a press, the cursor and a click's selection ask of the view's parts (local points): the row of
    /// a side that drags the width of every bar; whether the point is on a part's selected share; whether
    /// the sides run upright. The bars' answers are HitBarSide, HitBarSelection and IsUpright.
    [[nodiscard]] virtual bool HitDragSide(const zan_SPoint& iPoint, std::int32_t& oRow);
    [[nodiscard]] virtual bool HitSelectedPart(const zan_SPoint& iPoint) { return HitBarSelection(iPoint); }
    [[nodiscard]] virtual bool HasUprightSides() const { return IsUpright(); }
    /// A click on the part of row and column: Shift or Control adds or removes its cases, a plain click
    /// off its selected share selects them alone.
    void SelectBar(const zan_CMouseEvent& iEvent, std::int32_t iRow, std::int32_t iColumn,
                   const zan_SPoint& iPoint);
    void DragBarBoundary(const zan_CMouseEvent& iEvent, std::int32_t iCategory);
    [[nodiscard]] std::unique_ptr<CBarGeometry> MakeGeometry() const;
    /// The double arrow across upright bars (left-right) or lying ones (up-down).
    [[nodiscard]] zan_CCursor& GetSideCursor(bool iUpright) const {
        return iUpright ? *mUprightSideCursor : *mLyingSideCursor;
    }

private:
    std::unique_ptr<zan_CCursor> mUprightSideCursor;
    std::unique_ptr<zan_CCursor> mLyingSideCursor;
    zan_CView* mValueFormulaView = nullptr; // owned by the layout view
    std::weak_ptr<void> mValueFormulaAlive;
    /// While a new axis view is taken: the bounds stay unless the label, ticks or pin change.
    bool mKeepsCountBounds = false;
};
