// The view of the box plot: boxes, medians, whiskers and outliers per cell.
#pragma once

#include "zo_CCellPlotView.h"

class zan_CString;
class zo_CBoxPlot;
class zo_CCellAxisView;
class zo_CCellLinearAxisView;

/**
 * The view of 'plbx': for every cell a grey box from Q1 to Q3 framed in black, the median line, whiskers
 * to the last values within 1.5 IQR of the box and a symbol per unselected outlier; then every selected
 * value as a selected symbol on the cell's centre line, over everything. A press on a box half, a whisker or
 * an outlier selects its cases (Shift toggles them) and drags the selected values; elsewhere it starts a
 * marquee over all values.
 * Status texts name the part and its range. The point legend is never shown.
 */
class zo_CBoxPlotView : public zo_CCellPlotView {
public:
    zo_CBoxPlotView() = default;

    void Draw(zan_CCanvas& ioCanvas) override;
    bool DoMouseDown(zan_CMouseEvent& iEvent) override;
    bool AdjustCursor(const zan_SPoint& iPoint) override;
    bool ShowStatusText(const zan_SPoint& iPoint) override;
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    /// The part under the local point (1 lower half, 2 upper half, 3 lower whisker, 4 upper whisker,
    /// 5 an outlier, with its case and value), its cell; false for none.
    virtual bool FindPartAtPoint(const zan_SPoint& iPoint, std::int32_t& oPart, std::int32_t& oCell,
                                 double& oValue, std::int32_t& oCase);
    /// The status text of parts 1 to 4: "Second quartile from <1> to <2>" and the like, 4 digits.
    static void MakePartStatusText(std::int32_t iPart, double iLow, double iHigh, zan_CString& oText);
    void ShowPartStatus(std::int32_t iPart, std::int32_t iCell, double iValue, std::int32_t iCase);

    [[nodiscard]] zo_CBoxPlot* GetBoxPlot() const;
    [[nodiscard]] bool IsPlottable() const;
    [[nodiscard]] zo_CCellLinearAxisView* GetValueAxisView() const;
    [[nodiscard]] zo_CCellAxisView* GetCellAxisView() const;
    /// Half the width of a cell's box.
    [[nodiscard]] double GetHalfWidth() const;
};
