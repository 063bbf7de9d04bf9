// The view of the simple dot plot: dots on the value axis, stacked per bin and cell.
#pragma once

#include "zo_CDotPlotView.h"

#include <cmath>
#include <cstddef>
#include <vector>

class zo_CDotPlotMenuH;

/**
 * The view of the simple dot plot ('pldt'): one symbol per case at its value, in its category's cell;
 * stacked, the dots of one small bin of the value axis pile up from one bin width inside the cell's edge,
 * 2r + 2 pixels apart, and a full stack starts again at its foot with the alternate symbol. Drawing, hit
 * tests and selection place the cases alike, in case order.
 */
class zo_CSimpleDotPlotView : public zo_CDotPlotView {
public:
    /// The stacking shared by the three function objects: made for one pass.
    class DotPlotBaseFunc {
    public:
        DotPlotBaseFunc(double iRadius, zo_CCellLinearAxisView& iValueAxis, zo_CCellAxisView& iCategoryAxis,
                        bool iVertical, bool iStacked);
        virtual ~DotPlotBaseFunc() = default;

        /// The centre of the value's dot: p along the value axis, c along the category axis (the cell's
        /// centre unstacked); false for a value that has no place.
        bool Place(double iValue, std::int32_t iCell, double& oP, double& oC, bool& oOverflow) {
            if (!std::isfinite(iValue))
                return false;
            oP = mOffset + mScale * iValue;
            if (!std::isfinite(oP))
                return false;
            oC = iCell >= 0 && iCell < mCellCount ? mCellCentres[static_cast<std::size_t>(iCell)]
                                                  : PrivCentreOutside(iCell);
            oOverflow = false;
            return !mStacked || PlaceInStack(iCell, oP, oC, oOverflow);
        }
        /// Puts the value at pixel p in its bin's stack in the cell, moving c from the cell's centre to the
        /// dot's; false when p lies outside every bin.
        bool PlaceInStack(std::int32_t iCell, double iP, double& ioC, bool& oOverflow);

        [[nodiscard]] std::int32_t GetBinCount() const { return mBinCount; }
        [[nodiscard]] std::int32_t GetMaxPerStack() const { return mMaxPerStack; }
        [[nodiscard]] double GetStackStart() const { return mStackStart; }
        /// The value axis's mapping p = offset + scale × value, and the centres of the cells it has.
        [[nodiscard]] double GetOffset() const { return mOffset; }
        [[nodiscard]] double GetScale() const { return mScale; }
        [[nodiscard]] const std::vector<double>& GetCellCentres() const { return mCellCentres; }

    protected:
        /// The category axis's pixel of a cell beyond the cells it has.
        [[nodiscard]] double PrivCentreOutside(std::int32_t iCell) const;

        double mRadius;
        zo_CCellLinearAxisView& mValueAxis;
        zo_CCellAxisView& mCategoryAxis;
        bool mVertical;
        bool mStacked;
        double mLow = 0.0;
        double mBinWidth = 0.0;
        std::int32_t mBinCount = 0;
        std::int32_t mCellCount = 1;
        std::int32_t mMaxPerStack = 1;
        double mStackStart = 0.0;
        std::vector<std::int32_t> mCounts;
        std::vector<std::uint8_t> mOverflowed;
        std::vector<double> mCellCentres;
        // The value axis's mapping of cell 0, p = mOffset + mScale × value.
        double mOffset = 0.0;
        double mScale = 0.0;
    };

    zo_CSimpleDotPlotView() = default;

    [[nodiscard]] std::unique_ptr<CPlotFunc> MakePlotAPointFunc(zan_CGraphicsContext& ioContext, bool iPass,
                                                                bool* oDrew) override;
    [[nodiscard]] std::unique_ptr<zo_UAnalysis::CTestEachValueFunc>
    MakeIsInPointTestFunc(const zan_SPoint& iPoint, double* oValue, double* oSecond) override;
    [[nodiscard]] std::unique_ptr<zo_UAnalysis::CDoToEachValueFunc>
    MakeSelectAPointFunc(const zan_SRect& iRect, zan_CRunSet& ioHits) override;

    /// The marks placed as drawing places them, in blocks of values read from the plot's source; one
    /// selection change.
    void SelectInRect(const zan_SRect& iRect, zo_CCaseDataNode* iCaseSource, bool iExtend) override;

    /// Whether the plot is stacked now.
    [[nodiscard]] bool IsStacked() const;

    /// The base's, then the Graph menu's "Stack Dots" handler for the view's plot, attached to the view in
    /// place of the one a previous set-up attached.
    void SetLayout(zo_CGraphLayout* iLayout, std::int32_t iPlotIndex) override;
    [[nodiscard]] zo_CDotPlotMenuH* GetMenuHandler() const { return mMenuHandler; }

private:
    zo_CDotPlotMenuH* mMenuHandler = nullptr;
};
